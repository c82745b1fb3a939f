// Making an outline's facades is counted as it is done (PlanIsi), and stops
// once the count passes its bound or at the first no of the one asked (a
// read's watcher). The chain's walk along segments that cross one another
// orders long runs of the rest again at nearly every point (KesisenPlan):
// its steps grow with the square of the segments, every one is counted, and
// the walk stops within one nearest search of the bound. What a bent
// segment and the inside tests will go through is counted before they run.
#include "Zelvor/Cephe/CepheZinciri.h"
#include "Zelvor/Cephe/PlanIsi.h"
#include "Zelvor/Cephe/vkiZelvorCepheler.h"

#include "PlanHatti.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

TEST(PlanIsi, EveryStepOfACrossingWalkIsCounted)
{
  CepheZinciri zincir;
  PlanIsi is;
  ASSERT_TRUE(zincir.Build(KesisenPlan(1000), 1.0, 0.0, 0.0, is));
  EXPECT_EQ(zincir.GetNoktalar().size(), 1000u);
  // 5,461,188 steps: 5,461 a point, where a plan's walk takes a few tens.
  EXPECT_GT(zincir.GetOrderingSteps(), 5000000);
  EXPECT_EQ(is.GetBirimler(), static_cast<double>(zincir.GetOrderingSteps()) * PlanIsi::Adim);
}

// Between two counts the walk makes at most one nearest search, which
// visits each of the 1,000 points at most once.
TEST(PlanIsi, ACrossingWalkStopsWithinOneSearchOfItsBound)
{
  CepheZinciri zincir;
  PlanIsi is(2e7, {});
  EXPECT_FALSE(zincir.Build(KesisenPlan(1000), 1.0, 0.0, 0.0, is));
  EXPECT_TRUE(is.Asti());
  EXPECT_TRUE(zincir.GetNoktalar().empty());
  EXPECT_GT(is.GetBirimler(), 2e7);
  EXPECT_LE(is.GetBirimler(), 2e7 + 1000 * PlanIsi::Adim);
}

// Asked first once the work reaches Aralik (about 10 ms): the no stops it
// there, and nobody is asked again.
TEST(PlanIsi, ACrossingWalkStopsAtTheFirstNo)
{
  int sorular = 0;
  CepheZinciri zincir;
  PlanIsi is(1e12, [&sorular]() {
    ++sorular;
    return false;
  });
  EXPECT_FALSE(zincir.Build(KesisenPlan(1000), 1.0, 0.0, 0.0, is));
  EXPECT_EQ(sorular, 1);
  EXPECT_FALSE(is.Asti());
  EXPECT_FALSE(is.Surer());
  EXPECT_TRUE(zincir.GetNoktalar().empty());
  EXPECT_LE(is.GetBirimler(), PlanIsi::Aralik + 1000 * PlanIsi::Adim);
}

// Three walls, the top one bent (PlanHatti's EgriDuvar): the walk over its
// 4 points, the bend that looks among them (4 x 4 units), then 7 inside
// tests over the chain's 39 points (2 for each of the 3 straight facades,
// 1 for the sloped one: 273 units). A bound below a part stops the work
// before that part runs, and leaves no facade and no chain.
namespace
{
struct Bukum
{
  const char* Ad;
  double EksikBirim; // the bound below what is counted up to the part
  double Sayilan;    // counted when it stops, with the walk's steps
  bool Yapildi;
};

void PrintTo(const Bukum& c, std::ostream* os)
{
  *os << c.Ad;
}
}

class BukukPlaninIsi : public ::testing::TestWithParam<Bukum>
{
};

TEST_P(BukukPlaninIsi, IsCountedBeforeEachPartRuns)
{
  const Bukum& c = GetParam();
  const std::vector<CepheSegmenti> plan = { { 0, 1, 0, 301, 0 }, { 0, 301, 1000, 301, 300 }, { 1000, 301, 1000, 1, 0 } };
  const std::unique_ptr<vkiZelvorCepheler> cepheler(vkiZelvorCepheler::New());
  for (const CepheSegmenti& s : plan)
  {
    cepheler->AddOutlineSegment(s.X1, s.Y1, s.X2, s.Y2, s.Deger);
  }
  CepheZinciri zincir;
  zincir.Build(plan, 1, 0, 0);
  const double yuruyus = static_cast<double>(zincir.GetOrderingSteps()) * PlanIsi::Adim;
  PlanIsi is(yuruyus + c.Sayilan - c.EksikBirim, {});
  EXPECT_EQ(cepheler->GenerateFacades(is), c.Yapildi);
  EXPECT_EQ(is.GetBirimler(), yuruyus + c.Sayilan);
  EXPECT_EQ(cepheler->GetFacades().size(), c.Yapildi ? 4 : 0);
  EXPECT_EQ(cepheler->GetChain().GetNoktalar().size(), c.Yapildi ? 39u : 0u);
}

INSTANTIATE_TEST_SUITE_P(PlanIsi, BukukPlaninIsi,
  ::testing::Values(Bukum{ "StoppedBeforeTheBend", 1, 16, false },
    Bukum{ "StoppedBeforeTheInsideTests", 1, 16 + 273, false }, Bukum{ "AllWithinTheBound", 0, 16 + 273, true }),
  [](const ::testing::TestParamInfo<Bukum>& i) { return std::string(i.param.Ad); });
