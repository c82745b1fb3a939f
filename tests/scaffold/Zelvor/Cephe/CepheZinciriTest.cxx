#include "Zelvor/Cephe/CepheZinciri.h"

#include "DuzYuruyus.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace
{
using Liste = std::vector<int>;

struct ZincirCase
{
  const char* name;
  std::vector<CepheSegmenti> outline;
  double scale;
  double origin[2];
  std::vector<PlanNoktasi> chain;
  std::vector<Liste> facades; // chain indexes of each facade, closing one last
  std::vector<bool> flags;
};

class FacadeChain : public ::testing::TestWithParam<ZincirCase>
{
};

TEST_P(FacadeChain, ChainAndFacadePointLists)
{
  const ZincirCase& c = GetParam();
  CepheZinciri zincir;
  zincir.Build(c.outline, c.scale, c.origin[0], c.origin[1]);
  EXPECT_EQ(zincir.GetNoktalar(), c.chain);
  EXPECT_EQ(zincir.GetKenarBayraklari(), c.flags);
  std::vector<Liste> listeler;
  for (const CepheNoktaListesi& l : zincir.SplitFacades())
  {
    EXPECT_EQ(l.Segment, -1) << "no bent segment here";
    listeler.push_back(l.Noktalar);
  }
  EXPECT_EQ(listeler, c.facades);
}

const std::vector<CepheSegmenti> UcKenar = { { 0, 0, 0, 300, 0 }, { 0, 300, 1000, 300, 0 },
  { 1000, 300, 1000, 0, 0 } };

std::vector<CepheSegmenti> Kapali()
{
  std::vector<CepheSegmenti> s = UcKenar;
  s.push_back({ 1000, 0, 0, 0, 0 });
  return s;
}

std::vector<CepheSegmenti> BesSantimAcik()
{
  std::vector<CepheSegmenti> s = UcKenar;
  s.push_back({ 1000, 0, 5, 0, 0 });
  return s;
}

const std::vector<PlanNoktasi> UcKenarZinciri = { { 500, 500 }, { 500, 800 }, { 1500, 800 }, { 1500, 500 } };

INSTANTIATE_TEST_SUITE_P(Outline, FacadeChain,
  ::testing::Values(
    // Three walls and a closing facade back to the start, 1000 cm away.
    ZincirCase{ "three_segments", UcKenar, 1, { 500, 500 }, UcKenarZinciri,
      { { 0, 1 }, { 1, 2 }, { 2, 3 }, { 0, 3 } }, { true, true, true, false } },
    // Closed: the repeated first point goes, the last wall is the closing facade.
    ZincirCase{ "closed_outline", Kapali(), 1, { 500, 500 }, UcKenarZinciri,
      { { 0, 1 }, { 1, 2 }, { 2, 3 }, { 0, 3 } }, { true, true, true, true } },
    // Segments in another order and direction: the walk starts at the first
    // segment's start and follows the segments.
    ZincirCase{ "reordered_segments",
      { { 1000, 0, 1000, 300, 0 }, { 0, 0, 0, 300, 0 }, { 1000, 300, 0, 300, 0 } }, 1, { 500, 500 },
      { { 1500, 500 }, { 1500, 800 }, { 500, 800 }, { 500, 500 } }, { { 0, 1 }, { 1, 2 }, { 2, 3 }, { 0, 3 } },
      { true, true, true, false } },
    // An end 5 cm from the start: no closing facade, the last one runs to the first point.
    ZincirCase{ "five_cm_gap", BesSantimAcik(), 1, { 0, 0 },
      { { 0, 0 }, { 0, 300 }, { 1000, 300 }, { 1000, 0 }, { 5, 0 } },
      { { 0, 1 }, { 1, 2 }, { 2, 3 }, { 3, 4, 0 } }, { true, true, true, true, false } },
    // Scaled coordinates snap to whole centimetres, halves away from zero.
    ZincirCase{ "scaled_and_snapped", { { -21, 21, 21, 21, 0 }, { 21, 21, 21, -21, 0 } }, 0.5, { 0, 0 },
      { { -11, 11 }, { 11, 11 }, { 11, -11 } }, { { 0, 1 }, { 1, 2 }, { 0, 2 } }, { true, true, false } },
    // One point or none make no facade.
    ZincirCase{ "empty_outline", {}, 1, { 0, 0 }, {}, {}, {} },
    ZincirCase{ "zero_length_segment", { { 7, 7, 7, 7, 0 } }, 1, { 0, 0 }, { { 7, 7 } }, {}, { true } }),
  [](const auto& info) { return std::string(info.param.name); });

// Points on the ellipse over the segment, in the segment's own frame.
void SegmentCercevesinde(const CepheSegmenti& s, const PlanNoktasi& p, double& boyuna, double& enine)
{
  const double t = std::atan2(s.Y2 - s.Y1, s.X2 - s.X1);
  const double dx = p[0] - (s.X1 + s.X2) / 2.0;
  const double dy = p[1] - (s.Y1 + s.Y2) / 2.0;
  boyuna = std::cos(t) * dx + std::sin(t) * dy;
  enine = -std::sin(t) * dx + std::cos(t) * dy;
}

struct YayCase
{
  const char* name;
  CepheSegmenti segment;
  double side; // +1 left of the segment's direction, -1 right
};

class OutlineArc : public ::testing::TestWithParam<YayCase>
{
};

TEST_P(OutlineArc, ThirtySevenPointsOnTheHalfEllipse)
{
  const YayCase& c = GetParam();
  const CepheSegmenti& s = c.segment;
  const std::vector<PlanNoktasi> yay = CepheZinciri::ArcPoints(s);
  ASSERT_EQ(yay.size(), 37u);
  const double a = std::hypot(s.X2 - s.X1, s.Y2 - s.Y1) / 2.0;
  const double b = std::abs(s.Deger);
  for (const PlanNoktasi& p : yay)
  {
    double u = 0;
    double v = 0;
    SegmentCercevesinde(s, p, u, v);
    EXPECT_NEAR(u * u / (a * a) + v * v / (b * b), 1.0, 1e-9);
    EXPECT_GE(c.side * v, -1e-9) << "the arc bulges to one side only";
  }
  double u = 0;
  double v = 0;
  SegmentCercevesinde(s, yay[18], u, v);
  EXPECT_NEAR(v, c.side * b, 1e-9) << "the middle point rises |value|";
  // A positive value runs from the end to the start, a negative one the other way.
  const PlanNoktasi bas = { s.X1, s.Y1 };
  const PlanNoktasi son = { s.X2, s.Y2 };
  const PlanNoktasi& ilk = c.side > 0 ? son : bas;
  const PlanNoktasi& sonuncu = c.side > 0 ? bas : son;
  EXPECT_NEAR(yay.front()[0], ilk[0], 1e-9);
  EXPECT_NEAR(yay.front()[1], ilk[1], 1e-9);
  EXPECT_NEAR(yay.back()[0], sonuncu[0], 1e-9);
  EXPECT_NEAR(yay.back()[1], sonuncu[1], 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Outline, OutlineArc,
  ::testing::Values(YayCase{ "left_along_x", { 0, 1, 1000, 1, 150 }, 1.0 },
    YayCase{ "right_along_x", { 0, 1, 1000, 1, -150 }, -1.0 },
    YayCase{ "left_slanted", { 100, 50, 400, 450, 80 }, 1.0 },
    YayCase{ "rise_above_half_length", { 0, 10, 0, 210, -300 }, -1.0 }),
  [](const auto& info) { return std::string(info.param.name); });

// A bent wall among three straight ones: the chain takes the arc's 37 points
// in walking order, the facade lists keep the arc in one piece.
TEST(FacadeChainArc, BentSegmentBecomesOneFacadeOfItsArcPoints)
{
  const std::vector<CepheSegmenti> outline = { { 0, 1, 0, 301, 0 }, { 0, 301, 1000, 301, 150 },
    { 1000, 301, 1000, 1, 0 } };
  CepheZinciri zincir;
  zincir.Build(outline, 1, 0, 0);
  const std::vector<PlanNoktasi>& p = zincir.GetNoktalar();
  ASSERT_EQ(p.size(), 2u + 37u);
  EXPECT_EQ(p.front(), (PlanNoktasi{ 0, 1 }));
  EXPECT_EQ(p[1], (PlanNoktasi{ 0, 301 })) << "the arc starts at the end nearer the chain";
  EXPECT_EQ(p[37], (PlanNoktasi{ 1000, 301 }));
  EXPECT_EQ(p[19], (PlanNoktasi{ 500, 451 })) << "its middle rises 150 to the left of the segment";
  for (const PlanNoktasi& q : p)
  {
    EXPECT_EQ(q[0], std::round(q[0]));
    EXPECT_EQ(q[1], std::round(q[1]));
  }

  const std::vector<CepheNoktaListesi> listeler = zincir.SplitFacades();
  ASSERT_EQ(listeler.size(), 4u);
  EXPECT_EQ(listeler[0].Noktalar, (Liste{ 0, 1 }));
  EXPECT_EQ(listeler[1].Noktalar.size(), 37u);
  EXPECT_EQ(listeler[1].Segment, 1);
  EXPECT_EQ(listeler[2].Noktalar, (Liste{ 37, 38 }));
  EXPECT_EQ(listeler[3].Noktalar, (Liste{ 0, 38 }));

  // One flag per chain edge: the arc's edges, then the next wall's own flag.
  const std::vector<bool>& bayrak = zincir.GetKenarBayraklari();
  ASSERT_EQ(bayrak.size(), p.size());
  EXPECT_TRUE(bayrak[37]);
  EXPECT_FALSE(bayrak.back()) << "the closing edge has no segment";
}

TEST(FacadeChainArc, SegmentStartingOnYZeroStaysStraight)
{
  CepheZinciri zincir;
  zincir.Build({ { 0, 0, 1000, 0, 150 } }, 1, 0, 0);
  EXPECT_EQ(zincir.GetNoktalar().size(), 2u);
}

TEST(FacadeChainArc, GappedOutlineFlagsTheGapEdgesOnly)
{
  CepheZinciri zincir;
  zincir.Build({ { 0, 0, 0, 300, 0 }, { 0, 400, 0, 700, 0 } }, 1, 0, 0);
  EXPECT_EQ(zincir.GetKenarBayraklari(), (std::vector<bool>{ true, false, true, false }));
}

struct IcDisCase
{
  const char* name;
  double x, y;
  bool inside;
};

class ChainPolygon : public ::testing::TestWithParam<IcDisCase>
{
};

TEST_P(ChainPolygon, WindingNumberRule)
{
  CepheZinciri zincir;
  zincir.Build(UcKenar, 1, 500, 500);
  EXPECT_EQ(zincir.ContainsPoint(GetParam().x, GetParam().y), GetParam().inside);
}

INSTANTIATE_TEST_SUITE_P(Outline, ChainPolygon,
  ::testing::Values(IcDisCase{ "centre", 1000, 650, true }, IcDisCase{ "left_outside", 490, 650, false },
    IcDisCase{ "right_inside", 1495, 650, true }, IcDisCase{ "below", 1000, 490, false },
    IcDisCase{ "above", 1000, 810, false }),
  [](const auto& info) { return std::string(info.param.name); });

TEST(ChainByNearest, LaterPointWinsOnlyWhenStrictlyNearer)
{
  std::vector<PlanNoktasi> p = { { 0, 0 }, { 10, 0 }, { -10, 0 }, { 0, 5 } };
  CepheZinciri::ChainByNearest(p, 0);
  EXPECT_EQ(p, (std::vector<PlanNoktasi>{ { 0, 0 }, { 0, 5 }, { -10, 0 }, { 10, 0 } }));
  std::vector<PlanNoktasi> q = { { 0, 0 }, { 10, 0 }, { -10, 0 } };
  CepheZinciri::ChainByNearest(q, 1);
  EXPECT_EQ(q, (std::vector<PlanNoktasi>{ { 0, 0 }, { 10, 0 }, { -10, 0 } })) << "index 0 stays";
}
}

// --- Ordering by segments: the walk as it is stated, step by step ---------------------
namespace
{
using DuzYuruyus::PlainWalk;

// Outlines of whole-centimetre points on a small grid, so that ties of
// distance, shared joints, repeated and loose segments all occur.
std::vector<CepheSegmenti> RandomOutline(unsigned seed)
{
  unsigned state = seed * 2654435761u + 12345u;
  auto next = [&](int n)
  {
    state = state * 1664525u + 1013904223u;
    return static_cast<double>((state >> 8) % static_cast<unsigned>(n));
  };
  std::vector<CepheSegmenti> segmentler;
  const int count = 3 + static_cast<int>(next(28));
  double x = next(6) * 100.0;
  double y = next(6) * 100.0;
  for (int k = 0; k < count; ++k)
  {
    CepheSegmenti s;
    s.X1 = x;
    s.Y1 = y;
    s.X2 = next(6) * 100.0;
    s.Y2 = next(6) * 100.0;
    segmentler.push_back(s);
    // Mostly a walk from joint to joint, sometimes a loose segment.
    if (next(5) > 0)
    {
      x = s.X2;
      y = s.Y2;
    }
    else
    {
      x = next(6) * 100.0;
      y = next(6) * 100.0;
    }
  }
  return segmentler;
}
}

TEST(FacadeChainOrder, SameChainAsThePlainWalkOnFiveHundredOutlines)
{
  for (unsigned seed = 0; seed < 500; ++seed)
  {
    const std::vector<CepheSegmenti> outline = RandomOutline(seed);
    CepheZinciri zincir;
    zincir.Build(outline, 1.0, 0.0, 0.0);
    ASSERT_EQ(zincir.GetNoktalar(), PlainWalk(outline)) << "outline " << seed;
  }
}

TEST(FacadeChainOrder, AStaircasePlanOfTheMostSegmentsIsOrderedAlongItsWalls)
{
  // 500 walls: a staircase of 249 steps up and a straight wall back.
  std::vector<CepheSegmenti> outline;
  double x = 0;
  double y = 0;
  for (int k = 0; k < 249; ++k)
  {
    outline.push_back({ x, y, x + 100, y, 0 });
    outline.push_back({ x + 100, y, x + 100, y + 100, 0 });
    x += 100;
    y += 100;
  }
  outline.push_back({ x, y, 0, y, 0 });
  outline.push_back({ 0, y, 0, 0, 0 });
  CepheZinciri zincir;
  zincir.Build(outline, 1.0, 0.0, 0.0);
  const std::vector<PlanNoktasi>& p = zincir.GetNoktalar();
  ASSERT_EQ(p.size(), 500u);
  // Every edge of the chain is a wall, the last one back to the start too.
  const std::vector<bool>& flags = zincir.GetKenarBayraklari();
  EXPECT_EQ(std::count(flags.begin(), flags.end(), true), 500);
}

// The plan that costs the plain walk a swap and a new ordering of the whole
// rest at every point: the ordering takes the same points in the same
// order, and its work grows as n log n.
TEST(FacadeChainOrder, AZigzagIsOrderedAsThePlainWalkOrdersIt)
{
  const std::vector<CepheSegmenti> outline = DuzYuruyus::Zikzak(200);
  CepheZinciri zincir;
  zincir.Build(outline, 1.0, 0.0, 0.0);
  EXPECT_EQ(zincir.GetNoktalar(), PlainWalk(outline));
}

TEST(FacadeChainOrder, AZigzagOfThreeThousandSegmentsIsOrderedWithinAStepBound)
{
  CepheZinciri zincir;
  zincir.Build(DuzYuruyus::Zikzak(3000), 1.0, 0.0, 0.0);
  const std::vector<PlanNoktasi>& p = zincir.GetNoktalar();
  ASSERT_EQ(p.size(), 3000u);
  // From 0 the walk takes 0's partner that the nearest ordering reaches
  // first (point 1500 at 15000 cm, before point 2999), then follows the
  // segments back round the zigzag: 1499, 1501, 1498, ... and ends at 2999.
  EXPECT_EQ(p[0], (PlanNoktasi{ 0, 0 }));
  EXPECT_EQ(p[1], (PlanNoktasi{ 15000, 0 }));
  EXPECT_EQ(p[2], (PlanNoktasi{ 14990, 0 }));
  EXPECT_EQ(p[3], (PlanNoktasi{ 15010, 0 }));
  EXPECT_EQ(p.back(), (PlanNoktasi{ 29990, 0 }));
  const std::vector<bool>& flags = zincir.GetKenarBayraklari();
  EXPECT_EQ(std::count(flags.begin(), flags.end(), true), 3000) << "every edge is a segment";
  // n log2 n is about 35,000 here; the ordering takes about 124,000 steps.
  // One full new ordering of the rest per point, as the plain walk does,
  // would be n^2 / 2 = 4.5 million nearest searches alone.
  EXPECT_LE(zincir.GetOrderingSteps(), 400000);
}
