#include "Zelvor/Modul/AyakSacDizilimi.h"

#include "Proje/KesitKaydi.h"
#include "Geometri/PlanGeometrisi.h"
#include "Kayit/DegerSinirlari.h"
#include "Zelvor/Elemanlar/vkiElemanZelvorSac.h"
#include "Zelvor/Elemanlar/vkiElemanZelvorTemel.h"
#include "Zelvor/Modul/ZelvorModulu.h"
#include "analysis/vkiKesit.h"

#include <cmath>

using vkiElemanlarZelvor::ZelvorModulu;

std::vector<double> AyakSacBaslangiclari(double boy, double genislik, int mod)
{
  std::vector<double> baslangiclar;
  // A width of 0 (or less) would lay infinitely many plates; NaN or an
  // infinite length none that make sense.
  if (!(genislik > 0.0) || !std::isfinite(boy) || !std::isfinite(genislik))
  {
    return baslangiclar;
  }
  const double oran = boy / genislik;
  if (!(oran >= 1.0) || oran >= DegerSinirlari::EnCokAyakSaci + 1.0)
  {
    return baslangiclar;
  }
  const int n = static_cast<int>(std::trunc(oran));
  const double artan = (oran - n) * genislik;
  double bosluk = 0.0;
  if (mod == 0)
  {
    bosluk = artan / (n + 1);
  }
  else if (n > 1)
  {
    bosluk = artan / (n - 1);
  }
  baslangiclar.reserve(static_cast<size_t>(n));
  for (int k = 0; k < n; ++k)
  {
    baslangiclar.push_back(mod == 0 ? (k + 1) * bosluk + k * genislik : k * (bosluk + genislik));
  }
  return baslangiclar;
}

namespace
{
// A member's end nearer to p (the start on a tie) and its other end.
void NearAndFar(vkiElemanTaban* e, const double p[3], const double*& yakin, const double*& uzak)
{
  const double* bas = e->GetBaslangicNoktasiPtr();
  const double* son = e->GetBitisNoktasiPtr();
  const bool sonYakin = ZelvorModulu::Uzaklik(son, p) < ZelvorModulu::Uzaklik(bas, p);
  yakin = sonYakin ? son : bas;
  uzak = sonYakin ? bas : son;
}

// The point at distance s along the member from its near end, found in
// plan; its height follows the member.
void PointOnMember(const double* yakin, const double* uzak, double s, double out[3])
{
  PointAlongLine(yakin, uzak, s, out);
  const double plan = std::hypot(uzak[0] - yakin[0], uzak[1] - yakin[1]);
  out[2] = plan > 0.0 ? yakin[2] + (uzak[2] - yakin[2]) * s / plan : yakin[2];
}

bool Horizontal(vkiElemanTaban* e)
{
  return std::abs(e->GetBaslangicKoordinati(2) - e->GetBitisKoordinati(2)) < 1e-6;
}
}

bool AyakSaclariniDiz(std::vector<vkiElemanZelvorTemel*>& cikti, vkiElemanTaban* a,
  vkiElemanTaban* b, KesitKaydi* kayit, const double* ozelBoyut, int mod)
{
  if (!a || !b || !kayit || !kayit->GetKesit() || (!Horizontal(a) && !Horizontal(b)))
  {
    return true;
  }
  const double* as = a->GetBaslangicNoktasiPtr();
  const double p[3] = { as[0], as[1], 0.0 };
  const double *aYakin, *aUzak, *bYakin, *bUzak;
  NearAndFar(a, p, aYakin, aUzak);
  NearAndFar(b, p, bYakin, bUzak);
  vkiKesit* kesit = kayit->GetKesit();
  // A U section brings its own width; a custom plate size serves the others.
  const double* ozel = kesit->GetKesitCinsi() == 8 ? nullptr : ozelBoyut;
  const double w = ozel ? ozel[1] : kesit->GetGenislik();
  if (w > 0.0 && b->GetBoy() / w >= DegerSinirlari::EnCokAyakSaci + 1.0)
  {
    return false;
  }
  SetSacAyakAtimModu(mod);
  for (double d : AyakSacBaslangiclari(b->GetBoy(), w, mod))
  {
    double pa[3], pb[3];
    PointOnMember(aYakin, aUzak, d + w / 2, pa);
    PointOnMember(bYakin, bUzak, d + w / 2, pb);
    vkiElemanZelvorTemel* sac = vkiElemanZelvorTemel::New();
    sac->SetKesit(kesit);
    sac->SetMalzeme(kayit->GetMalzeme());
    if (ozel)
    {
      sac->SetOzelBoyut(ozel[0], ozel[1], ozel[2], ozel[3], ozel[4]);
    }
    ZelvorModulu::SetRenk(sac, kayit->Renk);
    ZelvorModulu::Bagla(sac, a, b);
    sac->SetUcNoktalariP(pa, pb);
    sac->SetBoy(ZelvorModulu::Uzaklik(pa, pb));
    cikti.push_back(sac);
  }
  return true;
}
