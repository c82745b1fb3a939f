// The program's start on a display: the welcome question, the theme, the
// main window as it first appears, its scene, the about box and the
// refusal on a driver without OpenGL 3.1.
#include "app/ProgramBilgileri.h"
#include "app/ZelvorKantra.h"
#include "app/vkfInfoDialog.h"
#include "app/vkiMainWindow.h"
#include "app/vkiMainWindowForm.h"

#include "ArdisikYanitlar.h"
#include "PencereYanitlari.h"
#include "HataResmi.h"

#include "views/vkfZelvorAnaEkrani.h"
#include "views/vkiZelvorCubukModelEkrani.h"

#include <QAction>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QMenuBar>
#include <QPushButton>
#include <QSplitter>
#include <QToolBar>
#include <QDockWidget>
#include <QLabel>
#include <QMenu>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <vtkActor.h>
#include <vtkProp3D.h>
#include <vtkPropCollection.h>
#include <vtkRenderer.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

namespace
{
// The settings store goes to a folder of its own before any store is made.
class AyarKlasoru : public ::testing::Environment
{
public:
  void SetUp() override
  {
    qputenv("XDG_CONFIG_HOME", this->Klasor.path().toLocal8Bit());
    CreateSettings();
  }
  void TearDown() override
  {
    delete gSettings;
    gSettings = nullptr;
  }
  QTemporaryDir Klasor;
};
::testing::Environment* const Ortam = ::testing::AddGlobalTestEnvironment(new AyarKlasoru);

/// Clears the store before a test and puts the application's palette and
/// style sheet back after it.
class Baslangic : public ::testing::Test
{
protected:
  void SetUp() override
  {
    gSettings->clear();
    this->Palet = QApplication::palette();
    this->Stil = qApp->styleSheet();
    this->Onceki = SetUrlOpener([this](const QUrl& u) {
      this->Acilan.push_back(u.toString());
      return true;
    });
  }
  void TearDown() override
  {
    SetUrlOpener(this->Onceki);
    QApplication::setPalette(this->Palet);
    qApp->setStyleSheet(this->Stil);
    // A theme chosen here is no later test's: a window it makes would
    // start in it.
    gSettings->clear();
  }
  QPalette Palet;
  QString Stil;
  UrlOpener Onceki;
  std::vector<QString> Acilan;
};

struct HosGeldinDurumu
{
  std::string Ad;
  QVariant Deger; // invalid: the key is missing
  QMessageBox::StandardButton Yanit;
  bool Soruldu;
  bool SayfaAcildi;
};
void PrintTo(const HosGeldinDurumu& d, std::ostream* os)
{
  *os << d.Ad;
}

class HosGeldin : public Baslangic, public ::testing::WithParamInterface<HosGeldinDurumu>
{
};

TEST_P(HosGeldin, QuestionOnFirstStartOnly)
{
  const HosGeldinDurumu& d = GetParam();
  if (d.Deger.isValid())
  {
    gSettings->setValue("Installing/NewlyInstalled", d.Deger);
  }
  QString baslik;
  if (d.Soruldu)
  {
    MesajiYanitla(d.Yanit, &baslik);
  }
  EXPECT_EQ(AskWelcome(*gSettings), d.Soruldu);
  if (d.Soruldu)
  {
    EXPECT_EQ(baslik, QString("Hoş Geldiniz"));
    EXPECT_EQ(gSettings->value("Installing/NewlyInstalled").toInt(), 0);
  }
  const std::vector<QString> beklenen =
    d.SayfaAcildi ? std::vector<QString>{ gCompanyWeb + "/service/zelvorkantra/help/1.html" } : std::vector<QString>{};
  EXPECT_EQ(this->Acilan, beklenen);
}

// Yes with no browser to open the tutorial: said, with the page's address,
// before the start goes on; the flag is written all the same.
TEST_F(Baslangic, ATutorialNoBrowserOpensIsSaidWithItsAddress)
{
  gSettings->setValue("Installing/NewlyInstalled", 1);
  SetUrlOpener([](const QUrl&) { return false; });
  Gorulen uyari;
  {
    SiraliYanitlar sirali({ Tus(QMessageBox::Yes), Tus(QMessageBox::Ok, &uyari) });
    EXPECT_TRUE(AskWelcome(*gSettings));
    EXPECT_TRUE(sirali.Bitti()) << "the question, then the warning";
  }
  EXPECT_EQ(uyari.Baslik, QString("Uyarı!"));
  EXPECT_EQ(uyari.Metin,
    "Sayfa açılamadı: bu bilgisayarda bir web tarayıcısı başlatılamadı.\n\nSayfayı bir tarayıcıda açmak için "
    "adresini buradan seçip kopyalayabilirsiniz:\n" +
      gCompanyWeb + "/service/zelvorkantra/help/1.html");
  EXPECT_EQ(gSettings->value("Installing/NewlyInstalled").toInt(), 0);
}

INSTANTIATE_TEST_SUITE_P(Ayarlar, HosGeldin,
  ::testing::Values(HosGeldinDurumu{ "NewlyInstalledYes", 1, QMessageBox::Yes, true, true },
    HosGeldinDurumu{ "NewlyInstalledNo", 1, QMessageBox::No, true, false },
    HosGeldinDurumu{ "AlreadyStarted", 0, QMessageBox::Yes, false, false },
    HosGeldinDurumu{ "KeyMissing", QVariant(), QMessageBox::Yes, false, false }),
  [](const auto& info) { return info.param.Ad; });

struct TemaDurumu
{
  std::string Ad;
  QVariant Deger; // invalid: the key is missing
  bool Koyu;
  QVariant Kalan; // what the store holds once the window is up: what it held
};
void PrintTo(const TemaDurumu& d, std::ostream* os)
{
  *os << d.Ad;
}

class Tema : public Baslangic, public ::testing::WithParamInterface<TemaDurumu>
{
};

TEST_P(Tema, WindowStartsInTheStoredTheme)
{
  const TemaDurumu& d = GetParam();
  if (d.Deger.isValid())
  {
    gSettings->setValue("thema/value", d.Deger);
  }
  vkiMainWindow pencere;
  const QColor pencereRengi = QApplication::palette().color(QPalette::Window);
  EXPECT_EQ(pencereRengi == QColor(53, 53, 53), d.Koyu);
  EXPECT_EQ(pencere.GetUi()->actionSiyah_Tema->isChecked(), d.Koyu);
  EXPECT_EQ(pencere.GetUi()->actionBeyaz_Tema->isChecked(), !d.Koyu);
  // Shown, not chosen: a window that starts writes no theme.
  EXPECT_EQ(gSettings->value("thema/value"), d.Kalan);
  if (d.Koyu)
  {
    EXPECT_EQ(qApp->styleSheet(),
      QString("QToolTip { color: #ffffff; background-color: #2a82da; border: 1px solid white; }"));
    // A disabled menu ("Ayarlar" on the first window) is drawn grey, not
    // white as the enabled ones.
    ASSERT_FALSE(pencere.GetUi()->menu_Ayarlar->isEnabled());
    const QPalette palet = QApplication::palette();
    EXPECT_EQ(palet.color(QPalette::Active, QPalette::WindowText), QColor(Qt::white));
    for (const QPalette::ColorRole rol : { QPalette::WindowText, QPalette::Text, QPalette::ButtonText })
    {
      EXPECT_EQ(palet.color(QPalette::Disabled, rol), QColor(127, 127, 127)) << rol;
    }
    // The style etches disabled text with the light colour: no brighter
    // than the text, or a white halo rings it.
    EXPECT_LE(palet.color(QPalette::Disabled, QPalette::Light).lightness(), QColor(127, 127, 127).lightness());
  }
}

INSTANTIATE_TEST_SUITE_P(Temalar, Tema,
  ::testing::Values(TemaDurumu{ "Missing", QVariant(), false, QVariant() },
    TemaDurumu{ "Black", "Black", true, "Black" }, TemaDurumu{ "Gri", "Gri", false, "Gri" },
    TemaDurumu{ "White", "White", false, "White" }),
  [](const auto& info) { return info.param.Ad; });

TEST_F(Baslangic, UncheckingTheOnlyThemeKeepsIt)
{
  vkiMainWindow pencere;
  pencere.GetUi()->actionBeyaz_Tema->trigger();
  EXPECT_TRUE(pencere.GetUi()->actionBeyaz_Tema->isChecked());
  pencere.GetUi()->actionSiyah_Tema->trigger();
  EXPECT_FALSE(pencere.GetUi()->actionBeyaz_Tema->isChecked());
  EXPECT_EQ(QApplication::palette().color(QPalette::Window), QColor(53, 53, 53));
  EXPECT_EQ(gSettings->value("thema/value").toString(), QString("Black"));
}

TEST_F(Baslangic, FirstWindowOffersOnlyTheFileActions)
{
  vkiMainWindow pencere;
  Ui::vkiMainWindow* ui = pencere.GetUi();
  EXPECT_EQ(pencere.windowTitle(), QString("ZelvorKantra v2.7.2"));
  EXPECT_EQ(pencere.size(), QSize(1011, 907));
  CenterOnDesktop(pencere);
  EXPECT_EQ(pencere.pos(), QPoint(134, 58)); // (1280 - 1011) / 2, (1024 - 907) / 2
  pencere.show();
  pencere.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&pencere));

  const HataResmi resim(pencere.grab().toImage(), "main-window");
  EXPECT_FALSE(ui->menu_Ayarlar->isEnabled());
  EXPECT_FALSE(ui->menu_Araclar->isEnabled());
  EXPECT_FALSE(ui->menu_Pencere->isEnabled());
  EXPECT_TRUE(ui->menu_Proje->isEnabled());
  EXPECT_TRUE(ui->menu_Hakkinda->isEnabled());
  EXPECT_FALSE(ui->dockWidget->isVisible());
  EXPECT_FALSE(ui->MainWindow->isVisible());
  EXPECT_FALSE(ui->BarWindow->isVisible());
  EXPECT_EQ(ui->ReaksiyonTipiCBox->currentText(), QString("N"));
  EXPECT_EQ(ui->toolBar->windowTitle(), QString("Araçlar"));
  EXPECT_EQ(ui->CarpanSpinBox->value(), 2.0);
  EXPECT_EQ(ui->CarpanSpinBoxY->singleStep(), 2.0);
  EXPECT_EQ(ui->CarpanSpinBoxY->maximum(), 1000.0);
  EXPECT_FALSE(ui->action_Coklu_Cekirdek_Kullan->isVisible());

  struct Kisayol
  {
    QAction* Eylem;
    int Tus;
    Qt::KeyboardModifiers Tuslar;
    int Beklenen;
  };
  const std::vector<Kisayol> kisayollar = { { ui->actionProjeyi_Kaydet, Qt::Key_S, Qt::ControlModifier, 0 },
    { ui->actionProjeyi_Farkli_Kaydet, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier, 0 },
    { ui->action_Analiz_Et, Qt::Key_F4, Qt::NoModifier, 0 },
    { ui->action_Kilidi_Ac, Qt::Key_F6, Qt::NoModifier, 0 },
    { ui->actionGeri_Al, Qt::Key_Z, Qt::ControlModifier, 0 },
    { ui->actionIleri_Al, Qt::Key_Y, Qt::ControlModifier, 0 },
    // Enabled ones answer, so the keys above do reach the window.
    { ui->actionYeni_Proje, Qt::Key_N, Qt::ControlModifier, 1 },
    { ui->actionProje_Ac, Qt::Key_O, Qt::ControlModifier, 1 } };
  for (const Kisayol& k : kisayollar)
  {
    QSignalSpy izci(k.Eylem, &QAction::triggered);
    // The enabled ones open their file dialog: cancelled.
    QPointer<QTimer> iptal = k.Beklenen ? PencereyiYanitla([](QWidget* w) {
      if (auto* d = qobject_cast<QDialog*>(w))
      {
        d->reject();
      }
    })
                                        : nullptr;
    QTest::keyClick(&pencere, static_cast<Qt::Key>(k.Tus), k.Tuslar);
    delete iptal.data();
    EXPECT_EQ(izci.count(), k.Beklenen) << k.Eylem->objectName().toStdString();
  }
}

TEST_F(Baslangic, MenusInTheirOrder)
{
  vkiMainWindow pencere;
  auto adlar = [](QWidget* w) {
    QStringList a;
    for (QAction* e : w->actions())
    {
      a << (e->isSeparator() ? QString("-") : e->menu() ? e->menu()->objectName() : e->objectName());
    }
    return a;
  };
  Ui::vkiMainWindow* ui = pencere.GetUi();
  EXPECT_EQ(adlar(ui->menubar),
    (QStringList{ "menu_Proje", "menu_Ayarlar", "menu_Araclar", "menu_Pencere", "menu_Hakkinda" }));
  EXPECT_EQ(adlar(ui->menu_Araclar),
    (QStringList{ "action_Analiz_Et", "menuAnaliz_Ayarlar", "action_Kilidi_Ac", "-", "actionKombine_Ayarlar",
      "actionYonetmelik_Ayarlar", "-", "action_Coklu_Cekirdek_Kullan" }));
  EXPECT_EQ(adlar(ui->toolBar),
    (QStringList{ "actionYeni_Proje", "actionProje_Ac", "actionProjeyi_Kaydet", "-", "actionGeri_Al",
      "actionIleri_Al", "-", "action_Analiz_Et", "action_Kilidi_Ac" }));
  EXPECT_EQ(ui->menu_Araclar->title(), QString("A&raçlar"));
  EXPECT_EQ(ui->actionProjeyi_Kaydet->toolTip(), QString("Şu anki çalışmanızı kaydetmet için tıklayınız."));
}

TEST_F(Baslangic, AboutBoxShowsTitleBuildAndContact)
{
  vkiMainWindow pencere;
  QString baslik, program, iletisim;
  bool logo = false;
  PencereyiYanitla([&](QWidget* w) {
    if (auto* d = qobject_cast<vkfInfoDialog*>(w))
    {
      baslik = d->windowTitle();
      program = d->GetUi()->ProgramIno->text();
      iletisim = d->GetUi()->CompanyInfo->text();
      logo = !d->GetUi()->Logo->pixmap(Qt::ReturnByValue).isNull();
      d->GetUi()->pushButton->click();
    }
  });
  pencere.GetUi()->action_Program_Bilgileri->trigger();
  EXPECT_EQ(baslik, QString("Program Bilgileri"));
  EXPECT_TRUE(program.startsWith("ZelvorKantra v2.7.2\n\nBuild:\n"));
  EXPECT_TRUE(iletisim.contains("Telefon:" + gSupportPhone));
  EXPECT_TRUE(logo);
}

TEST_F(Baslangic, SceneOfTheTwoViews)
{
  vkiMainWindow pencere;
  vtkPropCollection* proplar = pencere.GetCubukRenderer()->GetViewProps();
  const std::vector<vtkActor*> sira = { pencere.GetYukActor(), pencere.GetDiyagramActor(), pencere.GetCubukActor(),
    pencere.GetMesnetActor(), pencere.GetMafsalActor(), pencere.GetNumaraActor() };
  // The axes marker may add its 2D outline after them; only 3D props pick.
  ASSERT_GE(proplar->GetNumberOfItems(), static_cast<int>(sira.size()));
  for (size_t i = 0; i < sira.size(); ++i)
  {
    EXPECT_EQ(proplar->GetItemAsObject(static_cast<int>(i)), sira[i]) << "prop " << i;
    EXPECT_EQ(sira[i]->GetVisibility() != 0, sira[i] == pencere.GetCubukActor()) << "prop " << i;
  }
  for (int i = 0; i < proplar->GetNumberOfItems(); ++i)
  {
    auto* p = vtkProp3D::SafeDownCast(proplar->GetItemAsObject(i));
    if (p)
    {
      EXPECT_EQ(p->GetPickable() != 0, p == pencere.GetCubukActor()) << "prop " << i;
    }
  }
  vtkPropCollection* ana = pencere.GetAnaRenderer()->GetViewProps();
  ASSERT_GE(ana->GetNumberOfItems(), 2);
  EXPECT_EQ(ana->GetItemAsObject(0), pencere.GetPlanActor());
  EXPECT_EQ(ana->GetItemAsObject(1), pencere.GetElemanActor());
  EXPECT_FALSE(pencere.GetGridActor()->GetVisibility());
}

TEST_F(Baslangic, EmptyBarModelViewIsWhiteBesideItsAxes)
{
  vkiMainWindow pencere;
  pencere.show();
  vkiZelvorCubukModelEkrani* gorunum = pencere.GetUi()->BarWindow;
  gorunum->setEnabled(true);
  gorunum->show();
  pencere.GetUi()->splitter->setSizes({ 0, 1000 });
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&pencere));
  QTest::qWait(50);
  const QImage resim = gorunum->grabFramebuffer();
  ASSERT_FALSE(resim.isNull());
  const HataResmi kanit(resim, "bar-model-view");
  const int w = resim.width(), h = resim.height();
  int beyazDisi = 0, isaret = 0;
  for (int y = 0; y < h; ++y)
  {
    for (int x = 0; x < w; ++x)
    {
      // The marker's corner in image rows (top down): x from 82 %, y from 82 %.
      const bool kosede = x >= 0.82 * w - 1 && y >= 0.82 * h - 1;
      const bool beyaz = resim.pixelColor(x, y) == QColor(255, 255, 255);
      if (!kosede && !beyaz)
      {
        ++beyazDisi;
      }
      if (kosede && !beyaz)
      {
        ++isaret;
      }
    }
  }
  EXPECT_EQ(beyazDisi, 0);
  EXPECT_GT(isaret, 20);
}

// A driver that reports OpenGL 2.1 only: the refusal with its title, no
// main window and exit code 1. Runs in a process of its own, since the
// driver's answer is kept for the life of a process.
/// Starts with a driver of OpenGL 2.1 (flags 1.1 to 2.1, so the reason
/// names 1044607) and leaves the process with the
/// start's exit code when the refusal was right, else with 99.
[[noreturn]] void EskiSurucuyleBasla()
{
  qputenv("MESA_GL_VERSION_OVERRIDE", "2.1");
  QString baslik, metin;
  MesajiYanitla(QMessageBox::Ok, &baslik, &metin);
  const int kod = RunZelvorKantra(*qApp);
  bool pencereVar = false;
  for (QWidget* w : QApplication::topLevelWidgets())
  {
    pencereVar = pencereVar || qobject_cast<vkiMainWindow*>(w);
  }
  const bool dogru = baslik == QString("Güncel Olmayan Ekran Kartı!") &&
    metin.endsWith("\n\nEkran kartınız OpenGL 3.1 destelemiyor\nMevcut sürüm :1044607") && metin.contains(gSupportPhone) &&
    !pencereVar;
  std::_Exit(dogru ? kod : 99);
}

TEST(Reddetme, OldDriverStopsTheStartWithCode1)
{
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(EskiSurucuyleBasla(), ::testing::ExitedWithCode(1), "");
}
}
