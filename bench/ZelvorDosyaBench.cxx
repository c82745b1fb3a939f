// Saving and opening projects of about 10k, 50k and 200k elements (facades
// filled with copies of a full bay), whole and by stage: the payload packed
// by qCompress at level 7, the SHA-512 digest of the packed bytes, the disk
// (the temporary file written, synced and put in place), and unpacking on
// the way back; what remains of a whole save or open is serialising and
// building the model. Yardsticks in the same run: the payload's bytes
// written to a plain file, the least a save must do on disk; and the save
// without its read-back check (SaveUnchecked), which a save (Save, the
// check included) must stay within 1.25 times of. Counters: elements, file
// and payload size, and the resident memory a whole save or open takes at
// its peak beyond what the process held before it.
#include "../tests/scaffold/Zelvor/Modul/OrnekModul.h"

#include "toolkit/Core/Vtk/vkfSpeedyPolyDataMapper.h"
#include "scaffold/Zelvor/Cephe/vkiZelvorCephe.h"
#include "scaffold/Zelvor/Cephe/vkiZelvorCepheler.h"
#include "scaffold/Zelvor/Dosya/ZelvorDosyaKabi.h"
#include "scaffold/Zelvor/Dosya/vkfZelvorProjectSave.h"
#include "scaffold/Zelvor/Modul/VarsayilanKatalog.h"

#include <QCryptographicHash>
#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <vtkSmartPointer.h>

#include <fstream>
#include <memory>
#include <string>

namespace
{
// Resident memory in kB from /proc/self/status ("VmRSS:" now, "VmHWM:"
// the peak since the last ResetPeak).
long StatusKb(const char* alan)
{
  std::ifstream status("/proc/self/status");
  std::string satir;
  while (std::getline(status, satir))
  {
    if (satir.rfind(alan, 0) == 0)
    {
      return std::stol(satir.substr(std::string(alan).size()));
    }
  }
  return -1;
}

// Starts a new peak at the present size and returns that size.
long ResetPeak()
{
  std::ofstream("/proc/self/clear_refs") << "5";
  return StatusKb("VmRSS:");
}

// A save that takes what it wrote without reading it back.
class DenetimsizKayit : public vkfZelvorProjectSave
{
protected:
  bool CheckWritten(vkiZelvorProjesi&, bool) override { return true; }
};

// One project of about the given number of elements, written once; the
// benchmarks of one size share it.
struct Proje
{
  QTemporaryDir Klasor;
  QString Yol;
  QByteArray Dosya;
  QByteArray Payload;
  int Hedef;
  int Elemanlar = 0;
  vtkSmartPointer<vkfSpeedyPolyDataMapper> Mapper = vtkSmartPointer<vkfSpeedyPolyDataMapper>::New();

  explicit Proje(int hedef)
    : Hedef(hedef)
  {
    ResetGlobalProjectDefaults();
    InitGlobalProjectDefaults();
    OrnekModul::Kur(gModul());
    vkiZelvorCepheler* cepheler = gCepheler();
    cepheler->SetMapper(this->Mapper);
    cepheler->AddOutlineSegment(0, 0, 0, 4000, 0);
    cepheler->AddOutlineSegment(0, 4000, 4000, 4000, 0);
    cepheler->AddOutlineSegment(4000, 4000, 4000, 0, 0);
    cepheler->AddOutlineSegment(4000, 0, 0, 0, 0);
    cepheler->GenerateFacades();
    // A full bay hands over about 16 elements per cell; rows grow with the
    // target on four facades of 19 columns.
    const int satir = std::max(1, hedef / (4 * 19 * 16));
    for (vkiZelvorCephe* cephe : cepheler->GetFacades())
    {
      cephe->SetRowCount(satir);
      cephe->SetColumnCount(19);
      cephe->SetAnchorStep(2);
      cephe->SetWallDistance(20);
      cephe->PlaceModules();
      this->Elemanlar += cephe->GetElements().size();
    }
    this->Yol = this->Klasor.filePath(QStringLiteral("proje.zpd"));
    Kaydet(this->Yol);
    QFile f(this->Yol);
    f.open(QIODevice::ReadOnly);
    this->Dosya = f.readAll();
    ZelvorDosyaKabi::Unpack(this->Dosya, this->Payload);
  }

  ~Proje()
  {
    ResetGlobalProjectDefaults(); // the facades leave the mapper while it lives
    gCepheler()->SetMapper(nullptr);
  }

  static bool Kaydet(const QString& yol)
  {
    std::unique_ptr<vkfZelvorProjectSave> f(vkfZelvorProjectSave::New());
    return f->Open(yol, 2) && f->ProjectFile(nullptr);
  }

  // The save as it was before it read back what it wrote.
  static bool DenetimsizKaydet(const QString& yol)
  {
    DenetimsizKayit f;
    return f.Open(yol, 2) && f.ProjectFile(nullptr);
  }

  void Counters(benchmark::State& state) const
  {
    state.counters["elements"] = this->Elemanlar;
    state.counters["file_MB"] = this->Dosya.size() / 1048576.0;
    state.counters["payload_MB"] = this->Payload.size() / 1048576.0;
  }
};

Proje& Ornek(int hedef)
{
  static std::unique_ptr<Proje> proje;
  if (!proje || proje->Hedef != hedef)
  {
    proje.reset(); // the old project goes first
    proje = std::make_unique<Proje>(hedef);
  }
  return *proje;
}

// The memory an operation took beyond what the process held before it.
void Peak(benchmark::State& state, long baslangicKb)
{
  state.counters["extra_peak_MB"] = (StatusKb("VmHWM:") - baslangicKb) / 1024.0;
}

// A whole save by `kaydet`: Proje::Kaydet (with its read-back check) or
// Proje::DenetimsizKaydet.
template <bool (*kaydet)(const QString&)>
void BM_SaveBy(benchmark::State& state)
{
  Proje& p = Ornek(static_cast<int>(state.range(0)));
  const long baslangic = ResetPeak();
  for (auto _ : state)
  {
    benchmark::DoNotOptimize(kaydet(p.Yol));
  }
  p.Counters(state);
  Peak(state, baslangic);
}

void BM_Open(benchmark::State& state)
{
  Proje& p = Ornek(static_cast<int>(state.range(0)));
  const long baslangic = ResetPeak();
  for (auto _ : state)
  {
    std::unique_ptr<vkfZelvorProjectSave> f(vkfZelvorProjectSave::New());
    f->Open(p.Yol, 1);
    benchmark::DoNotOptimize(f->ProjectFile(nullptr));
  }
  p.Counters(state);
  Peak(state, baslangic);
}

// Opening with no project in the program: nothing old to let go.
void BM_OpenIntoEmpty(benchmark::State& state)
{
  Proje& p = Ornek(static_cast<int>(state.range(0)));
  long baslangic = 0;
  for (auto _ : state)
  {
    state.PauseTiming();
    gCepheler()->Clear();
    baslangic = ResetPeak();
    state.ResumeTiming();
    std::unique_ptr<vkfZelvorProjectSave> f(vkfZelvorProjectSave::New());
    f->Open(p.Yol, 1);
    benchmark::DoNotOptimize(f->ProjectFile(nullptr));
  }
  p.Counters(state);
  Peak(state, baslangic);
}

void BM_StageCompress(benchmark::State& state)
{
  Proje& p = Ornek(static_cast<int>(state.range(0)));
  for (auto _ : state)
  {
    benchmark::DoNotOptimize(qCompress(p.Payload, 7));
  }
  p.Counters(state);
}

void BM_StageDigest(benchmark::State& state)
{
  Proje& p = Ornek(static_cast<int>(state.range(0)));
  const QByteArray sikistirilmis = p.Dosya.mid(ZelvorDosyaKabi::DigestBytes);
  for (auto _ : state)
  {
    benchmark::DoNotOptimize(QCryptographicHash::hash(sikistirilmis, QCryptographicHash::Sha512));
  }
  p.Counters(state);
}

void BM_StageDisk(benchmark::State& state)
{
  Proje& p = Ornek(static_cast<int>(state.range(0)));
  const QString yol = p.Klasor.filePath(QStringLiteral("disk.zpd"));
  for (auto _ : state)
  {
    QSaveFile f(yol);
    f.open(QIODevice::WriteOnly);
    f.write(p.Dosya);
    benchmark::DoNotOptimize(f.flush() && f.commit());
  }
  p.Counters(state);
}

void BM_StageUnpack(benchmark::State& state)
{
  Proje& p = Ornek(static_cast<int>(state.range(0)));
  for (auto _ : state)
  {
    QByteArray payload;
    benchmark::DoNotOptimize(ZelvorDosyaKabi::Unpack(p.Dosya, payload));
  }
  p.Counters(state);
}

// Yardstick: the payload's bytes written to a plain file, no packing, no sync.
void BM_YardstickPlainWrite(benchmark::State& state)
{
  Proje& p = Ornek(static_cast<int>(state.range(0)));
  const QString yol = p.Klasor.filePath(QStringLiteral("duz.bin"));
  for (auto _ : state)
  {
    QFile f(yol);
    f.open(QIODevice::WriteOnly);
    benchmark::DoNotOptimize(f.write(p.Payload));
  }
  p.Counters(state);
}

}

// Size by size (each project is built once): the yardstick first, then the
// stages, then whole saves and opens (into an empty program, and over the
// same project, whose facades must go first).
int main(int argc, char** argv)
{
  benchmark::Initialize(&argc, argv);
  const std::pair<const char*, void (*)(benchmark::State&)> runs[] = {
    { "YardstickPlainWrite", BM_YardstickPlainWrite }, { "StageCompress", BM_StageCompress },
    { "StageDigest", BM_StageDigest }, { "StageDisk", BM_StageDisk },
    { "StageUnpack", BM_StageUnpack }, { "SaveUnchecked", BM_SaveBy<&Proje::DenetimsizKaydet> },
    { "Save", BM_SaveBy<&Proje::Kaydet> },
    { "OpenIntoEmpty", BM_OpenIntoEmpty },
    { "Open", BM_Open } };
  for (int size : { 10000, 50000, 200000 })
  {
    for (const auto& [name, run] : runs)
    {
      benchmark::RegisterBenchmark(name, run)->Arg(size)->Unit(benchmark::kMillisecond);
    }
  }
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
