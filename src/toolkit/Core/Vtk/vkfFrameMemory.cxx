#include "vkfFrameMemory.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

bool vkfFrameMemory::KeepBetweenFrames()
{
#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
  // The mapping threshold first: setting either one ends the C library's
  // own adjustment of both, which would leave blocks above 128 kB mapped
  // and unmapped on every use. The top pad is what keeps the heaps of the
  // other threads' arenas: the library unmaps a wholly free one unless the
  // heap below it has less free room than the pad.
  static const bool applied = mallopt(M_MMAP_THRESHOLD, static_cast<int>(HeapBlockBytes)) == 1 &&
    mallopt(M_TRIM_THRESHOLD, static_cast<int>(KeptBytes)) == 1 &&
    mallopt(M_TOP_PAD, static_cast<int>(TopPadBytes)) == 1;
  return applied;
#else
  return false;
#endif
}
