// An anchor where the fill lays none (past a facade's end, above the
// building), as a project file from elsewhere may hold one: a copy of one
// the fill laid, moved along the facade and up, fastened to the flange the
// fill laid where its moved scaffold end lands.
#ifndef AnkrajKopyasi_h
#define AnkrajKopyasi_h

#include "scaffold/Eleman/vkiElemanTaban.h"
#include "scaffold/Zelvor/Cephe/vkiZelvorCephe.h"
#include "scaffold/Zelvor/Elemanlar/vkiElemanZelvorAnkraj.h"
#include "scaffold/Zelvor/Elemanlar/vkiElemanZelvorFlans.h"

#include <cmath>
#include <cstring>

/// The facade's first anchor whose start (its wall end) lies at (x, z),
/// rounded to whole centimetres; null when none does.
inline vkiElemanZelvorAnkraj* AnkrajAt(vkiZelvorCephe& c, double x, double z)
{
  for (vkiElemanTaban* e : c.GetElements())
  {
    auto* a = vkiElemanZelvorAnkraj::SafeDownCast(e);
    if (a && std::lround(a->GetBaslangicKoordinati(0)) == std::lround(x) &&
      std::lround(a->GetBaslangicKoordinati(2)) == std::lround(z))
    {
      return a;
    }
  }
  return nullptr;
}

/// A copy of the anchor moved by dx in plan x and dz up, added to the
/// facade; null when no flange of the facade holds its moved scaffold end.
inline vkiElemanZelvorAnkraj* AnkrajKopyala(vkiZelvorCephe& c, vkiElemanZelvorAnkraj* ornek, double dx, double dz)
{
  double bas[3], son[3];
  ornek->GetBaslangicNoktasi(bas);
  ornek->GetBitisNoktasi(son);
  bas[0] += dx;
  son[0] += dx;
  bas[2] += dz;
  son[2] += dz;
  for (vkiElemanTaban* e : c.GetElements())
  {
    auto* flans = vkiElemanZelvorFlans::SafeDownCast(e);
    if (!flans)
    {
      continue;
    }
    double orta[3];
    flans->GetOrtaNokta(orta);
    if (std::hypot(orta[0] - son[0], orta[1] - son[1]) < 0.5 && std::abs(orta[2] - son[2]) < 0.5)
    {
      vkiElemanZelvorAnkraj* kopya = vkiElemanZelvorAnkraj::New();
      kopya->CopyAnkraj(ornek);
      kopya->SetUcNoktalariP(bas, son);
      kopya->SetUcElemanlari(flans, nullptr);
      kopya->AttachToUcElemanlari();
      c.AddElement(kopya);
      return kopya;
    }
  }
  return nullptr;
}

#endif
