// A full bay for the module, copy and grid tests and the placement
// benchmark, built on a module whose catalogue is filled: connection levels
// at 0, 100 and H; ledgers along and across at H (everywhere) and at 0
// (bottom row only); the two diagonals of the outer plane (x = 0); deck
// plates between the two long ledgers at H; anchors on the outer posts at 0
// and H.
#ifndef OrnekModul_h
#define OrnekModul_h

#include "Proje/KesitKaydi.h"
#include "Zelvor/Elemanlar/vkiElemanZelvorFlans.h"
#include "Zelvor/Elemanlar/vkiElemanZelvorTemel.h"
#include "Zelvor/Modul/YerlesimKurallari.h"
#include "Zelvor/Modul/ZelvorModulu.h"
#include "Proje/vkiGenelNesneler.h"

namespace OrnekModul
{
using vkiElemanlarZelvor::ZelvorModulu;

/// Members per cell by kind, for the count formulas.
const int UzunlamasinaUst = 2; // along the facade at H, everywhere
const int UzunlamasinaAlt = 2; // along the facade at 0, bottom row
const int EnineUst = 2;        // across at H (y = 0 and y = G), everywhere
const int EnineAlt = 2;        // across at 0, bottom row
const int Seviyeler = 3;       // connection levels 0, 100, H

inline vkiElemanZelvorFlans* Flans(ZelvorModulu* m, int seviye, int ayak)
{
  return m->GetConnectionFlanges()[static_cast<size_t>(seviye * 4 + ayak)];
}

inline void Kur(ZelvorModulu* m)
{
  m->Rebuild(true);
  for (double z : { 0.0, 100.0, m->GetH() })
  {
    m->AddConnectionLevel(z);
  }
  KesitKaydi* boru = gKesitler.at(1);
  const QString altta = YerlesimKuraliAdi(YerlesimKurali::SadeceAltta);
  vkiElemanZelvorTemel* uzun0 = m->AddMember(boru, Flans(m, 2, 0), Flans(m, 2, 3), 0);
  vkiElemanZelvorTemel* uzun1 = m->AddMember(boru, Flans(m, 2, 1), Flans(m, 2, 2), 0);
  m->SetMemberRule(m->AddMember(boru, Flans(m, 0, 0), Flans(m, 0, 3), 0), altta);
  m->SetMemberRule(m->AddMember(boru, Flans(m, 0, 1), Flans(m, 0, 2), 0), altta);
  m->AddMember(boru, Flans(m, 2, 0), Flans(m, 2, 1), 0);
  m->AddMember(boru, Flans(m, 2, 3), Flans(m, 2, 2), 0);
  m->SetMemberRule(m->AddMember(boru, Flans(m, 0, 0), Flans(m, 0, 1), 0), altta);
  m->SetMemberRule(m->AddMember(boru, Flans(m, 0, 3), Flans(m, 0, 2), 0), altta);
  m->SetMemberRule(m->AddMember(boru, Flans(m, 0, 0), Flans(m, 2, 3), 1),
    YerlesimKuraliAdi(YerlesimKurali::Capraz1));
  m->SetMemberRule(m->AddMember(boru, Flans(m, 0, 3), Flans(m, 2, 0), 1),
    YerlesimKuraliAdi(YerlesimKurali::Capraz2));
  m->SetFootPanels(uzun0, uzun1);
  for (int seviye : { 0, 2 })
  {
    m->AddAnchorOnFlange(Flans(m, seviye, 0), 1);
    m->AddAnchorOnFlange(Flans(m, seviye, 3), 1);
  }
  m->Rebuild(true);
}
}

#endif
