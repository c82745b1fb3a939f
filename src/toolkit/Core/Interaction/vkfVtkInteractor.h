/**
 * @class   vkfVtkInteractor
 * @brief   Camera interaction of the 3D views: VTK's trackball camera with
 *          keyboard zoom, leaving the right mouse button to the views'
 *          context menus.
 *
 * "plus" zooms in by one forward wheel notch, "minus" out by one backward
 * notch (1.1 raised to 0.2 * MotionFactor * MouseWheelMotionFactor, 1.21
 * with VTK's defaults). The right button does nothing; the left and middle
 * buttons and the wheel behave as in vtkInteractorStyleTrackballCamera.
 */
#ifndef vkfVtkInteractor_h
#define vkfVtkInteractor_h

#include <vtkInteractorStyleTrackballCamera.h>

class vkfVtkInteractor : public vtkInteractorStyleTrackballCamera
{
public:
  static vkfVtkInteractor* New();
  vtkTypeMacro(vkfVtkInteractor, vtkInteractorStyleTrackballCamera);

  void OnRightButtonDown() override {}
  void OnRightButtonUp() override {}
  void OnKeyDown() override;

protected:
  vkfVtkInteractor() = default;
  ~vkfVtkInteractor() override = default;

private:
  vkfVtkInteractor(const vkfVtkInteractor&) = delete;
  void operator=(const vkfVtkInteractor&) = delete;
};

#endif
