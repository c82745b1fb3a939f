// The main window's result mode without a window: which facades a run
// leaves named, when result runs may start, and what unlocking and
// forgetting keep.
#include "app/SonucDurumu.h"

#include "scaffold/Zelvor/Cephe/vkiZelvorCephe.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace
{
enum class Adim
{
  Basarili,  // a run over facades 0, 1, 2 succeeded, then Enter
  Hatali,    // a run over facades 0, 1, 2 in which facade 1 was unstable
  Kesildi,   // a run over facades 0, 1, 2 that broke off (its job threw)
  Goster0,   // Show(0)
  Goster2,   // Show(2)
  Goster5,   // Show(5): no such facade
  KilidiAc,  // Unlock
  Unut       // Forget
};

struct Gecis
{
  std::string Ad;
  std::vector<Adim> Adimlar;
  bool SonucModu;
  bool Calisir;     // RunsAllowed
  int Analizli;     // number of analysed facades named
  int Gosterilen;   // index of the facade on show, -1 for none
};
void PrintTo(const Gecis& g, std::ostream* os)
{
  *os << g.Ad;
}

class SonucGecisleri : public ::testing::TestWithParam<Gecis>
{
protected:
  void SetUp() override
  {
    for (int i = 0; i < 3; ++i)
    {
      this->Sahip.emplace_back(vkiZelvorCephe::New());
      this->Cepheler.push_back(this->Sahip.back().get());
    }
  }

  void Uygula(Adim a)
  {
    switch (a)
    {
      case Adim::Basarili:
        this->Durum.RunEnded(this->Cepheler, -1);
        EXPECT_TRUE(this->Durum.Enter());
        break;
      case Adim::Hatali:
        this->Durum.RunEnded(this->Cepheler, 1);
        break;
      case Adim::Kesildi:
        this->Durum.RunEnded(this->Cepheler, -1);
        break;
      case Adim::Goster0:
        EXPECT_EQ(this->Durum.Show(0), this->Cepheler[0]);
        break;
      case Adim::Goster2:
        EXPECT_EQ(this->Durum.Show(2), this->Cepheler[2]);
        break;
      case Adim::Goster5:
        EXPECT_EQ(this->Durum.Show(5), nullptr);
        break;
      case Adim::KilidiAc:
        this->Durum.Unlock();
        break;
      case Adim::Unut:
        this->Durum.Forget();
        break;
    }
  }

  std::vector<std::unique_ptr<vkiZelvorCephe>> Sahip;
  std::vector<vkiZelvorCephe*> Cepheler;
  SonucDurumu Durum;
};

TEST_P(SonucGecisleri, LeaveTheModeAndTheNamedFacades)
{
  const Gecis& g = GetParam();
  for (Adim a : g.Adimlar)
  {
    this->Uygula(a);
  }
  EXPECT_EQ(this->Durum.IsResultMode(), g.SonucModu);
  EXPECT_EQ(this->Durum.RunsAllowed(), g.Calisir);
  EXPECT_EQ(static_cast<int>(this->Durum.GetAnalysed().size()), g.Analizli);
  EXPECT_EQ(this->Durum.GetShown(), g.Gosterilen < 0 ? nullptr : this->Cepheler[g.Gosterilen]);
}

using A = Adim;
INSTANTIATE_TEST_SUITE_P(SonucDurumu, SonucGecisleri,
  ::testing::Values(Gecis{ "AtTheStartNothing", {}, false, false, 0, -1 },
    // Result mode alone starts no run: a facade must be on show.
    Gecis{ "SuccessShowsNothingYet", { A::Basarili }, true, false, 3, -1 },
    Gecis{ "SuccessThenAFacadeRuns", { A::Basarili, A::Goster2 }, true, true, 3, 2 },
    Gecis{ "NoSuchFacadeKeepsTheShownOne", { A::Basarili, A::Goster2, A::Goster5 }, true, true, 3, 2 },
    // The failed facade is named for the message; the window stays in edit mode.
    Gecis{ "FailureNamesTheFailedFacade", { A::Hatali }, false, false, 3, 1 },
    Gecis{ "BrokenRunNamesNone", { A::Basarili, A::Goster2, A::Kesildi }, false, false, 3, -1 },
    // Unlocking keeps the names: the facade choice still lists them.
    Gecis{ "UnlockKeepsTheNames", { A::Basarili, A::Goster0, A::KilidiAc }, false, false, 3, 0 },
    Gecis{ "ForgetNamesNothing", { A::Basarili, A::Goster0, A::Unut }, false, false, 0, -1 },
    Gecis{ "ForgetAfterAFailure", { A::Hatali, A::Unut }, false, false, 0, -1 },
    Gecis{ "NothingToShowAfterForgetting", { A::Basarili, A::Unut, A::Goster5 }, false, false, 0, -1 },
    Gecis{ "ANewRunAfterUnlocking", { A::Basarili, A::Goster2, A::KilidiAc, A::Basarili, A::Goster0 }, true,
      true, 3, 0 }),
  [](const auto& info) { return info.param.Ad; });

TEST(SonucDurumu, ARunOverNoFacadeEntersNoResultMode)
{
  SonucDurumu durum;
  durum.RunEnded({}, -1);
  EXPECT_FALSE(durum.Enter());
  EXPECT_FALSE(durum.IsResultMode());
}

TEST(SonucDurumu, NoRunWhileTheChoicesAreRefilled)
{
  std::unique_ptr<vkiZelvorCephe> c(vkiZelvorCephe::New());
  SonucDurumu durum;
  durum.RunEnded({ c.get() }, -1);
  durum.Enter();
  durum.Show(0);
  {
    const SonucDurumu::Dolum dis(durum);
    EXPECT_FALSE(durum.RunsAllowed());
    {
      const SonucDurumu::Dolum ic(durum);
      EXPECT_FALSE(durum.RunsAllowed());
    }
    EXPECT_FALSE(durum.RunsAllowed()) << "the outer refill still runs";
  }
  EXPECT_TRUE(durum.RunsAllowed());
}

// The facades go first (a new layout deletes them), the state is forgotten
// after: under the sanitizer a read of a facade here is a use after free.
TEST(SonucDurumu, ForgettingReadsNoFacade)
{
  SonucDurumu durum;
  {
    std::unique_ptr<vkiZelvorCephe> c(vkiZelvorCephe::New());
    durum.RunEnded({ c.get() }, -1);
    durum.Enter();
    durum.Show(0);
  }
  durum.Forget();
  EXPECT_EQ(durum.GetShown(), nullptr);
  EXPECT_TRUE(durum.GetAnalysed().empty());
}
}
