// The sparse factorisation against the banded Cholesky of the same
// stiffness: equal displacements, whatever order the factor eliminates in.
#include "IskeleCercevesi.h"
#include "vkiBantCholesky.h"
#include "vkiMatris.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace
{
class CozumSeyrek : public ::testing::TestWithParam<bool>
{
};

TEST_P(CozumSeyrek, SolvesLikeTheBand)
{
  iskele::Scaffold frame(4, 3);
  const auto release = [](vkiCozum* s) { s->Release(); };
  const std::unique_ptr<vkiCozum, decltype(release)> s(frame.NewSolver(), release);
  s->PrepareModel();
  ASSERT_TRUE(s->PrepareCubuklar());
  s->AssignKodNumaralari();
  s->CreateMatrisler();
  ASSERT_TRUE(s->AssembleRijitlikMatrisi());
  s->BuildYukMatrisi();
  ASSERT_TRUE(s->ComputeBantGenisligi());
  const int n = s->GetDenklemSayisi(), hb = s->GetBantGenisligi();
  std::vector<int> p, rows;
  std::vector<double> x;
  s->GetRijitlikMatrisi(p, rows, x);
  vkiMatris band, expected = s->GetCozumler();
  vkiBantCholesky::BantaYerlestir(p, rows, x, hb, band);
  ASSERT_EQ(vkiBantCholesky::Ayristir(band.GetSatir(0), n, hb, hb), -1);
  vkiBantCholesky::Coz(band.GetSatir(0), n, hb, hb, expected.GetSatir(0), expected.GetSatirSayisi(), n);

  // Once as a new structure, once with the ordering kept from before.
  ASSERT_TRUE(s->CholeskyAyristir());
  if (GetParam())
  {
    ASSERT_TRUE(s->CholeskyAyristir());
  }
  ASSERT_TRUE(s->CholeskyCoz());
  for (int c = 0; c < expected.GetSatirSayisi(); ++c)
  {
    const double* want = expected.GetSatir(c);
    const double* got = s->GetCozumler().GetSatir(c);
    const double largest = std::abs(*std::max_element(want, want + n, [](double a, double b) { return std::abs(a) < std::abs(b); }));
    for (int e = 0; e < n; ++e)
    {
      ASSERT_NEAR(got[e], want[e], 1e-9 * largest) << "case " << c << ", equation " << e + 1;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Solver, CozumSeyrek, ::testing::Bool(),
  [](const ::testing::TestParamInfo<bool>& info) { return std::string(info.param ? "orderingKept" : "newStructure"); });
}
