// What a window reads back from a value it showed: the exact value while
// it still shows what it was filled with (also when the user typed and put
// it back), what was typed otherwise; a colour's exact components while
// the button holds the colour shown; a prompt's value when OK is pressed
// on what its box showed.
#include "GosterilenDegerler.h"

#include <gtest/gtest.h>

#include <array>
#include <ostream>

namespace
{
struct OkumaCase
{
  const char* name;
  double deger;     // the exact value filled in
  const char* alan; // the field's text at OK
  double okunan;    // the number read
};

void PrintTo(const OkumaCase& c, std::ostream* os)
{
  *os << c.name;
}

class AlanOkumasi : public ::testing::TestWithParam<OkumaCase>
{
};

TEST_P(AlanOkumasi, ReadsTheExactValueWhileTheShownTextStands)
{
  const OkumaCase& c = GetParam();
  EXPECT_EQ(OkunacakMetin(SayiGosterimi(c.deger), QString::fromLatin1(c.alan)).toDouble(), c.okunan);
}

// The shown texts are six significant digits ('g', as QString::number
// writes them): 46.1235, 200.123, 1.23457e+06, 1.23457e-07.
INSTANTIATE_TEST_SUITE_P(GosterilenDegerler, AlanOkumasi,
  ::testing::Values(OkumaCase{ "LeftAsShown", 46.1234567, "46.1235", 46.1234567 },
    OkumaCase{ "ModuleHeightLeft", 200.1234567, "200.123", 200.1234567 },
    OkumaCase{ "LargeInExponentForm", 1234567.891, "1.23457e+06", 1234567.891 },
    OkumaCase{ "Tiny", 1.234567891e-7, "1.23457e-07", 1.234567891e-7 },
    OkumaCase{ "Typed", 46.1234567, "46.1", 46.1 },
    OkumaCase{ "TypedTheShownDigitsLonger", 46.1234567, "46.12350", 46.1235 },
    OkumaCase{ "Emptied", 46.1234567, "", 0.0 }),
  [](const auto& info) { return std::string(info.param.name); });

TEST(GosterilenDegerler, AFieldShowsSixSignificantDigits)
{
  EXPECT_EQ(SayiGosterimi(46.1234567).Metin, QStringLiteral("46.1235"));
  EXPECT_EQ(SayiGosterimi(200).Metin, QStringLiteral("200"));
  EXPECT_EQ(SayiGosterimi(46.1234567).Deger, 46.1234567);
}

// (1, 0.37, 0) is shown as (255, 94, 0): 0.37 x 255 = 94.35. Written back
// from the button it would become 94 / 255 = 0.3686274509803922.
TEST(GosterilenDegerler, AColourLeftAsShownKeepsItsExactComponents)
{
  const GosterilenRenk g = RenkGosterimi({ 1.0, 0.37, 0.0 });
  EXPECT_EQ(g.Renk, QColor(255, 94, 0));
  EXPECT_EQ(OkunacakRenk(g, QColor(255, 94, 0)), (std::array<double, 3>{ 1.0, 0.37, 0.0 }));
  // Another colour chosen: its own components, 95 / 255 = 0.37254901960784315.
  EXPECT_EQ(OkunacakRenk(g, QColor(255, 95, 0)), (std::array<double, 3>{ 1.0, 0.37254901960784315, 0.0 }));
}

TEST(GosterilenDegerler, APromptGivesItsValueForWhatItShowed)
{
  // A box of one decimal showed 46.1 for 46.1234567.
  EXPECT_EQ(SorulanSayi(46.1234567, 46.1, 46.1), 46.1234567);
  EXPECT_EQ(SorulanSayi(46.1234567, 46.1, 46.2), 46.2);
  EXPECT_EQ(SorulanSayi(46.1234567, 46.1, 46.12), 46.12);
}
}
