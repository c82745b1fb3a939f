#include "Zelvor/Elemanlar/Elemanlar3D/ZelvorKatiAraclari.h"

#include "Eleman/vkiElemanKatiAdimlari.h"

#include "toolkit/Core/Vtk/vkfBooleanFilter.h"
#include "toolkit/Core/Vtk/vkfBooleanStop.h"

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

vtkSmartPointer<vtkPolyData> ZelvorKatiBirlestir(vtkAlgorithm* solid, vtkPolyData* a, vtkPolyData* b)
{
  vtkSmartPointer<vtkPolyData> birlesik = vkiElemanKatiAdimlari::Unite(a, b);
  if (birlesik->GetNumberOfPolys() > 0 || (a->GetNumberOfPolys() == 0 && b->GetNumberOfPolys() == 0))
  {
    return birlesik;
  }
  if (!vkfBooleanStop::Requested())
  {
    vtkErrorWithObjectMacro(solid, << "union failed; the parts are kept side by side");
  }
  auto both = vtkSmartPointer<vtkPolyData>::New();
  AppendPolyDataShifted(both, a);
  AppendPolyDataShifted(both, b);
  return both;
}
