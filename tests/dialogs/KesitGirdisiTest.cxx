// The section library's dimensions: which typed profiles enclose an area,
// and what a library section holds after a profile is written into it.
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
