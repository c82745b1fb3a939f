// The drawing work of a fill, counted before it is laid, is what the file's
// reader counts once it is laid: every element drawn, each distinct solid
// built once. The count lays small grids and adds whole periods of rows and
// columns; the real fill lays the whole grid, for the catalogue's module,
// the full bay and the braced bay, with anchors every storey or every
// third, staggered or not, stairs and diagonal macros, and sizes on both
// sides of where the periods start. An upper bound it used to be: 100 x 60
// bays of the braced bay were refused as 237,976 when the reader counts
// 85,215.
#include "../Modul/KatalogFixture.h"
#include "../Modul/OrnekModul.h"
#include "CaprazliModul.h"

#include "PlanHatti.h"

#include "Eleman/CizimIsi.h"
#include "Eleman/vkiKatiInsasi.h"
#include "Kayit/DegerSinirlari.h"
#include "Proje/AcilisIzleyicisi.h"
#include "Proje/vkiGenelNesneler.h"
#include "Proje/vkiZelvorProjesi.h"
#include "Zelvor/Cephe/CizimYuku.h"
#include "Zelvor/Cephe/DolguIsi.h"
#include "Zelvor/Cephe/vkiZelvorCephe.h"
#include "Zelvor/Cephe/vkiZelvorCepheler.h"
#include "Zelvor/Cephe/vkiZelvorEgimliCephe.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace
{
struct DolguCase
{
  const char* name;
  std::function<void()> modul; // makes the program-wide module
  int rows;
  int columns;
  int anchorStep;
  bool staggered;
  const char* diagonals;
  const char* stairs;
};

void PrintTo(const DolguCase& c, std::ostream* os)
{
  *os << c.name;
}

class FillWork : public KatalogParamFixture<DolguCase>
{
};

/// The facade of a straight outline of 1 km, set up as the case asks.
vkiZelvorCephe* Cephe(const DolguCase& c)
{
  vkiZelvorCepheler* cepheler = gCepheler();
  cepheler->Clear();
  cepheler->AddOutlineSegment(0, 0, 0, 100000, 0);
  cepheler->GenerateFacades();
  vkiZelvorCephe* cephe = cepheler->GetFacades().front();
  cephe->SetWallDistance(20);
  cephe->SetAnchorStep(c.anchorStep);
  cephe->SetStaggeredAnchors(c.staggered);
  cephe->SetBracingSystem(1);
  cephe->SetDiagonalMacro(QString::fromLatin1(c.diagonals));
  cephe->SetStairsMacro(QString::fromLatin1(c.stairs));
  cephe->SetRowCount(c.rows);
  cephe->SetColumnCount(c.columns);
  return cephe;
}

TEST_P(FillWork, IsWhatTheReaderCountsOnceLaid)
{
  const DolguCase& c = GetParam();
  c.modul();
  vkiZelvorCephe* cephe = Cephe(c);
  cephe->PlaceModules();
  const QVector<vkiElemanTaban*>& laid = cephe->GetElements();
  ASSERT_FALSE(laid.isEmpty());
  const double okunan = DrawingWork(std::vector<vkiElemanTaban*>(laid.cbegin(), laid.cend()));
  // Copies count their triangles' share: the sum and the extrapolation
  // differ by their rounding only.
  EXPECT_NEAR(DolguIsi(*gModul(), DolguIsi::Of(*cephe)).Work(c.rows, c.columns), okunan, 1e-9 * okunan);
}

void Katalog() {}
void TamBolme()
{
  OrnekModul::Kur(gModul());
}
void Caprazli()
{
  CaprazliModulKur(gModul(), gKesitler.at(1));
}

INSTANTIATE_TEST_SUITE_P(Modules, FillWork,
  ::testing::Values(DolguCase{ "CatalogueOneBay", Katalog, 1, 1, 0, false, "", "" },
    DolguCase{ "CatalogueWithStairs", Katalog, 23, 11, 1, false, "", "2 5" },
    DolguCase{ "FullBaySmall", TamBolme, 2, 3, 1, false, "", "" },
    DolguCase{ "FullBayEveryStorey", TamBolme, 23, 11, 1, false, "", "" },
    DolguCase{ "FullBayStaggeredEveryThird", TamBolme, 31, 12, 3, true, "4-XX", "3" },
    DolguCase{ "FullBayOddColumns", TamBolme, 17, 13, 2, true, "2-// 6-XX", "" },
    DolguCase{ "BracedBay", Caprazli, 25, 14, 0, false, "", "" },
    // A step beyond the rows anchors the bottom row only.
    DolguCase{ "FullBayStepBeyondTheRows", TamBolme, 27, 8, 500, true, "", "2" },
    DolguCase{ "BracedBayAnchored", Caprazli, 29, 9, 4, true, "3-\\\\", "1" },
    // The fill reads a leading dash as nothing: the token braces column 11.
    DolguCase{ "FullBayTokenWithALeadingDash", TamBolme, 5, 17, 0, false, "-11-XX", "" }),
  [](const auto& info) { return std::string(info.param.name); });

// The most rows that fit are the most whose fill asks no more than the
// limit: one row more asks more.
class MostRows : public KatalogFixture
{
};

TEST_F(MostRows, OneRowMoreIsOverTheLimit)
{
  TamBolme();
  DolguCase c{ "", TamBolme, 100, 60, 1, false, "", "" };
  DolguIsi is(*gModul(), DolguIsi::Of(*Cephe(c)));
  const double limit = DegerSinirlari::EnCokCizimIsi;
  const int satir = is.MostRows(1000, 60, limit);
  ASSERT_GT(satir, 0);
  ASSERT_LT(satir, 1000);
  EXPECT_LE(is.Work(satir, 60), limit);
  EXPECT_GT(is.Work(satir + 1, 60), limit);
  EXPECT_EQ(is.MostRows(satir, 60, limit), satir);
}
}
namespace
{
// The costs were raised to what the open measures, which brings the most a
// file may hold down: a fill of a 100 m x 60 m facade with each sample
// module (2 m x 2 m bays: 50 columns, 30 rows), anchored every storey,
// staggered, braced and with a stairs tower, still saves and opens. They
// ask 3,186 (the catalogue's), 24,957 (the full bay) and 37,168 (the
// braced bay), their anchors counted by the triangles they draw.
class SampleModules : public KatalogFixture
{
};

TEST_F(SampleModules, FillAHundredBySixtyMetreFacadeWithinTheLimit)
{
  for (auto modul : { Katalog, TamBolme, Caprazli })
  {
    modul();
    ASSERT_EQ(gModul()->GetG(), 200.0);
    ASSERT_EQ(gModul()->GetH(), 200.0);
    DolguCase c{ "", modul, 30, 50, 1, true, "1-XX", "1" };
    DolguIsi is(*gModul(), DolguIsi::Of(*Cephe(c)));
    EXPECT_LE(is.Work(c.rows, c.columns), DegerSinirlari::EnCokCizimIsi);
  }
}
}

namespace
{
// A bay whose four ledgers at 1 m are each drawn n times over themselves
// (a hand-made module may hold them): their copies paint the picture over
// and again, and 120 of them ask more for what they paint than for their
// drawing. The fill counts what the grids it lays paint, their bounds
// grown with the periods, and a sloped facade's parts as spread along
// their arc at the least: never less than the open counts once it is laid
// and its solids built, nor than a save.
void Yigin(int n)
{
  Caprazli();
  vkiElemanlarZelvor::ZelvorModulu* m = gModul();
  const auto& flanslar = m->GetConnectionFlanges();
  const int seviye = m->FindConnectionLevel(100);
  for (const auto& [a, b] : { std::pair{ 0, 3 }, { 1, 2 }, { 0, 1 }, { 3, 2 } })
  {
    for (int i = 0; i < n; ++i)
    {
      m->AddMember(
        gKesitler.at(1), flanslar[static_cast<size_t>(seviye + a)], flanslar[static_cast<size_t>(seviye + b)], 0);
    }
  }
}

/// What an open and a save count of the project as laid, its solids built.
struct Sayilan
{
  double Acilis;
  double Kayit;
};

Sayilan Say()
{
  const vkiZelvorCepheler& cepheler = *gCepheler();
  vkiKatiInsasi::UpdateSolids(FacadeElements(cepheler));
  return { FacadesPictureWork(cepheler).Toplam(),
    FacadesDrawingWork(cepheler) + PaintWork(FacadesPaint(cepheler)) };
}

class FillPaint : public KatalogFixture
{
};

TEST_F(FillPaint, IsNoLessThanTheOpenAndTheSaveCountOnceLaid)
{
  Yigin(120);
  // Laid whole, and grown by periods of rows and of columns.
  for (const auto& [satir, sutun] : { std::pair{ 1, 1 }, { 2, 3 }, { 12, 4 }, { 4, 7 } })
  {
    DolguCase c{ "", Katalog, satir, sutun, 0, false, "", "" };
    vkiZelvorCephe* cephe = Cephe(c);
    const double dolgu = DolguIsi(*gModul(), DolguIsi::Of(*cephe)).Work(satir, sutun);
    cephe->PlaceModules();
    const Sayilan s = Say();
    EXPECT_GT(s.Acilis, DrawingWork(FacadeElements(*gCepheler()))) << satir << " x " << sutun << " paints";
    EXPECT_GE(dolgu, s.Acilis) << satir << " x " << sutun;
    EXPECT_GE(dolgu, s.Kayit) << satir << " x " << sutun;
  }
}

TEST_F(FillPaint, OfASlopedFacadesPartsIsNoLessThanTheOpenCounts)
{
  Yigin(120);
  // A wall of 10 m bent 5 m out: half a circle, whose parts' modules
  // together are longer than its plan is wide.
  vkiZelvorCepheler* cepheler = gCepheler();
  cepheler->Clear();
  cepheler->AddOutlineSegment(0, 1, 0, 301, 0);
  cepheler->AddOutlineSegment(0, 301, 1000, 301, 500);
  cepheler->AddOutlineSegment(1000, 301, 1000, 1, 0);
  cepheler->SetOrigin(500, 500);
  cepheler->GenerateFacades();
  vkiZelvorCephe* egri = cepheler->GetFacades().value(1);
  egri->SetWallDistance(30);
  egri->SetRowCount(3);
  egri->SetColumnCount(0);
  egri->PlaceModules();
  const auto& parcalar = static_cast<vkiZelvorEgimliCephe*>(egri)->GetParts();
  ASSERT_GT(parcalar.size(), 5);
  const double dolgu = DolguIsi(*gModul(), DolguIsi::Of(*parcalar.front())).Work(3, 1, parcalar.size());
  const Sayilan s = Say();
  EXPECT_GE(dolgu, s.Acilis);
  EXPECT_GE(dolgu, s.Kayit);
}

/// Answers every stage.
class Izleyici : public AcilisIzleyicisi
{
public:
  bool Ilerle(Asama, double, int) override { return true; }
};

// The most rows the fill lays are a project that saves and opens, its
// first picture counted whole. Its 25 ledgers drawn over each other paint
// little, but its elements are many for what they draw: a file holds no
// more than 100,000 elements, however little each asks.
TEST_F(FillPaint, TheMostRowsThatFitSaveAndOpen)
{
  Yigin(25);
  DolguCase c{ "", Katalog, 1000, 6, 0, false, "", "" };
  vkiZelvorCephe* cephe = Cephe(c);
  int satir = 0;
  {
    // Gone before the project it measures against is.
    DolguIsi dolgu(*gModul(), DolguIsi::Of(*cephe));
    satir = dolgu.MostRows(1000, 6, DegerSinirlari::EnCokCizimIsi);
    EXPECT_GT(dolgu.Work(satir + 1, 6), DegerSinirlari::EnCokCizimIsi) << "one row more does not fit";
  }
  ASSERT_GT(satir, 0);
  ASSERT_LT(satir, 1000) << "the picture limits the rows";
  cephe->SetRowCount(satir);
  cephe->PlaceModules();
  QTemporaryDir klasor;
  const QString yol = klasor.filePath(QStringLiteral("yigin.zpd"));
  QString hata;
  ASSERT_TRUE(vkiZelvorProjesi::Current()->SaveProject(yol, nullptr, &hata)) << hata.toStdString();
  vkiZelvorProjesi::Current()->NewProject();
  Izleyici izleyici;
  EXPECT_TRUE(vkiZelvorProjesi::Current()->OpenProject(yol, nullptr, &hata, &izleyici)) << hata.toStdString();
}
}
