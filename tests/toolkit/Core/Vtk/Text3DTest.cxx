/*
 * Checks vki3DText, a source that turns labels (each a position plus a text) into 3D letter
 * polygons in a single output. Label builds an Etiket from coordinates and UTF-8 text, and
 * PointsOf runs a fresh source on a list and returns its point count. The parameterised suite
 * checks that only non-empty texts produce points and cells. The other tests check where letters
 * land at the origin and the offset between copies of the same text. They also check that a rerun
 * does not append, and that only SetTexts, not AddText, causes a rebuild.
 */
#include "Core/Vtk/vki3DText.h"

#include <gtest/gtest.h>

#include <vtkNew.h>
#include <vtkPolyData.h>

namespace
{
vki3DText::Etiket Label(double x, double y, double z, const char* text)
{
  vki3DText::Etiket e;
  e.x = x;
  e.y = y;
  e.z = z;
  e.text = QString::fromUtf8(text);
  return e;
}

vtkIdType PointsOf(const QVector<vki3DText::Etiket>& labels)
{
  vtkNew<vki3DText> text;
  text->SetTexts(labels);
  text->Update();
  return text->GetOutput()->GetNumberOfPoints();
}

// One parameter case: a name used as the gtest suffix, the labels, and whether the output must be
// empty.
struct TextCase
{
  const char* name;
  QVector<vki3DText::Etiket> labels;
  bool empty;
};

// Lets gtest print a case by its name instead of dumping its bytes.
void PrintTo(const TextCase& c, std::ostream* os)
{
  *os << c.name;
}

class TextOutput : public ::testing::TestWithParam<TextCase>
{
};
}

TEST_P(TextOutput, HasLettersOnlyForNonEmptyTexts)
{
  const TextCase& c = GetParam();
  vtkNew<vki3DText> text;
  text->SetTexts(c.labels);
  text->Update();
  vtkPolyData* out = text->GetOutput();
  // Points and cells are both checked, so an output with points but no cells, or the reverse,
  // fails.
  EXPECT_EQ(out->GetNumberOfPoints() == 0, c.empty);
  EXPECT_EQ(out->GetNumberOfCells() == 0, c.empty);
}

// The "empty_and_number" case shows that an empty label among others adds nothing, while its
// neighbour still produces letters.
INSTANTIATE_TEST_SUITE_P(Vtk, TextOutput,
  ::testing::Values(TextCase{ "no_labels", {}, true },
    TextCase{ "one_empty_label", { Label(1, 2, 3, "") }, true },
    TextCase{ "empty_and_number", { Label(0, 0, 0, ""), Label(5, 0, 0, "D12") }, false },
    TextCase{ "bar_number", { Label(0, 0, 0, "C7") }, false }),
  [](const ::testing::TestParamInfo<TextCase>& info) { return std::string(info.param.name); });

TEST(Text3D, LabelAtTheOriginStandsInTheXZPlane)
{
  vtkNew<vki3DText> text;
  text->AddText(Label(0, 0, 0, "D1"));
  text->Update();
  vtkPolyData* out = text->GetOutput();
  ASSERT_GT(out->GetNumberOfPoints(), 0);
  double b[6];
  out->GetBounds(b);
  // Both y bounds are near zero: the letters lie flat in the XZ plane at y = 0.
  EXPECT_NEAR(b[2], 0.0, 1e-6);
  EXPECT_NEAR(b[3], 0.0, 1e-6);
  EXPECT_GE(b[0], -1e-6);
  EXPECT_GT(b[1], 1.0) << "reads along +X, five times the font size";
  EXPECT_GT(b[4], -1.0) << "on the baseline (the font dips a little below it)";
  EXPECT_GT(b[5], 1.0) << "upright along +Z";
}

TEST(Text3D, SameTextTwiceGivesTwoShiftedCopies)
{
  // Point count of a single "42" at the origin, used as the size of one copy.
  const vtkIdType single = PointsOf({ Label(0, 0, 0, "42") });
  vtkNew<vki3DText> text;
  text->SetTexts({ Label(10, 20, 30, "42"), Label(-5, 0, 100, "42") });
  text->Update();
  vtkPolyData* out = text->GetOutput();
  ASSERT_EQ(out->GetNumberOfPoints(), 2 * single);
  for (vtkIdType i = 0; i < single; ++i)
  {
    double a[3], b[3];
    out->GetPoint(i, a);
    out->GetPoint(single + i, b);
    // Second label minus first is (-5-10, 0-20, 100-30) = (-15, -20, 70), so each point of the
    // second copy must be the matching first-copy point moved by that offset.
    EXPECT_NEAR(b[0] - a[0], -15, 1e-4);
    EXPECT_NEAR(b[1] - a[1], -20, 1e-4);
    EXPECT_NEAR(b[2] - a[2], 70, 1e-4);
  }
  // The copy's cells refer to the copy's points.
  const vtkIdType cells = out->GetNumberOfCells();
  vtkIdType npts;
  const vtkIdType* ids;
  // The last cell belongs to the second label, so every id it uses must be at least "single".
  out->GetCellPoints(cells - 1, npts, ids);
  for (vtkIdType k = 0; k < npts; ++k)
  {
    EXPECT_GE(ids[k], single);
  }
}

TEST(Text3D, ASecondRunDoesNotRepeatTheLetters)
{
  vtkNew<vki3DText> text;
  text->SetTexts({ Label(0, 0, 0, "D3"), Label(0, 0, 50, "D4") });
  text->Update();
  const vtkIdType points = text->GetOutput()->GetNumberOfPoints();
  const vtkIdType cells = text->GetOutput()->GetNumberOfCells();
  // Modified forces a re-execute; the equal counts show the output is rebuilt rather than added
  // to.
  text->Modified();
  text->Update();
  EXPECT_EQ(text->GetOutput()->GetNumberOfPoints(), points);
  EXPECT_EQ(text->GetOutput()->GetNumberOfCells(), cells);
}

TEST(Text3D, AddTextDoesNotMarkTheSourceButSetTextsDoes)
{
  vtkNew<vki3DText> text;
  text->AddText(Label(0, 0, 0, "1"));
  text->Update();
  const vtkIdType one = text->GetOutput()->GetNumberOfPoints();
  // AddText appends without marking the source, so Update keeps the one-label output. SetTexts
  // afterwards marks the source, and the count doubles.
  text->AddText(Label(0, 0, 10, "1"));
  text->Update();
  EXPECT_EQ(text->GetOutput()->GetNumberOfPoints(), one);
  text->SetTexts({ Label(0, 0, 0, "1"), Label(0, 0, 10, "1") });
  text->Update();
  EXPECT_EQ(text->GetOutput()->GetNumberOfPoints(), 2 * one);
}
