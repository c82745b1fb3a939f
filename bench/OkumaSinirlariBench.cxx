// What reading a large but allowed file costs.
//
// The plan outline's chain: ordering the points of a zigzag outline (each
// point's walk partner at the far end of the rest, the arrangement that makes
// the walk along the segments as stated, one new nearest ordering of the
// whole rest per point, cubic). Yardstick in the same run: that plain walk
// on the same outlines. Counter: the ordering's own steps.
//
// Modules of 2,500, 5,000 and 10,000 connection levels (10,000 is the most a
// file may hold: 40,000 flanges): written and read back, and read alone; the
// time should grow with the levels, not faster. Yardstick in the same run:
// the file's bytes read and unpacked, the least a read must do.
//
// A project with a record this program does not know, whose tag is 120 MB:
// passed over by its length as it inflates, it costs the inflation of its
// bytes and no more (read into memory, about as much again), and no memory:
// the open's peak resident memory over its start (peak_MB) is that of the
// same project without it. Yardsticks in the same run: the same project
// without the record, the same work counted, and the file with it read
// and unpacked, which holds the payload whole.
#include "../tests/common/TepeBellek.h"
#include "../tests/scaffold/Zelvor/Cephe/DuzYuruyus.h"

#include "scaffold/Zelvor/Cephe/CepheZinciri.h"
#include "scaffold/Zelvor/Dosya/ZelvorDosyaKabi.h"
#include "scaffold/Zelvor/Dosya/vkfZelvorProjectSave.h"
#include "scaffold/Zelvor/Modul/VarsayilanKatalog.h"
#include "scaffold/Zelvor/Modul/ZelvorModulu.h"

#include "scaffold/Zelvor/Cephe/vkiZelvorCepheler.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <vector>

namespace
{
void BM_ZincirSiralamasi(benchmark::State& state)
{
  const std::vector<CepheSegmenti> plan = DuzYuruyus::Zikzak(static_cast<int>(state.range(0)));
  long long adimlar = 0;
  for (auto _ : state)
  {
    CepheZinciri zincir;
    zincir.Build(plan, 1.0, 0.0, 0.0);
    adimlar = zincir.GetOrderingSteps();
    benchmark::DoNotOptimize(zincir.GetNoktalar().data());
  }
  state.counters["steps"] = static_cast<double>(adimlar);
}
BENCHMARK(BM_ZincirSiralamasi)->Arg(250)->Arg(500)->Arg(1000)->Arg(3000)->Arg(4000)->Unit(benchmark::kMillisecond);

void BM_Yardstick_DuzYuruyus(benchmark::State& state)
{
  const std::vector<CepheSegmenti> plan = DuzYuruyus::Zikzak(static_cast<int>(state.range(0)));
  for (auto _ : state)
  {
    benchmark::DoNotOptimize(DuzYuruyus::PlainWalk(plan).data());
  }
}
BENCHMARK(BM_Yardstick_DuzYuruyus)->Arg(250)->Arg(500)->Unit(benchmark::kMillisecond);

// A module file of n levels, written once from a fresh program-wide project
// and read back before each benchmark, so that the program-wide module is
// that one.
struct Katlar
{
  QTemporaryDir Klasor;
  QString Yol = Klasor.filePath(QStringLiteral("katlar.zmd"));

  explicit Katlar(int n)
  {
    ResetGlobalProjectDefaults();
    InitGlobalProjectDefaults();
    // The catalogue's module raised to 100 m with levels 0.5 cm apart.
    gModul()->SetH(10000.0);
    const int katalog = static_cast<int>(gModul()->GetConnectionFlanges().size() / 4);
    std::vector<double> z;
    for (int i = 0; i < n - katalog; ++i)
    {
      z.push_back(0.25 + i * 0.5);
    }
    gModul()->AddConnectionLevels(z);
    this->Yaz();
  }

  bool Yaz() const
  {
    std::unique_ptr<vkfZelvorProjectSave> f(vkfZelvorProjectSave::New());
    return f->Open(this->Yol, 2) && f->ModuleBlock();
  }

  bool Oku() const
  {
    std::unique_ptr<vkfZelvorProjectSave> f(vkfZelvorProjectSave::New());
    return f->Open(this->Yol, 1) && f->ModuleBlock();
  }
};

Katlar& Modul(int n)
{
  static std::map<int, std::unique_ptr<Katlar>> moduller;
  std::unique_ptr<Katlar>& m = moduller[n];
  if (!m)
  {
    m = std::make_unique<Katlar>(n);
  }
  m->Oku();
  return *m;
}

void BM_Katlar_YazVeOku(benchmark::State& state)
{
  Katlar& m = Modul(static_cast<int>(state.range(0)));
  for (auto _ : state)
  {
    if (!m.Yaz() || !m.Oku())
    {
      state.SkipWithError("the module did not read back");
      break;
    }
  }
  state.counters["flanges"] = static_cast<double>(gModul()->GetConnectionFlanges().size());
}
BENCHMARK(BM_Katlar_YazVeOku)->Arg(2500)->Arg(5000)->Arg(10000)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

void BM_Katlar_Oku(benchmark::State& state)
{
  Katlar& m = Modul(static_cast<int>(state.range(0)));
  for (auto _ : state)
  {
    if (!m.Oku())
    {
      state.SkipWithError("the module did not read back");
      break;
    }
  }
}
BENCHMARK(BM_Katlar_Oku)->Arg(2500)->Arg(5000)->Arg(10000)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

// The least a read of the file at yol must do: its bytes read and
// unpacked, on every iteration.
void BaytlarAcilir(benchmark::State& state, const QString& yol)
{
  for (auto _ : state)
  {
    QFile file(yol);
    QByteArray payload;
    if (!file.open(QIODevice::ReadOnly) || !ZelvorDosyaKabi::Unpack(file.readAll(), payload))
    {
      state.SkipWithError("the file did not unpack");
      break;
    }
    benchmark::DoNotOptimize(payload.data());
  }
}

void BM_Yardstick_Katlar_BaytlarAcilir(benchmark::State& state)
{
  Katlar& m = Modul(static_cast<int>(state.range(0)));
  BaytlarAcilir(state, m.Yol);
  QFile file(m.Yol);
  state.counters["file_bytes"] = static_cast<double>(file.size());
}
BENCHMARK(BM_Yardstick_Katlar_BaytlarAcilir)->Arg(10000)->Unit(benchmark::kMillisecond);

// A project of one facade, written plain and with an unknown record of a
// 120 MB tag after its facades.
struct BilinmeyenKayit
{
  QTemporaryDir Klasor;
  QString Duz = Klasor.filePath(QStringLiteral("duz.zpd"));
  QString Kayitli = Klasor.filePath(QStringLiteral("kayitli.zpd"));
  qint64 YukBaytlari = 0;

  BilinmeyenKayit()
  {
    ResetGlobalProjectDefaults();
    InitGlobalProjectDefaults();
    gCepheler()->AddOutlineSegment(0, 0, 0, 300, 0);
    gCepheler()->GenerateFacades();
    std::unique_ptr<vkfZelvorProjectSave> f(vkfZelvorProjectSave::New());
    QFile duz(this->Duz);
    QByteArray payload;
    if (!f->Open(this->Duz, 2) || !f->ProjectFile(nullptr) || !duz.open(QIODevice::ReadOnly) ||
      !ZelvorDosyaKabi::Unpack(duz.readAll(), payload))
    {
      return;
    }
    const quint32 etiket = 120u << 20;
    QByteArray uzunluk(4, '\0');
    qToBigEndian<quint32>(etiket, uzunluk.data());
    payload += uzunluk + QByteArray(static_cast<int>(etiket), 'a') + QByteArray(8, '\0');
    QFile kayitli(this->Kayitli);
    if (kayitli.open(QIODevice::WriteOnly))
    {
      kayitli.write(ZelvorDosyaKabi::Pack(payload));
      this->YukBaytlari = payload.size();
    }
  }

  static bool Oku(const QString& yol)
  {
    std::unique_ptr<vkfZelvorProjectSave> f(vkfZelvorProjectSave::New());
    return f->Open(yol, 1) && f->ProjectFile(nullptr);
  }
};

BilinmeyenKayit& Bilinmeyen()
{
  static BilinmeyenKayit dosyalar;
  return dosyalar;
}

// The peak resident memory of the iterations over their start, and the
// process's whole, in MB.
class TepeOlcer
{
public:
  TepeOlcer()
  {
    ResetPeak();
    this->Bas = PeakMB();
  }
  void Yaz(benchmark::State& state) const
  {
    state.counters["peak_MB"] = PeakMB() - this->Bas;
    state.counters["process_peak_MB"] = PeakMB();
  }

private:
  double Bas = 0;
};

// Opens the project at yol on every iteration.
void ProjeAc(benchmark::State& state, const QString& yol)
{
  const TepeOlcer tepe;
  for (auto _ : state)
  {
    if (!BilinmeyenKayit::Oku(yol))
    {
      state.SkipWithError("the project did not open");
      break;
    }
  }
  tepe.Yaz(state);
}

void BM_BilinmeyenKayitGecilir(benchmark::State& state)
{
  ProjeAc(state, Bilinmeyen().Kayitli);
  state.counters["payload_MB"] = static_cast<double>(Bilinmeyen().YukBaytlari) / (1 << 20);
}
BENCHMARK(BM_BilinmeyenKayitGecilir)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

void BM_Yardstick_BilinmeyenKayitsiz(benchmark::State& state)
{
  ProjeAc(state, Bilinmeyen().Duz);
}
BENCHMARK(BM_Yardstick_BilinmeyenKayitsiz)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

void BM_Yardstick_BilinmeyenKayit_BaytlarAcilir(benchmark::State& state)
{
  const QString& yol = Bilinmeyen().Kayitli;
  const TepeOlcer tepe;
  BaytlarAcilir(state, yol);
  tepe.Yaz(state);
}
BENCHMARK(BM_Yardstick_BilinmeyenKayit_BaytlarAcilir)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();
}

BENCHMARK_MAIN();
