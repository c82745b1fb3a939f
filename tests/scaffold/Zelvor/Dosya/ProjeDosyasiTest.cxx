// The project file: the round trip of a whole project, the grid, damaged
// and foreign files (which change nothing), and the undo history, which
// must not outlive the facades a read replaces.
#include "DosyaSahnesi.h"
#include "Zelvor/Dosya/DosyaMetinleri.h"

#include "toolkit/Core/Grid/vkfLineGrid.h"
#include "toolkit/Core/Grid/vkfLineMapper.h"
#include "toolkit/Core/Vtk/vkfSpeedyPolyDataMapper.h"
#include "Proje/KesitKaydi.h"
#include "Zelvor/Cephe/vkiZelvorCephe.h"
#include "Zelvor/Cephe/vkiZelvorCepheler.h"
#include "Zelvor/Cephe/vkiZelvorEgimliCephe.h"
#include "Zelvor/Elemanlar/vkiElemanZelvorAnkraj.h"
#include "Zelvor/Elemanlar/vkiElemanZelvorFlans.h"
#include "Zelvor/Elemanlar/vkiElemanZelvorMerdiven.h"
#include "Zelvor/Islem/vkfProcessHandler.h"
#include "Zelvor/Modul/VarsayilanKatalog.h"
#include "Zelvor/Modul/ZelvorModulu.h"
#include "Eleman/vkiElemanTaban.h"
#include "Proje/vkiGenelNesneler.h"

#include <vtkActor.h>
#include <vtkRenderer.h>
#include <vtkSmartPointer.h>

#include <QtEndian>

#include <algorithm>
#include <functional>
#include <ostream>

using namespace DosyaSahnesi;

namespace
{
// A project fixture: the program's mappers, a project built and written.
class ProjeFixture : public DosyaFixture
{
protected:
  void SetUp() override
  {
    DosyaFixture::SetUp();
    gCepheler()->SetMapper(this->Cizici);
    this->Izgara->SetRenderer(this->Renderer);
  }
  void TearDown() override
  {
    DosyaFixture::TearDown();
    gCepheler()->SetMapper(nullptr);
  }

  void GridKur(const char* x, const char* y, const char* z)
  {
    auto* grid = new vkfLineGrid;
    this->Izgara->InsertGrid(grid);
    grid->SetSpacingTexts(QString::fromLatin1(x), QString::fromLatin1(y), QString::fromLatin1(z));
  }

  // Everything a refused read must leave as it was.
  QStringList Hepsi() { return Tarif() + ProjeTarifi(this->Izgara) << KullanimSayilari(); }

  vtkSmartPointer<vkfSpeedyPolyDataMapper> Cizici = vtkSmartPointer<vkfSpeedyPolyDataMapper>::New();
  vtkSmartPointer<vkfLineMapper> Izgara = vtkSmartPointer<vkfLineMapper>::New();
  vtkSmartPointer<vtkRenderer> Renderer = vtkSmartPointer<vtkRenderer>::New();
};

int ElementCount()
{
  int n = 0;
  for (vkiZelvorCephe* c : gCepheler()->GetFacades())
  {
    n += c->GetElements().size();
  }
  return n;
}

// The sloped facade of the project, or null.
vkiZelvorEgimliCephe* Egimli()
{
  for (vkiZelvorCephe* c : gCepheler()->GetFacades())
  {
    if (auto* egimli = dynamic_cast<vkiZelvorEgimliCephe*>(c))
    {
      return egimli;
    }
  }
  return nullptr;
}

TEST_F(ProjeFixture, ProjectRoundTripRestoresTheModelAndWritesTheSameBytes)
{
  ProjeKur();
  ASSERT_NE(Egimli(), nullptr);
  ASSERT_FALSE(Egimli()->GetElements().isEmpty()) << "the sloped facade holds no scaffold";
  this->GridKur("5x100", "3x200", "=0");
  gProjeDegerleri.OrtuTutturmaStili = 2;
  ASSERT_GT(ElementCount(), 40);
  const QStringList written = Hepsi();
  const QString first = this->Yol("bir.zpd");
  ASSERT_TRUE(ProjeYaz(first, this->Izgara));

  // Another program state: default catalogue, no facades, another grid,
  // values and wind-transfer mode.
  ResetGlobalProjectDefaults();
  InitGlobalProjectDefaults();
  this->Izgara->ClearGrids();
  this->GridKur("2x50", "2x50", "");
  gProjeDegerleri.OrtuTutturmaStili = 1;
  ASSERT_NE(Hepsi(), written);

  QString error;
  ASSERT_TRUE(ProjeOku(first, this->Izgara, &error)) << error.toStdString();
  QStringList read = Hepsi();
  QStringList expected = written;
  // The library entries read from a file carry the library's use.
  read.removeLast();
  expected.removeLast();
  AyniTarif(read, expected);
  EXPECT_EQ(gProjeDegerleri.OrtuTutturmaStili, 1) << "the wind-transfer mode is not in the file";
  EXPECT_EQ(gProjeDegerleri.OrtuModu, 12);
  EXPECT_EQ(gProjeDegerleri.YuklenecekKatSayisi, -3);

  const QString second = this->Yol("iki.zpd");
  ASSERT_TRUE(ProjeYaz(second, this->Izgara));
  EXPECT_EQ(DosyaOku(first), DosyaOku(second)) << "a project read back writes other bytes";
}

TEST_F(ProjeFixture, ReadProjectIsLinkedLiveAndNeedsAnalysis)
{
  ProjeKur();
  const QString path = this->Yol("p.zpd");
  ASSERT_TRUE(ProjeYaz(path, this->Izgara));
  ResetGlobalProjectDefaults();
  InitGlobalProjectDefaults();
  ASSERT_TRUE(ProjeOku(path, this->Izgara));

  KesitKaydi* ankraj = gAnkrajKesiti;
  ASSERT_NE(ankraj, nullptr);
  vkiKesit* flans = gModul()->GetFlangeSectionRecord()->GetKesit();
  ASSERT_NE(Egimli(), nullptr);
  for (vkiZelvorCephe* parca : Egimli()->GetParts())
  {
    EXPECT_EQ(parca->GetSahip(), gCepheler()) << "a part still held by the collection it was read into";
    EXPECT_EQ(parca->GetMapper(), this->Cizici.Get());
  }
  for (vkiZelvorCephe* cephe : gCepheler()->GetFacades())
  {
    EXPECT_EQ(cephe->GetSahip(), gCepheler());
    EXPECT_GT(cephe->GetModifiedTime(), cephe->GetAnalysedTime()) << "a facade not marked changed";
    const QVector<vkiElemanTaban*>& liste = cephe->GetElements();
    for (vkiElemanTaban* e : liste)
    {
      EXPECT_FALSE(e->GetKilitli()) << "an element left frozen";
      auto* egimli = dynamic_cast<vkiZelvorEgimliCephe*>(cephe);
      EXPECT_TRUE(e->GetModul() == cephe ||
        (egimli && egimli->GetParts().contains(static_cast<vkiZelvorCephe*>(e->GetModul()))));
      EXPECT_TRUE(this->Cizici->IsQueuedForAdding(e->GetSolid()) || this->Cizici->IsInput(e->GetSolid()));
      const QString sinif = QString::fromLatin1(e->GetClassName());
      if (sinif == vkiElemanZelvorFlans::StaticClassName())
      {
        EXPECT_EQ(e->GetKesit(), flans);
      }
      else if (sinif == vkiElemanZelvorAnkraj::StaticClassName())
      {
        EXPECT_EQ(e->GetKesit(), ankraj->GetKesit());
        EXPECT_EQ(e->GetMalzeme(), ankraj->GetMalzeme());
      }
      else if (sinif != vkiElemanZelvorMerdiven::StaticClassName())
      {
        KesitKaydi* kayit = FindSectionRecord(e->GetKesit());
        ASSERT_NE(kayit, nullptr) << "a section that is no library entry's";
        EXPECT_EQ(e->GetMalzeme(), kayit->GetMalzeme());
      }
      for (vkiElemanTaban* uc : { e->GetBaslangicUcElemani(), e->GetBitisUcElemani() })
      {
        if (uc)
        {
          EXPECT_TRUE(liste.contains(uc)) << "a link to an element of no facade";
          const auto& bagli = uc->GetBagliElemanlar();
          EXPECT_NE(std::find(bagli.begin(), bagli.end(), e), bagli.end());
        }
      }
    }
  }
}

// --- The grid -----------------------------------------------------------------------

struct GridCase
{
  const char* name;
  bool gridWhenWriting;  // the mapper holds a grid when the project is written
  bool mapperWhenWriting;
  bool mapperWhenReading;
  const char* expected; // the grids after reading ("" none)
};

// Readable test names in CTest and in failure messages.
void PrintTo(const GridCase& c, std::ostream* os)
{
  *os << c.name;
}

class ProjectGrid
  : public ProjeFixture
  , public ::testing::WithParamInterface<GridCase>
{
};

TEST_P(ProjectGrid, IsWrittenAndReadAsTheFileSays)
{
  const GridCase& c = GetParam();
  if (c.gridWhenWriting)
  {
    this->GridKur("5x100", "3x200", "=0");
  }
  const QString path = this->Yol("p.zpd");
  ASSERT_TRUE(ProjeYaz(path, c.mapperWhenWriting ? this->Izgara.Get() : nullptr));
  this->Izgara->ClearGrids();
  this->GridKur("2x50", "2x50", ""); // the previous project's grid
  ASSERT_TRUE(ProjeOku(path, c.mapperWhenReading ? this->Izgara.Get() : nullptr));
  QStringList grids;
  for (int i = 0; i < this->Izgara->GetNumberOfGrids(); ++i)
  {
    const vkfLineGrid* g = this->Izgara->GetGrid(static_cast<unsigned int>(i));
    grids << g->GetXText() + "|" + g->GetYText() + "|" + g->GetZText();
  }
  EXPECT_EQ(grids.join(' ').toStdString(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(ProjectFile, ProjectGrid,
  ::testing::Values(GridCase{ "GridComesBack", true, true, true, "5x100|3x200|=0" },
    GridCase{ "NoGridClearsThePreviousOne", false, true, true, "" },
    GridCase{ "WrittenWithoutMapperHasNoGrid", true, false, true, "" },
    GridCase{ "ReadWithoutMapperKeepsTheMappersGrids", true, true, false, "2x50|2x50|" }),
  [](const auto& info) { return std::string(info.param.name); });

// --- Damaged and foreign files -------------------------------------------------------

enum class Hata
{
  Bozuk,
  ProjeDegil,
  Surum
};

struct ProjectCorruptCase
{
  const char* name;
  std::function<QByteArray(const QByteArray& project, const QByteArray& module)> damage;
  Hata error;
};

// Readable test names in CTest and in failure messages.
void PrintTo(const ProjectCorruptCase& c, std::ostream* os)
{
  *os << c.name;
}

class ProjectFileRefused
  : public ProjeFixture
  , public ::testing::WithParamInterface<ProjectCorruptCase>
{
};

TEST_P(ProjectFileRefused, WithItsTextAndNothingChanged)
{
  const ProjectCorruptCase& c = GetParam();
  ProjeKur();
  this->GridKur("5x100", "3x200", "=0");
  const QString project = this->Yol("iyi.zpd");
  const QString module = this->Yol("iyi.zmd");
  ASSERT_TRUE(ProjeYaz(project, this->Izgara));
  ASSERT_TRUE(ModulYaz(module));
  const QString bad = this->Yol("kotu.zpd");
  DosyaYaz(bad, c.damage(DosyaOku(project), DosyaOku(module)));

  const QStringList before = this->Hepsi();
  const QVector<vkiZelvorCephe*> facades = gCepheler()->GetFacades();
  const QVector<KesitKaydi*> library = gKesitler;
  QString error;
  EXPECT_FALSE(ProjeOku(bad, this->Izgara, &error));
  const QString expected = c.error == Hata::Bozuk ? metin::Bozuk()
    : c.error == Hata::ProjeDegil                 ? metin::ProjeDegil()
                                                  : metin::EskiProjeSurumu();
  EXPECT_EQ(error.toStdString(), expected.toStdString());
  AyniTarif(this->Hepsi(), before);
  EXPECT_EQ(gCepheler()->GetFacades(), facades) << "the facades were replaced";
  EXPECT_EQ(gKesitler, library);
}

// The element record of the hand-made ledger: its section id (the last one
// written) and its start link, found by their place after its class name.
QByteArray ElementField(const QByteArray& file, int fieldOffset, qint64 value)
{
  QByteArray payload = Payload(file);
  const QByteArray tag = Metin(QStringLiteral("vkiElemanZelvorBoru"));
  const int at = payload.lastIndexOf(tag) + tag.size() + fieldOffset;
  QByteArray v(8, '\0');
  qToBigEndian<qint64>(value, v.data());
  return ZelvorDosyaKabi::Pack(payload.replace(at, 8, v));
}

INSTANTIATE_TEST_SUITE_P(ProjectFile, ProjectFileRefused,
  ::testing::Values(
    ProjectCorruptCase{ "DigestFirstByte", [](auto& p, auto&) { return Flip(p, 0); }, Hata::Bozuk },
    ProjectCorruptCase{ "DigestLastByte", [](auto& p, auto&) { return Flip(p, 63); }, Hata::Bozuk },
    ProjectCorruptCase{ "LengthHeader", [](auto& p, auto&) { return Flip(p, 64); }, Hata::Bozuk },
    ProjectCorruptCase{ "ZlibStream", [](auto& p, auto&) { return Flip(p, 68); }, Hata::Bozuk },
    ProjectCorruptCase{ "LastByte", [](auto& p, auto&) { return Flip(p, -1); }, Hata::Bozuk },
    ProjectCorruptCase{ "Empty", [](auto&, auto&) { return QByteArray(); }, Hata::Bozuk },
    ProjectCorruptCase{ "ShorterThanTheDigest", [](auto& p, auto&) { return p.left(63); },
      Hata::Bozuk },
    ProjectCorruptCase{ "DigestOnly", [](auto& p, auto&) { return p.left(64); }, Hata::Bozuk },
    ProjectCorruptCase{ "TruncatedPayloadWithValidDigest",
      [](auto& p, auto&) { return Cut(p, Payload(p).size() / 2); }, Hata::Bozuk },
    ProjectCorruptCase{ "CutInTheLastFacade", [](auto& p, auto&) { return Cut(p, -9); },
      Hata::Bozuk },
    ProjectCorruptCase{ "ModuleFileOpenedAsProject", [](auto&, auto& m) { return m; },
      Hata::ProjeDegil },
    ProjectCorruptCase{ "WrongMagic",
      [](auto& p, auto&)
      {
        return Repacked(p, Metin(QStringLiteral("Brovik_Zelvor_AnaEkran")),
          Metin(QStringLiteral("Brovik_Zelvor_AnaEkrab")));
      },
      Hata::ProjeDegil },
    ProjectCorruptCase{ "OlderVersion",
      [](auto& p, auto&)
      { return Repacked(p, Metin(QStringLiteral("2.7.0")), Metin(QStringLiteral("2.5.0"))); },
      Hata::Surum },
    ProjectCorruptCase{ "UnknownSectionId",
      // id, start, end, count 0, length, material: the section id follows.
      [](auto& p, auto&) { return ElementField(p, 6 * 8, 999); }, Hata::Bozuk },
    ProjectCorruptCase{ "UnknownElementLink",
      [](auto& p, auto&) { return ElementField(p, 8, 999); }, Hata::Bozuk }),
  [](const auto& info) { return std::string(info.param.name); });

// --- The undo history ---------------------------------------------------------------

TEST_F(ProjeFixture, OpeningAProjectEmptiesEveryUndoHistoryBeforeTheOldFacadesGo)
{
  ProjeKur();
  const QString path = this->Yol("p.zpd");
  ASSERT_TRUE(ProjeYaz(path, this->Izgara));
  vkfProcessHandler history;
  history.SetSpeedyMapper(this->Cizici);
  vkiZelvorCephe* cephe = nullptr; // the facade with the hand-made members
  for (vkiZelvorCephe* c : gCepheler()->GetFacades())
  {
    cephe = c->GetName() == QStringLiteral("Arka cephe") ? c : cephe;
  }
  ASSERT_NE(cephe, nullptr);
  vkiElemanTaban* silinen = cephe->GetElements().last();
  silinen->DetachFromUcElemanlari(); // deleted by the user: the history owns it
  history.ProcessAddItem(ProcessKind::RemoveItems, silinen);
  history.ProcessAddWithValue(ProcessKind::SwapRecord, cephe->GetElements().first(), 0);
  ASSERT_EQ(history.GetNumberOfEntries(), 2);

  ASSERT_TRUE(ProjeOku(path, this->Izgara));
  EXPECT_EQ(history.GetNumberOfEntries(), 0);
  EXPECT_FALSE(history.CanUndo());
}
}
