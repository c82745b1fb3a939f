/**
 * @class   KesitKaydi
 * @brief   One entry of the section library gKesitler: a section, its own
 *          material, a display colour and the count of its users.
 *
 * The entry holds one reference on its section and one on its material and
 * releases both when it is deleted. Elements take the colour as r/255,
 * g/255, b/255. The use count counts holders (module members and settings,
 * facade elements, the file reader); whoever drops the last use deletes the
 * entry, unless the library still lists it.
 */
#ifndef KesitKaydi_h
#define KesitKaydi_h

#include <QColor>
#include <QVector>

class QDataStream;
class vkiKayitKimlikleri;
class vkiKesit;
class vkiMalzeme;

class KesitKaydi
{
public:
  KesitKaydi() = default;
  /// Releases the section and the material.
  ~KesitKaydi();
  KesitKaydi(const KesitKaydi&) = delete;
  KesitKaydi& operator=(const KesitKaydi&) = delete;

  vkiKesit* GetKesit() const { return this->Kesit; }
  vkiMalzeme* GetMalzeme() const { return this->Malzeme; }
  /// Counted replacements: the new object is registered, the old released.
  void SetKesit(vkiKesit* kesit);
  void SetMalzeme(vkiMalzeme* malzeme);

  QColor Renk;            ///< invalid until set
  int KullanimSayisi = 0; ///< use count

  /// One more user.
  void KullanimiArtir() { ++this->KullanimSayisi; }
  /// One user less. When the count falls below 0 and no library lists the
  /// entry, the entry is deleted and true returned.
  static bool KullanimiAzalt(KesitKaydi* kayit);

  /// Writes the record: "ZelvorKesiti", the entry id, the material id, the
  /// colour, the material record and the section record. Writes nothing and
  /// returns false for an entry without section or material.
  bool Write(QDataStream& stream, vkiKayitKimlikleri& ids) const;
  /// Reads the record after its tag and id into a new material and section,
  /// replacing the present ones. The use count is not changed. False, the
  /// stream refused with its reason (OkumaGerekcesi), when the stream fails,
  /// an inner record has a foreign tag or its values are refused.
  bool Read(QDataStream& stream);

  /// The tag that begins the record.
  static const char* Tag() { return "ZelvorKesiti"; }

private:
  vkiKesit* Kesit = nullptr;
  vkiMalzeme* Malzeme = nullptr;
};

/// Creates an entry with use count 0 holding one reference on each of
/// section and material, and appends it to gKesitler. The caller keeps its
/// own references.
KesitKaydi* AddSectionRecord(vkiKesit* kesit, vkiMalzeme* malzeme, const QColor& renk);
/// The same for another library.
KesitKaydi* AddSectionRecord(
  QVector<KesitKaydi*>& kutuphane, vkiKesit* kesit, vkiMalzeme* malzeme, const QColor& renk);

/// The first entry of gKesitler whose section is this very object, or null.
KesitKaydi* FindSectionRecord(const vkiKesit* kesit);
/// The same in another library.
KesitKaydi* FindSectionRecord(const QVector<KesitKaydi*>& kutuphane, const vkiKesit* kesit);

#endif
