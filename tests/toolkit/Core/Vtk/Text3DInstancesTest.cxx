// Labels drawn as letter instances: each instance's letter mesh, moved to
// the instance, lands on the letters the 3D text makes, point for point, in
// a small fraction of the memory.
#include "Core/Vtk/vki3DText.h"
#include "Core/Vtk/vki3DTextMapper.h"
#include "VectorTextPipeline.h"

#include <gtest/gtest.h>

#include <vtkCharArray.h>
#include <vtkDataArray.h>
#include <vtkFieldData.h>
#include <vtkNew.h>
#include <vtkPointData.h>
#include <vtkPolyData.h>
#include <vtkSmartPointer.h>

#include <cmath>
#include <map>
#include <string>

namespace
{
std::string Letters(vtkPolyData* instances)
{
  auto* names = vtkCharArray::SafeDownCast(instances->GetFieldData()->GetAbstractArray("Harfler"));
  return names ? std::string(names->GetPointer(0), static_cast<size_t>(names->GetNumberOfValues())) : "";
}

/// The first point where the instances' letters and the text differ by more
/// than the rounding of two single-precision sums, or "".
std::string Difference(vtkPolyData* instances, vtkPolyData* text)
{
  const std::string letters = Letters(instances);
  vtkDataArray* letter = instances->GetPointData()->GetArray("Harf");
  std::map<char, vtkSmartPointer<vtkPolyData>> meshes;
  vtkIdType next = 0;
  vtkIdType triangles = 0;
  for (vtkIdType i = 0; i < instances->GetNumberOfPoints(); ++i)
  {
    const char c = letters.at(static_cast<size_t>(letter->GetTuple1(i)));
    vtkSmartPointer<vtkPolyData>& mesh = meshes[c];
    if (!mesh)
    {
      mesh = vtk::TakeSmartPointer(vki3DTextMapper::BuildLetter(c));
    }
    triangles += mesh->GetNumberOfPolys();
    double at[3];
    instances->GetPoint(i, at);
    for (vtkIdType k = 0; k < mesh->GetNumberOfPoints(); ++k, ++next)
    {
      if (next >= text->GetNumberOfPoints())
      {
        return "more points than the text";
      }
      double p[3];
      double expected[3];
      mesh->GetPoint(k, p);
      text->GetPoint(next, expected);
      for (int r = 0; r < 3; ++r)
      {
        // Both sums round to single precision: 2^-22 of the size, and 1e-6
        // for a point near zero.
        if (std::abs(at[r] + p[r] - expected[r]) > 2.4e-7 * std::abs(expected[r]) + 1e-6)
        {
          return "point " + std::to_string(next) + " of letter '" + c + "'";
        }
      }
    }
  }
  if (next != text->GetNumberOfPoints())
  {
    return "fewer points than the text";
  }
  return triangles == text->GetNumberOfPolys() ? "" : "another number of triangles";
}
}

TEST(Text3DInstances, EachLetterLandsOnTheTextsLettersInAFractionOfTheMemory)
{
  // Node and bar numbers of a large facade, and texts with spaces, line
  // feeds and signs.
  QVector<vki3DText::Etiket> labels = FacadeNumberLabels(20000);
  labels.push_back(Label(-4, 5, -6, "-12.50 kN\n3 m"));
  labels.push_back(Label(7, 8, 9, " "));
  labels.push_back(Label(0, 0, 0, ""));

  vtkNew<vki3DText> text;
  text->SetTexts(labels);
  text->Update();
  auto instances = vtk::TakeSmartPointer(vki3DTextMapper::BuildInstances(labels));
  EXPECT_EQ(Difference(instances, text->GetOutput()), "");
  // 4 bytes of coordinates per letter against the letters' points and
  // triangles: at least 20 times less.
  EXPECT_LT(20 * instances->GetActualMemorySize(), text->GetOutput()->GetActualMemorySize());
}

TEST(Text3DInstances, NamesEachLetterOnceInOrderOfFirstUse)
{
  auto instances = vtk::TakeSmartPointer(
    vki3DTextMapper::BuildInstances({ Label(0, 0, 0, "D12"), Label(1, 1, 1, "C21 D"), Label(2, 2, 2, "") }));
  EXPECT_EQ(Letters(instances), "D12C");
  ASSERT_EQ(instances->GetNumberOfPoints(), 7);
  const double expected[7] = { 0, 1, 2, 3, 2, 1, 0 }; // D 1 2 | C 2 1 D
  for (vtkIdType i = 0; i < 7; ++i)
  {
    EXPECT_EQ(instances->GetPointData()->GetArray("Harf")->GetTuple1(i), expected[i]) << "letter " << i;
  }

  auto none = vtk::TakeSmartPointer(vki3DTextMapper::BuildInstances({}));
  EXPECT_EQ(none->GetNumberOfPoints(), 0);
  EXPECT_EQ(Letters(none), "");
}
