/*
 * Builds a scaffold's bar model from its element solids and puts its loads on it. Build first
 * finds the anchors whose wall ends miss the wall, so that no element is linked to them. It then
 * sorts each element by class and then by geometry into stairs, anchors, columns, decks or
 * horizontals, each added with its own end releases, before the base build, the loads and the node
 * renumbering. The six restraint presets made in the constructor are shared by every node and bar
 * end they are set on, and are released in the destructor. BuildLoads adds the wind cases, the
 * storey live loads and the plate weights, then applies the wind as OrtuTutturmaStili selects: on
 * bars, on bar nodes, or on element end nodes.
 */
#include "Zelvor/CubukModeli/vkiCubukModelZelvor.h"

#include "Eleman/vkiElemanKonumlari.h"
#include "Eleman/vkiElemanTaban.h"
#include "Proje/ProjeDegerleri.h"
#include "Zelvor/Elemanlar/vkiElemanZelvorSac.h"

#include "analysis/vkiCubuk.h"
#include "analysis/vkiDugum.h"
#include "analysis/vkiKesit.h"
#include "analysis/vkiSerbestlik.h"
#include "analysis/vkiYukCesiti.h"
#include "analysis/vkiYukCubuk.h"
#include "analysis/vkiYukDugum.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

namespace
{
// A new restraint object set with the six flags in u1, u2, u3, r1, r2, r3 order. The model keeps
// this reference and releases it in the destructor.
vkiSerbestlik* Preset(int u1, int u2, int u3, int r1, int r2, int r3)
{
  vkiSerbestlik* s = vkiSerbestlik::New();
  s->Set(u1, u2, u3, r1, r2, r3);
  return s;
}

double Uzaklik(const double* a, const double* b)
{
  // Three-dimensional distance; for example, (0,0,0) to (3,4,12) is 13.
  return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

// Direction codes of the wind along x and y: bar loads "GlobalX", "GlobalY",
// nodal loads "FX", "FY"; the cases are found by name.
const char* RuzgarCesidi(int yon)
{
  // Any direction other than 0 maps to the Y case.
  return yon == 0 ? "RuzgarX" : "RuzgarY";
}
}

vkiCubukModelZelvor::vkiCubukModelZelvor()
  : SerbestSerbestlik(Preset(0, 0, 0, 0, 0, 0))
  , MafsalliSerbestlik(Preset(1, 1, 1, 0, 0, 0))
  , AnkastreSerbestlik(Preset(1, 1, 1, 1, 1, 1))
  , MafsalR3Serbestlik(Preset(1, 1, 1, 1, 1, 0))
  , MafsalR2Serbestlik(Preset(1, 1, 1, 1, 0, 1))
  , MafsalR2R3Serbestlik(Preset(1, 1, 1, 1, 0, 0))
{
  // Flanges are excluded from connections, and Build skips them entirely.
  this->BaglantiHaricSiniflar.push_back("vkiElemanZelvorFlans");
}

vkiCubukModelZelvor::~vkiCubukModelZelvor()
{
  // Each preset was created once in the constructor, so each is released once.
  for (vkiSerbestlik* s : { this->SerbestSerbestlik, this->MafsalliSerbestlik, this->AnkastreSerbestlik,
         this->MafsalR3Serbestlik, this->MafsalR2Serbestlik, this->MafsalR2R3Serbestlik })
  {
    s->UnRegister();
  }
}

void vkiCubukModelZelvor::SetWindParameters(
  int ortuModu, double konumKatsayisi, double cfDik, double cfParalel, double ruzgarBasinci)
{
  this->Ruzgar = { ortuModu, konumKatsayisi, cfDik, cfParalel, ruzgarBasinci };
}

void vkiCubukModelZelvor::SetLiveLoad(double hareketliYuk, double katYuklemePayi)
{
  this->HareketliYuk = hareketliYuk;
  // The storey share is a percentage; AddLiveLoads divides it by 100, so 50 loads the neighbouring
  // level with half of p.
  this->HareketliYukKatYukleme = katYuklemePayi;
}

void vkiCubukModelZelvor::SetProjectValues(const ProjeDegerleri& p)
{
  this->SetOrtuTutturmaStili(p.OrtuTutturmaStili);
  this->SetStoreyCount(p.YuklenecekKatSayisi);
  this->SetWindParameters(p.OrtuModu, p.KonumKatsayisi, p.CfDik, p.CfParalel, p.RuzgarBasinci);
  this->SetLiveLoad(p.HareketliYuk, p.HareketliYukKatYukleme);
}

vkiSerbestlik* vkiCubukModelZelvor::BirlesimSerbestligi(vkiElemanTaban* eleman) const
{
  // Connection shape codes 0 to 3 select a preset. With no shape, or any other code, the result is
  // null and the caller leaves the end as it is.
  const int* sekil = eleman->GetBirlesimSekli();
  if (!sekil)
  {
    return nullptr;
  }
  switch (*sekil)
  {
    case 0:
      return this->AnkastreSerbestlik;
    case 1:
      return this->MafsalR3Serbestlik;
    case 2:
      return this->MafsalR2Serbestlik;
    case 3:
      return this->MafsalR2R3Serbestlik;
    default:
      return nullptr;
  }
}

void vkiCubukModelZelvor::SetDefaultRestraints()
{
  for (vkiDugum* d : this->Dugumler)
  {
    if (!d->GetSerbestlik())
    {
      // Nodes still without a restraint get the all-zero preset, and bar ends still without one
      // get the all-ones preset.
      d->SetSerbestlik(this->SerbestSerbestlik);
    }
  }
  this->CubukHash.ForEach([this](vkiElemanTaban*, vkiCubuk* c) {
    if (!c->GetSerbestlikI())
    {
      c->SetSerbestlikI(this->AnkastreSerbestlik);
    }
    if (!c->GetSerbestlikJ())
    {
      c->SetSerbestlikJ(this->AnkastreSerbestlik);
    }
  });
}

void vkiCubukModelZelvor::Build()
{
  // With no list, or an empty one, nothing is built or reset.
  if (!this->ElemanListesi || this->ElemanListesi->empty())
  {
    return;
  }
  // Per-build state is reset here; KatDosemeleri and KolonListesi are emptied only by Clear.
  this->MesnetDugumleri.clear();
  this->SacDosemeVar = false;
  this->IkiCubukluDosemeler.clear();
  // Anchors that hold nothing are known before any element is split at
  // its connections, so that none is linked to them.
  this->DuvarsizAnkrajlar.clear();
  this->BaglantiHaricElemanlar.clear();
  for (vkfSpeedyPolyData* kati : *this->ElemanListesi)
  {
    vkiElemanTaban* e = SahipEleman(kati);
    if (e && std::string(e->GetClassName()) == "vkiElemanZelvorAnkraj" && this->IsDuvarsiz(e))
    {
      this->DuvarsizAnkrajlar.push_back(e);
      this->BaglantiHaricElemanlar.insert(e);
    }
  }
  // Class is checked before geometry: flanges, stairs and anchors are decided by class alone. An
  // element that is vertical is a column even if it would also pass the deck test.
  for (vkfSpeedyPolyData* kati : *this->ElemanListesi)
  {
    vkiElemanTaban* e = SahipEleman(kati);
    if (!e)
    {
      continue;
    }
    const std::string sinif = e->GetClassName();
    if (sinif == "vkiElemanZelvorFlans")
    {
      continue;
    }
    if (sinif == "vkiElemanZelvorMerdiven")
    {
      this->AddStairs(e);
    }
    else if (sinif == "vkiElemanZelvorAnkraj")
    {
      this->AddAnchor(e);
    }
    else if (this->IsVertical(e))
    {
      this->AddColumn(e);
    }
    else if (this->IsDeck(e))
    {
      this->AddDeck(e);
    }
    else
    {
      this->AddHorizontal(e);
    }
  }
  // Loads go on after the base build has made the nodes and bars, and renumbering comes last.
  this->vkiCubukModelTaban::Build();
  this->BuildLoads();
  this->RenumberDugumler();
}

void vkiCubukModelZelvor::Clear()
{
  // The model's own lists are emptied before the base clear.
  this->KatDosemeleri.clear();
  this->KolonListesi.clear();
  this->IkiCubukluDosemeler.clear();
  this->DuvarsizAnkrajlar.clear();
  this->BaglantiHaricElemanlar.clear();
  this->vkiCubukModelTaban::Clear();
}

bool vkiCubukModelZelvor::IsVertical(vkiElemanTaban* eleman)
{
  const vkiKesit* kesit = eleman->GetKesit();
  // Vertical means same x and same y at both ends, different z, and section type 0 or 1. For
  // example, (100,50,0)-(100,50,200) with type 0 qualifies; a zero-length element does not.
  return this->CompareEnds(eleman, 0) && this->CompareEnds(eleman, 1) && !this->CompareEnds(eleman, 2) && kesit &&
    (kesit->GetKesitCinsi() == 0 || kesit->GetKesitCinsi() == 1);
}

bool vkiCubukModelZelvor::CompareEnds(vkiElemanTaban* eleman, int eksen)
{
  const vkiElemanKonumlari& k = this->GetKonumlar();
  // Exact comparison with no tolerance, so ends 0.001 cm apart differ.
  return k.Baslangic(eleman)[eksen] == k.Bitis(eleman)[eksen];
}

bool vkiCubukModelZelvor::IsDeck(vkiElemanTaban* eleman)
{
  vkiElemanTaban* bas = eleman->GetBaslangicUcElemani();
  vkiElemanTaban* son = eleman->GetBitisUcElemani();
  // A deck rests on two non-vertical, level end elements, is level itself and has no Y rotation.
  // It must then have section type 8, or be a custom-sized foundation element.
  if (!bas || !son || this->IsVertical(bas) || this->IsVertical(son) || !this->CompareEnds(bas, 2) ||
    !this->CompareEnds(son, 2) || !this->CompareEnds(eleman, 2) || this->GetKonumlar().TotalRotationY(eleman) != 0)
  {
    return false;
  }
  const vkiKesit* kesit = eleman->GetKesit();
  return (kesit && kesit->GetKesitCinsi() == 8) ||
    (std::string(eleman->GetClassName()) == "vkiElemanZelvorTemel" && eleman->HasCustomSize());
}

void vkiCubukModelZelvor::AddStairs(vkiElemanTaban* eleman)
{
  this->OzelElemanlar.push_back(eleman);
}

void vkiCubukModelZelvor::AddColumn(vkiElemanTaban* eleman)
{
  // The column is split at its connections. A column with no element at its start stands on the
  // ground: its first node becomes a hinged support.
  this->AddElemanParcali(eleman);
  if (!eleman->GetBaslangicUcElemani())
  {
    vkiDugum* ayak = this->GetElemanIlkDugumu(eleman);
    if (ayak)
    {
      ayak->SetSerbestlik(this->MafsalliSerbestlik);
      this->MesnetDugumleri.push_back(ayak);
    }
  }
  else if (vkiSerbestlik* serbestlik = this->BirlesimSerbestligi(eleman))
  {
    this->SetElemanBaslangicSerbestligi(eleman, serbestlik);
  }
  // Columns are collected for the clad wind only when a cover mode is set and the column's state
  // is 1.
  if (this->Ruzgar.OrtuModu != 0 && eleman->GetDurum() == 1)
  {
    this->KolonListesi.push_back(eleman);
  }
}

void vkiCubukModelZelvor::AddDeck(vkiElemanTaban* eleman)
{
  std::vector<vkiCubukSegmenti> segmentler;
  // Edge segments are asked for only for a custom-sized deck; any other deck falls to the single
  // beam below.
  if (eleman->HasCustomSize())
  {
    this->GetKonumlar().CubukSegmentleri(eleman, segmentler);
  }
  std::vector<vkiCubuk*> cubuklar;
  if (segmentler.size() >= 2 && segmentler[0].size() >= 2 && segmentler[1].size() >= 2)
  {
    // The plate's two edges: A-B and C-D, unless the segments run against
    // each other (then A-D and C-B).
    const double* A = segmentler[0][0].data();
    const double* B = segmentler[0][1].data();
    const double* C = segmentler[1][0].data();
    const double* D = segmentler[1][1].data();
    // For example, with A=(0,0), B=(200,0) and D=(200,100), |AB|=200 < |AD|≈223.6, so the bars are
    // A-B and C-D. With D=(0,100), |AD|=100 ≤ 200, so the bars are A-D and C-B.
    const bool capraz = Uzaklik(B, A) >= Uzaklik(D, A);
    cubuklar.push_back(this->AddCubuk(A, capraz ? D : B, eleman));
    cubuklar.push_back(this->AddCubuk(C, capraz ? B : D, eleman));
    // A two-bar deck is also listed as a special element, and AddLiveLoads and AddPlateWeights
    // look it up in IkiCubukluDosemeler.
    this->OzelElemanlar.push_back(eleman);
    this->SacDosemeVar = true;
    this->IkiCubukluDosemeler.insert(eleman);
  }
  else
  {
    // Also a custom plate whose edges cannot be placed (it rests on fewer
    // than two members): one beam along its axis.
    cubuklar.push_back(this->AddEleman(eleman));
  }
  for (vkiCubuk* c : cubuklar)
  {
    // Every deck bar, whether on two edges or one, gets the R2R3 preset at both ends.
    c->SetSerbestlikI(this->MafsalR2R3Serbestlik);
    c->SetSerbestlikJ(this->MafsalR2R3Serbestlik);
  }
  if (eleman->GetDurum() == 1)
  {
    // Only decks in state 1 are keyed by their start height; AddLiveLoads groups them into levels
    // by that height.
    this->KatDosemeleri.emplace(this->GetKonumlar().Baslangic(eleman)[2], eleman);
  }
}

void vkiCubukModelZelvor::AddHorizontal(vkiElemanTaban* eleman)
{
  this->AddElemanParcali(eleman);
  // With a known connection shape, both ends of every split bar get its release.
  if (vkiSerbestlik* serbestlik = this->BirlesimSerbestligi(eleman))
  {
    this->SetElemanUcSerbestlikleri(eleman, serbestlik);
  }
  const double donme = this->GetKonumlar().TotalRotationY(eleman);
  // The element's total Y rotation is applied to each bar it was split into.
  if (donme != 0)
  {
    for (vkiCubuk* c : this->CubukHash.Values(eleman))
    {
      c->SetDonmeAcisi(donme);
    }
  }
}

namespace
{
// Which ends of an anchor's bar from pi to pj stand at the wall, the anchor
// being fastened to an element that starts at S: end i unless its x and y
// are S's, end j unless they are S's when all are cut to whole centimetres.
std::pair<bool, bool> DuvarUclari(const double* pi, const double* pj, const double* S)
{
  // End i must equal S exactly, while end j is compared after cutting to whole centimetres. For
  // example, with S=(100.4,50) and pj=(100.9,50.2), both truncate to (100,50), so end j is not a
  // wall end.
  return { !(pi[0] == S[0] && pi[1] == S[1]),
    !(std::trunc(pj[0]) == std::trunc(S[0]) && std::trunc(pj[1]) == std::trunc(S[1])) };
}
}

bool vkiCubukModelZelvor::IsDuvarsiz(vkiElemanTaban* ankraj) const
{
  vkiElemanTaban* dayanak = ankraj->GetBaslangicUcElemani();
  if (!dayanak)
  {
    return false;
  }
  double s[3], t[3];
  this->GetKonumlar().CubukUcNoktalari(ankraj, s, t);
  const auto [i, j] = DuvarUclari(s, t, this->GetKonumlar().Baslangic(dayanak));
  // An anchor without an element at its start is never counted as wallless. Otherwise it is
  // wallless when a wall end fails to meet the wall.
  return (i && !this->Duvar.Meets(s)) || (j && !this->Duvar.Meets(t));
}

void vkiCubukModelZelvor::AddAnchor(vkiElemanTaban* eleman)
{
  vkiElemanTaban* dayanak = eleman->GetBaslangicUcElemani();
  // Wallless anchors, marked in Build's first pass, get no bar.
  if (!dayanak || this->BaglantiHaricElemanlar.count(eleman) != 0)
  {
    return; // neither end can be told to be the wall end, or it holds nothing
  }
  vkiCubuk* c = this->AddEleman(eleman);
  vkiSerbestlik* serbestlik = this->BirlesimSerbestligi(eleman);
  const auto [i, j] = DuvarUclari(
    c->GetDugum(0)->GetKoordinat(), c->GetDugum(1)->GetKoordinat(), this->GetKonumlar().Baslangic(dayanak));
  // A wall end becomes a hinged support node; the end at the element gets the connection release
  // if there is one.
  if (i)
  {
    c->GetDugum(0)->SetSerbestlik(this->MafsalliSerbestlik);
  }
  else if (serbestlik)
  {
    c->SetSerbestlikI(serbestlik);
  }
  if (j)
  {
    c->GetDugum(1)->SetSerbestlik(this->MafsalliSerbestlik);
  }
  else if (serbestlik)
  {
    c->SetSerbestlikJ(serbestlik);
  }
}

void vkiCubukModelZelvor::AddLoadToElementBars(vkiElemanTaban* eleman, vkiYukCubuk* yuk)
{
  if (!yuk)
  {
    return;
  }
  for (vkiCubuk* c : this->CubukHash.Values(eleman))
  {
    // Every bar the element was split into takes the same load at factor 1.
    c->AddYuk(*yuk, 1.0);
  }
}

void vkiCubukModelZelvor::BuildLoads()
{
  if (!this->YukCesitleri)
  {
    return;
  }
  // Both wind cases are added whatever the style, before the live-load cases.
  this->YukCesitleri->Add("RuzgarX", -1);
  this->YukCesitleri->Add("RuzgarY", -1);
  this->AddLiveLoads();
  this->AddPlateWeights();
  // Style 0 puts line loads on bars, 1 puts them on each bar's nodes, 2 on the element's end
  // nodes; any other style adds no wind.
  switch (this->OrtuTutturmaStili)
  {
    case 0:
      this->AddWindToBars();
      break;
    case 1:
      this->AddWindToNodes();
      break;
    case 2:
      this->AddWindToLedgerEnds();
      break;
    default:
      break;
  }
}

double vkiCubukModelZelvor::DosemeGenisligi(vkiElemanTaban* deck) const
{
  // A custom-sized plate uses its custom width (OzelBoyut[1]). Other decks use the section width,
  // or 0 without a section, which gives them no live load.
  if (deck->HasCustomSize())
  {
    const vkiElemanZelvorSac* sac = vkiElemanZelvorSac::SafeDownCast(deck);
    if (sac && sac->GetOzelBoyut())
    {
      return sac->GetOzelBoyut()[1];
    }
  }
  return deck->GetKesit() ? deck->GetKesit()->GetGenislik() : 0.0;
}

void vkiCubukModelZelvor::AddLiveLoads()
{
  std::vector<double> seviyeler; // distinct start heights, ascending
  // Jumping to upper_bound visits each height once; the multimap is sorted, so heights
  // {0,0,200,400} give levels {0,200,400}.
  for (auto it = this->KatDosemeleri.begin(); it != this->KatDosemeleri.end();
       it = this->KatDosemeleri.upper_bound(it->first))
  {
    seviyeler.push_back(it->first);
  }
  const int n = static_cast<int>(seviyeler.size());
  const int f = YuklenmeyenKatSayisi(n, this->YuklenecekKatSayisi);
  // When every level stays unloaded, no case or load is added.
  if (f >= n)
  {
    return;
  }
  // Sized n+2 so that the index R+1 used for the level above stays in range.
  std::vector<int> idler(n + 2, -1);
  for (int R = f + 1; R <= n; ++R)
  {
    const QString ad = QString("HYuk%1").arg(R);
    this->YukCesitleri->Add(ad, -1);
    idler[R] = this->YukCesitleri->GetIdByAdi(ad);
  }
  const double p = this->HareketliYuk;
  const double pay = this->HareketliYukKatYukleme / 100;
  vkiYukCubuk* yuk = vkiYukCubuk::New();
  yuk->SetYon(2);
  // The decks of level 'seviye' carry in case R the load -oran·p per m²
  // over their width; a deck on two edge bars gives each half of it.
  auto yukle = [&](int seviye, int R, double oran) {
    yuk->SetYukCesidi(idler[R]);
    yuk->SetBuyukluk(-oran * p);
    const auto aralik = this->KatDosemeleri.equal_range(seviyeler[seviye - 1]);
    for (auto it = aralik.first; it != aralik.second; ++it)
    {
      const double h = this->IkiCubukluDosemeler.count(it->second) ? 0.5 : 1.0;
      // For example, a 70 cm wide deck gets factor 0.7, or 0.35 on each of its two edge bars.
      const double carpan = this->DosemeGenisligi(it->second) / 100 * h;
      for (vkiCubuk* c : this->CubukHash.Values(it->second))
      {
        c->AddYuk(*yuk, carpan);
      }
    }
  };
  // Each loaded level carries its full load in its own case and the share in the next level's
  // case. For example, with n=3 and f=1, HYuk2 holds level 2 in full, HYuk3 holds level 3 in full
  // plus level 2 at the share, and the step below adds level 1 at the share to HYuk2.
  for (int R = f + 1; R <= n; ++R)
  {
    yukle(R, R, 1.0);
    if (R < n)
    {
      yukle(R, R + 1, pay);
    }
  }
  if (f > 0)
  {
    yukle(f, f + 1, pay); // the level below the lowest loaded one
  }
  yuk->Release();
}

void vkiCubukModelZelvor::AddPlateWeights()
{
  // Only a deck on its two plate edges needs its plate as a load: its bars
  // are the edge members; a deck on one bar weighs through that bar's own
  // section. The plate is dead load, whatever the deck's load state.
  const int ozYuk = this->YukCesitleri->GetIdByAdi("OzYuk");
  // Without an "OzYuk" case, no plate weight is added.
  if (ozYuk == -1)
  {
    return;
  }
  vkiYukCubuk* yuk = vkiYukCubuk::New();
  yuk->SetYon(2);
  yuk->SetYukCesidi(ozYuk);
  for (vkiElemanTaban* deck : this->CubukHash.Keys())
  {
    const vkiElemanZelvorSac* sac = vkiElemanZelvorSac::SafeDownCast(deck);
    const double L = deck->GetBoy();
    // Only two-bar decks that are plates and have a positive length are weighed.
    if (!this->IkiCubukluDosemeler.count(deck) || !sac || !(L > 0))
    {
      continue;
    }
    // For example, a plate weight of 20 on L=200 gives 20/(2·2000)=0.005, so each edge bar takes
    // -0.005 at factor 1.
    yuk->SetBuyukluk(-sac->GetSacAgirligi() / (L / 100 * 2000));
    this->AddLoadToElementBars(deck, yuk);
  }
  yuk->Release();
}

std::vector<vkiCubukModelZelvor::CizgiYuku> vkiCubukModelZelvor::RuzgarCizgiYukleri()
{
  std::vector<CizgiYuku> yukler;
  const vkiElemanKonumlari& konumlar = this->GetKonumlar();
  auto ekle = [&yukler](vkiElemanTaban* e, int yon, const std::optional<double>& w) {
    if (w)
    {
      yukler.push_back({ e, yon, *w });
    }
  };
  // Bare members: every modelled element with a section gets X and Y line loads; a missing
  // component is skipped by ekle.
  if (!this->Ruzgar.Kaplamali())
  {
    for (vkiElemanTaban* e : this->CubukHash.Keys())
    {
      const vkiKesit* kesit = e->GetKesit();
      if (kesit)
      {
        const vkiRuzgarCizgiYuku w = CiplakUyeRuzgari(konumlar.Baslangic(e), konumlar.Bitis(e),
          kesit->GetParametre0(), kesit->GetGenislik(), konumlar.TotalRotationY(e), this->Ruzgar);
        ekle(e, 0, w.X);
        ekle(e, 1, w.Y);
      }
    }
    return yukler;
  }
  // Clad: only the collected columns are loaded. Each column gets its X value and every Y value as
  // separate loads.
  std::vector<vkiKolonUclari> uclar;
  for (vkiElemanTaban* e : this->KolonListesi)
  {
    vkiKolonUclari k;
    std::copy(konumlar.Baslangic(e), konumlar.Baslangic(e) + 3, k.Bas.begin());
    std::copy(konumlar.Bitis(e), konumlar.Bitis(e) + 3, k.Son.begin());
    uclar.push_back(k);
  }
  const std::vector<vkiKolonRuzgari> kolonlar = KaplamaliKolonRuzgari(uclar, this->Ruzgar);
  for (std::size_t i = 0; i < kolonlar.size(); ++i)
  {
    ekle(this->KolonListesi[i], 0, kolonlar[i].X);
    for (double w : kolonlar[i].Y)
    {
      ekle(this->KolonListesi[i], 1, w);
    }
  }
  return yukler;
}

void vkiCubukModelZelvor::AddWindToBars()
{
  vkiYukCubuk* yuk = vkiYukCubuk::New();
  for (const CizgiYuku& y : this->RuzgarCizgiYukleri())
  {
    yuk->SetYon(y.Yon); // 0 "GlobalX", 1 "GlobalY"
    // The case is looked up by the direction's name; both cases were added in BuildLoads.
    yuk->SetYukCesidi(this->YukCesitleri->GetIdByAdi(RuzgarCesidi(y.Yon)));
    yuk->SetBuyukluk(y.W);
    this->AddLoadToElementBars(y.Eleman, yuk);
  }
  yuk->Release();
}

void vkiCubukModelZelvor::AddDugumRuzgari(vkiDugum* dugum, int yon, double w)
{
  if (!dugum)
  {
    return; // an end the model has no node for receives nothing
  }
  vkiYukDugum* yuk = vkiYukDugum::New();
  yuk->SetYon(yon); // 0 "FX", 1 "FY"
  yuk->SetYukCesidi(this->YukCesitleri->GetIdByAdi(RuzgarCesidi(yon)));
  yuk->SetBuyukluk(w);
  dugum->AddYuk(*yuk);
  yuk->Release();
}

void vkiCubukModelZelvor::AddWindToNodes()
{
  for (const CizgiYuku& y : this->RuzgarCizgiYukleri())
  {
    for (vkiCubuk* c : this->CubukHash.Values(y.Eleman))
    {
      // Each bar end takes half of w·length/100. For example, w=0.5 on a 200 cm bar gives 0.5 at
      // each node.
      const double P = y.W * Uzaklik(c->GetDugum(0)->GetKoordinat(), c->GetDugum(1)->GetKoordinat()) / 200;
      this->AddDugumRuzgari(c->GetDugum(0), y.Yon, P);
      this->AddDugumRuzgari(c->GetDugum(1), y.Yon, P);
    }
  }
}

void vkiCubukModelZelvor::AddWindToLedgerEnds()
{
  for (const CizgiYuku& y : this->RuzgarCizgiYukleri())
  {
    // Uses the whole element's length and its end nodes rather than each split bar; an end with no
    // node receives nothing.
    const double P = y.W * y.Eleman->GetBoy() / 200;
    this->AddDugumRuzgari(this->FindElemanBaslangicDugumu(y.Eleman), y.Yon, P);
    this->AddDugumRuzgari(this->FindElemanBitisDugumu(y.Eleman), y.Yon, P);
  }
}
