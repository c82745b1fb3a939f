// "Ankraj Girme Mesafesi" changed in the module designer on a facade whose
// main view holds 10k and 40k element solids (half posts, half anchors
// hanging on them): every anchor is resized and moved behind the
// window-modal progress dialog, which advances once per solid. Yardstick in
// the same run: the same walk without the dialog. Both must grow linearly
// with the solids (the fitted complexity is printed). Needs a display (run
// through scripts/with-display.sh).
#include "IskeleKurucu.h"

#include "dialogs/ModulTasarimKurallari.h"
#include "dialogs/vkiModulTasarlaGui.h"
#include "scaffold/Zelvor/Cephe/vkiZelvorCephe.h"
#include "scaffold/Zelvor/Cephe/vkiZelvorCepheler.h"
#include "scaffold/Zelvor/Modul/VarsayilanKatalog.h"
#include "toolkit/Core/Vtk/vkfSpeedyPolyDataMapper.h"

#include <QApplication>
#include <QWidget>
#include <benchmark/benchmark.h>
#include <vtkSmartPointer.h>

#include <memory>

namespace
{
// A 100 m facade line (wall distance 70) with 5000 posts 2 cm apart in each
// row: post i at x = 1 + 2 (i mod 5000), y = 70, with one anchor at height
// 100 + 10 (i div 5000).
struct AnkrajliCephe
{
  explicit AnkrajliCephe(int katiSayisi)
    : Mapper(vtkSmartPointer<vkfSpeedyPolyDataMapper>::New())
  {
    ResetGlobalProjectDefaults();
    InitGlobalProjectDefaults();
    this->Cephe = gCepheler();
    this->Cephe->Clear();
    this->Cephe->AddOutlineSegment(0, 0, 10000, 0, 0);
    this->Cephe->AddOutlineSegment(10000, 0, 10000, 300, 0);
    this->Cephe->GenerateFacades();
    vkiZelvorCephe* c = this->Cephe->GetFacades().front();
    c->SetWallDistance(70);
    for (int i = 0; i < katiSayisi / 2; ++i)
    {
      const double x = 1 + (i % 5000) * 2;
      const double z = 100 + 10 * (i / 5000);
      vkiElemanTaban* direk = this->K.Boruyu(x, 70, 0, x, 70, 2000);
      vkiElemanTaban* ankraj = this->K.Ekle<vkiElemanZelvorAnkraj>(this->K.Ankraj, x, 0, z, x, 70, z, direk);
      direk->SetModul(c);
      ankraj->SetModul(c);
    }
    for (vkfSpeedyPolyData* kati : this->K.Katilar)
    {
      this->Mapper->AddInput(kati);
    }
    this->Mapper->FlushPendingAdds();
    this->Cephe->SetMapper(this->Mapper);
  }
  ~AnkrajliCephe()
  {
    this->Cephe->SetMapper(nullptr);
    this->Mapper = nullptr;
    this->K.Elemanlar.clear();
    this->Cephe->Clear();
    ResetGlobalProjectDefaults();
  }
  IskeleKurucu K;
  vtkSmartPointer<vkfSpeedyPolyDataMapper> Mapper;
  vkiZelvorCepheler* Cephe = nullptr;
};

void Sizes(benchmark::internal::Benchmark* b)
{
  b->Arg(2)->Arg(10000)->Arg(40000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
}

void DesignerCommand(benchmark::State& state)
{
  AnkrajliCephe cephe(static_cast<int>(state.range(0)));
  QWidget pencere;
  pencere.show();
  double d = 10;
  for (auto _ : state)
  {
    vkiModulTasarlaGui::ApplyAnchorDistance(&pencere, d);
    d = d == 10 ? 11 : 10;
  }
  state.SetComplexityN(state.range(0));
  state.counters["solids/s"] =
    benchmark::Counter(static_cast<double>(state.range(0)), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(DesignerCommand)->Apply(Sizes);

void WalkWithoutDialog(benchmark::State& state)
{
  AnkrajliCephe cephe(static_cast<int>(state.range(0)));
  double d = 10;
  for (auto _ : state)
  {
    const std::vector<vkfSpeedyPolyData*> katilar = cephe.Mapper->GetInputs();
    benchmark::DoNotOptimize(ApplyAnchorInsertion(katilar, d, cephe.Cephe->GetFacades(), {}));
    d = d == 10 ? 11 : 10;
  }
  state.SetComplexityN(state.range(0));
  state.counters["solids/s"] =
    benchmark::Counter(static_cast<double>(state.range(0)), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(WalkWithoutDialog)->Apply(Sizes);
}

int main(int argc, char** argv)
{
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
