#include "vkiMatris.h"

#include <algorithm>

void vkiMatris::Resize(int rows, int cols)
{
  this->Free(); // release first, so the old and the new block never coexist
  if (rows <= 0 || cols <= 0)
  {
    return;
  }
  this->Veri.assign(static_cast<size_t>(rows) * static_cast<size_t>(cols), 0.0);
  this->Satir = rows;
  this->Sutun = cols;
}

void vkiMatris::Fill(double value)
{
  std::fill(this->Veri.begin(), this->Veri.end(), value);
}

void vkiMatris::Free()
{
  std::vector<double>().swap(this->Veri);
  this->Satir = 0;
  this->Sutun = 0;
}

double* vkiMatris::GetSatir(int i)
{
  return i >= 0 && i < this->Satir ? this->Veri.data() + static_cast<size_t>(i) * this->Sutun : nullptr;
}

const double* vkiMatris::GetSatir(int i) const
{
  return i >= 0 && i < this->Satir ? this->Veri.data() + static_cast<size_t>(i) * this->Sutun : nullptr;
}

void vkiMatris::SetSatirlar(const double* const* rows)
{
  for (int i = 0; i < this->Satir; ++i)
  {
    std::copy(rows[i], rows[i] + this->Sutun, this->GetSatir(i));
  }
}
