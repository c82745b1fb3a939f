/**
 * @class   ProjeOkumasi
 * @brief   Reading the part of a project file after its module block and
 *          project header into the new document that the module block was
 *          read into.
 *
 * Read takes the project values and the facade collection into that
 * document, gives every element its section and material from the
 * document's library and attaches the facades' elements (their library
 * uses are counted there); the grid texts are kept for ApplyGrid. Nothing
 * outside the new document changes.
 */
#ifndef ProjeOkumasi_h
#define ProjeOkumasi_h

#include "Zelvor/Dosya/ZelvorModuluKaydi.h"

#include <QString>


class ModulBloguOkumasi;
class QDataStream;
class vkfLineMapper;
class vkiElemanTaban;
class vkiZelvorProjesi;

class ProjeOkumasi
{
public:
  /// A reading of the project at the stream's position, after the module
  /// block (read by modul into belge) and the project's magic and version.
  ProjeOkumasi(QDataStream& stream, vkiZelvorProjesi& belge, const ModulBloguOkumasi& modul);
  ~ProjeOkumasi();
  ProjeOkumasi(const ProjeOkumasi&) = delete;
  ProjeOkumasi& operator=(const ProjeOkumasi&) = delete;

  /// False when the rest of the file is damaged.
  bool Read();
  /// The mapper's grids become the file's grid (none when it has none).
  void ApplyGrid(vkfLineMapper* mapper) const;

  /// A grid as a file keeps it: whether there is one, and its texts.
  struct Izgara
  {
    bool Var = false;
    QString Metinler[3];
  };
  /// The grid a mapper draws (its first; none without a mapper).
  static Izgara GridOf(const vkfLineMapper* mapper);
  /// The mapper's grids become the grid given.
  static void ShowGrid(vkfLineMapper* mapper, const Izgara& izgara);

private:
  /// Whether the grid texts read are within their length and give at most
  /// DegerSinirlari::EnCokIzgaraCizgisi lines on each axis.
  bool GridWithinBounds();
  bool ReadSectionPairs();
  bool ReadCollection();
  /// Gives an element read the section and material its record names.
  bool Relink(vkiElemanTaban* e) const;

  QDataStream& Stream;
  vkiZelvorProjesi& Belge;
  const ModulBloguOkumasi& Modul;
  Izgara Okunan; // the file's grid
  KesitKaydiHaritasi Kesitler; // entries by the low 32 bits of their section's id
  bool KoleksiyonOkundu = false;
};

#endif
