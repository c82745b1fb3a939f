// The measured account of a batch of builds: every thread that works for it
// charges its own CPU clock to the one account; once it is spent, optional
// work (a cut) is left off at its next check, before a Boolean operation or
// inside one, quietly and with nothing memoised, while other work goes on.
// The clock is the test's: each thread's reads what the test set, or moves
// a fixed step at each reading, so nothing depends on the machine.
#include "Core/Vtk/vkfBooleanCache.h"
#include "Core/Vtk/vkfBooleanFilter.h"
#include "Core/Vtk/vkfBooleanStop.h"
#include "Core/Vtk/vkfBuildAccount.h"
#include "TestSolids.h"

#include <gtest/gtest.h>

#include <vtkCallbackCommand.h>
#include <vtkCommand.h>
#include <vtkNew.h>
#include <vtkPolyData.h>

#include <atomic>
#include <thread>
#include <vector>

namespace
{
constexpr long long Saniye = 1000000000LL;

thread_local long long tAyarli = 0;
long long Ayarli()
{
  return tAyarli;
}

// A clock every thread reads alike, set by the test.
std::atomic<long long> gOrtak{ 0 };
long long Ortak()
{
  return gOrtak.load();
}

thread_local long long tAdimli = 0;
long long Adimli()
{
  return tAdimli += Saniye / 1000; // a millisecond a reading
}

void CountError(vtkObject*, unsigned long, void* count, void*)
{
  ++*static_cast<int*>(count);
}

class BuildAccount : public ::testing::Test
{
protected:
  void SetUp() override { vkfBooleanCache::Shared().Clear(); }
  void TearDown() override
  {
    vkfBuildAccount::SetClock(nullptr);
    vkfBooleanCache::Shared().Clear();
  }

  /// A box less a 40-sided cylinder through it, as an element's cut is
  /// made (optional work) or as its own union is (not).
  void Del(bool optional)
  {
    this->Filter->SetInputPolyDataAt(0, TestSolids::Box(0, 0, 0, 10, 10, 10));
    this->Filter->SetInputPolyDataAt(1, TestSolids::Cylinder(2, 40, 5, 5, -1, 5, 5, 11));
    vtkNew<vtkCallbackCommand> hata;
    hata->SetCallback(&CountError);
    hata->SetClientData(&this->Errors);
    this->Filter->AddObserver(vtkCommand::ErrorEvent, hata);
    if (optional)
    {
      const vkfBuildAccount::Optional kesim;
      this->Filter->Update();
    }
    else
    {
      this->Filter->Update();
    }
  }

  vtkNew<vkfBooleanFilter> Filter;
  int Errors = 0;
};
}

// Four threads of 1, 2, 3 and 4 s: the account holds their 10 s, charged at
// their checks and at their ends, and the 1 + 2 + 3 + 4 slots they leave
// uncut; a thread with no account charges and counts nothing.
TEST_F(BuildAccount, TheCpuOfEveryThreadIsChargedToTheOneAccount)
{
  vkfBuildAccount::SetClock(&Ayarli);
  vkfBuildAccount hesap(30);
  std::vector<std::thread> isciler;
  for (int i = 1; i <= 4; ++i)
  {
    isciler.emplace_back([&hesap, i] {
      tAyarli = 7 * Saniye; // whatever the thread spent before
      const vkfBuildAccount::Scope olculur(&hesap);
      tAyarli += Saniye;
      EXPECT_FALSE(vkfBuildAccount::Check());
      vkfBuildAccount::LeaveUncut(vkfUncut::Of(vkfUncut::LeftOff, vkfUncut::Slot, i));
      tAyarli += (i - 1) * Saniye;
    });
  }
  std::thread hesapsiz([] {
    tAyarli += 100 * Saniye;
    EXPECT_FALSE(vkfBuildAccount::Check());
    vkfBuildAccount::LeaveUncut(vkfUncut::Of(vkfUncut::LeftOff, vkfUncut::Slot, 100));
  });
  for (std::thread& t : isciler)
  {
    t.join();
  }
  hesapsiz.join();
  EXPECT_DOUBLE_EQ(hesap.GetSpent(), 10.0);
  EXPECT_FALSE(hesap.IsSpent());
  EXPECT_TRUE(hesap.GetUncut() == vkfUncut::Of(vkfUncut::LeftOff, vkfUncut::Slot, 10));
}

// Spent, the account leaves off optional work at its next check; other
// work is charged and goes on. Places left uncut are counted on the account,
// each kind and reason apart.
TEST_F(BuildAccount, OnlyOptionalWorkIsLeftOffOnceTheAccountIsSpent)
{
  vkfBuildAccount::SetClock(&Ayarli);
  vkfBuildAccount hesap(1);
  const vkfBuildAccount::Scope olculur(&hesap);
  tAyarli += Saniye / 2;
  {
    const vkfBuildAccount::Optional kesim;
    EXPECT_FALSE(vkfBuildAccount::Check());
  }
  tAyarli += Saniye;
  EXPECT_FALSE(vkfBuildAccount::Check()) << "work that is not optional goes on";
  EXPECT_DOUBLE_EQ(hesap.GetSpent(), 1.5);
  {
    const vkfBuildAccount::Optional kesim;
    EXPECT_TRUE(vkfBuildAccount::Check());
    EXPECT_TRUE(vkfBuildAccount::LeftOff());
    vkfBuildAccount::LeaveUncut(vkfUncut::Of(vkfUncut::LeftOff, vkfUncut::Notch, 3));
  }
  EXPECT_FALSE(vkfBuildAccount::LeftOff());
  vkfBuildAccount::LeaveUncut(vkfUncut::Of(vkfUncut::Failed, vkfUncut::Hole, 2));
  vkfBuildAccount::LeaveUncut(vkfUncut::Of(vkfUncut::LeftOff, vkfUncut::Notch, 1));
  const vkfUncut u = hesap.GetUncut();
  EXPECT_EQ(u.Places[vkfUncut::LeftOff][vkfUncut::Notch], 4);
  EXPECT_EQ(u.Places[vkfUncut::Failed][vkfUncut::Hole], 2);
  EXPECT_EQ(u.Total(), 6);
}

// A cut begun with the account spent is not made: it fails without an
// error and nothing is memoised. The same operation as work that is not
// optional is made.
TEST_F(BuildAccount, ACutBegunWithTheAccountSpentIsLeftOffQuietly)
{
  vkfBuildAccount::SetClock(&Ayarli);
  vkfBuildAccount hesap(1);
  const vkfBuildAccount::Scope olculur(&hesap);
  tAyarli += 2 * Saniye;
  this->Del(true);
  EXPECT_TRUE(this->Filter->GetOperationFailed());
  EXPECT_EQ(this->Filter->GetOutput()->GetNumberOfPolys(), 0);
  EXPECT_EQ(this->Errors, 0);
  EXPECT_EQ(vkfBooleanCache::Shared().GetStatistics().Entries, 0u);
  this->Filter->Modified();
  this->Del(false);
  EXPECT_FALSE(this->Filter->GetOperationFailed());
  EXPECT_GT(this->Filter->GetOutput()->GetNumberOfPolys(), 12);
}

// A clock that moves a millisecond a reading, and an account of three: the
// scope's start and the operation's start read it twice, so the account is
// spent at the operation's own checks (its operands' and its
// corefinement's), which end the cut there.
TEST_F(BuildAccount, ACutEndsInsideItsOperationOnceTheAccountIsSpent)
{
  vkfBuildAccount::SetClock(&Adimli);
  vkfBuildAccount hesap(0.003);
  {
    const vkfBuildAccount::Scope olculur(&hesap);
    this->Del(true);
  }
  EXPECT_TRUE(this->Filter->GetOperationFailed());
  EXPECT_EQ(this->Errors, 0);
  EXPECT_EQ(vkfBooleanCache::Shared().GetStatistics().Entries, 0u);
  EXPECT_TRUE(hesap.IsSpent());
  // The operation read the clock inside: more than its start's reading.
  EXPECT_GE(hesap.GetSpent(), 0.003);
}

// Inside the corefinement the account is read at every Often-th step: the
// operation is held at the corefinement's start, with its operands checked
// and the account not yet spent; then the clock moves past the account and
// the operation goes on. It ends inside the corefinement, at its next
// reading, quietly, with nothing memoised. An operation that read the
// account only between its phases would run to its end.
TEST_F(BuildAccount, TheAccountIsReadInsideTheCorefinement)
{
  gOrtak = 0;
  vkfBuildAccount::SetClock(&Ortak);
  vkfBuildAccount hesap(1);
  vkfBooleanStop::HoldNext();
  std::thread is([this, &hesap] {
    const vkfBuildAccount::Scope olculur(&hesap);
    this->Del(true);
  });
  const bool tutuldu = vkfBooleanStop::WaitUntilHeld();
  EXPECT_FALSE(hesap.IsSpent()) << "nothing charged before the corefinement";
  gOrtak = 2 * Saniye;
  vkfBooleanStop::Release();
  is.join();
  ASSERT_TRUE(tutuldu);
  EXPECT_TRUE(this->Filter->GetOperationFailed()) << "the operation went on past its account";
  EXPECT_EQ(this->Errors, 0);
  EXPECT_EQ(vkfBooleanCache::Shared().GetStatistics().Entries, 0u);
  EXPECT_DOUBLE_EQ(hesap.GetSpent(), 2.0);
}
