#include "Core/Vtk/vkfSpeedyPolyData.h"
#include "Core/Vtk/vkfSpeedyPolyDataMapper.h"
#include "gl/RenderScene.h"

#include <gtest/gtest.h>

#include <vtkActor.h>
#include <vtkCellArray.h>
#include <vtkPoints.h>
#include <vtkPolyData.h>
#include <vtkSmartPointer.h>

namespace
{
// An axis-aligned square in the plane z, as one quad.
vtkSmartPointer<vkfSpeedyPolyData> Square(double x0, double y0, double size, double z = 0.0)
{
  vtkNew<vtkPoints> points;
  points->InsertNextPoint(x0, y0, z);
  points->InsertNextPoint(x0 + size, y0, z);
  points->InsertNextPoint(x0 + size, y0 + size, z);
  points->InsertNextPoint(x0, y0 + size, z);
  vtkNew<vtkCellArray> cells;
  const vtkIdType quad[4] = { 0, 1, 2, 3 };
  cells->InsertNextCell(4, quad);
  vtkNew<vtkPolyData> poly;
  poly->SetPoints(points);
  poly->SetPolys(cells);
  auto container = vtkSmartPointer<vkfSpeedyPolyData>::New();
  container->SetCells(poly, VTK_POLYGON);
  return container;
}

class SpeedyMapperRender : public ::testing::Test
{
protected:
  void SetUp() override
  {
    this->Actor->SetMapper(this->Mapper);
    this->Scene.Renderer->AddActor(this->Actor);
    this->Scene.LookDown(0.0, 0.0, 2.5);
  }

  std::array<int, 3> PixelAt(double x, double y)
  {
    auto d = this->Scene.Display(x, y, 0.0);
    return this->Scene.Pixel(static_cast<int>(d[0]), static_cast<int>(d[1]));
  }

  RenderScene Scene;
  vtkNew<vkfSpeedyPolyDataMapper> Mapper;
  vtkNew<vtkActor> Actor;
};
}

TEST_F(SpeedyMapperRender, EachContainerIsDrawnFromItsOwnBuffersInItsColour)
{
  auto red = Square(-2.0, -0.5, 1.0);
  auto green = Square(1.0, -0.5, 1.0);
  red->SetColor(1.0, 0.0, 0.0);
  green->SetColor(0.0, 1.0, 0.0);
  this->Mapper->AddInput(red);
  this->Mapper->AddInput(green);
  this->Mapper->FlushPendingAdds();
  this->Scene.Render();

  EXPECT_EQ(this->PixelAt(-1.5, 0.0), (std::array<int, 3>{ 255, 0, 0 }));
  EXPECT_EQ(this->PixelAt(1.5, 0.0), (std::array<int, 3>{ 0, 255, 0 }));
  EXPECT_EQ(this->PixelAt(0.0, 0.0), (std::array<int, 3>{ 0, 0, 0 }));
  EXPECT_EQ(this->Mapper->GetNumberOfVertexBufferUploads(), 2);
  EXPECT_EQ(this->Mapper->GetNumberOfIndexBufferUploads(), 2);

  // A colour change sends that container's vertices again, nothing else.
  green->SetColor(0.0, 0.0, 1.0);
  this->Scene.Render();
  EXPECT_EQ(this->PixelAt(1.5, 0.0), (std::array<int, 3>{ 0, 0, 255 }));
  EXPECT_EQ(this->PixelAt(-1.5, 0.0), (std::array<int, 3>{ 255, 0, 0 }));
  EXPECT_EQ(this->Mapper->GetNumberOfVertexBufferUploads(), 3);
  EXPECT_EQ(this->Mapper->GetNumberOfIndexBufferUploads(), 2);
  if (HasFailure())
  {
    this->Scene.Save("SpeedyMapperRender_Colours");
  }
}
