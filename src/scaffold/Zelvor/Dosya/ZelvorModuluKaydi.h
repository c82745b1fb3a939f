/**
 * @class   ZelvorModuluKaydi
 * @brief   The module record of the module and project files: one
 *          vkiElemanlarZelvor::ZelvorModulu with its dimensions, section
 *          records, connection levels, other flanges, members, anchors,
 *          foot panels, stairs, plate settings and placement rules.
 *
 * Feet, the flange section and the connection flanges are not stored: they
 * are rebuilt from the dimensions and the level heights. Inside the record
 * elements name each other by connection codes (ModulBaglantiKodu) or by
 * the midpoints of flanges and the end points of members, compared after
 * rounding each coordinate to a whole centimetre.
 *
 * The reader checks everything: a section-record id the file does not
 * define, a code that names no element, a member, anchor or foot panel that
 * matches nothing, or a count the bytes cannot hold fails the read instead
 * of dropping the element.
 */
#ifndef ZelvorModuluKaydi_h
#define ZelvorModuluKaydi_h

#include <QVector>
#include <QtGlobal>

#include <map>

class KesitKaydi;
class QDataStream;
class vkiKayitKimlikleri;

namespace vkiElemanlarZelvor
{
class ZelvorModulu;
}

/// The section-library entries of one file by the low 32 bits of their ids.
using KesitKaydiHaritasi = std::map<quint32, KesitKaydi*>;

class ZelvorModuluKaydi
{
public:
  /// How a member or an anchor is stored: by connection codes and points,
  /// or by the midpoints of the flanges it stands on.
  enum Varyant : qint64
  {
    Kodlu = 0,
    FlanslarArasi = 1
  };

  /// The tag that begins the record.
  static const char* Tag() { return "ZelvorModulu"; }

  /// Writes the tag, the module's id and the record. Section records are
  /// written as ids of the write's table; one not in the module's document's
  /// library is 0.
  static void Write(
    const vkiElemanlarZelvor::ZelvorModulu& m, QDataStream& stream, vkiKayitKimlikleri& ids);

  /// The id under which a library entry is written: an id of the write's
  /// table when the library lists the entry (only listed entries are
  /// written), else 0, none.
  static qint64 EntryId(
    const KesitKaydi* kayit, vkiKayitKimlikleri& ids, const QVector<KesitKaydi*>& kutuphane);

  /// A reader for the module; the module must outlive it.
  explicit ZelvorModuluKaydi(vkiElemanlarZelvor::ZelvorModulu& m);

  /// Reads H, W and G into the module and keeps the two section-record ids
  /// for ReadBody. Called after the tag and the module's id were read.
  bool ReadHeader(QDataStream& stream);
  /// Reads the rest of the record into the module, emptied with Clear, and
  /// rebuilds its elements; the library entries come from the map. False
  /// when the record is damaged (the module then holds part of it).
  bool ReadBody(QDataStream& stream, const KesitKaydiHaritasi& entries);

private:
  vkiElemanlarZelvor::ZelvorModulu& Modul;
  qint64 AnaKayit = 0;
  qint64 AyakSacKayit = 0;
};

#endif
