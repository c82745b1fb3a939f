// Opening a project through the main window's "Proje Aç" until its first
// picture is drawn, for files just within the drawing work a file may hold
// (DegerSinirlari::EnCokCizimIsi, 100,000 plain elements' worth), one of
// each kind that makes the work: flights of stairs, holed, slotted and
// notched members of many lengths, copies of a flight and of a holed
// member, and plain members of one or of many lengths. Each must open
// within 10 s. Yardstick in the same run: beside each, a plain file of the
// same size in bytes (members of one length, a few per kilobyte). The
// Boolean results are forgotten before every open, so each one builds its
// solids anew. Counters: the file's drawing work and size, its elements.
// Run under an X display (scripts/with-display.sh).
#include "app/vkiMainWindow.h"
#include "app/vkiMainWindowForm.h"

#include "ArdisikYanitlar.h"
#include "PlanHatti.h"
#include "ProjeYanitlari.h"

#include "scaffold/Eleman/CizimIsi.h"
#include "scaffold/Proje/KesitKaydi.h"
#include "scaffold/Proje/vkiGenelNesneler.h"
#include "scaffold/Proje/vkiZelvorProjesi.h"
#include "scaffold/Zelvor/Cephe/CizimYuku.h"
#include "scaffold/Zelvor/Cephe/vkiZelvorCephe.h"
#include "scaffold/Zelvor/Cephe/vkiZelvorCepheler.h"
#include "scaffold/Zelvor/Elemanlar/vkiElemanZelvorBoru.h"
#include "scaffold/Zelvor/Elemanlar/vkiElemanZelvorMerdiven.h"
#include "scaffold/Zelvor/Modul/VarsayilanKatalog.h"
#include "scaffold/Zelvor/Modul/ZelvorModulu.h"
#include "toolkit/Core/Vtk/vkfBooleanCache.h"
#include "views/vkfZelvorAnaEkrani.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFileInfo>
#include <QSurfaceFormat>
#include <QTemporaryDir>
#include <QTest>

#include <QVTKOpenGLNativeWidget.h>
#include <vtkCallbackCommand.h>
#include <vtkGenericOpenGLRenderWindow.h>

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace
{
QTemporaryDir gKlasor;

/// A member on the library's tube section, i-th of a row of a thousand.
vkiElemanZelvorBoru* Boru(int i, double boy)
{
  KesitKaydi* kayit = gKesitler.at(1);
  vkiElemanZelvorBoru* b = vkiElemanZelvorBoru::New();
  b->SetKesit(kayit->GetKesit());
  b->SetMalzeme(kayit->GetMalzeme());
  b->SetBoy(boy);
  const double x = 10.0 * (i % 1000);
  const double y = 30.0 * (i / 1000);
  b->SetUcNoktalari(x, y, 0, x, y, boy);
  return b;
}

void Delikler(vkiElemanZelvorBoru* b, int n)
{
  const int yon[3] = { 1, 0, 0 };
  for (int h = 0; h < n; ++h)
  {
    const double merkez[3] = { -10, 1.0 + 1.9 * h, 0 };
    b->AddDelik(yon, merkez, 0.5, QString(), 0.0, 20);
  }
}

void Merdivenler(vkiZelvorCephe* c, int n, bool farkli)
{
  for (int i = 0; i < n; ++i)
  {
    auto* m = vkiElemanZelvorMerdiven::New();
    m->CopyMerdiven(gModul()->GetStairs());
    m->SetBasamakAraligi(10);
    m->SetBasamakBoyu(60 + (farkli ? 0.01 * i : 0));
    m->SetBasamakGenisligi(20);
    m->SetBasamakKalinligi(4);
    m->SetKirisGenisligi(5);
    m->SetKirisYuksekligi(15);
    m->SetBasamakSayisi(200);
    m->SetUcNoktalari(100.0 * i, 0, 0, 100.0 * i, 500, 300);
    c->AddElement(m);
  }
}

/// The kinds of file, each as many as the limit takes (the counts from the
/// weights: e.g. 82 flights of 200 treads, each of its own shape, ask
/// 82 x (201 + 1,006) = 98,974).
const std::map<std::string, std::function<void(vkiZelvorCephe*)>> Turler = {
  { "FlightsOfTheirOwn", [](vkiZelvorCephe* c) { Merdivenler(c, 82, true); } },
  { "CopiesOfAFlight", [](vkiZelvorCephe* c) { Merdivenler(c, 492, false); } },
  { "HoledMembersOfTheirOwn",
    [](vkiZelvorCephe* c) {
      for (int i = 0; i < 23; ++i)
      {
        vkiElemanZelvorBoru* b = Boru(i, 200 + 0.5 * i);
        Delikler(b, 100);
        c->AddElement(b);
      }
    } },
  { "CopiesOfAHoledMember",
    [](vkiZelvorCephe* c) {
      for (int i = 0; i < 183; ++i)
      {
        vkiElemanZelvorBoru* b = Boru(i, 400);
        Delikler(b, 200);
        c->AddElement(b);
      }
    } },
  { "SlottedMembersOfTheirOwn",
    [](vkiZelvorCephe* c) {
      for (int i = 0; i < 787; ++i)
      {
        vkiElemanZelvorBoru* b = Boru(i, 100 + 0.5 * i);
        b->SetKertik1(1.5);
        b->SetKertik2(5);
        c->AddElement(b);
      }
    } },
  { "NotchedMembersOfTheirOwn",
    [](vkiZelvorCephe* c) {
      // A notch at each end, apart from each other, so that every cut is
      // made (notches at one end overlap and nearly coincide, and most of
      // them fail): 934 x (1 + 6 + 2 x 50) = 99,938.
      for (int i = 0; i < 934; ++i)
      {
        vkiElemanZelvorBoru* b = Boru(i, 200 + 0.5 * i);
        for (const double uc : { -1.0, 1.0 })
        {
          b->AddKertik(vkiKertik{ 0, uc, 1.0, 1.0, 5.0, 0, {} }, QString());
        }
        c->AddElement(b);
      }
    } },
  { "PlainMembersOfTheirOwn",
    [](vkiZelvorCephe* c) {
      for (int i = 0; i < 14285; ++i)
      {
        c->AddElement(Boru(i, 100 + i / 64.0));
      }
    } },
  { "PlainMembersOfOneLength",
    [](vkiZelvorCephe* c) {
      for (int i = 0; i < 99994; ++i)
      {
        c->AddElement(Boru(i, 200));
      }
    } },
};

struct AcilacakDosya
{
  QString Yol;
  double Is = 0;
  int Elemanlar = 0;
  qint64 Bayt = 0;
};

AcilacakDosya Yaz(const QString& ad, const std::function<void(vkiZelvorCephe*)>& koy)
{
  vkiZelvorProjesi::Current()->NewProject();
  koy(BosCephe());
  AcilacakDosya d;
  d.Yol = gKlasor.filePath(ad + ".zpd");
  d.Is = FacadesDrawingWork(*gCepheler());
  d.Elemanlar = gCepheler()->GetFacades().front()->GetElements().size();
  QString hata;
  if (!vkiZelvorProjesi::Current()->SaveProject(d.Yol, nullptr, &hata))
  {
    qFatal("%s not written: %s", qPrintable(ad), qPrintable(hata));
  }
  d.Bayt = QFileInfo(d.Yol).size();
  vkiZelvorProjesi::Current()->NewProject();
  return d;
}

/// Plain members of one length, as many as make a file of at least the size.
AcilacakDosya DuzDosya(const QString& ad, qint64 bayt)
{
  int n = 16;
  for (;;)
  {
    const AcilacakDosya d = Yaz(ad, [n](vkiZelvorCephe* c) {
      for (int i = 0; i < n; ++i)
      {
        c->AddElement(Boru(i, 200));
      }
    });
    if (d.Bayt >= bayt)
    {
      return d;
    }
    n = static_cast<int>(n * std::max(1.1, 0.9 * bayt / static_cast<double>(d.Bayt)));
  }
}

int gCizimler = 0;
void CizimBitti(vtkObject*, unsigned long, void*, void*)
{
  ++gCizimler;
}

struct Pencere
{
  std::unique_ptr<vkiMainWindow> W = std::make_unique<vkiMainWindow>();
  vtkNew<vtkCallbackCommand> Gozcu;
  Pencere()
  {
    this->W->show();
    if (!QTest::qWaitForWindowExposed(this->W.get()))
    {
      qFatal("the main window did not come up");
    }
    this->Gozcu->SetCallback(&CizimBitti);
    this->W->GetUi()->MainWindow->renderWindow()->AddObserver(vtkCommand::EndEvent, this->Gozcu);
  }
};

// Made after the application and gone before it.
std::unique_ptr<Pencere> gPencere;

Pencere& P()
{
  return *gPencere;
}

/// "Proje Aç" on the file, until the main view has drawn a picture of it.
bool Ac(const QString& yol)
{
  const int once = gCizimler;
  QPointer<QTimer> izci = SiraylaYanitla({ Dosya(yol) });
  P().W->GetUi()->actionProje_Ac->trigger();
  delete izci.data();
  QElapsedTimer t;
  t.start();
  while (gCizimler == once && t.elapsed() < 60000)
  {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
  }
  return gCizimler > once && P().W->GetProjectFile() == yol;
}

void Olc(benchmark::State& state, const AcilacakDosya& d)
{
  for (auto _ : state)
  {
    state.PauseTiming();
    vkfBooleanCache::Shared().Clear();
    vkiZelvorProjesi::Current()->NewProject();
    state.ResumeTiming();
    if (!Ac(d.Yol))
    {
      state.SkipWithError("the file did not open and draw");
      break;
    }
  }
  state.counters["work"] = d.Is;
  state.counters["elements"] = d.Elemanlar;
  state.counters["file_bytes"] = static_cast<double>(d.Bayt);
}
}

int main(int argc, char** argv)
{
  QSurfaceFormat::setDefaultFormat(QVTKOpenGLNativeWidget::defaultFormat());
  QApplication app(argc, argv);
  InitGlobalProjectDefaults();
  benchmark::Initialize(&argc, argv);
  gPencere = std::make_unique<Pencere>();
  std::vector<std::pair<std::string, AcilacakDosya>> dosyalar;
  for (const auto& [ad, koy] : Turler)
  {
    const AcilacakDosya agir = Yaz(QString::fromStdString(ad), koy);
    dosyalar.emplace_back("Open/" + ad, agir);
    // A plain file of its size is the file itself (a larger one would be
    // refused).
    if (ad != "PlainMembersOfOneLength")
    {
      dosyalar.emplace_back("Yardstick_PlainOfTheSameSize/" + ad, DuzDosya(QString::fromStdString(ad) + "_duz", agir.Bayt));
    }
  }
  for (const auto& [ad, d] : dosyalar)
  {
    benchmark::RegisterBenchmark(ad.c_str(), [d = d](benchmark::State& s) { Olc(s, d); })
      ->Unit(benchmark::kMillisecond)
      ->Iterations(3)
      ->UseRealTime();
  }
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  gPencere.reset();
  return 0;
}
