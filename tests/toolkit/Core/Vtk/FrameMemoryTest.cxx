// The memory a frame frees stays with the process: a software renderer's
// frame allocates tens of megabytes in small blocks and frees them all,
// and each block given back to the system costs a page fault per page in
// the next frame. The same for a worker thread's solve.
#include "Core/Vtk/vkfFrameMemory.h"

#include <gtest/gtest.h>

#include <cstring>
#include <thread>
#include <vector>

#if defined(__GLIBC__)
#include <malloc.h>
#include <sys/resource.h>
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

#if defined(__GLIBC__)
namespace
{
long SayfaHatalari()
{
  rusage r{};
  getrusage(RUSAGE_THREAD, &r);
  return r.ru_minflt;
}
}
#endif

// A thread of its own allocates from an arena of heaps of 64 MB; 100 MB in
// blocks of 1 MB span two of them. Once all of it is freed (here by another thread, as the
// GUI thread frees a job's results), the same allocations again find their
// pages in place instead of faulting them in anew.
TEST(FrameMemory, AThreadsFreedHeapsStayWithTheProcess)
{
  if (!vkfFrameMemory::KeepBetweenFrames())
  {
    GTEST_SKIP() << "the allocator is not the C library's";
  }
#if defined(__GLIBC__)
  const size_t blok = size_t(1) << 20;
  const size_t sayi = 100;
  std::vector<char*> bloklar;
  long ilk = 0;
  long ikinci = 0;
  const auto ayir = [&]() {
    const long once = SayfaHatalari();
    for (size_t i = 0; i < sayi; ++i)
    {
      bloklar.push_back(static_cast<char*>(std::malloc(blok)));
      std::memset(bloklar.back(), 1, blok);
    }
    return SayfaHatalari() - once;
  };
  const auto birak = [&]() {
    std::thread([&]() {
      for (char* b : bloklar)
      {
        std::free(b);
      }
    }).join();
    bloklar.clear();
  };
  std::thread([&]() {
    ilk = ayir();
    birak();
    ikinci = ayir();
    birak();
  }).join();
  // 100 MB in pages of 4 kB: 25,600 faults the first time; with the C
  // library's defaults the second heap goes and comes back, 9,729 faults
  // every time again.
  EXPECT_GT(ilk, 20000);
  EXPECT_LT(ikinci, ilk / 10) << "first " << ilk << " faults, again " << ikinci;
#endif
}
