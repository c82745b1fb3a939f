// The main window's jobs on a 50 m x 20 m facade of the braced bay module
// (solves without their pause), each against its work alone: the analysis
// from the command to result mode against the facade's RunAnalysis; the
// displaced shape on, one scale step up, the M33 diagram and the load
// diagram (each shown) against their builders plus one render of the
// bar-model view. A render counts as the user sees it: the render window's
// render and the repaint that puts it on the screen.
// The machine is shared: every window row also runs its yardstick once per
// iteration, outside its timing, and reports the median of the iterations'
// ratios (counter x_alone; alone_ms the yardstick's mean), each pair run
// back to back under the same load. While the analysis
// runs, a 10 ms timer of the GUI thread records its longest gap between
// ticks (counter max_gap_ms): the progress dialog keeps updating while the
// solver works. The repaint that shows result mode afterwards (the dock, the
// main view's new size, the bar-model view) is timed apart (repaint_ms).
// Run under an X display (scripts/with-display.sh).
#include "app/vkiMainWindow.h"
#include "app/vkiMainWindowForm.h"

#include "IskeleKurucu.h"
#include "OlcutOrani.h"

#include "analysis/KuvvetDiyagramlari.h"
#include "analysis/vkiCozum.h"
#include "analysis/vkiYukCesiti.h"
#include "scaffold/CubukModeli/vkiCubukModelCizimi.h"
#include "scaffold/Zelvor/Cephe/vkiZelvorCephe.h"
#include "scaffold/Zelvor/Cephe/vkiZelvorCepheler.h"
#include "scaffold/Zelvor/Modul/VarsayilanKatalog.h"
#include "views/vkiZelvorCubukModelEkrani.h"

#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QPushButton>
#include <QSurfaceFormat>
#include <QTest>
#include <QTimer>

#include <vtkPolyData.h>
#include <vtkPolyDataMapper.h>
#include <vtkRenderWindow.h>
#include <vtkSmartPointer.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace
{
struct Ortam
{
  std::unique_ptr<vkiMainWindow> W;
  vkiZelvorCephe* Cephe = nullptr;

  Ortam()
  {
    vkiCozum::SetVarsayilanBeklemeSuresi(0);
    this->W = std::make_unique<vkiMainWindow>();
    this->W->resize(1200, 800);
    this->W->show();
    (void)QTest::qWaitForWindowExposed(this->W.get());
    vkiZelvorCepheler* plan = gCepheler();
    plan->Clear();
    plan->AddOutlineSegment(0, 0, 5000, 0, 0);
    plan->AddOutlineSegment(5000, 0, 5000, 1000, 0);
    plan->SetBuildingHeight(2000);
    plan->GenerateFacades();
    this->Cephe = plan->GetFacades().front();
    IskeleKurucu k;
    k.CaprazliBolmeler(5000, 2000);
    for (auto& e : k.Elemanlar)
    {
      this->Cephe->AddElement(e.release());
    }
    k.Elemanlar.clear();
    k.Katilar.clear();
    this->Cephe->AttachElements();
    this->W->GetAnalizEdilecekCepheler() = { this->Cephe };
  }
  ~Ortam()
  {
    this->W->ForgetResults();
    gCepheler()->Clear();
  }
  Ui::vkiMainWindow* U() const { return this->W->GetUi(); }
  void SonucKipi()
  {
    if (!this->W->GetSonuclarHazir())
    {
      this->W->AnalizFunc();
    }
  }
  // One render of the bar-model view, on the screen.
  void Ciz()
  {
    this->U()->BarWindow->renderWindow()->Render();
    QCoreApplication::processEvents();
  }
};

double Sure(const std::function<void()>& f)
{
  QElapsedTimer saat;
  saat.start();
  f();
  return static_cast<double>(saat.nsecsElapsed()) / 1e6;
}

// The facade's analysis alone, from an edited facade to its result meshes.
void YalnizAnaliz(Ortam& o)
{
  o.Cephe->Modified();
  benchmark::DoNotOptimize(o.Cephe->RunAnalysis());
}

// The displaced shape alone at the window's scale: a copy of the frame
// displaced, shown instead of the frame, one render; the frame back after.
void YalnizSekil(Ortam& o)
{
  vkiZelvorCephe* c = o.W->GetGosterilenCephe();
  const int id = c->GetYukCesitleri()->GetIdByAdi(o.U()->DeplasmanYTipiComBox->currentText());
  const double olcek = o.W->GetDeplasmanOlcegi() > 0 ? o.W->GetDeplasmanOlcegi() : o.W->GetDeplasmanOlcekTabani();
  vtkPolyDataMapper* mapper = o.W->GetCubukMapper();
  vtkSmartPointer<vtkDataObject> onceki = mapper->GetInputDataObject(0, 0);
  vtkSmartPointer<vtkPolyData> kopya = vtkSmartPointer<vtkPolyData>::New();
  kopya->DeepCopy(c->GetDisplacedShape());
  UpdateDeformeNoktalar(id, olcek, -1, 0, kopya, c->GetResultNodes());
  mapper->SetInputData(kopya);
  o.Ciz();
  mapper->SetInputDataObject(onceki);
}

void YalnizM33(Ortam& o)
{
  vkiZelvorCephe* c = o.W->GetGosterilenCephe();
  o.W->GetDiyagramPolyData()->ShallowCopy(KuvvetDiyagramiVerisi(0, QStringLiteral("M33"),
    o.U()->CarpanSpinBox->value() * 100, c->GetYukCesitleri(), c->GetResultBars().Values()));
  o.Ciz();
}

void YalnizYuk(Ortam& o)
{
  vkiZelvorCephe* c = o.W->GetGosterilenCephe();
  o.W->GetYukPolyData()->ShallowCopy(YukDiyagramiVerisi(0, c->GetYukCesitleri(), c->GetResultBars().Values(),
    c->GetResultNodes(), o.U()->CarpanSpinBoxY->value() * 100));
  o.Ciz();
}

// Made on first use, destroyed before the application object.
std::unique_ptr<Ortam> gOrtam;
Ortam& O()
{
  if (!gOrtam)
  {
    gOrtam = std::make_unique<Ortam>();
  }
  return *gOrtam;
}

void RunAnalysis_Alone(benchmark::State& state)
{
  Ortam& o = O();
  o.W->ForgetResults();
  for (auto _ : state)
  {
    YalnizAnaliz(o);
  }
}

void Analysis_Command(benchmark::State& state)
{
  Ortam& o = O();
  double enBuyuk = 0;
  QElapsedTimer saat;
  QTimer tik;
  QObject::connect(&tik, &QTimer::timeout, [&]() {
    enBuyuk = std::max(enBuyuk, static_cast<double>(saat.nsecsElapsed()) / 1e6);
    saat.restart();
  });
  OlcutOrani oran;
  double cizim = 0;
  for (auto _ : state)
  {
    state.PauseTiming();
    if (o.W->GetSonuclarHazir())
    {
      o.U()->action_Kilidi_Ac->trigger();
    }
    // The unlock's repaint belongs to the unlock.
    QCoreApplication::processEvents();
    const double olcut = Sure([&]() { YalnizAnaliz(o); });
    o.Cephe->Modified();
    saat.start();
    tik.start(10);
    state.ResumeTiming();
    const double pencere = Sure([&]() { o.U()->action_Analiz_Et->trigger(); });
    oran.Cift(pencere, olcut);
    state.PauseTiming();
    tik.stop();
    cizim += Sure([]() { QCoreApplication::processEvents(); });
    if (!o.W->GetSonuclarHazir())
    {
      state.SkipWithError("no result mode");
    }
    state.ResumeTiming();
  }
  state.counters["max_gap_ms"] = enBuyuk;
  state.counters["repaint_ms"] = benchmark::Counter(cizim, benchmark::Counter::kAvgIterations);
  oran.Yaz(state, "x_alone", "alone_ms");
}

// The result panel on the facade, each run's trailing repaints done.
void SonucPaneli(Ortam& o)
{
  o.SonucKipi();
  QCoreApplication::processEvents();
}

// The displaced shape switched on (off again outside the timing).
void Shape_On(benchmark::State& state)
{
  Ortam& o = O();
  SonucPaneli(o);
  OlcutOrani oran;
  for (auto _ : state)
  {
    const double pencere = Sure([&]() {
      o.U()->DeplasmanGBox->setChecked(true);
      QCoreApplication::processEvents();
    });
    state.PauseTiming();
    oran.Cift(pencere, Sure([&]() { YalnizSekil(o); }));
    o.U()->DeplasmanGBox->setChecked(false);
    QCoreApplication::processEvents();
    state.ResumeTiming();
  }
  oran.Yaz(state, "x_alone", "alone_ms");
}

void Shape_StepUp(benchmark::State& state)
{
  Ortam& o = O();
  SonucPaneli(o);
  o.U()->DeplasmanGBox->setChecked(true);
  QCoreApplication::processEvents();
  OlcutOrani oran;
  for (auto _ : state)
  {
    const double pencere = Sure([&]() {
      o.U()->OlcekArtiButton->click();
      QCoreApplication::processEvents();
    });
    state.PauseTiming();
    oran.Cift(pencere, Sure([&]() { YalnizSekil(o); }));
    state.ResumeTiming();
  }
  o.U()->DeplasmanGBox->setChecked(false);
  oran.Yaz(state, "x_alone", "alone_ms");
}

void Shape_BuilderAlone(benchmark::State& state)
{
  Ortam& o = O();
  SonucPaneli(o);
  for (auto _ : state)
  {
    YalnizSekil(o);
  }
}

// A diagram shown, its factor changed between 2 and 4.
void Diyagram(benchmark::State& state, QGroupBox* kutu, QDoubleSpinBox* carpan, void (*olcut)(Ortam&))
{
  Ortam& o = O();
  SonucPaneli(o);
  kutu->setChecked(true);
  QMetaObject::invokeMethod(kutu, "clicked", Q_ARG(bool, true));
  QCoreApplication::processEvents();
  OlcutOrani oran;
  for (auto _ : state)
  {
    const double pencere = Sure([&]() {
      carpan->setValue(carpan->value() == 2 ? 4 : 2);
      QCoreApplication::processEvents();
    });
    state.PauseTiming();
    oran.Cift(pencere, Sure([&]() { olcut(o); }));
    state.ResumeTiming();
  }
  kutu->setChecked(false);
  QMetaObject::invokeMethod(kutu, "clicked", Q_ARG(bool, false));
  oran.Yaz(state, "x_alone", "alone_ms");
}

void M33Diagram(benchmark::State& state)
{
  Ortam& o = O();
  o.U()->ReaksiyonTipiCBox->setCurrentText(QStringLiteral("M33"));
  Diyagram(state, o.U()->ReaksiyonDiagramGBox, o.U()->CarpanSpinBox, YalnizM33);
}

void M33Diagram_BuilderAlone(benchmark::State& state)
{
  Ortam& o = O();
  SonucPaneli(o);
  for (auto _ : state)
  {
    YalnizM33(o);
  }
}

void LoadDiagram(benchmark::State& state)
{
  Ortam& o = O();
  Diyagram(state, o.U()->YukGbox, o.U()->CarpanSpinBoxY, YalnizYuk);
}

void LoadDiagram_BuilderAlone(benchmark::State& state)
{
  Ortam& o = O();
  SonucPaneli(o);
  for (auto _ : state)
  {
    YalnizYuk(o);
  }
}
}

int main(int argc, char** argv)
{
  QSurfaceFormat::setDefaultFormat(QVTKOpenGLNativeWidget::defaultFormat());
  QApplication app(argc, argv);
  for (auto [ad, f] : { std::pair{ "RunAnalysis_Alone", RunAnalysis_Alone },
         std::pair{ "Analysis_Command", Analysis_Command }, std::pair{ "Shape_BuilderAlone", Shape_BuilderAlone },
         std::pair{ "Shape_On", Shape_On }, std::pair{ "Shape_StepUp", Shape_StepUp },
         std::pair{ "M33Diagram_BuilderAlone", M33Diagram_BuilderAlone }, std::pair{ "M33Diagram", M33Diagram },
         std::pair{ "LoadDiagram_BuilderAlone", LoadDiagram_BuilderAlone }, std::pair{ "LoadDiagram", LoadDiagram } })
  {
    benchmark::RegisterBenchmark(ad, f)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  gOrtam.reset();
  return 0;
}
