// The main window's settings, view and help commands: the design-code
// chooser and what it marks, the view, dock and marker switches, the axes
// markers in edit mode, the history's signals on the undo and redo actions
// and the question before the online help.
#include "app/ProgramBilgileri.h"
#include "app/vkiMainWindow.h"
#include "app/vkiMainWindowForm.h"

#include "PencereYanitlari.h"

#include "scaffold/Proje/vkiGenelNesneler.h"
#include "scaffold/Zelvor/Cephe/vkiZelvorCephe.h"
#include "scaffold/Zelvor/Cephe/vkiZelvorCepheler.h"
#include "scaffold/Zelvor/Islem/vkfProcessHandler.h"
#include "scaffold/Zelvor/Modul/VarsayilanKatalog.h"
#include "views/vkfZelvorAnaEkrani.h"
#include "views/vkiZelvorCubukModelEkrani.h"
#include "PlanHatti.h"

#include <QAction>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDockWidget>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QInputDialog>
#include <QTest>

#include <vtkOrientationMarkerWidget.h>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace
{
// Every test starts from default project values, one closed 1000 x 300 outline and a fresh main
// window. The URL opener is swapped for one that only records, so the help test can read Acilan.
// Whatever SetUrlOpener returns is kept in Onceki and put back in TearDown.
class AyarKomutlari : public ::testing::Test
{
protected:
  void SetUp() override
  {
    // Defaults are reset before they are initialised, so a Yonetmelik code written by an earlier
    // test never carries over.
    ResetGlobalProjectDefaults();
    InitGlobalProjectDefaults();
    // A 1000 x 300 outline with its two returns.
    gCepheler()->Clear();
    // The four corners close the outline, which is why the Yonetmelik test expects exactly four
    // facades.
    PlanHattiEkle(gCepheler(), { { 0, 0 }, { 0, 300 }, { 1000, 300 }, { 1000, 0 } });
    // The facades are generated before the window is built, and every action below acts on this
    // same set.
    gCepheler()->GenerateFacades();
    this->Pencere = std::make_unique<vkiMainWindow>();
    this->Ui = this->Pencere->GetUi();
    // The lambda captures this and records each URL as a string, returning true.
    this->Onceki = SetUrlOpener([this](const QUrl& u) {
      this->Acilan.push_back(u.toString());
      return true;
    });
  }
  // The opener is restored first, so nothing that opens a URL after this fixture is gone writes
  // into its Acilan.
  void TearDown() override
  {
    SetUrlOpener(this->Onceki);
    this->Pencere.reset();
    gCepheler()->Clear();
    ResetGlobalProjectDefaults();
  }
  // Takes a const member of vkiZelvorCephe that returns a vtkMTimeType and gathers one value per
  // facade, in GetFacades order. Two calls can be compared index by index only while the facade
  // list is unchanged, as it is in the Yonetmelik and combinations tests.
  std::vector<vtkMTimeType> Stamps(vtkMTimeType (vkiZelvorCephe::*stamp)() const) const
  {
    std::vector<vtkMTimeType> s;
    for (const vkiZelvorCephe* c : gCepheler()->GetFacades())
    {
      s.push_back((c->*stamp)());
    }
    return s;
  }

  std::unique_ptr<vkiMainWindow> Pencere;
  Ui::vkiMainWindow* Ui = nullptr;
  UrlOpener Onceki;
  std::vector<QString> Acilan;
};

// One run of the design-code chooser. Kod is the code set beforehand, Liste the items the dialog
// must offer, Sonra the code expected afterwards, and TasarimEskidi whether the title is marked
// and every design stamp moves on.
struct YonetmelikDurumu
{
  std::string Ad;
  int Kod;
  const char* Secim; // null: cancel
  QStringList Liste;
  int Sonra;
  bool TasarimEskidi;
};
// gtest prints only the case name, so failures read as the instantiation names them.
void PrintTo(const YonetmelikDurumu& d, std::ostream* os)
{
  *os << d.Ad;
}

class Yonetmelik : public AyarKomutlari, public ::testing::WithParamInterface<YonetmelikDurumu>
{
};

TEST_P(Yonetmelik, OnlyAnotherCodeChangesItAndOutdatesTheDesign)
{
  const YonetmelikDurumu& d = GetParam();
  // Set before the trigger because the offered list follows it. Kod 0 offers "TS 648" then "ADS
  // 98", Kod 1 the reverse, and Kod 7 nothing.
  gProjeDegerleri.Yonetmelik = d.Kod;
  ASSERT_EQ(gCepheler()->GetFacades().size(), 4); // the outline closes: four facades
  // The title check starts out false, so a true at the end can only come from the chooser.
  ASSERT_FALSE(this->Pencere->SetTitleMark('c'));
  // Both stamp sets are taken before the trigger. Design times must move only when the code
  // changes; modified times must not move at all.
  const auto tasarim = this->Stamps(&vkiZelvorCephe::GetDesignModifiedTime);
  const auto degisim = this->Stamps(&vkiZelvorCephe::GetModifiedTime);
  QStringList liste;
  QString baslik, etiket;
  PencereyiYanitla([&](QWidget* w) {
    auto* girdi = qobject_cast<QInputDialog*>(w);
    // An ASSERT inside the lambda returns only from the lambda. The failure is recorded, but the
    // window is left unanswered.
    ASSERT_NE(girdi, nullptr);
    baslik = girdi->windowTitle();
    etiket = girdi->labelText();
    liste = girdi->comboBoxItems();
    if (d.Secim)
    {
      girdi->setTextValue(QString::fromUtf8(d.Secim));
      girdi->accept();
    }
    else
    {
      girdi->reject();
    }
  });
  this->Ui->actionYonetmelik_Ayarlar->setEnabled(true);
  this->Ui->actionYonetmelik_Ayarlar->trigger();
  EXPECT_EQ(baslik, QString("Yönetmeliği Seçiniz"));
  EXPECT_EQ(etiket, QString("Mevcut Yonetmelikler"));
  EXPECT_EQ(liste, d.Liste);
  EXPECT_EQ(gProjeDegerleri.Yonetmelik, d.Sonra);
  // The file keeps the code: another one is unsaved work.
  EXPECT_EQ(this->Pencere->SetTitleMark('c'), d.TasarimEskidi);
  const auto sonraTasarim = this->Stamps(&vkiZelvorCephe::GetDesignModifiedTime);
  // Compares each facade's design time before and after; the index is streamed so a failure names
  // the facade.
  for (size_t i = 0; i < tasarim.size(); ++i)
  {
    EXPECT_EQ(sonraTasarim[i] > tasarim[i], d.TasarimEskidi) << i;
  }
  // The analysis results still hold: no facade is marked for analysis.
  EXPECT_EQ(this->Stamps(&vkiZelvorCephe::GetModifiedTime), degisim);
}

// For example, "Ts648ToAds98" starts at code 0, picks "ADS 98" from {"TS 648", "ADS 98"} and ends
// at code 1 with the design outdated. "UnknownCodeOffersNothing" starts at 7, is offered an empty
// list, cancels and stays at 7.
INSTANTIATE_TEST_SUITE_P(Ayarlar, Yonetmelik,
  ::testing::Values(YonetmelikDurumu{ "Ts648ToAds98", 0, "ADS 98", { "TS 648", "ADS 98" }, 1, true },
    YonetmelikDurumu{ "Ads98ToTs648", 1, "TS 648", { "ADS 98", "TS 648" }, 0, true },
    YonetmelikDurumu{ "SameCode", 0, "TS 648", { "TS 648", "ADS 98" }, 0, false },
    YonetmelikDurumu{ "Cancelled", 0, nullptr, { "TS 648", "ADS 98" }, 0, false },
    YonetmelikDurumu{ "UnknownCodeOffersNothing", 7, nullptr, {}, 7, false }),
  [](const auto& info) { return info.param.Ad; });

struct TakipDurumu
{
  std::string Ad;
  // A pointer to a QAction* member of Ui::vkiMainWindow, so one test body can drive any of these
  // actions through ->*.
  QAction* Ui::vkiMainWindow::*Eylem;
  const char* Baslik; // of the dialog the action opens
  bool Kabul;         // the dialog is accepted, else rejected
  bool Isaretlenir;   // every facade changed
  // No dialog is typed into: nothing the file keeps changes, so the title
  // gets no mark (the mark follows what the file keeps, not the dialog).
};
void PrintTo(const TakipDurumu& d, std::ostream* os)
{
  *os << d.Ad;
}

class AyarTakibi : public AyarKomutlari, public ::testing::WithParamInterface<TakipDurumu>
{
};

TEST_P(AyarTakibi, MarksEveryFacadeAsTheDialogRequiresAndTheTitleOnlyForAChange)
{
  const TakipDurumu& d = GetParam();
  ASSERT_FALSE(this->Pencere->SetTitleMark('c'));
  const auto degisim = this->Stamps(&vkiZelvorCephe::GetModifiedTime);
  QString baslik;
  // Accepts or rejects any QDialog. Any other window only has its title recorded.
  PencereyiYanitla([&baslik, &d](QWidget* w) {
    baslik = w->windowTitle();
    if (auto* dialog = qobject_cast<QDialog*>(w))
    {
      d.Kabul ? dialog->accept() : dialog->reject();
    }
  });
  QAction* eylem = this->Ui->*d.Eylem;
  eylem->setEnabled(true);
  eylem->trigger();
  EXPECT_EQ(baslik, QString::fromUtf8(d.Baslik));
  // After every case the title stays unmarked, whether the dialog was accepted or rejected.
  EXPECT_FALSE(this->Pencere->SetTitleMark('c'));
  const auto sonra = this->Stamps(&vkiZelvorCephe::GetModifiedTime);
  for (size_t i = 0; i < degisim.size(); ++i)
  {
    EXPECT_EQ(sonra[i] > degisim[i], d.Isaretlenir) << i;
  }
}

// The module designer and the section library mark every facade even when closed with a reject.
// The cancelled project values and facade layout mark none.
INSTANTIATE_TEST_SUITE_P(Ayarlar, AyarTakibi,
  ::testing::Values(
    TakipDurumu{ "ProjectValuesAccepted", &Ui::vkiMainWindow::action_Proje_Ayarlar, "Temel Proje Ayarları", true, true },
    TakipDurumu{ "ProjectValuesCancelled", &Ui::vkiMainWindow::action_Proje_Ayarlar, "Temel Proje Ayarları", false,
      false },
    TakipDurumu{ "ModuleDesignerAccepted", &Ui::vkiMainWindow::action_Modul_Ayarlari, "Modül Ayarları", true, true },
    TakipDurumu{ "ModuleDesignerClosed", &Ui::vkiMainWindow::action_Modul_Ayarlari, "Modül Ayarları", false, true },
    TakipDurumu{ "SectionLibraryClosed", &Ui::vkiMainWindow::action_Kesit_Ayarlari, "Kesit Ayarları", false, true },
    TakipDurumu{ "FacadeLayoutCancelled", &Ui::vkiMainWindow::actionCephe_Ayarlari, "Cepheler Ayarı", false, false }),
  [](const auto& info) { return info.param.Ad; });

// The handler types a 1000 length and a 2000 height into the layout dialog and clicks OK.
TEST_F(AyarKomutlari, NewFacadeLayoutIsMarkedAndEveryNewFacadeIsToBeAnalysed)
{
  PencereyiYanitla([](QWidget* w) {
    w->findChild<QLineEdit*>("CepheUzunlugu")->setText("1000");
    w->findChild<QLineEdit*>("CepheYuksekligi")->setText("2000");
    w->findChild<QDialogButtonBox*>("buttonBox")->button(QDialogButtonBox::Ok)->click();
  });
  this->Ui->actionCephe_Ayarlari->trigger();
  EXPECT_TRUE(this->Pencere->SetTitleMark('c'));
  EXPECT_EQ(this->Ui->statusbar->currentMessage(), QString("Yeni Cephe Oluşturuldu."));
  const QVector<vkiZelvorCephe*>& cepheler = gCepheler()->GetFacades();
  // The QVector is copied into a std::vector so the comparison is element by element in order. The
  // facades to analyse must be all of them, in GetFacades order.
  EXPECT_EQ(this->Pencere->GetFacadesToAnalyse(), std::vector<vkiZelvorCephe*>(cepheler.begin(), cepheler.end()));
  EXPECT_EQ(cepheler.size(), 4);
}

// Even a rejected combinations dialog moves every design time forward, while the modified times
// used for analysis stay equal.
TEST_F(AyarKomutlari, CombinationsDialogOutdatesEveryDesignWhateverItsResult)
{
  const auto tasarim = this->Stamps(&vkiZelvorCephe::GetDesignModifiedTime);
  const auto degisim = this->Stamps(&vkiZelvorCephe::GetModifiedTime);
  QString baslik;
  PencereyiYanitla([&baslik](QWidget* w) {
    baslik = w->windowTitle();
    static_cast<QDialog*>(w)->reject();
  });
  this->Ui->actionKombine_Ayarlar->setEnabled(true);
  this->Ui->actionKombine_Ayarlar->trigger();
  EXPECT_EQ(baslik, QString("Kombin Ayar Menüsü"));
  const auto sonra = this->Stamps(&vkiZelvorCephe::GetDesignModifiedTime);
  for (size_t i = 0; i < tasarim.size(); ++i)
  {
    EXPECT_GT(sonra[i], tasarim[i]) << i;
  }
  EXPECT_EQ(this->Stamps(&vkiZelvorCephe::GetModifiedTime), degisim);
}

// Each pair starts checked. The first trigger hides and disables the widget; the second shows and
// enables it again.
TEST_F(AyarKomutlari, ViewSwitchesShowAndHideTheirWidgets)
{
  struct Anahtar
  {
    QAction* Eylem;
    QWidget* Pencere;
  };
  const Anahtar anahtarlar[] = { { this->Ui->action_Uygulama_Ekrani, this->Ui->MainWindow },
    { this->Ui->actionBarEkran_Goster, this->Ui->BarWindow },
    { this->Ui->actionBarEkran_Ayarlar, this->Ui->dockWidget } };
  // The window is shown first, because Qt reports a child as not visible while its top-level
  // window is hidden.
  this->Pencere->show();
  for (const Anahtar& a : anahtarlar)
  {
    ASSERT_TRUE(a.Eylem->isChecked()) << a.Eylem->objectName().toStdString();
    a.Eylem->trigger(); // unchecks
    EXPECT_FALSE(a.Pencere->isVisible()) << a.Eylem->objectName().toStdString();
    EXPECT_FALSE(a.Pencere->isEnabled());
    a.Eylem->trigger();
    EXPECT_TRUE(a.Pencere->isVisible()) << a.Eylem->objectName().toStdString();
    EXPECT_TRUE(a.Pencere->isEnabled());
  }
}

// Only the main view's axes marker follows the switch; the bar view's marker stays enabled.
TEST_F(AyarKomutlari, AxesMarkerSwitchInEditModeLeavesTheBarViewsMarker)
{
  this->Ui->actionKoordinat_Gosterici->trigger();
  EXPECT_FALSE(this->Pencere->GetAnaEksenWidget()->GetEnabled());
  EXPECT_TRUE(this->Pencere->GetCubukEksenWidget()->GetEnabled());
  this->Ui->actionKoordinat_Gosterici->trigger();
  EXPECT_TRUE(this->Pencere->GetAnaEksenWidget()->GetEnabled());
}

TEST_F(AyarKomutlari, MarkerSwitchReachesTheMainView)
{
  this->Ui->actionMarkeri_Ac->trigger();
  EXPECT_FALSE(this->Ui->MainWindow->GetMarkerVisible());
  this->Ui->actionMarkeri_Ac->trigger();
  EXPECT_TRUE(this->Ui->MainWindow->GetMarkerVisible());
}

// True on PreviousButtonSignal and NextButtonSignal enables the undo and redo actions.
// ClearAllHistory(false) leaves both disabled again.
TEST_F(AyarKomutlari, UndoAndRedoActionsFollowTheHistorysSignals)
{
  vkfProcessHandler* gecmis = this->Pencere->GetProcessHandler();
  EXPECT_FALSE(this->Ui->actionGeri_Al->isEnabled());
  emit gecmis->PreviousButtonSignal(true);
  EXPECT_TRUE(this->Ui->actionGeri_Al->isEnabled());
  EXPECT_FALSE(this->Ui->actionIleri_Al->isEnabled());
  emit gecmis->NextButtonSignal(true);
  EXPECT_TRUE(this->Ui->actionIleri_Al->isEnabled());
  gecmis->ClearAllHistory(false);
  EXPECT_FALSE(this->Ui->actionGeri_Al->isEnabled());
  EXPECT_FALSE(this->Ui->actionIleri_Al->isEnabled());
}

TEST_F(AyarKomutlari, HelpQuestionOpensTheHelpAddressOnlyOnYes)
{
  // No is answered first, then Yes. The question's title and text are checked on both rounds.
  for (QMessageBox::StandardButton yanit : { QMessageBox::No, QMessageBox::Yes })
  {
    QString baslik, metin;
    MesajiYanitla(yanit, &baslik, &metin);
    this->Ui->actionYardim->trigger();
    EXPECT_EQ(baslik, QString("Yardım Sayfası"));
    EXPECT_EQ(metin, QString("Online yardım sayfasına gitmek istiyor musunuz?"));
  }
  // Only the Yes round opens a URL, so Acilan holds exactly one entry, built from gCompanyWeb.
  EXPECT_EQ(this->Acilan, std::vector<QString>{ gCompanyWeb + "/service/zelvorkantra/help" });
}
}
