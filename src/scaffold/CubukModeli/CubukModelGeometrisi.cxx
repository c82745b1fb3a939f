/*
 * Plain functions on points given as three doubles: rounding to whole centimetres for coincidence,
 * distances, and the nearest point of a segment, which the segment distance is measured to.
 */
#include "CubukModeli/CubukModelGeometrisi.h"

#include <vtkLine.h>

#include <algorithm>
#include <cmath>

double YuvarlakSantim(double v)
{
  // Halves go away from zero: 2.5 gives 3, -2.5 gives -3, 2.49 gives 2.
  return v >= 0 ? std::floor(v + 0.5) : std::ceil(v - 0.5);
}

bool CompareRoundedPoints(const double a[3], const double b[3])
{
  for (int k = 0; k < 3; ++k)
  {
    // Rounded values are compared, so 10.4 and 9.6 match (both 10) while 10.4 and 10.6 do not,
    // though closer.
    if (YuvarlakSantim(a[k]) != YuvarlakSantim(b[k]))
    {
      return false;
    }
  }
  return true;
}

double OrijinUzakligi(const double p[3])
{
  return std::sqrt(p[0] * p[0] + p[1] * p[1] + p[2] * p[2]);
}

namespace
{
double Uzaklik(const double a[3], const double b[3])
{
  const double d[3] = { a[0] - b[0], a[1] - b[1], a[2] - b[2] };
  return OrijinUzakligi(d);
}
}

void DogruParcasiNoktasi(const double p[3], const double a[3], const double b[3], double out[3])
{
  const double ab[3] = { b[0] - a[0], b[1] - a[1], b[2] - a[2] };
  const double kare = ab[0] * ab[0] + ab[1] * ab[1] + ab[2] * ab[2];
  // A zero-length segment would divide by zero, so A is taken as the point.
  if (kare == 0)
  {
    std::copy(a, a + 3, out);
    return;
  }
  // t places the projection along AB, 0 at A and 1 at B. With A (0,0,0), B (10,0,0) and P (4,3,0),
  // t = 40 / 100 = 0.4 and out is (4,0,0).
  const double t = ((p[0] - a[0]) * ab[0] + (p[1] - a[1]) * ab[1] + (p[2] - a[2]) * ab[2]) / kare;
  bool icinde = true;
  for (int k = 0; k < 3; ++k)
  {
    out[k] = a[k] + t * ab[k];
    // Each coordinate must lie within A's and B's range; for P (15,3,0) on that segment the
    // projection (15,0,0) is outside, so B is taken.
    icinde = icinde && out[k] >= std::min(a[k], b[k]) && out[k] <= std::max(a[k], b[k]);
  }
  if (!icinde)
  {
    // On a tie the comparison is false and B is taken.
    const double* uc = Uzaklik(out, a) < Uzaklik(out, b) ? a : b;
    std::copy(uc, uc + 3, out);
  }
}

double DogruParcasiUzakligi(const double p[3], const double a[3], const double b[3])
{
  double q[3];
  DogruParcasiNoktasi(p, a, b, q);
  return Uzaklik(p, q);
}

double DogruUzakligiKare(const double p[3], const double a[3], const double b[3])
{
  // vtkLine::DistanceToLine returns the squared distance to the infinite line, not to the segment.
  return vtkLine::DistanceToLine(p, a, b);
}
