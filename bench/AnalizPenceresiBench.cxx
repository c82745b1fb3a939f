// The main window's jobs on a 50 m x 20 m facade of the braced bay module
// (solves without their pause), each against its work alone in the same run:
// the analysis from the command to result mode against the facade's
// RunAnalysis; the displaced shape on, one scale step up, the M33 diagram
// and the load diagram against their builders plus one render of the
// bar-model view. While the analysis runs, a 10 ms timer of the GUI thread
// records its longest gap between ticks (counter max_gap_ms): the progress
// dialog keeps updating while the solver works.
// Run under an X display (scripts/with-display.sh).
#include "app/vkiMainWindow.h"
#include "app/vkiMainWindowForm.h"

#include "IskeleKurucu.h"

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
#include <vtkRenderWindow.h>
#include <vtkSmartPointer.h>

#include <algorithm>
#include <memory>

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
  void Ciz() { this->U()->BarWindow->renderWindow()->Render(); }
};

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
    o.Cephe->Modified();
    benchmark::DoNotOptimize(o.Cephe->RunAnalysis());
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
  for (auto _ : state)
  {
    state.PauseTiming();
    if (o.W->GetSonuclarHazir())
    {
      o.U()->action_Kilidi_Ac->trigger();
    }
    o.Cephe->Modified();
    saat.start();
    tik.start(10);
    state.ResumeTiming();
    o.U()->action_Analiz_Et->trigger();
    state.PauseTiming();
    tik.stop();
    if (!o.W->GetSonuclarHazir())
    {
      state.SkipWithError("no result mode");
    }
    state.ResumeTiming();
  }
  state.counters["max_gap_ms"] = enBuyuk;
}

// The displaced shape switched on (off again outside the timing).
void Shape_On(benchmark::State& state)
{
  Ortam& o = O();
  o.SonucKipi();
  for (auto _ : state)
  {
    o.U()->DeplasmanGBox->setChecked(true);
    state.PauseTiming();
    o.U()->DeplasmanGBox->setChecked(false);
    state.ResumeTiming();
  }
}

void Shape_StepUp(benchmark::State& state)
{
  Ortam& o = O();
  o.SonucKipi();
  o.U()->DeplasmanGBox->setChecked(true);
  for (auto _ : state)
  {
    o.U()->OlcekArtiButton->click();
  }
  o.U()->DeplasmanGBox->setChecked(false);
}

// Yardstick of both shape runs: a copy of the frame displaced, one render.
void Shape_BuilderAlone(benchmark::State& state)
{
  Ortam& o = O();
  o.SonucKipi();
  vkiZelvorCephe* c = o.W->GetGosterilenCephe();
  for (auto _ : state)
  {
    vtkSmartPointer<vtkPolyData> kopya = vtkSmartPointer<vtkPolyData>::New();
    kopya->DeepCopy(c->GetDisplacedShape());
    UpdateDeformeNoktalar(0, 100, -1, 0, kopya, c->GetResultNodes());
    o.Ciz();
  }
}

void M33Diagram(benchmark::State& state)
{
  Ortam& o = O();
  o.SonucKipi();
  o.U()->ReaksiyonTipiCBox->setCurrentText(QStringLiteral("M33"));
  double carpan = 2;
  for (auto _ : state)
  {
    carpan = carpan == 2 ? 4 : 2;
    o.U()->CarpanSpinBox->setValue(carpan);
  }
}

void M33Diagram_BuilderAlone(benchmark::State& state)
{
  Ortam& o = O();
  o.SonucKipi();
  vkiZelvorCephe* c = o.W->GetGosterilenCephe();
  const std::vector<vkiCubuk*> cubuklar = c->GetResultBars().Values();
  for (auto _ : state)
  {
    o.W->GetDiyagramPolyData()->ShallowCopy(
      KuvvetDiyagramiVerisi(0, QStringLiteral("M33"), 200, c->GetYukCesitleri(), cubuklar));
    o.Ciz();
  }
}

void LoadDiagram(benchmark::State& state)
{
  Ortam& o = O();
  o.SonucKipi();
  double carpan = 2;
  for (auto _ : state)
  {
    carpan = carpan == 2 ? 4 : 2;
    o.U()->CarpanSpinBoxY->setValue(carpan);
  }
}

void LoadDiagram_BuilderAlone(benchmark::State& state)
{
  Ortam& o = O();
  o.SonucKipi();
  vkiZelvorCephe* c = o.W->GetGosterilenCephe();
  const std::vector<vkiCubuk*> cubuklar = c->GetResultBars().Values();
  for (auto _ : state)
  {
    o.W->GetYukPolyData()->ShallowCopy(
      YukDiyagramiVerisi(0, c->GetYukCesitleri(), cubuklar, c->GetResultNodes(), 200));
    o.Ciz();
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
    benchmark::RegisterBenchmark(ad, f)->Unit(benchmark::kMillisecond)->MinTime(2.0);
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  gOrtam.reset();
  return 0;
}
