/*
 * Checks the two-way links between scaffold elements: each element's start and end element, and
 * the connected list of the elements resting on it. A Graph of TestKutu objects sets up the same
 * shape for each case, the case changes it by detaching, attaching, transferring, removing or
 * deleting, and ExpectConsistent checks before and after that attached pairs are listed both ways
 * and nothing points at a deleted element. Further tests cover the model time touched when end
 * elements change, connected lists of forty entries, and an owner that hears attach, detach and
 * deletion only once one is set.
 */
#include "TestElemanlari.h"
#include "Eleman/vkiElemanSahibi.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <set>

namespace
{
// Linear search; a null list entry never matches a live element.
bool Has(const std::vector<vkiElemanTaban*>& list, const vkiElemanTaban* e)
{
  return std::find(list.begin(), list.end(), e) != list.end();
}

// Two posts P1 and P2, two ledgers L1 and L2 from P1 to P2, and a brace B
// from L1 to L2. Elements are deleted through Kill so the test knows which
// are alive; "detached" ones are out of the graph but alive.
struct Graph
{
  // live maps a name to an element the Graph still owns; detached is always a subset of live.
  std::map<std::string, TestKutu*> live;
  std::set<vkiElemanTaban*> detached;

  TestKutu* operator[](const std::string& name) { return live.at(name); }
  // Ends are set before attaching, because attaching is what puts the new element into the
  // connected lists of its ends; null ends, as for the posts, are allowed.
  TestKutu* Add(const std::string& name, TestKutu* start, TestKutu* end)
  {
    auto* e = new TestKutu;
    live[name] = e;
    e->SetUcElemanlari(start, end);
    e->AttachToUcElemanlari();
    return e;
  }
  void Kill(const std::string& name)
  {
    // The element leaves both sets before it is deleted, so ExpectConsistent never looks up a
    // freed pointer; the delete itself must unlink it from the survivors.
    TestKutu* e = live.at(name);
    live.erase(name);
    detached.erase(e);
    delete e;
  }
  void Detach(const std::string& name)
  {
    // Detach and Attach keep the detached set in step with the element's state, since
    // ExpectConsistent relies on it.
    live.at(name)->DetachFromUcElemanlari();
    detached.insert(live.at(name));
  }
  void Attach(const std::string& name)
  {
    live.at(name)->AttachToUcElemanlari();
    detached.erase(live.at(name));
  }
  ~Graph()
  {
    // Deletion follows the map's name order: B, L1, L2, P1, P2 for the base graph, so each
    // destructor runs while some of its neighbours are still alive.
    for (auto& [name, e] : live)
    {
      (void)name;
      delete e;
    }
  }

  // Among attached elements: B is an end element of A exactly when A is in
  // B's connected list. Whatever any living element points at is alive.
  void ExpectConsistent() const
  {
    std::set<vkiElemanTaban*> alive;
    for (const auto& [name, e] : live)
    {
      (void)name;
      alive.insert(e);
    }
    for (const auto& [name, a] : live)
    {
      for (vkiElemanTaban* p : { a->GetBaslangicUcElemani(), a->GetBitisUcElemani() })
      {
        EXPECT_TRUE(!p || alive.count(p)) << name << " points at a dead end element";
      }
      for (vkiElemanTaban* c : a->GetBagliElemanlar())
      {
        EXPECT_TRUE(alive.count(c)) << name << " lists a dead element";
      }
      // A detached element keeps its own pointers while the others no longer list it, so only the
      // liveness checks above apply to it.
      if (detached.count(a))
      {
        continue;
      }
      for (vkiElemanTaban* b : { a->GetBaslangicUcElemani(), a->GetBitisUcElemani() })
      {
        // A pair is checked both ways only when neither side is detached.
        if (b && !detached.count(b))
        {
          EXPECT_TRUE(Has(b->GetBagliElemanlar(), a)) << name << " rests on an element that does not list it";
        }
      }
      for (vkiElemanTaban* c : a->GetBagliElemanlar())
      {
        if (!detached.count(c))
        {
          EXPECT_TRUE(c->GetBaslangicUcElemani() == a || c->GetBitisUcElemani() == a)
            << name << " lists an element that does not rest on it";
        }
      }
    }
  }
};

struct LinkCase
{
  const char* name;
  std::function<void(Graph&)> run; // changes the graph and checks its own outcome
};

class ElemanBaglari : public ::testing::TestWithParam<LinkCase>
{
protected:
  // Base graph: the posts rest on nothing, L1 and L2 run from P1 to P2, and B starts on L1 and
  // ends on L2, so P1 lists L1 then L2.
  void SetUp() override
  {
    G.Add("P1", nullptr, nullptr);
    G.Add("P2", nullptr, nullptr);
    G.Add("L1", G["P1"], G["P2"]);
    G.Add("L2", G["P1"], G["P2"]);
    G.Add("B", G["L1"], G["L2"]);
  }
  Graph G;
};

TEST_P(ElemanBaglari, InvariantHoldsAndNothingDangles)
{
  G.ExpectConsistent();
  GetParam().run(G);
  G.ExpectConsistent();
}

INSTANTIATE_TEST_SUITE_P(Links, ElemanBaglari,
  ::testing::Values(
    LinkCase{ "attach",
      [](Graph& g) {
        // The list keeps attach order.
        EXPECT_EQ(g["P1"]->GetBagliElemanlar(),
          (std::vector<vkiElemanTaban*>{ g["L1"], g["L2"] }));
        EXPECT_EQ(g["B"]->GetBaslangicUcElemani(), g["L1"]);
      } },
    LinkCase{ "detach_keeps_its_own_links",
      [](Graph& g) {
        // Detaching takes L1 out of P1's list and nulls B's start, while L1 still holds P1 and
        // still lists B.
        g.Detach("L1");
        EXPECT_FALSE(Has(g["P1"]->GetBagliElemanlar(), g["L1"]));
        EXPECT_EQ(g["B"]->GetBaslangicUcElemani(), nullptr);
        EXPECT_EQ(g["L1"]->GetBaslangicUcElemani(), g["P1"]);
        EXPECT_TRUE(Has(g["L1"]->GetBagliElemanlar(), g["B"]));
      } },
    LinkCase{ "detach_then_attach_restores",
      [](Graph& g) {
        g.Detach("L1");
        g.Attach("L1");
        // Reattaching appends L1 after L2 in P1's list and sets B's start to L1 again.
        EXPECT_EQ(g["P1"]->GetBagliElemanlar(),
          (std::vector<vkiElemanTaban*>{ g["L2"], g["L1"] }));
        EXPECT_EQ(g["B"]->GetBaslangicUcElemani(), g["L1"]);
        EXPECT_EQ(g["B"]->GetBitisUcElemani(), g["L2"]);
      } },
    LinkCase{ "transfer",
      [](Graph& g) {
        g.Add("L3", g["P1"], g["P2"]);
        // Transfer moves B over to L3, empties L1's list and also clears L1's own start, taking it
        // out of P1's list.
        g["L1"]->TransferBagliElemanlar(g["L3"]);
        EXPECT_EQ(g["B"]->GetBaslangicUcElemani(), g["L3"]);
        EXPECT_TRUE(g["L1"]->GetBagliElemanlar().empty());
        EXPECT_EQ(g["L1"]->GetBaslangicUcElemani(), nullptr);
        EXPECT_FALSE(Has(g["P1"]->GetBagliElemanlar(), g["L1"]));
        EXPECT_TRUE(Has(g["L3"]->GetBagliElemanlar(), g["B"]));
      } },
    LinkCase{ "destroy_a_post",
      [](Graph& g) {
        g.Kill("P1");
        // Deleting P1 nulls only the end that pointed at it; the end on P2 stays.
        EXPECT_EQ(g["L1"]->GetBaslangicUcElemani(), nullptr);
        EXPECT_EQ(g["L1"]->GetBitisUcElemani(), g["P2"]);
      } },
    LinkCase{ "destroy_a_ledger_under_the_brace",
      [](Graph& g) {
        g.Kill("L2");
        EXPECT_EQ(g["B"]->GetBitisUcElemani(), nullptr);
        // P2 listed L1 then L2; after L2 is deleted only L1 is left.
        EXPECT_EQ(g["P2"]->GetBagliElemanlar(), (std::vector<vkiElemanTaban*>{ g["L1"] }));
      } },
    // A ledger detached for undo remembers its post and its brace; when they
    // die meanwhile it must forget them, and attaching it later is harmless.
    LinkCase{ "destroy_what_a_detached_element_remembers",
      [](Graph& g) {
        g.Detach("L1");
        g.Kill("P1");
        g.Kill("B");
        EXPECT_EQ(g["L1"]->GetBaslangicUcElemani(), nullptr);
        EXPECT_TRUE(g["L1"]->GetBagliElemanlar().empty());
        g.Attach("L1");
        // L1's start is gone, so reattaching puts it back on P2 alone, after L2.
        EXPECT_EQ(g["P2"]->GetBagliElemanlar(),
          (std::vector<vkiElemanTaban*>{ g["L2"], g["L1"] }));
      } },
    LinkCase{ "destroy_a_detached_element",
      [](Graph& g) {
        g.Detach("L1");
        g.Kill("L1");
        // Deleting a detached element leaves P1's list exactly as the detach left it.
        EXPECT_EQ(g["P1"]->GetBagliElemanlar(), (std::vector<vkiElemanTaban*>{ g["L2"] }));
      } },
    LinkCase{ "both_ends_on_one_element_removed",
      [](Graph& g) {
        g.Add("C", g["P1"], g["P1"]);
        // One removal clears both ends, because both point at P1.
        g["C"]->RemoveUcEleman(g["P1"]);
        EXPECT_EQ(g["C"]->GetBaslangicUcElemani(), nullptr);
        EXPECT_EQ(g["C"]->GetBitisUcElemani(), nullptr);
        // P1 still lists C; the test removes it by hand so the final consistency check holds.
        g["P1"]->RemoveBagliEleman(g["C"]);
      } },
    LinkCase{ "both_ends_on_one_element_deleted",
      [](Graph& g) {
        g.Add("C", g["P2"], g["P2"]);
        // Deleting P2 must null both of C's ends, not just the first match.
        g.Kill("P2");
        EXPECT_EQ(g["C"]->GetBaslangicUcElemani(), nullptr);
        EXPECT_EQ(g["C"]->GetBitisUcElemani(), nullptr);
      } },
    LinkCase{ "attach_twice_never_takes_both_ends",
      [](Graph& g) {
        g.Add("C", g["L1"], nullptr);
        // L1 already lists C; a second attach must not also make L1 the end of C.
        g["L1"]->AttachToUcElemanlari();
        EXPECT_EQ(g["C"]->GetBitisUcElemani(), nullptr);
      } },
    LinkCase{ "remove_a_stranger",
      [](Graph& g) {
        // B does not rest on P1, so removal returns -1, against 1 for a listed element, and the
        // list keeps its two entries.
        EXPECT_EQ(g["P1"]->RemoveBagliEleman(g["B"]), -1);
        EXPECT_EQ(g["P1"]->GetBagliElemanlar().size(), 2u);
      } }),
  [](const ::testing::TestParamInfo<LinkCase>& info) { return std::string(info.param.name); });

TEST(ElemanBaglariCone, FirstAndLastEndElementMarkTheModel)
{
  TestKutu post;
  TestKutu ledger;
  // Going from no end element to one touches the model time; moving that one from start to end, or
  // attaching and detaching, leaves it unchanged.
  vtkMTimeType t = ledger.GetModelTime().GetMTime();
  ledger.SetUcElemanlari(&post, nullptr);
  EXPECT_GT(ledger.GetModelTime().GetMTime(), t) << "the cone goes";
  t = ledger.GetModelTime().GetMTime();
  ledger.SetUcElemanlari(nullptr, &post);
  EXPECT_EQ(ledger.GetModelTime().GetMTime(), t) << "still resting on something";
  ledger.AttachToUcElemanlari();
  ledger.DetachFromUcElemanlari();
  EXPECT_EQ(ledger.GetModelTime().GetMTime(), t);
  // Detaching the post from its own ends does not touch the ledger's pointer to it.
  post.DetachFromUcElemanlari();
  EXPECT_EQ(ledger.GetBitisUcElemani(), &post) << "not attached to post's list any more";
}

// A foot carries a flange of every level: a connected list of hundreds.
// Past sixteen entries it is looked up through a hash set, which must
// follow every change of the list.
TEST(ElemanBaglariLongList, EachElementOnceThroughAddRemoveAndClear)
{
  TestKutu foot;
  std::vector<std::unique_ptr<TestKutu>> flanges;
  for (int i = 0; i < 40; ++i)
  {
    flanges.push_back(std::make_unique<TestKutu>());
    flanges.back()->SetUcElemanlari(&foot, nullptr);
    flanges.back()->AttachToUcElemanlari();
  }
  ASSERT_EQ(foot.GetBagliElemanlar().size(), 40u);
  // Forty entries is past sixteen, so a repeated add and a repeated remove must also be caught by
  // the hash set.
  foot.AddBagliEleman(flanges[3].get());
  EXPECT_EQ(foot.GetBagliElemanlar().size(), 40u) << "already listed";
  EXPECT_EQ(foot.RemoveBagliEleman(flanges[3].get()), 1);
  EXPECT_EQ(foot.RemoveBagliEleman(flanges[3].get()), -1) << "gone from the list and its set";
  foot.AddBagliEleman(flanges[3].get());
  EXPECT_EQ(std::count(foot.GetBagliElemanlar().begin(), foot.GetBagliElemanlar().end(), flanges[3].get()), 1);
  foot.ClearBagliElemanlar();
  EXPECT_TRUE(foot.GetBagliElemanlar().empty());
  foot.AddBagliEleman(flanges[5].get());
  EXPECT_EQ(foot.GetBagliElemanlar().size(), 1u) << "a cleared list takes an element again";
}

TEST(ElemanBaglariLongList, ADyingFootReachesEveryFlangeOnce)
{
  std::vector<std::unique_ptr<TestKutu>> flanges;
  {
    TestKutu foot;
    for (int i = 0; i < 40; ++i)
    {
      flanges.push_back(std::make_unique<TestKutu>());
      flanges.back()->SetUcElemanlari(&foot, nullptr);
      flanges.back()->AttachToUcElemanlari();
    }
  }
  for (const auto& f : flanges)
  {
    EXPECT_EQ(f->GetBaslangicUcElemani(), nullptr);
  }
}

// Records what an owner hears.
struct Cephe : vkiElemanSahibi
{
  std::vector<vkiElemanTaban*> elements;
  // Taking an element also makes this owner its module, as a real owner would.
  void AddElement(vkiElemanTaban* e) override
  {
    elements.push_back(e);
    e->SetModul(this);
  }
  bool RemoveElement(vkiElemanTaban* e) override
  {
    // An element it does not hold is refused with false.
    auto it = std::find(elements.begin(), elements.end(), e);
    if (it == elements.end())
    {
      return false;
    }
    elements.erase(it);
    return true;
  }
};

TEST(ElemanSahibi, AttachDetachAndDeathReachTheOwnerOnlyWhenThereIsOne)
{
  Cephe cephe;
  auto* e = new TestKutu;
  // Before SetModul nothing reaches the owner; afterwards attach adds the element, detach removes
  // it, and deletion removes it as well.
  e->AttachToUcElemanlari(); // no owner: links only
  e->DetachFromUcElemanlari();
  EXPECT_TRUE(cephe.elements.empty());
  e->SetModul(&cephe);
  e->AttachToUcElemanlari();
  EXPECT_EQ(cephe.elements, std::vector<vkiElemanTaban*>{ e });
  e->DetachFromUcElemanlari();
  EXPECT_TRUE(cephe.elements.empty());
  e->AttachToUcElemanlari();
  delete e;
  EXPECT_TRUE(cephe.elements.empty()) << "a deleted element leaves its owner";
}
}
