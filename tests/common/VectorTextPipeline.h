// Number labels written the plain VTK way, as the yardstick of the 3D text:
// each label by vtkVectorText, placed through VTK's transform filter and
// appended with its position.
#ifndef VectorTextPipeline_h
#define VectorTextPipeline_h

#include "toolkit/Core/Vtk/vkfBooleanFilter.h"
#include "toolkit/Core/Vtk/vki3DText.h"

#include <vtkNew.h>
#include <vtkPoints.h>
#include <vtkPolyData.h>
#include <vtkSmartPointer.h>
#include <vtkTransform.h>
#include <vtkTransformFilter.h>
#include <vtkVectorText.h>

#include <string>

inline vtkSmartPointer<vtkPolyData> WriteThroughVectorText(
  const QVector<vki3DText::Etiket>& labels, vtkTransform* transform)
{
  auto all = vtkSmartPointer<vtkPolyData>::New();
  vtkNew<vtkPoints> points;
  all->SetPoints(points);
  vtkNew<vtkVectorText> source;
  vtkNew<vtkTransformFilter> placed;
  placed->SetTransform(transform);
  placed->SetInputConnection(source->GetOutputPort());
  vtkNew<vtkPolyData> letters;
  for (const vki3DText::Etiket& label : labels)
  {
    const std::string text = label.text.toStdString();
    source->SetText(text.c_str());
    placed->Update();
    letters->DeepCopy(placed->GetOutput());
    const double position[3] = { label.x, label.y, label.z };
    AppendPolyDataShifted(all, letters, position);
  }
  return all;
}

#endif
