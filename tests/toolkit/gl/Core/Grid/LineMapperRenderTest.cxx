/*
 * These tests draw one vkfLineGrid through a vkfLineMapper in black on a white background, with
 * the camera looking down at the grid line at y = 200, and read the pixels back. The fixture wires
 * the actor, mapper and renderer together, and inserts the grid before setting its spacing and
 * colour. LineAlong samples that line column by column. Changes and DarkShare reduce a run of
 * samples to its dash edges and its inked fraction, to check dashing, the blank space beside the
 * line, redrawing after released resources, and a grid being replaced.
 */
#include "Core/Grid/vkfLineGrid.h"
#include "Core/Grid/vkfLineMapper.h"
#include "gl/RenderScene.h"

#include <gtest/gtest.h>

#include <vtkActor.h>

#include <algorithm>

namespace
{
class LineMapperRender : public ::testing::Test
{
protected:
  void SetUp() override
  {
    this->Actor->SetMapper(this->Mapper);
    this->Mapper->SetRenderer(this->Scene.Renderer);
    this->Mapper->SetActor(this->Actor);
    this->Scene.Renderer->AddActor(this->Actor);
    this->Scene.Renderer->SetBackground(1.0, 1.0, 1.0);
    auto* grid = new vkfLineGrid;
    this->Mapper->InsertGrid(grid);
    grid->SetSpacingTexts("5x100", "3x200", "=0");
    grid->SetColor(0.0, 0.0, 0.0, 1.0);
    // 3.3 pixels per cm around the middle of the line at y = 200, which
    // runs along x from -66.7 to 466.7 with dashes of about 5 cm.
    this->Scene.LookDown(0.0, 200.0, 30.0);
  }

  void TearDown() override
  {
    // A failed test keeps its picture, saved under the test's name.
    if (HasFailure())
    {
      this->Scene.Save(::testing::UnitTest::GetInstance()->current_test_info()->name());
    }
  }

  // Whether each pixel column between world x from and to shows the line.
  std::vector<bool> LineAlong(double from, double to)
  {
    const auto start = this->Scene.Display(from, 200.0, 0.0);
    const auto end = this->Scene.Display(to, 200.0, 0.0);
    // The endpoints share y = 200, so the start's row serves the whole span.
    const int row = static_cast<int>(start[1]);
    std::vector<bool> dark;
    for (int x = static_cast<int>(start[0]); x <= static_cast<int>(end[0]); ++x)
    {
      int darkest = 255;
      // Three rows make the check tolerate the line landing one pixel off the projected row.
      for (int y = row - 1; y <= row + 1; ++y)
      {
        darkest = std::min(darkest, this->Scene.Pixel(x, y)[0]);
      }
      // Red below 128 on the white background counts as ink.
      dark.push_back(darkest < 128);
    }
    return dark;
  }

  static int Changes(const std::vector<bool>& run)
  {
    int changes = 0;
    for (size_t i = 1; i < run.size(); ++i)
    {
      // Each dark/light switch counts once, so dark, dark, light, dark gives 2.
      changes += run[i] != run[i - 1];
    }
    return changes;
  }

  static double DarkShare(const std::vector<bool>& run)
  {
    // With 10 columns of which 5 are dark the share is 0.5, which even dashes and gaps approach.
    return static_cast<double>(std::count(run.begin(), run.end(), true)) / run.size();
  }

  RenderScene Scene;
  vtkNew<vkfLineMapper> Mapper;
  vtkNew<vtkActor> Actor;
};
}

TEST_F(LineMapperRender, LinesAreDashedOnBothSidesOfZero)
{
  this->Scene.Render();
  // Away from the line at x = 0, which crosses the row.
  const auto negative = this->LineAlong(-28.0, -2.0);
  const auto positive = this->LineAlong(2.0, 28.0);
  EXPECT_GE(Changes(negative), 4); // 26 cm of 5 cm dashes
  EXPECT_GE(Changes(positive), 4);
  EXPECT_NEAR(DarkShare(negative), 0.5, 0.15);
  EXPECT_NEAR(DarkShare(positive), 0.5, 0.15);
  // Nothing drawn beside the line.
  const auto above = this->Scene.Display(10.0, 215.0, 0.0);
  EXPECT_EQ(this->Scene.Pixel(static_cast<int>(above[0]), static_cast<int>(above[1]))[0], 255);
}

TEST_F(LineMapperRender, DrawsAgainAfterItsResourcesAreReleased)
{
  this->Scene.Render();
  const auto before = this->LineAlong(2.0, 28.0);
  // The context is made current so the release acts on this window's resources.
  this->Scene.Window->MakeCurrent();
  this->Mapper->ReleaseGraphicsResources(this->Scene.Window);
  this->Scene.Render();
  EXPECT_EQ(this->LineAlong(2.0, 28.0), before);
  this->Scene.Window->Finalize();
  this->Scene.Render();
  EXPECT_EQ(this->LineAlong(2.0, 28.0), before);
}

TEST_F(LineMapperRender, ANewGridReplacesTheOldPicture)
{
  this->Scene.Render();
  this->Mapper->ClearGrids();
  auto* grid = new vkfLineGrid;
  this->Mapper->InsertGrid(grid);
  grid->SetSpacingTexts("500:2x1000", "500:2x1000", "");
  this->Scene.Render();
  // After ClearGrids, any column still dark on this row would be left over from the old grid.
  EXPECT_DOUBLE_EQ(DarkShare(this->LineAlong(-28.0, 28.0)), 0.0);
}
