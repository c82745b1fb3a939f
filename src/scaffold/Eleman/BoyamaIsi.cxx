/*
 * Measures how much of the view solids may paint. Ucgenler walks each polygon of a solid as a fan
 * from its first point and hands each triangle's doubled area vector to a callback. PaintedArea
 * sums those vectors' absolute components and takes half the length, while SurfaceArea sums half
 * their lengths. vkiBoyama::Add keeps a running painted area and the union of the solids' bounds
 * for GetGorunumKaresi. vkiEnAzBoyama::AddCopy works out each distinct shape's area and reach
 * once, then grows the box by that reach around where the element puts the copy.
 */
#include "Eleman/BoyamaIsi.h"

#include "Eleman/vkiElemanTaban.h"

#include "toolkit/Core/Vtk/vkfSpeedyPolyData.h"

#include <vtkCellArray.h>
#include <vtkCellArrayIterator.h>
#include <vtkMath.h>
#include <vtkPoints.h>
#include <vtkSmartPointer.h>

#include <algorithm>
#include <cmath>

namespace
{
/// The solid's triangles: each polygon as the fan of its first point, as
/// twice their area vectors, handed to `ucgen`.
template <class F>
void Ucgenler(vkfSpeedyPolyData* kati, F ucgen)
{
  vtkPoints* noktalar = kati ? kati->GetPoints() : nullptr;
  vtkCellArray* hucreler = kati ? kati->GetCells() : nullptr;
  if (!noktalar || !hucreler || noktalar->GetNumberOfPoints() == 0)
  {
    return;
  }
  auto it = vtk::TakeSmartPointer(hucreler->NewIterator());
  for (it->GoToFirstCell(); !it->IsDoneWithTraversal(); it->GoToNextCell())
  {
    vtkIdType n;
    const vtkIdType* ids;
    it->GetCurrentCell(n, ids);
    if (n < 3)
    {
      continue;
    }
    double p0[3];
    double p1[3];
    double p2[3];
    noktalar->GetPoint(ids[0], p0);
    // The second point goes into p2 so that the loop's first copy moves it to p1; a quad 0,1,2,3
    // gives the triangles (0,1,2) and (0,2,3).
    noktalar->GetPoint(ids[1], p2);
    for (vtkIdType k = 2; k < n; ++k)
    {
      std::copy(p2, p2 + 3, p1);
      noktalar->GetPoint(ids[k], p2);
      const double a[3] = { p1[0] - p0[0], p1[1] - p0[1], p1[2] - p0[2] };
      const double b[3] = { p2[0] - p0[0], p2[1] - p0[1], p2[2] - p0[2] };
      // This cross product is twice the triangle's area vector: a=(1,0,0), b=(0,1,0) gives
      // (0,0,1), an area of 0.5.
      const double v[3] = { a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0] };
      ucgen(v);
    }
  }
}
}

double PaintedArea(vkfSpeedyPolyData* kati)
{
  double toplam[3] = { 0, 0, 0 };
  Ucgenler(kati, [&toplam](const double v[3]) {
    for (int i = 0; i < 3; ++i)
    {
      // Absolute values keep front and back faces from cancelling: a unit cube totals (4,4,4), so
      // its painted area is 0.5·sqrt(48) ≈ 3.46.
      toplam[i] += std::abs(v[i]);
    }
  });
  return 0.5 * std::sqrt(toplam[0] * toplam[0] + toplam[1] * toplam[1] + toplam[2] * toplam[2]);
}

double SurfaceArea(vkfSpeedyPolyData* kati)
{
  double alan = 0;
  Ucgenler(kati, [&alan](const double v[3]) { alan += 0.5 * std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]); });
  return alan;
}

double ViewSquares(double alan, double kosegen)
{
  // With an area of 100 and a diagonal of 10 this gives 1.69839·100/100 = 1.69839.
  return kosegen > 0 ? BoyamaOlcegi * alan / (kosegen * kosegen) : 0.0;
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

double vkiBoyama::GetGorunumKaresi() const
{
  // An invalid box, where no solid had points, gives a diagonal of 0 and so a result of 0.
  return ViewSquares(this->Alan, this->Kutu.IsValid() ? this->Kutu.GetDiagonalLength() : 0.0);
}

void vkiEnAzBoyama::AddCopy(const vkiElemanTaban& eleman, vkfSpeedyPolyData* sekil)
{
  // Only a newly seen shape has its area and reach worked out; later copies of the same solid
  // reuse them.
  auto [it, yeni] = this->Sekiller.emplace(sekil, Sekil{ 0, 0 });
  if (yeni)
  {
    it->second.Alan = SurfaceArea(sekil) / std::sqrt(3.0);
    vtkPoints* noktalar = sekil->GetPoints();
    for (vtkIdType i = 0; i < noktalar->GetNumberOfPoints(); ++i)
    {
      double p[3];
      noktalar->GetPoint(i, p);
      it->second.Erisim = std::max(it->second.Erisim, vtkMath::Norm(p));
    }
  }
  double bas[3];
  double son[3];
  eleman.GetBaslangicNoktasi(bas);
  eleman.GetBitisNoktasi(son);
  double yer[3] = { 0, 0, 0 };
  // When the start equals the end, the copy stays about the origin.
  if (bas[0] != son[0] || bas[1] != son[1] || bas[2] != son[2])
  {
    std::copy(bas, bas + 3, yer);
  }
  const bool doner = eleman.GetRotationX() != 0 || eleman.GetRotationY() != 0 || eleman.GetRotationZ() != 0;
  const double r = it->second.Erisim;
  // For example, r=10 and a pivot offset of length 3 give 5·10+2·3 = 56.
  const double erisim = doner ? 5 * r + 2 * vtkMath::Norm(eleman.GetPivotOffset()) : r;
  this->Alan += it->second.Alan;
  this->Kutu.AddPoint(yer[0] - erisim, yer[1] - erisim, yer[2] - erisim);
  this->Kutu.AddPoint(yer[0] + erisim, yer[1] + erisim, yer[2] + erisim);
}
