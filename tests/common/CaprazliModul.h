// The braced bay as a scaffold module, written to a module file by the
// program's own writer: connection levels at 0, 100 and H; at each level a
// ledger along the facade on the wall side and on the outer side and a
// transom across at each end (those at 0 in the bottom row only, where no
// storey below gives them); one diagonal from the foot to the top in the
// wall-side plane and one in the outer plane, in every cell.
#ifndef CaprazliModul_h
#define CaprazliModul_h

#include "analysis/vkiKesit.h"
#include "scaffold/Proje/KesitKaydi.h"
#include "scaffold/Proje/vkiZelvorProjesi.h"
#include "scaffold/Zelvor/Elemanlar/vkiElemanZelvorFlans.h"
#include "scaffold/Zelvor/Elemanlar/vkiElemanZelvorTemel.h"
#include "scaffold/Zelvor/Modul/VarsayilanKatalog.h"
#include "scaffold/Zelvor/Modul/YerlesimKurallari.h"
#include "scaffold/Zelvor/Modul/ZelvorModulu.h"

#include <QString>

/// Builds the braced bay in the module on the library entry `boru`.
inline void CaprazliModulKur(vkiElemanlarZelvor::ZelvorModulu* m, KesitKaydi* boru)
{
  m->Rebuild(true);
  const double H = m->GetH();
  for (double z : { 0.0, 100.0, H })
  {
    m->AddConnectionLevel(z);
  }
  // Feet: 0 at (0, 0), 1 at (W, 0), 2 at (W, G), 3 at (0, G).
  const auto flans = [m](double z, int ayak) {
    return m->GetConnectionFlanges()[static_cast<size_t>(m->FindConnectionLevel(z) + ayak)];
  };
  const QString altta = YerlesimKuraliAdi(YerlesimKurali::SadeceAltta);
  for (double z : { 0.0, 100.0, H })
  {
    for (const auto& uclar : { std::pair{ 0, 3 }, { 1, 2 }, { 0, 1 }, { 3, 2 } })
    {
      vkiElemanZelvorTemel* uye = m->AddMember(boru, flans(z, uclar.first), flans(z, uclar.second), 0);
      if (z == 0.0)
      {
        m->SetMemberRule(uye, altta);
      }
    }
  }
  m->AddMember(boru, flans(0, 0), flans(H, 3), 1);
  m->AddMember(boru, flans(0, 1), flans(H, 2), 1);
  m->Rebuild(true);
}

/// Writes the braced bay module of the default catalogue's dimensions
/// (200 x 70 x 200, main section "Ø48X3") to the file, from a document of
/// its own; false with the writer's error text.
inline bool CaprazliModulYaz(const QString& dosya, QString* hata)
{
  vkiZelvorProjesi belge;
  FillDefaultCatalogue(belge);
  KesitKaydi* boru = nullptr;
  for (KesitKaydi* k : belge.Kesitler)
  {
    boru = k->GetKesit()->GetAdi() == QString::fromUtf8("Ø48X3") ? k : boru;
  }
  if (!boru)
  {
    *hata = QStringLiteral("no library entry \"Ø48X3\"");
    return false;
  }
  CaprazliModulKur(belge.GetModul(), boru);
  return belge.SaveModule(dosya, hata);
}

#endif
