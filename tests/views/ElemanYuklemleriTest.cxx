// The element predicates of the main view on real elements: axis letters,
// columns, the percentage comparison and the column-ledger rules.
#include "views/ElemanYuklemleri.h"

#include "IskeleKurucu.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <string>

namespace
{
// One case for the two axis letters: the ends P and Q, the expected shared-axis letter Ortak and
// the expected run-axis letter Yon, where 'n' stands for no such axis.
struct EksenDurumu
{
  std::string Ad;
  double P[3];
  double Q[3];
  char Ortak;
  char Yon;
};
// Lets gtest print a case by its name alone in failure messages instead of dumping its bytes.
void PrintTo(const EksenDurumu& d, std::ostream* os)
{
  *os << d.Ad;
}

class EksenHarfleri : public ::testing::TestWithParam<EksenDurumu>
{
};

TEST_P(EksenHarfleri, SharedAndRunAxis)
{
  const EksenDurumu& d = GetParam();
  // The cases expect the shared letter to name an axis on which both ends agree, taking z before y
  // before x when several agree: Vertical agrees on x and y and expects 'y', and AlongX agrees on
  // y and z and expects 'z'.
  EXPECT_EQ(SharedAxisLetter(d.P, d.Q), d.Ortak);
  // The run letter names the single axis along which the ends differ; no difference (SamePoint) or
  // two differences (the braces) give 'n'.
  EXPECT_EQ(RunAxisLetter(d.P, d.Q), d.Yon);
}

// The lambda names each instance after Ad, so every Ad must be unique and made only of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Noktalar, EksenHarfleri,
  ::testing::Values(EksenDurumu{ "SamePoint", { 0, 0, 0 }, { 0, 0, 0 }, 'z', 'n' },
    EksenDurumu{ "SameHeightDiagonalInPlan", { 1, 2, 3 }, { 4, 5, 3 }, 'z', 'n' },
    EksenDurumu{ "Vertical", { 5, 5, 0 }, { 5, 5, 200 }, 'y', 'z' },
    EksenDurumu{ "AlongX", { 0, 70, 200 }, { 200, 70, 200 }, 'z', 'x' },
    EksenDurumu{ "AlongY", { 0, 0, 100 }, { 0, 70, 100 }, 'z', 'y' },
    EksenDurumu{ "BraceInXZPlane", { 0, 0, 0 }, { 200, 0, 200 }, 'y', 'n' },
    EksenDurumu{ "BraceInYZPlane", { 0, 0, 0 }, { 0, 70, 200 }, 'x', 'n' },
    EksenDurumu{ "Skew", { 0, 0, 0 }, { 1, 2, 3 }, 'n', 'n' }),
  [](const auto& info) { return info.param.Ad; });

// One comparison of IsRoughlyEqual(A, B, C), with C a percentage, and the result expected.
struct YaklasikDurum
{
  std::string Ad;
  double A, B, C;
  bool Beklenen;
};
void PrintTo(const YaklasikDurum& d, std::ostream* os)
{
  *os << d.Ad;
}

class YaklasikEsit : public ::testing::TestWithParam<YaklasikDurum>
{
};

TEST_P(YaklasikEsit, WithinPercentOrSameWholeNumber)
{
  const YaklasikDurum& d = GetParam();
  // The cases take the band as C percent of |B|. At 50 %, 200 against 140 is allowed 70 and
  // differs by 60, so the result is true. Against 110 it is allowed 55 and differs by 90, so the
  // result is false. Outside the band, equal rounded values still give true: 0.4 and 0 both round
  // to 0.
  EXPECT_EQ(IsRoughlyEqual(d.A, d.B, d.C), d.Beklenen);
}

const double Sonsuz = std::numeric_limits<double>::infinity();

// The first three are the documented examples; the negative ones show the
// band kept for a negative b (-2.49 lies within 2 % of -2.51, yet rounds
// to -2 against -3).
INSTANTIATE_TEST_SUITE_P(Degerler, YaklasikEsit,
  ::testing::Values(YaklasikDurum{ "TwoPercentBelow", 99, 100, 2, true },
    YaklasikDurum{ "BeyondTwoPercent", 97.5, 100, 2, false },
    YaklasikDurum{ "ZeroByRounding", 0.4, 0, 2, true },
    YaklasikDurum{ "NegativeSlopesRoundToZero", -0.4, -0.1, 2, true },
    YaklasikDurum{ "NegativeWithinBand", -2.49, -2.51, 2, true },
    YaklasikDurum{ "NegativeOutsideBand", -2.45, -2.51, 2, false },
    YaklasikDurum{ "HalfRoundsAwayFromZero", -2.5, -3.4, 2, true },
    YaklasikDurum{ "FiftyPercentAt140", 200, 140, 50, true },
    YaklasikDurum{ "FiftyPercentAt110", 200, 110, 50, false },
    YaklasikDurum{ "InfiniteSlopes", Sonsuz, Sonsuz, 2, true }),
  [](const auto& info) { return info.param.Ad; });

/// A ledger from (0, 0, 200) to (200, 0, 200) and a column standing on
/// nothing from the given foot 200 cm up, with a column above it.
struct KirisKolon : ::testing::Test
{
  IskeleKurucu K;
  // Built with the fixture, so every test starts with its own builder and a fresh ledger at height
  // 200 running along x.
  vkiElemanTaban* Kiris = K.Boruyu(0, 0, 200, 200, 0, 200);

  // Makes a 200 cm column from (x, y, z). With ustKolon it adds a second column from z + 200 to z
  // + 400, passing the lower column to Boruyu as the last argument.
  vkiElemanTaban* Kolon(double x, double y, double z, bool ustKolon = true)
  {
    vkiElemanTaban* k = K.Boruyu(x, y, z, x, y, z + 200);
    if (ustKolon)
    {
      K.Boruyu(x, y, z + 200, x, y, z + 400, k);
    }
    return k;
  }
};

TEST_F(KirisKolon, ColumnJoinsLedgerItsFootLiesOn)
{
  vkiElemanTaban* kolon = this->Kolon(100, 0, 195);
  // The foot at 195 lies 5 below the ledger, and x = 100 lies within the ledger's span of 0 to
  // 200; both orders of the arguments give the same answer.
  EXPECT_TRUE(CanJoinColumnToLedger(this->Kiris, kolon));
  EXPECT_TRUE(CanJoinColumnToLedger(kolon, this->Kiris));
  EXPECT_TRUE(IsColumn(kolon));
  EXPECT_NE(FindConnectedColumn(kolon), nullptr);
}

TEST_F(KirisKolon, HeightWithinFiftyPercentOfTheFoot)
{
  // Ledger height 200 against the foot height: 110 lies 90 away, beyond 50 % of 110, while 140
  // lies 60 away, within 50 % of 140. These are the same numbers as the FiftyPercent cases of
  // IsRoughlyEqual.
  EXPECT_FALSE(CanJoinColumnToLedger(this->Kiris, this->Kolon(100, 0, 110)));
  EXPECT_TRUE(CanJoinColumnToLedger(this->Kiris, this->Kolon(120, 0, 140)));
}

TEST_F(KirisKolon, FootBeyondTheLedgerOrOffItsLine)
{
  // x = 250 lies past the ledger's end at x = 200, and y = 100 lies off its line at y = 0.
  EXPECT_FALSE(CanJoinColumnToLedger(this->Kiris, this->Kolon(250, 0, 195)));
  EXPECT_FALSE(CanJoinColumnToLedger(this->Kiris, this->Kolon(100, 100, 195)));
}

TEST_F(KirisKolon, ColumnThatStandsOrHasNothingAbove)
{
  EXPECT_FALSE(CanJoinColumnToLedger(this->Kiris, this->Kolon(100, 0, 195, false)));
  // This column starts on the ledger itself and gets the ledger as Boruyu's last argument; it
  // cannot join, but it can be detached.
  vkiElemanTaban* duran = K.Boruyu(100, 0, 200, 100, 0, 400, this->Kiris);
  K.Boruyu(100, 0, 400, 100, 0, 600, duran);
  EXPECT_FALSE(CanJoinColumnToLedger(this->Kiris, duran));
  EXPECT_TRUE(CanDetachColumn(duran));
}

TEST_F(KirisKolon, TwoLedgersOrTwoColumnsHaveNoRoles)
{
  EXPECT_FALSE(CanJoinColumnToLedger(this->Kiris, K.Boruyu(0, 70, 200, 200, 70, 200)));
  EXPECT_FALSE(CanJoinColumnToLedger(this->Kolon(0, 0, 0), this->Kolon(200, 0, 0)));
}

TEST_F(KirisKolon, LedgerAlongYGivesInfiniteSlopes)
{
  vkiElemanTaban* kiris = K.Boruyu(0, 0, 200, 0, 200, 200);
  // The test name ties a ledger running along y to infinite slopes, which is the comparison the
  // InfiniteSlopes case covers.
  EXPECT_TRUE(CanJoinColumnToLedger(kiris, this->Kolon(0, 100, 195)));
}

TEST(Kolonlar, ColumnsDetachOnlyFromWhatDoesNotRunVertically)
{
  IskeleKurucu K;
  vkiElemanTaban* alt = K.Boruyu(0, 0, 0, 0, 0, 200);
  vkiElemanTaban* ust = K.Boruyu(0, 0, 200, 0, 0, 400, alt);
  // Each of the two stacked columns touches only a vertical element, so neither can be detached,
  // and FindConnectedColumn finds the upper column from the lower one.
  EXPECT_FALSE(CanDetachColumn(ust));
  EXPECT_FALSE(CanDetachColumn(alt));
  EXPECT_EQ(FindConnectedColumn(alt), ust);

  vkiElemanTaban* sac = K.Ekle<vkiElemanZelvorSac>(K.Sac, 0, 0, 0, 0, 0, 200);
  // A vertical sheet of class vkiElemanZelvorSac and a 10 cm vertical flange are not columns,
  // though the flange still counts as a flange.
  EXPECT_FALSE(IsColumn(sac));
  vkiElemanTaban* flans = K.Ekle<vkiElemanZelvorFlans>(K.Boru, 0, 0, 50, 0, 0, 60);
  EXPECT_FALSE(IsColumn(flans));
  EXPECT_TRUE(IsFlange(flans));
}
}
