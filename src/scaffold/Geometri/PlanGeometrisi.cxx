#include "Geometri/PlanGeometrisi.h"

#include <cmath>

namespace
{
// A cosine this small is rounding noise of an exactly vertical direction
// (cos(pi/2) is 6.1e-17 in double); treat it as zero so that a vertical
// line keeps its x exactly. A real 89.5° line keeps its real cosine.
double SnappedCos(double angle)
{
  const double c = std::cos(angle);
  return std::abs(c) < 1e-12 ? 0.0 : c;
}
}

double PointAlongLine(const double a[3], const double b[3], double s, double out[3])
{
  const bool aNearer = b[0] * b[0] + b[1] * b[1] > a[0] * a[0] + a[1] * a[1];
  const double* nearer = aNearer ? a : b;
  const double* farther = aNearer ? b : a;
  const double theta = std::atan2(farther[1] - nearer[1], farther[0] - nearer[0]);
  const double f = aNearer ? 1.0 : -1.0;
  out[0] = a[0] + f * s * SnappedCos(theta);
  out[1] = a[1] + f * s * std::sin(theta);
  return theta;
}

void PerpendicularPointPair(const double a[3], const double b[3], double s, double w,
  double out1[3], double out2[3], double extra)
{
  double p[3] = { 0.0, 0.0, 0.0 };
  const double phi = PointAlongLine(a, b, s, p) + extra;
  const double d = w * SnappedCos(phi);
  const double g = w * std::sin(phi);
  out1[0] = p[0] + g;
  out1[1] = p[1] - d;
  out2[0] = p[0] - g;
  out2[1] = p[1] + d;
}
