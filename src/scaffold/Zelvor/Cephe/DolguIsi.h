/**
 * @class   DolguIsi
 * @brief   The drawing work (CizimIsi.h) of the elements a fill of a facade
 *          lays, counted as the readers count the filled project, without
 *          laying the whole grid.
 *
 * A grid of rows by columns is made of cells whose elements depend only on
 * the cell's own place: first, last or other row and column, whether the
 * row gets anchors, and what the macros say of its column. Beyond a few
 * rows more than the anchor step and a few columns more than the highest
 * column a macro names, one anchor period of rows more (twice the step:
 * the staggered anchors and the flights alternate) and two columns more
 * (the staggered anchors alternate along a level) add the same elements
 * and no new shape wherever they are added (an anchor step of no fewer
 * rows than the grid anchors its bottom row only: the rows then repeat
 * every two). So the work of any grid is
 * that of a small grid of the same residues, laid for real on a facade of
 * its own, plus whole periods times what one period of rows, of columns
 * and of both adds, each measured on small grids laid alike. Grids no
 * larger than those are laid whole.
 *
 * The grids are laid from the module itself, as the fill lays them (the
 * template is rebuilt in its own frame and keeps drawing where it drew);
 * the facade given is only read for its settings. GUI thread (it lays
 * elements).
 *
 * The fill lays no anchor past the facade's ends or above the building
 * (AnkrajDuvari), which the periods do not repeat: a grid whose small
 * grids stand within the wall and that itself reaches past it is counted
 * with those anchors too, more than it asks (never less).
 *
 * What the first picture paints (BoyamaIsi.h) is counted from the solids
 * of the grids laid, built as the view builds them: their painted area
 * grows with the periods as the drawing does, and their bounds by what
 * each period adds at their ends. Parts of a sloped facade each paint as
 * the grid of one part; they stand side by side along an arc of at most
 * one turn, so their plan spans at least the chords of their modules
 * over pi, whichever way the arc bends. The other facades paint beside
 * them: the picture of all paints no more than the two apart.
 */
#ifndef DolguIsi_h
#define DolguIsi_h

#include "Eleman/CizimIsi.h"
#include "Zelvor/Cephe/vkiCepheSahibi.h"

#include <QString>

#include <functional>
#include <map>
#include <memory>
#include <utility>

class vkfSpeedyPolyDataMapper;
class vkiZelvorCephe;
namespace vkiElemanlarZelvor
{
class ZelvorModulu;
}

class DolguIsi
{
public:
  /// The settings a fill lays with (what the facade dialog writes): the
  /// anchor step, staggered anchors, bracing system, the three macros, the
  /// wall distance that decides whether anchors are made, where the grid
  /// starts (the facade's line and side, the reference distance and the
  /// height above the ground, which lays the foot plates), and the
  /// building's height (0: unknown), which with the line decides which
  /// anchors meet the wall (AnkrajDuvari).
  struct Ayarlar
  {
    double Cizgi[4] = { 0, 0, 1, 0 };
    bool Taraf = false;
    double ReferansUzakligi = 0;
    double YerdenYukseklik = 0;
    int AnkrajAtimi = 0;
    bool Sasirtmali = false;
    int CaprazSistemi = 0;
    QString CaprazMakrosu;
    QString BoyIstisnalari;
    QString MerdivenMakrosu;
    double DuvarUzakligi = 0;
    double BinaYuksekligi = 0;
  };

  /// The settings of a facade as they stand.
  static Ayarlar Of(const vkiZelvorCephe& cephe);

  DolguIsi(vkiElemanlarZelvor::ZelvorModulu& modul, const Ayarlar& ayarlar);
  /// Gives the module back its mapper.
  ~DolguIsi();
  DolguIsi(const DolguIsi&) = delete;
  DolguIsi& operator=(const DolguIsi&) = delete;

  /// The drawing work of rows by columns copies, laid `parts` times alike
  /// (the parts of a sloped facade, each a grid of its own): every element
  /// laid drawn, each distinct solid built once, and what the first
  /// picture paints beyond the copies' own (PaintWork) with `beside` view
  /// heights squared painted by what stands beside the fill
  /// (FacadesPaint). 0 when no copy is laid.
  double Work(int rows, int columns, int parts = 1, double beside = 0);
  /// The most rows, from 0 to `rows`, whose fill of `columns`, laid
  /// `parts` times beside what paints `beside`, asks at most `limit`.
  int MostRows(int rows, int columns, double limit, int parts = 1, double beside = 0);

private:
  /// What a grid laid whole asks: its drawing and its builds, the area its
  /// solids paint and their bounds (xmin, xmax, ymin, ...).
  struct Olcum
  {
    vkiCizimIsi Is;
    double Alan = 0;
    double Kutu[6] = { 0, 0, 0, 0, 0, 0 };
  };
  /// A grid laid whole (kept: the extrapolation asks again).
  const Olcum& Laid(int rows, int columns);
  /// One measure of rows by columns copies, extrapolated from grids laid
  /// whole.
  double Extrapolated(int rows, int columns, const std::function<double(const Olcum&)>& part);
  /// What the first picture of rows by columns copies, laid `parts` times,
  /// paints, in the view's height squared.
  double Paint(int rows, int columns, int parts);

  /// The building the grids are laid against: its height, and nobody to
  /// hear of the changes.
  struct Bina final : vkiCepheSahibi
  {
    double Yukseklik = 0;
    double GetBuildingHeight() const override { return this->Yukseklik; }
  };

  vkiElemanlarZelvor::ZelvorModulu& Sablon;
  vkfSpeedyPolyDataMapper* Cizici;
  Bina Sahip; // outlives the facade
  std::unique_ptr<vkiZelvorCephe, void (*)(vkiZelvorCephe*)> Cephe;
  int SutunEsigi;    // columns from which periods repeat
  int AnkrajAtimi;
  std::map<std::pair<int, int>, Olcum> Olculen;
};

#endif
