/*
 * Switches VTK's parallel loops to the calling thread, once per process.
 */
#include "Core/Vtk/vkfSequentialVtk.h"

#include <vtkSMPTools.h>

void vkfSequentialVtk()
{
  static const bool sirali = vtkSMPTools::SetBackend("Sequential");
  (void)sirali;
}
