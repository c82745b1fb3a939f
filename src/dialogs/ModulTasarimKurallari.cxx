/*
 * Window-free rules of the module designer: three dimension fields checked against the module, the
 * stairs' reach, the round sections offered for anchors, and re-placing facade anchors for a new
 * insertion distance. Each function works only on what it is given and keeps no state between
 * calls.
 */
#include "ModulTasarimKurallari.h"

#include "analysis/vkiKesit.h"
#include "scaffold/Kayit/DegerSinirlari.h"
#include "scaffold/Proje/KesitKaydi.h"
#include "scaffold/Zelvor/Cephe/vkiZelvorCephe.h"
#include "scaffold/Zelvor/Cephe/vkiZelvorEgimliCephe.h"
#include "scaffold/Zelvor/Elemanlar/vkiElemanZelvorAnkraj.h"
#include "toolkit/Core/Vtk/vkfSpeedyPolyData.h"
#include "views/ElemanKomutlari.h"

#include <QHash>

ModulOlcusu CompareDimensions(const double alanlar[3], const double modul[3])
{
  // Every field is range-checked before any is compared, so fields {0, 300, 200} against a module
  // {250, 300, 200} give Gecersiz, not Degisti.
  for (int i = 0; i < 3; ++i)
  {
    if (!DegerSinirlari::Icinde(alanlar[i], DegerSinirlari::ModulBoyutu))
    {
      return ModulOlcusu::Gecersiz;
    }
  }
  for (int i = 0; i < 3; ++i)
  {
    if (alanlar[i] != modul[i])
    {
      return ModulOlcusu::Degisti;
    }
  }
  return ModulOlcusu::Ayni;
}

bool StairsReach(double h, double n, double a, double b)
{
  return !(h > n * (a + b));
}

QMap<QString, KesitKaydi*> AnchorSectionChoices(const QVector<KesitKaydi*>& kutuphane)
{
  QMap<QString, KesitKaydi*> secenekler;
  for (KesitKaydi* k : kutuphane)
  {
    if (k && k->GetKesit() && k->GetKesit()->GetKesitCinsi() == 0)
    {
      // QMap keeps its keys sorted and insert overwrites, so of two entries with one name the
      // later one in the library stays.
      secenekler.insert(k->GetKesit()->GetAdi(), k);
    }
  }
  return secenekler;
}

int ApplyAnchorInsertion(const std::vector<vkfSpeedyPolyData*>& katilar, double d,
  const QVector<vkiZelvorCephe*>& cepheler, const std::function<void()>& adim)
{
  // The anchor length entered in the facade dialog, also for the parts of
  // a sloped facade, which may carry one of their own.
  QHash<const vkiElemanSahibi*, const vkiZelvorCephe*> girilen;
  // Each facade maps to itself and each part of a sloped facade maps to the sloped facade, so a
  // part's anchors take the parent's wall distance.
  for (const vkiZelvorCephe* c : cepheler)
  {
    girilen.insert(c, c);
    if (auto* egimli = dynamic_cast<const vkiZelvorEgimliCephe*>(c))
    {
      for (const vkiZelvorCephe* parca : egimli->GetParts())
      {
        girilen.insert(parca, c);
      }
    }
  }
  int tasinan = 0;
  for (vkfSpeedyPolyData* kati : katilar)
  {
    auto* ankraj = kati ? dynamic_cast<vkiElemanZelvorAnkraj*>(kati->GetOwner()) : nullptr;
    vkiElemanTaban* tasiyan = ankraj ? ankraj->GetBaslangicUcElemani() : nullptr;
    const vkiZelvorCephe* giris = ankraj ? girilen.value(ankraj->GetModul(), nullptr) : nullptr;
    auto* cephe = ankraj ? dynamic_cast<vkiZelvorCephe*>(ankraj->GetModul()) : nullptr;
    // The length comes from the entered facade (giris), but the line to offset against is the
    // module's own ends (cephe); for a part of a sloped facade these differ.
    if (tasiyan && giris && cephe)
    {
      // With a wall distance of 12 and d = 8 the anchor becomes 20 long.
      const double boy = giris->GetWallDistance() + d;
      ankraj->SetBoy(boy);
      ankraj->SetAnkrajBoyu(d);
      double p[3], q[3];
      tasiyan->GetBitisNoktasi(p);
      p[2] = ankraj->GetBaslangicKoordinati(2);
      const double a[3] = { cephe->GetP1()[0], cephe->GetP1()[1], 0.0 };
      const double b[3] = { cephe->GetP2()[0], cephe->GetP2()[1], 0.0 };
      OffsetPointsOnLine(a, b, p, boy, q);
      q[2] = p[2];
      ankraj->SetUcNoktalariP(q, p);
      ++tasinan;
    }
    // adim runs for every solid, skipped and null ones included, so it can count progress over
    // katilar.
    if (adim)
    {
      adim();
    }
  }
  return tasinan;
}
