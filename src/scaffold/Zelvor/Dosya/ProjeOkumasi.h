/**
 * @class   ProjeOkumasi
 * @brief   Reading the part of a project file after its module block and
 *          project header into new objects, and making them the program's
 *          project only when all of it was read.
 *
 * Read takes the grid texts, the project values, the pairs of library
 * entry and section ids and the facade collection into new objects and
 * gives every element its section and material; nothing program-wide
 * changes. Commit clears every undo history, puts the new facades in the
 * place of the old ones (which go while the old library still counts
 * their uses), commits the module block, sets the project values and the
 * grid, and attaches the new facades' elements. Without Commit the
 * destructor drops what was read.
 */
#ifndef ProjeOkumasi_h
#define ProjeOkumasi_h

#include "Proje/ProjeDegerleri.h"
#include "Zelvor/Dosya/ZelvorModuluKaydi.h"

#include <QString>

#include <memory>

class ModulBloguOkumasi;
class QDataStream;
class vkfLineMapper;
class vkiElemanTaban;
class vkiZelvorCepheler;

class ProjeOkumasi
{
public:
  /// A reading of the project at the stream's position, after the module
  /// block (read by modul) and the project's magic and version.
  ProjeOkumasi(QDataStream& stream, ModulBloguOkumasi& modul);
  ~ProjeOkumasi();
  ProjeOkumasi(const ProjeOkumasi&) = delete;
  ProjeOkumasi& operator=(const ProjeOkumasi&) = delete;

  /// False when the rest of the file is damaged.
  bool Read();
  /// Makes what was read the program's project; the grid goes to the
  /// mapper when one is given (its old grids go in any case). False only if
  /// the module block, read once already, cannot be committed.
  bool Commit(vkfLineMapper* mapper);

private:
  bool ReadSectionPairs();
  bool ReadCollection();
  /// Gives an element read the section and material its record names.
  bool Relink(vkiElemanTaban* e) const;

  QDataStream& Stream;
  ModulBloguOkumasi& Modul;
  bool Izgara = false;
  QString IzgaraMetinleri[3];
  ProjeDegerleri Degerler;
  KesitKaydiHaritasi Kesitler; // entries by the low 32 bits of their section's id
  std::unique_ptr<vkiZelvorCepheler> Cepheler;
};

#endif
