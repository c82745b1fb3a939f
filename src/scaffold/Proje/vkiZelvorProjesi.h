/**
 * @class   vkiZelvorProjesi
 * @brief   One project as a whole: the module template, the section
 *          library, the materials, the project values, the anchor and
 *          foot-plate settings, the facade collection, the undo history and
 *          the load-case list of the last analysis.
 *
 * The program works on one current document (Current). The program-wide
 * names gModul(), gCepheler(), gKesitler, gMalzemeler, gProjeDegerleri,
 * gAnkrajKesiti, gAnkrajGirmeMesafesi, gAyakAtimModu, gYukCesitleri and
 * gKombinler reach its parts. The module and the facade collection of a document know
 * it, and what they build or count (anchors, foot plates, library uses)
 * goes to their own document's settings and library, never to another's.
 *
 * A file is read into a new document, checked there completely and only
 * then exchanged with the current one (Swap, which cannot fail); the old
 * content is destroyed after the exchange. A refused file leaves the
 * current document as it was. The current document keeps its undo history
 * object, its facade collection object (whose content is exchanged, its
 * listeners told) and its mappers across exchanges, so whoever holds or
 * connected to them stays connected. The history listens to the
 * collection and clears itself on every replacement of the facades. The
 * module template is another object after an exchange or a module read:
 * whoever keeps it listens to the document (GetModulIzleyicileri).
 *
 * The document's revision moves with every change of what its project
 * file keeps, where the changes pass: an edit recorded, undone or redone
 * in the history, the collection's change notice (facades laid out, a
 * scaffold filled or cleared), a setting of a facade or of the
 * collection that their records keep (the setters tell the collection,
 * which tells its document), an exchange, a module taken from a file, new
 * project values (SetDegerler) and the in-place edits of the module and
 * the library made while a Duzenleme lives. While a Duzenleme lives the
 * revision holds still, and it moves once when the bytes a project file
 * would keep differ at its end: settings tried and put back, or a fill
 * refused, leave it as it was. Whoever shows whether the work is saved
 * compares it with the revision it last wrote or read and listens to the
 * document (GetBelgeIzleyicileri).
 *
 * GUI thread only.
 */
#ifndef vkiZelvorProjesi_h
#define vkiZelvorProjesi_h

#include "Proje/Duyuru.h"
#include "Proje/ProjeDegerleri.h"
#include "Zelvor/Cephe/vkiCepheIzleyicisi.h"

#include <QByteArray>
#include <QString>
#include <QVector>

class AcilisIzleyicisi;
class KesitKaydi;
class KombinKaydi;
class vkfLineMapper;
class vkfProcessHandler;
class vkiKesit;
class vkiMalzeme;
class vkiYukCesiti;
class vkiZelvorCepheler;

namespace vkiElemanlarZelvor
{
class ZelvorModulu;
}

/// Whoever keeps a document's module template listens to the document and
/// hears when another module takes its place (an exchange, a module read,
/// the first use, the document going). The old module is still whole then.
class vkiModulIzleyicisi : public DuyuruDinleyicisi<vkiModulIzleyicisi>
{
public:
  /// The document's module is now this one (null while it has none).
  virtual void ModulDegisti(vkiElemanlarZelvor::ZelvorModulu* modul) = 0;

protected:
  ~vkiModulIzleyicisi() = default;
};

/// Whoever shows whether the work is saved listens to the document and
/// hears every move of its revision.
class vkiBelgeIzleyicisi : public DuyuruDinleyicisi<vkiBelgeIzleyicisi>
{
public:
  /// The revision moved (GetRevizyon): what the file keeps has changed.
  virtual void BelgeDegisti() = 0;

protected:
  ~vkiBelgeIzleyicisi() = default;
};

/// A counted pointer to the load-case list of the last analysis: it is
/// assigned and read like a plain pointer and keeps the list alive while it
/// names it.
class vkiYukCesitiIsaretcisi
{
public:
  vkiYukCesitiIsaretcisi() = default;
  ~vkiYukCesitiIsaretcisi();
  vkiYukCesitiIsaretcisi(const vkiYukCesitiIsaretcisi&) = delete;
  vkiYukCesitiIsaretcisi& operator=(const vkiYukCesitiIsaretcisi&) = delete;
  vkiYukCesitiIsaretcisi& operator=(vkiYukCesiti* liste);
  operator vkiYukCesiti*() const { return this->Liste; }
  vkiYukCesiti* operator->() const { return this->Liste; }
  vkiYukCesiti* Get() const { return this->Liste; }
  void Swap(vkiYukCesitiIsaretcisi& other) noexcept;

private:
  vkiYukCesiti* Liste = nullptr;
};

class vkiZelvorProjesi : private vkiCepheIzleyicisi
{
public:
  /// An empty document: no library entries, no materials, project values at
  /// their defaults; the module and the collection are made on first use.
  vkiZelvorProjesi();
  /// Destroys the facades, the module, the history's entries, the library
  /// entries and releases the materials.
  ~vkiZelvorProjesi();
  vkiZelvorProjesi(const vkiZelvorProjesi&) = delete;
  vkiZelvorProjesi& operator=(const vkiZelvorProjesi&) = delete;

  /// The program's current document; never null, never deleted.
  static vkiZelvorProjesi* Current();

  // --- Parts ------------------------------------------------------------------
  QVector<KesitKaydi*> Kesitler;    ///< the section library, in dialog order
  QVector<vkiMalzeme*> Malzemeler;  ///< the steel grades (one reference each)
  ProjeDegerleri Degerler;          ///< the project values
  KesitKaydi* AnkrajKesiti = nullptr;  ///< the library entry of new anchors
  double AnkrajGirmeMesafesi = 0.0;    ///< how far anchors reach into the wall (cm)
  int AyakAtimModu = 0;                ///< foot-plate placement mode
  vkiYukCesitiIsaretcisi YukCesitleri; ///< the load cases of the last analysis
  QVector<KombinKaydi*> Kombinler;     ///< the load combinations (owned), by their ids

  /// The module template (made empty on first use).
  vkiElemanlarZelvor::ZelvorModulu* GetModul();
  /// The facade collection (made empty on first use).
  vkiZelvorCepheler* GetCepheler();
  /// The undo history of the main view (made on first use; the document
  /// owns it), listening to the facade collection.
  vkfProcessHandler* GetIslemler();
  /// Those that hear when the module template is replaced.
  DuyuruListesi<vkiModulIzleyicisi>& GetModulIzleyicileri() { return this->ModulIzleyicileri; }

  // --- Revision ---------------------------------------------------------------
  /// Moves with every change of what the project file keeps; no two
  /// documents, and no two states of one, share a value.
  unsigned long long GetRevizyon() const { return this->Revizyon; }
  /// What the file keeps has changed: the revision moves and the
  /// listeners hear of it; while a Duzenleme lives, its end decides.
  void Degisti();
  /// Those that hear when the revision moves.
  DuyuruListesi<vkiBelgeIzleyicisi>& GetBelgeIzleyicileri() { return this->BelgeIzleyicileri; }
  /// Takes the project values; the revision moves when what the file keeps
  /// of them differs.
  void SetDegerler(const ProjeDegerleri& degerler);

  /// While one lives, the module, the library and the anchor settings may
  /// be edited in place (the module designer, the section library), and
  /// settings may be tried and put back (a facade's fill): the revision
  /// holds still. When the outermost goes and the bytes a project file
  /// would keep (WrittenBytes, without a grid) differ from those at its
  /// start, the revision moves once; when they cannot be written (no
  /// memory left), it moves all the same.
  class Duzenleme
  {
  public:
    explicit Duzenleme(vkiZelvorProjesi& belge);
    ~Duzenleme();
    Duzenleme(const Duzenleme&) = delete;
    Duzenleme& operator=(const Duzenleme&) = delete;

  private:
    vkiZelvorProjesi& Belge;
    QByteArray Once; // the outermost's, empty for one inside another
  };

  /// The first entry of this library whose section is this very object, or
  /// null.
  KesitKaydi* FindSectionRecord(const vkiKesit* kesit) const;

  // --- Whole-document operations ----------------------------------------------
  /// Back to an empty document: the history is cleared, the facades, the
  /// module, the library and the materials go, the settings and the values
  /// return to their defaults. The mappers given to the module and the
  /// collection stay.
  void Reset();
  /// Fills an empty document with the default catalogue: the steel grades,
  /// the library entries "Ø12", "Ø48X3" and "U300X50X30x3", the module
  /// (200 x 70 x 200 with its stairs), the anchor settings and the values.
  void FillCatalogue();
  /// Whether the document has its catalogue since the last Reset: the
  /// default one (FillCatalogue), or the library, module and anchor settings
  /// a file gave it (SetCatalogueFromFile).
  bool IsCatalogueFilled() const { return this->KatalogDolu; }
  /// A file gave the document its library, module and anchor settings: they
  /// stand for the catalogue, and the default one is never added to them.
  void SetCatalogueFromFile() { this->KatalogDolu = true; }

  /// Exchanges the whole content with another document. Each side keeps its
  /// own history object, its collection object and the mappers its
  /// collection had; the module objects change sides and learn their new
  /// document. Each side's listeners hear of the new facades and module
  /// once the exchange is whole. Nothing here can fail.
  void Swap(vkiZelvorProjesi& other);

  /// Whether any living document lists the entry in its library.
  static bool ListsEntry(const KesitKaydi* kayit);

  // --- What the windows call -----------------------------------------------
  /// A new project: a fresh document with the default catalogue takes this
  /// one's place.
  void NewProject();
  /// Reads a project file into a new document and, when the whole file was
  /// accepted, puts it in this one's place (with a grid mapper, its grids
  /// become the file's). False with the error text, nothing changed, when
  /// the file is refused. With a watcher the solids are built before the
  /// exchange, the watcher hears how far the read and the build have come,
  /// and when it stops the open, false comes back with no error text and
  /// nothing changed. With `iz`, an open that succeeded gives the trace of
  /// the file's bytes it read (vkfZelvorProjectSave::GetReadTrace), taken
  /// as it read them.
  bool OpenProject(const QString& path, vkfLineMapper* grid, QString* error = nullptr,
    AcilisIzleyicisi* izleyici = nullptr, QByteArray* iz = nullptr);
  /// Writes this document as a project file (the first grid of the mapper
  /// when one is given). False with the error text; the old file is then
  /// left as it was.
  bool SaveProject(const QString& path, vkfLineMapper* grid, QString* error = nullptr) const;
  /// Reads a module file: its module, library and anchor settings replace
  /// this document's when the whole file was accepted. Library entries that
  /// the facades or the undo history still use stay in the library after
  /// the file's entries.
  /// False with the error text, nothing changed, when the file is refused.
  bool OpenModule(const QString& path, QString* error = nullptr);
  /// Writes this document's module with its library as a module file.
  bool SaveModule(const QString& path, QString* error = nullptr) const;

  /// Takes the module, the library and the anchor settings of another
  /// document (read from a module file); what this document had goes to the
  /// other, except the entries this document's facades or undo history
  /// still use, which stay listed here after the new ones. Nothing here
  /// can fail.
  void TakeModule(vkiZelvorProjesi& other);

private:
  /// The collection's facades or a scaffold change: the revision moves.
  void CepheDegisiyor(const CepheDegisimi& degisim) override;
  void DropContent();
  /// The module and the collection learn that they belong to this document.
  void Sahiplen();
  /// Tells the module listeners when the module is no longer `eski`.
  void AnnounceModule(vkiElemanlarZelvor::ZelvorModulu* eski);

  vkiElemanlarZelvor::ZelvorModulu* Modul = nullptr;
  vkiZelvorCepheler* Cepheler = nullptr;
  vkfProcessHandler* Islemler = nullptr;
  DuyuruListesi<vkiModulIzleyicisi> ModulIzleyicileri;
  DuyuruListesi<vkiBelgeIzleyicisi> BelgeIzleyicileri;
  unsigned long long Revizyon = 0;
  int AcikDuzenlemeler = 0; // Duzenleme objects alive
  bool KatalogDolu = false;
};

#endif
