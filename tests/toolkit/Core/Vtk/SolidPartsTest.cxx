// A body taken apart into its closed parts: the pieces of its polygons that
// share no point, each with its own points, in the order of the body's
// polygons; a body of one piece is not copied.
#include "Core/Vtk/vkfBooleanFilter.h"
#include "Core/Vtk/vkfSolidParts.h"
#include "MeshChecks.h"
#include "TestSolids.h"

#include <gtest/gtest.h>

#include <vtkCellArray.h>
#include <vtkNew.h>
#include <vtkPoints.h>
#include <vtkPolyData.h>

using TestSolids::Box;

namespace
{
/// The boxes side by side in one body, as an element's parts are.
vtkSmartPointer<vtkPolyData> SideBySide(std::initializer_list<vtkSmartPointer<vtkPolyData>> parts)
{
  auto body = vtkSmartPointer<vtkPolyData>::New();
  for (const auto& p : parts)
  {
    AppendPolyDataShifted(body, p);
  }
  return body;
}
}

// Two overlapping boxes (a tread reaching into a stringer) and one apart
// from both: three parts, each closed with its own 8 corners and 12 triangles,
// in order, with the body's point type.
TEST(SolidParts, OverlappingOrApartEachClosedPieceIsAPartInOrder)
{
  auto body = SideBySide({ Box(0, 0, 0, 10, 100, 15), Box(9, 10, -2, 70, 30, 2), Box(80, 0, 0, 90, 100, 15) });
  const auto parts = vkfSolidParts(body);
  ASSERT_EQ(parts.size(), 3u);
  const double xmin[3] = { 0, 9, 80 };
  for (std::size_t i = 0; i < 3; ++i)
  {
    SCOPED_TRACE(i);
    EXPECT_EQ(parts[i]->GetNumberOfPoints(), 8);
    EXPECT_EQ(parts[i]->GetNumberOfPolys(), 12);
    EXPECT_EQ(parts[i]->GetPoints()->GetDataType(), body->GetPoints()->GetDataType());
    EXPECT_TRUE(MeshChecks::IsClosedAndConsistent(parts[i]));
    EXPECT_DOUBLE_EQ(parts[i]->GetBounds()[0], xmin[i]);
  }
  EXPECT_DOUBLE_EQ(MeshChecks::SignedVolume(parts[1]), 61.0 * 20 * 4);
}

// A body of one piece is handed back itself; one with lines beside its
// polygons loses them; one without polygons has no parts; one whose
// polygon names a point it lacks is handed back whole, for the cut to
// refuse as it stands.
TEST(SolidParts, OnePieceNoneOrAFaultyBodyIsNotTakenApart)
{
  auto box = Box(0, 0, 0, 1, 1, 1);
  const auto one = vkfSolidParts(box);
  ASSERT_EQ(one.size(), 1u);
  EXPECT_EQ(one.front().Get(), box.Get());

  auto lined = Box(0, 0, 0, 1, 1, 1);
  vtkNew<vtkCellArray> lines;
  const vtkIdType ids[2] = { 0, 1 };
  lines->InsertNextCell(2, ids);
  lined->SetLines(lines);
  const auto polys = vkfSolidParts(lined);
  ASSERT_EQ(polys.size(), 1u);
  EXPECT_NE(polys.front().Get(), lined.Get());
  EXPECT_EQ(polys.front()->GetNumberOfLines(), 0);
  EXPECT_EQ(polys.front()->GetNumberOfPolys(), 12);

  vtkNew<vtkPolyData> empty;
  EXPECT_TRUE(vkfSolidParts(empty).empty());
  EXPECT_TRUE(vkfSolidParts(nullptr).empty());

  auto faulty = SideBySide({ Box(0, 0, 0, 1, 1, 1), Box(5, 0, 0, 6, 1, 1) });
  const vtkIdType beyond[3] = { 0, 1, 99 };
  faulty->GetPolys()->InsertNextCell(3, beyond);
  const auto whole = vkfSolidParts(faulty);
  ASSERT_EQ(whole.size(), 1u);
  EXPECT_EQ(whole.front().Get(), faulty.Get());
}

// Boxes meet when they overlap or touch on every axis.
TEST(SolidParts, BoundsMeetWhenTheyOverlapOrTouch)
{
  const double a[6] = { 0, 1, 0, 1, 0, 1 };
  const double touching[6] = { 1, 2, 0, 1, 0, 1 };
  const double apartInZ[6] = { 0, 1, 0, 1, 1.5, 2 };
  EXPECT_TRUE(vkfBoundsMeet(a, a));
  EXPECT_TRUE(vkfBoundsMeet(a, touching));
  EXPECT_TRUE(vkfBoundsMeet(touching, a));
  EXPECT_FALSE(vkfBoundsMeet(a, apartInZ));
  EXPECT_FALSE(vkfBoundsMeet(apartInZ, a));
}
