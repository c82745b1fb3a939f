/*
 * Builds the deck sheet solid as an input-less source around one owned box generator. Each request
 * passes the release-data flag on, sizes the box from Length, Height and Width, updates it, and
 * deep-copies its output into the request's output.
 */
#include "Zelvor/Elemanlar/Elemanlar3D/vkiKesitZelvorSac3D.h"

#include "Zelvor/Elemanlar/Elemanlar3D/ZelvorKatiAraclari.h"

#include "toolkit/Insaat/Elemanlar/Elemanlar3D/Kesitler3D/vkiKesitDikdortgen3D.h"

#include <vtkObjectFactory.h>
#include <vtkPolyData.h>

vtkStandardNewMacro(vkiKesitZelvorSac3D);

vkiKesitZelvorSac3D::vkiKesitZelvorSac3D()
  : Box(vkiKesitDikdortgen3D::New())
{
  this->SetNumberOfInputPorts(0);
  this->Tip = 0;
}

vkiKesitZelvorSac3D::~vkiKesitZelvorSac3D()
{
  this->Box->Delete();
}

void vkiKesitZelvorSac3D::ConfigureBox()
{
  this->Box->SetReleaseDataFlag(this->GetReleaseDataFlag());
}

void vkiKesitZelvorSac3D::BuildSac()
{
  this->Box->SetSize(this->Length, this->Height, this->Width);
  this->Box->Update();
}

int vkiKesitZelvorSac3D::RequestData(
  vtkInformation*, vtkInformationVector**, vtkInformationVector* outputVector)
{
  vtkPolyData* output = ZelvorKatiCikisi(this, outputVector);
  if (!output)
  {
    return 0;
  }
  this->ConfigureBox();
  this->BuildSac();
  // A copy of its own: the box keeps reusing its output object.
  output->DeepCopy(this->Box->GetOutput());
  return 1;
}

void vkiKesitZelvorSac3D::PrintSelf(ostream& os, vtkIndent indent)
{
  this->Superclass::PrintSelf(os, indent);
  // Prints the box's pointer, not its sizes.
  os << indent << "Box: " << this->Box << "\n";
}
