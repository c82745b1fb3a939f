/*
 * Builds grid cells by hand from copies of the template gModul and checks what ApplyPlacementRules
 * hands over. Yap makes a cell: the first by CopyFrom and PlaceAt, every other by PlaceNextTo,
 * either beside the cell to its left or, in column 0, above the cell below. Ver then passes the
 * cell its rules, the cell below it and the left cell's placed elements, and the handed-over
 * elements collect in Cephe. The tests compare a copy with its template and check fillers, row and
 * column rules, shared posts and levels, and anchor handover. They then destroy the copies and
 * check with GrafKontrolu that Cephe holds together on its own.
 */
#include "../GrafKontrolu.h"
#include "KatalogFixture.h"
#include "OrnekModul.h"

#include "Zelvor/Elemanlar/vkiElemanZelvorAnkraj.h"
#include "Zelvor/Elemanlar/vkiElemanZelvorFlans.h"
#include "Zelvor/Elemanlar/vkiElemanZelvorTemel.h"
#include "Zelvor/Modul/VarsayilanKatalog.h"
#include "Zelvor/Modul/YerlesimKurallari.h"
#include "Zelvor/Modul/ZelvorModulu.h"
#include "Proje/vkiGenelNesneler.h"

#include <QVector>

#include <algorithm>
#include <map>

namespace
{
using vkiElemanlarZelvor::ZelvorModulu;
using K = YerlesimKurali;

// Turns rule enumerators into their names, the form that ApplyPlacementRules and SetMemberRule
// take.
QStringList Kurallar(std::initializer_list<K> kurallar)
{
  QStringList liste;
  for (K k : kurallar)
  {
    liste << YerlesimKuraliAdi(k);
  }
  return liste;
}

// Works on any list with begin and end, such as std::vector or QVector, and compares pointers
// only.
template<class Liste, class T>
bool Holds(const Liste& liste, const T* e)
{
  return std::find(liste.begin(), liste.end(), e) != liste.end();
}

// Cells of a grid made by hand, as the module grid makes them: copies of
// gModul placed in a row along +x from (0, 0, base), stacked in rows. The
// handed-over elements collect in one list, which the fixture deletes.
class Hucreler : public KatalogFixture
{
protected:
  // Tests that already called DestroyAll leave Hucre empty, so the first loop then does nothing.
  // Clearing both lists lets a second pass find nothing left to free.
  void TearDown() override
  {
    for (auto& h : this->Hucre)
    {
      h.second->DestroyCopy();
    }
    this->Hucre.clear();
    for (vkiElemanTaban* e : this->Cephe)
    {
      delete e;
    }
    this->Cephe.clear();
    KatalogFixture::TearDown();
  }

  // The cell (row, column): copied and placed next to its neighbour.
  ZelvorModulu* Yap(int satir, int sutun, double taban = 0.0, double duvar = 20.0)
  {
    // The wall distance is set before the copy or placement, so the anchors laid for this cell
    // take their length from it.
    ZelvorModulu* m = ZelvorModulu::New();
    m->SetWallDistance(duvar);
    // Only cell (0, 0) is copied straight from gModul and placed at (0, 0, taban) with angle 0.
    // The taban argument is ignored for the other cells, which take their place from a neighbour.
    if (satir == 0 && sutun == 0)
    {
      m->CopyFrom(gModul());
      m->Rebuild();
      const double p[3] = { 0, 0, taban };
      m->PlaceAt(p, 0);
    }
    else
    {
      // In column 0 the neighbour is the cell below and the true flag stacks this cell on it;
      // elsewhere it is the cell to the left. Hucre.at throws std::out_of_range if a neighbour was
      // not built first, so cells must be made row by row, left to right.
      m->PlaceNextTo(
        sutun == 0 ? this->Hucre.at({ satir - 1, 0 }) : this->Hucre.at({ satir, sutun - 1 }),
        sutun == 0);
      m->Rebuild();
    }
    // The cell is keyed by (row, column), so that later Yap and Ver calls can find it as a
    // neighbour.
    this->Hucre[{ satir, sutun }] = m;
    return m;
  }

  // Hands the cell over, given its rules.
  void Ver(int satir, int sutun, const QStringList& kurallar, bool ankrajli)
  {
    // A missing neighbour goes over as null: a bottom-row cell has no cell below it, and a
    // first-column cell has no previous placed elements.
    ZelvorModulu* m = this->Hucre.at({ satir, sutun });
    const auto alt = this->Hucre.find({ satir - 1, sutun });
    const auto onceki = this->Hucre.find({ satir, sutun - 1 });
    // The left cell's placed elements let this cell hang on that cell's posts instead of handing
    // over its own; NeighboursShareOnePost checks this.
    m->ApplyPlacementRules(this->Cephe, alt == this->Hucre.end() ? nullptr : alt->second,
      onceki == this->Hucre.end() ? nullptr : &onceki->second->GetPlacedElements(), ankrajli,
      kurallar);
  }

  // Destroys the copies but keeps Cephe, so a test can check that the handed-over elements stand
  // alone once the copies are gone.
  void DestroyAll()
  {
    for (auto& h : this->Hucre)
    {
      h.second->DestroyCopy();
    }
    this->Hucre.clear();
  }

  // Levels at 0 and H on gModul.
  static void TwoLevels()
  {
    // Levels are appended in the order they are added. Flanges 0–3 therefore sit at 0 and flanges
    // 4–7 at H, and the tests index them directly.
    ZelvorModulu* m = gModul();
    m->Rebuild();
    m->AddConnectionLevel(0);
    m->AddConnectionLevel(m->GetH());
  }

  std::map<std::pair<int, int>, ZelvorModulu*> Hucre;
  QVector<vkiElemanTaban*> Cephe;
};

TEST_F(Hucreler, CopiesCorrespondByIndex)
{
  ZelvorModulu* sablon = gModul();
  OrnekModul::Kur(sablon);
  ZelvorModulu* m = this->Yap(0, 0);
  ASSERT_EQ(m->GetMembers().size(), sablon->GetMembers().size());
  ASSERT_EQ(m->GetConnectionFlanges().size(), sablon->GetConnectionFlanges().size());
  ASSERT_EQ(m->GetAnchors().size(), sablon->GetAnchors().size());
  EXPECT_EQ(m->GetMemberRules(), sablon->GetMemberRules());
  EXPECT_EQ(m->GetFlangeSectionRecord(), sablon->GetFlangeSectionRecord()) << "shared";
  EXPECT_EQ(m->GetSectionRecord(), sablon->GetSectionRecord());
  EXPECT_EQ(m->GetFootPanelPlates().size(), sablon->GetFootPanelPlates().size());
  // Gives the position of e in the list, or the list's size if e is absent. Two absent ends, such
  // as a null end on both sides, therefore also compare equal.
  const auto index = [](const auto& liste, const vkiElemanTaban* e)
  { return std::find(liste.begin(), liste.end(), e) - liste.begin(); };
  for (size_t i = 0; i < m->GetMembers().size(); ++i)
  {
    const vkiElemanTaban* u = m->GetMembers()[i];
    const vkiElemanTaban* t = sablon->GetMembers()[i];
    EXPECT_EQ(index(m->GetConnectionFlanges(), u->GetBaslangicUcElemani()),
      index(sablon->GetConnectionFlanges(), t->GetBaslangicUcElemani()));
    EXPECT_EQ(index(m->GetConnectionFlanges(), u->GetBitisUcElemani()),
      index(sablon->GetConnectionFlanges(), t->GetBitisUcElemani()));
  }
  EXPECT_EQ(index(m->GetMembers(), m->GetFootPanel(0)),
    index(sablon->GetMembers(), sablon->GetFootPanel(0)));
  EXPECT_EQ(index(m->GetMembers(), m->GetFootPanel(1)),
    index(sablon->GetMembers(), sablon->GetFootPanel(1)));
  // Copying again into the same module starts from nothing.
  m->CopyFrom(sablon);
  EXPECT_EQ(m->GetMembers().size(), sablon->GetMembers().size());
  EXPECT_EQ(m->GetAnchors().size(), sablon->GetAnchors().size());
  // Gathers every element of the copy, so that the graph check covers links between feet, flanges,
  // members and anchors.
  std::vector<vkiElemanTaban*> hepsi;
  for (auto* e : m->GetFeet())
    hepsi.push_back(e);
  for (auto* e : m->GetConnectionFlanges())
    hepsi.push_back(e);
  for (auto* e : m->GetMembers())
    hepsi.push_back(e);
  for (auto* e : m->GetAnchors())
    hepsi.push_back(e);
  GrafKontrolu::ExpectClosed(hepsi);
}

// Anchor length is wall distance plus insertion, for example 20 + 5 = 25 elsewhere. With wall 0
// and the catalogue's insertion 0 the anchors would have no length, and none are made. With
// insertion 5, all four of OrnekModul's anchors appear, each 5 long.
TEST_F(Hucreler, NoAnchorsWhereTheyWouldHaveNoLength)
{
  OrnekModul::Kur(gModul());
  EXPECT_TRUE(this->Yap(0, 0, 0.0, 0.0)->GetAnchors().empty());
  this->DestroyAll();
  // This changes a global setting; the next test's fixture refills the catalogue.
  gAnkrajGirmeMesafesi = 5;
  ZelvorModulu* m = this->Yap(0, 0, 0.0, 0.0);
  ASSERT_EQ(m->GetAnchors().size(), 4u);
  EXPECT_EQ(m->GetAnchors()[0]->GetBoy(), 5);
}

// The parameter is the base height of the bottom cell.
class FillerCells
  : public Hucreler
  , public ::testing::WithParamInterface<double>
{
};

// A bottom-row cell placed above the ground gets a filler under each post. The filler runs from z
// 0 up to the base, under the post's start x, with the post's section. With a base of 0 no filler
// is made and the posts rest on nothing.
TEST_P(FillerCells, BottomRowStandsOnFillersFromTheGround)
{
  const double taban = GetParam();
  TwoLevels();
  ZelvorModulu* m = this->Yap(0, 0, taban);
  this->Ver(
    0, 0, Kurallar({ K::SadeceBasta, K::SadeceSonda, K::SadeceUstte, K::SadeceAltta }), false);
  int dolgular = 0;
  for (auto* ayak : m->GetFeet())
  {
    vkiElemanTaban* alt = ayak->GetBaslangicUcElemani();
    if (taban == 0.0)
    {
      EXPECT_EQ(alt, nullptr);
      continue;
    }
    ASSERT_NE(alt, nullptr);
    ++dolgular;
    EXPECT_TRUE(Holds(this->Cephe, alt));
    EXPECT_EQ(alt->GetBoy(), taban);
    EXPECT_EQ(alt->GetBaslangicKoordinati(2), 0);
    EXPECT_EQ(alt->GetBitisKoordinati(2), taban);
    EXPECT_EQ(alt->GetBitisKoordinati(0), ayak->GetBaslangicKoordinati(0));
    EXPECT_EQ(alt->GetKesit(), ayak->GetKesit());
  }
  // The template has four feet, so a raised base gives exactly four fillers.
  EXPECT_EQ(dolgular, taban == 0.0 ? 0 : 4);
  this->DestroyAll();
  GrafKontrolu::ExpectClosed(this->Cephe);
}

// 20.3 checks that a base height which is not round comes through exactly.
INSTANTIATE_TEST_SUITE_P(Copies, FillerCells, ::testing::Values(0.0, 50.0, 20.3));

// A member between flanges 4 and 5, across at H at y = 0, is marked SadeceBasta. Only the cell
// whose rules include SadeceBasta hands it over; the other two keep theirs.
TEST_F(Hucreler, FirstColumnMembersOnlyInTheFirstColumn)
{
  TwoLevels();
  ZelvorModulu* s = gModul();
  vkiElemanTaban* basta =
    s->AddMember(gKesitler.at(1), s->GetConnectionFlanges()[4], s->GetConnectionFlanges()[5], 0);
  s->SetMemberRule(basta, YerlesimKuraliAdi(K::SadeceBasta));
  std::vector<vkiElemanTaban*> uyeler;
  for (int j = 0; j < 3; ++j)
  {
    // The member just added is the template's only one, so it is member 0 of each copy.
    uyeler.push_back(this->Yap(0, j)->GetMembers()[0]);
  }
  this->Ver(0, 0, Kurallar({ K::SadeceBasta, K::SadeceAltta, K::SadeceUstte }), false);
  this->Ver(0, 1, Kurallar({ K::SadeceAltta, K::SadeceUstte }), false);
  this->Ver(0, 2, Kurallar({ K::SadeceSonda, K::SadeceAltta, K::SadeceUstte }), false);
  EXPECT_TRUE(Holds(this->Cephe, uyeler[0]));
  EXPECT_FALSE(Holds(this->Cephe, uyeler[1]));
  EXPECT_FALSE(Holds(this->Cephe, uyeler[2]));
  this->DestroyAll(); // releases the two members left in their copies
  GrafKontrolu::ExpectClosed(this->Cephe);
  GrafKontrolu::ExpectNoTwins(this->Cephe);
}

TEST_F(Hucreler, NeighboursShareOnePost)
{
  TwoLevels();
  ZelvorModulu* s = gModul();
  const auto& f = s->GetConnectionFlanges();
  s->AddMember(gKesitler.at(1), f[4], f[7], 0); // along, at H
  s->AddMember(gKesitler.at(1), f[4], f[5], 0); // across at y = 0
  s->AddMember(gKesitler.at(1), f[7], f[6], 0); // across at y = G
  // b is made after a and placed to its right, so in Ver it receives a's placed elements.
  ZelvorModulu* a = this->Yap(0, 0);
  ZelvorModulu* b = this->Yap(0, 1);
  const QStringList kurallar = Kurallar({ K::SadeceAltta, K::SadeceUstte });
  this->Ver(0, 0, kurallar, false);
  this->Ver(0, 1, kurallar, false);
  // b's first two posts are a's last two; b's first crossing ledger is a's last.
  EXPECT_FALSE(Holds(this->Cephe, b->GetFeet()[0]));
  EXPECT_FALSE(Holds(this->Cephe, b->GetFeet()[1]));
  EXPECT_TRUE(Holds(this->Cephe, b->GetFeet()[2]));
  EXPECT_FALSE(Holds(this->Cephe, b->GetMembers()[1]));
  EXPECT_TRUE(Holds(this->Cephe, b->GetMembers()[2]));
  // What rested on b's dropped posts rests on a's.
  EXPECT_EQ(b->GetMembers()[0]->GetBaslangicUcElemani(), a->GetFeet()[3]);
  EXPECT_EQ(b->GetMembers()[2]->GetBitisUcElemani(), b->GetFeet()[2]);
  EXPECT_TRUE(Holds(a->GetFeet()[3]->GetBagliElemanlar(), b->GetMembers()[0]));
  this->DestroyAll();
  GrafKontrolu::ExpectClosed(this->Cephe);
  GrafKontrolu::ExpectNoTwins(this->Cephe);
  const auto sayilar = GrafKontrolu::Counts(this->Cephe);
  // Two cells have six posts in all. The members are those six posts, 2 along (one per cell) and 3
  // across: a's two and b's far one.
  EXPECT_EQ(sayilar.at("vkiElemanZelvorFlans"), 6 * 2) << "six posts, two levels";
  EXPECT_EQ(sayilar.at("vkiElemanZelvorTemel"), 6 + 2 + 3) << "posts, along, across";
}

// The upper cell stands on the lower one. Its posts rest on the lower posts and its base flanges
// replace the lower cell's top level. Its base sits at 20.3 + 200 = 220.3.
TEST_F(Hucreler, StackedCellsShareTheJointLevel)
{
  TwoLevels();
  ZelvorModulu* alt = this->Yap(0, 0, 20.3);
  ZelvorModulu* ust = this->Yap(1, 0);
  this->Ver(0, 0, Kurallar({ K::SadeceBasta, K::SadeceSonda, K::SadeceAltta }), false);
  this->Ver(1, 0, Kurallar({ K::SadeceBasta, K::SadeceSonda, K::SadeceUstte }), false);
  const auto& af = alt->GetConnectionFlanges();
  const auto& uf = ust->GetConnectionFlanges();
  for (int i = 0; i < 4; ++i)
  {
    EXPECT_TRUE(Holds(this->Cephe, af[i])) << "lower base level";
    EXPECT_FALSE(Holds(this->Cephe, af[4 + i])) << "lower top level, brought by the upper cell";
    EXPECT_TRUE(Holds(this->Cephe, uf[i]));
    EXPECT_TRUE(Holds(this->Cephe, uf[4 + i]));
    EXPECT_EQ(ust->GetFeet()[i]->GetBaslangicUcElemani(), alt->GetFeet()[i]);
    EXPECT_NEAR(uf[i]->GetOrtaKoordinat(2), 220.3, 1e-9);
  }
  this->DestroyAll();
  GrafKontrolu::ExpectClosed(this->Cephe);
  GrafKontrolu::ExpectNoTwins(this->Cephe);
  // 4 lower base flanges, 4 upper base flanges and 4 upper top flanges.
  EXPECT_EQ(GrafKontrolu::Counts(this->Cephe).at("vkiElemanZelvorFlans"), 12);
}

// With the anchor flag false, no handed-over element is an anchor or links to one, and the copy
// keeps all four of OrnekModul's anchors.
TEST_F(Hucreler, AnchorsOnlyInAnchorRows)
{
  OrnekModul::Kur(gModul());
  ZelvorModulu* m = this->Yap(0, 0);
  this->Ver(0, 0, Kurallar({ K::SadeceBasta, K::SadeceSonda, K::SadeceAltta }), false);
  for (vkiElemanTaban* e : this->Cephe)
  {
    EXPECT_STRNE(e->GetClassName(), "vkiElemanZelvorAnkraj");
    for (vkiElemanTaban* c : e->GetBagliElemanlar())
    {
      EXPECT_STRNE(c->GetClassName(), "vkiElemanZelvorAnkraj");
    }
  }
  EXPECT_EQ(m->GetAnchors().size(), 4u) << "still the copy's, released with it";
  this->DestroyAll();
  GrafKontrolu::ExpectClosed(this->Cephe);
}

// The anchor flag is set, but SadeceUstte is missing, so this is not the top row. Only the two
// anchors at the base, at 33.33, are handed over and linked. The two at H stay unlinked in the
// copy.
TEST_F(Hucreler, TheTopAnchorGroupWaitsForTheCellAbove)
{
  OrnekModul::Kur(gModul());
  ZelvorModulu* m = this->Yap(0, 0, 33.33);
  this->Ver(0, 0, Kurallar({ K::SadeceBasta, K::SadeceSonda, K::SadeceAltta }), true);
  int verilen = 0;
  for (vkiElemanZelvorAnkraj* a : m->GetAnchors())
  {
    // An anchor counts as at the base when its start height is within 1e-9 of 33.33.
    const bool tabanda = std::abs(a->GetBaslangicKoordinati(2) - 33.33) < 1e-9;
    EXPECT_EQ(Holds(this->Cephe, a), tabanda);
    EXPECT_EQ(a->GetBaslangicUcElemani() != nullptr, tabanda);
    verilen += tabanda;
  }
  EXPECT_EQ(verilen, 2);
  this->DestroyAll();
  GrafKontrolu::ExpectClosed(this->Cephe);
}

// With SadeceUstte the cell is also the top row. All four anchors and every connection flange are
// handed over, and each flange is left with nothing linked to it.
TEST_F(Hucreler, TopRowKeepsItsTopAnchorsAndLevel)
{
  OrnekModul::Kur(gModul());
  ZelvorModulu* m = this->Yap(0, 0, 20);
  this->Ver(
    0, 0, Kurallar({ K::SadeceBasta, K::SadeceSonda, K::SadeceUstte, K::SadeceAltta }), true);
  for (vkiElemanZelvorAnkraj* a : m->GetAnchors())
  {
    EXPECT_TRUE(Holds(this->Cephe, a));
    // The anchors hang on the posts now, not on the flanges.
    EXPECT_EQ(a->GetBaslangicUcElemani() == m->GetFeet()[0] ||
        a->GetBaslangicUcElemani() == m->GetFeet()[3],
      true);
  }
  for (vkiElemanZelvorFlans* f : m->GetConnectionFlanges())
  {
    EXPECT_TRUE(Holds(this->Cephe, f));
    EXPECT_TRUE(f->GetBagliElemanlar().empty());
  }
  this->DestroyAll();
  GrafKontrolu::ExpectClosed(this->Cephe);
  GrafKontrolu::ExpectNoTwins(this->Cephe);
}

// HandOverLinks moves the member resting on flange 4 to the foot under it, foot 0, and leaves the
// flange itself resting on that foot. The null call only needs to return.
TEST_F(Hucreler, HandOverLinksMovesRestingElementsOntoThePost)
{
  TwoLevels();
  ZelvorModulu* m = gModul();
  vkiElemanZelvorFlans* f = m->GetConnectionFlanges()[4];
  vkiElemanTaban* uye = m->AddMember(gKesitler.at(1), f, m->GetConnectionFlanges()[5], 0);
  ZelvorModulu::HandOverLinks(f);
  EXPECT_EQ(uye->GetBaslangicUcElemani(), m->GetFeet()[0]);
  EXPECT_TRUE(Holds(m->GetFeet()[0]->GetBagliElemanlar(), uye));
  EXPECT_TRUE(f->GetBagliElemanlar().empty());
  EXPECT_EQ(f->GetBaslangicUcElemani(), m->GetFeet()[0]);
  ZelvorModulu::HandOverLinks(nullptr);
}
}
