#include "Core/Vtk/vki3DText.h"

#include "Core/Vtk/vkfVectorGlyphs.h"

#include <vtkCellArray.h>
#include <vtkIdTypeArray.h>
#include <vtkNew.h>
#include <vtkObjectFactory.h>
#include <vtkPoints.h>
#include <vtkPolyData.h>
#include <vtkTransform.h>
#include <vtkVectorText.h>

#include <string>
#include <vector>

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

  // Every letter is laid out from the one outline the program keeps of it,
  // and goes through the transform and the label's offset point by point,
  // in single precision as the points are stored.
  vkfVectorGlyphs& glyphs = vkfVectorGlyphs::Shared();
  vtkNew<vtkIdTypeArray> connectivity;
  std::vector<float> letters;
  std::vector<vtkIdType> triangles;
  for (const Etiket& label : this->Labels)
  {
    const std::string text = label.text.toStdString();
    letters.clear();
    triangles.clear();
    const vtkIdType first = points->GetNumberOfPoints();
    if (glyphs.IsExact(text))
    {
      glyphs.Layout(text, letters, triangles, first);
    }
    else
    {
      vkfVectorGlyphs::Write(this->TextSource, text, letters, triangles, first);
    }
    for (size_t i = 0; i < letters.size(); i += 3)
    {
      float placed[3];
      this->Transform->TransformPoint(&letters[i], placed);
      points->InsertNextPoint(placed[0] + label.x, placed[1] + label.y, placed[2] + label.z);
    }
    for (vtkIdType id : triangles)
    {
      connectivity->InsertNextValue(id);
    }
  }
  if (connectivity->GetNumberOfValues() > 0)
  {
    // vtkVectorText makes triangles only.
    vtkNew<vtkIdTypeArray> offsets;
    offsets->SetNumberOfValues(connectivity->GetNumberOfValues() / 3 + 1);
    for (vtkIdType k = 0; k < offsets->GetNumberOfValues(); ++k)
    {
      offsets->SetValue(k, 3 * k);
    }
    vtkNew<vtkCellArray> polys;
    polys->SetData(offsets, connectivity);
    this->Accumulator->SetPolys(polys);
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
