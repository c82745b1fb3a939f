// The memory a frame frees stays with the process: a software renderer's
// frame allocates tens of megabytes in small blocks and frees them all,
// and each block given back to the system costs a page fault per page in
// the next frame.
#include "Core/Vtk/vkfFrameMemory.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

TEST(FrameMemory, FreedFrameBlocksStayWithTheProcess)
{
  if (!vkfFrameMemory::KeepBetweenFrames())
  {
    GTEST_SKIP() << "the allocator is not the C library's";
  }
#if defined(__GLIBC__)
  EXPECT_TRUE(vkfFrameMemory::KeepBetweenFrames()); // again: still in force
  // A block of 16 MB comes from the heap, not from a mapping of its own
  // that the library gives back on every free.
  const size_t eslenmis = mallinfo2().hblkhd;
  void* buyuk = std::malloc(size_t(16) << 20);
  EXPECT_EQ(mallinfo2().hblkhd, eslenmis);
  std::free(buyuk);
  // 64 MB in 64 kB blocks, the size of the renderer's binning blocks,
  // each touched as a frame writes it, then freed newest first.
  const size_t blok = size_t(64) << 10;
  const size_t sayi = 1024;
  std::vector<char*> bloklar;
  for (size_t i = 0; i < sayi; ++i)
  {
    bloklar.push_back(static_cast<char*>(std::malloc(blok)));
    std::memset(bloklar.back(), 1, blok);
  }
  const struct mallinfo2 dolu = mallinfo2();
  for (auto it = bloklar.rbegin(); it != bloklar.rend(); ++it)
  {
    std::free(*it);
  }
  const struct mallinfo2 bos = mallinfo2();
  // With the library's defaults the heap shrinks back to within a few
  // hundred kB of what stays in use; kept, it holds the 64 MB.
  EXPECT_EQ(bos.arena, dolu.arena);
  EXPECT_GE(bos.fordblks - dolu.fordblks, sayi * blok);
#endif
}
