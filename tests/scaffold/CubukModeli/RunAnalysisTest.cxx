// Assembly order of the bars handed to the solver.
#include "CubukModeli/RunAnalysis.h"

#include "analysis/vkiCubuk.h"

#include <gtest/gtest.h>

struct SiraCase
{
  friend void PrintTo(const SiraCase& c, std::ostream* os) { *os << c.name; }
  const char* name;
  std::vector<int> numaralar, beklenen;
};

class CubukSirasi : public ::testing::TestWithParam<SiraCase>
{
};

TEST_P(CubukSirasi, PositionTakesTheFirstLaterBarOfItsNumber)
{
  std::vector<vkiCubuk*> cubuklar;
  for (int n : GetParam().numaralar)
  {
    cubuklar.push_back(vkiCubuk::New());
    cubuklar.back()->SetNumara(n);
  }
  std::vector<int> sonuc;
  for (vkiCubuk* c : SortCubuklarByNumara(cubuklar))
  {
    sonuc.push_back(c->GetNumara());
  }
  EXPECT_EQ(sonuc, GetParam().beklenen);
  for (vkiCubuk* c : cubuklar)
  {
    c->Release();
  }
}

INSTANTIATE_TEST_SUITE_P(RunAnalysis, CubukSirasi,
  ::testing::Values(SiraCase{ "Permutation", { 3, 1, 4, 2 }, { 1, 2, 3, 4 } },
    // 1 swaps in from the end; 3 is missing, so position 2 keeps the 5.
    SiraCase{ "Gap", { 5, 2, 1 }, { 1, 2, 5 } },
    // The first 1 at or after position 0 is at 1; the second 1 stays last.
    SiraCase{ "Repeated", { 2, 1, 1 }, { 1, 2, 1 } },
    // Position 0 has no 1 anywhere: it keeps its 3; 2 then comes forward.
    SiraCase{ "NoFirst", { 3, 4, 2 }, { 3, 2, 4 } }, SiraCase{ "Empty", {}, {} }),
  [](const auto& info) { return std::string(info.param.name); });

TEST(RunAnalysis, NoModelOrNoCasesIsNotASolve)
{
  EXPECT_EQ(RunAnalysis(nullptr, nullptr), -1);
}
