// Where an anchor's wall end meets the wall of its facade: between the
// wall's ends, at its face or behind it, not above the building.
#include "Zelvor/Cephe/AnkrajDuvari.h"
#include "Zelvor/Cephe/EgimliCepheGeometrisi.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
struct NoktaCase
{
  const char* name;
  double p[3];
  bool meets;
};

void PrintTo(const NoktaCase& c, std::ostream* os)
{
  *os << c.name;
}

// A wall 600 cm long on the plan x axis, the building on its left (y > 0),
// 600 cm high.
AnkrajDuvari DuzDuvar()
{
  const double p1[2] = { 0, 0 };
  const double p2[2] = { 600, 0 };
  return AnkrajDuvari::Duz(p1, p2, true, 600);
}

class StraightWall : public ::testing::TestWithParam<NoktaCase>
{
};

TEST_P(StraightWall, MeetsBetweenItsEndsAtOrBehindItsFaceBelowTheTop)
{
  const NoktaCase& c = GetParam();
  EXPECT_EQ(DuzDuvar().Meets(c.p), c.meets);
}

INSTANTIATE_TEST_SUITE_P(Anchors, StraightWall,
  ::testing::Values(NoktaCase{ "AtTheFace", { 300, 0, 220 }, true },
    NoktaCase{ "DrivenIn", { 300, 25, 220 }, true },
    // An analysis moves points to whole centimetres, 0.71 cm at most.
    NoktaCase{ "HalfACentimetreInFront", { 300, -0.5, 220 }, true },
    NoktaCase{ "InFront", { 300, -20, 220 }, false },
    NoktaCase{ "AtTheEndCorner", { 600, 0, 220 }, true },
    NoktaCase{ "AtTheStartCorner", { 0, 0, 220 }, true },
    NoktaCase{ "PastTheEnd", { 800, 0, 220 }, false },
    NoktaCase{ "TenPastTheEnd", { 610, 0, 220 }, false },
    NoktaCase{ "BeforeTheStart", { -200, 0, 220 }, false },
    NoktaCase{ "AtTheTop", { 300, 0, 600 }, true },
    NoktaCase{ "AboveTheTop", { 300, 0, 620 }, false },
    NoktaCase{ "BelowTheGround", { 300, 0, -20 }, false }),
  [](const auto& info) { return std::string(info.param.name); });

TEST(StraightWall, WithoutAHeightHasNoTop)
{
  const double p1[2] = { 0, 0 };
  const double p2[2] = { 600, 0 };
  const double cokYuksek[3] = { 300, 0, 50000 };
  EXPECT_TRUE(AnkrajDuvari::Duz(p1, p2, true, 0).Meets(cokYuksek));
}

TEST(StraightWall, TheBuildingSideDecidesWhatIsInFront)
{
  const double p1[2] = { 0, 0 };
  const double p2[2] = { 600, 0 };
  const double sagda[3] = { 300, -25, 220 };
  EXPECT_TRUE(AnkrajDuvari::Duz(p1, p2, false, 600).Meets(sagda));
  EXPECT_FALSE(AnkrajDuvari::Duz(p1, p2, true, 600).Meets(sagda));
}

TEST(StraightWall, TestsPointsOfAnotherFrameWhereThatFrameLies)
{
  // The frame is the plan shifted 100 cm back along x and turned a quarter
  // turn: its point (x, y) is the plan point (100 - y, x).
  const Donusum2B plana = Donusum2B::Turn(90.0, 100.0, 0.0);
  const AnkrajDuvari yerel = DuzDuvar().InFrame(plana);
  const double icinde[3] = { 10, -400, 220 };   // plan (500, 10)
  const double disinda[3] = { 10, -600, 220 };  // plan (700, 10)
  const double onunde[3] = { -30, -400, 220 };  // plan (500, -30)
  EXPECT_TRUE(yerel.Meets(icinde));
  EXPECT_FALSE(yerel.Meets(disinda));
  EXPECT_FALSE(yerel.Meets(onunde));
}

TEST(NoWall, EveryPointMeetsIt)
{
  const double nokta[3] = { 1e6, -1e6, 1e5 };
  EXPECT_TRUE(AnkrajDuvari().Meets(nokta));
}

// A half circle of radius 500 over (-500, 0)-(500, 0), bulging to the
// left (+y); scaffold 20 cm off it, parts of 200 cm, anchors not driven in.
AnkrajDuvari YarimDaire(bool disari)
{
  EgimliCepheOlculeri o;
  o.P1 = { -500, 0 };
  o.P2 = { 500, 0 };
  o.Yukselti = 500;
  o.DuvarUzakligi = 20;
  o.ModulBoyu = 200;
  o.Disari = disari;
  return AnkrajDuvari::Egimli(o, 0.0, 600);
}

struct EgimliCase
{
  const char* name;
  bool disari;
  double p[3];
  bool meets;
};

void PrintTo(const EgimliCase& c, std::ostream* os)
{
  *os << c.name;
}

class SlopedWall : public ::testing::TestWithParam<EgimliCase>
{
};

TEST_P(SlopedWall, MeetsFromTheScaffoldsEllipseTowardsTheArcBetweenItsEnds)
{
  const EgimliCase& c = GetParam();
  EXPECT_EQ(YarimDaire(c.disari).Meets(c.p), c.meets);
}

// The scaffold of a wall bulging out stands on the ellipse grown from
// 520 (IskeleYariEksenleri, by hand): along 520 + 520 (1 - sqrt(1 -
// (200/1040)^2)) = 529.7, across 520 + 529.7 (1 - sqrt(1 - (200/1040)^2))
// = 529.9. Inside a hollow one it stands on the circle of 500 - 20 = 480.
INSTANTIATE_TEST_SUITE_P(Anchors, SlopedWall,
  ::testing::Values(EgimliCase{ "OutAtTheFace", true, { 0, 500, 220 }, true },
    // The fill's own anchors stop short of a bent wall: still towards it.
    EgimliCase{ "OutShortOfTheFace", true, { 0, 525, 220 }, true },
    EgimliCase{ "OutPointingAway", true, { 0, 535, 220 }, false },
    EgimliCase{ "OutDrivenIn", true, { 300, 300, 220 }, true },
    // The end parts' anchors cross the line by up to the wall distance.
    EgimliCase{ "OutJustPastTheLine", true, { -515, -15, 220 }, true },
    EgimliCase{ "OutPastTheArcsEnd", true, { -515, -200, 220 }, false },
    EgimliCase{ "OutAboveTheTop", true, { 0, 500, 620 }, false },
    EgimliCase{ "InAtTheFace", false, { 0, 500, 220 }, true },
    EgimliCase{ "InShortOfTheFace", false, { 0, 485, 220 }, true },
    EgimliCase{ "InPointingAway", false, { 0, 470, 220 }, false },
    EgimliCase{ "InDrivenIn", false, { 0, 900, 220 }, true },
    EgimliCase{ "InPastTheArcsEnd", false, { 600, -100, 220 }, false }),
  [](const auto& info) { return std::string(info.param.name); });
}
