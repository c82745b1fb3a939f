#include "vkiReaksiyonlarCubuk.h"

void vkiReaksiyonlarCubuk::AddSabitUcKuvvetleri(const double endI[6], const double endJ[6])
{
  for (int i = 0; i < 6; ++i)
  {
    this->SabitUcKuvvetleri[i] = static_cast<float>(this->SabitUcKuvvetleri[i] + endI[i]);
    this->SabitUcKuvvetleri[i + 6] = static_cast<float>(this->SabitUcKuvvetleri[i + 6] + endJ[i]);
  }
}
