#include "Core/Vtk/vkfMeshBoolean.h"

#include <vtkCellArray.h>
#include <vtkCellArrayIterator.h>
#include <vtkNew.h>
#include <vtkPoints.h>
#include <vtkPolyData.h>

#include <CGAL/Exact_predicates_inexact_constructions_kernel.h>
#include <CGAL/Polygon_mesh_processing/corefinement.h>
#include <CGAL/Polygon_mesh_processing/orient_polygon_soup.h>
#include <CGAL/Polygon_mesh_processing/orientation.h>
#include <CGAL/Polygon_mesh_processing/polygon_soup_to_polygon_mesh.h>
#include <CGAL/Polygon_mesh_processing/repair_polygon_soup.h>
#include <CGAL/Polygon_mesh_processing/self_intersections.h>
#include <CGAL/Polygon_mesh_processing/triangulate_faces.h>
#include <CGAL/Surface_mesh.h>
#include <CGAL/boost/graph/helpers.h>

#include <exception>
#include <vector>

namespace
{
using Kernel = CGAL::Exact_predicates_inexact_constructions_kernel;
using Point = Kernel::Point_3;
using Mesh = CGAL::Surface_mesh<Point>;
namespace PMP = CGAL::Polygon_mesh_processing;

/// Builds a triangle mesh from the polygons of `data`. Returns an empty text
/// on success (an empty mesh for an operand without polygons), else why the
/// operand cannot take part. The corefinement does not check its
/// preconditions in release builds, so they are checked here.
std::string ToMesh(vtkPolyData* data, Mesh& mesh)
{
  vtkPoints* points = data->GetPoints();
  vtkCellArray* polys = data->GetPolys();
  if (!points || !polys || polys->GetNumberOfCells() == 0)
  {
    return {};
  }
  const vtkIdType numberOfPoints = points->GetNumberOfPoints();
  std::vector<Point> soupPoints;
  soupPoints.reserve(static_cast<std::size_t>(numberOfPoints));
  for (vtkIdType i = 0; i < numberOfPoints; ++i)
  {
    double p[3];
    points->GetPoint(i, p);
    soupPoints.emplace_back(p[0], p[1], p[2]);
  }
  std::vector<std::vector<std::size_t>> soupPolygons;
  soupPolygons.reserve(static_cast<std::size_t>(polys->GetNumberOfCells()));
  auto it = vtk::TakeSmartPointer(polys->NewIterator());
  for (it->GoToFirstCell(); !it->IsDoneWithTraversal(); it->GoToNextCell())
  {
    vtkIdType n;
    const vtkIdType* ids;
    it->GetCurrentCell(n, ids);
    std::vector<std::size_t> polygon;
    polygon.reserve(static_cast<std::size_t>(n));
    for (vtkIdType k = 0; k < n; ++k)
    {
      if (ids[k] < 0 || ids[k] >= numberOfPoints)
      {
        return "refers to a point it does not have";
      }
      polygon.push_back(static_cast<std::size_t>(ids[k]));
    }
    soupPolygons.push_back(std::move(polygon));
  }

  PMP::repair_polygon_soup(soupPoints, soupPolygons);
  if (soupPolygons.empty())
  {
    return {};
  }
  if (!PMP::orient_polygon_soup(soupPoints, soupPolygons))
  {
    return "is not a manifold surface";
  }
  PMP::polygon_soup_to_polygon_mesh(soupPoints, soupPolygons, mesh);
  if (!PMP::triangulate_faces(mesh))
  {
    return "has a face that cannot be triangulated";
  }
  if (!CGAL::is_closed(mesh))
  {
    return "is not closed";
  }
  if (PMP::does_self_intersect(mesh))
  {
    return "intersects itself";
  }
  if (!PMP::does_bound_a_volume(mesh))
  {
    return "does not bound a volume";
  }
  // An inside-out operand would be taken silently and turn a difference
  // into an intersection.
  PMP::orient_to_bound_a_volume(mesh);
  return {};
}

void ToPolyData(Mesh& mesh, vtkPolyData* result)
{
  if (mesh.has_garbage())
  {
    mesh.collect_garbage();
  }
  vtkNew<vtkPoints> points;
  points->SetDataTypeToDouble();
  points->SetNumberOfPoints(static_cast<vtkIdType>(mesh.number_of_vertices()));
  for (Mesh::Vertex_index v : mesh.vertices())
  {
    const Point& p = mesh.point(v);
    points->SetPoint(static_cast<vtkIdType>(v.idx()), p.x(), p.y(), p.z());
  }
  vtkNew<vtkCellArray> polys;
  polys->AllocateExact(static_cast<vtkIdType>(mesh.number_of_faces()),
    3 * static_cast<vtkIdType>(mesh.number_of_faces()));
  std::vector<vtkIdType> ids;
  for (Mesh::Face_index f : mesh.faces())
  {
    ids.clear();
    for (Mesh::Vertex_index v : CGAL::vertices_around_face(mesh.halfedge(f), mesh))
    {
      ids.push_back(static_cast<vtkIdType>(v.idx()));
    }
    polys->InsertNextCell(static_cast<vtkIdType>(ids.size()), ids.data());
  }
  result->SetPoints(points);
  result->SetPolys(polys);
}

bool Corefine(Mesh& a, Mesh& b, int operation, Mesh& out)
{
  // Operands are our own conversions: the corefinement may change them.
  switch (operation)
  {
    case 0:
      return PMP::corefine_and_compute_union(a, b, out);
    case 1:
      return PMP::corefine_and_compute_intersection(a, b, out);
    default:
      return PMP::corefine_and_compute_difference(a, b, out);
  }
}
}

bool vkfComputeMeshBoolean(vtkPolyData* a, vtkPolyData* b, int operation, vtkPolyData* result, std::string& error)
{
  result->Initialize();
  try
  {
    Mesh meshA, meshB;
    std::string why = ToMesh(a, meshA);
    if (!why.empty())
    {
      error = "first operand " + why;
      return false;
    }
    why = ToMesh(b, meshB);
    if (!why.empty())
    {
      error = "second operand " + why;
      return false;
    }
    Mesh out;
    const bool emptyA = meshA.number_of_faces() == 0;
    const bool emptyB = meshB.number_of_faces() == 0;
    if (emptyA || emptyB)
    {
      // With an empty solid the answer needs no corefinement.
      if (operation == 0)
      {
        out = emptyA ? meshB : meshA;
      }
      else if (operation == 2 && !emptyA)
      {
        out = meshA;
      }
    }
    else if (!Corefine(meshA, meshB, operation, out))
    {
      error = "the corefinement could not produce a closed result";
      return false;
    }
    ToPolyData(out, result);
    return true;
  }
  catch (const std::exception& e)
  {
    error = std::string("the mesh library stopped: ") + e.what();
  }
  catch (...)
  {
    error = "the mesh library stopped";
  }
  result->Initialize();
  return false;
}
