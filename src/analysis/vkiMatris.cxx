#include "vkiMatris.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <new>

#include <sys/mman.h>

namespace
{
// From this size on a block is mapped on its own, zeroed by the system and
// advised for huge pages; smaller ones come from the heap.
const size_t EslemeSiniri = size_t(4) << 20;

const size_t BuyukSayfa = size_t(2) << 20;

// Mapped blocks start on a huge-page boundary, so that all of them can be
// backed by huge pages: map one page more, then give back the slack.
double* Ayir(size_t bytes)
{
  if (bytes < EslemeSiniri)
  {
    return static_cast<double*>(std::calloc(bytes, 1));
  }
  const size_t mapped = bytes + BuyukSayfa;
  void* block = mmap(nullptr, mapped, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (block == MAP_FAILED)
  {
    return nullptr;
  }
  const auto start = reinterpret_cast<uintptr_t>(block);
  const uintptr_t aligned = (start + BuyukSayfa - 1) & ~(BuyukSayfa - 1);
  if (aligned > start)
  {
    munmap(block, aligned - start);
  }
  if (start + mapped > aligned + bytes)
  {
    munmap(reinterpret_cast<void*>(aligned + bytes), start + mapped - (aligned + bytes));
  }
  madvise(reinterpret_cast<void*>(aligned), bytes, MADV_HUGEPAGE);
  return reinterpret_cast<double*>(aligned);
}

void Birak(double* data, size_t bytes)
{
  if (bytes < EslemeSiniri)
  {
    std::free(data);
  }
  else if (data)
  {
    munmap(data, bytes);
  }
}
}

vkiMatris& vkiMatris::operator=(const vkiMatris& other)
{
  if (this != &other)
  {
    this->Resize(other.Satir, other.Sutun);
    if (this->Veri)
    {
      std::copy(other.Veri, other.Veri + other.Boyut(), this->Veri);
    }
  }
  return *this;
}

void vkiMatris::Resize(int rows, int cols)
{
  this->Free(); // release first, so the old and the new block never coexist
  if (rows <= 0 || cols <= 0)
  {
    return;
  }
  this->Veri = Ayir(static_cast<size_t>(rows) * static_cast<size_t>(cols) * sizeof(double));
  if (!this->Veri)
  {
    throw std::bad_alloc();
  }
  this->Satir = rows;
  this->Sutun = cols;
}

void vkiMatris::Fill(double value)
{
  std::fill(this->Veri, this->Veri + this->Boyut(), value);
}

void vkiMatris::Free()
{
  Birak(this->Veri, this->GetBellek());
  this->Veri = nullptr;
  this->Satir = 0;
  this->Sutun = 0;
}

double* vkiMatris::GetSatir(int i)
{
  return i >= 0 && i < this->Satir ? this->Veri + static_cast<size_t>(i) * this->Sutun : nullptr;
}

const double* vkiMatris::GetSatir(int i) const
{
  return i >= 0 && i < this->Satir ? this->Veri + static_cast<size_t>(i) * this->Sutun : nullptr;
}

void vkiMatris::SetSatirlar(const double* const* rows)
{
  for (int i = 0; i < this->Satir; ++i)
  {
    std::copy(rows[i], rows[i] + this->Sutun, this->GetSatir(i));
  }
}
