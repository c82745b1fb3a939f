// The scaffold bar model: element kinds, supports and end releases.
#include "CubukModelOrtami.h"
#include "GenelNesnelerFixture.h"
#include "IskeleKurucu.h"

#include "CubukModeli/CubukModelGeometrisi.h"
#include "analysis/vkiCubuk.h"
#include "analysis/vkiDugum.h"
#include "analysis/vkiSerbestlik.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>

namespace
{
using Bayraklar = std::array<int, 6>;
// Six flags in the order Flags reads them: U1, U2, U3, R1, R2, R3.
const Bayraklar Serbest = { 0, 0, 0, 0, 0, 0 };
// Differs from Ankastre only in the three rotation flags.
const Bayraklar Mafsalli = { 1, 1, 1, 0, 0, 0 };
const Bayraklar Ankastre = { 1, 1, 1, 1, 1, 1 };
// The MafsalR sets clear R3, R2 or both, and keep the rest of Ankastre.
const Bayraklar MafsalR3 = { 1, 1, 1, 1, 1, 0 };
const Bayraklar MafsalR2 = { 1, 1, 1, 1, 0, 1 };
const Bayraklar MafsalR2R3 = { 1, 1, 1, 1, 0, 0 };

// A null record reads as all -1, kept apart from the -2 that the lookups below return when nothing
// is found.
Bayraklar Flags(const vkiSerbestlik* s)
{
  return s ? Bayraklar{ s->U1, s->U2, s->U3, s->R1, s->R2, s->R3 } : Bayraklar{ -1, -1, -1, -1, -1, -1 };
}

// The release of the element's bar end at the point (the first such bar).
Bayraklar ReleaseAt(vkiCubukModelTaban& m, vkiElemanTaban* e, double x, double y, double z)
{
  vkiDugum* d = DugumAt(m, x, y, z);
  for (vkiCubuk* c : m.GetCubukHash().Values(e))
  {
    if (c->GetDugum(0) == d)
    {
      return Flags(c->GetSerbestlikI());
    }
    if (c->GetDugum(1) == d)
    {
      return Flags(c->GetSerbestlikJ());
    }
  }
  return { -2, -2, -2, -2, -2, -2 };
}

Bayraklar SupportAt(vkiCubukModelTaban& m, double x, double y, double z)
{
  // -2 in every slot when no node lies at the point.
  vkiDugum* d = DugumAt(m, x, y, z);
  return d ? Flags(d->GetSerbestlik()) : Bayraklar{ -2, -2, -2, -2, -2, -2 };
}

bool Listed(const std::vector<vkiElemanTaban*>& l, const vkiElemanTaban* e)
{
  return std::find(l.begin(), l.end(), e) != l.end();
}

}

struct DestekCase
{
  // PrintTo prints only the case name, so gtest shows it instead of dumping the std::function
  // fields.
  friend void PrintTo(const DestekCase& c, std::ostream* os) { *os << c.name; }
  const char* name;
  // kur fills k.E before the model is made; kontrol checks the built model through k.M.
  std::function<void(IskeleModeli&)> kur;
  std::function<void(IskeleModeli&)> kontrol;
};

class DesteklerVeSerbestlikler : public GenelNesnelerParamFixture<DestekCase>
{
protected:
  void SetUp() override
  {
    GenelNesnelerParamFixture<DestekCase>::SetUp();
    SetSacAyakAtimModu(1); // plate edges at the plate's edges
  }
  void TearDown() override
  {
    // Reset before the base TearDown, so the mode does not reach later tests outside this fixture.
    SetSacAyakAtimModu(0);
    GenelNesnelerParamFixture<DestekCase>::TearDown();
  }
};

TEST_P(DesteklerVeSerbestlikler, PerElementKind)
{
  IskeleModeli k;
  GetParam().kur(k);
  // The model is made only after kur has added every element, and is built before kontrol reads
  // it.
  k.M = k.K.Model(k.Cesitler);
  k.M->Build();
  GetParam().kontrol(k);
}

namespace
{
// Two transoms along y at x 100 and 300, z 200, for the decks.
void Traversler(IskeleModeli& k)
{
  // Both run 70 along y from y 0.
  k.E.push_back(k.K.Boruyu(100, 0, 200, 100, 70, 200));
  k.E.push_back(k.K.Boruyu(300, 0, 200, 300, 70, 200));
}

std::size_t BarCount(IskeleModeli& k, vkiElemanTaban* e)
{
  // Counts the bars the built model holds for the element.
  return k.M->GetCubukHash().Values(e).size();
}
}

INSTANTIATE_TEST_SUITE_P(CubukModeliZelvor, DesteklerVeSerbestlikler,
  ::testing::Values(
    DestekCase{ "ColumnOnNothingIsPinnedAtItsFoot",
      [](IskeleModeli& k) { k.E.push_back(k.K.Boruyu(100, 0, 0, 100, 0, 200)); },
      [](IskeleModeli& k) {
        // A lone column gets the Mafsalli support at its foot and none at its top, and both ends
        // of its only bar are Ankastre.
        EXPECT_EQ(SupportAt(*k.M, 100, 0, 0), Mafsalli);
        EXPECT_EQ(SupportAt(*k.M, 100, 0, 200), Serbest);
        EXPECT_EQ(ReleaseAt(*k.M, k.E[0], 100, 0, 0), Ankastre);
        EXPECT_EQ(ReleaseAt(*k.M, k.E[0], 100, 0, 200), Ankastre);
      } },
    DestekCase{ "ColumnOnColumnJoint2ReleasesItsLowerEndOnly",
      [](IskeleModeli& k) {
        k.E.push_back(k.K.Boruyu(100, 0, 0, 100, 0, 200));
        // The upper column is linked to the lower one; joint type 2 releases R2 at its lower end
        // only, and the support stays at the lower column's foot.
        k.E.push_back(k.K.Boruyu(100, 0, 200, 100, 0, 400, k.E[0]));
        k.E[1]->SetBirlesimSekli(2);
      },
      [](IskeleModeli& k) {
        EXPECT_EQ(SupportAt(*k.M, 100, 0, 0), Mafsalli);
        EXPECT_EQ(SupportAt(*k.M, 100, 0, 200), Serbest);
        EXPECT_EQ(ReleaseAt(*k.M, k.E[1], 100, 0, 200), MafsalR2);
        EXPECT_EQ(ReleaseAt(*k.M, k.E[1], 100, 0, 400), Ankastre);
      } },
    DestekCase{ "ColumnOnAFootTheFootCarriesTheSupport",
      [](IskeleModeli& k) {
        k.E.push_back(k.K.Ekle<vkiElemanZelvorTemel>(k.K.Boru, 100, 0, 0, 100, 0, 30));
        k.E.push_back(k.K.Boruyu(100, 0, 30, 100, 0, 230, k.E[0]));
      },
      [](IskeleModeli& k) {
        EXPECT_EQ(SupportAt(*k.M, 100, 0, 0), Mafsalli);
        EXPECT_EQ(SupportAt(*k.M, 100, 0, 30), Serbest);
        // Three nodes: the foot's base, the joint at 30 and the column's top; only the base is
        // supported.
        EXPECT_EQ(k.M->GetDugumler().size(), 3u);
      } },
    // A ledger at foot level ends 0.6 cm from the column's axis, nearer the
    // origin than the foot: the support still goes to the foot.
    DestekCase{ "LedgerEndNearerThanTheFootDoesNotTakeTheSupport",
      [](IskeleModeli& k) {
        k.E.push_back(k.K.Boruyu(100, 0, 0, 100, 0, 200));
        k.E.push_back(k.K.Boruyu(99.4, 0, 0, -100, 0, 0, k.E[0]));
      },
      [](IskeleModeli& k) {
        EXPECT_EQ(SupportAt(*k.M, 100, 0, 0), Mafsalli);
        // The ledger's end gets no support of its own.
        EXPECT_EQ(SupportAt(*k.M, 99.4, 0, 0), Serbest);
      } },
    DestekCase{ "DeckIsABeamHingedAtBothEnds",
      [](IskeleModeli& k) {
        Traversler(k);
        // The deck spans the two transoms at y 35, their midpoint.
        k.E.push_back(k.K.Ekle<vkiElemanZelvorSac>(k.K.Sac, 100, 35, 200, 300, 35, 200, k.E[0], k.E[1]));
      },
      [](IskeleModeli& k) {
        EXPECT_EQ(BarCount(k, k.E[2]), 1u);
        EXPECT_EQ(ReleaseAt(*k.M, k.E[2], 100, 35, 200), MafsalR2R3);
        EXPECT_EQ(ReleaseAt(*k.M, k.E[2], 300, 35, 200), MafsalR2R3);
        EXPECT_EQ(BarCount(k, k.E[0]), 2u); // the transom split under the deck's end
        EXPECT_FALSE(k.M->GetSacDosemeVar());
        EXPECT_FALSE(Listed(k.M->GetOzelElemanlar(), k.E[2]));
        // One deck is recorded at level 200.
        EXPECT_EQ(k.M->GetKatDosemeleri().count(200), 1u);
      } },
    DestekCase{ "PlateDeckIsTwoEdgeBeamsHingedAtAllFourEnds",
      [](IskeleModeli& k) {
        Traversler(k);
        // A platform 60 wide centred on y 35 gives edge beams at y 5 and 65.
        k.E.push_back(k.K.Platform(100, 300, 35, 200, k.E[0], k.E[1], 60));
      },
      [](IskeleModeli& k) {
        EXPECT_EQ(BarCount(k, k.E[2]), 2u);
        for (double y : { 5.0, 65.0 })
        {
          EXPECT_EQ(ReleaseAt(*k.M, k.E[2], 100, y, 200), MafsalR2R3);
          EXPECT_EQ(ReleaseAt(*k.M, k.E[2], 300, y, 200), MafsalR2R3);
        }
        EXPECT_EQ(BarCount(k, k.E[0]), 3u); // 5, 60 and 5 cm
        // Unlike the U-plate deck, this one counts as a plate deck and is listed among the special
        // elements.
        EXPECT_TRUE(k.M->GetSacDosemeVar());
        EXPECT_TRUE(Listed(k.M->GetOzelElemanlar(), k.E[2]));
      } },
    // A brace rests exactly on the ledger's start: the ledger's first chain
    // piece and the link have no length; the releases stay on its bar.
    DestekCase{ "HorizontalJoint1ReleasesBothEnds",
      [](IskeleModeli& k) {
        k.E.push_back(k.K.Boruyu(100, 0, 0, 100, 0, 300));
        k.E.push_back(k.K.Boruyu(300, 0, 0, 300, 0, 300));
        k.E.push_back(k.K.Boruyu(100, 0, 200, 300, 0, 200, k.E[0], k.E[1]));
        k.E[2]->SetBirlesimSekli(1);
        // The brace is not kept in k.E; it rests on the ledger's start at the column and on the
        // second column.
        k.K.Boruyu(100, 0, 200, 300, 0, 300, k.E[2], k.E[1]);
      },
      [](IskeleModeli& k) {
        EXPECT_EQ(BarCount(k, k.E[2]), 1u);
        // Joint type 1 releases R3 at both ledger ends, while the column's own bar end at that
        // node stays Ankastre.
        EXPECT_EQ(ReleaseAt(*k.M, k.E[2], 100, 0, 200), MafsalR3);
        EXPECT_EQ(ReleaseAt(*k.M, k.E[2], 300, 0, 200), MafsalR3);
        EXPECT_EQ(ReleaseAt(*k.M, k.E[0], 100, 0, 200), Ankastre);
      } },
    DestekCase{ "AnchorFromTheColumnIsPinnedAtTheWall",
      [](IskeleModeli& k) {
        k.E.push_back(k.K.Boruyu(100, 0, 0, 100, 0, 200));
        // The anchor is linked to the column at z 150 and runs 40 out to y -40.
        k.E.push_back(k.K.Ekle<vkiElemanZelvorAnkraj>(k.K.Ankraj, 100, 0, 150, 100, -40, 150, k.E[0]));
      },
      [](IskeleModeli& k) {
        EXPECT_EQ(ReleaseAt(*k.M, k.E[1], 100, 0, 150), MafsalR3);
        // The wall end is pinned, the node on the column gets no support, and the column is split
        // there into two bars.
        EXPECT_EQ(SupportAt(*k.M, 100, -40, 150), Mafsalli);
        EXPECT_EQ(SupportAt(*k.M, 100, 0, 150), Serbest);
        EXPECT_EQ(BarCount(k, k.E[0]), 2u);
      } },
    DestekCase{ "AnchorFromTheWallMirrored",
      [](IskeleModeli& k) {
        k.E.push_back(k.K.Boruyu(100, 0, 0, 100, 0, 200));
        // Given from the wall end, with its column end 0.4 and 0.3 off the axis, the anchor still
        // gets the wall support and the R3 release at the column end.
        k.E.push_back(k.K.Ekle<vkiElemanZelvorAnkraj>(k.K.Ankraj, 100, -40, 150, 100.4, 0.3, 150, k.E[0]));
      },
      [](IskeleModeli& k) {
        EXPECT_EQ(SupportAt(*k.M, 100, -40, 150), Mafsalli);
        EXPECT_EQ(ReleaseAt(*k.M, k.E[1], 100.4, 0.3, 150), MafsalR3);
      } },
    DestekCase{ "AnchorFastenedToNothingMakesNoBar",
      [](IskeleModeli& k) {
        k.E.push_back(k.K.Boruyu(100, 0, 0, 100, 0, 200));
        k.E.push_back(k.K.Ekle<vkiElemanZelvorAnkraj>(k.K.Ankraj, 100, 0, 150, 100, -40, 150));
      },
      [](IskeleModeli& k) {
        // With no linked element the anchor is left out: no bar, and only the column's two nodes.
        EXPECT_EQ(BarCount(k, k.E[1]), 0u);
        EXPECT_EQ(k.M->GetDugumler().size(), 2u);
      } },
    DestekCase{ "FlangeAndStairsMakeNoBars",
      [](IskeleModeli& k) {
        k.E.push_back(k.K.Boruyu(100, 0, 0, 100, 0, 200));
        // The flange sits on the column from z 99.5 to 100.5 but makes no bar; a ledger starting 3
        // from the axis rests on it.
        auto* flans = k.K.Ekle<vkiElemanZelvorFlans>(k.K.Boru, 100, 0, 99.5, 100, 0, 100.5, k.E[0]);
        k.E.push_back(flans);
        k.E.push_back(k.K.Boruyu(103, 0, 100, 300, 0, 100, flans));
        // The stairs carry no section and make no bar, yet they are listed among the special
        // elements.
        k.E.push_back(k.K.Ekle<vkiElemanZelvorMerdiven>(nullptr, 0, 0, 0, 0, 100, 100));
      },
      [](IskeleModeli& k) {
        EXPECT_EQ(BarCount(k, k.E[0]), 1u); // the flange is not linked, so no split
        EXPECT_EQ(BarCount(k, k.E[1]), 0u);
        EXPECT_EQ(BarCount(k, k.E[2]), 1u); // nor is the ledger resting on the flange
        EXPECT_EQ(BarCount(k, k.E[3]), 0u);
        EXPECT_TRUE(Listed(k.M->GetOzelElemanlar(), k.E[3]));
        // Four nodes: two for the column and two for the ledger.
        EXPECT_EQ(k.M->GetDugumler().size(), 4u);
      } }),
  [](const auto& info) { return std::string(info.param.name); });

struct TurCase
{
  friend void PrintTo(const TurCase& c, std::ostream* os) { *os << c.name; }
  const char* name;
  std::function<vkiElemanTaban*(IskeleKurucu&)> kur;
  // The expected IsVertical and IsDeck answers for the element that kur builds.
  bool kolon, doseme;
};

class ElemanTuru : public ::testing::TestWithParam<TurCase>
{
};

// A plain parameterised test, so the plate-edge mode of the fixture above is not set; a fresh
// model is asked only IsVertical and IsDeck, without Build.
TEST_P(ElemanTuru, ColumnAndDeckTests)
{
  IskeleKurucu k;
  vkiElemanTaban* e = GetParam().kur(k);
  std::unique_ptr<vkiCubukModelZelvor> m(vkiCubukModelZelvor::New());
  EXPECT_EQ(m->IsVertical(e), GetParam().kolon);
  EXPECT_EQ(m->IsDeck(e), GetParam().doseme);
}

namespace
{
// Two level ledgers along y at x 0 and 200, z 100.
std::pair<vkiElemanTaban*, vkiElemanTaban*> Yataylar(IskeleKurucu& k)
{
  // Both run 70 along y at z 100, 200 apart.
  return { k.Boruyu(0, 0, 100, 0, 70, 100), k.Boruyu(200, 0, 100, 200, 70, 100) };
}
}

// Among these cases, only the upright tube and box are columns. A U-plate counts as a deck only
// when it is level and rests on two level ledgers; the custom-size foot on two ledgers counts too,
// while a tube between them does not.
INSTANTIATE_TEST_SUITE_P(CubukModeliZelvor, ElemanTuru,
  ::testing::Values(TurCase{ "VerticalTube", [](IskeleKurucu& k) { return k.Boruyu(0, 0, 0, 0, 0, 200); }, true, false },
    TurCase{ "VerticalBox",
      [](IskeleKurucu& k) { return k.Ekle<vkiElemanZelvorKutu>(k.Kutu, 0, 0, 0, 0, 0, 200); }, true, false },
    TurCase{ "VerticalUPlateIsNoColumn",
      [](IskeleKurucu& k) { return k.Ekle<vkiElemanZelvorSac>(k.Sac, 0, 0, 0, 0, 0, 200); }, false, false },
    TurCase{ "UPlateBetweenLevelLedgers",
      [](IskeleKurucu& k) {
        auto y = Yataylar(k);
        return k.Ekle<vkiElemanZelvorSac>(k.Sac, 0, 35, 100, 200, 35, 100, y.first, y.second);
      },
      false, true },
    TurCase{ "UPlateTurned90AboutY",
      [](IskeleKurucu& k) {
        auto y = Yataylar(k);
        auto* e = k.Ekle<vkiElemanZelvorSac>(k.Sac, 0, 35, 100, 200, 35, 100, y.first, y.second);
        e->SetRotationY(90);
        // Update(true) after the rotation so the element's geometry has turned before the model is
        // asked.
        e->Update(true);
        return e;
      },
      false, false },
    TurCase{ "UPlateOnOneLedger",
      [](IskeleKurucu& k) {
        auto y = Yataylar(k);
        return k.Ekle<vkiElemanZelvorSac>(k.Sac, 0, 35, 100, 200, 35, 100, y.first);
      },
      false, false },
    TurCase{ "UPlateOnAColumn",
      [](IskeleKurucu& k) {
        auto y = Yataylar(k);
        return k.Ekle<vkiElemanZelvorSac>(
          k.Sac, 0, 35, 100, 200, 35, 100, y.first, k.Boruyu(200, 35, 0, 200, 35, 200));
      },
      false, false },
    TurCase{ "FootWithCustomPlate",
      [](IskeleKurucu& k) {
        auto y = Yataylar(k);
        return k.Platform(0, 200, 35, 100, y.first, y.second, 60);
      },
      false, true },
    TurCase{ "TubeBetweenLedgers",
      [](IskeleKurucu& k) {
        auto y = Yataylar(k);
        return k.Boruyu(0, 35, 100, 200, 35, 100, y.first, y.second);
      },
      false, false }),
  [](const auto& info) { return std::string(info.param.name); });

TEST(CubukModeliZelvor, TwoDecksAtTheSameHeightShareALevelAndAnyOtherHeightIsAnother)
{
  IskeleModeli k;
  auto y = Yataylar(k.K);
  // Ledgers 0.0001 higher carry the third deck.
  vkiElemanTaban* a = k.K.Boruyu(0, 0, 100.0001, 0, 70, 100.0001);
  vkiElemanTaban* b = k.K.Boruyu(200, 0, 100.0001, 200, 70, 100.0001);
  k.K.Ekle<vkiElemanZelvorSac>(k.K.Sac, 0, 20, 100, 200, 20, 100, y.first, y.second);
  k.K.Ekle<vkiElemanZelvorSac>(k.K.Sac, 0, 50, 100, 200, 50, 100, y.first, y.second);
  k.K.Ekle<vkiElemanZelvorSac>(k.K.Sac, 0, 50, 100.0001, 200, 50, 100.0001, a, b);
  k.M = k.K.Model(k.Cesitler);
  k.M->Build();
  // Decks are kept by height: the two at exactly 100 share a level, while 100.0001 has its own, so
  // levels are not merged within 0.0001.
  EXPECT_EQ(k.M->GetKatDosemeleri().count(100), 2u);
  EXPECT_EQ(k.M->GetKatDosemeleri().count(100.0001), 1u);
}

TEST(CubukModeliZelvor, EmptyElementListGivesAnEmptyModel)
{
  vkiYukCesiti* cesitler = vkiYukCesiti::New();
  std::unique_ptr<vkiCubukModelZelvor> m(vkiCubukModelZelvor::New());
  m->SetYukCesitleri(cesitler);
  // Build runs once before any element list is set and again with an empty one; neither makes a
  // node.
  m->Build();
  std::vector<vkfSpeedyPolyData*> bos;
  m->SetElemanListesi(&bos);
  m->Build();
  EXPECT_TRUE(m->GetDugumler().empty());
  // Build leaves nine load cases in the set it was given, even with no elements.
  EXPECT_EQ(cesitler->GetSayi(), 9);
  // Drops the reference that New gave the test.
  cesitler->UnRegister();
}

TEST(CubukModeliZelvor, PlateDeckOnFewerThanTwoMembersIsOneBeam)
{
  // The plate's edges have no supporting members to run between.
  IskeleModeli k;
  auto y = Yataylar(k.K);
  auto* e = k.K.Ekle<vkiElemanZelvorTemel>(k.K.Boru, 0, 35, 100, 200, 35, 100, y.first, y.second);
  e->SetOzelBoyut(5, 60, 0.2, 0, 0);
  k.M = k.K.Model(k.Cesitler);
  k.M->Build();
  // Built without the plate-edge mode of the fixture, the custom-size foot gives one bar and no
  // plate deck.
  EXPECT_EQ(k.M->GetCubukHash().Values(e).size(), 1u);
  EXPECT_FALSE(k.M->GetSacDosemeVar());
}

// An anchor from a column at x = 100 to a wall end 40 cm out at 150 cm; the
// wall runs along x at y = -40, the building beyond it (y < -40).
struct DuvarCase
{
  friend void PrintTo(const DuvarCase& c, std::ostream* os) { *os << c.name; }
  const char* name;
  double baslangic; // where the wall starts along x
  double yukseklik; // the building's height
  // Whether the anchor's wall end, at x 100 and z 150, meets the wall.
  bool tutar;       // the wall end meets the wall
};

class DuvardakiAnkraj : public GenelNesnelerParamFixture<DuvarCase>
{
};

TEST_P(DuvardakiAnkraj, PinnedAtTheWallOrLeftOutOfTheFrame)
{
  const DuvarCase& c = GetParam();
  IskeleModeli k;
  k.E.push_back(k.K.Boruyu(100, 0, 0, 100, 0, 200));
  k.E.push_back(k.K.Ekle<vkiElemanZelvorAnkraj>(k.K.Ankraj, 100, 0, 150, 100, -40, 150, k.E[0]));
  k.M = k.K.Model(k.Cesitler);
  // The wall runs along y -40 from x baslangic to 600.
  const double p1[2] = { c.baslangic, -40 };
  const double p2[2] = { 600, -40 };
  // The building height comes from the case; at 120 it is below the anchor's 150.
  k.M->SetAnkrajDuvari(AnkrajDuvari::Duz(p1, p2, false, c.yukseklik));
  k.M->Build();
  if (c.tutar)
  {
    // A wall that holds the anchor pins it there, gives it one bar and splits the column, and the
    // anchor is not listed as wall-less.
    EXPECT_EQ(SupportAt(*k.M, 100, -40, 150), Mafsalli);
    EXPECT_EQ(BarCount(k, k.E[1]), 1u);
    EXPECT_EQ(BarCount(k, k.E[0]), 2u) << "the column is split where the anchor is fastened";
    EXPECT_TRUE(k.M->GetDuvarsizAnkrajlar().empty());
    return;
  }
  // Nothing holds it but the scaffold: no bar, no node at the wall end, no
  // split of the column, and it is listed.
  EXPECT_EQ(BarCount(k, k.E[1]), 0u);
  EXPECT_EQ(SupportAt(*k.M, 100, -40, 150)[0], -2) << "no node at the wall end";
  EXPECT_EQ(BarCount(k, k.E[0]), 1u) << "the column is not linked to it";
  // The anchor is the only element listed as wall-less.
  EXPECT_EQ(k.M->GetDuvarsizAnkrajlar(), std::vector<vkiElemanTaban*>{ k.E[1] });
  EXPECT_EQ(SupportAt(*k.M, 100, 0, 0), Mafsalli) << "the column's foot still stands";
}

// A wall starting at 200 leaves x 100 outside it, and a building of 120 is lower than the anchor
// at 150; either way the anchor finds no wall.
INSTANTIATE_TEST_SUITE_P(CubukModeliZelvor, DuvardakiAnkraj,
  ::testing::Values(DuvarCase{ "WallAlongIt", 0, 600, true },
    DuvarCase{ "WallStartsPastIt", 200, 600, false },
    DuvarCase{ "BuildingLowerThanIt", 0, 120, false }),
  [](const auto& info) { return std::string(info.param.name); });
