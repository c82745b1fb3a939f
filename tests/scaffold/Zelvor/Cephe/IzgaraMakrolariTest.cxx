/*
 * Checks the facade macro parsers against tables of expected values. Each case splits a macro text
 * with MakroParcalari, then passes the tokens and a column number to a parser and compares the int
 * it returns. With pairs one parser with its cases, so the single MacroTable suite runs
 * DiagonalCode and LengthException under separate instantiation prefixes. Separate tests cover
 * HasStairs, CellRules over a grid, and DiagonalRules fed by DiagonalCode's result.
 */
#include "Zelvor/Cephe/IzgaraMakrolari.h"
#include "Zelvor/Modul/YerlesimKurallari.h"

#include <gtest/gtest.h>

namespace
{
// A macro parser, a macro text, a column and the value it must give.
using Parser = int (*)(const QStringList&, int);

struct CodeCase
{
  // Used as the gtest case name by CaseName, so it must be unique within its instantiation and
  // contain only letters, digits and underscores.
  const char* name;
  const char* macro;
  int column;
  // In these tables, -1 means the parser gives the column no value.
  int expected;
};

// Binds a parser to a case, so one fixture type serves both parsers.
struct ParserCase
{
  Parser parse;
  CodeCase c;
};

class MacroTable : public ::testing::TestWithParam<ParserCase>
{
};

TEST_P(MacroTable, GivesTheColumnsValue)
{
  const ParserCase& p = GetParam();
  // The text goes through MakroParcalari first, so cases such as extra_spaces also test its
  // splitting on runs of spaces.
  EXPECT_EQ(p.parse(MakroParcalari(QString::fromUtf8(p.c.macro)), p.c.column), p.c.expected);
}

// Copies the parser into every case, keeping the cases' order.
std::vector<ParserCase> With(Parser parse, std::vector<CodeCase> cases)
{
  std::vector<ParserCase> out;
  for (const CodeCase& c : cases)
  {
    out.push_back({ parse, c });
  }
  return out;
}

std::string CaseName(const ::testing::TestParamInfo<ParserCase>& info)
{
  return info.param.c.name;
}

// In the expected values, "//" gives 1, a doubled backslash 2, "/\" 3, "\/" 4, and "XX" or "x" 5.
// A bare number, a trailing dash or three parts gives 0; a single slash or an unnamed column gives
// -1. Columns are compared as whole text, so "01" does not name column 1, and the later token for
// a column wins ("4-/ 4-//" gives 1).
INSTANTIATE_TEST_SUITE_P(Diagonal, MacroTable,
  ::testing::ValuesIn(With(DiagonalCode,
    { CodeCase{ "first_diagonal", "1-// 2-/ 3-/ 4-XX", 1, 1 },
      CodeCase{ "single_slash_decides_nothing", "1-// 2-/ 3-/ 4-XX", 2, -1 },
      CodeCase{ "single_slash_column3", "1-// 2-/ 3-/ 4-XX", 3, -1 },
      CodeCase{ "both_upper_x", "1-// 2-/ 3-/ 4-XX", 4, 5 },
      CodeCase{ "unnamed_column", "1-// 2-/ 3-/ 4-XX", 5, -1 },
      CodeCase{ "second_diagonal", "2-\\\\", 2, 2 }, CodeCase{ "first_then_second", "2-/\\", 2, 3 },
      CodeCase{ "second_then_first", "2-\\/", 2, 4 }, CodeCase{ "lower_x", "7-x", 7, 5 },
      CodeCase{ "bare_number_is_bracing", "3", 3, 0 },
      CodeCase{ "trailing_dash_is_bracing", "3-", 3, 0 },
      CodeCase{ "three_parts_is_bracing", "3-1-//", 3, 0 },
      CodeCase{ "extra_spaces", "  2-//    5-XX ", 5, 5 }, CodeCase{ "empty_macro", "", 1, -1 },
      // Columns are matched by their whole number, not by containment.
      CodeCase{ "col12_braces_12", "12-XX", 12, 5 }, CodeCase{ "col12_not_1", "12-XX", 1, -1 },
      CodeCase{ "col12_not_2", "12-XX", 2, -1 }, CodeCase{ "col11_not_1", "11-// 21-XX", 1, -1 },
      CodeCase{ "earlier_12_does_not_decide_1", "12-\\/ 1-//", 1, 1 },
      CodeCase{ "leading_zero_is_another_text", "01-//", 1, -1 },
      CodeCase{ "later_token_decides", "4-/ 4-//", 4, 1 } })),
  CaseName);

// Every column of a 12-column facade with "12-XX": only column 12 braced.
TEST(MacroTable, TwelveColumnFacadeBracesOnlyColumnTwelve)
{
  const QStringList tokens = MakroParcalari(QStringLiteral("12-XX"));
  for (int column = 1; column <= 12; ++column)
  {
    // The column is streamed into the failure message, so a failure names the column that broke.
    EXPECT_EQ(DiagonalCode(tokens, column), column == 12 ? 5 : -1) << column;
  }
}

// Values are cut to whole numbers (240.9 gives 240); non-numeric, zero, below-one and beyond-int
// values are ignored. A token with no dash or with three parts ends the scan, so "x 6-240" gives
// -1 for column 6. Empty parts are dropped before parts are counted, so "6--250" still gives 250.
INSTANTIATE_TEST_SUITE_P(Length, MacroTable,
  ::testing::ValuesIn(With(LengthException,
    { CodeCase{ "col6", "6-240 8-200", 6, 240 }, CodeCase{ "col8", "6-240 8-200", 8, 200 },
      CodeCase{ "col7_none", "6-240 8-200", 7, -1 },
      CodeCase{ "cut_to_whole_cm", "6-240.9", 6, 240 },
      CodeCase{ "token_without_dash_ends", "x 6-240", 6, -1 },
      CodeCase{ "three_parts_end", "6-2-40 8-200", 8, -1 },
      CodeCase{ "col18_changes_18", "18-300 6-240 8-200", 18, 300 },
      CodeCase{ "col18_not_1", "18-300 6-240 8-200", 1, -1 },
      CodeCase{ "col18_not_8", "18-300 6-240 8-200", 8, 200 },
      CodeCase{ "non_numeric_ignored", "6-abc 6-250", 6, 250 },
      CodeCase{ "non_numeric_alone", "6-abc", 6, -1 }, CodeCase{ "zero_ignored", "6-0", 6, -1 },
      CodeCase{ "below_one_ignored", "6-0.5", 6, -1 },
      CodeCase{ "empty_parts_dropped", "6--250", 6, 250 },
      CodeCase{ "beyond_int_ignored", "6-1e30", 6, -1 } })),
  CaseName);

TEST(StairsMacro, NamesColumnsByTheirExactNumber)
{
  const QStringList tokens = MakroParcalari(QStringLiteral("1 3 12"));
  EXPECT_TRUE(HasStairs(tokens, 1));
  EXPECT_FALSE(HasStairs(tokens, 2));
  EXPECT_TRUE(HasStairs(tokens, 3));
  EXPECT_TRUE(HasStairs(tokens, 12));
  EXPECT_FALSE(HasStairs(MakroParcalari(QStringLiteral("01")), 1));
  // An empty macro names no column.
  EXPECT_FALSE(HasStairs(MakroParcalari(QString()), 1));
}

// Cell rules: (row, column) of a grid, a diagonal code and a bracing system.
struct CellCase
{
  const char* name;
  // row and column are zero-based positions (0, 0 is the only cell of a 1 x 1 grid); rows and
  // columns are the grid's counts.
  int row, column, rows, columns, code, bracing;
  // Expected in this order, because the QStringList comparison is order-sensitive.
  std::vector<YerlesimKurali> rules;
};

class CellRuleTable : public ::testing::TestWithParam<CellCase>
{
};

TEST_P(CellRuleTable, ListsTheRulesThatHold)
{
  const CellCase& c = GetParam();
  QStringList expected;
  for (YerlesimKurali k : c.rules)
  {
    expected << YerlesimKuraliAdi(k);
  }
  EXPECT_EQ(CellRules(c.row, c.column, c.rows, c.columns, c.code, c.bracing), expected);
}

using K = YerlesimKurali;
// By these cases, row 0 is the bottom (SadeceAltta). Position rules come before diagonal rules.
// Code -1 adds no diagonal. Code 0 follows the bracing system: 1 gives Capraz1, 2 gives Capraz2
// and 3 gives both; 4 gives Capraz1 on even rows, 5 the reverse, and values outside 1 to 5 give
// nothing. Codes 1 and 2 are fixed. Code 3 gives Capraz1 on even rows, code 4 the reverse, and
// code 5 gives both.
INSTANTIATE_TEST_SUITE_P(Grid, CellRuleTable,
  ::testing::Values(CellCase{ "single_cell", 0, 0, 1, 1, -1, 3,
                      { K::SadeceBasta, K::SadeceSonda, K::SadeceUstte, K::SadeceAltta } },
    CellCase{ "middle_cell_no_code", 1, 1, 3, 3, -1, 3, {} },
    CellCase{ "top_last", 2, 2, 3, 3, -1, 0, { K::SadeceSonda, K::SadeceUstte } },
    CellCase{ "bottom_first", 0, 0, 3, 3, -1, 0, { K::SadeceBasta, K::SadeceAltta } },
    CellCase{ "bracing0_none", 1, 1, 3, 3, 0, 0, {} },
    CellCase{ "bracing1", 1, 1, 3, 3, 0, 1, { K::Capraz1 } },
    CellCase{ "bracing2", 1, 1, 3, 3, 0, 2, { K::Capraz2 } },
    CellCase{ "bracing3", 1, 1, 3, 3, 0, 3, { K::Capraz1, K::Capraz2 } },
    CellCase{ "bracing4_even", 2, 1, 4, 3, 0, 4, { K::Capraz1 } },
    CellCase{ "bracing4_odd", 1, 1, 3, 3, 0, 4, { K::Capraz2 } },
    CellCase{ "bracing5_even", 2, 1, 4, 3, 0, 5, { K::Capraz2 } },
    CellCase{ "bracing5_odd", 1, 1, 3, 3, 0, 5, { K::Capraz1 } },
    CellCase{ "bracing_out_of_range", 1, 1, 3, 3, 0, 9, {} },
    CellCase{ "code1_ignores_bracing", 1, 1, 3, 3, 1, 2, { K::Capraz1 } },
    CellCase{ "code2", 1, 1, 3, 3, 2, 1, { K::Capraz2 } },
    CellCase{ "code3_odd", 1, 1, 3, 3, 3, 0, { K::Capraz2 } },
    CellCase{ "code3_even_bottom", 0, 1, 3, 3, 3, 0, { K::SadeceAltta, K::Capraz1 } },
    CellCase{ "code4_odd", 1, 1, 3, 3, 4, 0, { K::Capraz1 } },
    CellCase{ "code4_even", 2, 1, 4, 3, 4, 0, { K::Capraz2 } },
    CellCase{ "code5", 1, 1, 3, 3, 5, 0, { K::Capraz1, K::Capraz2 } }),
  [](const ::testing::TestParamInfo<CellCase>& info) { return std::string(info.param.name); });

// The Part's example: "2" with bracing system 4 gives column 2 the first
// diagonal on even rows and the second on odd rows; other columns none.
TEST(CellRuleTable, BareColumnFollowsTheBracingSystemByRow)
{
  const QStringList tokens = MakroParcalari(QStringLiteral("2"));
  for (int row = 0; row < 5; ++row)
  {
    // A bare "2" gives column 2 code 0, so the rule comes from bracing system 4 and the row's
    // parity.
    const QStringList col2 = DiagonalRules(DiagonalCode(tokens, 2), 4, row);
    EXPECT_EQ(col2, QStringList{ YerlesimKuraliAdi(row % 2 == 0 ? K::Capraz1 : K::Capraz2) });
    // Columns 1 and 3 are not named, so they get code -1 and no rules at any row.
    EXPECT_TRUE(DiagonalRules(DiagonalCode(tokens, 1), 4, row).isEmpty());
    EXPECT_TRUE(DiagonalRules(DiagonalCode(tokens, 3), 4, row).isEmpty());
  }
}
}
