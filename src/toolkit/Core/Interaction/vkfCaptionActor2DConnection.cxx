/*
 * An algorithm with one required poly-data input port and no output, used to hold a leader glyph's
 * pipeline connection.
 */
#include "Core/Interaction/vkfCaptionActor2DConnection.h"

#include <vtkInformation.h>
#include <vtkObjectFactory.h>

vtkStandardNewMacro(vkfCaptionActor2DConnection);

vkfCaptionActor2DConnection::vkfCaptionActor2DConnection()
{
  this->SetNumberOfInputPorts(1);
  this->SetNumberOfOutputPorts(0);
}

int vkfCaptionActor2DConnection::FillInputPortInformation(int, vtkInformation* info)
{
  info->Set(vtkAlgorithm::INPUT_REQUIRED_DATA_TYPE(), "vtkPolyData");
  return 1;
}
