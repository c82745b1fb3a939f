#include "Geometri/PlanGeometrisi.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
constexpr double Pi = 3.141592653589793;
const double Deg895 = 89.5 * Pi / 180.0;

struct PlanCase
{
  const char* name;
  double a[3], b[3], s;
  double along[2];   // PointAlongLine's point
  double angle;      // and its result
  double w, extra;   // PerpendicularPointPair's width and extra turn
  double out1[2], out2[2];
  bool exactX;       // the along point's x must equal the expected one exactly
};

class PlanGeometry : public ::testing::TestWithParam<PlanCase>
{
};

TEST_P(PlanGeometry, PointsAlongAndAcross)
{
  const PlanCase& c = GetParam();
  double p[3] = { -1, -1, 7 };
  const double angle = PointAlongLine(c.a, c.b, c.s, p);
  EXPECT_NEAR(angle, c.angle, 1e-12);
  if (c.exactX)
  {
    EXPECT_EQ(p[0], c.along[0]);
  }
  EXPECT_NEAR(p[0], c.along[0], 1e-9);
  EXPECT_NEAR(p[1], c.along[1], 1e-9);
  EXPECT_EQ(p[2], 7) << "z is never written";

  double o1[3] = { 0, 0, 5 };
  double o2[3] = { 0, 0, 5 };
  PerpendicularPointPair(c.a, c.b, c.s, c.w, o1, o2, c.extra);
  EXPECT_NEAR(o1[0], c.out1[0], 1e-9);
  EXPECT_NEAR(o1[1], c.out1[1], 1e-9);
  EXPECT_NEAR(o2[0], c.out2[0], 1e-9);
  EXPECT_NEAR(o2[1], c.out2[1], 1e-9);
  EXPECT_EQ(o1[2], 5);
  EXPECT_EQ(o2[2], 5);
}

INSTANTIATE_TEST_SUITE_P(Plan, PlanGeometry,
  ::testing::Values(
    PlanCase{ "along_x", { 0, 0, 0 }, { 100, 0, 0 }, 30, { 30, 0 }, 0, 5, 0, { 30, -5 },
      { 30, 5 }, true },
    // The angle is measured from the point nearer the origin.
    PlanCase{ "back_along_x", { 100, 0, 0 }, { 0, 0, 0 }, 30, { 70, 0 }, 0, 5, 0, { 70, -5 },
      { 70, 5 }, true },
    PlanCase{ "negative_s", { 0, 0, 0 }, { 100, 0, 0 }, -10, { -10, 0 }, 0, 0, 0, { -10, 0 },
      { -10, 0 }, true },
    // Exactly vertical: cos(pi/2) is rounding noise and must not move x.
    PlanCase{ "vertical", { 0, 0, 0 }, { 0, 100, 0 }, 50, { 0, 50 }, Pi / 2, 10, 0,
      { 10, 50 }, { -10, 50 }, true },
    PlanCase{ "vertical_down_off_axis", { 5, 100, 0 }, { 5, 0, 0 }, 30, { 5, 70 }, Pi / 2, 2, 0,
      { 7, 70 }, { 3, 70 }, true },
    // 89.5 degrees is not vertical: over 200 cm x moves by 200 cos(89.5°) = 1.745 cm.
    PlanCase{ "nearly_vertical", { 0, 0, 0 }, { std::cos(Deg895) * 300, std::sin(Deg895) * 300, 0 },
      200, { 200 * std::cos(Deg895), 200 * std::sin(Deg895) }, Deg895, 0, 0,
      { 200 * std::cos(Deg895), 200 * std::sin(Deg895) },
      { 200 * std::cos(Deg895), 200 * std::sin(Deg895) }, false },
    // A quarter turn of the pair on a horizontal line puts it on the line.
    PlanCase{ "extra_quarter_turn", { 0, 0, 0 }, { 100, 0, 0 }, 30, { 30, 0 }, 0, 5, Pi / 2,
      { 35, 0 }, { 25, 0 }, true }),
  [](const ::testing::TestParamInfo<PlanCase>& info) { return std::string(info.param.name); });
}
