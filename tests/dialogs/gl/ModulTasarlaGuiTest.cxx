// The module designer through clicks: dimensions written as they are typed,
// connection levels, the stairs check of OK, the anchor settings, module
// files saved and opened (also when that fails), the help pages, and what
// closing leaves behind.
#include "ArdisikYanitlar.h"
#include "GirdiYardimcisi.h"
#include "vkiModulTasarlaGui.h"

#include "analysis/vkiKesit.h"
#include "analysis/vkiMalzeme.h"
#include "scaffold/Proje/KesitKaydi.h"
#include "scaffold/Proje/vkiGenelNesneler.h"
#include "scaffold/Proje/vkiZelvorProjesi.h"
#include "scaffold/Zelvor/Cephe/vkiZelvorCephe.h"
#include "scaffold/Zelvor/Cephe/vkiZelvorCepheler.h"
#include "scaffold/Zelvor/Elemanlar/vkiElemanZelvorBoru.h"
#include "scaffold/Zelvor/Elemanlar/vkiElemanZelvorFlans.h"
#include "scaffold/Zelvor/Elemanlar/vkiElemanZelvorMerdiven.h"
#include "scaffold/Zelvor/Elemanlar/vkiElemanZelvorTemel.h"
#include "scaffold/Zelvor/Modul/VarsayilanKatalog.h"
#include "scaffold/Zelvor/Modul/ZelvorModulu.h"
#include "toolkit/Core/Vtk/vkfSpeedyPolyData.h"
#include "toolkit/Core/Vtk/vkfSpeedyPolyDataMapper.h"
#include "views/vkiZelvorModulEkrani.h"
#include "PlanHatti.h"

#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <vtkCamera.h>
#include <vtkCubeSource.h>
#include <vtkRenderer.h>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <utility>
#include <vector>

namespace
{
using Modul = vkiElemanlarZelvor::ZelvorModulu;

/// Counts the progress dialogs that are shown while it lives.
class IlerlemeSayaci : public QObject
{
public:
  IlerlemeSayaci() { qApp->installEventFilter(this); }
  ~IlerlemeSayaci() override { qApp->removeEventFilter(this); }
  bool eventFilter(QObject* o, QEvent* e) override
  {
    if (e->type() == QEvent::Show && qobject_cast<QProgressDialog*>(o))
    {
      ++this->Sayi;
    }
    return false;
  }
  int Sayi = 0;
};

class ModulTasarimi : public PencereTesti<vkiModulTasarlaGui>
{
protected:
  void SetUp() override
  {
    ResetGlobalProjectDefaults();
    InitGlobalProjectDefaults();
    gCepheler()->Clear();
    this->Open();
  }
  void TearDown() override
  {
    this->Dialog.reset();
    gCepheler()->Clear();
    ResetGlobalProjectDefaults();
  }
  void Open()
  {
    auto d = std::make_unique<vkiModulTasarlaGui>();
    d->SetHelpOpener([this](QWidget* ust, const QString& sayfa) {
      this->Sayfalar << sayfa;
      this->SayfaUstleri << ust;
    });
    this->Show(std::move(d));
  }
  /// Clicks a button while the windows it opens are answered in turn.
  bool Click(const char* button, QList<Yanit> yanitlar)
  {
    SiraliYanitlar s(yanitlar);
    QTest::mouseClick(this->Get<QPushButton>(button), Qt::LeftButton);
    YanitiBekle([&s]() { return s.Yanitlandi(); });
    return s.Bitti();
  }
  /// The file dialog takes the file name and is accepted.
  static Yanit Dosya(const QString& ad)
  {
    return [ad](QWidget* w) {
      if (auto* d = qobject_cast<QFileDialog*>(w))
      {
        d->selectFile(ad);
        static_cast<QDialog*>(d)->accept();
      }
    };
  }
  /// Presses the "Evet" or "Hayır" button of the question, keeping its text.
  static Yanit Soru(bool evet, Gorulen* g) { return Dugme(evet ? QString("Evet") : QString("Hayır"), g); }
  static Yanit Ok(Gorulen* g) { return Tus(QMessageBox::Ok, g); }
  /// One bound of the wall slab: 3 its far end along the wall, 5 its top.
  double Wall(int i) const
  {
    double b[6];
    this->Dialog->GetDuvarKaynagi()->GetBounds(b);
    return b[i];
  }
  double WallTop() const { return this->Wall(5); }
  QStringList Levels() const
  {
    QStringList l;
    QComboBox* c = this->Get<QComboBox>("BaglantiComboBox");
    for (int i = 0; i < c->count(); ++i)
    {
      l << c->itemText(i);
    }
    return l;
  }

  QStringList Sayfalar;
  /// The windows the pages were opened over (a failure is said there).
  QList<QWidget*> SayfaUstleri;
};

TEST_F(ModulTasarimi, OpensWithTheModulesValuesAndTakesTheModuleIntoItsScene)
{
  EXPECT_EQ(this->Text("H"), QString("200"));
  EXPECT_EQ(this->Text("W"), QString("70"));
  EXPECT_EQ(this->Text("G"), QString("200"));
  EXPECT_EQ(this->Text("BasamakKesitYuksekligi"), QString("5"));
  EXPECT_EQ(this->Text("BasamakKesitGenisligi"), QString("3"));
  EXPECT_EQ(this->Text("YanKesitYuksekligi"), QString("4"));
  EXPECT_EQ(this->Text("YanKesitGenisligi"), QString("4"));
  EXPECT_EQ(this->Text("BasamakArasi"), QString("23"));
  EXPECT_EQ(this->Text("BasamakSayisi"), QString("8"));
  EXPECT_EQ(this->Text("MerdivenGenisligi"), QString("46"));
  EXPECT_EQ(this->Get<QPushButton>("AnkrajKesiti")->text(), QString("Ø12"));
  EXPECT_EQ(this->Get<QPushButton>("AnkrajGirmeMesafesi")->text(), QString("0"));
  EXPECT_FALSE(this->Get<QComboBox>("CizimModuCBox")->isVisible());
  EXPECT_FALSE(this->Get<QPushButton>("pushButton_2")->isVisible());
  EXPECT_DOUBLE_EQ(gModul()->GetWallDistance(), 30);
  EXPECT_EQ(gModul()->GetMapper(), this->Dialog->GetModulMapper());
  for (vkiElemanZelvorTemel* ayak : gModul()->GetFeet())
  {
    EXPECT_FALSE(ayak->GetMesnetKonisi());
  }
  EXPECT_DOUBLE_EQ(WallTop(), 220);
  this->Dialog.reset();
  EXPECT_EQ(gModul()->GetMapper(), nullptr);
  for (vkiElemanZelvorTemel* ayak : gModul()->GetFeet())
  {
    EXPECT_TRUE(ayak->GetMesnetKonisi());
  }
}

TEST_F(ModulTasarimi, DimensionsAreWrittenOnlyWhenAllThreeAreValid)
{
  this->Type("H", "");
  EXPECT_DOUBLE_EQ(gModul()->GetH(), 200);
  this->Type("H", "0.5");
  EXPECT_DOUBLE_EQ(gModul()->GetH(), 200);
  this->Type("H", "250");
  EXPECT_DOUBLE_EQ(gModul()->GetH(), 250);
  EXPECT_DOUBLE_EQ(gModul()->GetW(), 70);
  EXPECT_DOUBLE_EQ(gModul()->GetG(), 200);
  EXPECT_DOUBLE_EQ(WallTop(), 270);
  EXPECT_DOUBLE_EQ(this->Wall(3), 250); // G + 50
}

// The plan's origin is the file's (a file may hold any): a module size
// moved it to (500, 500) without laying the facades anew.
TEST_F(ModulTasarimi, NoModuleSizeMovesThePlan)
{
  gCepheler()->SetOrigin(0, 0);
  this->Type("H", "250");
  this->Type("G", "220");
  EXPECT_DOUBLE_EQ(gModul()->GetG(), 220);
  this->Type("W", "80");
  EXPECT_DOUBLE_EQ(gModul()->GetW(), 80);
  EXPECT_DOUBLE_EQ(gCepheler()->GetOrigin()[0], 0);
  EXPECT_DOUBLE_EQ(gCepheler()->GetOrigin()[1], 0);
}

TEST_F(ModulTasarimi, ConnectionLevelsAddedRefusedAndDeleted)
{
  struct Seviye
  {
    const char* Girdi;
    bool Eklenir;
  };
  // 0 and H are inside, H + 1, an existing height and a negative one not.
  const Seviye seviyeler[] = { { "100", true }, { "0", true }, { "200", true }, { "100", false }, { "201", false },
    { "-5", false } };
  for (const Seviye& s : seviyeler)
  {
    Gorulen g;
    this->Get<QLineEdit>("BaglantiLine")->setText(s.Girdi);
    ASSERT_TRUE(this->Click("BaglantiEkle", { Ok(&g) })) << s.Girdi;
    if (s.Eklenir)
    {
      EXPECT_EQ(g.Baslik, QString("Bilgi")) << s.Girdi;
      EXPECT_EQ(g.Metin, QString("Bağlantı noktasi H:%1 ekledi!").arg(s.Girdi));
    }
    else
    {
      EXPECT_EQ(g.Baslik, QString("Hata")) << s.Girdi;
      EXPECT_EQ(g.Metin, QString("Yanlış bağlantı noktasi girdiniz!"));
    }
    EXPECT_TRUE(this->Text("BaglantiLine").isEmpty());
  }
  EXPECT_EQ(gModul()->GetConnectionHeights().size(), 3);
  EXPECT_EQ(this->Levels().size(), 3);

  // A member on the level at 100 keeps it; "Hayır" keeps any level.
  Modul* m = gModul();
  const int seviye = m->FindConnectionLevel(100);
  ASSERT_GE(seviye, 0);
  m->AddMember(gKesitler[1], m->GetConnectionFlanges()[seviye], m->GetConnectionFlanges()[seviye + 3], 3);
  QComboBox* liste = this->Get<QComboBox>("BaglantiComboBox");
  liste->setCurrentIndex(this->Levels().indexOf("100"));
  Gorulen soru, hata;
  ASSERT_TRUE(this->Click("BaglantiSil", { Soru(true, &soru), Ok(&hata) }));
  EXPECT_EQ(soru.Baslik, QString("Uyari!"));
  EXPECT_EQ(soru.Metin, QString("Bağlantı noktası H:100  silinecek\n Emin misiniz?"));
  EXPECT_EQ(hata.Baslik, QString("Hata!"));
  EXPECT_EQ(hata.Metin, QString("Silmeden önce bağlantılı elemanları siliniz!"));
  EXPECT_GE(m->FindConnectionLevel(100), 0);

  liste->setCurrentIndex(this->Levels().indexOf("200"));
  ASSERT_TRUE(this->Click("BaglantiSil", { Soru(false, &soru) }));
  EXPECT_GE(m->FindConnectionLevel(200), 0);
  EXPECT_EQ(liste->currentIndex(), 0);
  liste->setCurrentIndex(this->Levels().indexOf("200"));
  ASSERT_TRUE(this->Click("BaglantiSil", { Soru(true, &soru) }));
  EXPECT_LT(m->FindConnectionLevel(200), 0);
  EXPECT_FALSE(this->Levels().contains("200"));
}

TEST_F(ModulTasarimi, ChangingALevelToAnotherLevelsHeightLeavesBoth)
{
  for (const char* h : { "100", "150" })
  {
    this->Get<QLineEdit>("BaglantiLine")->setText(h);
    this->Click("BaglantiEkle", { Ok(nullptr) });
  }
  QComboBox* liste = this->Get<QComboBox>("BaglantiComboBox");
  liste->setCurrentIndex(this->Levels().indexOf("100"));
  Gorulen g;
  ASSERT_TRUE(this->Click("DegistirButton", { Sayi(150, &g) }));
  EXPECT_EQ(g.Baslik, QString("Flans Yuksekligini Değiştir"));
  EXPECT_EQ(g.Metin, QString("Yeni Değeri Giriniz:"));
  EXPECT_DOUBLE_EQ(g.Deger, 100);
  EXPECT_DOUBLE_EQ(g.Cok, 200);
  EXPECT_EQ(g.Ondalik, 1);
  EXPECT_EQ(gModul()->GetConnectionHeights(), (QVector<double>{ 100, 150 }));
  EXPECT_EQ(this->Levels(), (QStringList{ "100", "150" })); // refilled from the module
  liste->setCurrentIndex(0);
  ASSERT_TRUE(this->Click("DegistirButton", { Sayi(120) }));
  EXPECT_TRUE(gModul()->GetConnectionHeights().contains(120));
}

TEST_F(ModulTasarimi, ALevelWithMoreDigitsThanTheListShowsIsDeletedAndMoved)
{
  // The list shows 123.457; the level is at 123.4567 (and at 61.23456).
  for (const char* h : { "123.4567", "61.23456" })
  {
    this->Get<QLineEdit>("BaglantiLine")->setText(h);
    ASSERT_TRUE(this->Click("BaglantiEkle", { Ok(nullptr) })) << h;
  }
  EXPECT_EQ(this->Levels(), (QStringList{ "123.457", "61.2346" }));
  QComboBox* liste = this->Get<QComboBox>("BaglantiComboBox");

  liste->setCurrentIndex(this->Levels().indexOf("123.457"));
  Gorulen soru;
  ASSERT_TRUE(this->Click("BaglantiSil", { Soru(true, &soru) }));
  EXPECT_EQ(soru.Metin, QString("Bağlantı noktası H:123.457  silinecek\n Emin misiniz?"));
  EXPECT_EQ(gModul()->GetConnectionHeights(), (QVector<double>{ 61.23456 }));
  EXPECT_EQ(this->Levels(), (QStringList{ "61.2346" }));

  liste->setCurrentIndex(0);
  ASSERT_TRUE(this->Click("DegistirButton", { Sayi(150) }));
  EXPECT_EQ(gModul()->GetConnectionHeights(), (QVector<double>{ 150 }));
  EXPECT_EQ(this->Levels(), (QStringList{ "150" }));
}

/// A value OK refuses with a warning (the dialog stays open and the stairs
/// keep their value), then one it takes.
struct Reddedilen
{
  const char* Ad;
  std::vector<std::pair<const char*, const char*>> Kotu; ///< fields typed first
  const char* Baslik;
  const char* Mesaj;
  std::pair<const char*, const char*> Iyi;               ///< then this one
  double (vkiElemanZelvorMerdiven::*Deger)() const;      ///< the stairs value
  double Once, Sonra;
};

void PrintTo(const Reddedilen& r, std::ostream* os)
{
  *os << r.Ad;
}

class ModulTasarimiReddi
  : public ModulTasarimi
  , public ::testing::WithParamInterface<Reddedilen>
{
};

TEST_P(ModulTasarimiReddi, OkRefusesThenTakes)
{
  const Reddedilen& r = GetParam();
  for (const auto& [alan, deger] : r.Kotu)
  {
    this->Type(alan, deger);
  }
  Gorulen g;
  ASSERT_TRUE(this->Click("TamamButton", { Ok(&g) }));
  EXPECT_EQ(g.Baslik, QString(r.Baslik));
  EXPECT_EQ(g.Metin, QString(r.Mesaj));
  EXPECT_TRUE(this->Dialog->isVisible());
  EXPECT_DOUBLE_EQ((gModul()->GetStairs()->*r.Deger)(), r.Once);

  this->Type(r.Iyi.first, r.Iyi.second);
  ASSERT_TRUE(this->Click("TamamButton", {}));
  EXPECT_EQ(this->Dialog->result(), QDialog::Accepted);
  EXPECT_DOUBLE_EQ((gModul()->GetStairs()->*r.Deger)(), r.Sonra);
}

INSTANTIATE_TEST_SUITE_P(Tamam, ModulTasarimiReddi,
  ::testing::Values(
    // 8 steps x (23 + 3) = 208 cm of stairs.
    Reddedilen{ "StairsShorterThanTheModule", { { "H", "209" }, { "BasamakArasi", "23" }, { "MerdivenGenisligi", "50" } }, "Uyarı",
      "Merdiven boyu kolonun boyundan kısa olamaz!...", { "H", "208" }, &vkiElemanZelvorMerdiven::GetBasamakBoyu, 46,
      50 },
    // Each tread is drawn; a flight has about ten: 200 is the most a stairs
    // may have (the module file's reader refuses more).
    Reddedilen{ "TreadCountBeyond200", { { "BasamakSayisi", "201" } }, "Uyari!",
      "Basamak Sayısı 0 ile 200 arasında olmalıdır!",
      { "BasamakSayisi", "200" }, &vkiElemanZelvorMerdiven::GetBasamakSayisi, 8, 200 }),
  [](const ::testing::TestParamInfo<Reddedilen>& i) { return std::string(i.param.Ad); });

// Closing without OK keeps what the designer wrote at once; stair values
// typed but not applied go only after "Evet" to the question.
TEST_F(ModulTasarimi, CloseButtonKeepsEverythingButTheStairsAndAsksBeforeDroppingThem)
{
  this->Type("H", "250");
  this->Type("BasamakSayisi", "12");
  this->Get<QLineEdit>("BaglantiLine")->setText("100");
  this->Click("BaglantiEkle", { Ok(nullptr) });
  Gorulen soru;
  {
    SiraliYanitlar s({ Soru(false, &soru) });
    EXPECT_FALSE(this->Dialog->close()) << "Hayır keeps the designer";
    EXPECT_TRUE(s.Bitti());
  }
  EXPECT_EQ(soru.Baslik, QString("Uyarı!"));
  EXPECT_EQ(soru.Metin,
    QString("Merdiven ayarlarındaki değişiklikler uygulanmadı!\n Değişiklikleri bırakıp kapatmak istediğinizden "
            "emin misiniz?"));
  EXPECT_TRUE(this->Dialog->isVisible());
  EXPECT_EQ(this->Text("BasamakSayisi"), QString("12"));
  {
    SiraliYanitlar s({ Soru(true, nullptr) });
    EXPECT_TRUE(this->Dialog->close());
    EXPECT_TRUE(s.Bitti());
  }
  this->Dialog.reset();
  EXPECT_DOUBLE_EQ(gModul()->GetH(), 250);
  EXPECT_GE(gModul()->FindConnectionLevel(100), 0);
  EXPECT_DOUBLE_EQ(gModul()->GetStairs()->GetBasamakSayisi(), 8);
}

// Escape in the module view, after its menu has closed, gives the
// selection back and leaves the designer open; Escape elsewhere closes an
// unchanged designer at once.
TEST_F(ModulTasarimi, EscapeAfterAContextMenuKeepsTheDesigner)
{
  auto* ekran = this->Dialog->findChild<vkiZelvorModulEkrani*>();
  ASSERT_NE(ekran, nullptr);
  ASSERT_TRUE(QTest::qWaitFor([ekran]() { return ekran->isValid() && ekran->width() > 100; }));
  ekran->setFocus(Qt::MouseFocusReason);
  // A member's middle in the middle of the view, seen from in front of
  // the module (the wall stands behind it).
  vkiElemanTaban* uye = nullptr;
  for (vkfSpeedyPolyData* kati : this->Dialog->GetModulMapper()->GetInputs())
  {
    uye = uye ? uye : dynamic_cast<vkiElemanTaban*>(kati->GetOwner());
  }
  ASSERT_NE(uye, nullptr) << "the module draws its elements";
  const double* p = uye->GetBaslangicNoktasiPtr();
  const double* q = uye->GetBitisNoktasiPtr();
  const double m[3] = { (p[0] + q[0]) / 2, (p[1] + q[1]) / 2, (p[2] + q[2]) / 2 };
  vtkRenderer* r = this->Dialog->GetRenderer();
  r->GetActiveCamera()->SetFocalPoint(m[0], m[1], m[2]);
  r->GetActiveCamera()->SetPosition(m[0] + 2000, m[1] - 1200, m[2] + 900);
  r->ResetCameraClippingRange();
  ekran->RenderView();
  QTest::qWait(20);
  r->SetWorldPoint(m[0], m[1], m[2], 1.0);
  r->WorldToDisplay();
  const double* d = r->GetDisplayPoint();
  const QPoint yer(static_cast<int>(d[0] + 0.5), ekran->height() - 1 - static_cast<int>(d[1] + 0.5));
  const bool menu = !SagTikVeSec(ekran, yer, QString(), {}).isEmpty();
  ASSERT_TRUE(menu) << "a member's menu came";
  EXPECT_NE(ekran->GetSelection().GetFirst(), nullptr);
  ASSERT_EQ(QApplication::activePopupWidget(), nullptr) << "the menu closed";
  {
    SiraliYanitlar hicbiri({});
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : ekran, Qt::Key_Escape);
    EXPECT_TRUE(hicbiri.Bitti()) << "no question";
  }
  EXPECT_TRUE(this->Dialog->isVisible());
  EXPECT_EQ(ekran->GetSelection().GetFirst(), nullptr);

  QTest::keyClick(this->Get<QLineEdit>("H"), Qt::Key_Escape);
  EXPECT_FALSE(this->Dialog->isVisible());
}

TEST_F(ModulTasarimi, AnchorSectionChooserOffersRoundSectionsSorted)
{
  vkiKesit* k = vkiKesit::New();
  k->SetKesitCinsi(0);
  k->SetAdi("A20");
  vkiMalzeme* mz = vkiMalzeme::New();
  KesitKaydi* a20 = AddSectionRecord(k, mz, QColor(1, 2, 3));
  k->UnRegister();
  mz->UnRegister();
  Gorulen g;
  ASSERT_TRUE(this->Click("AnkrajKesitiButton", { Metin("A20", &g) }));
  EXPECT_EQ(g.Baslik, QString("Profili Değiştir"));
  EXPECT_EQ(g.Metin, QString("Tanımlı Ankraj Profilini değiştir:"));
  EXPECT_EQ(g.Ogeler, (QStringList{ "A20", "Ø12", "Ø48X3" }));
  EXPECT_EQ(gAnkrajKesiti, a20);
  EXPECT_EQ(this->Get<QPushButton>("AnkrajKesiti")->text(), QString("A20"));
}

TEST_F(ModulTasarimi, AnchorDistanceUnchangedOpensNoProgressDialog)
{
  IlerlemeSayaci sayac;
  Gorulen soru, girdi;
  ASSERT_TRUE(this->Click("AnkrajGirmeMesafesiButton",
    { Tus(QMessageBox::Yes, &soru), Sayi(0, &girdi) }));
  EXPECT_EQ(soru.Baslik, QString("Uyari!"));
  EXPECT_EQ(soru.Metin,
    QString("Bu işlem modül ve çalışma ekranındaki tüm ankrajların\ngirme mesafesini değiştirecekir\nEmin misiniz?"));
  EXPECT_EQ(girdi.Metin, QString("Girme Mesafesini Giriniz(cm):"));
  EXPECT_EQ(girdi.Ondalik, 2);
  EXPECT_EQ(sayac.Sayi, 0);
  ASSERT_TRUE(this->Click("AnkrajGirmeMesafesiButton",
    { Tus(QMessageBox::Yes), Sayi(12.5) }));
  EXPECT_DOUBLE_EQ(gAnkrajGirmeMesafesi, 12.5);
  EXPECT_EQ(this->Get<QPushButton>("AnkrajGirmeMesafesi")->text(), QString("12.5"));
  EXPECT_EQ(sayac.Sayi, 1);
}

TEST_F(ModulTasarimi, ModuleFileRoundTripRefillsEveryField)
{
  QTemporaryDir klasor;
  const QString dosya = klasor.filePath("modul"); // the suffix is added
  this->Type("H", "250");
  this->Type("W", "80");
  this->Type("G", "220");
  gAnkrajGirmeMesafesi = 7;
  this->Get<QComboBox>("AyakAtimModCBox")->setCurrentIndex(1);
  ASSERT_TRUE(this->Click("KaydetButton", { Dosya(dosya) }));
  ASSERT_TRUE(QFile::exists(dosya + ".zmd"));

  // Another dialog changes everything, then opens the file.
  this->Dialog.reset();
  this->Open();
  this->Type("H", "300");
  this->Type("BasamakSayisi", "3");
  this->Get<QComboBox>("AyakAtimModCBox")->setCurrentIndex(0);
  gAnkrajGirmeMesafesi = 0;
  ASSERT_TRUE(this->Click("YukleButton", { Dosya(dosya + ".zmd") }));
  EXPECT_EQ(this->Text("H"), QString("250"));
  EXPECT_EQ(this->Text("W"), QString("80"));
  EXPECT_EQ(this->Text("G"), QString("220"));
  EXPECT_EQ(this->Text("BasamakSayisi"), QString("8"));
  EXPECT_EQ(this->Get<QPushButton>("AnkrajGirmeMesafesi")->text(), QString("7"));
  EXPECT_EQ(this->Get<QComboBox>("AyakAtimModCBox")->currentIndex(), 1);
  EXPECT_DOUBLE_EQ(gModul()->GetH(), 250);
  EXPECT_DOUBLE_EQ(WallTop(), 270);
  // The file's module is in the dialog's scene.
  EXPECT_EQ(gModul()->GetMapper(), this->Dialog->GetModulMapper());
  for (vkiElemanZelvorTemel* ayak : gModul()->GetFeet())
  {
    EXPECT_FALSE(ayak->GetMesnetKonisi());
  }
  // OK writes the loaded stair values back unchanged.
  this->Click("TamamButton", {});
  EXPECT_DOUBLE_EQ(gModul()->GetStairs()->GetBasamakSayisi(), 8);
  EXPECT_DOUBLE_EQ(gModul()->GetStairs()->GetBasamakBoyu(), 46);
}

// A bare name is the module file's name with ".zmd": the dialog asks before
// it replaces the file of that name, and "No" leaves it as it was.
TEST_F(ModulTasarimi, ABareNameOverAnExistingModuleFileAsks)
{
  QTemporaryDir klasor;
  const QString kule = klasor.filePath("kule.zmd");
  ASSERT_TRUE(this->Click("KaydetButton", { Dosya(kule) }));
  QFile f(kule);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QByteArray once = f.readAll();
  f.close();
  this->Type("H", "250");

  Gorulen soru;
  const Yanit hayirla = [&soru, d = Dosya(klasor.filePath("kule"))](QWidget* w) {
    // The file dialog's question comes inside its accept, in a loop of
    // its own.
    auto* soruya = new QTimer(w);
    QObject::connect(soruya, &QTimer::timeout, [soruya, &soru]() {
      if (auto* m = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
      {
        soruya->stop();
        soru.Metin = m->text();
        m->button(QMessageBox::No)->click();
      }
    });
    soruya->start(10);
    d(w);
    // "No" leaves the file dialog open: the user leaves it.
    static_cast<QDialog*>(w)->reject();
  };
  ASSERT_TRUE(this->Click("KaydetButton", { hayirla }));
  EXPECT_TRUE(soru.Metin.contains("kule.zmd")) << soru.Metin.toStdString();
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), once) << "the file is not replaced";
  EXPECT_FALSE(QFile::exists(klasor.filePath("kule")));
}

TEST_F(ModulTasarimi, FailedSaveSaysSoAndFailedOpenChangesNothing)
{
  QTemporaryDir klasor;
  QFile engel(klasor.filePath("dosya"));
  ASSERT_TRUE(engel.open(QIODevice::WriteOnly));
  engel.close();
  // A folder that is a file: nothing can be written below it.
  Gorulen hata;
  ASSERT_TRUE(this->Click("KaydetButton", { Dosya(klasor.filePath("dosya/m.zmd")), Ok(&hata) }));
  EXPECT_EQ(hata.Baslik, QString("Dosya Hatasi"));
  // It says why: a reason of its own on the line after.
  EXPECT_TRUE(hata.Metin.startsWith(QString("Dosya Oluşturulamadı!\n")) && hata.Metin.count('\n') == 1 &&
    !hata.Metin.endsWith('\n'))
    << hata.Metin.toStdString();

  const QString bozuk = klasor.filePath("bozuk.zmd");
  QFile b(bozuk);
  ASSERT_TRUE(b.open(QIODevice::WriteOnly));
  b.write("bu bir modul dosyasi degil");
  b.close();
  Modul* once = gModul();
  this->Type("H", "250");
  gAnkrajGirmeMesafesi = 3;
  ASSERT_TRUE(this->Click("YukleButton", { Dosya(bozuk), Ok(&hata) }));
  EXPECT_EQ(hata.Baslik, QString("Dosya Hatasi"));
  EXPECT_EQ(hata.Metin, QString::fromUtf8("Dosya yanlış veya bozuk!\ndosya 26 bayt (en az 69 olmalıdır)"));
  EXPECT_EQ(gModul(), once);
  EXPECT_DOUBLE_EQ(gModul()->GetH(), 250);
  EXPECT_DOUBLE_EQ(gAnkrajGirmeMesafesi, 3);
  EXPECT_EQ(this->Text("H"), QString("250"));
}

// A project file chosen with "Modül Aç" begins with a module block too:
// the box says it is a project file and where it opens, and the module
// stays as it was.
TEST_F(ModulTasarimi, AProjectFileSaysWhereItOpens)
{
  QTemporaryDir klasor;
  const QString proje = klasor.filePath("p.zpd");
  QString yazim;
  ASSERT_TRUE(vkiZelvorProjesi::Current()->SaveProject(proje, nullptr, &yazim)) << yazim.toStdString();
  Modul* once = gModul();
  this->Type("H", "250");
  Gorulen hata;
  ASSERT_TRUE(this->Click("YukleButton", { Dosya(proje), Ok(&hata) }));
  EXPECT_EQ(hata.Baslik, QString("Dosya Hatasi"));
  EXPECT_EQ(hata.Metin, QString::fromUtf8("Seçilen Dosya Modül Dosyası Değil!\nBu bir proje dosyası (.zpd), modül "
                                           "değil; \"Dosya\" > \"Proje Aç\" ile açılır."));
  EXPECT_EQ(gModul(), once);
  EXPECT_EQ(this->Text("H"), QString("250"));
}

TEST_F(ModulTasarimi, NoModuleIsOpenedWhileAFacadeHoldsElements)
{
  PlanHattiEkle(gCepheler(), { { 0, 0 }, { 0, 300 }, { 1000, 300 }, { 1000, 0 } });
  gCepheler()->GenerateFacades();
  vkiZelvorCephe* cephe = gCepheler()->GetFacades().front();
  vkiElemanZelvorBoru* boru = vkiElemanZelvorBoru::New();
  cephe->AddElement(boru);
  Modul* once = gModul();
  Gorulen g;
  ASSERT_TRUE(this->Click("YukleButton", { Ok(&g) }));
  EXPECT_EQ(g.Baslik, QString("Uyarı!"));
  EXPECT_EQ(g.Metin,
    QString("Cephede Eleman Varken Modül Yüklenemez!\n Modül Dosyasını Yüklemek İçin Cephe(leri) Temizleyiniz"));
  EXPECT_EQ(gModul(), once);
}

TEST_F(ModulTasarimi, HelpButtonsOpenTheirPagesDirectly)
{
  ASSERT_TRUE(this->Click("YardimButton", {}));
  ASSERT_TRUE(this->Click("ModulIndirButton", {}));
  EXPECT_EQ(this->Sayfalar, (QStringList{ "2.html", "6.html" }));
  const QList<QWidget*> tasarimci{ this->Dialog.get(), this->Dialog.get() };
  EXPECT_EQ(this->SayfaUstleri, tasarimci) << "over the designer";
}
}
