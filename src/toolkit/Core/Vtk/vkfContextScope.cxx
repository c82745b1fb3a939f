/*
 * Pushes the chosen window's context on construction and pops it on destruction; with no window,
 * neither step does anything.
 */
#include "Core/Vtk/vkfContextScope.h"

#include <vtkOpenGLRenderWindow.h>

vkfContextScope::vkfContextScope(vtkWindow* window, vtkOpenGLRenderWindow* fallback)
  : Window(vtkOpenGLRenderWindow::SafeDownCast(window))
{
  if (!this->Window)
  {
    this->Window = fallback;
  }
  if (this->Window)
  {
    this->Window->PushContext();
  }
}

vkfContextScope::~vkfContextScope()
{
  if (this->Window)
  {
    this->Window->PopContext();
  }
}
