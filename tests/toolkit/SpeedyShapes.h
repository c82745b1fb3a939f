// Small containers for the many-mesh mapper's tests.
#ifndef SpeedyShapes_h
#define SpeedyShapes_h

#include "Core/Vtk/vkfSpeedyPolyData.h"

#include <vtkCellArray.h>
#include <vtkCleanPolyData.h>
#include <vtkCylinderSource.h>
#include <vtkCubeSource.h>
#include <vtkNew.h>
#include <vtkPoints.h>
#include <vtkPolyData.h>
#include <vtkSmartPointer.h>
#include <vtkTriangleFilter.h>

#include <vector>

/// A container holding the given points and polygons (lists of point ids).
inline vtkSmartPointer<vkfSpeedyPolyData> MakeContainer(
  const std::vector<std::vector<double>>& points, const std::vector<std::vector<vtkIdType>>& polys)
{
  vtkNew<vtkPoints> pts;
  for (const auto& p : points)
  {
    pts->InsertNextPoint(p[0], p[1], p[2]);
  }
  vtkNew<vtkCellArray> cells;
  for (const auto& ids : polys)
  {
    cells->InsertNextCell(static_cast<vtkIdType>(ids.size()), ids.data());
  }
  vtkNew<vtkPolyData> poly;
  poly->SetPoints(pts);
  poly->SetPolys(cells);
  auto container = vtkSmartPointer<vkfSpeedyPolyData>::New();
  container->SetCells(poly, VTK_POLYGON);
  return container;
}

/// An axis-aligned square of the given size in the plane z, as one quad.
inline vtkSmartPointer<vkfSpeedyPolyData> Square(double x0, double y0, double size, double z = 0.0)
{
  return MakeContainer({ { x0, y0, z }, { x0 + size, y0, z }, { x0 + size, y0 + size, z },
                         { x0, y0 + size, z } },
    { { 0, 1, 2, 3 } });
}

/// A closed box between two corners, six quads.
inline vtkSmartPointer<vkfSpeedyPolyData> Box(const double lo[3], const double hi[3])
{
  vtkNew<vtkCubeSource> cube;
  cube->SetBounds(lo[0], hi[0], lo[1], hi[1], lo[2], hi[2]);
  cube->SetOutputPointsPrecision(vtkAlgorithm::DOUBLE_PRECISION);
  cube->Update();
  auto container = vtkSmartPointer<vkfSpeedyPolyData>::New();
  container->SetCells(cube->GetOutput(), VTK_POLYGON);
  return container;
}

/// A closed 16-sided tube along y through the origin, as triangles.
inline vtkSmartPointer<vkfSpeedyPolyData> Tube(double radius, double length)
{
  vtkNew<vtkCylinderSource> cylinder;
  cylinder->SetRadius(radius);
  cylinder->SetHeight(length);
  cylinder->SetResolution(16);
  vtkNew<vtkCleanPolyData> clean;
  clean->SetInputConnection(cylinder->GetOutputPort());
  vtkNew<vtkTriangleFilter> triangles;
  triangles->SetInputConnection(clean->GetOutputPort());
  triangles->Update();
  auto container = vtkSmartPointer<vkfSpeedyPolyData>::New();
  container->SetCells(triangles->GetOutput(), VTK_POLYGON);
  return container;
}

#endif
