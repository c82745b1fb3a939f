// Removing a member, a flange or an anchor from the module, or dropping the
// foot-panel plates in a rebuild, unlinks both sides: what held the element
// forgets it, and the element's neighbours keep no pointer to it. Under the
// sanitizer build a freed pointer left behind fails these tests.
#include "KatalogFixture.h"

#include "Proje/KesitKaydi.h"
#include "Proje/vkiGenelNesneler.h"
#include "Zelvor/Elemanlar/vkiElemanZelvorAnkraj.h"
#include "Zelvor/Elemanlar/vkiElemanZelvorFlans.h"
#include "Zelvor/Elemanlar/vkiElemanZelvorTemel.h"
#include "Zelvor/Modul/ZelvorModulu.h"

#include <algorithm>
#include <array>
#include <memory>
#include <vector>

namespace
{
using vkiElemanlarZelvor::ZelvorModulu;

bool Tutar(const std::vector<vkiElemanTaban*>& liste, const vkiElemanTaban* e)
{
  return std::find(liste.begin(), liste.end(), e) != liste.end();
}

/// A module with levels at 100 and 150, a ledger along y at x = 0 on the
/// level at 100 and a connection point on it at y = 50.
class ModulSilme : public KatalogFixture
{
protected:
  std::unique_ptr<ZelvorModulu> M;
  vkiElemanZelvorTemel* Kiris = nullptr;
  vkiElemanZelvorFlans* Nokta = nullptr;

  void SetUp() override
  {
    KatalogFixture::SetUp();
    this->M.reset(ZelvorModulu::New());
    this->M->SetSectionRecord(gKesitler.at(1));
    this->M->Rebuild(false);
    ASSERT_TRUE(this->M->AddConnectionLevel(100));
    ASSERT_TRUE(this->M->AddConnectionLevel(150));
    this->Kiris = this->M->AddMember(gKesitler.at(1), this->Flans(0, 0), this->Flans(0, 3), 3);
    this->Nokta = vkiElemanZelvorFlans::New();
    const double a[3] = { 0, 49.5, 100 }, b[3] = { 0, 50.5, 100 };
    this->Nokta->SetUclar(a, b);
    this->Nokta->SetUcElemanlari(this->Kiris, nullptr);
    this->Kiris->AddBagliEleman(this->Nokta);
    this->M->AddFlange(this->Nokta);
  }
  void TearDown() override
  {
    this->M.reset();
    KatalogFixture::TearDown();
  }
  vkiElemanZelvorFlans* Flans(int seviye, int ayak) const
  {
    return this->M->GetConnectionFlanges()[seviye * 4 + ayak];
  }
};

TEST_F(ModulSilme, AFlangeAMemberEndsAtGoesOnceTheMemberIsGone)
{
  // A member from the connection point to the flange on foot 1 at 100.
  vkiElemanZelvorTemel* enine = this->M->AddMember(gKesitler.at(1), this->Nokta, this->Flans(0, 1), 3);
  ASSERT_TRUE(Tutar(this->Nokta->GetBagliElemanlar(), enine));
  this->M->RemoveMember(enine);
  EXPECT_TRUE(this->Nokta->GetBagliElemanlar().empty()) << "no freed member in the flange's list";
  EXPECT_TRUE(this->Flans(0, 1)->GetBagliElemanlar().empty());
  EXPECT_EQ(this->Nokta->GetBaslangicUcElemani(), this->Kiris);

  this->M->RemoveFlange(this->Nokta);
  EXPECT_TRUE(this->M->GetOtherFlanges().empty());
  EXPECT_FALSE(Tutar(this->Kiris->GetBagliElemanlar(), this->Nokta)) << "the ledger forgets its connection point";
  // The ledger now carries nothing and goes too.
  this->M->RemoveMember(this->Kiris);
  EXPECT_TRUE(this->M->GetMembers().empty());
  EXPECT_TRUE(this->Flans(0, 0)->GetBagliElemanlar().empty());
  EXPECT_TRUE(this->Flans(0, 3)->GetBagliElemanlar().empty());
  this->M->Rebuild(false); // walks the members and flanges again
}

TEST_F(ModulSilme, AnAnchorLeavesItsFlange)
{
  vkiElemanZelvorAnkraj* a = this->M->AddAnchorOnFlange(this->Flans(1, 0), 1);
  vkiElemanZelvorAnkraj* b = this->M->AddAnchor(
    std::array<double, 3>{ { -30, 50, 100 } }.data(), std::array<double, 3>{ { 0, 50, 100 } }.data(), this->Nokta, 1);
  ASSERT_TRUE(Tutar(this->Flans(1, 0)->GetBagliElemanlar(), a));
  this->M->RemoveAnchor(a);
  this->M->RemoveAnchor(b);
  EXPECT_FALSE(this->M->HasAnchors());
  EXPECT_TRUE(this->Flans(1, 0)->GetBagliElemanlar().empty());
  EXPECT_TRUE(this->Nokta->GetBagliElemanlar().empty());
  EXPECT_FALSE(this->M->IsConnectionLevelUsed(150));
  this->M->Rebuild(false); // sizes the anchors that are left: none
}

TEST_F(ModulSilme, PlatesARebuildDropsLeaveTheirMembers)
{
  vkiElemanZelvorTemel* karsi = this->M->AddMember(gKesitler.at(1), this->Flans(0, 1), this->Flans(0, 2), 3);
  this->M->SetPlateSectionRecord(gKesitler.at(2));
  this->M->SetFootPanels(this->Kiris, karsi);
  this->M->Rebuild(false);
  const std::vector<vkiElemanZelvorTemel*> saclar = this->M->GetFootPanelPlates();
  ASSERT_FALSE(saclar.empty());
  ASSERT_TRUE(Tutar(karsi->GetBagliElemanlar(), saclar.front()));
  this->M->SetFootPanels(nullptr, nullptr);
  this->M->Rebuild(false);
  EXPECT_TRUE(this->M->GetFootPanelPlates().empty());
  EXPECT_TRUE(karsi->GetBagliElemanlar().empty());
  EXPECT_EQ(this->Kiris->GetBagliElemanlar(), std::vector<vkiElemanTaban*>{ this->Nokta });
  // With the plates gone the members have nothing on them but the point.
  this->M->RemoveMember(karsi);
  EXPECT_EQ(this->M->GetMembers().size(), 1u);
}

TEST_F(ModulSilme, RemovingAFootPanelMemberTakesThePlatesAlong)
{
  vkiElemanZelvorTemel* karsi = this->M->AddMember(gKesitler.at(1), this->Flans(0, 1), this->Flans(0, 2), 3);
  this->M->SetPlateSectionRecord(gKesitler.at(2));
  this->M->SetFootPanels(this->Kiris, karsi);
  this->M->Rebuild(false);
  ASSERT_FALSE(this->M->GetFootPanelPlates().empty());
  this->M->RemoveMember(karsi);
  EXPECT_TRUE(this->M->GetFootPanelPlates().empty());
  EXPECT_EQ(this->M->GetFootPanel(0), nullptr);
  EXPECT_EQ(this->Kiris->GetBagliElemanlar(), std::vector<vkiElemanTaban*>{ this->Nokta });
  this->M->Rebuild(false);
}

// The plates go at every rebuild: a pair that names one of them would lay
// the next plates from freed memory. Neither may a foot, a flange or an
// element of no module be a panel: those leave without the pair's knowing.
TEST_F(ModulSilme, OnlyMembersAndAnchorsBecomeAFootPanelPair)
{
  vkiElemanZelvorTemel* karsi = this->M->AddMember(gKesitler.at(1), this->Flans(0, 1), this->Flans(0, 2), 3);
  this->M->SetPlateSectionRecord(gKesitler.at(2));
  ASSERT_TRUE(this->M->SetFootPanels(this->Kiris, karsi));
  this->M->Rebuild(false);
  const std::vector<vkiElemanZelvorTemel*> saclar = this->M->GetFootPanelPlates();
  ASSERT_GE(saclar.size(), 2u);
  const std::unique_ptr<vkiElemanZelvorTemel> yabanci(vkiElemanZelvorTemel::New());
  const std::pair<vkiElemanTaban*, vkiElemanTaban*> reddedilen[] = { { saclar[0], saclar[1] },
    { this->Kiris, saclar[0] }, { saclar[1], karsi }, { this->M->GetFeet()[0], this->M->GetFeet()[1] },
    { this->Nokta, karsi }, { this->Kiris, yabanci.get() } };
  for (const auto& [a, b] : reddedilen)
  {
    EXPECT_FALSE(this->M->SetFootPanels(a, b));
    EXPECT_EQ(this->M->GetFootPanel(0), this->Kiris) << "the pair stays as it was";
    EXPECT_EQ(this->M->GetFootPanel(1), karsi);
  }
  this->M->Rebuild(false); // lays the plates again from the members
  EXPECT_EQ(this->M->GetFootPanelPlates().size(), saclar.size());
  EXPECT_TRUE(this->M->SetFootPanels(nullptr, nullptr));
  this->M->Rebuild(false);
  EXPECT_TRUE(this->M->GetFootPanelPlates().empty());
}

// The plates are laid anew at every rebuild: a custom plate 1/1000 cm wide
// would lay a thousand plates for every centimetre of the members. More
// than a panel may have (1,000) are not laid at all.
TEST_F(ModulSilme, AFootPanelOfTinyPlatesLaysNone)
{
  vkiElemanZelvorTemel* karsi = this->M->AddMember(gKesitler.at(1), this->Flans(0, 1), this->Flans(0, 2), 3);
  this->M->SetPlateSectionRecord(gKesitler.at(1)); // no U section: the custom size counts
  ASSERT_TRUE(this->M->SetFootPanels(this->Kiris, karsi));
  const double genis[5] = { 5, 40, 0.2, 0, 0 };
  this->M->SetPlateSize(genis);
  this->M->Rebuild(false);
  EXPECT_FALSE(this->M->GetFootPanelPlates().empty());
  const double ince[5] = { 5, 0.001, 0.2, 0, 0 };
  this->M->SetPlateSize(ince);
  this->M->Rebuild(false);
  EXPECT_TRUE(this->M->GetFootPanelPlates().empty());
  EXPECT_EQ(this->M->GetFootPanel(0), this->Kiris) << "the pair stays; a wider plate lays again";
}

TEST_F(ModulSilme, RemovingAFootPanelAnchorTakesThePlatesAlong)
{
  // Two anchors hung at 150 on the posts at x = 0 lie level, 200 apart,
  // each long enough for plates.
  this->M->SetWallDistance(200);
  vkiElemanZelvorAnkraj* a = this->M->AddAnchorOnFlange(this->Flans(1, 0), 1);
  vkiElemanZelvorAnkraj* b = this->M->AddAnchorOnFlange(this->Flans(1, 3), 1);
  this->M->SetPlateSectionRecord(gKesitler.at(2));
  this->M->SetFootPanels(a, b);
  this->M->Rebuild(false);
  ASSERT_FALSE(this->M->GetFootPanelPlates().empty());
  this->M->RemoveAnchor(a);
  EXPECT_EQ(this->M->GetFootPanel(0), nullptr) << "no freed anchor left as a foot-panel member";
  EXPECT_EQ(this->M->GetFootPanel(1), nullptr);
  EXPECT_TRUE(this->M->GetFootPanelPlates().empty());
  EXPECT_TRUE(b->GetBagliElemanlar().empty());
  this->M->Rebuild(false); // would lay plates from the freed anchor
  EXPECT_TRUE(this->M->GetFootPanelPlates().empty());
}
}
