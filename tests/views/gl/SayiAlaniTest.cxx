// A field filled with a number through real typing, and a number prompt
// answered as a user answers it: what was left reads as the exact value,
// what was typed as typed, a text typed and put back as the exact value,
// an emptied field as nothing it was filled with.
#include "views/GosterilenDegerler.h"

#include "ArdisikYanitlar.h"
#include "GirdiYardimcisi.h"

#include <QInputDialog>
#include <QLineEdit>
#include <QtTest/QTest>

#include <gtest/gtest.h>

namespace
{
class SayiAlani : public ::testing::Test
{
protected:
  void SetUp() override
  {
    this->Alan.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&this->Alan));
  }
  double Okunan() const { return AlanMetni(&this->Alan).toDouble(); }

  QLineEdit Alan;
};

TEST_F(SayiAlani, LeftAsFilledItReadsTheExactValue)
{
  SayiGoster(&this->Alan, 46.1234567);
  EXPECT_EQ(this->Alan.text(), QStringLiteral("46.1235"));
  EXPECT_FALSE(AlanDegisti(&this->Alan));
  EXPECT_EQ(this->Okunan(), 46.1234567);
}

TEST_F(SayiAlani, TypedItReadsAsTypedAndPutBackAsTheExactValue)
{
  SayiGoster(&this->Alan, 46.1234567);
  Yaz(&this->Alan, QStringLiteral("46.1"));
  EXPECT_TRUE(AlanDegisti(&this->Alan));
  EXPECT_EQ(this->Okunan(), 46.1);
  Yaz(&this->Alan, QStringLiteral("46.1235"));
  EXPECT_FALSE(AlanDegisti(&this->Alan)) << "the text shown is back";
  EXPECT_EQ(this->Okunan(), 46.1234567);
}

// A handler of the text's change reads the value the field is being filled
// with, not the one before.
TEST_F(SayiAlani, AHandlerOfTheChangeReadsTheNewValue)
{
  SayiGoster(&this->Alan, 1.5);
  double gorulen = 0;
  QObject::connect(&this->Alan, &QLineEdit::textChanged, [&]() { gorulen = this->Okunan(); });
  SayiGoster(&this->Alan, 200.1234567);
  EXPECT_EQ(gorulen, 200.1234567);
}

TEST_F(SayiAlani, EmptiedOrNeverFilledItReadsItsText)
{
  EXPECT_TRUE(AlanDegisti(&this->Alan)) << "never filled";
  Yaz(&this->Alan, QStringLiteral("46.1235"));
  EXPECT_EQ(this->Okunan(), 46.1235);
  SayiGoster(&this->Alan, 46.1234567);
  AlaniTemizle(&this->Alan);
  EXPECT_TRUE(this->Alan.text().isEmpty());
  Yaz(&this->Alan, QStringLiteral("46.1235"));
  EXPECT_TRUE(AlanDegisti(&this->Alan));
  EXPECT_EQ(this->Okunan(), 46.1235) << "the value it was filled with is forgotten";
}

struct SoruCase
{
  const char* name;
  double deger;
  double enCok;
  Yanit yanit;
  double beklenen;
  bool tamam;
};

void PrintTo(const SoruCase& c, std::ostream* os)
{
  *os << c.name;
}

class SayiSorusu : public ::testing::TestWithParam<SoruCase>
{
};

TEST_P(SayiSorusu, GivesTheValueForWhatTheBoxShowed)
{
  const SoruCase& c = GetParam();
  SiraliYanitlar sirali({ c.yanit });
  bool tamam = !c.tamam;
  const double v = SayiSor(nullptr, QStringLiteral("Soru"), QStringLiteral("Sayi:"), c.deger, 0.0, c.enCok, 1, &tamam);
  EXPECT_TRUE(sirali.Bitti());
  EXPECT_EQ(tamam, c.tamam);
  if (c.tamam)
  {
    EXPECT_EQ(v, c.beklenen);
  }
}

// A box of one decimal shows 46.1 for 46.1234567; held to 0 to 40, it
// shows 40.
INSTANTIATE_TEST_SUITE_P(GosterilenDegerler, SayiSorusu,
  ::testing::Values(SoruCase{ "LeftAsShown", 46.1234567, 100, Tamam(), 46.1234567, true },
    SoruCase{ "Typed", 46.1234567, 100, Sayi(46.2), 46.2, true },
    SoruCase{ "TypedBackAsShown", 46.1234567, 100, Sayi(46.1), 46.1234567, true },
    SoruCase{ "BeyondTheRangeGivesTheEnd", 46.1234567, 40, Tamam(), 40, true },
    SoruCase{ "Cancelled", 46.1234567, 100, Vazgec(), 0, false }),
  [](const auto& info) { return std::string(info.param.name); });
}
