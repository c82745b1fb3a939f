#include "vkiBantCholesky.h"

#include <algorithm>
#include <cmath>
#include <vector>

int vkiBantCholesky::Ayristir(double* band, int n, int hb, int stride)
{
  std::vector<double> diagonal(n);
  for (int i = 0; i < n; ++i)
  {
    diagonal[i] = band[static_cast<size_t>(i) * stride];
  }
  for (int i = 0; i < n; ++i)
  {
    double* row = band + static_cast<size_t>(i) * stride;
    const double pivot = row[0];
    if (!(pivot > PivotToleransi * diagonal[i]) || !std::isfinite(pivot))
    {
      return i;
    }
    const int w = std::min(hb, n - i);
    const double r = std::sqrt(pivot);
    const double inverse = 1 / r;
    row[0] = r;
    for (int k = 1; k < w; ++k)
    {
      row[k] *= inverse;
    }
    for (int j = 1; j < w; ++j)
    {
      const double f = row[j];
      if (f == 0)
      {
        continue;
      }
      double* target = band + static_cast<size_t>(i + j) * stride - j;
      for (int l = j; l < w; ++l)
      {
        target[l] -= f * row[l];
      }
    }
  }
  return -1;
}

void vkiBantCholesky::Coz(const double* band, int n, int hb, int stride, double* x, int nrhs, int xstride)
{
  for (int c = 0; c < nrhs; ++c)
  {
    double* b = x + static_cast<size_t>(c) * xstride;
    // Uᵀ y = b
    for (int j = 0; j < n; ++j)
    {
      const double* row = band + static_cast<size_t>(j) * stride;
      const double y = b[j] / row[0];
      b[j] = y;
      const int w = std::min(hb, n - j);
      for (int l = 1; l < w; ++l)
      {
        b[j + l] -= y * row[l];
      }
    }
    // U x = y
    for (int j = n - 1; j >= 0; --j)
    {
      const double* row = band + static_cast<size_t>(j) * stride;
      const int w = std::min(hb, n - j);
      double s = 0;
      for (int l = 1; l < w; ++l)
      {
        s += row[l] * b[j + l];
      }
      b[j] = (b[j] - s) / row[0];
    }
  }
}
