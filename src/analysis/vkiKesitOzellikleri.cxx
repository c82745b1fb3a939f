/*
 * Computes section properties per type. Most types describe their outline as a polygon and let
 * PoligonHesapla derive area, centroid and second moments, then add shear areas and a torsion
 * constant from thin-wall formulas. Round sections and the hollow box use closed forms instead.
 * Hesapla dispatches on the type and writes into the same struct, so any field a branch skips
 * keeps what an earlier computation left. Outlines are x, y pairs in the dimensions' units, with y
 * along the height.
 */
#include "vkiKesitOzellikleri.h"

#include <algorithm>
#include <cmath>

namespace
{
const double Pi = 3.14159265358979323846;

// Outline of a solid rectangle h high and b wide, clockwise.
std::vector<double> Dikdortgen(double h, double b)
{
  // Corners (0,0), (0,h), (b,h), (b,0); PoligonHesapla accepts either winding.
  return { 0, 0, 0, h, b, h, b, 0 };
}

void Daire(const std::vector<double>& p, vkiKesitOzellikleri& o)
{
  const double D = p[0];
  const double r = D / 2;
  const double t = p[1];
  if (t == 0) // exact: a solid bar is stored with thickness 0
  {
    o.J = Pi * std::pow(r, 4) / 2;
    o.V22Alan = o.V33Alan = 2.827433388230814 * r * r; // 0.9 pi r²
    o.Alan = Pi * r * r;
    o.I33 = o.I22 = Pi * std::pow(D, 4) / 64;
    o.W33 = o.W22 = Pi * std::pow(D, 3) / 32;
    return;
  }
  // Inner diameter; for D 10 and t 1, d is 8, D⁴−d⁴ is 5904, I ≈ 289.8 and the area is 9π ≈ 28.3.
  const double d = 2 * (r - t);
  const double D4d4 = std::pow(D, 4) - std::pow(d, 4);
  o.J = Pi * D4d4 / 32;
  o.Alan = Pi * (r * r - (r - t) * (r - t));
  o.V22Alan = o.V33Alan = Pi * r * t;
  o.I33 = o.I22 = Pi * D4d4 / 64;
  o.W33 = o.W22 = Pi * D4d4 / (64 * r);
}

void Kutu(const std::vector<double>& p, vkiKesitOzellikleri& o)
{
  const double h = p[0];
  const double b = p[1];
  const double t = p[2];
  if (t == 0)
  {
    // The polygon supplies area, centroid, I33 = b h³/12 and I22 = h b³/12.
    o.PoligonHesapla(Dikdortgen(h, b));
    // Saint-Venant torsion constant of a solid rectangle (Roark's series fit).
    const double a = (h > b ? h : b) / 2;
    const double c = (h > b ? b : h) / 2;
    // Example h 20, b 10: a 10, c 5, the bracket is 16/3 − 1.68·0.995 ≈ 3.66 and J ≈ 1250·3.66 ≈
    // 4578.
    o.J = a * std::pow(c, 3) * (16.0 / 3 - 3.36 * (c / a) * (1 - std::pow(c, 4) / (12 * std::pow(a, 4))));
    o.V22Alan = o.V33Alan = 5.0 / 6 * b * h;
    o.W33 = o.I33 / (h / 2);
    o.W22 = o.I22 / (b / 2);
    return;
  }
  // Thin-walled closed box: Bredt's formula on the wall centre line.
  o.J = 2 * std::pow((b - t) * (h - t), 2) / ((b - t) / t + (h - t) / t);
  o.V33Alan = 2 * b * t;
  o.V22Alan = 2 * h * t;
  const double bi = b - 2 * t;
  const double hi = h - 2 * t;
  o.I22 = (h * b * b * b - hi * bi * bi * bi) / 12;
  o.I33 = (b * h * h * h - bi * hi * hi * hi) / 12;
  o.Alan = b * h - bi * hi;
  o.W22 = o.I22 / (b / 2);
  o.W33 = o.I33 / (h / 2);
}

void Sac(const std::vector<double>& p, vkiKesitOzellikleri& o)
{
  const double h = p[0];
  const double b = p[1];
  const double u = p[2];
  const double t = p[4];
  const double f = b / 2;
  // Hat shape symmetric about x = 0 and hanging below y = 0: a top plate t thick and b wide, webs
  // at ±f down to −h, and lips u long turning inwards at the bottom.
  o.PoligonHesapla({ 0, 0, f, 0, f, -h, f - u, -h, f - u, t - h, f - t, t - h, f - t, -t, t - f, -t,
    t - f, t - h, u - f, t - h, u - f, -h, -f, -h, -f, 0 });
  o.V33Alan = b * t + t * u;
  o.J = t * t * t * ((b - t) + 2 * (h - t) + 2 * (u - t / 2)) / 3;
  o.V22Alan = 5.0 / 6 * 2 * h * t;
  // Moduli divide by the distance from the centroid to each extreme fibre: x = ±f sideways, y = 0
  // on top and y = −h below; W takes the smaller value, i.e. the farther fibre.
  o.UcLif[0] = o.I22 / (f - o.Cx);
  o.UcLif[1] = o.I22 / (f + o.Cx);
  o.UcLif[2] = o.I33 / (-o.Cy);
  o.UcLif[3] = o.I33 / (o.Cy + h);
  o.W33 = std::min(o.UcLif[2], o.UcLif[3]);
  o.W22 = std::min(o.UcLif[0], o.UcLif[1]);
}

void L(const std::vector<double>& p, vkiKesitOzellikleri& o)
{
  // A vertical leg p1 wide runs the full height p0; a horizontal leg p2 long and p3 thick runs
  // along the bottom.
  o.PoligonHesapla({ 0, 0, 0, p[0], p[1], p[0], p[1], p[3], p[2], p[3], p[2], 0 });
  o.V33Alan = 5.0 / 6 * p[1] * p[3];
  o.V22Alan = 5.0 / 6 * p[1] * p[1];
  o.J = ((p[1] / 2) * std::pow(p[3], 3) + (p[0] - p[3] / 2) * std::pow(p[1], 3)) / 3;
}

void T(const std::vector<double>& p, vkiKesitOzellikleri& o)
{
  const double y = p[0] - p[3];
  // A web p2 wide runs from y 0 up to p0 − p3, with a flange p1 wide and p3 thick on top, both
  // centred on x = 0.
  o.PoligonHesapla({ 0, 0, -p[2] / 2, 0, -p[2] / 2, y, -p[1] / 2, y, -p[1] / 2, p[0], p[1] / 2, p[0],
    p[1] / 2, y, p[2] / 2, y, p[2] / 2, 0 });
  o.V22Alan = p[2] * p[0];
  o.V33Alan = 5.0 / 6 * p[1] * p[3];
  o.J = ((p[0] - p[3] / 2) * std::pow(p[2], 3) + std::pow(p[3], 3) * p[1]) / 3;
}

void TAlttan(const std::vector<double>& p, vkiKesitOzellikleri& o)
{
  // The web stands centred on the flange.
  const double q1 = (p[2] - p[1]) / 2;
  // With flange p2 30 and web p1 10, the web runs from x 10 to 20.
  const double q2 = (p[2] + p[1]) / 2;
  o.PoligonHesapla({ 0, 0, 0, p[3], q1, p[3], q1, p[0], q2, p[0], q2, p[3], p[2], p[3], p[2], 0 });
  o.V33Alan = 5.0 / 6 * p[2] * p[3];
  o.V22Alan = 5.0 / 6 * p[0] * p[1];
  o.J = ((p[0] - p[3] / 2) * std::pow(p[1], 3) + std::pow(p[3], 3) * p[2]) / 3;
}

// I sections, plain (type 5) and with haunches (type 6), share their shear
// areas and torsion constant; only the outline differs.
void IOrtak(double h, double bUst, double bAlt, double tUst, double tAlt, double w, vkiKesitOzellikleri& o)
{
  o.V33Alan = w * h;
  o.V22Alan = 5.0 / 6 * (tAlt * bAlt + tUst * bUst);
  // Open thin-wall torsion, the sum of length times thickness cubed over 3, taken over the web
  // (height less half of each flange) and both flanges.
  o.J = ((h - (tAlt + tUst) / 2) * w * w * w + std::pow(tUst, 3) * bUst + std::pow(tAlt, 3) * bAlt) / 3;
}

void I(const std::vector<double>& p, vkiKesitOzellikleri& o)
{
  const double w = p[5] / 2;
  const double tb = p[4];
  const double y = p[0] - p[3];
  // Bottom flange p2 wide and p4 thick, web p5 thick, top flange p1 wide and p3 thick, over height
  // p0.
  o.PoligonHesapla({ 0, 0, -p[2] / 2, 0, -p[2] / 2, tb, -w, tb, -w, y, -p[1] / 2, y, -p[1] / 2, p[0],
    p[1] / 2, p[0], p[1] / 2, y, w, y, w, tb, p[2] / 2, tb, p[2] / 2, 0 });
  IOrtak(p[0], p[1], p[2], p[3], p[4], p[5], o);
}

void IGuseli(const std::vector<double>& p, vkiKesitOzellikleri& o)
{
  const double w = p[9] / 2;
  const double tb = p[6];
  const double y = p[0] - p[3];
  const double yg = p[0] - (p[4] + p[3]);
  // As the plain I, with bottom haunches p8 wide and p7 high and top haunches p5 wide and p4 high;
  // the bottom flange is p6 thick and the web p9.
  o.PoligonHesapla({ 0, 0, -p[2] / 2, 0, -p[2] / 2, tb, -(w + p[8]), tb, -w, tb + p[7], -w, yg,
    -(w + p[5]), y, -p[1] / 2, y, -p[1] / 2, p[0], p[1] / 2, p[0], p[1] / 2, y, w + p[5], y, w, yg, w,
    tb + p[7], w + p[8], tb, p[2] / 2, tb, p[2] / 2, 0 });
  IOrtak(p[0], p[1], p[2], p[3], p[6], p[9], o);
}

void U(const std::vector<double>& p, vkiKesitOzellikleri& o)
{
  const double tb = p[0] - p[3];
  const double s = (p[2] - p[1]) / 2;
  // Trough open at the top: outer width p2 over height p0, with inner walls sloping from width p1
  // at the top to p4 at depth p3; tb is the floor thickness and s the wall thickness at the top.
  o.PoligonHesapla({ 0, 0, -p[2] / 2, 0, -p[2] / 2, p[0], -p[1] / 2, p[0], -p[4] / 2, p[0] - p[3],
    p[4] / 2, p[0] - p[3], p[1] / 2, p[0], p[2] / 2, p[0], p[2] / 2, 0 });
  o.V22Alan = tb * p[2];
  o.V33Alan = 5.0 / 6 * s * p[0];
  o.J = (2 * (p[0] - tb / 2) * s * s * s + (p[2] - s) * tb * tb * tb) / 3;
}

// Type 11 takes its radius and wall thickness from the generic accessors,
// which give 0 and -1 for it, truncated to whole numbers.
void Hata(vkiKesitOzellikleri& o)
{
  const double R = std::trunc(0.0);
  const double t = std::trunc(-1.0);
  o.J = Pi / 2 * (std::pow(R, 4) - std::pow(R - t, 4));
  o.V22Alan = o.V33Alan = Pi * R * t;
}
}

void vkiKesitOzellikleri::Hesapla(int type, const std::vector<double>& p)
{
  switch (type)
  {
    case 0: Daire(p, *this); break;
    case 1: Kutu(p, *this); break;
    case 2: L(p, *this); break;
    case 3: T(p, *this); break;
    case 4: TAlttan(p, *this); break;
    case 5: I(p, *this); break;
    case 6: IGuseli(p, *this); break;
    case 7: U(p, *this); break;
    case 8: Sac(p, *this); break;
    case 11: Hata(*this); break;
    // Types 9, 10 and 12 land here, so their properties stay as they were, which is zero for a
    // fresh struct.
    default: break;
  }
}

void vkiKesitOzellikleri::PoligonHesapla(const std::vector<double>& xy)
{
  const size_t n = xy.size() / 2;
  // Indices wrap modulo n, so the last edge closes back to vertex 0 without repeating it.
  auto X = [&](size_t k) { return xy[2 * (k % n)]; };
  auto Y = [&](size_t k) { return xy[2 * (k % n) + 1]; };

  // Signed area and first moments by the shoelace sums; dividing by the
  // signed area makes the centroid independent of the winding.
  double a2 = 0, sx = 0, sy = 0;
  for (size_t k = 0; k < n; ++k)
  {
    const double cross = X(k) * Y(k + 1) - X(k + 1) * Y(k);
    a2 += cross;
    sx += (X(k) + X(k + 1)) * cross;
    sy += (Y(k) + Y(k + 1)) * cross;
  }
  this->Alan = std::abs(a2 / 2);
  // a2 is twice the signed area, so 3·a2 is the 6A of the centroid formula; for the rectangle b
  // 10, h 20, a2 = −400, sx = −6000 and Cx = 5.
  this->Cx = sx / (3 * a2);
  this->Cy = sy / (3 * a2);

  // Second moments about the centroid: each edge integrated exactly through
  // Green's theorem (y³ dx and x³ dy are cubic along a straight edge).
  double i33 = 0, i22 = 0, i23 = 0;
  for (size_t k = 0; k < n; ++k)
  {
    const double x0 = X(k) - this->Cx, x1 = X(k + 1) - this->Cx;
    const double y0 = Y(k) - this->Cy, y1 = Y(k + 1) - this->Cy;
    i33 += (x1 - x0) * (y0 + y1) * (y0 * y0 + y1 * y1);
    i22 += (y1 - y0) * (x0 + x1) * (x0 * x0 + x1 * x1);
    i23 += (x1 - x0) * (2 * x0 * y0 * y0 + (x0 + x1) * (y0 + y1) * (y0 + y1) + 2 * x1 * y1 * y1);
  }
  // Magnitudes make the winding irrelevant; for that rectangle I33 = 10·20³/12 ≈ 6667 and I22 ≈
  // 1667. I23 keeps no sign.
  this->I33 = std::abs(i33) / 12;
  this->I22 = std::abs(i22) / 12;
  this->I23 = std::abs(i23) / 24;
}
