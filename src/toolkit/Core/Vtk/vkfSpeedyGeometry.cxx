/*
 * Cuts polygon cells into triangle index triples, and measures how far a world point lies from a
 * container's triangles, with box padding and containment tests for picking. Triangles and quads
 * are fanned directly; larger polygons go through a reusable vtkPolygon whose local ids are mapped
 * back to the cell's point ids. NearestSurface runs each cell through that same triangulation via
 * the Triangles member. Polygon, Local and Triangles are scratch space that is overwritten on
 * every call.
 */
#include "Core/Vtk/vkfSpeedyGeometry.h"

#include "Core/Vtk/vkfSpeedyPolyData.h"

#include <vtkCellArray.h>
#include <vtkCellArrayIterator.h>
#include <vtkIdList.h>
#include <vtkLine.h>
#include <vtkMath.h>
#include <vtkPoints.h>
#include <vtkPolygon.h>
#include <vtkSmartPointer.h>
#include <vtkTriangle.h>

#include <algorithm>
#include <cmath>
#include <limits>

vkfSpeedyGeometry::vkfSpeedyGeometry() = default;
vkfSpeedyGeometry::~vkfSpeedyGeometry() = default;

bool vkfSpeedyGeometry::AppendCellTriangles(
  vtkIdType npts, const vtkIdType* pts, vtkPoints* points, std::vector<unsigned int>& indices)
{
  if (npts < 3)
  {
    return false;
  }
  if (npts <= 4)
  {
    // Fans from the first point: a quad 0,1,2,3 gives (0,1,2) and (0,2,3).
    for (vtkIdType k = 2; k < npts; ++k)
    {
      indices.push_back(static_cast<unsigned int>(pts[0]));
      indices.push_back(static_cast<unsigned int>(pts[k - 1]));
      indices.push_back(static_cast<unsigned int>(pts[k]));
    }
    return true;
  }
  this->Polygon->PointIds->SetNumberOfIds(npts);
  this->Polygon->Points->SetNumberOfPoints(npts);
  for (vtkIdType k = 0; k < npts; ++k)
  {
    // Local ids are 0..npts-1, so the triangulation's output indexes into pts.
    this->Polygon->PointIds->SetId(k, k);
    this->Polygon->Points->SetPoint(k, points->GetPoint(pts[k]));
  }
  // Cleared first so that only this cell's triangles are read back.
  this->Local->Reset();
  this->Polygon->Triangulate(this->Local);
  for (vtkIdType k = 0; k < this->Local->GetNumberOfIds(); ++k)
  {
    indices.push_back(static_cast<unsigned int>(pts[this->Local->GetId(k)]));
  }
  return true;
}

double vkfSpeedyGeometry::NearestSurface(
  vkfSpeedyPolyData* container, const double point[3], double planeTolerance, double edgeTolerance)
{
  vtkPoints* points = container->GetPoints();
  double nearest = std::numeric_limits<double>::infinity();
  const double edgeTolerance2 = edgeTolerance * edgeTolerance;
  auto it = vtk::TakeSmartPointer(container->GetCells()->NewIterator());
  for (it->GoToFirstCell(); !it->IsDoneWithTraversal(); it->GoToNextCell())
  {
    vtkIdType npts;
    const vtkIdType* pts;
    it->GetCurrentCell(npts, pts);
    this->Triangles.clear();
    this->AppendCellTriangles(npts, pts, points, this->Triangles);
    // The bound t + 2 keeps an incomplete triple from being read.
    for (size_t t = 0; t + 2 < this->Triangles.size(); t += 3)
    {
      double corner[3][3], ab[3], ac[3], ap[3], normal[3];
      for (int k = 0; k < 3; ++k)
      {
        points->GetPoint(this->Triangles[t + k], corner[k]);
      }
      for (int k = 0; k < 3; ++k)
      {
        ab[k] = corner[1][k] - corner[0][k];
        ac[k] = corner[2][k] - corner[0][k];
        ap[k] = point[k] - corner[0][k];
      }
      vtkMath::Cross(ab, ac, normal);
      const double length = vtkMath::Norm(normal);
      // A degenerate triangle has no plane and cannot be hit.
      if (length == 0.0)
      {
        continue;
      }
      // This is the signed distance of the point from the triangle's plane, because dividing by
      // the length makes the normal a unit normal.
      const double offset = vtkMath::Dot(normal, ap) / length;
      // The total distance is at least |offset|, so a plane no nearer than the best found so far
      // cannot win.
      if (std::abs(offset) > planeTolerance || std::abs(offset) >= nearest)
      {
        continue;
      }
      // vtkTriangle's test is exact only in the plane: off the plane, points
      // near an edge fall out of both triangles that share it.
      double onPlane[3];
      for (int k = 0; k < 3; ++k)
      {
        onPlane[k] = point[k] - offset * normal[k] / length;
      }
      double outside2 = 0.0;
      if (!vtkTriangle::PointInTriangle(onPlane, corner[0], corner[1], corner[2], 0.0))
      {
        // vtkLine::DistanceToLine returns the squared distance to the segment, which matches the
        // squared tolerance.
        outside2 = VTK_DOUBLE_MAX;
        for (int k = 0; k < 3; ++k)
        {
          double along;
          double closest[3];
          outside2 = std::min(outside2,
            vtkLine::DistanceToLine(onPlane, corner[k], corner[(k + 1) % 3], along, closest));
        }
        if (outside2 > edgeTolerance2)
        {
          continue;
        }
      }
      // The off-plane and in-plane parts combine as a right angle. An offset of 0.3 with outside2
      // of 0.16 gives 0.5.
      nearest = std::min(nearest, std::sqrt(offset * offset + outside2));
    }
  }
  return nearest;
}

void vkfSpeedyGeometry::PadBox(const double box[6], double margin, double tolerance, double padded[6])
{
  for (int axis = 0; axis < 3; ++axis)
  {
    // The margin grows with the coordinate's size. For x from 10 to 20 with margin 0.1, the range
    // becomes 9 to 22.
    double lo = box[2 * axis] - std::abs(margin * box[2 * axis]);
    double hi = box[2 * axis + 1] + std::abs(margin * box[2 * axis + 1]);
    // Thin boxes at the origin keep at least one unit of room.
    if (std::trunc(lo) == 0.0)
    {
      lo = -1.0;
    }
    if (std::trunc(hi) == 0.0)
    {
      hi = 1.0;
    }
    padded[2 * axis] = lo - tolerance;
    padded[2 * axis + 1] = hi + tolerance;
  }
}

bool vkfSpeedyGeometry::InBox(const double box[6], const double point[3])
{
  return point[0] >= box[0] && point[0] <= box[1] && point[1] >= box[2] && point[1] <= box[3] &&
    point[2] >= box[4] && point[2] <= box[5];
}
