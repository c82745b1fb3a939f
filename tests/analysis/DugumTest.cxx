/*
 * Tests the node class through a fixture that owns one node and one load-case list and frees both
 * in its destructor. Loads go in through a helper that builds a node load, hands it to the node
 * and drops its own reference. The tests cover how loads of the same case and direction merge, and
 * how per-case result records are created, replaced, shared over several nodes and deleted. They
 * also check that loads are summed into those records and that a support is reference counted, and
 * a last test covers the reaction record's accumulate and reset steps.
 */
#include "vkiDugum.h"
#include "vkiSerbestlik.h"
#include "vkiYukCesiti.h"

#include <gtest/gtest.h>

namespace
{
struct DugumFixture : ::testing::Test
{
  vkiDugum* Dugum = vkiDugum::New();
  vkiYukCesiti* Yukler = vkiYukCesiti::New();
  ~DugumFixture() override
  {
    this->Dugum->Delete();
    this->Yukler->Delete();
  }
  // Builds one node load of the given case, direction index and magnitude and passes it to AddYuk
  // by reference; the count of 1 checked before Delete shows the node took no reference to this
  // object.
  void Yuk(int caseId, int yon, double value)
  {
    vkiYukDugum* load = vkiYukDugum::New();
    load->SetYukCesidi(caseId);
    load->SetYon(yon);
    load->SetBuyukluk(value);
    this->Dugum->AddYuk(*load);
    EXPECT_EQ(load->GetReferenceCount(), 1); // the node keeps a copy
    load->Delete();
  }
};

TEST_F(DugumFixture, LoadsMergeBySameCaseAndDirection)
{
  // Two loads of case 0 in direction 2 fold into one entry, so its magnitude is 2 + 3 = 5.
  this->Yuk(0, 2, 2);
  this->Yuk(0, 2, 3);
  ASSERT_EQ(this->Dugum->GetYukler().size(), 1u);
  EXPECT_EQ(this->Dugum->GetYukler()[0]->GetBuyukluk(), 5);
  // A new direction (1) and then a new case (4) each open their own entry, so the list grows from
  // 1 to 3.
  this->Yuk(0, 1, 1);
  this->Yuk(4, 2, 1);
  EXPECT_EQ(this->Dugum->GetYukler().size(), 3u);
}

TEST_F(DugumFixture, ResultRecordsPerCase)
{
  // The fresh load-case list yields records for ids 0 through 8 here, each zeroed, and none for id
  // 9.
  this->Dugum->CreateSonuclar(this->Yukler);
  for (int id = 0; id < 9; ++id)
  {
    ASSERT_NE(this->Dugum->GetSonuc(id), nullptr) << id;
    EXPECT_EQ(this->Dugum->GetSonuc(id)->GetDeplasmanlar()[2], 0);
  }
  EXPECT_EQ(this->Dugum->GetSonuc(9), nullptr);
  // A second creation replaces the records with zeroed ones.
  this->Dugum->GetSonuc(3)->SetDeplasman(2, 1.0);
  this->Dugum->CreateSonuclar(this->Yukler);
  EXPECT_EQ(this->Dugum->GetSonuc(3)->GetDeplasmanlar()[2], 0);
  // After DeleteSonuclar lookups return null, yet GetOrCreateSonuc still makes a record for an id
  // no list holds, such as 42.
  this->Dugum->DeleteSonuclar();
  EXPECT_EQ(this->Dugum->GetSonuc(0), nullptr);
  EXPECT_NE(this->Dugum->GetOrCreateSonuc(42), nullptr);
}

// A list without cases 3..8 but with 20: the records of the old ids the new
// list does not hold keep their values, those it holds come back zeroed.
TEST_F(DugumFixture, RecreatingWithAnotherListKeepsTheOtherIds)
{
  this->Dugum->CreateSonuclar(this->Yukler);
  this->Dugum->GetSonuc(1)->SetDeplasman(0, 2.5);
  this->Dugum->GetSonuc(5)->SetKuvvet(4, -1.25);
  // Id 42 is in neither list, so its record exists only through GetOrCreateSonuc and must survive
  // the second creation.
  this->Dugum->GetOrCreateSonuc(42)->SetDeplasman(3, 7.0);
  vkiYukCesiti* other = vkiYukCesiti::New();
  // Clear empties the list first so that it holds only ids 1, 20 and 0.
  other->Clear();
  other->Add("A", 1);
  other->Add("B", 20);
  other->Add("C", 0);
  this->Dugum->CreateSonuclar(other);
  EXPECT_EQ(this->Dugum->GetSonuc(1)->GetDeplasmanlar()[0], 0);
  ASSERT_NE(this->Dugum->GetSonuc(20), nullptr);
  ASSERT_NE(this->Dugum->GetSonuc(5), nullptr);
  // The stored results are floats; -1.25 and 7.0 are exact in float, so plain equality holds.
  EXPECT_EQ(this->Dugum->GetSonuc(5)->GetKuvvetler()[4], -1.25f);
  EXPECT_EQ(this->Dugum->GetSonuc(42)->GetDeplasmanlar()[3], 7.0f);
  EXPECT_EQ(this->Dugum->GetSonuc(9), nullptr);
  other->Delete();
}

// Records made for many nodes at once: each node has its own, and they
// outlive any other node of the block.
TEST_F(DugumFixture, RecordsMadeTogetherStayApart)
{
  vkiDugum* a = vkiDugum::New();
  vkiDugum* b = vkiDugum::New();
  // The static overload makes the records of all three nodes in one call; the writes of opposite
  // signs through a and b then show each node has its own record.
  vkiDugum::CreateSonuclar({ a, this->Dugum, b }, this->Yukler);
  for (int id = 0; id < 9; ++id)
  {
    ASSERT_NE(a->GetSonuc(id), nullptr) << id;
    a->GetSonuc(id)->SetDeplasman(2, id + 1.0);
    b->GetSonuc(id)->SetDeplasman(2, -(id + 1.0));
  }
  // Freeing node a and dropping this node's records must leave b's values as written, which the
  // loop checks.
  a->Delete();
  this->Dugum->DeleteSonuclar();
  for (int id = 0; id < 9; ++id)
  {
    EXPECT_EQ(b->GetSonuc(id)->GetDeplasmanlar()[2], -(id + 1.0f)) << id;
  }
  EXPECT_EQ(this->Dugum->GetSonuc(0), nullptr);
  b->Delete();
}

TEST_F(DugumFixture, CollectAddsLoadsToTheirCaseOnly)
{
  this->Yuk(0, 2, 1.5);
  this->Yuk(1, 5, -0.25);
  this->Dugum->CreateSonuclar(this->Yukler);
  // CollectYukler runs after CreateSonuclar so the records of cases 0 and 1 exist to receive the
  // sums.
  this->Dugum->CollectYukler();
  const float* case0 = this->Dugum->GetSonuc(0)->GetYuklerDizisi();
  const float* case1 = this->Dugum->GetSonuc(1)->GetYuklerDizisi();
  // Direction index 2 lands in slot 2 and index 5 in slot 5 of the six-entry array; case 2 has no
  // loads and stays all zero.
  const float expected0[6] = { 0, 0, 1.5f, 0, 0, 0 };
  const float expected1[6] = { 0, 0, 0, 0, 0, -0.25f };
  for (int k = 0; k < 6; ++k)
  {
    EXPECT_EQ(case0[k], expected0[k]) << k;
    EXPECT_EQ(case1[k], expected1[k]) << k;
    EXPECT_EQ(this->Dugum->GetSonuc(2)->GetYuklerDizisi()[k], 0) << k;
  }
}

TEST_F(DugumFixture, SupportIsCounted)
{
  vkiSerbestlik* support = vkiSerbestlik::New();
  this->Dugum->SetSerbestlik(support);
  // One reference from New plus one from the node gives 2.
  EXPECT_EQ(support->GetReferenceCount(), 2);
  this->Dugum->SetSerbestlik(support); // the same one again keeps it alive
  EXPECT_EQ(support->GetReferenceCount(), 2);
  // Clearing with null releases the node's reference, back to 1.
  this->Dugum->SetSerbestlik(nullptr);
  EXPECT_EQ(support->GetReferenceCount(), 1);
  this->Dugum->SetSerbestlik(support);
  support->UnRegister(); // the node holds the last reference now
  EXPECT_EQ(this->Dugum->GetSerbestlik()->GetReferenceCount(), 1);
}

TEST(ReaksiyonlarDugum, AppliedLoadsAccumulateAndReset)
{
  // Two AddYukler calls of the same six values sum per slot, so slot 5 reads 6 + 6 = 12;
  // ClearYukler zeroes only the load array and keeps displacements, while Reset also zeroes
  // displacements and forces.
  vkiReaksiyonlarDugum* r = vkiReaksiyonlarDugum::New();
  const double loads[6] = { 1, 2, 3, 4, 5, 6 };
  r->AddYukler(loads);
  r->AddYukler(loads);
  r->SetKuvvet(1, 7);
  r->SetDeplasman(5, 8);
  EXPECT_EQ(r->GetYuklerDizisi()[5], 12);
  r->ClearYukler();
  EXPECT_EQ(r->GetYuklerDizisi()[5], 0);
  EXPECT_EQ(r->GetDeplasmanlar()[5], 8);
  r->Reset();
  EXPECT_EQ(r->GetDeplasmanlar()[5], 0);
  EXPECT_EQ(r->GetKuvvetler()[1], 0);
  // The class name checked is vkiTaban, not the reaction type's own name.
  EXPECT_STREQ(r->GetClassName(), "vkiTaban");
  r->Delete();
}
}
