// What a build's Boolean operations do never passes what the drawing work
// counted the element for them by more than the build's allowance
// (DegerSinirlari::KesimPayi), whatever the kind of body and however it is
// cut: random elements of every kind with random notches (ends, sizes,
// mirror letters), holes (axes, places, radii, sides, depths, mirror
// letters) and slots, within what the readers take. The work is the
// build's own report (vkfBooleanWork: operand triangles, pairs checked,
// intersection points). A count that leaves out what a cut works on (a
// notch counted the same on a flight of 200 treads as on a tube) fails it.
// The cuts are counted apart from the kind's own operations (a tube's
// slots, KendiIsi), by what they do on its body. Beside the count, what the
// build really spends is measured (vkfBuildAccount) and never passes its
// account: a build that went on cutting, or uniting, past it fails that.
// Under AddressSanitizer, where a cut costs some ten times as much, each
// kind runs only its chosen cases (Tur::Secilen), the edges of the full
// run; the build without sanitizers runs them all. Every copy is counted
// at least the triangles its solid draws.
#include "ZelvorTestOrtami.h"

#include "Eleman/CizimIsi.h"
#include "Kayit/DegerSinirlari.h"
#include "Zelvor/Elemanlar/vkiElemanZelvorAnkraj.h"
#include "Zelvor/Elemanlar/vkiElemanZelvorBoru.h"
#include "Zelvor/Elemanlar/vkiElemanZelvorFlans.h"
#include "Zelvor/Elemanlar/vkiElemanZelvorKutu.h"
#include "Zelvor/Elemanlar/vkiElemanZelvorMerdiven.h"
#include "Zelvor/Elemanlar/vkiElemanZelvorSac.h"
#include "Zelvor/Elemanlar/vkiElemanZelvorTemel.h"
#include "toolkit/Core/Vtk/vkfBooleanCache.h"
#include "toolkit/Core/Vtk/vkfBuildAccount.h"
#include "toolkit/Core/Vtk/vkfSpeedyPolyData.h"
#include "toolkit/Core/Vtk/vkfSpeedyPolyDataMapper.h"

#include <vtkNew.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <numeric>
#include <random>
#include <string>
#include <vector>

using namespace ZelvorTest;

namespace
{
struct Kesitler
{
  Sayacli<vkiKesit> Yuvarlak = Boru(4.83, 0.32);
  Sayacli<vkiKesit> Kutu = Dikdortgen(10, 5);
  Sayacli<vkiKesit> Levha = Sac(5, 32, 4, 0.2);
  Sayacli<vkiKesit> Cubuk = Boru(2.4);
};

/// One random element, its kind chosen by `tur`, with random cuts.
class Uretici
{
public:
  explicit Uretici(unsigned tohum)
    : R(tohum)
  {
  }

  std::unique_ptr<vkiElemanTaban> Eleman(int tur, Kesitler& k)
  {
    std::unique_ptr<vkiElemanTaban> e = this->Govde(tur, k);
    double b[6];
    e->Update(true); // the body's bounds place the cuts
    e->GetBounds(b);
    const int kertik = this->Tam(0, tur == 6 ? 2 : 4);
    for (int i = 0; i < kertik; ++i)
    {
      this->Kertik(*e, b);
    }
    const int delik = this->Tam(0, tur == 6 ? 3 : 12);
    for (int i = 0; i < delik; ++i)
    {
      this->Delik(*e, b);
    }
    return e;
  }

private:
  std::mt19937 R;

  int Tam(int a, int b) { return std::uniform_int_distribution<int>(a, b)(this->R); }
  double Ondalik(double a, double b) { return std::uniform_real_distribution<double>(a, b)(this->R); }
  /// Sizes from a tenth of a cm to beyond the body, evenly on a log scale.
  double Olcu(double enCok) { return 0.1 * std::pow(enCok * 20.0, this->Ondalik(0, 1)); }
  QString Harfler(const char* harfler)
  {
    QString s;
    const int n = this->Tam(0, 3);
    for (int i = 0; i < n; ++i)
    {
      s += QChar::fromLatin1(harfler[this->Tam(0, static_cast<int>(std::strlen(harfler)) - 1)]);
    }
    return s;
  }

  template <class T>
  std::unique_ptr<vkiElemanTaban> Yap(vkiKesit* kesit, double boy)
  {
    std::unique_ptr<T> e(T::New());
    e->SetKesit(kesit);
    e->SetBoy(boy);
    e->SetUcNoktalari(0, 0, 0, 0, boy, 0);
    return e;
  }

  std::unique_ptr<vkiElemanTaban> Govde(int tur, Kesitler& k)
  {
    const double boy = this->Ondalik(20, 400);
    switch (tur)
    {
      case 0:
        return this->Yap<vkiElemanZelvorBoru>(k.Yuvarlak.get(), boy);
      case 1:
      {
        auto e = this->Yap<vkiElemanZelvorBoru>(k.Yuvarlak.get(), boy);
        auto& boru = dynamic_cast<vkiElemanZelvorBoru&>(*e);
        boru.SetKertik1(this->Ondalik(0.2, 4));
        boru.SetKertik2(this->Ondalik(1, 30));
        return e;
      }
      case 2:
        return this->Yap<vkiElemanZelvorKutu>(k.Kutu.get(), boy);
      case 3:
      {
        auto e = this->Yap<vkiElemanZelvorSac>(k.Levha.get(), boy);
        if (this->Tam(0, 1))
        {
          dynamic_cast<vkiElemanZelvorSac&>(*e).SetOzelBoyut(
            this->Ondalik(0.5, 6), this->Ondalik(10, 80), 0.2, 0, 0);
        }
        return e;
      }
      case 4:
      {
        // A foot plate, or a foot on a round section: a tube.
        const bool levha = this->Tam(0, 1);
        auto e = this->Yap<vkiElemanZelvorTemel>(levha ? k.Kutu.get() : k.Yuvarlak.get(), this->Ondalik(10, 60));
        if (levha)
        {
          dynamic_cast<vkiElemanZelvorTemel&>(*e).SetOzelBoyut(this->Ondalik(0.5, 3), this->Ondalik(10, 30), 0.5, 0, 0);
        }
        return e;
      }
      case 5:
      {
        auto e = this->Yap<vkiElemanZelvorAnkraj>(k.Cubuk.get(), this->Ondalik(20, 100));
        dynamic_cast<vkiElemanZelvorAnkraj&>(*e).SetAnkrajBoyu(this->Ondalik(0, 30));
        return e;
      }
      case 6:
      {
        // Flights of a few treads to the most a flight has.
        const int treads[4] = { 3, 20, 60, 200 };
        std::unique_ptr<vkiElemanTaban> e(OrnekMerdiven(treads[this->Tam(0, 3)]).release());
        return e;
      }
      default:
        return this->Yap<vkiElemanZelvorFlans>(k.Yuvarlak.get(), 1);
    }
  }

  void Kertik(vkiElemanTaban& e, const double b[6])
  {
    const double uzunluk = std::max({ b[1] - b[0], b[3] - b[2], b[5] - b[4] });
    vkiKertik n;
    n.XTarafi = this->Tam(-1, 1);
    n.YTarafi = this->Tam(-1, 1);
    n.UcYukseklik = this->Olcu(b[5] - b[4]);
    n.IcYukseklik = this->Tam(0, 1) ? n.UcYukseklik : this->Olcu(b[5] - b[4]);
    n.KertikBoyu = this->Olcu(uzunluk / 2);
    n.EgimBoyu = this->Tam(0, 1) ? 0 : this->Olcu(uzunluk / 4);
    e.AddKertik(n, this->Harfler("xyz"));
  }

  void Delik(vkiElemanTaban& e, const double b[6])
  {
    int yon[3] = { 0, 0, 0 };
    const int eksen = this->Tam(0, 2);
    yon[eksen] = this->Tam(0, 1) ? 1 : -1;
    double merkez[3];
    for (int i = 0; i < 3; ++i)
    {
      merkez[i] = this->Ondalik(b[2 * i], b[2 * i + 1]);
    }
    // Drilled from the face it enters, or from inside.
    if (this->Tam(0, 1))
    {
      merkez[eksen] = yon[eksen] > 0 ? b[2 * eksen] : b[2 * eksen + 1];
    }
    const double derinlik = this->Tam(0, 1) ? 0 : this->Olcu(b[2 * eksen + 1] - b[2 * eksen]);
    e.AddDelik(yon, merkez, this->Ondalik(0.1, 2.5), this->Harfler("xyz0"), derinlik, this->Tam(3, 40));
  }
};

struct Tur
{
  int Kod;
  const char* Ad;
  int Sayi;
  /// The cases of the Sayi that the sanitized build runs.
  std::vector<int> Secilen;
};

/// The cases a run takes: all, or in the AddressSanitizer build the chosen.
std::vector<int> Durumlar(const Tur& tur)
{
#ifdef __SANITIZE_ADDRESS__
  return tur.Secilen;
#else
  std::vector<int> hepsi(static_cast<size_t>(tur.Sayi));
  std::iota(hepsi.begin(), hepsi.end(), 0);
  return hepsi;
#endif
}

class KesimSiniri : public ::testing::TestWithParam<Tur>
{
};

}

TEST_P(KesimSiniri, TheBuildsBooleanWorkStaysWithinWhatTheElementWasCounted)
{
  Kesitler k;
  int kesimler = 0;
  const std::vector<int> durumlar = Durumlar(GetParam());
  for (int i : durumlar)
  {
    const unsigned tohum = 1000u * static_cast<unsigned>(GetParam().Kod) + static_cast<unsigned>(i);
    Uretici u(tohum);
    std::unique_ptr<vkiElemanTaban> e = u.Eleman(GetParam().Kod, k);
    // The same body uncut: what its own operations (a tube's slots) do is
    // counted apart from the cuts (KendiIsi), and the cuts are counted by
    // what they do on it.
    Uretici ayni(tohum);
    std::unique_ptr<vkiElemanTaban> govde = ayni.Eleman(GetParam().Kod, k);
    govde->DeleteKertikListesi();
    govde->DeleteDelikListesi();
    // Everything computed anew: the count must cover what is done, not
    // what happens to be memoised.
    vkfBooleanCache::Shared().Clear();
    govde->GetModelTime().Modified();
    govde->Update(true);
    vkfBooleanCache::Shared().Clear();
    e->GetModelTime().Modified();
    e->Update(true);
    const vkfBooleanWork::Report& r = e->GetKesimRaporu();
    const double kendi = govde->GetKesimRaporu().Work;
    const double sayilan = std::min(KesimIsi(e->GetKesimGovdesi(), e->GetKertikler(), e->GetDelikler()),
      DegerSinirlari::EnCokKesimIsi);
    SCOPED_TRACE(std::to_string(i) + ": " + std::to_string(e->GetKertikler() ? e->GetKertikler()->size() : 0) +
      " notches, " + std::to_string(e->GetDelikler() ? e->GetDelikler()->size() : 0) + " holes");
    EXPECT_LE(r.Work - kendi, DegerSinirlari::KesimPayi * sayilan)
      << r.Operations << " operations, " << r.OperandTriangles << " operand triangles, " << r.Pairs << " pairs, "
      << r.Nodes << " points";
    EXPECT_EQ(r.Refused, 0) << "a cut was left uncut for want of counted work";
    kesimler += static_cast<int>(r.Operations);
  }
  EXPECT_GT(kesimler, static_cast<int>(durumlar.size())) << "the random cuts cut";
  vkfBooleanCache::Shared().Clear();
}

namespace
{
// The measured account's clock in these tests: a millisecond at each
// reading, so that what a build spends is what its checks read, the same
// on every machine and under the sanitizers.
constexpr double Adim = 0.001;
long long Adimli()
{
  thread_local long long saat = 0;
  return saat += 1000000;
}

struct Olculen
{
  double Harcanan; ///< s the account charged
  vkfUncut Birakilan; ///< places left uncut
  vkfBooleanWork::Report Rapor;
};

/// The element built anew, everything computed afresh, under an account
/// of `saniye`.
Olculen Olcerek(vkiElemanTaban& e, double saniye)
{
  vkfBooleanCache::Shared().Clear();
  e.GetModelTime().Modified();
  vkfBuildAccount hesap(saniye);
  {
    const vkfBuildAccount::Scope olculur(&hesap);
    e.Update(true);
  }
  return { hesap.GetSpent(), hesap.GetUncut(), e.GetKesimRaporu() };
}

class OlculenKesim : public ::testing::TestWithParam<Tur>
{
protected:
  void SetUp() override { vkfBuildAccount::SetClock(&Adimli); }
  void TearDown() override
  {
    vkfBuildAccount::SetClock(nullptr);
    vkfBooleanCache::Shared().Clear();
  }
};
}

// Built whole, an element spends some amount; built under an account of a
// random share of it, the build spends no more than the account and a
// reading or two (under an account of nothing, only those), and the places
// it leaves uncut are counted. Every
// Boolean operation of every kind may be left off (cuts, a tube's slots):
// none, like a union of the body's parts, goes on whatever it costs.
TEST_P(OlculenKesim, TheBuildSpendsNoMoreThanItsMeasuredAccount)
{
  Kesitler k;
  int birakilan = 0;
  // Each case's share of what it spends whole, drawn for every case: a
  // case has the same account whichever cases a run takes.
  std::mt19937 r(77u + static_cast<unsigned>(GetParam().Kod));
  std::vector<double> paylar;
  for (int i = 0; i < GetParam().Sayi; ++i)
  {
    paylar.push_back(std::uniform_real_distribution<double>(0, 1)(r));
  }
  for (int i : Durumlar(GetParam()))
  {
    const unsigned tohum = 1000u * static_cast<unsigned>(GetParam().Kod) + static_cast<unsigned>(i);
    Uretici u(tohum);
    std::unique_ptr<vkiElemanTaban> e = u.Eleman(GetParam().Kod, k);
    const Olculen tam = Olcerek(*e, 1e6);
    const double hesap = paylar.at(static_cast<size_t>(i)) * tam.Harcanan;
    const Olculen o = Olcerek(*e, hesap);
    SCOPED_TRACE(std::to_string(i) + ": " + std::to_string(e->GetKertikler() ? e->GetKertikler()->size() : 0) +
      " notches, " + std::to_string(e->GetDelikler() ? e->GetDelikler()->size() : 0) + " holes; whole " +
      std::to_string(tam.Harcanan) + " s, account " + std::to_string(hesap));
    // Some random cuts fail (a notch that makes the body intersect itself):
    // those are counted too, in full and under a short account alike.
    EXPECT_EQ(tam.Birakilan.Count(vkfUncut::LeftOff), 0);
    EXPECT_LE(o.Harcanan, hesap + 2 * Adim);
    EXPECT_TRUE(o.Birakilan == o.Rapor.Uncut) << "the build's report and the account agree";
    birakilan += o.Birakilan.Count(vkfUncut::LeftOff);
    // Under an account spent before it begins nothing but what may not be
    // left off is done: nothing.
    EXPECT_LE(Olcerek(*e, 0).Harcanan, 2 * Adim);
  }
  EXPECT_GT(birakilan, 0) << "some cuts were left";
}

// Sanitized, each kind runs its cases of the least and of the most account.
INSTANTIATE_TEST_SUITE_P(Turler, OlculenKesim,
  ::testing::Values(Tur{ 0, "Tube", 10, { 0, 5 } }, Tur{ 1, "SlottedTube", 6, { 3, 5 } },
    Tur{ 2, "Box", 10, { 8, 4 } }, Tur{ 3, "DeckAndSheet", 10, { 2, 6 } },
    Tur{ 4, "FootPlateOrTube", 10, { 5, 8 } }, Tur{ 5, "Anchor", 6, { 0, 5 } },
    Tur{ 6, "Flight", 4, { 3, 2 } }, Tur{ 7, "Flange", 6, { 5, 4 } }),
  [](const auto& info) { return std::string(info.param.Ad); });

// Nineteen notches at one end of a tube, each a little deeper: the faces
// there multiply cut by cut, and the build took 1.75 times its count. Under
// an account of half what they spend, the first notches are cut and the
// others left, counted.
TEST(OlculenKesimUcu, ManyNotchesAtOnePlaceStopAtTheAccount)
{
  vkfBuildAccount::SetClock(&Adimli);
  Kesitler k;
  std::unique_ptr<vkiElemanZelvorBoru> e(vkiElemanZelvorBoru::New());
  e->SetKesit(k.Yuvarlak.get());
  e->SetBoy(200);
  e->SetUcNoktalari(0, 0, 0, 0, 200, 0);
  for (int i = 0; i < 19; ++i)
  {
    e->AddKertik(vkiKertik{ 0, -1, 1 + 0.05 * i, 1 + 0.05 * i, 5 + 0.1 * i, 0, std::nullopt }, QString());
  }
  const Olculen tam = Olcerek(*e, 1e6);
  const Olculen o = Olcerek(*e, tam.Harcanan / 2);
  EXPECT_LE(o.Harcanan, tam.Harcanan / 2 + 2 * Adim);
  const int birakilan = o.Birakilan.Places[vkfUncut::LeftOff][vkfUncut::Notch];
  EXPECT_GT(birakilan, 0);
  EXPECT_LT(birakilan, 19);
  EXPECT_EQ(o.Birakilan.Total(), birakilan) << "notches left off, and nothing else";
  EXPECT_GT(o.Rapor.Operations, 0) << "the first notches are cut";
  vkfBuildAccount::SetClock(nullptr);
  vkfBooleanCache::Shared().Clear();
}

// Sanitized, each kind runs the case whose work came nearest its bound in
// the full run and the one that made the most cuts; of the flights, those
// of a few treads: a notched flight of 200 treads is KesimSiniriUcus's own.
INSTANTIATE_TEST_SUITE_P(Turler, KesimSiniri,
  ::testing::Values(Tur{ 0, "Tube", 12, { 4, 8 } }, Tur{ 1, "SlottedTube", 8, { 5 } },
    Tur{ 2, "Box", 12, { 11, 9 } }, Tur{ 3, "DeckAndSheet", 12, { 5, 4 } },
    Tur{ 4, "FootPlateOrTube", 12, { 11, 0 } }, Tur{ 5, "Anchor", 8, { 5, 7 } },
    Tur{ 6, "Flight", 8, { 7, 0 } }, Tur{ 7, "Flange", 6, { 1, 4 } }),
  [](const auto& info) { return std::string(info.param.Ad); });

// Notches on a flight of 200 treads cut its parts (vkiKesici3D): the
// stringers in one operation, the treads the notch reaches in another, and
// nothing else, within the count (the flight's figures as it was united
// whole): one across the end cuts the stringers only, one along the side
// every tread. One across 50 m of the run meets every tread too, but what
// its cut would draw passes the triangles the flight is counted for (its
// count foretells a notch across the flight by what the stringers meet):
// it is left uncut and said. On the flight united whole, one notch took
// half a second.
struct UcusKertigi
{
  const char* name;
  vkiKertik kertik;
  long long operations;
  int overBound; ///< places left past the triangles the flight is counted for
};

class KesimSiniriUcus : public ::testing::TestWithParam<UcusKertigi>
{
};

TEST_P(KesimSiniriUcus, ANotchOnAFlightCutsThePartsItReachesWithinItsCount)
{
  vkfBooleanCache::Shared().Clear();
  auto e = OrnekMerdiven(200);
  e->AddKertik(GetParam().kertik, QString());
  e->Update(true);
  const vkfBooleanWork::Report& r = e->GetKesimRaporu();
  EXPECT_EQ(r.Operations, GetParam().operations);
  EXPECT_EQ(r.Refused, 0);
  EXPECT_TRUE(r.Uncut == vkfUncut::Of(vkfUncut::OverBound, vkfUncut::Notch, GetParam().overBound));
  EXPECT_LE(r.Work, DegerSinirlari::KesimPayi * KesimIsi(e->GetKesimGovdesi(), e->GetKertikler(), nullptr));
  vkfBooleanCache::Shared().Clear();
}

INSTANTIATE_TEST_SUITE_P(Kertikler, KesimSiniriUcus,
  ::testing::Values(UcusKertigi{ "AcrossItsEnd", { 0, -1, 2, 2, 5, 1, std::nullopt }, 1, 0 },
    // Below the middle of every tread but the last few (the run is 6,000).
    UcusKertigi{ "AcrossFiftyMetres", { 0, -1, 0.5, 0.5, 5000, 0, std::nullopt }, 2, 1 },
    // At the xmin side, all along: 3 cm in, the left stringer alone; 10 cm
    // in, every tread's end too.
    UcusKertigi{ "AlongItsSide", { -1, 0, 1, 1, 3, 0, std::nullopt }, 1, 0 },
    UcusKertigi{ "AlongItsSideIntoTheTreads", { -1, 0, 1, 1, 10, 0, std::nullopt }, 2, 0 }),
  [](const auto& info) { return std::string(info.param.name); });

// One element is built on one thread: a flight of 200 treads notched again
// and again at one end is counted in full, so a file of many is refused as
// before, while its build may spend no more than one element's cuts may
// do. On the flight united whole each notch took some half a second and
// the last were left uncut (9 s of one core cut in full); on its parts
// each cuts the stringers and the first tread it reaches, and all are cut.
TEST(KesimSiniriUcusu, OneElementsCutsAreCountedInFullAndItsBuildIsCapped)
{
  vkfBooleanCache::Shared().Clear();
  auto e = OrnekMerdiven(200);
  for (int i = 0; i < 8; ++i)
  {
    e->AddKertik(vkiKertik{ 0, -1, 2.0 + i, 2.0 + i, 5.0 + i, 1, std::nullopt }, QString());
  }
  const double basamaklar = 200 * DegerSinirlari::IsBasamakInsasi;
  // IsKati 12 + the treads 3,200 + more than the cap 1.25e6 units at 0.02
  // each: what the cuts would take, counted whole.
  EXPECT_GT(e->GetCizimIsi().Insa, 12 + basamaklar + 25000);
  // The treads at 16 each are 320,000 units; the cuts' part is capped.
  EXPECT_DOUBLE_EQ(e->GetKesimIsi(), 320000 + 1.25e6);
  e->Update(true);
  const vkfBooleanWork::Report& r = e->GetKesimRaporu();
  EXPECT_LE(r.Work, DegerSinirlari::KesimPayi * (basamaklar / DegerSinirlari::IsKendiBoolean + 1.25e6));
  EXPECT_EQ(r.Refused, 0);
  // Notches reaching 6 to 13 cm in: the first tread begins at 10.
  EXPECT_EQ(r.Operations, 4 + 2 * 4);
  vkfBooleanCache::Shared().Clear();
}

namespace
{
/// The triangles the element's solid draws, as the many-mesh mapper
/// triangulates its cells.
double Cizilen(vkiElemanTaban& e)
{
  vtkNew<vkfSpeedyPolyDataMapper> cizici;
  std::vector<unsigned int> uclar;
  return static_cast<double>(cizici->BuildIndices(e.GetSolid()->GetCells(), e.GetSolid()->GetPoints(), uclar)) / 3.0;
}

/// The element built anew, everything computed afresh.
void Yeniden(vkiElemanTaban& e)
{
  vkfBooleanCache::Shared().Clear();
  e.GetModelTime().Modified();
  e.Update(true);
}

/// The plain element the drawing work counts in: a tube of the library's
/// 48.3 mm section standing on its support cone, as drawn.
double DuzElemanUcgenleri(Kesitler& k)
{
  std::unique_ptr<vkiElemanZelvorBoru> boru(vkiElemanZelvorBoru::New());
  boru->SetKesit(k.Yuvarlak.get());
  boru->SetBoy(200);
  boru->SetUcNoktalari(0, 0, 0, 0, 200, 0);
  Yeniden(*boru);
  EXPECT_DOUBLE_EQ(boru->GetCizimIsi().Cizim, DegerSinirlari::IsEleman) << "the plain element counts one";
  return Cizilen(*boru);
}

class CizimUcgenleri : public ::testing::TestWithParam<Tur>
{
protected:
  void TearDown() override { vkfBooleanCache::Shared().Clear(); }
};
}

// Every copy is counted at least the plain elements its triangles make:
// random elements of every kind, cut at random, built and drawn as the
// mapper draws them, against a plain tube drawn alike. A kind counted by
// less than it draws fails it: a slotted tube (442 triangles) or an anchor
// (192, its rod and plate side by side) counted as a plain tube (106), the
// support cone left out, cuts counted by the triangles foretold when
// geometry beats the foretelling.
TEST_P(CizimUcgenleri, EveryCopyCountsAtLeastTheTrianglesItDraws)
{
  Kesitler k;
  const double duz = DuzElemanUcgenleri(k);
  for (int i = 0; i < GetParam().Sayi; ++i)
  {
    Uretici u(3000u + 1000u * static_cast<unsigned>(GetParam().Kod) + static_cast<unsigned>(i));
    std::unique_ptr<vkiElemanTaban> e = u.Eleman(GetParam().Kod, k);
    Yeniden(*e);
    const double ucgenler = Cizilen(*e);
    EXPECT_GE(e->GetCizimIsi().Cizim, ucgenler / duz)
      << i << ": " << ucgenler << " triangles drawn, " << (e->GetKertikler() ? e->GetKertikler()->size() : 0)
      << " notches, " << (e->GetDelikler() ? e->GetDelikler()->size() : 0) << " holes";
    EXPECT_LE(ucgenler, e->GetCizimUcgenleri()) << i;
  }
}

// Every case in every build (none chosen): each builds in milliseconds.
INSTANTIATE_TEST_SUITE_P(Turler, CizimUcgenleri,
  ::testing::Values(Tur{ 0, "Tube", 12, {} }, Tur{ 1, "SlottedTube", 8, {} }, Tur{ 2, "Box", 12, {} },
    Tur{ 3, "DeckAndSheet", 12, {} }, Tur{ 4, "FootPlateOrTube", 12, {} }, Tur{ 5, "Anchor", 8, {} },
    Tur{ 6, "Flight", 8, {} }, Tur{ 7, "Flange", 6, {} }),
  [](const auto& info) { return std::string(info.param.Ad); });

// A flight's treads lie beside its stringers, and how many boxes they make
// depends on how they meet (treads that touch are one box): flights of
// random sizes (treads thicker than the stringers are high, treads that
// overlap, steps of either sign) are counted at least what they draw.
TEST(CizimUcgenleriUcus, FlightsOfAnySizeCountAtLeastWhatTheyDraw)
{
  Kesitler k;
  const double duz = DuzElemanUcgenleri(k);
  std::mt19937 r(11);
  const auto aralik = [&r](double a, double b) { return std::uniform_real_distribution<double>(a, b)(r); };
  for (int i = 0; i < 16; ++i)
  {
    std::unique_ptr<vkiElemanZelvorMerdiven> m(vkiElemanZelvorMerdiven::New());
    m->SetBasamakAraligi(aralik(-5, 30));
    m->SetBasamakBoyu(aralik(10, 120));
    m->SetBasamakGenisligi(aralik(1, 40));
    m->SetBasamakKalinligi(aralik(0.5, 30));
    m->SetKirisGenisligi(aralik(0.5, 20));
    m->SetKirisYuksekligi(aralik(1, 40));
    m->SetBasamakSayisi(std::uniform_int_distribution<int>(1, 40)(r));
    m->SetUcNoktalari(0, 0, 0, 0, m->GetBoy(), 0);
    Yeniden(*m);
    const double ucgenler = Cizilen(*m);
    EXPECT_GE(m->GetCizimIsi().Cizim, ucgenler / duz) << i << ": " << m->GetBasamakAdedi() << " treads, " << ucgenler;
  }
  vkfBooleanCache::Shared().Clear();
}

namespace
{
/// A slotted tube (some 440 triangles) that foretells its body as a box's
/// 12, its slots' work counted: what its cuts may add is all it is given
/// beyond that.
class AzSayilanBoru : public vkiElemanZelvorBoru
{
public:
  static AzSayilanBoru* New() { return new AzSayilanBoru; }
  vkiKesimGovdesi GetKesimGovdesi() const override
  {
    vkiKesimGovdesi govde;
    govde.KendiIsi = DegerSinirlari::IsYariklar;
    return govde;
  }
};
}

// Geometry may beat the foretelling of what cuts add, as it may beat their
// work: a build leaves the cuts uncut, counted over the element's bound,
// that would take its solid past the triangles it was counted for, and
// draws the body without them. A place of that step already counted on
// its way (a hole that fails) is counted once, as what it is.
TEST(CizimUcgenleriSiniri, CutsThatWouldDrawMoreThanCountedAreLeftUncut)
{
  Kesitler k;
  std::unique_ptr<AzSayilanBoru> e(AzSayilanBoru::New());
  e->SetKesit(k.Yuvarlak.get());
  e->SetBoy(200);
  e->SetUcNoktalari(0, 0, 0, 0, 200, 0);
  e->SetKertik1(1.5);
  e->SetKertik2(5);
  Yeniden(*e);
  const double govde = Cizilen(*e);
  // A hole of 3 sides across the tube, mirrored along it: two places,
  // counted to add 42 triangles each (12 and two for each of 15 points).
  const int yon[3] = { 1, 0, 0 };
  const double merkez[3] = { -10, 50, 0 };
  e->AddDelik(yon, merkez, 0.5, QStringLiteral("y"), 0.0, 3);
  ASSERT_LT(e->GetCizimUcgenleri(), govde) << "counted for less than the body draws";
  Yeniden(*e);
  EXPECT_TRUE(e->GetKesimRaporu().Uncut == vkfUncut::Of(vkfUncut::OverBound, vkfUncut::Hole, 2))
    << "both places of the hole left uncut, over the tube's bound";
  EXPECT_EQ(e->GetKesimRaporu().Refused, 0) << "not for their work";
  EXPECT_DOUBLE_EQ(Cizilen(*e), govde) << "the body drawn without them";

  // A hole of 2 sides beside it, which the cut-out does not make: one
  // place that failed, of the three the step would cut.
  const double yaninda[3] = { -10, 120, 0 };
  e->AddDelik(yon, yaninda, 0.5, QString(), 0.0, 2);
  ASSERT_LT(e->GetCizimUcgenleri(), govde);
  Yeniden(*e);
  vkfUncut beklenen = vkfUncut::Of(vkfUncut::OverBound, vkfUncut::Hole, 2);
  beklenen += vkfUncut::Of(vkfUncut::Failed, vkfUncut::Hole, 1);
  EXPECT_TRUE(e->GetKesimRaporu().Uncut == beklenen)
    << e->GetKesimRaporu().Uncut.Total() << " places counted for the 3 the holes make";
  EXPECT_DOUBLE_EQ(Cizilen(*e), govde);
  vkfBooleanCache::Shared().Clear();
}
