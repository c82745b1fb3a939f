#include "Zelvor/Cephe/ModulIzgarasi.h"

#include "Geometri/PlanGeometrisi.h"
#include "Zelvor/Cephe/AnkrajDuvari.h"
#include "Zelvor/Cephe/AnkrajSasirtma.h"
#include "Zelvor/Cephe/IzgaraMakrolari.h"
#include "Zelvor/Cephe/vkiZelvorCephe.h"
#include "Zelvor/Elemanlar/vkiElemanZelvorAnkraj.h"
#include "Zelvor/Elemanlar/vkiElemanZelvorMerdiven.h"
#include "Zelvor/Elemanlar/vkiElemanZelvorTemel.h"
#include "Zelvor/Modul/ZelvorModulu.h"

#include <algorithm>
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

using Satir = std::vector<ZelvorModulu*>; // one row of copies, by column

// The copies go; what they handed over stays on the facade.
void Destroy(Satir& satir)
{
  for (ZelvorModulu* m : satir)
  {
    m->DestroyCopy();
  }
  satir.clear();
}

// Stairs between every two rows of the columns the stairs macro names: the
// foot on the lower cell's foot-panel members, the head on the upper cell's.
// The flights are worked out while both rows exist and added at the end.
class MerdivenPlani
{
public:
  MerdivenPlani(const ZelvorModulu* sablon, const vkiZelvorCephe* cephe, int satirlar)
    : Merdiven(sablon->GetStairs())
    , Sutunlar(MakroParcalari(cephe->GetStairsMacro()))
  {
    this->Etkin = satirlar > 1 && this->Merdiven && sablon->GetFootPanel(0) &&
      sablon->GetFootPanel(1) && this->Merdiven->GetBoy() >= sablon->GetFeet()[0]->GetBoy();
    if (this->Etkin)
    {
      const double boy = this->Merdiven->GetBoy();
      this->Run = std::sqrt(boy * boy - sablon->GetH() * sablon->GetH());
    }
  }

  /// The flights from row r (lower) to row r + 1 (upper).
  void Add(int r, const Satir& alt, const Satir& ust)
  {
    for (int j = 0; this->Etkin && j < static_cast<int>(alt.size()); ++j)
    {
      if (!HasStairs(this->Sutunlar, j + 1))
      {
        continue;
      }
      const bool cift = r % 2 == 0;
      Ucus u{ j, r, {}, {} };
      double a[3], b[3];
      MidpointAtStart(alt[j]->GetFootPanel(0), a);
      MidpointAtStart(alt[j]->GetFootPanel(1), b);
      PointAlongLine(cift ? a : b, cift ? b : a, this->Run, u.Ayak);
      u.Ayak[2] = alt[j]->GetFootPanel(1)->GetBaslangicKoordinati(2);
      MidpointAtStart(ust[j]->GetFootPanel(cift ? 0 : 1), u.Bas);
      this->Ucuslar.push_back(u);
    }
  }

  /// Adds the flights to the facade, column by column, each from the bottom.
  void AddTo(vkiZelvorCephe* cephe)
  {
    std::stable_sort(this->Ucuslar.begin(), this->Ucuslar.end(),
      [](const Ucus& a, const Ucus& b) { return a.Sutun < b.Sutun; });
    for (const Ucus& u : this->Ucuslar)
    {
      vkiElemanZelvorMerdiven* yeni = vkiElemanZelvorMerdiven::New();
      yeni->CopyMerdiven(this->Merdiven);
      yeni->SetUcNoktalari(u.Bas[0], u.Bas[1], u.Bas[2], u.Ayak[0], u.Ayak[1], u.Ayak[2]);
      cephe->AddElement(yeni);
    }
  }

private:
  struct Ucus
  {
    int Sutun;
    int Satir;
    double Bas[3];
    double Ayak[3];
  };
  vkiElemanZelvorMerdiven* Merdiven;
  QStringList Sutunlar;
  bool Etkin = false;
  double Run = 0.0;
  std::vector<Ucus> Ucuslar;
};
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
  sablon->SetMapper(nullptr);
  sablon->Rebuild();
  MerdivenPlani merdivenler(sablon, cephe, satirlar);
  // Each row is copied from the row below before that row hands its
  // elements over (the hand-over changes the links a copy reads), and a row
  // goes as soon as the row above has handed over too: at most three rows
  // of copies live at a time, not the whole grid.
  Satir alttaki;  // handed over, still needed by the row above it
  Satir bekleyen; // placed, not yet handed over
  Satir yeni;     // the row being made
  // Whatever copies live when the laying stops, an exception included, go
  // (with the library uses they count).
  struct Kopyalar
  {
    Satir* Satirlar[3];
    ~Kopyalar()
    {
      for (Satir* s : this->Satirlar)
      {
        Destroy(*s);
      }
    }
  } kopyalar{ { &alttaki, &bekleyen, &yeni } };
  for (int i = 0; i <= satirlar; ++i)
  {
    if (i < satirlar)
    {
      yeni = MakeRow(sablon, cephe, i, sutunlar, bekleyen, x, y, z);
    }
    if (i > 0)
    {
      if (i < satirlar)
      {
        merdivenler.Add(i - 1, bekleyen, yeni);
      }
      HandOverRow(cephe, i - 1, satirlar, bekleyen, alttaki, ankrajAtimi);
      Destroy(alttaki);
      alttaki.swap(bekleyen);
    }
    bekleyen.swap(yeni);
  }
  Destroy(alttaki);
  // Staggered among the anchors that hold: every second one of those.
  RemoveWallLessAnchors(cephe);
  if (cephe->GetStaggeredAnchors())
  {
    StaggerAnchors(cephe);
  }
  merdivenler.AddTo(cephe);
}

std::vector<ZelvorModulu*> ModulIzgarasi::MakeRow(ZelvorModulu* sablon, vkiZelvorCephe* cephe,
  int satir, int sutunlar, const std::vector<ZelvorModulu*>& alttaki, double x, double y, double z)
{
  const QStringList istisnalar =
    sablon->HasNoFlangeMembers() ? MakroParcalari(cephe->GetLengthExceptions()) : QStringList();
  std::vector<ZelvorModulu*> moduller;
  try
  {
    for (int j = 0; j < sutunlar; ++j)
    {
      ZelvorModulu* m = ZelvorModulu::New();
      moduller.push_back(m); // listed at once: a copy laid halfway goes with the others
      const bool ilk = satir == 0 && j == 0;
      if (ilk)
      {
        // The copy keeps this distance: it decides whether anchors are made.
        m->SetWallDistance(cephe->GetEffectiveWallDistance());
        m->CopyFrom(sablon);
      }
      else
      {
        m->PlaceNextTo(j == 0 ? alttaki[0] : moduller[j - 1], j == 0);
      }
      const int istisna = LengthException(istisnalar, j + 1);
      m->SetG(istisna > 0 ? istisna : sablon->GetG());
      m->SetWallDistance(cephe->GetEffectiveWallDistance());
      m->Rebuild();
      if (ilk)
      {
        const double baslangic[3] = { x, y, z };
        m->PlaceAt(baslangic, cephe->GetAngle());
      }
    }
  }
  catch (...)
  {
    Destroy(moduller);
    throw;
  }
  return moduller;
}

void ModulIzgarasi::HandOverRow(vkiZelvorCephe* cephe, int satir, int satirlar,
  const std::vector<ZelvorModulu*>& moduller, const std::vector<ZelvorModulu*>& alttaki,
  int ankrajAtimi)
{
  const QStringList capraz = MakroParcalari(cephe->GetDiagonalMacro());
  const int sutunlar = static_cast<int>(moduller.size());
  const bool ankrajli = ankrajAtimi != 0 && satir % ankrajAtimi == 0;
  for (int j = 0; j < sutunlar; ++j)
  {
    moduller[j]->ApplyPlacementRules(cephe->IzgaraListesi(), alttaki.empty() ? nullptr : alttaki[j],
      j > 0 ? &moduller[j - 1]->GetPlacedElements() : nullptr, ankrajli,
      CellRules(
        satir, j, satirlar, sutunlar, DiagonalCode(capraz, j + 1), cephe->GetBracingSystem()));
  }
}

namespace
{
bool IsAnchor(const vkiElemanTaban* e)
{
  return std::strcmp(e->GetClassName(), vkiElemanZelvorAnkraj::StaticClassName()) == 0;
}

// Takes the flagged elements out of the list in one pass (rather than one
// scan per removal) and deletes them.
void DeleteFlagged(QVector<vkiElemanTaban*>& elemanlar, const std::vector<bool>& silinecek)
{
  QVector<vkiElemanTaban*> kalanlar;
  std::vector<vkiElemanTaban*> silinenler;
  kalanlar.reserve(elemanlar.size());
  for (int i = 0; i < elemanlar.size(); ++i)
  {
    if (silinecek[static_cast<size_t>(i)])
    {
      silinenler.push_back(elemanlar[i]);
    }
    else
    {
      kalanlar.append(elemanlar[i]);
    }
  }
  elemanlar.swap(kalanlar);
  for (vkiElemanTaban* e : silinenler)
  {
    e->SetModul(nullptr);
    delete e;
  }
}
}

void ModulIzgarasi::RemoveWallLessAnchors(vkiZelvorCephe* cephe)
{
  const AnkrajDuvari duvar = cephe->GetAnchorWall();
  QVector<vkiElemanTaban*>& elemanlar = cephe->IzgaraListesi();
  std::vector<bool> silinecek(static_cast<size_t>(elemanlar.size()), false);
  bool herhangi = false;
  for (int i = 0; i < elemanlar.size(); ++i)
  {
    if (!IsAnchor(elemanlar[i]))
    {
      continue;
    }
    double uc[3];
    AnkrajDuvarUcu(*elemanlar[i], uc);
    if (!duvar.Meets(uc))
    {
      silinecek[static_cast<size_t>(i)] = herhangi = true;
    }
  }
  if (herhangi)
  {
    DeleteFlagged(elemanlar, silinecek);
  }
}

void ModulIzgarasi::StaggerAnchors(vkiZelvorCephe* cephe)
{
  QVector<vkiElemanTaban*>& elemanlar = cephe->IzgaraListesi();
  std::vector<int> ankrajlar;
  std::vector<AnkrajBaslangici> baslangiclar;
  for (int i = 0; i < elemanlar.size(); ++i)
  {
    if (IsAnchor(elemanlar[i]))
    {
      const double* p = elemanlar[i]->GetBaslangicNoktasiPtr();
      ankrajlar.push_back(i);
      baslangiclar.push_back({ p[0], p[1], p[2] });
    }
  }
  const std::vector<bool> cikar = SasirtmaliCikarilacaklar(baslangiclar);
  std::vector<bool> silinecek(static_cast<size_t>(elemanlar.size()), false);
  for (size_t k = 0; k < ankrajlar.size(); ++k)
  {
    silinecek[static_cast<size_t>(ankrajlar[k])] = cikar[k];
  }
  DeleteFlagged(elemanlar, silinecek);
}
