// What a scene's first picture paints: each solid's painted area, the most
// its triangles cover from any direction, front and back; and, over the
// diagonal of the scene's bounds squared, a bound on the pixels the camera
// that frames the scene (vtkRenderer::ResetCamera, the main view's first
// camera) paints, whatever direction it keeps.
#include "Eleman/BoyamaIsi.h"
#include "toolkit/Core/Vtk/vkfSpeedyPolyData.h"

#include <gtest/gtest.h>

#include <vtkCamera.h>
#include <vtkCellArray.h>
#include <vtkMatrix4x4.h>
#include <vtkNew.h>
#include <vtkPoints.h>
#include <vtkRenderer.h>
#include <vtkSmartPointer.h>
#include <vtkTransform.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace
{
using Nokta = std::array<double, 3>;

/// A solid of the points and polygons, each point moved by `tasi`.
vtkSmartPointer<vkfSpeedyPolyData> Kati(const std::vector<Nokta>& noktalar,
  const std::vector<std::vector<vtkIdType>>& yuzler, vtkTransform* tasi = nullptr)
{
  vtkNew<vtkPoints> p;
  for (const Nokta& n : noktalar)
  {
    double q[3] = { n[0], n[1], n[2] };
    if (tasi)
    {
      tasi->TransformPoint(q, q);
    }
    p->InsertNextPoint(q);
  }
  vtkNew<vtkCellArray> c;
  for (const auto& y : yuzler)
  {
    c->InsertNextCell(static_cast<vtkIdType>(y.size()), y.data());
  }
  auto k = vtkSmartPointer<vkfSpeedyPolyData>::New();
  k->CopyPointsAndCells(p, c);
  return k;
}

/// A box from (x0, y0, z0) of the sizes, six quads.
vtkSmartPointer<vkfSpeedyPolyData> Kutu(
  double x0, double y0, double z0, double a, double b, double c, vtkTransform* tasi = nullptr)
{
  std::vector<Nokta> n;
  for (int i = 0; i < 8; ++i)
  {
    n.push_back({ x0 + a * (i & 1), y0 + b * ((i >> 1) & 1), z0 + c * ((i >> 2) & 1) });
  }
  return Kati(n, { { 0, 2, 3, 1 }, { 4, 5, 7, 6 }, { 0, 1, 5, 4 }, { 2, 6, 7, 3 }, { 0, 4, 6, 2 }, { 1, 3, 7, 5 } },
    tasi);
}

vtkSmartPointer<vtkTransform> Donme(double derece, double x, double y, double z)
{
  auto t = vtkSmartPointer<vtkTransform>::New();
  t->RotateWXYZ(derece, x, y, z);
  return t;
}

struct AlanCase
{
  const char* name;
  std::function<vtkSmartPointer<vkfSpeedyPolyData>()> solid;
  double painted; // cm^2, by hand
  double surface;
};

void PrintTo(const AlanCase& c, std::ostream* os)
{
  *os << c.name;
}

class PaintedAreaOf : public ::testing::TestWithParam<AlanCase>
{
};

TEST_P(PaintedAreaOf, IsTheLengthOfItsFacesSummedAlongEachAxis)
{
  const AlanCase& c = GetParam();
  auto kati = c.solid();
  // The solids keep their points as floats.
  EXPECT_NEAR(PaintedArea(kati), c.painted, 1e-6 * c.painted);
  EXPECT_NEAR(SurfaceArea(kati), c.surface, 1e-6 * c.surface);
}

INSTANTIATE_TEST_SUITE_P(BoyamaIsi, PaintedAreaOf,
  ::testing::Values(
    // Two faces of 1 across each axis: |(2, 2, 2)| = 2 sqrt(3).
    AlanCase{ "UnitCube", [] { return Kutu(0, 0, 0, 1, 1, 1); }, 2 * std::sqrt(3.0), 6 },
    // Turned 45 degrees about z the four sides each face x and y by
    // sqrt(1/2): |(2 sqrt(2), 2 sqrt(2), 2)| = sqrt(20).
    AlanCase{ "CubeTurnedAboutZ", [] { return Kutu(0, 0, 0, 1, 1, 1, Donme(45, 0, 0, 1)); }, std::sqrt(20.0), 6 },
    // A 2 x 3 x 4 box: |(2 x 12, 2 x 8, 2 x 6)| = sqrt(976).
    AlanCase{ "Box", [] { return Kutu(5, -7, 2, 2, 3, 4); }, std::sqrt(976.0), 52 },
    // One face, seen from one side or the other: once.
    AlanCase{ "OneQuad",
      [] { return Kati({ { 0, 0, 0 }, { 2, 0, 0 }, { 2, 1, 0 }, { 0, 1, 0 } }, { { 0, 1, 2, 3 } }); }, 2, 2 },
    // An L of six points, not convex: its fan from the first point covers
    // it once, 3 cm^2.
    AlanCase{ "LShapedPolygon",
      [] {
        return Kati(
          { { 0, 0, 0 }, { 2, 0, 0 }, { 2, 1, 0 }, { 1, 1, 0 }, { 1, 2, 0 }, { 0, 2, 0 } }, { { 0, 1, 2, 3, 4, 5 } });
      },
      3, 3 },
    // Cells of fewer than three points are drawn as nothing.
    AlanCase{ "CellsOfTwoPoints", [] { return Kati({ { 0, 0, 0 }, { 2, 0, 0 } }, { { 0, 1 } }); }, 0, 0 }),
  [](const auto& info) { return std::string(info.param.name); });

// The view heights squared the scene's triangles cover on the camera that
// VTK's ResetCamera gives their bounds, looking along `yon` (a square view:
// its height spans the view angle).
double IzdusumAlani(const std::vector<vtkSmartPointer<vkfSpeedyPolyData>>& katilar, const double yon[3])
{
  vtkBoundingBox kutu;
  for (const auto& k : katilar)
  {
    kutu.AddBounds(k->GetPoints()->GetBounds());
  }
  double sinir[6];
  kutu.GetBounds(sinir);
  vtkNew<vtkRenderer> r;
  vtkCamera* kamera = r->GetActiveCamera();
  kamera->SetFocalPoint(0, 0, 0);
  kamera->SetPosition(-yon[0], -yon[1], -yon[2]);
  // Any up but the direction itself.
  const bool dikey = std::abs(yon[2]) > 0.9 * std::sqrt(yon[0] * yon[0] + yon[1] * yon[1] + yon[2] * yon[2]);
  kamera->SetViewUp(0, dikey ? 1 : 0, dikey ? 0 : 1);
  r->ResetCamera(sinir);
  vtkMatrix4x4* m = kamera->GetCompositeProjectionTransformMatrix(1.0, -1, 1);
  double alan = 0;
  for (const auto& k : katilar)
  {
    vtkPoints* p = k->GetPoints();
    std::vector<std::array<double, 2>> ekran(p->GetNumberOfPoints());
    for (vtkIdType i = 0; i < p->GetNumberOfPoints(); ++i)
    {
      double q[4] = { 0, 0, 0, 1 };
      p->GetPoint(i, q);
      double s[4];
      m->MultiplyPoint(q, s);
      // Normalised device coordinates span 2 view heights.
      ekran[i] = { 0.5 * s[0] / s[3], 0.5 * s[1] / s[3] };
    }
    vtkCellArray* c = k->GetCells();
    vtkIdType n;
    const vtkIdType* ids;
    for (c->InitTraversal(); c->GetNextCell(n, ids);)
    {
      for (vtkIdType j = 2; j < n; ++j)
      {
        const auto& a = ekran[ids[0]];
        const auto& b = ekran[ids[j - 1]];
        const auto& d = ekran[ids[j]];
        alan += 0.5 * std::abs((b[0] - a[0]) * (d[1] - a[1]) - (d[0] - a[0]) * (b[1] - a[1]));
      }
    }
  }
  return alan;
}

struct SahneCase
{
  const char* name;
  std::function<std::vector<vtkSmartPointer<vkfSpeedyPolyData>>()> solids;
  // The least share of the bound the best-placed direction paints: the
  // bound is no idle figure.
  double tightest;
};

void PrintTo(const SahneCase& c, std::ostream* os)
{
  *os << c.name;
}

class FirstPictureOf : public ::testing::TestWithParam<SahneCase>
{
};

TEST_P(FirstPictureOf, PaintsNoMoreThanTheBoundFromAnyDirection)
{
  const SahneCase& c = GetParam();
  const auto katilar = c.solids();
  vkiBoyama boyama;
  for (const auto& k : katilar)
  {
    boyama.Add(k);
  }
  const double sinir = boyama.GetGorunumKaresi();
  double enCok = 0;
  const double yonler[][3] = { { 0, 0, -1 }, { 0, 0, 1 }, { 1, 0, 0 }, { 0, -1, 0 }, { 1, 1, -1 }, { -0.3, 0.8, 0.5 },
    { 0.9, -0.1, 0.4 } };
  for (const auto& yon : yonler)
  {
    const double alan = IzdusumAlani(katilar, yon);
    EXPECT_LE(alan, sinir) << "looking along " << yon[0] << ", " << yon[1] << ", " << yon[2];
    enCok = std::max(enCok, alan);
  }
  EXPECT_GE(enCok, c.tightest * sinir);
}

INSTANTIATE_TEST_SUITE_P(BoyamaIsi, FirstPictureOf,
  ::testing::Values(
    // A plate of 100 x 100 seen face on paints 2 x 10,000 cm^2 at the
    // scene's centre, 273 cm from the camera, where a view height spans
    // 146.4 cm: 0.93 view heights squared, of a bound of 1.70.
    SahneCase{ "APlate",
      [] { return std::vector<vtkSmartPointer<vkfSpeedyPolyData>>{ Kutu(0, 0, 0, 100, 100, 0.01) }; }, 0.5 },
    // A tower of plates one over the other, each nearer the camera than
    // the one below.
    SahneCase{ "PlatesStacked",
      [] {
        std::vector<vtkSmartPointer<vkfSpeedyPolyData>> v;
        for (int i = 0; i < 20; ++i)
        {
          v.push_back(Kutu(0, 0, 10.0 * i, 100, 100, 0.01));
        }
        return v;
      },
      0.4 },
    // A plate on the end of a needle 10 m long: the plate lies where the
    // scene's bounding sphere comes nearest the camera looking down it,
    // and faces it: the bound itself, up to the needle's width.
    SahneCase{ "APlateAtTheNearestPoint",
      [] {
        return std::vector<vtkSmartPointer<vkfSpeedyPolyData>>{ Kutu(0, 0, 0, 100, 100, 0.01),
          Kutu(50, 50, -1000, 0.01, 0.01, 1000) };
      },
      0.99 },
    // Boxes turned every way, in a row.
    SahneCase{ "TurnedBoxes",
      [] {
        std::vector<vtkSmartPointer<vkfSpeedyPolyData>> v;
        for (int i = 0; i < 12; ++i)
        {
          v.push_back(Kutu(30.0 * i, 0, 0, 20, 5, 60, Donme(17.0 * i, 1, 2, 3)));
        }
        return v;
      },
      0.1 }),
  [](const auto& info) { return std::string(info.param.name); });

// A scene of no size paints nothing; a solid without points adds nothing,
// not even to the bounds.
TEST(BoyamaIsi, NothingToFrameIsNothingPainted)
{
  EXPECT_EQ(ViewSquares(100, 0), 0.0);
  vkiBoyama bos;
  bos.Add(vtkSmartPointer<vkfSpeedyPolyData>::New());
  EXPECT_EQ(bos.GetAlan(), 0.0);
  EXPECT_FALSE(bos.GetKutu().IsValid());
  EXPECT_EQ(bos.GetGorunumKaresi(), 0.0);
}
}
