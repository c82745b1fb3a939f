#include "Core/Vtk/vkfBuildAccount.h"

#include <time.h>

#include <cmath>

namespace
{
long long ThreadCpu()
{
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec;
}

std::atomic<vkfBuildAccount::Clock> gClock{ &ThreadCpu };

/// The calling thread's account, its clock's reading when it last charged,
/// whether its work is optional, and the checks since its last reading.
struct Thread
{
  vkfBuildAccount* Account = nullptr;
  long long Mark = 0;
  bool Optional = false;
  int Calls = 0;
};
thread_local Thread tThread;

long long Now()
{
  return gClock.load(std::memory_order_relaxed)();
}
}

vkfBuildAccount::vkfBuildAccount(double seconds)
  : Limit(seconds > 0 ? std::llround(std::fmin(seconds, 1e9) * 1e9) : 0)
{
}

vkfBuildAccount::Scope::Scope(vkfBuildAccount* account)
  : Previous(tThread.Account)
{
  ChargeThread();
  tThread.Account = account;
  tThread.Mark = Now();
}

vkfBuildAccount::Scope::~Scope()
{
  // Charged up to now, work left off or not: the previous account goes on
  // from here.
  ChargeThread();
  tThread.Account = this->Previous;
}

vkfBuildAccount::Optional::Optional()
  : Previous(tThread.Optional)
{
  tThread.Optional = true;
}

vkfBuildAccount::Optional::~Optional()
{
  tThread.Optional = this->Previous;
}

bool vkfBuildAccount::Check()
{
  Thread& t = tThread;
  if (!t.Account)
  {
    return false;
  }
  if (LeftOff())
  {
    // Nothing more to decide: the time since the mark is charged at the
    // next check of work that goes on, or at the scope's end.
    return true;
  }
  ChargeThread();
  return LeftOff();
}

void vkfBuildAccount::ChargeThread()
{
  Thread& t = tThread;
  if (!t.Account)
  {
    return;
  }
  const long long now = Now();
  // A clock set anew may start below the mark: nothing is charged back.
  if (now > t.Mark)
  {
    t.Account->Charge(now - t.Mark);
  }
  t.Mark = now;
  t.Calls = 0;
}

bool vkfBuildAccount::LeaveOff()
{
  Thread& t = tThread;
  if (!t.Account)
  {
    return false;
  }
  if (++t.Calls < Often)
  {
    return LeftOff();
  }
  return Check();
}

bool vkfBuildAccount::LeftOff()
{
  return tThread.Account && tThread.Optional && tThread.Account->IsSpent();
}

vkfUncut vkfBuildAccount::GetUncut() const
{
  vkfUncut u;
  for (int w = 0; w < vkfUncut::Whys; ++w)
  {
    for (int k = 0; k < vkfUncut::Kinds; ++k)
    {
      u.Places[w][k] = this->Uncut[w][k].load(std::memory_order_relaxed);
    }
  }
  return u;
}

void vkfBuildAccount::LeaveUncut(const vkfUncut& places)
{
  if (!tThread.Account)
  {
    return;
  }
  for (int w = 0; w < vkfUncut::Whys; ++w)
  {
    for (int k = 0; k < vkfUncut::Kinds; ++k)
    {
      if (places.Places[w][k] > 0)
      {
        tThread.Account->Uncut[w][k].fetch_add(places.Places[w][k], std::memory_order_relaxed);
      }
    }
  }
}

void vkfBuildAccount::SetClock(Clock clock)
{
  gClock.store(clock ? clock : &ThreadCpu, std::memory_order_relaxed);
}
