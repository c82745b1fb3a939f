// The unsaved mark follows what the project file keeps, whichever command
// changed it: after each command that changes the document the title
// carries the mark, Ctrl+S writes a file that differs from the one before
// and holds the bytes the project writes as it is, the mark goes, and the
// file opens with the same facades and elements and with the value the
// command gave (every field of a facade's record has its row). Without the
// mark Ctrl+S would write nothing and closing would ask nothing: the change
// would be lost, as a facade's new name was. And the other way round:
// OK in a window that shows the document, with nothing edited, changes
// nothing and marks nothing, however many digits the values have.
#include "KayitliProje.h"

#include "ArdisikYanitlar.h"
#include "CepheMenusu.h"
#include "GirdiYardimcisi.h"
#include "ProjeYanitlari.h"

#include "analysis/vkiKesit.h"
#include "dialogs/vkiModulTasarlaGui.h"
#include "views/vkiCepheDialogGui.h"
#include "scaffold/Zelvor/Dosya/ZelvorDosyaKabi.h"
#include "scaffold/Zelvor/Dosya/vkfZelvorProjectSave.h"
#include "scaffold/Zelvor/Elemanlar/vkiElemanZelvorMerdiven.h"
#include "scaffold/Zelvor/Islem/vkfProcessHandler.h"
#include "scaffold/Zelvor/Modul/ZelvorModulu.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace
{
QString Utf(const char* s)
{
  return QString::fromUtf8(s);
}

/// "Modül Ayarları": H typed as given (the module takes it at once), then
/// "Tamam".
Yanit ModulYuksekligi(const QString& h)
{
  return [=](QWidget* w) {
    auto* d = qobject_cast<vkiModulTasarlaGui*>(w);
    ASSERT_NE(d, nullptr) << "the module designer, not " << w->metaObject()->className();
    Yaz(Bul<QLineEdit>(d, "H"), h);
    QTest::mouseClick(Bul<QPushButton>(d, "TamamButton"), Qt::LeftButton);
  };
}

/// "Modül Ayarları": what `ic` does inside the designer (its own windows
/// answered in turn by `icYanitlar`), then "Tamam".
Yanit ModulTasarimi(std::function<void(QWidget*)> ic, QList<Yanit> icYanitlar = {})
{
  return [=](QWidget* w) {
    auto* d = qobject_cast<vkiModulTasarlaGui*>(w);
    ASSERT_NE(d, nullptr) << "the module designer, not " << w->metaObject()->className();
    {
      SiraliYanitlar sirali(icYanitlar);
      ic(d);
      EXPECT_TRUE(sirali.Bitti()) << "the designer's own windows";
    }
    QTest::mouseClick(Bul<QPushButton>(d, "TamamButton"), Qt::LeftButton);
  };
}

/// "Modül Ayarları": the button clicked, the windows it opens answered in
/// turn, then "Tamam".
Yanit ModulDugmesi(const char* dugme, QList<Yanit> yanitlar)
{
  return ModulTasarimi(
    [dugme](QWidget* d) { QTest::mouseClick(Bul<QPushButton>(d, dugme), Qt::LeftButton); }, std::move(yanitlar));
}

/// A dialog's OK as it was filled; a window it opens is closed and
/// counted as one too many.
Yanit DokunmadanTamam()
{
  return [](QWidget* w) {
    auto* kutu = w->findChild<QDialogButtonBox*>("buttonBox");
    ASSERT_NE(kutu, nullptr) << w->metaObject()->className();
    SiraliYanitlar hicbiri({});
    kutu->button(QDialogButtonBox::Ok)->click();
    EXPECT_TRUE(hicbiri.Bitti()) << "OK opened a window";
  };
}

/// The saved project's Cephe-1 holds a braced scaffold 400 x 200.
class KayitIsareti : public KayitliProje
{
protected:
  void Doldur() override { this->Caprazli(0, 400, 200); }

public:
  /// Deletes an element of Cephe-1 that nothing hangs on, "Evet" to the
  /// question: one entry in the undo history.
  void ElemanSil()
  {
    vkfZelvorAnaEkrani* ekran = this->U()->MainWindow;
    const QVector<vkiElemanTaban*>& elemanlar = this->Cephe(0)->GetElements();
    const auto serbest = std::find_if(elemanlar.rbegin(), elemanlar.rend(),
      [](vkiElemanTaban* e) { return e->GetBagliElemanlar().empty(); });
    ASSERT_NE(serbest, elemanlar.rend());
    ekran->ResetSelection();
    ekran->SelectElement(*serbest);
    SiraliYanitlar soru({ Tus(QMessageBox::Yes) });
    ekran->GetAction(AnaEkranKomutu::ElemanlariSil)->trigger();
    EXPECT_TRUE(soru.Bitti());
  }
};

/// A command run on the window, and its name.
struct Komut
{
  std::string Ad;
  std::function<void(KayitIsareti&)> Calistir;
  /// What the project read back from the file must hold of the change;
  /// nothing more than the facades' elements when empty.
  std::function<void(vkiZelvorProjesi& okunan)> Okunan = {};
};

/// "Cephe Zelvor Ayarları" of Cephe-2 (empty, 600 cm): the fields as the
/// input sets them, then OK; the facade read back as `okunan` checks it.
Komut CepheAlani(
  std::string ad, std::function<void(QWidget*)> girdi, std::function<void(const vkiZelvorCephe&)> okunan)
{
  return { std::move(ad),
    [girdi](KayitIsareti& t) {
      CepheMenusundenSec(t.Pencere(), t.Cephe(1), Utf("Cephe Zelvor Ayarları"), { [girdi](QWidget* w) {
        ASSERT_NE(qobject_cast<vkiCepheDialogGui*>(w), nullptr) << w->metaObject()->className();
        girdi(w);
        Bul<QDialogButtonBox>(w, "buttonBox")->button(QDialogButtonBox::Ok)->click();
      } });
    },
    [okunan](vkiZelvorProjesi& b) { okunan(*b.GetCepheler()->GetFacades().value(1)); } };
}

/// A field of Cephe-2's record that no window sets, changed through the
/// model as the program's own code changes it.
Komut CepheKaydi(
  std::string ad, std::function<void(vkiZelvorCephe&)> degistir, std::function<void(const vkiZelvorCephe&)> okunan)
{
  return { std::move(ad), [degistir](KayitIsareti& t) { degistir(*t.Cephe(1)); },
    [okunan](vkiZelvorProjesi& b) { okunan(*b.GetCepheler()->GetFacades().value(1)); } };
}

/// Types into a line edit of the dialog.
std::function<void(QWidget*)> Alan(const char* ad, const char* metin)
{
  return [=](QWidget* d) { Yaz(Bul<QLineEdit>(d, ad), QString::fromUtf8(metin)); };
}

/// "Makro Özellikleri" on (its fields take input only then), then the input.
std::function<void(QWidget*)> Makro(std::function<void(QWidget*)> girdi)
{
  return [=](QWidget* d) {
    Bul<QGroupBox>(d, "MakroOzellikleriGbox")->setChecked(true);
    girdi(d);
  };
}
void PrintTo(const Komut& k, std::ostream* os)
{
  *os << k.Ad;
}

class BelgeyiDegistiren
  : public KayitIsareti
  , public ::testing::WithParamInterface<Komut>
{
};

TEST_P(BelgeyiDegistiren, MarksTheTitleAndCtrlSWritesAFileThatReopens)
{
  ASSERT_FALSE(this->Isaretli()) << this->W->windowTitle().toStdString();
  const QByteArray once = DosyaIcerigi(this->Yol);
  ASSERT_FALSE(once.isEmpty());

  GetParam().Calistir(*this);
  EXPECT_TRUE(this->Isaretli()) << "the change is marked";
  EXPECT_TRUE(this->W->HasUnsavedChanges());

  Gorulen kutu;
  {
    // A window the save opens (its refusal) is kept and closed.
    QPointer<QTimer> izci = PencereyiYanitla([&kutu](QWidget* w) {
      if (auto* m = qobject_cast<QMessageBox*>(w))
      {
        kutu.Baslik = m->windowTitle();
        kutu.Metin = m->text();
        m->button(QMessageBox::Ok)->click();
      }
    });
    // The action of Ctrl+S (the key's binding is the main window test's).
    this->U()->actionProjeyi_Kaydet->trigger();
    delete izci.data();
  }
  EXPECT_TRUE(kutu.Metin.isEmpty()) << kutu.Baslik.toStdString() << ": " << kutu.Metin.toStdString();
  EXPECT_FALSE(this->Isaretli()) << "saved";
  const QByteArray sonra = DosyaIcerigi(this->Yol);
  EXPECT_NE(sonra, once) << "Ctrl+S wrote the change";
  QByteArray dosyada;
  ASSERT_EQ(ZelvorDosyaKabi::ReadFile(this->Yol, dosyada), ZelvorDosyaKabi::Okuma::Tamam);
  EXPECT_TRUE(dosyada == vkfZelvorProjectSave::WrittenBytes(*vkiZelvorProjesi::Current(), nullptr, true))
    << "the file holds the project as it is";
  vkiZelvorProjesi okunan;
  QString hata;
  ASSERT_TRUE(okunan.OpenProject(this->Yol, nullptr, &hata)) << hata.toStdString();
  if (GetParam().Okunan)
  {
    GetParam().Okunan(okunan);
  }
  EXPECT_EQ(okunan.GetCepheler()->GetFacades().size(), gCepheler()->GetFacades().size());
  for (int i = 0; i < okunan.GetCepheler()->GetFacades().size() && i < gCepheler()->GetFacades().size(); ++i)
  {
    EXPECT_EQ(okunan.GetCepheler()->GetFacades()[i]->GetElements().size(),
      gCepheler()->GetFacades()[i]->GetElements().size())
      << i;
  }
}

// The mark is the title's own, not a star its file's name begins with: a
// project opened from "*p.zpd" showed no mark for a change (the name's star
// was taken for it), and lost the star from its name once saved.
TEST_F(KayitIsareti, AStarInTheFilesNameIsNoMark)
{
  const QString yildizli = this->Klasor.filePath(QStringLiteral("*p.zpd"));
  ASSERT_TRUE(QFile::copy(this->Yol, yildizli));
  this->Calistir(this->U()->actionProje_Ac, { Dosya(yildizli) });
  ASSERT_EQ(this->W->GetProjectFile(), yildizli);
  const QString baslik = this->W->windowTitle();
  EXPECT_TRUE(baslik.startsWith(QStringLiteral("*p.zpd - "))) << baslik.toStdString();
  this->ElemanSil();
  EXPECT_EQ(this->W->windowTitle(), QLatin1Char('*') + baslik);
  this->U()->actionProjeyi_Kaydet->trigger();
  EXPECT_EQ(this->W->windowTitle(), baslik);
}

// The stairs' exact colour of the default catalogue, shown as (255, 94, 0).
constexpr double MerdivenRengi[3] = { 1.0, 0.37, 0.0 };

/// The project of KayitIsareti with values of more digits than the windows
/// show, each where a window shows it, saved without a mark.
class UzunBasamaklar : public KayitIsareti
{
protected:
  void SetUp() override
  {
    this->KayitIsareti::SetUp();
    vkiZelvorProjesi* belge = vkiZelvorProjesi::Current();
    vkiElemanlarZelvor::ZelvorModulu* modul = gModul();
    modul->SetH(200.1234567);
    vkiElemanZelvorMerdiven* merdiven = modul->GetStairs();
    ASSERT_NE(merdiven, nullptr);
    merdiven->SetBasamakBoyu(46.1234567);
    merdiven->SetKirisYuksekligi(4.123456789);
    ASSERT_EQ(std::vector<double>(merdiven->GetColor(), merdiven->GetColor() + 3),
      std::vector<double>(MerdivenRengi, MerdivenRengi + 3));
    ASSERT_TRUE(modul->AddConnectionLevel(100.1234567));
    belge->AnkrajGirmeMesafesi = 10.1234567;
    // Not the first of the round sections by name ("Ø12" comes first).
    belge->AnkrajKesiti = belge->Kesitler.at(1);
    vkiZelvorCephe* cephe = this->Cephe(1);
    cephe->SetReferenceDistance(12.3456789);
    cephe->SetBaseHeight(7.654321987);
    cephe->SetWallDistance(30.1234567);
    this->Cephe(0)->GetElements().back()->SetBirlesimSekli(2);
    gCepheler()->SetBuildingHeight(gCepheler()->GetBuildingHeight() + 0.1234567);
    ProjeDegerleri d = belge->Degerler;
    d.HareketliYuk = 0.2123456789;
    d.HareketliYukKatYukleme = 50.123456789;
    d.ABg = 12.3456789;
    d.ABn = 7.7777777;
    d.Phi = d.ABn / d.ABg;
    d.KonumKatsayisi = 0.3333333333; // typed, not the ratio's
    d.CfDik = 1.23456789;
    d.CfParalel = 0.987654321;
    d.RuzgarBasinci = 0.0512345678;
    belge->SetDegerler(d);
    // Sizes that come back otherwise through mm: 3.84249563 x 10 / 10 is
    // 3.8424956300000006, 0.23890263 x 10 / 10 is 0.23890263000000003.
    vkiKesit* boru = belge->Kesitler.at(1)->GetKesit();
    boru->SetYariCap(3.84249563);
    boru->SetEtKalinligi(0.23890263);
    belge->Degisti();
    this->U()->actionProjeyi_Kaydet->trigger();
    ASSERT_FALSE(this->Isaretli());
  }
};

class DokunulmadanTamam
  : public UzunBasamaklar
  , public ::testing::WithParamInterface<Komut>
{
};

TEST_P(DokunulmadanTamam, ChangesNothingAndMarksNothing)
{
  vkiZelvorProjesi& belge = *vkiZelvorProjesi::Current();
  const QByteArray once = vkfZelvorProjectSave::WrittenBytes(belge, nullptr, true);
  QByteArray dosyada;
  ASSERT_EQ(ZelvorDosyaKabi::ReadFile(this->Yol, dosyada), ZelvorDosyaKabi::Okuma::Tamam);
  ASSERT_TRUE(dosyada == once) << "the file holds the project";
  const int adimlar = this->W->GetProcessHandler()->GetNumberOfEntries();

  GetParam().Calistir(*this);
  // As a save does, the selection's colours go first.
  this->U()->MainWindow->SecimleriGeriAl();
  EXPECT_FALSE(this->Isaretli()) << this->W->windowTitle().toStdString();
  EXPECT_FALSE(this->W->HasUnsavedChanges());
  EXPECT_TRUE(vkfZelvorProjectSave::WrittenBytes(belge, nullptr, true) == once)
    << "what the file would keep is as it was";
  EXPECT_EQ(this->W->GetProcessHandler()->GetNumberOfEntries(), adimlar) << "no step recorded";
  EXPECT_EQ(gModul()->GetH(), 200.1234567);
  EXPECT_EQ(gModul()->GetStairs()->GetBasamakBoyu(), 46.1234567);
  const double* renk = gModul()->GetStairs()->GetColor();
  EXPECT_EQ(std::vector<double>(renk, renk + 3), std::vector<double>(MerdivenRengi, MerdivenRengi + 3));
}

INSTANTIATE_TEST_SUITE_P(Pencereler, DokunulmadanTamam,
  ::testing::Values(
    Komut{ "ModuleDesigner",
      [](KayitIsareti& t) { t.Calistir(t.U()->action_Modul_Ayarlari, { ModulTasarimi([](QWidget*) {}) }); } },
    Komut{ "ModuleDesignerConnectionLevel",
      [](KayitIsareti& t) {
        t.Calistir(t.U()->action_Modul_Ayarlari, { ModulDugmesi("DegistirButton", { Tamam() }) });
      } },
    Komut{ "ModuleDesignerAnchorDistance",
      [](KayitIsareti& t) {
        t.Calistir(t.U()->action_Modul_Ayarlari,
          { ModulDugmesi("AnkrajGirmeMesafesiButton", { Tus(QMessageBox::Yes), Tamam() }) });
      } },
    Komut{ "ModuleDesignerAnchorSection",
      [](KayitIsareti& t) {
        t.Calistir(t.U()->action_Modul_Ayarlari, { ModulDugmesi("AnkrajKesitiButton", { Tamam() }) });
        EXPECT_EQ(gAnkrajKesiti, vkiZelvorProjesi::Current()->Kesitler.at(1));
      } },
    Komut{ "FacadeFill",
      [](KayitIsareti& t) {
        CepheMenusundenSec(t.Pencere(), t.Cephe(1), Utf("Cephe Zelvor Ayarları"), { DokunmadanTamam() });
      } },
    Komut{ "FacadeLayoutAsksNothing",
      [](KayitIsareti& t) { t.Calistir(t.U()->actionCephe_Ayarlari, { DokunmadanTamam() }); } },
    Komut{ "ProjectValues",
      [](KayitIsareti& t) { t.Calistir(t.U()->action_Proje_Ayarlar, { DokunmadanTamam() }); } },
    Komut{ "SectionLibraryChange",
      [](KayitIsareti& t) {
        t.Calistir(t.U()->action_Kesit_Ayarlari, { [](QWidget* d) {
          Isaretle(Bul<QRadioButton>(d, "KesitDegistirSil"));
          Bul<QComboBox>(d, "MevcutKesitler")->setCurrentIndex(1);
          ASSERT_EQ(Bul<QLineEdit>(d, "KesitIsmi")->text(), Utf("Ø48X3"));
          {
            SiraliYanitlar bilgi({ Tus(QMessageBox::Ok) });
            QTest::mouseClick(Bul<QPushButton>(d, "EkleDegistirButton"), Qt::LeftButton);
            EXPECT_TRUE(bilgi.Bitti());
          }
          QTest::mouseClick(Bul<QPushButton>(d, "pushButton"), Qt::LeftButton);
        } });
      } },
    Komut{ "JointAsItIs",
      [](KayitIsareti& t) {
        vkfZelvorAnaEkrani* ekran = t.U()->MainWindow;
        const QVector<vkiElemanTaban*>& elemanlar = t.Cephe(0)->GetElements();
        const auto mafsalli = std::find_if(
          elemanlar.begin(), elemanlar.end(), [](vkiElemanTaban* e) { return e->GetBirlesimSekli() != nullptr; });
        ASSERT_NE(mafsalli, elemanlar.end());
        ekran->ResetSelection();
        ekran->SelectElement(*mafsalli);
        t.Calistir(ekran->GetAction(AnaEkranKomutu::MafsalDegisimi), { Tamam() });
      } }),
  [](const auto& info) { return info.param.Ad; });

// A new project's module, saved, is the module the designer shows: its
// first OK with nothing edited writes nothing new.
TEST_F(KayitIsareti, ANewProjectsDesignerLeftAsItIsMarksNothing)
{
  const QString yeni = this->Klasor.filePath(QStringLiteral("yeni.zpd"));
  this->Calistir(this->U()->actionYeni_Proje,
    { Dosya(yeni), Degerler(QStringLiteral("Yeni")), Yerlesim(QStringLiteral("1000"), QStringLiteral("600")) });
  ASSERT_EQ(this->W->GetProjectFile(), yeni);
  this->U()->actionProjeyi_Kaydet->trigger();
  ASSERT_FALSE(this->Isaretli());
  vkiZelvorProjesi& belge = *vkiZelvorProjesi::Current();
  const QByteArray once = vkfZelvorProjectSave::WrittenBytes(belge, nullptr, true);
  this->Calistir(this->U()->action_Modul_Ayarlari, { ModulTasarimi([](QWidget*) {}) });
  EXPECT_FALSE(this->Isaretli());
  EXPECT_TRUE(vkfZelvorProjectSave::WrittenBytes(belge, nullptr, true) == once);
}

// Typing the module's width alone changes the width alone: the height and
// the stairs keep every digit, the colour its exact components, and the
// plan (of origin (0, 0), as a file may hold it) stays where it is.
TEST_F(UzunBasamaklar, TheModuleWidthAloneChangesTheWidthAlone)
{
  const auto cizgiler = []() {
    std::vector<double> v;
    for (const vkiZelvorCephe* c : gCepheler()->GetFacades())
    {
      v.insert(v.end(), { c->GetP1()[0], c->GetP1()[1], c->GetP2()[0], c->GetP2()[1] });
    }
    return v;
  };
  const std::vector<double> plan = cizgiler();
  this->Calistir(this->U()->action_Modul_Ayarlari,
    { ModulTasarimi([](QWidget* d) { Yaz(Bul<QLineEdit>(d, "W"), QStringLiteral("75")); }) });
  vkiElemanlarZelvor::ZelvorModulu* modul = gModul();
  EXPECT_EQ(modul->GetW(), 75);
  EXPECT_EQ(modul->GetH(), 200.1234567);
  EXPECT_EQ(modul->GetG(), 200);
  EXPECT_EQ(modul->GetStairs()->GetBasamakBoyu(), 46.1234567);
  EXPECT_EQ(modul->GetStairs()->GetKirisYuksekligi(), 4.123456789);
  const double* renk = modul->GetStairs()->GetColor();
  EXPECT_EQ(std::vector<double>(renk, renk + 3), std::vector<double>(MerdivenRengi, MerdivenRengi + 3));
  EXPECT_TRUE(this->Isaretli()) << "the width changed";
  EXPECT_EQ(gCepheler()->GetOrigin()[0], 0.0);
  EXPECT_EQ(gCepheler()->GetOrigin()[1], 0.0);
  EXPECT_EQ(cizgiler(), plan) << "the facades keep their lines";
}

// A selection paints its elements red and gives each its colour back: the
// colour is in the file, and what comes back is the very colour it had.
// The stairs' (1, 0.37, 0) came back as (1, 94 / 255, 0), a change of the
// document that nothing marked: the file no longer held the document.
TEST_F(KayitIsareti, ASelectionGivenBackChangesNoByteOfTheProject)
{
  vkiElemanTaban* e = this->Cephe(0)->GetElements().front();
  e->SetColor(1.0, 0.37, 0.0);
  this->W->SetTitleMark('*');
  this->U()->actionProjeyi_Kaydet->trigger();
  ASSERT_FALSE(this->Isaretli());
  QByteArray dosyada;
  ASSERT_EQ(ZelvorDosyaKabi::ReadFile(this->Yol, dosyada), ZelvorDosyaKabi::Okuma::Tamam);

  vkfZelvorAnaEkrani* ekran = this->U()->MainWindow;
  ekran->SelectElement(e);
  EXPECT_EQ(e->GetColor()[1], 0.0) << "painted red";
  ekran->ResetSelection();
  EXPECT_EQ(e->GetColor()[1], 0.37);
  EXPECT_FALSE(this->Isaretli());
  EXPECT_TRUE(vkfZelvorProjectSave::WrittenBytes(*vkiZelvorProjesi::Current(), nullptr, true) == dosyada)
    << "the file holds the project as it is";
}

INSTANTIATE_TEST_SUITE_P(Komutlar, BelgeyiDegistiren,
  ::testing::Values(
    Komut{ "ProjectValues",
      [](KayitIsareti& t) { t.Calistir(t.U()->action_Proje_Ayarlar, { Degerler(QStringLiteral("Baska Is")) }); } },
    Komut{ "DesignCode",
      [](KayitIsareti& t) { t.Calistir(t.U()->actionYonetmelik_Ayarlar, { Metin(QStringLiteral("ADS 98")) }); } },
    Komut{ "FacadeLayout",
      [](KayitIsareti& t) {
        t.Calistir(t.U()->actionCephe_Ayarlari, { SoruluYerlesim(QStringLiteral("1200"), QStringLiteral("600")) });
      } },
    Komut{ "FacadeFill",
      [](KayitIsareti& t) {
        CepheMenusundenSec(t.Pencere(), t.Cephe(1), Utf("Cephe Zelvor Ayarları"),
          { Doldur(QStringLiteral("2"), QStringLiteral("1")) });
      } },
    Komut{ "FacadeCleared",
      [](KayitIsareti& t) {
        CepheMenusundenSec(t.Pencere(), t.Cephe(0), Utf("Cepheyi Temizle"), { Tus(QMessageBox::Yes) });
      } },
    Komut{ "ElementDeleted", [](KayitIsareti& t) { t.ElemanSil(); } },
    Komut{ "ModuleDesigner",
      [](KayitIsareti& t) { t.Calistir(t.U()->action_Modul_Ayarlari, { ModulYuksekligi(QStringLiteral("190")) }); } },
    Komut{ "SectionLibrary",
      [](KayitIsareti& t) { t.Calistir(t.U()->action_Kesit_Ayarlari, { KesitEkle(Utf("Yeni Boru")) }); } },
    // Every field of a facade's record. A name alone lays nothing anew:
    // nothing but the facade's own setter tells of it.
    CepheAlani("FacadeRenamed", Alan("CepheIsmi", "Kuzey Cephesi"),
      [](const vkiZelvorCephe& c) { EXPECT_EQ(c.GetName(), Utf("Kuzey Cephesi")); }),
    CepheAlani("FacadeColumns", Alan("ZelvorGenislik", "2"),
      [](const vkiZelvorCephe& c) { EXPECT_EQ(c.GetColumnCount(), 2); }),
    CepheAlani("FacadeRows", Alan("ZelvorYukseklik", "3"), [](const vkiZelvorCephe& c) { EXPECT_EQ(c.GetRowCount(), 3); }),
    CepheAlani("FacadeReferenceDistance", Alan("ReferansUzaklik", "46.1234567"),
      [](const vkiZelvorCephe& c) { EXPECT_EQ(c.GetReferenceDistance(), 46.1234567); }),
    // A refill after the open lays the scaffold at the height read.
    CepheAlani("FacadeBaseHeight", Alan("YerdenYukseklik", "55"),
      [](const vkiZelvorCephe& c) { EXPECT_EQ(c.GetBaseHeight(), 55.0); }),
    CepheAlani("FacadeWallDistance", Alan("CepheyeUzaklik", "30.5"),
      [](const vkiZelvorCephe& c) { EXPECT_EQ(c.GetWallDistance(), 30.5); }),
    CepheAlani("FacadeStaggeredAnchors",
      Makro([](QWidget* d) { Isaretle(Bul<QCheckBox>(d, "AnkrajlarSasirtmali")); }),
      [](const vkiZelvorCephe& c) { EXPECT_TRUE(c.GetStaggeredAnchors()); }),
    CepheAlani("FacadeBracingSystem",
      Makro([](QWidget* d) { Bul<QComboBox>(d, "CaprazSistemiCBox")->setCurrentIndex(3); }),
      [](const vkiZelvorCephe& c) { EXPECT_EQ(c.GetBracingSystem(), 3); }),
    CepheAlani("FacadeDiagonalMacro", Makro(Alan("CaprazSirasiLEdit", "2-//")),
      [](const vkiZelvorCephe& c) { EXPECT_EQ(c.GetDiagonalMacro(), QStringLiteral("2-//")); }),
    CepheAlani("FacadeLengthExceptions", Makro(Alan("ModulBoyustisnaLEdit", "2-150")),
      [](const vkiZelvorCephe& c) { EXPECT_EQ(c.GetLengthExceptions(), QStringLiteral("2-150")); }),
    CepheAlani("FacadeStairsMacro", Makro(Alan("MerdivenSiraLEdit", "1")),
      [](const vkiZelvorCephe& c) { EXPECT_EQ(c.GetStairsMacro(), QStringLiteral("1")); }),
    // The dialog takes an anchor step only for a module with anchors, which
    // the default catalogue's is not.
    CepheKaydi("FacadeAnchorStep", [](vkiZelvorCephe& c) { c.SetAnchorStep(2); },
      [](const vkiZelvorCephe& c) { EXPECT_EQ(c.GetAnchorStep(), 2); }),
    // The parts of a sloped facade are laid with it; a file keeps it.
    CepheKaydi("FacadeWallDistanceOverride", [](vkiZelvorCephe& c) { c.SetWallDistanceOverride(12.5); },
      [](const vkiZelvorCephe& c) { EXPECT_EQ(c.GetWallDistanceOverride(), 12.5); }),
    // The line is made from the outline when a file is read; the record's
    // line finds the facade it belongs to, and the file holds it.
    CepheKaydi("FacadeLine",
      [](vkiZelvorCephe& c) { c.SetLine(c.GetP1()[0], c.GetP1()[1], c.GetP2()[0] + 0.5, c.GetP2()[1]); },
      [](const vkiZelvorCephe&) {})),
  [](const auto& info) { return info.param.Ad; });
}
