/**
 * @class   ModulBloguOkumasi
 * @brief   Reading a module block (the module file's payload, the head of a
 *          project file's) into a new document.
 *
 * Read takes the anchor settings, every section-library entry and the
 * module record from the stream into the document given, which is not the
 * current one: its library, anchor settings, foot-plate mode and module.
 * Whoever reads decides afterwards whether that document (or its module
 * part) takes the current one's place; a refused block is dropped with the
 * document and never touched anything else.
 */
#ifndef ModulBloguOkumasi_h
#define ModulBloguOkumasi_h

#include "Zelvor/Dosya/ZelvorModuluKaydi.h"

class QDataStream;
class vkiZelvorProjesi;

class ModulBloguOkumasi
{
public:
  /// A reading of the block at the stream's position, which lies after the
  /// block's magic and version, into the document (empty, not current).
  ModulBloguOkumasi(QDataStream& stream, vkiZelvorProjesi& belge);
  ModulBloguOkumasi(const ModulBloguOkumasi&) = delete;
  ModulBloguOkumasi& operator=(const ModulBloguOkumasi&) = delete;

  /// Reads the anchor settings, the library entries and the module record.
  /// False when the block is damaged; the stream then stands anywhere.
  bool Read();
  /// The entries read, by the low 32 bits of their stored ids.
  const KesitKaydiHaritasi& GetEntries() const { return this->Entries; }

private:
  bool ReadEntries();
  bool ReadModule();

  QDataStream& Stream;
  vkiZelvorProjesi& Belge;
  KesitKaydiHaritasi Entries;
};

#endif
