#include "Eleman/vkiKatiInsasi.h"

#include "Eleman/vkiElemanTaban.h"

#include "toolkit/Core/Vtk/vkfBooleanStop.h"
#include "toolkit/Core/Vtk/vkfBuildAccount.h"
#include "toolkit/Core/Vtk/vkfPoolVtk.h"
#include "toolkit/Core/Vtk/vkfSpeedyPolyData.h"

#include <QThread>
#include <QtConcurrent/QtConcurrentMap>

#include <vtkSmartPointer.h>

#include <algorithm>
#include <atomic>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>

namespace
{
// blockingMap hands the items over and back under Qt's own locks; these
// atomics make both hand-overs visible to the thread sanitizer too (not
// captured: the task reads its captures before any acquire, so a task is
// a lambda that captures nothing, never a function pointer).
std::atomic<bool> basla{ false };
std::atomic<int> biten{ 0 };
// Requested when the watcher asks to stop: runs begun end after their
// item, and the item's Boolean operations end at their next step.
vkfBooleanStop dur;
// The batch's measured account, or null; set before the items are handed
// over, as basla is.
std::atomic<vkfBuildAccount*> hesap{ nullptr };

/// The items cut into at most `kollar` runs of neighbours; a task takes a
/// run and does its items one after the other.
template <class T>
std::vector<std::pair<T*, T*>> Runs(std::vector<T>& items, std::size_t kollar)
{
  const std::size_t n = items.size();
  const std::size_t k = std::max<std::size_t>(1, std::min(kollar, n));
  std::vector<std::pair<T*, T*>> runs;
  runs.reserve(k);
  for (std::size_t i = 0; i < k; ++i)
  {
    runs.emplace_back(items.data() + n * i / k, items.data() + n * (i + 1) / k);
  }
  return runs;
}

template <class T, class F>
auto RunTask(F task)
{
  return [task](std::pair<T*, T*>& run) {
    (void)basla.load(std::memory_order_acquire);
    const vkfBooleanStop::Scope durdurulur(&dur);
    const vkfBuildAccount::Scope olculur(hesap.load(std::memory_order_acquire));
    // The run is the caller's, freed once the pool is done: it is read
    // here, before the hand-back below, and no more.
    T* const son = run.second;
    for (T* item = run.first; item != son && !dur.IsRequested(); ++item)
    {
      task(*item);
      biten.fetch_add(1, std::memory_order_acq_rel);
    }
    biten.fetch_add(0, std::memory_order_acq_rel);
  };
}

template <class T, class F>
void OnPool(std::vector<T>& items, std::size_t kollar, F task)
{
  if (items.size() < 2)
  {
    const vkfBuildAccount::Scope olculur(hesap.load(std::memory_order_acquire));
    for (T& item : items)
    {
      task(item);
    }
    return;
  }
  vkfPoolVtk();
  std::vector<std::pair<T*, T*>> runs = Runs(items, kollar);
  dur.Reset();
  basla.store(true, std::memory_order_release);
  QtConcurrent::blockingMap(runs, RunTask<T>(task));
  (void)biten.load(std::memory_order_acquire);
}

/// While the pool works on the items, the calling thread tells `ilerle`
/// how far it has come every few milliseconds, scaled to [bas, bas + pay];
/// when it answers false no further item starts, and false comes back once
/// the items started have ended.
template <class T, class F>
bool OnPoolWatched(std::vector<T>& items, std::size_t kollar, F task, const std::function<bool(double)>& ilerle,
  double bas, double pay)
{
  if (items.empty())
  {
    return ilerle(bas + pay);
  }
  vkfPoolVtk();
  std::vector<std::pair<T*, T*>> runs = Runs(items, kollar);
  const int once = biten.load(std::memory_order_acquire);
  dur.Reset();
  basla.store(true, std::memory_order_release);
  QFuture<void> is = QtConcurrent::map(runs, RunTask<T>(task));
  bool surdu = true;
  while (!is.isFinished())
  {
    const double oran = (biten.load(std::memory_order_acquire) - once) / static_cast<double>(items.size());
    if (surdu && !ilerle(bas + pay * oran))
    {
      surdu = false;
      dur.Request();
      is.cancel();
    }
    // Often enough for a bar that moves and an answer in a moment.
    QThread::msleep(10);
  }
  is.waitForFinished();
  (void)biten.load(std::memory_order_acquire);
  return surdu;
}

// A copy is mostly VTK's bookkeeping, whose clock every thread shares:
// more than a few threads at once only wait on each other (100,000 copies
// took 2.6 s of CPU on eight threads, 1.2 s on two, in about the same time).
constexpr std::size_t KopyaKollari = 2;

/// The builds of a batch: one per shape key (or per element without one),
/// and the copies that take a built shape.
struct Plan
{
  struct Sekil
  {
    std::vector<vkiElemanTaban*> Elemanlar;
    vtkSmartPointer<vkfSpeedyPolyData> Kati;
  };
  std::size_t Farkli = 0;
  std::unordered_map<std::string, Sekil> Sekiller;
  std::vector<std::pair<vkiElemanTaban*, Sekil*>> Insa;
  std::vector<std::pair<vkiElemanTaban*, Sekil*>> Kopyalar;

  explicit Plan(const std::vector<vkiElemanTaban*>& elemanlar);
  static void Build(std::pair<vkiElemanTaban*, Sekil*>& i)
  {
    if (i.second)
    {
      i.first->UpdateKeepingShape(i.second->Kati);
    }
    else
    {
      i.first->Update(true);
    }
  }
  static void Copy(std::pair<vkiElemanTaban*, Sekil*>& k)
  {
    k.first->UpdateFromShape(k.second->Kati);
    // The copy lacks what its shape's build left uncut (the builds are
    // done, their reports final).
    vkfBuildAccount::LeaveUncut(k.second->Elemanlar.front()->GetKesimRaporu().Uncut);
  }
};

Plan::Plan(const std::vector<vkiElemanTaban*>& elemanlar)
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
  this->Farkli = farkli.size();
  // Copies of a module repeat a few shapes thousands of times: the first
  // element of each shape builds it, the others copy it and are placed
  // each on its own.
  for (vkiElemanTaban* e : farkli)
  {
    std::string anahtar = e->GetSolidShapeKey();
    if (anahtar.empty())
    {
      this->Insa.emplace_back(e, nullptr);
    }
    else
    {
      this->Sekiller[std::move(anahtar)].Elemanlar.push_back(e);
    }
  }
  for (auto& [anahtar, sekil] : this->Sekiller)
  {
    if (sekil.Elemanlar.size() == 1)
    {
      this->Insa.emplace_back(sekil.Elemanlar.front(), nullptr);
      continue;
    }
    sekil.Kati = vtkSmartPointer<vkfSpeedyPolyData>::New();
    this->Insa.emplace_back(sekil.Elemanlar.front(), &sekil);
    for (std::size_t i = 1; i < sekil.Elemanlar.size(); ++i)
    {
      this->Kopyalar.emplace_back(sekil.Elemanlar[i], &sekil);
    }
  }
}
}

namespace
{
/// The account of the batch while it lives; the one before it afterwards.
class Hesapli
{
public:
  explicit Hesapli(vkfBuildAccount* h)
    : Onceki(hesap.exchange(h, std::memory_order_acq_rel))
  {
  }
  ~Hesapli() { hesap.store(this->Onceki, std::memory_order_release); }
  Hesapli(const Hesapli&) = delete;
  void operator=(const Hesapli&) = delete;

private:
  vkfBuildAccount* Onceki;
};
}

std::size_t vkiKatiInsasi::UpdateSolids(const std::vector<vkiElemanTaban*>& elemanlar, vkfBuildAccount* h)
{
  const Hesapli hesapli(h);
  Plan plan(elemanlar);
  OnPool(plan.Insa, plan.Insa.size(), [](auto& i) { Plan::Build(i); });
  OnPool(plan.Kopyalar, KopyaKollari, [](auto& k) { Plan::Copy(k); });
  return plan.Farkli;
}

bool vkiKatiInsasi::UpdateSolids(const std::vector<vkiElemanTaban*>& elemanlar,
  const std::function<bool(double)>& ilerle, vkfBuildAccount* h, const KopyalardanOnce& once)
{
  const Hesapli hesapli(h);
  Plan plan(elemanlar);
  // A copy costs a small share of a build: the builds get most of the bar.
  const double insaPayi = plan.Kopyalar.empty() ? 1.0 : 0.8;
  const auto kopyalar = [&plan] {
    std::vector<Kopya> v;
    v.reserve(plan.Kopyalar.size());
    for (const auto& [eleman, sekil] : plan.Kopyalar)
    {
      v.push_back({ eleman, sekil->Kati });
    }
    return v;
  };
  return ilerle(0.0) &&
    OnPoolWatched(plan.Insa, plan.Insa.size(), [](auto& i) { Plan::Build(i); }, ilerle, 0.0, insaPayi) &&
    (!once || once(kopyalar())) &&
    OnPoolWatched(plan.Kopyalar, KopyaKollari, [](auto& k) { Plan::Copy(k); }, ilerle, insaPayi, 1.0 - insaPayi);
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
