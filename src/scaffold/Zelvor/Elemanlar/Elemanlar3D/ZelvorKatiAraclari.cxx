/*
 * Takes a request's output poly data for a solid source, reporting an error on that solid when it
 * is missing.
 */
#include "Zelvor/Elemanlar/Elemanlar3D/ZelvorKatiAraclari.h"

#include <vtkAlgorithm.h>
#include <vtkPolyData.h>

vtkPolyData* ZelvorKatiCikisi(vtkAlgorithm* solid, vtkInformationVector* outputVector)
{
  vtkPolyData* output = vtkPolyData::GetData(outputVector);
  if (!output)
  {
    vtkErrorWithObjectMacro(solid, << "input cannot open");
  }
  return output;
}
