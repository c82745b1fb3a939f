/*
 * Each thread keeps its own pointer to the stop its Boolean operations obey, and nested Scope
 * objects set and restore that pointer. A single process-wide hold for tests sits behind one mutex
 * and condition variable. HoldNext arms it, the first operation to reach HoldPoint marks it held
 * and waits, and Release or a request on that thread's stop lets the operation go on. IsHeld and
 * WaitUntilHeld let the test see when an operation is being held.
 */
#include "Core/Vtk/vkfBooleanStop.h"

#include <condition_variable>
#include <mutex>

namespace
{
// Null means no stop; each Scope saves the old value and puts it back, so scopes nest.
thread_local const vkfBooleanStop* tStop = nullptr;

/// The hold for tests: armed, then held by one operation, until let go.
struct Hold
{
  std::mutex Mutex;
  std::condition_variable Changed;
  bool Armed = false;
  bool Held = false;
};

Hold& TheHold()
{
  static Hold hold;
  return hold;
}
}

void vkfBooleanStop::Request()
{
  this->Flag.store(true, std::memory_order_release);
  // A held operation waits on the hold's condition: it must hear the
  // request, which it checks under the hold's lock.
  Hold& hold = TheHold();
  std::lock_guard<std::mutex> lock(hold.Mutex);
  hold.Changed.notify_all();
}

vkfBooleanStop::Scope::Scope(const vkfBooleanStop* stop)
  : Previous(tStop)
{
  tStop = stop;
}

vkfBooleanStop::Scope::~Scope()
{
  tStop = this->Previous;
}

const vkfBooleanStop* vkfBooleanStop::Current()
{
  return tStop;
}

bool vkfBooleanStop::Requested()
{
  return tStop && tStop->IsRequested();
}

void vkfBooleanStop::HoldNext()
{
  Hold& hold = TheHold();
  std::lock_guard<std::mutex> lock(hold.Mutex);
  hold.Armed = true;
  hold.Held = false;
}

bool vkfBooleanStop::IsHeld()
{
  Hold& hold = TheHold();
  std::lock_guard<std::mutex> lock(hold.Mutex);
  return hold.Held;
}

bool vkfBooleanStop::WaitUntilHeld()
{
  Hold& hold = TheHold();
  std::unique_lock<std::mutex> lock(hold.Mutex);
  // Wakes when an operation is held, or when Armed is cleared by Release or by a finished hold; it
  // returns false if the hold was taken back before any operation reached it.
  hold.Changed.wait(lock, [&hold] { return hold.Held || !hold.Armed; });
  return hold.Held;
}

void vkfBooleanStop::Release()
{
  Hold& hold = TheHold();
  std::lock_guard<std::mutex> lock(hold.Mutex);
  hold.Armed = false;
  hold.Changed.notify_all();
}

void vkfBooleanStop::HoldPoint()
{
  Hold& hold = TheHold();
  std::unique_lock<std::mutex> lock(hold.Mutex);
  // Only the first operation to arrive while the hold is armed waits; any others pass straight
  // through.
  if (!hold.Armed || hold.Held)
  {
    return;
  }
  hold.Held = true;
  hold.Changed.notify_all();
  // Requested() reads the calling thread's stop, so only a stop handed to this thread's Scope can
  // end the wait.
  hold.Changed.wait(lock, [&hold] { return !hold.Armed || Requested(); });
  // Both flags are cleared, so the hold works once and HoldNext must arm it again.
  hold.Armed = false;
  hold.Held = false;
  hold.Changed.notify_all();
}
