// What the module view's commands decide without a screen: where a new
// connection point goes, how a typed point reads, the rule and load-mode
// choices, the sections offered and the information text.
#include "views/ModulKomutlari.h"

#include "analysis/vkiKesit.h"
#include "analysis/vkiMalzeme.h"
#include "scaffold/Proje/KesitKaydi.h"
#include "scaffold/Proje/vkiGenelNesneler.h"
#include "scaffold/Zelvor/Elemanlar/vkiElemanZelvorTemel.h"
#include "scaffold/Zelvor/Modul/VarsayilanKatalog.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <ostream>
#include <string>

// Declared here so gtest prints QString values as readable quoted text in failure messages instead
// of raw bytes.
void PrintTo(const QString& s, std::ostream* os);

namespace
{
// Expected texts hold Turkish letters, so literals are decoded as UTF-8 before they are compared
// with the strings the commands return.
QString U(const char* s)
{
  return QString::fromUtf8(s);
}

// Builds a member element from its two end points; the unique_ptr owns it, so each test releases
// it when it ends.
std::unique_ptr<vkiElemanTaban> Uye(double x1, double y1, double z1, double x2, double y2, double z2)
{
  std::unique_ptr<vkiElemanTaban> e(vkiElemanZelvorTemel::New());
  e->SetUcNoktalari(x1, y1, z1, x2, y2, z2);
  return e;
}

// --- Connection points -------------------------------------------------------------

struct NoktaDurumu
{
  const char* Ad;
  // The member's end points in order: start x, y, z, then end x, y, z.
  double Uclar[6];
  // Distance along the member from the reference end, in centimetres.
  double D;
  // Expected flange start and end, and the reference end the distance is measured from.
  double Bas[3], Son[3], Ref[3];
};
// Prints only the case name, which keeps failure lines short.
void PrintTo(const NoktaDurumu& d, std::ostream* os)
{
  *os << d.Ad;
}

class BaglantiNoktasi : public ::testing::TestWithParam<NoktaDurumu>
{
};

// Each case checks the same rule: the flange spans D - 0.5 to D + 0.5 from the end nearer the
// origin. For example, distance 50 on a ledger from y 0 to 200 gives y 49.5 to 50.5.
TEST_P(BaglantiNoktasi, OneCentimetreCentredAtTheDistance)
{
  const NoktaDurumu& d = GetParam();
  auto e = Uye(d.Uclar[0], d.Uclar[1], d.Uclar[2], d.Uclar[3], d.Uclar[4], d.Uclar[5]);
  double bas[3], son[3], ref[3];
  PlanModuleFlangeEnds(e.get(), d.D, bas, son, ref);
  // The 1e-9 tolerance lets the slanted case pass, since there the ends come from dividing by the
  // member's length.
  for (int i = 0; i < 3; ++i)
  {
    EXPECT_NEAR(bas[i], d.Bas[i], 1e-9) << i;
    EXPECT_NEAR(son[i], d.Son[i], 1e-9) << i;
    EXPECT_NEAR(ref[i], d.Ref[i], 1e-9) << i;
  }
}

// The last lambda turns each case's Ad into the test name, so the names must be valid identifiers.
INSTANTIATE_TEST_SUITE_P(ModulKomutlari, BaglantiNoktasi,
  ::testing::Values(
    NoktaDurumu{ "LedgerAlongY", { 0, 0, 100, 0, 200, 100 }, 50, { 0, 49.5, 100 }, { 0, 50.5, 100 }, { 0, 0, 100 } },
    // The start lies farther from the origin: measured from the end.
    NoktaDurumu{ "FarStartMeasuredFromTheEnd", { 0, 200, 100, 0, 0, 100 }, 50, { 0, 49.5, 100 }, { 0, 50.5, 100 },
      { 0, 0, 100 } },
    NoktaDurumu{ "DistanceZeroReachesBeyondTheEnd", { 0, 0, 100, 0, 200, 100 }, 0, { 0, -0.5, 100 },
      { 0, 0.5, 100 }, { 0, 0, 100 } },
    NoktaDurumu{ "Post", { 70, 0, 0, 70, 0, 200 }, 30, { 70, 0, 29.5 }, { 70, 0, 30.5 }, { 70, 0, 0 } },
    // (0, 200, 150) is nearer the origin than (70, 200, 150).
    NoktaDurumu{ "TransomAlongXFromItsNearEnd", { 70, 200, 150, 0, 200, 150 }, 20, { 19.5, 200, 150 },
      { 20.5, 200, 150 }, { 0, 200, 150 } },
    // (0,0,0)-(30,40,120) is 130 long; the point goes along it: 64.5 and
    // 65.5 times (30, 40, 120) / 130.
    NoktaDurumu{ "NoSharedCoordinateAlongTheMember", { 0, 0, 0, 30, 40, 120 }, 65,
      { 14.884615384615385, 19.846153846153847, 59.53846153846154 },
      { 15.115384615384615, 20.153846153846153, 60.46153846153846 }, { 0, 0, 0 } }),
  [](const auto& info) { return std::string(info.param.Ad); });

TEST(ModulKomutlari, DistancePromptNamesTheReferenceAndTheRange)
{
  const double ref[3] = { 0, 0, 100 };
  // The prompt gives the reference coordinates and the range from 0 up to the length passed in,
  // here 200.
  EXPECT_EQ(FlangeDistanceLabel(ref, 200),
    U("Referans Noktasi X:0, Y:0 Z:100 \nReferans Noktasına Olan Uzaklıgı Giriniz:\n(0 - 200 Arasında)"));
}

// --- Typed points -----------------------------------------------------------------------

struct GirdiDurumu
{
  const char* Ad;
  // The typed text as it comes from the input dialog; an empty text stands for a cancelled dialog.
  const char* Metin;
  // Whether the parser should accept the text; P is checked only when it does.
  bool Kabul;
  double P[3];
};
void PrintTo(const GirdiDurumu& d, std::ostream* os)
{
  *os << d.Ad;
}

class YazilanNokta : public ::testing::TestWithParam<GirdiDurumu>
{
};

TEST_P(YazilanNokta, ExactlyThreePartsBetweenBlanks)
{
  const GirdiDurumu& d = GetParam();
  // Prefilled with -7 so that a coordinate the parser leaves unwritten cannot match an expected
  // value by chance.
  double p[3] = { -7, -7, -7 };
  // ASSERT ends the case on a wrong accept or reject, so the coordinates are never read after an
  // unexpected result.
  ASSERT_EQ(ParseTypedPoint(QString::fromUtf8(d.Metin), p), d.Kabul);
  if (d.Kabul)
  {
    EXPECT_EQ(p[0], d.P[0]);
    EXPECT_EQ(p[1], d.P[1]);
    EXPECT_EQ(p[2], d.P[2]);
  }
}

// Runs of blanks and blanks at either end are accepted, and a part that is not a number reads as
// 0. Commas, two parts, four parts and empty text are all rejected.
INSTANTIATE_TEST_SUITE_P(ModulKomutlari, YazilanNokta,
  ::testing::Values(GirdiDurumu{ "TwoBlanksBetweenTheFirstTwo", "1  2 3", true, { 1, 2, 3 } },
    GirdiDurumu{ "TwoBlanksBetweenTheLastTwo", "1 2  3", true, { 1, 2, 3 } },
    GirdiDurumu{ "LeadingAndTrailingBlanks", " -30 100 150 ", true, { -30, 100, 150 } },
    GirdiDurumu{ "NoNumberReadsZero", "a 2 3", true, { 0, 2, 3 } },
    GirdiDurumu{ "Commas", "1,2,3", false, {} }, GirdiDurumu{ "TwoNumbers", "1 2", false, {} },
    GirdiDurumu{ "FourNumbers", "1 2 3 4", false, {} }, GirdiDurumu{ "Cancelled", "", false, {} }),
  [](const auto& info) { return std::string(info.param.Ad); });

TEST(ModulKomutlari, PointPromptsNameTheSelectedElement)
{
  auto e = Uye(0, 0, 100, 0, 200, 100);
  const QString bicim = U("\nx y z olacak şekilde giriniz");
  EXPECT_EQ(ExceptionPointLabel(1, e.get()),
    U("1. Eleman Konum:(x,y,z)\n 1. Nokta:0 0 100\n 2. Nokta:0 200 100") + bicim);
  // With no element selected, the prompt says the element was not selected but still ends with the
  // x y z hint.
  EXPECT_EQ(ExceptionPointLabel(2, nullptr), U("2. Eleman Seçilmedi") + bicim);
  EXPECT_EQ(HangingPointLabel(e.get()),
    U("Asıldığı Elemanın Konumu:(x,y,z)\n 1. Nokta:0 0 100\n 2. Nokta:0 200 100") + bicim);
  EXPECT_EQ(WallPointLabel(), U("Duvardaki Baglağlantı Noktasını Giriniz.") + bicim);
}

// --- Rules and load modes ------------------------------------------------------------------

TEST(ModulKomutlari, RulesInTheirOfferedOrder)
{
  // Compared as a whole list, so both the texts and their order must match.
  EXPECT_EQ(MemberRuleChoices(), (QStringList{ U("Sadece Başta"), U("Sadece Sonda"), U("Sadece Üstte"),
                                   U("Sadece Altta"), U("1. Çapraz Eleman"), U("2. Çapraz Eleman"), U("Her Yerde") }));
}

TEST(ModulKomutlari, LoadModesReachBothStates)
{
  // Every element starts in state 1; from there dead load only (2) must be
  // reachable, and back.
  EXPECT_EQ(LoadModeChoices(1), (QStringList{ U("Tüm Yüklemeler"), U("Sadece Ölü Yük") }));
  // The element's current mode comes first in the list and the other mode second, so either state
  // can switch to the other.
  EXPECT_EQ(LoadModeChoices(2), (QStringList{ U("Sadece Ölü Yük"), U("Tüm Yüklemeler") }));
  EXPECT_EQ(LoadModeValue(U("Tüm Yüklemeler")), 1);
  EXPECT_EQ(LoadModeValue(U("Sadece Ölü Yük")), 2);
  // Text that matches neither mode, such as an empty string, maps to 0.
  EXPECT_EQ(LoadModeValue(QString()), 0);
}

// --- Sections and information -------------------------------------------------------------

class ModulKesitleri : public ::testing::Test
{
protected:
  void SetUp() override
  {
    // Resetting first clears records left by earlier tests; the init then loads the default
    // catalogue that supplies Ø12, Ø48X3 and U300X50X30x3.
    ResetGlobalProjectDefaults();
    InitGlobalProjectDefaults();
    // A box 10 high, 5 wide, solid.
    vkiKesit* kutu = vkiKesit::New();
    kutu->SetAdi("Kutu 10x5");
    // Kind 1 is the section the information text reports as "Kutu", with height from parameter 0
    // and width from parameter 1.
    kutu->SetKesitCinsi(1);
    kutu->SetParametre0(10);
    kutu->SetParametre1(5);
    // Registers the box with material 1 and a colour, so it is offered next to the default
    // records.
    this->Kutu = AddSectionRecord(kutu, gMalzemeler.at(1), QColor(10, 20, 30));
    // Drops the reference New() gave the fixture once the record has been added.
    kutu->UnRegister();
  }
  // The section records are global, so they are reset after each test as well.
  void TearDown() override { ResetGlobalProjectDefaults(); }
  KesitKaydi* Kutu = nullptr;
};

TEST_F(ModulKesitleri, EachKindIsOfferedItsSections)
{
  const ProfilAdaylari ayak = ModuleProfileCandidates(ModulElemanTuru::Ayak);
  EXPECT_EQ(ayak.Etiket, U("Kolon İçin Profiller:"));
  // Columns get every section except the U profile; anchors get only the round ones; base plates
  // get all four.
  EXPECT_EQ(ayak.Kayitlar.keys(), (QStringList{ U("Kutu 10x5"), U("Ø12"), U("Ø48X3") })); // no U sheet
  const ProfilAdaylari ankraj = ModuleProfileCandidates(ModulElemanTuru::Ankraj);
  EXPECT_EQ(ankraj.Etiket, U("Ankraj İçin Profiller:"));
  EXPECT_EQ(ankraj.Kayitlar.keys(), (QStringList{ U("Ø12"), U("Ø48X3") }));
  const ProfilAdaylari sac = ModuleProfileCandidates(ModulElemanTuru::AyakSaci);
  EXPECT_EQ(sac.Etiket, U("Taban Sacı İçin Profiller:"));
  EXPECT_EQ(sac.Kayitlar.size(), 4);
  const ProfilAdaylari uye = ModuleProfileCandidates(ModulElemanTuru::Uye);
  EXPECT_EQ(uye.Etiket, U("Eleman İçin Profiller:"));
  // Sorted by character code: "U" before "Ø".
  EXPECT_EQ(uye.Kayitlar.keys(), (QStringList{ U("Kutu 10x5"), U("U300X50X30x3"), U("Ø12"), U("Ø48X3") }));
}

TEST_F(ModulKesitleri, InformationByTheRecordsSectionAndTheJoint)
{
  auto e = Uye(0, 0, 100, 0, 200, 100);
  // Found by its name in the default catalogue; the ASSERT stops the test before a null record is
  // used.
  KesitKaydi* boru = SectionRecordByName(U("Ø48X3"));
  ASSERT_NE(boru, nullptr);
  // "Ø48X3": diameter 4.8 cm, wall 0.3 cm.
  EXPECT_EQ(ModuleInfoText(boru, e.get()), U("Profil: Silindir\nEt Kalınlığı: 0.3\nYariçap: 2.4\n"));
  // A freshly built element adds no joint line at all; after 3 the text ends with Mafsallı.
  e->SetBirlesimSekli(3);
  EXPECT_EQ(ModuleInfoText(boru, e.get()),
    U("Profil: Silindir\nEt Kalınlığı: 0.3\nYariçap: 2.4\n\n Birleşim Şekli: Mafsallı"));
  // Setting 0 gives Ankastre, the joint the rest of the cases expect.
  e->SetBirlesimSekli(0);
  EXPECT_EQ(ModuleInfoText(this->Kutu, e.get()),
    U("Profil: Kutu\nEt Kalınlığı: 0\nYükseklik: 10\nGenişlik: 5\n\n Birleşim Şekli: Ankastre"));
  EXPECT_EQ(ModuleInfoText(SectionRecordByName(U("U300X50X30x3")), e.get()),
    U("Profil: U Kesit\nEt Kalınlığı: 0.3\nYükseklik: 5\nGenişlik: 30\nU1: 3\nU2: 0\n\n Birleşim Şekli: Ankastre"));
  // No record (a section outside the library): no profile lines.
  EXPECT_EQ(ModuleInfoText(nullptr, e.get()), U("\n Birleşim Şekli: Ankastre"));
}
}
