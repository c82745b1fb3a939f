#include "Core/Vtk/vki3DText.h"

#include "Core/Vtk/vkfBooleanFilter.h"

#include <vtkNew.h>
#include <vtkObjectFactory.h>
#include <vtkPoints.h>
#include <vtkPolyData.h>
#include <vtkTransform.h>
#include <vtkTransformFilter.h>
#include <vtkVectorText.h>

#include <string>

vtkStandardNewMacro(vki3DText);

vki3DText::vki3DText()
  : Accumulator(vtkPolyData::New())
  , TextSource(vtkVectorText::New())
  , Transform(vtkTransform::New())
{
  this->SetNumberOfInputPorts(0);
  // vtkVectorText writes in the XY plane from the origin: stand the letters
  // up (XY to XZ) and make them five times as large.
  this->Transform->Scale(5, 5, 5);
  this->Transform->RotateWXYZ(90, 1, 0, 0);
}

vki3DText::~vki3DText()
{
  this->Accumulator->Delete();
  this->TextSource->Delete();
  this->Transform->Delete();
}

void vki3DText::AddText(Etiket label)
{
  this->Labels.append(std::move(label));
}

void vki3DText::SetTexts(const QVector<Etiket>& labels)
{
  this->Labels = labels;
  this->Modified();
}

void vki3DText::BuildText()
{
  // Start afresh: an earlier output may still share the old arrays, so
  // take new ones rather than emptying those.
  this->Accumulator->Initialize();
  vtkNew<vtkPoints> points;
  this->Accumulator->SetPoints(points);

  vtkNew<vtkPolyData> letters;
  vtkNew<vtkTransformFilter> placed;
  placed->SetTransform(this->Transform);
  placed->SetInputConnection(this->TextSource->GetOutputPort());
  for (const Etiket& label : this->Labels)
  {
    const std::string text = label.text.toStdString();
    this->TextSource->SetText(text.c_str());
    placed->Update();
    letters->DeepCopy(placed->GetOutput());
    const double position[3] = { label.x, label.y, label.z };
    AppendPolyDataShifted(this->Accumulator, letters, position);
  }
  this->Accumulator->Squeeze();
}

int vki3DText::RequestData(vtkInformation*, vtkInformationVector**, vtkInformationVector* outputVector)
{
  vtkPolyData* output = vtkPolyData::GetData(outputVector);
  if (!output)
  {
    vtkErrorMacro(<< "input cannot open");
    return 0;
  }
  this->BuildText();
  if (this->GetReleaseDataFlag())
  {
    output->DeepCopy(this->Accumulator);
  }
  else
  {
    output->ShallowCopy(this->Accumulator);
  }
  return 1;
}

void vki3DText::PrintSelf(ostream& os, vtkIndent indent)
{
  this->Superclass::PrintSelf(os, indent);
  os << indent << "Labels: " << this->Labels.size() << "\n";
}
