#include "Core/Interaction/vkfCaptionActor2D.h"
#include "gl/RenderScene.h"

#include <gtest/gtest.h>

#include <vtkSphereSource.h>

#include <cmath>

namespace
{
// A caption at the origin whose leader head is a ball, seen from 12 units;
// the caption box sits up and to the right, so the rows just below the
// attachment point show only the ball.
struct CaptionScene
{
  RenderScene Scene;
  vtkNew<vtkSphereSource> Ball;
  vtkNew<vkfCaptionActor2D> Caption;

  CaptionScene(int size, double scale)
    : Scene(size, size)
  {
    this->Ball->SetRadius(0.5);
    this->Ball->SetThetaResolution(24);
    this->Ball->SetPhiResolution(24);
    this->Caption->SetCaption("P");
    this->Caption->SetAttachmentPoint(0.0, 0.0, 0.0);
    this->Caption->BorderOff();
    this->Caption->ThreeDimensionalLeaderOff();
    this->Caption->SetLeaderGlyphConnection(this->Ball->GetOutputPort());
    this->Caption->SetLeaderGlyphScaleFactor(scale);
    this->Scene.Renderer->AddViewProp(this->Caption);
    this->Scene.LookFrom(0.0, 0.0, 12.0);
  }

  // Lit pixels in the row two pixels per 100 of window size below the anchor.
  int BallWidth()
  {
    this->Scene.Render();
    const auto anchor = this->Scene.Display(0.0, 0.0, 0.0);
    const int size = this->Scene.Window->GetSize()[0];
    const int row = static_cast<int>(anchor[1]) - size / 100;
    int lit = 0;
    for (int x = 0; x < size; ++x)
    {
      lit += this->Scene.Pixel(x, row)[0] > 128;
    }
    return lit;
  }
};

// Diameter in pixels of a ball of the given world radius at the origin.
double Diameter(double radius, int size)
{
  const double visible = 2.0 * 12.0 * std::tan(vtkMath::RadiansFromDegrees(15.0));
  return 2.0 * radius * size / visible;
}
}

TEST(CaptionActorRender, LeaderGlyphKeepsItsWorldSizeWhateverTheWindow)
{
  // The ball of radius 0.5 scaled by 0.5 has a world radius of 0.25.
  for (int size : { 200, 400 })
  {
    CaptionScene scene(size, 0.5);
    EXPECT_NEAR(scene.BallWidth(), Diameter(0.25, size), 0.1 * Diameter(0.25, size)) << size;
  }
}

TEST(CaptionActorRender, LeaderGlyphSizeSettingsDoNotScaleTheGlyph)
{
  CaptionScene scene(200, 0.5);
  const int width = scene.BallWidth();
  scene.Caption->SetLeaderGlyphSize(0.1);
  scene.Caption->SetMaximumLeaderGlyphSize(100);
  EXPECT_EQ(scene.BallWidth(), width);
}

TEST(CaptionActorRender, ShallowCopyKeepsTheCopysOwnScaleFactor)
{
  CaptionScene small(200, 0.5);
  CaptionScene large(200, 1.0);
  large.Caption->ShallowCopy(small.Caption);
  EXPECT_NEAR(large.BallWidth(), Diameter(0.5, 200), 0.1 * Diameter(0.5, 200));
}
