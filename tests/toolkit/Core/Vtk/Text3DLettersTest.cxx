// The 3D text's letters are exactly those of vtkVectorText run through the
// text's transform and moved by the label's position, label after label.
#include "Core/Vtk/vkfVectorGlyphs.h"
#include "Core/Vtk/vki3DText.h"
#include "SameMesh.h"
#include "VectorTextPipeline.h"

#include <gtest/gtest.h>

#include <vtkNew.h>
#include <vtkPolyData.h>
#include <vtkTransform.h>

#include <string>

namespace
{
/// The first difference between two meshes of polygons, or "".
std::string Difference(vtkPolyData* a, vtkPolyData* b)
{
  const std::string points = SameMesh::PointDifference(a->GetPoints(), b->GetPoints());
  if (!points.empty())
  {
    return points;
  }
  if (a->GetNumberOfVerts() + a->GetNumberOfLines() + a->GetNumberOfStrips() +
      b->GetNumberOfVerts() + b->GetNumberOfLines() + b->GetNumberOfStrips() != 0)
  {
    return "cells other than polygons";
  }
  return SameMesh::CellDifference(a->GetPolys(), b->GetPolys());
}

std::string Difference(const QVector<vki3DText::Etiket>& labels, void (*turn)(vtkTransform*))
{
  vtkNew<vki3DText> text;
  turn(text->GetTransform());
  text->SetTexts(labels);
  text->Update();
  return Difference(WriteThroughVectorText(labels, text->GetTransform()), text->GetOutput());
}

void AsBuilt(vtkTransform*) {}

// A diagram's values: turned to lie along another axis and made smaller.
void Turned(vtkTransform* t)
{
  t->Identity();
  t->Scale(3.3, 3.3, 3.3);
  t->RotateWXYZ(90, 1, 0, 0);
  t->RotateWXYZ(37, 0, 0, 1);
}
}

TEST(Text3DLetters, NumberLabelsOfALargeFacadeAreExactlyVectorTextsLetters)
{
  const QVector<vki3DText::Etiket> labels = FacadeNumberLabels(3000);
  EXPECT_EQ(Difference(labels, AsBuilt), "");
  EXPECT_EQ(Difference(labels, Turned), "");
}

TEST(Text3DLetters, AnyTextIsExactlyVectorTextsLetters)
{
  std::string printable;
  for (char c = 33; c < 127; ++c)
  {
    printable += c;
  }
  const QVector<vki3DText::Etiket> labels = { Label(1, 2, 3, QString::fromStdString(printable)),
    Label(-4, 5, -6, "-12.50 kN\n3 m"), Label(7, 8, 9, " "), Label(0, 0, 0, ""),
    Label(1e5, 1e5, 1e5, QString::fromUtf8("Ölçü ğ ıi")), Label(3, 3, 3, "\n\n"),
    Label(2, 2, 2, QString::fromStdString(printable + printable)) };
  EXPECT_EQ(Difference(labels, AsBuilt), "");
  EXPECT_EQ(Difference(labels, Turned), "");
  EXPECT_EQ(Difference({}, AsBuilt), "");
}

TEST(Text3DLetters, DigitsAndTheNumberLettersAreLaidOutFromTheSharedOutlines)
{
  // Otherwise every number label would be written by vtkVectorText again.
  EXPECT_TRUE(vkfVectorGlyphs::Shared().IsExact("DC0123456789.-"));
}
