/*
 * Requests of 4 MB or more are rounded up to whole 2 MB units, aligned to 2 MB and advised for
 * huge pages; smaller ones come from std::malloc.
 */
#include "Core/vkiBuyukBlok.h"

#include <cstdlib>

#include <sys/mman.h>

void* vkiBuyukBlokAyir(std::size_t bytes)
{
  constexpr std::size_t sayfa = std::size_t(2) << 20;
  if (bytes < 2 * sayfa)
  {
    return std::malloc(bytes);
  }
  const std::size_t yuvarlak = (bytes + sayfa - 1) / sayfa * sayfa;
  void* block = std::aligned_alloc(sayfa, yuvarlak);
  if (block)
  {
    madvise(block, yuvarlak, MADV_HUGEPAGE);
  }
  return block;
}
