/*
 * Splits a body's polygons into pieces that share no point id, using union-find over point ids,
 * and tests boxes for overlap. A first pass joins each polygon's points to its first point and
 * notes whether every id is in range and every polygon is non-empty. A second pass gives each root
 * a piece on first sight, copies points into it in first-use order and renumbers the polygon's
 * ids. A bad body, or a single piece with nothing else beside it, is handed back itself.
 */
#include "Core/Vtk/vkfSolidParts.h"

#include <vtkCellArray.h>
#include <vtkCellArrayIterator.h>
#include <vtkNew.h>
#include <vtkPoints.h>
#include <vtkPolyData.h>

#include <numeric>

namespace
{
/// The representative of `i`'s set, with the path halved on the way.
vtkIdType Root(std::vector<vtkIdType>& parent, vtkIdType i)
{
  while (parent[static_cast<std::size_t>(i)] != i)
  {
    const auto at = static_cast<std::size_t>(i);
    // Path halving: each visited node is pointed at its grandparent, so later finds in the same
    // set take fewer steps.
    parent[at] = parent[static_cast<std::size_t>(parent[at])];
    i = parent[at];
  }
  return i;
}
}

std::vector<vtkSmartPointer<vtkPolyData>> vkfSolidParts(vtkPolyData* body)
{
  std::vector<vtkSmartPointer<vtkPolyData>> parts;
  vtkPoints* points = body ? body->GetPoints() : nullptr;
  vtkCellArray* polys = body ? body->GetPolys() : nullptr;
  if (!points || !polys || polys->GetNumberOfCells() == 0)
  {
    return parts;
  }
  const vtkIdType n = points->GetNumberOfPoints();
  std::vector<vtkIdType> parent(static_cast<std::size_t>(n));
  std::iota(parent.begin(), parent.end(), vtkIdType{ 0 });
  bool whole = true; // every polygon refers to points the body has
  auto it = vtk::TakeSmartPointer(polys->NewIterator());
  for (it->GoToFirstCell(); !it->IsDoneWithTraversal(); it->GoToNextCell())
  {
    vtkIdType count;
    const vtkIdType* ids;
    it->GetCurrentCell(count, ids);
    for (vtkIdType k = 0; k < count; ++k)
    {
      // Once an id is out of range, whole stays false and no more joins are made, so parent is
      // never indexed with that id.
      whole = whole && ids[k] >= 0 && ids[k] < n;
      if (whole && k > 0)
      {
        parent[static_cast<std::size_t>(Root(parent, ids[k]))] = Root(parent, ids[0]);
      }
    }
    // An empty polygon also clears whole, since the second pass reads ids[0] of every polygon.
    whole = whole && count > 0;
  }
  // Each piece gets its points as its polygons first use them, in the
  // order of its first polygon.
  std::vector<vtkIdType> piece(static_cast<std::size_t>(n), -1);
  std::vector<vtkIdType> newId(static_cast<std::size_t>(n), -1);
  std::vector<vtkSmartPointer<vtkPoints>> pointsOf;
  std::vector<vtkSmartPointer<vtkCellArray>> cellsOf;
  std::vector<vtkIdType> cell;
  for (it->GoToFirstCell(); whole && !it->IsDoneWithTraversal(); it->GoToNextCell())
  {
    vtkIdType count;
    const vtkIdType* ids;
    it->GetCurrentCell(count, ids);
    vtkIdType& p = piece[static_cast<std::size_t>(Root(parent, ids[0]))];
    if (p < 0)
    {
      p = static_cast<vtkIdType>(pointsOf.size());
      pointsOf.push_back(vtkSmartPointer<vtkPoints>::New());
      pointsOf.back()->SetDataType(points->GetDataType());
      cellsOf.push_back(vtkSmartPointer<vtkCellArray>::New());
    }
    vtkPoints* own = pointsOf[static_cast<std::size_t>(p)];
    cell.clear();
    for (vtkIdType k = 0; k < count; ++k)
    {
      // newId is indexed by original point rather than per piece: each point belongs to only one
      // piece, so one table serves all of them.
      vtkIdType& to = newId[static_cast<std::size_t>(ids[k])];
      if (to < 0)
      {
        to = own->InsertNextPoint(points->GetPoint(ids[k]));
      }
      cell.push_back(to);
    }
    cellsOf[static_cast<std::size_t>(p)]->InsertNextCell(count, cell.data());
  }
  const bool alone = body->GetNumberOfVerts() + body->GetNumberOfLines() + body->GetNumberOfStrips() == 0;
  if (!whole || (pointsOf.size() == 1 && alone))
  {
    // One piece, or a body the cut must refuse as it stands.
    parts.emplace_back(body);
    return parts;
  }
  for (std::size_t p = 0; p < pointsOf.size(); ++p)
  {
    auto part = vtkSmartPointer<vtkPolyData>::New();
    part->SetPoints(pointsOf[p]);
    part->SetPolys(cellsOf[p]);
    parts.push_back(part);
  }
  return parts;
}

bool vkfBoundsMeet(const double a[6], const double b[6])
{
  for (int axis = 0; axis < 3; ++axis)
  {
    // Touching boxes meet: only a strict gap on some axis separates them, e.g. an xmax of 1 and an
    // xmin of 1 still meet.
    if (a[2 * axis + 1] < b[2 * axis] || b[2 * axis + 1] < a[2 * axis])
    {
      return false;
    }
  }
  return true;
}
