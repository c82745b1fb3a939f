/**
 * @class   ModulBloguOkumasi
 * @brief   Reading a module block (the module file's payload, the head of a
 *          project file's) into fresh objects, and making them the
 *          program-wide ones only when all of it was read.
 *
 * Read takes the anchor settings, every section-library entry and the
 * module record from the stream into new objects; the program-wide module,
 * library and anchor settings stay as they are. Commit then puts what was
 * read in their place: the module is emptied and the module record read
 * into it again (the same bytes, the same entries), so that whoever holds
 * the module keeps holding it. Without Commit the destructor drops
 * everything read.
 */
#ifndef ModulBloguOkumasi_h
#define ModulBloguOkumasi_h

#include "Zelvor/Dosya/ZelvorModuluKaydi.h"

#include <QByteArray>
#include <QVector>

class QDataStream;

class ModulBloguOkumasi
{
public:
  /// A reading of the block at the stream's position, which lies after the
  /// block's magic and version.
  explicit ModulBloguOkumasi(QDataStream& stream);
  /// Drops what was read unless it was committed.
  ~ModulBloguOkumasi();
  ModulBloguOkumasi(const ModulBloguOkumasi&) = delete;
  ModulBloguOkumasi& operator=(const ModulBloguOkumasi&) = delete;

  /// Reads the anchor settings, the library entries and the module record.
  /// False when the block is damaged; the stream then stands anywhere.
  bool Read();
  /// The entries read, by the low 32 bits of their stored ids.
  const KesitKaydiHaritasi& GetEntries() const { return this->Entries; }
  /// The anchor entry read (null when the file names none).
  KesitKaydi* GetAnchorEntry() const { return this->Ankraj; }
  /// Makes what was read the program-wide anchor settings, library and
  /// module. False only if the module record, read once already, cannot be
  /// read again.
  bool Commit();

private:
  bool ReadEntries();
  bool ReadModule();

  QDataStream& Stream;
  QVector<KesitKaydi*> Kayitlar; // in file order
  KesitKaydiHaritasi Entries;
  double Mesafe = 0.0;
  KesitKaydi* Ankraj = nullptr;
  QByteArray ModulKaydi; // the module record after its tag and id
  bool Committed = false;
};

#endif
