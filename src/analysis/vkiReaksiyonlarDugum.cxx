/*
 * Clears, adds to and copies a node's three float arrays of six values each: applied loads, forces
 * and displacements.
 */
#include "vkiReaksiyonlarDugum.h"

#include <algorithm>
#include <iterator>

void vkiReaksiyonlarDugum::Reset()
{
  this->ClearYukler();
  std::fill(this->Kuvvetler, this->Kuvvetler + 6, 0.0f);
  std::fill(this->Deplasmanlar, this->Deplasmanlar + 6, 0.0f);
}

void vkiReaksiyonlarDugum::ClearYukler()
{
  std::fill(this->Yukler, this->Yukler + 6, 0.0f);
}

void vkiReaksiyonlarDugum::AddYukler(const double loads[6])
{
  for (int i = 0; i < 6; ++i)
  {
    // Each sum is formed in double and stored rounded to float; calls keep adding, so a new total
    // needs ClearYukler first.
    this->Yukler[i] = static_cast<float>(this->Yukler[i] + loads[i]);
  }
}

void vkiReaksiyonlarDugum::DegerleriAl(const vkiReaksiyonlarDugum& other)
{
  std::copy(std::begin(other.Yukler), std::end(other.Yukler), this->Yukler);
  std::copy(std::begin(other.Kuvvetler), std::end(other.Kuvvetler), this->Kuvvetler);
  std::copy(std::begin(other.Deplasmanlar), std::end(other.Deplasmanlar), this->Deplasmanlar);
}
