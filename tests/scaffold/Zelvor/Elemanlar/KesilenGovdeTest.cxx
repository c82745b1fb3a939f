// A cut works on the body as it was built, in double precision. The solid
// keeps floats for drawing, and the parts side by side (a tube and its
// support cone) were once joined into floats too: a slotted tube rounded
// to them may cut itself, and the next cut is refused as "first operand
// intersects itself". Slotted tubes of the catalogue's 48 mm section on
// their cone, notched across the start: at 160.5 and 161.5 cm long the
// notch failed so, at 160 cm it did not.
#include "ZelvorTestOrtami.h"

#include "Zelvor/Elemanlar/vkiElemanZelvorBoru.h"

#include "toolkit/Core/Vtk/vkfBooleanCache.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using namespace ZelvorTest;

namespace
{
class YarikliBoruKertigi : public ::testing::TestWithParam<double>
{
protected:
  void TearDown() override { vkfBooleanCache::Shared().Clear(); }
};

TEST_P(YarikliBoruKertigi, IsCutOnTheBodyAsBuilt)
{
  // The catalogue's "Ø48X3": radius 2.4, wall 0.3 cm.
  Sayacli<vkiKesit> kesit(vkiKesit::New());
  kesit->SetKesitCinsi(0);
  kesit->SetYariCap(2.4);
  kesit->SetEtKalinligi(0.3);
  const double boy = GetParam();
  std::unique_ptr<vkiElemanZelvorBoru> boru(vkiElemanZelvorBoru::New());
  boru->SetKesit(kesit.get());
  boru->SetBoy(boy);
  boru->SetUcNoktalari(0, 0, 0, 0, 0, boy);
  boru->SetKertik1(1.5);
  boru->SetKertik2(5);
  boru->AddKertik(vkiKertik{ 0, -1, 1.0, 1.0, 5.0, 0, std::nullopt }, QString());
  vkfBooleanCache::Shared().Clear();
  boru->Update(true);
  const vkfBooleanWork::Report& r = boru->GetKesimRaporu();
  EXPECT_EQ(r.Uncut.Total(), 0) << "no place left uncut, none failed";
  // The four slots, and the notch on the tube and the cone apart from it
  // in one operation.
  EXPECT_EQ(r.Operations, 5);
}

INSTANTIATE_TEST_SUITE_P(Boylar, YarikliBoruKertigi, ::testing::Values(160.0, 160.5, 161.5),
  [](const auto& info) { return "mm" + std::to_string(static_cast<int>(info.param * 10)); });
}
