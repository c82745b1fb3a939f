// The decisions of the main view's element commands on real elements,
// without a screen: deletion plans, new columns, flange ends, anchor ends,
// typed points, profile candidates, joint lists and the information text.
#include "views/ElemanKomutlari.h"
#include "views/ElemanYuklemleri.h"

#include "IskeleKurucu.h"

#include "scaffold/Proje/KesitKaydi.h"
#include "scaffold/Proje/vkiGenelNesneler.h"
#include "scaffold/Zelvor/Cephe/vkiZelvorCephe.h"
#include "scaffold/Zelvor/Modul/VarsayilanKatalog.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

namespace
{
// --- Deletion -----------------------------------------------------------------------

struct SilmeDurumu
{
  // Name shown by PrintTo and used by the instantiation as the test's name, so each case needs a
  // distinct name made only of letters, digits and underscores.
  std::string Ad;
  // Builds the scene and returns the selection and the expected plan.
  std::function<void(IskeleKurucu&, QVector<vkiElemanTaban*>&, SilmePlani&)> Kur;
};
// Without this, gtest would print each case as raw bytes, since the std::function member cannot be
// printed; the name alone identifies the case.
void PrintTo(const SilmeDurumu& d, std::ostream* os)
{
  *os << d.Ad;
}

class SilmePlanlari : public ::testing::TestWithParam<SilmeDurumu>
{
};

// Cases that set only Elemanlar expect SilmePlani's default Karar. Cases that set a Karar expect
// an empty element list. Both the decision and the order of the planned elements must match.
TEST_P(SilmePlanlari, DecidesWhatGoes)
{
  IskeleKurucu k;
  QVector<vkiElemanTaban*> secili;
  SilmePlani beklenen;
  GetParam().Kur(k, secili, beklenen);
  // PlanDeletion sees only the selection; any flange or column it adds to the plan is reached
  // through the links that the builder set when each element was added with a carrier.
  const SilmePlani plan = PlanDeletion(secili);
  EXPECT_EQ(plan.Karar, beklenen.Karar);
  EXPECT_EQ(plan.Elemanlar, beklenen.Elemanlar);
}

// Adds a 1 cm flange on the carrier's upright line, at the carrier's start x and y, centred on
// height z and linked to the carrier. For a carrier starting at (0, 0, 0), Flans(k, c, 100) spans
// (0, 0, 99.5) to (0, 0, 100.5).
vkiElemanTaban* Flans(IskeleKurucu& k, vkiElemanTaban* tasiyan, double z)
{
  const double* p = tasiyan->GetBaslangicNoktasiPtr();
  return k.Ekle<vkiElemanZelvorFlans>(k.Boru, p[0], p[1], z - 0.5, p[0], p[1], z + 0.5, tasiyan);
}

INSTANTIATE_TEST_SUITE_P(Secimler, SilmePlanlari,
  ::testing::Values(
    SilmeDurumu{ "LoneLedger",
      [](IskeleKurucu& k, QVector<vkiElemanTaban*>& s, SilmePlani& p) {
        auto* l = k.Boruyu(0, 0, 200, 200, 0, 200);
        s = { l };
        p.Elemanlar = { l };
      } },
    SilmeDurumu{ "LedgerWithTwoFlangesFlangesFirst",
      [](IskeleKurucu& k, QVector<vkiElemanTaban*>& s, SilmePlani& p) {
        auto* l = k.Boruyu(0, 0, 200, 200, 0, 200);
        // Flanges 1 cm long centred 50 and 100 along the ledger. The plan deletes both flanges
        // before the ledger.
        auto* f1 = k.Ekle<vkiElemanZelvorFlans>(k.Boru, 49.5, 0, 200, 50.5, 0, 200, l);
        auto* f2 = k.Ekle<vkiElemanZelvorFlans>(k.Boru, 99.5, 0, 200, 100.5, 0, 200, l);
        s = { l };
        p.Elemanlar = { f1, f2, l };
      } },
    SilmeDurumu{ "ColumnWithFlangeThenColumnAbove",
      [](IskeleKurucu& k, QVector<vkiElemanTaban*>& s, SilmePlani& p) {
        auto* c = k.Boruyu(0, 0, 0, 0, 0, 200);
        auto* f = Flans(k, c, 100);
        // The column above is linked to c but is not in the plan. Only the flange goes first, then
        // c.
        k.Boruyu(0, 0, 200, 0, 0, 400, c);
        s = { c };
        p.Elemanlar = { f, c };
      } },
    SilmeDurumu{ "ColumnWithColumnAboveThenFlange",
      [](IskeleKurucu& k, QVector<vkiElemanTaban*>& s, SilmePlani& p) {
        auto* c = k.Boruyu(0, 0, 0, 0, 0, 200);
        // The same parts as the case before, added in the other order (column above first, flange
        // second). That order alone turns the plan into a refusal.
        k.Boruyu(0, 0, 200, 0, 0, 400, c);
        Flans(k, c, 100);
        s = { c };
        p.Karar = SilmeKarari::BagliElemanlariOnceSil;
      } },
    SilmeDurumu{ "UpperOfTwoStackedColumns",
      [](IskeleKurucu& k, QVector<vkiElemanTaban*>& s, SilmePlani& p) {
        auto* c = k.Boruyu(0, 0, 0, 0, 0, 200);
        // Selecting only the upper column of a stack is refused with AltKolonuOnceSil, and no
        // elements are listed.
        s = { k.Boruyu(0, 0, 200, 0, 0, 400, c) };
        p.Karar = SilmeKarari::AltKolonuOnceSil;
      } },
    SilmeDurumu{ "TwoElementsOneWithFlange",
      [](IskeleKurucu& k, QVector<vkiElemanTaban*>& s, SilmePlani& p) {
        auto* l = k.Boruyu(0, 0, 200, 200, 0, 200);
        k.Ekle<vkiElemanZelvorFlans>(k.Boru, 49.5, 0, 200, 50.5, 0, 200, l);
        // With two elements selected, one flange on either of them is enough to refuse.
        s = { k.Boruyu(0, 70, 200, 200, 70, 200), l };
        p.Karar = SilmeKarari::BagliElemanlariOnceSil;
      } },
    SilmeDurumu{ "TwoElementsOneWithItsFlangeSelectedToo",
      [](IskeleKurucu& k, QVector<vkiElemanTaban*>& s, SilmePlani& p) {
        auto* l = k.Boruyu(0, 0, 200, 200, 0, 200);
        auto* f = k.Ekle<vkiElemanZelvorFlans>(k.Boru, 49.5, 0, 200, 50.5, 0, 200, l);
        // Selecting the flange as well does not change the refusal.
        s = { l, f };
        p.Karar = SilmeKarari::BagliElemanlariOnceSil;
      } },
    SilmeDurumu{ "TwoFreeElementsInSelectionOrder",
      [](IskeleKurucu& k, QVector<vkiElemanTaban*>& s, SilmePlani& p) {
        auto* a = k.Boruyu(0, 0, 200, 200, 0, 200);
        auto* b = k.Boruyu(0, 70, 200, 200, 70, 200);
        // Free elements keep the order of the selection, not the order they were built in.
        s = { b, a };
        p.Elemanlar = { b, a };
      } }),
  [](const auto& info) { return info.param.Ad; });

// --- Columns ----------------------------------------------------------------------

struct KolonDurumu
{
  std::string Ad;
  // The base, when present, is a tube at the same x and y from -30 up to Alt, passed as the
  // column's carrier.
  double Alt, Ust;   // the selected column's heights at (10, 20)
  bool UzerindeDurur; // it stands on a base element
  // Length of the new column; Kabul is what PlanNewColumn returns, and YeniAlt and YeniUst are the
  // heights expected at the new column's ends.
  double L;
  bool Kabul;
  double YeniAlt, YeniUst;
};
void PrintTo(const KolonDurumu& d, std::ostream* os)
{
  *os << d.Ad;
}

class YeniKolonlar : public ::testing::TestWithParam<KolonDurumu>
{
};

TEST_P(YeniKolonlar, EndsAndRefusal)
{
  const KolonDurumu& d = GetParam();
  IskeleKurucu k;
  vkiElemanTaban* taban = d.UzerindeDurur ? k.Boruyu(10, 20, -30, 10, 20, d.Alt) : nullptr;
  auto* c = k.Boruyu(10, 20, d.Alt, 10, 20, d.Ust, taban);
  // In these cases, a column goes on top exactly when it stands on a base element.
  EXPECT_EQ(ColumnGoesOnTop(c), d.UzerindeDurur);
  double alt[3];
  double ust[3];
  // alt and ust are read only when the plan is accepted, since nothing else sets them.
  ASSERT_EQ(PlanNewColumn(c, d.L, alt, ust), d.Kabul);
  if (d.Kabul)
  {
    EXPECT_DOUBLE_EQ(alt[0], 10);
    EXPECT_DOUBLE_EQ(alt[1], 20);
    EXPECT_DOUBLE_EQ(alt[2], d.YeniAlt);
    EXPECT_DOUBLE_EQ(ust[0], 10);
    EXPECT_DOUBLE_EQ(ust[1], 20);
    EXPECT_DOUBLE_EQ(ust[2], d.YeniUst);
  }
}

// A free column from 200 to 400 gets the new column below it: a length of 150 spans 50 to 200, 200
// reaches ground exactly at 0, and 250 would end at -50, so it is refused. A column on a base gets
// the new one on top, from 200 to 400.
INSTANTIATE_TEST_SUITE_P(Kolonlar, YeniKolonlar,
  ::testing::Values(KolonDurumu{ "Below150From200", 200, 400, false, 150, true, 50, 200 },
    KolonDurumu{ "Below250ReachesUnderGround", 200, 400, false, 250, false, 0, 0 },
    KolonDurumu{ "BelowExactlyToGround", 200, 400, false, 200, true, 0, 200 },
    KolonDurumu{ "OnTopOfStandingColumn", 0, 200, true, 200, true, 200, 400 }),
  [](const auto& info) { return info.param.Ad; });

// --- Flange ends ------------------------------------------------------------------

struct FlansDurumu
{
  std::string Ad;
  // A and B are the element's ends, D is the distance along it, and Bas and Son are the flange
  // ends expected 0.5 before and after that distance.
  double A[3], B[3], D;
  double Bas[3], Son[3];
};
void PrintTo(const FlansDurumu& d, std::ostream* os)
{
  *os << d.Ad;
}

class FlansUclari : public ::testing::TestWithParam<FlansDurumu>
{
};

TEST_P(FlansUclari, MeasuredFromTheEndNearerTheFacadeStart)
{
  const FlansDurumu& d = GetParam();
  IskeleKurucu k;
  auto* e = k.Boruyu(d.A[0], d.A[1], d.A[2], d.B[0], d.B[1], d.B[2]);
  // The facade start sits at the origin, so the end nearer it is the one D is measured from.
  const double p[3] = { 0, 0, 0 };
  double bas[3];
  double son[3];
  double yakin[3];
  PlanFlangeEnds(e, p, d.D, bas, son, yakin);
  for (int i = 0; i < 3; ++i)
  {
    EXPECT_NEAR(bas[i], d.Bas[i], 1e-9) << i;
    EXPECT_NEAR(son[i], d.Son[i], 1e-9) << i;
  }
}

// Reversing the ledger gives the same flange because its B end, at x = 0, is now the nearer end. D
// = 0 centres the flange on the end itself, so half of it lies outside the element.
INSTANTIATE_TEST_SUITE_P(Elemanlar, FlansUclari,
  ::testing::Values(FlansDurumu{ "Ledger50", { 0, 0, 200 }, { 200, 0, 200 }, 50, { 49.5, 0, 200 }, { 50.5, 0, 200 } },
    FlansDurumu{ "ReversedLedger50", { 200, 0, 200 }, { 0, 0, 200 }, 50, { 49.5, 0, 200 }, { 50.5, 0, 200 } },
    FlansDurumu{ "LedgerAtItsEnd", { 0, 0, 200 }, { 200, 0, 200 }, 0, { -0.5, 0, 200 }, { 0.5, 0, 200 } },
    FlansDurumu{ "Post", { 300, 70, 0 }, { 300, 70, 200 }, 100, { 300, 70, 99.5 }, { 300, 70, 100.5 } },
    FlansDurumu{ "Transom", { 300, 0, 200 }, { 300, 70, 200 }, 35, { 300, 34.5, 200 }, { 300, 35.5, 200 } }),
  [](const auto& info) { return info.param.Ad; });

TEST(UyeNoktalari, OnlyColumnsRunUpright)
{
  const double a[3] = { 0, 0, 100 }, b[3] = { 0, 0, 300 }, c[3] = { 0, 0, 100 }, d[3] = { 200, 0, 100 };
  EXPECT_TRUE(IsVerticalPair(a, b));
  // Equal points have no length, so a pair of them does not count as vertical even though x and y
  // match.
  EXPECT_FALSE(IsVerticalPair(a, c)); // one point: no length, not upright
  EXPECT_FALSE(IsVerticalPair(a, d));
  EXPECT_DOUBLE_EQ(Distance(a, c), 0);
  EXPECT_DOUBLE_EQ(Distance(a, d), 200);
}

// --- Anchors ------------------------------------------------------------------------

struct OtelemeDurumu
{
  std::string Ad;
  // P is the flange point, Dist the anchor length, and X and Y the expected far end; its height is
  // not checked.
  double P[3], Dist, X, Y;
};
void PrintTo(const OtelemeDurumu& d, std::ostream* os)
{
  *os << d.Ad;
}

class CizgiOtelemesi : public ::testing::TestWithParam<OtelemeDurumu>
{
};

TEST_P(CizgiOtelemesi, FarEndAcrossFromThePoint)
{
  const OtelemeDurumu& d = GetParam();
  const double a[3] = { 0, 0, 0 }, b[3] = { 1000, 0, 0 };
  double out[3] = { 0, 0, 0 };
  // The offset is taken square to the line and crosses it: a point 70 in front with length 80 ends
  // at 10 on the other side, and x stays 300.
  OffsetPointsOnLine(a, b, d.P, d.Dist, out);
  EXPECT_NEAR(out[0], d.X, 1e-9);
  EXPECT_NEAR(out[1], d.Y, 1e-9);
}

// The facade runs from (0, 0) to (1000, 0); an anchor 80 long from a
// flange 70 in front of it ends 10 behind the line.
INSTANTIATE_TEST_SUITE_P(Noktalar, CizgiOtelemesi,
  ::testing::Values(OtelemeDurumu{ "InFrontOfTheLine", { 300, 70, 400 }, 80, 300, -10 },
    OtelemeDurumu{ "OtherSide", { 300, -70, 400 }, 80, 300, 10 },
    OtelemeDurumu{ "BeforeTheFirstPoint", { -100, 70, 400 }, 80, -100, -10 },
    OtelemeDurumu{ "PastTheLastPoint", { 1100, 70, 400 }, 80, 1100, -10 }),
  [](const auto& info) { return info.param.Ad; });

struct NoktaDurumu
{
  std::string Ad;
  const char* Metin;
  // Kabul is ParseDashedPoint's result; P is compared only when it is true.
  bool Kabul;
  double P[3];
};
void PrintTo(const NoktaDurumu& d, std::ostream* os)
{
  *os << d.Ad;
}

class TireliNoktalar : public ::testing::TestWithParam<NoktaDurumu>
{
};

TEST_P(TireliNoktalar, ThreePartsOrNothing)
{
  const NoktaDurumu& d = GetParam();
  // Preset to -1 so that any coordinate the parser fails to write shows up as a mismatch.
  double p[3] = { -1, -1, -1 };
  ASSERT_EQ(ParseDashedPoint(QString::fromUtf8(d.Metin), p), d.Kabul);
  if (d.Kabul)
  {
    for (int i = 0; i < 3; ++i)
    {
      EXPECT_DOUBLE_EQ(p[i], d.P[i]) << i;
    }
  }
}

// An empty part or a part that is not a number reads as 0. A leading minus adds an empty first
// part, which makes four parts, so the text is refused.
INSTANTIATE_TEST_SUITE_P(Yanitlar, TireliNoktalar,
  ::testing::Values(NoktaDurumu{ "Plain", "300-0-400", true, { 300, 0, 400 } },
    NoktaDurumu{ "EmptyMiddle", "300--400", true, { 300, 0, 400 } },
    NoktaDurumu{ "Decimals", "300.5-2-400", true, { 300.5, 2, 400 } },
    NoktaDurumu{ "NotANumber", "abc-0-400", true, { 0, 0, 400 } },
    NoktaDurumu{ "TwoParts", "300-0", false, {} },
    NoktaDurumu{ "NegativeSplitsOff", "-300-0-400", false, {} }),
  [](const auto& info) { return info.param.Ad; });

TEST(AnkrajKalibi, DashKeepsTheFlangeCoordinate)
{
  std::array<QString, 3> kalip;
  // In the pattern "-" keeps the flange's coordinate and a number replaces it: "- 0 -" applied to
  // (120, 70, 400) gives (120, 0, 400).
  ASSERT_TRUE(ParseAnchorPattern(QStringLiteral("- 0 -"), kalip));
  const double m[3] = { 120, 70, 400 };
  double w[3];
  ApplyAnchorPattern(kalip, m, w);
  EXPECT_DOUBLE_EQ(w[0], 120);
  EXPECT_DOUBLE_EQ(w[1], 0);
  EXPECT_DOUBLE_EQ(w[2], 400);

  ASSERT_TRUE(ParseAnchorPattern(QStringLiteral("- - -"), kalip));
  ApplyAnchorPattern(kalip, m, w);
  EXPECT_DOUBLE_EQ(Distance(w, m), 0); // a far end on the flange: no length

  EXPECT_FALSE(ParseAnchorPattern(QString(), kalip));
  EXPECT_FALSE(ParseAnchorPattern(QStringLiteral("1 2"), kalip));
  // Two spaces leave an empty part between them, so the text splits into four parts instead of
  // three.
  EXPECT_FALSE(ParseAnchorPattern(QStringLiteral("1  2 3"), kalip)); // empty parts count
}

// The facade runs along x from 0 to 1000 at wall distance 70, with a post at x = 300 and y = 70
// from height 200 to 600 and a flange at 400.
class OtomatikAnkraj : public ::testing::Test
{
protected:
  IskeleKurucu K;
  vkiZelvorCephe* Cephe = vkiZelvorCephe::New();
  // The global anchor penetration is saved here and restored in TearDown, so the 10 set in SetUp
  // does not leak into later tests.
  double EskiGirme = gAnkrajGirmeMesafesi;
  vkiElemanTaban* Direk = nullptr;
  vkiElemanTaban* F = nullptr;

  void SetUp() override
  {
    this->Cephe->SetLine(0, 0, 1000, 0);
    this->Cephe->SetWallDistance(70);
    gAnkrajGirmeMesafesi = 10;
    this->Direk = K.Boruyu(300, 70, 200, 300, 70, 600);
    this->F = Flans(K, this->Direk, 400);
  }
  void TearDown() override
  {
    gAnkrajGirmeMesafesi = this->EskiGirme;
    delete this->Cephe;
  }
};

TEST_F(OtomatikAnkraj, PlacedAcrossTheFacadeLineThenAsked)
{
  const double m[3] = { 300, 70, 400 };
  double w[3];
  double len = 0;
  ASSERT_TRUE(PlanAutomaticAnchor(F, Cephe, m, w, len));
  // The length is the wall distance of 70 plus the penetration of 10, which puts the far end at y
  // = -10, behind the facade line.
  EXPECT_DOUBLE_EQ(len, 80);
  EXPECT_NEAR(w[0], 300, 1e-9);
  EXPECT_NEAR(w[1], -10, 1e-9);
  EXPECT_DOUBLE_EQ(w[2], 400);
  // With an anchor at that height on the post the far end is asked for.
  K.Ekle<vkiElemanZelvorAnkraj>(K.Ankraj, w, m, Direk);
  // Once the post already has an anchor at that height, no automatic anchor is planned and the
  // caller must ask for the far end.
  EXPECT_FALSE(PlanAutomaticAnchor(F, Cephe, m, w, len));
}

TEST_F(OtomatikAnkraj, NotAtTheFacadesDistance)
{
  const double m[3] = { 300, 70, 400 };
  // The flange stands 70 from the line, but the facade now says 100, so the automatic anchor is
  // refused.
  this->Cephe->SetWallDistance(100);
  double w[3];
  double len = 0;
  EXPECT_FALSE(PlanAutomaticAnchor(F, Cephe, m, w, len));
}

// --- Profile and joint ---------------------------------------------------------------

class ProfilAdaylariTest : public ::testing::Test
{
protected:
  IskeleKurucu K;
  // Copy of the global section list, put back in TearDown after the records made here are deleted.
  QVector<KesitKaydi*> Eski = gKesitler;
  KesitKaydi* Boru = nullptr;
  KesitKaydi* Kutu = nullptr;
  KesitKaydi* Sac = nullptr;
  KesitKaydi* Boru2 = nullptr;

  void SetUp() override
  {
    gKesitler.clear();
    this->Boru = AddSectionRecord(K.Boru, K.Celik, QColor(10, 20, 30));
    this->Sac = AddSectionRecord(K.Sac, K.Celik, QColor(1, 2, 3));
    this->Kutu = AddSectionRecord(K.Kutu, K.Celik, QColor(4, 5, 6));
    vkiKesit* ayniAd = vkiKesit::New();
    ayniAd->SetAdi("Boru");
    ayniAd->SetKesitCinsi(0);
    // A second section named "Boru", added last, with kind 0.
    this->Boru2 = AddSectionRecord(ayniAd, K.Celik, QColor(7, 8, 9));
    ayniAd->UnRegister();
  }
  void TearDown() override
  {
    for (KesitKaydi* k : gKesitler)
    {
      delete k;
    }
    gKesitler = this->Eski;
  }
};

TEST_F(ProfilAdaylariTest, ByElementKind)
{
  auto* kolon = K.Boruyu(0, 0, 0, 0, 0, 200);
  auto* ankraj = K.Ekle<vkiElemanZelvorAnkraj>(K.Ankraj, 0, -40, 100, 0, 0, 100);
  auto* kiris = K.Boruyu(0, 0, 200, 200, 0, 200);

  const ProfilAdaylari k = ProfileCandidates(kolon);
  EXPECT_EQ(k.Etiket, QString::fromUtf8("Kolon İçin Profiller:"));
  // Keys come out in name order, not the order the sections were added (Boru, Sac, Kutu). A column
  // is offered no sheet.
  EXPECT_EQ(k.Kayitlar.keys(), (QStringList{ "Boru", "Kutu" }));
  // The later entry of the same name wins.
  EXPECT_EQ(k.Kayitlar.value("Boru"), Boru2);

  const ProfilAdaylari a = ProfileCandidates(ankraj);
  EXPECT_EQ(a.Etiket, QString::fromUtf8("Ankraj İçin Profiller:"));
  // An anchor is offered only the tube section.
  EXPECT_EQ(a.Kayitlar.keys(), (QStringList{ "Boru" }));

  const ProfilAdaylari e = ProfileCandidates(kiris);
  EXPECT_EQ(e.Etiket, QString::fromUtf8("Eleman İçin Profiller:"));
  EXPECT_EQ(e.Kayitlar.keys(), (QStringList{ "Boru", "Kutu", "Sac" }));
}

TEST(ProfilDonusu, TurnsOnlyToAndFromSheets)
{
  IskeleKurucu k;
  // Turning to a sheet gives -90 and turning from one gives +90; any other pair gives 0. A null
  // source counts as not a sheet.
  EXPECT_DOUBLE_EQ(SheetTurn(k.Boru, k.Sac), -90.0);
  EXPECT_DOUBLE_EQ(SheetTurn(k.Sac, k.Boru), 90.0);
  EXPECT_DOUBLE_EQ(SheetTurn(k.Boru, k.Kutu), 0.0);
  EXPECT_DOUBLE_EQ(SheetTurn(k.Sac, k.Sac), 0.0);
  EXPECT_DOUBLE_EQ(SheetTurn(nullptr, k.Sac), -90.0);
}

TEST(BirlesimSekilleri, CurrentFirstThenTheOthersInOrder)
{
  // The choice whose value is 2 comes first and the rest keep their order. JointValue maps a label
  // back to its value, and an empty label gives -1.
  EXPECT_EQ(JointChoices(2), (QStringList{ QString::fromUtf8("Mafsallı-R2"), QString::fromUtf8("Ankastre"),
                               QString::fromUtf8("Mafsallı-R3"), QString::fromUtf8("Mafsallı-R2 ve R3") }));
  EXPECT_EQ(JointChoices(0).first(), QString::fromUtf8("Ankastre"));
  EXPECT_EQ(JointValue(QString::fromUtf8("Mafsallı-R2 ve R3")), 3);
  EXPECT_EQ(JointValue(QString::fromUtf8("Ankastre")), 0);
  EXPECT_EQ(JointValue(QString()), -1);
}

// --- Sheets and joins --------------------------------------------------------------------

TEST(SacArasi, AnElementInBothListsBlocks)
{
  IskeleKurucu k;
  auto* a = k.Boruyu(0, 0, 200, 200, 0, 200);
  auto* b = k.Boruyu(0, 70, 200, 200, 70, 200);
  EXPECT_FALSE(ShareConnectedElement(a, b));
  // The cross tube is linked to both a and b, so the two ledgers now share a connected element.
  k.Boruyu(100, 0, 200, 100, 70, 200, a, b);
  EXPECT_TRUE(ShareConnectedElement(a, b));
}

TEST(KirisKolonRolleri, EitherOrderOrNone)
{
  IskeleKurucu k;
  auto* kiris = k.Boruyu(0, 0, 200, 200, 0, 200);
  // The column spans 195 to 395 and so crosses the ledger's height of 200.
  auto* kolon = k.Boruyu(100, 0, 195, 100, 0, 395);
  auto* capraz = k.Boruyu(0, 0, 0, 200, 0, 200);
  vkiElemanTaban* g = nullptr;
  vkiElemanTaban* c = nullptr;
  ASSERT_TRUE(LedgerAndColumn(kolon, kiris, g, c));
  EXPECT_EQ(g, kiris);
  EXPECT_EQ(c, kolon);
  ASSERT_TRUE(LedgerAndColumn(kiris, kolon, g, c));
  EXPECT_EQ(g, kiris);
  // A diagonal tube is neither ledger nor column, and the failed call also resets g to null.
  EXPECT_FALSE(LedgerAndColumn(capraz, kolon, g, c));
  EXPECT_EQ(g, nullptr);
}

// --- Information -------------------------------------------------------------------------

TEST(ElemanBilgisi, TubeLedgerWithJoint)
{
  IskeleKurucu k; // "Boru": round, 4.8 across, 0.3 wall
  auto* e = k.Boruyu(0, 0, 200, 200, 0, 200);
  e->SetBirlesimSekli(2);
  // Joint value 2 is written as "Mafsallı", and the radius is half the 4.8 width.
  EXPECT_EQ(ElementInfoText(e), QString::fromUtf8("Pozisyon Bilgileri:\n"
                                                  "P1-> X:0 Y:0 Z:200\n"
                                                  "P2-> X:200 Y:0 Z:200\n\n"
                                                  "Profil: Silindir\n"
                                                  "Et Kalınlığı: 0.3\n"
                                                  "Yariçap: 2.4\n"
                                                  "Eleman Uzunlugu:200\n"
                                                  "\n Birleşim Şekli: Mafsallı"));
}

TEST(ElemanBilgisi, FreeColumnAndOtherSections)
{
  IskeleKurucu k;
  auto* serbest = k.Boruyu(0, 0, 0, 0, 0, 200);
  // Only a column with nothing under it ends with a supported-end line; the one standing on it has
  // none.
  EXPECT_TRUE(ElementInfoText(serbest).endsWith("\nKolon Ucu: Mesnetli"));
  auto* ustteki = k.Boruyu(0, 0, 200, 0, 0, 400, serbest);
  EXPECT_FALSE(ElementInfoText(ustteki).contains("Mesnetli"));

  vkiKesit* bes = vkiKesit::New();
  bes->SetAdi("Bes");
  bes->SetKesitCinsi(5);
  auto* diger = k.Ekle<vkiElemanZelvorBoru>(bes, 0, 0, 200, 200, 0, 200);
  bes->UnRegister();
  const QString t = ElementInfoText(diger);
  EXPECT_FALSE(t.contains("Profil"));
  // A section of kind 5 prints no profile lines, so the blank line is followed directly by the
  // length.
  EXPECT_TRUE(t.contains("\n\nEleman Uzunlugu:200\n"));
}
}
