// A facade of N bays x M storeys built from elements, through the bar
// model's build and the solver (no pause), stage by stage: element
// builders, node merge, loads, renumbering, assembly, factorisation,
// substitution (with the residual check), end forces and the result meshes.
// Reported per size: nodes, bars, equations n, half-bandwidth before and
// after the renumbering, the solver's memory after the factorisation, peak
// resident memory and the time of each stage.
//
// Every stage of the solve is also timed in the thread's CPU time (cpu_ms_*),
// which a busy machine does not stretch; CHOLMOD runs on this thread alone.
//
// Yardsticks: CHOLMOD called directly on the solver's own stiffness and
// loads (METIS ordering, supernodal, one BLAS thread: order, factorise,
// solve; with the huge-page allocator the solver set for SuiteSparse; both
// on memory the machine has backed already, see SicakBellek); the node
// merge that compares every pair of nodes, run on the same
// node list as the hashed merge, which must keep the same nodes.
#include "IskeleKurucu.h"
#include "../tests/common/TepeBellek.h"
#include "scaffold/CubukModeli/RunAnalysis.h"
#include "scaffold/CubukModeli/vkiCubukModelCizimi.h"

#include "scaffold/CubukModeli/CubukModelGeometrisi.h"
#include "analysis/vkiCozum.h"
#include "analysis/vkiCubuk.h"
#include "analysis/vkiDugum.h"

#include <benchmark/benchmark.h>

#include <vtkPolyData.h>

#include <cholmod.h>
#include <sys/mman.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <ctime>
#include <unordered_map>
#include <unordered_set>

namespace
{
using Saat = std::chrono::steady_clock;

double Ms(Saat::time_point a, Saat::time_point b)
{
  return std::chrono::duration<double, std::milli>(b - a).count();
}

// CPU time of the calling thread, in milliseconds.
double CpuMs()
{
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return t.tv_sec * 1e3 + t.tv_nsec * 1e-6;
}


// Memory the machine has not handed out lately costs far more on its first
// touch than the factorisation that fills it (this machine is a virtual one:
// every fresh page is a fault in the host too). The solver and the yardstick
// are timed on equal terms: before each facade a block larger than both
// together is touched and given back, so both take pages the machine has
// backed already (the yardstick would otherwise take the solver's).
void SicakBellek()
{
  constexpr std::size_t boyut = std::size_t(768) << 20;
  void* blok = mmap(nullptr, boyut, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (blok == MAP_FAILED)
  {
    return;
  }
  madvise(blok, boyut, MADV_HUGEPAGE);
  std::memset(blok, 1, boyut);
  munmap(blok, boyut);
  // The block is no part of the peak resident size reported.
  ResetPeak();
}

extern "C" void openblas_set_num_threads(int);

// CHOLMOD on its own: order + factorise + solve of the upper triangle (p, i,
// x) with the load vectors (n x cases); milliseconds of each step, then the
// CPU milliseconds of factorise + solve.
bool CholmodDogrudan(std::vector<int>& p, std::vector<int>& i, std::vector<double>& x, std::vector<double>& b,
  int cases, double ms[4])
{
  openblas_set_num_threads(1);
  const int n = static_cast<int>(p.size()) - 1;
  cholmod_common c;
  cholmod_start(&c);
  c.print = 0;
  c.supernodal = CHOLMOD_SUPERNODAL;
  c.final_ll = 1;
  c.nmethods = 1;
  c.method[0].ordering = CHOLMOD_METIS;
  cholmod_sparse a{};
  a.nrow = a.ncol = n;
  a.nzmax = x.size();
  a.p = p.data();
  a.i = i.data();
  a.x = x.data();
  a.stype = 1;
  a.itype = CHOLMOD_INT;
  a.xtype = CHOLMOD_REAL;
  a.dtype = CHOLMOD_DOUBLE;
  a.sorted = a.packed = 1;
  cholmod_dense rhs{};
  rhs.nrow = n;
  rhs.ncol = cases;
  rhs.nzmax = b.size();
  rhs.d = n;
  rhs.x = b.data();
  rhs.xtype = CHOLMOD_REAL;
  rhs.dtype = CHOLMOD_DOUBLE;
  const auto t0 = Saat::now();
  cholmod_factor* l = cholmod_analyze(&a, &c);
  const auto t1 = Saat::now();
  const double c1 = CpuMs();
  const bool ok = l && cholmod_factorize(&a, l, &c) && c.status == CHOLMOD_OK;
  const auto t2 = Saat::now();
  cholmod_dense* u = ok ? cholmod_solve(CHOLMOD_A, l, &rhs, &c) : nullptr;
  const auto t3 = Saat::now();
  ms[0] = Ms(t0, t1);
  ms[1] = Ms(t1, t2);
  ms[2] = Ms(t2, t3);
  ms[3] = CpuMs() - c1;
  cholmod_free_dense(&u, &c);
  cholmod_free_factor(&l, &c);
  cholmod_finish(&c);
  return ok;
}

// Half-bandwidth (diagonal included) of the equations numbered in node order.
int YariBant(const std::vector<vkiDugum*>& dugumler, const std::vector<vkiCubuk*>& cubuklar)
{
  std::unordered_map<const vkiDugum*, int> sira;
  for (std::size_t k = 0; k < dugumler.size(); ++k)
  {
    sira.emplace(dugumler[k], static_cast<int>(k));
  }
  int enGenis = 0;
  for (const vkiCubuk* c : cubuklar)
  {
    const int a = sira.at(c->GetDugum(0)), b = sira.at(c->GetDugum(1));
    enGenis = std::max(enGenis, 6 * (std::abs(a - b) + 1));
  }
  return enGenis;
}

// The scaffold model with a clock at each of its stages.
class OlculenModel : public vkiCubukModelZelvor
{
public:
  Saat::time_point Bas, Kurucular, Birlesim, Yukler, Numara;
  int BantOnce = 0;
  std::vector<vkiDugum*> BirlesimOncesi;
  bool OncesiniSakla = false;

  void Build() override
  {
    this->Bas = Saat::now();
    this->vkiCubukModelZelvor::Build();
    this->Numara = Saat::now();
  }
  void SetDefaultRestraints() override
  {
    this->Kurucular = Saat::now();
    this->vkiCubukModelZelvor::SetDefaultRestraints();
  }
  void MergeDugumler() override
  {
    if (this->OncesiniSakla)
    {
      this->BirlesimOncesi = this->Dugumler;
    }
    this->vkiCubukModelZelvor::MergeDugumler();
  }
  void BuildLoads() override
  {
    this->Birlesim = Saat::now();
    this->vkiCubukModelZelvor::BuildLoads();
    this->Yukler = Saat::now();
  }
  void RenumberDugumler() override
  {
    this->BantOnce = YariBant(this->Dugumler, this->CubukHash.Values());
    this->vkiCubukModelZelvor::RenumberDugumler();
  }
};

// A facade of the given size and its timed model, with the project's
// default wind (unclad, delivered as bar loads).
struct OlculenCephe : IskeleModeli
{
  OlculenModel* Model = new OlculenModel;

  OlculenCephe(int bolme, int kat, bool oncesiniSakla = false)
  {
    this->K.Cephe(bolme, kat);
    this->M.reset(this->Model);
    this->Model->OncesiniSakla = oncesiniSakla;
    this->Model->SetElemanListesi(&this->K.Katilar);
    this->Model->SetYukCesitleri(this->Cesitler);
    this->Model->SetOrtuTutturmaStili(0);
    this->Model->SetWindParameters(0, 0.25, 1.3, 1.0, 0.05);
  }
};

void BM_IskeleAnalizi(benchmark::State& state)
{
  const int N = static_cast<int>(state.range(0)), M = static_cast<int>(state.range(1));
  for (auto _ : state)
  {
    state.PauseTiming();
    auto cephe = std::make_unique<OlculenCephe>(N, M);
    OlculenModel& model = *cephe->Model;
    SicakBellek();
    state.ResumeTiming();

    model.Build();
    const std::vector<vkiCubuk*> cubuklar = SortCubuklarByNumara(model.GetCubukHash().Values());
    vkiCozum* cozum = vkiCozum::New();
    cozum->SetBeklemeSuresi(0);
    cozum->SetYukCesitleri(cephe->Cesitler);
    cozum->SetDugumler(model.GetDugumler());
    cozum->SetCubuklar(cubuklar);
    const auto t0 = Saat::now();
    const double c0 = CpuMs();
    cozum->PrepareModel();
    const bool hazir = cozum->PrepareCubuklar();
    cozum->AssignKodNumaralari();
    cozum->CreateMatrisler();
    const bool kuruldu = cozum->AssembleRijitlikMatrisi();
    cozum->BuildYukMatrisi();
    const auto t1 = Saat::now();
    const double c1 = CpuMs();
    const bool ayristi = cozum->ComputeBantGenisligi() && cozum->CholeskyAyristir();
    const auto t2 = Saat::now();
    const double c2 = CpuMs();
    const double cozucuMB = cozum->GetBellek() / 1048576.0;
    state.PauseTiming();
    std::vector<int> p, i;
    std::vector<double> x;
    cozum->GetRijitlikMatrisi(p, i, x);
    const vkiMatris& yukler = cozum->GetCozumler();
    std::vector<double> b(yukler.GetSatir(0), yukler.GetSatir(0) + yukler.GetBellek() / sizeof(double));
    state.ResumeTiming();
    const auto t2b = Saat::now();
    const double c2b = CpuMs();
    const bool cozuldu = ayristi && cozum->CholeskyCoz() && cozum->ComputeArtiklar();
    const auto t3 = Saat::now();
    const double c3 = CpuMs();
    const bool saklandi = cozuldu && cozum->ComputeUcKuvvetleri();
    const auto t4 = Saat::now();
    const double c4 = CpuMs();
    const int n = cozum->GetDenklemSayisi(), hb = cozum->GetBantGenisligi();
    const int yukSayisi = yukler.GetSatirSayisi();
    cozum->FreeMatrisler();
    cozum->Release();
    if (!(hazir && kuruldu && saklandi))
    {
      state.SkipWithError("the facade did not solve");
    }
    state.PauseTiming();
    double dogrudan[4] = {};
    if (!CholmodDogrudan(p, i, x, b, yukSayisi, dogrudan))
    {
      state.SkipWithError("CHOLMOD alone did not solve");
    }
    state.ResumeTiming();

    std::vector<vkiTaban*> nesneler;
    vtkPolyData* cerceve = CreateDeplasmanPolyData(cubuklar, model.GetDugumler());
    vtkPolyData* etiketler = BuildNumaraEtiketleri(cubuklar, model.GetDugumler());
    vtkPolyData* mesnetler = CreateMesnetGorunumu(model.GetDugumler());
    vtkPolyData* mafsallar = CreateMafsalGorunumu(cubuklar, 0.1);
    CollectTumNesneler(cubuklar, model.GetDugumler(), nesneler);
    const auto t5 = Saat::now();

    state.PauseTiming();
    for (vtkPolyData* p : { cerceve, etiketler, mesnetler, mafsallar })
    {
      p->Delete();
    }
    state.counters["nodes"] = static_cast<double>(model.GetDugumler().size());
    state.counters["bars"] = static_cast<double>(cubuklar.size());
    state.counters["n"] = n;
    state.counters["hb_before"] = model.BantOnce;
    state.counters["hb_after"] = YariBant(model.GetDugumler(), cubuklar);
    state.counters["hb_solver"] = hb;
    state.counters["ms_builders"] = Ms(model.Bas, model.Kurucular);
    state.counters["ms_merge"] = Ms(model.Kurucular, model.Birlesim);
    state.counters["ms_loads"] = Ms(model.Birlesim, model.Yukler);
    state.counters["ms_renumber"] = Ms(model.Yukler, model.Numara);
    state.counters["ms_assemble"] = Ms(t0, t1);
    state.counters["ms_factorise"] = Ms(t1, t2);
    state.counters["ms_substitute"] = Ms(t2b, t3);
    state.counters["solver_MB"] = cozucuMB;
    state.counters["ms_direct_order"] = dogrudan[0];
    state.counters["ms_direct_factorise"] = dogrudan[1];
    state.counters["ms_direct_solve"] = dogrudan[2];
    // The target: factorisation and substitution (ours with its ordering of
    // the node graph and the residual check) against CHOLMOD's factorise and solve.
    state.counters["fact_solve_ratio"] = (Ms(t1, t2) + Ms(t2b, t3)) / (dogrudan[1] + dogrudan[2]);
    // Like for like: both with their orderings and symbolic analyses.
    state.counters["fact_solve_ratio_ordered"] =
      (Ms(t1, t2) + Ms(t2b, t3)) / (dogrudan[0] + dogrudan[1] + dogrudan[2]);
    state.counters["ms_endforces"] = Ms(t3, t4);
    state.counters["ms_solve_stage"] = Ms(t0, t2) + Ms(t2b, t4);
    state.counters["cpu_ms_assemble"] = c1 - c0;
    state.counters["cpu_ms_factorise"] = c2 - c1;
    state.counters["cpu_ms_substitute"] = c3 - c2b;
    state.counters["cpu_ms_endforces"] = c4 - c3;
    state.counters["cpu_ms_solve_stage"] = (c2 - c0) + (c4 - c2b);
    state.counters["cpu_ms_direct_fact_solve"] = dogrudan[3];
    state.counters["ms_meshes"] = Ms(t4, t5);
    state.counters["ms_total"] = Ms(model.Bas, t5) - Ms(t2, t2b);
    state.counters["peak_MB"] = PeakMB();
    cephe.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_IskeleAnalizi)
  ->Args({ 5, 5 })
  ->Args({ 10, 10 })
  ->Args({ 25, 15 })
  ->Args({ 50, 30 })
  ->Args({ 100, 30 })
  ->Iterations(1)
  ->Unit(benchmark::kMillisecond);

// The node merge: the hashed one of the model against every pair compared.
void BM_DugumBirlestirme(benchmark::State& state)
{
  const bool ciftCift = state.range(0) == 1;
  const int N = static_cast<int>(state.range(1)), M = static_cast<int>(state.range(2));
  for (auto _ : state)
  {
    state.PauseTiming();
    auto cephe = std::make_unique<OlculenCephe>(N, M, true);
    OlculenModel& model = *cephe->Model;
    model.Build();
    const std::vector<vkiDugum*>& once = model.BirlesimOncesi;
    const std::unordered_set<const vkiDugum*> kalan(model.GetDugumler().begin(), model.GetDugumler().end());
    state.ResumeTiming();

    double sure = Ms(model.Kurucular, model.Birlesim);
    if (ciftCift)
    {
      // Every pair in list order; a node is kept unless an earlier one matches.
      const auto t0 = Saat::now();
      std::vector<char> kopya(once.size(), 0);
      for (std::size_t i = 0; i < once.size(); ++i)
      {
        for (std::size_t j = i + 1; j < once.size(); ++j)
        {
          if (!kopya[j] && CompareRoundedPoints(once[j]->GetKoordinat(), once[i]->GetKoordinat()))
          {
            kopya[j] = 1;
          }
        }
      }
      sure = Ms(t0, Saat::now());
      for (const vkiDugum* d : kalan)
      {
        const auto at = std::find(once.begin(), once.end(), d);
        if (at == once.end() || kopya[at - once.begin()])
        {
          state.SkipWithError("the two merges keep different nodes");
        }
      }
    }
    state.PauseTiming();
    state.counters["nodes_before"] = static_cast<double>(once.size());
    state.counters["nodes_after"] = static_cast<double>(kalan.size());
    state.counters["ms_merge"] = sure;
    cephe.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_DugumBirlestirme)
  ->ArgNames({ "pairwise", "N", "M" })
  ->Args({ 0, 10, 10 })
  ->Args({ 1, 10, 10 })
  ->Args({ 0, 25, 15 })
  ->Args({ 1, 25, 15 })
  ->Iterations(1)
  ->Unit(benchmark::kMillisecond);
}

BENCHMARK_MAIN();
