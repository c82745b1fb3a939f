/*
 * Once per process, creates VTK's output window and then makes its loops sequential.
 */
#include "Core/Vtk/vkfPoolVtk.h"

#include <vtkOutputWindow.h>
#include <vtkSMPTools.h>

void vkfPoolVtk()
{
  static const bool hazir = [] {
    vtkOutputWindow::GetInstance();
    return vtkSMPTools::SetBackend("Sequential");
  }();
  (void)hazir;
}
