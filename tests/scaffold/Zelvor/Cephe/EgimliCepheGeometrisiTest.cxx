#include "Zelvor/Cephe/EgimliCepheGeometrisi.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace
{
struct Kiris
{
  PlanNoktasi S;
  PlanNoktasi T;
};

double Uzaklik(const PlanNoktasi& p, const PlanNoktasi& q)
{
  return std::hypot(q[0] - p[0], q[1] - p[1]);
}

std::vector<Kiris> Yuru(const EgimliCepheOlculeri& o, int columns, int& sayi)
{
  std::vector<Kiris> kirisler;
  sayi = WalkParts(o, columns, true, [&](const PlanNoktasi& s, const PlanNoktasi& t) { kirisler.push_back({ s, t }); });
  return kirisler;
}

// A wall of 1000 cm bent 300 out of the building, scaffold 30 cm off it,
// parts of 200 cm.
EgimliCepheOlculeri Egim(double rise = 300)
{
  EgimliCepheOlculeri o;
  o.P1 = { 0, 0 };
  o.P2 = { 1000, 0 };
  o.Yukselti = rise;
  o.DuvarUzakligi = 30;
  o.ModulBoyu = 200;
  o.Disari = true;
  return o;
}

struct YurumeCase
{
  const char* name;
  EgimliCepheOlculeri olculer;
  int columns;
  int parts; // -1: as many as count mode finds
};

class PartWalk : public ::testing::TestWithParam<YurumeCase>
{
};

// Every part chord is G long (to within one 0.1 degree step), the chords
// keep their gaps, and build mode makes what it was asked for.
TEST_P(PartWalk, ChordsOfTheModuleLengthSeparatedByTheGap)
{
  const YurumeCase& c = GetParam();
  const EgimliCepheOlculeri& o = c.olculer;
  const int sayilan = WalkParts(o, 0, false, nullptr);
  int sayi = 0;
  const std::vector<Kiris> kirisler = Yuru(o, c.columns, sayi);
  EXPECT_EQ(sayi, c.parts < 0 ? sayilan : c.parts);
  ASSERT_EQ(static_cast<int>(kirisler.size()), sayi);
  const double adim = 10.0; // one step along the scaffold ellipse is far below this
  for (std::size_t k = 0; k < kirisler.size(); ++k)
  {
    const double boy = Uzaklik(kirisler[k].S, kirisler[k].T);
    EXPECT_GE(boy, o.ModulBoyu);
    EXPECT_LT(boy, o.ModulBoyu + adim);
    if (k > 0)
    {
      const double aralik = Uzaklik(kirisler[k - 1].T, kirisler[k].S);
      EXPECT_GE(aralik, o.ModulAraligi);
      EXPECT_LT(aralik, o.ModulAraligi + adim);
    }
  }
  if (!kirisler.empty())
  {
    // The first part starts once the chord from the arc's start reaches the
    // reference distance (or at the first step when there is none).
    const double ilk = Uzaklik(o.P1, kirisler.front().S);
    EXPECT_GE(ilk, o.ReferansUzakligi);
    EXPECT_LT(ilk, std::max(o.ReferansUzakligi, o.DuvarUzakligi) + adim);
  }
}

EgimliCepheOlculeri Referansli()
{
  EgimliCepheOlculeri o = Egim();
  o.ReferansUzakligi = 150;
  o.ModulAraligi = 40;
  return o;
}

EgimliCepheOlculeri Iceri()
{
  EgimliCepheOlculeri o = Egim(-300);
  o.Disari = false;
  return o;
}

INSTANTIATE_TEST_SUITE_P(SlopedFacade, PartWalk,
  ::testing::Values(YurumeCase{ "three_columns", Egim(), 3, 3 },
    YurumeCase{ "zero_fills_the_arc", Egim(), 0, -1 },
    YurumeCase{ "reference_distance_and_gap", Referansli(), 0, -1 },
    YurumeCase{ "inside_the_arc_negative_rise", Iceri(), 2, 2 }),
  [](const auto& info) { return std::string(info.param.name); });

TEST(PartWalkCount, ArcOfThisSizeHoldsSeveralParts)
{
  EXPECT_GE(WalkParts(Egim(), 0, false, nullptr), 5);
  EXPECT_LT(WalkParts(Referansli(), 0, false, nullptr), WalkParts(Egim(), 0, false, nullptr));
}

// A column count the ellipse cannot hold ends after one revolution with the
// parts that fit. The scaffold ellipse of Egim() has half-axes of about
// 535.9 and 355.2 cm (the wall's 500 and 300 widened by 30 cm and the chord
// allowance); Ramanujan's approximation gives its revolution as 2828 cm, so
// one revolution holds at most 14 chords of 200 cm.
TEST(PartWalkBounded, UnreachableCountEndsWithinOneRevolution)
{
  int sayi = 0;
  const std::vector<Kiris> kirisler = Yuru(Egim(), 1000000, sayi);
  EXPECT_GT(sayi, WalkParts(Egim(), 0, false, nullptr)) << "it went on beyond the arc's end";
  EXPECT_LE(sayi, 14) << "more parts than one revolution holds";
  ASSERT_EQ(static_cast<int>(kirisler.size()), sayi);
  double boylar = 0;
  for (const Kiris& k : kirisler)
  {
    boylar += Uzaklik(k.S, k.T);
  }
  EXPECT_LT(boylar, 2828.0);
}

struct BozukCase
{
  const char* name;
  EgimliCepheOlculeri olculer;
};

class PartWalkDegenerate : public ::testing::TestWithParam<BozukCase>
{
};

TEST_P(PartWalkDegenerate, MakesNoParts)
{
  int sayi = -1;
  EXPECT_TRUE(Yuru(GetParam().olculer, 3, sayi).empty());
  EXPECT_EQ(sayi, 0);
  EXPECT_EQ(WalkParts(GetParam().olculer, 0, false, nullptr), 0);
}

EgimliCepheOlculeri Degistirilmis(double EgimliCepheOlculeri::*alan, double deger, bool disari = true)
{
  EgimliCepheOlculeri o = Egim();
  o.*alan = deger;
  o.Disari = disari;
  return o;
}

INSTANTIATE_TEST_SUITE_P(SlopedFacade, PartWalkDegenerate,
  ::testing::Values(BozukCase{ "no_rise", Degistirilmis(&EgimliCepheOlculeri::Yukselti, 0) },
    // the scaffold would stand beyond the ellipse's middle: radii below zero
    BozukCase{ "wall_distance_beyond_the_arc", Degistirilmis(&EgimliCepheOlculeri::DuvarUzakligi, 400, false) },
    // a module longer than the ellipse is wide: a square root of a negative number
    BozukCase{ "module_longer_than_the_arc", Degistirilmis(&EgimliCepheOlculeri::ModulBoyu, 3000) },
    BozukCase{ "zero_module", Degistirilmis(&EgimliCepheOlculeri::ModulBoyu, 0) },
    BozukCase{ "nan_wall_distance",
      Degistirilmis(&EgimliCepheOlculeri::DuvarUzakligi, std::numeric_limits<double>::quiet_NaN()) }),
  [](const auto& info) { return std::string(info.param.name); });

// A positive rise bends the scaffold to the left of P1->P2, a negative one
// to the right.
TEST(PartWalkSide, RiseSignChoosesTheSide)
{
  for (const double rise : { 300.0, -300.0 })
  {
    int sayi = 0;
    const std::vector<Kiris> kirisler = Yuru(Egim(rise), 0, sayi);
    ASSERT_FALSE(kirisler.empty());
    for (const Kiris& k : kirisler)
    {
      EXPECT_GT(rise * (k.S[1] + k.T[1]), 0) << "rise " << rise;
    }
  }
}

TEST(ScaffoldHalfAxes, InsideShrinksOutsideGrowsBeyondTheWallDistance)
{
  const std::array<double, 2> ic = IskeleYariEksenleri(500, 300, 30, 200, false);
  EXPECT_DOUBLE_EQ(ic[0], 470);
  EXPECT_DOUBLE_EQ(ic[1], 270);
  const std::array<double, 2> dis = IskeleYariEksenleri(500, 300, 30, 200, true);
  EXPECT_GT(dis[0], 530);
  EXPECT_GT(dis[1], 330);
  // a' = 530, b' = 330: a'' = 530 + 330 (1 - sqrt(1 - (200/1060)^2))
  EXPECT_NEAR(dis[0], 530 + 330 * (1 - std::sqrt(1 - (200.0 / 1060) * (200.0 / 1060))), 1e-9);
}
}
