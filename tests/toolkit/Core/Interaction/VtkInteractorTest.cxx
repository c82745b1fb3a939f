/*
 * Tests vkfVtkInteractor as an interactor style: the "plus" and "minus" keys zoom the camera by
 * what one mouse-wheel notch would, other keys leave it alone, and a right-button drag does not
 * move the camera. View wires a 300 by 300 generic OpenGL window, a renderer and an interactor
 * around the style, with the camera 100 from its focal point. Events are fired straight through
 * InvokeEvent, so the interactor is never started and nothing is drawn.
 */
#include "Core/Interaction/vkfVtkInteractor.h"

#include <gtest/gtest.h>

#include <vtkCamera.h>
#include <vtkCommand.h>
#include <vtkGenericOpenGLRenderWindow.h>
#include <vtkGenericRenderWindowInteractor.h>
#include <vtkNew.h>
#include <vtkRenderer.h>

#include <cmath>
#include <string>

namespace
{
// A view without a display: the interactor is never started, so the style
// moves the camera but nothing is drawn.
struct View
{
  vtkNew<vtkGenericOpenGLRenderWindow> Window;
  vtkNew<vtkRenderer> Renderer;
  vtkNew<vtkGenericRenderWindowInteractor> Interactor;

  explicit View(vtkInteractorStyle* style)
  {
    this->Window->SetSize(300, 300);
    this->Window->AddRenderer(this->Renderer);
    this->Interactor->SetRenderWindow(this->Window);
    this->Interactor->SetInteractorStyle(style);
    vtkCamera* camera = this->Renderer->GetActiveCamera();
    camera->SetPosition(0, 0, 100);
    camera->SetFocalPoint(0, 0, 0);
  }

  // Camera-to-focal-point distance, the value a zoom changes.
  double Distance() { return this->Renderer->GetActiveCamera()->GetDistance(); }

  void Key(const char* symbol)
  {
    // The key event is placed at the view's centre, with the key symbol as the last argument.
    this->Interactor->SetEventInformation(150, 150, 0, 0, 0, 0, symbol);
    this->Interactor->InvokeEvent(vtkCommand::KeyPressEvent);
    this->Interactor->InvokeEvent(vtkCommand::KeyReleaseEvent);
  }

  // Press the right button, drag it down the view, release it.
  void RightDrag()
  {
    this->Interactor->SetEventInformation(150, 150);
    this->Interactor->InvokeEvent(vtkCommand::RightButtonPressEvent);
    // The drag moves 110 pixels from the centre.
    this->Interactor->SetEventInformation(150, 40);
    this->Interactor->InvokeEvent(vtkCommand::MouseMoveEvent);
    this->Interactor->InvokeEvent(vtkCommand::RightButtonReleaseEvent);
  }
};

struct KeyCase
{
  const char* Name;
  const char* Symbol;
  // 1.21 comes from 1.1 raised to 0.2 * MotionFactor * MouseWheelMotionFactor, which is 0.2 * 10 *
  // 1 = 2 with VTK's default factors.
  double Ratio; // distance before / after
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const KeyCase& c, std::ostream* os)
{
  *os << c.Name;
}

class VtkInteractorKeys : public ::testing::TestWithParam<KeyCase>
{
};
}

TEST_P(VtkInteractorKeys, PlusAndMinusZoomByOneWheelNotch)
{
  vtkNew<vkfVtkInteractor> style;
  View view(style);
  const double before = view.Distance();
  view.Key(GetParam().Symbol);
  EXPECT_NEAR(before / view.Distance(), GetParam().Ratio, 1e-12);
}

// Only the "plus" and "minus" symbols zoom; "KP_Add", "Up" and a letter leave the distance
// unchanged.
INSTANTIATE_TEST_SUITE_P(Keys, VtkInteractorKeys,
  ::testing::Values(KeyCase{ "Plus", "plus", 1.21 }, KeyCase{ "Minus", "minus", 1.0 / 1.21 },
    KeyCase{ "LetterA", "a", 1.0 }, KeyCase{ "KeypadPlus", "KP_Add", 1.0 },
    KeyCase{ "Up", "Up", 1.0 }),
  [](const ::testing::TestParamInfo<KeyCase>& info) { return info.param.Name; });

TEST(VtkInteractor, KeyZoomFollowsTheWheelFactors)
{
  vtkNew<vkfVtkInteractor> style;
  style->SetMotionFactor(5.0);
  style->SetMouseWheelMotionFactor(2.0);
  View view(style);
  const double before = view.Distance();
  view.Key("plus");
  // With factors 5 and 2 the exponent is 0.2 * 5 * 2 = 2, so the ratio is again 1.1^2 = 1.21.
  EXPECT_NEAR(before / view.Distance(), std::pow(1.1, 0.2 * 5.0 * 2.0), 1e-12);
}

TEST(VtkInteractor, RightButtonLeavesTheCameraAlone)
{
  // The same drag moves the camera with VTK's trackball style.
  vtkNew<vtkInteractorStyleTrackballCamera> trackball;
  // Control view: under VTK's trackball style the same drag does change the distance, which shows
  // the drag events take effect.
  View control(trackball);
  const double controlBefore = control.Distance();
  control.RightDrag();
  ASSERT_NE(control.Distance(), controlBefore);

  vtkNew<vkfVtkInteractor> style;
  View view(style);
  double position[3];
  view.Renderer->GetActiveCamera()->GetPosition(position);
  view.RightDrag();
  double after[3];
  view.Renderer->GetActiveCamera()->GetPosition(after);
  // Exact equality: not even rounding may move the camera.
  for (int k = 0; k < 3; ++k)
  {
    EXPECT_EQ(after[k], position[k]);
  }
  EXPECT_EQ(std::string(style->GetClassName()), "vkfVtkInteractor");
}
