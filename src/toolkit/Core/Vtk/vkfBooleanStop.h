/**
 * @class   vkfBooleanStop
 * @brief   A request to stop the Boolean operations of a batch of builds,
 *          on whatever threads they run: between operations and inside a
 *          long one.
 *
 * Whoever runs the builds owns one and hands it to each thread that works
 * for it (Scope); the Boolean operations that thread runs ask the thread's
 * stop at every step (between the checks of their operands, and as the
 * corefinement progresses: each intersection found, each face
 * triangulated) and end with "stopped" once it is requested. A stopped
 * operation leaves nothing behind: no result, nothing memoised.
 *
 * For tests there is a hold: once armed (HoldNext), the next Boolean
 * operation that reaches its corefinement waits there, inside the
 * operation, until its thread's stop is requested or the hold is released.
 * No clock is involved: the test waits until an operation is held and
 * releases it, or requests the stop.
 */
#ifndef vkfBooleanStop_h
#define vkfBooleanStop_h

#include <atomic>

class vkfBooleanStop
{
public:
  vkfBooleanStop() = default;
  vkfBooleanStop(const vkfBooleanStop&) = delete;
  void operator=(const vkfBooleanStop&) = delete;

  /// Asks every operation that obeys this stop to end at its next step;
  /// an operation held for a test goes on at once (and ends).
  void Request();
  bool IsRequested() const { return this->Flag.load(std::memory_order_acquire); }
  /// Forgets the request, for the next batch.
  void Reset() { this->Flag.store(false, std::memory_order_release); }

  /// While alive, the operations the calling thread runs obey `stop` (null:
  /// none); the thread's previous stop comes back at its end.
  class Scope
  {
  public:
    explicit Scope(const vkfBooleanStop* stop);
    ~Scope();
    Scope(const Scope&) = delete;
    void operator=(const Scope&) = delete;

  private:
    const vkfBooleanStop* Previous;
  };
  /// The calling thread's stop, or null.
  static const vkfBooleanStop* Current();
  /// Whether the calling thread's stop is requested.
  static bool Requested();

  ///@{
  /// The hold for tests: HoldNext arms it for the next operation that
  /// reaches its corefinement; IsHeld tells whether one waits there now;
  /// WaitUntilHeld blocks until one does (true) or the hold was taken back
  /// (false); Release lets a held operation go on, or takes back a hold
  /// not yet reached.
  static void HoldNext();
  static bool IsHeld();
  static bool WaitUntilHeld();
  static void Release();
  /// Called by the operation inside its corefinement: waits there while
  /// the hold is armed for it, until the thread's stop or the test lets go.
  static void HoldPoint();
  ///@}

private:
  std::atomic<bool> Flag{ false };
};

#endif
