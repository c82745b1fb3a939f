/*
 * Tests AppendPolyDataShifted, which adds a source mesh's points to a target, moved by an offset
 * or unmoved when the offset is null, and adds the source's cells renumbered to point at those
 * appended copies. Cube and Segment build small meshes by hand; each case supplies factories for
 * target and source plus the totals expected afterwards. The test checks every appended point's
 * coordinates and searches the whole target for a matching copy of every source cell.
 */
#include "Core/Vtk/vkfBooleanFilter.h"

#include <gtest/gtest.h>

#include <vtkCellArray.h>
#include <vtkCubeSource.h>
#include <vtkGenericCell.h>
#include <vtkNew.h>
#include <vtkPoints.h>
#include <vtkPolyData.h>
#include <vtkSmartPointer.h>

#include <array>
#include <functional>

namespace
{
/// 8 points and 6 quads: the unit cube's corners.
vtkSmartPointer<vtkPolyData> Cube()
{
  auto pd = vtkSmartPointer<vtkPolyData>::New();
  vtkNew<vtkPoints> pts;
  for (int i = 0; i < 8; ++i)
  {
    // The low three bits of i give the corner: i = 5 is binary 101, so (1, 0, 1).
    pts->InsertNextPoint(i & 1, (i >> 1) & 1, (i >> 2) & 1);
  }
  pd->SetPoints(pts);
  vtkNew<vtkCellArray> quads;
  const vtkIdType faces[6][4] = { { 0, 2, 3, 1 }, { 4, 5, 7, 6 }, { 0, 1, 5, 4 }, { 2, 6, 7, 3 }, { 0, 4, 6, 2 },
    { 1, 3, 7, 5 } };
  for (const auto& f : faces)
  {
    quads->InsertNextCell(4, f);
  }
  pd->SetPolys(quads);
  return pd;
}

/// Two points joined by a line.
vtkSmartPointer<vtkPolyData> Segment()
{
  auto pd = vtkSmartPointer<vtkPolyData>::New();
  vtkNew<vtkPoints> pts;
  pts->InsertNextPoint(0, 0, 0);
  pts->InsertNextPoint(0, 0, 5);
  pd->SetPoints(pts);
  vtkNew<vtkCellArray> lines;
  const vtkIdType ids[2] = { 0, 1 };
  lines->InsertNextCell(2, ids);
  pd->SetLines(lines);
  return pd;
}

// One append: target and source factories, the offset and whether to pass it, and the target's
// expected point, polygon and line totals.
struct AppendCase
{
  const char* name;
  std::function<vtkSmartPointer<vtkPolyData>()> target, source;
  std::array<double, 3> offset;
  bool useOffset;
  vtkIdType points, polys, lines;
};

void PrintTo(const AppendCase& c, std::ostream* os)
{
  *os << c.name;
}

class AppendShifted : public ::testing::TestWithParam<AppendCase>
{
};
}

TEST_P(AppendShifted, AppendsMovedPointsAndReindexedCells)
{
  const AppendCase& c = GetParam();
  auto target = c.target();
  auto source = c.source();
  // Index the first appended point will get; a target with no points object counts as empty.
  const vtkIdType first = target->GetPoints() ? target->GetNumberOfPoints() : 0;
  // A null offset asks for the points to be copied unmoved.
  AppendPolyDataShifted(target, source, c.useOffset ? c.offset.data() : nullptr);
  ASSERT_EQ(target->GetNumberOfPoints(), c.points);
  EXPECT_EQ(target->GetNumberOfPolys(), c.polys);
  EXPECT_EQ(target->GetNumberOfLines(), c.lines);
  for (vtkIdType i = 0; i < source->GetNumberOfPoints(); ++i)
  {
    const double* s = source->GetPoint(i);
    const double* t = target->GetPoint(first + i);
    for (int a = 0; a < 3; ++a)
    {
      EXPECT_DOUBLE_EQ(t[a], s[a] + (c.useOffset ? c.offset[a] : 0.0));
    }
  }
  // Every source cell is there, naming the appended copies of its points
  // (VTK numbers lines before polygons, so search them all).
  vtkNew<vtkGenericCell> sourceCell, targetCell;
  for (vtkIdType i = 0; i < source->GetNumberOfCells(); ++i)
  {
    source->GetCell(i, sourceCell);
    bool found = false;
    for (vtkIdType j = 0; j < target->GetNumberOfCells() && !found; ++j)
    {
      target->GetCell(j, targetCell);
      found = targetCell->GetCellType() == sourceCell->GetCellType() &&
        targetCell->GetNumberOfPoints() == sourceCell->GetNumberOfPoints();
      for (vtkIdType k = 0; found && k < sourceCell->GetNumberOfPoints(); ++k)
      {
        // Each cell must name the same points as in the source, shifted by the target's former
        // point count.
        found = targetCell->GetPointId(k) == sourceCell->GetPointId(k) + first;
      }
    }
    EXPECT_TRUE(found) << "source cell " << i;
  }
}

// Totals: cube onto cube gives 16 points and 12 polygons; a cube whose polygons were dropped keeps
// its 8 points, so 16 points but only the source's 6 polygons; an empty target ends with just the
// source.
INSTANTIATE_TEST_SUITE_P(Vtk, AppendShifted,
  ::testing::Values(AppendCase{ "cube_onto_cube_moved_in_x", Cube, Cube, { 10, 0, 0 }, true, 16, 12, 0 },
    AppendCase{ "into_points_without_cells", [] {
                 auto pd = Cube();
                 pd->SetPolys(vtkSmartPointer<vtkCellArray>::New());
                 return pd;
               },
      Cube, { 0, 0, 0 }, false, 16, 6, 0 },
    AppendCase{ "into_empty_poly_data", [] { return vtkSmartPointer<vtkPolyData>::New(); }, Cube, { 1, 2, 3 },
      true, 8, 6, 0 },
    AppendCase{ "lines_next_to_polygons", Cube, Segment, { 0, 0, 1 }, true, 10, 6, 1 },
    AppendCase{ "twice_onto_a_built_cell_map", [] {
                 // This target already holds a cube plus one appended segment (10 points, 6
                 // polygons, 1 line) with its cell map built, so the second append yields 18, 12
                 // and 1.
                 auto pd = Cube();
                 pd->BuildCells();
                 // Called with two arguments, so the segment goes in unmoved.
                 AppendPolyDataShifted(pd, Segment());
                 return pd;
               },
      Cube, { 5, 5, 5 }, true, 18, 12, 1 }),
  [](const ::testing::TestParamInfo<AppendCase>& info) { return std::string(info.param.name); });
