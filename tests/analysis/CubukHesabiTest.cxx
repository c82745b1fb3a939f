#include "vkiCubukHesabi.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

namespace
{
using V3 = std::array<double, 3>;

struct EksenCase
{
  const char* name;
  V3 xi, xj;
  double roll;
  V3 a1, a2, a3;
};

class CubukEksenleri : public ::testing::TestWithParam<EksenCase>
{
};

TEST_P(CubukEksenleri, RightHandedAndAsExpected)
{
  const EksenCase& c = GetParam();
  double R[3][3];
  vkiCubukHesabi::Eksenler(c.xi.data(), c.xj.data(), c.roll, R);
  const V3* expected[3] = { &c.a3, &c.a1, &c.a2 };
  for (int row = 0; row < 3; ++row)
  {
    for (int k = 0; k < 3; ++k)
    {
      ASSERT_TRUE(std::isfinite(R[row][k]));
      EXPECT_NEAR(R[row][k], (*expected[row])[k], 1e-12) << "row " << row << " component " << k;
    }
  }
  // axis 3 = axis 1 x axis 2, all unit length
  const double* a1 = R[1];
  const double* a2 = R[2];
  const double cross[3] = { a1[1] * a2[2] - a1[2] * a2[1], a1[2] * a2[0] - a1[0] * a2[2],
    a1[0] * a2[1] - a1[1] * a2[0] };
  for (int k = 0; k < 3; ++k)
  {
    EXPECT_NEAR(R[0][k], cross[k], 1e-12);
  }
}

const double S = std::sqrt(0.5);

INSTANTIATE_TEST_SUITE_P(Cubuk, CubukEksenleri,
  ::testing::Values(EksenCase{ "plusX", { 0, 0, 0 }, { 200, 0, 0 }, 0, { 1, 0, 0 }, { 0, 0, 1 }, { 0, -1, 0 } },
    EksenCase{ "plusY", { 0, 0, 0 }, { 0, 70, 0 }, 0, { 0, 1, 0 }, { 0, 0, 1 }, { 1, 0, 0 } },
    EksenCase{ "plusXRoll90", { 0, 0, 0 }, { 200, 0, 0 }, 90, { 1, 0, 0 }, { 0, -1, 0 }, { 0, 0, -1 } },
    EksenCase{ "inclinedXZ", { 10, 5, 3 }, { 110, 5, 103 }, 0, { S, 0, S }, { -S, 0, S }, { 0, -1, 0 } },
    EksenCase{ "inclinedRoll90", { 0, 0, 0 }, { 100, 0, 100 }, 90, { S, 0, S }, { 0, -1, 0 }, { S, 0, -S } },
    EksenCase{ "verticalUp", { 0, 0, 0 }, { 0, 0, 200 }, 0, { 0, 0, 1 }, { 1, 0, 0 }, { 0, 1, 0 } },
    EksenCase{ "verticalUpRoll90", { 0, 0, 0 }, { 0, 0, 200 }, 90, { 0, 0, 1 }, { 0, 1, 0 }, { -1, 0, 0 } },
    EksenCase{ "verticalDown", { 0, 0, 200 }, { 0, 0, 0 }, 0, { 0, 0, -1 }, { -1, 0, 0 }, { 0, 1, 0 } },
    EksenCase{ "verticalDownRoll90", { 0, 0, 200 }, { 0, 0, 0 }, 90, { 0, 0, -1 }, { 0, 1, 0 }, { 1, 0, 0 } },
    // Lengths whose float form is not exact: the vertical test must still hold.
    EksenCase{ "vertical123_4", { 310.7, 45.3, 17.9 }, { 310.7, 45.3, 141.3 }, 0, { 0, 0, 1 }, { 1, 0, 0 },
      { 0, 1, 0 } },
    EksenCase{ "vertical33_3", { 0.1, 0.2, 1000.7 }, { 0.1, 0.2, 1034 }, 0, { 0, 0, 1 }, { 1, 0, 0 }, { 0, 1, 0 } },
    EksenCase{ "nearlyVertical", { 0, 0, 0 }, { 1e-10, 0, 100 }, 0, { 0, 0, 1 }, { 1, 0, 0 }, { 0, 1, 0 } }),
  [](const ::testing::TestParamInfo<EksenCase>& info) { return std::string(info.param.name); });

// Local stiffness entries against closed forms of the Timoshenko beam
// (phi = 12 E I / (G As L²)); a hinge is condensed out of the full matrix.
struct RijitlikFixture : ::testing::Test
{
  vkiCubukHesabi::Degerler d;
  double k[12][12];
  bool released[12] = {};
  RijitlikFixture()
  {
    d.E = 2.1414e7;
    d.G = d.E / 2.6;
    d.A = 4.24115e-4;
    d.I33 = 1.07831e-7;
    d.I22 = 2.5e-7;
    d.J = 2.15662e-7;
    d.As2 = 2.26195e-4;
    d.As3 = 1.5e-4;
    d.L = 0.3; // short, so that shear deformation matters
  }
  double Phi3() const { return 12 * d.E * d.I33 / (d.G * d.As2 * d.L * d.L); }
  double Phi2() const { return 12 * d.E * d.I22 / (d.G * d.As3 * d.L * d.L); }
  void Near(double actual, double expected) { EXPECT_NEAR(actual, expected, 1e-10 * std::abs(expected)); }
};

TEST_F(RijitlikFixture, FixedEndsWithShear)
{
  vkiCubukHesabi::CerceveRijitligi(d, k);
  const double ei = d.E * d.I33, L = d.L, p = Phi3();
  ASSERT_GT(p, 0.03);
  Near(k[3][3], (4 + p) * ei / ((1 + p) * L));
  Near(k[3][9], (2 - p) * ei / ((1 + p) * L));
  Near(k[2][2], 12 * ei / ((1 + p) * L * L * L));
  Near(k[2][3], 6 * ei / ((1 + p) * L * L));
  const double ei2 = d.E * d.I22, p2 = Phi2();
  Near(k[5][5], (4 + p2) * ei2 / ((1 + p2) * L));
  Near(k[0][0], 12 * ei2 / ((1 + p2) * L * L * L));
  Near(k[0][5], -6 * ei2 / ((1 + p2) * L * L));
  Near(k[1][1], d.E * d.A / L);
  Near(k[4][10], -d.G * d.J / L);
  for (int i = 0; i < 12; ++i)
  {
    for (int j = 0; j < 12; ++j)
    {
      EXPECT_EQ(k[i][j], k[j][i]);
    }
  }
}

TEST_F(RijitlikFixture, WithoutShearAreaEulerBernoulli)
{
  d.As2 = 0;
  vkiCubukHesabi::CerceveRijitligi(d, k);
  Near(k[3][3], 4 * d.E * d.I33 / d.L);
  Near(k[3][9], 2 * d.E * d.I33 / d.L);
}

TEST_F(RijitlikFixture, HingeAtICondensed)
{
  vkiCubukHesabi::CerceveRijitligi(d, k);
  released[3] = true;
  double P[12];
  const double q = -1.5;
  vkiCubukHesabi::SabitUcYukleri(0, 0, q, d.L, P);
  vkiCubukHesabi::Yogunlastir(k, P, released);
  const double ei = d.E * d.I33, L = d.L, p = Phi3();
  // Propped cantilever: rotational and lateral stiffness 12 EI / ((4 + phi) L) and 12 EI / ((4 + phi) L³).
  Near(k[9][9], 12 * ei / ((4 + p) * L));
  Near(k[8][8], 12 * ei / ((4 + p) * L * L * L));
  for (int i = 0; i < 12; ++i)
  {
    EXPECT_EQ(k[3][i], 0);
    EXPECT_EQ(k[i][3], 0);
  }
  EXPECT_EQ(P[3], 0);
  Near(P[9], -q * L * L / (2 * (4 + p)));
  Near(P[2], q * L * (3 + p) / (2 * (4 + p)));
  Near(P[8], q * L * (5 + p) / (2 * (4 + p)));
  // Without shear deformation: 3qL/8, 5qL/8 and -qL²/8.
  d.As2 = 0;
  vkiCubukHesabi::CerceveRijitligi(d, k);
  vkiCubukHesabi::SabitUcYukleri(0, 0, q, d.L, P);
  vkiCubukHesabi::Yogunlastir(k, P, released);
  Near(P[2], 3 * q * L / 8);
  Near(P[8], 5 * q * L / 8);
  Near(P[9], -q * L * L / 8);
  Near(k[9][9], 3 * ei / L);
}

TEST_F(RijitlikFixture, BothEndsHingedCarryNoBending)
{
  vkiCubukHesabi::CerceveRijitligi(d, k);
  released[3] = released[9] = released[5] = released[11] = true;
  double P[12];
  vkiCubukHesabi::SabitUcYukleri(2, 0, -1, d.L, P);
  vkiCubukHesabi::Yogunlastir(k, P, released);
  for (int dof : { 0, 2, 3, 5, 6, 8, 9, 11 })
  {
    for (int j = 0; j < 12; ++j)
    {
      EXPECT_NEAR(k[dof][j], 0, 1e-9 * d.E * d.I33 / d.L) << dof << "," << j;
    }
  }
  Near(P[2], -d.L / 2);
  Near(P[8], -d.L / 2);
  Near(P[0], d.L);
  EXPECT_EQ(P[3], 0);
  EXPECT_EQ(P[11], 0);
  Near(k[1][1], d.E * d.A / d.L); // axial and torsion untouched
  Near(k[4][4], d.G * d.J / d.L);
}

TEST_F(RijitlikFixture, CableAxialOnly)
{
  vkiCubukHesabi::KabloRijitligi(d, k);
  const double c = d.E * d.A / d.L;
  Near(k[1][7], -c);
  Near(k[2][8], -c * 1e-6);
  Near(k[0][0], c * 1e-6);
  for (int dof : { 3, 4, 5, 9, 10, 11 })
  {
    for (int j = 0; j < 12; ++j)
    {
      EXPECT_EQ(k[dof][j], 0);
    }
  }
}
}
