/*
 * Tests the notch cut-out vkiKertikAc3D. A parameterised suite feeds each NotchCase's body through
 * Apply and checks three things: the removed volume, that the result is closed and consistently
 * oriented, and that no VTK message was raised. Further tests check the placement of a notch at
 * the x = 200 end, a sideless record fed after a real notch, a failed cut on an open body, and the
 * default settings together with how SetYon touches the modification time.
 */
#include "Core/Grafik/vkfTransform.h"
#include "Core/Vtk/vkfBooleanCache.h"
#include "Insaat/Elemanlar/Elemanlar3D/Kesitler3D/vkiKesitDikdortgen3D.h"
#include "Insaat/Elemanlar/Elemanlar3D/Operasyonlar3D/vkiKertikAc3D.h"
#include "MeshChecks.h"
#include "TestSolids.h"

#include <gtest/gtest.h>

#include <vtkNew.h>
#include <vtkPolyData.h>
#include <vtkSmartPointer.h>

#include <functional>
#include <string>

using MeshChecks::IsClosedAndConsistent;
using MeshChecks::SignedVolume;
using TestSolids::Box;

namespace
{
struct Notch
{
  // Passed to SetSides in order; the cases use -1, 0 or 1, where {0, -1} notches the y = 0 end of
  // Member and {1, 0} the x = 200 end of MemberAlongX.
  int sides[2];
  double inner, end, length, slope;
  std::string yon;
};

/// Sets one notch record on `cut` as the element base does, then updates.
vtkSmartPointer<vtkPolyData> Apply(vkiKertikAc3D* cut, const Notch& n)
{
  cut->SetSides(n.sides[0], n.sides[1]);
  cut->SetInnerHeight(n.inner);
  cut->SetEndHeight(n.end);
  cut->SetNotchLength(n.length);
  cut->SetSlopeLength(n.slope);
  cut->SetYon(n.yon);
  cut->Update();
  // The output is deep-copied so that it survives the next Update when the same filter is reused
  // with another record.
  auto out = vtkSmartPointer<vtkPolyData>::New();
  out->DeepCopy(cut->GetOutput());
  return out;
}

/// The generated box member: 10 wide (x -5..5), 200 long (y), 10 high (z).
vtkSmartPointer<vtkPolyData> Member()
{
  vtkNew<vkiKesitDikdortgen3D> box;
  box->SetSize(200, 10, 10);
  return TestSolids::Copy(box);
}

/// A member lying along x from 0 to 200.
vtkSmartPointer<vtkPolyData> MemberAlongX()
{
  return Box(0, -5, 0, 200, 5, 10);
}

struct NotchCase
{
  const char* name;
  // A factory rather than a mesh, so each parameter builds its own fresh body.
  std::function<vtkSmartPointer<vtkPolyData>()> body;
  Notch notch;
  double removed;
};

void PrintTo(const NotchCase& c, std::ostream* os)
{
  *os << c.name;
}

class NotchVolume : public ::testing::TestWithParam<NotchCase>
{
};
}

TEST_P(NotchVolume, RemovesTheExpectedVolumeAndStaysClosed)
{
  const NotchCase& c = GetParam();
  MeshChecks::MessageCatcher messages;
  auto body = c.body();
  vtkNew<vkiKertikAc3D> cut;
  SetInputPolyData(cut, body);
  auto out = Apply(cut, c.notch);
  EXPECT_TRUE(IsClosedAndConsistent(out));
  // The tolerance scales with the body, e.g. 1e-6 * 20000 = 0.02 for Member.
  EXPECT_NEAR(SignedVolume(body) - SignedVolume(out), c.removed, 1e-6 * SignedVolume(body));
  EXPECT_TRUE(messages.Text().empty()) << messages.Text();
}

// Removed cross-sections: a block M long and K high; with a slope N the
// inner face runs from M + N at z = -1 up to M at z = L; with K != L the top
// runs from K at 1 cm outside the end to L at M.
INSTANTIATE_TEST_SUITE_P(Operasyonlar3D, NotchVolume,
  ::testing::Values(NotchCase{ "block_at_the_start", Member, { { 0, -1 }, 3, 3, 10, 0, "" }, 10 * 10 * 3.0 },
    NotchCase{ "yon_y_notches_both_ends", Member, { { 0, -1 }, 3, 3, 10, 0, "y" }, 2 * 10 * 10 * 3.0 },
    NotchCase{ "far_end_in_y", Member, { { 0, 1 }, 3, 3, 10, 0, "" }, 10 * 10 * 3.0 },
    NotchCase{ "yon_x_of_a_full_width_notch_adds_nothing", Member, { { 0, -1 }, 3, 3, 10, 0, "x" },
      10 * 10 * 3.0 },
    NotchCase{ "letters_that_do_not_mirror_cut_nothing_more", Member, { { 0, -1 }, 3, 3, 10, 0, "0q" },
      10 * 10 * 3.0 },
    NotchCase{ "sloped_inner_face", Member, { { 0, -1 }, 3, 3, 10, 4, "" },
      10 * ((10 + 4) * 3.0 - 4 * (16.0 - 1.0) / (2 * 4)) },
    NotchCase{ "sloped_top", Member, { { 0, -1 }, 2, 4, 10, 0, "" }, 10 * (4 * 10.0 - 2.0 / 11 * 120 / 2) },
    NotchCase{ "end_at_xmin", MemberAlongX, { { -1, 0 }, 3, 3, 10, 0, "" }, 10 * 10 * 3.0 },
    NotchCase{ "end_at_xmax", MemberAlongX, { { 1, 0 }, 3, 3, 10, 0, "" }, 10 * 10 * 3.0 },
    NotchCase{ "x_notch_with_its_mirror", MemberAlongX, { { 1, 0 }, 3, 3, 10, 0, "x" }, 2 * 10 * 10 * 3.0 },
    NotchCase{ "no_side_no_notch", Member, { { 0, 0 }, 3, 3, 10, 0, "y" }, 0.0 }),
  [](const ::testing::TestParamInfo<NotchCase>& info) { return std::string(info.param.name); });

TEST(NotchCutOut, FarEndNotchSitsAtXmax)
{
  auto body = MemberAlongX();
  vtkNew<vkiKertikAc3D> cut;
  SetInputPolyData(cut, body);
  // A notch 10 long and 3 high at the x = 200 end, with no mirror.
  auto out = Apply(cut, { { 1, 0 }, 3, 3, 10, 0, "" });
  // Lowest point at x = 200 is now at the notch's top; x = 0 keeps z = 0.
  double lowAtEnd = 1e9, lowAtStart = 1e9;
  // Points are matched by exact x, so only those on the end planes count; a plane with no points
  // leaves 1e9, which fails the checks below.
  for (vtkIdType i = 0; i < out->GetNumberOfPoints(); ++i)
  {
    const double* p = out->GetPoint(i);
    if (p[0] == 200.0)
      lowAtEnd = std::min(lowAtEnd, p[2]);
    if (p[0] == 0.0)
      lowAtStart = std::min(lowAtStart, p[2]);
  }
  EXPECT_NEAR(lowAtEnd, 3.0, 1e-9);
  EXPECT_EQ(lowAtStart, 0.0);
}

TEST(NotchCutOut, ZeroSidesAfterANotchDoNotReuseItsCorners)
{
  vkfBooleanCache::Shared().Clear();
  auto body = Member();
  vtkNew<vkiKertikAc3D> cut;
  SetInputPolyData(cut, body);
  auto notched = Apply(cut, { { 0, -1 }, 3, 3, 10, 0, "y" });
  // Mirrored by "y" at both ends: 2 * 10 wide * 10 long * 3 high = 600.
  ASSERT_NEAR(SignedVolume(body) - SignedVolume(notched), 600.0, 1e-6);
  // The element feeds each result back; a record without sides cuts nothing.
  body->DeepCopy(notched);
  // All-zero record: with sides {0, 0} the output must keep the notched solid's points and volume
  // exactly.
  auto again = Apply(cut, { { 0, 0 }, 0, 0, 0, 0, "" });
  EXPECT_EQ(again->GetNumberOfPoints(), notched->GetNumberOfPoints());
  EXPECT_NEAR(SignedVolume(again), SignedVolume(notched), 1e-9);
}

TEST(NotchCutOut, FailedCutPassesTheUncutBodyThrough)
{
  MeshChecks::MessageCatcher messages;
  // The same extent as Member but open, so the Boolean fails and the output keeps the input's
  // points and cells.
  auto body = TestSolids::OpenBox(-5, 0, 0, 5, 200, 10);
  vtkNew<vkiKertikAc3D> cut;
  SetInputPolyData(cut, body);
  auto out = Apply(cut, { { 0, -1 }, 3, 3, 10, 0, "y" });
  EXPECT_EQ(out->GetNumberOfPoints(), body->GetNumberOfPoints());
  EXPECT_EQ(out->GetNumberOfCells(), body->GetNumberOfCells());
  EXPECT_TRUE(messages.Contains("notch left uncut")) << messages.Text();
}

TEST(NotchCutOut, SettingsStartAsDocumented)
{
  vtkNew<vkiKertikAc3D> cut;
  EXPECT_EQ(cut->GetSides()[0], -1);
  EXPECT_EQ(cut->GetSides()[1], 0);
  EXPECT_EQ(cut->GetEndHeight(), 0.0);
  // A SetYon call that leaves the value unchanged must not bump the MTime, so the pipeline is not
  // made to re-execute; a real change must bump it.
  const vtkMTimeType before = cut->GetMTime();
  cut->SetYon("");
  EXPECT_EQ(cut->GetMTime(), before);
  cut->SetYon("y");
  EXPECT_GT(cut->GetMTime(), before);
  EXPECT_EQ(cut->GetYon(), "y");
}
