/*
 * Adds up work units, stops at the bound, and calls the continue callback at most once every
 * Aralik units.
 */
#include "Zelvor/Cephe/PlanIsi.h"

#include <utility>

PlanIsi::PlanIsi(double enCok, std::function<bool()> surdur)
  : EnCok(enCok)
  , Surdur(std::move(surdur))
{
}

bool PlanIsi::Say(double birim)
{
  this->Birimler += birim;
  if (!this->Surer())
  {
    return false;
  }
  this->Asildi = this->EnCok >= 0 && this->Birimler > this->EnCok;
  if (!this->Asildi && this->Surdur && this->Birimler >= this->SonrakiSoru)
  {
    this->Durdu = !this->Surdur();
    this->SonrakiSoru = this->Birimler + Aralik;
  }
  return this->Surer();
}
