/*
 * Builds the rectangular section by writing eight corners, computed from the sizes, into an owned
 * hexahedron source on every request and then copying that solid's output. RequestData runs
 * ConfigureBox and then BuildBox, so the sizes are read afresh each time.
 */
#include "Insaat/Elemanlar/Elemanlar3D/Kesitler3D/vkiKesitDikdortgen3D.h"

#include "Insaat/Elemanlar/Elemanlar3D/Kesitler3D/vkiKesitAltiyuzlu3D.h"

#include <vtkObjectFactory.h>
#include <vtkPolyData.h>

vtkStandardNewMacro(vkiKesitDikdortgen3D);

vkiKesitDikdortgen3D::vkiKesitDikdortgen3D()
  : Hexahedron(vkiKesitAltiyuzlu3D::New())
{
  // Tip 0 marks the rectangular kind.
  this->Tip = 0;
}

vkiKesitDikdortgen3D::~vkiKesitDikdortgen3D()
{
  this->Hexahedron->Delete();
}

void vkiKesitDikdortgen3D::SetSize(double length, double height, double width)
{
  this->SetLength(length);
  this->SetHeight(height);
  this->SetWidth(width);
}

void vkiKesitDikdortgen3D::ConfigureBox()
{
  this->Hexahedron->SetReleaseDataFlag(this->GetReleaseDataFlag());
}

void vkiKesitDikdortgen3D::BuildBox()
{
  // Width is centred on x = 0, while Length and Height start at 0; for example, Width 20, Length
  // 300 and Height 40 give corner 0 at (-10,300,0) and corner 6 at (10,0,40).
  const double w = this->Width / 2.0;
  const double l = this->Length;
  const double h = this->Height;
  // Bottom ring (0-3) then top ring (4-7); faces 0 and 1 are bottom and top.
  const double corners[8][3] = {
    { -w, l, 0 }, { w, l, 0 }, { w, 0, 0 }, { -w, 0, 0 },
    { -w, l, h }, { w, l, h }, { w, 0, h }, { -w, 0, h },
  };
  for (int i = 0; i < 8; ++i)
  {
    this->Hexahedron->SetCorner(i, corners[i]);
  }
  // The update runs inside this request, so the hexahedron's output is current before it is
  // copied.
  this->Hexahedron->Update();
}

int vkiKesitDikdortgen3D::RequestData(vtkInformation*, vtkInformationVector**, vtkInformationVector* outputVector)
{
  vtkPolyData* output = vtkPolyData::GetData(outputVector);
  if (!output)
  {
    vtkErrorMacro(<< "input cannot open");
    return 0;
  }
  this->ConfigureBox();
  this->BuildBox();
  // With the release flag set, the output gets its own copy of the data; otherwise it shares the
  // hexahedron's arrays.
  if (this->GetReleaseDataFlag())
  {
    output->DeepCopy(this->Hexahedron->GetOutput());
  }
  else
  {
    output->ShallowCopy(this->Hexahedron->GetOutput());
  }
  return 1;
}

void vkiKesitDikdortgen3D::PrintSelf(ostream& os, vtkIndent indent)
{
  this->Superclass::PrintSelf(os, indent);
  os << indent << "Hexahedron: " << this->Hexahedron << "\n";
}
