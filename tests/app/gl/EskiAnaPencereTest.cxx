// The second main window on screen: project open and save through the file
// dialogs (cancelled, refused, written and read back), the section library
// as text, the bar-model button before and after an analysis made load
// cases, and the undo and redo buttons following the history.
#include "ArdisikYanitlar.h"
#include "CepheYukCesitleri.h"
#include "DurumAdi.h"
#include "IskeleKurucu.h"
#include "ModalYanit.h"
#include "PencereYanitlari.h"
#include "PlanHatti.h"
#include "MainWindow.h"

#include "analysis/vkiKesit.h"
#include "app/ProgramBilgileri.h"
#include "dialogs/vkiCubukModelDialogGui.h"
#include "scaffold/Proje/KesitKaydi.h"
#include "scaffold/Proje/KombinKaydi.h"
#include "scaffold/Proje/VarsayilanKombinler.h"
#include "scaffold/Proje/vkiGenelNesneler.h"
#include "scaffold/Proje/vkiZelvorProjesi.h"
#include "scaffold/Zelvor/Cephe/vkiZelvorCephe.h"
#include "scaffold/Zelvor/Cephe/vkiZelvorCepheler.h"
#include "scaffold/Zelvor/Elemanlar/vkiElemanZelvorBoru.h"
#include "scaffold/Zelvor/Islem/ProcessRecord.h"
#include "scaffold/Zelvor/Islem/vkfProcessHandler.h"
#include "toolkit/Core/Vtk/vkfBuildAccount.h"
#include "toolkit/Core/Vtk/vkfSpeedyPolyDataMapper.h"
#include "views/vkfZelvorAnaEkrani.h"

#include <QFile>
#include <QListWidget>
#include <QFileDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest/QTest>

#include <vtkPolyDataMapper.h>
#include <vtkRenderWindow.h>
#include <vtkSmartPointer.h>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>

namespace
{
class EskiAnaPencere : public ::testing::Test
{
protected:
  std::unique_ptr<IskeleKurucu> Iskele;
  std::unique_ptr<MainWindow> Pencere;
  vkiElemanTaban* Eleman = nullptr;
  QTemporaryDir Klasor;

  void SetUp() override
  {
    ResetGenelNesneler();
    this->Pencere = std::make_unique<MainWindow>();
    this->Pencere->resize(900, 600);
    this->Pencere->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(this->Pencere.get()));
    this->Iskele = std::make_unique<IskeleKurucu>();
  }
  void TearDown() override
  {
    this->Pencere.reset();
    this->Iskele.reset();
    ResetGenelNesneler();
  }
  void Click(const char* name)
  {
    QPushButton* b = this->Pencere->findChild<QPushButton*>(name);
    ASSERT_NE(b, nullptr) << name;
    QTest::mouseClick(b, Qt::LeftButton);
  }
  /// One selected element with one history entry, as an edit leaves them.
  void Edit()
  {
    this->Eleman = this->Iskele->Boruyu(0, 0, 0, 0, 0, 200);
    this->Pencere->GetView()->SelectElement(this->Eleman);
    this->Pencere->GetProcessHandler()->ProcessAddItem(ProcessKind::AddItems, this->Eleman);
  }
  int Selected() const { return this->Pencere->GetView()->GetSelection().GetCount(); }
  int Entries() const { return this->Pencere->GetProcessHandler()->GetNumberOfEntries(); }
  /// Answers the next file dialog: cancels it, or picks the file.
  void AnswerFile(const QString& path = QString())
  {
    AnswerModal<QFileDialog>(this->Pencere.get(), [path](QFileDialog* d) {
      if (path.isEmpty())
      {
        d->reject();
        return;
      }
      d->selectFile(path);
      static_cast<QDialog*>(d)->accept();
    });
  }
};
}

TEST_F(EskiAnaPencere, CancelledFileDialogsChangeNothing)
{
  this->Edit();
  for (const char* dugme : { "pushButton_3", "pushButton_5" })
  {
    this->AnswerFile();
    this->Click(dugme);
    EXPECT_EQ(this->Selected(), 1) << dugme;
    EXPECT_EQ(this->Entries(), 1) << dugme;
  }
  EXPECT_EQ(this->Pencere->GetPlanMapper()->GetInput(), nullptr);
}

// A refused file replaces nothing: the selection and the history, which
// let go only when the facades they name do, stay as they were.
TEST_F(EskiAnaPencere, RefusedFileIsReportedAndChangesNothing)
{
  this->Edit();
  const QString bozuk = this->Klasor.filePath("bozuk.zpd");
  QFile f(bozuk);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("not a project");
  f.close();

  GorulenMesaj mesaj;
  AnswerMessage(this->Pencere.get(), &mesaj, QMessageBox::Ok);
  this->AnswerFile(bozuk);
  this->Click("pushButton_3");
  EXPECT_TRUE(mesaj.Shown);
  EXPECT_EQ(mesaj.Title, "Dosya Hatasi");
  EXPECT_EQ(mesaj.Icon, QMessageBox::Critical);
  EXPECT_EQ(mesaj.Text, QString::fromUtf8("Dosya yanlış veya bozuk!\ndosya 13 bayt (en az 69 olmalıdır)"));
  EXPECT_EQ(this->Selected(), 1);
  EXPECT_EQ(this->Entries(), 1);
  EXPECT_EQ(this->Pencere->GetPlanMapper()->GetInput(), nullptr);
}

TEST_F(EskiAnaPencere, SavedProjectOpensAndShowsItsOutline)
{
  const QString ad = this->Klasor.filePath("proje.zpd");
  GorulenMesaj mesaj;
  AnswerMessage(this->Pencere.get(), &mesaj, QMessageBox::Ok);
  this->AnswerFile(ad);
  this->Click("pushButton_5");
  ASSERT_TRUE(QFile::exists(ad));
  EXPECT_EQ(this->Pencere->GetPlanMapper()->GetInput(), nullptr);

  this->AnswerFile(ad);
  this->Click("pushButton_3");
  EXPECT_FALSE(mesaj.Shown) << mesaj.Text.toStdString();
  EXPECT_NE(this->Pencere->GetPlanMapper()->GetInput(), nullptr);
}

// Ten seconds of CPU at each reading of the measured account's clock: an
// open's whole account is spent at its first cut.
long long OnSaniyelik()
{
  thread_local long long saat = 0;
  return saat += 10000000000LL;
}

// The open builds the solids within the open's account, as the main
// window's does: a tube notched at its end (a notch mirrored, two places)
// opens uncut once the account is spent, with one box that says so.
TEST_F(EskiAnaPencere, AnOpenIsBoundedByItsAccountAndSaysWhatItLeftUncut)
{
  PlanHattiEkle(gCepheler(), { { 0, 0 }, { 1000, 0 } });
  gCepheler()->GenerateFacades();
  ASSERT_FALSE(gCepheler()->GetFacades().isEmpty());
  vkiElemanZelvorBoru* boru = vkiElemanZelvorBoru::New();
  boru->SetKesit(gKesitler.at(1)->GetKesit());
  boru->SetMalzeme(gKesitler.at(1)->GetMalzeme());
  boru->SetUcNoktalari(0, -100, 0, 0, -100, 200);
  boru->SetBoy(200);
  boru->AddKertik(vkiKertik{ 0, -1, 1, 1, 4, 1, std::nullopt }, QStringLiteral("y"));
  gCepheler()->GetFacades().front()->AddElement(boru);
  const QString ad = this->Klasor.filePath("kertikli.zpd");
  QString hata;
  ASSERT_TRUE(vkiZelvorProjesi::Current()->SaveProject(ad, nullptr, &hata)) << hata.toStdString();
  vkiZelvorProjesi::Current()->NewProject();

  GorulenMesaj mesaj;
  AnswerMessage(this->Pencere.get(), &mesaj, QMessageBox::Ok);
  this->AnswerFile(ad);
  vkfBuildAccount::SetClock(&OnSaniyelik);
  this->Click("pushButton_3");
  vkfBuildAccount::SetClock(nullptr);
  EXPECT_TRUE(mesaj.Shown);
  EXPECT_EQ(mesaj.Title, "Bilgi");
  EXPECT_EQ(mesaj.Text,
    "Açılışın süresi yetmediği için 2 kertik çizilmedi; elemanlar bu kesimler olmadan gösteriliyor. "
    "Kesimler dosyada duruyor ve proje kaydedilince korunur.");
  ASSERT_FALSE(gCepheler()->GetFacades().isEmpty());
  EXPECT_EQ(gCepheler()->GetFacades().front()->GetElements().size(), 1) << "the tube is laid, uncut";
}

TEST_F(EskiAnaPencere, FacadesItMadeAndReadGoBackToTheEarlierMapper)
{
  // The collection draws through another window's mapper before this one.
  this->Pencere.reset();
  auto onceki = vtkSmartPointer<vkfSpeedyPolyDataMapper>::New();
  gCepheler()->SetMapper(onceki);
  this->Pencere = std::make_unique<MainWindow>();
  vkfSpeedyPolyDataMapper* kendi = this->Pencere->GetElemanMapper();

  // Facades made while the window lives, one holding a tube, saved and
  // read back by the window.
  PlanHattiEkle(gCepheler(), { { 0, 0 }, { 1000, 0 }, { 1000, 600 } });
  gCepheler()->GenerateFacades();
  ASSERT_FALSE(gCepheler()->GetFacades().isEmpty());
  vkiZelvorCephe* cephe = gCepheler()->GetFacades().front();
  EXPECT_EQ(cephe->GetMapper(), kendi);
  vkiElemanZelvorBoru* boru = vkiElemanZelvorBoru::New();
  boru->SetKesit(gKesitler.at(1)->GetKesit());
  boru->SetMalzeme(gKesitler.at(1)->GetMalzeme());
  boru->SetUcNoktalari(0, -100, 0, 0, -100, 200);
  boru->SetBoy(200);
  cephe->AddElement(boru);
  cephe->AttachElements();
  const QString ad = this->Klasor.filePath("cepheler.zpd");
  GorulenMesaj mesaj;
  AnswerMessage(this->Pencere.get(), &mesaj, QMessageBox::Ok);
  this->AnswerFile(ad);
  this->Click("pushButton_5");
  this->AnswerFile(ad);
  this->Click("pushButton_3");
  ASSERT_FALSE(mesaj.Shown) << mesaj.Text.toStdString();
  int elemanlar = 0;
  for (vkiZelvorCephe* c : gCepheler()->GetFacades())
  {
    EXPECT_EQ(c->GetMapper(), kendi);
    elemanlar += c->GetElements().size();
  }
  ASSERT_EQ(elemanlar, 1);
  EXPECT_EQ(kendi->GetInputs().size(), 1u);

  this->Pencere.reset(); // its mapper goes with it
  for (vkiZelvorCephe* c : gCepheler()->GetFacades())
  {
    EXPECT_EQ(c->GetMapper(), onceki.Get()) << "no facade keeps the freed mapper";
  }
  EXPECT_EQ(onceki->GetInputs().size(), 1u) << "the earlier mapper draws the tube";
  gCepheler()->Clear(); // takes the solids out of the facades' mapper
  EXPECT_TRUE(onceki->GetInputs().empty());
  gCepheler()->SetMapper(nullptr);
}

TEST_F(EskiAnaPencere, EmptyLibraryShowsOnlyTheFlangePart)
{
  GorulenMesaj mesaj;
  AnswerMessage(this->Pencere.get(), &mesaj, QMessageBox::Ok);
  // The window filled the catalogue; an empty document has no library
  // entries, and its module's flange entry holds an unnamed section.
  ResetGenelNesneler();
  this->Click("pushButton_4");
  EXPECT_TRUE(mesaj.Shown);
  EXPECT_EQ(mesaj.Title, "Kesit Bilgi");
  EXPECT_EQ(mesaj.Icon, QMessageBox::Information);
  EXPECT_EQ(mesaj.Text, "\n\n[Flanş]\nSize:0\nName:\nSize:1");
}

TEST(EskiAnaPencereMetni, LibraryEntriesThenTheFlange)
{
  auto kayit = [](const char* ad, int kullanim) {
    auto* k = new KesitKaydi;
    vkiKesit* kesit = vkiKesit::New();
    kesit->SetAdi(ad);
    k->SetKesit(kesit); // the entry's reference
    kesit->UnRegister();
    k->KullanimSayisi = kullanim;
    return std::unique_ptr<KesitKaydi>(k);
  };
  auto boru = kayit("Ø48X3", 3), ankraj = kayit("Ø12", 0), flans = kayit("Flanş Ø60", 2);
  boru->GetKesit()->Register(); // one more holder of the section
  EXPECT_EQ(MainWindow::KesitBilgiMetni({ boru.get(), ankraj.get() }, flans.get()),
    "\n\n[0]\nSize:3\nName:Ø48X3\nSize:2"
    "\n\n[1]\nSize:0\nName:Ø12\nSize:1"
    "\n\n[Flanş]\nSize:2\nName:Flanş Ø60\nSize:1");
  boru->GetKesit()->UnRegister();
}

TEST_F(EskiAnaPencere, BarModelButtonWarnsUntilAnAnalysisMadeLoadCases)
{
  vkiElemanTaban* k1 = this->Iskele->Boruyu(0, 0, 0, 0, 0, 300);
  vkiElemanTaban* k2 = this->Iskele->Boruyu(200, 0, 0, 200, 0, 300);
  this->Iskele->Boruyu(0, 0, 200, 200, 0, 200, k1, k2);
  for (vkfSpeedyPolyData* kati : this->Iskele->Katilar)
  {
    this->Pencere->GetElemanMapper()->AddInput(kati);
  }
  this->Pencere->GetView()->renderWindow()->Render();
  ASSERT_EQ(this->Pencere->GetElemanMapper()->GetInputs().size(), 3u);

  GorulenMesaj mesaj;
  AnswerMessage(this->Pencere.get(), &mesaj, QMessageBox::Ok);
  this->Click("pushButton_11");
  EXPECT_TRUE(mesaj.Shown);
  EXPECT_EQ(mesaj.Title, "Uyari!");
  EXPECT_EQ(mesaj.Text, "Önce analiz yapınız!");

  vkiYukCesiti* cesitler = NewCepheYukCesitleri();
  gYukCesitleri = cesitler;
  cesitler->UnRegister();
  // Two presses: each shows the model (two posts split at the ledger and
  // the ledger: 6 nodes and 5 bars) and leaves one set of default
  // combinations, 4n - 9 = 7 of them for the four cases, the first
  // "OzYuk+Hareket".
  for (int kez = 0; kez < 2; ++kez)
  {
    size_t nesneler = 0;
    bool goruldu = false;
    AnswerModal<vkiCubukModelDialogGui>(this->Pencere.get(), [&](vkiCubukModelDialogGui* d) {
      goruldu = true;
      nesneler = d->GetSonucNesneleri().size();
      d->reject();
    });
    this->Click("pushButton_11");
    EXPECT_TRUE(goruldu);
    EXPECT_EQ(nesneler, 11u);
    ASSERT_EQ(gKombinler.size(), 7);
    EXPECT_EQ(gKombinler.front()->GetAdi(), "OzYuk+Hareket");
  }
  for (vkfSpeedyPolyData* kati : this->Iskele->Katilar)
  {
    this->Pencere->GetElemanMapper()->RemoveInput(kati);
  }
  this->Pencere->GetView()->renderWindow()->Render();
}

TEST_F(EskiAnaPencere, UndoAndRedoButtonsFollowTheHistory)
{
  QPushButton* geri = this->Pencere->findChild<QPushButton*>("GeriAl");
  QPushButton* ileri = this->Pencere->findChild<QPushButton*>("IleriAl");
  EXPECT_FALSE(geri->isEnabled());
  EXPECT_FALSE(ileri->isEnabled());
  this->Edit();
  EXPECT_TRUE(geri->isEnabled());
  this->Click("GeriAl");
  EXPECT_EQ(this->Pencere->GetProcessHandler()->GetCurrentIndex(), -1);
  EXPECT_FALSE(geri->isEnabled());
  EXPECT_TRUE(ileri->isEnabled());
  this->Click("IleriAl");
  EXPECT_EQ(this->Pencere->GetProcessHandler()->GetCurrentIndex(), 0);
  EXPECT_TRUE(geri->isEnabled());
  EXPECT_FALSE(ileri->isEnabled());
  // The button without a command.
  this->Click("pushButton_14");
  EXPECT_EQ(this->Entries(), 1);
}

namespace
{
struct DialogDugmesi
{
  const char* name;
  const char* button;
  const char* dialog;
};
void PrintTo(const DialogDugmesi& c, std::ostream* os)
{
  *os << c.name;
}
class EskiAnaPencereDialoglari
  : public EskiAnaPencere
  , public ::testing::WithParamInterface<DialogDugmesi>
{
};
}

TEST_P(EskiAnaPencereDialoglari, ButtonOpensItsDialogWithoutParent)
{
  QString sinif;
  bool ebeveynsiz = false;
  PencereyiYanitla([&](QWidget* w) {
    sinif = w->metaObject()->className();
    ebeveynsiz = w->parentWidget() == nullptr;
  });
  this->Click(GetParam().button);
  EXPECT_EQ(sinif, GetParam().dialog);
  EXPECT_TRUE(ebeveynsiz);
}

INSTANTIATE_TEST_SUITE_P(Window, EskiAnaPencereDialoglari,
  ::testing::Values(DialogDugmesi{ "module designer", "pushButton", "vkiModulTasarlaGui" },
    DialogDugmesi{ "section library", "pushButton_2", "KesitMalzemeGui" },
    DialogDugmesi{ "project values", "pushButton_12", "vkiGlobalProjeDegerleri" },
    DialogDugmesi{ "combinations", "pushButton_13", "vkfKombinDialog" }),
  DurumAdi<DialogDugmesi>);

// The module designer's help goes through the program's opener, which
// tests replace, and says when no browser could be opened; it once went to
// the desktop's browser directly.
TEST_F(EskiAnaPencere, DesignersHelpGoesThroughTheOpenerAndSaysWhenNoBrowserOpens)
{
  QStringList acilan;
  const UrlOpener onceki = SetUrlOpener([&acilan](const QUrl& u) {
    acilan << u.toString();
    return false;
  });
  Gorulen uyari;
  bool icindekiler = false;
  {
    SiraliYanitlar sirali({ [&](QWidget* w) {
      SiraliYanitlar ic({ Tus(QMessageBox::Ok, &uyari) });
      QTest::mouseClick(w->findChild<QPushButton*>("YardimButton"), Qt::LeftButton);
      icindekiler = ic.Bitti();
    } });
    this->Click("pushButton");
    EXPECT_TRUE(sirali.Bitti());
  }
  SetUrlOpener(onceki);
  EXPECT_EQ(acilan, QStringList{ gCompanyWeb + "/service/zelvorkantra/help/2.html" });
  EXPECT_TRUE(icindekiler) << "the warning, no other window";
  EXPECT_EQ(uyari.Baslik, QString::fromUtf8("Uyarı!"));
  EXPECT_TRUE(uyari.Metin.endsWith("\n" + gCompanyWeb + "/service/zelvorkantra/help/2.html"))
    << uyari.Metin.toStdString();
}

TEST_F(EskiAnaPencere, CombinationDialogListsTheProgramsCombinations)
{
  vkiYukCesiti* cesitler = NewCepheYukCesitleri();
  gYukCesitleri = cesitler;
  cesitler->UnRegister();
  BuildDefaultLoadCombinations();
  int satir = -1;
  PencereyiYanitla([&](QWidget* w) {
    if (auto* liste = w->findChild<QListWidget*>("KombinlerListWidget"))
    {
      satir = liste->count();
    }
  });
  this->Click("pushButton_13");
  EXPECT_EQ(satir, 7);
}
