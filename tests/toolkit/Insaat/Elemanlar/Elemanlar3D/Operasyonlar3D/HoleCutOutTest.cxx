#include "Core/Grafik/vkfTransform.h"
#include "Core/Vtk/vkfBooleanCache.h"
#include "Insaat/Elemanlar/Elemanlar3D/Operasyonlar3D/vkiDelikAc3D.h"
#include "MeshChecks.h"
#include "TestSolids.h"

#include <gtest/gtest.h>

#include <vtkExecutive.h>
#include <vtkNew.h>
#include <vtkPolyData.h>
#include <vtkSmartPointer.h>

#include <array>
#include <cmath>

using MeshChecks::IsClosedAndConsistent;
using MeshChecks::SignedVolume;
using TestSolids::Box;
using TestSolids::PolygonArea;

namespace
{
struct Hole
{
  std::array<double, 3> center;
  std::array<int, 3> direction;
  double radius = 5.0;
  const char* yon = "";
  double depth = 0.0;
};

/// Cuts `hole` into `body`; the pipeline's verdict goes to `status`.
vtkSmartPointer<vtkPolyData> Cut(vtkPolyData* body, const Hole& hole, int* status = nullptr)
{
  vtkNew<vkiDelikAc3D> cut;
  SetInputPolyData(cut, body);
  cut->SetCenter(hole.center.data());
  cut->SetDirection(hole.direction.data());
  cut->SetRadius(hole.radius);
  cut->ClearYon();
  for (const char* c = hole.yon; *c; ++c)
  {
    cut->AddYon(*c);
  }
  if (hole.depth != 0.0)
  {
    cut->SetDepth(hole.depth);
  }
  const int ok = cut->GetExecutive()->Update();
  if (status)
  {
    *status = ok;
  }
  auto out = vtkSmartPointer<vtkPolyData>::New();
  out->DeepCopy(cut->GetOutput());
  return out;
}

class HoleTest : public ::testing::Test
{
protected:
  void SetUp() override { vkfBooleanCache::Shared().Clear(); }
};

/// A 100 x 100 x 20 plate from the origin; a default-sized hole (radius 5,
/// 20 sides) removes `Plug` per cm of length.
const double Plug = PolygonArea(20, 5.0);
vtkSmartPointer<vtkPolyData> Plate()
{
  return Box(0, 0, 0, 100, 100, 20);
}

struct HoleCase
{
  const char* name;
  Hole hole;
  double removed; ///< volume the cut takes away
};

void PrintTo(const HoleCase& c, std::ostream* os)
{
  *os << c.name;
}

class HoleVolume
  : public HoleTest
  , public ::testing::WithParamInterface<HoleCase>
{
};
}

TEST_P(HoleVolume, RemovesTheExpectedVolumeAndStaysClosed)
{
  const HoleCase& c = GetParam();
  MeshChecks::MessageCatcher messages;
  auto body = Plate();
  const double before = SignedVolume(body);
  auto out = Cut(body, c.hole);
  EXPECT_TRUE(IsClosedAndConsistent(out));
  EXPECT_NEAR(before - SignedVolume(out), c.removed, 1e-6 * before);
  EXPECT_TRUE(messages.Text().empty()) << messages.Text();
}

INSTANTIATE_TEST_SUITE_P(Operasyonlar3D, HoleVolume,
  ::testing::Values(
    // Along +x by default, from 1 cm before the centre through the body.
    HoleCase{ "defaults_along_x_through", { { 0, 50, 10 }, { 1, 0, 0 } }, Plug * 100 },
    HoleCase{ "only_the_sign_of_the_first_component", { { 0, 50, 10 }, { 2, -1, 0 } }, Plug * 100 },
    // Downward from z = 2 without depth: from z = 3 down to 2 - 21.
    HoleCase{ "downward_from_inside", { { 50, 50, 2 }, { 0, 0, -1 } }, Plug * 3 },
    // Upward from z = 2: from z = 1 up to 2 + 21.
    HoleCase{ "upward_from_inside", { { 50, 50, 2 }, { 0, 0, 1 } }, Plug * 19 },
    HoleCase{ "depth_limits_the_reach", { { 0, 50, 10 }, { 1, 0, 0 }, 5.0, "", 30 }, Plug * 30 },
    HoleCase{ "yon_0_is_one_hole", { { 20, 30, 0 }, { 0, 0, 1 }, 5.0, "0" }, Plug * 20 },
    HoleCase{ "yon_x_adds_its_mirror", { { 20, 30, 0 }, { 0, 0, 1 }, 5.0, "x" }, 2 * Plug * 20 },
    HoleCase{ "yon_xy_mirrors_the_last_one", { { 20, 30, 0 }, { 0, 0, 1 }, 5.0, "xy" }, 3 * Plug * 20 },
    HoleCase{ "yon_yx", { { 20, 30, 0 }, { 0, 0, 1 }, 5.0, "yx" }, 3 * Plug * 20 },
    // Mirrors that fall on the hole itself are cut once.
    HoleCase{ "mirror_onto_itself", { { 50, 30, 0 }, { 0, 0, 1 }, 5.0, "x" }, Plug * 20 },
    HoleCase{ "mirror_along_its_own_axis", { { 20, 30, 0 }, { 0, 0, 1 }, 5.0, "xyz" }, 3 * Plug * 20 },
    // Blind holes from both faces that meet in the middle make one bore.
    HoleCase{ "overlapping_blind_holes_on_one_line", { { 0, 50, 10 }, { 1, 0, 0 }, 5.0, "x", 60 },
      Plug * 100 }),
  [](const ::testing::TestParamInfo<HoleCase>& info) { return std::string(info.param.name); });

TEST_F(HoleTest, HoleThroughATubeTakesAboutPiRSquaredTimesTheDiameter)
{
  auto tube = TestSolids::Cylinder(2.4, 25, 0, 0, 0, 0, 200, 0);
  const double r = 0.6;
  Hole hole{ { 0, 100, -2.4 }, { 0, 0, 1 }, r };
  auto out = Cut(tube, hole);
  EXPECT_TRUE(IsClosedAndConsistent(out));
  const double removed = SignedVolume(tube) - SignedVolume(out);
  EXPECT_NEAR(removed, 3.141592653589793 * r * r * 4.8, 0.05 * removed);
}

TEST_F(HoleTest, OverlappingMirroredHolesAreCutOneAtATime)
{
  MeshChecks::MessageCatcher messages;
  auto body = Plate();
  // Centres 4 cm apart with radius 5: one cutter made of both would cut itself.
  auto out = Cut(body, { { 48, 50, 0 }, { 0, 0, 1 }, 5.0, "x" });
  EXPECT_TRUE(IsClosedAndConsistent(out));
  const double removed = SignedVolume(body) - SignedVolume(out);
  EXPECT_GT(removed, Plug * 20 * 1.2);
  EXPECT_LT(removed, Plug * 20 * 2 * 0.9);
  EXPECT_TRUE(messages.Text().empty()) << messages.Text();
}

// Holes kept with AddHole are cut with the present one in one request:
// those apart from each other by one Boolean operation, however many, each
// with its own radius and sides; a hole that overlaps one of them by a
// second operation.
TEST_F(HoleTest, KeptHolesAreCutTogetherOneBooleanPerGroupApart)
{
  MeshChecks::MessageCatcher messages;
  auto body = Plate();
  vtkNew<vkiDelikAc3D> cut;
  SetInputPolyData(cut, body);
  cut->SetDirection(0, 0, 1);
  // Ten holes through the plate 8 cm apart: radius 2 with 20 sides and
  // radius 3 with 8 sides in turn; then one of radius 2 with 16 sides whose
  // centre lies 2.5 cm from the first's.
  for (int i = 0; i < 11; ++i)
  {
    if (i > 0)
    {
      cut->AddHole();
    }
    const bool wide = i % 2 == 1;
    cut->SetCenter(i < 10 ? 10.0 + 8.0 * i : 12.5, 20, 0);
    cut->SetRadius(wide ? 3.0 : 2.0);
    cut->SetNumberOfSides(wide ? 8 : i < 10 ? 20 : 16);
  }
  cut->Update();
  EXPECT_TRUE(IsClosedAndConsistent(cut->GetOutput()));
  const vkfBooleanCache::Statistics s = vkfBooleanCache::Shared().GetStatistics();
  EXPECT_EQ(s.Hits + s.Misses, 2u);
  const double apart = 5 * PolygonArea(20, 2.0) * 20 + 5 * PolygonArea(8, 3.0) * 20;
  const double removed = SignedVolume(body) - SignedVolume(cut->GetOutput());
  // The eleventh hole adds less than its own volume: it overlaps the first.
  EXPECT_GT(removed, apart + 1.0);
  EXPECT_LT(removed, apart + PolygonArea(16, 2.0) * 20);
  EXPECT_TRUE(messages.Text().empty()) << messages.Text();

  // Forgotten, only the present hole is cut.
  cut->ClearHoles();
  cut->Update();
  EXPECT_NEAR(SignedVolume(body) - SignedVolume(cut->GetOutput()), PolygonArea(16, 2.0) * 20,
    1e-6 * SignedVolume(body));
}

TEST_F(HoleTest, ZeroDirectionLeavesTheBodyAsItIs)
{
  MeshChecks::MessageCatcher messages;
  auto body = Plate();
  int status = 0;
  auto out = Cut(body, { { 50, 50, 0 }, { 0, 0, 0 } }, &status);
  EXPECT_EQ(status, 1);
  ASSERT_EQ(out->GetNumberOfPoints(), body->GetNumberOfPoints());
  EXPECT_EQ(out->GetNumberOfCells(), body->GetNumberOfCells());
  EXPECT_EQ(SignedVolume(out), SignedVolume(body));
  const vkfBooleanCache::Statistics s = vkfBooleanCache::Shared().GetStatistics();
  EXPECT_EQ(s.Hits + s.Misses, 0u) << "no Boolean should have run";
  EXPECT_TRUE(messages.Text().empty()) << messages.Text();
}

TEST_F(HoleTest, FailedCutPassesTheUncutBodyThrough)
{
  MeshChecks::MessageCatcher messages;
  // An open body cannot be cut; the element must keep its solid anyway.
  auto body = TestSolids::OpenBox(0, 0, 0, 10, 10, 10);
  int status = 0;
  auto out = Cut(body, { { 5, 5, 0 }, { 0, 0, 1 }, 2.0 }, &status);
  EXPECT_EQ(status, 1);
  EXPECT_EQ(out->GetNumberOfPoints(), body->GetNumberOfPoints());
  EXPECT_EQ(out->GetNumberOfCells(), body->GetNumberOfCells());
  EXPECT_TRUE(messages.Contains("hole left uncut")) << messages.Text();
}

TEST(HoleSettings, YonTakesOnlyAxisLettersAndZero)
{
  MeshChecks::MessageCatcher messages;
  vtkNew<vkiDelikAc3D> cut;
  EXPECT_EQ(cut->GetRadius(), 5.0);
  EXPECT_EQ(cut->GetNumberOfSides(), 20);
  EXPECT_EQ(cut->GetDirection()[0], 1);
  cut->AddYon('x');
  const vtkMTimeType before = cut->GetMTime();
  cut->AddYon('a');
  EXPECT_EQ(cut->GetYon(), "x");
  EXPECT_EQ(cut->GetMTime(), before);
  EXPECT_TRUE(messages.Contains("yon must be x,y,z or 0")) << messages.Text();
  cut->AddYon('0');
  EXPECT_EQ(cut->GetYon(), "x0");
  cut->ClearYon();
  EXPECT_EQ(cut->GetYon(), "");
}
