#include "CerceveModeli.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
using namespace cerceve;

// The prepared bar's global stiffness: symmetric, and free of force under
// every rigid-body motion, whatever its orientation, releases or kind. A
// cable's small transverse spring resists rigid rotations by design, so it is
// checked under translations only.
struct RijitCase
{
  const char* name;
  std::array<double, 3> xj;
  double roll;
  Bayraklar releaseI, releaseJ;
  const char* sectionName;
};

class CubukRijitlik : public ::testing::TestWithParam<RijitCase>
{
};
void PrintTo(const RijitCase& c, std::ostream* os)
{
  *os << c.name;
}

TEST_P(CubukRijitlik, SymmetricAndRigidBodyFree)
{
  const RijitCase& c = GetParam();
  Model m;
  vkiDugum* a = m.Dugum(30, -20, 10);
  vkiDugum* b = m.Dugum(c.xj[0], c.xj[1], c.xj[2]);
  m.Boru->SetAdi(c.sectionName);
  vkiCubuk* bar = m.Cubuk(a, b, nullptr, &c.releaseI, &c.releaseJ);
  bar->SetDonmeAcisi(c.roll);
  ASSERT_TRUE(bar->PrepareAnaliz());
  double scale = 0;
  for (int i = 0; i < 12; ++i)
  {
    for (int j = 0; j < 12; ++j)
    {
      ASSERT_TRUE(std::isfinite(bar->GetGlobalRijitlik(i, j)));
      scale = std::max(scale, std::abs(bar->GetGlobalRijitlik(i, j)));
    }
  }
  for (int i = 0; i < 12; ++i)
  {
    for (int j = 0; j < 12; ++j)
    {
      EXPECT_NEAR(bar->GetGlobalRijitlik(i, j), bar->GetGlobalRijitlik(j, i), 1e-12 * scale);
    }
  }
  // Six rigid-body motions: translations along and rotations about X, Y, Z
  // (about the origin; node coordinates in m).
  const int modes = bar->IsKablo() ? 3 : 6;
  for (int mode = 0; mode < modes; ++mode)
  {
    double d[12] = {};
    for (int end = 0; end < 2; ++end)
    {
      const double* x = bar->GetDugum(end)->GetKoordinat();
      double* u = d + 6 * end;
      if (mode < 3)
      {
        u[mode] = 1;
        continue;
      }
      double w[3] = {};
      w[mode - 3] = 1;
      u[0] = w[1] * x[2] / 100 - w[2] * x[1] / 100;
      u[1] = w[2] * x[0] / 100 - w[0] * x[2] / 100;
      u[2] = w[0] * x[1] / 100 - w[1] * x[0] / 100;
      u[3] = w[0], u[4] = w[1], u[5] = w[2];
    }
    for (int i = 0; i < 12; ++i)
    {
      double f = 0;
      for (int j = 0; j < 12; ++j)
      {
        f += bar->GetGlobalRijitlik(i, j) * d[j];
      }
      EXPECT_NEAR(f, 0, 1e-9 * scale) << "mode " << mode << " row " << i;
    }
  }
}

const Bayraklar Bagli = Ankastre;
const Bayraklar R3Mafsal = { 1, 1, 1, 1, 1, 0 };
const Bayraklar R23Mafsal = { 1, 1, 1, 1, 0, 0 };
const Bayraklar IkiR3 = { 1, 1, 1, 1, 1, 2 }; // any flag but 1 is a hinge

INSTANTIATE_TEST_SUITE_P(Cubuk, CubukRijitlik,
  ::testing::Values(RijitCase{ "alongX", { 230, -20, 10 }, 0, Bagli, Bagli, "Boru" },
    RijitCase{ "inclinedRoll30HingeI", { 130, 80, 210 }, 30, R3Mafsal, Bagli, "Boru" },
    RijitCase{ "verticalBothHinged", { 30, -20, 210 }, 0, R23Mafsal, R23Mafsal, "Boru" },
    RijitCase{ "flagTwoHinge", { 130, 80, -40 }, 45, IkiR3, IkiR3, "Boru" },
    RijitCase{ "cable", { 130, 80, 210 }, 0, Bagli, Bagli, "Kablo" },
    RijitCase{ "shortLink", { 32.4, -20, 10 }, 0, Bagli, Bagli, "Boru" }),
  [](const ::testing::TestParamInfo<RijitCase>& info) { return std::string(info.param.name); });

struct CubukFixture : ::testing::Test
{
  Model m;
  vkiDugum* a = m.Dugum(0, 0, 0);
  vkiDugum* b = m.Dugum(200, 0, 0);
};

// A release flag of 2 is a hinge like 0, and neither divides by zero.
TEST_F(CubukFixture, ReleaseFlagOtherThanOneIsHinge)
{
  const Bayraklar two = { 1, 1, 1, 1, 1, 2 };
  const Bayraklar zero = { 1, 1, 1, 1, 1, 0 };
  vkiCubuk* c2 = m.Cubuk(a, b, nullptr, &two);
  vkiCubuk* c0 = m.Cubuk(a, b, nullptr, &zero);
  ASSERT_TRUE(c2->PrepareAnaliz());
  ASSERT_TRUE(c0->PrepareAnaliz());
  for (int i = 0; i < 12; ++i)
  {
    for (int j = 0; j < 12; ++j)
    {
      ASSERT_TRUE(std::isfinite(c2->GetGlobalRijitlik(i, j)));
      EXPECT_EQ(c2->GetGlobalRijitlik(i, j), c0->GetGlobalRijitlik(i, j));
    }
  }
  EXPECT_EQ(c2->GetYerelRijitlik(3, 3), 0);
  EXPECT_GT(c2->GetYerelRijitlik(9, 9), 0);
}

TEST_F(CubukFixture, GlobalZLoadOnFixedBar)
{
  m.AgirliksizYap();
  vkiCubuk* c = m.Cubuk(a, b);
  m.CubukYuku(c, 2, -1);
  ASSERT_TRUE(c->PrepareAnaliz());
  const float* li = a->GetSonuc(0)->GetYuklerDizisi();
  const float* lj = b->GetSonuc(0)->GetYuklerDizisi();
  EXPECT_FLOAT_EQ(li[2], -1);
  EXPECT_FLOAT_EQ(lj[2], -1);
  EXPECT_FLOAT_EQ(li[4], 1.0f / 3);
  EXPECT_FLOAT_EQ(lj[4], -1.0f / 3);
  EXPECT_FLOAT_EQ(c->GetSonuc(0)->GetSabitUcKuvveti(4), 1.0f / 3);
  EXPECT_FLOAT_EQ(c->GetSonuc(0)->GetSabitUcKuvveti(8), -1);
}

TEST_F(CubukFixture, SelfWeightMergesIntoCaseZero)
{
  vkiCubuk* c = m.Cubuk(a, b);
  m.CubukYuku(c, 2, -0.1);
  m.CubukYuku(c, 2, -0.5, 3);
  ASSERT_TRUE(c->PrepareAnaliz());
  ASSERT_EQ(c->GetYukler().size(), 2u);
  EXPECT_DOUBLE_EQ(c->GetYukler()[0]->GetBuyukluk(), -0.1 - BoruM::A() * 7.849);
  EXPECT_EQ(c->GetYukler()[1]->GetBuyukluk(), -0.5);
  EXPECT_NEAR(c->GetBoy(), 200, 1e-4);
}

TEST_F(CubukFixture, AddYukScalesByFactor)
{
  vkiCubuk* c = m.Cubuk(a, b);
  m.CubukYuku(c, 4, 2);
  vkiYukCubuk* load = vkiYukCubuk::New();
  load->SetBuyukluk(1);
  load->SetYon(4);
  load->SetYukCesidi(0);
  c->AddYuk(*load, 0.5);
  load->Delete();
  ASSERT_EQ(c->GetYukler().size(), 1u);
  EXPECT_EQ(c->GetYukler()[0]->GetBuyukluk(), 2.5);
}

// A cable has no self weight and no rotational stiffness; its span loads
// reach the nodes as simple-beam shears. Only the exact name makes a cable.
TEST_F(CubukFixture, CableByExactName)
{
  vkiKesit* cable = m.Kesit(0, { 1.2, 0 }, "Kablo");
  vkiKesit* notCable = m.Kesit(0, { 1.2, 0 }, "kablo");
  vkiCubuk* c = m.Cubuk(a, b, cable);
  vkiCubuk* f = m.Cubuk(a, b, notCable);
  m.CubukYuku(c, 4, -1, 2);
  ASSERT_TRUE(c->PrepareAnaliz());
  ASSERT_TRUE(f->PrepareAnaliz());
  EXPECT_TRUE(c->IsKablo());
  EXPECT_FALSE(f->IsKablo());
  EXPECT_EQ(c->GetYukler().size(), 1u);
  EXPECT_EQ(f->GetYukler().size(), 1u); // its self weight
  for (int i = 3; i < 6; ++i)
  {
    for (int j = 0; j < 12; ++j)
    {
      EXPECT_EQ(c->GetGlobalRijitlik(i, j), 0);
      EXPECT_EQ(c->GetGlobalRijitlik(i + 6, j), 0);
    }
  }
  EXPECT_GT(f->GetGlobalRijitlik(4, 4), 0);
  const vkiReaksiyonlarCubuk* r = c->GetSonuc(2);
  EXPECT_FLOAT_EQ(r->GetSabitUcKuvveti(2), -1);
  EXPECT_FLOAT_EQ(r->GetSabitUcKuvveti(8), -1);
  EXPECT_EQ(r->GetSabitUcKuvveti(4), 0);
  EXPECT_EQ(r->GetSabitUcKuvveti(10), 0);
}

TEST_F(CubukFixture, IncompleteBarIsNotPrepared)
{
  vkiCubuk* c = vkiCubuk::New();
  c->SetDugum(0, a);
  EXPECT_FALSE(c->PrepareAnaliz());
  c->SetDugum(1, b);
  c->SetMalzeme(m.Malzeme);
  EXPECT_FALSE(c->PrepareAnaliz());
  EXPECT_EQ(m.Malzeme->GetReferenceCount(), 2);
  c->SetMalzeme(m.Malzeme); // the same one again changes nothing
  EXPECT_EQ(m.Malzeme->GetReferenceCount(), 2);
  c->Delete();
  EXPECT_EQ(m.Malzeme->GetReferenceCount(), 1);
}

TEST_F(CubukFixture, MidpointAndTransformation)
{
  vkiCubuk* c = m.Cubuk(a, m.Dugum(0, 0, 200));
  ASSERT_TRUE(c->PrepareAnaliz());
  double mid[3];
  c->GetOrtaNokta(mid);
  EXPECT_EQ(mid[2], 100);
  // Vertical, roll 0: axis 3 is +Y, axis 1 +Z, axis 2 +X; the same at all four blocks.
  for (int b = 0; b < 4; ++b)
  {
    EXPECT_EQ(c->GetDonusum(3 * b, 3 * b + 1), 1);
    EXPECT_EQ(c->GetDonusum(3 * b + 1, 3 * b + 2), 1);
    EXPECT_EQ(c->GetDonusum(3 * b + 2, 3 * b), 1);
    EXPECT_EQ(c->GetDonusumTranspoz(3 * b + 1, 3 * b), 1);
  }
  EXPECT_EQ(c->GetDonusum(0, 4), 0);
}
}
