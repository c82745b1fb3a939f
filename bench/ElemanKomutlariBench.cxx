// The main view's element commands on a 50 m x 20 m facade filled with the
// braced bay module, each with the render it ends in: a column on top of a
// post, a member between two flanges, its deletion, the undo of the deletion
// and its redo. The yardstick is one plain render of the same scene in the
// same run; each command's time is reported against it in all (_x), from
// the answer to its window on (_answered_x) and for its render alone
// (_render_x), with the number of renders it made, and the page faults of
// the step on the view's thread (_faults: memory a frame takes from the
// system again). A render right after an empty modal dialog (dialog_render)
// shows what a window alone costs the next frame. Dialogs are answered
// from a timer as soon as they are up. Run under an X display
// (scripts/with-display.sh).
#include "views/AnaEkranKurallari.h"
#include "views/vkfZelvorAnaEkrani.h"

#include "ArdisikYanitlar.h"
#include "EkranKurulumu.h"
#include "IskeleKurucu.h"

#include "scaffold/Zelvor/Cephe/vkiZelvorCephe.h"
#include "scaffold/Zelvor/Cephe/vkiZelvorCepheler.h"
#include "scaffold/Zelvor/Elemanlar/vkiElemanZelvorFlans.h"
#include "scaffold/Zelvor/Islem/vkfProcessHandler.h"
#include "toolkit/Core/Vtk/vkfSpeedyPolyDataMapper.h"
#include "PlanHatti.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QSurfaceFormat>
#include <QTest>
#include <QTimer>

#include <vtkActor.h>
#include <vtkCallbackCommand.h>
#include <vtkCommand.h>
#include <vtkCamera.h>
#include <vtkNew.h>
#include <vtkPolyDataMapper.h>
#include <vtkRenderWindow.h>
#include <vtkRenderer.h>

#include <algorithm>
#include <functional>
#include <utility>
#include <iterator>
#include <memory>
#include <vector>

#include <sys/resource.h>

namespace
{
const double Uzunluk = 5000, Yukseklik = 2000;

/// The view on one facade of the outline that holds the whole scaffold,
/// with an undo history, as the main window sets it up.
struct Sahne
{
  IskeleKurucu K;
  vkfZelvorAnaEkrani Ekran; // takes the catalogue first
  std::unique_ptr<vkfProcessHandler> Gecmis = std::make_unique<vkfProcessHandler>();
  vkfSpeedyPolyDataMapper* Mapper = vkfSpeedyPolyDataMapper::New();
  vtkNew<vtkRenderer> Renderer;
  vtkNew<vtkActor> ElemanActor;
  vtkNew<vtkPolyDataMapper> PlanMapper;
  vkiZelvorCephe* Cephe = nullptr;
  size_t Sayi = 0;
  vkiElemanTaban* UstKolon = nullptr; // the post the columns go on
  vkiElemanTaban* Flanslar[2] = { nullptr, nullptr };
  vtkNew<vtkCallbackCommand> CizimSayaci; // counts the view's renders
  /// The view's renders since the command began, and when the last began.
  struct Cizimler
  {
    long Sayi = 0;
    qint64 SonBaslangic = 0;
    QElapsedTimer Saat;
  } Cizim;

  Sahne()
  {
    vkiZelvorCepheler* c = gCepheler();
    c->Clear();
    c->SetMapper(this->Mapper);
    c->SetBuildingHeight(Yukseklik + 1000);
    PlanHattiEkle(c, { { 0, 0 }, { Uzunluk, 0 }, { Uzunluk, 600 }, { 0, 600 }, { 0, 0 } });
    c->GenerateFacades();
    this->PlanMapper->SetInputData(c->BuildOutlineActor());
    const double a[2] = { 0, 0 }, b[2] = { Uzunluk, 0 };
    this->Cephe = c->FindFacade(a, b);

    this->Sayi = this->K.CaprazliBolmeler(Uzunluk, Yukseklik);
    // Two flanges at 150 cm on the first two front posts, and the last
    // front post of the top storey.
    const int n = static_cast<int>(Uzunluk / 200);
    vkiElemanTaban* post[2] = { this->K.Elemanlar[0].get(), this->K.Elemanlar[2].get() };
    for (int k = 0; k < 2; ++k)
    {
      const double* q = post[k]->GetBaslangicNoktasiPtr();
      this->Flanslar[k] =
        this->K.Ekle<vkiElemanZelvorFlans>(this->K.Boru, q[0], q[1], 149.5, q[0], q[1], 150.5, post[k]);
    }
    for (auto& e : this->K.Elemanlar)
    {
      const double* q = e->GetBaslangicNoktasiPtr();
      const double* r = e->GetBitisNoktasiPtr();
      if (q[0] == n * 200.0 && q[1] == 0 && r[0] == q[0] && r[1] == q[1] && r[2] == Yukseklik)
      {
        this->UstKolon = e.get();
      }
    }
    // The facade owns its elements from here on.
    for (auto& e : this->K.Elemanlar)
    {
      this->Mapper->AddInput(e->GetSolid());
      this->Cephe->AddElement(e.release());
    }
    this->K.Elemanlar.clear();
    this->Mapper->FlushPendingAdds();

    this->Gecmis->SetSpeedyMapper(this->Mapper);
    this->Ekran.SetProcessHandler(this->Gecmis.get());
    this->ElemanActor->SetMapper(this->Mapper);
    this->Renderer->AddActor(this->ElemanActor);
    EkraniKur(&this->Ekran, this->PlanMapper, this->Mapper, this->Renderer);
    this->Ekran.show();
    (void)QTest::qWaitForWindowExposed(&this->Ekran);
    // The whole facade from the front and a little above, as the view
    // shows it after "Tümünü Göster".
    const double odak[3] = { Uzunluk / 2, 35, Yukseklik / 2 }, konum[3] = { Uzunluk / 2 - 2000, -8000, Yukseklik };
    KamerayiKur(this->Renderer, odak, konum, Yukseklik);
    this->Renderer->ResetCamera();
    this->CizimSayaci->SetClientData(&this->Cizim);
    this->CizimSayaci->SetCallback([](vtkObject*, unsigned long, void* veri, void*) {
      auto* c = static_cast<Cizimler*>(veri);
      ++c->Sayi;
      c->SonBaslangic = c->Saat.isValid() ? c->Saat.nsecsElapsed() : 0;
    });
    this->Ekran.renderWindow()->AddObserver(vtkCommand::StartEvent, this->CizimSayaci);
    this->Ciz(); // builds every solid
  }
  ~Sahne()
  {
    this->Gecmis.reset(); // drops what it owns first
    this->Ekran.SetProcessHandler(nullptr);
    gCepheler()->Clear();
    gCepheler()->SetMapper(nullptr);
    this->Mapper->Delete();
  }

  void Ciz()
  {
    this->Ekran.RenderView();
    this->Ekran.renderWindow()->WaitForCompletion();
  }

  /// Runs the command on the selection, its windows answered in turn, and
  /// waits for its render; returns the milliseconds it took in all and
  /// from the last window's answer on.
  double SonCizim = 0; ///< the milliseconds of the last command's render
  std::pair<double, double> Calistir(AnaEkranKomutu komut, QVector<vkiElemanTaban*> secili, QList<Yanit> yanitlar)
  {
    this->Ekran.ResetSelection();
    for (vkiElemanTaban* e : secili)
    {
      this->Ekran.SelectElement(e);
    }
    QElapsedTimer& t = this->Cizim.Saat;
    qint64 yanitlandi = 0;
    for (Yanit& y : yanitlar)
    {
      y = [y, &t, &yanitlandi](QWidget* w) {
        y(w);
        yanitlandi = t.nsecsElapsed();
      };
    }
    this->Cizim.Sayi = 0;
    this->Cizim.SonBaslangic = 0;
    t.start();
    QPointer<QTimer> pencereler = SiraylaYanitla(yanitlar);
    pencereler->setInterval(0); // answered as soon as a window is up, not on a 10 ms tick
    this->Ekran.GetAction(komut)->trigger();
    this->Ekran.renderWindow()->WaitForCompletion();
    const qint64 son = t.nsecsElapsed();
    delete pencereler.data();
    this->SonCizim = (son - this->Cizim.SonBaslangic) / 1e6;
    return { son / 1e6, (son - yanitlandi) / 1e6 };
  }
  double Sure(const std::function<void()>& is)
  {
    QElapsedTimer t;
    t.start();
    is();
    this->Ekran.renderWindow()->WaitForCompletion();
    return t.nsecsElapsed() / 1e6;
  }
};

/// Minor page faults of the calling thread so far.
long SayfaHatalari()
{
  rusage r{};
  getrusage(RUSAGE_THREAD, &r);
  return r.ru_minflt;
}

const char* const Adlar[] = { "render", "column", "member", "delete", "undo", "redo", "dialog_render" };
const int Pencereli = 3; // the first commands after the render that ask through a window

// One round of the edits, each timed with its render, and a plain render
// of the same scene; the counters give each step's mean time and its ratio
// to the plain render.
void ElementCommands(benchmark::State& state)
{
  Sahne s;
  const size_t adimlar = std::size(Adlar);
  std::vector<double> toplam(adimlar), yanittanSonra(adimlar); // in all; from the last window's answer on
  std::vector<long> cizim(adimlar);          // renders
  std::vector<double> cizimSuresi(adimlar);  // the last render's milliseconds
  std::vector<long> hatalar(adimlar);        // page faults
  long hataBasi = 0;
  auto basla = [&] { hataBasi = SayfaHatalari(); };
  auto bitti = [&](int i) { hatalar[i] += SayfaHatalari() - hataBasi; };
  auto ekle = [&](int i, std::pair<double, double> sure) {
    bitti(i);
    toplam[i] += sure.first;
    cizim[i] += s.Cizim.Sayi;
    cizimSuresi[i] += s.SonCizim;
    yanittanSonra[i] += sure.second;
  };
  QString profil = QString::fromUtf8("Ø48X3");
  for (auto _ : state)
  {
    basla();
    toplam[0] += s.Sure([&] { s.Ciz(); });
    bitti(0);
    basla();
    ekle(1, s.Calistir(AnaEkranKomutu::KolonEkle, { s.UstKolon }, { Sayi(200) }));
    const int n = static_cast<int>(s.Cephe->GetElements().size());
    s.UstKolon = s.Cephe->GetElements().back(); // the next column goes on this one
    basla();
    ekle(2, s.Calistir(AnaEkranKomutu::IkiFlansSecili, { s.Flanslar[0], s.Flanslar[1] }, { Metin(profil) }));
    if (static_cast<int>(s.Cephe->GetElements().size()) != n + 1)
    {
      state.SkipWithError("no member was added between the flanges");
      break;
    }
    vkiElemanTaban* uye = s.Cephe->GetElements().back();
    basla();
    ekle(3, s.Calistir(AnaEkranKomutu::ElemanlariSil, { uye }, { Tus(QMessageBox::Yes) }));
    basla();
    toplam[4] += s.Sure([&] {
      s.Gecmis->PreviousSlot();
      s.Ciz();
    });
    bitti(4);
    basla();
    toplam[5] += s.Sure([&] {
      s.Gecmis->NextSlot();
      s.Ciz();
    });
    bitti(5);
    {
      QDialog bos(&s.Ekran);
      QTimer::singleShot(0, &bos, &QDialog::accept);
      bos.exec();
    }
    basla();
    toplam[6] += s.Sure([&] { s.Ciz(); });
    bitti(6);
  }
  const double adim = static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
  for (size_t i = 0; i < toplam.size(); ++i)
  {
    state.counters[std::string(Adlar[i]) + "_ms"] = toplam[i] / adim;
    state.counters[std::string(Adlar[i]) + "_faults"] = static_cast<double>(hatalar[i]) / adim;
    if (i > 0)
    {
      state.counters[std::string(Adlar[i]) + "_x"] = toplam[i] / toplam[0];
    }
    if (i > 0 && i <= Pencereli)
    {
      state.counters[std::string(Adlar[i]) + "_answered_x"] = yanittanSonra[i] / toplam[0];
      state.counters[std::string(Adlar[i]) + "_renders"] = static_cast<double>(cizim[i]) / adim;
      state.counters[std::string(Adlar[i]) + "_render_x"] = cizimSuresi[i] / toplam[0];
    }
  }
  state.counters["elements"] = static_cast<double>(s.Sayi);
  state.SetLabel("50 m x 20 m");
}
}


int main(int argc, char** argv)
{
  QSurfaceFormat::setDefaultFormat(QVTKOpenGLNativeWidget::defaultFormat());
  QApplication app(argc, argv);
  benchmark::RegisterBenchmark("ElementCommands", ElementCommands)->Unit(benchmark::kMillisecond)->Iterations(10);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
