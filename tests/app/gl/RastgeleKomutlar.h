// A session of random user commands on the real main window, from a fixed
// seed: right-clicks with and without Ctrl on the elements, their menu
// commands, the keys, the facade layout, the facade menu and the result
// panel, every window the commands open answered as it comes. After every
// step the document is checked; a failing check names the seed, the step
// and every step before it, so that the run can be repeated.
#ifndef RastgeleKomutlar_h
#define RastgeleKomutlar_h

#include <QPoint>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>
#include <random>
#include <vector>

namespace Ui
{
class vkiMainWindow;
}
class QMessageBox;
class QTimer;
class QWidget;
class KesitKaydi;
class vkiElemanTaban;
class vkiMainWindow;
class vkiZelvorCephe;

/// Answers every modal window that comes up while it lives, as the user of
/// a random session does: a message box with the first of the preferred
/// buttons it has, a file dialog with the project file, the project values
/// and the facade layout filled in and accepted, the facade scaffold dialog
/// computed and accepted, an input dialog accepted as offered. Every answer
/// is a queued click, so that a window opened by the click is answered too.
/// The progress dialog is left alone: it closes when its job ends.
class RastgeleYanitlar
{
public:
  RastgeleYanitlar(QList<int> tuslar, QString dosya, QStringList* gorulen);
  ~RastgeleYanitlar();
  RastgeleYanitlar(const RastgeleYanitlar&) = delete;
  RastgeleYanitlar& operator=(const RastgeleYanitlar&) = delete;

private:
  void Yokla();
  void Yanitla(QWidget* w);

  QList<int> Tuslar; ///< QMessageBox::StandardButton, the first one a box has is pressed
  QString Dosya;
  QStringList* Gorulen;
  QPointer<QTimer> Zamanlayici;
  QList<QPointer<QWidget>> Yanitlanan; ///< each window is answered once
  QPointer<QWidget> Son;              ///< the window up at the last look
  int Bekleme = 0;                    ///< looks since it came up
};

/// One random session on its own main window and project folder.
class RastgeleOturum
{
public:
  RastgeleOturum(unsigned tohum, int adimSayisi);
  ~RastgeleOturum();

  /// Runs the steps; stops at the first failing check (a test failure).
  void Yuru();

private:
  enum class Komut
  {
    Sec,
    CtrlSec,
    Sil,
    KolonEkle,
    UyeEkle,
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
    KaydetVeAc
  };
  struct KomutTanimi
  {
    Komut K;
    const char* Ad;
    int Agirlik;
  };
  static const std::vector<KomutTanimi>& Komutlar();

  /// Runs one command; returns what it did, for the list of steps.
  QString Calistir(Komut k);
  /// The checks of the selection and the facades after a step; the first
  /// failure as text, empty when all hold.
  QString Denetle() const;
  /// The check of the use counts against Taban; the first drift as text.
  QString SayimiDenetle() const;
  /// The document as comparable text: each facade with its elements, each
  /// library entry with its count.
  static QStringList Tarif();
  /// Use count minus the facade elements counted on it, per library entry.
  static std::vector<int> DisKullanimlar();

  // The commands.
  QString YeniProje();
  QString Yerlesim(bool tamam);
  /// The facade menu of the facade (a random one when null): the first of
  /// the entries it offers.
  QString CepheMenusu(const QStringList& girdiler, vkiZelvorCephe* c = nullptr);
  QString ElemanSec(bool ctrl);
  QString Sil();
  QString KolonEkle();
  QString UyeEkle();
  QString SonucDugmesi();
  QString KaydetVeAc();
  QString Tus(int tus, int degistirici, QList<int> tuslar);

  // Input as the user gives it.
  /// A right-click at the view position with Ctrl held or not; its menu
  /// gets the first of `girdiler` it offers, or is closed. The entry chosen.
  QString SagTik(QPoint yer, bool ctrl, const QStringList& girdiler, QList<int> tuslar = {});
  /// Presses a key on the main window, active again after the windows before.
  bool Bas(int tus, int degistirici);
  /// Turns the view to the facade from outside and draws it.
  void Bak(vkiZelvorCephe* c);
  /// The view position of a world point; false when outside the view.
  bool Ekranda(const double p[3], QPoint& yer) const;
  /// An element of the facades whose middle shows in the view after the
  /// view turned to its facade; `uygun` filters. Null when none.
  vkiElemanTaban* RastgeleEleman(bool (*uygun)(vkiElemanTaban*), QPoint& yer);
  vkiZelvorCephe* RastgeleCephe();
  int Zar(int n) { return std::uniform_int_distribution<int>(0, n - 1)(this->Uretec); }
  /// The module every project of the session is filled with, and the use
  /// counts it leaves outside the facades.
  void ModuluKur();

  unsigned Tohum;
  int AdimSayisi;
  std::mt19937 Uretec;
  QTemporaryDir Klasor;
  std::unique_ptr<vkiMainWindow> W;
  Ui::vkiMainWindow* Ui = nullptr;
  int ProjeNo = 0;
  QStringList Adimlar;  ///< "n:command what it did"
  QStringList Gorulen;  ///< the windows answered during the step
  std::vector<int> Taban; ///< the uses outside the facades, per library entry
  QSet<KesitKaydi*> Okunanlar; ///< the library entries a project file gave (with the reader's use)
  QString Hata;         ///< a failure found inside a command (save and reopen)
};

#endif
