#include "Zelvor/Cephe/AnkrajDuvari.h"

#include "Eleman/vkiElemanTaban.h"
#include "Zelvor/Cephe/EgimliCepheGeometrisi.h"

#include <algorithm>
#include <array>
#include <cmath>

AnkrajDuvari AnkrajDuvari::Duz(const double p1[2], const double p2[2], bool binaSolda, double yukseklik)
{
  AnkrajDuvari d;
  d.Cins = Tur::Duz;
  d.Orijin[0] = p1[0];
  d.Orijin[1] = p1[1];
  d.Boy = std::hypot(p2[0] - p1[0], p2[1] - p1[1]);
  if (d.Boy > 0)
  {
    d.Yon[0] = (p2[0] - p1[0]) / d.Boy;
    d.Yon[1] = (p2[1] - p1[1]) / d.Boy;
  }
  d.BinaYonu = binaSolda ? 1.0 : -1.0;
  d.Yukseklik = yukseklik;
  return d;
}

AnkrajDuvari AnkrajDuvari::Egimli(const EgimliCepheOlculeri& o, double girme, double yukseklik)
{
  // An arc that bulges to the left out of the building leaves the building
  // to the right of its chord; one that bulges into it, to the left.
  const double rise = o.Yukselti;
  AnkrajDuvari d = Duz(o.P1.data(), o.P2.data(), (rise > 0) != o.Disari, yukseklik);
  const double a = d.Boy / 2;
  const double b = std::abs(rise);
  std::array<double, 2> iskele = IskeleYariEksenleri(a, b, o.DuvarUzakligi, o.ModulBoyu, o.Disari);
  if (!(a > 0) || !(b > 0) || !std::isfinite(b))
  {
    return d; // no arc: its chord is the wall
  }
  if (!(iskele[0] > 0) || !(iskele[1] > 0) || !std::isfinite(iskele[0]) || !std::isfinite(iskele[1]))
  {
    iskele = { a, b }; // no scaffold fits along it: the arc itself
  }
  d.Cins = Tur::Egimli;
  d.Orijin[0] = (o.P1[0] + o.P2[0]) / 2;
  d.Orijin[1] = (o.P1[1] + o.P2[1]) / 2;
  d.IskeleA = iskele[0];
  d.IskeleB = iskele[1];
  d.Uzanim = std::abs(o.DuvarUzakligi) + std::abs(girme);
  d.BinaYonu = rise > 0 ? 1.0 : -1.0;
  d.Disari = o.Disari;
  return d;
}

AnkrajDuvari AnkrajDuvari::InFrame(const Donusum2B& plana) const
{
  AnkrajDuvari d = *this;
  d.Plana = this->Plana.After(plana);
  return d;
}

bool AnkrajDuvari::Meets(const double p[3]) const
{
  if (this->Cins == Tur::Heryer)
  {
    return true;
  }
  if (p[2] < -DuzPayi || (this->Yukseklik > 0 && p[2] > this->Yukseklik + DuzPayi))
  {
    return false; // below the ground or above the building's top
  }
  double x = p[0];
  double y = p[1];
  this->Plana.Apply(x, y);
  return this->MeetsInPlan(x, y);
}

bool AnkrajDuvari::MeetsInPlan(double x, double y) const
{
  // Along the line and to its left, from P1 (straight) or the centre (sloped).
  const double dx = x - this->Orijin[0];
  const double dy = y - this->Orijin[1];
  const double boyunca = dx * this->Yon[0] + dy * this->Yon[1];
  const double sola = -dx * this->Yon[1] + dy * this->Yon[0];
  if (this->Cins == Tur::Duz)
  {
    return boyunca >= -DuzPayi && boyunca <= this->Boy + DuzPayi && this->BinaYonu * sola >= -DuzPayi;
  }
  if (this->BinaYonu * sola < -(this->Uzanim + DuzPayi))
  {
    return false; // past the arc's ends
  }
  // The scaffold's ellipse in the point's direction: the wall lies beyond it.
  const double r = std::hypot(boyunca, sola);
  const double c = r > 0 ? boyunca / r : 1.0;
  const double s = r > 0 ? sola / r : 0.0;
  const double iskele = this->IskeleA * this->IskeleB / std::hypot(this->IskeleB * c, this->IskeleA * s);
  return this->Disari ? r <= iskele + DuzPayi : r >= iskele - DuzPayi;
}

void AnkrajDuvarUcu(const vkiElemanTaban& ankraj, double p[3])
{
  double son[3];
  ankraj.GetBaslangicNoktasi(p);
  ankraj.GetBitisNoktasi(son);
  const vkiElemanTaban* dayanak = ankraj.GetBaslangicUcElemani();
  if (!dayanak)
  {
    return;
  }
  double d[3];
  dayanak->GetBaslangicNoktasi(d);
  const auto uzaklik = [&d](const double* q) { return std::hypot(q[0] - d[0], q[1] - d[1]); };
  if (uzaklik(son) > uzaklik(p))
  {
    std::copy(son, son + 3, p);
  }
}
