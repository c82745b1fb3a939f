#include "vkiCubukHesabi.h"

#include <algorithm>
#include <cmath>

double vkiCubukHesabi::KaymaParametresi(double E, double I, double G, double As, double L)
{
  return As > 0 ? 12 * E * I / (G * As * L * L) : 0.0;
}

namespace
{
// One bending plane of a Timoshenko beam fixed at both ends:
//   rotation ii = jj: (4 + phi) EI / ((1 + phi) L)
//   rotation ij:      (2 - phi) EI / ((1 + phi) L)
//   translation-rotation: 6 EI / ((1 + phi) L²), translation: 12 EI / ((1 + phi) L³)
struct Duzlem
{
  double kii, kij, s1, s;
  Duzlem(double EI, double phi, double L)
  {
    const double t = 1 / (1 + phi);
    kii = (4 + phi) * t * EI / L;
    kij = (2 - phi) * t * EI / L;
    s1 = (kii + kij) / L;
    s = 2 * s1 / L;
  }
};

void Simetrik(vkiCubukHesabi::Matris k, int i, int j, double v)
{
  k[i][j] = v;
  k[j][i] = v;
}

void Sifirla(vkiCubukHesabi::Matris k)
{
  std::fill(&k[0][0], &k[0][0] + 144, 0.0);
}
}

void vkiCubukHesabi::CerceveRijitligi(const Degerler& d, Matris k)
{
  Sifirla(k);
  const double ea = d.E * d.A / d.L;
  k[1][1] = k[7][7] = ea;
  Simetrik(k, 1, 7, -ea);
  const double gj = d.G * d.J / d.L;
  k[4][4] = k[10][10] = gj;
  Simetrik(k, 4, 10, -gj);

  // Plane of I33: v along 2 (dofs 2, 8), theta about 3 (dofs 3, 9), theta = dv/dx.
  const Duzlem p3(d.E * d.I33, KaymaParametresi(d.E, d.I33, d.G, d.As2, d.L), d.L);
  k[2][2] = k[8][8] = p3.s;
  Simetrik(k, 2, 8, -p3.s);
  Simetrik(k, 2, 3, p3.s1);
  Simetrik(k, 2, 9, p3.s1);
  Simetrik(k, 8, 3, -p3.s1);
  Simetrik(k, 8, 9, -p3.s1);
  k[3][3] = k[9][9] = p3.kii;
  Simetrik(k, 3, 9, p3.kij);

  // Plane of I22: w along 3 (dofs 0, 6), psi about 2 (dofs 5, 11), psi = -dw/dx.
  const Duzlem p2(d.E * d.I22, KaymaParametresi(d.E, d.I22, d.G, d.As3, d.L), d.L);
  k[0][0] = k[6][6] = p2.s;
  Simetrik(k, 0, 6, -p2.s);
  Simetrik(k, 0, 5, -p2.s1);
  Simetrik(k, 0, 11, -p2.s1);
  Simetrik(k, 6, 5, p2.s1);
  Simetrik(k, 6, 11, p2.s1);
  k[5][5] = k[11][11] = p2.kii;
  Simetrik(k, 5, 11, p2.kij);
}

void vkiCubukHesabi::KabloRijitligi(const Degerler& d, Matris k)
{
  Sifirla(k);
  const double c = d.E * d.A / d.L;
  k[1][1] = k[7][7] = c;
  Simetrik(k, 1, 7, -c);
  const double t = c * 1e-6;
  for (int dof : { 0, 2 })
  {
    k[dof][dof] = k[dof + 6][dof + 6] = t;
    Simetrik(k, dof, dof + 6, -t);
  }
}

void vkiCubukHesabi::SabitUcYukleri(double q3, double q1, double q2, double L, double P[12])
{
  std::fill(P, P + 12, 0.0);
  P[1] = P[7] = q1 * L / 2;
  P[2] = P[8] = q2 * L / 2;
  P[3] = q2 * L * L / 12;
  P[9] = -P[3];
  P[0] = P[6] = q3 * L / 2;
  P[5] = -q3 * L * L / 12; // rotation about 2 is -dw/dx
  P[11] = -P[5];
}

void vkiCubukHesabi::Yogunlastir(Matris k, double P[12], const bool released[12])
{
  for (int h = 0; h < 12; ++h)
  {
    if (!released[h])
    {
      continue;
    }
    const double khh = k[h][h];
    if (khh != 0)
    {
      for (int r = 0; r < 12; ++r)
      {
        if (r == h || k[r][h] == 0)
        {
          continue;
        }
        const double f = k[r][h] / khh;
        for (int c = 0; c < 12; ++c)
        {
          k[r][c] -= f * k[h][c];
        }
        if (P)
        {
          P[r] -= f * P[h];
        }
      }
    }
    for (int i = 0; i < 12; ++i)
    {
      k[h][i] = k[i][h] = 0;
    }
    if (P)
    {
      P[h] = 0;
    }
  }
}

void vkiCubukHesabi::Eksenler(const double xi[3], const double xj[3], double roll, double R[3][3])
{
  const double dx = xj[0] - xi[0], dy = xj[1] - xi[1], dz = xj[2] - xi[2];
  const double L = std::sqrt(dx * dx + dy * dy + dz * dz);
  const double vx = dx / L, vy = dy / L, f = dz / L;
  // The horizontal projection from its own components: 1 - f² loses all
  // digits for a near-vertical bar and may even come out negative.
  const double m = std::hypot(vx, vy);
  const double theta = roll * 3.14159265358979323846 / 180;
  double* a3 = R[0];
  double* a1 = R[1];
  double* a2 = R[2];
  if (m <= 1e-9)
  {
    const double up = dz >= 0 ? 1.0 : -1.0;
    const double alpha = theta + 3.14159265358979323846 / 2;
    double C = std::cos(alpha), S = std::sin(alpha);
    C = std::abs(C) < 1e-14 ? 0 : C;
    S = std::abs(S) < 1e-14 ? 0 : S;
    a3[0] = C * up, a3[1] = S, a3[2] = 0;
    a1[0] = 0, a1[1] = 0, a1[2] = up;
    a2[0] = S * up, a2[1] = -C, a2[2] = 0;
    return;
  }
  // Roll 0: axis 2 upwards in the vertical plane through the bar, axis 3 = 1 x 2.
  const double u2[3] = { -f * vx / m, -f * vy / m, m };
  const double u3[3] = { vy / m, -vx / m, 0 };
  const double c = std::cos(theta), s = std::sin(theta);
  for (int i = 0; i < 3; ++i)
  {
    a2[i] = c * u2[i] + s * u3[i];
    a3[i] = -s * u2[i] + c * u3[i];
  }
  a1[0] = vx, a1[1] = vy, a1[2] = f;
}

void vkiCubukHesabi::GlobaleDonustur(const double R[3][3], const Matris k, Matris K)
{
  // k T first (12 x 12 times block diagonal), then T^T (k T).
  double kT[12][12];
  for (int r = 0; r < 12; ++r)
  {
    for (int b = 0; b < 4; ++b)
    {
      for (int c = 0; c < 3; ++c)
      {
        double sum = 0;
        for (int m = 0; m < 3; ++m)
        {
          sum += k[r][3 * b + m] * R[m][c];
        }
        kT[r][3 * b + c] = sum;
      }
    }
  }
  for (int b = 0; b < 4; ++b)
  {
    for (int r = 0; r < 3; ++r)
    {
      for (int c = 0; c < 12; ++c)
      {
        double sum = 0;
        for (int m = 0; m < 3; ++m)
        {
          sum += R[m][r] * kT[3 * b + m][c];
        }
        K[3 * b + r][c] = sum;
      }
    }
  }
}
