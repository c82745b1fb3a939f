// Unstable systems end the solve with -1 and leave no displacements behind;
// a fully restrained one is solved.
#include "CerceveModeli.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace
{
using namespace cerceve;

const Bayraklar Mafsal23 = { 1, 1, 1, 1, 0, 0 };
const Bayraklar Mafsal3 = { 1, 1, 1, 1, 1, 0 };
// Frames in the XZ plane: every node held out of the plane (uy, rx, rz).
const Bayraklar Duzlem = { 0, 1, 0, 1, 0, 1 };
const Bayraklar DuzlemMafsalliAyak = { 1, 1, 1, 1, 0, 1 };

struct KararlilikCase
{
  const char* name;
  void (*build)(Model&);
  int expected;
};
void PrintTo(const KararlilikCase& c, std::ostream* os)
{
  *os << c.name;
}

class CozumKararlilik : public ::testing::TestWithParam<KararlilikCase>
{
};

TEST_P(CozumKararlilik, ResultAndCleanState)
{
  const KararlilikCase& c = GetParam();
  Model m;
  c.build(m);
  EXPECT_EQ(m.Coz(), c.expected);
  if (c.expected != -1)
  {
    return;
  }
  // A failed solve leaves displacements and end forces at 0.
  for (vkiDugum* d : m.Dugumler)
  {
    for (int k = 0; k < 6; ++k)
    {
      EXPECT_EQ(d->GetSonuc(0)->GetDeplasmanlar()[k], 0);
    }
  }
  for (vkiCubuk* b : m.Cubuklar)
  {
    ASSERT_NE(b->GetSonuc(0), nullptr);
    for (int k = 0; k < 12; ++k)
    {
      EXPECT_EQ(b->GetSonuc(0)->GetUcKuvveti(k), 0);
    }
  }
}

// Portal in the XZ plane on pinned feet with its beam hinged at both ends:
// it sways freely. No diagonal is zero; only the pivot test sees it.
void SwayPortal(Model& m, double span, double height, int beamParts, int columnParts, int bays = 1)
{
  std::vector<vkiDugum*> tops;
  for (int bay = 0; bay <= bays; ++bay)
  {
    vkiDugum* below = m.Dugum(bay * span, 0, 0, DuzlemMafsalliAyak);
    for (int p = 1; p <= columnParts; ++p)
    {
      vkiDugum* above = m.Dugum(bay * span, 0, height * p / columnParts, Duzlem);
      m.Cubuk(below, above);
      below = above;
    }
    tops.push_back(below);
  }
  for (int bay = 0; bay < bays; ++bay)
  {
    vkiDugum* left = tops[bay];
    for (int p = 1; p <= beamParts; ++p)
    {
      vkiDugum* right = p == beamParts ? tops[bay + 1] : m.Dugum(bay * span + span * p / beamParts, 0, height, Duzlem);
      m.Cubuk(left, right, nullptr, p == 1 ? &Mafsal3 : nullptr, p == beamParts ? &Mafsal3 : nullptr);
      left = right;
    }
  }
  m.DugumYuku(tops[0], 0, 0.05);
}

void Cantilever(Model& m)
{
  vkiDugum* a = m.Dugum(0, 0, 0, Ankastre);
  vkiDugum* b = m.Dugum(200, 0, 0);
  m.Cubuk(a, b);
  m.DugumYuku(b, 2, -0.1);
}

INSTANTIATE_TEST_SUITE_P(Solver, CozumKararlilik,
  ::testing::Values(
    KararlilikCase{ "soundCantilever", Cantilever, 1 },
    // A free end hinged for R2 and R3 has no stiffness about Y and Z.
    KararlilikCase{ "zeroDiagonal",
      [](Model& m) {
        vkiDugum* a = m.Dugum(0, 0, 0, Ankastre);
        m.Cubuk(a, m.Dugum(200, 0, 0), nullptr, nullptr, &Mafsal23);
      },
      -1 },
    KararlilikCase{ "unconnectedNode",
      [](Model& m) {
        Cantilever(m);
        m.Dugum(500, 0, 0);
      },
      -1 },
    KararlilikCase{ "swayPortal2x2", [](Model& m) { SwayPortal(m, 200, 200, 1, 1); }, -1 },
    KararlilikCase{ "swayPortal3x2", [](Model& m) { SwayPortal(m, 300, 200, 1, 1); }, -1 },
    KararlilikCase{ "swayPortalNarrow", [](Model& m) { SwayPortal(m, 70, 200, 1, 1); }, -1 },
    KararlilikCase{ "swayPortalTall", [](Model& m) { SwayPortal(m, 200, 400, 1, 4); }, -1 },
    KararlilikCase{ "swayPortalSplitBeam", [](Model& m) { SwayPortal(m, 250, 200, 5, 2); }, -1 },
    KararlilikCase{ "swayPortalThreeBays", [](Model& m) { SwayPortal(m, 200, 200, 2, 3, 3); }, -1 },
    KararlilikCase{ "swayPortalLink", [](Model& m) { SwayPortal(m, 2.4, 200, 1, 10); }, -1 },
    KararlilikCase{ "zeroLengthBar",
      [](Model& m) {
        Cantilever(m);
        m.Cubuk(m.Dugumler[1], m.Dugum(200, 0, 0));
      },
      -1 },
    KararlilikCase{ "zeroLengthBetweenSupports",
      [](Model& m) {
        Cantilever(m);
        m.Cubuk(m.Dugum(0, 0, 0, Ankastre), m.Dugum(0, 0, 0, Ankastre));
      },
      -1 },
    KararlilikCase{ "nanCoordinate",
      [](Model& m) {
        Cantilever(m);
        m.Dugumler[1]->SetKoordinat(200, std::numeric_limits<double>::quiet_NaN(), 0);
      },
      -1 },
    KararlilikCase{ "nanModulus",
      [](Model& m) {
        Cantilever(m);
        m.Malzeme->SetElastisite(std::numeric_limits<double>::quiet_NaN());
      },
      -1 },
    KararlilikCase{ "nanLoad",
      [](Model& m) {
        Cantilever(m);
        m.DugumYuku(m.Dugumler[1], 1, std::numeric_limits<double>::quiet_NaN());
      },
      -1 },
    KararlilikCase{ "infiniteBarLoad",
      [](Model& m) {
        Cantilever(m);
        m.CubukYuku(m.Cubuklar[0], 4, std::numeric_limits<double>::infinity());
      },
      -1 },
    KararlilikCase{ "zeroModulus",
      [](Model& m) {
        Cantilever(m);
        m.Malzeme->SetElastisite(0);
      },
      -1 },
    KararlilikCase{ "barWithoutSection",
      [](Model& m) {
        Cantilever(m);
        m.Cubuklar[0]->SetKesit(nullptr);
      },
      -1 },
    KararlilikCase{ "cablesOnly",
      [](Model& m) {
        vkiDugum* a = m.Dugum(0, 0, 0, Ankastre);
        m.Cubuk(a, m.Dugum(200, 0, 0), m.Kesit(0, { 1.2, 0 }, "Kablo"));
      },
      -1 },
    // A modulus this small solves in double, but the displacements overflow
    // the 32-bit floats the results are stored in.
    KararlilikCase{ "modulus1em33",
      [](Model& m) {
        Cantilever(m);
        m.Malzeme->SetElastisite(1e-33);
      },
      -1 },
    KararlilikCase{ "modulus1em36",
      [](Model& m) {
        Cantilever(m);
        m.Malzeme->SetElastisite(1e-36);
      },
      -1 },
    // No equation at all: only the fixed-end forces carry the NaN.
    KararlilikCase{ "nanLoadBetweenFixedNodes",
      [](Model& m) {
        vkiCubuk* c = m.Cubuk(m.Dugum(0, 0, 0, Ankastre), m.Dugum(200, 0, 0, Ankastre));
        m.CubukYuku(c, 4, std::numeric_limits<double>::quiet_NaN());
      },
      -1 },
    KararlilikCase{ "sectionType99",
      [](Model& m) {
        Cantilever(m);
        m.Cubuklar[0]->SetKesit(m.Kesit(99, { 4.8, 0.3 }));
      },
      -1 },
    // A second bar without area beside a sound one: the frame would still
    // stand, but the bar would silently carry nothing.
    KararlilikCase{ "zeroAreaBesideSoundBar",
      [](Model& m) {
        Cantilever(m);
        m.Cubuk(m.Dugumler[0], m.Dugumler[1], m.Kesit(0, { 0, 0 }));
      },
      -1 },
    KararlilikCase{ "allRestrained",
      [](Model& m) {
        vkiDugum* a = m.Dugum(0, 0, 0, Ankastre);
        m.Cubuk(a, m.Dugum(200, 0, 0, Ankastre));
      },
      1 }),
  [](const ::testing::TestParamInfo<KararlilikCase>& info) { return std::string(info.param.name); });

// Nothing to solve: the end forces are the fixed-end forces turned back
// into internal forces (a fixed-fixed beam: q L / 2 and q L² / 12).
TEST(Solver, AllRestrainedGivesFixedEndForces)
{
  Model m;
  m.AgirliksizYap();
  vkiDugum* a = m.Dugum(0, 0, 0, Ankastre);
  vkiDugum* b = m.Dugum(200, 0, 0, Ankastre);
  vkiCubuk* c = m.Cubuk(a, b);
  m.CubukYuku(c, 4, -1);
  m.CubukYuku(c, 3, 0.5);
  ASSERT_EQ(m.Coz(), 1);
  EXPECT_FLOAT_EQ(m.F(c, 2), -1);        // Vi22
  EXPECT_FLOAT_EQ(m.F(c, 8), 1);         // Vj22
  EXPECT_FLOAT_EQ(m.F(c, 3), -1.0f / 3); // Mi33, hogging
  EXPECT_FLOAT_EQ(m.F(c, 9), -1.0f / 3); // Mj33, hogging
  EXPECT_FLOAT_EQ(m.F(c, 1), 0.5);       // Ni
  EXPECT_FLOAT_EQ(m.F(c, 7), -0.5);      // Nj
  EXPECT_EQ(m.U(b, 2), 0);
}
}
