/**
 * @class   vkfCaptionWidget
 * @brief   The caption widget of the main view's reference-point caption:
 *          VTK's caption widget under the program's own class name.
 *
 * The views reach the handle that moves the caption's anchor point through
 * GetHandleWidget.
 */
#ifndef vkfCaptionWidget_h
#define vkfCaptionWidget_h

#include <vtkCaptionWidget.h>

class vkfCaptionWidget : public vtkCaptionWidget
{
public:
  static vkfCaptionWidget* New();
  vtkTypeMacro(vkfCaptionWidget, vtkCaptionWidget);

  /// The widget of the anchor handle (the caption's attachment point).
  vtkHandleWidget* GetHandleWidget() const { return this->HandleWidget; }

protected:
  vkfCaptionWidget() = default;
  ~vkfCaptionWidget() override = default;

private:
  vkfCaptionWidget(const vkfCaptionWidget&) = delete;
  void operator=(const vkfCaptionWidget&) = delete;
};

#endif
