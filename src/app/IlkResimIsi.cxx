/*
 * Estimates how much the first picture costs to draw beside its elements. PlanResmiIsi projects
 * the outline's points through the active camera once, then sums the pixel area of every triangle
 * and scales that sum to drawn-work units. IzgaraResmiIsi counts grid labels at a fixed cost each.
 * Both return 0 when their input is missing.
 */
#include "IlkResimIsi.h"

#include "toolkit/Core/Grid/vkfLineGrid.h"
#include "toolkit/Core/Grid/vkfLineMapper.h"

#include <vtkCamera.h>
#include <vtkCellArray.h>
#include <vtkCellArrayIterator.h>
#include <vtkMatrix4x4.h>
#include <vtkPoints.h>
#include <vtkPolyData.h>
#include <vtkRenderer.h>

#include <algorithm>
#include <cmath>
#include <vector>

double PlanResmiIsi(vtkPolyData* plan, vtkRenderer* renderer)
{
  vtkPoints* noktalar = plan ? plan->GetPoints() : nullptr;
  if (!noktalar || !plan->GetPolys() || !renderer)
  {
    return 0.0;
  }
  const int* boyut = renderer->GetSize();
  // Clamped to 1 so that a view with no size yet still gives a positive area.
  const double genislik = std::max(boyut[0], 1);
  const double yukseklik = std::max(boyut[1], 1);
  const double gorunum = genislik * yukseklik;
  // Every point in pixels once; a point behind the eye puts a triangle at
  // the whole view.
  vtkMatrix4x4* m =
    renderer->GetActiveCamera()->GetCompositeProjectionTransformMatrix(renderer->GetTiledAspectRatio(), -1, 1);
  const vtkIdType n = noktalar->GetNumberOfPoints();
  std::vector<double> x(static_cast<size_t>(n));
  std::vector<double> y(static_cast<size_t>(n));
  std::vector<bool> onde(static_cast<size_t>(n));
  for (vtkIdType i = 0; i < n; ++i)
  {
    double p[4] = { 0.0, 0.0, 0.0, 1.0 };
    noktalar->GetPoint(i, p);
    double c[4];
    m->MultiplyPoint(p, c);
    onde[i] = c[3] > 0.0;
    // Clip coordinates divided by w run from -1 to 1 across the view, so half the width turns them
    // into pixels measured from the centre; areas need only differences, so the origin does not
    // matter.
    x[i] = onde[i] ? 0.5 * genislik * c[0] / c[3] : 0.0;
    y[i] = onde[i] ? 0.5 * yukseklik * c[1] / c[3] : 0.0;
  }
  const auto ucgen = [&](vtkIdType a, vtkIdType b, vtkIdType c) {
    if (!onde[a] || !onde[b] || !onde[c])
    {
      return gorunum;
    }
    const double alan = 0.5 * std::abs((x[b] - x[a]) * (y[c] - y[a]) - (x[c] - x[a]) * (y[b] - y[a]));
    // A triangle can fill no more than the view, so a larger one is capped at the view's area.
    return std::min(alan, gorunum);
  };
  // Each polygon as the fan the renderer draws it with.
  double pikseller = 0.0;
  auto it = vtk::TakeSmartPointer(plan->GetPolys()->NewIterator());
  for (it->GoToFirstCell(); !it->IsDoneWithTraversal(); it->GoToNextCell())
  {
    vtkIdType sayi;
    const vtkIdType* ids;
    it->GetCurrentCell(sayi, ids);
    // A polygon of 5 points gives the triangles (0,1,2), (0,2,3) and (0,3,4); a polygon of fewer
    // than 3 points gives none.
    for (vtkIdType k = 1; k + 1 < sayi; ++k)
    {
      pikseller += ucgen(ids[0], ids[k], ids[k + 1]);
    }
  }
  // For example, 1,000,000 pixels make 200 units.
  return pikseller / IlkResimBirimPikseli;
}

double IzgaraResmiIsi(vkfLineMapper* izgara)
{
  double cizgiler = 0.0;
  // A null mapper gives 0.
  for (int i = 0; izgara && i < izgara->GetNumberOfGrids(); ++i)
  {
    cizgiler += static_cast<double>(izgara->GetGrid(static_cast<unsigned int>(i))->GetLabels().size());
  }
  // Ten labels make 200 units.
  return cizgiler * IzgaraCizgisiIsi;
}
