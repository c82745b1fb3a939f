// The solver against closed forms of beam theory with shear deformation
// (Timoshenko), in t and m: E 2.1414e7 t/m², nu 0.3, tube 4.8/0.3 cm.
#include "CerceveModeli.h"

#include <gtest/gtest.h>

namespace
{
using namespace cerceve;
using B = BoruM;

const Bayraklar Mafsal3 = { 1, 1, 1, 1, 1, 0 };  // hinge for R3
const Bayraklar Mafsal23 = { 1, 1, 1, 1, 0, 0 }; // hinge for R2 and R3

// Tip deflection of a cantilever under a tip load P: bending plus shear.
double Konsol(double P, double L, double EI, double GAs)
{
  return P * L * L * L / (3 * EI) + P * L / GAs;
}

double Phi(double L)
{
  return 12 * E * B::I() / (G * B::As() * L * L);
}

// The box 10 x 5 x 0.3 cm: webs (height sides) carry shear along axis 2.
const double KutuH = 10, KutuB = 5, KutuT = 0.3;
double KutuI33()
{
  return (KutuB * std::pow(KutuH, 3) - (KutuB - 2 * KutuT) * std::pow(KutuH - 2 * KutuT, 3)) / 12 / 1e8;
}
double KutuI22()
{
  return (KutuH * std::pow(KutuB, 3) - (KutuH - 2 * KutuT) * std::pow(KutuB - 2 * KutuT, 3)) / 12 / 1e8;
}
double KutuGovde()
{
  return 2 * KutuH * KutuT / 1e4;
}
double KutuBaslik()
{
  return 2 * KutuB * KutuT / 1e4;
}

// Cantilever along +X from a fixed node, tip load in direction yon; returns
// tip displacement component k.
double KonsolUcu(double L, int yon, double P, int k, double roll = 0, bool box = false, bool tipHinge = false)
{
  Model m;
  m.AgirliksizYap();
  vkiDugum* a = m.Dugum(0, 0, 0, Ankastre);
  // A hinge at the tip leaves the node's rotation about local 3 (-Y here)
  // without stiffness; holding that rotation at the node keeps the bar tip free.
  vkiDugum* b = m.Dugum(L * 100, 0, 0, tipHinge ? Bayraklar{ 0, 0, 0, 0, 1, 0 } : Serbest);
  vkiKesit* section = box ? m.Kesit(1, { KutuH, KutuB, KutuT }) : nullptr;
  vkiCubuk* c = m.Cubuk(a, b, section, nullptr, tipHinge ? &Mafsal3 : nullptr);
  c->SetDonmeAcisi(roll);
  m.DugumYuku(b, yon, P);
  EXPECT_EQ(m.Coz(), 1);
  return m.U(b, k);
}

struct DogrulamaCase
{
  const char* name;
  double (*measure)();
  double expected;
};

class CozumDogrulama : public ::testing::TestWithParam<DogrulamaCase>
{
};
void PrintTo(const DogrulamaCase& c, std::ostream* os)
{
  *os << c.name;
}

TEST_P(CozumDogrulama, MatchesClosedForm)
{
  const DogrulamaCase& c = GetParam();
  const double value = c.measure();
  EXPECT_NEAR(value, c.expected, 1e-6 * std::abs(c.expected)) << "closed form " << c.expected;
}

double SimpleBeam(int what)
{
  Model m;
  m.AgirliksizYap();
  vkiDugum* a = m.Dugum(0, 0, 0, { 1, 1, 1, 1, 0, 0 });
  vkiDugum* mid = m.Dugum(100, 0, 0);
  vkiDugum* b = m.Dugum(200, 0, 0, { 0, 1, 1, 0, 0, 0 });
  vkiCubuk* c1 = m.Cubuk(a, mid);
  vkiCubuk* c2 = m.Cubuk(mid, b);
  m.CubukYuku(c1, 2, -1);
  m.CubukYuku(c2, 2, -1);
  EXPECT_EQ(m.Coz(), 1);
  switch (what)
  {
    case 0: return m.U(mid, 2);
    case 1: return m.F(c1, 9); // Mj33 of the left half
    default: return m.F(c2, 3); // Mi33 of the right half
  }
}

// Fixed at A, held at B with a hinge at the bar's j end: with shear
// deformation the fixed-end moment is q L² / (2 (4 + phi)), which is
// q L² / 8 = 0.5 only without it.
double ProppedBeam(bool allRestrained, int what)
{
  Model m;
  m.AgirliksizYap();
  vkiDugum* a = m.Dugum(0, 0, 0, Ankastre);
  vkiDugum* b = m.Dugum(200, 0, 0, allRestrained ? Ankastre : Bayraklar{ 1, 1, 1, 1, 1, 0 });
  vkiCubuk* c = m.Cubuk(a, b, nullptr, nullptr, &Mafsal3);
  m.CubukYuku(c, 2, -1);
  EXPECT_EQ(m.Coz(), 1);
  return m.F(c, what);
}

// Portal: columns 2 m at x = 0 and 3 m, beam hinged at both ends, H = 0.1 at
// the left top. The beam only carries axial force, so each column is a
// cantilever and the beam's shortening splits the load between them.
double Portal(int side)
{
  Model m;
  m.AgirliksizYap();
  vkiDugum* f1 = m.Dugum(0, 0, 0, Ankastre);
  vkiDugum* f2 = m.Dugum(300, 0, 0, Ankastre);
  vkiDugum* t1 = m.Dugum(0, 0, 200);
  vkiDugum* t2 = m.Dugum(300, 0, 200);
  m.Cubuk(f1, t1);
  m.Cubuk(f2, t2);
  m.Cubuk(t1, t2, nullptr, &Mafsal23, &Mafsal23);
  m.DugumYuku(t1, 0, 0.1);
  EXPECT_EQ(m.Coz(), 1);
  return m.U(side == 0 ? t1 : t2, 0);
}

double PortalExpected(int side)
{
  const double f = Konsol(1, 2, E * B::I(), G * B::As());
  const double a = 3 / (E * B::A());
  const double f2 = 0.1 * f / (2 * f + a);
  return side == 0 ? (0.1 - f2) * f : f2 * f;
}

// Two bars of 2.5 m from supports 4 m apart to an apex 1.5 m up, hinged at
// every end: a 3-4-5 truss under 1 t down at the apex.
double Truss(int what)
{
  Model m;
  m.AgirliksizYap();
  vkiDugum* a = m.Dugum(0, 0, 0, Ankastre);
  vkiDugum* b = m.Dugum(400, 0, 0, Ankastre);
  vkiDugum* c = m.Dugum(200, 0, 150, { 0, 1, 0, 1, 1, 1 });
  vkiCubuk* ac = m.Cubuk(a, c, nullptr, &Mafsal23, &Mafsal23);
  vkiCubuk* bc = m.Cubuk(b, c, nullptr, &Mafsal23, &Mafsal23);
  m.DugumYuku(c, 2, -1);
  EXPECT_EQ(m.Coz(), 1);
  switch (what)
  {
    case 0: return m.U(c, 2);
    case 1: return m.F(ac, 1);
    case 2: return m.F(ac, 7);
    default: return m.F(bc, 1);
  }
}

double SelfWeightTip()
{
  Model m;
  vkiDugum* a = m.Dugum(0, 0, 0, Ankastre);
  vkiDugum* b = m.Dugum(200, 0, 0);
  m.Cubuk(a, b);
  EXPECT_EQ(m.Coz(), 1);
  return m.U(b, 2);
}

double VerticalTip(bool down, bool box)
{
  Model m;
  m.AgirliksizYap();
  vkiDugum* a = m.Dugum(0, 0, down ? 200 : 0, Ankastre);
  vkiDugum* b = m.Dugum(0, 0, down ? 0 : 200);
  m.Cubuk(a, b, box ? m.Kesit(1, { KutuH, KutuB, KutuT }) : nullptr);
  m.DugumYuku(b, 0, 0.1);
  EXPECT_EQ(m.Coz(), 1);
  return m.U(b, 0);
}

// A cantilever pointing along (1, 2, 2) with its tip load along the bar:
// the tip moves P L / (E A) along the bar, so its z part is 2/3 of that.
double InclinedAxial()
{
  Model m;
  m.AgirliksizYap();
  vkiDugum* a = m.Dugum(0, 0, 0, Ankastre);
  vkiDugum* b = m.Dugum(100, 200, 200);
  m.Cubuk(a, b);
  m.DugumYuku(b, 0, 0.1 / 3);
  m.DugumYuku(b, 1, 0.2 / 3);
  m.DugumYuku(b, 2, 0.2 / 3);
  EXPECT_EQ(m.Coz(), 1);
  return m.U(b, 2);
}

// A cantilever built of a 2.4 cm link, a 2 m bar and another link: the
// stiffness contrast of the short links must not cost accuracy.
double LinkedCantilever()
{
  Model m;
  m.AgirliksizYap();
  vkiDugum* a = m.Dugum(0, 0, 0, Ankastre);
  vkiDugum* b = m.Dugum(2.4, 0, 0);
  vkiDugum* c = m.Dugum(202.4, 0, 0);
  vkiDugum* d = m.Dugum(204.8, 0, 0);
  m.Cubuk(a, b);
  m.Cubuk(b, c);
  m.Cubuk(c, d);
  m.DugumYuku(d, 2, -0.1);
  EXPECT_EQ(m.Coz(), 1);
  return m.U(d, 2);
}

// Vertical cantilevers whose lengths have no exact float form, standing
// away from the origin.
double OddVertical(double z0, double length)
{
  Model m;
  m.AgirliksizYap();
  vkiDugum* a = m.Dugum(310.7, 45.3, z0, Ankastre);
  vkiDugum* b = m.Dugum(310.7, 45.3, z0 + length);
  m.Cubuk(a, b);
  m.DugumYuku(b, 1, 0.1);
  EXPECT_EQ(m.Coz(), 1);
  return m.U(b, 1);
}

double CantileverRootMoment()
{
  Model m;
  m.AgirliksizYap();
  vkiDugum* a = m.Dugum(0, 0, 0, Ankastre);
  vkiDugum* b = m.Dugum(200, 0, 0);
  vkiCubuk* c = m.Cubuk(a, b);
  m.DugumYuku(b, 2, -0.1);
  EXPECT_EQ(m.Coz(), 1);
  return m.F(c, 3);
}

INSTANTIATE_TEST_SUITE_P(Solver, CozumDogrulama,
  ::testing::Values(
    DogrulamaCase{ "cantileverTipFZ", [] { return KonsolUcu(2, 2, -0.1, 2); },
      -Konsol(0.1, 2, E * B::I(), G * B::As()) },
    DogrulamaCase{ "cantileverRootMi33", CantileverRootMoment, -0.2 },
    DogrulamaCase{ "linkedCantilever", LinkedCantilever, -Konsol(0.1, 2.048, E * B::I(), G * B::As()) },
    DogrulamaCase{ "vertical123_4", [] { return OddVertical(17.9, 123.4); },
      Konsol(0.1, 1.234, E * B::I(), G * B::As()) },
    DogrulamaCase{ "vertical33_3", [] { return OddVertical(1000.7, 33.3); },
      Konsol(0.1, 0.333, E * B::I(), G * B::As()) },
    DogrulamaCase{ "cantileverTipFY", [] { return KonsolUcu(2, 1, 0.1, 1); },
      Konsol(0.1, 2, E * B::I(), G * B::As()) },
    DogrulamaCase{ "cantileverSelfWeight", SelfWeightTip,
      -B::A() * 7.849 * (std::pow(2, 4) / (8 * E * B::I()) + 4 / (2 * G * B::As())) },
    DogrulamaCase{ "cantileverRoll90", [] { return KonsolUcu(2, 2, -0.1, 2, 90); },
      -Konsol(0.1, 2, E * B::I(), G * B::As()) },
    // A box in both bending planes: roll 0 bends it about I33 with the webs
    // in shear, roll 90 about I22 with the flanges in shear.
    DogrulamaCase{ "boxRoll0", [] { return KonsolUcu(0.5, 2, -0.1, 2, 0, true); },
      -Konsol(0.1, 0.5, E * KutuI33(), G * KutuGovde()) },
    DogrulamaCase{ "boxRoll90", [] { return KonsolUcu(0.5, 2, -0.1, 2, 90, true); },
      -Konsol(0.1, 0.5, E * KutuI22(), G * KutuBaslik()) },
    DogrulamaCase{ "boxFY", [] { return KonsolUcu(0.5, 1, 0.1, 1, 0, true); },
      Konsol(0.1, 0.5, E * KutuI22(), G * KutuBaslik()) },
    DogrulamaCase{ "verticalUp", [] { return VerticalTip(false, false); },
      Konsol(0.1, 2, E * B::I(), G * B::As()) },
    DogrulamaCase{ "verticalDown", [] { return VerticalTip(true, false); },
      Konsol(0.1, 2, E * B::I(), G * B::As()) },
    // Vertical, roll 0: axis 2 is +X, so FX bends the box about I33.
    DogrulamaCase{ "verticalBoxFX", [] { return VerticalTip(false, true); },
      Konsol(0.1, 2, E * KutuI33(), G * KutuGovde()) },
    DogrulamaCase{ "simpleBeamMidUz", [] { return SimpleBeam(0); },
      -(5 * std::pow(2, 4) / (384 * E * B::I()) + 4 / (8 * G * B::As())) },
    DogrulamaCase{ "simpleBeamMidMj33", [] { return SimpleBeam(1); }, 0.5 },
    DogrulamaCase{ "simpleBeamMidMi33", [] { return SimpleBeam(2); }, 0.5 },
    // A hinge at a free cantilever tip changes nothing.
    DogrulamaCase{ "tipHinged2m", [] { return KonsolUcu(2, 2, -0.1, 2, 0, false, true); },
      -Konsol(0.1, 2, E * B::I(), G * B::As()) },
    DogrulamaCase{ "tipHinged02m", [] { return KonsolUcu(0.2, 2, -0.1, 2, 0, false, true); },
      -Konsol(0.1, 0.2, E * B::I(), G * B::As()) },
    DogrulamaCase{ "proppedMi33", [] { return ProppedBeam(false, 3); }, -4.0 / (2 * (4 + Phi(2))) },
    DogrulamaCase{ "proppedAllRestrainedMi33", [] { return ProppedBeam(true, 3); }, -4.0 / (2 * (4 + Phi(2))) },
    DogrulamaCase{ "proppedVi22", [] { return ProppedBeam(false, 2); },
      -(2 - 2 * (3 + Phi(2)) / (2 * (4 + Phi(2)))) },
    DogrulamaCase{ "portalSwayLoaded", [] { return Portal(0); }, PortalExpected(0) },
    DogrulamaCase{ "portalSwayFar", [] { return Portal(1); }, PortalExpected(1) },
    DogrulamaCase{ "truss345Uz", [] { return Truss(0); }, -2 * (25.0 / 36) * 2.5 / (E * B::A()) },
    DogrulamaCase{ "truss345Ni", [] { return Truss(1); }, -1 / 1.2 },
    DogrulamaCase{ "truss345Nj", [] { return Truss(2); }, -1 / 1.2 },
    DogrulamaCase{ "truss345OtherBar", [] { return Truss(3); }, -1 / 1.2 },
    DogrulamaCase{ "torsion", [] { return KonsolUcu(2, 3, 0.01, 3); }, 0.01 * 2 / (G * B::J()) },
    DogrulamaCase{ "axial", [] { return KonsolUcu(2, 0, 0.1, 0); }, 0.1 * 2 / (E * B::A()) },
    DogrulamaCase{ "inclinedAxial", InclinedAxial, 0.1 * 3 / (E * B::A()) * 2 / 3 }),
  [](const ::testing::TestParamInfo<DogrulamaCase>& info) { return std::string(info.param.name); });

// The closed forms above reproduce figures worked by hand for the tube:
// EI = 2.1414e7 * 1.0783124e-7 = 2.3090982 t m², G As = 8.2361538e6 *
// 2.2619467e-4 = 1862.9741 t, so a 2 m cantilever under 0.1 t deflects
// 0.8 / (3 EI) + 0.2 / (G As) = 0.1154852 + 0.0001074 m, and the shear
// parameter of a 2 m bar is 12 EI / (G As L²) = 0.0037184.
TEST(Solver, ReferenceFigures)
{
  EXPECT_NEAR(E * B::I(), 2.3090982, 1e-7);
  EXPECT_NEAR(G * B::As(), 1862.9741, 1e-4);
  EXPECT_NEAR(Phi(2), 0.0037184062, 1e-10);
  EXPECT_NEAR(-Konsol(0.1, 2, E * B::I(), G * B::As()), -0.115593, 1e-6);
  EXPECT_NEAR(-Konsol(0.1, 0.2, E * B::I(), G * B::As()), -1.26221e-4, 1e-9);
  EXPECT_NEAR(-(5 * std::pow(2, 4) / (384 * E * B::I()) + 4 / (8 * G * B::As())), -0.0904912, 1e-7);
  EXPECT_NEAR(-2 * (25.0 / 36) * 2.5 / (E * B::A()), -3.82319e-4, 1e-9);
}
}
