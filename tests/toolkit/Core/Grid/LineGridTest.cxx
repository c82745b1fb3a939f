/*
 * Tests vkfLineGrid, which turns three spacing texts into line vertices, bounds, dash coefficients
 * and caption labels, and vkfLineMapper, which takes inserted grids and puts their labels into its
 * renderer. The helpers build the plan grid, read back each label's caption and attachment point,
 * and count a renderer's props. A grid's labels appear only once it sits in a mapper, and they
 * move along when the mapper is given another renderer. The parameterised suite checks that a grid
 * whose texts give one, three or no axes with lines is reported with one error and gets no buffer.
 */
#include "Core/Grid/vkfLineGrid.h"
#include "Core/Grid/vkfLineMapper.h"
#include "MessageCatcher.h"

#include <gtest/gtest.h>

#include <vtkCaptionActor2D.h>
#include <vtkCoordinate.h>
#include <vtkPropCollection.h>
#include <vtkRenderer.h>
#include <vtkTextProperty.h>

#include <cfloat>

namespace
{
// The grid of the plan example: five lines at x 0..400, three at y 0, 200,
// 400, in the plane z = 0.
vkfLineGrid* PlanGrid(vkfLineMapper* owner = nullptr)
{
  // Allocated with new: with an owner, InsertGrid is handed the pointer; without one, callers wrap
  // it in a unique_ptr and later pass the released pointer to InsertGrid.
  auto* grid = new vkfLineGrid;
  if (owner)
  {
    // Inserting before the texts are set means the labels are made at once for this mapper's
    // renderer.
    owner->InsertGrid(grid);
  }
  grid->SetSpacingTexts("5x100", "3x200", "=0");
  return grid;
}

struct Label
{
  std::string Text;
  double X, Y, Z;
};

std::vector<Label> Labels(const vkfLineGrid& grid)
{
  std::vector<Label> labels;
  for (vtkCaptionActor2D* label : grid.GetLabels())
  {
    const double* at = label->GetAttachmentPoint();
    labels.push_back({ label->GetCaption(), at[0], at[1], at[2] });
  }
  return labels;
}

int PropsIn(vtkRenderer* renderer)
{
  return renderer->GetViewProps()->GetNumberOfItems();
}

// Overrun of the lines at y past the outer x lines: 400 / 3 * 0.5 = 66.67 for three lines over
// 400, matching 40 = 400 / 5 * 0.5 for the five lines at x; taken through float because the
// vertices are float.
const double PadY = static_cast<float>(400.0 / 3 * 0.5); // single precision, as drawn

// Collects BuildLines output; Dimension holds its return value, the number of axes that made
// lines.
struct BuiltLines
{
  std::vector<float> Vertices;
  vkfLineGridLines Lines;
  int Dimension;
};

BuiltLines Build(const char* x, const char* y, const char* z)
{
  vkfLineGrid grid;
  grid.SetSpacingTexts(x, y, z);
  BuiltLines built;
  built.Dimension = grid.BuildLines(built.Vertices, built.Lines);
  return built;
}
}

TEST(LineGrid, PlanExampleHasItsLinesBoundsAndDashes)
{
  std::unique_ptr<vkfLineGrid> grid(PlanGrid());
  std::vector<float> vertices;
  vkfLineGridLines lines;
  ASSERT_EQ(grid->BuildLines(vertices, lines), 2);

  // Counts are points per axis, two per line: five lines at x give 10, three at y give 6, and the
  // fixed z gives none.
  EXPECT_EQ(lines.Counts[0], 10);
  EXPECT_EQ(lines.Counts[1], 6);
  EXPECT_EQ(lines.Counts[2], 0);
  EXPECT_EQ(lines.Directions[0], 1); // lines at x run along y
  EXPECT_EQ(lines.Directions[1], 0);
  // 16 points of three floats each: the 10 points at x first, then the 6 at y.
  ASSERT_EQ(vertices.size(), 3u * 16u);
  // The first line at x = 0 from y = -40 to 440, the last line at y = 400
  // from x = -66.67 to 466.67.
  EXPECT_EQ(std::vector<float>(vertices.begin(), vertices.begin() + 6),
    (std::vector<float>{ 0, -40, 0, 0, 440, 0 }));
  // Point 8 starts the fifth line at x, which lies at x = 400; points 14 and 15 are the ends of
  // the last line at y.
  EXPECT_EQ(vertices[3 * 8], 400.0f);
  EXPECT_FLOAT_EQ(vertices[3 * 14], static_cast<float>(-PadY));
  EXPECT_FLOAT_EQ(vertices[3 * 15], static_cast<float>(400 + PadY));
  EXPECT_EQ(vertices[3 * 15 + 1], 400.0f);

  // The bounds include the overruns on both axes, and z stays at the fixed plane 0.
  const double* b = grid->GetBounds();
  EXPECT_DOUBLE_EQ(b[0], -40.0);
  EXPECT_DOUBLE_EQ(b[1], 440.0);
  EXPECT_DOUBLE_EQ(b[2], -PadY);
  EXPECT_DOUBLE_EQ(b[3], 400.0 + PadY);
  EXPECT_EQ(b[4], 0.0);
  EXPECT_EQ(b[5], 0.0);

  // 4.8 along x and 5.333 along y differ, so both sets dash at their mean.
  EXPECT_NEAR(lines.Coefficients[0], (4.8 + 5.3333333) / 2, 1e-5);
  // Lines at x are 480 long, giving 480 / 100 = 4.8; lines at y are 533.33 long, giving 5.333.
  EXPECT_NEAR(lines.Coefficients[1], (4.8 + 5.3333333) / 2, 1e-5);
  // Z made no lines, so its coefficient stays 0.
  EXPECT_EQ(lines.Coefficients[2], 0.0f);
}

TEST(LineGrid, EqualDashesAreMadeSlightlyDifferent)
{
  const BuiltLines built = Build("3x100", "3x100", "");
  const vkfLineGridLines& lines = built.Lines;
  ASSERT_EQ(built.Dimension, 2);
  const double c = (200.0 + 200.0 / 3) / 100; // widened span / 100 on both axes
  // Equal coefficients are pushed 2.5% apart each way: 2.6667 becomes 2.7333 along x and 2.6 along
  // y, so the two sets do not dash in step.
  EXPECT_NEAR(lines.Coefficients[0], c * 1.025, 1e-5);
  EXPECT_NEAR(lines.Coefficients[1], c * 0.975, 1e-5);
}

TEST(LineGrid, ElevationLinesRunInTheirPlaneAtTheFixedCoordinate)
{
  // Two lines at x, a fixed plane y = 50 and three lines at z make an elevation; Directions[0] of
  // 2 means the lines at x run along z.
  const BuiltLines built = Build("2x100", "=50", "3x100");
  const vkfLineGridLines& lines = built.Lines;
  const std::vector<float>& vertices = built.Vertices;
  ASSERT_EQ(built.Dimension, 2);
  EXPECT_EQ(lines.Counts[0], 4);
  EXPECT_EQ(lines.Counts[1], 0);
  EXPECT_EQ(lines.Counts[2], 6);
  EXPECT_EQ(lines.Directions[0], 2);
  EXPECT_EQ(lines.Directions[2], 0);
  // Every vertex lies in the fixed plane y = 50.
  for (size_t v = 0; v < vertices.size(); v += 3)
  {
    EXPECT_EQ(vertices[v + 1], 50.0f);
  }
}

TEST(LineGrid, PlanLabelsAreNumbersAlongXAndLettersAlongY)
{
  vtkNew<vkfLineMapper> mapper;
  vtkNew<vtkRenderer> renderer;
  mapper->SetRenderer(renderer);
  vkfLineGrid* grid = PlanGrid(mapper);
  const auto labels = Labels(*grid);
  // Five number labels for the lines at x come first, then three letter labels for the lines at y.
  ASSERT_EQ(labels.size(), 8u);
  for (int i = 0; i < 5; ++i)
  {
    EXPECT_EQ(labels[i].Text, std::to_string(i + 1));
    EXPECT_EQ(labels[i].X, 100.0 * i);
    EXPECT_EQ(labels[i].Y, 0.0);
  }
  const char* letters[] = { "A", "B", "C" };
  for (int i = 0; i < 3; ++i)
  {
    EXPECT_EQ(labels[5 + i].Text, letters[i]);
    // Letter labels sit where the lines at y start, at x = -PadY.
    EXPECT_DOUBLE_EQ(labels[5 + i].X, -PadY);
    EXPECT_EQ(labels[5 + i].Y, 200.0 * i);
    EXPECT_EQ(labels[5 + i].Z, 0.0);
  }
  // Each label is one prop in the renderer.
  EXPECT_EQ(PropsIn(renderer), 8);
  // The grid's labels use font size 20 with no border and no leader, unlike the caption actor's
  // defaults checked in CaptionTest.
  EXPECT_EQ(grid->GetLabels()[0]->GetCaptionTextProperty()->GetFontSize(), 20);
  EXPECT_FALSE(grid->GetLabels()[0]->GetBorder());
  EXPECT_FALSE(grid->GetLabels()[0]->GetLeader());
}

TEST(LineGrid, ElevationLabelsAreLettersAboveAndNumbersBeside)
{
  vtkNew<vkfLineMapper> mapper;
  vtkNew<vtkRenderer> renderer;
  mapper->SetRenderer(renderer);
  auto* grid = new vkfLineGrid;
  mapper->InsertGrid(grid);
  grid->SetSpacingTexts("2x100", "=50", "3x100");
  const auto labels = Labels(*grid);
  ASSERT_EQ(labels.size(), 5u);
  EXPECT_EQ(labels[1].Text, "B");
  EXPECT_EQ(labels[1].X, 100.0);
  EXPECT_EQ(labels[1].Y, 50.0);
  EXPECT_EQ(labels[1].Z, 250.0); // 200 + 200 / 2 * 0.5
  EXPECT_EQ(labels[4].Text, "3");
  // Number labels on the lines at z sit at their start, at x = -(100 / 3 * 0.5) through float,
  // with z at the line's own height.
  EXPECT_DOUBLE_EQ(labels[4].X, -static_cast<float>(100.0 / 3 * 0.5));
  EXPECT_EQ(labels[4].Z, 200.0);
}

TEST(LineGrid, TextsBeforeInsertionAreLabelledOnInsertion)
{
  vtkNew<vkfLineMapper> mapper;
  vtkNew<vtkRenderer> renderer;
  mapper->SetRenderer(renderer);
  std::unique_ptr<vkfLineGrid> grid(PlanGrid()); // no owner yet: no labels
  EXPECT_TRUE(grid->GetLabels().empty());
  mapper->InsertGrid(grid.release());
  EXPECT_EQ(PropsIn(renderer), 8);

  // A renderer given later receives the labels.
  vtkNew<vtkRenderer> other;
  // Giving the mapper a new renderer takes all 8 props out of the old one and adds them to the
  // new.
  mapper->SetRenderer(other);
  EXPECT_EQ(PropsIn(renderer), 0);
  EXPECT_EQ(PropsIn(other), 8);
}

TEST(LineGrid, SameTextsChangeNothing)
{
  // Setting identical texts leaves both modification times alone, while a colour change raises the
  // grid's and the mapper's.
  vtkNew<vkfLineMapper> mapper;
  vkfLineGrid* grid = PlanGrid(mapper);
  const vtkMTimeType gridTime = grid->GetMTime();
  const vtkMTimeType mapperTime = mapper->GetMTime();
  grid->SetSpacingTexts("5x100", "3x200", "=0");
  EXPECT_EQ(grid->GetMTime(), gridTime);
  EXPECT_EQ(mapper->GetMTime(), mapperTime);
  grid->SetColor(0, 0, 0, 1);
  EXPECT_GT(grid->GetMTime(), gridTime);
  EXPECT_GT(mapper->GetMTime(), mapperTime);
}

TEST(LineMapper, HandedOverGridsAreReachableAndCountedBeforeTheDraw)
{
  vtkNew<vkfLineMapper> mapper;
  EXPECT_EQ(mapper->GetNumberOfGrids(), 0);
  // An index past the end yields nullptr rather than failing.
  EXPECT_EQ(mapper->GetGrid(0), nullptr);
  // With no grids the mapper's bounds are the inverted box DBL_MAX, -DBL_MAX.
  const double* empty = mapper->GetBounds();
  EXPECT_EQ(empty[0], DBL_MAX);
  EXPECT_EQ(empty[1], -DBL_MAX);

  vkfLineGrid* grid = PlanGrid(mapper);
  EXPECT_EQ(mapper->GetNumberOfGrids(), 1);
  EXPECT_EQ(mapper->GetGrid(0), grid);
  EXPECT_EQ(mapper->GetGrid(1), nullptr);
  EXPECT_EQ(mapper->GetGrid(0)->GetXText(), "5x100");
  // The mapper reports the grid's bounds before any draw has happened.
  const double* b = mapper->GetBounds();
  EXPECT_DOUBLE_EQ(b[0], -40.0);
  EXPECT_DOUBLE_EQ(b[3], 400.0 + PadY);
}

TEST(LineMapper, ClearingTakesTheLabelsAway)
{
  vtkNew<vkfLineMapper> mapper;
  vtkNew<vtkRenderer> renderer;
  mapper->SetRenderer(renderer);
  PlanGrid(mapper);
  // A second project: the reader clears and inserts its own grid.
  mapper->ClearGrids();
  EXPECT_EQ(PropsIn(renderer), 0);
  EXPECT_EQ(mapper->GetNumberOfGrids(), 0);
  auto* second = new vkfLineGrid;
  mapper->InsertGrid(second);
  // Two lines at x and two at y give four labels, all in the same renderer as before the clear.
  second->SetSpacingTexts("2x300", "2x300", "");
  EXPECT_EQ(mapper->GetNumberOfGrids(), 1);
  EXPECT_EQ(PropsIn(renderer), 4);
}

// One grid's three texts with the error text it must cause; Labels is how many labels the grid
// still makes.
struct DimensionCase
{
  const char* Name;
  const char* X;
  const char* Y;
  const char* Z;
  const char* Message;
  size_t Labels;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const DimensionCase& c, std::ostream* os)
{
  *os << c.Name;
}

class LineMapperDimension : public ::testing::TestWithParam<DimensionCase>
{
};

TEST_P(LineMapperDimension, OnlyTwoAxesMakeAGrid)
{
  const DimensionCase& c = GetParam();
  vtkNew<vkfLineMapper> mapper;
  vtkNew<vtkRenderer> renderer;
  mapper->SetRenderer(renderer);
  MessageCatcher messages(mapper);
  auto* grid = new vkfLineGrid;
  mapper->InsertGrid(grid);
  grid->SetSpacingTexts(c.X, c.Y, c.Z);
  mapper->UpdateGrids(); // no buffer is made for these: nothing to draw
  // Exactly one error is reported for the grid.
  ASSERT_EQ(messages.Errors.size(), 1u);
  EXPECT_NE(messages.Errors[0].find(c.Message), std::string::npos) << messages.Errors[0];
  // The one-axis case still labels its five lines, while the three-axis and no-axis cases label
  // nothing.
  EXPECT_EQ(grid->GetLabels().size(), c.Labels);
  // The grid stays in the mapper despite the error.
  EXPECT_EQ(mapper->GetGrid(0), grid);
}

// In NoAxis, "=20" only fixes a plane and "0x5" yields no positions, so no axis has lines and the
// dimension is 0.
INSTANTIATE_TEST_SUITE_P(Axes, LineMapperDimension,
  ::testing::Values(DimensionCase{ "OneAxis", "5x100", "", "", "Grid Dimension:1 It must be 2", 5 },
    DimensionCase{ "ThreeAxes", "5x100", "3x200", "2x50", "Grid Dimension:3 It must be 2", 0 },
    DimensionCase{ "NoAxis", "", "=20", "0x5", "Grid Dimension:0 It must be 2", 0 }),
  [](const ::testing::TestParamInfo<DimensionCase>& info) { return info.param.Name; });
