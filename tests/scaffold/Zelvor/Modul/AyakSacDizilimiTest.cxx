#include "Zelvor/Modul/AyakSacDizilimi.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace
{
struct DizilimCase
{
  const char* name;
  double length, width;
  int mode;
  std::vector<double> starts;
};

class FootPlateLayout : public ::testing::TestWithParam<DizilimCase>
{
};

TEST_P(FootPlateLayout, PlatesStartWhereTheGapsSay)
{
  const DizilimCase& c = GetParam();
  const std::vector<double> starts = AyakSacBaslangiclari(c.length, c.width, c.mode);
  ASSERT_EQ(starts.size(), c.starts.size());
  for (size_t k = 0; k < starts.size(); ++k)
  {
    EXPECT_NEAR(starts[k], c.starts[k], 1e-9) << "plate " << k;
  }
  if (!starts.empty())
  {
    // Every plate lies within the length, and none overlaps the next.
    EXPECT_GE(starts.front(), -1e-9);
    EXPECT_LE(starts.back() + c.width, c.length + 1e-9);
    for (size_t k = 1; k < starts.size(); ++k)
    {
      EXPECT_GE(starts[k] - starts[k - 1], c.width - 1e-9);
    }
  }
}

const double Inf = std::numeric_limits<double>::infinity();
const double NaN = std::numeric_limits<double>::quiet_NaN();

INSTANTIATE_TEST_SUITE_P(FootPanels, FootPlateLayout,
  ::testing::Values(
    // Left-over 10: four gaps of 2.5 in mode 0, two gaps of 5 otherwise.
    DizilimCase{ "L100_w30_mode0", 100, 30, 0, { 2.5, 35, 67.5 } },
    DizilimCase{ "L100_w30_mode1", 100, 30, 1, { 0, 35, 70 } },
    DizilimCase{ "L100_w30_mode2", 100, 30, 2, { 0, 35, 70 } },
    DizilimCase{ "exact_fit_mode0", 90, 30, 0, { 0, 30, 60 } },
    DizilimCase{ "exact_fit_mode1", 90, 30, 1, { 0, 30, 60 } },
    // One plate: centred in mode 0; at the near end otherwise (no 0/0).
    DizilimCase{ "one_plate_mode0", 50, 30, 0, { 10 } },
    DizilimCase{ "one_plate_mode1", 50, 30, 1, { 0 } },
    DizilimCase{ "shorter_than_width", 29.9, 30, 0, {} },
    DizilimCase{ "width_zero", 100, 0, 0, {} }, DizilimCase{ "width_zero_mode1", 100, 0, 1, {} },
    DizilimCase{ "width_negative", 100, -30, 0, {} },
    DizilimCase{ "length_infinite", Inf, 30, 0, {} }, DizilimCase{ "width_nan", 100, NaN, 1, {} },
    DizilimCase{ "count_beyond_int", 1e12, 1e-3, 0, {} },
    // A panel has at most 1,000 plates: 1,001 would fit in 1001.5 cm.
    DizilimCase{ "count_beyond_a_panel", 1001.5, 1, 1, {} }),
  [](const ::testing::TestParamInfo<DizilimCase>& info) { return std::string(info.param.name); });

// 1,000 plates of 1 cm fill 1,000.5 cm, mode 1: the gaps of 0.5 / 999
// between them.
TEST(FootPlateLayoutCount, AThousandPlatesAreLaidOneMoreNone)
{
  const std::vector<double> starts = AyakSacBaslangiclari(1000.5, 1, 1);
  ASSERT_EQ(starts.size(), 1000u);
  EXPECT_NEAR(starts.back(), 999 * (1 + 0.5 / 999), 1e-9);
  EXPECT_TRUE(AyakSacBaslangiclari(1001, 1, 1).empty());
}
}
