// The progress dialog's close, as the X server shows it, against a plain
// dialog's in the same run:
// - Close_AfterShownJob: from the end of a job whose dialog is on the
//   screen to RunJob returned and the dialog gone from the screen; the
//   yardstick hides a plain dialog on the screen, until it is gone.
// - Close_ImmediateJob: RunJob of a job that returns at once, until its
//   dialog is gone from the screen; the yardstick runs a plain dialog's
//   modal loop ended by a queued reject, until it is gone.
// Each iteration runs the pair back to back under the same load; the time
// is the dialog's, the counters x_plain (the median of the pairs' ratios),
// plain_ms (the yardstick's mean) and max_ms (the dialog's longest).
// Run under an X display (scripts/with-display.sh).
#include "OlcutOrani.h"
#include "XSunucusu.h"

#include "app/vkfProcessDialog.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDialog>
#include <QMainWindow>
#include <QMetaObject>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace
{
using Saat = std::chrono::steady_clock;

double Ms(Saat::time_point bas, Saat::time_point son)
{
  return std::chrono::duration<double, std::milli>(son - bas).count();
}

struct Ortam
{
  XSunucusu X;
  QMainWindow Sahibi;

  Ortam()
  {
    this->Sahibi.resize(400, 300);
    this->Sahibi.show();
    (void)QTest::qWaitForWindowExposed(&this->Sahibi);
    // The first dialog of the process loads what every later one reuses
    // (style, fonts, its kind of X window).
    vkfProcessDialog ilk(&this->Sahibi);
    ilk.RunJob([]() {});
  }

  // Until the X server no longer maps the window; the moment it saw that.
  Saat::time_point Gidene(const QWidget& w) const
  {
    while (this->X.IsViewable(w))
    {
      QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    }
    return Saat::now();
  }
};

// The pairs of one benchmark: the dialog's times and the yardstick's.
struct Ciftler
{
  OlcutOrani Oran;
  double EnUzun = 0;

  void Ekle(benchmark::State& state, double dialog, double olcut)
  {
    state.SetIterationTime(dialog / 1000);
    this->EnUzun = std::max(this->EnUzun, dialog);
    this->Oran.Cift(dialog, olcut);
  }
  void Yaz(benchmark::State& state)
  {
    this->Oran.Yaz(state, "x_plain", "plain_ms");
    state.counters["max_ms"] = this->EnUzun;
  }
};

// A plain dialog on the screen, hidden: from the hide to gone.
double DuzGizleme(Ortam& o)
{
  QDialog d(&o.Sahibi);
  d.show();
  (void)QTest::qWaitFor([&]() { return o.X.IsViewable(d); });
  const Saat::time_point bas = Saat::now();
  d.hide();
  return Ms(bas, o.Gidene(d));
}

// A plain dialog's modal loop ended by a queued reject: from the exec to
// gone.
double DuzDongu(Ortam& o)
{
  QDialog d(&o.Sahibi);
  const Saat::time_point bas = Saat::now();
  QMetaObject::invokeMethod(&d, &QDialog::reject, Qt::QueuedConnection);
  d.exec();
  return Ms(bas, o.Gidene(d));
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

void Close_AfterShownJob(benchmark::State& state)
{
  Ortam& o = O();
  Ciftler c;
  for (auto _ : state)
  {
    vkfProcessDialog dialog(&o.Sahibi);
    std::mutex kilit;
    std::condition_variable degisti;
    bool ekranda = false;
    Saat::time_point bitis;
    QTimer gozcu;
    QObject::connect(&gozcu, &QTimer::timeout, [&]() {
      if (dialog.isVisible() && o.X.IsViewable(dialog))
      {
        const std::lock_guard<std::mutex> k(kilit);
        ekranda = true;
        degisti.notify_all();
      }
    });
    gozcu.start(1);
    dialog.RunJob([&]() {
      std::unique_lock<std::mutex> k(kilit);
      degisti.wait(k, [&]() { return ekranda; });
      bitis = Saat::now();
    });
    gozcu.stop();
    const double kapanis = Ms(bitis, o.Gidene(dialog));
    c.Ekle(state, kapanis, DuzGizleme(o));
  }
  c.Yaz(state);
}

void Close_ImmediateJob(benchmark::State& state)
{
  Ortam& o = O();
  Ciftler c;
  for (auto _ : state)
  {
    vkfProcessDialog dialog(&o.Sahibi);
    const Saat::time_point bas = Saat::now();
    dialog.RunJob([]() {});
    const double kapanis = Ms(bas, o.Gidene(dialog));
    c.Ekle(state, kapanis, DuzDongu(o));
  }
  c.Yaz(state);
}
}

int main(int argc, char** argv)
{
  QApplication app(argc, argv);
  for (auto [ad, f] : { std::pair{ "Close_AfterShownJob", Close_AfterShownJob },
         std::pair{ "Close_ImmediateJob", Close_ImmediateJob } })
  {
    benchmark::RegisterBenchmark(ad, f)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseManualTime();
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  gOrtam.reset();
  return 0;
}
