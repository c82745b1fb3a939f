// The foot: one element that shows a tube, a centred box or a plate as its
// section and custom plate size say, turns about its start, and answers
// every call that its three parts share without ambiguity.
#include "ZelvorTestOrtami.h"

#include "Zelvor/Elemanlar/vkiElemanZelvorKutu.h"
#include "Zelvor/Elemanlar/vkiElemanZelvorTemel.h"

#include <gtest/gtest.h>

#include <functional>

using namespace ZelvorTest;

namespace
{
const double R = 2.4;
const double Tol = R * (1 - std::cos(Pi / 25)) + 1e-4;

struct Adim
{
  const char* name;
  std::function<void(vkiElemanZelvorTemel&)> change;
  bool custom;
  double bounds[6];
  double tol;
  double hacim;
};

// Each step changes the same foot (100 long, along +y from the origin) and
// the next Update must show the new kind of solid.
TEST(TemelTuru, SwitchesWithSectionAndCustomSize)
{
  auto tube = Boru(4.8);
  auto rect = Dikdortgen(10, 5);
  auto sheet = Sac(5, 60, 3, 0.2);
  const std::vector<Adim> steps = {
    { "tube_section_shows_tube", [&](vkiElemanZelvorTemel& f) { f.SetKesit(tube.get()); },
      false, { -R, R, 0, 100, -R, R }, Tol, Ngon(R) * 100 },
    { "custom_size_shows_plate",
      [](vkiElemanZelvorTemel& f) { f.SetOzelBoyut(5, 60, 0.2, 0, 0); }, true,
      { -30, 30, 0, 100, -R, 5 - R }, 1e-4, 60.0 * 5 * 100 },
    { "deck_section_drops_custom_size", [&](vkiElemanZelvorTemel& f) { f.SetKesit(sheet.get()); },
      false, { -30, 30, 0, 100, -2.5, 2.5 }, 1e-4, 60.0 * 5 * 100 },
    { "rectangle_shows_centred_box", [&](vkiElemanZelvorTemel& f) { f.SetKesit(rect.get()); },
      false, { -2.5, 2.5, 0, 100, -5, 5 }, 1e-4, 10.0 * 5 * 100 },
    { "rectangle_with_custom_size_shows_plate",
      [](vkiElemanZelvorTemel& f) { f.SetOzelBoyut(2, 40, 0.2, 0, 0); }, true,
      { -20, 20, 0, 100, -5, -3 }, 1e-4, 40.0 * 2 * 100 },
    { "tube_keeps_the_custom_size", [&](vkiElemanZelvorTemel& f) { f.SetKesit(tube.get()); },
      true, { -20, 20, 0, 100, -R, 2 - R }, 1e-4, 40.0 * 2 * 100 },
  };
  std::unique_ptr<vkiElemanZelvorTemel> foot(vkiElemanZelvorTemel::New());
  foot->SetMesnetKonisi(false);
  foot->SetBoy(100);
  foot->SetUcNoktalari(0, 0, 0, 0, 100, 0);
  for (const Adim& a : steps)
  {
    SCOPED_TRACE(a.name);
    a.change(*foot);
    EXPECT_EQ(foot->HasCustomSize(), a.custom);
    const Olcu o = Olc(*foot);
    for (int i = 0; i < 6; ++i)
    {
      EXPECT_NEAR(o.Bounds[i], a.bounds[i], a.tol) << "bound " << i;
    }
    EXPECT_NEAR(o.Hacim, a.hacim, 1e-4 * a.hacim);
  }
}

struct DonmeCase
{
  const char* name;
  bool foot; // else a box member
  double bounds[6];
};

class TemelDonmesi : public ::testing::TestWithParam<DonmeCase>
{
};

// A 10 x 4 member from (50, 20, 0) to (50, 120, 0) turned by 90 degrees
// about z: the foot about its start, a box member about its centre.
TEST_P(TemelDonmesi, QuarterTurnAboutZ)
{
  const DonmeCase& c = GetParam();
  auto kesit = Dikdortgen(10, 4);
  std::unique_ptr<vkiElemanTaban> e(c.foot ? static_cast<vkiElemanTaban*>(vkiElemanZelvorTemel::New())
                                           : vkiElemanZelvorKutu::New());
  e->SetMesnetKonisi(false);
  e->SetKesit(kesit.get());
  e->SetBoy(100);
  e->SetUcNoktalari(50, 20, 0, 50, 120, 0);
  e->SetRotationZ(90);
  const Olcu o = Olc(*e);
  for (int i = 0; i < 6; ++i)
  {
    EXPECT_NEAR(o.Bounds[i], c.bounds[i], 1e-3) << "bound " << i;
  }
  EXPECT_EQ(e->GetTotalRotationZ(), 90);
}

INSTANTIATE_TEST_SUITE_P(Donme, TemelDonmesi,
  ::testing::Values(DonmeCase{ "foot_about_its_start", true, { -50, 50, 18, 22, -5, 5 } },
    DonmeCase{ "box_about_its_centre", false, { 0, 100, 68, 72, -5, 5 } }),
  [](const auto& info) { return std::string(info.param.name); });

TEST(TemelParcalari, SharedNamesResolveOnce)
{
  Sahip sahip;
  std::unique_ptr<vkiElemanZelvorTemel> a(vkiElemanZelvorTemel::New());
  std::unique_ptr<vkiElemanZelvorTemel> b(vkiElemanZelvorTemel::New());
  auto tube = Boru(4.8);
  b->SetKesit(tube.get());
  b->SetKertik1(1.5);
  b->SetKertik2(5);
  b->SetOzelBoyut(5, 60, 0.2, 0, 0);
  b->SetModul(&sahip);

  // One owner, whichever part is asked.
  EXPECT_EQ(static_cast<vkiElemanZelvorKutu*>(b.get())->GetModul(), &sahip);
  EXPECT_EQ(static_cast<vkiElemanZelvorBoru*>(b.get())->GetModul(), &sahip);
  EXPECT_EQ(static_cast<vkiElemanZelvorSac*>(b.get())->GetModul(), &sahip);

  // The box part's copy: owner and base, not the slots.
  a->CopyKutu(b.get());
  EXPECT_EQ(a->GetModul(), &sahip);
  EXPECT_EQ(a->GetKesit(), tube.get());
  EXPECT_EQ(a->GetKertik1(), 0);
  // The foot's copy: slots too, never the custom plate size.
  a->CopyTemel(b.get());
  EXPECT_EQ(a->GetKertik1(), 1.5);
  EXPECT_EQ(a->GetKertik2(), 5);
  EXPECT_FALSE(a->HasCustomSize());

  EXPECT_STREQ(a->GetClassName(), vkiElemanZelvorTemel::StaticClassName());
  EXPECT_STREQ(a->GetClassName(), "vkiElemanZelvorTemel");
  vkiElemanTaban* taban = a.get();
  EXPECT_EQ(vkiElemanZelvorTemel::SafeDownCast(taban), a.get());
  EXPECT_NE(vkiElemanZelvorSac::SafeDownCast(taban), nullptr);
  std::unique_ptr<vkiElemanTaban> boru(vkiElemanZelvorBoru::New());
  EXPECT_EQ(vkiElemanZelvorTemel::SafeDownCast(boru.get()), nullptr);
  EXPECT_EQ(vkiElemanZelvorTemel::SafeDownCast(nullptr), nullptr);

  // Name and weight are the sheet's.
  EXPECT_EQ(b->GetName(), "Boru-Yurume Platformu");
  EXPECT_EQ(a->GetName(), "Boru");
  b->SetModul(nullptr);
}
}
