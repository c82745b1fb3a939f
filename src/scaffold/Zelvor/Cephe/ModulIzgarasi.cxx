#include "Zelvor/Cephe/ModulIzgarasi.h"

#include "PlanGeometrisi.h"
#include "Zelvor/Cephe/AnkrajSasirtma.h"
#include "Zelvor/Cephe/IzgaraMakrolari.h"
#include "Zelvor/Cephe/vkiZelvorCephe.h"
#include "Zelvor/Elemanlar/vkiElemanZelvorAnkraj.h"
#include "Zelvor/Elemanlar/vkiElemanZelvorMerdiven.h"
#include "Zelvor/Elemanlar/vkiElemanZelvorTemel.h"
#include "Zelvor/Modul/ZelvorModulu.h"

#include <cmath>
#include <cstring>
#include <vector>

using vkiElemanlarZelvor::ZelvorModulu;

namespace
{
// The plan midpoint of a member at the height of its start.
void MidpointAtStart(const vkiElemanTaban* e, double p[3])
{
  double bas[3], son[3];
  e->GetBaslangicNoktasi(bas);
  e->GetBitisNoktasi(son);
  p[0] = (bas[0] + son[0]) / 2;
  p[1] = (bas[1] + son[1]) / 2;
  p[2] = bas[2];
}

class Izgara
{
public:
  Izgara(int satirlar, int sutunlar)
    : Sutunlar(sutunlar)
    , Moduller(static_cast<size_t>(satirlar) * sutunlar)
  {
    for (ZelvorModulu*& m : this->Moduller)
    {
      m = ZelvorModulu::New();
    }
  }
  // The copies go; what they handed over stays on the facade.
  ~Izgara()
  {
    for (ZelvorModulu* m : this->Moduller)
    {
      m->DestroyCopy();
    }
  }
  ZelvorModulu* At(int satir, int sutun) const
  {
    return this->Moduller[static_cast<size_t>(satir) * this->Sutunlar + sutun];
  }

private:
  int Sutunlar;
  std::vector<ZelvorModulu*> Moduller;
};

// Stairs between every two rows of the columns the stairs macro names: the
// foot on the lower cell's foot-panel members, the head on the upper cell's.
void AddStairs(const ZelvorModulu* sablon, const Izgara& izgara, vkiZelvorCephe* cephe,
  int satirlar, int sutunlar)
{
  vkiElemanZelvorMerdiven* merdiven = sablon->GetStairs();
  if (satirlar < 2 || !merdiven || !sablon->GetFootPanel(0) || !sablon->GetFootPanel(1) ||
    merdiven->GetBoy() < sablon->GetFeet()[0]->GetBoy())
  {
    return;
  }
  const double boy = merdiven->GetBoy();
  const double run = std::sqrt(boy * boy - sablon->GetH() * sablon->GetH());
  const QStringList sutunlarMakrosu = MakroParcalari(cephe->GetStairsMacro());
  for (int j = 0; j < sutunlar; ++j)
  {
    if (!HasStairs(sutunlarMakrosu, j + 1))
    {
      continue;
    }
    for (int r = 0; r + 1 < satirlar; ++r)
    {
      const ZelvorModulu* alt = izgara.At(r, j);
      const ZelvorModulu* ust = izgara.At(r + 1, j);
      const bool cift = r % 2 == 0;
      double a[3], b[3], ayak[3], bas[3];
      MidpointAtStart(alt->GetFootPanel(0), a);
      MidpointAtStart(alt->GetFootPanel(1), b);
      PointAlongLine(cift ? a : b, cift ? b : a, run, ayak);
      ayak[2] = alt->GetFootPanel(1)->GetBaslangicKoordinati(2);
      MidpointAtStart(ust->GetFootPanel(cift ? 0 : 1), bas);
      vkiElemanZelvorMerdiven* yeni = vkiElemanZelvorMerdiven::New();
      yeni->CopyMerdiven(merdiven);
      yeni->SetUcNoktalari(bas[0], bas[1], bas[2], ayak[0], ayak[1], ayak[2]);
      cephe->AddElement(yeni);
    }
  }
}
}

void ModulIzgarasi::PlaceOnFacade(
  ZelvorModulu* sablon, vkiZelvorCephe* cephe, int satirlar, int sutunlar, int ankrajAtimi)
{
  double kose[3];
  cephe->GetStartPoint(0.0, kose);
  BuildModuleGrid(sablon, cephe, kose[0], kose[1], kose[2], satirlar, sutunlar, ankrajAtimi);
}

void ModulIzgarasi::BuildModuleGrid(ZelvorModulu* sablon, vkiZelvorCephe* cephe, double x, double y,
  double z, int satirlar, int sutunlar, int ankrajAtimi)
{
  if (!sablon || !cephe || satirlar < 1 || sutunlar < 1)
  {
    return;
  }
  Izgara izgara(satirlar, sutunlar);
  sablon->SetMapper(nullptr);
  sablon->Rebuild();

  const QStringList istisnalar =
    sablon->HasNoFlangeMembers() ? MakroParcalari(cephe->GetLengthExceptions()) : QStringList();
  const auto boyu = [&istisnalar, sablon](int sutun)
  {
    const int istisna = LengthException(istisnalar, sutun + 1);
    return istisna > 0 ? istisna : sablon->GetG();
  };
  const double duvar = cephe->GetEffectiveWallDistance();
  const double baslangic[3] = { x, y, z };
  for (int i = 0; i < satirlar; ++i)
  {
    for (int j = 0; j < sutunlar; ++j)
    {
      ZelvorModulu* m = izgara.At(i, j);
      // The wall distance is set before the copy too: the anchors the copy
      // makes must have the facade's length, not the module's default one.
      m->SetWallDistance(duvar);
      if (i == 0 && j == 0)
      {
        m->CopyFrom(sablon);
      }
      else
      {
        m->PlaceNextTo(j == 0 ? izgara.At(i - 1, 0) : izgara.At(i, j - 1), j == 0);
      }
      m->SetG(boyu(j));
      m->Rebuild();
      if (i == 0 && j == 0)
      {
        m->PlaceAt(baslangic, cephe->GetAngle());
      }
    }
  }

  const QStringList capraz = MakroParcalari(cephe->GetDiagonalMacro());
  std::vector<int> kodlar(static_cast<size_t>(sutunlar));
  for (int j = 0; j < sutunlar; ++j)
  {
    kodlar[j] = DiagonalCode(capraz, j + 1);
  }
  for (int i = 0; i < satirlar; ++i)
  {
    const bool ankrajli = ankrajAtimi != 0 && i % ankrajAtimi == 0;
    for (int j = 0; j < sutunlar; ++j)
    {
      izgara.At(i, j)->ApplyPlacementRules(cephe->GetElements(),
        i > 0 ? izgara.At(i - 1, j) : nullptr,
        j > 0 ? &izgara.At(i, j - 1)->GetPlacedElements() : nullptr, ankrajli,
        CellRules(i, j, satirlar, sutunlar, kodlar[j], cephe->GetBracingSystem()));
    }
  }
  if (cephe->GetStaggeredAnchors())
  {
    StaggerAnchors(cephe);
  }
  AddStairs(sablon, izgara, cephe, satirlar, sutunlar);
}

void ModulIzgarasi::StaggerAnchors(vkiZelvorCephe* cephe)
{
  QVector<vkiElemanTaban*>& elemanlar = cephe->GetElements();
  std::vector<int> ankrajlar;
  std::vector<AnkrajBaslangici> baslangiclar;
  for (int i = 0; i < elemanlar.size(); ++i)
  {
    if (std::strcmp(elemanlar[i]->GetClassName(), vkiElemanZelvorAnkraj::StaticClassName()) == 0)
    {
      const double* p = elemanlar[i]->GetBaslangicNoktasiPtr();
      ankrajlar.push_back(i);
      baslangiclar.push_back({ p[0], p[1], p[2] });
    }
  }
  const std::vector<bool> cikar = SasirtmaliCikarilacaklar(baslangiclar);
  // One pass over the list rather than one removal (a scan) per anchor.
  std::vector<bool> silinecek(static_cast<size_t>(elemanlar.size()), false);
  std::vector<vkiElemanTaban*> silinenler;
  for (size_t k = 0; k < ankrajlar.size(); ++k)
  {
    if (cikar[k])
    {
      silinecek[ankrajlar[k]] = true;
      silinenler.push_back(elemanlar[ankrajlar[k]]);
    }
  }
  QVector<vkiElemanTaban*> kalanlar;
  kalanlar.reserve(elemanlar.size() - static_cast<int>(silinenler.size()));
  for (int i = 0; i < elemanlar.size(); ++i)
  {
    if (!silinecek[i])
    {
      kalanlar.append(elemanlar[i]);
    }
  }
  elemanlar.swap(kalanlar);
  for (vkiElemanTaban* ankraj : silinenler)
  {
    ankraj->SetModul(nullptr);
    delete ankraj;
  }
}
