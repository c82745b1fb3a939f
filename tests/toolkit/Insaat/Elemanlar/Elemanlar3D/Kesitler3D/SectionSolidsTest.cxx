/*
 * Builds three section solids and checks their meshes with MeshChecks: a box
 * (vkiKesitDikdortgen3D), a tube along segments (vkiKesitDaire3D) and an eight-corner hexahedron
 * (vkiKesitAltiyuzlu3D). Run updates a source and deep-copies its output, so the result outlives
 * the source made inside Box, Tube or Hexahedron. The parameterised suite requires every solid to
 * be all triangles, closed and consistently oriented, with a signed volume within 1e-4 of the
 * analytic value. The other tests check bounds, defaults, index range checks, mirroring, face
 * reversal and TriangulateOff.
 */
#include "Insaat/Elemanlar/Elemanlar3D/Kesitler3D/vkiKesitAltiyuzlu3D.h"
#include "Insaat/Elemanlar/Elemanlar3D/Kesitler3D/vkiKesitDaire3D.h"
#include "Insaat/Elemanlar/Elemanlar3D/Kesitler3D/vkiKesitDikdortgen3D.h"
#include "MeshChecks.h"

#include <gtest/gtest.h>

#include <vtkNew.h>
#include <vtkPoints.h>
#include <vtkPolyData.h>
#include <vtkSmartPointer.h>

#include <cmath>
#include <functional>

using MeshChecks::AllTriangles;
using MeshChecks::IsClosedAndConsistent;
using MeshChecks::SignedVolume;

namespace
{
const double Pi = 3.141592653589793;

/// Area of the regular n-gon inscribed in radius r: the tube's cross-section.
double PolygonArea(int n, double r)
{
  // Sums n triangles with apex angle 2π/n and two sides r: n · ½r² sin(2π/n). For example, n = 4
  // and r = 1 give 2 · sin(π/2) = 2, the area of the inscribed square.
  return 0.5 * n * r * r * std::sin(2.0 * Pi / n);
}

vtkSmartPointer<vtkPolyData> Run(vtkPolyDataAlgorithm* source)
{
  source->Update();
  vtkSmartPointer<vtkPolyData> out = vtkSmartPointer<vtkPolyData>::New();
  // The output belongs to the source, which is destroyed when Box, Tube or Hexahedron returns, so
  // it is deep-copied first.
  out->DeepCopy(source->GetOutput());
  return out;
}

vtkSmartPointer<vtkPolyData> Box(double length, double height, double width)
{
  vtkNew<vkiKesitDikdortgen3D> box;
  // The bounds test shows the order is length, height, width: length runs along y from 0, height
  // along z from 0, and width along x centred on 0.
  box->SetSize(length, height, width);
  return Run(box);
}

vtkSmartPointer<vtkPolyData> Tube(double r, int sides, const double p1[3], const double p2[3])
{
  vtkNew<vkiKesitDaire3D> tube;
  tube->SetRadius(r);
  tube->SetNumberOfSides(sides);
  // A single segment from p1 to p2; the tube's length is the distance between them.
  tube->AddSegment(p1, p2);
  return Run(tube);
}

/// The box layout of a hexahedron W x L x H, mirrored as asked.
vtkSmartPointer<vtkPolyData> Hexahedron(const char* mirrors)
{
  vtkNew<vkiKesitAltiyuzlu3D> hex;
  // The corners span x −5..5, y 0..20 and z 0..3, a 10 × 20 × 3 block of volume 600, listed bottom
  // face first and then top face.
  const double c[8][3] = { { -5, 20, 0 }, { 5, 20, 0 }, { 5, 0, 0 }, { -5, 0, 0 }, { -5, 20, 3 },
    { 5, 20, 3 }, { 5, 0, 3 }, { -5, 0, 3 } };
  for (int i = 0; i < 8; ++i)
  {
    hex->SetCorner(i, c[i]);
  }
  // Each letter applies one mirror, in order. The suite still expects a positive volume of 600
  // after any of them.
  for (const char* m = mirrors; *m; ++m)
  {
    if (*m == 'x')
      hex->MirrorX(7.0);
    if (*m == 'y')
      hex->MirrorY(-2.0);
    if (*m == 'z')
      hex->MirrorZ(0.0);
  }
  return Run(hex);
}

struct SolidCase
{
  const char* name;
  // Builds the solid when the case runs, so each case gets a fresh source.
  std::function<vtkSmartPointer<vtkPolyData>()> make;
  double volume;
};

void PrintTo(const SolidCase& c, std::ostream* os)
{
  *os << c.name;
}

class SectionSolid : public ::testing::TestWithParam<SolidCase>
{
};
}

TEST_P(SectionSolid, IsClosedOutwardTrianglesWithAnalyticVolume)
{
  const SolidCase& c = GetParam();
  vtkSmartPointer<vtkPolyData> solid = c.make();
  EXPECT_TRUE(AllTriangles(solid));
  EXPECT_TRUE(IsClosedAndConsistent(solid));
  // The tolerance is relative: 1e-4 of the expected volume, for example 1.0 for the 10 × 200 × 5 =
  // 10000 box.
  EXPECT_NEAR(SignedVolume(solid), c.volume, 1e-4 * c.volume);
}

// End points for the tube cases; Top to Bottom runs 200 down the z axis.
const double Origin[3] = { 0, 0, 0 };
const double Up200[3] = { 0, 200, 0 };
const double Top[3] = { 5, 3, 200 };
const double Bottom[3] = { 5, 3, 0 };

// The two-sided tube expects the area of a 3-gon, so fewer than three sides must be raised to
// three.
INSTANTIATE_TEST_SUITE_P(Kesitler3D, SectionSolid,
  ::testing::Values(SolidCase{ "box_10x200x5", [] { return Box(200, 5, 10); }, 10 * 200 * 5.0 },
    SolidCase{ "box_thin_sheet", [] { return Box(70, 0.2, 30); }, 70 * 0.2 * 30 },
    SolidCase{ "tube_25_sides_along_y", [] { return Tube(2.4, 25, Origin, Up200); },
      PolygonArea(25, 2.4) * 200 },
    SolidCase{ "tube_pointing_down_z", [] { return Tube(3.0, 20, Top, Bottom); },
      PolygonArea(20, 3.0) * 200 },
    SolidCase{ "tube_two_sides_clamped_to_three", [] { return Tube(2.0, 2, Origin, Up200); },
      PolygonArea(3, 2.0) * 200 },
    SolidCase{ "hexahedron", [] { return Hexahedron(""); }, 10 * 20 * 3.0 },
    SolidCase{ "hexahedron_mirror_x", [] { return Hexahedron("x"); }, 10 * 20 * 3.0 },
    SolidCase{ "hexahedron_mirror_y", [] { return Hexahedron("y"); }, 10 * 20 * 3.0 },
    SolidCase{ "hexahedron_mirror_z", [] { return Hexahedron("z"); }, 10 * 20 * 3.0 },
    SolidCase{ "hexahedron_mirror_xyz", [] { return Hexahedron("xyz"); }, 10 * 20 * 3.0 }),
  [](const ::testing::TestParamInfo<SolidCase>& info) { return std::string(info.param.name); });

TEST(SectionSolid, BoxSizeOrderIsLengthHeightWidth)
{
  vtkSmartPointer<vtkPolyData> box = Box(200, 5, 10);
  double b[6];
  box->GetBounds(b);
  EXPECT_DOUBLE_EQ(b[0], -5);
  EXPECT_DOUBLE_EQ(b[1], 5);
  EXPECT_DOUBLE_EQ(b[2], 0);
  EXPECT_DOUBLE_EQ(b[3], 200);
  EXPECT_DOUBLE_EQ(b[4], 0);
  EXPECT_DOUBLE_EQ(b[5], 5);
  vtkNew<vkiKesitDikdortgen3D> kind;
  // The box reports type code 0; the tube below reports 1.
  EXPECT_EQ(kind->GetTip(), 0);
}

TEST(SectionSolid, ZeroBoxCollapsesOntoTheOriginWithoutError)
{
  MeshChecks::MessageCatcher messages;
  // With every size zero, all 8 corners must sit exactly at the origin and no message may be
  // reported.
  vtkSmartPointer<vtkPolyData> box = Box(0, 0, 0);
  ASSERT_EQ(box->GetNumberOfPoints(), 8);
  for (vtkIdType i = 0; i < 8; ++i)
  {
    double p[3];
    box->GetPoint(i, p);
    EXPECT_EQ(p[0] * p[0] + p[1] * p[1] + p[2] * p[2], 0.0);
  }
  EXPECT_TRUE(messages.Text().empty()) << messages.Text();
}

TEST(SectionSolid, MirrorZPutsTheBoxBelowTheGroundFacingOutward)
{
  vtkSmartPointer<vtkPolyData> hex = Hexahedron("z");
  double b[6];
  hex->GetBounds(b);
  // Mirroring about z = 0 moves the block from z 0..3 to −3..0. The positive volume shows the
  // faces still point outward after the mirror.
  EXPECT_DOUBLE_EQ(b[4], -3);
  EXPECT_DOUBLE_EQ(b[5], 0);
  EXPECT_GT(SignedVolume(hex), 0);
}

TEST(SectionSolid, HexahedronCornerIndexIsRangeChecked)
{
  MeshChecks::MessageCatcher messages;
  vtkNew<vkiKesitAltiyuzlu3D> hex;
  const vtkMTimeType before = hex->GetMTime();
  // Indices 8 and −1 fall outside 0..7; both are reported as out of range, and neither changes the
  // MTime.
  hex->SetCorner(8, 1, 2, 3);
  hex->SetCorner(-1, 1, 2, 3);
  EXPECT_TRUE(messages.Contains("out of range")) << messages.Text();
  EXPECT_EQ(hex->GetMTime(), before);
  // The corners start at the origin rather than undefined values.
  hex->TriangulateOff();
  hex->Update();
  double b[6];
  hex->GetOutput()->GetBounds(b);
  for (double v : b)
  {
    EXPECT_EQ(v, 0.0);
  }
  EXPECT_EQ(hex->GetOutput()->GetNumberOfPolys(), 6);
}

TEST(SectionSolid, RebuildFacesUndoesAMirrorOfTheFacesOnly)
{
  vtkNew<vkiKesitAltiyuzlu3D> hex;
  const double c[8][3] = { { 0, 1, 0 }, { 1, 1, 0 }, { 1, 0, 0 }, { 0, 0, 0 }, { 0, 1, 1 }, { 1, 1, 1 },
    { 1, 0, 1 }, { 0, 0, 1 } };
  for (int i = 0; i < 8; ++i)
  {
    hex->SetCorner(i, c[i]);
  }
  // ReverseFaces turns the unit cube's faces inward, giving volume −1. RebuildFaces makes them
  // outward again, giving volume 1.
  hex->ReverseFaces();
  hex->Update();
  EXPECT_NEAR(SignedVolume(hex->GetOutput()), -1.0, 1e-12);
  hex->RebuildFaces();
  hex->Update();
  EXPECT_NEAR(SignedVolume(hex->GetOutput()), 1.0, 1e-12);
}

TEST(SectionSolid, TubeSegmentsAreIndependentAndRangeChecked)
{
  MeshChecks::MessageCatcher messages;
  vtkNew<vkiKesitDaire3D> tube;
  EXPECT_EQ(tube->GetNumberOfSides(), 25);
  EXPECT_EQ(tube->GetTip(), 1);
  tube->SetRadius(1.0);
  tube->AddSegment(0, 0, 0, 0, 10, 0);
  const double p1[3] = { 20, 0, 0 };
  const double p2[3] = { 20, 0, 30 };
  tube->AddSegment(p1, p2);
  EXPECT_EQ(tube->GetNumberOfSegments(), 2);
  double a[3], b[3];
  ASSERT_TRUE(tube->GetSegment(1, a, b));
  EXPECT_EQ(a[0], 20);
  EXPECT_EQ(b[2], 30);
  // Index 2 is past the two segments, so the call returns false, reports out of range, and zeroes
  // the outputs: a[0] goes from 20 to 0.
  EXPECT_FALSE(tube->GetSegment(2, a, b));
  EXPECT_EQ(a[0], 0.0);
  EXPECT_TRUE(messages.Contains("out of range"));

  tube->Update();
  vtkPolyData* out = tube->GetOutput();
  EXPECT_TRUE(IsClosedAndConsistent(out));
  // Two separate tubes of lengths 10 and 30, so the volume is the 25-gon area times 40.
  EXPECT_NEAR(SignedVolume(out), PolygonArea(25, 1.0) * 40, 1e-3);
}

TEST(SectionSolid, TubeWithoutTriangulationKeepsTheTubeFiltersStrips)
{
  vtkNew<vkiKesitDaire3D> tube;
  tube->SetRadius(1.0);
  tube->AddSegment(0, 0, 0, 0, 10, 0);
  tube->TriangulateOff();
  tube->Update();
  // TriangulateOff leaves strips in the output; TriangulateOn brings back an all-triangle output.
  EXPECT_GT(tube->GetOutput()->GetNumberOfStrips(), 0);
  EXPECT_FALSE(AllTriangles(tube->GetOutput()));
  // Switching back uses the triangle stage again.
  tube->TriangulateOn();
  tube->Update();
  EXPECT_TRUE(AllTriangles(tube->GetOutput()));
}

TEST(SectionSolid, TubeRadiusStartsInitialisedAndResetEmptiesTheSolid)
{
  MeshChecks::MessageCatcher messages;
  vtkNew<vkiKesitDaire3D> tube;
  tube->AddSegment(0, 0, 0, 0, 10, 0);
  tube->Update();
  double b[6];
  tube->GetOutput()->GetBounds(b);
  // No SetRadius was called, yet the tube has radius 0.5, so a segment along y reaches x = 0.5.
  EXPECT_NEAR(b[1], 0.5, 1e-6);
  // ResetSegments removes every segment; the next Update gives an empty output and reports
  // nothing.
  tube->ResetSegments();
  tube->Update();
  EXPECT_EQ(tube->GetNumberOfSegments(), 0);
  EXPECT_EQ(tube->GetOutput()->GetNumberOfPoints(), 0);
  EXPECT_EQ(tube->GetOutput()->GetNumberOfCells(), 0);
  EXPECT_TRUE(messages.Text().empty()) << messages.Text();
}
