/*
 * Checks that Update rebuilds or re-places a member's solid only when its stamps call for it, and
 * counts BuildSolid and ApplyTransform runs on a test box to show it. Each parameterised case
 * makes one change after the fixture's first Update, then checks the counts, bounds, colour and
 * pending rotation after the next Update. Freezing keeps the old solid, and changes made while
 * frozen count as built until the model stamp is marked. Other tests cover the folding of rotation
 * into the total, a missing section, weight and the support cone.
 */
#include "TestElemanlari.h"

#include "toolkit/Core/Vtk/vkfBooleanCache.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace
{
struct UpdateCase
{
  const char* name;
  // Runs on the member and its section after the fixture's first Update and before the measured
  // one.
  std::function<void(TestKutu&, vkiKesit&)> change;
  int builds;     // BuildSolid runs in the next Update
  int placements; // ApplyTransform runs in the next Update
  // Expected bounds after the next Update, in the GetBounds order xmin, xmax, ymin, ymax, zmin,
  // zmax.
  double bounds[6];
};

// A 10 high, 4 wide box member of 200 cm, standing along +y from the
// origin (its generated pose), brought up to date once.
class ElemanGuncelleme : public ::testing::TestWithParam<UpdateCase>
{
protected:
  void SetUp() override
  {
    this->E->SetColor(0.2, 0.4, 0.6);
    // After this Update, Builds and Placements are both 1, which is the baseline each case
    // measures from.
    this->E->Update(true);
  }
  // Declared first so that it is built before Kesit and E are copied from it; members are
  // initialised in declaration order.
  KutuSahibi Kutu{ 0, 0, 0, 0, 200, 0 };
  vkiKesit* Kesit = Kutu.Kesit;
  TestKutu* E = Kutu.E;
};

TEST_F(ElemanGuncelleme, FirstUpdateBuildsAndPlacesOnce)
{
  EXPECT_EQ(this->E->Builds, 1);
  EXPECT_EQ(this->E->Placements, 1);
  EXPECT_GT(this->E->GetSolid()->GetPoints()->GetNumberOfPoints(), 0);
}

TEST_P(ElemanGuncelleme, OnlyWhatTheStampsAskFor)
{
  const UpdateCase& c = GetParam();
  // The counts are read after the change because the change itself may call Update, as the frozen
  // cases do.
  c.change(*this->E, *this->Kesit);
  const int builds = this->E->Builds;
  const int placements = this->E->Placements;
  this->E->Update(true);
  EXPECT_EQ(this->E->Builds - builds, c.builds);
  EXPECT_EQ(this->E->Placements - placements, c.placements);
  double b[6];
  this->E->GetBounds(b);
  for (int i = 0; i < 6; ++i)
  {
    EXPECT_NEAR(b[i], c.bounds[i], 1e-4) << "bound " << i;
  }
  const double* rgb = this->E->GetColor();
  EXPECT_EQ(rgb[0], 0.2);
  EXPECT_EQ(rgb[1], 0.4);
  EXPECT_EQ(rgb[2], 0.6);
  // Each case checks this too, because a rotation is pending only until the Update that applies
  // it.
  EXPECT_EQ(this->E->GetRotationZ(), 0) << "no rotation left pending";
}

INSTANTIATE_TEST_SUITE_P(Stamps, ElemanGuncelleme,
  ::testing::Values(
    UpdateCase{ "nothing_changed", [](TestKutu&, vkiKesit&) {}, 0, 0, { -2, 2, 0, 200, 0, 10 } },
    // A turn about the bounds' centre only re-places the solid.
    UpdateCase{ "rotation_replaces",
      [](TestKutu& e, vkiKesit&) { e.SetRotationZ(90); }, 0, 1,
      { -100, 100, 98, 102, 0, 10 } },
    UpdateCase{ "points_replace",
      [](TestKutu& e, vkiKesit&) { e.SetUcNoktalari(0, 0, 0, 200, 0, 0); }, 0, 1,
      { 0, 200, -2, 2, 0, 10 } },
    UpdateCase{ "quiet_points_wait",
      [](TestKutu& e, vkiKesit&) { e.SetUcNoktalari(0, 0, 0, 200, 0, 0, true); }, 0, 0,
      { -2, 2, 0, 200, 0, 10 } },
    UpdateCase{ "length_rebuilds_and_places",
      [](TestKutu& e, vkiKesit&) { e.SetBoy(100); }, 1, 1, { -2, 2, 0, 100, 0, 10 } },
    UpdateCase{ "section_dimensions_rebuild",
      [](TestKutu&, vkiKesit& k) { k.SetParametre0(20); }, 1, 1, { -2, 2, 0, 200, 0, 20 } },
    UpdateCase{ "frozen_keeps_the_old_solid",
      [](TestKutu& e, vkiKesit&) {
        e.SetKilitli(true);
        e.SetBoy(100);
      },
      0, 0, { -2, 2, 0, 200, 0, 10 } },
    // Changes made while frozen count as built: unfreezing alone builds nothing.
    UpdateCase{ "unfrozen_waits_for_the_model_stamp",
      [](TestKutu& e, vkiKesit&) {
        e.SetKilitli(true);
        e.SetBoy(100);
        e.Update(true);
        e.SetKilitli(false);
      },
      0, 0, { -2, 2, 0, 200, 0, 10 } },
    UpdateCase{ "unfrozen_and_marked_rebuilds",
      [](TestKutu& e, vkiKesit&) {
        e.SetKilitli(true);
        e.SetBoy(100);
        e.Update(true);
        e.SetKilitli(false);
        e.GetModelTime().Modified();
      },
      1, 1, { -2, 2, 0, 100, 0, 10 } }),
  [](const ::testing::TestParamInfo<UpdateCase>& info) { return std::string(info.param.name); });

TEST_F(ElemanGuncelleme, RotationFoldsIntoTheTotalAndARebuildStartsOver)
{
  this->E->SetRotationZ(90);
  this->E->Update(true);
  EXPECT_EQ(this->E->GetTotalRotationZ(), 90);
  // Once the turn is applied it moves into the total and the pending rotation goes back to 0.
  EXPECT_EQ(this->E->GetRotationZ(), 0);
  this->E->SetBoy(150);
  this->E->Update(true);
  EXPECT_EQ(this->E->GetTotalRotationZ(), 0) << "a new solid is in its generated pose";
}

TEST_F(ElemanGuncelleme, WithoutSectionTheSolidIsEmptyAndNothingCrashes)
{
  // With no section there is nothing to build, so Builds stays the same and the solid is left
  // empty.
  this->E->SetKesit(nullptr);
  const int builds = this->E->Builds;
  this->E->Update(true);
  EXPECT_EQ(this->E->Builds, builds);
  EXPECT_EQ(this->E->GetSolid()->GetPoints()->GetNumberOfPoints(), 0);
  EXPECT_EQ(this->E->GetAgirlik(), 0);
}

TEST_F(ElemanGuncelleme, WeightNeedsBothSectionAndMaterial)
{
  EXPECT_EQ(this->E->GetAgirlik(), 0) << "no material";
  vkiMalzeme* celik = vkiMalzeme::New();
  celik->SetAgirlik(7.849);
  this->E->SetMalzeme(celik);
  celik->UnRegister();
  // 10 x 4 cm = 40 cm², 200 cm of steel at 7.849 t/m³.
  EXPECT_NEAR(this->E->GetAgirlik(), 40e-4 * 7.849 * 2.0 * 1000.0, 1e-9);
}

TEST_F(ElemanGuncelleme, SupportConeComesAndGoesWithoutABoolean)
{
  TestKutu other;
  // other needs only a section to act as an end member for the cone test.
  other.SetKesit(this->Kesit);
  this->E->SetMesnetKonisi(true);
  const auto before = vkfBooleanCache::Shared().GetStatistics();
  this->E->Update(true);
  double b[6];
  this->E->GetBounds(b);
  // Six-sided cone of radius 15 and height 30 before the start, 1.5 cm away
  // from it, on the axis of the box (5 cm up): its lowest corner is
  // 15 sin 60° below the axis.
  EXPECT_NEAR(b[2], -31.5, 1e-4);
  EXPECT_NEAR(b[4], 5 - 15 * std::sqrt(3.0) / 2, 1e-4);
  this->E->SetUcElemanlari(&other, nullptr);
  this->E->Update(true);
  this->E->GetBounds(b);
  // With a start end member set the cone is left out, and removing that member brings it back.
  EXPECT_NEAR(b[2], 0, 1e-4) << "resting on something: no cone";
  this->E->RemoveUcEleman(&other);
  this->E->Update(true);
  this->E->GetBounds(b);
  EXPECT_NEAR(b[2], -31.5, 1e-4);
  const auto after = vkfBooleanCache::Shared().GetStatistics();
  // The cone is added and removed without any Boolean operation, so the shared cache has no more
  // lookups than before.
  EXPECT_EQ(after.Hits + after.Misses, before.Hits + before.Misses);
}
}
