// Filling a facade with module copies (PlaceModules) for growing grids, with
// the catalogue's module (four posts) and with a full bay (levels, ledgers,
// diagonals, decks, anchors). Yardstick in the same run: making and
// deleting as many bare elements as the facade ends up with, the least any
// placement must do. Counters: elements on the facade, peak resident memory
// of one placement, and for the growth runs the exponent of the time when
// the column count doubles (1 is linear). The cycle run places and clears
// ten times and reports how far memory and use counts end from where the
// first cycle left them.
#include "../tests/scaffold/Zelvor/Modul/OrnekModul.h"

#include "toolkit/Core/Vtk/vkfSpeedyPolyDataMapper.h"
#include "scaffold/Proje/KesitKaydi.h"
#include "scaffold/Zelvor/Cephe/vkiZelvorCephe.h"
#include "scaffold/Zelvor/Elemanlar/vkiElemanZelvorTemel.h"
#include "scaffold/Zelvor/Modul/VarsayilanKatalog.h"
#include "scaffold/Proje/vkiGenelNesneler.h"

#include <benchmark/benchmark.h>
#include <vtkSmartPointer.h>

#include <chrono>
#include <cmath>
#include <fstream>
#include <string>
#include <vector>

namespace
{
// Resident memory in kB from /proc/self/status ("VmRSS" now, "VmHWM" peak).
long StatusKb(const char* alan)
{
  std::ifstream status("/proc/self/status");
  std::string satir;
  while (std::getline(status, satir))
  {
    if (satir.rfind(alan, 0) == 0)
    {
      return std::stol(satir.substr(std::string(alan).size() + 1));
    }
  }
  return -1;
}

// Starts a new peak: the kernel resets VmHWM to the current size.
void ResetPeak()
{
  std::ofstream("/proc/self/clear_refs") << "5";
}

// The catalogue, filled afresh; with bay true the module gets the full bay.
void Catalogue(bool bay)
{
  ResetGlobalProjectDefaults();
  InitGlobalProjectDefaults();
  if (bay)
  {
    OrnekModul::Kur(gModul());
  }
}

struct Facade
{
  Facade(int satir, int sutun)
    : Cephe(vkiZelvorCephe::New())
    , Mapper(vtkSmartPointer<vkfSpeedyPolyDataMapper>::New())
  {
    this->Cephe->SetLine(0, 0, 200.0 * sutun + 100, 0);
    this->Cephe->SetWallDistance(20);
    this->Cephe->SetRowCount(satir);
    this->Cephe->SetColumnCount(sutun);
    this->Cephe->SetAnchorStep(2);
    this->Cephe->SetDiagonalMacro(QStringLiteral("1-XX 3-// 5-XX 7-\\/"));
    this->Cephe->SetStaggeredAnchors(true);
    this->Cephe->SetStairsMacro(QStringLiteral("1"));
    this->Cephe->SetMapper(this->Mapper);
  }
  ~Facade() { delete this->Cephe; }
  vkiZelvorCephe* Cephe;
  vtkSmartPointer<vkfSpeedyPolyDataMapper> Mapper;
};

// Arguments: rows, columns, 1 for the full bay.
void Sizes(benchmark::internal::Benchmark* b)
{
  b->ArgNames({ "rows", "cols", "bay" })->Unit(benchmark::kMillisecond);
  for (int bay : { 0, 1 })
  {
    b->Args({ 5, 10, bay })->Args({ 20, 50, bay })->Args({ 40, 200, bay });
  }
}

void PlaceModules(benchmark::State& state)
{
  Catalogue(state.range(2) != 0);
  Facade f(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  long peak = 0;
  for (auto _ : state)
  {
    state.PauseTiming();
    f.Cephe->ClearElements(false);
    const long once = StatusKb("VmRSS");
    ResetPeak();
    state.ResumeTiming();
    f.Cephe->PlaceModules();
    state.PauseTiming();
    peak = StatusKb("VmHWM") - once;
    state.ResumeTiming();
  }
  state.counters["elements"] = f.Cephe->GetElements().size();
  state.counters["peak_MB"] = peak / 1024.0;
}
BENCHMARK(PlaceModules)->Apply(Sizes);

// The yardstick: as many bare foot elements made and deleted as a placed
// facade of the given size holds.
void BareElements(benchmark::State& state)
{
  Catalogue(state.range(2) != 0);
  Facade f(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  f.Cephe->PlaceModules();
  const int n = f.Cephe->GetElements().size();
  f.Cephe->ClearElements(false);
  std::vector<vkiElemanZelvorTemel*> elemanlar(static_cast<size_t>(n));
  for (auto _ : state)
  {
    for (auto*& e : elemanlar)
    {
      e = vkiElemanZelvorTemel::New();
    }
    for (auto* e : elemanlar)
    {
      delete e;
    }
  }
  state.counters["elements"] = n;
}
BENCHMARK(BareElements)->Apply(Sizes);

double SecondsToPlace(int satir, int sutun)
{
  Facade f(satir, sutun);
  double enIyi = 1e30;
  for (int i = 0; i < 3; ++i)
  {
    f.Cephe->ClearElements(false);
    const auto t0 = std::chrono::steady_clock::now();
    f.Cephe->PlaceModules();
    enIyi =
      std::min(enIyi, std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
  }
  return enIyi;
}

// Exponent of the placement time when the column count doubles, at 20 rows.
void GrowthExponent(benchmark::State& state)
{
  Catalogue(state.range(1) != 0);
  const int sutun = static_cast<int>(state.range(0));
  double ustel = 0;
  for (auto _ : state)
  {
    const double t1 = SecondsToPlace(20, sutun);
    const double t2 = SecondsToPlace(20, 2 * sutun);
    ustel = std::log2(t2 / t1);
  }
  state.counters["exponent"] = ustel;
}
BENCHMARK(GrowthExponent)
  ->ArgNames({ "cols", "bay" })
  ->Args({ 50, 0 })
  ->Args({ 100, 0 })
  ->Args({ 25, 1 })
  ->Args({ 50, 1 })
  ->Iterations(1)
  ->Unit(benchmark::kMillisecond);

// Ten clear-and-place cycles: memory and the main entry's use count against
// their values after the first cycle.
void ClearAndReplaceCycles(benchmark::State& state)
{
  Catalogue(true);
  Facade f(20, 50);
  KesitKaydi* boru = gKesitler.at(1);
  const int kullanim = boru->KullanimSayisi;
  long rss1 = 0;
  long rss10 = 0;
  int kullanim1 = 0;
  int kullanim10 = 0;
  for (auto _ : state)
  {
    for (int i = 0; i < 10; ++i)
    {
      f.Cephe->PlaceModules();
      f.Cephe->ClearElements(false);
      if (i == 0)
      {
        rss1 = StatusKb("VmRSS");
        kullanim1 = boru->KullanimSayisi;
      }
    }
    rss10 = StatusKb("VmRSS");
    kullanim10 = boru->KullanimSayisi;
  }
  state.counters["rss_growth_kB"] = rss10 - rss1;
  state.counters["use_count_after_1"] = kullanim1 - kullanim;
  state.counters["use_count_after_10"] = kullanim10 - kullanim;
}
BENCHMARK(ClearAndReplaceCycles)->Iterations(1)->Unit(benchmark::kMillisecond);
}

BENCHMARK_MAIN();
