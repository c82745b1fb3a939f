#include "vkiBantCholesky.h"
#include "vkiMatris.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

namespace
{
// Random symmetric band matrix (the same for the same start value of the
// random source), made positive definite by a dominant
// diagonal; returned in band storage and as a dense copy.
struct BantMatrisi
{
  int n, hb, stride;
  std::vector<double> band, dense;
  BantMatrisi(int n_, int hb_, int stride_, unsigned randomStart)
    : n(n_), hb(hb_), stride(stride_), band(static_cast<size_t>(n_) * stride_, 0.0), dense(n_ * n_, 0.0)
  {
    std::mt19937 random(randomStart);
    std::uniform_real_distribution<double> value(-1, 1);
    for (int i = 0; i < n; ++i)
    {
      for (int k = 1; k < hb && i + k < n; ++k)
      {
        const double v = value(random);
        band[i * stride + k] = v;
        dense[i * n + i + k] = dense[(i + k) * n + i] = v;
      }
    }
    for (int i = 0; i < n; ++i)
    {
      const double d = 2.0 * hb + value(random);
      band[i * stride] = d;
      dense[i * n + i] = d;
    }
  }
};

struct BantCase
{
  const char* name;
  int n, hb, stride, nrhs;
};
class BantCholesky : public ::testing::TestWithParam<BantCase>
{
};

TEST_P(BantCholesky, SolvesLikeTheDenseMatrix)
{
  const BantCase& c = GetParam();
  BantMatrisi a(c.n, c.hb, c.stride, 7);
  std::vector<double> b(static_cast<size_t>(c.nrhs) * c.n);
  for (size_t i = 0; i < b.size(); ++i)
  {
    b[i] = std::sin(0.37 * i) + 0.1;
  }
  std::vector<double> x = b;
  ASSERT_EQ(vkiBantCholesky::Ayristir(a.band.data(), c.n, c.hb, c.stride), -1);
  vkiBantCholesky::Coz(a.band.data(), c.n, c.hb, c.stride, x.data(), c.nrhs, c.n);
  for (int r = 0; r < c.nrhs; ++r)
  {
    for (int i = 0; i < c.n; ++i)
    {
      double ax = 0;
      for (int j = 0; j < c.n; ++j)
      {
        ax += a.dense[i * c.n + j] * x[r * c.n + j];
      }
      EXPECT_NEAR(ax, b[r * c.n + i], 1e-12 * c.hb) << "rhs " << r << " row " << i;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Solver, BantCholesky,
  ::testing::Values(BantCase{ "single", 1, 1, 1, 1 }, BantCase{ "diagonal", 20, 1, 1, 2 },
    BantCase{ "narrow", 50, 3, 3, 3 }, BantCase{ "widerStride", 60, 7, 10, 2 },
    BantCase{ "bandWiderThanMatrix", 5, 9, 9, 1 }, BantCase{ "wide", 300, 64, 70, 5 },
    // Blocks of pivot rows: band narrower than a block, partial last
    // block and group, band as wide as the matrix.
    BantCase{ "narrowManyBlocks", 200, 10, 12, 1 }, BantCase{ "partialBlocks", 257, 100, 103, 2 },
    BantCase{ "full", 97, 97, 97, 1 }, BantCase{ "wideBand", 400, 190, 190, 5 }),
  [](const ::testing::TestParamInfo<BantCase>& info) { return std::string(info.param.name); });

// The pivot test is relative to each row's own diagonal, so it finds a
// mechanism in a stiff row and accepts a small but sound pivot in a soft one.
struct PivotCase
{
  const char* name;
  double a00, a01, a11;
  int expected;
};
class BantPivot : public ::testing::TestWithParam<PivotCase>
{
};

TEST_P(BantPivot, RelativeThreshold)
{
  const PivotCase& c = GetParam();
  double band[4] = { c.a00, c.a01, c.a11, 0 };
  EXPECT_EQ(vkiBantCholesky::Ayristir(band, 2, 2, 2), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Solver, BantPivot,
  ::testing::Values(PivotCase{ "sound", 4, 1, 3, -1 }, PivotCase{ "singular", 1, 1, 1, 1 },
    // Stiff springs in series with a mechanism: pivot 1e-12 of the diagonal.
    PivotCase{ "mechanismStiff", 1e12, 1e12 * (1 - 1e-12), 1e12, 1 },
    // A soft row beside a stiff one: its pivot 1e-11 is 1e-6 of its own
    // diagonal, sound, although far below any fraction of the largest one.
    PivotCase{ "softButSound", 1e12, std::sqrt(1e7 - 10), 1e-5, -1 }, PivotCase{ "zeroFirst", 0, 0, 1, 0 },
    PivotCase{ "negative", 1, 2, 1, 1 }, PivotCase{ "nanPivot", std::nan(""), 0, 1, 0 },
    PivotCase{ "infinitePivot", HUGE_VAL, 0, 1, 0 }),
  [](const ::testing::TestParamInfo<PivotCase>& info) { return std::string(info.param.name); });

TEST(Matris, RowsSizeAndCopy)
{
  vkiMatris m;
  EXPECT_EQ(m.GetSatir(0), nullptr);
  m.Resize(3, 4);
  EXPECT_EQ(m.GetSatirSayisi(), 3);
  EXPECT_EQ(m.GetSutunSayisi(), 4);
  EXPECT_EQ(m.GetSatir(3), nullptr);
  EXPECT_EQ(m.GetSatir(-1), nullptr);
  EXPECT_EQ(m.GetSatir(2)[3], 0);
  EXPECT_EQ(m.GetSatir(1) - m.GetSatir(0), 4); // contiguous rows
  m.Fill(2.5);
  const double r0[4] = { 1, 2, 3, 4 }, r1[4] = { 5, 6, 7, 8 }, r2[4] = { 9, 10, 11, 12 };
  const double* rows[3] = { r0, r1, r2 };
  m.SetSatirlar(rows);
  vkiMatris copy;
  copy = m;
  EXPECT_EQ(copy.GetSatirSayisi(), 3);
  EXPECT_EQ(copy.GetSatir(2)[1], 10);
  m.Free();
  EXPECT_EQ(m.GetSatirSayisi(), 0);
  EXPECT_EQ(m.GetBellek(), 0u);
  EXPECT_EQ(copy.GetSatir(0)[0], 1);
  copy.Resize(0, 5);
  EXPECT_EQ(copy.GetSatir(0), nullptr);
}
}
