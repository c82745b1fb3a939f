#include "Insaat/Elemanlar/Elemanlar3D/Operasyonlar3D/vkiDelikAc3D.h"

#include "Core/Vtk/vkfPointBounds.h"
#include "Insaat/Elemanlar/Elemanlar3D/Kesitler3D/vkiKesitDaire3D.h"
#include "Insaat/Elemanlar/Elemanlar3D/Operasyonlar3D/vkiKesici3D.h"

#include <vtkObjectFactory.h>
#include <vtkPolyData.h>

#include <algorithm>
#include <cmath>
#include <vector>

vtkStandardNewMacro(vkiDelikAc3D);

namespace
{
/// One axis-parallel hole: its axis, its position across and its extent along.
struct Bore
{
  int Axis;
  double Across[2];
  double From, To;
};

Bore ToBore(const double p[3], const double q[3])
{
  Bore b;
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

/// Holes on one line that overlap or touch become one longer hole: cutting
/// both would subtract coincident cylinder walls.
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
          Overlap(a.From, a.To, b.From, b.To))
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

/// True when the boxes around two cylinders of radius r overlap: cut in one
/// go they would form a self-intersecting cutter.
bool Clash(const Bore& a, const Bore& b, double r)
{
  double pa[3], qa[3], pb[3], qb[3];
  Ends(a, pa, qa);
  Ends(b, pb, qb);
  for (int axis = 0; axis < 3; ++axis)
  {
    if (!Overlap(std::min(pa[axis], qa[axis]) - r, std::max(pa[axis], qa[axis]) + r,
          std::min(pb[axis], qb[axis]) - r, std::max(pb[axis], qb[axis]) + r))
    {
      return false;
    }
  }
  return true;
}

/// Groups of holes that can be cut together, in order of first appearance.
std::vector<std::vector<Bore>> GroupApart(const std::vector<Bore>& bores, double r)
{
  std::vector<std::vector<Bore>> groups;
  for (const Bore& b : bores)
  {
    auto fits = [&](const std::vector<Bore>& g) {
      return std::none_of(g.begin(), g.end(), [&](const Bore& o) { return Clash(b, o, r); });
    };
    auto group = std::find_if(groups.begin(), groups.end(), fits);
    if (group == groups.end())
    {
      groups.emplace_back();
      group = groups.end() - 1;
    }
    group->push_back(b);
  }
  return groups;
}
}

vkiDelikAc3D::vkiDelikAc3D()
  : Cylinder(vkiKesitDaire3D::New())
  , Cutter(new vkiKesici3D(this->Cylinder))
{
}

vkiDelikAc3D::~vkiDelikAc3D()
{
  this->Cutter.reset();
  this->Cylinder->Delete();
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
  int axis = 0;
  while (axis < 3 && this->Direction[axis] == 0)
  {
    ++axis;
  }
  if (axis == 3)
  {
    return;
  }
  const double sense = this->Direction[axis] > 0 ? 1.0 : -1.0;
  const double reach =
    this->Depth != 0.0 ? this->Depth : this->Bounds[2 * axis + 1] - this->Bounds[2 * axis] + 1.0;
  double from[3] = { this->Center[0], this->Center[1], this->Center[2] };
  double to[3] = { this->Center[0], this->Center[1], this->Center[2] };
  from[axis] -= sense;
  to[axis] += sense * reach;
  this->Cylinder->AddSegment(from, to);
}

void vkiDelikAc3D::ConfigureCut()
{
  this->Cylinder->SetReleaseDataFlag(this->GetReleaseDataFlag());
  this->Cylinder->SetRadius(this->Radius);
  this->Cylinder->SetNumberOfSides(this->NumberOfSides);
  this->Cutter->Start(this->Input, this->GetReleaseDataFlag());
}

void vkiDelikAc3D::CutHoles()
{
  if (this->NumberOfSides < MinSides || this->NumberOfSides > MaxSides)
  {
    vtkWarningMacro(<< "hole left uncut: " << this->NumberOfSides << " sides");
    return;
  }
  this->BuildCylinder();
  if (this->Cylinder->GetNumberOfSegments() == 0 || this->Input->GetNumberOfPolys() == 0)
  {
    return;
  }
  for (char letter : this->Yon)
  {
    const int axis = letter - 'x';
    if (axis < 0 || axis > 2)
    {
      continue;
    }
    double p[3], q[3];
    this->Cylinder->GetSegment(this->Cylinder->GetNumberOfSegments() - 1, p, q);
    p[axis] = this->MirrorValue(p[axis], axis);
    q[axis] = this->MirrorValue(q[axis], axis);
    this->Cylinder->AddSegment(p, q);
  }
  std::vector<Bore> bores;
  for (vtkIdType i = 0; i < this->Cylinder->GetNumberOfSegments(); ++i)
  {
    double p[3], q[3];
    this->Cylinder->GetSegment(i, p, q);
    bores.push_back(ToBore(p, q));
  }
  for (const auto& group : GroupApart(MergeCollinear(bores), this->Radius))
  {
    this->Cylinder->ResetSegments();
    for (const Bore& b : group)
    {
      double p[3], q[3];
      Ends(b, p, q);
      this->Cylinder->AddSegment(p, q);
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
}
