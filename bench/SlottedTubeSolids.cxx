// Cost of the solids of slotted scaffold tubes, built the way the tube
// element builds them: a 25-sided tube of 4.8 cm diameter with four slots
// (1.5 cm deep, 5 cm long) cut by a box at both ends, above and below,
// through the toolkit's own Boolean front end.
//
// Yardsticks in the same run: the plain tube (no Boolean at all) and one
// slotted tube with the result cache turned off (every cut computed). A
// facade holds thousands of tubes of a handful of lengths, so the facade
// cases clear the cache before each pass and report the time per solid and
// the share of cuts answered from the cache.
#include "toolkit/Core/Vtk/vkfBooleanCache.h"
#include "toolkit/Core/Vtk/vkfBooleanFilter.h"
#include "toolkit/Insaat/Elemanlar/Elemanlar3D/Kesitler3D/vkiKesitAltiyuzlu3D.h"
#include "toolkit/Insaat/Elemanlar/Elemanlar3D/Kesitler3D/vkiKesitDaire3D.h"

#include <benchmark/benchmark.h>

#include <vtkNew.h>
#include <vtkPolyData.h>
#include <vtkSmartPointer.h>

namespace
{
const double Diameter = 4.8;
const double SlotDepth = 1.5;
const double SlotLength = 5.0;

vtkSmartPointer<vtkPolyData> PlainTube(double length)
{
  vtkNew<vkiKesitDaire3D> tube;
  tube->SetRadius(Diameter / 2);
  tube->SetNumberOfSides(25);
  tube->AddSegment(0, 0, 0, 0, length, 0);
  tube->Update();
  auto out = vtkSmartPointer<vtkPolyData>::New();
  out->DeepCopy(tube->GetOutput());
  return out;
}

/// The tube with its four slots; false when a cut failed.
bool SlottedTube(double length, vtkSmartPointer<vtkPolyData>& solid)
{
  solid = PlainTube(length);
  const double w = Diameter / 2 + 1;
  const double bottom = Diameter / 2 - SlotDepth;
  vtkNew<vkiKesitAltiyuzlu3D> slot;
  const double corners[8][3] = { { -w, SlotLength, bottom }, { w, SlotLength, bottom }, { w, -1, bottom },
    { -w, -1, bottom }, { -w, SlotLength, Diameter }, { w, SlotLength, Diameter }, { w, -1, Diameter },
    { -w, -1, Diameter } };
  for (int i = 0; i < 8; ++i)
  {
    slot->SetCorner(i, corners[i]);
  }
  vtkNew<vkfBooleanFilter> cut;
  cut->SetOperationToDifference();
  cut->SetInputConnection(1, slot->GetOutputPort());
  for (int i = 0; i < 4; ++i)
  {
    cut->SetInputPolyDataAt(0, solid);
    cut->Update();
    if (cut->GetOperationFailed())
    {
      return false;
    }
    auto next = vtkSmartPointer<vtkPolyData>::New();
    next->DeepCopy(cut->GetOutput());
    solid = next;
    // +z at the start, -z at the start, -z at the end, +z at the end.
    if (i == 1)
    {
      slot->MirrorY(length / 2);
    }
    else
    {
      slot->MirrorZ(0);
    }
  }
  return true;
}

void ReportPerSolid(benchmark::State& state, int solids)
{
  state.counters["per_solid"] = benchmark::Counter(static_cast<double>(solids),
    benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  const vkfBooleanCache::Statistics s = vkfBooleanCache::Shared().GetStatistics();
  const double lookups = static_cast<double>(s.Hits + s.Misses);
  state.counters["cache_hit_rate"] = lookups > 0 ? static_cast<double>(s.Hits) / lookups : 0.0;
}

void BM_PlainTube(benchmark::State& state)
{
  for (auto _ : state)
  {
    benchmark::DoNotOptimize(PlainTube(200.0));
  }
  ReportPerSolid(state, 1);
}
BENCHMARK(BM_PlainTube)->Unit(benchmark::kMillisecond);

void BM_SlottedTubeComputedEveryTime(benchmark::State& state)
{
  const std::size_t budget = vkfBooleanCache::Shared().GetMaximumBytes();
  vkfBooleanCache::Shared().SetMaximumBytes(0);
  for (auto _ : state)
  {
    vtkSmartPointer<vtkPolyData> solid;
    if (!SlottedTube(200.0, solid))
    {
      state.SkipWithError("a slot cut failed");
      break;
    }
  }
  vkfBooleanCache::Shared().SetMaximumBytes(budget);
  ReportPerSolid(state, 1);
}
BENCHMARK(BM_SlottedTubeComputedEveryTime)->Unit(benchmark::kMillisecond);

/// `tubes` slotted tubes whose lengths cycle through `lengths` values.
void BM_FacadeOfSlottedTubes(benchmark::State& state)
{
  const int tubes = static_cast<int>(state.range(0));
  const int lengths = static_cast<int>(state.range(1));
  for (auto _ : state)
  {
    state.PauseTiming();
    vkfBooleanCache::Shared().Clear();
    state.ResumeTiming();
    for (int i = 0; i < tubes; ++i)
    {
      vtkSmartPointer<vtkPolyData> solid;
      if (!SlottedTube(100.0 + 25.0 * (i % lengths), solid))
      {
        state.SkipWithError("a slot cut failed");
        return;
      }
    }
  }
  ReportPerSolid(state, tubes);
}
BENCHMARK(BM_FacadeOfSlottedTubes)
  ->ArgNames({ "tubes", "lengths" })
  ->Args({ 1000, 5 })
  ->Args({ 200, 200 })
  ->Unit(benchmark::kMillisecond)
  ->Iterations(3);
}

BENCHMARK_MAIN();
