// Load cases: all solved at once with one factorisation, results filed
// under each case's own id.
#include "CerceveModeli.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

namespace
{
using namespace cerceve;

// A rigid portal in 3D with a leaning post, loaded differently per case.
struct Portal
{
  Model m;
  explicit Portal(const std::vector<int>& cases)
  {
    m.Yukler->Clear();
    for (int id : cases)
    {
      m.Yukler->Add(QString("case%1").arg(id), id);
    }
    vkiDugum* f1 = m.Dugum(0, 0, 0, Ankastre);
    vkiDugum* f2 = m.Dugum(300, 0, 0, Ankastre);
    vkiDugum* f3 = m.Dugum(300, 70, 0, Ankastre);
    vkiDugum* t1 = m.Dugum(20, 10, 200);
    vkiDugum* t2 = m.Dugum(300, 0, 200);
    vkiDugum* t3 = m.Dugum(300, 70, 200);
    m.Cubuk(f1, t1);
    m.Cubuk(f2, t2);
    m.Cubuk(f3, t3);
    vkiCubuk* beam = m.Cubuk(t1, t2);
    m.Cubuk(t2, t3, nullptr, nullptr, nullptr)->SetDonmeAcisi(30);
    m.Cubuk(f2, t3); // brace
    for (int id : cases)
    {
      m.DugumYuku(t1, id % 3, 0.05 * (id + 1), id);
      m.CubukYuku(beam, 3 + id % 3, -0.02 * (id + 1), id);
      m.DugumYuku(t3, 3 + id % 3, 0.01, id);
    }
  }
};

TEST(Solver, TwoCasesEqualTwoSeparateSolves)
{
  Portal both({ 1, 2 });
  ASSERT_EQ(both.m.Coz(), 1);
  for (int id : { 1, 2 })
  {
    Portal single({ id });
    ASSERT_EQ(single.m.Coz(), 1);
    for (size_t n = 0; n < both.m.Dugumler.size(); ++n)
    {
      for (int k = 0; k < 6; ++k)
      {
        EXPECT_FLOAT_EQ(both.m.U(both.m.Dugumler[n], k, id), single.m.U(single.m.Dugumler[n], k, id))
          << "case " << id << " node " << n << " dof " << k;
      }
    }
    for (size_t b = 0; b < both.m.Cubuklar.size(); ++b)
    {
      for (int k = 0; k < 12; ++k)
      {
        EXPECT_NEAR(both.m.F(both.m.Cubuklar[b], k, id), single.m.F(single.m.Cubuklar[b], k, id), 1e-6)
          << "case " << id << " bar " << b << " force " << k;
      }
    }
  }
}

TEST(Solver, ResultsFiledUnderCaseIds)
{
  Portal p({ 5, 9 });
  ASSERT_EQ(p.m.Coz(), 1);
  for (vkiDugum* d : p.m.Dugumler)
  {
    ASSERT_NE(d->GetSonuc(5), nullptr);
    ASSERT_NE(d->GetSonuc(9), nullptr);
    EXPECT_EQ(d->GetSonuc(1), nullptr);
  }
  for (vkiCubuk* c : p.m.Cubuklar)
  {
    ASSERT_NE(c->GetSonuc(9), nullptr);
  }
  vkiDugum* t1 = p.m.Dugumler[3];
  // The two cases load differently, so their results differ.
  EXPECT_NE(p.m.U(t1, 0, 9), 0);
  EXPECT_NE(p.m.U(t1, 0, 9), p.m.U(t1, 0, 5));
  EXPECT_NE(p.m.F(p.m.Cubuklar[3], 1, 9), p.m.F(p.m.Cubuklar[3], 1, 5));
}

// Equilibrium of a whole frame: the reactions (the end forces of the bars
// at the supports) plus every load applied (node loads on free nodes and
// uniform bar loads along global axes) give no force and no moment about the
// origin. Each frame records the loads it applies, in t and t·m, together
// with their resultant and moment about the origin (coordinates in m).
struct YukluCerceve
{
  Model m;
  double Kuvvet[3] = {};
  double Moment[3] = {};
  double EnBuyuk = 0; // the largest load's size, t or t·m, bar loads times their length

  YukluCerceve() { m.AgirliksizYap(); }

  void Ekle(const double r[3], const double f[3], const double mo[3], double size)
  {
    for (int k = 0; k < 3; ++k)
    {
      this->Kuvvet[k] += f[k];
      this->Moment[k] += mo[k] + r[(k + 1) % 3] * f[(k + 2) % 3] - r[(k + 2) % 3] * f[(k + 1) % 3];
    }
    this->EnBuyuk = std::max(this->EnBuyuk, std::abs(size));
  }
  void DugumYuku(vkiDugum* d, int yon, double value)
  {
    m.DugumYuku(d, yon, value);
    const double* c = d->GetKoordinat();
    const double r[3] = { c[0] / 100, c[1] / 100, c[2] / 100 };
    double f[3] = {}, mo[3] = {};
    // Plain branches: indexing a conditional of two arrays came out wrong in
    // the sanitizer build (GCC 12, -O2 with ASan).
    if (yon < 3)
    {
      f[yon] = value;
    }
    else
    {
      mo[yon - 3] = value;
    }
    this->Ekle(r, f, mo, value);
  }
  // w t/m along global axis yon over the whole bar: w L at its middle.
  void CubukYuku(vkiCubuk* c, int yon, double w)
  {
    m.CubukYuku(c, yon, w);
    const double* a = c->GetDugum(0)->GetKoordinat();
    const double* b = c->GetDugum(1)->GetKoordinat();
    const double L = std::sqrt((b[0] - a[0]) * (b[0] - a[0]) + (b[1] - a[1]) * (b[1] - a[1]) +
                       (b[2] - a[2]) * (b[2] - a[2])) / 100;
    const double r[3] = { (a[0] + b[0]) / 200, (a[1] + b[1]) / 200, (a[2] + b[2]) / 200 };
    double f[3] = {}, mo[3] = {};
    f[yon] = w * L;
    this->Ekle(r, f, mo, w * L);
  }

  // The reactions' resultant (0-2) and moment about the origin (3-5).
  std::array<double, 6> Reaksiyonlar() const
  {
    std::array<double, 6> toplam{};
    for (vkiCubuk* c : m.Cubuklar)
    {
      for (int end = 0; end < 2; ++end)
      {
        const vkiDugum* d = c->GetDugum(end);
        if (!d->GetSerbestlik())
        {
          continue;
        }
        // Stored end forces are internal forces: end i's V33, N, V22, M33
        // and T and end j's M22 carry the opposite sign of the force on the bar.
        double yerel[6], genel[6] = {};
        for (int k = 0; k < 6; ++k)
        {
          const int i = 6 * end + k;
          yerel[k] = (i <= 4 || i == 11 ? -1 : 1) * c->GetSonuc(0)->GetUcKuvveti(i);
        }
        for (int blok = 0; blok < 6; blok += 3)
        {
          for (int g = 0; g < 3; ++g)
          {
            for (int k = 0; k < 3; ++k)
            {
              genel[blok + g] += c->GetDonusumTranspoz(6 * end + blok + g, 6 * end + blok + k) * yerel[blok + k];
            }
          }
        }
        const double* p = d->GetKoordinat();
        const double r[3] = { p[0] / 100, p[1] / 100, p[2] / 100 };
        for (int k = 0; k < 3; ++k)
        {
          toplam[k] += genel[k];
          toplam[3 + k] += genel[3 + k] + r[(k + 1) % 3] * genel[(k + 2) % 3] - r[(k + 2) % 3] * genel[(k + 1) % 3];
        }
      }
    }
    return toplam;
  }
};

// A portal 3 m wide and 2.5 m high on fixed feet with loads at its top.
void DuzPortal(YukluCerceve& f)
{
  Model& m = f.m;
  vkiDugum* a = m.Dugum(0, 0, 0, Ankastre);
  vkiDugum* b = m.Dugum(300, 0, 0, Ankastre);
  vkiDugum* c = m.Dugum(0, 0, 250);
  vkiDugum* d = m.Dugum(300, 0, 250);
  m.Cubuk(a, c);
  m.Cubuk(b, d);
  m.Cubuk(c, d);
  f.DugumYuku(c, 0, 0.5);
  f.DugumYuku(c, 2, -1.0);
  f.DugumYuku(d, 1, 0.2);
  f.DugumYuku(d, 2, -1.0);
  f.DugumYuku(c, 5, 0.1);
}

// The leaning portal of the load-case tests: a brace, a rolled bar, a
// hinged beam end, and uniform loads on the beam, a post and the brace.
void BarLoads(YukluCerceve& f)
{
  Model& m = f.m;
  vkiDugum* f1 = m.Dugum(0, 0, 0, Ankastre);
  vkiDugum* f2 = m.Dugum(300, 0, 0, Ankastre);
  vkiDugum* f3 = m.Dugum(300, 70, 0, Ankastre);
  vkiDugum* t1 = m.Dugum(20, 10, 200);
  vkiDugum* t2 = m.Dugum(300, 0, 200);
  vkiDugum* t3 = m.Dugum(300, 70, 200);
  vkiCubuk* post = m.Cubuk(f1, t1);
  m.Cubuk(f2, t2);
  m.Cubuk(f3, t3);
  const Bayraklar mafsal = { 1, 1, 1, 1, 1, 0 };
  vkiCubuk* beam = m.Cubuk(t1, t2, nullptr, nullptr, &mafsal);
  m.Cubuk(t2, t3)->SetDonmeAcisi(30);
  vkiCubuk* brace = m.Cubuk(f2, t3);
  f.CubukYuku(beam, 2, -0.8);
  f.CubukYuku(post, 0, 0.3);
  f.CubukYuku(brace, 1, -0.15);
  f.DugumYuku(t3, 0, 0.05);
  f.DugumYuku(t3, 4, 0.01);
}

// Three bays of 2 m by two storeys of 2 m, 0.7 m deep, on pinned feet:
// posts, ledgers front and back, transoms, a brace in each front bay and
// storey hinged at both ends; wind on the front nodes, weight on the top
// ledgers and the top nodes.
void BracedScaffold(YukluCerceve& f)
{
  Model& m = f.m;
  const Bayraklar mafsal = { 1, 1, 1, 0, 0, 0 };
  const Bayraklar kafa = { 1, 1, 1, 1, 0, 0 };
  vkiDugum* n[4][2][3];
  for (int i = 0; i < 4; ++i)
  {
    for (int s = 0; s < 2; ++s)
    {
      for (int k = 0; k < 3; ++k)
      {
        n[i][s][k] = k == 0 ? m.Dugum(200.0 * i, 70.0 * s, 0, mafsal) : m.Dugum(200.0 * i, 70.0 * s, 200.0 * k);
      }
    }
  }
  for (int k = 0; k < 3; ++k)
  {
    for (int i = 0; i < 4; ++i)
    {
      for (int s = 0; s < 2; ++s)
      {
        if (k > 0)
        {
          m.Cubuk(n[i][s][k - 1], n[i][s][k]);
        }
        if (k > 0 && i < 3)
        {
          vkiCubuk* ledger = m.Cubuk(n[i][s][k], n[i + 1][s][k]);
          if (k == 2)
          {
            f.CubukYuku(ledger, 2, -0.2);
          }
        }
      }
      if (k > 0)
      {
        m.Cubuk(n[i][0][k], n[i][1][k]);
        f.DugumYuku(n[i][0][k], 1, 0.04);
      }
    }
    if (k > 0)
    {
      for (int i = 0; i < 3; ++i)
      {
        m.Cubuk(n[i][0][k - 1], n[i + 1][0][k], nullptr, &kafa, &kafa);
      }
    }
  }
  for (int i = 0; i < 4; ++i)
  {
    f.DugumYuku(n[i][0][2], 2, -0.6);
    f.DugumYuku(n[i][1][2], 0, 0.03);
  }
}

struct DengeCase
{
  friend void PrintTo(const DengeCase& c, std::ostream* os) { *os << c.name; }
  const char* name;
  void (*kur)(YukluCerceve&);
};

class Equilibrium : public ::testing::TestWithParam<DengeCase>
{
};

TEST_P(Equilibrium, ReactionsBalanceTheLoads)
{
  YukluCerceve f;
  GetParam().kur(f);
  ASSERT_EQ(f.m.Coz(), 1);
  ASSERT_GT(f.EnBuyuk, 0);
  const std::array<double, 6> r = f.Reaksiyonlar();
  // End forces are stored as floats, to about seven significant digits: the
  // sums of these frames come within 2e-7 of the largest load.
  const double tol = 1e-6 * f.EnBuyuk;
  const char* adlar[6] = { "FX", "FY", "FZ", "MX", "MY", "MZ" };
  for (int k = 0; k < 3; ++k)
  {
    EXPECT_NEAR(r[k] + f.Kuvvet[k], 0.0, tol) << adlar[k];
    EXPECT_NEAR(r[3 + k] + f.Moment[k], 0.0, tol) << adlar[3 + k];
  }
}

INSTANTIATE_TEST_SUITE_P(Solver, Equilibrium,
  ::testing::Values(DengeCase{ "portal", DuzPortal }, DengeCase{ "barLoads", BarLoads },
    DengeCase{ "bracedScaffold", BracedScaffold }),
  [](const ::testing::TestParamInfo<DengeCase>& info) { return std::string(info.param.name); });

TEST(Solver, LoadsOnRestrainedDofsChangeNothing)
{
  Portal plain({ 0 });
  Portal loaded({ 0 });
  for (int k = 0; k < 6; ++k)
  {
    loaded.m.DugumYuku(loaded.m.Dugumler[0], k, 100.0);
  }
  ASSERT_EQ(plain.m.Coz(), 1);
  ASSERT_EQ(loaded.m.Coz(), 1);
  for (size_t n = 0; n < plain.m.Dugumler.size(); ++n)
  {
    for (int k = 0; k < 6; ++k)
    {
      EXPECT_EQ(plain.m.U(plain.m.Dugumler[n], k), loaded.m.U(loaded.m.Dugumler[n], k));
    }
  }
}

// Only the coupled entries are held: a chain of 20 bars has 120 equations;
// each free node's column block holds the upper triangle of its own 6 x 6
// block (21) and its coupling with the free node before it (36).
TEST(Solver, SparseStorageOnly)
{
  Model m;
  vkiDugum* previous = m.Dugum(0, 0, 0, Ankastre);
  for (int i = 1; i <= 20; ++i)
  {
    vkiDugum* next = m.Dugum(10.0 * i, 3.0 * i, 2.0 * i);
    m.Cubuk(previous, next);
    previous = next;
  }
  vkiCozum* s = m.Cozucu();
  s->PrepareModel();
  ASSERT_TRUE(s->PrepareCubuklar());
  s->AssignKodNumaralari();
  s->CreateMatrisler();
  EXPECT_EQ(s->GetDenklemSayisi(), 120);
  std::vector<int> p, rows;
  std::vector<double> x;
  s->GetRijitlikMatrisi(p, rows, x);
  ASSERT_EQ(p.size(), 121u);
  EXPECT_EQ(p.back(), 20 * 21 + 19 * 36);
  EXPECT_EQ(s->GetCozumler().GetBellek(), 120u * sizeof(double)); // one load case
  // Values and row numbers, the column starts and the one load vector.
  EXPECT_EQ(s->GetBellek(), (20u * 21u + 19u * 36u) * (sizeof(double) + sizeof(int)) + 121u * sizeof(int) +
      120u * sizeof(double));
  s->Release();
}

TEST(Solver, BandWidthAndEquations)
{
  Model m;
  vkiDugum* a = m.Dugum(0, 0, 0, Ankastre);
  vkiDugum* b = m.Dugum(200, 0, 0);
  m.Cubuk(a, b);
  vkiCozum* s = m.Cozucu();
  s->PrepareModel();
  ASSERT_TRUE(s->PrepareCubuklar());
  s->AssignKodNumaralari();
  EXPECT_EQ(s->GetDenklemSayisi(), 6);
  const int expected[6] = { 1, 2, 3, 4, 5, 6 };
  for (int k = 0; k < 6; ++k)
  {
    EXPECT_EQ(a->GetKodNumaralari()[k], 0);
    EXPECT_EQ(b->GetKodNumaralari()[k], expected[k]);
  }
  s->CreateMatrisler();
  ASSERT_TRUE(s->AssembleRijitlikMatrisi());
  ASSERT_TRUE(s->ComputeBantGenisligi());
  // A bar along X couples uy with rz and uz with ry only: the exact band is
  // 5 wide (uy .. rz), narrower than the six equations of the node.
  EXPECT_EQ(s->GetBantGenisligi(), 5);
  s->Release();

  // A single free degree of freedom has a band of 1.
  Model one;
  vkiDugum* c = one.Dugum(0, 0, 0, Ankastre);
  vkiDugum* d = one.Dugum(200, 0, 0, { 0, 1, 1, 1, 1, 1 });
  one.Cubuk(c, d);
  QStringList log;
  ASSERT_EQ(one.Coz(nullptr, &log), 1);
  EXPECT_TRUE(log.contains("Bant Genisliği :1"));
  EXPECT_TRUE(log.contains("Yapi Sitifnes Matrisi :2x2"));
}
}
