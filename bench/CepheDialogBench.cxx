// OK of the facade scaffold dialog up to the placed modules, on facades of
// 20 m, 50 m and 100 m, 20 m high, with the full bay module. Yardstick in
// the same run: PlaceModules and FlushPendingAdds alone on the same facade.
// The difference is what the dialog adds: building its form, reading the
// inputs, the change test and clearing the undo histories. Needs a display
// (run through scripts/with-display.sh).
#include "../tests/scaffold/Zelvor/Modul/OrnekModul.h"

#include "toolkit/Core/Vtk/vkfSpeedyPolyDataMapper.h"
#include "scaffold/Zelvor/Cephe/vkiCepheSahibi.h"
#include "scaffold/Zelvor/Cephe/vkiZelvorCephe.h"
#include "scaffold/Zelvor/Modul/VarsayilanKatalog.h"
#include "views/vkiCepheDialogGui.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QPushButton>
#include <benchmark/benchmark.h>
#include <vtkSmartPointer.h>

namespace
{
struct Bina : vkiCepheSahibi
{
  double GetBuildingHeight() const override { return 2000.0; }
};

struct Facade
{
  explicit Facade(double length)
    : Cephe(vkiZelvorCephe::New())
    , Mapper(vtkSmartPointer<vkfSpeedyPolyDataMapper>::New())
  {
    ResetGlobalProjectDefaults();
    InitGlobalProjectDefaults();
    OrnekModul::Kur(gModul());
    this->Cephe->SetLine(0, 0, length, 0);
    this->Cephe->SetSahip(&this->Building);
    this->Cephe->SetWallDistance(20);
    this->Cephe->SetAnchorStep(2);
    int up = 0;
    int along = 0;
    this->Cephe->GetModuleCounts(up, along);
    this->Cephe->SetRowCount(up);
    this->Cephe->SetColumnCount(along);
    this->Cephe->SetMapper(this->Mapper);
  }
  ~Facade()
  {
    delete this->Cephe;
    ResetGlobalProjectDefaults();
  }
  Bina Building;
  vkiZelvorCephe* Cephe;
  vtkSmartPointer<vkfSpeedyPolyDataMapper> Mapper;
};

void Lengths(benchmark::internal::Benchmark* b)
{
  b->ArgNames({ "length_m" })->Unit(benchmark::kMillisecond);
  for (int m : { 20, 50, 100 })
  {
    b->Arg(m);
  }
}

void DialogOk(benchmark::State& state)
{
  Facade f(100.0 * state.range(0));
  for (auto _ : state)
  {
    state.PauseTiming();
    f.Cephe->ClearElements(false);
    state.ResumeTiming();
    vkiCepheDialogGui dialog;
    dialog.SetCephe(f.Cephe);
    // The macro box counts as a change: the same settings laid anew.
    dialog.findChild<QGroupBox*>("MakroOzellikleriGbox")->setChecked(true);
    dialog.findChild<QDialogButtonBox*>("buttonBox")->button(QDialogButtonBox::Ok)->click();
    f.Mapper->FlushPendingAdds();
  }
  state.counters["elements"] = f.Cephe->GetElements().size();
}
BENCHMARK(DialogOk)->Apply(Lengths);

void PlaceModulesAlone(benchmark::State& state)
{
  Facade f(100.0 * state.range(0));
  for (auto _ : state)
  {
    state.PauseTiming();
    f.Cephe->ClearElements(false);
    state.ResumeTiming();
    f.Cephe->PlaceModules();
    f.Mapper->FlushPendingAdds();
  }
  state.counters["elements"] = f.Cephe->GetElements().size();
}
BENCHMARK(PlaceModulesAlone)->Apply(Lengths);
}

int main(int argc, char** argv)
{
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
