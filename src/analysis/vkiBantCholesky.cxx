#include "vkiBantCholesky.h"

#include "vkiMatris.h"

#include <algorithm>
#include <cmath>
#include <vector>

// The factorisation works in blocks of pivot rows: a block is factorised on
// its own, then every later row it reaches is updated by the whole block at
// once, so that each such row passes through the cache once per block
// rather than once per pivot. The update kernel keeps a few rows' sums in
// vector registers (GCC vector types, compiled for the running CPU's
// vector width through function clones).

namespace
{
const int Blok = 32;  // pivot rows per block
const int Grup = 6;   // trailing rows updated together by the kernel
const int Genislik = 8; // doubles per kernel vector

typedef double Vektor __attribute__((vector_size(Genislik * sizeof(double))));
// The same, readable and writable at any double's address.
typedef double HizasizVektor __attribute__((vector_size(Genislik * sizeof(double)), aligned(sizeof(double))));

#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__) && !defined(__SANITIZE_ADDRESS__) && \
  !defined(__SANITIZE_THREAD__) // sanitizers start after ifunc resolvers run
#define ZK_VEKTOR_KLONLARI __attribute__((target_clones("default", "arch=haswell", "arch=x86-64-v4")))
#else
#define ZK_VEKTOR_KLONLARI
#endif

// The band seen by absolute column: At(r)[c] is A(r, c) for r <= c < r + hb.
struct Bant
{
  double* band;
  int n, hb, stride;
  double* At(int r) const { return band + static_cast<size_t>(r) * stride - r; }
};

// A(r, c) -= sum over block rows p of U(p, r) U(p, c), for c in [c0, c1),
// each p only within its own band (c < p + hb).
void SatirGuncelle(const Bant& b, int r, const double* coef, int p0, int p1, int c0, int c1)
{
  double* a = b.At(r);
  for (int p = p0; p < p1; ++p)
  {
    const double f = coef[p - p0];
    const int hi = std::min(c1, p + b.hb);
    if (f == 0 || hi <= c0)
    {
      continue;
    }
    const double* u = b.At(p);
    for (int c = c0; c < hi; ++c)
    {
      a[c] -= f * u[c];
    }
  }
}

// The same for Grup rows r[q] over columns [c0, c1), where every block row's
// band reaches c1: the rectangular bulk of the block update.
ZK_VEKTOR_KLONLARI
void GrupGuncelle(const Bant& b, const int* r, const double (*coef)[Blok], int p0, int p1, int c0, int c1)
{
  double* a[Grup];
  for (int q = 0; q < Grup; ++q)
  {
    a[q] = b.At(r[q]);
  }
  int c = c0;
  // Two vectors of columns at once: eight independent sums hide the
  // latency of the multiply-adds.
  for (; c + 2 * Genislik <= c1; c += 2 * Genislik)
  {
    HizasizVektor* v[Grup][2];
    Vektor s[Grup][2];
    for (int q = 0; q < Grup; ++q)
    {
      for (int h = 0; h < 2; ++h)
      {
        v[q][h] = reinterpret_cast<HizasizVektor*>(a[q] + c + h * Genislik);
        s[q][h] = *v[q][h];
      }
    }
    for (int p = p0; p < p1; ++p)
    {
      const double* up = b.At(p) + c;
      const Vektor u0 = *reinterpret_cast<const HizasizVektor*>(up);
      const Vektor u1 = *reinterpret_cast<const HizasizVektor*>(up + Genislik);
      const int k = p - p0;
      for (int q = 0; q < Grup; ++q)
      {
        s[q][0] -= coef[q][k] * u0;
        s[q][1] -= coef[q][k] * u1;
      }
    }
    for (int q = 0; q < Grup; ++q)
    {
      *v[q][0] = s[q][0];
      *v[q][1] = s[q][1];
    }
  }
  for (; c + Genislik <= c1; c += Genislik)
  {
    HizasizVektor* v[Grup];
    Vektor s[Grup];
    for (int q = 0; q < Grup; ++q)
    {
      v[q] = reinterpret_cast<HizasizVektor*>(a[q] + c);
      s[q] = *v[q];
    }
    for (int p = p0; p < p1; ++p)
    {
      const Vektor u = *reinterpret_cast<const HizasizVektor*>(b.At(p) + c);
      for (int q = 0; q < Grup; ++q)
      {
        s[q] -= coef[q][p - p0] * u;
      }
    }
    for (int q = 0; q < Grup; ++q)
    {
      *v[q] = s[q];
    }
  }
  for (; c < c1; ++c)
  {
    for (int p = p0; p < p1; ++p)
    {
      const double u = b.At(p)[c];
      for (int q = 0; q < Grup; ++q)
      {
        a[q][c] -= coef[q][p - p0] * u;
      }
    }
  }
}

// Factorises pivot rows [p0, p1) among themselves; -1 or the failing row.
int BlokAyristir(const Bant& b, const std::vector<double>& diagonal, int p0, int p1)
{
  for (int p = p0; p < p1; ++p)
  {
    double* row = b.At(p);
    const double pivot = row[p];
    if (!(pivot > vkiBantCholesky::PivotToleransi * diagonal[p]) || !std::isfinite(pivot))
    {
      return p;
    }
    const int end = std::min(b.n, p + b.hb);
    const double r = std::sqrt(pivot);
    const double inverse = 1 / r;
    row[p] = r;
    for (int c = p + 1; c < end; ++c)
    {
      row[c] *= inverse;
    }
    for (int q = p + 1; q < std::min(p1, end); ++q)
    {
      const double f = row[q];
      if (f == 0)
      {
        continue;
      }
      double* target = b.At(q);
      for (int c = q; c < end; ++c)
      {
        target[c] -= f * row[c];
      }
    }
  }
  return -1;
}
}

int vkiBantCholesky::Ayristir(double* band, int n, int hb, int stride)
{
  const Bant b{ band, n, hb, stride };
  std::vector<double> diagonal(n);
  for (int i = 0; i < n; ++i)
  {
    diagonal[i] = b.At(i)[i];
  }
  double coef[Grup][Blok];
  for (int p0 = 0; p0 < n; p0 += Blok)
  {
    const int p1 = std::min(n, p0 + Blok);
    const int failed = BlokAyristir(b, diagonal, p0, p1);
    if (failed >= 0)
    {
      return failed;
    }
    // Rows the block reaches, and the columns where every block row is in band.
    const int rowEnd = std::min(n, p1 - 1 + hb);
    const int bulkEnd = std::min(n, p0 + hb);
    const int tailEnd = std::min(n, p1 - 1 + hb);
    for (int r0 = p1; r0 < rowEnd; r0 += Grup)
    {
      const int rows = std::min(Grup, rowEnd - r0);
      int r[Grup];
      for (int q = 0; q < Grup; ++q)
      {
        r[q] = r0 + std::min(q, rows - 1);
        for (int p = p0; p < p1; ++p)
        {
          coef[q][p - p0] = q < rows && r[q] - p < hb ? b.At(p)[r[q]] : 0.0;
        }
      }
      const int bulkStart = r0 + rows - 1;
      if (rows == Grup && bulkStart < bulkEnd)
      {
        for (int q = 0; q < Grup; ++q)
        {
          SatirGuncelle(b, r[q], coef[q], p0, p1, r[q], bulkStart);
          SatirGuncelle(b, r[q], coef[q], p0, p1, bulkEnd, tailEnd);
        }
        GrupGuncelle(b, r, coef, p0, p1, bulkStart, bulkEnd);
      }
      else
      {
        for (int q = 0; q < rows; ++q)
        {
          SatirGuncelle(b, r[q], coef[q], p0, p1, r[q], tailEnd);
        }
      }
    }
  }
  return -1;
}

void vkiBantCholesky::Coz(const double* band, int n, int hb, int stride, double* x, int nrhs, int xstride)
{
  // All right-hand sides in one sweep each way, so the band is read twice
  // in all rather than twice per load case.
  const Bant b{ const_cast<double*>(band), n, hb, stride };
  // Uᵀ y = b
  for (int j = 0; j < n; ++j)
  {
    const double* row = b.At(j);
    const int end = std::min(n, j + hb);
    for (int c = 0; c < nrhs; ++c)
    {
      double* v = x + static_cast<size_t>(c) * xstride;
      const double y = v[j] / row[j];
      v[j] = y;
      for (int l = j + 1; l < end; ++l)
      {
        v[l] -= y * row[l];
      }
    }
  }
  // U x = y
  for (int j = n - 1; j >= 0; --j)
  {
    const double* row = b.At(j);
    const int end = std::min(n, j + hb);
    for (int c = 0; c < nrhs; ++c)
    {
      double* v = x + static_cast<size_t>(c) * xstride;
      double s = 0;
      for (int l = j + 1; l < end; ++l)
      {
        s += row[l] * v[l];
      }
      v[j] = (v[j] - s) / row[j];
    }
  }
}

void vkiBantCholesky::BantaYerlestir(
  const std::vector<int>& p, const std::vector<int>& i, const std::vector<double>& x, int hb, vkiMatris& band)
{
  const int n = static_cast<int>(p.size()) - 1;
  band.Resize(n, hb);
  for (int column = 0; column < n; ++column)
  {
    for (int k = p[column]; k < p[column + 1]; ++k)
    {
      if (column - i[k] < hb)
      {
        band.GetSatir(i[k])[column - i[k]] = x[k];
      }
    }
  }
}
