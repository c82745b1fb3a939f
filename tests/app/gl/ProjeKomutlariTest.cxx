// The project commands of the main window through its actions and keys,
// with Qt's own file dialogs and the message boxes answered in turn: new
// project with a cancel at every step, open, save, save as, a failing save,
// a refused file, closing and "Çıkış", and the title with its mark.
#include "app/ZelvorKantra.h"
#include "app/vkiMainWindow.h"
#include "app/vkiMainWindowForm.h"

#include "../../scaffold/Zelvor/Modul/OrnekModul.h"
#include "ProjeYanitlari.h"

#include "dialogs/vkiCephelerAyari.h"
#include "dialogs/vkiGlobalProjeDegerleri.h"
#include "scaffold/Proje/vkiGenelNesneler.h"
#include "scaffold/Zelvor/Cephe/vkiZelvorCephe.h"
#include "scaffold/Zelvor/Cephe/vkiZelvorCepheler.h"
#include "scaffold/Zelvor/Islem/vkfProcessHandler.h"
#include "scaffold/Zelvor/Modul/VarsayilanKatalog.h"
#include "scaffold/Zelvor/Modul/ZelvorModulu.h"
#include "toolkit/Core/Vtk/vkfSpeedyPolyDataMapper.h"
#include "views/vkfZelvorAnaEkrani.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QThread>
#include <QTest>

#include <vtkCamera.h>
#include <vtkRenderer.h>

#include <gtest/gtest.h>
#include <vtkCamera.h>
#include <vtkPolyData.h>
#include <vtkRenderWindow.h>
#include <vtkRenderer.h>
#include <vtkRendererCollection.h>

#include <cstdlib>
#include <sys/stat.h>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

// Texts in failure messages as text.
static void PrintTo(const QString& s, std::ostream* os)
{
  *os << '"' << s.toStdString() << '"';
}

namespace
{
/// A window that should not have come up: noted, then cancelled.
Yanit Beklenmeyen(bool* geldi)
{
  return [=](QWidget* w) {
    *geldi = true;
    if (auto* d = qobject_cast<QDialog*>(w))
    {
      d->reject();
    }
  };
}

QStringList FacadeLengths()
{
  QStringList l;
  for (const vkiZelvorCephe* c : gCepheler()->GetFacades())
  {
    l << QString::number(c->GetLength());
  }
  return l;
}

/// A main window on screen over a fresh document, a folder for files.
class ProjeKomutlari : public ::testing::Test
{
protected:
  void SetUp() override
  {
    ResetGlobalProjectDefaults();
    this->Pencere = std::make_unique<vkiMainWindow>();
    this->Pencere->show();
    this->Pencere->activateWindow();
    // Keys reach the actions of the active window only.
    ASSERT_TRUE(QTest::qWaitForWindowActive(this->Pencere.get()));
    this->Ui = this->Pencere->GetUi();
  }
  void TearDown() override
  {
    this->Pencere.reset();
    ResetGlobalProjectDefaults();
  }

  /// A key on the window as the user presses it: the window is active
  /// again after the dialogs of the step before.
  void Bas(Qt::Key tus, Qt::KeyboardModifiers degistirici)
  {
    this->Pencere->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(this->Pencere.get()));
    QTest::keyClick(this->Pencere.get(), tus, degistirici);
  }

  QString Yol(const QString& ad) const { return this->Klasor.filePath(ad); }
  /// The title of a project file without a mark.
  QString Baslik(const QString& ad) const { return ad + " - " + this->Klasor.path() + " - ZelvorKantra v2.7.2"; }

  /// Runs an action with its windows answered in turn; an answer left
  /// unused is dropped.
  void Calistir(QAction* eylem, QList<Yanit> yanitlar)
  {
    QPointer<QTimer> izci = SiraylaYanitla(yanitlar);
    eylem->trigger();
    delete izci.data();
  }
  /// A new project accepted in all three dialogs (the unsaved question,
  /// when one comes, answered Discard).
  void YeniProje(const QString& dosya, const QString& ad, const QString& uzunluk, bool soru = false)
  {
    QList<Yanit> y;
    if (soru)
    {
      y << Tus(QMessageBox::Discard);
    }
    y << Dosya(this->Yol(dosya)) << Degerler(ad) << Yerlesim(uzunluk);
    this->Calistir(this->Ui->actionYeni_Proje, y);
  }
  /// A saved project p0.zpd named "Eski", one facade 1000 long, no mark.
  void EskiProje()
  {
    this->YeniProje("p0", "Eski", "1000");
    this->Calistir(this->Ui->actionProjeyi_Kaydet, {});
    ASSERT_TRUE(QFile::exists(this->Yol("p0.zpd")));
    ASSERT_EQ(this->Pencere->windowTitle(), this->Baslik("p0.zpd"));
  }

  QTemporaryDir Klasor;
  std::unique_ptr<vkiMainWindow> Pencere;
  Ui::vkiMainWindow* Ui = nullptr;
};

struct IsaretDurumu
{
  std::string Ad;
  QString Once;
  char Isaret;
  bool Sonuc;
  QString Sonra;
};
void PrintTo(const IsaretDurumu& d, std::ostream* os)
{
  *os << d.Ad;
}

class BaslikIsareti
  : public ProjeKomutlari
  , public ::testing::WithParamInterface<IsaretDurumu>
{
};

TEST_P(BaslikIsareti, MarkIsTheTitlesFirstCharacter)
{
  const IsaretDurumu& d = GetParam();
  // Only the start shows the title bare; a change marks it.
  ASSERT_EQ(this->Pencere->windowTitle(), QString("ZelvorKantra v2.7.2"));
  if (d.Once.startsWith('*'))
  {
    emit this->Pencere->GetProcessHandler()->Changed();
  }
  ASSERT_EQ(this->Pencere->windowTitle(), d.Once);
  EXPECT_EQ(this->Pencere->SetTitleMark(d.Isaret), d.Sonuc);
  EXPECT_EQ(this->Pencere->windowTitle(), d.Sonra);
}

INSTANTIATE_TEST_SUITE_P(Isaretler, BaslikIsareti,
  ::testing::Values(IsaretDurumu{ "StarOnBare", "ZelvorKantra v2.7.2", '*', true, "*ZelvorKantra v2.7.2" },
    IsaretDurumu{ "StarOnMarked", "*ZelvorKantra v2.7.2", '*', true, "*ZelvorKantra v2.7.2" },
    IsaretDurumu{ "BlankOnMarked", "*ZelvorKantra v2.7.2", ' ', true, "ZelvorKantra v2.7.2" },
    IsaretDurumu{ "BlankOnBare", "ZelvorKantra v2.7.2", ' ', true, "ZelvorKantra v2.7.2" },
    IsaretDurumu{ "AskMarked", "*ZelvorKantra v2.7.2", 'c', true, "*ZelvorKantra v2.7.2" },
    IsaretDurumu{ "AskBare", "ZelvorKantra v2.7.2", 'c', false, "ZelvorKantra v2.7.2" }),
  [](const auto& info) { return info.param.Ad; });

TEST_F(ProjeKomutlari, NewProjectCentresTheViewOnTheOutline)
{
  this->YeniProje("p1", "Yeni", "1000");
  // The layout's facade 1000 long and 1000 high with returns of 300, from
  // the origin (500, 500): the outline spans x 500..1500, y 500..800,
  // z 0..1000. No element is drawn yet; the empty element mapper's bounds
  // around (0, 0, 0) must not pull the camera towards the origin.
  vtkPolyData* cizgi = gCepheler()->GetOutlinePolyData();
  ASSERT_NE(cizgi, nullptr);
  double b[6];
  cizgi->GetBounds(b);
  EXPECT_EQ(std::vector<double>(b, b + 6), (std::vector<double>{ 500, 1500, 500, 800, 0, 1000 }));
  vtkRenderer* r = this->Ui->MainWindow->renderWindow()->GetRenderers()->GetFirstRenderer();
  const double* odak = r->GetActiveCamera()->GetFocalPoint();
  EXPECT_NEAR(odak[0], 1000, 1e-9);
  EXPECT_NEAR(odak[1], 650, 1e-9);
  EXPECT_NEAR(odak[2], 500, 1e-9);
  // The outline's middle lies in the middle of the view.
  r->SetWorldPoint(1000, 650, 500, 1.0);
  r->WorldToDisplay();
  const double* d = r->GetDisplayPoint();
  const int* boyut = r->GetSize();
  EXPECT_NEAR(d[0], boyut[0] / 2.0, 1.0);
  EXPECT_NEAR(d[1], boyut[1] / 2.0, 1.0);
}

TEST_F(ProjeKomutlari, NewProjectTakesTheChosenFileAtTheEnd)
{
  OrnekModul::Kur(gModul());
  ASSERT_FALSE(gModul()->GetMembers().empty());
  DosyaPenceresi dosya;
  QPointer<QTimer> izci =
    SiraylaYanitla({ Dosya(this->Yol("p1"), &dosya), Degerler("Yeni Proje"), Yerlesim("1000") });
  this->Bas(Qt::Key_N, Qt::ControlModifier);
  QTRY_VERIFY_WITH_TIMEOUT(izci.isNull(), 10000);

  EXPECT_EQ(dosya.Baslik, QString("Proje Konumunu Seçiniz"));
  EXPECT_EQ(dosya.Kip, QFileDialog::AcceptSave);
  EXPECT_EQ(dosya.Sonek, QString("zpd"));
  EXPECT_EQ(dosya.Suzgecler, (QStringList{ "Zelvor Proje Dosyası (*.zpd)", "Tüm Dosyalar(*.*)" }));
  EXPECT_EQ(dosya.Klasor, QDir::homePath());

  // The suffix comes from the dialog; nothing is written yet.
  EXPECT_EQ(this->Pencere->GetProjectFile(), this->Yol("p1.zpd"));
  EXPECT_FALSE(QFile::exists(this->Yol("p1.zpd")));
  EXPECT_EQ(this->Pencere->windowTitle(), "*" + this->Baslik("p1.zpd"));
  EXPECT_EQ(this->Ui->statusbar->currentMessage(), QString("Yeni Proje Oluşturuldu."));
  EXPECT_EQ(gProjeDegerleri.IsinAdi, QString("Yeni Proje"));
  // A facade 1000 long with returns of 300 and the closing facade.
  EXPECT_EQ(FacadeLengths(), (QStringList{ "300", "1000", "300", "1000" }));
  EXPECT_EQ(this->Pencere->GetFacadesToAnalyse().size(), 4u);
  EXPECT_TRUE(gModul()->GetMembers().empty()) << "the module is emptied";
  EXPECT_TRUE(gModul()->GetAnchors().empty());
  EXPECT_TRUE(this->Ui->MainWindow->isVisible());
  for (QAction* a : { this->Ui->actionProjeyi_Kaydet, this->Ui->actionProjeyi_Farkli_Kaydet, this->Ui->action_Analiz_Et,
         this->Ui->action_Analiz_Bastan, this->Ui->actionAnaliz_Edilecek_Cepheler })
  {
    EXPECT_TRUE(a->isEnabled()) << a->objectName().toStdString();
  }
  EXPECT_TRUE(this->Ui->menu_Ayarlar->isEnabled());
  EXPECT_TRUE(this->Ui->menu_Araclar->isEnabled());
  EXPECT_TRUE(this->Ui->menu_Pencere->isEnabled());

  // The mark makes Ctrl+S write the chosen file.
  this->Bas(Qt::Key_S, Qt::ControlModifier);
  EXPECT_TRUE(QFile::exists(this->Yol("p1.zpd")));
  EXPECT_EQ(this->Pencere->windowTitle(), this->Baslik("p1.zpd"));
  EXPECT_EQ(this->Ui->statusbar->currentMessage(), QString("Proje Kaydedildi"));
}

struct IptalDurumu
{
  std::string Ad;
  int Adim; // 1 question, 2 file dialog, 3 values, 4 layout
};
void PrintTo(const IptalDurumu& d, std::ostream* os)
{
  *os << d.Ad;
}

class YeniProjeIptali
  : public ProjeKomutlari
  , public ::testing::WithParamInterface<IptalDurumu>
{
};

TEST_P(YeniProjeIptali, LeavesPathTitleMarkAndProjectAsTheyWere)
{
  const int adim = GetParam().Adim;
  this->EskiProje();
  emit this->Pencere->GetProcessHandler()->Changed();
  const QString baslik = this->Pencere->windowTitle();
  ASSERT_EQ(baslik, "*" + this->Baslik("p0.zpd"));
  this->Ui->statusbar->clearMessage();

  QList<Yanit> y;
  y << (adim == 1 ? Tus(QMessageBox::Cancel) : Tus(QMessageBox::Discard));
  if (adim >= 2)
  {
    y << (adim == 2 ? Vazgec() : Dosya(this->Yol("p2.zpd")));
  }
  if (adim >= 3)
  {
    y << (adim == 3 ? Vazgec() : Degerler("Yeni"));
  }
  if (adim >= 4)
  {
    y << Vazgec();
  }
  this->Calistir(this->Ui->actionYeni_Proje, y);

  EXPECT_EQ(this->Pencere->GetProjectFile(), this->Yol("p0.zpd"));
  EXPECT_EQ(this->Pencere->windowTitle(), baslik);
  EXPECT_EQ(gProjeDegerleri.IsinAdi, QString("Eski")) << "values the first dialog accepted are put back";
  EXPECT_EQ(FacadeLengths(), (QStringList{ "300", "1000", "300", "1000" }));
  EXPECT_TRUE(this->Ui->statusbar->currentMessage().isEmpty());

  // The next save writes the project in memory to its own file.
  QFile::remove(this->Yol("p0.zpd"));
  this->Calistir(this->Ui->actionProjeyi_Kaydet, {});
  EXPECT_TRUE(QFile::exists(this->Yol("p0.zpd")));
  EXPECT_FALSE(QFile::exists(this->Yol("p2.zpd")));
}

INSTANTIATE_TEST_SUITE_P(Adimlar, YeniProjeIptali,
  ::testing::Values(IptalDurumu{ "UnsavedQuestion", 1 }, IptalDurumu{ "FileDialog", 2 },
    IptalDurumu{ "ProjectValues", 3 }, IptalDurumu{ "FacadeLayout", 4 }),
  [](const auto& info) { return info.param.Ad; });

TEST_F(ProjeKomutlari, OpenReadsTheFileAndCtrlSThenWritesNothing)
{
  this->EskiProje();
  this->YeniProje("p1", "Yeni", "2000");
  ASSERT_EQ(gProjeDegerleri.IsinAdi, QString("Yeni"));

  DosyaPenceresi dosya;
  QPointer<QTimer> izci = SiraylaYanitla({ Tus(QMessageBox::Discard), Dosya(this->Yol("p0.zpd"), &dosya) });
  this->Bas(Qt::Key_O, Qt::ControlModifier);
  QTRY_VERIFY_WITH_TIMEOUT(izci.isNull(), 10000);
  EXPECT_EQ(dosya.Baslik, QString("Zelvor Proje Dosyası Aç"));
  EXPECT_EQ(dosya.Kip, QFileDialog::AcceptOpen);

  EXPECT_EQ(this->Pencere->GetProjectFile(), this->Yol("p0.zpd"));
  EXPECT_EQ(this->Pencere->windowTitle(), this->Baslik("p0.zpd"));
  EXPECT_EQ(this->Ui->statusbar->currentMessage(), QString("Proje Açıldı"));
  EXPECT_EQ(gProjeDegerleri.IsinAdi, QString("Eski"));
  EXPECT_EQ(FacadeLengths(), (QStringList{ "300", "1000", "300", "1000" }));
  EXPECT_EQ(this->Pencere->GetFacadesToAnalyse().size(), 4u);
  EXPECT_FALSE(QFile::exists(this->Yol("p1.zpd")));

  // Without a mark the save leaves the file alone.
  QFile f(this->Yol("p0.zpd"));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  f.write("kept");
  f.close();
  this->Bas(Qt::Key_S, Qt::ControlModifier);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), QByteArray("kept"));
}

// The elements a file brings get their solids only at a draw: the camera
// of the opened project looks at the middle of the outline and of them, not
// of the outline and an empty element mapper.
TEST_F(ProjeKomutlari, OpenedProjectIsFramedWithItsElements)
{
  this->YeniProje("p0", "Eski", "1000");
  OrnekModul::Kur(gModul());
  vkiZelvorCephe* c = gCepheler()->GetFacades()[1];
  c->SetRowCount(2);
  c->SetColumnCount(5);
  c->PlaceModules();
  ASSERT_FALSE(c->GetElements().isEmpty());
  this->Calistir(this->Ui->actionProjeyi_Kaydet, {});
  this->Calistir(this->Ui->actionProje_Ac, { Dosya(this->Yol("p0.zpd")) });
  ASSERT_EQ(this->Pencere->windowTitle(), this->Baslik("p0.zpd"));
  ASSERT_FALSE(gCepheler()->GetFacades()[1]->GetElements().isEmpty());
  double odak[3];
  this->Pencere->GetAnaRenderer()->GetActiveCamera()->GetFocalPoint(odak);

  // The scene as the next draws show it.
  this->Ui->MainWindow->RenderView();
  this->Pencere->GetElemanMapper()->ComputeInputBounds();
  double sahne[6];
  this->Pencere->GetAnaRenderer()->ComputeVisiblePropBounds(sahne);
  for (int k = 0; k < 3; ++k)
  {
    EXPECT_NEAR(odak[k], (sahne[2 * k] + sahne[2 * k + 1]) / 2, 1e-6) << "axis " << k;
  }
}

TEST_F(ProjeKomutlari, RefusedFileChangesNothingAndTheOldProjectIsSavedWhereItWas)
{
  this->EskiProje();
  QFile bozuk(this->Yol("bozuk.zpd"));
  ASSERT_TRUE(bozuk.open(QIODevice::WriteOnly));
  bozuk.write(QByteArray(200, 'x'));
  bozuk.close();

  Gorulen hata;
  this->Calistir(this->Ui->actionProje_Ac, { Dosya(this->Yol("bozuk.zpd")), Tus(QMessageBox::Ok, &hata) });
  EXPECT_EQ(hata.Baslik, QString("Dosya Hatasi"));
  EXPECT_FALSE(hata.Metin.isEmpty());
  EXPECT_EQ(this->Pencere->GetProjectFile(), this->Yol("p0.zpd"));
  EXPECT_EQ(this->Pencere->windowTitle(), this->Baslik("p0.zpd"));
  EXPECT_EQ(gProjeDegerleri.IsinAdi, QString("Eski"));
  EXPECT_EQ(FacadeLengths(), (QStringList{ "300", "1000", "300", "1000" }));

  // A change and a save: the old project goes to its own file.
  QFile::remove(this->Yol("p0.zpd"));
  emit this->Pencere->GetProcessHandler()->Changed();
  this->Calistir(this->Ui->actionProjeyi_Kaydet, {});
  vkiZelvorProjesi okunan;
  QString okumaHatasi;
  ASSERT_TRUE(okunan.OpenProject(this->Yol("p0.zpd"), nullptr, &okumaHatasi)) << okumaHatasi.toStdString();
  EXPECT_EQ(okunan.Degerler.IsinAdi, QString("Eski"));
  EXPECT_EQ(okunan.GetCepheler()->GetFacades().size(), 4);
}

// The reporter's file, a tube with 201 holes: the message says what the
// readers found, the facade, the element and the count, under the plain
// refusal; the project open stays.
TEST_F(ProjeKomutlari, ARefusedFileSaysWhyUnderTheMessage)
{
  this->EskiProje();
  Gorulen hata;
  this->Calistir(this->Ui->actionProje_Ac,
    { Dosya(QStringLiteral(ZK_TEST_DATA "/geometri/delikler_200x360.zpd")), Tus(QMessageBox::Ok, &hata) });
  EXPECT_EQ(hata.Baslik, QString("Dosya Hatasi"));
  EXPECT_EQ(hata.Metin, QString::fromUtf8("Dosya yanlış veya bozuk!\n\"Arka cephe\" cephesi, 2. eleman "
                                           "(boru): 201 delik (en çok 200 delik, 4000 kenar olabilir)"));
  EXPECT_EQ(this->Pencere->windowTitle(), this->Baslik("p0.zpd"));
  EXPECT_EQ(FacadeLengths(), (QStringList{ "300", "1000", "300", "1000" }));
}

// A pipe chosen as a project is not waited on: the message says the file
// could not be read and why; "could not be created" belongs to saves.
TEST_F(ProjeKomutlari, UnreadableFileSaysItCouldNotBeReadAndWhy)
{
  this->EskiProje();
  const QString boru = this->Yol("boru.zpd");
  ASSERT_EQ(mkfifo(QFile::encodeName(boru).constData(), 0600), 0);

  Gorulen hata;
  this->Calistir(this->Ui->actionProje_Ac, { Dosya(boru), Tus(QMessageBox::Ok, &hata) });
  EXPECT_EQ(hata.Baslik, QString("Dosya Hatasi"));
  EXPECT_EQ(hata.Metin, QString("Dosya Okunamadı!\nSeçilen yol bir dosya değil (aygıt, boru veya soket)."));
  EXPECT_EQ(this->Pencere->GetProjectFile(), this->Yol("p0.zpd"));
  EXPECT_EQ(this->Pencere->windowTitle(), this->Baslik("p0.zpd"));
  EXPECT_EQ(FacadeLengths(), (QStringList{ "300", "1000", "300", "1000" }));
}

TEST_F(ProjeKomutlari, UnwritableTargetKeepsTheMarkAndSaveAllKeepsTheWork)
{
  this->YeniProje("p1", "Yeni", "1000");
  // A folder where the file should go: no file can take its place.
  ASSERT_TRUE(QDir(this->Klasor.path()).mkdir("p1.zpd"));
  Gorulen hata;
  this->Calistir(this->Ui->actionProjeyi_Kaydet, { Tus(QMessageBox::Ok, &hata) });
  EXPECT_EQ(hata.Baslik, QString("Dosya Hatasi"));
  EXPECT_EQ(hata.Metin, QString("Dosya Oluşturulamadı!\nSeçilen yol bir klasör, dosya değil.")) << "says why";
  EXPECT_EQ(this->Pencere->windowTitle(), "*" + this->Baslik("p1.zpd"));

  // Save All that fails: the close is refused, the window stays.
  Gorulen soru;
  {
    QPointer<QTimer> izci = SiraylaYanitla({ Tus(QMessageBox::SaveAll, &soru), Tus(QMessageBox::Ok) });
    EXPECT_FALSE(this->Pencere->close());
    QTRY_VERIFY_WITH_TIMEOUT(izci.isNull(), 10000);
  }
  EXPECT_EQ(soru.Baslik, QString("Çıkış Onayı!"));
  EXPECT_EQ(soru.Metin, QString("Yaptığınız değişiklikleri kaydetmeden\nÇıkmak istediğinize emin misiniz?"));
  EXPECT_TRUE(this->Pencere->isVisible());
  EXPECT_EQ(this->Pencere->windowTitle(), "*" + this->Baslik("p1.zpd"));

  // Save All that fails before a new project: no file dialog, nothing lost.
  bool dosyaSoruldu = false;
  this->Calistir(this->Ui->actionYeni_Proje,
    { Tus(QMessageBox::SaveAll, &soru), Tus(QMessageBox::Ok), Beklenmeyen(&dosyaSoruldu) });
  EXPECT_EQ(soru.Metin, QString("Yaptığınız değişiklikleri kaydetmeden\nYeni proje açmak istediğinize emin misiniz?"));
  EXPECT_FALSE(dosyaSoruldu);
  EXPECT_EQ(this->Pencere->GetProjectFile(), this->Yol("p1.zpd"));
  EXPECT_EQ(gProjeDegerleri.IsinAdi, QString("Yeni"));
}

// A new project over one whose facades hold elements: after "Gözardı Et"
// the new project's layout has no elements to ask about, so the question
// whether they may go comes only once, about the project it concerns.
TEST_F(ProjeKomutlari, NewProjectOverAFilledOneAsksOnce)
{
  this->EskiProje();
  OrnekModul::Kur(gModul());
  vkiZelvorCephe* c = gCepheler()->GetFacades()[1];
  c->SetRowCount(1);
  c->SetColumnCount(2);
  c->PlaceModules();
  ASSERT_FALSE(c->GetElements().isEmpty());
  ASSERT_TRUE(this->Pencere->HasUnsavedChanges());

  bool ikinciSoru = false;
  Gorulen soru;
  QPointer<QTimer> izci = SiraylaYanitla({ Tus(QMessageBox::Discard, &soru), Dosya(this->Yol("p2.zpd")),
    Degerler("Yeni"), Yerlesim("2000"), Beklenmeyen(&ikinciSoru) });
  this->Ui->actionYeni_Proje->trigger();
  delete izci.data();
  EXPECT_EQ(soru.Baslik, QString("Çıkış Onayı!"));
  EXPECT_FALSE(ikinciSoru) << "the layout asked about the old project's elements";
  EXPECT_EQ(this->Pencere->GetProjectFile(), this->Yol("p2.zpd"));
  EXPECT_EQ(FacadeLengths(), (QStringList{ "600", "2000", "600", "2000" }));
}

// "Cephe Ayarları" on an opened project shows the facade length and the
// building height the project holds, not 0.
TEST_F(ProjeKomutlari, FacadeLayoutOfAnOpenedProjectShowsItsValues)
{
  this->YeniProje("p0", "Eski", "1250");
  this->Calistir(this->Ui->actionProjeyi_Kaydet, {});
  this->Calistir(this->Ui->actionProje_Ac, { Dosya(this->Yol("p0.zpd")) });
  ASSERT_EQ(this->Pencere->windowTitle(), this->Baslik("p0.zpd"));
  QString uzunluk;
  QString yukseklik;
  this->Calistir(this->Ui->actionCephe_Ayarlari, { [&](QWidget* w) {
    auto* d = qobject_cast<vkiCephelerAyari*>(w);
    ASSERT_NE(d, nullptr);
    uzunluk = Bul<QLineEdit>(d, "CepheUzunlugu")->text();
    yukseklik = Bul<QLineEdit>(d, "CepheYuksekligi")->text();
    d->reject();
  } });
  EXPECT_EQ(uzunluk, QString("1250"));
  EXPECT_EQ(yukseklik, QString("1000"));
  EXPECT_FALSE(this->Pencere->HasUnsavedChanges());
}

struct KapatmaDurumu
{
  std::string Ad;
  bool Degisik;
  Yanit Cevap;
  bool Kapandi;
  bool Yazildi;
};
void PrintTo(const KapatmaDurumu& d, std::ostream* os)
{
  *os << d.Ad;
}

class Kapatma
  : public ProjeKomutlari
  , public ::testing::WithParamInterface<KapatmaDurumu>
{
};

TEST_P(Kapatma, CloseButtonAsksOnlyWithUnsavedChanges)
{
  const KapatmaDurumu& d = GetParam();
  this->EskiProje();
  if (d.Degisik)
  {
    // Gone from the disk: only Save All writes it again.
    QFile::remove(this->Yol("p0.zpd"));
    emit this->Pencere->GetProcessHandler()->Changed();
  }
  bool soruldu = false;
  QPointer<QTimer> izci = SiraylaYanitla({ [&soruldu, &d](QWidget* w) {
    soruldu = true;
    d.Cevap(w);
  } });
  EXPECT_EQ(this->Pencere->close(), d.Kapandi);
  EXPECT_EQ(soruldu, d.Degisik);
  delete izci.data();
  EXPECT_EQ(this->Pencere->isVisible(), !d.Kapandi);
  EXPECT_EQ(QFile::exists(this->Yol("p0.zpd")), d.Yazildi);
}

INSTANTIATE_TEST_SUITE_P(Yanitlar, Kapatma,
  ::testing::Values(KapatmaDurumu{ "NoChanges", false, Tus(QMessageBox::Cancel), true, true },
    KapatmaDurumu{ "Cancel", true, Tus(QMessageBox::Cancel), false, false },
    KapatmaDurumu{ "Discard", true, Tus(QMessageBox::Discard), true, false },
    KapatmaDurumu{ "SaveAll", true, Tus(QMessageBox::SaveAll), true, true },
    // Return and Escape, pressed without reading, keep the window and its work.
    KapatmaDurumu{ "Return", true, Klavye(Qt::Key_Return), false, false },
    KapatmaDurumu{ "Escape", true, Klavye(Qt::Key_Escape), false, false }),
  [](const auto& info) { return info.param.Ad; });

TEST_F(ProjeKomutlari, SaveAsClearsTheMarkAndNamesTheNewFileInTheTitle)
{
  this->YeniProje("p1", "Yeni", "1000");
  DosyaPenceresi dosya;
  QPointer<QTimer> izci = SiraylaYanitla({ Dosya(this->Yol("p2"), &dosya) });
  this->Bas(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
  QTRY_VERIFY_WITH_TIMEOUT(izci.isNull(), 10000);
  EXPECT_EQ(dosya.Baslik, QString("Projeyi Kaydet"));
  EXPECT_EQ(dosya.Sonek, QString("zpd"));
  EXPECT_TRUE(QFile::exists(this->Yol("p2.zpd")));
  EXPECT_FALSE(QFile::exists(this->Yol("p1.zpd")));
  EXPECT_EQ(this->Pencere->GetProjectFile(), this->Yol("p2.zpd"));
  // The project now saves to p2.zpd: the title says so.
  EXPECT_EQ(this->Pencere->windowTitle(), this->Baslik("p2.zpd"));

  // Save as writes also without a mark; a later save goes to the new name.
  QFile::remove(this->Yol("p2.zpd"));
  emit this->Pencere->GetProcessHandler()->Changed();
  this->Bas(Qt::Key_S, Qt::ControlModifier);
  EXPECT_TRUE(QFile::exists(this->Yol("p2.zpd")));
  EXPECT_FALSE(QFile::exists(this->Yol("p1.zpd")));
}

// A name with a dot of its own gets the suffix too, so that "Proje Aç",
// which lists *.zpd, shows what was saved; a file saved bare before still
// opens when chosen, and stays as it was.
TEST_F(ProjeKomutlari, SaveAsGivesTheSuffixToANameWithADotAndABareFileStillOpens)
{
  this->EskiProje();
  const QString yalin = this->Yol("Blok A.1");
  ASSERT_TRUE(QFile::copy(this->Yol("p0.zpd"), yalin));
  this->YeniProje("p1", "Yeni", "2000");
  this->Calistir(this->Ui->actionProje_Ac, { Tus(QMessageBox::Discard), Dosya(yalin) });
  EXPECT_EQ(this->Pencere->GetProjectFile(), yalin);
  EXPECT_EQ(this->Pencere->windowTitle(), this->Baslik("Blok A.1"));
  EXPECT_EQ(gProjeDegerleri.IsinAdi, QString("Eski"));

  // The dialog asks nothing from inside its accept: the name written is new.
  this->Calistir(this->Ui->actionProjeyi_Farkli_Kaydet, { [yalin](QWidget* w) {
    SiraliYanitlar soru({});
    Dosya(yalin)(w);
    EXPECT_TRUE(soru.Bitti()) << "asked about the bare file";
  } });
  EXPECT_EQ(this->Pencere->GetProjectFile(), this->Yol("Blok A.1.zpd"));
  EXPECT_EQ(this->Pencere->windowTitle(), this->Baslik("Blok A.1.zpd"));
  EXPECT_TRUE(QFile::exists(this->Yol("Blok A.1.zpd")));
  QFile eski(this->Yol("p0.zpd"));
  QFile bare(yalin);
  ASSERT_TRUE(eski.open(QIODevice::ReadOnly) && bare.open(QIODevice::ReadOnly));
  EXPECT_EQ(bare.readAll(), eski.readAll()) << "the bare file is not written";
}

// "Çıkış" in a process of its own: the settings store is on disk when the
// command returns, and the program's run ends with code 0 and no question.
// (The key Ctrl+Q on the real program is the end-to-end test's.)
/// Chooses "Çıkış" once the program's window is up and its event loop runs.
void CikisSec(bool* yazildi, bool* soruldu, int deneme = 200)
{
  QTimer::singleShot(20, [=]() {
    vkiMainWindow* pencere = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
    {
      pencere = pencere ? pencere : qobject_cast<vkiMainWindow*>(w);
    }
    // The window is built and shown before the loop starts; events are
    // also handled while it is built.
    if (!pencere || !pencere->isVisible() || QThread::currentThread()->loopLevel() == 0)
    {
      if (deneme == 0)
      {
        std::_Exit(98);
      }
      CikisSec(yazildi, soruldu, deneme - 1);
      return;
    }
    pencere->GetUi()->actionSiyah_Tema->trigger();
    SiraylaYanitla({ [soruldu](QWidget*) { *soruldu = true; } });
    pencere->GetUi()->actionCikis->trigger();
    const QSettings diskte(QSettings::NativeFormat, QSettings::UserScope, "Brovik_Sofware", "ZelvorKantra");
    *yazildi = diskte.value("thema/value").toString() == "Black";
  });
}

[[noreturn]] void CikisIleBitir()
{
  bool yazildi = false;
  bool soruldu = false;
  CikisSec(&yazildi, &soruldu);
  const int kod = RunZelvorKantra(*qApp);
  std::_Exit(yazildi && !soruldu ? kod : 99);
}

TEST(Cikis, WritesTheSettingsAndEndsWithCode0)
{
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(CikisIleBitir(), ::testing::ExitedWithCode(0), "");
}
}
