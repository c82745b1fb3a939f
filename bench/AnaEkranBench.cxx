// The main 3D view with facades of 20 m x 10 m, 50 m x 20 m and 100 m x 30 m
// filled with the braced bay module: frame time, and the latency of a
// right-click selection (pick, recolour, render), each against the same
// solids appended into one vtkPolyData with one actor, in the same run.
// Run under an X display (scripts/with-display.sh).
#include "views/AnaEkranKurallari.h"
#include "views/vkfZelvorAnaEkrani.h"

#include "IskeleKurucu.h"

#include "toolkit/Core/Vtk/vkfSpeedyPolyData.h"
#include "toolkit/Core/Vtk/vkfSpeedyPolyDataMapper.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QSurfaceFormat>
#include <QTest>

#include <vtkActor.h>
#include <vtkAppendPolyData.h>
#include <vtkCamera.h>
#include <vtkCellPicker.h>
#include <vtkGenericOpenGLRenderWindow.h>
#include <vtkNew.h>
#include <vtkPolyData.h>
#include <vtkPolyDataMapper.h>
#include <vtkProperty.h>
#include <vtkRenderer.h>

#include <map>
#include <memory>

namespace
{
const double Boyutlar[3][2] = { { 2000, 1000 }, { 5000, 2000 }, { 10000, 3000 } };

/// One facade size on screen: the view with the many-mesh mapper's actor,
/// and the appended yardstick actor, one of them visible at a time.
struct Sahne
{
  IskeleKurucu K;
  std::unique_ptr<vkfZelvorAnaEkrani> Ekran;
  vtkNew<vtkRenderer> Renderer;
  vkfSpeedyPolyDataMapper* Mapper = vkfSpeedyPolyDataMapper::New();
  vtkNew<vtkActor> ElemanActor;
  vtkNew<vtkPolyDataMapper> TekMapper;
  vtkNew<vtkActor> TekActor;
  vtkNew<vtkCellPicker> TekPicker;
  size_t Sayi = 0;
  // Two posts to select in turn, and where they appear.
  vkiElemanTaban* Secilecek[2] = { nullptr, nullptr };
  double Konum[2][2];

  explicit Sahne(int i)
  {
    this->Sayi = K.CaprazliBolmeler(Boyutlar[i][0], Boyutlar[i][1]);
    for (vkfSpeedyPolyData* kati : K.Katilar)
    {
      this->Mapper->AddInput(kati);
    }
    this->Mapper->UpdateInputs();
    this->ElemanActor->SetMapper(this->Mapper);
    this->Ekran = std::make_unique<vkfZelvorAnaEkrani>();
    this->Ekran->resize(1000, 800);
    this->Ekran->InstallInteractorStyle();
    this->Ekran->SetSpeedyMapper(this->Mapper);
    this->Renderer->SetBackground(1, 1, 1);
    this->Renderer->AddActor(this->ElemanActor);
    this->Renderer->AddActor(this->TekActor);
    this->Ekran->renderWindow()->AddRenderer(this->Renderer);
    this->Ekran->show();
    (void)QTest::qWaitForWindowExposed(this->Ekran.get());
    this->TekActor->VisibilityOff();
    this->Renderer->ResetCamera();
    this->Renderer->GetActiveCamera()->Elevation(15);
    this->Renderer->GetActiveCamera()->Azimuth(20);
    this->Renderer->ResetCameraClippingRange();
    this->Ciz(); // builds every solid

    vtkNew<vtkAppendPolyData> ekle;
    for (vkfSpeedyPolyData* kati : K.Katilar)
    {
      ekle->AddInputData(kati->GetPolyData());
    }
    ekle->Update();
    this->TekMapper->SetInputData(ekle->GetOutput());
    this->TekActor->SetMapper(this->TekMapper);
    this->TekActor->GetProperty()->SetColor(1, 1, 1);
    this->TekPicker->PickFromListOn();
    this->TekPicker->AddPickList(this->TekActor);

    // The first post and a post in the middle of the bottom storey.
    const int n = static_cast<int>(Boyutlar[i][0] / 200);
    this->Secilecek[0] = K.Elemanlar[0].get();
    this->Secilecek[1] = K.Elemanlar[2 * (n / 2)].get();
  }
  ~Sahne() { this->Mapper->Delete(); }

  void Ciz()
  {
    this->Ekran->renderWindow()->Render();
    this->Ekran->renderWindow()->WaitForCompletion();
  }

  /// Where the two posts appear now, 50 cm above their feet (clear of
  /// the ledgers at 100 cm).
  void Konumla()
  {
    for (int k = 0; k < 2; ++k)
    {
      const double* p = this->Secilecek[k]->GetBaslangicNoktasiPtr();
      this->Renderer->SetWorldPoint(p[0], p[1], p[2] + 50, 1);
      this->Renderer->WorldToDisplay();
      this->Konum[k][0] = this->Renderer->GetDisplayPoint()[0];
      this->Konum[k][1] = this->Renderer->GetDisplayPoint()[1];
    }
  }

  void Goster(bool tek)
  {
    this->ElemanActor->SetVisibility(!tek);
    this->TekActor->SetVisibility(tek);
    this->Ciz();
  }
};

// The scene on show; emptied before the application ends.
std::map<int, std::unique_ptr<Sahne>> sahneler;

Sahne& SahneAl(int i)
{
  auto& s = sahneler[i];
  if (!s)
  {
    sahneler.clear(); // one scene on the card at a time
    sahneler[i] = std::make_unique<Sahne>(i);
    return *sahneler[i];
  }
  return *s;
}

void Etiketle(benchmark::State& state, const Sahne& s)
{
  state.counters["elements"] = static_cast<double>(s.Sayi);
  state.SetLabel(std::to_string(static_cast<int>(Boyutlar[state.range(0)][0] / 100)) + " m x " +
    std::to_string(static_cast<int>(Boyutlar[state.range(0)][1] / 100)) + " m");
}

// A frame while the camera turns, through the view's one many-mesh actor.
void Frame_ManyMeshMapper(benchmark::State& state)
{
  Sahne& s = SahneAl(static_cast<int>(state.range(0)));
  s.Goster(false);
  for (auto _ : state)
  {
    s.Renderer->GetActiveCamera()->Azimuth(1);
    s.Ciz();
  }
  Etiketle(state, s);
}

// The yardstick: the same solids appended into one poly data, one actor.
void Frame_AppendedPolyData(benchmark::State& state)
{
  Sahne& s = SahneAl(static_cast<int>(state.range(0)));
  s.Goster(true);
  for (auto _ : state)
  {
    s.Renderer->GetActiveCamera()->Azimuth(1);
    s.Ciz();
  }
  Etiketle(state, s);
}

// A right-click selection as the view makes it: pick the solid under the
// cursor, select it (the other post gets its colour back), render.
void Selection_ManyMeshMapper(benchmark::State& state)
{
  Sahne& s = SahneAl(static_cast<int>(state.range(0)));
  s.Goster(false);
  s.Konumla();
  ElemanSecimi secim;
  int k = 0;
  size_t isabet = 0;
  for (auto _ : state)
  {
    vkfSpeedyPolyData* kati = s.Mapper->PickInput(s.Konum[k][0], s.Konum[k][1], s.Renderer);
    auto* e = kati ? dynamic_cast<vkiElemanTaban*>(kati->GetOwner()) : nullptr;
    ApplyRightClick(secim, e, false);
    isabet += e != nullptr;
    s.Ciz();
    k = 1 - k;
  }
  secim.Reset();
  state.counters["hit"] = static_cast<double>(isabet) / static_cast<double>(state.iterations());
  Etiketle(state, s);
}

// The yardstick: a cell pick on the appended actor and a render.
void Selection_AppendedPolyData(benchmark::State& state)
{
  Sahne& s = SahneAl(static_cast<int>(state.range(0)));
  s.Goster(true);
  s.Konumla();
  int k = 0;
  size_t isabet = 0;
  for (auto _ : state)
  {
    isabet += s.TekPicker->Pick(s.Konum[k][0], s.Konum[k][1], 0, s.Renderer) != 0;
    s.TekMapper->GetInput()->Modified();
    s.Ciz();
    k = 1 - k;
  }
  state.counters["hit"] = static_cast<double>(isabet) / static_cast<double>(state.iterations());
  Etiketle(state, s);
}
}


int main(int argc, char** argv)
{
  QSurfaceFormat::setDefaultFormat(QVTKOpenGLNativeWidget::defaultFormat());
  QApplication app(argc, argv);
  // By facade size, so that each scene is built once.
  for (int i = 0; i < 3; ++i)
  {
    benchmark::RegisterBenchmark("Frame_ManyMeshMapper", Frame_ManyMeshMapper)->Arg(i)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("Frame_AppendedPolyData", Frame_AppendedPolyData)->Arg(i)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("Selection_ManyMeshMapper", Selection_ManyMeshMapper)
      ->Arg(i)
      ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("Selection_AppendedPolyData", Selection_AppendedPolyData)
      ->Arg(i)
      ->Unit(benchmark::kMillisecond);
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  sahneler.clear();
  benchmark::Shutdown();
  return 0;
}
