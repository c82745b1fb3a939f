// Small closed solids for the geometry tests, made with the toolkit's own
// section solids.
#ifndef TestSolids_h
#define TestSolids_h

#include "Insaat/Elemanlar/Elemanlar3D/Kesitler3D/vkiKesitAltiyuzlu3D.h"
#include "Insaat/Elemanlar/Elemanlar3D/Kesitler3D/vkiKesitDaire3D.h"

#include <vtkCellArray.h>
#include <vtkCellArrayIterator.h>
#include <vtkNew.h>
#include <vtkPolyData.h>
#include <vtkSmartPointer.h>

#include <cmath>

namespace TestSolids
{
inline vtkSmartPointer<vtkPolyData> Copy(vtkPolyDataAlgorithm* source)
{
  source->Update();
  auto out = vtkSmartPointer<vtkPolyData>::New();
  out->DeepCopy(source->GetOutput());
  return out;
}

/// Axis-aligned box from (x0, y0, z0) to (x1, y1, z1), faces outward.
inline vtkSmartPointer<vtkPolyData> Box(double x0, double y0, double z0, double x1, double y1, double z1)
{
  vtkNew<vkiKesitAltiyuzlu3D> hex;
  const double c[8][3] = { { x0, y1, z0 }, { x1, y1, z0 }, { x1, y0, z0 }, { x0, y0, z0 }, { x0, y1, z1 },
    { x1, y1, z1 }, { x1, y0, z1 }, { x0, y0, z1 } };
  for (int i = 0; i < 8; ++i)
  {
    hex->SetCorner(i, c[i]);
  }
  return Copy(hex);
}

/// The same box without its top face: an open surface.
inline vtkSmartPointer<vtkPolyData> OpenBox(double x0, double y0, double z0, double x1, double y1, double z1)
{
  auto box = Box(x0, y0, z0, x1, y1, z1);
  vtkNew<vtkCellArray> kept;
  auto it = vtk::TakeSmartPointer(box->GetPolys()->NewIterator());
  for (it->GoToFirstCell(); !it->IsDoneWithTraversal(); it->GoToNextCell())
  {
    vtkIdType n;
    const vtkIdType* ids;
    it->GetCurrentCell(n, ids);
    bool top = true;
    for (vtkIdType k = 0; k < n; ++k)
    {
      top = top && box->GetPoint(ids[k])[2] == z1;
    }
    if (!top)
    {
      kept->InsertNextCell(n, ids);
    }
  }
  box->SetPolys(kept);
  return box;
}

/// Closed cylinder of radius r with `sides` sides from p to q.
inline vtkSmartPointer<vtkPolyData> Cylinder(
  double r, int sides, double px, double py, double pz, double qx, double qy, double qz)
{
  vtkNew<vkiKesitDaire3D> tube;
  tube->SetRadius(r);
  tube->SetNumberOfSides(sides);
  tube->AddSegment(px, py, pz, qx, qy, qz);
  return Copy(tube);
}

/// Area of the regular n-gon inscribed in radius r.
inline double PolygonArea(int n, double r)
{
  return 0.5 * n * r * r * std::sin(2.0 * 3.141592653589793 / n);
}
}

#endif
