// Every kind joins and leaves its owner (a facade) with its links, and its
// destruction leaves no pointer to it behind: not in the owner's list, not
// in its end elements' connected lists, not in the element resting on it.
// Module template elements have no owner: the same steps only change links.
// Run under the sanitizer build, a dangling pointer would be reported here.
#include "ZelvorTestOrtami.h"
#include "ZelvorTurleri.h"

#include <gtest/gtest.h>

using namespace ZelvorTest;

namespace
{
bool Lists(const vkiElemanTaban& e, const vkiElemanTaban* c)
{
  const auto& l = e.GetBagliElemanlar();
  return std::find(l.begin(), l.end(), c) != l.end();
}

class ElemanSahipligi : public ::testing::TestWithParam<const char*>
{
protected:
  void SetUp() override
  {
    this->E = YeniEleman(GetParam()).release();
    this->Post1->SetUcNoktalari(0, 0, 0, 0, 0, 200);
    this->Post2->SetUcNoktalari(200, 0, 0, 200, 0, 200);
    this->E->SetUcNoktalari(0, 0, 100, 200, 0, 100);
    this->E->SetUcElemanlari(this->Post1.get(), this->Post2.get());
    // A brace resting on the element at its start.
    this->Brace->SetUcElemanlari(this->E, nullptr);
    this->Brace->AttachToUcElemanlari();
  }
  void TearDown() override { delete this->E; }

  std::unique_ptr<vkiElemanZelvorBoru> Post1{ vkiElemanZelvorBoru::New() };
  std::unique_ptr<vkiElemanZelvorBoru> Post2{ vkiElemanZelvorBoru::New() };
  std::unique_ptr<vkiElemanZelvorBoru> Brace{ vkiElemanZelvorBoru::New() };
  vkiElemanTaban* E = nullptr;
};

TEST_P(ElemanSahipligi, TemplateElementWithoutOwner)
{
  EXPECT_EQ(this->E->GetModul(), nullptr);
  EXPECT_EQ(this->E->AttachToUcElemanlari(), 1);
  EXPECT_TRUE(Lists(*this->Post1, this->E));
  this->E->DetachFromUcElemanlari();
  EXPECT_FALSE(Lists(*this->Post1, this->E));
  EXPECT_EQ(this->Brace->GetBaslangicUcElemani(), nullptr);
  this->E->AttachToUcElemanlari();
  EXPECT_EQ(this->Brace->GetBaslangicUcElemani(), this->E);
}

TEST_P(ElemanSahipligi, OwnerFollowsAttachDetachAndDestruction)
{
  Sahip sahip;
  this->E->SetModul(&sahip);
  this->E->AttachToUcElemanlari();
  EXPECT_TRUE(sahip.Holds(this->E));
  EXPECT_TRUE(Lists(*this->Post1, this->E));
  EXPECT_TRUE(Lists(*this->Post2, this->E));

  this->E->DetachFromUcElemanlari();
  EXPECT_FALSE(sahip.Holds(this->E));
  EXPECT_FALSE(Lists(*this->Post2, this->E));

  this->E->AttachToUcElemanlari();
  EXPECT_TRUE(sahip.Holds(this->E));
  const vkiElemanTaban* gone = this->E;
  delete this->E;
  this->E = nullptr;
  EXPECT_FALSE(sahip.Holds(gone));
  EXPECT_TRUE(sahip.Liste.empty());
  EXPECT_FALSE(Lists(*this->Post1, gone));
  EXPECT_FALSE(Lists(*this->Post2, gone));
  EXPECT_EQ(this->Brace->GetBaslangicUcElemani(), nullptr);
  // The brace, left on nothing, is rebuilt and shows its support cone.
  this->Brace->SetKesit(Boru(4.8).get());
  this->Brace->SetBoy(50);
  const Olcu o = Olc(*this->Brace);
  EXPECT_GT(o.Bounds[3] - o.Bounds[2], 50);
}

INSTANTIATE_TEST_SUITE_P(Turler, ElemanSahipligi, ::testing::ValuesIn(TumTurler),
  [](const auto& info) { return std::string(info.param); });
}
