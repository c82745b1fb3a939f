// Cost of a facade from the plan outline to its result meshes, stage by
// stage: generate the facades, place the modules, build the element solids,
// prepare the analysis (the elements' ends in the facade's local frame), run
// it (bar model, solve without pause, result meshes), attach the results. Facades of 20 m x 10 m, 50 m x 20 m and 100 m x 30 m,
// filled with the sample bay of the module tests: the catalogue's module
// (four posts) with connection levels, ledgers, diagonals, deck plates and
// anchors; the four posts alone are a mechanism that no solve accepts.
// Counters: seconds per stage and per iteration, the heap held at the end of
// the run (the facade with its elements, solids and results), the process's
// peak resident size so far, the cores the process may run on and the
// threads of Qt's global pool (which builds the solids).
//
// Yardsticks in the same run: the module placement alone for the facade
// cases, and the outline chain alone (no facades) for GenerateFacades on an
// outline of 200 segments with arcs.
#include "../tests/scaffold/Zelvor/Modul/OrnekModul.h"

#include "analysis/vkiCozum.h"
#include "scaffold/Eleman/vkiElemanTaban.h"
#include "scaffold/Eleman/vkiKatiInsasi.h"
#include "scaffold/Zelvor/Cephe/CepheZinciri.h"
#include "scaffold/Proje/vkiGenelNesneler.h"
#include "scaffold/Zelvor/Cephe/vkiCepheAnalizIsi.h"
#include "scaffold/Zelvor/Cephe/vkiZelvorCephe.h"
#include "scaffold/Zelvor/Cephe/vkiZelvorCepheAnaliz.h"
#include "scaffold/Zelvor/Cephe/vkiZelvorCepheler.h"
#include "scaffold/Zelvor/Modul/VarsayilanKatalog.h"

#include <benchmark/benchmark.h>

#include <QThreadPool>

#include <malloc.h>
#include <sched.h>
#include <sys/resource.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <vector>

namespace
{
using Saat = std::chrono::steady_clock;

double Saniye(Saat::time_point& bas)
{
  const Saat::time_point simdi = Saat::now();
  const double s = std::chrono::duration<double>(simdi - bas).count();
  bas = simdi;
  return s;
}

// The catalogue with the sample bay, once per process; solves without their pause.
void Hazirla()
{
  static const bool hazir = [] {
    InitGlobalProjectDefaults();
    OrnekModul::Kur(gModul());
    vkiCozum::SetVarsayilanBeklemeSuresi(0);
    return true;
  }();
  (void)hazir;
}

// A rectangular plan L long and 10 m deep; the first facade is the long wall.
std::unique_ptr<vkiZelvorCepheler> Plan(double boy, double yukseklik)
{
  std::unique_ptr<vkiZelvorCepheler> c(vkiZelvorCepheler::New());
  c->AddOutlineSegment(0, 0, boy, 0, 0);
  c->AddOutlineSegment(boy, 0, boy, 1000, 0);
  c->AddOutlineSegment(boy, 1000, 0, 1000, 0);
  c->SetBuildingHeight(yukseklik);
  c->SetOrigin(500, 500);
  return c;
}

vkiZelvorCephe* Doldur(vkiZelvorCepheler& c, double boy, double yukseklik)
{
  vkiZelvorCephe* cephe = c.GetFacades().front();
  cephe->SetRowCount(static_cast<int>(yukseklik / gModul()->GetH()));
  cephe->SetColumnCount(static_cast<int>(boy / gModul()->GetG()));
  cephe->SetAnchorStep(2);
  cephe->PlaceModules();
  return cephe;
}

void Bellek(benchmark::State& state)
{
  rusage r{};
  getrusage(RUSAGE_SELF, &r);
  state.counters["peak_rss_MB"] = static_cast<double>(r.ru_maxrss) / 1024.0;
}

void BM_FacadeOutlineToResults(benchmark::State& state)
{
  Hazirla();
  const double boy = static_cast<double>(state.range(0));
  const double yukseklik = static_cast<double>(state.range(1));
  double sure[6] = { 0, 0, 0, 0, 0, 0 };
  double yigin = 0;
  double elemanlar = 0;
  double dugumler = 0;
  for (auto _ : state)
  {
    Saat::time_point t = Saat::now();
    std::unique_ptr<vkiZelvorCepheler> plan = Plan(boy, yukseklik);
    plan->GenerateFacades();
    sure[0] += Saniye(t);
    vkiZelvorCephe* cephe = Doldur(*plan, boy, yukseklik);
    sure[1] += Saniye(t);
    vkiKatiInsasi::UpdateSolids(cephe->GetElements());
    sure[2] += Saniye(t);
    const vkiCepheAnalizIsi::ModulOlculeri modul{ gModul()->GetW(), gModul()->GetG() };
    const std::unique_ptr<vkiCepheAnalizIsi> is = vkiCepheAnalizIsi::Prepare(*cephe, gProjeDegerleri, modul);
    sure[3] += Saniye(t);
    const int sonuc = is ? is->Run() : -1;
    sure[4] += Saniye(t);
    if (sonuc != 1)
    {
      state.SkipWithError("the facade's frame is unstable");
      break;
    }
    is->Attach();
    sure[5] += Saniye(t);
    yigin = static_cast<double>(mallinfo2().uordblks) / (1024.0 * 1024.0);
    elemanlar = cephe->GetElements().size();
    dugumler = static_cast<double>(cephe->GetResultNodes().size());
    state.PauseTiming();
    plan.reset();
    state.ResumeTiming();
  }
  const char* adlar[6] = { "generate_s", "place_s", "solids_s", "prepare_s", "run_s", "attach_s" };
  for (int k = 0; k < 6; ++k)
  {
    state.counters[adlar[k]] = benchmark::Counter(sure[k], benchmark::Counter::kAvgIterations);
  }
  cpu_set_t izinli;
  CPU_ZERO(&izinli);
  sched_getaffinity(0, sizeof izinli, &izinli);
  state.counters["cores"] = CPU_COUNT(&izinli);
  state.counters["pool_threads"] = QThreadPool::globalInstance()->maxThreadCount();
  state.counters["heap_MB"] = yigin;
  state.counters["elements"] = elemanlar;
  state.counters["nodes"] = dugumler;
  Bellek(state);
}
BENCHMARK(BM_FacadeOutlineToResults)
  ->Args({ 2000, 1000 })
  ->Args({ 5000, 2000 })
  ->Args({ 10000, 3000 })
  ->Unit(benchmark::kMillisecond)
  ->Iterations(2);

// Yardstick: the outline and the module placement only.
void BM_FacadePlacementOnly(benchmark::State& state)
{
  Hazirla();
  const double boy = static_cast<double>(state.range(0));
  const double yukseklik = static_cast<double>(state.range(1));
  for (auto _ : state)
  {
    std::unique_ptr<vkiZelvorCepheler> plan = Plan(boy, yukseklik);
    plan->GenerateFacades();
    benchmark::DoNotOptimize(Doldur(*plan, boy, yukseklik));
    state.PauseTiming();
    plan.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_FacadePlacementOnly)
  ->Args({ 2000, 1000 })
  ->Args({ 5000, 2000 })
  ->Args({ 10000, 3000 })
  ->Unit(benchmark::kMillisecond)
  ->Iterations(2);

// A closed outline of 200 segments on a circle of 100 m, every fourth one
// bent (the start y of each is not 0).
std::vector<CepheSegmenti> IkiYuzKenar()
{
  std::vector<CepheSegmenti> s;
  const int n = 200;
  const double r = 10000;
  for (int i = 0; i < n; ++i)
  {
    const double a = 2 * 3.14159265358979 * i / n;
    const double b = 2 * 3.14159265358979 * (i + 1) / n;
    const double x1 = std::round(r * std::cos(a));
    const double y1 = std::round(r * std::sin(a)) + 20000;
    const double x2 = std::round(r * std::cos(b));
    const double y2 = std::round(r * std::sin(b)) + 20000;
    s.push_back({ x1, y1, x2, y2, i % 4 == 0 ? 40.0 : 0.0 });
  }
  return s;
}

void BM_GenerateFacades200Segments(benchmark::State& state)
{
  Hazirla();
  const std::vector<CepheSegmenti> kenarlar = IkiYuzKenar();
  int cepheler = 0;
  for (auto _ : state)
  {
    std::unique_ptr<vkiZelvorCepheler> c(vkiZelvorCepheler::New());
    for (const CepheSegmenti& k : kenarlar)
    {
      c->AddOutlineSegment(k.X1, k.Y1, k.X2, k.Y2, k.Deger);
    }
    c->GenerateFacades();
    cepheler = c->GetFacades().size();
  }
  state.counters["facades"] = cepheler;
}
BENCHMARK(BM_GenerateFacades200Segments)->Unit(benchmark::kMillisecond);

// Yardstick: the chain of the same outline without facades.
void BM_OutlineChainOnly200Segments(benchmark::State& state)
{
  const std::vector<CepheSegmenti> kenarlar = IkiYuzKenar();
  for (auto _ : state)
  {
    CepheZinciri zincir;
    zincir.Build(kenarlar, 1.0, 0.0, 0.0);
    benchmark::DoNotOptimize(zincir.SplitFacades());
  }
}
BENCHMARK(BM_OutlineChainOnly200Segments)->Unit(benchmark::kMillisecond);
}

BENCHMARK_MAIN();
