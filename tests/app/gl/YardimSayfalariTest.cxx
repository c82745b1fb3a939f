// Every command of the main window that opens a web page ("Yardım" and
// every "Yardım Videosunu Aç", the module designer's "Hazır Modülleri
// İndir") says, when no web browser could be opened, that none could, with
// the page's address as text the user can select; with a browser it says
// nothing. Before, the opener's answer was dropped and nothing was said.
#include "AnalizPenceresi.h"
#include "ArdisikYanitlar.h"
#include "CepheMenusu.h"

#include "app/ProgramBilgileri.h"

#include "dialogs/vkiCephelerAyari.h"
#include "dialogs/vkiModulTasarlaGui.h"
#include "views/vkiCepheDialogGui.h"

#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

#include <functional>
#include <ostream>
#include <string>

namespace
{
/// What the warning over a failed page showed.
struct SayfaUyarisi
{
  bool Geldi = false;
  QString Baslik;
  QString Metin;
  QWidget* Ust = nullptr;
  bool Secilebilir = false;
};

/// The warning box: keeps what it showed, presses OK.
Yanit UyariyiOku(SayfaUyarisi* u)
{
  return [u](QWidget* w) {
    auto* k = qobject_cast<QMessageBox*>(w);
    ASSERT_NE(k, nullptr) << w->metaObject()->className();
    u->Geldi = true;
    u->Baslik = k->windowTitle();
    u->Metin = k->text();
    u->Ust = k->parentWidget();
    // What the user selects is the label's: the box's flags reach it.
    const auto* etiket = k->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    u->Secilebilir = etiket && (etiket->textInteractionFlags() & Qt::TextSelectableByMouse) &&
      etiket->textInteractionFlags() & Qt::TextSelectableByKeyboard;
    k->button(QMessageBox::Ok)->click();
  };
}

/// A dialog of the command: presses its button, the windows that opens
/// answered by `icindekiler`, then leaves the dialog; `ust` gets the dialog.
template <class Dialog>
Yanit DugmeyeBas(const char* dugme, QList<Yanit> icindekiler, QWidget** ust, bool* bitti)
{
  return [=](QWidget* w) {
    auto* d = qobject_cast<Dialog*>(w);
    ASSERT_NE(d, nullptr) << w->metaObject()->className();
    *ust = d;
    SiraliYanitlar sirali(icindekiler);
    QTest::mouseClick(Bul<QPushButton>(d, dugme), Qt::LeftButton);
    *bitti = sirali.Bitti();
    d->reject();
  };
}

struct SayfaKomutu
{
  const char* Ad;
  const char* Sayfa; // under the help address; "" for the address itself
  /// Runs the command with the answers for the windows the page's opening
  /// opens (none, or the warning); `ust` gets the window the page was
  /// asked from, `bitti` whether every window came as answered.
  std::function<void(vkiMainWindow*, vkiZelvorCephe*, QList<Yanit>, QWidget** ust, bool* bitti)> Calistir;
};

void PrintTo(const SayfaKomutu& k, std::ostream* os)
{
  *os << k.Ad;
}

/// The action with the designer's button pressed inside it.
template <class Dialog>
SayfaKomutu DialogDugmesi(const char* ad, const char* sayfa, QAction* Ui::vkiMainWindow::*eylem, const char* dugme)
{
  return { ad, sayfa,
    [=](vkiMainWindow* p, vkiZelvorCephe*, QList<Yanit> sonra, QWidget** ust, bool* bitti) {
      bool icBitti = false;
      SiraliYanitlar sirali({ DugmeyeBas<Dialog>(dugme, sonra, ust, &icBitti) });
      (p->GetUi()->*eylem)->trigger();
      *bitti = sirali.Bitti() && icBitti;
    } };
}

class YardimSayfalari : public AnalizPenceresi, public ::testing::WithParamInterface<SayfaKomutu>
{
protected:
  void SetUp() override
  {
    this->AnalizPenceresi::SetUp();
    this->W->RefreshProjectView();
    this->Onceki = SetUrlOpener([this](const QUrl& u) {
      this->Acilan << u.toString();
      return this->TarayiciVar;
    });
  }
  void TearDown() override
  {
    SetUrlOpener(this->Onceki);
    this->AnalizPenceresi::TearDown();
  }

  UrlOpener Onceki;
  QStringList Acilan;
  bool TarayiciVar = true;
};

TEST_P(YardimSayfalari, ANoBrowserIsSaidWithTheAddressOverTheWindowThatAsked)
{
  const SayfaKomutu& k = GetParam();
  const QString adres =
    gCompanyWeb + "/service/zelvorkantra/help" + (*k.Sayfa ? "/" + QString::fromUtf8(k.Sayfa) : QString());

  // A browser opens the page, and nothing is said.
  QWidget* ust = nullptr;
  bool bitti = false;
  k.Calistir(this->W.get(), this->Cephe(0), {}, &ust, &bitti);
  EXPECT_TRUE(bitti) << "no window beyond the command's own";
  EXPECT_EQ(this->Acilan, QStringList{ adres });

  // None: the warning, over the window the page was asked from.
  this->TarayiciVar = false;
  SayfaUyarisi uyari;
  ust = nullptr;
  bitti = false;
  k.Calistir(this->W.get(), this->Cephe(0), { UyariyiOku(&uyari) }, &ust, &bitti);
  EXPECT_TRUE(bitti) << "the warning, and no other window";
  EXPECT_EQ(this->Acilan, (QStringList{ adres, adres }));
  ASSERT_TRUE(uyari.Geldi);
  EXPECT_EQ(uyari.Baslik, QString::fromUtf8("Uyarı!"));
  EXPECT_EQ(uyari.Metin,
    QString::fromUtf8("Sayfa açılamadı: bu bilgisayarda bir web tarayıcısı başlatılamadı.\n\nSayfayı bir tarayıcıda "
                      "açmak için adresini buradan seçip kopyalayabilirsiniz:\n") +
      adres);
  EXPECT_TRUE(uyari.Secilebilir) << "the address is selectable";
  EXPECT_EQ(uyari.Ust, ust);
}

INSTANTIATE_TEST_SUITE_P(Komutlar, YardimSayfalari,
  ::testing::Values(
    SayfaKomutu{ "F1", "",
      [](vkiMainWindow* p, vkiZelvorCephe*, QList<Yanit> sonra, QWidget** ust, bool* bitti) {
        *ust = p;
        SiraliYanitlar sirali(QList<Yanit>{ Tus(QMessageBox::Yes) } + sonra);
        p->GetUi()->actionYardim->trigger();
        *bitti = sirali.Bitti();
      } },
    DialogDugmesi<vkiModulTasarlaGui>(
      "ModuleDesignerHelp", "2.html", &Ui::vkiMainWindow::action_Modul_Ayarlari, "YardimButton"),
    DialogDugmesi<vkiModulTasarlaGui>(
      "ModuleDesignerReadyModules", "6.html", &Ui::vkiMainWindow::action_Modul_Ayarlari, "ModulIndirButton"),
    DialogDugmesi<vkiCephelerAyari>(
      "FacadeLayoutHelp", "3.html", &Ui::vkiMainWindow::actionCephe_Ayarlari, "YardimButton"),
    SayfaKomutu{ "FacadeScaffoldHelp", "4.html",
      [](vkiMainWindow* p, vkiZelvorCephe* c, QList<Yanit> sonra, QWidget** ust, bool* bitti) {
        bool icBitti = false;
        CepheMenusundenSec(p, c, QString::fromUtf8("Cephe Zelvor Ayarları"),
          { DugmeyeBas<vkiCepheDialogGui>("YardimButton", sonra, ust, &icBitti) });
        *bitti = icBitti;
      } }),
  [](const auto& info) { return std::string(info.param.Ad); });
}
