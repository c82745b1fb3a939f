/*
 * Builds tube solids from the segments held in CenterLine, which feeds an internal vtkTubeFilter
 * with capping on and, when Triangulate is set, a vtkTriangleFilter made on first need.
 * RequestData calls ConfigureTube and then BuildTube. It then either merges the coincident points
 * of the triangulated tube into the output or shallow-copies the untriangulated tube. Segments
 * persist across requests until ResetSegments, and each adds exactly two points, so segment i is
 * always points 2i and 2i+1.
 */
#include "Insaat/Elemanlar/Elemanlar3D/Kesitler3D/vkiKesitDaire3D.h"

#include <vtkCellArray.h>
#include <vtkCellArrayIterator.h>
#include <vtkNew.h>
#include <vtkObjectFactory.h>
#include <vtkPoints.h>
#include <vtkPolyData.h>
#include <vtkTriangleFilter.h>
#include <vtkTubeFilter.h>

#include <algorithm>
#include <array>
#include <map>
#include <vector>

vtkStandardNewMacro(vkiKesitDaire3D);

namespace
{
/// Copies the polygons of `in` into `out` with exactly coincident points
/// merged and polygons that collapse dropped. vtkTubeFilter gives each cap
/// its own copies of the rim points; merging them closes the tube. (Done
/// here rather than by vtkCleanPolyData, whose point locator costs more
/// than the whole tube.)
void MergeCoincidentPoints(vtkPolyData* in, vtkPolyData* out)
{
  vtkPoints* source = in->GetPoints();
  const vtkIdType n = source ? source->GetNumberOfPoints() : 0;
  vtkNew<vtkPoints> points;
  points->SetDataType(source ? source->GetDataType() : VTK_FLOAT);
  // Keys compare the three coordinates exactly, so two points merge only when every coordinate
  // compares equal; a cap's copy of a rim point maps to the first copy seen.
  std::map<std::array<double, 3>, vtkIdType> seen;
  std::vector<vtkIdType> merged(static_cast<std::size_t>(n));
  for (vtkIdType i = 0; i < n; ++i)
  {
    std::array<double, 3> p;
    source->GetPoint(i, p.data());
    // emplace keeps an existing entry, so the new id offered (the current point count) is used
    // only the first time a position appears, and points keep their first-seen order.
    const auto found = seen.emplace(p, points->GetNumberOfPoints());
    if (found.second)
    {
      points->InsertNextPoint(p.data());
    }
    // merged maps each old point id to its new id.
    merged[static_cast<std::size_t>(i)] = found.first->second;
  }
  vtkNew<vtkCellArray> polys;
  // Merging can only shrink cells, so the input's sizes are enough room.
  polys->AllocateCopy(in->GetPolys());
  std::vector<vtkIdType> ids;
  auto it = vtk::TakeSmartPointer(in->GetPolys()->NewIterator());
  for (it->GoToFirstCell(); !it->IsDoneWithTraversal(); it->GoToNextCell())
  {
    vtkIdType count;
    const vtkIdType* cell;
    it->GetCurrentCell(count, cell);
    ids.clear();
    for (vtkIdType k = 0; k < count; ++k)
    {
      const vtkIdType id = merged[static_cast<std::size_t>(cell[k])];
      // Repeats anywhere in the cell are removed: after merging, a triangle (4,9,4) becomes (4,9).
      if (std::find(ids.begin(), ids.end(), id) == ids.end())
      {
        ids.push_back(id);
      }
    }
    // A polygon left with fewer than three distinct corners has no area and is dropped, as (4,9)
    // is.
    if (ids.size() >= 3)
    {
      polys->InsertNextCell(static_cast<vtkIdType>(ids.size()), ids.data());
    }
  }
  // Only points and polygons are set, so any point or cell data of the input is not carried over.
  out->Initialize();
  out->SetPoints(points);
  out->SetPolys(polys);
}
}

vkiKesitDaire3D::vkiKesitDaire3D()
  : TubeFilter(vtkTubeFilter::New())
  , CenterLine(vtkPolyData::New())
{
  // Tip 1 marks the circular kind.
  this->Tip = 1;
  this->AllocateCenterLine();
  // The filter holds the CenterLine object itself, so each change to it must call Modified on it,
  // as AddSegment does.
  this->TubeFilter->SetInputData(this->CenterLine);
  this->TubeFilter->CappingOn();
}

vkiKesitDaire3D::~vkiKesitDaire3D()
{
  // TriangleFilter exists only once ConfigureTube has run with Triangulate on.
  if (this->TriangleFilter)
  {
    this->TriangleFilter->Delete();
  }
  this->TubeFilter->Delete();
  this->CenterLine->Delete();
}

void vkiKesitDaire3D::AllocateCenterLine()
{
  vtkNew<vtkPoints> points;
  points->SetDataTypeToFloat();
  this->CenterLine->SetPoints(points);
  // Reserves room for one two-point line; more segments make the arrays grow.
  this->CenterLine->AllocateExact(1, 2);
}

void vkiKesitDaire3D::ResetSegments()
{
  // Initialize also drops the points object, so it is allocated again.
  this->CenterLine->Initialize();
  this->AllocateCenterLine();
  this->Modified();
}

void vkiKesitDaire3D::AddSegment(const double p1[3], const double p2[3])
{
  vtkPoints* points = this->CenterLine->GetPoints();
  // A braced list evaluates left to right, so p1 always gets the even id and p2 the odd one, which
  // GetSegment relies on.
  const vtkIdType ids[2] = { points->InsertNextPoint(p1), points->InsertNextPoint(p2) };
  this->CenterLine->InsertNextCell(VTK_LINE, 2, ids);
  // The tube filter sees the centre line as its (unchanged) input object.
  this->CenterLine->Modified();
  this->Modified();
}

void vkiKesitDaire3D::AddSegment(double x1, double y1, double z1, double x2, double y2, double z2)
{
  const double p1[3] = { x1, y1, z1 };
  const double p2[3] = { x2, y2, z2 };
  this->AddSegment(p1, p2);
}

bool vkiKesitDaire3D::GetSegment(vtkIdType i, double p1[3], double p2[3])
{
  // Lines are counted, and each line has its own two points.
  if (i < 0 || i >= this->GetNumberOfSegments())
  {
    vtkErrorMacro(<< "segment index " << i << " out of range");
    p1[0] = p1[1] = p1[2] = p2[0] = p2[1] = p2[2] = 0.0;
    return false;
  }
  this->CenterLine->GetPoints()->GetPoint(2 * i, p1);
  this->CenterLine->GetPoints()->GetPoint(2 * i + 1, p2);
  return true;
}

vtkIdType vkiKesitDaire3D::GetNumberOfSegments()
{
  return this->CenterLine->GetNumberOfLines();
}

void vkiKesitDaire3D::ConfigureTube()
{
  this->TubeFilter->SetReleaseDataFlag(this->GetReleaseDataFlag());
  // The triangle filter is made once and kept; turning Triangulate off later leaves it in place,
  // and BuildTube then bypasses it.
  if (!this->TriangleFilter && this->Triangulate)
  {
    // vtkTubeFilter emits its sides and caps as triangle strips.
    this->TriangleFilter = vtkTriangleFilter::New();
    this->TriangleFilter->SetInputConnection(this->TubeFilter->GetOutputPort());
  }
  if (this->TriangleFilter)
  {
    this->TriangleFilter->SetReleaseDataFlag(this->GetReleaseDataFlag());
  }
  this->TubeFilter->SetRadius(this->Radius);
  this->TubeFilter->SetNumberOfSides(this->NumberOfSides);
}

void vkiKesitDaire3D::BuildTube()
{
  // Relies on ConfigureTube having run first, since TriangleFilter is null until then.
  if (this->Triangulate)
  {
    this->TriangleFilter->Update();
  }
  else
  {
    this->TubeFilter->Update();
  }
}

int vkiKesitDaire3D::RequestData(vtkInformation*, vtkInformationVector**, vtkInformationVector* outputVector)
{
  vtkPolyData* output = vtkPolyData::GetData(outputVector);
  if (!output)
  {
    vtkErrorMacro(<< "input cannot open");
    return 0;
  }
  if (this->GetNumberOfSegments() == 0)
  {
    // The tube filter refuses an empty centre line; no segment, no solid.
    output->Initialize();
    return 1;
  }
  this->ConfigureTube();
  this->BuildTube();
  if (this->Triangulate)
  {
    // Merging rejoins the cap rims to the sides, giving a closed mesh.
    MergeCoincidentPoints(this->TriangleFilter->GetOutput(), output);
  }
  else
  {
    output->ShallowCopy(this->TubeFilter->GetOutput());
  }
  return 1;
}

void vkiKesitDaire3D::PrintSelf(ostream& os, vtkIndent indent)
{
  this->Superclass::PrintSelf(os, indent);
  os << indent << "Radius: " << this->Radius << "\n";
  os << indent << "NumberOfSides: " << this->NumberOfSides << "\n";
  os << indent << "Triangulate: " << this->Triangulate << "\n";
  os << indent << "Segments: " << this->CenterLine->GetNumberOfLines() << "\n";
}
