// Copies of one solid at one place (its cells shared, its points the same
// value for value) are drawn once, as the last of them: the depth test let
// the last one stand anyway, so the picture is the same, for one copy's
// triangles instead of a thousand times as many. A copy that moves away or
// goes uncovers the one below it; equal points with cells of their own are
// no copies and are drawn each.
#include "Core/Vtk/vkfSpeedyPolyData.h"
#include "Core/Vtk/vkfSpeedyPolyDataMapper.h"
#include "SpeedyShapes.h"
#include "gl/RenderScene.h"

#include <gtest/gtest.h>

#include <vtkActor.h>
#include <vtkImageData.h>
#include <vtkPoints.h>

#include <array>
#include <cstring>
#include <vector>

namespace
{
using Rgb = std::array<int, 3>;

class SpeedyCoincidentCopies : public ::testing::Test
{
protected:
  void SetUp() override
  {
    this->Actor->SetMapper(this->Mapper);
    this->Scene.Renderer->AddActor(this->Actor);
    this->Scene.LookDown(0.0, 0.0, 2.5);
  }

  /// An input after the others (a batch of inputs is appended in reverse).
  void Add(vkfSpeedyPolyData* container)
  {
    this->Mapper->AddInput(container);
    this->Mapper->FlushPendingAdds();
  }

  /// A copy of the shape (its cells shared, its points copied), drawn after
  /// the inputs before it.
  vkfSpeedyPolyData* Copy(vkfSpeedyPolyData* shape, double r, double g, double b)
  {
    auto copy = vtkSmartPointer<vkfSpeedyPolyData>::New();
    copy->DeepCopy(shape);
    copy->SetColor(r, g, b);
    this->Add(copy);
    this->Copies.push_back(copy);
    return copy;
  }

  Rgb PixelAt(double x, double y)
  {
    auto d = this->Scene.Display(x, y, 1.0);
    return this->Scene.Pixel(static_cast<int>(d[0]), static_cast<int>(d[1]));
  }

  /// The picture as bytes.
  std::vector<unsigned char> Picture()
  {
    vtkImageData* image = this->Scene.Grabber->GetOutput();
    const auto* p = static_cast<unsigned char*>(image->GetScalarPointer());
    return std::vector<unsigned char>(p, p + 3 * image->GetNumberOfPoints());
  }

  RenderScene Scene;
  vtkNew<vkfSpeedyPolyDataMapper> Mapper;
  vtkNew<vtkActor> Actor;
  std::vector<vtkSmartPointer<vkfSpeedyPolyData>> Copies;
};

const double Lo[3] = { -2.0, -0.5, 0.0 };
const double Hi[3] = { -1.0, 0.5, 1.0 };
const double OtherLo[3] = { 1.0, -0.5, 0.0 };
const double OtherHi[3] = { 2.0, 0.5, 1.0 };
// A box is six quads: 12 triangles.
constexpr vtkIdType BoxTriangles = 12;
}

TEST_F(SpeedyCoincidentCopies, AThousandCopiesAtOnePlaceAreDrawnOnceAsTheLast)
{
  auto shape = Box(Lo, Hi);
  for (int i = 0; i < 999; ++i)
  {
    this->Copy(shape, 1.0, 0.0, 0.0);
  }
  this->Copy(shape, 0.0, 0.0, 1.0);
  auto other = Box(OtherLo, OtherHi);
  other->SetColor(0.0, 1.0, 0.0);
  this->Add(other);
  this->Scene.Render();
  EXPECT_EQ(this->Mapper->GetNumberOfTrianglesDrawn(), 2 * BoxTriangles);
  EXPECT_EQ(this->PixelAt(-1.5, 0.0), (Rgb{ 0, 0, 255 }));
  EXPECT_EQ(this->PixelAt(1.5, 0.0), (Rgb{ 0, 255, 0 }));
  // The same picture as the last copy alone beside the other box.
  const std::vector<unsigned char> hepsi = this->Picture();
  for (int i = 0; i < 999; ++i)
  {
    this->Mapper->RemoveInput(this->Copies[static_cast<size_t>(i)]);
  }
  this->Scene.Render();
  EXPECT_EQ(this->Mapper->GetNumberOfTrianglesDrawn(), 2 * BoxTriangles);
  EXPECT_TRUE(this->Picture() == hepsi);
}

TEST_F(SpeedyCoincidentCopies, ACopyThatMovesOrGoesUncoversTheOneBelow)
{
  auto shape = Box(Lo, Hi);
  this->Copy(shape, 1.0, 0.0, 0.0);
  vkfSpeedyPolyData* green = this->Copy(shape, 0.0, 1.0, 0.0);
  vkfSpeedyPolyData* blue = this->Copy(shape, 0.0, 0.0, 1.0);
  this->Scene.Render();
  EXPECT_EQ(this->Mapper->GetNumberOfTrianglesDrawn(), BoxTriangles);
  EXPECT_EQ(this->PixelAt(-1.5, 0.0), (Rgb{ 0, 0, 255 }));

  blue->CopyPoints(Box(OtherLo, OtherHi)->GetPoints());
  this->Scene.Render();
  EXPECT_EQ(this->Mapper->GetNumberOfTrianglesDrawn(), 2 * BoxTriangles);
  EXPECT_EQ(this->PixelAt(-1.5, 0.0), (Rgb{ 0, 255, 0 }));
  EXPECT_EQ(this->PixelAt(1.5, 0.0), (Rgb{ 0, 0, 255 }));

  this->Mapper->RemoveInput(green);
  this->Scene.Render();
  EXPECT_EQ(this->Mapper->GetNumberOfTrianglesDrawn(), 2 * BoxTriangles);
  EXPECT_EQ(this->PixelAt(-1.5, 0.0), (Rgb{ 255, 0, 0 }));
}

TEST_F(SpeedyCoincidentCopies, EqualPointsWithCellsOfTheirOwnAreEachDrawn)
{
  auto a = Box(Lo, Hi);
  auto b = Box(Lo, Hi);
  ASSERT_NE(a->GetCells(), b->GetCells());
  this->Add(a);
  this->Add(b);
  this->Scene.Render();
  EXPECT_EQ(this->Mapper->GetNumberOfTrianglesDrawn(), 2 * BoxTriangles);
}
