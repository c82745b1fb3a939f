// Exact comparison of meshes for tests that prove two ways of building the
// same geometry agree: points bit for bit (as stored), cells by value.
#ifndef SameMesh_h
#define SameMesh_h

#include <vtkCellArray.h>
#include <vtkDataArray.h>
#include <vtkPoints.h>

#include <cstring>
#include <string>
#include <utility>

namespace SameMesh
{
/// "" when both hold the same points of the same type, else the first difference.
inline std::string PointDifference(vtkPoints* a, vtkPoints* b)
{
  if (a->GetNumberOfPoints() != b->GetNumberOfPoints())
  {
    return "point count " + std::to_string(a->GetNumberOfPoints()) + " vs " +
      std::to_string(b->GetNumberOfPoints());
  }
  if (a->GetNumberOfPoints() > 0 && a->GetDataType() != b->GetDataType())
  {
    return "point type";
  }
  for (vtkIdType i = 0; i < a->GetNumberOfPoints(); ++i)
  {
    double p[3], q[3];
    a->GetPoint(i, p);
    b->GetPoint(i, q);
    if (std::memcmp(p, q, sizeof p) != 0)
    {
      return "point " + std::to_string(i);
    }
  }
  return "";
}

/// "" when both hold the same cells, else the first difference.
inline std::string CellDifference(vtkCellArray* a, vtkCellArray* b)
{
  if (a->GetNumberOfCells() != b->GetNumberOfCells())
  {
    return "cell count";
  }
  if (a->GetNumberOfCells() == 0)
  {
    return "";
  }
  for (auto arrays : { std::make_pair(a->GetOffsetsArray(), b->GetOffsetsArray()),
         std::make_pair(a->GetConnectivityArray(), b->GetConnectivityArray()) })
  {
    if (arrays.first->GetNumberOfTuples() != arrays.second->GetNumberOfTuples())
    {
      return "cell array size";
    }
    for (vtkIdType i = 0; i < arrays.first->GetNumberOfTuples(); ++i)
    {
      if (arrays.first->GetTuple1(i) != arrays.second->GetTuple1(i))
      {
        return "cell entry " + std::to_string(i);
      }
    }
  }
  return "";
}
}

#endif
