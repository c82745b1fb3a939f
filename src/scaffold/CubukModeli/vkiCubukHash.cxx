/*
 * Files bars by element in a vector of groups, with a map from each element to its group's index.
 * Iteration follows the order in which elements were first filed, while lookup goes through the
 * hash map. Sayi counts bars separately because each group can hold several.
 */
#include "CubukModeli/vkiCubukHash.h"

void vkiCubukHash::Insert(vkiElemanTaban* eleman, vkiCubuk* cubuk)
{
  ++this->Sayi;
  // emplace inserts only for an element not seen before, and the index it stores is that of the
  // group about to be appended.
  const auto found = this->Sira.emplace(eleman, this->Gruplar.size());
  if (found.second)
  {
    this->Gruplar.push_back({ eleman, { cubuk } });
    return;
  }
  // An element has few bars: inserting at the front keeps the listed order.
  std::vector<vkiCubuk*>& cubuklar = this->Gruplar[found.first->second].second;
  cubuklar.insert(cubuklar.begin(), cubuk);
}

const std::vector<vkiCubuk*>& vkiCubukHash::Values(const vkiElemanTaban* eleman) const
{
  // A static empty list gives a reference that stays valid when the element is unknown.
  static const std::vector<vkiCubuk*> bos;
  const auto found = this->Sira.find(eleman);
  return found == this->Sira.end() ? bos : this->Gruplar[found->second].second;
}

std::vector<vkiCubuk*> vkiCubukHash::Values() const
{
  std::vector<vkiCubuk*> hepsi;
  hepsi.reserve(this->Sayi);
  this->ForEach([&hepsi](vkiElemanTaban*, vkiCubuk* cubuk) { hepsi.push_back(cubuk); });
  return hepsi;
}

bool vkiCubukHash::Contains(const vkiElemanTaban* eleman) const
{
  return this->Sira.count(eleman) != 0;
}

std::vector<vkiElemanTaban*> vkiCubukHash::Keys() const
{
  std::vector<vkiElemanTaban*> anahtarlar;
  anahtarlar.reserve(this->Gruplar.size());
  for (const auto& grup : this->Gruplar)
  {
    anahtarlar.push_back(grup.first);
  }
  return anahtarlar;
}

void vkiCubukHash::Clear()
{
  this->Gruplar.clear();
  this->Sira.clear();
  this->Sayi = 0;
}
