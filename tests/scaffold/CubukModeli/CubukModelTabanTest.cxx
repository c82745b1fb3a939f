// The bar model's generic steps: splitting at connections, the node merge
// with its rounding rule, the breadth-first numbering, the queries relative
// to the origin and the user loads.
#include "CubukModeli/CubukModelGeometrisi.h"
#include "CubukModelOrtami.h"

#include "analysis/vkiSerbestlik.h"
#include "analysis/vkiYukCesiti.h"
#include "analysis/vkiYukCubuk.h"
#include "analysis/vkiYukDugum.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace
{
void ExpectNumberedWithoutGaps(vkiCubukModelTaban& model)
{
  for (std::size_t k = 0; k < model.GetDugumler().size(); ++k)
  {
    EXPECT_EQ(model.GetDugumler()[k]->GetNumara(), static_cast<int>(k) + 1);
  }
  std::set<int> numaralar;
  for (vkiCubuk* c : model.GetCubukHash().Values())
  {
    numaralar.insert(c->GetNumara());
  }
  ASSERT_EQ(numaralar.size(), model.GetCubukHash().Size());
  if (!numaralar.empty())
  {
    EXPECT_EQ(*numaralar.begin(), 1);
    EXPECT_EQ(*numaralar.rbegin(), static_cast<int>(numaralar.size()));
  }
}
}

// A column from (100, 0, 0) to (100, 0, 200) and a ledger from (x0, 0, z0)
// to (300, 0, z0) resting on it with its start. The ledger's end nearer the
// column's axis is linked to its projection on the column (or to the
// column's nearer end when the projection falls beyond it).
struct BolmeCase
{
  friend void PrintTo(const BolmeCase& c, std::ostream* os) { *os << c.name; }
  const char* name;
  double x0, z0;
  std::size_t dugumler, cubuklar;
  double baglantiBoyu; // of the column's link bar; 0 when none survives
};

class ElemanBolme : public ::testing::TestWithParam<BolmeCase>
{
};

TEST_P(ElemanBolme, LinkBarAndSplitAsDerived)
{
  const BolmeCase& c = GetParam();
  TestIskele iskele;
  TestUye* kolon = iskele.Uye(100, 0, 0, 100, 0, 200);
  TestUye* yatay = iskele.Uye(c.x0, 0, c.z0, 300, 0, c.z0, kolon);
  vkiKesit* yatayKesit = vkiKesit::New();
  yatayKesit->SetKesitCinsi(1);
  yatay->SetKesit(yatayKesit);
  yatayKesit->UnRegister();

  vkiCubukModelTaban& model = iskele.Model;
  model.AddElemanParcali(kolon);
  model.AddElemanParcali(yatay);
  model.Build();

  EXPECT_EQ(model.GetDugumler().size(), c.dugumler);
  EXPECT_EQ(model.GetCubukHash().Size(), c.cubuklar);
  ExpectNumberedWithoutGaps(model);
  EXPECT_EQ(model.GetCubukHash().Values(yatay).size(), 1u);
  // The ledger's end and the column's split or end point share one node.
  vkiCubuk* yatayCubuk = model.GetCubukHash().Values(yatay).front();
  EXPECT_EQ(yatayCubuk->GetKesit(), yatayKesit);

  // The link is the column's bar with an end off the column's segment.
  std::vector<vkiCubuk*> baglantilar;
  for (vkiCubuk* cubuk : model.GetCubukHash().Values(kolon))
  {
    for (int uc = 0; uc < 2; ++uc)
    {
      const double* p = cubuk->GetDugum(uc)->GetKoordinat();
      if (p[0] != 100 || p[1] != 0 || p[2] < 0 || p[2] > 200)
      {
        baglantilar.push_back(cubuk);
        break;
      }
    }
  }
  if (c.baglantiBoyu == 0)
  {
    EXPECT_TRUE(baglantilar.empty());
    return;
  }
  ASSERT_EQ(baglantilar.size(), 1u);
  EXPECT_NEAR(Boy(baglantilar[0]), c.baglantiBoyu, 1e-12);
  EXPECT_EQ(baglantilar[0]->GetKesit(), iskele.Boru); // the column's section
  EXPECT_EQ(baglantilar[0]->GetMalzeme(), iskele.Celik);
  // The link's far end is the ledger's own end node.
  EXPECT_TRUE(baglantilar[0]->GetDugum(0) == yatayCubuk->GetDugum(0) ||
    baglantilar[0]->GetDugum(0) == yatayCubuk->GetDugum(1));
}

INSTANTIATE_TEST_SUITE_P(CubukModeli, ElemanBolme,
  ::testing::Values(
    // Link (100,0,100)-(100,0,100) vanishes; chain 0-100-200; ledger: 4 nodes, 3 bars.
    BolmeCase{ "EndOnAxis", 100, 100, 4, 3, 0 },
    // Link (102.4,0,100)-(100,0,100) stays: one more node and bar.
    BolmeCase{ "EndOffAxis2_4", 102.4, 100, 5, 4, 2.4 },
    // Projection at z 250 beyond the top: link to the top, no split, T-T piece dropped.
    BolmeCase{ "BeyondTheTop", 100, 250, 4, 3, 50 }),
  [](const auto& info) { return std::string(info.param.name); });

TEST(ElemanBolmeSegmentleri, PlateSegmentEndsSplitTheLedger)
{
  // A ledger along y from -50 to 50 at z 100; a plate resting on it gives
  // two segments along x from y -30 and y 30: the ends on the ledger's axis
  // split it into 20, 60 and 20 cm.
  TestIskele iskele;
  TestUye* yatay = iskele.Uye(0, -50, 100, 0, 50, 100);
  TestUye* sac = iskele.Uye(100, 0, 100, 0, 0, 100, nullptr, yatay);
  sac->Segmentler = { { { 0, -30, 100 }, { 200, -30, 100 } }, { { 200, 30, 100 }, { 0, 30, 100 } } };
  iskele.Model.AddElemanParcali(yatay);
  iskele.Model.MergeDugumler();

  std::vector<double> boylar;
  for (vkiCubuk* c : iskele.Model.GetCubukHash().Values(yatay))
  {
    boylar.push_back(Boy(c));
  }
  std::sort(boylar.begin(), boylar.end());
  EXPECT_EQ(boylar, (std::vector<double>{ 20, 20, 60 }));
}

TEST(ElemanBolmeSegmentleri, ExcludedClassesAreNotLinked)
{
  TestIskele iskele;
  TestUye* yatay = iskele.Uye(0, 0, 100, 200, 0, 100);
  TestUye* panel = iskele.Uye(100, 0, 100, 100, 100, 100, yatay);
  panel->Sinif = "vkiElemanYukPaneli";
  TestUye* flans = iskele.Uye(50, 0, 100, 50, 100, 100, yatay);
  flans->Sinif = "vkiElemanZelvorFlans";
  iskele.Model.GetBaglantiHaricSiniflar().push_back("vkiElemanZelvorFlans");
  iskele.Model.AddElemanParcali(yatay);
  iskele.Model.MergeDugumler();
  EXPECT_EQ(iskele.Model.GetCubukHash().Size(), 1u);
  EXPECT_EQ(iskele.Model.GetDugumler().size(), 2u);
}

struct YuvarlamaCase
{
  friend void PrintTo(const YuvarlamaCase& c, std::ostream* os) { *os << c.name; }
  const char* name;
  double x1, x2;
  std::size_t dugumler;
};

class DugumBirlestirme : public ::testing::TestWithParam<YuvarlamaCase>
{
};

TEST_P(DugumBirlestirme, WholeCentimetreHalvesAwayFromZero)
{
  // Two bars starting at x1 and x2: one shared start node when both round alike.
  const YuvarlamaCase& c = GetParam();
  TestIskele iskele;
  TestUye* e = iskele.Uye(0, 0, 0, 1, 0, 0);
  const double a1[3] = { c.x1, 0, 0 }, b1[3] = { c.x1, 0, 100 };
  const double a2[3] = { c.x2, 0, 0 }, b2[3] = { c.x2, 0, 50 };
  vkiCubuk* ilk = iskele.Model.AddCubuk(a1, b1, e);
  iskele.Model.AddCubuk(a2, b2, e);
  iskele.Model.MergeDugumler();
  EXPECT_EQ(iskele.Model.GetDugumler().size(), c.dugumler);
  EXPECT_EQ(iskele.Model.GetCubukHash().Size(), 2u);
  EXPECT_EQ(ilk->GetDugum(0)->GetKoordinat()[0], c.x1); // the first node is the one kept
  EXPECT_EQ(CompareRoundedPoints(a1, a2), c.dugumler == 3);
}

INSTANTIATE_TEST_SUITE_P(CubukModeli, DugumBirlestirme,
  ::testing::Values(YuvarlamaCase{ "Both10", 10.2, 10.4, 3 }, YuvarlamaCase{ "Ten_Eleven", 10.4, 10.6, 4 },
    YuvarlamaCase{ "MinusOne_One", -0.5, 0.5, 4 }, YuvarlamaCase{ "MinusZero_Zero", -0.4, 0.4, 3 },
    YuvarlamaCase{ "BothMinus11", -10.5, -10.6, 3 }),
  [](const auto& info) { return std::string(info.param.name); });

TEST(DugumBirlestirme, RoundingValues)
{
  EXPECT_EQ(YuvarlakSantim(10.4), 10);
  EXPECT_EQ(YuvarlakSantim(10.5), 11);
  EXPECT_EQ(YuvarlakSantim(-0.5), -1);
  EXPECT_EQ(YuvarlakSantim(0.5), 1);
  EXPECT_EQ(YuvarlakSantim(-10.5), -11);
  EXPECT_EQ(YuvarlakSantim(-0.4), 0);
}

struct MesnetCase
{
  friend void PrintTo(const MesnetCase& c, std::ostream* os) { *os << c.name; }
  const char* name;
  bool ikinciListede; // the duplicate is a support node of a builder
  bool beklenenMafsalli;
};

class MesnetTasima : public ::testing::TestWithParam<MesnetCase>
{
};

TEST_P(MesnetTasima, KeptNodeTakesTheSupportOfAListedDuplicate)
{
  const MesnetCase& c = GetParam();
  TestIskele iskele;
  TestUye* e = iskele.Uye(0, 0, 0, 1, 0, 0);
  const double a[3] = { 0, 0, 0 }, b[3] = { 0, 0, 100 }, a2[3] = { 0.3, 0, 0 }, d[3] = { 100, 0, 0 };
  vkiCubuk* ilk = iskele.Model.AddCubuk(a, b, e);
  vkiCubuk* ikinci = iskele.Model.AddCubuk(a2, d, e);
  vkiSerbestlik* mafsalli = vkiSerbestlik::New();
  mafsalli->Set(1, 1, 1, 0, 0, 0);
  ikinci->GetDugum(0)->SetSerbestlik(mafsalli);
  mafsalli->UnRegister();
  if (c.ikinciListede)
  {
    iskele.Model.GetMesnetDugumleri().push_back(ikinci->GetDugum(0));
  }
  iskele.Model.MergeDugumler();

  vkiDugum* kalan = ilk->GetDugum(0);
  EXPECT_EQ(ikinci->GetDugum(0), kalan);
  EXPECT_EQ(kalan->GetSerbestlik() == mafsalli, c.beklenenMafsalli);
  // The support list names only nodes that are still in the model.
  for (vkiDugum* m : iskele.Model.GetMesnetDugumleri())
  {
    EXPECT_NE(std::find(iskele.Model.GetDugumler().begin(), iskele.Model.GetDugumler().end(), m),
      iskele.Model.GetDugumler().end());
  }
}

INSTANTIATE_TEST_SUITE_P(CubukModeli, MesnetTasima,
  ::testing::Values(MesnetCase{ "ListedSupportMoves", true, true }, MesnetCase{ "UnlistedStays", false, false }),
  [](const auto& info) { return std::string(info.param.name); });

TEST(Numaralama, PartNearestTheOriginFirstInBreadthFirstLevels)
{
  // Far part first in the list: F1 (1000,0,0) - F2 (1000,0,100). Near part:
  // hub H (10,0,0) with spokes to A (10,0,100), B (10,100,0), C (10,-100,0),
  // and A - A2 (10,0,200), B - B2 (10,200,0).
  TestIskele iskele;
  TestUye* e = iskele.Uye(0, 0, 0, 1, 0, 0);
  vkiCubukModelTaban& m = iskele.Model;
  auto bar = [&](double x1, double y1, double z1, double x2, double y2, double z2) {
    const double a[3] = { x1, y1, z1 }, b[3] = { x2, y2, z2 };
    m.AddCubuk(a, b, e);
  };
  bar(1000, 0, 100, 1000, 0, 0);
  bar(10, 0, 100, 10, 0, 200);
  bar(10, 200, 0, 10, 100, 0);
  bar(10, 0, 0, 10, 0, 100);
  bar(10, 0, 0, 10, 100, 0);
  bar(10, -100, 0, 10, 0, 0);
  m.MergeDugumler();
  m.RenumberDugumler();

  ExpectNumberedWithoutGaps(m);
  auto no = [&](double x, double y, double z) { return DugumAt(m, x, y, z)->GetNumara(); };
  EXPECT_EQ(no(10, 0, 0), 1);
  EXPECT_EQ((std::set<int>{ no(10, 0, 100), no(10, 100, 0), no(10, -100, 0) }), (std::set<int>{ 2, 3, 4 }));
  EXPECT_EQ((std::set<int>{ no(10, 0, 200), no(10, 200, 0) }), (std::set<int>{ 5, 6 }));
  EXPECT_EQ(no(1000, 0, 0), 7);
  EXPECT_EQ(no(1000, 0, 100), 8);
  // Bars in the order first reached: the spokes, then level two, then the far part.
  for (vkiCubuk* c : m.GetCubukHash().Values())
  {
    const int enKucuk = std::min(c->GetDugum(0)->GetNumara(), c->GetDugum(1)->GetNumara());
    const int beklenen = enKucuk == 1 ? 1 : (enKucuk == 7 ? 6 : 4);
    EXPECT_GE(c->GetNumara(), beklenen);
    EXPECT_LE(c->GetNumara(), enKucuk == 1 ? 3 : (enKucuk == 7 ? 6 : 5));
  }
}

TEST(Numaralama, NodesBeyondTheRangeAreStillNumbered)
{
  TestIskele iskele;
  TestUye* e = iskele.Uye(0, 0, 0, 1, 0, 0);
  vkiCubukModelTaban& m = iskele.Model;
  const double u1[3] = { 2e7, 0, 0 }, u2[3] = { 2e7, 0, 100 }, y1[3] = { 0, 0, 0 }, y2[3] = { 0, 0, 100 };
  m.AddCubuk(u1, u2, e);
  m.AddCubuk(y1, y2, e);
  EXPECT_EQ(m.FindOrijineEnYakinDugum({ m.GetDugumler()[0], m.GetDugumler()[1] }), nullptr);
  m.MergeDugumler();
  m.RenumberDugumler();
  ASSERT_EQ(m.GetDugumler().size(), 4u);
  ExpectNumberedWithoutGaps(m);
  EXPECT_EQ(DugumAt(m, 0, 0, 0)->GetNumara(), 1);
  EXPECT_EQ(DugumAt(m, 2e7, 0, 0)->GetNumara(), 3);
}

TEST(Numaralama, NearestNodeBoundAndTies)
{
  TestIskele iskele;
  vkiCubukModelTaban& m = iskele.Model;
  TestUye* e = iskele.Uye(0, 0, 0, 1, 0, 0);
  const double a[3] = { 1e7, 0, 0 }, b[3] = { 9.9e6, 0, 0 }, c[3] = { 0, 3, 0 }, d[3] = { 3, 0, 0 };
  m.AddCubuk(a, b, e);
  m.AddCubuk(c, d, e);
  std::vector<vkiDugum*> n = m.GetDugumler();
  EXPECT_EQ(m.FindOrijineEnYakinDugum({ n[0] }), nullptr);
  EXPECT_EQ(m.FindOrijineEnYakinDugum({ n[0], n[1] }), n[1]);
  EXPECT_EQ(m.FindOrijineEnYakinDugum(n), n[2]); // the first of two at 3 cm
  m.SortDugumler(n);
  EXPECT_EQ(n, (std::vector<vkiDugum*>{ m.GetDugumler()[2], m.GetDugumler()[3], m.GetDugumler()[1],
                 m.GetDugumler()[0] }));
}

// Taking the nearest node over all of a column's bars would misplace its
// support: here a ledger at foot level ends 0.6 cm from the column's axis,
// nearer the origin than the foot, and its end would get the support. Only
// the column's own chain counts, so the foot does.
TEST(ElemanSorgulari, FootNotLinkEndIsTheFirstNode)
{
  TestIskele iskele;
  TestUye* kolon = iskele.Uye(100, 0, 0, 100, 0, 200);
  iskele.Uye(99.4, 0, 0, -100, 0, 0, kolon);
  vkiCubukModelTaban& m = iskele.Model;
  m.AddElemanParcali(kolon);

  double enYakinHepsi = 1e9;
  for (vkiCubuk* c : m.GetCubukHash().Values(kolon))
  {
    for (int uc = 0; uc < 2; ++uc)
    {
      enYakinHepsi = std::min(enYakinHepsi, m.GetOrijinUzakligi(c->GetDugum(uc)->GetKoordinat()));
    }
  }
  EXPECT_NEAR(enYakinHepsi, 99.4, 1e-12); // the fixture: the link's end is nearer
  vkiDugum* ilk = m.GetElemanIlkDugumu(kolon);
  ASSERT_NE(ilk, nullptr);
  EXPECT_EQ(ilk->GetKoordinat()[0], 100);
  EXPECT_EQ(ilk->GetKoordinat()[2], 0);
}

// A brace rests on a ledger exactly at the ledger's start: the link and the
// first chain piece have zero length, and the merge drops both. Releases
// set before the merge must sit on the bar that stays.
TEST(ElemanSorgulari, EndReleasesSurviveTheMerge)
{
  TestIskele iskele;
  TestUye* yatay = iskele.Uye(0, 0, 100, 200, 0, 100);
  iskele.Uye(0, 0, 100, 200, 0, 300, yatay);
  vkiCubukModelTaban& m = iskele.Model;
  m.AddElemanParcali(yatay);
  vkiSerbestlik* mafsal = vkiSerbestlik::New();
  mafsal->Set(1, 1, 1, 1, 0, 0);
  m.SetElemanUcSerbestlikleri(yatay, mafsal);
  m.MergeDugumler();
  mafsal->UnRegister();

  ASSERT_EQ(m.GetCubukHash().Values(yatay).size(), 1u);
  vkiCubuk* kalan = m.GetCubukHash().Values(yatay).front();
  EXPECT_EQ(kalan->GetSerbestlikI(), mafsal);
  EXPECT_EQ(kalan->GetSerbestlikJ(), mafsal);
}

TEST(ElemanSorgulari, NearFarTieAndElementsWithoutBars)
{
  TestIskele iskele;
  vkiCubukModelTaban& m = iskele.Model;
  TestUye* e = iskele.Uye(0, 100, 0, 100, 0, 0);
  TestUye* yok = iskele.Uye(0, 0, 0, 1, 0, 0);
  vkiCubuk* c = m.AddEleman(e); // both ends 100 cm from the origin
  EXPECT_EQ(m.GetYakinDugum(c), c->GetDugum(1));
  EXPECT_EQ(m.GetUzakDugum(c), c->GetDugum(1));
  vkiCubuk *ilk = c, *son = c;
  m.GetElemanUcCubuklari(yok, ilk, son);
  EXPECT_EQ(ilk, nullptr);
  EXPECT_EQ(son, nullptr);
  EXPECT_EQ(m.GetElemanIlkDugumu(yok), nullptr);
  EXPECT_EQ(m.FindElemanBaslangicDugumu(yok), nullptr);
  EXPECT_EQ(m.FindElemanBaslangicDugumu(e), c->GetDugum(0));
  EXPECT_EQ(m.FindElemanBitisDugumu(e), c->GetDugum(1));
}

TEST(KullaniciYukleri, PointLoadsOnMatchingNodesAndSpreadLoadsOnEveryBar)
{
  TestIskele iskele;
  vkiCubukModelTaban& m = iskele.Model;
  TestUye* kolon = iskele.Uye(0, 0, 0, 0, 0, 200);
  iskele.Uye(0, 0, 100, 200, 0, 100, kolon);
  vkiYukCesiti* cesitler = vkiYukCesiti::New();
  m.SetYukCesitleri(cesitler);
  m.AddElemanParcali(kolon);

  vkiKullaniciYuku nokta;
  nokta.Nokta = std::array<double, 3>{ 0, 0, 200 };
  nokta.Deger = 1.5f;
  nokta.Yon = 2;
  vkiKullaniciYuku eslesmeyen = nokta;
  eslesmeyen.Nokta = std::array<double, 3>{ 0, 0, 200.2 }; // exact match only
  vkiKullaniciYuku yayili;
  yayili.Deger = -0.25f;
  yayili.Yon = 2;
  m.AddKullaniciYuku(kolon, nokta);
  m.AddKullaniciYuku(kolon, nokta);
  m.AddKullaniciYuku(kolon, eslesmeyen);
  m.AddKullaniciYuku(kolon, yayili);
  m.Build();

  const int id = cesitler->GetIdByAdi("Kullanıcı Tanımlı");
  EXPECT_EQ(id, 9);
  const vkiDugum* ust = DugumAt(m, 0, 0, 200);
  ASSERT_EQ(ust->GetYukler().size(), 1u);
  EXPECT_EQ(ust->GetYukler()[0]->GetBuyukluk(), 3.0);
  EXPECT_EQ(ust->GetYukler()[0]->GetYukCesidi(), id);
  EXPECT_TRUE(DugumAt(m, 0, 0, 0)->GetYukler().empty());
  ASSERT_EQ(m.GetCubukHash().Values(kolon).size(), 2u);
  for (vkiCubuk* c : m.GetCubukHash().Values(kolon))
  {
    ASSERT_EQ(c->GetYukler().size(), 1u);
    EXPECT_EQ(c->GetYukler()[0]->GetBuyukluk(), -0.25);
    EXPECT_EQ(c->GetYukler()[0]->GetYon(), 2);
  }
  cesitler->UnRegister();
}

TEST(KullaniciYukleri, NoUserLoadsAddNoCase)
{
  TestIskele iskele;
  vkiYukCesiti* cesitler = vkiYukCesiti::New();
  iskele.Model.SetYukCesitleri(cesitler);
  iskele.Model.AddEleman(iskele.Uye(0, 0, 0, 100, 0, 0));
  iskele.Model.Build();
  EXPECT_EQ(cesitler->GetSayi(), 9);
  cesitler->UnRegister();
}

TEST(CubukModeliTemizleme, ClearEmptiesAndKeepsInputs)
{
  TestIskele iskele;
  vkiCubukModelTaban& m = iskele.Model;
  m.SetOrtuTutturmaStili(2);
  m.AddElemanParcali(iskele.Uye(0, 0, 0, 100, 0, 0));
  m.GetOzelElemanlar().push_back(iskele.Elemanlar.front().get());
  m.Clear();
  EXPECT_TRUE(m.GetDugumler().empty());
  EXPECT_TRUE(m.GetCubukHash().IsEmpty());
  EXPECT_TRUE(m.GetOzelElemanlar().empty());
  EXPECT_EQ(m.GetOrtuTutturmaStili(), 2);
}
