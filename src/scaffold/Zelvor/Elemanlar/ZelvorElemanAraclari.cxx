#include "Zelvor/Elemanlar/ZelvorElemanAraclari.h"

#include "Eleman/vkiElemanTaban.h"

#include "toolkit/Core/Vtk/vkfSpeedyPolyData.h"

#include <vtkPoints.h>

void LowerSolid(vkfSpeedyPolyData* solid, double dz)
{
  vtkPoints* points = solid->GetPoints();
  for (vtkIdType i = 0; i < points->GetNumberOfPoints(); ++i)
  {
    double p[3];
    points->GetPoint(i, p);
    points->SetPoint(i, p[0], p[1], p[2] - dz);
  }
  points->Modified();
}

void CopyOwnerAndBase(vkiElemanTaban& hedef, vkiElemanTaban* kaynak)
{
  if (!kaynak)
  {
    return;
  }
  hedef.SetModul(kaynak->GetModul());
  hedef.CopyFrom(kaynak);
}

void SetOlcu(vkiElemanTaban& e, double& alan, double v)
{
  if (alan != v)
  {
    alan = v;
    e.GetModelTime().Modified();
  }
}
