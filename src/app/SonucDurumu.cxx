/*
 * Keeps the result-mode flag, the facades of the last run and the facade on show as pointers that
 * are only compared, never dereferenced. RunEnded starts each cycle in edit mode; Enter and Show
 * then act only on the list it stored.
 */
#include "SonucDurumu.h"

#include <algorithm>
#include <utility>

void SonucDurumu::RunEnded(std::vector<vkiZelvorCephe*> facades, int failed)
{
  this->SonucModu = false;
  this->Analiz = std::move(facades);
  // Any index outside 0..size-1, such as -1, leaves no facade shown.
  const bool adli = failed >= 0 && failed < static_cast<int>(this->Analiz.size());
  this->Gosterilen = adli ? this->Analiz[failed] : nullptr;
}

bool SonucDurumu::Enter()
{
  this->SonucModu = !this->Analiz.empty();
  return this->SonucModu;
}

vkiZelvorCephe* SonucDurumu::Show(int k)
{
  if (k < 0 || k >= static_cast<int>(this->Analiz.size()))
  {
    return nullptr;
  }
  this->Gosterilen = this->Analiz[k];
  return this->Gosterilen;
}

void SonucDurumu::Forget()
{
  this->SonucModu = false;
  this->Analiz.clear();
  this->Gosterilen = nullptr;
}

bool SonucDurumu::Names(const vkiZelvorCephe* cephe) const
{
  return cephe == this->Gosterilen || std::find(this->Analiz.begin(), this->Analiz.end(), cephe) != this->Analiz.end();
}
