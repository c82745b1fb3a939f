/*
 * emplace keeps an existing entry, so only a new object takes size plus one.
 */
#include "vkiKayitKimlikleri.h"

qint64 vkiKayitKimlikleri::Kimlik(const void* object)
{
  if (!object)
  {
    return 0;
  }
  const auto next = static_cast<qint64>(this->Kimlikler.size()) + 1;
  return this->Kimlikler.emplace(object, next).first->second;
}
