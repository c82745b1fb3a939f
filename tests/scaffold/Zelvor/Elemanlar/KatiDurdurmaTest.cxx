// "İptal" while an element's solid is built: a stop asked for at any moment
// of the Boolean work (a group of holes, a notch cut part by part on a
// flight or an anchor, a tube's fork slots) ends the build at the step it
// is in. Counted by the steps that read the measured account's clock, not
// by time: the build is run once whole to count its readings, then again
// with the stop asked for at each of them, and after the stop no reading
// may come but the account's close. The element stays due and nothing is
// counted as left uncut.
#include "ZelvorTestOrtami.h"

#include "Zelvor/Elemanlar/vkiElemanZelvorAnkraj.h"
#include "Zelvor/Elemanlar/vkiElemanZelvorBoru.h"
#include "Zelvor/Elemanlar/vkiElemanZelvorSac.h"
#include "toolkit/Core/Vtk/vkfBooleanCache.h"
#include "toolkit/Core/Vtk/vkfBooleanStop.h"
#include "toolkit/Core/Vtk/vkfBuildAccount.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <functional>
#include <memory>
#include <string>

using namespace ZelvorTest;

namespace
{
// The clock: counts its readings, asks for the stop at the chosen one and
// counts those that come after.
std::atomic<int> gOkuma{ 0 };
std::atomic<int> gDurOkumasi{ 0 };
std::atomic<int> gSonra{ 0 };
std::atomic<vkfBooleanStop*> gDur{ nullptr };
long long Sayac()
{
  const int n = ++gOkuma;
  vkfBooleanStop* dur = gDur.load();
  if (dur && dur->IsRequested())
  {
    ++gSonra;
  }
  else if (dur && n == gDurOkumasi.load())
  {
    dur->Request();
  }
  return 0;
}

struct Insa
{
  int Okumalar;
  int Sonra;
  int Birakilan;
  bool Due;
};

/// The element built anew, with the stop asked for at reading `durOkumasi`
/// (0: never).
Insa Kur(vkiElemanTaban& e, int durOkumasi)
{
  vkfBooleanCache::Shared().Clear();
  e.GetModelTime().Modified();
  vkfBooleanStop dur;
  vkfBuildAccount hesap(1e6);
  gOkuma = 0;
  gSonra = 0;
  gDurOkumasi = durOkumasi;
  gDur = &dur;
  {
    const vkfBooleanStop::Scope durdurulur(&dur);
    const vkfBuildAccount::Scope olculur(&hesap);
    e.Update(true);
  }
  gDur = nullptr;
  return { gOkuma.load(), gSonra.load(), hesap.GetUncut().Total(), e.IsSolidDue() };
}

struct Govde
{
  const char* name;
  std::function<std::unique_ptr<vkiElemanTaban>(vkiKesit*)> make;
  int operations; // Boolean operations of the whole build
};

void PrintTo(const Govde& g, std::ostream* os)
{
  *os << g.name;
}

class KatiDurdurma : public ::testing::TestWithParam<Govde>
{
protected:
  void SetUp() override { vkfBuildAccount::SetClock(&Sayac); }
  void TearDown() override
  {
    vkfBuildAccount::SetClock(nullptr);
    vkfBooleanCache::Shared().Clear();
  }
  Sayacli<vkiKesit> Kesit = Boru(4.83, 0.32);
};
}

TEST_P(KatiDurdurma, AStopAtAnyStepEndsTheBuildThere)
{
  std::unique_ptr<vkiElemanTaban> e = GetParam().make(this->Kesit.get());
  const Insa butun = Kur(*e, 0);
  ASSERT_FALSE(butun.Due);
  EXPECT_EQ(e->GetKesimRaporu().Operations, GetParam().operations);
  ASSERT_GT(butun.Okumalar, 4) << "the build reads the clock inside its operations";
  // Every reading but the account's open and close.
  for (int k = 2; k < butun.Okumalar; ++k)
  {
    SCOPED_TRACE("stop at reading " + std::to_string(k) + " of " + std::to_string(butun.Okumalar));
    const Insa durdu = Kur(*e, k);
    EXPECT_EQ(durdu.Sonra, 1) << "readings after the stop, the account's close included";
    EXPECT_TRUE(durdu.Due);
    EXPECT_EQ(durdu.Birakilan, 0);
    if (::testing::Test::HasFailure())
    {
      break;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Turler, KatiDurdurma,
  ::testing::Values(
    // Ten holes down through a deck, apart: one group, one operation.
    Govde{ "HoledDeck",
      [](vkiKesit* k) {
        auto e = Along<vkiElemanZelvorSac>(k, 200);
        e->SetOzelBoyut(4, 30, 0.2, 0, 0);
        const int yon[3] = { 0, 0, -1 };
        for (int h = 0; h < 10; ++h)
        {
          const double merkez[3] = { -9.0 + 2.0 * (h % 10), 5.0 + 9.0 * (h / 10), 5 };
          e->AddDelik(yon, merkez, 0.5, QString(), 0.0, 20);
        }
        return std::unique_ptr<vkiElemanTaban>(std::move(e));
      },
      1 },
    // A notch along the side of a flight of 20 treads, into the treads:
    // the stringer, then the treads.
    Govde{ "NotchedFlight",
      [](vkiKesit*) {
        std::unique_ptr<vkiElemanTaban> e(OrnekMerdiven(20).release());
        e->AddKertik(vkiKertik{ -1, 0, 1, 1, 10, 0, std::nullopt }, QString());
        return e;
      },
      2 },
    // A notch at the start of an anchor reaching past its plate: the rod,
    // then the plate.
    Govde{ "NotchedAnchor",
      [](vkiKesit* k) {
        auto e = Along<vkiElemanZelvorAnkraj>(k, 60);
        e->SetAnkrajBoyu(20);
        e->AddKertik(vkiKertik{ 0, -1, 1, 1, 25, 0, std::nullopt }, QString());
        return std::unique_ptr<vkiElemanTaban>(std::move(e));
      },
      2 },
    Govde{ "SlottedTube",
      [](vkiKesit* k) {
        auto e = Along<vkiElemanZelvorBoru>(k, 100);
        e->SetKertik1(1.5);
        e->SetKertik2(5);
        return std::unique_ptr<vkiElemanTaban>(std::move(e));
      },
      4 }),
  [](const auto& info) { return std::string(info.param.name); });
