/*
 * Tests how PlaceModules fills a facade with the sample module. SampleFacade builds a facade along
 * a line at a given angle, with a base height, wall distance 20 and anchors on every level. Each
 * test sets macros or options, places the modules, and classifies the resulting elements by class
 * name, end heights and fixed-axis flags. GraphClosure checks, over grid sizes, angles and base
 * heights, that links stay on the facade, nothing is doubled, and each class has an exact count.
 * ModuleGrid and StairsMacro cover fillers, anchor steps and staggering, length exceptions, the
 * diagonal macro and stairs. Several tests call PlaceModules again after a change, and the
 * expected counts require the earlier elements to be gone.
 */
#include "../GrafKontrolu.h"
#include "../Modul/KatalogFixture.h"
#include "../Modul/OrnekModul.h"

#include "Zelvor/Cephe/vkiZelvorCephe.h"
#include "Zelvor/Elemanlar/vkiElemanZelvorMerdiven.h"
#include "Zelvor/Modul/VarsayilanKatalog.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <set>
#include <tuple>

namespace
{
// Deleter for CephePtr, so every facade a test builds is deleted when the test ends.
struct CepheSil
{
  void operator()(vkiZelvorCephe* c) const { delete c; }
};
using CephePtr = std::unique_ptr<vkiZelvorCephe, CepheSil>;

const double Pi = 3.141592653589793;

// A facade of the sample module from the origin at the angle, long enough
// for its columns, wall distance 20, anchors in every row.
CephePtr SampleFacade(int satir, int sutun, double aci, double taban)
{
  // The sample module is installed into the shared gModul only when it has no members yet, so
  // later calls reuse it.
  if (gModul()->GetMembers().empty())
  {
    OrnekModul::Kur(gModul());
  }
  CephePtr c(vkiZelvorCephe::New());
  // 200 per column plus 100; for example, 3 columns give a 700-long line.
  const double boy = 200.0 * sutun + 100;
  // The angle is in degrees. With 4 columns at 30 degrees, the end is at (900 cos 30, 900 sin 30),
  // about (779.4, 450).
  c->SetLine(0, 0, boy * std::cos(aci * Pi / 180), boy * std::sin(aci * Pi / 180));
  c->SetBaseHeight(taban);
  c->SetWallDistance(20);
  c->SetRowCount(satir);
  c->SetColumnCount(sutun);
  c->SetAnchorStep(1);
  return c;
}

// Elements of a class whose midpoint lies at the height.
int AtHeight(vkiZelvorCephe* c, const char* sinif, double z)
{
  int n = 0;
  for (vkiElemanTaban* e : c->GetElements())
  {
    // The boolean adds 0 or 1. A match needs both the class name and a midpoint height within 1e-6
    // of z.
    n += std::string(e->GetClassName()) == sinif &&
      std::abs((e->GetBaslangicKoordinati(2) + e->GetBitisKoordinati(2)) / 2 - z) < 1e-6;
  }
  return n;
}

// --- Graph closure ------------------------------------------------------------------

using KapanisCase = std::tuple<std::pair<int, int>, double, double>; // rows x columns, angle, base

class GraphClosure : public KatalogParamFixture<KapanisCase>
{
};

// Diagonals per row of columns 1 to 4 under "1-XX 2 3-// 4-\/" with bracing
// system 3: both, both (the bracing system), the first, one by row.
const int CaprazSayisi[] = { 2, 2, 1, 1 };

TEST_P(GraphClosure, LinksStayOnTheFacadeAndNothingIsDoubled)
{
  const int R = std::get<0>(GetParam()).first;
  const int K = std::get<0>(GetParam()).second;
  const double taban = std::get<2>(GetParam());
  CephePtr c = SampleFacade(R, K, std::get<1>(GetParam()), taban);
  // Bracing system 3 gives column 2 both diagonals. Stairs on column 1 add R - 1 flights.
  c->SetDiagonalMacro(QStringLiteral("1-XX 2 3-// 4-\\/"));
  c->SetBracingSystem(3);
  c->SetStairsMacro(QStringLiteral("1"));
  c->PlaceModules();

  const QVector<vkiElemanTaban*>& e = c->GetElements();
  GrafKontrolu::ExpectClosed(e);
  GrafKontrolu::ExpectNoTwins(e);
  for (vkiElemanTaban* x : e)
  {
    // Every placed element must belong to this facade.
    EXPECT_EQ(x->GetModul(), c.get());
  }

  int capraz = 0;
  for (int j = 0; j < K; ++j)
  {
    // CaprazSayisi has four entries, which matches the largest column count (4) in the
    // instantiated grids. For 3 x 4: 3 × (2 + 2 + 1 + 1) = 18.
    capraz += R * CaprazSayisi[j];
  }
  // Two posts per column line per row. For 3 x 4: 2 × 5 × 3 = 30.
  const int direkler = 2 * (K + 1) * R;
  // Every instantiated base is positive, so these tests always expect 2 (K + 1) fillers.
  const int dolgular = taban > 0 ? 2 * (K + 1) : 0;
  const int uyeler = OrnekModul::UzunlamasinaUst * R * K + OrnekModul::UzunlamasinaAlt * K +
    R * (K + 1) + (K + 1) + capraz; // ledgers across are shared by neighbours
  const int saclar = 6 * R * K;     // 200 / 30
  auto sayilar = GrafKontrolu::Counts(e);
  EXPECT_EQ(sayilar["vkiElemanZelvorTemel"], direkler + dolgular + uyeler + saclar);
  // For 3 x 4: 2 × 5 × 7 = 70.
  EXPECT_EQ(sayilar["vkiElemanZelvorFlans"], 2 * (K + 1) * (2 * R + 1));
  // Anchor step 1 puts an anchor on every column line at every level. For 3 x 4: 5 × 4 = 20.
  EXPECT_EQ(sayilar["vkiElemanZelvorAnkraj"], (K + 1) * (R + 1));
  EXPECT_EQ(sayilar["vkiElemanZelvorMerdiven"], R - 1);
  // The four classes must account for every element.
  EXPECT_EQ(sayilar["vkiElemanZelvorTemel"] + sayilar["vkiElemanZelvorFlans"] +
      sayilar["vkiElemanZelvorAnkraj"] + sayilar["vkiElemanZelvorMerdiven"],
    e.size())
    << "no other kinds";
}

// 4 grids × 3 angles × 3 bases give 36 cases.
INSTANTIATE_TEST_SUITE_P(Grid, GraphClosure,
  ::testing::Combine(::testing::Values(std::make_pair(1, 1), std::make_pair(1, 3),
                       std::make_pair(3, 1), std::make_pair(3, 4)),
    ::testing::Values(0.0, 30.0, 47.0), ::testing::Values(20.0, 20.3, 33.33)),
  [](const ::testing::TestParamInfo<KapanisCase>& info)
  {
    const auto& p = info.param;
    std::string taban = std::to_string(std::get<2>(p));
    // std::to_string prints six decimals. Trailing zeros are trimmed, so 20.300000 becomes 20.3
    // and 20.000000 becomes "20.", which is named "20_".
    taban = taban.substr(0, taban.find_last_not_of('0') + 1);
    std::replace(taban.begin(), taban.end(), '.', '_');
    // The angle is truncated to an int. For example, a case is named 3x4_a47_z33_33.
    return std::to_string(std::get<0>(p).first) + "x" + std::to_string(std::get<0>(p).second) +
      "_a" + std::to_string(static_cast<int>(std::get<1>(p))) + "_z" + taban;
  });

// --- Rows, columns, fillers ---------------------------------------------------------

class ModuleGrid : public KatalogFixture
{
};

TEST_F(ModuleGrid, FillersOnlyAboveTheGround)
{
  for (double taban : { 0.0, 50.0 })
  {
    CephePtr c = SampleFacade(2, 3, 0, taban);
    c->PlaceModules();
    int dolgular = 0;
    for (vkiElemanTaban* e : c->GetElements())
    {
      // A filler is a vertical element from z 0 to z 50. With base 50, 2 × 3 columns give 2 × (3 +
      // 1) = 8 of them.
      dolgular += e->GetBaslangicKoordinati(2) == 0 && e->GetBitisKoordinati(2) == 50 &&
        e->IsXSabit() && e->IsYSabit();
    }
    EXPECT_EQ(dolgular, taban > 0 ? 8 : 0) << taban;
    // Two storeys of posts stand one on the other.
    EXPECT_EQ(AtHeight(c.get(), "vkiElemanZelvorFlans", taban + 400), 8);
    EXPECT_EQ(AtHeight(c.get(), "vkiElemanZelvorAnkraj", taban + 400), 4);
    GrafKontrolu::ExpectClosed(c->GetElements());
  }
}

TEST_F(ModuleGrid, AnchorsEveryNthRow)
{
  CephePtr c = SampleFacade(5, 2, 0, 20);
  c->SetAnchorStep(2);
  c->PlaceModules();
  for (int i = 0; i <= 5; ++i)
  {
    // With step 2 over 5 rows, levels 0, 2 and 4 get anchors, and so does the top level 5. Each
    // anchored level has 3 anchors, one per column line.
    const int beklenen = i == 0 || i == 2 || i == 4 || i == 5 ? 3 : 0;
    EXPECT_EQ(AtHeight(c.get(), "vkiElemanZelvorAnkraj", 20 + 200.0 * i), beklenen) << i;
  }
  // Step 0 removes all anchors after a new placement.
  c->SetAnchorStep(0);
  c->PlaceModules();
  EXPECT_EQ(GrafKontrolu::Counts(c->GetElements())["vkiElemanZelvorAnkraj"], 0);
}

// At the wall (distance and insertion 0) an anchor would have no length: no
// column gets any, not only the first.
TEST_F(ModuleGrid, NoAnchorsAtTheWall)
{
  CephePtr c = SampleFacade(2, 3, 0, 20);
  c->SetWallDistance(0);
  c->PlaceModules();
  EXPECT_EQ(GrafKontrolu::Counts(c->GetElements())["vkiElemanZelvorAnkraj"], 0);
  // With the override, every anchor is 35 long. Expected: 4 column lines × 3 levels = 12 anchors.
  c->SetWallDistanceOverride(35);
  c->PlaceModules();
  int ankrajlar = 0;
  for (vkiElemanTaban* e : c->GetElements())
  {
    if (std::string(e->GetClassName()) == "vkiElemanZelvorAnkraj")
    {
      ++ankrajlar;
      EXPECT_EQ(e->GetBoy(), 35);
    }
  }
  EXPECT_EQ(ankrajlar, 4 * 3);
}

TEST_F(ModuleGrid, StaggeredAnchorsAlternateByLevel)
{
  CephePtr c = SampleFacade(2, 3, 0, 20);
  c->SetStaggeredAnchors(true);
  c->PlaceModules();
  // The anchors start on the facade line at x = 0, 200, 400, 600; each
  // level, farthest first, loses positions 0 and 2 or 1 and 3.
  std::map<int, std::set<int>> kalan;
  for (vkiElemanTaban* e : c->GetElements())
  {
    if (std::string(e->GetClassName()) == "vkiElemanZelvorAnkraj")
    {
      // Anchors are grouped by rounded start height, and their rounded start x values are
      // collected.
      kalan[static_cast<int>(std::lround(e->GetBaslangicKoordinati(2)))].insert(
        static_cast<int>(std::lround(e->GetBaslangicKoordinati(0))));
      EXPECT_NEAR(e->GetBaslangicKoordinati(1), 0, 1e-9);
    }
  }
  EXPECT_EQ(kalan[20], (std::set<int>{ 0, 400 }));
  EXPECT_EQ(kalan[220], (std::set<int>{ 200, 600 }));
  EXPECT_EQ(kalan[420], (std::set<int>{ 0, 400 }));
  // Only the three levels of 2 rows (z 20, 220, 420) have anchors.
  EXPECT_EQ(kalan.size(), 3u);
  GrafKontrolu::ExpectClosed(c->GetElements());
}

TEST_F(ModuleGrid, LengthExceptionsChangeTheirColumnOnly)
{
  const auto direkler = [](vkiZelvorCephe* c)
  {
    std::set<long> x;
    for (vkiElemanTaban* e : c->GetElements())
    {
      // Vertical elements from z 20 to z 220 are the first row's posts. The line is at angle 0, so
      // posts on the same column line share an x, and the set keeps each x once.
      if (e->IsXSabit() && e->IsYSabit() && e->GetBaslangicKoordinati(2) == 20 &&
        e->GetBitisKoordinati(2) == 220)
      {
        x.insert(std::lround(e->GetBaslangicKoordinati(0)));
      }
    }
    return x;
  };
  CephePtr c = SampleFacade(1, 3, 0, 20);
  c->SetLengthExceptions(QStringLiteral("2-240"));
  c->PlaceModules();
  // "2-240" lengthens only column 2, which shifts the later posts by 40.
  EXPECT_EQ(direkler(c.get()), (std::set<long>{ 0, 200, 440, 640 }));
  // "x" ends the scan before "2-240", so nothing changes.
  c->SetLengthExceptions(QStringLiteral("x 2-240"));
  c->PlaceModules();
  EXPECT_EQ(direkler(c.get()), (std::set<long>{ 0, 200, 400, 600 }));
  // A 3-column facade has no column 12, and the exception does not spill onto columns 1 or 2.
  c->SetLengthExceptions(QStringLiteral("12-240"));
  c->PlaceModules();
  EXPECT_EQ(direkler(c.get()), (std::set<long>{ 0, 200, 400, 600 }));
}

TEST_F(ModuleGrid, DiagonalMacroOfColumnTwelve)
{
  CephePtr c = SampleFacade(1, 12, 0, 20);
  c->SetDiagonalMacro(QStringLiteral("12-XX"));
  c->SetBracingSystem(3);
  c->PlaceModules();
  std::set<long> capraz;
  for (vkiElemanTaban* e : c->GetElements())
  {
    // Neither level nor vertical, so sloped.
    const bool egik = !e->IsZSabit() && !(e->IsXSabit() && e->IsYSabit());
    if (egik && std::string(e->GetClassName()) == "vkiElemanZelvorTemel")
    {
      capraz.insert(std::lround(std::min(e->GetBaslangicKoordinati(0), e->GetBitisKoordinati(0))));
    }
  }
  // Column 12 starts at x 11 × 200 = 2200.
  EXPECT_EQ(capraz, (std::set<long>{ 11 * 200 })) << "column 12 only";
  // The GraphClosure breakdown for R = 1 and K = 12: 26 direkler, 26 dolgular, the uyeler terms
  // including 2 diagonals, and 6 × 12 saclar.
  EXPECT_EQ(GrafKontrolu::Counts(c->GetElements())["vkiElemanZelvorTemel"],
    26 + 26 + 24 + 24 + 13 + 13 + 2 + 6 * 12);
}

struct MerdivenCase
{
  const char* name;
  const char* makro;
  int satir, sutun;
  int merdiven;
};

class StairsMacro : public KatalogParamFixture<MerdivenCase>
{
};

TEST_P(StairsMacro, StairsBetweenTheRowsOfTheNamedColumns)
{
  const MerdivenCase& mc = GetParam();
  CephePtr c = SampleFacade(mc.satir, mc.sutun, 0, 20);
  c->SetStairsMacro(QString::fromLatin1(mc.makro));
  c->PlaceModules();
  EXPECT_EQ(GrafKontrolu::Counts(c->GetElements())["vkiElemanZelvorMerdiven"], mc.merdiven);
}

// "1 3" over 4 rows gives 2 named columns × 3 row gaps = 6 flights. A leading zero, a single row,
// a column beyond the grid and an empty macro each give none.
INSTANTIATE_TEST_SUITE_P(Grid, StairsMacro,
  ::testing::Values(MerdivenCase{ "cols_1_3_rows_4", "1 3", 4, 3, 6 },
    MerdivenCase{ "leading_zero", "01", 4, 3, 0 }, MerdivenCase{ "one_row", "1", 1, 3, 0 },
    MerdivenCase{ "col_beyond", "4", 2, 3, 0 }, MerdivenCase{ "empty", "", 3, 3, 0 }),
  [](const ::testing::TestParamInfo<MerdivenCase>& info) { return std::string(info.param.name); });

TEST_F(ModuleGrid, StairsClimbFromOneDeckToTheNext)
{
  CephePtr c = SampleFacade(3, 1, 0, 20);
  c->SetStairsMacro(QStringLiteral("1"));
  c->PlaceModules();
  std::vector<vkiElemanTaban*> merdivenler;
  for (vkiElemanTaban* e : c->GetElements())
  {
    if (std::string(e->GetClassName()) == "vkiElemanZelvorMerdiven")
    {
      merdivenler.push_back(e);
    }
  }
  // 3 rows give 2 flights on column 1.
  ASSERT_EQ(merdivenler.size(), 2u);
  // Posts along y = -20 and y = -90; the decks between them at mid-bay.
  const double run = std::sqrt(208.0 * 208.0 - 200.0 * 200.0);
  const double* bas0 = merdivenler[0]->GetBaslangicNoktasiPtr();
  const double* son0 = merdivenler[0]->GetBitisNoktasiPtr();
  // The flight starts at mid-bay (x 100) at the top level (z 420) and runs down to the level below
  // (z 220). Rows stand at base 20 plus multiples of 200.
  EXPECT_NEAR(bas0[0], 100, 1e-9);
  EXPECT_NEAR(bas0[1], -20, 1e-9);
  EXPECT_NEAR(bas0[2], 420, 1e-9);
  EXPECT_NEAR(son0[0], 100, 1e-9);
  EXPECT_NEAR(son0[1], -20 - run, 1e-9);
  EXPECT_NEAR(son0[2], 220, 1e-9);
  // The next flight turns back: from the far deck edge towards the wall.
  const double* bas1 = merdivenler[1]->GetBaslangicNoktasiPtr();
  const double* son1 = merdivenler[1]->GetBitisNoktasiPtr();
  // The second flight starts on the other post line, one level higher (z 620), and runs towards
  // the wall by the same run.
  EXPECT_NEAR(bas1[1], -90, 1e-9);
  EXPECT_NEAR(bas1[2], 620, 1e-9);
  EXPECT_NEAR(son1[1], -90 + run, 1e-9);
  EXPECT_NEAR(son1[2], 420, 1e-9);
  EXPECT_EQ(merdivenler[0]->GetModul(), c.get());
}
}
