#include "Eleman/vkiKatiInsasi.h"

#include "Eleman/vkiElemanTaban.h"

#include "toolkit/Core/Vtk/vkfSpeedyPolyData.h"

#include <QtConcurrent/QtConcurrentMap>

#include <vtkSmartPointer.h>

#include <atomic>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>

namespace
{
// blockingMap hands the items over and back under Qt's own locks; these
// atomics make both hand-overs visible to the thread sanitizer too (not
// captured: the task reads its captures before any acquire).
std::atomic<bool> basla{ false };
std::atomic<int> biten{ 0 };

template <class T, class F>
void OnPool(std::vector<T>& items, F task)
{
  if (items.size() < 2)
  {
    for (T& item : items)
    {
      task(item);
    }
    return;
  }
  basla.store(true, std::memory_order_release);
  QtConcurrent::blockingMap(items, [task](T& item) {
    (void)basla.load(std::memory_order_acquire);
    task(item);
    biten.fetch_add(1, std::memory_order_acq_rel);
  });
  (void)biten.load(std::memory_order_acquire);
}
}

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
  // Copies of a module repeat a few shapes thousands of times: the first
  // element of each shape builds it, the others copy it and are placed
  // each on its own.
  struct Sekil
  {
    std::vector<vkiElemanTaban*> Elemanlar;
    vtkSmartPointer<vkfSpeedyPolyData> Kati;
  };
  std::unordered_map<std::string, Sekil> sekiller;
  std::vector<std::pair<vkiElemanTaban*, Sekil*>> insa;
  for (vkiElemanTaban* e : farkli)
  {
    std::string anahtar = e->GetSolidShapeKey();
    if (anahtar.empty())
    {
      insa.emplace_back(e, nullptr);
    }
    else
    {
      sekiller[std::move(anahtar)].Elemanlar.push_back(e);
    }
  }
  std::vector<std::pair<vkiElemanTaban*, Sekil*>> kopyalar;
  for (auto& [anahtar, sekil] : sekiller)
  {
    if (sekil.Elemanlar.size() == 1)
    {
      insa.emplace_back(sekil.Elemanlar.front(), nullptr);
      continue;
    }
    sekil.Kati = vtkSmartPointer<vkfSpeedyPolyData>::New();
    insa.emplace_back(sekil.Elemanlar.front(), &sekil);
    for (std::size_t i = 1; i < sekil.Elemanlar.size(); ++i)
    {
      kopyalar.emplace_back(sekil.Elemanlar[i], &sekil);
    }
  }
  OnPool(insa, [](std::pair<vkiElemanTaban*, Sekil*>& i) {
    if (i.second)
    {
      i.first->UpdateKeepingShape(i.second->Kati);
    }
    else
    {
      i.first->Update(true);
    }
  });
  OnPool(kopyalar, [](std::pair<vkiElemanTaban*, Sekil*>& k) { k.first->UpdateFromShape(k.second->Kati); });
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
