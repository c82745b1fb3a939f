/*
 * Checks ParseGridSpacingText, which turns one spacing text into a list of positions and fills a
 * two-value range with their lowest and highest value. Each parameterised case pairs a text with
 * the positions and range it must give. The text is parsed twice, once with a range array and once
 * with nullptr, so both calls must yield the same positions. The second test checks that the
 * vkfGridSpacingTextMaximumPositions cap applies to the whole text, whether one huge repeat or a
 * long plain list would exceed it.
 */
#include "Core/Grid/vkfGridSpacingText.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <string>
#include <vector>

namespace
{
// One input text with its expected positions in text order and the expected range Lo..Hi; Name
// only labels the case in listings and generated test names.
struct SpacingCase
{
  const char* Name;
  const char* Text;
  std::vector<double> Positions;
  double Lo;
  double Hi;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const SpacingCase& c, std::ostream* os)
{
  *os << c.Name;
}

class GridSpacingText : public ::testing::TestWithParam<SpacingCase>
{
};
}

TEST_P(GridSpacingText, GivesPositionsInTextOrderAndTheirRange)
{
  const SpacingCase& c = GetParam();
  // Seeding a value proves the parser clears the vector: with appending, cases that expect an
  // empty list such as "=250" would fail.
  std::vector<double> positions = { 42.0 }; // replaced, not appended to
  double range[2];
  ParseGridSpacingText(QString::fromUtf8(c.Text), positions, range);
  EXPECT_EQ(positions, c.Positions);
  EXPECT_EQ(range[0], c.Lo);
  EXPECT_EQ(range[1], c.Hi);

  std::vector<double> again;
  // A null range pointer must be accepted and must not change which positions come out.
  ParseGridSpacingText(QString::fromUtf8(c.Text), again, nullptr); // no range wanted
  EXPECT_EQ(again, c.Positions);
}

// Reading the cases: "NxL" gives N positions stepping by L from 0, or from the value before ':'
// ("100:3x50" gives 100, 150, 200); ';' and blanks split items; a leading '=' sets only the range.
// Texts that yield no position and no fixed plane leave the range inverted at DBL_MAX, -DBL_MAX,
// while "" and "=inf" give 0, 0.
INSTANTIATE_TEST_SUITE_P(Texts, GridSpacingText,
  ::testing::Values(SpacingCase{ "Repeat", "5x100", { 0, 100, 200, 300, 400 }, 0, 400 },
    SpacingCase{ "RepeatCapital", "5X100", { 0, 100, 200, 300, 400 }, 0, 400 },
    SpacingCase{ "RepeatStar", "5*100", { 0, 100, 200, 300, 400 }, 0, 400 },
    SpacingCase{ "StartAndRepeat", "100:3x50", { 100, 150, 200 }, 100, 200 },
    SpacingCase{ "List", "0;250;600", { 0, 250, 600 }, 0, 600 },
    SpacingCase{ "DecimalCommaCountTruncated", "2,5x100", { 0, 100 }, 0, 100 },
    SpacingCase{ "BlankSeparated", "300 2x150", { 300, 0, 150 }, 0, 300 },
    SpacingCase{ "MinusIgnored", "-200", { 200 }, 200, 200 },
    SpacingCase{ "EmptyItemAddsZero", "100; 200", { 100, 0, 200 }, 0, 200 },
    SpacingCase{ "FixedPlane", "=250", {}, 250, 250 },
    SpacingCase{ "FixedPlaneMinusIgnored", "=-35", {}, 35, 35 },
    SpacingCase{ "EqualsAndBlankAreTwoItems", "= 35", { 0, 35 }, 0, 35 },
    SpacingCase{ "NoRepeats", "0x100", {}, DBL_MAX, -DBL_MAX },
    SpacingCase{ "ZeroRepeatsInAList", "400 0x50 100", { 400, 100 }, 100, 400 },
    SpacingCase{ "Empty", "", {}, 0, 0 },
    SpacingCase{ "Unreadable", "abc;12", { 0, 12 }, 0, 12 },
    SpacingCase{ "InfinityCountsAsZero", "inf;nan;1e400;7", { 0, 0, 0, 7 }, 0, 7 },
    SpacingCase{ "InfiniteLength", "3x1e400", { 0, 0, 0 }, 0, 0 },
    SpacingCase{ "InfiniteCount", "infx10", {}, DBL_MAX, -DBL_MAX },
    SpacingCase{ "InfiniteFixedPlane", "=inf", {}, 0, 0 }),
  [](const ::testing::TestParamInfo<SpacingCase>& info) { return info.param.Name; });

// A slip such as "1e12x1" must not try to make a trillion positions.
TEST(GridSpacingTextLimits, CountsAreBoundedOverTheWholeText)
{
  std::vector<double> positions;
  double range[2];
  // One repeat stepping by 1 from 0 is cut at the cap, so the last kept position and the top of
  // the range are both the cap minus one.
  ParseGridSpacingText("1e12x1", positions, range);
  ASSERT_EQ(static_cast<int>(positions.size()), vkfGridSpacingTextMaximumPositions);
  EXPECT_EQ(positions.back(), vkfGridSpacingTextMaximumPositions - 1.0);
  EXPECT_EQ(range[1], vkfGridSpacingTextMaximumPositions - 1.0);

  // The first item gives 0, 100, 200 and the 2000-fold repeat starts again at 0, so positions[3]
  // is 0; the list still stops at the cap counted over the whole text.
  ParseGridSpacingText("3x100 2000x1 5", positions, range);
  ASSERT_EQ(static_cast<int>(positions.size()), vkfGridSpacingTextMaximumPositions);
  EXPECT_EQ(positions[2], 200.0);
  EXPECT_EQ(positions[3], 0.0);

  std::string many;
  // Three times the cap in plain items proves the limit holds for lists as well as for repeats.
  for (int i = 0; i < 3 * vkfGridSpacingTextMaximumPositions; ++i)
  {
    many += "1;";
  }
  ParseGridSpacingText(QString::fromStdString(many), positions, range);
  EXPECT_EQ(static_cast<int>(positions.size()), vkfGridSpacingTextMaximumPositions);
}
