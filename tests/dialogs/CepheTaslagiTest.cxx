// The plan outline the facade layout writes, from a single facade length or
// from drawn lines, and what the facade collection makes of it.
#include "CepheTaslagi.h"

#include "scaffold/Zelvor/Cephe/vkiZelvorCephe.h"
#include "scaffold/Zelvor/Cephe/vkiZelvorCepheler.h"
#include "scaffold/Zelvor/Modul/VarsayilanKatalog.h"

#include <QStringList>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <ostream>
#include <array>

namespace
{
using Segment = std::array<double, 5>;

std::vector<Segment> Outline(const vkiZelvorCepheler& c)
{
  std::vector<Segment> out;
  for (const CepheSegmenti& s : c.GetOutline())
  {
    out.push_back({ s.X1, s.Y1, s.X2, s.Y2, s.Deger });
  }
  return out;
}

class Taslak : public ::testing::Test
{
protected:
  void SetUp() override
  {
    ResetGlobalProjectDefaults();
    InitGlobalProjectDefaults();
  }
  void TearDown() override
  {
    this->Cepheler.reset();
    ResetGlobalProjectDefaults();
  }
  std::unique_ptr<vkiZelvorCepheler> Cepheler{ vkiZelvorCepheler::New() };
};
}

TEST_F(Taslak, SingleFacadeOfLength1000HasTwoReturnsAndAClosingFacade)
{
  TaslagiYaz(*this->Cepheler, TekliCepheTaslagi(1000), TaslakYuksekligi(2000, 0));
  EXPECT_EQ(Outline(*this->Cepheler),
    (std::vector<Segment>{ { 0, 0, 0, 300, 0 }, { 0, 300, 1000, 300, 0 }, { 1000, 300, 1000, 0, 0 } }));
  EXPECT_EQ(this->Cepheler->GetBuildingHeight(), 2000);
  EXPECT_EQ(this->Cepheler->GetOrigin()[0], 500);
  EXPECT_EQ(this->Cepheler->GetOrigin()[1], 500);
  QStringList names;
  for (const vkiZelvorCephe* c : this->Cepheler->GetFacades())
  {
    names << c->GetName();
  }
  EXPECT_EQ(names, (QStringList{ "Cephe-1", "Cephe-2", "Cephe-3", "Cephe-4" }))
    << "three outline segments and the facade that closes the outline";
}

TEST_F(Taslak, ReturnDepthOfLength333IsRoundedTo100)
{
  // 0.3 * 333 = 99.9, stored as the nearest whole centimetre.
  TaslagiYaz(*this->Cepheler, TekliCepheTaslagi(333), 1000);
  EXPECT_EQ(Outline(*this->Cepheler)[0], (Segment{ 0, 0, 0, 100, 0 }));
  EXPECT_EQ(Outline(*this->Cepheler)[1], (Segment{ 0, 100, 333, 100, 0 }));
}

// A single facade's outline as the collection keeps it, whole centimetres:
// the layout of 1000 and that of 333 (its returns rounded to 100); a drawn
// outline, however near that form, is not one.
TEST(TekliCepheMi, OnlyTheSingleFacadesThreeSegments)
{
  using S = CepheSegmenti;
  const struct
  {
    const char* Ad;
    std::vector<CepheSegmenti> Plan;
    bool Tekli;
  } durumlar[] = {
    { "Length1000", { S{ 0, 0, 0, 300, 0 }, S{ 0, 300, 1000, 300, 0 }, S{ 1000, 300, 1000, 0, 0 } }, true },
    { "Length333", { S{ 0, 0, 0, 100, 0 }, S{ 0, 100, 333, 100, 0 }, S{ 333, 100, 333, 0, 0 } }, true },
    { "Empty", {}, false },
    { "CurvedFacade", { S{ 0, 0, 0, 300, 0 }, S{ 0, 300, 1000, 300, 50 }, S{ 1000, 300, 1000, 0, 0 } }, false },
    { "Slanted", { S{ 0, 0, 0, 500, 0 }, S{ 0, 500, 800, 900, 0 }, S{ 800, 900, 1200, 0, 0 } }, false },
    { "Shifted", { S{ 10, 0, 10, 300, 0 }, S{ 10, 300, 1010, 300, 0 }, S{ 1010, 300, 1010, 0, 0 } }, false },
    { "FourWalls",
      { S{ 0, 0, 0, 300, 0 }, S{ 0, 300, 1000, 300, 0 }, S{ 1000, 300, 1000, 0, 0 }, S{ 1000, 0, 0, 0, 0 } },
      false },
  };
  for (const auto& d : durumlar)
  {
    EXPECT_EQ(TekliCepheMi(d.Plan), d.Tekli) << d.Ad;
  }
}

TEST(TaslakYuksekligi, GridsFixTheHeightAt100)
{
  EXPECT_EQ(TaslakYuksekligi(2000, 1), 100);
  EXPECT_EQ(TaslakYuksekligi(2000, 0), 2000) << "no grid line mapper counts 0 grids";
}

struct CizimCase
{
  const char* name;
  QPointF first;  // selected first: B
  QPointF second; // selected second: A
  double overhang;
  double scale;
  QPointF origin;
  Segment expected;
};

void PrintTo(const CizimCase& c, std::ostream* os)
{
  *os << c.name;
}

class Cizim : public ::testing::TestWithParam<CizimCase> {};

TEST_P(Cizim, LineBecomesSegmentInWholeCentimetresWithYUp)
{
  const CizimCase& c = GetParam();
  const auto s = CizimTaslagi({ { c.second, c.first, c.overhang } }, c.scale, c.origin);
  ASSERT_EQ(s.size(), 1u);
  EXPECT_EQ((Segment{ s[0].X1, s[0].Y1, s[0].X2, s[0].Y2, s[0].Deger }), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Taslak, Cizim,
  ::testing::Values(
    // Metre: 100 cm per unit; 375.7 and 250 cut toward zero, y turned up.
    CizimCase{ "Metre", { 3.757, -2.5 }, { 0, 0 }, 0, 100, { 0, 0 }, { 0, 0, 375, 250, 0 } },
    // Overhang 2 units is 200 cm across the chord, half of it the value.
    CizimCase{ "MetreOverhang2", { 3.757, -2.5 }, { 0, 0 }, 2, 100, { 0, 0 }, { 0, 0, 375, 250, 100 } },
    // Relative to an origin at scene (10, 10): (-10, 10) is 10 units up.
    CizimCase{ "Origin", { 20, 0 }, { 0, 20 }, 0, 1, { 10, 10 }, { -10, -10, 10, 10, 0 } },
    // Negative values are cut toward zero too: -1.9 cm gives -1.
    CizimCase{ "CutTowardZero", { -0.19, 0.19 }, { 0, 0 }, 0, 10, { 0, 0 }, { 0, 0, -1, -1, 0 } }),
  [](const auto& info) { return std::string(info.param.name); });

// OK of the single facade: a length or height of 0 (a text that is no
// number reads as 0) gets the zero message; a negative one or one that is no
// finite number ("nan", "inf", an overflowing "1e999") is outside the range,
// whose message names it. The length lies within 2 cm (returns of 0.3 L
// not rounded away) and 500000 cm (half the plan's 1e6 cm), the height
// within 1 cm and 1e6 cm.
TEST(TekliCepheDenetimi, ZeroThenTheRanges)
{
  struct Durum
  {
    double L, H;
    TekliCepheDenetimi Sonuc;
  };
  const Durum durumlar[] = { { 1000, 1000, TekliCepheDenetimi::Gecerli },
    { 2, 1, TekliCepheDenetimi::Gecerli }, { 500000, 1e6, TekliCepheDenetimi::Gecerli },
    { 0, 1000, TekliCepheDenetimi::Sifir }, { -0.0, 1000, TekliCepheDenetimi::Sifir },
    { 1000, 0, TekliCepheDenetimi::Sifir }, { NAN, 0, TekliCepheDenetimi::Sifir },
    { 1000, -5, TekliCepheDenetimi::YukseklikAraligi }, { -5, 1000, TekliCepheDenetimi::UzunlukAraligi },
    { -5, -5, TekliCepheDenetimi::UzunlukAraligi }, { NAN, 1000, TekliCepheDenetimi::UzunlukAraligi },
    { HUGE_VAL, 1000, TekliCepheDenetimi::UzunlukAraligi }, { -HUGE_VAL, 1000, TekliCepheDenetimi::UzunlukAraligi },
    { 1000, HUGE_VAL, TekliCepheDenetimi::YukseklikAraligi }, { 1000, NAN, TekliCepheDenetimi::YukseklikAraligi },
    { 1.5, 1000, TekliCepheDenetimi::UzunlukAraligi }, { 500000.5, 1000, TekliCepheDenetimi::UzunlukAraligi },
    { 1000, 1000000.5, TekliCepheDenetimi::YukseklikAraligi },
    { 1000, 0.5, TekliCepheDenetimi::YukseklikAraligi } };
  for (const Durum& d : durumlar)
  {
    EXPECT_EQ(TekliCepheyiDenetle(d.L, d.H), d.Sonuc) << d.L << " " << d.H;
  }
}

// Drawn lines, once scaled, keep within half the plan's 1e6 cm either way,
// which leaves room for the origin (500, 500) the layout shifts them by: a
// project file takes plan points up to 1e6 cm.
TEST(TaslakAraligi, ScaledLinesStayWithinHalfThePlansRange)
{
  struct Durum
  {
    const char* Ad;
    TaslakSegmenti Segment;
    bool Icinde;
  };
  const Durum durumlar[] = { { "Ordinary", { 0, 0, 1000, 300, 0 }, true },
    { "AtBothEnds", { -500000, -500000, 500000, 500000, 500000 }, true },
    { "PointBeyond", { 0, 0, 500001, 0, 0 }, false },
    { "PointBelow", { 0, -500001, 0, 0, 0 }, false },
    { "OverhangBeyond", { 0, 0, 10, 0, 500000.5 }, false },
    { "NaN", { 0, 0, NAN, 0, 0 }, false } };
  for (const Durum& d : durumlar)
  {
    const std::vector<TaslakSegmenti> segmentler{ { 0, 0, 10, 0, 0 }, d.Segment };
    EXPECT_EQ(TaslakAraliktaMi(segmentler), d.Icinde) << d.Ad;
  }
  // 20 drawing units at a scale of 30000 cm each: 600000 cm.
  EXPECT_FALSE(TaslakAraliktaMi(CizimTaslagi({ { { 20, 0 }, { 0, 0 }, 0 } }, 30000, { 0, 0 })));
  EXPECT_TRUE(TaslakAraliktaMi(CizimTaslagi({ { { 20, 0 }, { 0, 0 }, 0 } }, 25000, { 0, 0 })));
}
