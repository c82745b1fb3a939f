/*
 * Builds an implicit two-dimensional tree over plan points inside the index array Sira and answers
 * nearest-point queries among the points still in play. The middle slot of each range holds that
 * subtree's splitting point, and Kur fills these slots. Cikar and Ekle toggle a point and let
 * Degistir fix the live counts along its path. EnYakin runs Ara, which breaks equal distances by
 * lower rank.
 */
#include "YakinNoktaAgaci.h"

#include <algorithm>
#include <numeric>

YakinNoktaAgaci::YakinNoktaAgaci(const std::vector<PlanNoktasi>& noktalar, const std::vector<int>& rank)
  : Noktalar(noktalar)
  , Rank(rank)
{
  const int n = static_cast<int>(noktalar.size());
  this->Sira.resize(n);
  std::iota(this->Sira.begin(), this->Sira.end(), 0);
  this->Yer.resize(n);
  this->Eksen.resize(n);
  this->Canli.resize(n);
  this->Oyunda.assign(n, 1);
  this->Kur(0, n);
}

void YakinNoktaAgaci::Kur(int lo, int hi)
{
  if (lo >= hi)
  {
    return;
  }
  // Split across the wider extent: a plan drawn along one line splits along it.
  double enAz[2] = { this->Noktalar[this->Sira[lo]][0], this->Noktalar[this->Sira[lo]][1] };
  double enCok[2] = { enAz[0], enAz[1] };
  for (int k = lo + 1; k < hi; ++k)
  {
    const PlanNoktasi& p = this->Noktalar[this->Sira[k]];
    for (int e = 0; e < 2; ++e)
    {
      enAz[e] = std::min(enAz[e], p[e]);
      enCok[e] = std::max(enCok[e], p[e]);
    }
  }
  const int eksen = enCok[1] - enAz[1] > enCok[0] - enAz[0] ? 1 : 0;
  const int orta = (lo + hi) / 2;
  std::nth_element(this->Sira.begin() + lo, this->Sira.begin() + orta, this->Sira.begin() + hi,
    [this, eksen](int a, int b) { return this->Noktalar[a][eksen] < this->Noktalar[b][eksen]; });
  this->Eksen[orta] = static_cast<unsigned char>(eksen);
  // Canli counts the live points of the subtree rooted here. Example: five points give Canli 5 at
  // slot 2, 2 at slots 1 and 4, and 1 at slots 0 and 3.
  this->Canli[orta] = hi - lo;
  this->Yer[this->Sira[orta]] = orta;
  this->Kur(lo, orta);
  this->Kur(orta + 1, hi);
}

void YakinNoktaAgaci::Degistir(int id, int fark)
{
  // Retraces Kur's midpoint descent from the root to the point's slot; for slot 3 of five points
  // the path is 2, 4, 3.
  const int hedef = this->Yer[id];
  int lo = 0;
  int hi = static_cast<int>(this->Sira.size());
  for (;;)
  {
    const int orta = (lo + hi) / 2;
    this->Canli[orta] += fark;
    if (orta == hedef)
    {
      return;
    }
    if (hedef < orta)
    {
      hi = orta;
    }
    else
    {
      lo = orta + 1;
    }
  }
}

void YakinNoktaAgaci::Cikar(int id)
{
  // The flag keeps a repeated removal or insertion from changing the counts twice.
  if (this->Oyunda[id])
  {
    this->Oyunda[id] = 0;
    this->Degistir(id, -1);
  }
}

void YakinNoktaAgaci::Ekle(int id)
{
  if (!this->Oyunda[id])
  {
    this->Oyunda[id] = 1;
    this->Degistir(id, 1);
  }
}

int YakinNoktaAgaci::EnYakin(const PlanNoktasi& q, bool& esitVar)
{
  this->EnIyi = 0;
  this->EnIyiId = -1;
  this->Esit = false;
  this->Ara(0, static_cast<int>(this->Sira.size()), q);
  esitVar = this->Esit;
  return this->EnIyiId;
}

void YakinNoktaAgaci::Ara(int lo, int hi, const PlanNoktasi& q)
{
  if (lo >= hi)
  {
    return;
  }
  const int orta = (lo + hi) / 2;
  // A subtree with no live point is skipped whole; Adimlar counts each subtree root actually
  // visited.
  if (this->Canli[orta] == 0)
  {
    return;
  }
  ++this->Adimlar;
  const int id = this->Sira[orta];
  const PlanNoktasi& p = this->Noktalar[id];
  if (this->Oyunda[id])
  {
    const double d = (p[0] - q[0]) * (p[0] - q[0]) + (p[1] - q[1]) * (p[1] - q[1]);
    if (this->EnIyiId < 0 || d < this->EnIyi)
    {
      this->Esit = false;
      this->EnIyi = d;
      this->EnIyiId = id;
    }
    else if (d == this->EnIyi)
    {
      this->Esit = true;
      if (this->Rank[id] < this->Rank[this->EnIyiId])
      {
        this->EnIyiId = id;
      }
    }
  }
  // The points before orta lie at or below p on the axis, those after at
  // or above: the far side is searched unless even its nearest possible
  // point is farther than the best so far (an equal one may win on rank).
  const int eksen = this->Eksen[orta];
  const double fark = q[eksen] - p[eksen];
  const bool solda = fark < 0;
  if (solda)
  {
    this->Ara(lo, orta, q);
  }
  else
  {
    this->Ara(orta + 1, hi, q);
  }
  if (this->EnIyiId < 0 || fark * fark <= this->EnIyi)
  {
    if (solda)
    {
      this->Ara(orta + 1, hi, q);
    }
    else
    {
      this->Ara(lo, orta, q);
    }
  }
}
