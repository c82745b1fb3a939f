/**
 * @class   ModulIzgarasi
 * @brief   Fills a facade with a grid of module copies: rows (storeys) from
 *          the bottom by columns along the facade from its start corner.
 *
 * Every cell is a copy of the template placed next to its neighbour: the
 * first at the start corner, column 0 stacked on the cell below, the others
 * after the cell to their left. Each column has the template's length or
 * its length exception; each cell hands over the members whose placement
 * rule holds there (first or last column, top or bottom row, the diagonals
 * the column's diagonal code or the bracing system ask for), anchors in
 * every anchor-step-th row; the copies go, the elements they handed over
 * stay on the facade. Then the anchors whose wall end meets no wall (the
 * facade's GetAnchorWall: past its ends, above the building) go, the rest
 * are staggered when asked, and the stairs macro's columns get stairs
 * between every two rows.
 *
 * Rows are made and handed over in turn, so that only three rows of copies
 * live at a time; time and memory grow linearly with the cell count.
 */
#ifndef ModulIzgarasi_h
#define ModulIzgarasi_h

#include <vector>

class vkiZelvorCephe;

namespace vkiElemanlarZelvor
{
class ZelvorModulu;
}

class ModulIzgarasi
{
public:
  /// BuildModuleGrid from the facade's start corner.
  static void PlaceOnFacade(vkiElemanlarZelvor::ZelvorModulu* sablon, vkiZelvorCephe* cephe,
    int satirlar, int sutunlar, int ankrajAtimi);
  /// Lays rows x columns copies of the template from (x, y, z) and adds the
  /// elements to the facade; nothing for a count below 1. The template
  /// loses its mapper and is rebuilt in its own frame.
  static void BuildModuleGrid(vkiElemanlarZelvor::ZelvorModulu* sablon, vkiZelvorCephe* cephe,
    double x, double y, double z, int satirlar, int sutunlar, int ankrajAtimi);

private:
  /// Copies and places row i of the grid, from the row below (not yet
  /// handed over) and along the row.
  static std::vector<vkiElemanlarZelvor::ZelvorModulu*> MakeRow(
    vkiElemanlarZelvor::ZelvorModulu* sablon, vkiZelvorCephe* cephe, int satir, int sutunlar,
    const std::vector<vkiElemanlarZelvor::ZelvorModulu*>& alttaki, double x, double y, double z);
  /// Hands the row's cells over, each after the cell to its left.
  static void HandOverRow(vkiZelvorCephe* cephe, int satir, int satirlar,
    const std::vector<vkiElemanlarZelvor::ZelvorModulu*>& moduller,
    const std::vector<vkiElemanlarZelvor::ZelvorModulu*>& alttaki, int ankrajAtimi);
  /// Takes out the anchors whose wall end (AnkrajDuvarUcu) meets no wall.
  static void RemoveWallLessAnchors(vkiZelvorCephe* cephe);
  /// Takes out every second anchor of each anchor level, alternating.
  static void StaggerAnchors(vkiZelvorCephe* cephe);
};

#endif
