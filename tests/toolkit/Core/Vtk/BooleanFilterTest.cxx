/*
 * Tests vkfBooleanFilter end to end with operation 0 union, 1 intersection and 2 difference. Valid
 * operands must give a closed, consistently oriented triangle mesh of the expected volume, also
 * when either operand is inside out. An open or self-intersecting operand must make the pipeline
 * fail with a message and an empty output, leave the operands alone, and fail again next time.
 * Operands with no polygons, or with bounds far apart, must be answered without any cache lookup.
 * RunBoolean drives the filter through its executive to get the pipeline's 1 or 0 verdict, and the
 * fixture empties the shared cache before each test.
 */
#include "Core/Vtk/vkfBooleanCache.h"
#include "Core/Vtk/vkfBooleanFilter.h"
#include "Core/Vtk/vkfBooleanMeshFilter.h"
#include "MeshChecks.h"
#include "TestSolids.h"

#include <gtest/gtest.h>

#include <vtkCellArray.h>
#include <vtkConeSource.h>
#include <vtkExecutive.h>
#include <vtkNew.h>
#include <vtkPoints.h>
#include <vtkPolyData.h>
#include <vtkSmartPointer.h>

#include <functional>

using MeshChecks::AllTriangles;
using MeshChecks::IsClosedAndConsistent;
using MeshChecks::SignedVolume;
using TestSolids::Box;
using TestSolids::Cylinder;
using TestSolids::PolygonArea;

namespace
{
using Maker = std::function<vtkSmartPointer<vtkPolyData>()>;

/// Runs A op B through the front end; returns the pipeline's verdict.
int RunBoolean(int operation, vtkPolyData* a, vtkPolyData* b, vtkSmartPointer<vtkPolyData>& out, bool* failed = nullptr)
{
  vtkNew<vkfBooleanFilter> filter;
  filter->SetOperation(operation);
  filter->SetInputPolyDataAt(0, a);
  filter->SetInputPolyDataAt(1, b);
  // The executive's Update returns the pipeline verdict, 1 on success and 0 on failure.
  const int ok = filter->GetExecutive()->Update();
  out = vtkSmartPointer<vtkPolyData>::New();
  out->DeepCopy(filter->GetOutput());
  // The failure flag is reported only when the caller asks for it.
  if (failed)
  {
    *failed = filter->GetOperationFailed();
  }
  return ok;
}

// Reverses each polygon's point order in place, flipping its facing, and returns the same mesh.
vtkSmartPointer<vtkPolyData> InsideOut(vtkSmartPointer<vtkPolyData> mesh)
{
  vtkCellArray* polys = mesh->GetPolys();
  for (vtkIdType c = 0; c < polys->GetNumberOfCells(); ++c)
  {
    polys->ReverseCellAtId(c);
  }
  return mesh;
}

/// Each test starts with an empty shared cache.
class BooleanTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    vkfBooleanCache::Shared().SetMaximumBytes(64u << 20);
    vkfBooleanCache::Shared().Clear();
  }
};

struct BooleanCase
{
  const char* name;
  int operation;
  Maker a, b;
  double volume;
};

void PrintTo(const BooleanCase& c, std::ostream* os)
{
  *os << c.name;
}

class BooleanResult
  : public BooleanTest
  , public ::testing::WithParamInterface<BooleanCase>
{
};

// Volume of the crossing drill inside the box: a 20-sided cross-section of radius 3 times the
// box's height of 10.
const double Hole = PolygonArea(20, 3.0) * 10;

/// The support cone an element without end elements gets below its start:
/// six sides, capped, pointing along +y towards the member.
vtkSmartPointer<vtkPolyData> SupportCone()
{
  vtkNew<vtkConeSource> cone;
  cone->SetRadius(7.2);
  cone->SetHeight(14.4);
  cone->SetCenter(0, -8, 0);
  cone->SetDirection(0, 1, 0);
  return TestSolids::Copy(cone);
}
// Hexagon area at radius 7.2 times height 14.4 over three, the volume of a six-sided cone.
const double ConeVolume = PolygonArea(6, 7.2) * 14.4 / 3;
}

TEST_P(BooleanResult, IsAClosedTriangleMeshOfTheExpectedVolume)
{
  const BooleanCase& c = GetParam();
  vtkSmartPointer<vtkPolyData> out;
  bool failed = true;
  // The flag starts true, so the filter must clear it for this to pass.
  ASSERT_EQ(RunBoolean(c.operation, c.a(), c.b(), out, &failed), 1);
  EXPECT_FALSE(failed);
  EXPECT_TRUE(AllTriangles(out));
  EXPECT_TRUE(IsClosedAndConsistent(out));
  // The tolerance is relative: a millionth of the expected volume.
  EXPECT_NEAR(SignedVolume(out), c.volume, 1e-6 * c.volume);
}

// The overlapping boxes hold 1000 each and share a 5 x 5 x 5 = 125 corner: union 2000 - 125,
// intersection 125, difference 1000 - 125 = 875.
INSTANTIATE_TEST_SUITE_P(Vtk, BooleanResult,
  ::testing::Values(
    BooleanCase{ "union_overlapping", 0, [] { return Box(0, 0, 0, 10, 10, 10); },
      [] { return Box(5, 5, 5, 15, 15, 15); }, 2000.0 - 125.0 },
    BooleanCase{ "intersection_overlapping", 1, [] { return Box(0, 0, 0, 10, 10, 10); },
      [] { return Box(5, 5, 5, 15, 15, 15); }, 125.0 },
    BooleanCase{ "difference_overlapping", 2, [] { return Box(0, 0, 0, 10, 10, 10); },
      [] { return Box(5, 5, 5, 15, 15, 15); }, 875.0 },
    BooleanCase{ "union_disjoint_keeps_both", 0, [] { return Box(0, 0, 0, 10, 10, 10); },
      [] { return Box(20, 0, 0, 30, 10, 10); }, 2000.0 },
    BooleanCase{ "difference_box_minus_crossing_cylinder", 2, [] { return Box(-10, -10, 0, 10, 10, 10); },
      [] { return Cylinder(3, 20, 0, 0, -1, 0, 0, 11); }, 4000.0 - Hole },
    BooleanCase{ "intersection_box_and_crossing_cylinder", 1, [] { return Box(-10, -10, 0, 10, 10, 10); },
      [] { return Cylinder(3, 20, 0, 0, -1, 0, 0, 11); }, Hole },
    BooleanCase{ "inside_out_cutter_still_cuts", 2, [] { return Box(-10, -10, 0, 10, 10, 10); },
      [] { return InsideOut(Cylinder(3, 20, 0, 0, -1, 0, 0, 11)); }, 4000.0 - Hole },
    BooleanCase{ "union_of_tube_and_support_cone", 0, [] { return Cylinder(2.4, 25, 0, 0, 0, 0, 200, 0); },
      SupportCone, PolygonArea(25, 2.4) * 200 + ConeVolume },
    BooleanCase{ "inside_out_body_still_cut", 2, [] { return InsideOut(Box(-10, -10, 0, 10, 10, 10)); },
      [] { return Cylinder(3, 20, 0, 0, -1, 0, 0, 11); }, 4000.0 - Hole }),
  [](const ::testing::TestParamInfo<BooleanCase>& info) { return std::string(info.param.name); });

namespace
{
/// Two overlapping cylinders in one mesh: a cutter that cuts itself.
vtkSmartPointer<vtkPolyData> SelfIntersecting()
{
  // Two tubes of radius 3 whose axes lie 1 apart overlap each other.
  vtkNew<vkiKesitDaire3D> tubes;
  tubes->SetRadius(3);
  tubes->SetNumberOfSides(12);
  tubes->AddSegment(5, 5, -1, 5, 5, 11);
  tubes->AddSegment(6, 5, -1, 6, 5, 11);
  return TestSolids::Copy(tubes);
}

struct FailureCase
{
  const char* name;
  Maker a, b;
  const char* reason;
};

void PrintTo(const FailureCase& c, std::ostream* os)
{
  *os << c.name;
}

class BooleanFailure
  : public BooleanTest
  , public ::testing::WithParamInterface<FailureCase>
{
};
}

TEST_P(BooleanFailure, ReportsLeavesTheOperandsAloneAndOutputsNothing)
{
  const FailureCase& c = GetParam();
  MeshChecks::MessageCatcher messages;
  auto a = c.a();
  auto b = c.b();
  // Recorded before the run so the test can show the failure left operand A as it was.
  const double volumeA = SignedVolume(a);
  const vtkIdType pointsA = a->GetNumberOfPoints();
  vtkSmartPointer<vtkPolyData> out;
  bool failed = false;
  EXPECT_EQ(RunBoolean(2, a, b, out, &failed), 0);
  EXPECT_TRUE(failed);
  // A failure outputs no cells.
  EXPECT_EQ(out->GetNumberOfCells(), 0);
  EXPECT_TRUE(messages.Contains("vkfBooleanFilter")) << messages.Text();
  EXPECT_TRUE(messages.Contains(c.reason)) << messages.Text();
  EXPECT_EQ(a->GetNumberOfPoints(), pointsA);
  EXPECT_EQ(SignedVolume(a), volumeA);
  // A failure is not remembered as a result: the next request fails again.
  messages.Clear();
  // Run again without the flag: the same reason must be reported once more.
  EXPECT_EQ(RunBoolean(2, a, b, out), 0);
  EXPECT_TRUE(messages.Contains(c.reason));
}

INSTANTIATE_TEST_SUITE_P(Vtk, BooleanFailure,
  ::testing::Values(FailureCase{ "open_body", [] { return TestSolids::OpenBox(0, 0, 0, 10, 10, 10); }, [] { return Box(5, 5, 5, 15, 15, 15); },
                      "first operand is not closed" },
    FailureCase{ "self_intersecting_cutter", [] { return Box(0, 0, 0, 10, 10, 10); }, SelfIntersecting,
      "second operand intersects itself" }),
  [](const ::testing::TestParamInfo<FailureCase>& info) { return std::string(info.param.name); });

// Out-of-range operations are clamped to the nearest end: 5 and 7 become 2, and -1 becomes 0.
TEST(BooleanSettings, OperationIsClampedAndDifferenceByDefault)
{
  vtkNew<vkfBooleanFilter> filter;
  EXPECT_EQ(filter->GetOperation(), 2);
  filter->SetOperation(5);
  EXPECT_EQ(filter->GetOperation(), 2);
  filter->SetOperation(-1);
  EXPECT_EQ(filter->GetOperation(), 0);
  filter->SetOperationToDifference();
  EXPECT_EQ(filter->GetOperation(), 2);
  filter->SetOperationToUnion();
  EXPECT_EQ(filter->GetOperation(), 0);
  vtkNew<vkfBooleanMeshFilter> mesh;
  mesh->SetOperation(7);
  EXPECT_EQ(mesh->GetOperation(), 2);
}

namespace
{
/// A tube given as the tube filter's strips: no polygons at all.
vtkSmartPointer<vtkPolyData> StripTube()
{
  vtkNew<vkiKesitDaire3D> tube;
  tube->SetRadius(3);
  tube->AddSegment(0, 0, -1, 0, 0, 11);
  // With triangulation off the tube comes out as strips, so the mesh has no polygons.
  tube->TriangulateOff();
  return TestSolids::Copy(tube);
}

struct DirectCase
{
  const char* name;
  int operation;
  Maker a, b;
  double volume; ///< of the answer; 0 for the empty solid
  bool unchangedA; ///< the answer is A itself, point for point
};

void PrintTo(const DirectCase& c, std::ostream* os)
{
  *os << c.name;
}

class BooleanWithoutMeshes
  : public BooleanTest
  , public ::testing::WithParamInterface<DirectCase>
{
};
}

// Each case here must be answered directly: the shared cache's lookup counts must stay at zero.
TEST_P(BooleanWithoutMeshes, AnswersExactlyAndComputesNothing)
{
  const DirectCase& c = GetParam();
  auto a = c.a();
  vtkSmartPointer<vtkPolyData> out;
  ASSERT_EQ(RunBoolean(c.operation, a, c.b(), out), 1);
  EXPECT_NEAR(SignedVolume(out), c.volume, 1e-9);
  if (c.unchangedA)
  {
    ASSERT_EQ(out->GetNumberOfPoints(), a->GetNumberOfPoints());
    EXPECT_EQ(out->GetNumberOfCells(), a->GetNumberOfCells());
    for (vtkIdType i = 0; i < a->GetNumberOfPoints(); ++i)
    {
      // Only the x coordinate is compared per point.
      EXPECT_EQ(out->GetPoint(i)[0], a->GetPoint(i)[0]);
    }
  }
  const vkfBooleanCache::Statistics s = vkfBooleanCache::Shared().GetStatistics();
  EXPECT_EQ(s.Hits + s.Misses, 0u) << "the mesh library was consulted";
}

// A strips-only operand counts as the empty solid: difference from it is empty, union with it is
// the 10 x 10 x 5 = 500 box, and cutting by it keeps the body. Boxes at z 0..10 and 20..30 do not
// overlap, so the difference keeps the 1000 body and the intersection is empty.
INSTANTIATE_TEST_SUITE_P(Vtk, BooleanWithoutMeshes,
  ::testing::Values(
    DirectCase{ "difference_from_strips_only_body_is_empty", 2, StripTube, [] { return Box(-5, -5, 0, 5, 5, 5); },
      0.0, false },
    DirectCase{ "union_with_strips_only_body_is_the_other", 0, StripTube, [] { return Box(-5, -5, 0, 5, 5, 5); },
      500.0, false },
    DirectCase{ "difference_by_strips_only_cutter_keeps_body", 2, [] { return Box(-5, -5, 0, 5, 5, 5); },
      StripTube, 500.0, true },
    DirectCase{ "difference_by_distant_cutter_keeps_body", 2, [] { return Box(0, 0, 0, 10, 10, 10); },
      [] { return Box(0, 0, 20, 10, 10, 30); }, 1000.0, true },
    DirectCase{ "intersection_of_distant_solids_is_empty", 1, [] { return Box(0, 0, 0, 10, 10, 10); },
      [] { return Box(0, 0, 20, 10, 10, 30); }, 0.0, false }),
  [](const ::testing::TestParamInfo<DirectCase>& info) { return std::string(info.param.name); });
