/*
 * Keyboard zoom for the trackball style: the plus and minus keys replay one forward or backward
 * wheel notch.
 */
#include "Core/Interaction/vkfVtkInteractor.h"

#include <vtkObjectFactory.h>
#include <vtkRenderWindowInteractor.h>

#include <cstring>

vtkStandardNewMacro(vkfVtkInteractor);

void vkfVtkInteractor::OnKeyDown()
{
  const char* key = this->Interactor ? this->Interactor->GetKeySym() : nullptr;
  // Without an interactor or a key symbol there is nothing to compare, so the key is ignored.
  if (!key)
  {
    return;
  }
  if (std::strcmp(key, "minus") == 0)
  {
    this->OnMouseWheelBackward();
  }
  else if (std::strcmp(key, "plus") == 0)
  {
    this->OnMouseWheelForward();
  }
}
