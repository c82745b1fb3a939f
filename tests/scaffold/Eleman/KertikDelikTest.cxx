#include "TestElemanlari.h"

#include <gtest/gtest.h>

#include <optional>

namespace
{
struct NotchCase
{
  const char* name;
  double a, b, c, d, e, f;
  bool listExists;
  std::vector<vkiKertik> expected;
};

class UcKertikleri : public ::testing::TestWithParam<NotchCase>
{
};

TEST_P(UcKertikleri, ReplaceTheNotches)
{
  const NotchCase& c = GetParam();
  TestKutu e;
  e.AddKertik(vkiKertik{ 1, 0, 9, 9, 9, 9, std::nullopt }, "x"); // replaced or deleted
  const vtkMTimeType before = e.GetModelTime().GetMTime();
  e.SetUcKertikleri(c.a, c.b, c.c, c.d, c.e, c.f);
  ASSERT_EQ(e.GetKertikler() != nullptr, c.listExists);
  if (c.listExists)
  {
    EXPECT_EQ(*e.GetKertikler(), c.expected);
    EXPECT_GT(e.GetModelTime().GetMTime(), before);
  }
}

INSTANTIATE_TEST_SUITE_P(Notches, UcKertikleri,
  ::testing::Values(
    // Both ends alike: one notch at the start, mirrored to the end by "y".
    NotchCase{ "alike_ends", 2, 3, 2, 3, 1, 1, true,
      { vkiKertik{ 0, -1, 2, 2, 3, 1, QString("y") } } },
    NotchCase{ "different_ends", 2, 3, 4, 3, 1, 1, true,
      { vkiKertik{ 0, -1, 2, 2, 3, 1, std::nullopt },
        vkiKertik{ 0, 1, 4, 4, 3, 1, std::nullopt } } },
    NotchCase{ "slopes_differ", 2, 3, 2, 3, 1, 2, true,
      { vkiKertik{ 0, -1, 2, 2, 3, 1, std::nullopt },
        vkiKertik{ 0, 1, 2, 2, 3, 2, std::nullopt } } },
    NotchCase{ "start_without_length", 2, 0, 4, 3, 1, 2, true,
      { vkiKertik{ 0, 1, 4, 4, 3, 2, std::nullopt } } },
    NotchCase{ "only_the_end", -1, 3, 2, 3, 1, 1, true,
      { vkiKertik{ 0, 1, 2, 2, 3, 1, std::nullopt } } },
    NotchCase{ "no_heights", 0, 3, 0, 3, 1, 1, false, {} }),
  [](const ::testing::TestParamInfo<NotchCase>& info) { return std::string(info.param.name); });

struct HoleCase
{
  const char* name;
  const char* letters;
  int markers;                    // GetDelikNoktaSayisi
  std::vector<std::array<double, 3>> markerPoints; // the solid's last points, placed
  double barStart[3], barEnd[3];
};

// A 10 x 4 box member of 200 cm placed from (100, 0, 0) to (100, 200, 0)
// (its generated pose moved 100 along x), with one vertical hole of radius
// 0.5 drilled down at (1, 20, 10) in the generated pose.
class DelikNoktalari : public ::testing::TestWithParam<HoleCase>
{
protected:
  KutuSahibi Kutu{ 100, 0, 0, 100, 200, 0 };
  TestKutu* E = Kutu.E;
};

TEST_P(DelikNoktalari, MarkersBoundsAndBarEnds)
{
  const HoleCase& c = GetParam();
  const int yon[3] = { 0, 0, -1 };
  const double merkez[3] = { 1, 20, 10 };
  this->E->AddDelik(yon, merkez, 0.5, c.letters, 0, 12);
  EXPECT_EQ(this->E->GetDelikNoktaSayisi(), c.markers);
  // The bar ends come from the holes, not from the solid: the same before
  // the solid is built, and for the member standing elsewhere.
  double s0[3];
  double t0[3];
  this->E->GetCubukUcNoktalari(s0, t0);
  const double yeniBas[3] = { 0, 0, 50 };
  const double yeniSon[3] = { 0, 200, 50 };
  double sa[3];
  double ta[3];
  this->E->GetCubukUcNoktalari(yeniBas, yeniSon, sa, ta);
  for (int k = 0; k < 3; ++k)
  {
    EXPECT_EQ(s0[k], c.barStart[k]);
    EXPECT_EQ(t0[k], c.barEnd[k]);
    EXPECT_EQ(sa[k], c.barStart[k] - (k == 0 ? 100 : 0) + (k == 2 ? 50 : 0)) << "moved by (-100, 0, 50)";
    EXPECT_EQ(ta[k], c.barEnd[k] - (k == 0 ? 100 : 0) + (k == 2 ? 50 : 0));
  }
  this->E->Update(true);
  vtkPoints* pts = this->E->GetSolid()->GetPoints();
  const vtkIdType n = pts->GetNumberOfPoints();
  ASSERT_EQ(static_cast<int>(c.markerPoints.size()), c.markers);
  for (int i = 0; i < c.markers; ++i)
  {
    double p[3];
    pts->GetPoint(n - c.markers + i, p);
    for (int k = 0; k < 3; ++k)
    {
      EXPECT_NEAR(p[k], c.markerPoints[i][k], 1e-4) << "marker " << i << " axis " << k;
    }
  }
  double b[6];
  this->E->GetBounds(b);
  const double box[6] = { 98, 102, 0, 200, 0, 10 };
  for (int i = 0; i < 6; ++i)
  {
    EXPECT_NEAR(b[i], box[i], 1e-4) << "markers never widen the bounds";
  }
  double s[3];
  double t[3];
  this->E->GetCubukUcNoktalari(s, t);
  for (int k = 0; k < 3; ++k)
  {
    EXPECT_NEAR(s[k], c.barStart[k], 1e-4);
    EXPECT_NEAR(t[k], c.barEnd[k], 1e-4);
  }
}

INSTANTIATE_TEST_SUITE_P(Holes, DelikNoktalari,
  ::testing::Values(
    // Bar ends stand on the member's axis (x 100, z 0) at the markers' y,
    // 20 cm along it here. The hole near the start: no marker is nearer the
    // end, which keeps its point.
    HoleCase{ "single", "", 1, { { 101, 20, 10 } }, { 100, 20, 0 }, { 100, 200, 0 } },
    // x then z: the centre, its mirror in x, the mirror of that in z; all at y 20.
    HoleCase{ "xz", "xz", 3, { { 101, 20, 10 }, { 99, 20, 10 }, { 99, 20, 0 } }, { 100, 20, 0 },
      { 100, 200, 0 } },
    // y mirrors the hole to the far end (200 - 20): each end takes its own marker.
    HoleCase{ "y", "y", 2, { { 101, 20, 10 }, { 101, 180, 10 } }, { 100, 20, 0 }, { 100, 180, 0 } },
    // Letters without a marker do not count ('0' mirrors nothing).
    HoleCase{ "zero_letter", "0x", 2, { { 101, 20, 10 }, { 99, 20, 10 } }, { 100, 20, 0 },
      { 100, 200, 0 } }),
  [](const ::testing::TestParamInfo<HoleCase>& info) { return std::string(info.param.name); });

TEST(DelikListesi, RemovingAtAPointTakesEveryHoleThere)
{
  TestKutu e;
  const int yon[3] = { 1, 0, 0 };
  const double a[3] = { 0, 10, 5 };
  const double b[3] = { 0, 30, 5 };
  e.AddDelik(yon, a, 1, "", 0, 0);
  e.AddDelik(yon, a, 2, "", 0, 0); // neighbour at the same point
  e.AddDelik(yon, b, 1, "", 4, 8);
  e.AddDelik(yon, a, 3, "", 0, 0);
  e.RemoveDeliklerAt(a);
  ASSERT_NE(e.GetDelikler(), nullptr);
  ASSERT_EQ(e.GetDelikler()->size(), 1u);
  EXPECT_EQ(e.GetDelikler()->front().Merkez[1], 30);
  EXPECT_EQ(e.GetDelikler()->front().Derinlik, std::optional<double>(4));
  EXPECT_EQ(e.GetDelikler()->front().Eksenler, std::nullopt);
  e.RemoveDelik(5); // out of range: nothing
  e.RemoveDeliklerAtXYZ(0, 30, 5);
  EXPECT_TRUE(e.GetDelikler()->empty());
  e.DeleteDelikListesi();
  EXPECT_EQ(e.GetDelikler(), nullptr);
  EXPECT_EQ(e.GetDelikNoktaSayisi(), 0);
  e.RemoveDelik(0); // absent list: nothing
}
}
