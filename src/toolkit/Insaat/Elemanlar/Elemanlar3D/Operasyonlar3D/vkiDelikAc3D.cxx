/*
 * Cuts cylindrical holes into the input solid. The present settings and every kept hole become
 * segments measured against the input's bounds, with mirrored copies for the Yon letters. Those
 * segments become bores, collinear bores are merged, and GroupApart with Clash splits them into
 * groups. Each group is built as cylinders in Parts and subtracted in one Cutter cut, and MayCut,
 * Fail and Finish on the Cutter control and record the cuts. Bounds must be set before cutting,
 * since both reach and mirroring read them.
 */
#include "Insaat/Elemanlar/Elemanlar3D/Operasyonlar3D/vkiDelikAc3D.h"

#include "Core/Grafik/AyriGruplar.h"
#include "Core/Vtk/vkfPointBounds.h"
#include "Insaat/Elemanlar/Elemanlar3D/Kesitler3D/vkiKesitDaire3D.h"
#include "Insaat/Elemanlar/Elemanlar3D/Operasyonlar3D/DelikGruplari.h"
#include "Insaat/Elemanlar/Elemanlar3D/Operasyonlar3D/vkiKesici3D.h"

#include <vtkAppendPolyData.h>
#include <vtkObjectFactory.h>
#include <vtkPolyData.h>
#include <vtkSmartPointer.h>

#include <algorithm>
#include <vector>

vtkStandardNewMacro(vkiDelikAc3D);

vkiDelikAc3D::vkiDelikAc3D()
  : Cylinder(vkiKesitDaire3D::New())
  , Parts(vtkAppendPolyData::New())
  , Cutter(new vkiKesici3D(this->Parts, vkfUncut::Hole))
{
}

vkiDelikAc3D::~vkiDelikAc3D()
{
  // The Cutter was given Parts when it was made, so it is released before Parts is deleted.
  this->Cutter.reset();
  this->Parts->Delete();
  this->Cylinder->Delete();
}

vkiDelikAc3D::Hole vkiDelikAc3D::Present() const
{
  // A snapshot of the current settings, so later setter calls do not change a kept hole.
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
  double through[3];
  for (int axis = 0; axis < 3; ++axis)
  {
    // One more than the body's extent, so a through hole goes past the far side: bounds x 0 to 100
    // give 101.
    through[axis] = this->Bounds[2 * axis + 1] - this->Bounds[2 * axis] + 1.0;
  }
  return HoleSegment(h.Direction, h.Center, h.Depth, through, from, to);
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
  // With bounds 0 to 100 the middle is 50, so 30 maps to 70.
  const double middle = (this->Bounds[2 * axis] + this->Bounds[2 * axis + 1]) * 0.5;
  return 2.0 * middle - value;
}

void vkiDelikAc3D::BuildCylinder()
{
  this->Cylinder->ResetSegments();
  double from[3], to[3];
  // Uses only the present hole, with the cylinder's current radius and sides.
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
  // A body without polygons is left as it is.
  if (this->Input->GetNumberOfPolys() == 0)
  {
    return;
  }
  std::vector<Hole> holes = this->Kept;
  holes.push_back(this->Present());
  std::vector<Bore> bores;
  for (const Hole& h : holes)
  {
    double p[3], q[3];
    if (!this->Segment(h, p, q))
    {
      continue;
    }
    if (h.NumberOfSides < MinSides || h.NumberOfSides > MaxSides)
    {
      vtkWarningMacro(<< "hole left uncut: " << h.NumberOfSides << " sides");
      // The hole and each mirrored copy of it.
      this->Cutter->Fail(1 + static_cast<int>(std::count_if(h.Yon.begin(), h.Yon.end(),
        [](char letter) { return letter >= 'x' && letter <= 'z'; })));
      continue;
    }
    bores.push_back(ToBore(p, q, h.Radius, h.NumberOfSides));
    for (char letter : h.Yon)
    {
      // Each letter mirrors the copy added last.
      const int axis = letter - 'x';
      // A '0' gives a negative axis and adds no copy.
      if (axis < 0 || axis > 2)
      {
        continue;
      }
      // p and q are changed in place, so "xy" gives a copy mirrored in x and then one mirrored in
      // both x and y.
      p[axis] = this->MirrorValue(p[axis], axis);
      q[axis] = this->MirrorValue(q[axis], axis);
      bores.push_back(ToBore(p, q, h.Radius, h.NumberOfSides));
    }
  }
  // Exact duplicates, including a mirrored copy that lands on its original, become one bore.
  const std::vector<Bore> merged = MergeCollinear(bores);
  // Grouping many bores takes a while: not once the build may go no further.
  if (!this->Cutter->MayCut(static_cast<int>(merged.size())))
  {
    return;
  }
  for (const auto& group : GroupApart(merged, Clash))
  {
    // The cylinders of a group cost as much as its cut's operands: none is
    // made for a cut that may not begin.
    const int places = static_cast<int>(group.size());
    if (!this->Cutter->MayCut(places))
    {
      continue;
    }
    // Parts holds only the current group's cylinders.
    this->Parts->RemoveAllInputs();
    for (const Bore& b : group)
    {
      double p[3], q[3];
      Ends(b, p, q);
      // The one Cylinder object is reused for each bore.
      this->Cylinder->ResetSegments();
      this->Cylinder->SetRadius(b.Radius);
      this->Cylinder->SetNumberOfSides(b.Sides);
      this->Cylinder->AddSegment(p, q);
      this->Cylinder->Update();
      auto cylinder = vtkSmartPointer<vtkPolyData>::New();
      // The next bore regenerates the same Cylinder output, so each appended cylinder needs its
      // own copy.
      cylinder->DeepCopy(this->Cylinder->GetOutput());
      this->Parts->AddInputData(cylinder);
    }
    std::string why;
    if (!this->Cutter->Cut(why, places) && !why.empty())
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
  // Bounds come from the input's points before any segment or mirror is computed.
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
