#include "Zelvor/Elemanlar/Elemanlar3D/vkiKesitZelvorBoru3D.h"

#include "Zelvor/Elemanlar/Elemanlar3D/ZelvorKatiAraclari.h"

#include "toolkit/Core/Vtk/vkfBooleanCache.h"
#include "toolkit/Insaat/Elemanlar/Elemanlar3D/Kesitler3D/vkiKesitAltiyuzlu3D.h"
#include "toolkit/Insaat/Elemanlar/Elemanlar3D/Kesitler3D/vkiKesitDaire3D.h"
#include "toolkit/Insaat/Elemanlar/Elemanlar3D/Operasyonlar3D/vkiKesici3D.h"

#include <vtkNew.h>
#include <vtkObjectFactory.h>
#include <vtkPolyData.h>

#include <string>

vtkStandardNewMacro(vkiKesitZelvorBoru3D);

vkiKesitZelvorBoru3D::vkiKesitZelvorBoru3D()
  : Result(vtkSmartPointer<vtkPolyData>::New())
{
  this->SetNumberOfInputPorts(0);
  this->Tip = 1;
}

vkiKesitZelvorBoru3D::~vkiKesitZelvorBoru3D()
{
  if (this->Tube)
  {
    this->Tube->Delete();
  }
}

void vkiKesitZelvorBoru3D::SetResolution(double sides)
{
  // Beyond an int's range no cast is defined: such a count is none.
  const int n = std::abs(sides) < 1e9 ? static_cast<int>(sides) : 0;
  if (this->Resolution != n)
  {
    this->Resolution = n;
    this->Modified();
  }
}

void vkiKesitZelvorBoru3D::ConfigureTube()
{
  if (this->Tube)
  {
    this->Tube->SetReleaseDataFlag(this->GetReleaseDataFlag());
  }
}

void vkiKesitZelvorBoru3D::BuildBoru()
{
  const double D = this->Height;
  const double L = this->Length;
  this->Result = vtkSmartPointer<vtkPolyData>::New();
  if (D <= 0.0 || L <= 0.0)
  {
    // No diameter or no length: no solid (the tube filter would warn about
    // coincident points and give a flat shape).
    return;
  }
  if (D > 1e6 || L > 1e6 || this->Resolution < 3 || this->Resolution > 360)
  {
    vtkWarningMacro(<< "no solid for diameter " << D << ", length " << L << ", "
                    << this->Resolution << " sides");
    return;
  }
  // The sizes that decide the solid: slot values that cut nothing are 0.
  const double slot[2] = { this->HasSlots() ? this->Kertik1 : 0.0,
    this->HasSlots() ? this->Kertik2 : 0.0 };
  const double sizes[5] = { D, L, slot[0], slot[1], static_cast<double>(this->Resolution) };
  std::string key = "vkiKesitZelvorBoru3D";
  key.append(reinterpret_cast<const char*>(sizes), sizeof(sizes));
  vkfBooleanCache& memo = vkfBooleanCache::Shared();
  if (memo.Find(key, this->Result))
  {
    return;
  }
  if (!this->Tube)
  {
    this->Tube = vkiKesitDaire3D::New();
    this->ConfigureTube();
  }
  this->Tube->ResetSegments();
  this->Tube->SetRadius(D / 2.0);
  this->Tube->SetNumberOfSides(this->Resolution);
  this->Tube->AddSegment(0.0, 0.0, 0.0, 0.0, L, 0.0);
  this->Tube->Update();
  bool cut = true;
  if (this->HasSlots())
  {
    cut = this->CutSlots(this->Tube->GetOutput());
  }
  else
  {
    this->Result->DeepCopy(this->Tube->GetOutput());
  }
  if (cut)
  {
    memo.Store(key, this->Result); // never a solid whose cut failed
  }
}

bool vkiKesitZelvorBoru3D::CutSlots(vtkPolyData* tube)
{
  const double D = this->Height;
  const double r = D / 2.0;
  const double k1 = this->Kertik1;
  const double k2 = this->Kertik2;
  // Across the whole width with 1 cm to spare, from 1 cm before the start to
  // k2 along the axis, from k1 below the top surface up to D.
  vtkNew<vkiKesitAltiyuzlu3D> slot;
  slot->SetCorner(0, -r - 1.0, k2, r - k1);
  slot->SetCorner(1, r + 1.0, k2, r - k1);
  slot->SetCorner(2, r + 1.0, -1.0, r - k1);
  slot->SetCorner(3, -r - 1.0, -1.0, r - k1);
  slot->SetCorner(4, -r - 1.0, k2, D);
  slot->SetCorner(5, r + 1.0, k2, D);
  slot->SetCorner(6, r + 1.0, -1.0, D);
  slot->SetCorner(7, -r - 1.0, -1.0, D);

  vkiKesici3D kesici(slot, vkfUncut::Slot);
  kesici.Start(tube, this->GetReleaseDataFlag());
  // Top at the start, bottom at the start, bottom at the end, top at the end.
  bool all = true;
  for (int i = 0; i < 4; ++i)
  {
    std::string why;
    if (!kesici.Cut(why))
    {
      // A stopped build says nothing; it is not kept either way.
      if (!why.empty())
      {
        vtkErrorMacro(<< "slot " << i + 1 << " not cut: " << why);
      }
      all = false;
    }
    if (i == 0 || i == 2)
    {
      slot->MirrorZ(0.0);
    }
    else if (i == 1)
    {
      slot->MirrorY(this->Length / 2.0);
    }
  }
  kesici.Finish(this->Result);
  return all;
}

int vkiKesitZelvorBoru3D::RequestData(
  vtkInformation*, vtkInformationVector**, vtkInformationVector* outputVector)
{
  vtkPolyData* output = ZelvorKatiCikisi(this, outputVector);
  if (!output)
  {
    return 0;
  }
  this->ConfigureTube();
  this->BuildBoru();
  output->ShallowCopy(this->Result);
  return 1;
}

void vkiKesitZelvorBoru3D::PrintSelf(ostream& os, vtkIndent indent)
{
  this->Superclass::PrintSelf(os, indent);
  os << indent << "Resolution: " << this->Resolution << "\n";
  os << indent << "Kertik1: " << this->Kertik1 << "\n";
  os << indent << "Kertik2: " << this->Kertik2 << "\n";
}
