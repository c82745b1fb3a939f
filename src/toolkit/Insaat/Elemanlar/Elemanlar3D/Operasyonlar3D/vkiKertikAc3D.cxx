#include "Insaat/Elemanlar/Elemanlar3D/Operasyonlar3D/vkiKertikAc3D.h"

#include "Core/Vtk/vkfPointBounds.h"
#include "Insaat/Elemanlar/Elemanlar3D/Kesitler3D/vkiKesitAltiyuzlu3D.h"
#include "Insaat/Elemanlar/Elemanlar3D/Operasyonlar3D/vkiKesici3D.h"

#include <vtkObjectFactory.h>
#include <vtkPolyData.h>

#include <algorithm>

vtkStandardNewMacro(vkiKertikAc3D);

vkiKertikAc3D::vkiKertikAc3D()
  : NotchBody(vkiKesitAltiyuzlu3D::New())
  , Cutter(new vkiKesici3D(this->NotchBody, vkfUncut::Notch))
{
}

vkiKertikAc3D::~vkiKertikAc3D()
{
  this->Cutter.reset();
  this->NotchBody->Delete();
}

void vkiKertikAc3D::SetYon(const std::string& yon)
{
  if (yon != this->Yon)
  {
    this->Yon = yon;
    this->Modified();
  }
}

bool vkiKertikAc3D::BuildNotchBox()
{
  const double* b = this->Bounds;
  const double k = this->EndHeight;
  const double l = this->InnerHeight;
  const double m = this->NotchLength;
  const double n = this->SlopeLength;
  this->NotchBody->RebuildFaces();
  if (this->Sides[0] != 0)
  {
    // Notch at the xmin end across the whole y range.
    const double corners[8][3] = { { b[0] - 1, b[3] + 1, -1 }, { b[0] + m + n, b[3] + 1, -1 },
      { b[0] + m + n, b[2] - 1, -1 }, { b[0] - 1, b[2] - 1, -1 }, { b[0] - 1, b[3] + 1, k },
      { b[0] + m, b[3] + 1, l }, { b[0] + m, b[2] - 1, l }, { b[0] - 1, b[2] - 1, k } };
    for (int i = 0; i < 8; ++i)
    {
      this->NotchBody->SetCorner(i, corners[i]);
    }
    if (this->Sides[0] > 0)
    {
      this->NotchBody->MirrorX((b[0] + b[1]) * 0.5);
    }
    return true;
  }
  if (this->Sides[1] != 0)
  {
    // Notch at the y = 0 end (where a generated member starts) across x.
    const double corners[8][3] = { { b[0] - 1, m + n, -1 }, { b[1] + 1, m + n, -1 }, { b[1] + 1, -1, -1 },
      { b[0] - 1, -1, -1 }, { b[0] - 1, m, l }, { b[1] + 1, m, l }, { b[1] + 1, -1, k },
      { b[0] - 1, -1, k } };
    for (int i = 0; i < 8; ++i)
    {
      this->NotchBody->SetCorner(i, corners[i]);
    }
    if (this->Sides[1] > 0)
    {
      this->NotchBody->MirrorY((b[2] + b[3]) * 0.5);
    }
    return true;
  }
  return false;
}

void vkiKertikAc3D::ConfigureCut()
{
  this->NotchBody->SetReleaseDataFlag(this->GetReleaseDataFlag());
  this->Cutter->Start(this->Input, this->GetReleaseDataFlag());
}

void vkiKertikAc3D::CutOnce()
{
  std::string why;
  if (!this->Cutter->Cut(why) && !why.empty())
  {
    vtkWarningMacro(<< "notch left uncut: " << why);
  }
}

std::vector<int> vkiKertikAc3D::Mirrors(const std::string& yon)
{
  // The mirrors so far, one bit per axis: a letter flips its bit. A place
  // the notch has been cut at already is not cut again (the same body
  // taken away twice takes nothing more), so at most the eight places of
  // the three bits are cut, in the order the letters first reach them.
  std::vector<int> places = { 0 };
  int place = 0;
  for (char letter : yon)
  {
    if (letter < 'x' || letter > 'z')
    {
      continue; // the notch did not move
    }
    place ^= 1 << (letter - 'x');
    if (std::find(places.begin(), places.end(), place) == places.end())
    {
      places.push_back(place);
    }
  }
  return places;
}

int vkiKertikAc3D::CutCount(const std::string& yon)
{
  return static_cast<int>(Mirrors(yon).size());
}

void vkiKertikAc3D::CutNotches()
{
  // Both sides 0: no notch. The corners of an earlier notch are not reused.
  if (!this->BuildNotchBox() || this->Input->GetNumberOfPolys() == 0)
  {
    return;
  }
  int at = 0; // the mirrors the body stands in
  for (int place : Mirrors(this->Yon))
  {
    const double* b = this->Bounds;
    const int flip = at ^ place;
    if (flip & 1)
    {
      this->NotchBody->MirrorX((b[0] + b[1]) * 0.5);
    }
    if (flip & 2)
    {
      this->NotchBody->MirrorY((b[2] + b[3]) * 0.5);
    }
    if (flip & 4)
    {
      this->NotchBody->MirrorZ((b[4] + b[5]) * 0.5);
    }
    at = place;
    this->CutOnce();
  }
}

int vkiKertikAc3D::RequestData(vtkInformation*, vtkInformationVector** inputVector, vtkInformationVector* outputVector)
{
  vtkPolyData* output = nullptr;
  if (!vkiKesici3D::TakeRequest(this, inputVector, outputVector, this->Input, output))
  {
    return 0;
  }
  vkfPointBounds(this->Input->GetPoints(), this->Bounds);
  this->ConfigureCut();
  this->CutNotches();
  this->Cutter->Finish(output);
  return 1;
}

void vkiKertikAc3D::PrintSelf(ostream& os, vtkIndent indent)
{
  this->Superclass::PrintSelf(os, indent);
  os << indent << "Sides: " << this->Sides[0] << " " << this->Sides[1] << "\n";
  os << indent << "EndHeight: " << this->EndHeight << "\n";
  os << indent << "InnerHeight: " << this->InnerHeight << "\n";
  os << indent << "NotchLength: " << this->NotchLength << "\n";
  os << indent << "SlopeLength: " << this->SlopeLength << "\n";
  os << indent << "Yon: " << this->Yon << "\n";
}
