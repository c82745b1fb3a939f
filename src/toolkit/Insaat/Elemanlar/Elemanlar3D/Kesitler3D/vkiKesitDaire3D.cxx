#include "Insaat/Elemanlar/Elemanlar3D/Kesitler3D/vkiKesitDaire3D.h"

#include <vtkCellArray.h>
#include <vtkCleanPolyData.h>
#include <vtkNew.h>
#include <vtkObjectFactory.h>
#include <vtkPoints.h>
#include <vtkPolyData.h>
#include <vtkTriangleFilter.h>
#include <vtkTubeFilter.h>

vtkStandardNewMacro(vkiKesitDaire3D);

vkiKesitDaire3D::vkiKesitDaire3D()
  : TubeFilter(vtkTubeFilter::New())
  , CenterLine(vtkPolyData::New())
{
  this->Tip = 1;
  this->AllocateCenterLine();
  this->TubeFilter->SetInputData(this->CenterLine);
  this->TubeFilter->CappingOn();
}

vkiKesitDaire3D::~vkiKesitDaire3D()
{
  if (this->CleanFilter)
  {
    this->CleanFilter->Delete();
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
  this->CenterLine->AllocateExact(1, 2);
}

void vkiKesitDaire3D::ResetSegments()
{
  this->CenterLine->Initialize();
  this->AllocateCenterLine();
  this->Modified();
}

void vkiKesitDaire3D::AddSegment(const double p1[3], const double p2[3])
{
  vtkPoints* points = this->CenterLine->GetPoints();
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
  if (!this->TriangleFilter && this->Triangulate)
  {
    // vtkTubeFilter emits its caps as strips with their own copies of the
    // rim points: triangulating and merging those makes the tube closed.
    this->TriangleFilter = vtkTriangleFilter::New();
    this->TriangleFilter->SetInputConnection(this->TubeFilter->GetOutputPort());
    this->CleanFilter = vtkCleanPolyData::New();
    this->CleanFilter->SetInputConnection(this->TriangleFilter->GetOutputPort());
  }
  if (this->TriangleFilter)
  {
    this->TriangleFilter->SetReleaseDataFlag(this->GetReleaseDataFlag());
    this->CleanFilter->SetReleaseDataFlag(this->GetReleaseDataFlag());
  }
  this->TubeFilter->SetRadius(this->Radius);
  this->TubeFilter->SetNumberOfSides(this->NumberOfSides);
}

vtkAlgorithm* vkiKesitDaire3D::LastStage()
{
  return this->Triangulate ? static_cast<vtkAlgorithm*>(this->CleanFilter) : this->TubeFilter;
}

void vkiKesitDaire3D::BuildTube()
{
  this->LastStage()->Update();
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
  output->ShallowCopy(vtkPolyData::SafeDownCast(this->LastStage()->GetOutputDataObject(0)));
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
