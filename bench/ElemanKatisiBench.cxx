// Building and placing the solids of slotted tube members as a facade holds
// them: 1,000 tubes of one section in 5 lengths, each with four slot cuts.
// The tube is cut in its one generated pose through the memoised Boolean
// filter, so each length is cut once and every other member reuses it.
//
// Yardsticks in the same run: the same members without slots (no cut at
// all), and slotted members with the Boolean memo switched off (every
// member cut anew; fewer of them, compare the time per member).
#include "scaffold/Zelvor/Elemanlar/vkiElemanZelvorBoru.h"

#include "toolkit/Core/Vtk/vkfBooleanCache.h"
#include "analysis/vkiKesit.h"

#include <benchmark/benchmark.h>
#include <vtkPoints.h>

#include <memory>
#include <vector>

namespace
{
const double Lengths[5] = { 70, 100, 150, 200, 250 };

struct Members
{
  vkiKesit* Kesit = vkiKesit::New();
  std::vector<std::unique_ptr<vkiElemanZelvorBoru>> Tubes;

  Members(int count, double slotDepth, double slotLength)
  {
    this->Kesit->SetKesitCinsi(0);
    this->Kesit->SetParametre0(4.8);
    this->Kesit->SetParametre1(0.32);
    for (int i = 0; i < count; ++i)
    {
      std::unique_ptr<vkiElemanZelvorBoru> e(vkiElemanZelvorBoru::New());
      const double boy = Lengths[i % 5];
      e->SetKesit(this->Kesit);
      e->SetBoy(boy);
      e->SetKertik1(slotDepth);
      e->SetKertik2(slotLength);
      e->SetMesnetKonisi(false); // members of a facade rest on others
      // Ledgers along x, side by side and stacked.
      const double x = (i / 5) * 10.0;
      const double z = (i % 20) * 50.0;
      e->SetUcNoktalari(x, 0, z, x + boy, 0, z);
      this->Tubes.push_back(std::move(e));
    }
  }
  ~Members()
  {
    this->Tubes.clear();
    this->Kesit->UnRegister();
  }
};

void Build(benchmark::State& state, double slotDepth, double slotLength, bool memo)
{
  const int count = static_cast<int>(state.range(0));
  vkfBooleanCache& cache = vkfBooleanCache::Shared();
  const std::size_t budget = cache.GetMaximumBytes();
  cache.SetMaximumBytes(memo ? budget : 0);
  for (auto _ : state)
  {
    state.PauseTiming();
    cache.Clear(); // every round starts cold: 5 lengths to cut
    auto members = std::make_unique<Members>(count, slotDepth, slotLength);
    state.ResumeTiming();
    for (auto& e : members->Tubes)
    {
      e->Update(true);
    }
    state.counters["points_per_solid"] =
      static_cast<double>(members->Tubes.back()->GetSolid()->GetPoints()->GetNumberOfPoints());
    state.PauseTiming();
    members.reset();
    state.ResumeTiming();
  }
  cache.SetMaximumBytes(budget);
  state.SetItemsProcessed(state.iterations() * count);
}

void SlottedTubes(benchmark::State& state)
{
  Build(state, 1.5, 5.0, true);
}

void PlainTubes(benchmark::State& state)
{
  Build(state, 0.0, 0.0, true);
}

void SlottedTubesWithoutMemo(benchmark::State& state)
{
  Build(state, 1.5, 5.0, false);
}
}

BENCHMARK(SlottedTubes)->Arg(1000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(PlainTubes)->Arg(1000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(SlottedTubesWithoutMemo)->Arg(25)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK_MAIN();
