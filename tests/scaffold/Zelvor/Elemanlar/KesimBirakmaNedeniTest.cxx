// Why an element's build left a cut uncut is counted as it is, to the
// build's report and to the batch's measured account alike: over the
// element's bound when the cut would pass what the element may do (its
// counted work, one element's limit on it, the triangles it was counted
// for), the same on every machine; left off only when the measured
// account was spent before the cut, the one reason a faster machine
// changes; failed when the cut could not be made. Each reason is shown by
// a real element that leaves cuts for it.
#include "ZelvorTestOrtami.h"

#include "Eleman/KesimIsi.h"
#include "Zelvor/Elemanlar/vkiElemanZelvorBoru.h"
#include "toolkit/Core/Vtk/vkfBooleanCache.h"
#include "toolkit/Core/Vtk/vkfBuildAccount.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>

using namespace ZelvorTest;

namespace
{
/// A tube of the library's 48.3 mm section, 200 cm along y.
std::unique_ptr<vkiElemanTaban> Boru200(vkiKesit* kesit)
{
  std::unique_ptr<vkiElemanZelvorBoru> e(vkiElemanZelvorBoru::New());
  e->SetKesit(kesit);
  e->SetBoy(200);
  e->SetUcNoktalari(0, 0, 0, 0, 200, 0);
  return e;
}

/// `n` notches at the tube's y = 0 end, each a little deeper and longer
/// than the one before: the faces there multiply cut by cut.
std::unique_ptr<vkiElemanTaban> KertikliBoru(vkiKesit* kesit, int n)
{
  std::unique_ptr<vkiElemanTaban> e = Boru200(kesit);
  for (int i = 0; i < n; ++i)
  {
    e->AddKertik(vkiKertik{ 0, -1, 1 + 0.05 * i, 1 + 0.05 * i, 5 + 0.1 * i, 0, std::nullopt }, QString());
  }
  return e;
}

struct NedenCase
{
  const char* Ad;
  std::function<std::unique_ptr<vkiElemanTaban>(vkiKesit*)> Eleman;
  double Hesap;      ///< s of the measured account; 0 is spent
  vkfUncut::Why Neden;
  int Kertikler;     ///< notch places left uncut, all for Neden
};

void PrintTo(const NedenCase& c, std::ostream* os)
{
  *os << c.Ad;
}

class KesimBirakmaNedeni : public ::testing::TestWithParam<NedenCase>
{
protected:
  void SetUp() override { vkfBooleanCache::Shared().Clear(); }
  void TearDown() override { vkfBooleanCache::Shared().Clear(); }
};
}

TEST_P(KesimBirakmaNedeni, IsCountedAsItIs)
{
  const NedenCase& c = GetParam();
  const Sayacli<vkiKesit> kesit = Boru(4.83, 0.32);
  std::unique_ptr<vkiElemanTaban> e = c.Eleman(kesit.get());
  vkfBuildAccount hesap(c.Hesap);
  {
    const vkfBuildAccount::Scope olculur(&hesap);
    e->Update(true);
  }
  const vkfUncut beklenen = vkfUncut::Of(c.Neden, vkfUncut::Notch, c.Kertikler);
  EXPECT_TRUE(e->GetKesimRaporu().Uncut == beklenen)
    << "the build: " << e->GetKesimRaporu().Uncut.Count(vkfUncut::LeftOff) << " left off, "
    << e->GetKesimRaporu().Uncut.Count(vkfUncut::OverBound) << " over the bound, "
    << e->GetKesimRaporu().Uncut.Count(vkfUncut::Failed) << " failed";
  EXPECT_TRUE(hesap.GetUncut() == beklenen) << "the account has " << hesap.GetUncut().Total() << " places";
}

INSTANTIATE_TEST_SUITE_P(Elemanlar, KesimBirakmaNedeni,
  ::testing::Values(
    // 42 notches at one place are counted past one element's limit; the
    // build does twice that limit and no more, and the last 4 notches it
    // would cut pass it (measured: 38 cut, some 2.5e6 units of work).
    NedenCase{ "NotchesPastOneElementsLimit", [](vkiKesit* k) { return KertikliBoru(k, 42); }, 1e6,
      vkfUncut::OverBound, 4 },
    // The same tube under an account spent before its first cut: every
    // notch left for the time, none told as over the bound.
    NedenCase{ "TheSameNotchesWithTheAccountSpent", [](vkiKesit* k) { return KertikliBoru(k, 42); }, 0,
      vkfUncut::LeftOff, 42 },
    // A notch across 50 m of a flight of 200 treads meets every tread: what
    // its cut draws passes the triangles the flight is counted for.
    NedenCase{ "AFlightsNotchPastItsTriangles",
      [](vkiKesit*) -> std::unique_ptr<vkiElemanTaban> {
        auto e = OrnekMerdiven(200);
        e->AddKertik(vkiKertik{ 0, -1, 0.5, 0.5, 5000, 0, std::nullopt }, QString());
        return e;
      },
      1e6, vkfUncut::OverBound, 1 },
    // A notch whose bottom reaches 1.2e6 cm along the tube: past the
    // coordinate bounds, its cut fails on every machine.
    NedenCase{ "ANotchPastTheCoordinateBounds",
      [](vkiKesit* k) {
        std::unique_ptr<vkiElemanTaban> e = Boru200(k);
        e->AddKertik(vkiKertik{ 0, -1, 1, 1, 6e5, 6e5, std::nullopt }, QString());
        return e;
      },
      1e6, vkfUncut::Failed, 1 }),
  [](const ::testing::TestParamInfo<NedenCase>& i) { return std::string(i.param.Ad); });

// The 42 notches are counted past one element's limit (1.25e6 units),
// which is what lets their cuts pass what the build may do: the count's
// part is the limit, not what the notches were counted.
TEST(KesimBirakmaNedeniSiniri, TheNotchesAreCountedPastOneElementsLimit)
{
  const Sayacli<vkiKesit> kesit = Boru(4.83, 0.32);
  std::unique_ptr<vkiElemanTaban> e = KertikliBoru(kesit.get(), 42);
  EXPECT_GT(KesimIsi(e->GetKesimGovdesi(), e->GetKertikler(), e->GetDelikler()), 1.25e6);
}
