// Opening a project as "Proje Aç" does up to its picture (the file read,
// the solids built on the thread pool), without a window, for files whose
// cuts cost far more than they were counted: 8 tubes of their own lengths,
// each notched 19 times at one end, each notch shorter, deeper and more
// sloped than the one before, so that they cut each other's faces, and 6
// decks of their own lengths, each drilled by 100 holes in overlapping
// pairs (what a save takes of such decks: the drawing work counts the
// triangles their cuts add), whose build the account leaves whole: what
// it costs when it is not spent. Each is opened as the program opens it, its cuts' CPU measured
// against what an open may spend (DegerSinirlari::AcilisKatiSuresi), and,
// as the yardstick in the same run, with a clock that never moves, so that
// nothing is ever left uncut. Counters: the wall and CPU seconds of all
// threads per open, and the places of the cuts left uncut.
#include "scaffold/Kayit/DegerSinirlari.h"
#include "scaffold/Proje/AcilisIzleyicisi.h"
#include "scaffold/Proje/KesitKaydi.h"
#include "scaffold/Proje/vkiGenelNesneler.h"
#include "scaffold/Proje/vkiZelvorProjesi.h"
#include "scaffold/Zelvor/Cephe/vkiZelvorCephe.h"
#include "scaffold/Zelvor/Cephe/vkiZelvorCepheler.h"
#include "scaffold/Zelvor/Elemanlar/vkiElemanZelvorBoru.h"
#include "scaffold/Zelvor/Elemanlar/vkiElemanZelvorSac.h"
#include "scaffold/Zelvor/Modul/VarsayilanKatalog.h"
#include "toolkit/Core/Vtk/vkfBooleanCache.h"
#include "toolkit/Core/Vtk/vkfBuildAccount.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <sys/resource.h>

#include <functional>

namespace
{
QTemporaryDir gKlasor;

double Islemci()
{
  rusage r{};
  getrusage(RUSAGE_SELF, &r);
  return static_cast<double>(r.ru_utime.tv_sec + r.ru_stime.tv_sec) +
    1e-6 * static_cast<double>(r.ru_utime.tv_usec + r.ru_stime.tv_usec);
}

long long Durgun()
{
  return 0;
}

/// Goes on, and keeps how many places the open left uncut for its account;
/// a cut that failed fails under any account.
class Izleyici : public AcilisIzleyicisi
{
public:
  bool Ilerle(Asama, double, int) override { return true; }
  void KesimlerBirakildi(const vkfUncut& yerler) override { this->Birakilan = yerler.Count(vkfUncut::LeftOff); }
  int Birakilan = 0;
};

void Borular(vkiZelvorCephe* c)
{
  KesitKaydi* kayit = gKesitler.at(1);
  for (int i = 0; i < 8; ++i)
  {
    vkiElemanZelvorBoru* b = vkiElemanZelvorBoru::New();
    b->SetKesit(kayit->GetKesit());
    b->SetMalzeme(kayit->GetMalzeme());
    b->SetBoy(200 + 0.5 * i);
    b->SetMesnetKonisi(false);
    b->SetUcNoktalari(20.0 * i, 0, 0, 20.0 * i, 0, 200 + 0.5 * i);
    for (int k = 0; k < 19; ++k)
    {
      b->AddKertik(vkiKertik{ 0, -1, 1 + 0.1 * k, 1 + 0.1 * k, 8 - 0.15 * k, 1 + 0.1 * k, std::nullopt }, QString());
    }
    c->AddElement(b);
  }
}

void Dosemeler(vkiZelvorCephe* c)
{
  KesitKaydi* kayit = gKesitler.at(1);
  for (int i = 0; i < 6; ++i)
  {
    vkiElemanZelvorSac* s = vkiElemanZelvorSac::New();
    s->SetKesit(kayit->GetKesit());
    s->SetMalzeme(kayit->GetMalzeme());
    s->SetOzelBoyut(4, 30, 0.2, 0, 0);
    s->SetBoy(400 + 0.5 * i);
    s->SetUcNoktalari(50.0 * i, 0, 0, 50.0 * i, 400 + 0.5 * i, 0);
    double b[6];
    s->Update(true);
    s->GetBounds(b);
    // Fifty pairs down through the deck, the holes of a pair
    // overlapping: two cuts of fifty holes each.
    const int yon[3] = { 0, 0, -1 };
    for (int h = 0; h < 100; ++h)
    {
      const double merkez[3] = { (b[0] + b[1]) / 2 + (h % 2), b[2] + 2 + 3.9 * (h / 2), b[5] };
      s->AddDelik(yon, merkez, 0.8, QString(), 0.0, 12);
    }
    c->AddElement(s);
  }
}

QString Yaz(const char* ad, const std::function<void(vkiZelvorCephe*)>& doldur)
{
  ResetGlobalProjectDefaults();
  InitGlobalProjectDefaults();
  vkiZelvorCepheler* cepheler = gCepheler();
  cepheler->AddOutlineSegment(0, 0, 0, 100000, 0);
  cepheler->GenerateFacades();
  doldur(cepheler->GetFacades().front());
  const QString yol = gKlasor.filePath(ad);
  QString hata;
  if (!vkiZelvorProjesi::Current()->SaveProject(yol, nullptr, &hata))
  {
    qWarning("%s not written: %s", ad, qPrintable(hata));
  }
  vkiZelvorProjesi::Current()->NewProject();
  return yol;
}

void Ac(benchmark::State& state, const QString& yol, bool olculen)
{
  vkfBuildAccount::SetClock(olculen ? nullptr : &Durgun);
  double duvar = 0;
  double islemci = 0;
  int birakilan = 0;
  for (auto _ : state)
  {
    state.PauseTiming();
    vkiZelvorProjesi::Current()->NewProject();
    vkfBooleanCache::Shared().Clear();
    state.ResumeTiming();
    Izleyici izleyici;
    QElapsedTimer saat;
    saat.start();
    const double once = Islemci();
    QString hata;
    if (!vkiZelvorProjesi::Current()->OpenProject(yol, nullptr, &hata, &izleyici))
    {
      state.SkipWithError(hata.toStdString().c_str());
      break;
    }
    islemci += Islemci() - once;
    duvar += 1e-3 * static_cast<double>(saat.elapsed());
    birakilan = izleyici.Birakilan;
  }
  vkfBuildAccount::SetClock(nullptr);
  const double n = static_cast<double>(state.iterations());
  state.counters["wall_s"] = duvar / n;
  state.counters["cpu_s"] = islemci / n;
  state.counters["uncut"] = birakilan;
  state.counters["account_s"] = DegerSinirlari::AcilisKatiSuresi;
}
}

int main(int argc, char** argv)
{
  QCoreApplication uygulama(argc, argv);
  benchmark::Initialize(&argc, argv);
  const QString borular = Yaz("borular.zpd", &Borular);
  const QString dosemeler = Yaz("dosemeler.zpd", &Dosemeler);
  for (const auto& [ad, yol] : { std::pair{ "NotchedTubes", borular }, std::pair{ "HoledDecks", dosemeler } })
  {
    for (const bool olculen : { false, true })
    {
      benchmark::RegisterBenchmark((std::string(ad) + (olculen ? "/Measured" : "/YardstickUnmeasured")).c_str(),
        [yol = yol, olculen](benchmark::State& s) { Ac(s, yol, olculen); })
        ->Unit(benchmark::kMillisecond)->Iterations(2)->UseRealTime();
    }
  }
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  ResetGlobalProjectDefaults();
  return 0;
}
