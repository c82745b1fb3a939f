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

#include "Eleman/CizimIsi.h"
#include "Kayit/DegerSinirlari.h"
#include "Proje/vkiGenelNesneler.h"
#include "Zelvor/Cephe/DolguIsi.h"
#include "Zelvor/Cephe/vkiZelvorCephe.h"
#include "Zelvor/Cephe/vkiZelvorCepheler.h"

#include <gtest/gtest.h>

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
