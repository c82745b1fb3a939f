// Solves generated facade scaffolds of N x M bays with the frame solver
// (sparse Cholesky) and reports n, the half-bandwidth, the solver's memory,
// peak memory and the time of each stage. Yardsticks in the same run, on
// the same stiffness laid out as a band: our banded Cholesky and LAPACK's
// (dpbtrf + dpbtrs), once on one thread and once on OpenBLAS's default
// threads.
//
// Frame: see IskeleCercevesi.h; no pause.
#include "IskeleCercevesi.h"
#include "analysis/vkiBantCholesky.h"
#include "analysis/vkiCozum.h"
#include "analysis/vkiCubuk.h"
#include "analysis/vkiDugum.h"
#include "analysis/vkiKesit.h"
#include "analysis/vkiMatris.h"
#include "analysis/vkiMalzeme.h"
#include "analysis/vkiSerbestlik.h"
#include "analysis/vkiYukCesiti.h"

#include "../tests/common/TepeBellek.h"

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
using iskele::Scaffold;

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
// factorisation, substitution and end forces; the solver's memory after the
// factorisation and the peak memory of the solve.
bool OwnSolve(int bays, int levels, double t[5], int& n, int& hb, double& solverMB, double& peakMB)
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
      start = std::chrono::steady_clock::now();
      if (s->CholeskyAyristir())
      {
        t[2] = Seconds(start);
        solverMB = s->GetBellek() / 1048576.0;
        start = std::chrono::steady_clock::now();
        if (s->CholeskyCoz() && s->ComputeArtiklar())
        {
          t[3] = Seconds(start);
          start = std::chrono::steady_clock::now();
          ok = s->ComputeUcKuvvetleri();
          t[4] = Seconds(start);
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
  double t[5] = {}, peak = 0, solverMB = 0;
  int n = 0, hb = 0;
  double band1 = 1e30, lapack1 = 1e30, lapackN = 1e30, bandSubst = 1e30, lapackSubst = 1e30;
  for (auto _ : state)
  {
    if (!OwnSolve(bays, levels, t, n, hb, solverMB, peak))
    {
      state.SkipWithError("the scaffold did not solve");
      return;
    }
    state.SetIterationTime(t[0] + t[1] + t[2] + t[3] + t[4]);

    // The same stiffness as a band, factorised again and again by the
    // yardsticks; the fastest round of each counts, which keeps a busy
    // machine's noise out.
    Scaffold model(bays, levels);
    vkiCozum* s = model.NewSolver();
    if (!Assemble(s))
    {
      state.SkipWithError("assembly failed");
      s->Release();
      return;
    }
    std::vector<int> p, rows;
    std::vector<double> x;
    s->GetRijitlikMatrisi(p, rows, x);
    vkiMatris pristine;
    vkiBantCholesky::BantaYerlestir(p, rows, x, hb, pristine);
    const vkiMatris loads = s->GetCozumler();
    s->Release();
    vkiMatris band, rhs;
    for (int round = 0; round < rounds; ++round)
    {
      band = pristine;
      auto start = std::chrono::steady_clock::now();
      vkiBantCholesky::Ayristir(band.GetSatir(0), n, hb, hb);
      band1 = std::min(band1, Seconds(start));
      rhs = loads;
      start = std::chrono::steady_clock::now();
      vkiBantCholesky::Coz(band.GetSatir(0), n, hb, hb, rhs.GetSatir(0), rhs.GetSatirSayisi(), n);
      bandSubst = std::min(bandSubst, Seconds(start));
      band = pristine;
      lapack1 = std::min(lapack1, LapackFactor(band, n, hb, 1));
      rhs = loads;
      lapackSubst = std::min(lapackSubst, LapackSubstitute(band, n, hb, rhs));
      band = pristine;
      lapackN = std::min(lapackN, LapackFactor(band, n, hb, openblas_get_num_procs()));
    }
    state.counters["band_MB"] = pristine.GetBellek() / 1048576.0;
  }
  state.counters["n"] = n;
  state.counters["hb"] = hb;
  state.counters["solver_MB"] = solverMB;
  state.counters["peak_MB"] = peak;
  state.counters["prepare_s"] = t[0];
  state.counters["assembly_s"] = t[1];
  state.counters["factor_s"] = t[2];
  state.counters["subst_s"] = t[3];
  state.counters["endforces_s"] = t[4];
  state.counters["band_factor_s"] = band1;
  state.counters["band_subst_s"] = bandSubst;
  state.counters["lapack1_factor_s"] = lapack1;
  state.counters["lapack1_subst_s"] = lapackSubst;
  state.counters["lapackN_factor_s"] = lapackN;
  state.counters["factor_vs_band"] = t[2] / band1;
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
