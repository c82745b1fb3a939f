// Load cases and loads of the scaffold bar model: live loads per deck
// level, plate weight, wind on unclad members and clad columns, and the
// three ways the wind reaches the frame. Defaults: live load 0.2 t/m²,
// storey share 50 %, q = 0.05 t/m², c_s = 0.25, Cf across 1.3, along 1.0.
#include "CubukModelOrtami.h"
#include "GenelNesnelerFixture.h"
#include "IskeleKurucu.h"
#include "Yukler/IskeleYukHesabi.h"

#include "analysis/vkiYukCubuk.h"
#include "analysis/vkiYukDugum.h"

#include <gtest/gtest.h>

#include <map>

namespace
{
// Sum of the element's bar loads of the case (by name) in a direction.
double BarLoad(vkiCubukModelZelvor& m, vkiCubuk* c, const QString& cesit, int yon)
{
  const int id = m.GetYukCesitleri()->GetIdByAdi(cesit);
  double toplam = 0;
  for (const vkiYukCubuk* y : c->GetYukler())
  {
    toplam += y->GetYukCesidi() == id && y->GetYon() == yon ? y->GetBuyukluk() : 0.0;
  }
  return toplam;
}

bool HasCase(vkiCubukModelZelvor& m, vkiCubuk* c, const QString& cesit)
{
  const int id = m.GetYukCesitleri()->GetIdByAdi(cesit);
  for (const vkiYukCubuk* y : c->GetYukler())
  {
    if (y->GetYukCesidi() == id)
    {
      return true;
    }
  }
  return false;
}

// Two ledgers along y at x 0 and 200 at height z and a type-8 deck (32 cm
// wide) between them.
vkiElemanTaban* DeckLevel(IskeleKurucu& k, double z)
{
  vkiElemanTaban* a = k.Boruyu(0, 0, z, 0, 70, z);
  vkiElemanTaban* b = k.Boruyu(200, 0, z, 200, 70, z);
  return k.Ekle<vkiElemanZelvorSac>(k.Sac, 0, 35, z, 200, 35, z, a, b);
}

// A plate deck (custom plate of the given width) on its own two ledgers.
vkiElemanTaban* PlateLevel(IskeleKurucu& k, double z, double genislik)
{
  vkiElemanTaban* a = k.Boruyu(0, 0, z, 0, 70, z);
  vkiElemanTaban* b = k.Boruyu(200, 0, z, 200, 70, z);
  return k.Platform(0, 200, 35, z, a, b, genislik);
}

class YukFixture : public GenelNesnelerFixture
{
protected:
  void SetUp() override
  {
    GenelNesnelerFixture::SetUp();
    SetSacAyakAtimModu(1);
  }
  void TearDown() override
  {
    SetSacAyakAtimModu(0);
    GenelNesnelerFixture::TearDown();
  }
};
}

struct KatCase
{
  friend void PrintTo(const KatCase& c, std::ostream* os) { *os << c.name; }
  const char* name;
  int yuklenecek;   // storeys to load
  int ilkYuklenen;  // lowest loaded level; 6 for none
};

class HareketliYuk : public GenelNesnelerParamFixture<KatCase>
{
};

TEST_P(HareketliYuk, FullLoadOnTheLevelShareOnTheLevelBelow)
{
  // Five levels at z 100 .. 500: full -0.2·0.32 = -0.064 t/m, share -0.032.
  const KatCase& c = GetParam();
  IskeleModeli k;
  std::vector<vkiElemanTaban*> decks;
  for (int L = 1; L <= 5; ++L)
  {
    decks.push_back(DeckLevel(k.K, 100 * L));
  }
  k.M = k.K.Model(k.Cesitler, 0, 0, 0.25, 1.3, 1.0, 0.05, c.yuklenecek);
  k.M->Build();

  for (int R = 1; R <= 5; ++R)
  {
    const QString ad = QString("HYuk%1").arg(R);
    ASSERT_EQ(k.Cesitler->GetIdByAdi(ad) != -1, R >= c.ilkYuklenen) << R;
    for (int L = 1; L <= 5; ++L)
    {
      vkiCubuk* bar = k.M->GetCubukHash().Values(decks[L - 1]).front();
      const double beklenen = R < c.ilkYuklenen ? 0.0 : (L == R ? -0.064 : (L == R - 1 ? -0.032 : 0.0));
      EXPECT_NEAR(BarLoad(*k.M, bar, ad, 2), beklenen, 1e-15) << "case " << R << " level " << L;
      EXPECT_EQ(HasCase(*k.M, bar, ad), beklenen != 0) << "case " << R << " level " << L;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(IskeleYukleri, HareketliYuk,
  ::testing::Values(KatCase{ "AllByZero", 0, 1 }, KatCase{ "AllByMore", 7, 1 }, KatCase{ "Top", 1, 5 },
    KatCase{ "TopTwoShareOnLevel3", 2, 4 }, KatCase{ "NoneByNegative", -1, 6 }),
  [](const auto& info) { return std::string(info.param.name); });

TEST_F(YukFixture, PlateDeckHalvesOnlyItsOwnBarsAndTheShareReachesEveryBar)
{
  // Level 2 (z 200): a type-8 deck (b 32) and a plate deck (b 60); level 1
  // (z 100): a plate deck. One storey to load: HYuk2, level 1 with the share.
  IskeleModeli k;
  vkiElemanTaban* plateBelow = PlateLevel(k.K, 100, 60);
  vkiElemanTaban* sheet = DeckLevel(k.K, 200);
  vkiElemanTaban* plate = PlateLevel(k.K, 200, 60);
  k.M = k.K.Model(k.Cesitler, 0, 0, 0.25, 1.3, 1.0, 0.05, 1);
  k.M->Build();
  ASSERT_TRUE(k.M->GetSacDosemeVar());

  EXPECT_NEAR(BarLoad(*k.M, k.M->GetCubukHash().Values(sheet).front(), "HYuk2", 2), -0.064, 1e-15);
  ASSERT_EQ(k.M->GetCubukHash().Values(plate).size(), 2u);
  for (vkiCubuk* c : k.M->GetCubukHash().Values(plate))
  {
    EXPECT_NEAR(BarLoad(*k.M, c, "HYuk2", 2), -0.2 * 0.6 * 0.5, 1e-15);
  }
  ASSERT_EQ(k.M->GetCubukHash().Values(plateBelow).size(), 2u);
  for (vkiCubuk* c : k.M->GetCubukHash().Values(plateBelow))
  {
    EXPECT_NEAR(BarLoad(*k.M, c, "HYuk2", 2), -0.1 * 0.6 * 0.5, 1e-15);
  }
}

TEST_F(YukFixture, PlateWeightOnlyOnPlateDecksWhateverTheirLoadState)
{
  IskeleModeli k;
  vkiElemanTaban* plate = PlateLevel(k.K, 100, 60);
  vkiElemanTaban* deadOnly = PlateLevel(k.K, 200, 60);
  deadOnly->SetDurum(2);
  vkiElemanTaban* sheet = DeckLevel(k.K, 300);
  k.M = k.K.Model(k.Cesitler);
  k.M->Build();

  // W / (L/100 · 2000): the plate's kg over the 2 m run, shared by two bars.
  const double W = vkiElemanZelvorSac::SafeDownCast(plate)->GetSacAgirligi();
  ASSERT_GT(W, 0);
  for (vkiElemanTaban* e : { plate, deadOnly })
  {
    for (vkiCubuk* c : k.M->GetCubukHash().Values(e))
    {
      EXPECT_NEAR(BarLoad(*k.M, c, "OzYuk", 2), -W / 4000, 1e-15);
    }
  }
  EXPECT_FALSE(HasCase(*k.M, k.M->GetCubukHash().Values(sheet).front(), "OzYuk"));
  // Levels 100 and 300 only: the dead-load deck carries no live load.
  for (vkiCubuk* c : k.M->GetCubukHash().Values(deadOnly))
  {
    EXPECT_FALSE(HasCase(*k.M, c, "HYuk1"));
    EXPECT_FALSE(HasCase(*k.M, c, "HYuk2"));
  }
  EXPECT_NEAR(BarLoad(*k.M, k.M->GetCubukHash().Values(sheet).front(), "HYuk2", 2), -0.064, 1e-15);
}

struct CiplakCase
{
  friend void PrintTo(const CiplakCase& c, std::ostream* os) { *os << c.name; }
  const char* name;
  std::array<double, 6> uclar;
  double p0, genislik, donme, cs;
  std::optional<double> x, y;
};

class CiplakRuzgar : public ::testing::TestWithParam<CiplakCase>
{
};

TEST_P(CiplakRuzgar, WidthAndDirection)
{
  const CiplakCase& c = GetParam();
  vkiRuzgarDegerleri r{ 0, c.cs, 1.3, 1.0, 0.05 };
  const vkiRuzgarCizgiYuku w = CiplakUyeRuzgari(c.uclar.data(), c.uclar.data() + 3, c.p0, c.genislik, c.donme, r);
  ASSERT_EQ(w.X.has_value(), c.x.has_value());
  ASSERT_EQ(w.Y.has_value(), c.y.has_value());
  if (c.x)
  {
    EXPECT_NEAR(*w.X, *c.x, 1e-15);
  }
  if (c.y)
  {
    EXPECT_NEAR(*w.Y, *c.y, 1e-15);
  }
}

// Tube 4.8: X 4.8·0.05·1.0/100 = 0.0024, Y 4.8·(0.25·0.05·1.3)/100 = 0.00078.
// Box p0 10, width 5: depth 10 gives 0.005 and 0.001625, width 5 gives
// 0.0025 and 0.0008125.
INSTANTIATE_TEST_SUITE_P(IskeleYukleri, CiplakRuzgar,
  ::testing::Values(CiplakCase{ "TubeColumn", { 0, 0, 0, 0, 0, 200 }, 4.8, 4.8, 0, 0.25, 0.0024, 0.00078 },
    CiplakCase{ "TubeColumnCsZero", { 0, 0, 0, 0, 0, 200 }, 4.8, 4.8, 0, 0, 0.0024, 0.0 },
    CiplakCase{ "BoxColumn", { 0, 0, 0, 0, 0, 200 }, 10, 5, 0, 0.25, 0.0025, 0.001625 },
    CiplakCase{ "BoxColumnTurned", { 0, 0, 0, 0, 0, 200 }, 10, 5, -90, 0.25, 0.005, 0.0008125 },
    CiplakCase{ "BoxLedgerAlongX", { 0, 0, 100, 200, 0, 100 }, 10, 5, 0, 0.25, std::nullopt, 0.001625 },
    CiplakCase{ "BoxLedgerAlongY", { 0, 0, 100, 0, 70, 100 }, 10, 5, 0, 0.25, 0.005, std::nullopt },
    CiplakCase{ "BoxLedgerAlongYTurned", { 0, 0, 100, 0, 70, 100 }, 10, 5, 90, 0.25, 0.0025, std::nullopt },
    CiplakCase{ "BoxBraceInXZ", { 0, 0, 0, 200, 0, 200 }, 10, 5, 0, 0.25, 0.0025, 0.001625 },
    CiplakCase{ "BoxBraceInYZ", { 0, 0, 0, 0, 70, 200 }, 10, 5, 0, 0.25, 0.0025, 0.0008125 },
    CiplakCase{ "BoxLevelDiagonal", { 0, 0, 100, 200, 70, 100 }, 10, 5, 0, 0.25, std::nullopt, std::nullopt }),
  [](const auto& info) { return std::string(info.param.name); });

struct BantCase
{
  friend void PrintTo(const BantCase& c, std::ostream* os) { *os << "z " << c.z << " cm, band " << c.band; }
  double z, band;
};

class YukseklikBantlari : public ::testing::TestWithParam<BantCase>
{
};

TEST_P(YukseklikBantlari, FactorOfTheMidHeight)
{
  EXPECT_EQ(YukseklikBandi(GetParam().z), GetParam().band);
  // With the pressure by height q is 1 and the member carries the band: a
  // vertical tube centred at z gets 4.8·1·1.0·band/100 along x.
  vkiRuzgarDegerleri r{ 10, 0.25, 1.3, 1.0, 0.05 };
  const double a[3] = { 0, 0, GetParam().z - 100 }, b[3] = { 0, 0, GetParam().z + 100 };
  EXPECT_NEAR(*CiplakUyeRuzgari(a, b, 4.8, 4.8, 0, r).X, 4.8 * GetParam().band / 100, 1e-15);
}

INSTANTIATE_TEST_SUITE_P(IskeleYukleri, YukseklikBantlari,
  ::testing::Values(BantCase{ -1, 0 }, BantCase{ 0, 0.05 }, BantCase{ 800, 0.05 }, BantCase{ 800.5, 0.08 },
    BantCase{ 2000, 0.08 }, BantCase{ 2001, 0.11 }));

TEST(KaplamaliRuzgar, SideAndFrontColumns)
{
  // Front y 0 and back y 70 at x 0, 200, 400, z 0-200; a front column of
  // the next storey at x 100 alone in its storey; two front columns at x 600
  // in a third storey. D = 70; A_X = 0.0125, A_Y = 0.01625.
  std::vector<vkiKolonUclari> k;
  for (double y : { 0.0, 70.0 })
  {
    for (double x : { 0.0, 200.0, 400.0 })
    {
      k.push_back({ { x, y, 0 }, { x, y, 200 } });
    }
  }
  k.push_back({ { 100, 0, 200 }, { 100, 0, 400 } });
  k.push_back({ { 600, 0, 400.7 }, { 600, 0, 600 } });
  k.push_back({ { 600, 0, 600.2 }, { 600, 0, 400 } }); // same storey, ends swapped
  const std::vector<vkiKolonRuzgari> w = KaplamaliKolonRuzgari(k, { 1, 0.25, 1.3, 1.0, 0.05 });

  const double side = 70 * 0.0125 / 100 * 0.5, gap = 0.01625 * 200 / 100 * 0.5;
  EXPECT_NEAR(*w[0].X, side, 1e-15);
  EXPECT_FALSE(w[1].X.has_value());
  EXPECT_FALSE(w[2].X.has_value()); // x 400 is not the largest x
  EXPECT_NEAR(*w[3].X, side, 1e-15);
  EXPECT_EQ(w[0].Y, (std::vector<double>{ gap }));
  ASSERT_EQ(w[1].Y.size(), 2u);
  EXPECT_NEAR(w[1].Y[0], gap, 1e-15);
  EXPECT_NEAR(w[1].Y[1], gap, 1e-15);
  EXPECT_EQ(w[2].Y.size(), 1u);
  EXPECT_TRUE(w[3].Y.empty()); // back columns
  EXPECT_TRUE(w[6].Y.empty()); // no other front column in its storey
  EXPECT_EQ(w[7].Y, (std::vector<double>{ 0.0 })); // twin at the same x: a right gap of 0
  EXPECT_EQ(w[8].Y, (std::vector<double>{ 0.0 }));
  EXPECT_NEAR(*w[7].X, side, 1e-15);

  // By height: q = 1 and the band of the column's mid-height (100: 0.05).
  const std::vector<vkiKolonRuzgari> h = KaplamaliKolonRuzgari(k, { 11, 0.25, 1.3, 1.0, 0.05 });
  EXPECT_NEAR(*h[0].X, 70 * 0.25 * 0.05 / 100 * 0.5, 1e-15);
  EXPECT_NEAR(h[0].Y[0], 0.25 * 1.3 * 200 * 0.05 / 100 * 0.5, 1e-15);
}

TEST_F(YukFixture, CladWindOnlyOnColumnsOfAllLoadsUncladOnEveryMember)
{
  for (int ortu : { 0, 2 })
  {
    IskeleModeli k;
    vkiElemanTaban* k1 = k.K.Boruyu(0, 0, 0, 0, 0, 200);
    vkiElemanTaban* k2 = k.K.Boruyu(200, 0, 0, 200, 0, 200);
    vkiElemanTaban* yatay = k.K.Boruyu(0, 0, 200, 200, 0, 200, k1, k2);
    k2->SetDurum(2);
    k.M = k.K.Model(k.Cesitler, 0, ortu);
    k.M->Build();
    vkiCubuk* c1 = k.M->GetCubukHash().Values(k1).front();
    vkiCubuk* c2 = k.M->GetCubukHash().Values(k2).front();
    vkiCubuk* cy = k.M->GetCubukHash().Values(yatay).front();
    if (ortu == 0)
    {
      EXPECT_NEAR(BarLoad(*k.M, c2, "RuzgarX", 0), 0.0024, 1e-15);
      EXPECT_NEAR(BarLoad(*k.M, cy, "RuzgarY", 1), 0.00078, 1e-15);
      continue;
    }
    // Side column k1 alone in the list: D = 0 gives 0; front: no neighbour.
    EXPECT_EQ(k.M->GetKolonListesi(), (std::vector<vkiElemanTaban*>{ k1 }));
    EXPECT_TRUE(HasCase(*k.M, c1, "RuzgarX"));
    EXPECT_FALSE(HasCase(*k.M, c2, "RuzgarX"));
    EXPECT_FALSE(HasCase(*k.M, cy, "RuzgarX"));
    EXPECT_FALSE(HasCase(*k.M, cy, "RuzgarY"));
  }
}

struct AktarmaCase
{
  friend void PrintTo(const AktarmaCase& c, std::ostream* os) { *os << c.stil; }
  int stil;
};

class RuzgarAktarma : public GenelNesnelerParamFixture<AktarmaCase>
{
};

TEST_P(RuzgarAktarma, EveryModeGivesTheSameTotalForce)
{
  // Two 300 cm columns, a ledger at 200 between them, one along y from the
  // first column's top: X acts on 600 cm of tube and the y ledger (0.0024
  // t/m), Y on 800 cm (0.00078 t/m): totals 0.0168 t and 0.00624 t.
  IskeleModeli k;
  vkiElemanTaban* k1 = k.K.Boruyu(0, 0, 0, 0, 0, 300);
  vkiElemanTaban* k2 = k.K.Boruyu(200, 0, 0, 200, 0, 300);
  k.K.Boruyu(0, 0, 200, 200, 0, 200, k1, k2);
  k.K.Boruyu(0, 0, 300, 0, 100, 300, k1);
  k.M = k.K.Model(k.Cesitler, GetParam().stil);
  k.M->Build();

  double toplam[2] = { 0, 0 };
  const char* adlar[2] = { "RuzgarX", "RuzgarY" };
  for (int yon = 0; yon < 2; ++yon)
  {
    const int id = k.Cesitler->GetIdByAdi(adlar[yon]);
    for (vkiCubuk* c : k.M->GetCubukHash().Values())
    {
      toplam[yon] += BarLoad(*k.M, c, adlar[yon], yon) * Boy(c) / 100;
    }
    for (vkiDugum* d : k.M->GetDugumler())
    {
      for (const vkiYukDugum* y : d->GetYukler())
      {
        toplam[yon] += y->GetYukCesidi() == id && y->GetYon() == yon ? y->GetBuyukluk() : 0.0;
      }
    }
  }
  EXPECT_NEAR(toplam[0], 0.0024 * 7, 1e-12);
  EXPECT_NEAR(toplam[1], 0.00078 * 8, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(IskeleYukleri, RuzgarAktarma,
  ::testing::Values(AktarmaCase{ 0 }, AktarmaCase{ 1 }, AktarmaCase{ 2 }));

struct CesitCase
{
  friend void PrintTo(const CesitCase& c, std::ostream* os) { *os << c.name; }
  const char* name;
  bool cepheListesi; // the facade's own list: OzYuk and Hareket only
  int idX, idY;
};

class YukCesitleriAdla : public GenelNesnelerParamFixture<CesitCase>
{
};

TEST_P(YukCesitleriAdla, WindCasesFoundByName)
{
  IskeleModeli k;
  if (GetParam().cepheListesi)
  {
    k.Cesitler->Clear();
    k.Cesitler->Add("OzYuk", 0);
    k.Cesitler->Add("Hareket", 1);
  }
  vkiElemanTaban* kolon = k.K.Boruyu(0, 0, 0, 0, 0, 200);
  k.M = k.K.Model(k.Cesitler);
  k.M->Build();
  EXPECT_EQ(k.Cesitler->GetIdByAdi("RuzgarX"), GetParam().idX);
  EXPECT_EQ(k.Cesitler->GetIdByAdi("RuzgarY"), GetParam().idY);
  const std::vector<vkiYukCubuk*>& yukler = k.M->GetCubukHash().Values(kolon).front()->GetYukler();
  ASSERT_EQ(yukler.size(), 2u);
  EXPECT_EQ(yukler[0]->GetYukCesidi(), GetParam().idX);
  EXPECT_EQ(yukler[1]->GetYukCesidi(), GetParam().idY);
}

INSTANTIATE_TEST_SUITE_P(IskeleYukleri, YukCesitleriAdla,
  ::testing::Values(CesitCase{ "FacadeList", true, 2, 3 }, CesitCase{ "DefaultList", false, 4, 5 }),
  [](const auto& info) { return std::string(info.param.name); });

namespace
{
// A tube whose bar starts 3 cm past its start point, as a tube with holes
// near its start may: no node of its bars lies at its start.
class KaymisBoru : public vkiElemanZelvorBoru
{
public:
  void GetCubukUcNoktalari(double bas[3], double son[3]) override
  {
    this->vkiElemanZelvorBoru::GetCubukUcNoktalari(bas, son);
    bas[2] += 3;
  }
};
}

TEST_F(YukFixture, LedgerEndModeSkipsAnEndWithoutANodeAndOtherModesAddNoWind)
{
  IskeleModeli k;
  auto* e = new KaymisBoru;
  k.K.Elemanlar.emplace_back(e);
  k.K.Katilar.push_back(e->GetSolid());
  e->SetKesit(k.K.Boru);
  e->SetMalzeme(k.K.Celik);
  e->SetUcNoktalari(0, 0, 0, 0, 0, 200);
  e->SetBoy(200);
  k.M = k.K.Model(k.Cesitler, 2);
  k.M->Build();
  EXPECT_TRUE(DugumAt(*k.M, 0, 0, 3)->GetYukler().empty());
  ASSERT_EQ(DugumAt(*k.M, 0, 0, 200)->GetYukler().size(), 2u);
  EXPECT_NEAR(DugumAt(*k.M, 0, 0, 200)->GetYukler()[0]->GetBuyukluk(), 0.0024 * 200 / 200, 1e-15);

  IskeleModeli baska;
  baska.K.Boruyu(0, 0, 0, 0, 0, 200);
  baska.M = baska.K.Model(baska.Cesitler, 3);
  baska.M->Build();
  EXPECT_NE(baska.Cesitler->GetIdByAdi("RuzgarX"), -1);
  EXPECT_NE(baska.Cesitler->GetIdByAdi("RuzgarY"), -1);
  for (vkiCubuk* c : baska.M->GetCubukHash().Values())
  {
    EXPECT_TRUE(c->GetYukler().empty());
  }
}
