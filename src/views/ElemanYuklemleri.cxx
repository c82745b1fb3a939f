/*
 * Classifies elements from their end coordinates, class name, section type and links, without
 * changing them. The exact axis letters and the tolerance test IsRoughlyEqual are the building
 * blocks: IsColumn and CanDetachColumn add the vertical test and the sheet type, and
 * CanJoinColumnToLedger combines LedgerAndColumn, FindConnectedColumn and IsRoughlyEqual.
 */
#include "ElemanYuklemleri.h"

#include "analysis/vkiKesit.h"
#include "scaffold/Eleman/vkiElemanTaban.h"

#include <cmath>
#include <cstring>

namespace
{
constexpr int SacKesitCinsi = 8;

double YuvarlaUzaga(double v)
{
  return v >= 0 ? std::floor(v + 0.5) : std::ceil(v - 0.5);
}

bool Dusey(vkiElemanTaban* e)
{
  const double* p = e->GetBaslangicNoktasiPtr();
  const double* q = e->GetBitisNoktasiPtr();
  return p[0] == q[0] && p[1] == q[1] && p[2] != q[2];
}

double PlanUzakligi(const double p[3])
{
  return std::sqrt(p[0] * p[0] + p[1] * p[1]);
}

double Uzaklik(const double p[3])
{
  return std::sqrt(p[0] * p[0] + p[1] * p[1] + p[2] * p[2]);
}
}

int SectionType(vkiElemanTaban* e)
{
  return e && e->GetKesit() ? e->GetKesit()->GetKesitCinsi() : -1;
}

bool IsFlange(vkiElemanTaban* e)
{
  return e && std::strcmp(e->GetClassName(), "vkiElemanZelvorFlans") == 0;
}

char SharedAxisLetter(const double p[3], const double q[3])
{
  // z is tested first, so an element along x at constant y and z reports 'z', not 'y'.
  if (p[2] == q[2])
  {
    return 'z';
  }
  if (p[1] == q[1])
  {
    return 'y';
  }
  if (p[0] == q[0])
  {
    return 'x';
  }
  return 'n';
}

char RunAxisLetter(const double p[3], const double q[3])
{
  if (p[0] == q[0] && p[1] == q[1] && p[2] != q[2])
  {
    return 'z';
  }
  if (p[0] == q[0] && p[2] == q[2] && p[1] != q[1])
  {
    return 'y';
  }
  if (p[1] == q[1] && p[2] == q[2] && p[0] != q[0])
  {
    return 'x';
  }
  return 'n';
}

bool IsColumn(vkiElemanTaban* e)
{
  return e && Dusey(e) && !IsFlange(e) && SectionType(e) != SacKesitCinsi;
}

vkiElemanTaban* FindConnectedColumn(vkiElemanTaban* e)
{
  if (!e)
  {
    return nullptr;
  }
  for (vkiElemanTaban* b : e->GetBagliElemanlar())
  {
    if (IsColumn(b))
    {
      return b;
    }
  }
  return nullptr;
}

bool IsRoughlyEqual(double a, double b, double c)
{
  // For b 100 and c 1 the band is 99..101, so 101.5 fails and, rounding to 102 against 100, is not
  // equal; for b 0 the band is empty and only rounding decides.
  const double bant = std::fabs(c / 100.0 * b);
  if (b - bant <= a && a <= b + bant)
  {
    return true;
  }
  return YuvarlaUzaga(a) == YuvarlaUzaga(b);
}

bool CanDetachColumn(vkiElemanTaban* e)
{
  if (!e || !Dusey(e) || SectionType(e) == SacKesitCinsi)
  {
    return false;
  }
  vkiElemanTaban* alt = e->GetBaslangicUcElemani();
  // A column standing on another vertical element cannot be detached.
  return alt && RunAxisLetter(alt->GetBaslangicNoktasiPtr(), alt->GetBitisNoktasiPtr()) != 'z';
}

bool LedgerAndColumn(vkiElemanTaban* a, vkiElemanTaban* b, vkiElemanTaban*& kiris, vkiElemanTaban*& kolon)
{
  kiris = nullptr;
  kolon = nullptr;
  if (!a || !b)
  {
    return false;
  }
  auto yatay = [](vkiElemanTaban* e) { return e->GetBaslangicNoktasiPtr()[2] == e->GetBitisNoktasiPtr()[2]; };
  auto dusey = [](vkiElemanTaban* e) {
    return RunAxisLetter(e->GetBaslangicNoktasiPtr(), e->GetBitisNoktasiPtr()) == 'z';
  };
  if (yatay(a) && dusey(b))
  {
    kiris = a;
    kolon = b;
  }
  else if (yatay(b) && dusey(a))
  {
    kiris = b;
    kolon = a;
  }
  return kiris != nullptr;
}

bool CanJoinColumnToLedger(vkiElemanTaban* a, vkiElemanTaban* b)
{
  vkiElemanTaban* kiris = nullptr;
  vkiElemanTaban* kolon = nullptr;
  if (!LedgerAndColumn(a, b, kiris, kolon))
  {
    return false;
  }
  // The column must stand on nothing yet still have a column in its connected list.
  if (kolon->GetBaslangicUcElemani() || !FindConnectedColumn(kolon))
  {
    return false;
  }
  const double* ks = kolon->GetBaslangicNoktasiPtr();
  const double* kb = kolon->GetBitisNoktasiPtr();
  // P is the column's lower end; with equal heights the end point is taken.
  const double* P = kb[2] > ks[2] ? ks : kb;
  if (!IsRoughlyEqual(kiris->GetBaslangicNoktasiPtr()[2], P[2], 50.0))
  {
    return false;
  }
  const double* t = kiris->GetBaslangicNoktasiPtr();
  const double* u = kiris->GetBitisNoktasiPtr();
  // t becomes the ledger end nearer the origin in 3D, while the range test below uses plan
  // distances from the origin.
  if (!(Uzaklik(t) < Uzaklik(u)))
  {
    std::swap(t, u);
  }
  const double dP = PlanUzakligi(P);
  if (dP < PlanUzakligi(t) || dP > PlanUzakligi(u))
  {
    return false;
  }
  // Ledger (0,0,200)-(300,300,200) and P (100,100,190): 200 lies within 95 of 190, 141.4 lies
  // between 0 and 424.3, and both slopes are 1, so the join is allowed.
  return IsRoughlyEqual((P[1] - t[1]) / (P[0] - t[0]), (u[1] - t[1]) / (u[0] - t[0]), 2.0);
}
