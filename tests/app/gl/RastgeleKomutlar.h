// A session of random user commands on the real main window, from a fixed
// seed. Each step is chosen among the commands the window's state allows
// (an analysis when a facade to analyse holds elements, a click on the
// result panel while results are shown, ...): right-clicks with and
// without Ctrl on the elements and their menu commands (deleting, adding
// columns, members, connection points and anchors, joint types and
// sections), the keys, the facade layout, the facade menu, the result
// panel's widgets, new, saved, reopened and other projects, the module
// designer, the section library, the project values and the load
// combinations, facade names and sizes with more digits than the windows
// show, the stairs' colour changed or kept, and windows that fill their
// fields from the document closed with OK and nothing edited (the bytes
// the project writes and its mark must stay as they were); every window
// the commands open answered as it comes.
// After every step the document is checked (OturumDenetimi); a failing
// check names the seed, the step and every step before it, so that the run
// can be repeated. At the end the session must have done enough: a floor
// of steps that changed something, of analyses that solved, of result
// clicks that acted, of saves read back, so that a session that idles
// fails.
#ifndef RastgeleKomutlar_h
#define RastgeleKomutlar_h

#include "OturumDenetimi.h"
#include "RastgeleYanitlar.h"

#include <QByteArray>
#include <QPoint>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <vector>

namespace Ui
{
class vkiMainWindow;
}
class QDialog;
class QInputDialog;
class QVTKOpenGLNativeWidget;
class QWidget;
class vkiElemanTaban;
class vkiMainWindow;
class vkiZelvorCephe;

/// Renders the view's window and waits until the render has happened (a
/// pick reads the picture of the last render); false when it did not.
bool CizVeBekle(QVTKOpenGLNativeWidget* ekran);

/// A right-click at the view position with Ctrl held or not; its menu
/// gets the first of `girdiler` it offers, or is closed. The entry chosen.
QString SagTikla(QWidget* ekran, QPoint yer, bool ctrl, const QStringList& girdiler);

/// An input dialog's answer: `girdi` enters it, then it is accepted.
RastgeleYanitlar::Yanit GirdiYaniti(std::function<void(QInputDialog*)> girdi);

/// Runs f inside the modal loop of a window of the class (by name) that the
/// step's command opens; false for a window of another class.
RastgeleYanitlar::Yanit Icinde(const char* sinif, std::function<void(QWidget*)> f);

/// Once the dialog is the window in front again (the warning its OK
/// brought up was answered), it is closed as Escape would: a user gives up
/// on a refused value. A dialog that took the value is gone by then.
void ReddedinceKapat(QDialog* d);
/// Presses the OK of the dialog's button box once it is in front, and
/// closes it when a refusal keeps it open (ReddedinceKapat).
void TamamaBas(QDialog* d);

/// One random session on its own main window and project folder.
class RastgeleOturum
{
public:
  RastgeleOturum(unsigned tohum, int adimSayisi);
  ~RastgeleOturum();

  /// Runs the steps; stops at the first failing check (a test failure);
  /// then checks the floors of what the steps did.
  void Yuru();

  /// The commands; Sayi counts them.
  enum class Komut
  {
    Sec,
    CtrlSec,
    Sil,
    KolonEkle,
    UyeEkle,
    BaglantiNoktasi,
    Birlesim,
    Ankraj,
    CokluAnkraj,
    ProfilDegistir,
    GeriAl,
    IleriAl,
    YerlesimTamam,
    YerlesimHayir,
    Doldur,
    Temizle,
    Analiz,
    KilitAc,
    SonucDugmesi,
    YeniProje,
    KaydetVeAc,
    BaskaProjeAc,
    ModulTasarimi,
    KesitKutuphanesi,
    ProjeDegerleri,
    Kombinler,
    DusmancaGirdi,
    AdVer,
    UzunSayilar,
    MerdivenRengi,
    BosTamam,
    Sayi
  };

  /// What the window shows before a step, for the choice of command.
  struct Durum
  {
    bool Sonuc = false;      ///< results on show, the model locked
    int Eleman = 0;          ///< elements in the facades
    int Secili = 0;          ///< elements selected
    bool Analizlik = false;  ///< a facade the analysis takes holds elements
    int BosCephe = 0;        ///< facades without elements
    int DoluCephe = 0;       ///< facades with elements
    bool GeriAl = false;     ///< the undo action is enabled
    bool IleriAl = false;    ///< the redo action is enabled
    int Flans = 0;           ///< connection points in the facades
    int Kolon = 0;           ///< columns in the facades
    int Birlesimli = 0;      ///< elements with a joint type
    int BaskaDosya = 0;      ///< saved projects other than the open one
  };

private:
  struct KomutTanimi
  {
    Komut K;
    const char* Ad;
    int Agirlik;
    bool (*Uygun)(const Durum&);
  };
  static const std::vector<KomutTanimi>& Komutlar();

  /// What a saved project file held when it was written, and the use
  /// counts outside the facades it gave when it was last read.
  struct KayitliDosya
  {
    QStringList Tarif;
    std::vector<int> Okununca;
    qint64 Boyut = -1;
    qint64 Zaman = -1;
  };

  /// How often a command ran, how often it changed something, and how
  /// often the document.
  struct Sayac
  {
    int Denenen = 0;
    int Etkili = 0;
    int Belgede = 0;
  };

  // The session (RastgeleKomutlar.cxx).
  Durum Oku() const;
  const KomutTanimi& Sec(const Durum& d);
  /// Runs one command; returns what it did, for the list of steps. Sets
  /// Etkili when it changed something beyond what the window's state
  /// shows (a save read back and found equal).
  QString Calistir(Komut k);
  /// The document's state as text (its facades, library, module, values
  /// and combinations) and the window's (selection, title, result mode and
  /// panel): a step that leaves both as they were did nothing.
  QString BelgeIzi() const;
  QString PencereIzi() const;
  /// Remembers what each project file written by the step holds.
  void KayitlariGuncelle();
  /// A floor of what the session must do: the count so far, the least
  /// wanted, and the commands that raise it, each tried when the ones
  /// before it cannot be given (none for the share of steps that changed
  /// something).
  struct Taban
  {
    const char* Ne;
    int Olan;
    int EnAz;
    std::vector<Komut> Yollar;
  };
  std::vector<Taban> Tabanlar() const;
  /// The floors of what the session did; the first one missed as text.
  QString TabanlariDenetle() const;
  /// The command a floor not yet reached waits on, once the steps left are
  /// no more than eight for each count it lacks (a broken frame may take a
  /// fill, a new project, another fill and an analysis); null before then.
  const KomutTanimi* TabanKomutu(const Durum& d) const;
  /// Writes a project of a plan whose origin is none the layout gives,
  /// with a sloped facade and a plain one laid (their base heights not the
  /// default), into the folder, and keeps it as a saved project; its name.
  QString EgimliPlaniKaydet();
  QString YeniProje();
  QString KaydetVeAc();
  QString BaskaProjeAc();
  /// Opens the project file (Ctrl+O, any changes discarded) and compares
  /// what it shows with what was saved there, the bytes it would write now
  /// with the file's, and the use counts outside the facades with those of
  /// its last reading; a difference goes to Hata.
  QString ProjeAc(const QString& dosya);
  QString Tus(int tus, int degistirici, QList<int> tuslar, RastgeleYanitlar::Yanit ozel = nullptr);
  /// Presses a key on the main window, active again after the windows before.
  bool Bas(int tus, int degistirici);
  int Zar(int n) { return std::uniform_int_distribution<int>(0, n - 1)(this->Uretec); }
  template <class T>
  T* Rastgele(const std::vector<T*>& v)
  {
    return v.empty() ? nullptr : v[static_cast<size_t>(this->Zar(static_cast<int>(v.size())))];
  }
  /// The module every new project is filled with; its uses become the base.
  void ModuluKur();

  // The main view (RastgeleEkranKomutlari.cxx).
  QString Yerlesim(bool tamam);
  /// The facade menu of the facade (a random one when null): the first of
  /// the entries it offers.
  QString CepheMenusu(
    const QStringList& girdiler, vkiZelvorCephe* c = nullptr, RastgeleYanitlar::Yanit ozel = nullptr);
  QString ElemanSec(bool ctrl);
  QString Sil();
  QString KolonEkle();
  QString UyeEkle();
  QString BaglantiNoktasi();
  QString Birlesim();
  QString Ankraj();
  QString CokluAnkraj();
  QString ProfilDegistir();
  QString Doldur();
  /// A right-click at the view position with Ctrl held or not; its menu
  /// gets the first of `girdiler` it offers, or is closed; windows the
  /// command opens go to the answers. The entry chosen.
  QString SagTik(QPoint yer, bool ctrl, const QStringList& girdiler, QList<int> tuslar = {},
    RastgeleYanitlar::Yanit ozel = nullptr);
  /// Turns the view to the facade from outside and draws it.
  void Bak(vkiZelvorCephe* c);
  /// The unit normal of the facade's line, pointing away from the building.
  void Disari(vkiZelvorCephe* c, double n[2]) const;
  /// The view position of a world point; false when outside the view.
  bool Ekranda(const double p[3], QPoint& yer) const;
  /// An element of the facades whose middle shows in the view after the
  /// view turned to its facade; `uygun` filters. Null when none.
  vkiElemanTaban* RastgeleEleman(bool (*uygun)(vkiElemanTaban*), QPoint& yer);
  /// The view position of an element's middle, the view turned to it.
  bool Ortasi(vkiElemanTaban* e, QPoint& yer);
  /// The view position where the element of the facade is clicked: its
  /// middle, a connection point's rim in front of its post.
  bool Ekranda(vkiElemanTaban* e, vkiZelvorCephe* cephe, QPoint& yer) const;
  /// Which facades a random one is taken from.
  enum class CepheTercihi
  {
    Herhangi,     ///< any
    BosOncelikli, ///< mostly an empty one, while there is one
    Dolu          ///< one with elements (null when none)
  };
  vkiZelvorCephe* RastgeleCephe(CepheTercihi tercih = CepheTercihi::Herhangi);
  /// A right-click on an element that chooses one of the entries, with the
  /// input dialogs the command asks answered by `girdi`.
  QString ElemanKomutu(bool (*uygun)(vkiElemanTaban*), const QStringList& girdiler,
    std::function<void(QInputDialog*)> girdi);

  // Hostile inputs and the save's check (RastgeleDusmancaGirdiler.cxx).
  /// A value of the table of hostile inputs typed into a field of a window
  /// that writes the document (the facade scaffold dialog, its macros
  /// included, the project values) or the design code's prompt, then OK; a
  /// window that refuses it is closed after its warning.
  QString DusmancaGirdi();
  /// The save's own check of the document as it is now (written to memory
  /// and read back by the readers, no file replaced): its refusal, empty
  /// when the document can be saved.
  QString Kaydedilebilirlik() const;

  // Exact values and untouched windows (RastgeleDegerler.cxx).
  /// A facade's name typed in its scaffold dialog.
  QString AdVer();
  /// A size typed with more digits than the windows show: a facade's
  /// distance, the module's H, W or G, a size of its stairs.
  QString UzunSayilar();
  /// The stairs' colour changed in the designer, or kept (the colour
  /// dialog accepted as it came: nothing edited).
  QString MerdivenRengi();
  /// A window that fills its fields from the document closed with its OK
  /// and nothing edited: the designer, the scaffold dialog, "Cephe
  /// Ayarları", "Proje Ayarları", a library entry applied as shown, the
  /// design code's prompt.
  QString BosTamam();
  /// After OK with nothing edited in the window: the bytes the project
  /// writes and the unsaved mark are as they were (once and isaretliOnce);
  /// else the failure goes to the steps seen and, the first time for the
  /// window, to the test's failures, and the session goes on.
  void DegismedenDenetle(const QString& pencere, const QByteArray& once, bool isaretliOnce);

  // Windows (RastgelePencereler.cxx).
  QString SonucDugmesi();
  /// The result panel's state as text.
  QString PanelIzi() const;
  QString ModulTasarimi();
  /// The designer's step, run inside its modal loop.
  QString TasarimAdimi(QWidget* tasarim);
  QString KesitKutuphanesi();
  QString KutuphaneAdimi(QWidget* kutuphane);
  QString ProjeDegerleri();
  QString Kombinler();
  /// The library entry a new member gets: any of those offered.
  RastgeleYanitlar::Yanit ProfilSecimi();
  /// Chooses a random row of the window's list by clicks and clicks the
  /// button; the row's text.
  QString SecVeTikla(QWidget* pencere, const char* liste, const char* dugme);
  /// An item dialog answered with the item `tercih` when it offers it,
  /// else with a random one.
  std::function<void(QInputDialog*)> Secenek(const QString& tercih);

  unsigned Tohum;
  int AdimSayisi;
  std::mt19937 Uretec;
  QTemporaryDir Klasor;
  OturumDenetimi Denetim; ///< outlives the window: it lets go of the elements it watches
  std::unique_ptr<vkiMainWindow> W;
  Ui::vkiMainWindow* Ui = nullptr;
  int ProjeNo = 0;
  int KesitNo = 0;
  QStringList Adimlar;  ///< "n:command what it did"
  QStringList Gorulen;  ///< the windows answered during the step
  QString Hata;         ///< a failure found inside a command (a save read back)
  bool Etkili = false;  ///< the command did something the state does not show
  QStringList OturumKesitleri; ///< the names of the sections the session added
  std::map<QString, KayitliDosya> Dosyalar;
  QString OrnekModulDosyasi; ///< the sample bay as a module file
  QString OrnekModulTarifi;  ///< and as text
  int Kararsiz = 0;          ///< analyses in a row that found a facade unstable
  bool Onarilacak = false;   ///< the last analysis found one: the next step mends the frame
  std::array<Sayac, static_cast<size_t>(Komut::Sayi)> Sayaclar{};
  int EtkiliAdim = 0;
  int Cozulen = 0;       ///< analyses that solved
  int GeriOkunan = 0;    ///< saves read back equal
  int BaskaAcilan = 0;   ///< other projects opened and found as saved
  QString EgimliPlan;    ///< the project of EgimliPlaniKaydet
  int EgimliAcilan = 0;  ///< and how often it was opened and found as saved
  int Yapilan = 0;       ///< steps run
  int AdNo = 0;          ///< facade names typed
  int BosTamamlar = 0;   ///< windows closed with OK and nothing edited
  QSet<QString> DegistirenPencereler; ///< windows whose untouched OK changed the document (reported)
};

#endif
