// OK of the facade scaffold dialog up to the placed modules, on facades of
// 20 m, 50 m and 100 m, 20 m high, with the full bay module. Yardstick in
// the same run: PlaceModules and FlushPendingAdds alone on the same facade.
// DialogOk is what the dialog adds: building its form, reading the inputs,
// the change test and the choice applied to the facade. DialogOkToRenderedView
// is the whole command of the main view's facade menu: the modal dialog
// answered OK, the placement, the solids built before the draw, the flush,
// the bounds, the camera and the renders. Needs a display (run through
// scripts/with-display.sh).
#include "../tests/scaffold/Zelvor/Modul/OrnekModul.h"

#include "toolkit/Core/Vtk/vkfSpeedyPolyDataMapper.h"
#include "scaffold/Zelvor/Cephe/vkiCepheSahibi.h"
#include "scaffold/Zelvor/Cephe/vkiZelvorCephe.h"
#include "scaffold/Zelvor/Modul/VarsayilanKatalog.h"
#include "scaffold/Eleman/vkiElemanTaban.h"
#include "scaffold/Eleman/vkiKatiInsasi.h"
#include "scaffold/Zelvor/Cephe/vkiZelvorCepheler.h"
#include "views/vkfZelvorAnaEkrani.h"
#include "views/CepheDialogKurallari.h"
#include "views/vkiCepheDialogGui.h"
#include "PlanHatti.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QSurfaceFormat>
#include <QTimer>
#include <QVTKOpenGLNativeWidget.h>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QPushButton>
#include <benchmark/benchmark.h>
#include <vtkActor.h>
#include <vtkCamera.h>
#include <vtkGenericOpenGLRenderWindow.h>
#include <vtkPolyDataMapper.h>
#include <vtkRenderer.h>
#include <vtkSmartPointer.h>

namespace
{
struct Bina : vkiCepheSahibi
{
  double GetBuildingHeight() const override { return 2000.0; }
};

/// Anchors every second row, and as many modules as fit up and along.
void Settle(vkiZelvorCephe* cephe)
{
  cephe->SetWallDistance(20);
  cephe->SetAnchorStep(2);
  int up = 0;
  int along = 0;
  cephe->GetModuleCounts(up, along);
  cephe->SetRowCount(up);
  cephe->SetColumnCount(along);
}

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
    Settle(this->Cephe);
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
    ApplyChoice(*f.Cephe, dialog.GetChoice()); // what the command does with it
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

// The second yardstick: the placement with the element solids built on
// all cores as the main window's mapper builds them before a draw, then
// the flush; what the rendered command adds beyond it is the window's own
// part (dialog, bounds, camera, renders).
void PlaceModulesAndSolids(benchmark::State& state)
{
  Facade f(100.0 * state.range(0));
  std::vector<vkfSpeedyPolyData*> solids;
  for (auto _ : state)
  {
    state.PauseTiming();
    f.Cephe->ClearElements(false);
    state.ResumeTiming();
    f.Cephe->PlaceModules();
    solids.clear();
    for (vkiElemanTaban* e : f.Cephe->GetElements())
    {
      solids.push_back(e->GetSolid());
    }
    vkiKatiInsasi::UpdateOwners(solids);
    f.Mapper->FlushPendingAdds();
  }
  state.counters["elements"] = f.Cephe->GetElements().size();
}
BENCHMARK(PlaceModulesAndSolids)->Apply(Lengths)->UseRealTime();

/// The main view as the main window sets it up (outline, elements drawn by
/// one many-mesh mapper whose solids are built on all cores before each
/// draw) over a building of the given length, 20 m high, with the facade
/// along its front chosen by a right-click on its wall.
struct MainView
{
  explicit MainView(double length)
  {
    ResetGlobalProjectDefaults();
    InitGlobalProjectDefaults();
    OrnekModul::Kur(gModul());
    this->Elements->SetOwnerBatchUpdate(&vkiKatiInsasi::UpdateOwners);
    vkiZelvorCepheler* c = gCepheler();
    c->Clear();
    c->SetMapper(this->Elements);
    c->SetBuildingHeight(2000);
    PlanHattiEkle(c, { { 0, 0 }, { length, 0 }, { length, 600 }, { 0, 600 }, { 0, 0 } });
    c->GenerateFacades();
    this->Outline->SetInputData(c->BuildOutlineActor());
    const double a[2] = { 0, 0 }, b[2] = { length, 0 };
    this->Cephe = c->FindFacade(a, b);
    Settle(this->Cephe);

    this->OutlineActor->SetMapper(this->Outline);
    this->ElementActor->SetMapper(this->Elements);
    this->Renderer->AddActor(this->OutlineActor);
    this->Renderer->AddActor(this->ElementActor);
    this->Renderer->SetBackground(1, 1, 1);
    this->View.resize(800, 600);
    this->View.InstallInteractorStyle();
    this->View.SetOutlineMapper(this->Outline);
    this->View.SetSpeedyMapper(this->Elements);
    this->View.renderWindow()->AddRenderer(this->Renderer);
    vtkCamera* camera = this->Renderer->GetActiveCamera();
    camera->SetFocalPoint(length / 2, 0, 1000);
    camera->SetPosition(length / 2, -4 * length, 1000);
    camera->SetViewUp(0, 0, 1);
    this->Renderer->ResetCamera();
    this->View.show();
    QApplication::processEvents();
    this->View.RenderView();

    // A right-click on the wall, the menu closed: the facade is the view's
    // reference facade from now on.
    this->Renderer->SetWorldPoint(length / 2, 0, 1000, 1.0);
    this->Renderer->WorldToDisplay();
    const double* d = this->Renderer->GetDisplayPoint();
    const QPoint at(static_cast<int>(d[0] + 0.5), this->View.height() - 1 - static_cast<int>(d[1] + 0.5));
    QMouseEvent press(QEvent::MouseButtonPress, at, Qt::RightButton, Qt::RightButton, Qt::NoModifier);
    QApplication::sendEvent(&this->View, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, Qt::RightButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&this->View, &release);
    CloseNextPopup();
    QContextMenuEvent menu(QContextMenuEvent::Mouse, at, this->View.mapToGlobal(at));
    QApplication::sendEvent(&this->View, &menu);
  }
  ~MainView()
  {
    gCepheler()->Clear();
    gCepheler()->SetMapper(nullptr);
    ResetGlobalProjectDefaults();
  }

  static void CloseNextPopup()
  {
    QTimer::singleShot(0, []() {
      if (QWidget* w = QApplication::activePopupWidget())
      {
        w->close();
      }
      else
      {
        CloseNextPopup();
      }
    });
  }

  /// The facade menu's "Cephe Zelvor Ayarları" with the dialog answered OK
  /// as soon as it is up (the macro box counts as a change).
  void Command()
  {
    QTimer::singleShot(0, []() { AnswerOk(); });
    this->View.GetAction(AnaEkranKomutu::CepheZelvorAyarlari)->trigger();
  }
  static void AnswerOk()
  {
    auto* dialog = qobject_cast<vkiCepheDialogGui*>(QApplication::activeModalWidget());
    if (!dialog)
    {
      QTimer::singleShot(0, []() { AnswerOk(); });
      return;
    }
    dialog->findChild<QGroupBox*>("MakroOzellikleriGbox")->setChecked(true);
    dialog->findChild<QDialogButtonBox*>("buttonBox")->button(QDialogButtonBox::Ok)->click();
  }

  vkiZelvorCephe* Cephe = nullptr;
  vtkNew<vtkPolyDataMapper> Outline;
  vtkNew<vtkActor> OutlineActor;
  vtkNew<vkfSpeedyPolyDataMapper> Elements;
  vtkNew<vtkActor> ElementActor;
  vtkNew<vtkRenderer> Renderer;
  vkfZelvorAnaEkrani View;
};

void DialogOkToRenderedView(benchmark::State& state)
{
  MainView v(100.0 * state.range(0));
  if (v.View.GetReferenceFacade() != v.Cephe)
  {
    state.SkipWithError("the right-click did not choose the facade");
    return;
  }
  for (auto _ : state)
  {
    state.PauseTiming();
    v.Cephe->ClearElements(false);
    v.Elements->UpdateInputs();
    state.ResumeTiming();
    v.Command();
  }
  state.counters["elements"] = v.Cephe->GetElements().size();
}
// Solids and the software renderer's draw run on several threads: wall time.
BENCHMARK(DialogOkToRenderedView)->Apply(Lengths)->UseRealTime();
}

int main(int argc, char** argv)
{
  QSurfaceFormat::setDefaultFormat(QVTKOpenGLNativeWidget::defaultFormat());
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
