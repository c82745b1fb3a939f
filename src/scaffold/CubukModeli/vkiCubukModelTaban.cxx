/*
 * Builds the analysis bar model from drawing elements and serves its geometry to the result
 * display. AddEleman or AddElemanParcali turn elements into nodes and bars; AddElemanParcali
 * splits an element where connected elements meet it, and every keyed bar is filed under its
 * element in CubukHash. Build then sets default restraints, merges coincident nodes, assigns
 * sections and materials, and applies user loads, in that order. Merging and Clear release nodes
 * and bars the model drops. Drawing calls pass the node list and all filed bars to the list forms
 * in vkiCubukModelCizimi, so their cell and object orders agree.
 */
#include "CubukModeli/vkiCubukModelTaban.h"

#include "CubukModeli/CubukModelGeometrisi.h"
#include "CubukModeli/vkiCubukModelCizimi.h"
#include "Eleman/vkiElemanKonumlari.h"
#include "Eleman/vkiElemanTaban.h"

#include "analysis/vkiCubuk.h"
#include "analysis/vkiDugum.h"
#include "analysis/vkiSerbestlik.h"
#include "analysis/vkiYukCesiti.h"
#include "analysis/vkiYukCubuk.h"
#include "analysis/vkiYukDugum.h"

#include <QCoreApplication>

#include <vtkDoubleArray.h>

#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace
{
// Nodes at or beyond this distance from the origin are outside the model's range.
const double MenzilSiniri = 10000000.0;

// A node's whole-centimetre cell, the key of the node merge. Rounded values
// compare exactly; adding 0.0 makes -0 and 0 one key.
struct Hucre
{
  double x, y, z;
  bool operator==(const Hucre& o) const { return x == o.x && y == o.y && z == o.z; }
};

struct HucreHash
{
  std::size_t operator()(const Hucre& h) const
  {
    const std::hash<double> hash;
    // Each coordinate's hash is mixed into the running value with shifts, so permuted coordinates
    // such as (1,2,3) and (3,2,1) usually hash differently.
    std::size_t s = hash(h.x);
    s ^= hash(h.y) + 0x9e3779b97f4a7c15ULL + (s << 6) + (s >> 2);
    s ^= hash(h.z) + 0x9e3779b97f4a7c15ULL + (s << 6) + (s >> 2);
    return s;
  }
};

Hucre HucresiOf(const vkiDugum* d)
{
  const double* p = d->GetKoordinat();
  // Example: -0.3 rounds to -0, and -0 + 0.0 is +0, so it shares a key with 0.2.
  return { YuvarlakSantim(p[0]) + 0.0, YuvarlakSantim(p[1]) + 0.0, YuvarlakSantim(p[2]) + 0.0 };
}

// Distance used for ordering; a point without a distance sorts last.
double SiralamaUzakligi(const vkiDugum* d, const double* nokta)
{
  const double* p = d->GetKoordinat();
  const double v[3] = { p[0] - nokta[0], p[1] - nokta[1], p[2] - nokta[2] };
  const double u = OrijinUzakligi(v);
  // NaN becomes HUGE_VAL so the comparison stays a strict weak order and such nodes sort after all
  // others.
  return std::isnan(u) ? HUGE_VAL : u;
}

const double Orijin[3] = { 0, 0, 0 };
}

vkiCubukModelTaban::vkiCubukModelTaban()
{
  // Elements of this class never split an element in AddElemanParcali.
  this->BaglantiHaricSiniflar.push_back("vkiElemanYukPaneli");
}

vkiCubukModelTaban::~vkiCubukModelTaban() = default;

void vkiCubukModelTaban::AddKullaniciYuku(vkiElemanTaban* eleman, const vkiKullaniciYuku& yuk)
{
  // The map is created on first use; ApplyKullaniciYukleri treats a missing map as having no
  // loads.
  if (!this->KullaniciYukleri)
  {
    this->KullaniciYukleri.reset(new std::map<vkiElemanTaban*, std::vector<vkiKullaniciYuku>>);
  }
  (*this->KullaniciYukleri)[eleman].push_back(yuk);
}

const vkiElemanKonumlari& vkiCubukModelTaban::GetKonumlar() const
{
  // Without its own position source the model falls back to vkiElemanKonumlari::Canli().
  return this->Konumlar ? *this->Konumlar : vkiElemanKonumlari::Canli();
}

vkiElemanTaban* vkiCubukModelTaban::SahipEleman(vkfSpeedyPolyData* kati)
{
  // Null for a null solid, or for an owner that is not an element.
  return kati ? dynamic_cast<vkiElemanTaban*>(kati->GetOwner()) : nullptr;
}

vkiDugum* vkiCubukModelTaban::NewDugum(const double nokta[3]) const
{
  vkiDugum* dugum = vkiDugum::New();
  dugum->SetKoordinat(nokta);
  return dugum;
}

vkiCubuk* vkiCubukModelTaban::NewCubuk(vkiDugum* a, vkiDugum* b, vkiElemanTaban* anahtar)
{
  vkiCubuk* cubuk = vkiCubuk::New();
  cubuk->SetDugum(0, a);
  cubuk->SetDugum(1, b);
  // A bar without a key is created but not filed, so none of the passes over CubukHash see it.
  if (anahtar)
  {
    this->CubukHash.Insert(anahtar, cubuk);
  }
  return cubuk;
}

void vkiCubukModelTaban::SortDugumler(std::vector<vkiDugum*>& liste, const double* nokta)
{
  // A stable sort by distance orders exactly as neighbour swaps of strictly
  // farther nodes do: equally distant nodes keep their order.
  const double* merkez = nokta ? nokta : Orijin;
  std::vector<std::pair<double, vkiDugum*>> anahtarli;
  anahtarli.reserve(liste.size());
  for (vkiDugum* d : liste)
  {
    anahtarli.emplace_back(SiralamaUzakligi(d, merkez), d);
  }
  std::stable_sort(anahtarli.begin(), anahtarli.end(),
    [](const auto& a, const auto& b) { return a.first < b.first; });
  for (std::size_t i = 0; i < liste.size(); ++i)
  {
    liste[i] = anahtarli[i].second;
  }
}

void vkiCubukModelTaban::AddDugumler(const std::vector<vkiDugum*>& liste, std::vector<vkiDugum*>* hedef)
{
  // A null target appends to the model's own node list.
  std::vector<vkiDugum*>& to = hedef ? *hedef : this->Dugumler;
  to.insert(to.end(), liste.begin(), liste.end());
}

void vkiCubukModelTaban::AddSiraliDugumZinciri(
  std::vector<vkiDugum*>& liste, vkiElemanTaban* anahtar, const double* nokta)
{
  this->SortDugumler(liste, nokta);
  this->AddDugumZinciri(liste, anahtar);
}

int vkiCubukModelTaban::AddDugumZinciri(const std::vector<vkiDugum*>& liste, vkiElemanTaban* anahtar)
{
  int sayi = 0;
  // Links consecutive nodes: n nodes give n-1 bars, and fewer than two give none; the returned
  // count equals the bars made.
  for (std::size_t i = 0; i + 1 < liste.size(); ++i, ++sayi)
  {
    this->NewCubuk(liste[i], liste[i + 1], anahtar);
  }
  return sayi;
}

vkiCubuk* vkiCubukModelTaban::AddCubuk(const double a[3], const double b[3], vkiElemanTaban* anahtar)
{
  // Both ends are new nodes, even where another bar already ends at the same point; MergeDugumler
  // joins such nodes later.
  vkiDugum* da = this->NewDugum(a);
  vkiDugum* db = this->NewDugum(b);
  this->Dugumler.push_back(da);
  this->Dugumler.push_back(db);
  return this->NewCubuk(da, db, anahtar);
}

vkiCubuk* vkiCubukModelTaban::AddEleman(vkiElemanTaban* eleman)
{
  double s[3], t[3];
  this->GetKonumlar().CubukUcNoktalari(eleman, s, t);
  return this->AddCubuk(s, t, eleman);
}

void vkiCubukModelTaban::AddElemanParcali(vkiElemanTaban* eleman, std::vector<vkiDugum*>* ekDugumler)
{
  // Without connected elements or extra nodes, the element becomes a single bar.
  if (eleman->GetBagliElemanlar().empty() && (!ekDugumler || ekDugumler->empty()))
  {
    this->AddEleman(eleman);
    return;
  }
  std::vector<vkiDugum*> kendi;
  // A caller's list is extended and sorted in place, so its nodes become part of this element's
  // chain.
  std::vector<vkiDugum*>& liste = ekDugumler ? *ekDugumler : kendi;
  const vkiElemanKonumlari& konumlar = this->GetKonumlar();
  double s[3], t[3];
  konumlar.CubukUcNoktalari(eleman, s, t);
  // The element's own ends open the chain. The chain's nodes join the model's list only at the
  // end, through AddDugumler.
  liste.push_back(this->NewDugum(s));
  liste.push_back(this->NewDugum(t));

  for (vkiElemanTaban* bagli : eleman->GetBagliElemanlar())
  {
    const std::string sinif = bagli->GetClassName();
    // A connection is skipped when the connected element's class name, or the element itself, is
    // excluded.
    if (std::find(this->BaglantiHaricSiniflar.begin(), this->BaglantiHaricSiniflar.end(), sinif) !=
        this->BaglantiHaricSiniflar.end() ||
      this->BaglantiHaricElemanlar.count(bagli) != 0)
    {
      continue;
    }
    // The end of the connected element that meets this one: per segment of
    // a plate the end nearer the axis line, else the bar end nearer the axis.
    std::vector<std::array<double, 3>> uclar;
    if (bagli->HasCustomSize())
    {
      std::vector<vkiCubukSegmenti> segmentler;
      konumlar.CubukSegmentleri(bagli, segmentler);
      for (const vkiCubukSegmenti& seg : segmentler)
      {
        if (seg.size() >= 2)
        {
          // Of a segment's first two points, the one with the smaller squared distance to the axis
          // line is taken; a tie picks seg[0].
          const bool q = DogruUzakligiKare(seg[0].data(), s, t) > DogruUzakligiKare(seg[1].data(), s, t);
          uclar.push_back(q ? seg[1] : seg[0]);
        }
      }
    }
    else
    {
      std::array<double, 3> p, q;
      konumlar.CubukUcNoktalari(bagli, p.data(), q.data());
      // Distances to the segment s–t are compared in float precision, and a tie goes to p.
      const float dp = static_cast<float>(DogruParcasiUzakligi(p.data(), s, t));
      const float dq = static_cast<float>(DogruParcasiUzakligi(q.data(), s, t));
      uclar.push_back(dp <= dq ? p : q);
    }
    for (const std::array<double, 3>& x : uclar)
    {
      double u[3];
      // u is x's point on the segment s–t. x gets a model node at once and u joins the chain. The
      // bar between them is filed under this element but marked as a connection bar, which
      // ElemanZinciri leaves out.
      DogruParcasiNoktasi(x.data(), s, t, u);
      vkiDugum* dx = this->NewDugum(x.data());
      vkiDugum* du = this->NewDugum(u);
      this->Dugumler.push_back(dx);
      liste.push_back(du);
      this->BaglantiCubuklari.insert(this->NewCubuk(dx, du, eleman));
    }
  }
  // Sorting by distance from s puts the connection points in order along the axis before
  // consecutive nodes are linked.
  this->AddSiraliDugumZinciri(liste, eleman, s);
  this->AddDugumler(liste);
}

void vkiCubukModelTaban::MergeDugumler()
{
  // Every node is compared with the first node of its whole-centimetre cell:
  // the same marking as comparing every pair in list order, in linear time.
  std::unordered_map<Hucre, vkiDugum*, HucreHash> ilkler;
  std::unordered_map<const vkiDugum*, vkiDugum*> tutulan; // duplicate -> kept
  const std::unordered_set<const vkiDugum*> mesnetler(this->MesnetDugumleri.begin(), this->MesnetDugumleri.end());
  ilkler.reserve(this->Dugumler.size());
  for (vkiDugum* d : this->Dugumler)
  {
    // The first node seen in a cell is kept and later ones map to it. A node listed twice meets
    // itself and is not treated as a duplicate.
    const auto yer = ilkler.emplace(HucresiOf(d), d);
    if (yer.second || yer.first->second == d)
    {
      continue;
    }
    vkiDugum* kalan = yer.first->second;
    tutulan.emplace(d, kalan);
    // A support node's release passes to the node kept in its place.
    if (mesnetler.count(d))
    {
      kalan->SetSerbestlik(d->GetSerbestlik());
    }
  }

  // Bar ends move to the kept nodes; bars left without length go.
  vkiCubukHash kalanCubuklar;
  std::unordered_set<const vkiDugum*> kullanilan;
  this->CubukHash.ForEach([&](vkiElemanTaban* eleman, vkiCubuk* cubuk) {
    vkiDugum* i = cubuk->GetDugum(0);
    vkiDugum* j = cubuk->GetDugum(1);
    const auto ti = tutulan.find(i);
    if (ti != tutulan.end())
    {
      cubuk->SetDugum(0, ti->second);
    }
    const auto tj = tutulan.find(j);
    if (tj != tutulan.end() && j != i)
    {
      cubuk->SetDugum(1, tj->second);
    }
    // A bar whose ends now share one node has no length. It is removed from the connection set,
    // released and not refiled.
    if (cubuk->GetDugum(0) == cubuk->GetDugum(1))
    {
      this->BaglantiCubuklari.erase(cubuk);
      cubuk->Release();
      return;
    }
    // Only nodes that some surviving bar uses are kept below.
    kullanilan.insert(cubuk->GetDugum(0));
    kullanilan.insert(cubuk->GetDugum(1));
    kalanCubuklar.Insert(eleman, cubuk);
  });
  // Elements keep their first-filing order. Each element's bars are front-inserted again, so their
  // listing order is reversed.
  this->CubukHash = std::move(kalanCubuklar);

  // Duplicates and nodes no bar uses leave the model; nothing refers to them.
  std::vector<vkiDugum*> kalanDugumler;
  std::unordered_set<const vkiDugum*> silinen;
  kalanDugumler.reserve(this->Dugumler.size());
  for (vkiDugum* d : this->Dugumler)
  {
    // A node is kept only if it is not a duplicate and some bar uses it. silinen makes a node
    // listed twice be released only once.
    if (!tutulan.count(d) && kullanilan.count(d))
    {
      kalanDugumler.push_back(d);
    }
    else if (silinen.insert(d).second)
    {
      d->Release();
    }
  }
  this->Dugumler = std::move(kalanDugumler);
  // Released nodes also leave the support list.
  this->MesnetDugumleri.erase(std::remove_if(this->MesnetDugumleri.begin(), this->MesnetDugumleri.end(),
                                [&silinen](vkiDugum* d) { return silinen.count(d) != 0; }),
    this->MesnetDugumleri.end());

  // Numbers restart at 1: nodes in list order, bars in hash iteration order.
  int numara = 0;
  for (vkiDugum* d : this->Dugumler)
  {
    d->SetNumara(++numara);
  }
  numara = 0;
  this->CubukHash.ForEach([&numara](vkiElemanTaban*, vkiCubuk* c) { c->SetNumara(++numara); });
}

void vkiCubukModelTaban::AssignKesitMalzeme()
{
  // Each bar takes its section (part 0) and its material from the element it is filed under.
  this->CubukHash.ForEach([](vkiElemanTaban* eleman, vkiCubuk* cubuk) {
    eleman->AssignKesitToCubukPart(cubuk, 0);
    eleman->AssignMalzemeToCubuk(cubuk);
  });
}

void vkiCubukModelTaban::ApplyKullaniciYukleri()
{
  // Without loads or a load-case collection nothing is added, not even the load case.
  if (!this->KullaniciYukleri || this->KullaniciYukleri->empty() || !this->YukCesitleri)
  {
    return;
  }
  const QString ad = QCoreApplication::translate("vkiCubukModelTaban", "Kullanıcı Tanımlı");
  this->YukCesitleri->Add(ad, -1);
  const int yukId = this->YukCesitleri->GetIdByAdi(ad);
  for (const auto& kayit : *this->KullaniciYukleri)
  {
    const std::vector<vkiCubuk*>& cubuklar = this->CubukHash.Values(kayit.first);
    for (const vkiKullaniciYuku& yuk : kayit.second)
    {
      if (yuk.Nokta)
      {
        // A point load goes to the first bar end, in the element's listed order, whose coordinates
        // equal the load point exactly. With no such end the load is dropped.
        vkiDugum* hedef = nullptr;
        for (vkiCubuk* c : cubuklar)
        {
          for (int uc = 0; uc < 2 && !hedef; ++uc)
          {
            const double* p = c->GetDugum(uc)->GetKoordinat();
            if (std::equal(p, p + 3, yuk.Nokta->begin()))
            {
              hedef = c->GetDugum(uc);
            }
          }
          if (hedef)
          {
            break;
          }
        }
        if (hedef)
        {
          vkiYukDugum* sablon = vkiYukDugum::New();
          sablon->SetBuyukluk(yuk.Deger);
          sablon->SetYon(yuk.Yon);
          sablon->SetYukCesidi(yukId);
          hedef->AddYuk(*sablon);
          sablon->Release();
        }
      }
      else if (!cubuklar.empty())
      {
        // A load without a point is added to every bar of the element with factor 1.0; an element
        // without bars gets none.
        vkiYukCubuk* sablon = vkiYukCubuk::New();
        sablon->SetBuyukluk(yuk.Deger);
        sablon->SetYon(yuk.Yon);
        sablon->SetYukCesidi(yukId);
        for (vkiCubuk* c : cubuklar)
        {
          c->AddYuk(*sablon, 1.0);
        }
        sablon->Release();
      }
    }
  }
}

std::vector<vkiCubuk*> vkiCubukModelTaban::ElemanZinciri(const vkiElemanTaban* eleman) const
{
  const std::vector<vkiCubuk*>& hepsi = this->CubukHash.Values(eleman);
  std::vector<vkiCubuk*> zincir;
  for (vkiCubuk* c : hepsi)
  {
    // Connection bars and bars whose ends round to the same point are left out. If that leaves
    // nothing, all the element's bars are returned.
    if (!this->BaglantiCubuklari.count(c) &&
      !CompareRoundedPoints(c->GetDugum(0)->GetKoordinat(), c->GetDugum(1)->GetKoordinat()))
    {
      zincir.push_back(c);
    }
  }
  return zincir.empty() ? hepsi : zincir;
}

vkiDugum* vkiCubukModelTaban::GetElemanIlkDugumu(vkiElemanTaban* eleman)
{
  const std::vector<vkiCubuk*> cubuklar = this->ElemanZinciri(eleman);
  if (cubuklar.empty())
  {
    return nullptr;
  }
  // Starts from the first bar's end i; the strict comparison keeps the first of equally near ends.
  vkiDugum* secilen = cubuklar.front()->GetDugum(0);
  double enYakin = this->GetOrijinUzakligi(secilen->GetKoordinat());
  for (vkiCubuk* c : cubuklar)
  {
    for (int uc = 0; uc < 2; ++uc)
    {
      const double u = this->GetOrijinUzakligi(c->GetDugum(uc)->GetKoordinat());
      if (u < enYakin)
      {
        enYakin = u;
        secilen = c->GetDugum(uc);
      }
    }
  }
  return secilen;
}

vkiDugum* vkiCubukModelTaban::GetYakinDugum(vkiCubuk* cubuk)
{
  vkiDugum* i = cubuk->GetDugum(0);
  vkiDugum* j = cubuk->GetDugum(1);
  // On equal distances both GetYakinDugum and GetUzakDugum return end j, so both release setters
  // then write the j release.
  return this->GetOrijinUzakligi(i->GetKoordinat()) < this->GetOrijinUzakligi(j->GetKoordinat()) ? i : j;
}

vkiDugum* vkiCubukModelTaban::GetUzakDugum(vkiCubuk* cubuk)
{
  vkiDugum* i = cubuk->GetDugum(0);
  vkiDugum* j = cubuk->GetDugum(1);
  return this->GetOrijinUzakligi(i->GetKoordinat()) > this->GetOrijinUzakligi(j->GetKoordinat()) ? i : j;
}

void vkiCubukModelTaban::SetYakinUcSerbestlik(vkiCubuk* cubuk, vkiSerbestlik* serbestlik)
{
  if (this->GetYakinDugum(cubuk) == cubuk->GetDugum(1))
  {
    cubuk->SetSerbestlikJ(serbestlik);
  }
  else
  {
    cubuk->SetSerbestlikI(serbestlik);
  }
}

void vkiCubukModelTaban::SetUzakUcSerbestlik(vkiCubuk* cubuk, vkiSerbestlik* serbestlik)
{
  if (this->GetUzakDugum(cubuk) == cubuk->GetDugum(1))
  {
    cubuk->SetSerbestlikJ(serbestlik);
  }
  else
  {
    cubuk->SetSerbestlikI(serbestlik);
  }
}

void vkiCubukModelTaban::GetElemanUcCubuklari(vkiElemanTaban* eleman, vkiCubuk*& ilk, vkiCubuk*& son)
{
  ilk = son = nullptr;
  const std::vector<vkiCubuk*> cubuklar = this->ElemanZinciri(eleman);
  if (cubuklar.empty())
  {
    return;
  }
  // Bars are ranked by the distance of their midpoints from the origin. A single bar is both first
  // and last, so SetElemanUcSerbestlikleri then sets both of its ends.
  ilk = son = cubuklar.front();
  double p[3];
  ilk->GetOrtaNokta(p);
  double enYakin = this->GetOrijinUzakligi(p);
  double enUzak = enYakin;
  for (std::size_t k = 1; k < cubuklar.size(); ++k)
  {
    cubuklar[k]->GetOrtaNokta(p);
    const double u = this->GetOrijinUzakligi(p);
    if (u < enYakin)
    {
      enYakin = u;
      ilk = cubuklar[k];
    }
    if (u > enUzak)
    {
      enUzak = u;
      son = cubuklar[k];
    }
  }
}

void vkiCubukModelTaban::SetElemanUcSerbestlikleri(vkiElemanTaban* eleman, vkiSerbestlik* serbestlik)
{
  vkiCubuk *ilk, *son;
  this->GetElemanUcCubuklari(eleman, ilk, son);
  if (ilk)
  {
    this->SetYakinUcSerbestlik(ilk, serbestlik);
    this->SetUzakUcSerbestlik(son, serbestlik);
  }
}

void vkiCubukModelTaban::SetElemanBaslangicSerbestligi(vkiElemanTaban* eleman, vkiSerbestlik* serbestlik)
{
  vkiCubuk *ilk, *son;
  this->GetElemanUcCubuklari(eleman, ilk, son);
  if (ilk)
  {
    this->SetYakinUcSerbestlik(ilk, serbestlik);
  }
}

void vkiCubukModelTaban::SetElemanBitisSerbestligi(vkiElemanTaban* eleman, vkiSerbestlik* serbestlik)
{
  vkiCubuk *ilk, *son;
  this->GetElemanUcCubuklari(eleman, ilk, son);
  if (son)
  {
    this->SetUzakUcSerbestlik(son, serbestlik);
  }
}

double vkiCubukModelTaban::GetOrijinUzakligi(const double nokta[3]) const
{
  return OrijinUzakligi(nokta);
}

void vkiCubukModelTaban::Build()
{
  // Default restraints come before merging, which passes support releases to the kept nodes. Loads
  // come after merging so they find the surviving bars and nodes.
  this->SetDefaultRestraints();
  this->MergeDugumler();
  this->AssignKesitMalzeme();
  this->ApplyKullaniciYukleri();
}

vtkPolyData* vkiCubukModelTaban::CreateDeplasmanPolyData()
{
  return ::CreateDeplasmanPolyData(this->CubukHash.Values(), this->Dugumler);
}

void vkiCubukModelTaban::UpdateDeformeSekil(
  int yukId, double olcek, int oncekiYukId, double oncekiOlcek, vtkPolyData* cerceve)
{
  UpdateDeformeNoktalar(yukId, olcek, oncekiYukId, oncekiOlcek, cerceve, this->Dugumler);
}

vtkDoubleArray* vkiCubukModelTaban::GetDeplasmanNoktalari(int yukId, vtkDoubleArray* dizi)
{
  if (!dizi)
  {
    // Without an array, a new one is created with one reference, which the caller owns; a given
    // array is resized to the node count.
    dizi = vtkDoubleArray::New();
  }
  dizi->SetNumberOfComponents(3);
  dizi->SetNumberOfTuples(static_cast<vtkIdType>(this->Dugumler.size()));
  for (std::size_t k = 0; k < this->Dugumler.size(); ++k)
  {
    double d[3];
    DugumDeplasmani(this->Dugumler[k], yukId, d);
    dizi->SetTypedTuple(static_cast<vtkIdType>(k), d);
  }
  return dizi;
}

double vkiCubukModelTaban::GetMaxDeplasman(int yukId)
{
  return FindMaxDeplasman(this->Dugumler, yukId);
}

vtkPolyData* vkiCubukModelTaban::CreateNumaraEtiketleri()
{
  return BuildNumaraEtiketleri(this->CubukHash.Values(), this->Dugumler);
}

vtkPolyData* vkiCubukModelTaban::CreateMesnetGorunumu()
{
  return ::CreateMesnetGorunumu(this->Dugumler);
}

vtkPolyData* vkiCubukModelTaban::CreateMafsalGorunumu(double oran)
{
  return ::CreateMafsalGorunumu(this->CubukHash.Values(), oran);
}

std::vector<vkiTaban*>* vkiCubukModelTaban::NewTumNesneler()
{
  // The caller owns the new list.
  auto* liste = new std::vector<vkiTaban*>;
  this->GetTumNesneler(*liste);
  return liste;
}

void vkiCubukModelTaban::GetTumNesneler(std::vector<vkiTaban*>& liste)
{
  CollectTumNesneler(this->CubukHash.Values(), this->Dugumler, liste);
}

void vkiCubukModelTaban::Clear()
{
  this->CubukHash.ForEach([](vkiElemanTaban*, vkiCubuk* c) { c->Release(); });
  for (vkiDugum* d : this->Dugumler)
  {
    d->Release();
  }
  this->CubukHash.Clear();
  this->Dugumler.clear();
  this->OzelElemanlar.clear();
  this->MesnetDugumleri.clear();
  this->BaglantiCubuklari.clear();
}

void vkiCubukModelTaban::RenumberDugumler()
{
  const std::vector<vkiCubuk*> cubuklar = this->CubukHash.Values();
  std::unordered_map<const vkiCubuk*, vkiElemanTaban*> sahipler;
  // Each bar's owner is saved because the hash is rebuilt in walk order at the end.
  this->CubukHash.ForEach([&sahipler](vkiElemanTaban* e, vkiCubuk* c) { sahipler.emplace(c, e); });

  // Node indices: the model's nodes first; bar ends outside the list after them.
  std::vector<vkiDugum*> dugumler = this->Dugumler;
  const std::size_t listeSayisi = dugumler.size();
  std::unordered_map<const vkiDugum*, std::size_t> indeks;
  indeks.reserve(listeSayisi);
  for (std::size_t k = 0; k < listeSayisi; ++k)
  {
    indeks.emplace(dugumler[k], k);
  }
  std::vector<std::vector<std::size_t>> olay(listeSayisi); // incident bars per node
  std::vector<std::array<std::size_t, 2>> uclar(cubuklar.size());
  for (std::size_t c = 0; c < cubuklar.size(); ++c)
  {
    for (int uc = 0; uc < 2; ++uc)
    {
      vkiDugum* d = cubuklar[c]->GetDugum(uc);
      // Bar ends outside the model's list get indices after it and join olay, but never start a
      // part; they are reached only through bars.
      const auto yer = indeks.emplace(d, dugumler.size());
      if (yer.second)
      {
        dugumler.push_back(d);
        olay.emplace_back();
      }
      uclar[c][uc] = yer.first->second;
      olay[yer.first->second].push_back(c);
    }
  }

  // Parts start at the remaining node nearest the origin (the first of equal
  // ones): a stable order by distance walked once. Nodes beyond the model's
  // range start a part in list order, so that none is lost.
  std::vector<std::size_t> yakinlik(listeSayisi);
  std::vector<double> uzaklik(listeSayisi);
  for (std::size_t k = 0; k < listeSayisi; ++k)
  {
    yakinlik[k] = k;
    uzaklik[k] = SiralamaUzakligi(dugumler[k], Orijin);
  }
  std::stable_sort(yakinlik.begin(), yakinlik.end(),
    [&uzaklik](std::size_t a, std::size_t b) { return uzaklik[a] < uzaklik[b]; });

  std::vector<char> ulasildi(dugumler.size(), 0);
  std::vector<char> cubukUlasildi(cubuklar.size(), 0);
  std::vector<std::size_t> kuyruk;
  kuyruk.reserve(dugumler.size());
  std::vector<vkiCubuk*> ulasilanCubuklar;
  ulasilanCubuklar.reserve(cubuklar.size());
  std::size_t bas = 0, yakinSira = 0, listeSira = 0;
  // Example: listed nodes A (distance 5), B (1) and C (3), with one bar A–B and C unconnected. The
  // walk starts at B, reaches A through the bar, then starts again at C. Nodes are numbered B1,
  // A2, C3, and the bar gets 1.
  for (;;)
  {
    if (bas == kuyruk.size())
    {
      while (yakinSira < listeSayisi && ulasildi[yakinlik[yakinSira]])
      {
        ++yakinSira;
      }
      while (listeSira < listeSayisi && ulasildi[listeSira])
      {
        ++listeSira;
      }
      // The walk ends once every listed node is reached.
      if (listeSira == listeSayisi)
      {
        break;
      }
      const std::size_t yakin = yakinlik[yakinSira];
      // If the nearest unreached node lies at or beyond MenzilSiniri, or has no distance, the
      // first unreached node in list order starts the part instead.
      const std::size_t baslangic = uzaklik[yakin] < MenzilSiniri ? yakin : listeSira;
      ulasildi[baslangic] = 1;
      kuyruk.push_back(baslangic);
    }
    const std::size_t d = kuyruk[bas++];
    for (std::size_t c : olay[d])
    {
      // Bars are listed in the order they are first reached, which sets their new numbers.
      if (!cubukUlasildi[c])
      {
        cubukUlasildi[c] = 1;
        ulasilanCubuklar.push_back(cubuklar[c]);
      }
      for (std::size_t komsu : uclar[c])
      {
        if (!ulasildi[komsu])
        {
          ulasildi[komsu] = 1;
          kuyruk.push_back(komsu);
        }
      }
    }
  }

  this->Dugumler.clear();
  // Queue order is visit order, and nodes are renumbered from 1 in it, outside bar ends included.
  for (std::size_t k : kuyruk)
  {
    this->Dugumler.push_back(dugumler[k]);
    dugumler[k]->SetNumara(static_cast<int>(this->Dugumler.size()));
  }
  // Only reached bars are refiled, each under its saved owner, so elements are refiled in the
  // order their first bar is reached.
  this->CubukHash.Clear();
  int numara = 0;
  for (vkiCubuk* c : ulasilanCubuklar)
  {
    c->SetNumara(++numara);
    this->CubukHash.Insert(sahipler[c], c);
  }
}

vkiDugum* vkiCubukModelTaban::FindElemanUcDugumu(vkiElemanTaban* eleman, const double* nokta)
{
  for (vkiCubuk* c : this->CubukHash.Values(eleman))
  {
    for (int uc = 0; uc < 2; ++uc)
    {
      // The first end, in the element's listed bar order, that matches the rounded point wins;
      // null when none does.
      if (CompareRoundedPoints(c->GetDugum(uc)->GetKoordinat(), nokta))
      {
        return c->GetDugum(uc);
      }
    }
  }
  return nullptr;
}

vkiDugum* vkiCubukModelTaban::FindElemanBaslangicDugumu(vkiElemanTaban* eleman)
{
  return this->FindElemanUcDugumu(eleman, this->GetKonumlar().Baslangic(eleman));
}

vkiDugum* vkiCubukModelTaban::FindElemanBitisDugumu(vkiElemanTaban* eleman)
{
  return this->FindElemanUcDugumu(eleman, this->GetKonumlar().Bitis(eleman));
}

vkiDugum* vkiCubukModelTaban::FindOrijineEnYakinDugum(const std::vector<vkiDugum*>& liste) const
{
  vkiDugum* enYakin = nullptr;
  // Starting the bound at MenzilSiniri means nodes at or beyond it are never chosen. The result is
  // null for an empty list or one holding only such nodes.
  double sinir = MenzilSiniri;
  for (vkiDugum* d : liste)
  {
    const double u = this->GetOrijinUzakligi(d->GetKoordinat());
    if (u < sinir)
    {
      sinir = u;
      enYakin = d;
    }
  }
  return enYakin;
}
