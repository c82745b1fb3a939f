/*
 * Runs vkfComputeMeshBoolean on the two inputs of each request and keeps the work it reports.
 * OperationFailed is set true up front and cleared only after a successful computation, so every
 * early return leaves it set.
 */
#include "Core/Vtk/vkfBooleanMeshFilter.h"

#include "Core/Grafik/vkfTransform.h"
#include "Core/Vtk/vkfBooleanStop.h"
#include "Core/Vtk/vkfBuildAccount.h"
#include "Core/Vtk/vkfMeshBoolean.h"

#include <vtkInformationVector.h>
#include <vtkObjectFactory.h>
#include <vtkPolyData.h>

#include <string>

vtkStandardNewMacro(vkfBooleanMeshFilter);

vkfBooleanMeshFilter::vkfBooleanMeshFilter()
{
  this->SetNumberOfInputPorts(2);
}

void vkfBooleanMeshFilter::SetInputPolyDataAt(int port, vtkPolyData* data)
{
  SetInputPolyData(this, data, port);
}

int vkfBooleanMeshFilter::RequestData(
  vtkInformation*, vtkInformationVector** inputVector, vtkInformationVector* outputVector)
{
  vtkPolyData* a = vtkPolyData::GetData(inputVector[0]);
  vtkPolyData* b = vtkPolyData::GetData(inputVector[1]);
  vtkPolyData* output = vtkPolyData::GetData(outputVector);
  this->OperationFailed = true;
  if (!a || !b || !output)
  {
    vtkErrorMacro(<< "input can't open");
    return 0;
  }
  std::string error;
  // The error text filled by vkfComputeMeshBoolean is reported only when the failure was not a
  // stop or left-off work.
  if (!vkfComputeMeshBoolean(a, b, this->Operation, output, error, &this->Work))
  {
    // A stopped operation, or one left off for its batch's measured work,
    // is no fault of its operands, nor of the pipeline.
    if (vkfBooleanStop::Requested() || vkfBuildAccount::LeftOff())
    {
      // Returns 1 with OperationFailed still set, so callers see the failure without a pipeline
      // error.
      return 1;
    }
    vtkErrorMacro(<< "Boolean operation failed: " << error);
    return 0;
  }
  this->OperationFailed = false;
  return 1;
}

void vkfBooleanMeshFilter::PrintSelf(ostream& os, vtkIndent indent)
{
  this->Superclass::PrintSelf(os, indent);
  os << indent << "Operation: " << this->Operation << "\n";
  os << indent << "OperationFailed: " << this->OperationFailed << "\n";
}
