#include "Insaat/Elemanlar/Elemanlar3D/Operasyonlar3D/vkiDelikAc3D.h"

#include "Core/Grafik/AyriGruplar.h"
#include "Core/Vtk/vkfPointBounds.h"
#include "Insaat/Elemanlar/Elemanlar3D/Kesitler3D/vkiKesitDaire3D.h"
#include "Insaat/Elemanlar/Elemanlar3D/Operasyonlar3D/vkiKesici3D.h"

#include <vtkAppendPolyData.h>
#include <vtkObjectFactory.h>
#include <vtkPolyData.h>
#include <vtkSmartPointer.h>

#include <algorithm>
#include <cmath>
#include <vector>

vtkStandardNewMacro(vkiDelikAc3D);

namespace
{
/// One axis-parallel hole: its axis, its position across, its extent along
/// and its cylinder.
struct Bore
{
  int Axis;
  double Across[2];
  double From, To;
  double Radius;
  int Sides;
};

Bore ToBore(const double p[3], const double q[3], double radius, int sides)
{
  Bore b;
  b.Radius = radius;
  b.Sides = sides;
  b.Axis = 0;
  for (int a = 1; a < 3; ++a)
  {
    if (std::abs(q[a] - p[a]) > std::abs(q[b.Axis] - p[b.Axis]))
    {
      b.Axis = a;
    }
  }
  b.Across[0] = p[(b.Axis + 1) % 3];
  b.Across[1] = p[(b.Axis + 2) % 3];
  b.From = std::min(p[b.Axis], q[b.Axis]);
  b.To = std::max(p[b.Axis], q[b.Axis]);
  return b;
}

void Ends(const Bore& b, double p[3], double q[3])
{
  p[(b.Axis + 1) % 3] = q[(b.Axis + 1) % 3] = b.Across[0];
  p[(b.Axis + 2) % 3] = q[(b.Axis + 2) % 3] = b.Across[1];
  p[b.Axis] = b.From;
  q[b.Axis] = b.To;
}

bool Overlap(double lo1, double hi1, double lo2, double hi2)
{
  return lo1 <= hi2 && lo2 <= hi1;
}

/// Holes of one cylinder on one line that overlap or touch become one longer
/// hole: cutting both would subtract coincident cylinder walls.
std::vector<Bore> MergeCollinear(std::vector<Bore> bores)
{
  for (bool merged = true; merged;)
  {
    merged = false;
    for (std::size_t i = 0; i < bores.size() && !merged; ++i)
    {
      for (std::size_t j = i + 1; j < bores.size() && !merged; ++j)
      {
        Bore& a = bores[i];
        const Bore& b = bores[j];
        if (a.Axis == b.Axis && a.Across[0] == b.Across[0] && a.Across[1] == b.Across[1] &&
          a.Radius == b.Radius && a.Sides == b.Sides && Overlap(a.From, a.To, b.From, b.To))
        {
          a.From = std::min(a.From, b.From);
          a.To = std::max(a.To, b.To);
          bores.erase(bores.begin() + static_cast<std::ptrdiff_t>(j));
          merged = true;
        }
      }
    }
  }
  return bores;
}

/// True when the boxes around two cylinders overlap: cut in one go they
/// would form a self-intersecting cutter.
bool Clash(const Bore& a, const Bore& b)
{
  double pa[3], qa[3], pb[3], qb[3];
  Ends(a, pa, qa);
  Ends(b, pb, qb);
  for (int axis = 0; axis < 3; ++axis)
  {
    if (!Overlap(std::min(pa[axis], qa[axis]) - a.Radius, std::max(pa[axis], qa[axis]) + a.Radius,
          std::min(pb[axis], qb[axis]) - b.Radius, std::max(pb[axis], qb[axis]) + b.Radius))
    {
      return false;
    }
  }
  return true;
}
}

vkiDelikAc3D::vkiDelikAc3D()
  : Cylinder(vkiKesitDaire3D::New())
  , Parts(vtkAppendPolyData::New())
  , Cutter(new vkiKesici3D(this->Parts))
{
}

vkiDelikAc3D::~vkiDelikAc3D()
{
  this->Cutter.reset();
  this->Parts->Delete();
  this->Cylinder->Delete();
}

vkiDelikAc3D::Hole vkiDelikAc3D::Present() const
{
  Hole h;
  std::copy(this->Direction, this->Direction + 3, h.Direction);
  std::copy(this->Center, this->Center + 3, h.Center);
  h.Radius = this->Radius;
  h.Depth = this->Depth;
  h.NumberOfSides = this->NumberOfSides;
  h.Yon = this->Yon;
  return h;
}

void vkiDelikAc3D::AddHole()
{
  this->Kept.push_back(this->Present());
  this->Modified();
}

void vkiDelikAc3D::ClearHoles()
{
  this->Kept.clear();
  this->Modified();
}

bool vkiDelikAc3D::Segment(const Hole& h, double from[3], double to[3]) const
{
  int axis = 0;
  while (axis < 3 && h.Direction[axis] == 0)
  {
    ++axis;
  }
  if (axis == 3)
  {
    return false;
  }
  const double sense = h.Direction[axis] > 0 ? 1.0 : -1.0;
  const double reach =
    h.Depth != 0.0 ? h.Depth : this->Bounds[2 * axis + 1] - this->Bounds[2 * axis] + 1.0;
  std::copy(h.Center, h.Center + 3, from);
  std::copy(h.Center, h.Center + 3, to);
  from[axis] -= sense;
  to[axis] += sense * reach;
  return true;
}

void vkiDelikAc3D::AddYon(char letter)
{
  if (letter != '0' && letter != 'x' && letter != 'y' && letter != 'z')
  {
    vtkWarningMacro(<< "yon must be x,y,z or 0");
    return;
  }
  this->Yon += letter;
  this->Modified();
}

double vkiDelikAc3D::MirrorValue(double value, int axis)
{
  const double middle = (this->Bounds[2 * axis] + this->Bounds[2 * axis + 1]) * 0.5;
  return 2.0 * middle - value;
}

void vkiDelikAc3D::BuildCylinder()
{
  this->Cylinder->ResetSegments();
  double from[3], to[3];
  if (this->Segment(this->Present(), from, to))
  {
    this->Cylinder->AddSegment(from, to);
  }
}

void vkiDelikAc3D::ConfigureCut()
{
  this->Cylinder->SetReleaseDataFlag(this->GetReleaseDataFlag());
  this->Cutter->Start(this->Input, this->GetReleaseDataFlag());
}

void vkiDelikAc3D::CutHoles()
{
  if (this->Input->GetNumberOfPolys() == 0)
  {
    return;
  }
  std::vector<Hole> holes = this->Kept;
  holes.push_back(this->Present());
  std::vector<Bore> bores;
  for (const Hole& h : holes)
  {
    if (h.NumberOfSides < MinSides || h.NumberOfSides > MaxSides)
    {
      vtkWarningMacro(<< "hole left uncut: " << h.NumberOfSides << " sides");
      continue;
    }
    double p[3], q[3];
    if (!this->Segment(h, p, q))
    {
      continue;
    }
    bores.push_back(ToBore(p, q, h.Radius, h.NumberOfSides));
    for (char letter : h.Yon)
    {
      // Each letter mirrors the copy added last.
      const int axis = letter - 'x';
      if (axis < 0 || axis > 2)
      {
        continue;
      }
      p[axis] = this->MirrorValue(p[axis], axis);
      q[axis] = this->MirrorValue(q[axis], axis);
      bores.push_back(ToBore(p, q, h.Radius, h.NumberOfSides));
    }
  }
  for (const auto& group : GroupApart(MergeCollinear(bores), Clash))
  {
    this->Parts->RemoveAllInputs();
    for (const Bore& b : group)
    {
      double p[3], q[3];
      Ends(b, p, q);
      this->Cylinder->ResetSegments();
      this->Cylinder->SetRadius(b.Radius);
      this->Cylinder->SetNumberOfSides(b.Sides);
      this->Cylinder->AddSegment(p, q);
      this->Cylinder->Update();
      auto cylinder = vtkSmartPointer<vtkPolyData>::New();
      cylinder->DeepCopy(this->Cylinder->GetOutput());
      this->Parts->AddInputData(cylinder);
    }
    std::string why;
    if (!this->Cutter->Cut(why))
    {
      vtkWarningMacro(<< "hole left uncut: " << why);
    }
  }
}

int vkiDelikAc3D::RequestData(vtkInformation*, vtkInformationVector** inputVector, vtkInformationVector* outputVector)
{
  vtkPolyData* output = nullptr;
  if (!vkiKesici3D::TakeRequest(this, inputVector, outputVector, this->Input, output))
  {
    return 0;
  }
  vkfPointBounds(this->Input->GetPoints(), this->Bounds);
  this->ConfigureCut();
  this->CutHoles();
  this->Cutter->Finish(output);
  return 1;
}

void vkiDelikAc3D::PrintSelf(ostream& os, vtkIndent indent)
{
  this->Superclass::PrintSelf(os, indent);
  os << indent << "Direction: " << this->Direction[0] << " " << this->Direction[1] << " " << this->Direction[2]
     << "\n";
  os << indent << "Center: " << this->Center[0] << " " << this->Center[1] << " " << this->Center[2] << "\n";
  os << indent << "Radius: " << this->Radius << "\n";
  os << indent << "Depth: " << this->Depth << "\n";
  os << indent << "NumberOfSides: " << this->NumberOfSides << "\n";
  os << indent << "Yon: " << this->Yon << "\n";
  os << indent << "Kept holes: " << this->Kept.size() << "\n";
}
