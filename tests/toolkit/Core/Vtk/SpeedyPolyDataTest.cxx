/*
 * Tests vkfSpeedyPolyData, a container of float points and a single cell type that can report to
 * an owner. Most tests fill a container from a double-precision cube through SetCells. They then
 * check point and cell counts, the point data type, modification times, the colour record and the
 * owner call. CountingOwner records how often Update is called and with which flag, so UpdateOwner
 * can be checked on its own. MessageCatcher gathers the errors a container reports, so each
 * refusal can be checked by its text.
 */
#include "Core/Vtk/vkfSpeedyPolyData.h"
#include "MessageCatcher.h"

#include <gtest/gtest.h>

#include <vtkCellArray.h>
#include <vtkCubeSource.h>
#include <vtkNew.h>
#include <vtkPoints.h>
#include <vtkPolyData.h>
#include <vtkSmartPointer.h>
#include <vtkTriangleStrip.h>

namespace
{
// An owner that only counts Update calls and keeps the last flag it was given, so a test can see
// whether UpdateOwner reached it and with what argument.
struct CountingOwner : vkfSpeedyPolyDataOwner
{
  int Calls = 0;
  bool LastFlag = false;
  void Update(bool markBuilt) override
  {
    ++this->Calls;
    this->LastFlag = markBuilt;
  }
};

// Returns a cube with double-precision points, so tests can show that SetCells turns them into
// float. The cube has 24 points, four per face, and 6 quad polygons.
vtkSmartPointer<vtkPolyData> Cube()
{
  vtkNew<vtkCubeSource> cube;
  cube->SetOutputPointsPrecision(vtkAlgorithm::DOUBLE_PRECISION);
  cube->Update();
  return cube->GetOutput();
}
}

TEST(SpeedyPolyData, NewContainerIsEmptyWhiteOpaqueAndOwnerless)
{
  vtkNew<vkfSpeedyPolyData> c;
  EXPECT_EQ(c->GetPoints()->GetNumberOfPoints(), 0);
  EXPECT_EQ(c->GetCells()->GetNumberOfCells(), 0);
  EXPECT_EQ(c->GetCellType(), VTK_POLYGON);
  EXPECT_EQ(c->GetOwner(), nullptr);
  EXPECT_EQ(c->GetPoints()->GetDataType(), VTK_FLOAT);
  const double* rgb = c->GetColorRecord().GetColor();
  // White is checked as the sum of the channels: 1 + 1 + 1 = 3, which is exact in doubles.
  EXPECT_EQ(rgb[0] + rgb[1] + rgb[2], 3.0);
  EXPECT_EQ(c->GetColorRecord().GetOpacity(), 1.0);
  c->UpdateOwner(); // no owner: nothing happens
}

TEST(SpeedyPolyData, SetCellsTakesPolygonsAndKeepsFloatPoints)
{
  vtkNew<vkfSpeedyPolyData> c;
  auto cube = Cube();
  // Guards the premise: the input is double, so a float result afterwards shows SetCells converted
  // the points rather than passing the array on.
  ASSERT_EQ(cube->GetPoints()->GetDataType(), VTK_DOUBLE);
  const vtkMTimeType before = c->GetMTime();
  c->SetCells(cube, VTK_POLYGON);
  // SetCells must raise the modification time so that anything depending on the container runs
  // again.
  EXPECT_GT(c->GetMTime(), before);
  EXPECT_EQ(c->GetPoints()->GetNumberOfPoints(), 24);
  EXPECT_EQ(c->GetCells()->GetNumberOfCells(), 6);
  EXPECT_EQ(c->GetPoints()->GetDataType(), VTK_FLOAT);
}

TEST(SpeedyPolyData, SetCellsRefusesMissingPointsAndOtherCellTypes)
{
  vtkNew<vkfSpeedyPolyData> c;
  c->SetCells(Cube(), VTK_POLYGON);
  // The catcher is attached after the first good SetCells, so only errors from the refused calls
  // below are counted.
  MessageCatcher messages(c);

  const vtkMTimeType before = c->GetMTime();
  // VTK_TRIANGLE is refused. The container is emptied, yet its MTime stays the same, and exactly
  // one error names both the class and "Unknown Cell Type".
  c->SetCells(Cube(), VTK_TRIANGLE);
  EXPECT_EQ(c->GetPoints()->GetNumberOfPoints(), 0);
  EXPECT_EQ(c->GetCells()->GetNumberOfCells(), 0);
  EXPECT_EQ(c->GetMTime(), before);
  ASSERT_EQ(messages.Errors.size(), 1u);
  EXPECT_NE(messages.Errors[0].find("Unknown Cell Type"), std::string::npos);
  EXPECT_NE(messages.Errors[0].find("vkfSpeedyPolyData"), std::string::npos);

  c->SetCells(Cube(), VTK_POLYGON);
  vtkNew<vtkPolyData> noPoints;
  // An empty vtkPolyData has no points object at all, which is the second refusal path; it also
  // empties the container.
  c->SetCells(noPoints, VTK_POLYGON);
  EXPECT_EQ(c->GetPoints()->GetNumberOfPoints(), 0);
  EXPECT_EQ(c->GetCells()->GetNumberOfCells(), 0);
  ASSERT_EQ(messages.Errors.size(), 2u);
  EXPECT_NE(messages.Errors[1].find("no points in Poly Data"), std::string::npos);
}

// A container's arrays are made when first asked for: one never asked
// (an element that was never drawn) still refuses, copies and is copied.
TEST(SpeedyPolyData, AContainerNeverAskedForItsArraysBehavesAsAnEmptyOne)
{
  vtkNew<vkfSpeedyPolyData> refused;
  MessageCatcher messages(refused);
  refused->SetCells(Cube(), VTK_TRIANGLE);
  EXPECT_EQ(messages.Errors.size(), 1u);
  EXPECT_EQ(refused->GetPoints()->GetNumberOfPoints(), 0);

  vtkNew<vkfSpeedyPolyData> filled;
  filled->SetCells(Cube(), VTK_POLYGON);
  vtkNew<vkfSpeedyPolyData> untouched;
  // The target's arrays are replaced by the source's never-built ones, so the cube that was in it
  // disappears.
  filled->DeepCopy(untouched);
  EXPECT_EQ(filled->GetPoints()->GetNumberOfPoints(), 0) << "an empty copy empties";
  EXPECT_EQ(filled->GetCells()->GetNumberOfCells(), 0);

  vtkNew<vkfSpeedyPolyData> target;
  vtkNew<vkfSpeedyPolyData> source;
  source->SetCells(Cube(), VTK_POLYGON);
  target->DeepCopy(source);
  EXPECT_EQ(target->GetCells()->GetNumberOfCells(), 6);
  vtkNew<vkfSpeedyPolyData> viewed;
  // GetPolyData on a container never filled must still return a view, with zero points.
  EXPECT_EQ(viewed->GetPolyData()->GetNumberOfPoints(), 0);
}

TEST(SpeedyPolyData, StripsAreIgnored)
{
  vtkNew<vtkPoints> pts;
  for (int i = 0; i < 4; ++i)
  {
    // Four points zig-zag between y = 0 and y = 1, forming one strip of two triangles.
    pts->InsertNextPoint(i, i % 2, 0);
  }
  vtkNew<vtkCellArray> strips;
  const vtkIdType ids[4] = { 0, 1, 2, 3 };
  strips->InsertNextCell(4, ids);
  vtkNew<vtkPolyData> pd;
  pd->SetPoints(pts);
  pd->SetStrips(strips);

  vtkNew<vkfSpeedyPolyData> c;
  c->SetCells(pd, VTK_POLYGON);
  EXPECT_EQ(c->GetPoints()->GetNumberOfPoints(), 4);
  // Only polygons are taken: the strip is dropped while its points are still copied, so the result
  // has 4 points and 0 cells.
  EXPECT_EQ(c->GetCells()->GetNumberOfCells(), 0);
}

TEST(SpeedyPolyData, CopiesOfItselfChangeNothing)
{
  vtkNew<vkfSpeedyPolyData> c;
  c->SetCells(Cube(), VTK_POLYGON);
  const vtkMTimeType before = c->GetMTime();
  // Self-copy through all three copy methods must leave both the MTime and the 24 points as they
  // were.
  c->DeepCopy(c);
  c->CopyPoints(c->GetPoints());
  c->CopyPointsAndCells(c->GetPoints(), c->GetCells());
  EXPECT_EQ(c->GetMTime(), before);
  EXPECT_EQ(c->GetPoints()->GetNumberOfPoints(), 24);
}

TEST(SpeedyPolyData, DeepCopyTakesGeometryButKeepsOwnerAndColour)
{
  CountingOwner owner;
  vtkNew<vkfSpeedyPolyData> src;
  src->SetCells(Cube(), VTK_POLYGON);
  src->SetColor(1, 0, 0);
  vtkNew<vkfSpeedyPolyData> dst;
  dst->SetOwner(&owner);
  dst->SetColor(0, 0, 1);
  dst->DeepCopy(src);
  EXPECT_EQ(dst->GetPoints()->GetNumberOfPoints(), 24);
  EXPECT_EQ(dst->GetCells()->GetNumberOfCells(), 6);
  EXPECT_EQ(dst->GetOwner(), &owner);
  // Component 2 is 1 for dst's (0,0,1) but 0 for src's (1,0,0), so DeepCopy left dst's colour
  // alone.
  EXPECT_EQ(dst->GetColorRecord().GetColor()[2], 1.0);
  // The x of point 3 is compared exactly, so the copy must reproduce the stored float value
  // unchanged.
  EXPECT_EQ(dst->GetPoints()->GetPoint(3)[0], src->GetPoints()->GetPoint(3)[0]);
}

TEST(SpeedyPolyData, SettingTheSameColourStillMarksModified)
{
  vtkNew<vkfSpeedyPolyData> c;
  const vtkMTimeType before = c->GetMTime();
  const vtkMTimeType colourBefore = c->GetColorRecord().GetMTime();
  // White is already the default, so this shows SetColor marks both the container and its colour
  // record modified even when nothing changes.
  c->SetColor(1, 1, 1);
  EXPECT_GT(c->GetMTime(), before);
  EXPECT_GT(c->GetColorRecord().GetMTime(), colourBefore);
  // Geometry changes leave the colour time alone.
  const vtkMTimeType colourSet = c->GetColorRecord().GetMTime();
  c->SetCells(Cube(), VTK_POLYGON);
  EXPECT_EQ(c->GetColorRecord().GetMTime(), colourSet);
}

TEST(SpeedyPolyData, CachedViewSharesGeometryUntilReleased)
{
  vtkNew<vkfSpeedyPolyData> c;
  // The view is made once and then reused, and it holds the container's own points object; the
  // pointer comparison shows it is not a copy.
  vtkPolyData* first = c->GetPolyData();
  EXPECT_EQ(first, c->GetPolyData());
  EXPECT_EQ(first->GetPoints(), c->GetPoints());
  c->SetCells(Cube(), VTK_POLYGON);
  EXPECT_EQ(first->GetNumberOfPoints(), 24); // shared, so visible at once
  EXPECT_EQ(first->GetNumberOfPolys(), 6);
  c->ReleaseCachedPolyData();
  c->ReleaseCachedPolyData(); // twice is harmless
  // After release, GetPolyData builds a new view that still sees the current 24 points.
  EXPECT_EQ(c->GetPolyData()->GetNumberOfPoints(), 24);
}

TEST(SpeedyPolyData, UpdateOwnerAsksForAMarkedBuild)
{
  CountingOwner owner;
  vtkNew<vkfSpeedyPolyData> c;
  c->SetOwner(&owner);
  // UpdateOwner calls the owner's Update exactly once, with markBuilt true.
  c->UpdateOwner();
  EXPECT_EQ(owner.Calls, 1);
  EXPECT_TRUE(owner.LastFlag);
}
