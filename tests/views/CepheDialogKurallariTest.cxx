// Counts and the anchor step typed into the facade scaffold dialog become
// ints: cut toward zero, never negative, never beyond an int.
#include "CepheDialogKurallari.h"

#include <gtest/gtest.h>

#include <ostream>

namespace
{
struct SayiCase
{
  const char* name;
  const char* text;
  int expected;
};

void PrintTo(const SayiCase& c, std::ostream* os)
{
  *os << c.name;
}

class CountFromTextCase : public ::testing::TestWithParam<SayiCase> {};
}

TEST_P(CountFromTextCase, GivesAnIntWithinRange)
{
  EXPECT_EQ(CountFromText(GetParam().text), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(CepheDialog, CountFromTextCase,
  ::testing::Values(SayiCase{ "Fraction", "4.7", 4 }, SayiCase{ "Whole", "12", 12 },
    SayiCase{ "Negative", "-3", 0 }, SayiCase{ "NotANumber", "abc", 0 },
    SayiCase{ "Comma", "4,7", 0 }, SayiCase{ "Empty", "", 0 },
    SayiCase{ "Largest", "2147483647", 2147483647 }, SayiCase{ "Beyond", "1e12", 2147483647 },
    SayiCase{ "Nan", "nan", 0 }),
  [](const auto& info) { return std::string(info.param.name); });
