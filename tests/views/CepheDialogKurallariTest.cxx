// Counts and the anchor step typed into the facade scaffold dialog: a
// fraction is outside their range; what passes becomes an int, cut toward
// zero, never negative, never beyond an int.
#include "CepheDialogKurallari.h"
#include "PlanHatti.h"
#include "../scaffold/Zelvor/Modul/KatalogFixture.h"
#include "scaffold/Eleman/CizimIsi.h"
#include "scaffold/Zelvor/Cephe/CizimYuku.h"

#include "scaffold/Proje/KesitKaydi.h"
#include "scaffold/Proje/vkiGenelNesneler.h"
#include "scaffold/Zelvor/Cephe/vkiZelvorCephe.h"
#include "scaffold/Zelvor/Cephe/vkiZelvorCepheler.h"
#include "scaffold/Zelvor/Elemanlar/vkiElemanZelvorBoru.h"
#include "scaffold/Zelvor/Modul/VarsayilanKatalog.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <utility>
#include <ostream>
#include <vector>

namespace
{
struct SayiCase
{
  const char* name;
  const char* text;
  int expected;
};

void PrintTo(const SayiCase& c, std::ostream* os)
{
  *os << c.name;
}

class CountFromTextCase : public ::testing::TestWithParam<SayiCase> {};
}

TEST_P(CountFromTextCase, GivesAnIntWithinRange)
{
  EXPECT_EQ(CountFromText(GetParam().text), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(CepheDialog, CountFromTextCase,
  ::testing::Values(SayiCase{ "Fraction", "4.7", 4 }, SayiCase{ "Whole", "12", 12 },
    SayiCase{ "Negative", "-3", 0 }, SayiCase{ "NotANumber", "abc", 0 },
    SayiCase{ "Comma", "4,7", 0 }, SayiCase{ "Empty", "", 0 },
    SayiCase{ "Largest", "2147483647", 2147483647 }, SayiCase{ "Beyond", "1e12", 2147483647 },
    SayiCase{ "Nan", "nan", 0 }),
  [](const auto& info) { return std::string(info.param.name); });

// How a typed text reads against a range of the table of bounds: a text
// that is no number reads as 0 and "-0" as 0, while "nan", "inf" and an
// overflowing "1e999" read as what they are and no range holds them.
// "Otomatik Hesapla" proposes no count that OK refuses: each count held at
// the 1,000 modules the range of the counts takes (its end included), and
// a facade that holds more is said to be larger than one fill.
TEST(ProposedCounts, StayWithinTheCountsRange)
{
  const struct
  {
    const char* Ad;
    int Satir, Sutun;
    OnerilenSayilar Beklenen;
  } durumlar[] = {
    { "Within", 5, 12, { 5, 12, false } },
    { "AtTheEnd", 1000, 1000, { 1000, 1000, false } },
    { "LongFacade", 5, 2500, { 5, 1000, true } },
    { "HighBuilding", 1001, 3, { 1000, 3, true } },
    { "Both", 2147483647, 1001, { 1000, 1000, true } },
  };
  for (const auto& d : durumlar)
  {
    const OnerilenSayilar o = ProposedCounts(d.Satir, d.Sutun);
    EXPECT_EQ(o.Satir, d.Beklenen.Satir) << d.Ad;
    EXPECT_EQ(o.Sutun, d.Beklenen.Sutun) << d.Ad;
    EXPECT_EQ(o.Kirpildi, d.Beklenen.Kirpildi) << d.Ad;
  }
}

TEST(AralikGirdisi, TextsAgainstARange)
{
  const DegerSinirlari::Aralik sayi{ 0, 1000 };
  struct Durum
  {
    const char* Metin;
    bool Icinde;
  };
  const Durum durumlar[] = { { "0", true }, { "1000", true }, { "999.9", true }, { "1000.001", false },
    { "-0.001", false }, { "", true }, { "abc", true }, { "-0", true }, { "nan", false }, { "inf", false },
    { "-inf", false }, { "1e999", false }, { "1e3", true } };
  for (const Durum& d : durumlar)
  {
    EXPECT_EQ(AralikIcinde(d.Metin, sayi), d.Icinde) << d.Metin;
  }
  EXPECT_TRUE(std::signbit(AlanDegeri("-5")));
  EXPECT_FALSE(std::signbit(AlanDegeri("-0")));
  EXPECT_EQ(AralikUyarisi("Cf dik", { 0, 1e6 }), QString("Cf dik 0 ile 1000000 arasında olmalıdır!"));
  EXPECT_EQ(AralikUyarisi("Referans", { -1e6, 1e6 }), QString("Referans -1000000 ile 1000000 arasında olmalıdır!"));

  const AralikAlani alanlar[] = { { "A", "5", sayi }, { "B", "1001", sayi }, { "C", "nan", sayi } };
  ASSERT_NE(AraliktanTasan(alanlar, 3), nullptr);
  EXPECT_EQ(AraliktanTasan(alanlar, 3)->Alan, QString("B"));
  EXPECT_EQ(AraliktanTasan(alanlar, 1), nullptr);
}

namespace
{
class KapladigiAlan : public ::testing::Test
{
protected:
  void SetUp() override
  {
    ResetGlobalProjectDefaults();
    InitGlobalProjectDefaults();
    this->Cephe = vkiZelvorCephe::New();
    this->Cephe->SetLine(0, 300, 1000, 300);
  }
  void TearDown() override
  {
    delete this->Cephe;
    ResetGlobalProjectDefaults();
  }
  bool Sigar(const char* sutun, const char* satir, const char* referans, const char* taban = "20")
  {
    CepheDialogGirdileri g;
    g.Genislik = sutun;
    g.Yukseklik = satir;
    g.Referans = referans;
    g.YerdenYukseklik = taban;
    g.CepheyeUzaklik = "20";
    return ScaffoldFits(*this->Cephe, g, *gModul(), 0.0);
  }
  vkiZelvorCephe* Cephe = nullptr;
};
}

// The scaffold a facade's settings lay out must stay within the 1e6 cm
// coordinates a project file takes. With the default module (200 x 70 x 200
// cm, 30 cm from the wall): 1000 columns reach 1000 + 1001 x 200 cm along,
// 1000 rows 20 + 1001 x 200 cm up. No module copy, nothing to reach.
TEST_F(KapladigiAlan, ScaffoldStaysWithinTheFilesCoordinates)
{
  EXPECT_TRUE(this->Sigar("1000", "1000", "0"));
  EXPECT_TRUE(this->Sigar("3", "2", "-700000"));
  EXPECT_FALSE(this->Sigar("3", "2", "1000000"));
  EXPECT_FALSE(this->Sigar("3", "2", "0", "999700"));
  EXPECT_TRUE(this->Sigar("0", "2", "1000000", "1000000"));
  EXPECT_TRUE(this->Sigar("3", "0", "-1000000"));
}

// A fill the program itself lays must leave a project that saves and opens
// again: the drawing work a file may hold is 100,000 plain elements. The
// work a fill will ask is what the reader counts once it is laid (the
// facade's elements after the fill), with what the other facades hold.
TEST_F(KapladigiAlan, FillAsksWhatTheReaderCountsOnceLaid)
{
  const auto dolgu = [this](const char* sutun, const char* satir) {
    CepheDialogGirdileri g;
    g.Genislik = sutun;
    g.Yukseklik = satir;
    g.YerdenYukseklik = "20";
    const double is = WorkAfterFill(*this->Cephe, *gCepheler(), g, *gModul());
    WriteSettings(*this->Cephe, g);
    this->Cephe->PlaceModules();
    const QVector<vkiElemanTaban*>& laid = this->Cephe->GetElements();
    EXPECT_DOUBLE_EQ(is,
      FacadesDrawingWork(*gCepheler()) + DrawingWork(std::vector<vkiElemanTaban*>(laid.cbegin(), laid.cend())))
      << sutun << " x " << satir;
    return is;
  };
  dolgu("100", "75");
  dolgu("7", "3");
  EXPECT_DOUBLE_EQ(dolgu("100", "0"), 0);

  // What the other facades hold counts too: 1,200 tubes of one length on
  // one of them (1,200 drawn, 30 built).
  vkiZelvorCepheler* cepheler = gCepheler();
  cepheler->AddOutlineSegment(0, 0, 0, 1000, 0);
  cepheler->GenerateFacades();
  ASSERT_FALSE(cepheler->GetFacades().isEmpty());
  KesitKaydi* boru = gKesitler.at(1);
  for (int i = 0; i < 1200; ++i)
  {
    vkiElemanZelvorBoru* b = vkiElemanZelvorBoru::New();
    b->SetKesit(boru->GetKesit());
    b->SetBoy(200);
    b->SetUcNoktalari(10.0 * i, 0, 0, 10.0 * i, 0, 200);
    cepheler->GetFacades().front()->AddElement(b);
  }
  EXPECT_DOUBLE_EQ(dolgu("40", "0"), 1230);
  dolgu("40", "30");
}

// A fill beyond the limit is refused with the most rows its columns take:
// those rows ask at most the limit, one row more asks more.
TEST_F(KapladigiAlan, TheRefusalNamesTheMostRowsThatFit)
{
  CepheDialogGirdileri g;
  g.Genislik = "1000";
  g.Yukseklik = "1000";
  g.YerdenYukseklik = "20";
  EXPECT_FALSE(DrawingWorkAllowed(WorkAfterFill(*this->Cephe, *gCepheler(), g, *gModul())));
  const int satir = MostRowsThatFit(*this->Cephe, *gCepheler(), g, *gModul());
  ASSERT_GT(satir, 0);
  g.Yukseklik = QString::number(satir);
  EXPECT_TRUE(DrawingWorkAllowed(WorkAfterFill(*this->Cephe, *gCepheler(), g, *gModul())));
  g.Yukseklik = QString::number(satir + 1);
  EXPECT_FALSE(DrawingWorkAllowed(WorkAfterFill(*this->Cephe, *gCepheler(), g, *gModul())));
  EXPECT_TRUE(FillWorkWarning(100001, satir, 1000).contains(
    QString("\n1000 sütunla en çok %1 sıra modül yerleşir.\nModül sayısını azaltınız.").arg(satir)));
}

// A count typed with a fraction is refused with its field's range message,
// not cut toward zero when written: "2.5" bays are not 2. The first field
// out of its range is named; whole counts and fractional distances pass.
TEST_F(KapladigiAlan, AFractionalCountIsOutsideItsRange)
{
  struct Durum
  {
    const char* Genislik;
    const char* Yukseklik;
    const char* AnkrajAtimi;
    const char* Referans;
    const char* Tasan; // null: every field holds
  };
  const Durum durumlar[] = {
    { "2.5", "3", "1", "0", "Zelvor Modul Sayısı Genişlik" },
    { "2", "3.5", "1", "0", "Zelvor Modul Sayısı Yükseklik" },
    { "2", "3", "1.5", "0", "Kaç Katta Bir Ankraj Atılacak" },
    { "2", "3", "1", "12.5", nullptr },
    { "2.0", "3", "0", "0", nullptr },
    { "1e3", "3", "0", "0", nullptr },
    { "999.5", "3", "0", "0", "Zelvor Modul Sayısı Genişlik" },
  };
  for (const Durum& d : durumlar)
  {
    CepheDialogGirdileri g;
    g.Genislik = d.Genislik;
    g.Yukseklik = d.Yukseklik;
    g.AnkrajAtimi = d.AnkrajAtimi;
    g.Referans = d.Referans;
    const std::vector<AralikAlani> alanlar = RangedInputs(*this->Cephe, g);
    const AralikAlani* tasan = AraliktanTasan(alanlar.data(), static_cast<int>(alanlar.size()));
    if (!d.Tasan)
    {
      EXPECT_EQ(tasan, nullptr) << d.Genislik << " " << d.Yukseklik << " " << d.AnkrajAtimi;
      continue;
    }
    ASSERT_NE(tasan, nullptr) << d.Genislik << " " << d.Yukseklik << " " << d.AnkrajAtimi;
    EXPECT_EQ(tasan->Alan.toStdString(), d.Tasan);
  }
  EXPECT_EQ(AralikUyarisi("Zelvor Modul Sayısı Genişlik", DegerSinirlari::ModulSayisi),
    QString("Zelvor Modul Sayısı Genişlik 0 ile 1000 arasında olmalıdır!"));
}

// A sloped facade lays a grid of one column for each part along its arc;
// the parts draw each their own elements but build the same solids once.
// Counted as parts times one grid's work, 6 parts of the default module
// once asked 192, 240 and 360 for 1, 3 and 8 rows where the reader counts
// 108.54, 154.62 and 269.82 once laid: 4 posts a part standing on their
// cones (106 triangles: 1 each), 4 a row above them (96: 0.96 each), and
// the two shapes built once (30 each). Each part asks a quarter more, empty or not: the
// fill laid 1,000 empty parts on a facade for nothing, and a file of
// thousands of facades of them took minutes to open.
TEST_F(KapladigiAlan, ASlopedFillAsksWhatTheReaderCountsOnceLaid)
{
  vkiZelvorCephe* egri = EgriDuvar();
  vkiZelvorCepheler* cepheler = gCepheler();
  ASSERT_NE(egri, nullptr);
  ASSERT_STREQ(egri->GetClassName(), "vkiZelvorEgimliCephe");
  struct Dolgu
  {
    const char* Sutun;
    const char* Satir;
    const char* Bosluk;
    int Parcalar;
    double Is; // the reader's count: the elements' work and 1/4 a part
  };
  // No column count: as many parts as fit along the arc.
  const Dolgu dolgular[] = { { "0", "1", "0", 6, 24 + 24 * 0.96 + 60 + 1.5 },
    { "0", "3", "0", 6, 24 + 72 * 0.96 + 60 + 1.5 }, { "0", "8", "0", 6, 24 + 192 * 0.96 + 60 + 1.5 },
    { "4", "5", "30", 4, 16 + 80 * 0.96 + 60 + 1 }, { "0", "0", "0", 6, 1.5 } };
  for (const Dolgu& d : dolgular)
  {
    CepheDialogGirdileri g;
    g.Genislik = d.Sutun;
    g.Yukseklik = d.Satir;
    g.YerdenYukseklik = "20";
    g.CepheyeUzaklik = "30";
    g.ModulArasi = d.Bosluk;
    const double is = WorkAfterFill(*egri, *cepheler, g, *gModul());
    WriteSettings(*egri, g);
    egri->PlaceModules();
    EXPECT_EQ(egri->GetPartCount(), d.Parcalar) << d.Sutun << " x " << d.Satir;
    // The sums in another order: equal up to their rounding.
    EXPECT_NEAR(is, FacadesDrawingWork(*cepheler), 1e-9 * is) << d.Sutun << " x " << d.Satir;
    EXPECT_NEAR(is, d.Is, 1e-9 * is) << d.Sutun << " x " << d.Satir;
  }
}

namespace
{
struct DisaridaCase
{
  const char* name;
  const char* columns;
  const char* rows;
  const char* reference;
  const char* exceptions;
  int past;
};

void PrintTo(const DisaridaCase& c, std::ostream* os)
{
  *os << c.name;
}

class ModulesPastTheEndCase : public KatalogParamFixture<DisaridaCase>
{
};
}

// Columns of 200 cm (the catalogue's module) on a 1000 cm facade, each
// from where the one before ends, the first at the reference distance.
TEST_P(ModulesPastTheEndCase, CountsTheColumnsThatLeaveTheFacade)
{
  const DisaridaCase& c = GetParam();
  std::unique_ptr<vkiZelvorCephe> cephe(vkiZelvorCephe::New());
  cephe->SetLine(0, 300, 1000, 300);
  ASSERT_TRUE(UsesLengthExceptions(*cephe, *gModul()));
  CepheDialogGirdileri g;
  g.Genislik = c.columns;
  g.Yukseklik = c.rows;
  g.Referans = c.reference;
  g.BoyIstisnalari = c.exceptions;
  g.CepheyeUzaklik = "20";
  EXPECT_EQ(ModulesPastTheEnd(*cephe, g, *gModul()), c.past);
}

INSTANTIATE_TEST_SUITE_P(CepheDialog, ModulesPastTheEndCase,
  ::testing::Values(DisaridaCase{ "FiveFillItToItsEnd", "5", "3", "0", "", 0 },
    DisaridaCase{ "SevenLeaveTwoPastIt", "7", "3", "0", "", 2 },
    // 100 + 5 x 200: the last column stands from 900 to 1100.
    DisaridaCase{ "FiveFromAReferenceOfAHundred", "5", "3", "100", "", 1 },
    // Within the anchors' centimetre of the end.
    DisaridaCase{ "HalfACentimetreOver", "5", "3", "0.5", "", 0 },
    DisaridaCase{ "AColumnBeforeTheStart", "3", "3", "-100", "", 1 },
    // Column 5 of 250 cm: from 800 to 1050.
    DisaridaCase{ "ALongerFifthColumn", "5", "3", "0", "5-250", 1 },
    DisaridaCase{ "NoRowsLayNothing", "7", "0", "0", "", 0 }),
  [](const auto& info) { return std::string(info.param.name); });

// The sloped facade of the plan lays six parts along its arc 30 cm off it;
// the parts asked for beyond those walk on past its end.
using PastTheEnd = KatalogFixture;

TEST_F(PastTheEnd, OfASlopedFacadeArePartsBeyondThoseItsArcHolds)
{
  vkiZelvorCephe* egri = EgriDuvar();
  ASSERT_NE(egri, nullptr);
  CepheDialogGirdileri g;
  g.Yukseklik = "1";
  g.Referans = "0";
  g.ModulArasi = "0";
  g.CepheyeUzaklik = "30";
  for (const auto& [sutun, disarida] : { std::pair{ "8", 2 }, { "6", 0 }, { "0", 0 } })
  {
    g.Genislik = sutun;
    EXPECT_EQ(ModulesPastTheEnd(*egri, g, *gModul()), disarida) << sutun;
  }
}

TEST(PastTheEndQuestion, SaysHowManyAndWhetherAnchorsStayOff)
{
  EXPECT_EQ(PastTheEndQuestion(2, true),
    QString::fromUtf8("Yazılan modül sayısıyla 2 modül cephenin ucunu geçiyor.\nCephenin dışında duvar olmadığından "
                      "bu modüllerin dışarıda kalan ankrajları atılmayacak.\nYine de yerleştirilsin mi?"));
  EXPECT_EQ(PastTheEndQuestion(1, false),
    QString::fromUtf8("Yazılan modül sayısıyla 1 modül cephenin ucunu geçiyor.\nYine de yerleştirilsin mi?"));
}
