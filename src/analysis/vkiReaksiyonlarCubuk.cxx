/*
 * Adds to a bar's fixed-end forces and copies its twenty-four float results between records.
 */
#include "vkiReaksiyonlarCubuk.h"

#include <algorithm>
#include <iterator>

void vkiReaksiyonlarCubuk::AddSabitUcKuvvetleri(const double endI[6], const double endJ[6])
{
  for (int i = 0; i < 6; ++i)
  {
    // The sum is formed in double, then rounded to float; slots 0 to 5 take end i and 6 to 11 take
    // end j.
    this->SabitUcKuvvetleri[i] = static_cast<float>(this->SabitUcKuvvetleri[i] + endI[i]);
    this->SabitUcKuvvetleri[i + 6] = static_cast<float>(this->SabitUcKuvvetleri[i + 6] + endJ[i]);
  }
}

void vkiReaksiyonlarCubuk::DegerleriAl(const vkiReaksiyonlarCubuk& other)
{
  std::copy(std::begin(other.UcKuvvetleri), std::end(other.UcKuvvetleri), this->UcKuvvetleri);
  std::copy(std::begin(other.SabitUcKuvvetleri), std::end(other.SabitUcKuvvetleri), this->SabitUcKuvvetleri);
}
