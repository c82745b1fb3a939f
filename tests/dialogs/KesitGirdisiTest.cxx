// The section library's dimensions: which typed profiles enclose an area,
// what a library section holds after a profile is written into it, and
// whether writing what the dialog shows would change it.
#include "KesitGirdisi.h"

#include "analysis/vkiKesit.h"

#include <gtest/gtest.h>

#include <limits>
#include <ostream>
#include <string>
#include <vector>

namespace
{
struct OlcuDurumu
{
  std::string Ad;
  KesitGirdisi Girdi;
  bool Gecerli;
};
void PrintTo(const OlcuDurumu& d, std::ostream* os)
{
  *os << d.Ad;
}

class KesitOlculeri : public ::testing::TestWithParam<OlcuDurumu>
{
};

TEST_P(KesitOlculeri, RefusesProfilesWithoutArea)
{
  EXPECT_EQ(KesitOlculeriGecerli(GetParam().Girdi), GetParam().Gecerli);
}

const double NaN = std::numeric_limits<double>::quiet_NaN();

// Profile type, radius or height, width, U1, wall (mm).
INSTANTIATE_TEST_SUITE_P(Kesitler, KesitOlculeri,
  ::testing::Values(OlcuDurumu{ "TubeWithWall", { 0, 24, 0, 0, 3 }, true },
    OlcuDurumu{ "SolidTube", { 0, 24, 0, 0, 0 }, true },
    OlcuDurumu{ "TubeRadiusZero", { 0, 0, 0, 0, 0 }, false },
    OlcuDurumu{ "TubeWallEqualsRadius", { 0, 24, 0, 0, 24 }, false },
    OlcuDurumu{ "TubeWallJustBelowRadius", { 0, 24, 0, 0, 23.9 }, true },
    OlcuDurumu{ "TubeNegativeWall", { 0, 24, 0, 0, -1 }, false },
    OlcuDurumu{ "TubeNaNRadius", { 0, NaN, 0, 0, 1 }, false },
    OlcuDurumu{ "BoxWithWall", { 1, 60, 40, 0, 3 }, true },
    OlcuDurumu{ "BoxWidthZero", { 1, 60, 0, 0, 0 }, false },
    OlcuDurumu{ "BoxWallHalfTheWidth", { 1, 60, 40, 0, 20 }, false },
    OlcuDurumu{ "BoxWallHalfTheHeight", { 1, 40, 60, 0, 20 }, false },
    OlcuDurumu{ "BoxWallJustBelowHalf", { 1, 40, 60, 0, 19.5 }, true },
    OlcuDurumu{ "USection", { 2, 300, 50, 30, 3 }, true },
    OlcuDurumu{ "UWallHalfTheWidth", { 2, 300, 50, 30, 25 }, false },
    OlcuDurumu{ "UNegativeLip", { 2, 300, 50, -1, 3 }, false },
    OlcuDurumu{ "UnknownProfile", { 3, 300, 50, 30, 3 }, false }),
  [](const auto& info) { return info.param.Ad; });

struct YazmaDurumu
{
  std::string Ad;
  KesitGirdisi Girdi;
  int Cins;
  std::vector<double> Parametreler; // cm, the first ones; the rest must be 0
};
void PrintTo(const YazmaDurumu& d, std::ostream* os)
{
  *os << d.Ad;
}

class KesitYazma : public ::testing::TestWithParam<YazmaDurumu>
{
};

TEST_P(KesitYazma, StoresTheProfileInCmAndZeroesTheRest)
{
  const YazmaDurumu& d = GetParam();
  vkiKesit* kesit = vkiKesit::New();
  // A section that held other values before: the write must not keep them.
  kesit->SetKesitCinsi(8);
  const std::vector<double> eski(14, 7.0);
  kesit->SetParametreDizisi(eski.data(), 14);
  KesitiYaz(*kesit, d.Girdi);
  EXPECT_EQ(kesit->GetKesitCinsi(), d.Cins);
  for (int i = 0; i < kesit->GetParametreSayisi(); ++i)
  {
    const double beklenen = i < static_cast<int>(d.Parametreler.size()) ? d.Parametreler[i] : 0.0;
    EXPECT_DOUBLE_EQ(kesit->GetParametre(i), beklenen) << "parameter " << i;
  }
  KesitGirdisi geri;
  ASSERT_TRUE(KesitiOku(*kesit, geri));
  EXPECT_EQ(geri.ProfilTipi, d.Girdi.ProfilTipi);
  EXPECT_DOUBLE_EQ(geri.YukseklikR, d.Girdi.YukseklikR);
  EXPECT_DOUBLE_EQ(geri.EtKalinligi, d.Girdi.EtKalinligi);
  kesit->Delete();
}

// Expected parameters in cm: the typed mm over 10; a tube stores its
// diameter (radius 24 mm gives 4.8 cm).
INSTANTIATE_TEST_SUITE_P(Kesitler, KesitYazma,
  ::testing::Values(YazmaDurumu{ "Tube24", { 0, 24, 0, 0, 3 }, 0, { 4.8, 0.3 } },
    YazmaDurumu{ "SolidTube24", { 0, 24, 0, 0, 0 }, 0, { 4.8, 0.0 } },
    YazmaDurumu{ "Box60x40", { 1, 60, 40, 0, 3 }, 1, { 6.0, 4.0, 0.3 } },
    YazmaDurumu{ "U300x50x30x3", { 2, 300, 50, 30, 3 }, 8, { 30.0, 5.0, 3.0, 0.0, 0.3 } }),
  [](const auto& info) { return info.param.Ad; });

struct DegisimDurumu
{
  std::string Ad;
  int Cins;                  // the section's type
  std::vector<double> Cm;    // its parameters
  void (*Duzenle)(KesitGirdisi&); // the edit made to what KesitiOku gives
  bool Degistirir;
};
void PrintTo(const DegisimDurumu& d, std::ostream* os)
{
  *os << d.Ad;
}

class KesitDegisimi : public ::testing::TestWithParam<DegisimDurumu>
{
};

// The dialog shows what KesitiOku gives; written back through mm unedited
// a dimension of many digits could move by its last digit.
TEST_P(KesitDegisimi, OnlyAnEditOfWhatTheTypeWritesChangesTheSection)
{
  const DegisimDurumu& d = GetParam();
  vkiKesit* kesit = vkiKesit::New();
  kesit->SetKesitCinsi(d.Cins);
  kesit->SetParametreDizisi(d.Cm.data(), static_cast<int>(d.Cm.size()));
  KesitGirdisi g;
  KesitiOku(*kesit, g);
  d.Duzenle(g);
  EXPECT_EQ(KesitiDegistirir(*kesit, g), d.Degistirir);
  kesit->Delete();
}

// A tube of diameter 4.82469134 cm and wall 0.31234567 cm; a U of
// 30.1234567 x 5 x 3 cm, wall 0.3 cm.
const std::vector<double> Boru{ 4.82469134, 0.31234567 };
const std::vector<double> U{ 30.1234567, 5.0, 3.0, 0.0, 0.3 };
INSTANTIATE_TEST_SUITE_P(Kesitler, KesitDegisimi,
  ::testing::Values(DegisimDurumu{ "TubeLeft", 0, Boru, [](KesitGirdisi&) {}, false },
    DegisimDurumu{ "TubeWithHiddenBoxesHoldingAnything", 0, Boru,
      [](KesitGirdisi& g) {
        g.Genislik = 40;
        g.U1 = 30;
      },
      false },
    DegisimDurumu{ "TubeRadiusTyped", 0, Boru, [](KesitGirdisi& g) { g.YukseklikR = 24.1; }, true },
    DegisimDurumu{ "TubeWallTyped", 0, Boru, [](KesitGirdisi& g) { g.EtKalinligi = 3; }, true },
    DegisimDurumu{ "TubeMadeABox", 0, Boru, [](KesitGirdisi& g) { g.ProfilTipi = 1; }, true },
    DegisimDurumu{ "ULeft", 8, U, [](KesitGirdisi&) {}, false },
    DegisimDurumu{ "ULipTyped", 8, U, [](KesitGirdisi& g) { g.U1 = 31; }, true },
    DegisimDurumu{ "OtherType", 5, Boru, [](KesitGirdisi&) {}, true }),
  [](const auto& info) { return info.param.Ad; });

TEST(KesitOkuma, OtherSectionTypesLeaveTheInputAlone)
{
  vkiKesit* kesit = vkiKesit::New();
  kesit->SetKesitCinsi(5);
  KesitGirdisi g{ 1, 11, 22, 33, 4 };
  EXPECT_FALSE(KesitiOku(*kesit, g));
  EXPECT_EQ(g.ProfilTipi, 1);
  EXPECT_EQ(g.YukseklikR, 11);
  kesit->Delete();
}
}
