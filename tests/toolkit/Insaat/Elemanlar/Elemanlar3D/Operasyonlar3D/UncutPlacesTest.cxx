// What the notch and hole cut-outs leave uncut is counted by kind, and by
// why, to the build's counted work (vkfBooleanWork) and to the measured
// account of its batch (vkfBuildAccount), so that whoever built the solids
// can name it: a cut that fails (a body that is not closed, a cutter past
// the coordinate bounds, a hole of a side count the cut-out does not make)
// as failed, with a warning that says why; a cut the spent account leaves
// off as left off, quietly; a cut the counted work refuses as over the
// bound, with its warning. A notch mirrored once is two places,
// a hole and its mirrored copy two, holes apart in one cut one each.
#include "Core/Vtk/vkfBooleanCache.h"
#include "Core/Vtk/vkfBooleanWork.h"
#include "Core/Vtk/vkfBuildAccount.h"
#include "Core/Grafik/vkfTransform.h"
#include "Insaat/Elemanlar/Elemanlar3D/Operasyonlar3D/vkiDelikAc3D.h"
#include "Insaat/Elemanlar/Elemanlar3D/Operasyonlar3D/vkiKertikAc3D.h"
#include "MeshChecks.h"
#include "TestSolids.h"

#include <gtest/gtest.h>

#include <vtkPolyData.h>
#include <vtkSmartPointer.h>

#include <functional>
#include <ostream>
#include <string>

namespace
{
/// A notch at the y = 0 end of a 10 x 200 x 10 member, 3 cm deep.
vtkSmartPointer<vtkPolyDataAlgorithm> Notch(double length, double slope, const char* yon)
{
  auto cut = vtkSmartPointer<vkiKertikAc3D>::New();
  cut->SetSides(0, -1);
  cut->SetInnerHeight(3);
  cut->SetEndHeight(3);
  cut->SetNotchLength(length);
  cut->SetSlopeLength(slope);
  cut->SetYon(yon);
  return cut;
}

/// Holes down through the member, at y = 40, 80, ..., each mirrored as
/// `yon` says, of `sides` sides and radius `radius`.
vtkSmartPointer<vtkPolyDataAlgorithm> Holes(int count, int sides, double radius, const char* yon)
{
  auto cut = vtkSmartPointer<vkiDelikAc3D>::New();
  int down[3] = { 0, 0, -1 };
  for (int i = 0; i < count; ++i)
  {
    if (i > 0)
    {
      cut->AddHole();
    }
    double center[3] = { 2, 40.0 * (i + 1), 10 };
    cut->SetCenter(center);
    cut->SetDirection(down);
    cut->SetRadius(radius);
    cut->SetNumberOfSides(sides);
    cut->ClearYon();
    for (const char* c = yon; *c; ++c)
    {
      cut->AddYon(*c);
    }
  }
  return cut;
}

struct UncutCase
{
  const char* Name;
  bool Open;                 ///< the member without its top face
  std::function<vtkSmartPointer<vtkPolyDataAlgorithm>()> CutOut;
  double Account;            ///< s of the measured account; 0 is spent
  double Budget;             ///< the build's counted work
  vkfUncut::Why Why;
  vkfUncut::Kind Kind;
  int Places;                ///< 0: everything cut
  const char* Warning;       ///< "": none
};

void PrintTo(const UncutCase& c, std::ostream* os)
{
  *os << c.Name;
}

class UncutPlaces : public ::testing::TestWithParam<UncutCase>
{
protected:
  void SetUp() override { vkfBooleanCache::Shared().Clear(); }
  void TearDown() override { vkfBooleanCache::Shared().Clear(); }
};

constexpr double Enough = 1e6;
}

TEST_P(UncutPlaces, AreCountedByKindAndWhy)
{
  const UncutCase& c = GetParam();
  MeshChecks::MessageCatcher messages;
  auto member = c.Open ? TestSolids::OpenBox(-5, 0, 0, 5, 200, 10) : TestSolids::Box(-5, 0, 0, 5, 200, 10);
  vtkSmartPointer<vtkPolyDataAlgorithm> cut = c.CutOut();
  SetInputPolyData(cut, member);
  vkfBuildAccount hesap(c.Account);
  vkfUncut sayilan;
  {
    const vkfBuildAccount::Scope olculur(&hesap);
    const vkfBooleanWork is(c.Budget);
    cut->Update();
    sayilan = is.GetReport().Uncut;
  }
  const vkfUncut beklenen = c.Places > 0 ? vkfUncut::Of(c.Why, c.Kind, c.Places) : vkfUncut();
  EXPECT_TRUE(hesap.GetUncut() == beklenen) << "the account has " << hesap.GetUncut().Total() << " places";
  EXPECT_TRUE(sayilan == beklenen) << "the build has " << sayilan.Total() << " places";
  if (c.Places > 0)
  {
    EXPECT_EQ(cut->GetOutput()->GetNumberOfCells(), member->GetNumberOfCells()) << "the member kept uncut";
  }
  if (*c.Warning)
  {
    EXPECT_TRUE(messages.Contains(c.Warning)) << messages.Text();
  }
  else
  {
    EXPECT_TRUE(messages.Text().empty()) << messages.Text();
  }
}

INSTANTIATE_TEST_SUITE_P(Operasyonlar3D, UncutPlaces,
  ::testing::Values(
    UncutCase{ "NotchCut", false, [] { return Notch(10, 2, "y"); }, Enough, 1e12, vkfUncut::Failed,
      vkfUncut::Notch, 0, "" },
    // An open member: "first operand is not closed", at the notch and its
    // mirror image.
    UncutCase{ "NotchOnAnOpenBody", true, [] { return Notch(10, 2, "y"); }, Enough, 1e12, vkfUncut::Failed,
      vkfUncut::Notch, 2, "notch left uncut: Boolean operation failed" },
    // The notch's bottom reaches 1.2e6 cm along the member.
    UncutCase{ "NotchPastTheBounds", false, [] { return Notch(6e5, 6e5, ""); }, Enough, 1e12, vkfUncut::Failed,
      vkfUncut::Notch, 1, "notch left uncut: coordinates out of range" },
    UncutCase{ "NotchWithTheAccountSpent", false, [] { return Notch(10, 2, "y"); }, 0, 1e12, vkfUncut::LeftOff,
      vkfUncut::Notch, 2, "" },
    UncutCase{ "NotchOverItsCountedWork", false, [] { return Notch(10, 2, "y"); }, Enough, 0, vkfUncut::OverBound,
      vkfUncut::Notch, 2, "notch left uncut: Boolean operation not made: over the counted work" },
    UncutCase{ "HolesCut", false, [] { return Holes(3, 20, 1, "x"); }, Enough, 1e12, vkfUncut::Failed,
      vkfUncut::Hole, 0, "" },
    // Three holes apart are one cut of three places.
    UncutCase{ "HolesOnAnOpenBody", true, [] { return Holes(3, 20, 1, ""); }, Enough, 1e12, vkfUncut::Failed,
      vkfUncut::Hole, 3, "hole left uncut: Boolean operation failed" },
    // A radius of 2e6 cm.
    UncutCase{ "HolePastTheBounds", false, [] { return Holes(1, 20, 2e6, ""); }, Enough, 1e12, vkfUncut::Failed,
      vkfUncut::Hole, 1, "hole left uncut: coordinates out of range" },
    // Two sides: the hole and its mirror image in x are not cut at all.
    UncutCase{ "HoleOfTwoSides", false, [] { return Holes(1, 2, 1, "x"); }, Enough, 1e12, vkfUncut::Failed,
      vkfUncut::Hole, 2, "hole left uncut: 2 sides" },
    UncutCase{ "HolesWithTheAccountSpent", false, [] { return Holes(3, 20, 1, "x"); }, 0, 1e12, vkfUncut::LeftOff,
      vkfUncut::Hole, 6, "" },
    UncutCase{ "HolesOverTheirCountedWork", false, [] { return Holes(3, 20, 1, "x"); }, Enough, 0,
      vkfUncut::OverBound, vkfUncut::Hole, 6, "hole left uncut: Boolean operation not made: over the counted work" }),
  [](const ::testing::TestParamInfo<UncutCase>& info) { return std::string(info.param.Name); });
