/*
 * Exercises the geometry helpers of a test box member. Snapping a start onto a nearby end leaves
 * the transform stamp alone, and points snap onto the member's fixed axes. Copying from another
 * member keeps its shape data but not its place, holes, end links or pending turn. A hole added at
 * a centre lands on the top face of the bounds it is given.
 */
#include "TestElemanlari.h"

#include <gtest/gtest.h>

namespace
{
struct AlignCase
{
  const char* name;
  // Only x varies between cases; y and z are 7 and 3 at both ends.
  double start, end; // x of start and end
  double aligned;    // x of start afterwards
};

class AlignBaslangic : public ::testing::TestWithParam<AlignCase>
{
};

TEST_P(AlignBaslangic, WithinOneThirtyFirstTheStartTakesTheEnd)
{
  const AlignCase& c = GetParam();
  TestKutu e;
  e.SetUcNoktalari(c.start, 7, 3, c.end, 7, 3);
  const vtkMTimeType t = e.GetTransformTime().GetMTime();
  e.AlignBaslangicToBitis();
  // The cases show the rule: 10.01 against 10.02 (0.01 apart) takes 10.02, while 10.00 against
  // 10.04 and 0 against 100 keep the start.
  EXPECT_EQ(e.GetBaslangicKoordinati(0), c.aligned);
  EXPECT_EQ(e.GetBaslangicKoordinati(1), 7);
  // Aligning must not touch the transform stamp, so a later Update does not re-place the solid for
  // it.
  EXPECT_EQ(e.GetTransformTime().GetMTime(), t) << "no stamp";
}

INSTANTIATE_TEST_SUITE_P(Geometry, AlignBaslangic,
  ::testing::Values(AlignCase{ "same_step", 10.01, 10.02, 10.02 },
    AlignCase{ "next_step", 10.00, 10.04, 10.00 }, AlignCase{ "far", 0, 100, 0 }),
  [](const ::testing::TestParamInfo<AlignCase>& info) { return std::string(info.param.name); });

struct SnapCase
{
  const char* name;
  double point[3];
  double snapped[3];
};

class SnapNokta : public ::testing::TestWithParam<SnapCase>
{
};

// A post at x = 10.004, y = 5 from z 0 to 200: x and y are fixed axes.
TEST_P(SnapNokta, OnFixedAxesToTwoTruncatedDecimals)
{
  const SnapCase& c = GetParam();
  TestKutu e;
  e.SetUcNoktalari(10.004, 5, 0, 10.004, 5, 200);
  EXPECT_TRUE(e.IsXSabit());
  EXPECT_TRUE(e.IsYSabit());
  EXPECT_FALSE(e.IsZSabit());
  // p is a mutable copy because SnapNoktaToEksen writes the snapped values back in place.
  double p[3] = { c.point[0], c.point[1], c.point[2] };
  e.SnapNoktaToEksen(p);
  for (int i = 0; i < 3; ++i)
  {
    // The cases fit truncation to hundredths: 10.009 and 10.004 both give 10.00 and snap to
    // 10.004, while 10.011 gives 10.01 and is kept; z is not a fixed axis and is never changed.
    EXPECT_EQ(p[i], c.snapped[i]) << "axis " << i;
  }
}

INSTANTIATE_TEST_SUITE_P(Geometry, SnapNokta,
  ::testing::Values(SnapCase{ "close", { 10.009, 5.001, 50.004 }, { 10.004, 5, 50.004 } },
    SnapCase{ "next_hundredth", { 10.011, 5.01, 50 }, { 10.011, 5.01, 50 } }),
  [](const ::testing::TestParamInfo<SnapCase>& info) { return std::string(info.param.name); });

TEST(ElemanKopya, CopiesTheMemberNotItsPlaceHolesOrLinks)
{
  vkiKesit* kesit = NewDikdortgen(10, 4);
  TestKutu* source = NewKutu(kesit, 0, 0, 0, 0, 200, 0);
  TestKutu post;
  source->SetUcElemanlari(&post, nullptr);
  source->SetBirlesimSekli(3);
  source->SetDurum(2);
  source->SetColor(0.1, 0.2, 0.3);
  source->AddKertik(vkiKertik{ 0, 1, 1, 1, 1, 1, std::nullopt }, "");
  const int yon[3] = { 1, 0, 0 };
  const double merkez[3] = { 0, 10, 5 };
  source->AddDelik(yon, merkez, 1, "", 0, 0);
  source->SetRotationZ(45);
  source->Update(true); // its solid is placed and turned

  // The copy was placed before: copying must not leave the copied (placed)
  // solid to be placed a second time.
  TestKutu* copy = NewKutu(kesit, 500, 0, 0, 500, 200, 0);
  copy->Update(true);
  // The copy takes the source's end points (start x 0, not 500), length, section, joint type,
  // status, colour and notches, but no holes, end links or pending rotation.
  copy->CopyFrom(source);
  EXPECT_EQ(copy->GetBoy(), 200);
  EXPECT_EQ(copy->GetKesit(), kesit);
  EXPECT_EQ(*copy->GetBirlesimSekli(), 3);
  EXPECT_EQ(copy->GetDurum(), 2);
  EXPECT_EQ(copy->GetColor()[2], 0.3);
  EXPECT_EQ(*copy->GetKertikler(), *source->GetKertikler());
  EXPECT_EQ(copy->GetDelikler(), nullptr);
  EXPECT_EQ(copy->GetBaslangicUcElemani(), nullptr);
  EXPECT_EQ(copy->GetRotationZ(), 0);
  EXPECT_EQ(copy->GetBaslangicKoordinati(0), 0);

  // Notches are dropped so that the bounds checked below come from the plain box alone.
  copy->DeleteKertikListesi();
  copy->SetUcNoktalari(300, 0, 0, 300, 200, 0);
  copy->Update(true);
  double b[6];
  copy->GetBounds(b);
  // Moved to x = 300, the 4 wide box must span 298 to 302; if the copied solid were placed again,
  // these bounds would be off.
  EXPECT_NEAR(b[0], 298, 1e-4);
  EXPECT_NEAR(b[1], 302, 1e-4);
  EXPECT_NEAR(b[3], 200, 1e-4);
  delete copy;
  delete source;
  kesit->UnRegister();
}

TEST(ElemanDelik, AtTheCentreOfTheTopOfTheGivenBounds)
{
  TestKutu e;
  const double bounds[6] = { -2, 4, 0, 200, 0, 10 };
  e.AddDelikAtCenter(50, 0.6, "x", 16, bounds);
  ASSERT_EQ(e.GetDelikler()->size(), 1u);
  const vkiDelik& d = e.GetDelikler()->front();
  EXPECT_EQ(d.Yon[2], -1);
  // x is the middle of -2 and 4; z is the top of the bounds (10), and the hole points down (Yon z
  // -1).
  EXPECT_EQ(d.Merkez[0], 1);
  EXPECT_EQ(d.Merkez[1], 50);
  EXPECT_EQ(d.Merkez[2], 10);
  EXPECT_EQ(d.YariCap, 0.6);
  EXPECT_EQ(d.Eksenler, std::optional<QString>("x"));
  // A depth of 0 is stored as no depth, while 16 sides are kept as given.
  EXPECT_EQ(d.Derinlik, std::nullopt);
  EXPECT_EQ(d.KenarSayisi, std::optional<double>(16));
}
}
