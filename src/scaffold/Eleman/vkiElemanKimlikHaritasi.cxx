/*
 * Files a read group's elements by stored id and keeps their filing order, so that Relink can
 * check all of them before linking any.
 */
#include "Eleman/vkiElemanKimlikHaritasi.h"

#include "Eleman/vkiElemanTaban.h"

bool vkiElemanKimlikHaritasi::Add(qint64 id, vkiElemanTaban* eleman)
{
  // emplace keeps the first element filed under an id; a later one with the same id is refused and
  // never queued for Relink.
  if (id == 0 || !eleman || !this->Elemanlar.emplace(id, eleman).second)
  {
    return false;
  }
  this->Sira.push_back(eleman);
  return true;
}

vkiElemanTaban* vkiElemanKimlikHaritasi::Find(qint64 id) const
{
  const auto it = this->Elemanlar.find(id);
  return it == this->Elemanlar.end() ? nullptr : it->second;
}

bool vkiElemanKimlikHaritasi::Relink()
{
  // Check the whole group first so that a bad record links nothing.
  for (vkiElemanTaban* e : this->Sira)
  {
    if (!e->CanResolveLinks(*this))
    {
      return false;
    }
  }
  for (vkiElemanTaban* e : this->Sira)
  {
    e->ResolveLinks(*this);
  }
  return true;
}
