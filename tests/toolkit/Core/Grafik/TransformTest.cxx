#include "Core/Grafik/vkfTransform.h"
#include "Insaat/Elemanlar/Elemanlar3D/Kesitler3D/vkiKesitDikdortgen3D.h"
#include "MeshChecks.h"

#include <gtest/gtest.h>

#include <vtkNew.h>
#include <vtkPoints.h>
#include <vtkPolyData.h>
#include <vtkSmartPointer.h>

#include <array>
#include <cmath>

namespace
{
using Vec = std::array<double, 3>;

double Length(const Vec& a, const Vec& b)
{
  return std::sqrt((b[0] - a[0]) * (b[0] - a[0]) + (b[1] - a[1]) * (b[1] - a[1]) + (b[2] - a[2]) * (b[2] - a[2]));
}

/// A member in its generated pose: axis from the origin along +y, plus two
/// points off the axis so that a wrong roll about the axis shows.
vtkSmartPointer<vtkPolyData> Member(double length)
{
  auto pd = vtkSmartPointer<vtkPolyData>::New();
  vtkNew<vtkPoints> pts;
  pts->SetDataTypeToDouble();
  pts->InsertNextPoint(0, 0, 0);
  pts->InsertNextPoint(0, length, 0);
  pts->InsertNextPoint(3, 0, 0);
  pts->InsertNextPoint(0, length / 2, 4);
  pd->SetPoints(pts);
  return pd;
}

struct Pose
{
  Vec old1, old2, new1, new2;
  Vec rotation = { 0, 0, 0 };
  Vec pivotOffset = { 0, 0, 0 };
  bool rotateFirst = false;
  bool aboutCenter = true;
};

vtkSmartPointer<vtkPolyData> Place(vtkPolyData* input, const Pose& p)
{
  vtkNew<vkfTransform> t;
  if (p.rotateFirst)
    t->RotateFirstOn();
  if (!p.aboutCenter)
    t->RotateAboutCenterOff();
  t->SetNewPoint1(p.new1.data());
  t->SetNewPoint2(p.new2.data());
  t->SetOldPoint1(p.old1.data());
  t->SetOldPoint2(p.old2.data());
  t->SetRotationX(p.rotation[0]);
  t->SetRotationY(p.rotation[1]);
  t->SetRotationZ(p.rotation[2]);
  t->SetPivotOffset(p.pivotOffset.data());
  EXPECT_EQ(SetInputPolyData(t, input), 1);
  t->Update();
  auto out = vtkSmartPointer<vtkPolyData>::New();
  out->DeepCopy(t->GetOutput());
  return out;
}

void ExpectPoint(vtkPolyData* pd, vtkIdType i, const Vec& expected, double tol = 1e-9)
{
  double p[3];
  pd->GetPoint(i, p);
  for (int a = 0; a < 3; ++a)
  {
    EXPECT_NEAR(p[a], expected[a], tol) << "point " << i << " axis " << a;
  }
}

/// From the generated pose to pose A, then from A to pose B.
struct MoveCase
{
  const char* name;
  Vec a1, a2, b1, b2;
};

void PrintTo(const MoveCase& c, std::ostream* os)
{
  *os << c.name;
}

class PlacementMove : public ::testing::TestWithParam<MoveCase>
{
};
}

TEST_P(PlacementMove, AxisEndsLandOnTheNewPointsAndThePathDoesNotMatter)
{
  const MoveCase& c = GetParam();
  const double length = Length(c.a1, c.a2);
  ASSERT_NEAR(length, Length(c.b1, c.b2), 1e-9) << "a move keeps the member's length";
  auto generated = Member(length);
  auto atA = Place(generated, { { 0, 0, 0 }, { 0, 0, 0 }, c.a1, c.a2 });
  ExpectPoint(atA, 0, c.a1);
  ExpectPoint(atA, 1, c.a2);
  auto atB = Place(atA, { c.a1, c.a2, c.b1, c.b2 });
  ExpectPoint(atB, 0, c.b1);
  ExpectPoint(atB, 1, c.b2);
  // Off-axis points agree with a direct placement: no stray roll.
  auto direct = Place(generated, { { 0, 0, 0 }, { 0, 0, 0 }, c.b1, c.b2 });
  for (vtkIdType i = 2; i < 4; ++i)
  {
    double p[3];
    direct->GetPoint(i, p);
    ExpectPoint(atB, i, { p[0], p[1], p[2] });
  }
}

INSTANTIATE_TEST_SUITE_P(Grafik, PlacementMove,
  ::testing::Values(
    MoveCase{ "along_x_then_along_y", { 0, 0, 0 }, { 100, 0, 0 }, { 0, 0, 0 }, { 0, 100, 0 } },
    MoveCase{ "horizontal_then_vertical", { 0, 0, 0 }, { 100, 0, 0 }, { 5, 5, 0 }, { 5, 5, 100 } },
    MoveCase{ "vertical_then_horizontal", { 0, 0, 0 }, { 0, 0, 200 }, { 10, 0, 0 }, { 10, 200, 0 } },
    MoveCase{ "turned_plan_then_rising", { 0, 0, 0 }, { 60, 80, 0 }, { 1, 2, 3 }, { 1, 2 + 60, 3 + 80 } },
    MoveCase{ "rising_azimuth_to_other_rising", { 10, 20, 30 }, { 10 + 30, 20 + 40, 30 + 120 },
      { -50, 7, 0 }, { -50 - 120, 7 + 30, 40 } },
    MoveCase{ "falling_diagonal_to_level_brace", { 0, 0, 200 }, { 70, 0, 0 }, { 0, 0, 0 },
      { 0, std::sqrt(70.0 * 70.0 + 200.0 * 200.0), 0 } },
    MoveCase{ "shift_only", { 0, 0, 0 }, { 0, 0, 150 }, { 300, 400, 0 }, { 300, 400, 150 } }),
  [](const ::testing::TestParamInfo<MoveCase>& info) { return std::string(info.param.name); });

TEST(Placement, AlongXFromTheGeneratedPose)
{
  auto out = Place(Member(100), { { 0, 0, 0 }, { 0, 0, 0 }, { 0, 0, 0 }, { 100, 0, 0 } });
  ExpectPoint(out, 1, { 100, 0, 0 });
  // Azimuth -90: the member's +x side turns to -y, +z stays up.
  ExpectPoint(out, 2, { 0, -3, 0 });
  ExpectPoint(out, 3, { 50, 0, 4 });
}

TEST(Placement, VerticalMemberStandsUp)
{
  auto out = Place(Member(200), { { 0, 0, 0 }, { 0, 0, 0 }, { 0, 0, 0 }, { 0, 0, 200 } });
  ExpectPoint(out, 1, { 0, 0, 200 });
}

TEST(Placement, ZeroLengthTargetLeavesTheSolidAsItIs)
{
  auto in = Member(50);
  auto out = Place(in, { { 1, 1, 1 }, { 2, 2, 2 }, { 7, 7, 7 }, { 7, 7, 7 } });
  for (vtkIdType i = 0; i < 4; ++i)
  {
    double p[3];
    in->GetPoint(i, p);
    ExpectPoint(out, i, { p[0], p[1], p[2] }, 0.0);
  }
}

TEST(Placement, InputIsNeverModified)
{
  auto in = Member(100);
  Place(in, { { 0, 0, 0 }, { 0, 100, 0 }, { 10, 10, 10 }, { 110, 10, 10 }, { 30, 40, 50 } });
  ExpectPoint(in, 0, { 0, 0, 0 }, 0.0);
  ExpectPoint(in, 1, { 0, 100, 0 }, 0.0);
}

namespace
{
struct RotationCase
{
  const char* name;
  Pose pose;
  Vec expectedCenter; ///< bounds centre of the 10 x 200 x 5 box afterwards
  Vec expectedExtent; ///< bounds sizes afterwards
};

void PrintTo(const RotationCase& c, std::ostream* os)
{
  *os << c.name;
}

class PlacementRotation : public ::testing::TestWithParam<RotationCase>
{
};

vtkSmartPointer<vtkPolyData> BoxSolid()
{
  vtkNew<vkiKesitDikdortgen3D> box;
  box->SetSize(200, 5, 10); // x -5..5, y 0..200, z 0..5, centre (0, 100, 2.5)
  box->Update();
  auto out = vtkSmartPointer<vtkPolyData>::New();
  out->DeepCopy(box->GetOutput());
  return out;
}
}

TEST_P(PlacementRotation, TurnsAboutTheRightPivot)
{
  const RotationCase& c = GetParam();
  auto out = Place(BoxSolid(), c.pose);
  double b[6];
  out->GetBounds(b);
  for (int a = 0; a < 3; ++a)
  {
    EXPECT_NEAR((b[2 * a] + b[2 * a + 1]) / 2, c.expectedCenter[a], 1e-4) << "axis " << a;
    EXPECT_NEAR(b[2 * a + 1] - b[2 * a], c.expectedExtent[a], 1e-4) << "axis " << a;
  }
}

INSTANTIATE_TEST_SUITE_P(Grafik, PlacementRotation,
  ::testing::Values(
    // Unchanged end points: only the turn about the bounds centre.
    RotationCase{ "in_place_about_center",
      { { 0, 0, 0 }, { 0, 200, 0 }, { 0, 0, 0 }, { 0, 200, 0 }, { 0, 0, 90 } }, { 0, 100, 2.5 },
      { 200, 10, 5 } },
    // The pivot sits 10 cm towards -x from the centre: the centre swings to -20.
    RotationCase{ "pivot_offset",
      { { 0, 0, 0 }, { 0, 200, 0 }, { 0, 0, 0 }, { 0, 200, 0 }, { 0, 0, 180 }, { 10, 0, 0 } },
      { -20, 100, 2.5 }, { 10, 200, 5 } },
    // Turned about the origin in the generated pose (z 90: +y goes to -x),
    // then moved: a member along -x shifted to start at (0, 0, 100).
    RotationCase{ "rotate_first_about_origin",
      { { 0, 0, 0 }, { 0, 0, 0 }, { 0, 0, 100 }, { 0, 200, 100 }, { 0, 0, 90 }, { 0, 0, 0 }, true,
        false },
      { -100, 0, 102.5 }, { 200, 10, 5 } },
    // Stood up about its own centre in the generated pose (x 90), then laid
    // along +x as a whole: the centre follows the member to (100, 0, 2.5).
    RotationCase{ "rotate_first_about_center",
      { { 0, 0, 0 }, { 0, 0, 0 }, { 0, 0, 0 }, { 200, 0, 0 }, { 90, 0, 0 }, { 0, 0, 0 }, true, true },
      { 100, 0, 2.5 }, { 5, 10, 200 } },
    // Moved first (default): the pivot is the centre of the moved solid.
    RotationCase{ "move_then_turn_about_moved_center",
      { { 0, 0, 0 }, { 0, 0, 0 }, { 0, 0, 0 }, { 200, 0, 0 }, { 90, 0, 0 } }, { 100, 0, 2.5 },
      { 200, 5, 10 } }),
  [](const ::testing::TestParamInfo<RotationCase>& info) { return std::string(info.param.name); });

TEST(Placement, NothingToDoHandsBackTheInputsOwnPoints)
{
  auto in = BoxSolid();
  vtkNew<vkfTransform> t;
  SetInputPolyData(t, in);
  t->Update();
  EXPECT_EQ(t->GetOutputPoints(), in->GetPoints());
  EXPECT_EQ(t->GetOutput()->GetNumberOfPoints(), in->GetNumberOfPoints());
  EXPECT_NE(t->GetOutput()->GetPoints(), in->GetPoints()) << "the output is a copy";

  t->SetNewPoint2(0, 0, 200);
  t->Update();
  EXPECT_NE(t->GetOutputPoints(), in->GetPoints());
  double p[3];
  t->GetOutputPoints()->GetPoint(0, p);
  EXPECT_NEAR(p[2], 200, 1e-4) << "corner 0 (-5, 200, 0) stands at the top";
}

TEST(Placement, MissingInputIsReported)
{
  MeshChecks::MessageCatcher messages;
  vtkNew<vkfTransform> t;
  t->Update();
  EXPECT_TRUE(messages.Contains("vkfTransform")) << messages.Text();
}
