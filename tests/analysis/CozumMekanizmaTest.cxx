// Generated scaffolds and their sway mechanisms. A long elimination can
// lift a mechanism's zero pivot above the pivot test by round-off; the
// residual of the substituted solution shows it for what it is.
#include "IskeleCercevesi.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace
{
struct MekanizmaCase
{
  const char* name;
  int bays, levels;
  bool sway;
  int expected;
};
void PrintTo(const MekanizmaCase& c, std::ostream* os)
{
  *os << c.name;
}

class CozumMekanizma : public ::testing::TestWithParam<MekanizmaCase>
{
};

TEST_P(CozumMekanizma, ResultAndResidual)
{
  const MekanizmaCase& c = GetParam();
  iskele::Scaffold frame(c.bays, c.levels, c.sway);
  const auto release = [](vkiCozum* s) { s->Release(); };
  const std::unique_ptr<vkiCozum, decltype(release)> solver(frame.NewSolver(), release);
  EXPECT_EQ(solver->Solve(nullptr, nullptr), c.expected);
  if (c.expected == 1)
  {
    // A sound frame of this size solves to residuals around 1e-10.
    EXPECT_LT(solver->GetEnBuyukArtik(), 1e-8);
    return;
  }
  for (vkiDugum* d : frame.GetNodes())
  {
    for (int k = 0; k < 6; ++k)
    {
      ASSERT_EQ(d->GetSonuc(1)->GetDeplasmanlar()[k], 0);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Solver, CozumMekanizma,
  ::testing::Values(MekanizmaCase{ "braced5x5", 5, 5, false, 1 }, MekanizmaCase{ "sway5x5", 5, 5, true, -1 },
    MekanizmaCase{ "braced10x10", 10, 10, false, 1 }, MekanizmaCase{ "sway10x10", 10, 10, true, -1 },
    MekanizmaCase{ "braced30x20", 30, 20, false, 1 }, MekanizmaCase{ "sway30x20", 30, 20, true, -1 }),
  [](const ::testing::TestParamInfo<MekanizmaCase>& info) { return std::string(info.param.name); });
}
