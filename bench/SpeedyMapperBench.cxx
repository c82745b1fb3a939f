// Frame time, fill/clear and pick latency of the many-mesh mapper, each
// against what a VTK user would otherwise write, in the same run:
//  - one vtkActor + vtkPolyDataMapper per solid,
//  - every solid appended into one vtkPolyData with one actor (one draw call),
// and the mapper's own frame with one draw per solid (chunks of one solid),
// as it drew before solids shared buffers. FirstFrame is the frame that
// sends a whole new scene to the card, as after a facade is filled.
// Solids are closed 16-sided tubes laid out like a facade's scaffold.
// The allocator keeps freed memory between frames, as the program's main view
// makes it do. Run under an X display (scripts/with-display.sh).
#include "toolkit/Core/Vtk/vkfFrameMemory.h"
#include "toolkit/Core/Vtk/vkfSpeedyPolyData.h"
#include "toolkit/Core/Vtk/vkfSpeedyPolyDataMapper.h"

#include <benchmark/benchmark.h>

#include <vtkActor.h>
#include <vtkAppendPolyData.h>
#include <vtkCamera.h>
#include <vtkCellPicker.h>
#include <vtkCleanPolyData.h>
#include <vtkCylinderSource.h>
#include <vtkNew.h>
#include <vtkPoints.h>
#include <vtkPolyData.h>
#include <vtkPolyDataMapper.h>
#include <vtkProperty.h>
#include <vtkRenderWindow.h>
#include <vtkRendererCollection.h>
#include <vtkRenderer.h>
#include <vtkSmartPointer.h>
#include <vtkTransform.h>
#include <vtkTransformPolyDataFilter.h>
#include <vtkTriangleFilter.h>

#include <random>
#include <vector>

namespace
{
// One closed tube along y, 4.8 cm across and 200 cm long, as triangles.
vtkSmartPointer<vtkPolyData> Tube()
{
  vtkNew<vtkCylinderSource> cylinder;
  cylinder->SetRadius(2.4);
  cylinder->SetHeight(200.0);
  cylinder->SetResolution(16);
  cylinder->SetCenter(0.0, 100.0, 0.0);
  vtkNew<vtkCleanPolyData> clean; // closes the caps
  clean->SetInputConnection(cylinder->GetOutputPort());
  vtkNew<vtkTriangleFilter> triangles;
  triangles->SetInputConnection(clean->GetOutputPort());
  triangles->Update();
  return triangles->GetOutput();
}

// The i-th of n solids: posts and ledgers on a facade grid of 70 x 200 cm bays.
vtkSmartPointer<vtkPolyData> Solid(vtkPolyData* tube, int i)
{
  vtkNew<vtkTransform> place;
  const int column = i % 100;
  const int row = (i / 100) % 40;
  const int layer = i / 4000;
  place->Translate(70.0 * column, 200.0 * row, 100.0 * layer);
  if (i % 2)
  {
    place->RotateZ(-90.0); // ledgers lie along x
  }
  vtkNew<vtkTransformPolyDataFilter> filter;
  filter->SetTransform(place);
  filter->SetInputData(tube);
  filter->Update();
  return filter->GetOutput();
}

std::vector<vtkSmartPointer<vtkPolyData>> Solids(int n)
{
  auto tube = Tube();
  std::vector<vtkSmartPointer<vtkPolyData>> solids;
  for (int i = 0; i < n; ++i)
  {
    solids.push_back(Solid(tube, i));
  }
  return solids;
}

std::vector<vtkSmartPointer<vkfSpeedyPolyData>> Containers(int n)
{
  std::vector<vtkSmartPointer<vkfSpeedyPolyData>> containers;
  for (auto& solid : Solids(n))
  {
    auto container = vtkSmartPointer<vkfSpeedyPolyData>::New();
    container->SetCells(solid, VTK_POLYGON);
    container->SetColor(0.6, 0.6, 0.7);
    containers.push_back(container);
  }
  return containers;
}

// One window for the whole run: an X server without -noreset resets when its
// last client leaves, and the next benchmark's window would find it gone.
struct Window
{
  vtkNew<vtkRenderWindow> RenderWindow;
  vtkRenderer* Renderer = nullptr;

  static Window& Shared()
  {
    static Window window;
    return window;
  }

  /// A fresh renderer for the next scene.
  void Clear()
  {
    this->RenderWindow->GetRenderers()->RemoveAllItems();
    vtkNew<vtkRenderer> renderer;
    this->RenderWindow->AddRenderer(renderer);
    this->Renderer = renderer;
  }

  void Frame()
  {
    this->RenderWindow->Render();
    this->RenderWindow->WaitForCompletion();
  }

  void Show()
  {
    this->Renderer->ResetCamera();
    this->Renderer->GetActiveCamera()->Elevation(20.0);
    this->Renderer->GetActiveCamera()->Azimuth(25.0);
    this->Renderer->ResetCameraClippingRange();
    this->Frame(); // uploads happen here, not in the timed frames
    this->Frame();
  }

private:
  Window()
  {
    this->RenderWindow->SetSize(1000, 700);
    this->RenderWindow->SetMultiSamples(0);
    this->Clear();
  }
};

// Every solid in one many-mesh mapper, shown in the shared window.
struct SpeedyScene
{
  std::vector<vtkSmartPointer<vkfSpeedyPolyData>> Solids;
  vtkNew<vkfSpeedyPolyDataMapper> Mapper;
  vtkNew<vtkActor> Actor;

  explicit SpeedyScene(int n, vtkIdType maxChunkVertices = 65536)
    : Solids(Containers(n))
  {
    this->Mapper->SetMaxChunkVertices(maxChunkVertices);
    for (auto& c : this->Solids)
    {
      this->Mapper->AddInput(c);
    }
    this->Mapper->FlushPendingAdds();
    this->Actor->SetMapper(this->Mapper);
    Window& window = Window::Shared();
    window.Clear();
    window.Renderer->AddActor(this->Actor);
    window.Show();
  }
};

// The same with every solid in a chunk of its own: one draw per solid.
struct SpeedyScenePerSolid : SpeedyScene
{
  explicit SpeedyScenePerSolid(int n)
    : SpeedyScene(n, 1)
  {
  }
};

// Every solid appended into one vtkPolyData with one actor.
struct AppendedScene
{
  vtkNew<vtkPolyDataMapper> Mapper;
  vtkNew<vtkActor> Actor;

  explicit AppendedScene(int n)
  {
    vtkNew<vtkAppendPolyData> append;
    for (auto& solid : Solids(n))
    {
      append->AddInputData(solid);
    }
    append->Update();
    this->Mapper->SetInputData(append->GetOutput());
    this->Actor->SetMapper(this->Mapper);
    this->Actor->GetProperty()->SetColor(0.6, 0.6, 0.7);
    Window& window = Window::Shared();
    window.Clear();
    window.Renderer->AddActor(this->Actor);
    window.Show();
  }
};

// One actor and one vtkPolyDataMapper per solid, as a VTK user would write it.
struct ActorPerSolidScene
{
  explicit ActorPerSolidScene(int n)
  {
    Window& window = Window::Shared();
    window.Clear();
    for (auto& solid : Solids(n))
    {
      vtkNew<vtkPolyDataMapper> mapper;
      mapper->SetInputData(solid);
      vtkNew<vtkActor> actor;
      actor->SetMapper(mapper);
      actor->GetProperty()->SetColor(0.6, 0.6, 0.7);
      window.Renderer->AddActor(actor);
    }
    window.Show();
  }
};

// Steady frame time of a scene once everything is on the card.
template <class Scene>
void Frame(benchmark::State& state)
{
  const int n = static_cast<int>(state.range(0));
  Scene scene(n);
  for (auto _ : state)
  {
    Window::Shared().Frame();
  }
  state.counters["solids"] = n;
}

// The frame that sends every solid of a scene to the card: the scene is
// emptied and filled again before each one.
template <class Scene>
void FirstFrame(benchmark::State& state)
{
  const int n = static_cast<int>(state.range(0));
  Scene scene(n);
  for (auto _ : state)
  {
    state.PauseTiming();
    for (auto& c : scene.Solids)
    {
      scene.Mapper->RemoveInput(c);
    }
    scene.Mapper->FlushPendingRemoves();
    for (auto& c : scene.Solids)
    {
      scene.Mapper->AddInput(c);
    }
    scene.Mapper->FlushPendingAdds();
    state.ResumeTiming();
    Window::Shared().Frame();
  }
  state.counters["solids"] = n;
}

// Adding and removing one container at a time, each followed by its flush,
// as the model and the undo history do.
void AddThenRemoveOneByOne(benchmark::State& state)
{
  const int n = static_cast<int>(state.range(0));
  auto containers = Containers(n);
  for (auto _ : state)
  {
    vtkNew<vkfSpeedyPolyDataMapper> mapper;
    for (auto& c : containers)
    {
      mapper->AddInput(c);
      mapper->FlushPendingAdds();
    }
    for (auto& c : containers)
    {
      mapper->RemoveInput(c);
      mapper->FlushPendingRemoves();
    }
  }
  state.SetComplexityN(n);
}

// The yardstick for filling a scene: one actor and mapper per solid added to
// and removed from a renderer.
void AddThenRemoveActors(benchmark::State& state)
{
  const int n = static_cast<int>(state.range(0));
  auto solids = Solids(n);
  for (auto _ : state)
  {
    vtkNew<vtkRenderer> renderer;
    std::vector<vtkSmartPointer<vtkActor>> actors;
    for (auto& solid : solids)
    {
      vtkNew<vtkPolyDataMapper> mapper;
      mapper->SetInputData(solid);
      auto actor = vtkSmartPointer<vtkActor>::New();
      actor->SetMapper(mapper);
      renderer->AddActor(actor);
      actors.push_back(actor);
    }
    for (auto& actor : actors)
    {
      renderer->RemoveActor(actor);
    }
  }
  state.SetComplexityN(n);
}

// Display positions of the middles of a few solids, the same for both
// pickers; the camera is moved closer first so a tube is several pixels wide.
std::vector<std::pair<int, int>> PickPixels(Window& window, int solids)
{
  window.Renderer->GetActiveCamera()->Zoom(3.0);
  window.Frame();
  auto tube = Tube();
  std::mt19937 random(11);
  std::vector<std::pair<int, int>> pixels;
  while (pixels.size() < 64)
  {
    double bounds[6];
    Solid(tube, static_cast<int>(random() % solids))->GetBounds(bounds);
    window.Renderer->SetWorldPoint(0.5 * (bounds[0] + bounds[1]), 0.5 * (bounds[2] + bounds[3]),
      0.5 * (bounds[4] + bounds[5]), 1.0);
    window.Renderer->WorldToDisplay();
    const double* d = window.Renderer->GetDisplayPoint();
    if (d[0] >= 0 && d[0] < 1000 && d[1] >= 0 && d[1] < 700)
    {
      pixels.emplace_back(static_cast<int>(d[0]), static_cast<int>(d[1]));
    }
  }
  return pixels;
}

void SpeedyMapperPick(benchmark::State& state)
{
  const int n = static_cast<int>(state.range(0));
  SpeedyScene scene(n);
  Window& window = Window::Shared();
  const auto pixels = PickPixels(window, n);
  size_t next = 0;
  int hits = 0;
  for (auto _ : state)
  {
    const auto& p = pixels[next++ % pixels.size()];
    hits += scene.Mapper->PickInput(p.first, p.second, window.Renderer) != nullptr;
  }
  state.counters["hit share"] = static_cast<double>(hits) / state.iterations();
}

void CellPickerOnAppended(benchmark::State& state)
{
  const int n = static_cast<int>(state.range(0));
  AppendedScene scene(n);
  Window& window = Window::Shared();
  vtkNew<vtkCellPicker> picker;
  picker->SetTolerance(0.0005);
  const auto pixels = PickPixels(window, n);
  size_t next = 0;
  int hits = 0;
  for (auto _ : state)
  {
    const auto& p = pixels[next++ % pixels.size()];
    hits += picker->Pick(p.first, p.second, 0.0, window.Renderer);
  }
  state.counters["hit share"] = static_cast<double>(hits) / state.iterations();
}
}

BENCHMARK_TEMPLATE(Frame, SpeedyScene)->Arg(1000)->Arg(5000)->Arg(20000)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(Frame, SpeedyScenePerSolid)->Arg(1000)->Arg(5000)->Arg(20000)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(FirstFrame, SpeedyScene)->Arg(5000)->Arg(20000)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(FirstFrame, SpeedyScenePerSolid)->Arg(5000)->Arg(20000)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(Frame, ActorPerSolidScene)->Arg(1000)->Arg(5000)->Arg(20000)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(Frame, AppendedScene)->Arg(1000)->Arg(5000)->Arg(20000)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(AddThenRemoveOneByOne)->RangeMultiplier(2)->Range(1250, 20000)->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond);
BENCHMARK(AddThenRemoveActors)->RangeMultiplier(2)->Range(1250, 10000)->Complexity()->Unit(benchmark::kMillisecond);
BENCHMARK(SpeedyMapperPick)->Arg(5000)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(CellPickerOnAppended)->Arg(5000)->UseRealTime()->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
  vkfFrameMemory::KeepBetweenFrames();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv))
  {
    return 1;
  }
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
