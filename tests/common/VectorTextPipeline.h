// Number labels written the plain VTK way, as the yardstick of the 3D text:
// each label by vtkVectorText, placed through VTK's transform filter and
// appended with its position. Also the labels the tests write.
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

inline vki3DText::Etiket Label(double x, double y, double z, const QString& text)
{
  vki3DText::Etiket e;
  e.x = x;
  e.y = y;
  e.z = z;
  e.text = text;
  return e;
}

/// Node and bar numbers as a facade of that many nodes labels them, at
/// far-off positions with fractions.
inline QVector<vki3DText::Etiket> FacadeNumberLabels(int nodes)
{
  QVector<vki3DText::Etiket> labels;
  for (int i = 1; i <= nodes; ++i)
  {
    labels.push_back(Label(12345.25 + 0.1 * i, -987.5, 30.0 + i, QString("D%1").arg(i)));
  }
  for (int i = 1; i <= 3000; i += 7)
  {
    labels.push_back(Label(0.5 * i, 10000.0 / 3.0, 0.0, QString("C%1").arg(i * 13)));
  }
  return labels;
}

#endif
