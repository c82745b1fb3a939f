// Cuts on a body of closed parts side by side (a tread reaching into a
// stringer): each cut works on the parts whose bounds meet it, one Boolean
// operation for each group of them that lie apart, and leaves the others
// as they are; the parts stay closed, and a cut that fails on any of them
// leaves the whole body as it was.
#include "Core/Grafik/vkfTransform.h"
#include "Core/Vtk/vkfBooleanCache.h"
#include "Core/Vtk/vkfBooleanFilter.h"
#include "Core/Vtk/vkfBooleanWork.h"
#include "Core/Vtk/vkfSolidParts.h"
#include "Insaat/Elemanlar/Elemanlar3D/Operasyonlar3D/vkiDelikAc3D.h"
#include "Insaat/Elemanlar/Elemanlar3D/Operasyonlar3D/vkiKertikAc3D.h"
#include "MeshChecks.h"
#include "TestSolids.h"

#include <gtest/gtest.h>

#include <vtkNew.h>
#include <vtkPoints.h>
#include <vtkPolyData.h>

#include <algorithm>
#include <vector>

using MeshChecks::IsClosedAndConsistent;
using MeshChecks::SignedVolume;
using TestSolids::Box;
using TestSolids::PolygonArea;

namespace
{
/// A stringer 10 wide and 15 high, x 0 to 10, y 0 to 100, z -7.5 to 7.5;
/// a tread 4 thick reaching 5 cm into it, x 5 to 70, y 10 to 30; and a
/// second stringer apart, x 80 to 90.
vtkSmartPointer<vtkPolyData> Flight(bool openTread = false)
{
  auto body = vtkSmartPointer<vtkPolyData>::New();
  AppendPolyDataShifted(body, Box(0, 0, -7.5, 10, 100, 7.5));
  AppendPolyDataShifted(body, openTread ? TestSolids::OpenBox(5, 10, -2, 70, 30, 2) : Box(5, 10, -2, 70, 30, 2));
  AppendPolyDataShifted(body, Box(80, 0, -7.5, 90, 100, 7.5));
  return body;
}
const double Stringer = 10.0 * 100 * 15;
const double Tread = 65.0 * 20 * 4;

struct Kesim
{
  vtkSmartPointer<vtkPolyData> Body;
  long long Operations;
};

/// A vertical hole of radius 2 (20 sides) at (x, y), down through the body,
/// with the Boolean operations it took.
Kesim Hole(vtkPolyData* body, double x, double y)
{
  vkfBooleanWork hesap(1e12);
  vtkNew<vkiDelikAc3D> cut;
  SetInputPolyData(cut, body);
  const double center[3] = { x, y, 7.5 };
  const int down[3] = { 0, 0, -1 };
  cut->SetCenter(center);
  cut->SetDirection(down);
  cut->SetRadius(2);
  cut->Update();
  auto out = vtkSmartPointer<vtkPolyData>::New();
  out->DeepCopy(cut->GetOutput());
  return { out, hesap.GetReport().Operations };
}

/// The body's parts, from the least x on (a cut's pieces take the place of
/// its first part), are closed and enclose these volumes, but for the
/// rounding of points to float.
void ExpectParts(vtkPolyData* body, const std::vector<double>& volumes)
{
  auto parts = vkfSolidParts(body);
  std::sort(parts.begin(), parts.end(),
    [](vtkPolyData* a, vtkPolyData* b) { return a->GetBounds()[0] < b->GetBounds()[0]; });
  ASSERT_EQ(parts.size(), volumes.size());
  for (std::size_t i = 0; i < parts.size(); ++i)
  {
    EXPECT_TRUE(IsClosedAndConsistent(parts[i]));
    EXPECT_NEAR(SignedVolume(parts[i]), volumes[i], 1e-6 * volumes[i]) << "part " << i;
  }
}

class PartCut : public ::testing::Test
{
protected:
  void SetUp() override { vkfBooleanCache::Shared().Clear(); }
  void TearDown() override { vkfBooleanCache::Shared().Clear(); }
};
}

// A hole in the tread alone: one operation on the tread; the stringers keep
// their 8 corners each and come through unchanged.
TEST_F(PartCut, ACutWorksOnThePartsItMeetsAndLeavesTheOthers)
{
  auto body = Flight();
  const Kesim k = Hole(body, 40, 20);
  EXPECT_EQ(k.Operations, 1);
  ExpectParts(k.Body, { Stringer, Tread - PolygonArea(20, 2) * 4, Stringer });
  EXPECT_EQ(vkfSolidParts(k.Body)[0]->GetNumberOfPoints(), 8);
  EXPECT_EQ(k.Body->GetPoints()->GetDataType(), VTK_DOUBLE) << "the next cut works on the points as cut";
}

// Where the tread reaches into the stringer the hole meets both, which
// overlap: each is cut in an operation of its own, and both lose the bore.
TEST_F(PartCut, OverlappingPartsAreCutEachInAnOperationOfItsOwn)
{
  auto body = Flight();
  const Kesim k = Hole(body, 7.5, 20);
  EXPECT_EQ(k.Operations, 2);
  const double bore = PolygonArea(20, 2);
  ExpectParts(k.Body, { Stringer - bore * 15, Tread - bore * 4, Stringer });
}

// A notch across the flight's start meets both stringers, which lie apart:
// one operation cuts them both; the tread, beyond its reach, is left.
TEST_F(PartCut, PartsApartThatACutMeetsShareOneOperation)
{
  auto body = Flight();
  vkfBooleanWork hesap(1e12);
  vtkNew<vkiKertikAc3D> cut;
  SetInputPolyData(cut, body);
  cut->SetSides(0, -1);
  cut->SetEndHeight(20);
  cut->SetInnerHeight(20);
  cut->SetNotchLength(5);
  cut->Update();
  EXPECT_EQ(hesap.GetReport().Operations, 1);
  // 1 cm below the middle up: 10 x 5 x 8.5 from each.
  ExpectParts(cut->GetOutput(), { Stringer - 425, Tread, Stringer - 425 });
}

// A tread that is no closed solid fails its operation: the stringer, cut
// in an operation of its own, keeps no half of the cut either.
TEST_F(PartCut, ACutThatFailsOnOnePartLeavesTheWholeBodyAsItWas)
{
  MeshChecks::MessageCatcher messages;
  auto body = Flight(true);
  const Kesim k = Hole(body, 7.5, 20);
  EXPECT_EQ(k.Body->GetNumberOfPoints(), body->GetNumberOfPoints());
  EXPECT_EQ(k.Body->GetNumberOfPolys(), body->GetNumberOfPolys());
  EXPECT_NE(messages.Text().find("hole left uncut"), std::string::npos) << messages.Text();
}
