// Solves generated facade scaffolds of N x M bays with the frame solver and
// reports n, the half-bandwidth, peak memory and the time of each stage;
// in the same run LAPACK's banded Cholesky (dpbtrf + dpbtrs) factorises and
// solves the same band matrix as the yardstick, once on one thread and once
// on OpenBLAS's default threads.
//
// Frame: posts every 2 m along the facade on an inner and an outer line
// 70 cm apart, ledgers and transoms at every 2 m level, a hinged brace in
// every bay of the outer plane; ledgers, transoms and braces end 2.4 cm from
// the post axis and reach it through a 2.4 cm link bar. Posts stand pinned,
// the inner line is anchored across the facade at every other level.
// Five load cases, no pause.
#include "analysis/vkiBantCholesky.h"
#include "analysis/vkiCozum.h"
#include "analysis/vkiCubuk.h"
#include "analysis/vkiDugum.h"
#include "analysis/vkiKesit.h"
#include "analysis/vkiMatris.h"
#include "analysis/vkiMalzeme.h"
#include "analysis/vkiSerbestlik.h"
#include "analysis/vkiYukCesiti.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

extern "C"
{
  void dpbtrf_(const char* uplo, const int* n, const int* kd, double* ab, const int* ldab, int* info, size_t);
  void dpbtrs_(const char* uplo, const int* n, const int* kd, const int* nrhs, const double* ab, const int* ldab,
    double* b, const int* ldb, int* info, size_t);
  void openblas_set_num_threads(int);
  int openblas_get_num_procs();
}

namespace
{
const double Bay = 200, Level = 200, Width = 70, Link = 2.4;

class Scaffold
{
public:
  Scaffold(int bays, int levels)
  {
    this->Material->SetElastisite(2.1414e7);
    this->Material->SetPoisson(0.3);
    this->Material->SetAgirlik(7.849);
    this->Tube->SetKesitCinsi(0);
    this->Tube->SetParametre0(4.8);
    this->Tube->SetParametre1(0.3);
    this->Cases->Clear();
    for (int id = 0; id < 5; ++id)
    {
      this->Cases->Add(QString("case%1").arg(id), id);
    }
    this->Pinned->Set(1, 1, 1, 0, 0, 0);
    this->Anchor->Set(0, 1, 0, 0, 0, 0);
    this->Hinge->Set(1, 1, 1, 1, 0, 0);
    this->Build(bays, levels);
  }
  ~Scaffold()
  {
    for (vkiCubuk* b : this->Bars)
    {
      b->Delete();
    }
    for (vkiDugum* n : this->Nodes)
    {
      n->Delete();
    }
    for (vkiTaban* o : std::initializer_list<vkiTaban*>{ this->Material, this->Tube, this->Cases, this->Pinned,
           this->Anchor, this->Hinge })
    {
      o->Delete();
    }
  }
  Scaffold(const Scaffold&) = delete;
  Scaffold& operator=(const Scaffold&) = delete;

  vkiCozum* NewSolver() const
  {
    vkiCozum* s = vkiCozum::New();
    s->SetBeklemeSuresi(0);
    s->SetYukCesitleri(this->Cases);
    s->SetDugumler(this->Nodes);
    s->SetCubuklar(this->Bars);
    return s;
  }

private:
  vkiDugum* Node(double x, double y, double z)
  {
    vkiDugum* n = vkiDugum::New();
    n->SetNumara(static_cast<int>(this->Nodes.size()) + 1);
    n->SetKoordinat(x, y, z);
    this->Nodes.push_back(n);
    return n;
  }

  vkiCubuk* Bar(vkiDugum* a, vkiDugum* b, bool hinged = false)
  {
    vkiCubuk* c = vkiCubuk::New();
    c->SetNumara(static_cast<int>(this->Bars.size()) + 1);
    c->SetDugum(0, a);
    c->SetDugum(1, b);
    c->SetMalzeme(this->Material);
    c->SetKesit(this->Tube);
    if (hinged)
    {
      c->SetSerbestlikI(this->Hinge);
      c->SetSerbestlikJ(this->Hinge);
    }
    this->Bars.push_back(c);
    return c;
  }

  // A node 2.4 cm from the post node towards (dx, dy, dz), linked to it.
  vkiDugum* LinkNode(vkiDugum* post, double dx, double dy, double dz)
  {
    const double l = std::sqrt(dx * dx + dy * dy + dz * dz);
    const double* p = post->GetKoordinat();
    vkiDugum* n = this->Node(p[0] + Link * dx / l, p[1] + Link * dy / l, p[2] + Link * dz / l);
    this->Bar(post, n);
    return n;
  }

  void Load(vkiDugum* n, int dir, double value, int id)
  {
    vkiYukDugum* y = vkiYukDugum::New();
    y->SetYon(dir);
    y->SetBuyukluk(value);
    y->SetYukCesidi(id);
    n->AddYuk(*y);
    y->Delete();
  }

  void Load(vkiCubuk* c, int dir, double value, int id)
  {
    vkiYukCubuk* y = vkiYukCubuk::New();
    y->SetYon(dir);
    y->SetBuyukluk(value);
    y->SetYukCesidi(id);
    c->AddYuk(*y, 1);
    y->Delete();
  }

  // Nodes column by column, each column level by level, so that the band
  // spans about one column of the facade.
  void Build(int bays, int levels)
  {
    const int cols = bays + 1;
    auto at = [&](std::vector<vkiDugum*>& v, int i, int k, int j) -> vkiDugum*& {
      return v[(static_cast<size_t>(i) * (levels + 1) + k) * 2 + j];
    };
    const size_t count = static_cast<size_t>(cols) * (levels + 1) * 2;
    std::vector<vkiDugum*> post(count), ledgerIn(count), ledgerOut(count), transom(count), braceLow(count),
      braceHigh(count);
    for (int i = 0; i < cols; ++i)
    {
      for (int k = 0; k <= levels; ++k)
      {
        for (int j = 0; j < 2; ++j)
        {
          vkiDugum* p = at(post, i, k, j) = this->Node(i * Bay, j * Width, k * Level);
          if (k == 0)
          {
            p->SetSerbestlik(this->Pinned);
          }
          else if (j == 0 && k % 2 == 0)
          {
            p->SetSerbestlik(this->Anchor);
          }
          if (k > 0)
          {
            this->Bar(at(post, i, k - 1, j), p);
            if (i > 0)
            {
              at(ledgerIn, i, k, j) = this->LinkNode(p, -1, 0, 0);
            }
            if (i < bays)
            {
              at(ledgerOut, i, k, j) = this->LinkNode(p, 1, 0, 0);
            }
            at(transom, i, k, j) = this->LinkNode(p, 0, j == 0 ? 1 : -1, 0);
            this->Load(p, 1, -0.03, 3);
            if (j == 1)
            {
              this->Load(p, 0, 0.02, 2);
            }
          }
          if (j == 1 && k < levels && i < bays)
          {
            at(braceLow, i, k, j) = this->LinkNode(p, Bay, 0, Level);
          }
          if (j == 1 && k > 0 && i > 0)
          {
            at(braceHigh, i, k, j) = this->LinkNode(p, -Bay, 0, -Level);
          }
        }
        if (k > 0)
        {
          this->Bar(at(transom, i, k, 0), at(transom, i, k, 1));
        }
        if (i > 0)
        {
          for (int j = 0; j < 2; ++j)
          {
            if (k > 0)
            {
              vkiCubuk* ledger = this->Bar(at(ledgerOut, i - 1, k, j), at(ledgerIn, i, k, j));
              this->Load(ledger, 2, -0.3, 1);
              this->Load(ledger, 5, 0.01, 4);
            }
          }
          if (k > 0)
          {
            this->Bar(at(braceLow, i - 1, k - 1, 1), at(braceHigh, i, k, 1), true);
          }
        }
      }
    }
  }

  vkiMalzeme* Material = vkiMalzeme::New();
  vkiKesit* Tube = vkiKesit::New();
  vkiYukCesiti* Cases = vkiYukCesiti::New();
  vkiSerbestlik* Pinned = vkiSerbestlik::New();
  vkiSerbestlik* Anchor = vkiSerbestlik::New();
  vkiSerbestlik* Hinge = vkiSerbestlik::New();
  std::vector<vkiDugum*> Nodes;
  std::vector<vkiCubuk*> Bars;
};

// Peak resident memory of the process since the last reset, in MB.
void ResetPeak()
{
  std::ofstream("/proc/self/clear_refs") << "5";
}

double PeakMB()
{
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
  {
    if (line.rfind("VmHWM:", 0) == 0)
    {
      return std::stod(line.substr(6)) / 1024;
    }
  }
  return 0;
}

double Seconds(std::chrono::steady_clock::time_point since)
{
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

// Builds and assembles a model up to the factorisation; false when unstable.
bool Assemble(vkiCozum* s)
{
  s->PrepareModel();
  if (!s->PrepareCubuklar())
  {
    return false;
  }
  s->AssignKodNumaralari();
  s->CreateMatrisler();
  if (!s->AssembleRijitlikMatrisi())
  {
    return false;
  }
  s->BuildYukMatrisi();
  return s->ComputeBantGenisligi();
}

// LAPACK's factorisation of a band laid out as the solver holds it (lower
// band storage, ldab = the row stride); seconds, or -1 when it fails.
double LapackFactor(vkiMatris& band, int n, int hb, int threads)
{
  openblas_set_num_threads(threads);
  const int kd = hb - 1;
  const int ldab = band.GetSutunSayisi();
  int info = 0;
  const auto start = std::chrono::steady_clock::now();
  dpbtrf_("L", &n, &kd, band.GetSatir(0), &ldab, &info, 1);
  return info == 0 ? Seconds(start) : -1;
}

double LapackSubstitute(const vkiMatris& band, int n, int hb, vkiMatris& rhs)
{
  const int kd = hb - 1;
  const int ldab = band.GetSutunSayisi();
  const int nrhs = rhs.GetSatirSayisi();
  int info = 0;
  const auto start = std::chrono::steady_clock::now();
  dpbtrs_("L", &n, &kd, &nrhs, band.GetSatir(0), &ldab, rhs.GetSatir(0), &n, &info, 1);
  return Seconds(start);
}

// Our stages on a fresh model: seconds of preparation, assembly,
// factorisation, substitution and end forces; the peak memory of the solve.
bool OwnSolve(int bays, int levels, double t[5], int& n, int& hb, double& bandMB, double& peakMB)
{
  ResetPeak();
  Scaffold model(bays, levels);
  vkiCozum* s = model.NewSolver();
  bool ok = false;
  auto start = std::chrono::steady_clock::now();
  s->PrepareModel();
  if (s->PrepareCubuklar())
  {
    t[0] = Seconds(start);
    start = std::chrono::steady_clock::now();
    s->AssignKodNumaralari();
    s->CreateMatrisler();
    const bool assembled = s->AssembleRijitlikMatrisi();
    s->BuildYukMatrisi();
    if (assembled && s->ComputeBantGenisligi())
    {
      t[1] = Seconds(start);
      n = s->GetDenklemSayisi();
      hb = s->GetBantGenisligi();
      bandMB = s->GetBant().GetBellek() / 1048576.0;
      start = std::chrono::steady_clock::now();
      if (s->CholeskyAyristir())
      {
        t[2] = Seconds(start);
        start = std::chrono::steady_clock::now();
        if (s->CholeskyCoz())
        {
          t[3] = Seconds(start);
          start = std::chrono::steady_clock::now();
          s->ComputeUcKuvvetleri();
          t[4] = Seconds(start);
          ok = true;
        }
      }
    }
  }
  s->FreeMatrisler();
  peakMB = PeakMB();
  s->Release();
  return ok;
}

void Solve(benchmark::State& state)
{
  const int bays = static_cast<int>(state.range(0));
  const int levels = static_cast<int>(state.range(1));
  const int rounds = static_cast<int>(state.range(2));
  double t[5] = {}, peak = 0, bandMB = 0;
  int n = 0, hb = 0;
  double ours = 1e30, lapack1 = 1e30, lapackN = 1e30, oursSubst = 1e30, lapackSubst = 1e30;
  for (auto _ : state)
  {
    if (!OwnSolve(bays, levels, t, n, hb, bandMB, peak))
    {
      state.SkipWithError("the scaffold did not solve");
      return;
    }
    state.SetIterationTime(t[0] + t[1] + t[2] + t[3] + t[4]);

    // The same band factorised again and again by both, from one assembly;
    // the fastest round of each counts, which keeps a busy machine's noise out.
    Scaffold model(bays, levels);
    vkiCozum* s = model.NewSolver();
    if (!Assemble(s))
    {
      state.SkipWithError("assembly failed");
      s->Release();
      return;
    }
    const vkiMatris pristine = s->GetBant();
    const vkiMatris loads = s->GetCozumler();
    vkiMatris& band = s->GetBant();
    vkiMatris rhs;
    for (int round = 0; round < rounds; ++round)
    {
      band = pristine;
      auto start = std::chrono::steady_clock::now();
      s->CholeskyAyristir();
      ours = std::min(ours, Seconds(start));
      s->GetCozumler() = loads;
      start = std::chrono::steady_clock::now();
      s->CholeskyCoz();
      oursSubst = std::min(oursSubst, Seconds(start));
      band = pristine;
      lapack1 = std::min(lapack1, LapackFactor(band, n, hb, 1));
      rhs = loads;
      lapackSubst = std::min(lapackSubst, LapackSubstitute(band, n, hb, rhs));
      band = pristine;
      lapackN = std::min(lapackN, LapackFactor(band, n, hb, openblas_get_num_procs()));
    }
    s->Release();
  }
  state.counters["n"] = n;
  state.counters["hb"] = hb;
  state.counters["band_MB"] = bandMB;
  state.counters["peak_MB"] = peak;
  state.counters["prepare_s"] = t[0];
  state.counters["assembly_s"] = t[1];
  state.counters["factor_s"] = t[2];
  state.counters["subst_s"] = t[3];
  state.counters["endforces_s"] = t[4];
  state.counters["best_factor_s"] = ours;
  state.counters["best_subst_s"] = oursSubst;
  state.counters["lapack1_factor_s"] = lapack1;
  state.counters["lapack1_subst_s"] = lapackSubst;
  state.counters["lapackN_factor_s"] = lapackN;
  state.counters["factor_vs_lapack1"] = ours / lapack1;
}
}

// Bays along the facade, levels, rounds of the factorisation comparison.
BENCHMARK(Solve)
  ->Args({ 5, 5, 9 })
  ->Args({ 10, 10, 7 })
  ->Args({ 20, 10, 5 })
  ->Args({ 30, 20, 3 })
  ->UseManualTime()
  ->Unit(benchmark::kMillisecond)
  ->Iterations(1);

BENCHMARK_MAIN();
