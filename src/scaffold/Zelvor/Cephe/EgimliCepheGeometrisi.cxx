/*
 * Computes points on half ellipses over a plan line and walks a scaffold ellipse in tenth-degree
 * steps, cutting it into alternating gap and part chords. WalkParts builds the wall ellipse from
 * P1, P2 and the rise, and gets the scaffold half-axes from IskeleYariEksenleri. It samples the
 * scaffold ellipse through ElipsNoktasi, and each chord ends at the first sample that lies at
 * least the current threshold from the chord's start.
 */
#include "EgimliCepheGeometrisi.h"

#include <cmath>

namespace
{
constexpr double Pi = 3.14159265358979323846;
// Steps per degree of the walk, and the steps of half and of one revolution.
constexpr int AdimDerece = 10;
constexpr int YarimTur = 180 * AdimDerece;
constexpr int TamTur = 360 * AdimDerece;

bool PozitifSonlu(double v)
{
  return std::isfinite(v) && v > 0;
}

double Uzaklik(const PlanNoktasi& p, const PlanNoktasi& q)
{
  return std::hypot(q[0] - p[0], q[1] - p[1]);
}
}

PlanNoktasi ElipsNoktasi(double alpha, double beta, double phi, double theta, const PlanNoktasi& m)
{
  const double f = phi * Pi / 180.0;
  const double c = std::cos(f);
  const double s = std::sin(f);
  // Example: alpha 2, beta 1 and phi 90 give c 0, s 1 and r = 2 / sqrt(4) = 1, a point one beta
  // across the line.
  const double r = alpha * beta / std::sqrt((beta * c) * (beta * c) + (alpha * s) * (alpha * s));
  const double x = r * c;
  const double y = r * s;
  const double ct = std::cos(theta);
  const double st = std::sin(theta);
  return { m[0] + ct * x - st * y, m[1] + st * x + ct * y };
}

std::array<double, 2> IskeleYariEksenleri(double a, double b, double w, double g, bool outward)
{
  if (!outward)
  {
    return { a - w, b - w };
  }
  const double a1 = a + w;
  const double b1 = b + w;
  // Example: g / (2 a1) = 0.6 gives sqrt(0.64) = 0.8, so a2 = a1 + 0.2 b1. A g longer than 2 a1
  // makes the root's argument negative and the result NaN, which the positive-finite test below
  // rejects.
  const double a2 = a1 + b1 * (1.0 - std::sqrt(1.0 - (g / (2.0 * a1)) * (g / (2.0 * a1))));
  const double b2 = b1 + a2 * (1.0 - std::sqrt(1.0 - (g / (2.0 * b1)) * (g / (2.0 * b1))));
  return { a2, b2 };
}

int WalkParts(const EgimliCepheOlculeri& o, int columns, bool build,
  const std::function<void(const PlanNoktasi& s, const PlanNoktasi& t)>& part)
{
  const PlanNoktasi m = { (o.P1[0] + o.P2[0]) / 2.0, (o.P1[1] + o.P2[1]) / 2.0 };
  const double theta = std::atan2(o.P2[1] - o.P1[1], o.P2[0] - o.P1[0]);
  const double a = Uzaklik(o.P1, o.P2) / 2.0;
  const double b = std::abs(o.Yukselti);
  const std::array<double, 2> iskele = IskeleYariEksenleri(a, b, o.DuvarUzakligi, o.ModulBoyu, o.Disari);
  if (!PozitifSonlu(a) || !PozitifSonlu(b) || !PozitifSonlu(iskele[0]) || !PozitifSonlu(iskele[1]) ||
    !PozitifSonlu(o.ModulBoyu))
  {
    return 0;
  }

  // Start at the wall arc's end nearer P1 and walk towards the other end.
  const double phi0 = o.Yukselti > 0 ? 0.0 : 180.0;
  double baslangic = phi0;
  double yon = 1.0;
  PlanNoktasi s = ElipsNoktasi(a, b, phi0, theta, m);
  // For a positive rise, phi0 = 0 is the P2 end, so the walk restarts at 180 and runs backwards
  // through 90, the left side. A negative rise starts at 180 and runs on through 270. A tie or a
  // NaN distance also takes this branch.
  if (!(Uzaklik(s, o.P1) < Uzaklik(s, o.P2)))
  {
    baslangic = phi0 + 180.0;
    yon = -1.0;
    s = ElipsNoktasi(a, b, baslangic, theta, m);
  }

  int sayi = 0;
  bool modulEvresi = false;
  double esik = o.ReferansUzakligi;
  // One revolution at most: a column count the ellipse cannot hold would
  // otherwise keep the walk going for ever.
  for (int k = 0; k <= TamTur; ++k)
  {
    if (k > YarimTur && (!build || sayi >= columns))
    {
      break;
    }
    const double u = baslangic + yon * static_cast<double>(k) / AdimDerece;
    const PlanNoktasi t = ElipsNoktasi(iskele[0], iskele[1], u, theta, m);
    if (!(Uzaklik(s, t) >= esik))
    {
      continue;
    }
    // The first threshold reached closes a gap: the chord's start moves there and the threshold
    // becomes G, so a part chord follows.
    if (!modulEvresi)
    {
      esik = o.ModulBoyu;
      modulEvresi = true;
      s = t;
      continue;
    }
    if (build && part)
    {
      part(s, t);
    }
    esik = o.ModulAraligi;
    modulEvresi = false;
    ++sayi;
    s = t;
    if (build && columns > 0 && sayi == columns)
    {
      break;
    }
  }
  return sayi;
}
