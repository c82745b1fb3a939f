/*
 * Checks that vkfCaptionWidget and vkfCaptionActor2D behave as their VTK caption bases under their
 * own class names: the widget carries its anchor handle and reaches an actor through a
 * representation, the actor keeps VTK's defaults, and ShallowCopy carries the VTK properties along
 * with the leader glyph connection.
 */
#include "Core/Interaction/vkfCaptionActor2D.h"
#include "Core/Interaction/vkfCaptionWidget.h"

#include <gtest/gtest.h>

#include <vtkCaptionRepresentation.h>
#include <vtkConeSource.h>
#include <vtkHandleWidget.h>
#include <vtkNew.h>
#include <vtkTextProperty.h>

#include <string>

TEST(CaptionWidget, IsVtksCaptionWidgetUnderItsOwnNameWithItsAnchorHandle)
{
  vtkNew<vkfCaptionWidget> widget;
  EXPECT_EQ(std::string(widget->GetClassName()), "vkfCaptionWidget");
  EXPECT_TRUE(widget->IsA("vtkCaptionWidget"));
  // The anchor handle widget exists as soon as the caption widget is made.
  ASSERT_NE(widget->GetHandleWidget(), nullptr);

  vtkNew<vtkCaptionRepresentation> representation;
  vtkNew<vkfCaptionActor2D> actor;
  representation->SetCaptionActor2D(actor);
  widget->SetRepresentation(representation);
  // The widget finds the actor only through the representation it was given.
  EXPECT_EQ(widget->GetCaptionActor2D(), actor.Get());
}

TEST(CaptionActor, KeepsVtksDefaults)
{
  vtkNew<vkfCaptionActor2D> actor;
  EXPECT_EQ(std::string(actor->GetClassName()), "vkfCaptionActor2D");
  EXPECT_TRUE(actor->GetBorder());
  EXPECT_TRUE(actor->GetLeader());
  EXPECT_TRUE(actor->GetThreeDimensionalLeader());
  EXPECT_DOUBLE_EQ(actor->GetLeaderGlyphSize(), 0.025);
  EXPECT_EQ(actor->GetMaximumLeaderGlyphSize(), 20);
  EXPECT_EQ(actor->GetPadding(), 3);
  EXPECT_TRUE(actor->GetCaptionTextProperty()->GetBold());
}

TEST(CaptionActor, ShallowCopyTakesVtksPropertiesAndTheGlyph)
{
  vtkNew<vtkConeSource> cone;
  vtkNew<vkfCaptionActor2D> source;
  source->SetCaption("P1");
  source->SetAttachmentPoint(1, 2, 3);
  source->BorderOff();
  source->ThreeDimensionalLeaderOff();
  source->SetPadding(7);
  source->SetLeaderGlyphConnection(cone->GetOutputPort());
  vtkNew<vkfCaptionActor2D> copy;
  // ShallowCopy brings over the caption, attachment point, flags, padding and the glyph connection
  // set on the source.
  copy->ShallowCopy(source);
  EXPECT_EQ(std::string(copy->GetCaption()), "P1");
  EXPECT_EQ(copy->GetAttachmentPoint()[2], 3.0);
  EXPECT_FALSE(copy->GetBorder());
  EXPECT_FALSE(copy->GetThreeDimensionalLeader());
  EXPECT_EQ(copy->GetPadding(), 7);
  // The cone is run first, and the copy's leader glyph must then be that very output object.
  cone->Update();
  EXPECT_EQ(copy->GetLeaderGlyph(), cone->GetOutput());
}
