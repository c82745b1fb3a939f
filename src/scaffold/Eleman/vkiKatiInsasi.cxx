#include "Eleman/vkiKatiInsasi.h"

#include "Eleman/vkiElemanTaban.h"

#include "toolkit/Core/Vtk/vkfSpeedyPolyData.h"

#include <QtConcurrent/QtConcurrentMap>

#include <unordered_set>

void vkiKatiInsasi::UpdateSolids(const std::vector<vkiElemanTaban*>& elemanlar)
{
  // One task per element: two tasks must never build the same solid.
  std::vector<vkiElemanTaban*> farkli;
  farkli.reserve(elemanlar.size());
  std::unordered_set<vkiElemanTaban*> gorulen;
  for (vkiElemanTaban* e : elemanlar)
  {
    if (e && gorulen.insert(e).second)
    {
      farkli.push_back(e);
    }
  }
  if (farkli.size() < 2)
  {
    for (vkiElemanTaban* e : farkli)
    {
      e->Update(true);
    }
    return;
  }
  QtConcurrent::blockingMap(farkli, [](vkiElemanTaban* e) { e->Update(true); });
}

void vkiKatiInsasi::UpdateOwners(const std::vector<vkfSpeedyPolyData*>& katilar)
{
  std::vector<vkiElemanTaban*> elemanlar;
  elemanlar.reserve(katilar.size());
  for (vkfSpeedyPolyData* kati : katilar)
  {
    if (auto* e = kati ? dynamic_cast<vkiElemanTaban*>(kati->GetOwner()) : nullptr)
    {
      elemanlar.push_back(e);
    }
  }
  UpdateSolids(elemanlar);
}
