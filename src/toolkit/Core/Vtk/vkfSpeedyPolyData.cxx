#include "Core/Vtk/vkfSpeedyPolyData.h"

#include <vtkCellArray.h>
#include <vtkCellType.h>
#include <vtkFloatArray.h>
#include <vtkObjectFactory.h>
#include <vtkPoints.h>
#include <vtkPolyData.h>

#include <algorithm>
#include <cmath>

vtkStandardNewMacro(vkfSpeedyPolyData);

namespace
{
/// A container's points: single precision, their bounds found in one pass
/// on the calling thread. The library's range computation starts thread
/// work (and asks the system for its processor count) on every call, which
/// costs far more than the few hundred points of one solid; solids are made
/// thousands at a time. Values that are not finite, or another array type,
/// go to the library's own computation.
class vkfSpeedyPoints : public vtkPoints
{
public:
  static vkfSpeedyPoints* New();
  vtkTypeMacro(vkfSpeedyPoints, vtkPoints);

  void ComputeBounds() override
  {
    if (this->GetMTime() <= this->ComputeTime.GetMTime())
    {
      return;
    }
    vtkFloatArray* data = vtkFloatArray::FastDownCast(this->Data);
    const vtkIdType n = this->GetNumberOfPoints();
    if (!data || n == 0 || data->GetNumberOfComponents() != 3)
    {
      this->Superclass::ComputeBounds();
      return;
    }
    const float* v = data->GetPointer(0);
    double b[6] = { v[0], v[0], v[1], v[1], v[2], v[2] };
    for (vtkIdType i = 0; i < 3 * n; i += 3)
    {
      for (int k = 0; k < 3; ++k)
      {
        const double x = v[i + k];
        if (!std::isfinite(x))
        {
          this->Superclass::ComputeBounds();
          return;
        }
        b[2 * k] = std::min(b[2 * k], x);
        b[2 * k + 1] = std::max(b[2 * k + 1], x);
      }
    }
    std::copy(b, b + 6, this->Bounds);
    this->ComputeTime.Modified();
  }

protected:
  vkfSpeedyPoints() = default; // single precision
};
vtkStandardNewMacro(vkfSpeedyPoints);
}

void vkfSpeedyColor::SetColor(double r, double g, double b)
{
  this->Rgb[0] = r;
  this->Rgb[1] = g;
  this->Rgb[2] = b;
  this->Time.Modified();
  // The mapper re-uploads a container whose mtime moved, so mark even when
  // the colour is the same: callers use it to force a refresh.
  this->Container->Modified();
}

vkfSpeedyPolyData::vkfSpeedyPolyData()
  : Color(this)
{
}

vkfSpeedyPolyData::~vkfSpeedyPolyData()
{
  this->ReleaseCachedPolyData();
  if (this->Points)
  {
    this->Points->Delete();
  }
  if (this->Cells)
  {
    this->Cells->Delete();
  }
}

vtkPoints* vkfSpeedyPolyData::GetPoints()
{
  if (!this->Points)
  {
    this->Points = vkfSpeedyPoints::New();
  }
  return this->Points;
}

vtkCellArray* vkfSpeedyPolyData::GetCells()
{
  if (!this->Cells)
  {
    this->Cells = vtkCellArray::New();
  }
  return this->Cells;
}

void vkfSpeedyPolyData::ResetCells()
{
  // The cells may be shared with the copies of one shape (DeepCopy): they
  // are never changed in place but replaced by an empty array.
  if (this->Cells)
  {
    this->Cells->Delete();
    this->Cells = nullptr;
  }
  if (this->CachedPolyData)
  {
    this->CachedPolyData->SetPolys(this->GetCells());
  }
}

void vkfSpeedyPolyData::SetCells(vtkPolyData* source, int cellType)
{
  if (this->Points)
  {
    this->Points->Reset();
  }
  this->ResetCells();
  if (!source || !source->GetPoints())
  {
    vtkErrorMacro(<< "no points in Poly Data");
    return;
  }
  if (cellType != VTK_POLYGON)
  {
    vtkErrorMacro(<< "Unknown Cell Type");
    return;
  }
  this->GetCells()->DeepCopy(source->GetPolys());
  this->GetPoints()->DeepCopy(source->GetPoints());
  this->Points->ComputeBounds();
  this->CellType = VTK_POLYGON;
  this->Modified();
}

void vkfSpeedyPolyData::CopyPoints(vtkPoints* source)
{
  if (!source || source == this->Points)
  {
    return;
  }
  this->GetPoints()->Reset();
  // vtkDataArray::DeepCopy converts into our own (float) array type.
  this->Points->DeepCopy(source);
  this->Points->Modified();
  this->Points->ComputeBounds();
  this->Modified();
}

void vkfSpeedyPolyData::CopyPointsAndCells(vtkPoints* points, vtkCellArray* cells)
{
  this->CopyPoints(points);
  if (!cells || cells == this->Cells)
  {
    return;
  }
  this->ResetCells();
  this->GetCells()->DeepCopy(cells);
  this->Modified();
}

void vkfSpeedyPolyData::DeepCopy(vkfSpeedyPolyData* other)
{
  if (!other || other == this)
  {
    return;
  }
  this->CopyPoints(other->GetPoints());
  // The copies of one shape have the same cells: one array serves them all
  // (thousands of copies of a module member would otherwise each allocate
  // and copy it). Nothing changes cells in place (ResetCells replaces them).
  vtkCellArray* cells = other->GetCells();
  if (cells != this->Cells)
  {
    cells->Register(this);
    if (this->Cells)
    {
      this->Cells->Delete();
    }
    this->Cells = cells;
    if (this->CachedPolyData)
    {
      this->CachedPolyData->SetPolys(cells);
    }
    this->Modified();
  }
}

vtkPolyData* vkfSpeedyPolyData::GetPolyData()
{
  if (!this->CachedPolyData)
  {
    this->CachedPolyData = vtkPolyData::New();
    this->CachedPolyData->SetPoints(this->GetPoints());
    this->CachedPolyData->SetPolys(this->GetCells());
  }
  return this->CachedPolyData;
}

void vkfSpeedyPolyData::ReleaseCachedPolyData()
{
  if (this->CachedPolyData)
  {
    this->CachedPolyData->Delete();
    this->CachedPolyData = nullptr;
  }
}

void vkfSpeedyPolyData::UpdateOwner()
{
  if (this->Owner)
  {
    this->Owner->Update(true);
  }
}

void vkfSpeedyPolyData::PrintSelf(ostream& os, vtkIndent indent)
{
  this->Superclass::PrintSelf(os, indent);
  const double* rgb = this->Color.GetColor();
  os << indent << "Owner: " << this->Owner << "\n";
  os << indent << "Color: " << rgb[0] << ", " << rgb[1] << ", " << rgb[2]
     << " opacity " << this->Color.GetOpacity() << "\n";
  os << indent << "Points: " << (this->Points ? this->Points->GetNumberOfPoints() : 0) << "\n";
  os << indent << "Cells: " << (this->Cells ? this->Cells->GetNumberOfCells() : 0) << "\n";
  os << indent << "CellType: " << this->CellType << "\n";
}
