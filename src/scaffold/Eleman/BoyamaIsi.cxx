#include "Eleman/BoyamaIsi.h"

#include "toolkit/Core/Vtk/vkfSpeedyPolyData.h"

#include <vtkCellArray.h>
#include <vtkCellArrayIterator.h>
#include <vtkPoints.h>
#include <vtkSmartPointer.h>

#include <cmath>

double PaintedArea(vkfSpeedyPolyData* kati)
{
  vtkPoints* noktalar = kati ? kati->GetPoints() : nullptr;
  vtkCellArray* hucreler = kati ? kati->GetCells() : nullptr;
  if (!noktalar || !hucreler || noktalar->GetNumberOfPoints() == 0)
  {
    return 0;
  }
  // Twice the area vector's components, summed in magnitude.
  double toplam[3] = { 0, 0, 0 };
  auto it = vtk::TakeSmartPointer(hucreler->NewIterator());
  for (it->GoToFirstCell(); !it->IsDoneWithTraversal(); it->GoToNextCell())
  {
    vtkIdType n;
    const vtkIdType* ids;
    it->GetCurrentCell(n, ids);
    double p0[3];
    double p1[3];
    double p2[3];
    if (n < 3)
    {
      continue;
    }
    noktalar->GetPoint(ids[0], p0);
    noktalar->GetPoint(ids[1], p2);
    for (vtkIdType k = 2; k < n; ++k)
    {
      std::copy(p2, p2 + 3, p1);
      noktalar->GetPoint(ids[k], p2);
      const double a[3] = { p1[0] - p0[0], p1[1] - p0[1], p1[2] - p0[2] };
      const double b[3] = { p2[0] - p0[0], p2[1] - p0[1], p2[2] - p0[2] };
      toplam[0] += std::abs(a[1] * b[2] - a[2] * b[1]);
      toplam[1] += std::abs(a[2] * b[0] - a[0] * b[2]);
      toplam[2] += std::abs(a[0] * b[1] - a[1] * b[0]);
    }
  }
  return 0.5 * std::sqrt(toplam[0] * toplam[0] + toplam[1] * toplam[1] + toplam[2] * toplam[2]);
}

void vkiBoyama::Add(vkfSpeedyPolyData* kati)
{
  vtkPoints* noktalar = kati ? kati->GetPoints() : nullptr;
  if (!noktalar || noktalar->GetNumberOfPoints() == 0)
  {
    return;
  }
  this->Alan += PaintedArea(kati);
  this->Kutu.AddBounds(noktalar->GetBounds());
}

double vkiBoyama::GetKosegen() const
{
  return this->Kutu.IsValid() ? this->Kutu.GetDiagonalLength() : 0.0;
}

double vkiBoyama::GetGorunumKaresi() const
{
  const double d = this->GetKosegen();
  return d > 0 ? BoyamaOlcegi * this->Alan / (d * d) : 0.0;
}
