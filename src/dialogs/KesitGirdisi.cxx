/*
 * Converts between the dialog's profile inputs in mm and a vkiKesit's section type and dimensions
 * in cm. Input is checked with KesitOlculeriGecerli before KesitiYaz writes it. KesitiOku maps a
 * section back, and KesitiDegistirir compares that readback with the input, so a section is
 * rewritten only when a relevant value differs.
 */
#include "KesitGirdisi.h"

#include "analysis/vkiKesit.h"

#include <algorithm>

namespace
{
// Typed in mm, stored in cm.
constexpr double MmBasinaCm = 10.0;
}

int KesitCinsiOf(int profilTipi)
{
  switch (profilTipi)
  {
    case 0: return 0;
    case 1: return 1;
    case 2: return 8;
    default: return -1;
  }
}

bool KesitOlculeriGecerli(const KesitGirdisi& g)
{
  // Written as negations so that a NaN fails every test.
  if (!(g.YukseklikR > 0.0) || !(g.EtKalinligi >= 0.0))
  {
    return false;
  }
  switch (g.ProfilTipi)
  {
    // Worked: a tube of radius 5 accepts any wall from 0 up to, but not including, 5.
    case 0: return g.EtKalinligi < g.YukseklikR;
    // Worked: a box 100 high and 50 wide needs a wall under 25, so 24.9 passes and 25 fails.
    case 1: return g.Genislik > 0.0 && g.EtKalinligi < std::min(g.YukseklikR, g.Genislik) / 2.0;
    case 2:
      return g.Genislik > 0.0 && g.U1 >= 0.0 && g.EtKalinligi < std::min(g.YukseklikR, g.Genislik) / 2.0;
    default: return false;
  }
}

void KesitiYaz(vkiKesit& kesit, const KesitGirdisi& g)
{
  const int cins = KesitCinsiOf(g.ProfilTipi);
  if (cins < 0)
  {
    return;
  }
  kesit.SetKesitCinsi(cins);
  switch (g.ProfilTipi)
  {
    // Worked: a 50 mm radius is stored as 5 cm.
    case 0: kesit.SetYariCap(g.YukseklikR / MmBasinaCm); break;
    case 1:
      kesit.SetParametre0(g.YukseklikR / MmBasinaCm);
      kesit.SetParametre1(g.Genislik / MmBasinaCm);
      break;
    default:
      kesit.SetParametre0(g.YukseklikR / MmBasinaCm);
      kesit.SetParametre1(g.Genislik / MmBasinaCm);
      kesit.SetParametre2(g.U1 / MmBasinaCm);
      kesit.SetParametre3(0.0);
      break;
  }
  kesit.SetEtKalinligi(g.EtKalinligi / MmBasinaCm);
}

bool KesitiOku(const vkiKesit& kesit, KesitGirdisi& g)
{
  KesitGirdisi okunan;
  // The wall is read for every type but reaches the caller only when the type is known.
  okunan.EtKalinligi = kesit.GetEtKalinligi() * MmBasinaCm;
  switch (kesit.GetKesitCinsi())
  {
    case 0:
      okunan.ProfilTipi = 0;
      okunan.YukseklikR = kesit.GetYariCap() * MmBasinaCm;
      break;
    case 1:
      okunan.ProfilTipi = 1;
      okunan.YukseklikR = kesit.GetParametre0() * MmBasinaCm;
      okunan.Genislik = kesit.GetGenislik() * MmBasinaCm;
      break;
    case 8:
      okunan.ProfilTipi = 2;
      okunan.YukseklikR = kesit.GetParametre0() * MmBasinaCm;
      okunan.Genislik = kesit.GetGenislik() * MmBasinaCm;
      okunan.U1 = kesit.GetParametre2() * MmBasinaCm;
      break;
    // Any other stored type returns before the assignment, so the caller's input keeps its values.
    default: return false;
  }
  g = okunan;
  return true;
}

bool KesitiDegistirir(const vkiKesit& kesit, const KesitGirdisi& g)
{
  KesitGirdisi okunan;
  if (!KesitiOku(kesit, okunan))
  {
    // A section that KesitiOku cannot map counts as changed.
    return true;
  }
  // Only the dimensions the profile type writes count: the others' boxes
  // are hidden and may hold anything.
  return okunan.ProfilTipi != g.ProfilTipi || okunan.YukseklikR != g.YukseklikR ||
    okunan.EtKalinligi != g.EtKalinligi || (g.ProfilTipi != 0 && okunan.Genislik != g.Genislik) ||
    (g.ProfilTipi == 2 && okunan.U1 != g.U1);
}
