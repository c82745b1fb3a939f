/*
 * Base for the section solids: a source with no input ports that keeps the kind (Tip) and three
 * sizes and prints them after the superclass state.
 */
#include "Insaat/Elemanlar/Elemanlar3D/Kesitler3D/vkiKesitTaban3D.h"

#include <vtkObjectFactory.h>

vtkStandardNewMacro(vkiKesitTaban3D);

vkiKesitTaban3D::vkiKesitTaban3D()
{
  // Section solids generate their output from their settings alone.
  this->SetNumberOfInputPorts(0);
}

void vkiKesitTaban3D::PrintSelf(ostream& os, vtkIndent indent)
{
  this->Superclass::PrintSelf(os, indent);
  os << indent << "Tip: " << this->Tip << "\n";
  os << indent << "Width: " << this->Width << "\n";
  os << indent << "Length: " << this->Length << "\n";
  os << indent << "Height: " << this->Height << "\n";
}
