/*
 * Builds the wall anchor solid as a source with no inputs, using two owned tube generators, one
 * for the plate and one for the rod. RequestData checks the output first, then passes the
 * release-data flag on to both tubes, builds, and shallow-copies Result into the output. Each
 * build sizes each tube for one segment along y, deep-copies its output, and joins the two parts
 * with vkiElemanKatiAdimlari::Unite into a fresh Result.
 */
#include "Zelvor/Elemanlar/Elemanlar3D/vkiKesitZelvorAnkraj3D.h"

#include "Zelvor/Elemanlar/Elemanlar3D/ZelvorKatiAraclari.h"

#include "Eleman/vkiElemanKatiAdimlari.h"

#include "toolkit/Insaat/Elemanlar/Elemanlar3D/Kesitler3D/vkiKesitDaire3D.h"

#include <vtkObjectFactory.h>
#include <vtkPolyData.h>

vtkStandardNewMacro(vkiKesitZelvorAnkraj3D);

vkiKesitZelvorAnkraj3D::vkiKesitZelvorAnkraj3D()
  : Plaka(vkiKesitDaire3D::New())
  , Cubuk(vkiKesitDaire3D::New())
  , Result(vtkSmartPointer<vtkPolyData>::New())
{
  this->SetNumberOfInputPorts(0);
  this->Tip = 1;
}

vkiKesitZelvorAnkraj3D::~vkiKesitZelvorAnkraj3D()
{
  this->Plaka->Delete();
  this->Cubuk->Delete();
}

void vkiKesitZelvorAnkraj3D::ConfigureTubes()
{
  this->Plaka->SetReleaseDataFlag(this->GetReleaseDataFlag());
  this->Cubuk->SetReleaseDataFlag(this->GetReleaseDataFlag());
}

vtkSmartPointer<vtkPolyData> vkiKesitZelvorAnkraj3D::Cylinder(
  vkiKesitDaire3D* tube, double r, double y0, double y1)
{
  auto copy = vtkSmartPointer<vtkPolyData>::New();
  // A zero or negative radius, or an end not beyond the start, gives an empty part. For example, a
  // PlakaKalinligi of 0 makes y1 equal y0, so the plate is left out.
  if (r <= 0.0 || y1 <= y0)
  {
    return copy;
  }
  // Clears the last request's segment so the tube holds only this one.
  tube->ResetSegments();
  tube->SetRadius(r);
  tube->SetNumberOfSides(this->KenarSayisi);
  tube->AddSegment(0.0, y0, 0.0, 0.0, y1, 0.0);
  tube->Update();
  // The deep copy keeps the part apart from the tube's output object, which the next Update
  // refreshes.
  copy->DeepCopy(tube->GetOutput());
  return copy;
}

void vkiKesitZelvorAnkraj3D::BuildAnkraj()
{
  const double p = this->PlakaKonumu;
  auto plaka = this->Cylinder(this->Plaka, this->PlakaYaricapi, p, p + this->PlakaKalinligi);
  auto cubuk = this->Cylinder(this->Cubuk, this->CubukYaricapi, 0.0, this->CubukBoyu);
  this->Result = vkiElemanKatiAdimlari::Unite(plaka, cubuk);
}

int vkiKesitZelvorAnkraj3D::RequestData(
  vtkInformation*, vtkInformationVector**, vtkInformationVector* outputVector)
{
  vtkPolyData* output = ZelvorKatiCikisi(this, outputVector);
  if (!output)
  {
    return 0;
  }
  this->ConfigureTubes();
  this->BuildAnkraj();
  output->ShallowCopy(this->Result);
  return 1;
}

void vkiKesitZelvorAnkraj3D::PrintSelf(ostream& os, vtkIndent indent)
{
  this->Superclass::PrintSelf(os, indent);
  os << indent << "PlakaKalinligi: " << this->PlakaKalinligi << "\n";
  os << indent << "CubukBoyu: " << this->CubukBoyu << "\n";
  os << indent << "PlakaYaricapi: " << this->PlakaYaricapi << "\n";
  os << indent << "CubukYaricapi: " << this->CubukYaricapi << "\n";
  os << indent << "PlakaKonumu: " << this->PlakaKonumu << "\n";
}
