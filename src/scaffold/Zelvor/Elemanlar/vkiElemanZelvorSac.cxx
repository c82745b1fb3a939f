#include "Zelvor/Elemanlar/vkiElemanZelvorSac.h"

#include "Zelvor/Elemanlar/Elemanlar3D/vkiKesitZelvorSac3D.h"
#include "Zelvor/Elemanlar/ZelvorElemanAraclari.h"

#include "Eleman/vkiElemanKatiAdimlari.h"

#include "Eleman/vkiElemanKonumlari.h"
#include "Geometri/PlanGeometrisi.h"
#include "analysis/vkiKesit.h"
#include "analysis/vkiMalzeme.h"

#include <cmath>

int gSacAyakAtimModu = 0;

void SetSacAyakAtimModu(int mod)
{
  gSacAyakAtimModu = mod;
}

namespace
{
const int UKesitSac = 8; // the deck-sheet section type

using Nokta = std::array<double, 3>;

/// Plan distance (x and y) of p from the straight line through a and b; from
/// a itself when the line has no length in plan (a vertical member).
double PlanDistanceToLine(const double p[3], const double a[3], const double b[3])
{
  const double dx = b[0] - a[0];
  const double dy = b[1] - a[1];
  const double length = std::hypot(dx, dy);
  if (length == 0.0)
  {
    return std::hypot(p[0] - a[0], p[1] - a[1]);
  }
  return std::abs(dx * (p[1] - a[1]) - dy * (p[0] - a[0])) / length;
}

/// The point at distance s from p along the member towards its start point
/// (away from its end when p is its start in plan), at the start's height.
Nokta TowardsStart(const double p[3], vkiElemanTaban* member, double s, const vkiElemanKonumlari& konumlar)
{
  const double* start = konumlar.Baslangic(member);
  Nokta out = { p[0], p[1], start[2] };
  if (start[0] != p[0] || start[1] != p[1])
  {
    PointAlongLine(p, start, s, out.data());
  }
  else
  {
    PointAlongLine(p, konumlar.Bitis(member), -s, out.data());
  }
  return out;
}

/// Start and end points of the first two connected elements of e.
void AppendEndsOfConnected(vkiElemanTaban* e, std::vector<Nokta>& points, const vkiElemanKonumlari& konumlar)
{
  if (!e)
  {
    return;
  }
  const auto& bagli = e->GetBagliElemanlar();
  for (size_t i = 0; i < bagli.size() && i < 2; ++i)
  {
    const double* p = konumlar.Baslangic(bagli[i]);
    points.push_back({ p[0], p[1], p[2] });
    p = konumlar.Bitis(bagli[i]);
    points.push_back({ p[0], p[1], p[2] });
  }
}

/// Moves p onto the first candidate closer than 2 cm (in 3D), if any.
void Snap(Nokta& p, const std::vector<Nokta>& candidates)
{
  for (const Nokta& c : candidates)
  {
    if (std::hypot(p[0] - c[0], p[1] - c[1], p[2] - c[2]) < 2.0)
    {
      p = c;
      return;
    }
  }
}
}

void vkiElemanZelvorSac::CopyKutu(vkiElemanZelvorSac* diger)
{
  CopyOwnerAndBase(*this, diger);
}

void vkiElemanZelvorSac::SetOzelBoyut(double v1, double v2, double v3, double v4, double v5)
{
  const std::array<double, 5> values = { v1, v2, v3, v4, v5 };
  if (this->OzelBoyut && *this->OzelBoyut == values)
  {
    return;
  }
  this->OzelBoyut = values;
  this->GetModelTime().Modified();
}

const double* vkiElemanZelvorSac::GetOzelBoyut() const
{
  return this->OzelBoyut ? this->OzelBoyut->data() : nullptr;
}

void vkiElemanZelvorSac::RemoveOzelBoyut()
{
  if (this->OzelBoyut)
  {
    this->OzelBoyut.reset();
    this->GetModelTime().Modified();
  }
}

void vkiElemanZelvorSac::SetKesit(vkiKesit* kesit)
{
  if (kesit && kesit->GetKesitCinsi() == UKesitSac)
  {
    this->RemoveOzelBoyut();
  }
  else if (kesit && !this->OzelBoyut)
  {
    // Defined from the start: a platform whose size is not set yet is flat.
    this->OzelBoyut = std::array<double, 5>{ 0.0, 0.0, 0.0, 0.0, 0.0 };
    this->GetModelTime().Modified();
  }
  this->vkiElemanTaban::SetKesit(kesit);
}

void vkiElemanZelvorSac::BuildSolid()
{
  vkiKesit* kesit = this->GetKesit();
  const double p0 = kesit ? kesit->GetParametre0() : 0.0;
  auto* sac = vkiKesitZelvorSac3D::New();
  sac->SetLength(this->GetBoy());
  if (this->OzelBoyut)
  {
    sac->SetWidth((*this->OzelBoyut)[1]);
    sac->SetHeight((*this->OzelBoyut)[0]);
  }
  else
  {
    sac->SetWidth(kesit ? kesit->GetGenislik() : 0.0);
    sac->SetHeight(p0);
  }
  this->SetKesitKatisi(sac);
  this->vkiElemanTaban::BuildSolid();
  // By the section's half height, also under a custom plate height.
  this->LowerSolid(p0 / 2.0);
}

double vkiElemanZelvorSac::GetSacAgirligi() const
{
  if (!this->OzelBoyut)
  {
    return this->vkiElemanTaban::GetAgirlik();
  }
  const vkiMalzeme* malzeme = this->GetMalzeme();
  if (!malzeme)
  {
    return 0.0;
  }
  const vkiKesit* kesit = this->GetKesit();
  const auto& v = *this->OzelBoyut;
  vkiKesit* plaka = vkiKesit::New();
  plaka->SetKesitCinsi(UKesitSac);
  plaka->SetParametre1(v[1]);
  plaka->SetParametre0(v[0]);
  plaka->SetEtKalinligi(v[2]);
  plaka->SetParametre2(kesit ? kesit->GetGenislik() : 0.0);
  plaka->SetParametre3(kesit ? kesit->GetParametre0() : 0.0);
  plaka->UpdateOzellikler();
  // cm² to m², t/m³, cm to m, t to kg.
  const double agirlik =
    plaka->GetAlan() / 10000.0 * malzeme->GetAgirlik() * this->GetBoy() / 100.0 * 1000.0;
  plaka->UnRegister();
  return agirlik;
}

double vkiElemanZelvorSac::GetAgirlik() const
{
  // The plate counts once; a walkway platform adds its two edge members.
  const double kenarlar = this->OzelBoyut ? 2.0 * this->vkiElemanTaban::GetAgirlik() : 0.0;
  return this->GetSacAgirligi() + kenarlar;
}

QString vkiElemanZelvorSac::GetName() const
{
  const vkiKesit* kesit = this->GetKesit();
  if (!kesit)
  {
    return this->vkiElemanTaban::GetName();
  }
  return this->OzelBoyut ? kesit->GetAdi() + "-Yurume Platformu" : kesit->GetAdi();
}

void vkiElemanZelvorSac::AppendCubukSegments(std::vector<vkiCubukSegmenti>& segmentler, const vkiElemanKonumlari& konumlar)
{
  const auto& bagli = this->GetBagliElemanlar();
  if (!this->OzelBoyut || bagli.size() < 2)
  {
    // Without its two supporting members the edges have nowhere to go.
    this->vkiElemanTaban::AppendCubukSegments(segmentler, konumlar);
    return;
  }
  const vkiKesit* kesit = this->GetKesit();
  const double a = gSacAyakAtimModu != 0 || !kesit ? 0.0 : kesit->GetGenislikVeyaCap() / 2.0;
  double S[3];
  double E[3];
  konumlar.CubukUcNoktalari(this, S, E);

  vkiElemanTaban* c0 = bagli[0];
  vkiElemanTaban* c1 = bagli[1];
  const double d0 = PlanDistanceToLine(S, konumlar.Baslangic(c0), konumlar.Bitis(c0));
  const double d1 = PlanDistanceToLine(S, konumlar.Baslangic(c1), konumlar.Bitis(c1));
  vkiElemanTaban* Q = d1 > d0 ? c0 : c1; // under the sheet's start
  vkiElemanTaban* U = Q == c0 ? c1 : c0;

  const double s = (*this->OzelBoyut)[1] / 2.0 - a;
  Nokta P[4] = { TowardsStart(S, Q, s, konumlar), TowardsStart(S, Q, -s, konumlar), TowardsStart(E, U, s, konumlar),
    TowardsStart(E, U, -s, konumlar) };

  std::vector<Nokta> candidates;
  AppendEndsOfConnected(this->GetBaslangicUcElemani(), candidates, konumlar);
  AppendEndsOfConnected(this->GetBitisUcElemani(), candidates, konumlar);
  for (Nokta& p : P)
  {
    Snap(p, candidates);
  }
  segmentler.assign(2, vkiCubukSegmenti());
  segmentler[0] = { P[0], P[2] };
  segmentler[1] = { P[1], P[3] };
}

bool vkiElemanZelvorSac::AppendSolidShapeKey(std::string& key) const
{
  this->AppendBaseSolidShapeKey(key);
  AppendOzelBoyutKey(key);
  return true;
}

void vkiElemanZelvorSac::AppendOzelBoyutKey(std::string& key) const
{
  key.push_back(this->OzelBoyut ? 'o' : '-');
  if (this->OzelBoyut)
  {
    vkiElemanKatiAdimlari::AppendKey(key, this->OzelBoyut->data(), 5);
  }
}
