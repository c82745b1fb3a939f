// The project as one document: the program-wide names reach the current
// document, the one reset empties all of it (no entry of a module or a
// setting outlives the library it came from), a new project replaces the
// content and keeps the mappers and the history object, and a document
// that is not current never touches the current one.
#include "GenelNesnelerFixture.h"

#include "toolkit/Core/Vtk/vkfSpeedyPolyDataMapper.h"
#include "Proje/KesitKaydi.h"
#include "Proje/vkiZelvorProjesi.h"
#include "Zelvor/Cephe/vkiZelvorCephe.h"
#include "Zelvor/Cephe/vkiZelvorCepheler.h"
#include "Zelvor/Islem/vkfProcessHandler.h"
#include "Zelvor/Modul/VarsayilanKatalog.h"
#include "Zelvor/Modul/ZelvorModulu.h"
#include "analysis/vkiKesit.h"
#include "analysis/vkiMalzeme.h"
#include "analysis/vkiYukCesiti.h"

#include <QTemporaryDir>

#include <vtkSmartPointer.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace
{
class ZelvorProjesi : public GenelNesnelerFixture
{
protected:
  void TearDown() override
  {
    gCepheler()->SetMapper(nullptr);
    gModul()->SetMapper(nullptr);
    GenelNesnelerFixture::TearDown();
  }

  // Fixture members, so they outlive TearDown, which takes them from the
  // collection and the module (neither holds a reference).
  vtkSmartPointer<vkfSpeedyPolyDataMapper> Cizici = vtkSmartPointer<vkfSpeedyPolyDataMapper>::New();
  vtkSmartPointer<vkfSpeedyPolyDataMapper> ModulCizici = vtkSmartPointer<vkfSpeedyPolyDataMapper>::New();

  // Four facades from a rectangle, the first filled with modules.
  static void Bina()
  {
    vkiZelvorCepheler* c = gCepheler();
    c->AddOutlineSegment(0, 0, 0, 600, 0);
    c->AddOutlineSegment(0, 600, 1000, 600, 0);
    c->AddOutlineSegment(1000, 600, 1000, 0, 0);
    c->SetBuildingHeight(400);
    c->GenerateFacades();
    vkiZelvorCephe* cephe = c->GetFacades().first();
    cephe->SetRowCount(2);
    cephe->SetColumnCount(2);
    cephe->PlaceModules();
  }
};

TEST_F(ZelvorProjesi, TheProgramWideNamesReachTheCurrentDocument)
{
  vkiZelvorProjesi* belge = vkiZelvorProjesi::Current();
  EXPECT_EQ(&gKesitler, &belge->Kesitler);
  EXPECT_EQ(&gMalzemeler, &belge->Malzemeler);
  EXPECT_EQ(&gProjeDegerleri, &belge->Degerler);
  EXPECT_EQ(&gAnkrajKesiti, &belge->AnkrajKesiti);
  EXPECT_EQ(&gAnkrajGirmeMesafesi, &belge->AnkrajGirmeMesafesi);
  EXPECT_EQ(&gAyakAtimModu, &belge->AyakAtimModu);
  EXPECT_EQ(&gYukCesitleri, &belge->YukCesitleri);
  EXPECT_EQ(gModul(), belge->GetModul());
  EXPECT_EQ(gCepheler(), belge->GetCepheler());
  EXPECT_EQ(gModul()->GetProje(), belge);
  EXPECT_EQ(gCepheler()->GetProje(), belge);
}

// Under the sanitizer build a module or an anchor setting that kept an entry
// of the library reset away shows as a use after free.
TEST_F(ZelvorProjesi, ResetThenCatalogueThenResetLeavesNothingBehind)
{
  for (int round = 0; round < 3; ++round)
  {
    InitGlobalProjectDefaults();
    ASSERT_EQ(gKesitler.size(), 3);
    ASSERT_EQ(gMalzemeler.size(), 4);
    EXPECT_EQ(gModul()->GetSectionRecord(), gKesitler.at(1));
    EXPECT_EQ(gAnkrajKesiti, gKesitler.at(0));
    Bina();
    gYukCesitleri = gCepheler()->GetFacades().first()->GetYukCesitleri();
    vkiKesit* kesit = gKesitler.at(1)->GetKesit();
    kesit->Register(); // outlives the library

    ResetGenelNesneler();
    EXPECT_TRUE(gKesitler.isEmpty());
    EXPECT_TRUE(gMalzemeler.isEmpty());
    EXPECT_EQ(gAnkrajKesiti, nullptr);
    EXPECT_EQ(gAnkrajGirmeMesafesi, 0.0);
    EXPECT_EQ(gYukCesitleri.Get(), nullptr);
    EXPECT_EQ(gModul()->GetSectionRecord(), nullptr);
    EXPECT_EQ(gModul()->GetPlateSectionRecord(), nullptr);
    EXPECT_EQ(gModul()->GetStairs(), nullptr);
    EXPECT_TRUE(gCepheler()->GetFacades().isEmpty());
    EXPECT_TRUE(gCepheler()->GetOutline().empty());
    EXPECT_FALSE(vkiZelvorProjesi::Current()->IsCatalogueFilled());
    EXPECT_EQ(kesit->GetReferenceCount(), 1) << "a holder of the library's section survived";
    kesit->UnRegister();
    // The module works with the next library, never the old one.
    InitGlobalProjectDefaults();
    gModul()->SetSectionRecord(gKesitler.at(2), true);
    ResetGenelNesneler();
  }
}

TEST_F(ZelvorProjesi, NewProjectKeepsMappersAndHistoryAndEmptiesTheRest)
{
  InitGlobalProjectDefaults();
  vkfSpeedyPolyDataMapper* cizici = this->Cizici;
  vkfSpeedyPolyDataMapper* modulCizici = this->ModulCizici;
  gCepheler()->SetMapper(cizici);
  Bina();
  gModul()->SetMapper(modulCizici); // placing modules takes the template's away
  vkiZelvorProjesi* belge = vkiZelvorProjesi::Current();
  vkfProcessHandler* history = belge->GetIslemler();
  vkiElemanTaban* e = gCepheler()->GetFacades().first()->GetElements().first();
  history->ProcessAddWithValue(ProcessKind::SwapRecord, e, 1);
  gProjeDegerleri.IsinAdi = QStringLiteral("Okul");
  const QVector<KesitKaydi*> eski = gKesitler;
  ASSERT_GT(cizici->GetNumberOfInputs(), 0);

  vkiZelvorCepheler* cepheler = gCepheler();
  belge->NewProject();
  EXPECT_EQ(gCepheler(), cepheler) << "the collection the windows hold was replaced";
  EXPECT_EQ(belge->GetIslemler(), history);
  EXPECT_EQ(history->GetNumberOfEntries(), 0);
  EXPECT_TRUE(gCepheler()->GetFacades().isEmpty());
  EXPECT_EQ(gCepheler()->GetMapper(), cizici);
  EXPECT_EQ(gModul()->GetMapper(), modulCizici);
  EXPECT_EQ(cizici->GetNumberOfInputs(), 0) << "the old facades' solids are still drawn";
  EXPECT_TRUE(gProjeDegerleri.IsinAdi.isEmpty());
  ASSERT_EQ(gKesitler.size(), 3);
  for (KesitKaydi* k : gKesitler)
  {
    EXPECT_FALSE(eski.contains(k)) << "an entry of the old project";
  }
  EXPECT_EQ(gModul()->GetSectionRecord(), gKesitler.at(1));
}

/// Keeps every module a document told it of and, for a module (not null),
/// the one the document held at that moment.
struct ModulKulagi : vkiModulIzleyicisi
{
  explicit ModulKulagi(vkiZelvorProjesi& belge)
    : Belge(belge)
  {
    this->Dinle(&belge.GetModulIzleyicileri());
  }
  void ModulDegisti(vkiElemanlarZelvor::ZelvorModulu* modul) override
  {
    this->Duyulan.push_back(modul);
    this->Tutulan.push_back(modul ? this->Belge.GetModul() : nullptr);
  }
  vkiZelvorProjesi& Belge;
  std::vector<vkiElemanlarZelvor::ZelvorModulu*> Duyulan;
  std::vector<vkiElemanlarZelvor::ZelvorModulu*> Tutulan;
};

struct ModulDegisimi
{
  const char* Ad;
  void (*Yap)(vkiZelvorProjesi& belge);
};

void PrintTo(const ModulDegisimi& d, std::ostream* os)
{
  *os << d.Ad;
}

class ModulDuyurusu
  : public ZelvorProjesi
  , public ::testing::WithParamInterface<ModulDegisimi>
{
};

// Whatever puts another module in the document's place tells its listeners
// once, with the module it holds from then on.
TEST_P(ModulDuyurusu, TellsTheListenersOfTheNewModuleOnce)
{
  InitGlobalProjectDefaults();
  vkiZelvorProjesi* belge = vkiZelvorProjesi::Current();
  vkiElemanlarZelvor::ZelvorModulu* eski = belge->GetModul();
  ModulKulagi kulak(*belge);
  GetParam().Yap(*belge);
  ASSERT_EQ(kulak.Duyulan.size(), 1u);
  EXPECT_NE(kulak.Duyulan[0], eski);
  EXPECT_EQ(kulak.Duyulan[0], belge->GetModul());
  EXPECT_EQ(kulak.Tutulan[0], kulak.Duyulan[0]) << "told while the document held another";
}

INSTANTIATE_TEST_SUITE_P(ZelvorProjesi, ModulDuyurusu,
  ::testing::Values(ModulDegisimi{ "NewProject", [](vkiZelvorProjesi& b) { b.NewProject(); } },
    ModulDegisimi{ "ModuleTaken",
      [](vkiZelvorProjesi& b) {
        vkiZelvorProjesi okunan;
        okunan.FillCatalogue();
        b.TakeModule(okunan);
      } },
    ModulDegisimi{ "Exchanged",
      [](vkiZelvorProjesi& b) {
        vkiZelvorProjesi diger;
        diger.GetModul();
        b.Swap(diger);
      } }),
  [](const auto& info) { return std::string(info.param.Ad); });

// The module a document makes on first use is told, and so is its going
// with the document (null).
TEST_F(ZelvorProjesi, AModuleMadeOrGoneWithTheDocumentIsTold)
{
  auto belge = std::make_unique<vkiZelvorProjesi>();
  ModulKulagi kulak(*belge);
  vkiElemanlarZelvor::ZelvorModulu* ilk = belge->GetModul();
  EXPECT_EQ(belge->GetModul(), ilk);
  belge.reset();
  EXPECT_EQ(kulak.Duyulan, (std::vector<vkiElemanlarZelvor::ZelvorModulu*>{ ilk, nullptr }));
  EXPECT_EQ(kulak.GetDinlenen(), nullptr) << "the document let it go";
}

TEST_F(ZelvorProjesi, ADocumentThatIsNotCurrentBuildsWithItsOwnLibraryAndSettings)
{
  InitGlobalProjectDefaults();
  const QVector<KesitKaydi*> library = gKesitler;
  const QString uses = [] {
    QStringList s;
    for (const KesitKaydi* k : gKesitler)
    {
      s << QString::number(k->KullanimSayisi);
    }
    return s.join(' ');
  }();
  {
    vkiZelvorProjesi belge;
    belge.FillCatalogue();
    belge.AnkrajGirmeMesafesi = 7;
    belge.GetCepheler()->AddOutlineSegment(0, 0, 0, 600, 0);
    belge.GetCepheler()->AddOutlineSegment(0, 600, 1000, 600, 0);
    belge.GetCepheler()->GenerateFacades();
    vkiZelvorCephe* cephe = belge.GetCepheler()->GetFacades().first();
    cephe->SetRowCount(1);
    cephe->SetColumnCount(1);
    cephe->SetAnchorStep(1);
    cephe->PlaceModules();
    QSet<KesitKaydi*> kullanilan;
    belge.GetCepheler()->CollectCountedEntries(kullanilan);
    ASSERT_FALSE(kullanilan.isEmpty());
    for (KesitKaydi* k : kullanilan)
    {
      EXPECT_TRUE(belge.Kesitler.contains(k)) << "a use counted in another document's library";
    }
  }
  EXPECT_EQ(gKesitler, library);
  QStringList s;
  for (const KesitKaydi* k : gKesitler)
  {
    s << QString::number(k->KullanimSayisi);
  }
  EXPECT_EQ(s.join(' '), uses);
  EXPECT_EQ(gAnkrajGirmeMesafesi, 0.0);
  EXPECT_TRUE(gCepheler()->GetFacades().isEmpty());
}

TEST_F(ZelvorProjesi, AnEntryNoLibraryListsGoesWithItsLastUser)
{
  InitGlobalProjectDefaults();
  vkiKesit* kesit = vkiKesit::New();
  KesitKaydi* kayit = AddSectionRecord(kesit, gMalzemeler.at(0), QColor(1, 2, 3));
  kayit->KullanimiArtir(); // a user
  EXPECT_FALSE(KesitKaydi::KullanimiAzalt(kayit)) << "a listed entry went";
  kayit->KullanimiArtir();
  gKesitler.removeOne(kayit); // taken out of the library while in use
  EXPECT_FALSE(KesitKaydi::KullanimiAzalt(kayit)); // the library's share ends
  EXPECT_EQ(kesit->GetReferenceCount(), 2);
  EXPECT_TRUE(KesitKaydi::KullanimiAzalt(kayit)) << "the last user left an unlisted entry behind";
  EXPECT_EQ(kesit->GetReferenceCount(), 1);
  kesit->UnRegister();
}
}

// A project read from a file brings its own library, module and anchor
// settings. Every window asks for the default catalogue when it is made
// (the section library, the module designer, the views): after a read that
// adds no default entries beside the file's and leaves the module's
// sections and the anchor settings as read.
TEST_F(ZelvorProjesi, AProjectReadFromAFileKeepsItsLibraryWhenAWindowAsksForTheCatalogue)
{
  InitGlobalProjectDefaults();
  Bina();
  gAnkrajGirmeMesafesi = 12.5;
  QTemporaryDir klasor;
  ASSERT_TRUE(klasor.isValid());
  const QString dosya = klasor.filePath("p.zpd");
  QString hata;
  ASSERT_TRUE(vkiZelvorProjesi::Current()->SaveProject(dosya, nullptr, &hata)) << hata.toStdString();
  ASSERT_TRUE(vkiZelvorProjesi::Current()->OpenProject(dosya, nullptr, &hata)) << hata.toStdString();
  const QVector<KesitKaydi*> okunan = gKesitler;
  ASSERT_EQ(okunan.size(), 3) << "\"Ø12\", \"Ø48X3\" and \"U300X50X30x3\", as saved";
  KesitKaydi* boru = gModul()->GetSectionRecord();
  KesitKaydi* sac = gModul()->GetPlateSectionRecord();
  KesitKaydi* ankraj = gAnkrajKesiti;
  const int kullanim = boru->KullanimSayisi;

  InitGlobalProjectDefaults(); // as a window made now does
  EXPECT_EQ(gKesitler, okunan);
  EXPECT_EQ(gModul()->GetSectionRecord(), boru);
  EXPECT_EQ(gModul()->GetPlateSectionRecord(), sac);
  EXPECT_EQ(gAnkrajKesiti, ankraj);
  EXPECT_EQ(gAnkrajGirmeMesafesi, 12.5);
  EXPECT_EQ(boru->KullanimSayisi, kullanim);
  ReleaseGlobalProjectDefaults();
  ReleaseGlobalProjectDefaults();
}

// The same for a module file opened into a document without a catalogue.
TEST_F(ZelvorProjesi, AModuleReadFromAFileKeepsItsLibraryWhenAWindowAsksForTheCatalogue)
{
  InitGlobalProjectDefaults();
  QTemporaryDir klasor;
  ASSERT_TRUE(klasor.isValid());
  const QString dosya = klasor.filePath("m.zmd");
  QString hata;
  ASSERT_TRUE(vkiZelvorProjesi::Current()->SaveModule(dosya, &hata)) << hata.toStdString();
  ReleaseGlobalProjectDefaults();
  ResetGlobalProjectDefaults();
  ASSERT_TRUE(vkiZelvorProjesi::Current()->OpenModule(dosya, &hata)) << hata.toStdString();
  const QVector<KesitKaydi*> okunan = gKesitler;
  ASSERT_EQ(okunan.size(), 3);
  KesitKaydi* boru = gModul()->GetSectionRecord();

  InitGlobalProjectDefaults();
  EXPECT_EQ(gKesitler, okunan);
  EXPECT_EQ(gModul()->GetSectionRecord(), boru);
  ReleaseGlobalProjectDefaults();
}
