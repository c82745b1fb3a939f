#include "Eleman/vkiKatiInsasi.h"

#include "Eleman/vkiElemanTaban.h"

#include "toolkit/Core/Vtk/vkfSpeedyPolyData.h"

#include <QtConcurrent/QtConcurrentMap>

#include <atomic>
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
  // blockingMap hands the elements over and back under Qt's own locks;
  // these atomics make both hand-overs visible to the thread sanitizer too
  // (not captured: the task reads its captures before any acquire).
  static std::atomic<bool> basla{ false };
  static std::atomic<int> biten{ 0 };
  basla.store(true, std::memory_order_release);
  QtConcurrent::blockingMap(farkli, [](vkiElemanTaban* e) {
    (void)basla.load(std::memory_order_acquire);
    e->Update(true);
    biten.fetch_add(1, std::memory_order_acq_rel);
  });
  (void)biten.load(std::memory_order_acquire);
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
