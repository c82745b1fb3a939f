/**
 * @class   vkfBuildAccount
 * @brief   The CPU time a batch of builds really spends, on all the threads
 *          that work for it, against what the batch may spend.
 *
 * A count made before the builds (vkfBooleanWork) foretells their work but
 * geometry may beat it by any factor; this account measures instead. Each
 * thread that works for the batch charges its own CPU clock to the one
 * shared account (Scope), at every check: between the steps of a build,
 * and inside a Boolean operation at each step of its corefinement (reading
 * the clock every Often-th time there, so the checks stay cheap). Work
 * that may be left undone (Optional: an element's cuts) ends at its next
 * check once the account is spent, and the places it would have cut are
 * counted by kind (LeaveUncut), apart from those of cuts left for their
 * element's own bound or that failed, so that whoever ran the batch can
 * say which the clock left. All other
 * work is charged and goes on: an element is always drawn, at worst
 * without its cuts.
 *
 * Tests set the clock (SetClock) to one that is read, not timed, so that
 * what a build spends depends on its checks alone.
 */
#ifndef vkfBuildAccount_h
#define vkfBuildAccount_h

#include "Core/Vtk/vkfUncut.h"

#include <atomic>

class vkfBuildAccount
{
public:
  /// Nanoseconds of CPU the calling thread has used.
  using Clock = long long (*)();
  /// The clock is read at every Often-th check inside an operation.
  static constexpr int Often = 64;

  /// An account of `seconds` of CPU, nothing spent.
  explicit vkfBuildAccount(double seconds);
  vkfBuildAccount(const vkfBuildAccount&) = delete;
  void operator=(const vkfBuildAccount&) = delete;

  /// The CPU charged so far, in s.
  double GetSpent() const { return 1e-9 * static_cast<double>(this->Spent.load(std::memory_order_relaxed)); }
  bool IsSpent() const { return this->Spent.load(std::memory_order_relaxed) >= this->Limit; }
  /// The places left uncut so far, on all threads.
  vkfUncut GetUncut() const;

  /// While alive, the calling thread charges its CPU to `account` (null:
  /// to none), from now on; what is left is charged at its end, and the
  /// thread's previous account comes back.
  class Scope
  {
  public:
    explicit Scope(vkfBuildAccount* account);
    ~Scope();
    Scope(const Scope&) = delete;
    void operator=(const Scope&) = delete;

  private:
    vkfBuildAccount* Previous;
  };

  /// While alive, the work of the calling thread may be left undone once
  /// its account is spent (LeaveOff, Check).
  class Optional
  {
  public:
    Optional();
    ~Optional();
    Optional(const Optional&) = delete;
    void operator=(const Optional&) = delete;

  private:
    bool Previous;
  };

  /// Charges the calling thread's CPU since its last charge; true when its
  /// work is optional and its account is spent: a step boundary.
  static bool Check();
  /// Check, reading the clock every Often-th call only: for the steps of an
  /// operation.
  static bool LeaveOff();
  /// Whether the calling thread's work is optional and its account spent,
  /// charging nothing: why an operation just ended.
  static bool LeftOff();
  /// Counts `places` left uncut to the calling thread's account, if any.
  static void LeaveUncut(const vkfUncut& places);

  /// The clock every thread reads from now on; null: its own CPU clock.
  static void SetClock(Clock clock);

private:
  /// Charges the calling thread's CPU since its mark to its account, if any.
  static void ChargeThread();
  void Charge(long long ns) { this->Spent.fetch_add(ns, std::memory_order_relaxed); }

  const long long Limit;
  std::atomic<long long> Spent{ 0 };
  std::atomic<int> Uncut[vkfUncut::Whys][vkfUncut::Kinds] = {};
};

#endif
