// Load cases: all solved at once with one factorisation, results filed
// under each case's own id.
#include "CerceveModeli.h"

#include <gtest/gtest.h>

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

// Equilibrium of the whole frame: the bar end forces at the supports (the
// forces the supports pass into the bars) are the opposite of all applied
// loads (node loads and the bars' equivalent loads; none at the supports).
TEST(Solver, SupportForcesBalanceLoads)
{
  Portal p({ 0 });
  ASSERT_EQ(p.m.Coz(), 1);
  double applied[3] = {}, support[3] = {};
  for (vkiDugum* d : p.m.Dugumler)
  {
    const vkiReaksiyonlarDugum* r = d->GetSonuc(0);
    for (int k = 0; k < 3; ++k)
    {
      applied[k] += r->GetYuklerDizisi()[k];
    }
  }
  for (vkiCubuk* c : p.m.Cubuklar)
  {
    for (int end = 0; end < 2; ++end)
    {
      if (c->GetDugum(end)->GetSerbestlik())
      {
        // The bar's end force at the support, global axes, from its local one.
        double local[3];
        const int base = 6 * end;
        const double sign = end == 0 ? -1 : 1;
        for (int k = 0; k < 3; ++k)
        {
          local[k] = sign * c->GetSonuc(0)->GetUcKuvveti(base + k);
        }
        for (int g = 0; g < 3; ++g)
        {
          for (int k = 0; k < 3; ++k)
          {
            support[g] += c->GetDonusumTranspoz(base + g, base + k) * local[k];
          }
        }
      }
    }
  }
  for (int k = 0; k < 3; ++k)
  {
    EXPECT_NEAR(support[k], -applied[k], 1e-6) << k;
  }
}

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
