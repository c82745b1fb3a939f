/**
 * @class   vkfFrameMemory
 * @brief   Keeps the memory a frame allocates and frees with the process, so
 *          that the next frame does not take it from the system again.
 *
 * A software OpenGL renderer (Mesa's llvmpipe, what the program gets without
 * a graphics card, under remote desktops and on the test machines) bins
 * every frame into tens of megabytes of small blocks on the drawing thread
 * and frees them when the frame is done. With the C library's defaults the
 * freed top of the heap goes back to the system as soon as more than a few
 * hundred kilobytes of it are free, and the next frame page-faults all of it
 * in again: on a 2,600-element facade about 60 MB and 15,000 page faults a
 * frame, most after the event loop has run (a dialog, a repaint), which made
 * such a frame take up to twice as long as one drawn right after another.
 *
 * The same holds for the threads beside the GUI thread (the analysis job's
 * worker, the renderer's own threads): each allocates from an arena of its
 * own, made of heaps of 64 MB, and the library unmaps every heap of such an
 * arena but its first as soon as the heap is wholly free, whatever the trim
 * threshold, unless the top pad is at least a heap's size. An analysis
 * job's result meshes, built off the GUI thread, spanned two heaps on
 * a 50 m facade; once the GUI thread had freed the previous results, every
 * analysis faulted some 3,400 pages in again (a third of the job's time on
 * a busy machine). The cost: a thread's arena keeps what it once held, as
 * the main heap keeps up to KeptBytes.
 */
#ifndef vkfFrameMemory_h
#define vkfFrameMemory_h

#include <cstddef>

class vkfFrameMemory
{
public:
  /// Freed memory at the top of the heap is kept up to this many bytes.
  static constexpr size_t KeptBytes = size_t(256) << 20;
  /// Blocks up to this size come from the heap rather than from mappings of
  /// their own, which are returned on every free (the C library's own
  /// ceiling for its adaptive threshold).
  static constexpr size_t HeapBlockBytes = size_t(32) << 20;
  /// Room kept at the top of a heap when it grows or shrinks: a thread
  /// arena's whole heap (twice the mapping threshold's ceiling), so that no
  /// heap of a thread's arena is given back once it is free.
  static constexpr size_t TopPadBytes = size_t(64) << 20;

  /// Sets the process's allocator to keep freed memory as above, the main
  /// heap's and the other threads' arenas' alike. Idempotent;
  /// false where the allocator does not take the settings (not glibc, or
  /// replaced by a sanitizer).
  static bool KeepBetweenFrames();

private:
  vkfFrameMemory() = delete;
};

#endif
