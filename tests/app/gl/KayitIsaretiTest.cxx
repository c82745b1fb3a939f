// The unsaved mark follows what the project file keeps, whichever command
// changed it: after each command that changes the document the title
// carries the mark, Ctrl+S writes a file that differs from the one before
// and holds the bytes the project writes as it is, the mark goes, and the
// file opens with the same facades and elements and with the value the
// command gave (every field of a facade's record has its row). Without the
// mark Ctrl+S would write nothing and closing would ask nothing: the change
// would be lost, as a facade's new name was.
#include "AnalizPenceresi.h"

#include "ArdisikYanitlar.h"
#include "CepheMenusu.h"
#include "GirdiYardimcisi.h"
#include "ProjeYanitlari.h"

#include "dialogs/vkiModulTasarlaGui.h"
#include "views/vkiCepheDialogGui.h"
#include "scaffold/Zelvor/Dosya/ZelvorDosyaKabi.h"
#include "scaffold/Zelvor/Dosya/vkfZelvorProjectSave.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include <algorithm>
#include <functional>
#include <ostream>
#include <string>

namespace
{
QString Utf(const char* s)
{
  return QString::fromUtf8(s);
}

QByteArray DosyaIcerigi(const QString& yol)
{
  QFile f(yol);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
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

/// A main window over a project with the default catalogue, saved to
/// p.zpd without a mark: Cephe-1 holds a braced scaffold 400 x 200.
class KayitIsareti : public AnalizPenceresi
{
protected:
  void SetUp() override
  {
    this->AnalizPenceresi::SetUp();
    InitGlobalProjectDefaults();
    this->Caprazli(0, 400, 200);
    this->W->RefreshProjectView();
    this->Yol = this->Klasor.filePath(QStringLiteral("p.zpd"));
    this->Calistir(this->U()->actionProjeyi_Farkli_Kaydet, { Dosya(this->Yol) });
    ASSERT_TRUE(QFile::exists(this->Yol));
  }
  void TearDown() override
  {
    ReleaseGlobalProjectDefaults();
    this->AnalizPenceresi::TearDown();
  }

public:
  using AnalizPenceresi::Cephe;
  using AnalizPenceresi::U;
  /// Triggers the action with the answers for the windows it opens; every
  /// answer is given and no other window comes.
  void Calistir(QAction* eylem, QList<Yanit> yanitlar)
  {
    SiraliYanitlar sirali(std::move(yanitlar));
    eylem->trigger();
    EXPECT_TRUE(sirali.Bitti()) << eylem->objectName().toStdString();
  }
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
  vkiMainWindow* Pencere() const { return this->W.get(); }
  bool Isaretli() const { return this->W->windowTitle().startsWith(QLatin1Char('*')); }

  QTemporaryDir Klasor;
  QString Yol;
};

struct DegistirenKomut
{
  std::string Ad;
  std::function<void(KayitIsareti&)> Calistir;
  /// What the project read back from the file must hold of the change;
  /// nothing more than the facades' elements when empty.
  std::function<void(vkiZelvorProjesi& okunan)> Okunan = {};
};

/// "Cephe Zelvor Ayarları" of Cephe-2 (empty, 600 cm): the fields as the
/// input sets them, then OK; the facade read back as `okunan` checks it.
DegistirenKomut CepheAlani(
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
DegistirenKomut CepheKaydi(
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
void PrintTo(const DegistirenKomut& k, std::ostream* os)
{
  *os << k.Ad;
}

class BelgeyiDegistiren
  : public KayitIsareti
  , public ::testing::WithParamInterface<DegistirenKomut>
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
    DegistirenKomut{ "ProjectValues",
      [](KayitIsareti& t) { t.Calistir(t.U()->action_Proje_Ayarlar, { Degerler(QStringLiteral("Baska Is")) }); } },
    DegistirenKomut{ "DesignCode",
      [](KayitIsareti& t) { t.Calistir(t.U()->actionYonetmelik_Ayarlar, { Metin(QStringLiteral("ADS 98")) }); } },
    DegistirenKomut{ "FacadeLayout",
      [](KayitIsareti& t) {
        t.Calistir(t.U()->actionCephe_Ayarlari, { SoruluYerlesim(QStringLiteral("1200"), QStringLiteral("600")) });
      } },
    DegistirenKomut{ "FacadeFill",
      [](KayitIsareti& t) {
        CepheMenusundenSec(t.Pencere(), t.Cephe(1), Utf("Cephe Zelvor Ayarları"),
          { Doldur(QStringLiteral("2"), QStringLiteral("1")) });
      } },
    DegistirenKomut{ "FacadeCleared",
      [](KayitIsareti& t) {
        CepheMenusundenSec(t.Pencere(), t.Cephe(0), Utf("Cepheyi Temizle"), { Tus(QMessageBox::Yes) });
      } },
    DegistirenKomut{ "ElementDeleted", [](KayitIsareti& t) { t.ElemanSil(); } },
    DegistirenKomut{ "ModuleDesigner",
      [](KayitIsareti& t) { t.Calistir(t.U()->action_Modul_Ayarlari, { ModulYuksekligi(QStringLiteral("190")) }); } },
    DegistirenKomut{ "SectionLibrary",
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
