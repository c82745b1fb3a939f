#include "CepheZinciri.h"

#include "CubukModeli/CubukModelGeometrisi.h"
#include "YakinNoktaAgaci.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <memory>
#include <numeric>
#include <set>
#include <utility>

namespace
{
constexpr int YayNoktaSayisi = 37;
// A last point this near the first closes the outline without a wall of its own (cm).
constexpr double KapanisAraligi = 10.0;

double UzaklikKare(const PlanNoktasi& p, double x, double y)
{
  return (p[0] - x) * (p[0] - x) + (p[1] - y) * (p[1] - y);
}

// The pairs of points that an outline segment joins, each pair in both
// orders, for a lookup in logarithmic time. Coordinates compare exactly
// (0 and -0 alike); a segment with a NaN end joins nothing.
class SegmentUclari
{
public:
  explicit SegmentUclari(const std::vector<CepheSegmenti>& segmentler)
  {
    for (const CepheSegmenti& s : segmentler)
    {
      if (!std::isnan(s.X1) && !std::isnan(s.Y1) && !std::isnan(s.X2) && !std::isnan(s.Y2))
      {
        this->Ciftler.insert({ s.X1, s.Y1, s.X2, s.Y2 });
        this->Ciftler.insert({ s.X2, s.Y2, s.X1, s.Y1 });
      }
    }
  }

  bool Birlestirir(const PlanNoktasi& p, const PlanNoktasi& q) const
  {
    return !std::isnan(p[0]) && !std::isnan(p[1]) && !std::isnan(q[0]) && !std::isnan(q[1]) &&
      this->Ciftler.count({ p[0], p[1], q[0], q[1] }) > 0;
  }

private:
  std::set<std::array<double, 4>> Ciftler;
};

// The nearest ordering of ChainByNearest from index 0, each nearest point
// found in the tree: the same order in O(n log n) for points spread over a
// plan. rank keeps each point's place in the list, as the ties go by it.
std::vector<PlanNoktasi> EnYakinSirasi(const std::vector<PlanNoktasi>& noktalar, long long& adimlar)
{
  const int n = static_cast<int>(noktalar.size());
  std::vector<int> liste(n);
  std::iota(liste.begin(), liste.end(), 0);
  std::vector<int> rank = liste;
  YakinNoktaAgaci agac(noktalar, rank);
  std::vector<PlanNoktasi> sirali;
  sirali.reserve(noktalar.size());
  for (int a = 0; a < n; ++a)
  {
    agac.Cikar(liste[a]);
    sirali.push_back(noktalar[liste[a]]);
    bool esit = false;
    const int en = a + 1 < n ? agac.EnYakin(noktalar[liste[a]], esit) : -1;
    if (en >= 0)
    {
      const int b = rank[en];
      std::swap(liste[a + 1], liste[b]);
      rank[liste[a + 1]] = a + 1;
      rank[liste[b]] = b;
    }
  }
  adimlar += agac.GetAdimlar() + n;
  return sirali;
}

// The walk along the segments over the points as the nearest ordering
// leaves them, duplicates removed: from each point the first later point
// joined to it by a segment is swapped in after it and the nearest ordering
// runs again from there.
//
// Run in full, each new ordering of the rest costs O(n log n) and a walk
// may need one at every point. The walk therefore first runs lazily: the
// ordering started by a swap is carried out one point at a time, as the
// walk reaches it, and left off at the next swap. Where no distance ties
// and no point has two later joined points, the points taken are the same,
// since the nearest point is then the same whatever order the rest is in.
// A lazy walk that meets such a choice after an ordering was left off (the
// order it needs is not known) gives up, and the walk runs again in full,
// each ordering stopping where it runs into the order it started from (the
// rest of an ordered tail orders to itself).
class SegmentYuruyusu
{
public:
  SegmentYuruyusu(
    const std::vector<PlanNoktasi>& noktalar, const std::vector<CepheSegmenti>& segmentler, PlanIsi& is)
    : Noktalar(noktalar)
    , Esler(noktalar.size())
    , Is(is)
  {
    std::map<PlanNoktasi, int> kimlik; // 0 and -0 compare equal, as in the joined test
    for (int i = 0; i < static_cast<int>(noktalar.size()); ++i)
    {
      kimlik.emplace(noktalar[i], i);
    }
    for (const CepheSegmenti& s : segmentler)
    {
      const auto a = kimlik.find({ s.X1, s.Y1 });
      const auto b = kimlik.find({ s.X2, s.Y2 });
      if (a != kimlik.end() && b != kimlik.end())
      {
        this->Esler[a->second].push_back(b->second);
        this->Esler[b->second].push_back(a->second);
      }
    }
    for (std::vector<int>& e : this->Esler)
    {
      std::sort(e.begin(), e.end());
      e.erase(std::unique(e.begin(), e.end()), e.end());
    }
  }

  /// Walks lazily or in full; false when a lazy walk gives up, or when the
  /// work stops (the walk's steps are counted as they are taken).
  bool Yuru(bool tam)
  {
    const int n = static_cast<int>(this->Noktalar.size());
    this->Liste.resize(n);
    std::iota(this->Liste.begin(), this->Liste.end(), 0);
    this->Yer = this->Liste;
    this->Onceki.assign(n, -1);
    this->Farkli.assign(n, 0);
    this->Adimlar += this->Agac ? this->Agac->GetAdimlar() : 0;
    this->Agac = std::make_unique<YakinNoktaAgaci>(this->Noktalar, this->Yer);
    bool bekleyen = false; // an ordering is carried out lazily
    bool belirsiz = false; // one was left off: the order of the rest is not the one a full walk has
    for (int i = 0; i < n; ++i)
    {
      this->Agac->Cikar(this->Liste[i]);
      ++this->Adimlar;
      if (i + 1 == n)
      {
        break;
      }
      if (!this->Say())
      {
        return false;
      }
      if (bekleyen)
      {
        bool esit = false;
        const int en = this->Agac->EnYakin(this->Noktalar[this->Liste[i]], esit);
        if (esit && belirsiz)
        {
          return false;
        }
        this->Takas(i + 1, this->Yer[en]);
      }
      int j = -1;
      int kac = 0;
      for (int e : this->Esler[this->Liste[i]])
      {
        if (this->Yer[e] > i)
        {
          ++kac;
          j = j < 0 ? this->Yer[e] : std::min(j, this->Yer[e]);
        }
      }
      if (j > i + 1)
      {
        if (tam)
        {
          if (!this->YenidenSirala(i, j))
          {
            return false;
          }
        }
        else if (bekleyen && kac > 1)
        {
          return false; // which of them comes first needs the ordering in full
        }
        else
        {
          this->Takas(i + 1, j);
          belirsiz = belirsiz || bekleyen;
          bekleyen = true;
        }
      }
    }
    return this->Say(); // the last point's step
  }

  std::vector<PlanNoktasi> Sonuc() const
  {
    std::vector<PlanNoktasi> p;
    p.reserve(this->Liste.size());
    for (int id : this->Liste)
    {
      p.push_back(this->Noktalar[id]);
    }
    return p;
  }

  long long GetAdimlar() const { return this->Adimlar + (this->Agac ? this->Agac->GetAdimlar() : 0); }

private:
  /// Counts the steps taken since the last count; false once the work
  /// stops.
  bool Say()
  {
    const long long adimlar = this->GetAdimlar();
    const double yeni = static_cast<double>(adimlar - this->Sayilan);
    this->Sayilan = adimlar;
    return this->Is.Say(yeni * PlanIsi::Adim);
  }

  void Takas(int u, int v)
  {
    std::swap(this->Liste[u], this->Liste[v]);
    this->Yer[this->Liste[u]] = u;
    this->Yer[this->Liste[v]] = v;
  }

  // A swap that keeps track of the places that differ from the order before
  // the new ordering.
  void IzliTakas(int u, int v)
  {
    if (u == v)
    {
      return;
    }
    for (int k : { u, v })
    {
      if (this->Onceki[k] < 0)
      {
        this->Onceki[k] = this->Liste[k];
        this->Dokunulan.push_back(k);
      }
      this->FarkSayisi -= this->Farkli[k];
    }
    this->Takas(u, v);
    for (int k : { u, v })
    {
      this->Farkli[k] = this->Liste[k] != this->Onceki[k] ? 1 : 0;
      this->FarkSayisi += this->Farkli[k];
    }
  }

  // Swaps place j in after i and orders the rest again from i + 1, until it
  // matches the order before: the points from there on are a nearest
  // ordering already. False, the ordering left off, once the work stops.
  bool YenidenSirala(int i, int j)
  {
    const int n = static_cast<int>(this->Liste.size());
    this->IzliTakas(i + 1, j);
    int a = i + 1;
    for (; a + 1 < n && this->FarkSayisi > 0; ++a)
    {
      if (!this->Say())
      {
        return false;
      }
      this->Agac->Cikar(this->Liste[a]);
      bool esit = false;
      const int en = this->Agac->EnYakin(this->Noktalar[this->Liste[a]], esit);
      this->IzliTakas(a + 1, this->Yer[en]);
      this->FarkSayisi -= this->Farkli[a];
      ++this->Adimlar;
    }
    for (int k = i + 1; k < a; ++k)
    {
      this->Agac->Ekle(this->Liste[k]);
    }
    for (int k : this->Dokunulan)
    {
      this->Onceki[k] = -1;
      this->Farkli[k] = 0;
    }
    this->Dokunulan.clear();
    this->FarkSayisi = 0;
    return true;
  }

  const std::vector<PlanNoktasi>& Noktalar;
  std::vector<std::vector<int>> Esler; // per point, the points a segment joins it to
  std::vector<int> Liste;              // point ids in their current order
  std::vector<int> Yer;                // per point id, its place in Liste
  std::unique_ptr<YakinNoktaAgaci> Agac;
  std::vector<int> Onceki;
  std::vector<unsigned char> Farkli;
  std::vector<int> Dokunulan;
  int FarkSayisi = 0;
  long long Adimlar = 0;
  PlanIsi& Is;
  long long Sayilan = 0; // the steps Is has counted
};

// Index of the point nearest (x, y); a later point wins only when strictly nearer.
int EnYakin(const std::vector<PlanNoktasi>& noktalar, double x, double y)
{
  int enYakin = -1;
  double enIyi = 1e10;
  for (int i = 0; i < static_cast<int>(noktalar.size()); ++i)
  {
    const double d = std::sqrt(UzaklikKare(noktalar[i], x, y));
    if (d < enIyi)
    {
      enIyi = d;
      enYakin = i;
    }
  }
  return enYakin;
}

// Replaces items c and c + 1 of the list by the given ones (only c when it is the last).
template <class T>
void Degistir(std::vector<T>& liste, int c, const std::vector<T>& yeni)
{
  const auto bas = liste.begin() + c;
  const auto son = liste.begin() + std::min<std::size_t>(liste.size(), static_cast<std::size_t>(c) + 2);
  liste.insert(liste.erase(bas, son), yeni.begin(), yeni.end());
}
}

void CepheZinciri::Clear()
{
  this->Noktalar.clear();
  this->Kenarlar.clear();
  this->Gruplar.clear();
  this->Segmentler.clear();
}

void CepheZinciri::ChainByNearest(std::vector<PlanNoktasi>& noktalar, int from)
{
  const int n = static_cast<int>(noktalar.size());
  for (int a = std::max(from, 0); a + 1 < n; ++a)
  {
    int enYakin = a + 1;
    double enIyi = UzaklikKare(noktalar[a + 1], noktalar[a][0], noktalar[a][1]);
    for (int j = a + 2; j < n; ++j)
    {
      const double d = UzaklikKare(noktalar[j], noktalar[a][0], noktalar[a][1]);
      if (d < enIyi)
      {
        enIyi = d;
        enYakin = j;
      }
    }
    std::swap(noktalar[a + 1], noktalar[enYakin]);
  }
}

std::vector<PlanNoktasi> CepheZinciri::ArcPoints(const CepheSegmenti& s)
{
  const double a = std::hypot(s.X2 - s.X1, s.Y2 - s.Y1) / 2.0;
  const double b = std::abs(s.Deger);
  const double theta = std::atan2(s.Y2 - s.Y1, s.X2 - s.X1);
  const PlanNoktasi m = { (s.X1 + s.X2) / 2.0, (s.Y1 + s.Y2) / 2.0 };
  const double phi = s.Deger > 0 ? 0.0 : 180.0;
  std::vector<PlanNoktasi> yay;
  yay.reserve(YayNoktaSayisi);
  for (int k = 0; k < YayNoktaSayisi; ++k)
  {
    yay.push_back(ElipsNoktasi(a, b, phi + 5.0 * k, theta, m));
  }
  return yay;
}

void CepheZinciri::OrderBySegments(const std::vector<CepheSegmenti>& segmentler)
{
  // The points arrive ordered by nearness from index 0 (duplicates removed
  // keep that), and every reordering below orders them again from its
  // start. A point that already follows its joined point therefore leaves
  // the order as it is: ordering an ordered tail again changes nothing,
  // since its first point is the nearest and no later point is strictly
  // nearer. Only a joined point further on costs a new ordering.
  const SegmentUclari uclar(segmentler);
  std::vector<PlanNoktasi>& p = this->Noktalar;
  for (int i = 0; i + 1 < static_cast<int>(p.size()); ++i)
  {
    for (int j = i + 1; j < static_cast<int>(p.size()); ++j)
    {
      if (uclar.Birlestirir(p[i], p[j]))
      {
        if (j != i + 1)
        {
          std::swap(p[i + 1], p[j]);
          ChainByNearest(p, i + 1);
        }
        break;
      }
    }
  }
}

bool CepheZinciri::BendArc(const CepheSegmenti& segment, int segmentNo, int& sonrakiGrup, PlanIsi& is)
{
  const int n = static_cast<int>(this->Noktalar.size());
  // Both ends are looked up among all points, and the arc goes in among them.
  if (!is.Say(n * PlanIsi::Nokta))
  {
    return false;
  }
  const int v = EnYakin(this->Noktalar, segment.X1, segment.Y1);
  const int u = EnYakin(this->Noktalar, segment.X2, segment.Y2);
  if (v < 0 || u < 0)
  {
    return true; // no chain point within the plan's range
  }
  // The segment's edge is (c, c + 1); ends further apart mean it closes the chain.
  const int c = std::abs(v - u) > 1 ? n - 1 : std::min(v, u);

  std::vector<PlanNoktasi> yay = ArcPoints(segment);
  const PlanNoktasi& pc = this->Noktalar[c];
  if (!(UzaklikKare(yay.front(), pc[0], pc[1]) < UzaklikKare(yay.back(), pc[0], pc[1])))
  {
    std::reverse(yay.begin(), yay.end());
  }

  // The flags stay one per chain edge: the arc's own edges are outline, and
  // the edge leaving its last point is the one that left the point it replaces.
  std::vector<bool> kenarlar(YayNoktaSayisi, true);
  kenarlar.back() = this->Kenarlar[c + 1 < n ? c + 1 : c];

  Degistir(this->Noktalar, c, yay);
  Degistir(this->Kenarlar, c, kenarlar);
  Degistir(this->Gruplar, c, std::vector<int>(YayNoktaSayisi, sonrakiGrup));
  Degistir(this->Segmentler, c, std::vector<int>(YayNoktaSayisi, segmentNo));
  ++sonrakiGrup;
  return true;
}

bool CepheZinciri::Build(
  const std::vector<CepheSegmenti>& segmentler, double olcek, double orijinX, double orijinY, PlanIsi& is)
{
  this->Clear();
  std::vector<PlanNoktasi>& p = this->Noktalar;
  for (const CepheSegmenti& s : segmentler)
  {
    p.push_back({ s.X1, s.Y1 });
    p.push_back({ s.X2, s.Y2 });
  }
  this->SiralamaAdimlari = 0;
  const bool sonlu = std::all_of(p.begin(), p.end(),
    [](const PlanNoktasi& q) { return std::isfinite(q[0]) && std::isfinite(q[1]); });
  if (sonlu)
  {
    p = EnYakinSirasi(p, this->SiralamaAdimlari);
    // Outline joints give equal neighbours; keep one of each run.
    p.erase(std::unique(p.begin(), p.end()), p.end());
    SegmentYuruyusu yuruyus(p, segmentler, is);
    if (is.Say(this->SiralamaAdimlari * PlanIsi::Adim) && !yuruyus.Yuru(false) && is.Surer())
    {
      yuruyus.Yuru(true);
    }
    this->SiralamaAdimlari += yuruyus.GetAdimlar();
    if (!is.Surer())
    {
      this->Clear();
      return false;
    }
    p = yuruyus.Sonuc();
  }
  else
  {
    // Distances with an infinite or NaN coordinate do not order: the plain
    // steps, whose comparisons leave such points where they are.
    ChainByNearest(p, 0);
    p.erase(std::unique(p.begin(), p.end()), p.end());
    this->OrderBySegments(segmentler);
  }

  const SegmentUclari uclar(segmentler);
  const int n = static_cast<int>(p.size());
  for (int i = 0; i < n; ++i)
  {
    this->Kenarlar.push_back(uclar.Birlestirir(p[i], p[(i + 1) % n]));
    this->Gruplar.push_back(i);
    this->Segmentler.push_back(-1);
  }

  int sonrakiGrup = n;
  for (int k = 0; k < static_cast<int>(segmentler.size()) && p.size() >= 2; ++k)
  {
    const CepheSegmenti& s = segmentler[k];
    if (s.Y1 != 0 && s.Deger != 0 && !this->BendArc(s, k, sonrakiGrup, is))
    {
      this->Clear();
      return false;
    }
  }

  for (PlanNoktasi& q : p)
  {
    q = { YuvarlakSantim(q[0] * olcek + orijinX), YuvarlakSantim(q[1] * olcek + orijinY) };
  }
  return true;
}

std::vector<CepheNoktaListesi> CepheZinciri::SplitFacades() const
{
  std::vector<CepheNoktaListesi> listeler;
  const int n = static_cast<int>(this->Noktalar.size());
  if (n < 2)
  {
    return listeler;
  }
  int l = 0;
  while (l < n - 1)
  {
    CepheNoktaListesi liste;
    liste.Noktalar.push_back(l);
    int son = l + 1;
    if (this->Gruplar[son] == this->Gruplar[l])
    {
      while (son + 1 < n && this->Gruplar[son + 1] == this->Gruplar[l])
      {
        ++son;
      }
    }
    for (int j = l + 1; j <= son; ++j)
    {
      liste.Noktalar.push_back(j);
    }
    if (liste.Noktalar.size() > 2)
    {
      liste.Segment = this->Segmentler[l];
    }
    listeler.push_back(liste);
    l = son;
  }

  const PlanNoktasi& ilk = this->Noktalar.front();
  if (std::sqrt(UzaklikKare(this->Noktalar.back(), ilk[0], ilk[1])) > KapanisAraligi)
  {
    CepheNoktaListesi kapanis;
    kapanis.Noktalar = { 0, n - 1 };
    listeler.push_back(kapanis);
  }
  else
  {
    listeler.back().Noktalar.push_back(0);
    listeler.back().IlkNoktayaKapanir = true;
  }
  return listeler;
}

bool CepheZinciri::ContainsPoint(double x, double y) const
{
  const std::vector<PlanNoktasi>& p = this->Noktalar;
  const std::size_t n = p.size();
  int sarim = 0;
  for (std::size_t i = 0; i < n; ++i)
  {
    const PlanNoktasi& a = p[i];
    const PlanNoktasi& b = p[(i + 1) % n];
    const double sol = (b[0] - a[0]) * (y - a[1]) - (x - a[0]) * (b[1] - a[1]);
    if (a[1] <= y)
    {
      if (b[1] > y && sol > 0)
      {
        ++sarim;
      }
    }
    else if (b[1] <= y && sol < 0)
    {
      --sarim;
    }
  }
  return sarim != 0;
}
