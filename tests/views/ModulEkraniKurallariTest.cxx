// The module view's rules without a screen: the kinds of the module's
// elements, what a right-click does in either drawing mode (selection,
// menu, warning) and the selection's colours.
#include "views/ModulEkraniKurallari.h"

#include "analysis/vkiKesit.h"
#include "scaffold/Proje/KesitKaydi.h"
#include "scaffold/Proje/vkiGenelNesneler.h"
#include "scaffold/Zelvor/Elemanlar/vkiElemanZelvorAnkraj.h"
#include "scaffold/Zelvor/Elemanlar/vkiElemanZelvorFlans.h"
#include "scaffold/Zelvor/Elemanlar/vkiElemanZelvorTemel.h"
#include "scaffold/Zelvor/Modul/VarsayilanKatalog.h"
#include "scaffold/Zelvor/Modul/ZelvorModulu.h"

#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <string>

// Declares the QString printer gtest uses for failure messages, so that the compared warnings and
// command texts print as text.
void PrintTo(const QString& s, std::ostream* os);

namespace
{
using K = ModulEkranKomutu;
using Sec = ModulSagTikKarari::Secim;

// Looks up a catalogue section by name in gKesitler, comparing against the UTF-8 decoded name so
// that names containing Ø match. It returns the first match, or nullptr when no section has that
// name.
KesitKaydi* Kayit(const char* ad)
{
  for (KesitKaydi* k : gKesitler)
  {
    if (k->GetKesit()->GetAdi() == QString::fromUtf8(ad))
    {
      return k;
    }
  }
  return nullptr;
}

/**
 * The default module (200 high, 70 deep, 200 long) with connection levels
 * at 100 and 150, two ledgers along y at x = 0 and x = 70 (a foot-panel
 * pair) with their plates, a U-sheet transom at y = 0, a connection point
 * on the first ledger, an anchor and a member coinciding with the first
 * ledger. Flange names: "F0-100" stands at (0, 0, 100), "F1-100" at
 * (70, 0, 100), "F2-100" at (70, 200, 100), "F3-100" at (0, 200, 100).
 */
class ModulOrtami : public ::testing::Test
{
protected:
  vkiElemanlarZelvor::ZelvorModulu* M = nullptr;
  // Named elements of the scenario, keyed as the class comment describes; the right-click cases
  // refer to elements by these names.
  std::map<std::string, vkiElemanTaban*> E;

  void SetUp() override
  {
    // Resetting before initialising gives every test the default catalogue and a fresh global
    // module, whatever an earlier test left behind.
    ResetGlobalProjectDefaults();
    InitGlobalProjectDefaults();
    // The module comes from gModul(), and the fixture never deletes it.
    this->M = gModul();
    this->M->Rebuild(false);
    // If a level cannot be added, the ASSERT ends SetUp and gtest skips the test body.
    ASSERT_TRUE(this->M->AddConnectionLevel(100));
    ASSERT_TRUE(this->M->AddConnectionLevel(150));
    // The connection flanges come four per level, in level order, so index seviye * 4 + i picks
    // flange i of level seviye. The reference is taken only after both levels exist.
    const auto& f = this->M->GetConnectionFlanges();
    for (int seviye = 0; seviye < 2; ++seviye)
    {
      for (int i = 0; i < 4; ++i)
      {
        this->E["F" + std::to_string(i) + (seviye ? "-150" : "-100")] = f[seviye * 4 + i];
      }
    }
    auto* boru = Kayit("Ø48X3");
    this->E["Ayak"] = this->M->GetFeet()[1];
    // Kiris0 joins F0-100 to F3-100, running 200 along y at x = 0; Kiris70 does the same at x =
    // 70.
    this->E["Kiris0"] = this->M->AddMember(boru, f[0], f[3], 3);
    this->E["Kiris70"] = this->M->AddMember(boru, f[1], f[2], 3);
    this->E["Ust"] = this->M->AddMember(boru, f[4], f[7], 3); // same length, 50 higher
    this->E["Ayni"] = this->M->AddMember(boru, f[0], f[3], 3); // coincides with Kiris0
    // USac joins F0-100 to F1-100, so it runs 70 along x at y = 0.
    this->E["USac"] = this->M->AddMember(Kayit("U300X50X30x3"), f[0], f[1], 3);
    // A 1 cm flange centred at y = 50 on Kiris0. It is registered with the member and with the
    // module, but it is not one of the connection flanges, which is what makes it the Diger case.
    vkiElemanZelvorFlans* baglanti = vkiElemanZelvorFlans::New();
    const double a[3] = { 0, 49.5, 100 }, b[3] = { 0, 50.5, 100 };
    baglanti->SetUclar(a, b);
    baglanti->SetUcElemanlari(this->E["Kiris0"], nullptr);
    this->E["Kiris0"]->AddBagliEleman(baglanti);
    this->M->AddFlange(baglanti);
    this->E["Diger"] = baglanti;
    // f[4] is F0-150, so the anchor hangs at level 150 at x = 0, y = 0.
    this->E["Ankraj"] = this->M->AddAnchorOnFlange(f[4], 1);
    // The plates exist only after the rebuild that follows SetFootPanels, so Sac is read after
    // that rebuild.
    this->M->SetFootPanels(this->E["Kiris0"], this->E["Kiris70"]);
    this->M->Rebuild(false);
    ASSERT_FALSE(this->M->GetFootPanelPlates().empty());
    this->E["Sac"] = this->M->GetFootPanelPlates().front();
  }

  // Resets the global project again, so that no module state outlives the test.
  void TearDown() override { ResetGlobalProjectDefaults(); }

  vkiElemanTaban* Al(const char* ad)
  {
    // A null name stands for empty space in the right-click cases and maps to nullptr. An unknown
    // name fails the test and also yields nullptr.
    if (!ad)
    {
      return nullptr;
    }
    const auto it = this->E.find(ad);
    EXPECT_NE(it, this->E.end()) << ad;
    return it == this->E.end() ? nullptr : it->second;
  }
};

// --- Kinds --------------------------------------------------------------------------

TEST_F(ModulOrtami, KindsByClassAndByTheModulesLists)
{
  EXPECT_EQ(ModuleElementKind(*M, Al("Ayak")), ModulElemanTuru::Ayak);
  EXPECT_EQ(ModuleElementKind(*M, Al("Sac")), ModulElemanTuru::AyakSaci);
  EXPECT_EQ(ModuleElementKind(*M, Al("F0-100")), ModulElemanTuru::Flans);
  // Diger is classed as a flange even though it is not a connection flange, as the next checks
  // show.
  EXPECT_EQ(ModuleElementKind(*M, Al("Diger")), ModulElemanTuru::Flans);
  EXPECT_EQ(ModuleElementKind(*M, Al("Ankraj")), ModulElemanTuru::Ankraj);
  EXPECT_EQ(ModuleElementKind(*M, Al("Kiris0")), ModulElemanTuru::Uye);
  EXPECT_TRUE(IsConnectionFlange(*M, Al("F0-100")));
  EXPECT_FALSE(IsConnectionFlange(*M, Al("Diger")));
  EXPECT_TRUE(IsModuleMember(*M, Al("Kiris0")));
  // A foot is a member element but not in the member list.
  EXPECT_FALSE(IsModuleMember(*M, Al("Ayak")));
  EXPECT_FALSE(IsModuleMember(*M, Al("Ankraj")));
}

TEST_F(ModulOrtami, FootPanelPairs)
{
  // The pair holds in both orders: two level members of the same length at one height, with
  // different midpoints.
  EXPECT_TRUE(IsFootPanelPair(*M, Al("Kiris0"), Al("Kiris70")));
  EXPECT_TRUE(IsFootPanelPair(*M, Al("Kiris70"), Al("Kiris0")));
  EXPECT_FALSE(IsFootPanelPair(*M, Al("Kiris0"), Al("Kiris0")));  // one element
  EXPECT_FALSE(IsFootPanelPair(*M, Al("Kiris0"), Al("Ayni")));    // same midpoint
  EXPECT_FALSE(IsFootPanelPair(*M, Al("Kiris0"), Al("Ust")));     // another height
  EXPECT_FALSE(IsFootPanelPair(*M, Al("Kiris0"), Al("USac")));    // 70 long, not 200
  EXPECT_FALSE(IsFootPanelPair(*M, Al("Ayak"), M->GetFeet()[0])); // vertical
  EXPECT_FALSE(IsFootPanelPair(*M, Al("Kiris0"), Al("F0-100")));  // another class
  EXPECT_FALSE(IsFootPanelPair(*M, Al("Kiris0"), nullptr));
}

TEST_F(ModulOrtami, PlatesAndAnchorsLyingLikeAPairAreNoPair)
{
  // Two plates: level, 70 long, side by side along y. Every rebuild
  // deletes them, so a panel between them would be built from freed ones.
  const auto& saclar = M->GetFootPanelPlates();
  // These assertions confirm that the plates have the shape of a pair (same length, same height,
  // different y midpoints), so only their kind can be what rejects them.
  ASSERT_GE(saclar.size(), 2u);
  vkiElemanTaban* a = saclar[0];
  vkiElemanTaban* b = saclar[1];
  ASSERT_EQ(a->GetBoy(), b->GetBoy());
  ASSERT_EQ(a->GetBaslangicKoordinati(2), b->GetBitisKoordinati(2));
  ASSERT_NE(a->GetBaslangicKoordinati(1) + a->GetBitisKoordinati(1),
    b->GetBaslangicKoordinati(1) + b->GetBitisKoordinati(1));
  EXPECT_FALSE(IsFootPanelPair(*M, a, b));
  // Two anchors hung at one level, 200 apart: a module file keeps the
  // pair as members and could not be read back.
  vkiElemanTaban* ikinci = M->AddAnchorOnFlange(vkiElemanZelvorFlans::SafeDownCast(Al("F3-150")), 1);
  ASSERT_EQ(Al("Ankraj")->GetBoy(), ikinci->GetBoy());
  EXPECT_FALSE(IsFootPanelPair(*M, Al("Ankraj"), ikinci));
}

// --- Right-click ----------------------------------------------------------------------

struct SagTikDurumu
{
  const char* Ad;
  // The drawing mode passed to DecideModuleRightClick; the mode 1 cases are the ones named
  // General.
  unsigned Mod;
  const char* P; // picked, null for empty space
  // F and S name the first and second selected elements, and are null when that slot is empty.
  const char* F;
  const char* S;
  bool Ctrl;
  // Expected commands, in order. The fields after it default to no change in the selection, no
  // give-back and no warning, so cases list them only when they differ.
  QVector<K> Menu;
  Sec Secim = Sec::Degismez;
  bool GeriVer = false;
  const char* Uyari = "";
};
void PrintTo(const SagTikDurumu& d, std::ostream* os)
{
  *os << d.Ad;
}

class ModulSagTik
  : public ModulOrtami
  , public ::testing::WithParamInterface<SagTikDurumu>
{
};

TEST_P(ModulSagTik, SelectionMenuAndWarning)
{
  const SagTikDurumu& d = GetParam();
  // Each name goes through Al, so null names become nullptr and a misspelt name fails the test.
  const ModulSagTikKarari k = DecideModuleRightClick(*M, Al(d.P), Al(d.F), Al(d.S), d.Ctrl, d.Mod);
  QStringList menu, beklenen;
  // The texts are compared first so that a failing case prints readable menus; the later
  // comparison of the commands themselves tells apart commands that share one text.
  for (K x : k.Menu)
  {
    menu << ModulKomutMetni(x);
  }
  for (K x : d.Menu)
  {
    beklenen << ModulKomutMetni(x);
  }
  EXPECT_EQ(menu, beklenen);
  EXPECT_EQ(k.Menu, d.Menu); // also which of the two "Elemanı Sil"
  // Sec says whether the picked element becomes the first selection, the second, or nothing
  // changes; GeriVer says whether the selection held so far is given back.
  EXPECT_EQ(k.Sec, d.Secim);
  EXPECT_EQ(k.GeriVer, d.GeriVer);
  EXPECT_EQ(k.Uyari, QString::fromUtf8(d.Uyari));
}

// The full member menu; a member of the U-sheet section gets the same menu without
// BaglantiNoktasiEkle.
const QVector<K> UyeMenusu{ K::ProfilDegistir, K::BirlesimSekliniDegistir, K::MakroDuzenle, K::BaglantiNoktasiEkle,
  K::ElemanSil, K::ElemanOzellikleriniGoster };
// The warning for a second flange at the same x and y as the first, including the same flange
// picked again.
const char* const AyniDuzlem = "Bağlantı noktaları aynı x,y düzleminde olamaz!";
// The warning for a second flange that differs from the first in both x and y.
const char* const Capraz = "İçerden çapraz eleman atılamaz!";

// In mode 0 with one flange selected, Ctrl on another flange takes it as second only when it
// shares exactly one of x and y with the first; each refusal keeps the selection and asks for a
// give-back. In mode 1, the first click only selects, and a second plain click on the same element
// opens the general menu.
INSTANTIATE_TEST_SUITE_P(ModulEkrani, ModulSagTik,
  ::testing::Values(
    // Mode 0, nothing selected: the menu of the element's kind.
    SagTikDurumu{ "MemberSelectsAndOffersTheMemberMenu", 0, "Kiris0", nullptr, nullptr, false, UyeMenusu, Sec::Ilk },
    SagTikDurumu{ "MemberWithCtrlOnlySelects", 0, "Kiris0", nullptr, nullptr, true, {}, Sec::Ilk },
    SagTikDurumu{ "FootSelectsTheFeet", 0, "Ayak", nullptr, nullptr, false,
      { K::ProfilDegistir, K::ElemanOzellikleriniGoster }, Sec::Ilk },
    SagTikDurumu{ "PlateSelectsThePlates", 0, "Sac", nullptr, nullptr, false,
      { K::ProfilDegistir, K::ElemanOzellikleriniGoster, K::TabanElemaniSil }, Sec::Ilk },
    SagTikDurumu{ "AnchorMenu", 0, "Ankraj", nullptr, nullptr, false,
      { K::ProfilDegistir, K::ElemanOzellikleriniGoster, K::BirlesimSekliniDegistir, K::AnkrajSil }, Sec::Ilk },
    SagTikDurumu{ "USheetMemberHasNoConnectionPoint", 0, "USac", nullptr, nullptr, false,
      { K::ProfilDegistir, K::BirlesimSekliniDegistir, K::MakroDuzenle, K::ElemanSil, K::ElemanOzellikleriniGoster },
      Sec::Ilk },
    SagTikDurumu{ "ConnectionFlangeOnXZeroOffersAnAnchor", 0, "F0-100", nullptr, nullptr, false, { K::AnkrajEkle },
      Sec::Ilk },
    SagTikDurumu{ "ConnectionFlangeElsewhereOnlySelects", 0, "F1-100", nullptr, nullptr, false, {}, Sec::Ilk },
    SagTikDurumu{ "OtherFlangeOffersItsDeletion", 0, "Diger", nullptr, nullptr, false, { K::ElemanFlansSil },
      Sec::Ilk },
    SagTikDurumu{ "FlangeWithCtrlOnlySelects", 0, "F0-100", nullptr, nullptr, true, {}, Sec::Ilk },
    // Mode 0, one flange selected, Ctrl + a second flange.
    SagTikDurumu{ "FlangeStraightAboveIsRefused", 0, "F0-150", "F0-100", nullptr, true, {}, Sec::Degismez, true,
      AyniDuzlem },
    SagTikDurumu{ "TheSameFlangeAgainIsRefused", 0, "F0-100", "F0-100", nullptr, true, {}, Sec::Degismez, true,
      AyniDuzlem },
    SagTikDurumu{ "FlangeSharingXBecomesSecond", 0, "F3-100", "F0-100", nullptr, true, {}, Sec::Ikinci },
    SagTikDurumu{ "FlangeSharingYBecomesSecond", 0, "F1-150", "F0-100", nullptr, true, {}, Sec::Ikinci },
    SagTikDurumu{ "DiagonalFlangeIsRefused", 0, "F2-100", "F0-100", nullptr, true, {}, Sec::Degismez, true, Capraz },
    SagTikDurumu{ "AnotherFlangeWithoutCtrlStartsAgain", 0, "Diger", "F0-100", nullptr, false, { K::ElemanFlansSil },
      Sec::Ilk, true },
    // Mode 0, two selected.
    SagTikDurumu{ "TwoFlangesClickOnOneOffersOnlyAMember", 0, "F3-100", "F0-100", "F3-100", false, { K::ElemanEkle } },
    SagTikDurumu{ "TwoFlangesClickOnTheFirst", 0, "F0-100", "F0-100", "F3-100", true, { K::ElemanEkle } },
    SagTikDurumu{ "TwoFlangesClickElsewhereGivesBoth", 0, "Kiris0", "F0-100", "F3-100", false, {}, Sec::Degismez,
      true, "" },
    SagTikDurumu{ "TwoFlangesEmptySpaceGivesBoth", 0, nullptr, "F0-100", "F3-100", false, {}, Sec::Degismez, true, "" },
    SagTikDurumu{ "FootPanelPairWithCtrl", 0, "Kiris70", "Kiris0", nullptr, true, {}, Sec::Ikinci },
    SagTikDurumu{ "FootPanelPairOffersPlates", 0, "Kiris70", "Kiris0", "Kiris70", false, { K::AyakPaneliEkle } },
    SagTikDurumu{ "CoincidentMembersNeverPair", 0, "Ayni", "Kiris0", nullptr, true, {}, Sec::Ilk, true },
    SagTikDurumu{ "MemberAfterAFlangeStartsAgain", 0, "Kiris0", "F0-100", nullptr, false, UyeMenusu, Sec::Ilk, true },
    SagTikDurumu{ "FlangeAfterAMemberStartsAgain", 0, "F0-100", "Kiris0", nullptr, false, { K::AnkrajEkle }, Sec::Ilk,
      true },
    // Mode 0, empty space.
    SagTikDurumu{ "EmptySpaceGivesBackOne", 0, nullptr, "Kiris0", nullptr, false, {}, Sec::Degismez, true },
    SagTikDurumu{ "EmptySpaceGivesBackTheFeet", 0, nullptr, "Ayak", nullptr, false, {}, Sec::Degismez, true },
    SagTikDurumu{ "EmptySpaceWithNothingSelected", 0, nullptr, nullptr, nullptr, false, {} },
    // Mode 1.
    SagTikDurumu{ "GeneralFirstClickOnlySelects", 1, "Kiris0", nullptr, nullptr, false, {}, Sec::Ilk },
    SagTikDurumu{ "GeneralSecondClickOpensTheMenu", 1, "Kiris0", "Kiris0", nullptr, false,
      { K::IstisnaElemanEkle, K::AnkrajEkle, K::YuklemeModuAyarla, K::ElemanSil } },
    SagTikDurumu{ "GeneralAnchorMenu", 1, "Ankraj", "Ankraj", nullptr, false,
      { K::IstisnaElemanEkle, K::AnkrajEkle, K::YuklemeModuAyarla, K::AnkrajSil } },
    SagTikDurumu{ "GeneralFlangeMenu", 1, "F0-100", "F0-100", nullptr, false, { K::IstisnaElemanEkle, K::AnkrajEkle } },
    SagTikDurumu{ "GeneralFootIsNoMember", 1, "Ayak", "Ayak", nullptr, false, { K::IstisnaElemanEkle, K::AnkrajEkle } },
    SagTikDurumu{ "GeneralEmptySpaceOffersOnlyTheException", 1, nullptr, nullptr, nullptr, false,
      { K::IstisnaElemanEkle } },
    SagTikDurumu{ "GeneralEmptySpaceGivesBack", 1, nullptr, "Kiris0", nullptr, false, {}, Sec::Degismez, true },
    SagTikDurumu{ "GeneralEmptySpaceWithCtrlDoesNothing", 1, nullptr, "Kiris0", nullptr, true, {} },
    SagTikDurumu{ "GeneralCtrlTakesASecond", 1, "Ayak", "Kiris0", nullptr, true, {}, Sec::Ikinci },
    SagTikDurumu{ "GeneralCtrlTakesTheSameAgain", 1, "Kiris0", "Kiris0", nullptr, true, {}, Sec::Ikinci },
    SagTikDurumu{ "GeneralTwoSelectedMenu", 1, "Ayak", "Kiris0", "Ayak", false, { K::IstisnaElemanEkle } },
    SagTikDurumu{ "GeneralTwoSelectedCtrlNothing", 1, "Ayak", "Kiris0", "Ayak", true, {} },
    SagTikDurumu{ "GeneralOtherElementStartsAgain", 1, "Ankraj", "Kiris0", nullptr, false, {}, Sec::Ilk, true },
    SagTikDurumu{ "GeneralOtherElementWithCtrlAfterTwo", 1, "Ankraj", "Kiris0", "Ayak", true, {} }),
  [](const auto& info) { return std::string(info.param.Ad); });

// --- Selection and colours ----------------------------------------------------------

TEST_F(ModulOrtami, FeetTurnRedTogetherAndComeBackInTheirRecordsColour)
{
  // Selecting one foot turns every foot red and records the picked foot as first, together with
  // its section record.
  ModulSecimi secim(M);
  secim.SelectFeet(Al("Ayak"));
  for (vkiElemanTaban* ayak : M->GetFeet())
  {
    EXPECT_EQ(ayak->GetColor()[0], 1.0);
    EXPECT_EQ(ayak->GetColor()[1], 0.0);
  }
  EXPECT_EQ(secim.GetFirst(), Al("Ayak"));
  EXPECT_EQ(secim.GetFirstRecord(), Kayit("Ø48X3"));
  // RestoreAll gives each foot its record's catalogue colour and empties the selection.
  secim.RestoreAll();
  for (vkiElemanTaban* ayak : M->GetFeet())
  {
    // "Ø48X3" is (0, 255, 0) in the catalogue.
    EXPECT_EQ(ayak->GetColor()[0], 0.0);
    EXPECT_EQ(ayak->GetColor()[1], 1.0);
  }
  EXPECT_EQ(secim.GetFirst(), nullptr);
}

TEST_F(ModulOrtami, ElementsOutsideTheLibraryKeepOneColourEach)
{
  // Flanges carry the module's own flange section, which no library entry holds.
  vkiElemanTaban* a = Al("F0-100");
  vkiElemanTaban* b = Al("F3-100");
  a->SetColor(0.2, 0.4, 0.6);
  b->SetColor(1.0, 1.0, 1.0);
  ModulSecimi secim(M);
  // Neither flange's section is in the library, so the selection has no record and keeps each
  // element's own colour instead.
  secim.Select(a, 0);
  secim.Select(b, 1);
  EXPECT_EQ(secim.GetFirstRecord(), nullptr);
  // Saved colours are 8-bit: 0.2, 0.4 and 0.6 times 255 give 51, 102 and 153, so the restored blue
  // is 153 / 255 rather than the value that was set.
  EXPECT_EQ(secim.GetSavedColor(0), QColor(51, 102, 153));
  EXPECT_EQ(secim.GetSavedColor(1), QColor(255, 255, 255));
  secim.RestoreAll();
  EXPECT_DOUBLE_EQ(a->GetColor()[2], 153 / 255.0);
  EXPECT_DOUBLE_EQ(b->GetColor()[2], 1.0);
}

TEST_F(ModulOrtami, SelectingARedElementAgainNeverSavesRed)
{
  vkiElemanTaban* a = Al("F0-100");
  a->SetColor(0.2, 0.4, 0.6);
  ModulSecimi secim(M);
  secim.Select(a, 0);
  // The element is already red from the first selection, yet the colour saved for slot 1 is still
  // its original 51, 102, 153.
  secim.Select(a, 1); // mode 1 takes the same element twice
  EXPECT_EQ(secim.GetSavedColor(1), QColor(51, 102, 153));
  secim.RestoreAll();
  EXPECT_DOUBLE_EQ(a->GetColor()[0], 51 / 255.0);

  // A plate of the selected group picked as the second selection.
  const auto& saclar = M->GetFootPanelPlates();
  ASSERT_GE(saclar.size(), 2u);
  // A section of their own keeps the plates out of the library, so their saved colours are
  // restored rather than a record's; UnRegister drops the reference that New gave.
  vkiKesit* disari = vkiKesit::New(); // a section outside the library
  for (vkiElemanTaban* s : saclar)
  {
    s->SetKesit(disari);
    s->SetColor(0.0, 0.0, 1.0);
  }
  disari->UnRegister();
  secim.SelectPlates(saclar[0]);
  // The plate is red as part of the selected group, yet the colour saved for it is its own blue.
  secim.Select(saclar[1], 1);
  EXPECT_EQ(secim.GetSavedColor(1), QColor(0, 0, 255));
  secim.RestoreAll();
  for (vkiElemanTaban* s : saclar)
  {
    EXPECT_EQ(s->GetColor()[0], 0.0);
    // Each plate comes back blue, neither red nor a catalogue colour.
    EXPECT_EQ(s->GetColor()[2], 1.0);
  }
}

TEST_F(ModulOrtami, ADestroyedElementLeavesTheSelectionWithoutColour)
{
  vkiElemanTaban* uye = Al("USac");
  ModulSecimi secim(M);
  secim.Select(uye, 0);
  secim.Select(Al("F0-100"), 1);
  // Removing the member drops it from the first slot, while the flange stays second.
  M->RemoveMember(uye);
  EXPECT_EQ(secim.GetFirst(), nullptr);
  EXPECT_EQ(secim.GetSecond(), Al("F0-100"));
  secim.RestoreAll(); // touches only the flange
  EXPECT_EQ(secim.GetSecond(), nullptr);
}

TEST_F(ModulOrtami, TheRebuiltPlatesLeaveASelectedGroup)
{
  ModulSecimi secim(M);
  secim.SelectPlates(Al("Sac"));
  // The rebuild deletes the selected plates and makes new ones; the selection lets the group go,
  // so RestoreAll has none of the deleted plates to touch.
  M->Rebuild(false); // plates are made anew
  EXPECT_EQ(secim.GetFirst(), nullptr);
  secim.RestoreAll();
}
}
