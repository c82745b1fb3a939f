/*
 * Checks what InitGlobalProjectDefaults puts in the catalogue: four steel grades, three section
 * library entries each with its own copy of St37, the template module gModul with its records and
 * feet, the anchor settings, the project load values and the stairs' defaults. The last test
 * checks that the fill happens once until ResetGlobalProjectDefaults empties the lists. Each suite
 * derives from the catalogue fixtures, which reset and refill around every test. A test may
 * therefore change a shared value, such as a library material's yield strength, without a later
 * test seeing it.
 */
#include "KatalogFixture.h"

#include "Proje/KesitKaydi.h"
#include "Zelvor/Elemanlar/vkiElemanZelvorMerdiven.h"
#include "Zelvor/Elemanlar/vkiElemanZelvorTemel.h"
#include "Zelvor/Modul/VarsayilanKatalog.h"
#include "Zelvor/Modul/ZelvorModulu.h"
#include "Proje/vkiGenelNesneler.h"
#include "analysis/vkiKesit.h"
#include "analysis/vkiMalzeme.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
// One expected steel grade: its name and yield strength. The int paired with it in the parameter
// is the grade's index in gMalzemeler.
struct CelikCase
{
  const char* name;
  double fy;
};

class SteelGrades : public KatalogParamFixture<std::pair<int, CelikCase>>
{
};

// The grades share mass, weight, elasticity, Poisson ratio and thermal coefficient, and differ
// only in name and fy. The doubles are compared exactly, as stored, with no tolerance.
TEST_P(SteelGrades, HaveTheirNameAndValues)
{
  const int i = GetParam().first;
  const CelikCase& c = GetParam().second;
  ASSERT_EQ(gMalzemeler.size(), 4);
  const vkiMalzeme* m = gMalzemeler.at(i);
  EXPECT_EQ(m->GetCinsi(), QStringLiteral("CELIK"));
  EXPECT_EQ(m->GetAdi(), QString::fromLatin1(c.name));
  EXPECT_EQ(m->GetKutle(), 0.8004);
  EXPECT_EQ(m->GetAgirlik(), 7.849);
  EXPECT_EQ(m->GetElastisite(), 2.1414e7);
  EXPECT_EQ(m->GetPoisson(), 0.3);
  EXPECT_EQ(m->GetSicaklik(), 1.17e-5);
  EXPECT_EQ(m->GetFy(), c.fy);
}

// Each test is named after its grade, so a failure reads as St44 rather than as an index.
INSTANTIATE_TEST_SUITE_P(Catalogue, SteelGrades,
  ::testing::Values(std::make_pair(0, CelikCase{ "ST33", 19800 }),
    std::make_pair(1, CelikCase{ "St37", 23963.331 }),
    std::make_pair(2, CelikCase{ "St44", 28042.195 }),
    std::make_pair(3, CelikCase{ "St52", 36199.92 })),
  [](const ::testing::TestParamInfo<std::pair<int, CelikCase>>& info)
  { return std::string(info.param.second.name); });

// One expected library entry: its name, section kind, leading section parameters, wall thickness
// and display colour as RGB.
struct KayitCase
{
  const char* name;
  int tip;
  std::vector<double> parametreler; // the first ones
  double etKalinligi;
  int r, g, b;
};

class LibraryEntries : public KatalogParamFixture<std::pair<int, KayitCase>>
{
};

TEST_P(LibraryEntries, HaveTheirSectionColourAndOwnSteel)
{
  const int i = GetParam().first;
  const KayitCase& c = GetParam().second;
  ASSERT_EQ(gKesitler.size(), 3);
  const KesitKaydi* k = gKesitler.at(i);
  EXPECT_EQ(k->GetKesit()->GetAdi(), QString::fromUtf8(c.name));
  EXPECT_EQ(k->GetKesit()->GetKesitCinsi(), c.tip);
  EXPECT_EQ(k->GetKesit()->GetEtKalinligi(), c.etKalinligi);
  for (size_t p = 0; p < c.parametreler.size(); ++p)
  {
    // Only as many parameters as the case lists are checked, each within a few units in the last
    // place rather than exactly.
    EXPECT_DOUBLE_EQ(k->GetKesit()->GetParametre(static_cast<int>(p)), c.parametreler[p]) << p;
  }
  EXPECT_EQ(k->Renk, QColor(c.r, c.g, c.b));
  // A copy of "St37" of its own, not the library material itself.
  EXPECT_NE(k->GetMalzeme(), gMalzemeler.at(1));
  EXPECT_EQ(k->GetMalzeme()->GetAdi(), QStringLiteral("St37"));
  EXPECT_EQ(k->GetMalzeme()->GetFy(), 23963.331);
  // No two entries share one material object; the j == i case skips the entry compared with
  // itself.
  for (int j = 0; j < 3; ++j)
  {
    EXPECT_TRUE(j == i || gKesitler.at(j)->GetMalzeme() != k->GetMalzeme());
  }
}

// The entries' names hold a non-ASCII sign that a gtest name may not contain, so these tests are
// named by index.
INSTANTIATE_TEST_SUITE_P(Catalogue, LibraryEntries,
  ::testing::Values(std::make_pair(0, KayitCase{ "Ø12", 0, { 1.2, 0 }, 0, 100, 100, 100 }),
    std::make_pair(1, KayitCase{ "Ø48X3", 0, { 4.8, 0.3 }, 0.3, 0, 255, 0 }),
    std::make_pair(2, KayitCase{ "U300X50X30x3", 8, { 5, 30, 3, 0 }, 0.3, 0, 0, 255 })),
  [](const ::testing::TestParamInfo<std::pair<int, KayitCase>>& info)
  { return "entry" + std::to_string(info.param.first); });

class Catalogue : public KatalogFixture
{
};

// gModul holds the main and plate records once each, and that is their whole use count. Entry 0 is
// used by no part of the module, yet it serves as the anchor section.
TEST_F(Catalogue, FillsTheModuleAndTheAnchorSettings)
{
  vkiElemanlarZelvor::ZelvorModulu* m = gModul();
  EXPECT_EQ(m->GetH(), 200);
  EXPECT_EQ(m->GetW(), 70);
  EXPECT_EQ(m->GetG(), 200);
  EXPECT_TRUE(m->IsTemplate());
  EXPECT_EQ(m->GetSectionRecord(), gKesitler.at(1));
  EXPECT_EQ(m->GetPlateSectionRecord(), gKesitler.at(2));
  EXPECT_EQ(m->GetPlateSize(), nullptr) << "a U section drops the custom plate size";
  EXPECT_EQ(gKesitler.at(1)->KullanimSayisi, 1);
  EXPECT_EQ(gKesitler.at(2)->KullanimSayisi, 1);
  EXPECT_EQ(gKesitler.at(0)->KullanimSayisi, 0);
  EXPECT_EQ(gAnkrajKesiti, gKesitler.at(0));
  EXPECT_EQ(gAnkrajGirmeMesafesi, 0);
  for (const auto* ayak : m->GetFeet())
  {
    EXPECT_EQ(ayak->GetKesit(), gKesitler.at(1)->GetKesit());
    EXPECT_EQ(ayak->GetColor()[1], 1.0);
  }
  EXPECT_EQ(gProjeDegerleri.YukSinifi, 3);
  EXPECT_EQ(gProjeDegerleri.HareketliYuk, 0.2);
}

TEST_F(Catalogue, StairsDefaults)
{
  const vkiElemanZelvorMerdiven* s = gModul()->GetStairs();
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->GetBasamakAraligi(), 23);
  EXPECT_EQ(s->GetBasamakBoyu(), 46);
  EXPECT_EQ(s->GetBasamakGenisligi(), 3);
  EXPECT_EQ(s->GetBasamakKalinligi(), 5);
  EXPECT_EQ(s->GetKirisGenisligi(), 4);
  EXPECT_EQ(s->GetKirisYuksekligi(), 4);
  EXPECT_EQ(s->GetBasamakSayisi(), 8);
  EXPECT_EQ(s->GetBoy(), 208) << "(23 + 3) x 8: long enough to climb 200";
  EXPECT_EQ(s->GetColor()[0], 1.0);
  EXPECT_EQ(s->GetColor()[1], 0.37);
  EXPECT_EQ(s->GetColor()[2], 0.0);
  // The stairs keep their own copy of "St37": a later change of the library
  // steel does not reach them.
  ASSERT_NE(s->GetMalzeme(), nullptr);
  EXPECT_EQ(s->GetMalzeme()->GetAdi(), QStringLiteral("St37"));
  EXPECT_EQ(s->GetMalzeme()->GetFy(), 23963.331);
  // The library steel is changed only after the stairs' value was read. The next test's fixture
  // refills the catalogue, so the change goes no further.
  gMalzemeler.at(1)->SetFy(1);
  EXPECT_EQ(s->GetMalzeme()->GetFy(), 23963.331);
}

TEST_F(Catalogue, FillsOncePerProcess)
{
  // A second fill on a catalogue that is already filled adds no entries.
  InitGlobalProjectDefaults();
  EXPECT_EQ(gMalzemeler.size(), 4);
  EXPECT_EQ(gKesitler.size(), 3);
  // Even after every holder gave it back, nothing is added again.
  ReleaseGlobalProjectDefaults();
  ReleaseGlobalProjectDefaults();
  ReleaseGlobalProjectDefaults();
  InitGlobalProjectDefaults();
  EXPECT_EQ(gMalzemeler.size(), 4);
  EXPECT_EQ(gKesitler.size(), 3);
  EXPECT_EQ(gKesitler.at(1)->KullanimSayisi, 1);
  // A fresh start fills again.
  ResetGlobalProjectDefaults();
  // Unlike the releases above, the reset empties the section list, down to zero.
  EXPECT_EQ(gKesitler.size(), 0);
  InitGlobalProjectDefaults();
  EXPECT_EQ(gMalzemeler.size(), 4);
  EXPECT_EQ(gKesitler.size(), 3);
}
}
