#include "Core/Vtk/vkfMeshBoolean.h"

#include "Core/Vtk/vkfBooleanStop.h"
#include "Core/Vtk/vkfBooleanWork.h"
#include "Core/Vtk/vkfBuildAccount.h"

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

// Why an operation ends before its result: its thread's stop was requested,
// its work passed what its build may spend, or the CPU its batch may spend
// is spent and the operation may be left undone.
struct Stopped
{
};
struct OverBudget
{
};
struct Spent
{
};

/// The operation's own share of the thread's account (pairs and points),
/// charged as they come, and the stop and the batch's measured account,
/// asked at each of them.
class Meter
{
public:
  void Step() const { Ask(vkfBuildAccount::LeaveOff); }
  /// A boundary between the conversion's phases, each of which may take
  /// long on a large operand: the clock is read every time.
  void Phase() const { Ask(vkfBuildAccount::Check); }
  void Pair() { this->Count(this->Pairs, &vkfBooleanWork::ChargePairs); }
  void Node() { this->Count(this->Nodes, &vkfBooleanWork::ChargeNodes); }
  double Work() const
  {
    return vkfBooleanWork::PerPair * static_cast<double>(this->Pairs) +
      vkfBooleanWork::PerNode * static_cast<double>(this->Nodes);
  }

private:
  /// The stop, then the account as `spent` reads it.
  static void Ask(bool (*spent)())
  {
    if (vkfBooleanStop::Requested())
    {
      throw Stopped();
    }
    if (spent())
    {
      throw Spent();
    }
  }

  void Count(long long& count, bool (vkfBooleanWork::*charge)(long long))
  {
    this->Step();
    ++count;
    if (vkfBooleanWork* w = vkfBooleanWork::Current(); w && !(w->*charge)(1))
    {
      w->Refuse();
      throw OverBudget();
    }
  }

  long long Pairs = 0;
  long long Nodes = 0;
};

thread_local Meter* tMeter = nullptr;

/// The kernel with its triangle tests metered: the self-intersection check
/// tests one pair of triangles a call, and long thin triangles make many.
struct MeteredKernel : Kernel
{
  struct Do_intersect_3
  {
    Kernel::Do_intersect_3 Test;
    template <class A, class B>
    bool operator()(const A& a, const B& b) const
    {
      tMeter->Pair();
      return this->Test(a, b);
    }
  };
  Do_intersect_3 do_intersect_3_object() const { return {}; }
};

/// The corefinement's progress: each intersection point is metered, and
/// every step asks the stop. The first step is where a test holds an
/// operation (vkfBooleanStop::HoldNext).
struct Progress : PMP::Corefinement::Default_visitor<Mesh>
{
  void intersection_point_detected(std::size_t, int, Mesh::Halfedge_index, Mesh::Halfedge_index, const Mesh&,
    const Mesh&, bool, bool)
  {
    tMeter->Node();
  }
  void start_filtering_intersections() const
  {
    vkfBooleanStop::HoldPoint();
    tMeter->Step();
  }
  void progress_filtering_intersections(double) const { tMeter->Step(); }
  void triangulating_faces_step() const { tMeter->Step(); }
  void intersection_of_coplanar_faces_step() const { tMeter->Step(); }
  void edge_face_intersections_step() const { tMeter->Step(); }
  void start_building_output() const { tMeter->Step(); }
};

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

  tMeter->Phase();
  PMP::repair_polygon_soup(soupPoints, soupPolygons);
  if (soupPolygons.empty())
  {
    return {};
  }
  tMeter->Phase();
  if (!PMP::orient_polygon_soup(soupPoints, soupPolygons))
  {
    return "is not a manifold surface";
  }
  tMeter->Phase();
  PMP::polygon_soup_to_polygon_mesh(soupPoints, soupPolygons, mesh);
  if (!PMP::triangulate_faces(mesh))
  {
    return "has a face that cannot be triangulated";
  }
  tMeter->Phase();
  if (!CGAL::is_closed(mesh))
  {
    return "is not closed";
  }
  if (PMP::does_self_intersect(mesh, PMP::parameters::geom_traits(MeteredKernel())))
  {
    return "intersects itself";
  }
  tMeter->Phase();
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
  const auto progress = PMP::parameters::visitor(Progress());
  switch (operation)
  {
    case 0:
      return PMP::corefine_and_compute_union(a, b, out, progress);
    case 1:
      return PMP::corefine_and_compute_intersection(a, b, out, progress);
    default:
      return PMP::corefine_and_compute_difference(a, b, out, progress);
  }
}
}

bool vkfComputeMeshBoolean(
  vtkPolyData* a, vtkPolyData* b, int operation, vtkPolyData* result, std::string& error, double* work)
{
  result->Initialize();
  Meter meter;
  tMeter = &meter;
  struct Done
  {
    ~Done() { tMeter = nullptr; }
  } done;
  if (work)
  {
    *work = 0;
  }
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
    if (work)
    {
      *work = meter.Work();
    }
    return true;
  }
  catch (const Stopped&)
  {
    error = "stopped";
  }
  catch (const OverBudget&)
  {
    error = "over the counted work";
  }
  catch (const Spent&)
  {
    error = "over the measured work";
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
