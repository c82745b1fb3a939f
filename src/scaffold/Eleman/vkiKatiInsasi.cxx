#include "Eleman/vkiKatiInsasi.h"

#include "Eleman/vkiElemanTaban.h"

#include "toolkit/Core/Vtk/vkfSpeedyPolyData.h"

#include <QtConcurrent/QtConcurrentMap>

#include <atomic>
#include <unordered_set>

std::size_t vkiKatiInsasi::UpdateSolids(const std::vector<vkiElemanTaban*>& elemanlar)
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
    return farkli.size();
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
  return farkli.size();
}

std::size_t vkiKatiInsasi::UpdateOwners(const std::vector<vkfSpeedyPolyData*>& katilar)
{
  // Most draws follow an edit of a few elements, or none: only those that
  // would build or place their solids go to the pool.
  std::vector<vkiElemanTaban*> elemanlar;
  for (vkfSpeedyPolyData* kati : katilar)
  {
    auto* e = kati ? dynamic_cast<vkiElemanTaban*>(kati->GetOwner()) : nullptr;
    if (e && e->IsSolidDue())
    {
      elemanlar.push_back(e);
    }
  }
  if (elemanlar.empty())
  {
    return 0;
  }
  return UpdateSolids(elemanlar);
}
