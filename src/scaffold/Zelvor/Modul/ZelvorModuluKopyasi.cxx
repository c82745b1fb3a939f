/*
 * Makes a scaffold module into a copy of a template or a neighbour, and hands a placed copy's
 * elements over to a facade's list. CopyFrom finds each source element's list and index (Yerler)
 * and links the copy's elements to the elements at the same places (Karsilik). It takes positions
 * either from the source or from the never-placed module recorded in KonumKaynagi.
 * ApplyPlacementRules fills Yerlestirilenler in a fixed order: feet, members, flanges, anchors,
 * joining with the previous cell, then plates. DestroyCopy then releases only what that list does
 * not hold.
 */
#include "Zelvor/Modul/ZelvorModuluKopyasi.h"

#include "Proje/KesitKaydi.h"
#include "Proje/vkiZelvorProjesi.h"
#include "Zelvor/Elemanlar/vkiElemanZelvorAnkraj.h"
#include "Zelvor/Elemanlar/vkiElemanZelvorFlans.h"
#include "Zelvor/Elemanlar/vkiElemanZelvorTemel.h"
#include "Zelvor/Modul/VarsayilanKatalog.h"
#include "Zelvor/Modul/YerlesimKurallari.h"
#include "Zelvor/Modul/ZelvorModulu.h"
#include "Zelvor/Modul/ZelvorModuluUyeleri.h"
#include "analysis/vkiKesit.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <unordered_map>
#include <unordered_set>

namespace vkiElemanlarZelvor
{
namespace
{
// Heights that placement computes (base + level, base + H) are compared
// within this many cm: 20.3 + 200 and 219.8 + 0.5 need not be equal doubles.
const double Tolerans = 1e-6;

// Where an element sits in a module: which list and which index.
enum class Tur
{
  Ayak,
  Ankraj,
  BaglantiFlansi,
  DigerFlans,
  Uye
};

struct Yeri
{
  Tur tur;
  size_t index;
};

using YerDizini = std::unordered_map<const vkiElemanTaban*, Yeri>;

// The elements of a module by place; a kind listed earlier wins (foot,
// anchor, connection flange, other flange, member).
YerDizini Yerler(const ZelvorModulu& m)
{
  YerDizini yerler;
  // emplace leaves a key that is already there untouched, so an element found in two lists keeps
  // the kind of the list added first.
  const auto ekle = [&yerler](const auto& liste, Tur tur)
  {
    for (size_t i = 0; i < liste.size(); ++i)
    {
      yerler.emplace(liste[i], Yeri{ tur, i });
    }
  };
  ekle(m.GetFeet(), Tur::Ayak);
  ekle(m.GetAnchors(), Tur::Ankraj);
  ekle(m.GetConnectionFlanges(), Tur::BaglantiFlansi);
  ekle(m.GetOtherFlanges(), Tur::DigerFlans);
  ekle(m.GetMembers(), Tur::Uye);
  return yerler;
}

template<class Liste>
vkiElemanTaban* At(const Liste& liste, size_t index)
{
  // Past the end gives null, so a copy with fewer elements than its source gets a missing end
  // instead of an out-of-range read.
  return index < liste.size() ? liste[index] : nullptr;
}

// The element of m at the place the source element has in its module.
vkiElemanTaban* Karsilik(const ZelvorModulu& m, const YerDizini& yerler, const vkiElemanTaban* e)
{
  // A null element, or one outside the source module such as a foreign end element, has no
  // counterpart and yields null.
  const auto it = e ? yerler.find(e) : yerler.end();
  if (it == yerler.end())
  {
    return nullptr;
  }
  const size_t i = it->second.index;
  switch (it->second.tur)
  {
    case Tur::Ayak:
      return At(m.GetFeet(), i);
    case Tur::Ankraj:
      return At(m.GetAnchors(), i);
    case Tur::BaglantiFlansi:
      return At(m.GetConnectionFlanges(), i);
    case Tur::DigerFlans:
      return At(m.GetOtherFlanges(), i);
    case Tur::Uye:
      return At(m.GetMembers(), i);
  }
  return nullptr;
}

bool IsTur(const YerDizini& yerler, const vkiElemanTaban* e, Tur tur)
{
  // False for null and for elements the source module does not hold.
  const auto it = e ? yerler.find(e) : yerler.end();
  return it != yerler.end() && it->second.tur == tur;
}

// The element leaves the element it hangs from.
void Unhang(vkiElemanTaban* e)
{
  // Only the start end is undone; an element at the other end stays linked.
  if (vkiElemanTaban* bas = e->GetBaslangicUcElemani())
  {
    bas->RemoveBagliEleman(e);
    e->RemoveUcEleman(bas);
  }
}

template<class T>
void EraseFrom(std::vector<T*>& liste, const std::unordered_set<const vkiElemanTaban*>& cikan)
{
  // Keeps the order of the elements that remain; the cast lets element pointers of any type be
  // looked up in the set.
  liste.erase(std::remove_if(liste.begin(), liste.end(),
                [&cikan](T* e) { return cikan.count(static_cast<const vkiElemanTaban*>(e)) > 0; }),
    liste.end());
}

// A point on a 0.01 cm grid: points that agree to two decimals (less than
// 0.01 cm apart) fall into the same or a neighbouring cell of the grid.
struct Hucre
{
  long long x, y, z;
  bool operator==(const Hucre& o) const { return x == o.x && y == o.y && z == o.z; }
};

struct HucreHash
{
  size_t operator()(const Hucre& h) const
  {
    // Equal cells always hash equally; cells that collide only cost one more comparison.
    return std::hash<long long>()(h.x * 73856093LL ^ h.y * 19349663LL ^ h.z * 83492791LL);
  }
};

Hucre HucreOf(const double* p)
{
  // Rounds each coordinate to hundredths of a cm: 12.344 gives 1234 and 12.346 gives 1235, which
  // are neighbouring cells, so JoinPrevious searches the neighbours as well.
  return { std::llround(p[0] * 100.0), std::llround(p[1] * 100.0), std::llround(p[2] * 100.0) };
}
}

// --- Copy ---------------------------------------------------------------------

void ZelvorModuluKopyasi::CopyFrom(ZelvorModulu& m, ZelvorModulu& k)
{
  // A copy starts from nothing, also when made into a module that holds
  // elements already.
  m.AyakPanelleri = {};
  // Leftover members, anchors, plates, fillers and an earlier placement would otherwise mix with
  // the copied ones.
  m.RemoveAllMembers();
  m.RemoveAllAnchors();
  m.ReleasePlates();
  // Fillers sit in no other list, so they are released one by one here.
  for (vkiElemanZelvorTemel* dolgu : m.Dolgular)
  {
    m.Release(dolgu);
  }
  m.Dolgular.clear();
  m.Yerlestirilenler.clear();
  m.Yerlesik.reset();

  // Everything except the wall distance and the mapper comes from the source, so a copy keeps its
  // own anchor length.
  m.OzelSacBoyutu = k.OzelSacBoyutu;
  m.H = k.H;
  m.W = k.W;
  m.G = k.G;
  m.SetPlacementPoint(k.Nokta);
  m.Aci = k.Aci;
  m.Sablon = k.Sablon;
  m.Belge = k.Belge;
  // A chain of copies keeps pointing at the first template. Copy B of copy A of template T gets T;
  // a source that is neither a template nor has a recorded template is used itself.
  m.KonumKaynagi = k.Sablon ? &k : (k.KonumKaynagi ? k.KonumKaynagi : &k);
  const ZelvorModulu& sablon = *m.KonumKaynagi;

  // The flange record's use count changes only when the record differs, so copying the same record
  // leaves the count as it is.
  if (m.FlansKayit != k.FlansKayit)
  {
    KesitKaydi::KullanimiAzalt(m.FlansKayit);
    m.FlansKayit = k.FlansKayit;
    m.FlansKayit->KullanimiArtir();
  }
  // Runs after the record switch and removes the old levels before the source's levels are
  // rebuilt.
  m.ClearConnectionLevels();

  const YerDizini yerler = Yerler(k);
  // Connection flanges at their height above the source's base.
  const double taban = k.Ayaklar[0]->GetBaslangicKoordinati(2);
  for (size_t i = 0; i < k.BaglantiFlanslari.size(); ++i)
  {
    vkiElemanZelvorFlans* kf = k.BaglantiFlanslari[i];
    vkiElemanZelvorFlans* f = vkiElemanZelvorFlans::New();
    f->CopyFlans(kf);
    double orta[3];
    kf->GetOrtaNokta(orta);
    f->PlaceAtNokta(orta[0], orta[1], orta[2] - taban, 'z');
    const auto ayak = yerler.find(kf->GetBaslangicUcElemani());
    const bool ayakta = ayak != yerler.end() && ayak->second.tur == Tur::Ayak;
    // A source flange that does not hang on a foot falls back to foot i % 4, following the order
    // of four flanges per level.
    ZelvorModulu::Bagla(f, m.Ayaklar[ayakta ? ayak->second.index : i % 4], nullptr);
    m.BaglantiFlanslari.push_back(f);
    m.AddMesh(f);
  }
  // Other flanges where the template has them.
  for (size_t i = 0; i < k.DigerFlanslar.size(); ++i)
  {
    // The template's flange is used when it has one at this index; otherwise the source's own
    // flange is used.
    vkiElemanZelvorFlans* t =
      i < sablon.DigerFlanslar.size() ? sablon.DigerFlanslar[i] : k.DigerFlanslar[i];
    vkiElemanZelvorFlans* f = vkiElemanZelvorFlans::New();
    f->CopyFlans(t);
    f->SetUclar(t->GetBaslangicNoktasiPtr(), t->GetBitisNoktasiPtr());
    m.DigerFlanslar.push_back(f);
    m.AddMesh(f);
  }
  // Members, with their rules and foot-panel roles.
  for (size_t i = 0; i < k.Uyeler.size(); ++i)
  {
    vkiElemanZelvorTemel* u = vkiElemanZelvorTemel::New();
    u->CopyTemel(k.Uyeler[i]);
    m.Uyeler.push_back(u);
    // Kurallar.at needs one rule per source member.
    m.Kurallar.append(k.Kurallar.at(static_cast<int>(i)));
    m.AddMesh(u);
    for (int p = 0; p < 2; ++p)
    {
      // Foot-panel roles pass by identity, so the copy's foot panels are the members at the same
      // indices.
      if (k.AyakPanelleri[p] == k.Uyeler[i])
      {
        m.AyakPanelleri[p] = u;
      }
    }
  }
  // Members rest on the corresponding elements; members on anchors wait
  // for the anchors, which are made last.
  std::vector<size_t> ankrajUyeleri;
  for (size_t i = 0; i < k.Uyeler.size(); ++i)
  {
    vkiElemanZelvorTemel* ku = k.Uyeler[i];
    vkiElemanZelvorTemel* u = m.Uyeler[i];
    vkiElemanTaban* a = ku->GetBaslangicUcElemani();
    vkiElemanTaban* b = ku->GetBitisUcElemani();
    // Members between two flanges keep the source's end points and are turned -90° about Y for a U
    // section (type 8).
    if (vkiElemanZelvorFlans::SafeDownCast(a) && vkiElemanZelvorFlans::SafeDownCast(b))
    {
      u->SetUcNoktalariP(ku->GetBaslangicNoktasiPtr(), ku->GetBitisNoktasiPtr());
      ZelvorModulu::Bagla(u, Karsilik(m, yerler, a), Karsilik(m, yerler, b));
      if (u->GetKesit() && u->GetKesit()->GetKesitCinsi() == 8)
      {
        u->SetRotationY(-90.0);
      }
      continue;
    }
    // Other members take the template's end points and its whole turn about Y, so that the turn is
    // not applied twice to a copy of a copy.
    vkiElemanZelvorTemel* t = i < sablon.Uyeler.size() ? sablon.Uyeler[i] : ku;
    u->SetUcNoktalariP(t->GetBaslangicNoktasiPtr(), t->GetBitisNoktasiPtr());
    // The template member's turn about Y (a U section) goes with it.
    const double donus = t->GetTotalRotationY() + t->GetRotationY();
    if (donus != 0.0)
    {
      u->SetRotationY(donus);
    }
    // The copy's anchor list was emptied above, so an anchor end would map to null now; such
    // members are left unlinked and linked after the anchors are made.
    const bool bekler = IsTur(yerler, a, Tur::Ankraj) || IsTur(yerler, b, Tur::Ankraj);
    ZelvorModulu::Bagla(
      u, bekler ? nullptr : Karsilik(m, yerler, a), bekler ? nullptr : Karsilik(m, yerler, b));
    if (bekler)
    {
      ankrajUyeleri.push_back(i);
    }
  }
  // Other flanges that hang on a member are hung on that member's counterpart, which now exists.
  for (size_t i = 0; i < k.DigerFlanslar.size(); ++i)
  {
    vkiElemanTaban* uye = k.DigerFlanslar[i]->GetBaslangicUcElemani();
    if (IsTur(yerler, uye, Tur::Uye))
    {
      ZelvorModulu::Bagla(m.DigerFlanslar[i], Karsilik(m, yerler, uye), nullptr);
    }
  }

  // Each setter counts one use of the new record and drops the use of the old one.
  m.SetSectionRecord(k.AnaKayit, true);
  m.SetPlateSectionRecord(k.AyakSacKayit, true);

  // No anchors where they would have no length.
  if (m.DuvarUzakligi + m.Proje().AnkrajGirmeMesafesi != 0.0)
  {
    for (size_t i = 0; i < k.Ankrajlar.size(); ++i)
    {
      vkiElemanZelvorAnkraj* ka = k.Ankrajlar[i];
      const int* birlesim = ka->GetBirlesimSekli();
      // The joint is 0 only when a joint type is set and is 0; a missing joint type gives 1.
      const int mafsal = birlesim && *birlesim == 0 ? 0 : 1;
      vkiElemanTaban* tutan = ka->GetBaslangicUcElemani();
      // Anchors on connection flanges are rebuilt from the copy's flange and its own wall
      // distance; other anchors take the template's points.
      if (IsTur(yerler, tutan, Tur::BaglantiFlansi))
      {
        m.AddAnchorOnFlange(vkiElemanZelvorFlans::SafeDownCast(Karsilik(m, yerler, tutan)), mafsal);
        continue;
      }
      vkiElemanZelvorAnkraj* t = i < sablon.Ankrajlar.size() ? sablon.Ankrajlar[i] : ka;
      m.AddAnchor(
        t->GetBaslangicNoktasiPtr(), t->GetBitisNoktasiPtr(), Karsilik(m, yerler, tutan), mafsal);
    }
  }
  // The anchors exist now, so the members that waited for them can rest on their counterparts.
  for (size_t i : ankrajUyeleri)
  {
    ZelvorModulu::Bagla(m.Uyeler[i], Karsilik(m, yerler, k.Uyeler[i]->GetBaslangicUcElemani()),
      Karsilik(m, yerler, k.Uyeler[i]->GetBitisUcElemani()));
  }
  // The meshes of all new elements go to the mapper in one batch.
  m.FlushAdds();
}

// --- Hand-over ----------------------------------------------------------------

void ZelvorModuluKopyasi::StandOn(vkiElemanTaban* e, vkiElemanTaban* alttaki)
{
  // The old start end forgets the element unless it is the new one; the other end is kept. alttaki
  // must not be null.
  vkiElemanTaban* eski = e->GetBaslangicUcElemani();
  if (eski && eski != alttaki)
  {
    eski->RemoveBagliEleman(e);
  }
  e->SetUcElemanlari(alttaki, e->GetBitisUcElemani());
  alttaki->AddBagliEleman(e);
}

void ZelvorModuluKopyasi::HandOverFeet(ZelvorModulu& m, ZelvorModulu* alttaki)
{
  // Foot i stands on foot i of the cell below, or on the ground when there is no cell below; every
  // foot is handed over.
  for (size_t i = 0; i < m.Ayaklar.size(); ++i)
  {
    vkiElemanZelvorTemel* ayak = m.Ayaklar[i];
    m.Yerlestirilenler.push_back(ayak);
    if (alttaki)
    {
      StandOn(ayak, alttaki->Ayaklar[i]);
    }
    else
    {
      StandOnGround(m, ayak);
    }
  }
}

void ZelvorModuluKopyasi::StandOnGround(ZelvorModulu& m, vkiElemanTaban* e)
{
  const double* s = e->GetBaslangicNoktasiPtr();
  // Also returns for a start at z 0 or below. A foot starting at z 40 gets a filler from (x, y, 0)
  // to (x, y, 40) with its section, material and colour.
  if (!(s[2] > Tolerans))
  {
    return;
  }
  vkiElemanZelvorTemel* dolgu = vkiElemanZelvorTemel::New();
  dolgu->SetKesit(e->GetKesit());
  dolgu->SetMalzeme(e->GetMalzeme());
  dolgu->SetColorP(e->GetColor());
  dolgu->SetBoy(s[2]);
  dolgu->SetUcNoktalari(s[0], s[1], 0.0, s[0], s[1], s[2]);
  StandOn(e, dolgu);
  m.Dolgular.push_back(dolgu);
  m.Yerlestirilenler.push_back(dolgu);
  m.AddMesh(dolgu);
}

void ZelvorModuluKopyasi::HandOverMembers(
  ZelvorModulu& m, ZelvorModulu* alttaki, const QStringList& kurallar)
{
  const double* ayakBas = m.Ayaklar[0]->GetBaslangicNoktasiPtr();
  // The storey height is taken from foot 0; a member counts as a post only when its height matches
  // this value.
  const double kat = std::abs(m.Ayaklar[0]->GetBitisKoordinati(2) - ayakBas[2]);
  const QString herYerde = YerlesimKuraliAdi(YerlesimKurali::HerYerde);
  for (size_t i = 0; i < m.Uyeler.size(); ++i)
  {
    const QString& kural = m.Kurallar.at(static_cast<int>(i));
    // "Her Yerde" members always pass; any other rule passes only when it is in the cell's rule
    // list.
    if (kural != herYerde && !kurallar.contains(kural))
    {
      continue;
    }
    vkiElemanZelvorTemel* uye = m.Uyeler[i];
    m.Yerlestirilenler.push_back(uye);
    const double* s = uye->GetBaslangicNoktasiPtr();
    const double* e = uye->GetBitisNoktasiPtr();
    const double dz = std::abs(e[2] - s[2]);
    const bool dikey = std::abs(e[0] - s[0]) < Tolerans && std::abs(e[1] - s[1]) < Tolerans;
    // With feet 200 high, a vertical member 200 high is continued; one 100 high, or a sloped one,
    // is handed over but stands on nothing new.
    if (!dikey || dz < Tolerans || std::abs(dz - kat) > Tolerans)
    {
      continue;
    }
    // A post one storey high is continued like a foot.
    if (!alttaki)
    {
      StandOnGround(m, uye);
    }
    else if (i < alttaki->Uyeler.size())
    {
      // The member below is taken by index; the member is skipped when the cell below has fewer
      // members.
      StandOn(uye, alttaki->Uyeler[i]);
    }
  }
}

void ZelvorModuluKopyasi::HandOverLinks(vkiElemanTaban* eleman)
{
  if (!eleman)
  {
    return;
  }
  vkiElemanTaban* hedef = eleman->GetBaslangicUcElemani();
  // The loop works on a copy of the connected list, which is cleared after the loop.
  const std::vector<vkiElemanTaban*> bagli = eleman->GetBagliElemanlar();
  for (vkiElemanTaban* c : bagli)
  {
    vkiElemanTaban* bas = c->GetBaslangicUcElemani();
    vkiElemanTaban* son = c->GetBitisUcElemani();
    if (bas != eleman && son != eleman)
    {
      continue;
    }
    // Elements that reach this one through either end are moved onto its start end element; with
    // no start end those ends become null.
    c->SetUcElemanlari(bas == eleman ? hedef : bas, son == eleman ? hedef : son);
    if (hedef)
    {
      hedef->AddBagliEleman(c);
    }
  }
  eleman->ClearBagliElemanlar();
}

void ZelvorModuluKopyasi::HandOverFlanges(ZelvorModulu& m, const QStringList& kurallar)
{
  for (vkiElemanZelvorFlans* flans : m.BaglantiFlanslari)
  {
    // The links of connection flanges move down to the flange's foot before the flange itself is
    // handed over; other flanges pass on their links but are not handed over.
    HandOverLinks(flans);
    m.Yerlestirilenler.push_back(flans);
  }
  for (vkiElemanZelvorFlans* flans : m.DigerFlanslar)
  {
    HandOverLinks(flans);
  }
  // Below the top row the cell above brings its own base level at our top.
  const double z = m.Nokta[2];
  const int alt = m.FindConnectionLevelNear(z, Tolerans);
  const int ust = m.FindConnectionLevelNear(z + m.H, Tolerans);
  // Nothing is taken back when the base or the top level is missing, when both are the same level,
  // or when the rule list holds "Sadece Üstte".
  if (alt < 0 || ust < 0 || alt == ust ||
    kurallar.contains(YerlesimKuraliAdi(YerlesimKurali::SadeceUstte)))
  {
    return;
  }
  const auto bas = m.BaglantiFlanslari.begin() + ust;
  const auto son =
    m.BaglantiFlanslari.begin() + std::min<size_t>(ust + 4, m.BaglantiFlanslari.size());
  // For a cell at z 200 with H 200, the four flanges of the level at 400 are taken back out of the
  // handed-over list.
  EraseFrom(m.Yerlestirilenler, std::unordered_set<const vkiElemanTaban*>(bas, son));
}

void ZelvorModuluKopyasi::HandOverAnchors(
  ZelvorModulu& m, bool ankrajli, const QStringList& kurallar)
{
  if (!ankrajli)
  {
    // Without anchoring no anchor is handed over, and each anchor leaves the element it hangs
    // from.
    for (vkiElemanZelvorAnkraj* ankraj : m.Ankrajlar)
    {
      Unhang(ankraj);
    }
    return;
  }
  std::map<double, std::vector<vkiElemanZelvorAnkraj*>> gruplar; // by height
  for (vkiElemanZelvorAnkraj* ankraj : m.Ankrajlar)
  {
    m.Yerlestirilenler.push_back(ankraj);
    // Groups by the start height rounded to whole cm: anchors at 200.2 and 399.8 fall into the
    // groups 200 and 400.
    gruplar[std::round(ankraj->GetBaslangicKoordinati(2))].push_back(ankraj);
  }
  // Anchors at one height only are all kept.
  if (gruplar.size() < 2)
  {
    return;
  }
  const double z = m.Nokta[2];
  const bool tabanda = std::round(gruplar.begin()->first - z) == 0.0;
  const bool tepede = std::round(gruplar.rbegin()->first - z - m.H) == 0.0;
  // The top group is dropped only when the lowest group is at the base, the highest group is at
  // the top (z + H), and "Sadece Üstte" is not in the rule list.
  if (!tabanda || !tepede || kurallar.contains(YerlesimKuraliAdi(YerlesimKurali::SadeceUstte)))
  {
    return;
  }
  const std::vector<vkiElemanZelvorAnkraj*>& ust = gruplar.rbegin()->second;
  EraseFrom(m.Yerlestirilenler, std::unordered_set<const vkiElemanTaban*>(ust.begin(), ust.end()));
  for (vkiElemanZelvorAnkraj* ankraj : ust)
  {
    Unhang(ankraj);
  }
}

void ZelvorModuluKopyasi::JoinPrevious(
  ZelvorModulu& m, const std::vector<vkiElemanTaban*>& oncekiler)
{
  // The previous cell's elements by the grid cells of both their ends, so
  // that finding the one an element shares is one look-up, not a scan.
  std::unordered_multimap<Hucre, size_t, HucreHash> dizin;
  dizin.reserve(2 * oncekiler.size());
  for (size_t i = 0; i < oncekiler.size(); ++i)
  {
    dizin.emplace(HucreOf(oncekiler[i]->GetBaslangicNoktasiPtr()), i);
    dizin.emplace(HucreOf(oncekiler[i]->GetBitisNoktasiPtr()), i);
  }
  std::unordered_set<const vkiElemanTaban*> ortak;
  for (vkiElemanTaban* e : m.Yerlestirilenler)
  {
    const Hucre h = HucreOf(e->GetBaslangicNoktasiPtr());
    // Starts past the end so that any match lowers it; the lowest index wins, as a linear scan
    // would pick.
    size_t ilk = oncekiler.size(); // the earliest match, as a scan would find
    for (long long dx = -1; dx <= 1; ++dx)
    {
      for (long long dy = -1; dy <= 1; ++dy)
      {
        for (long long dz = -1; dz <= 1; ++dz)
        {
          // Only the start point is looked up. The previous elements are entered under both of
          // their ends, so a match that runs the other way is still found.
          const auto aralik = dizin.equal_range(Hucre{ h.x + dx, h.y + dy, h.z + dz });
          for (auto it = aralik.first; it != aralik.second; ++it)
          {
            if (it->second < ilk && m.SameEnds(oncekiler[it->second], e))
            {
              ilk = it->second;
            }
          }
        }
      }
    }
    if (ilk < oncekiler.size())
    {
      // An element shared with the previous cell passes its connected elements to that cell's
      // element and leaves the handed-over list.
      e->TransferBagliElemanlar(oncekiler[ilk]);
      ortak.insert(e);
    }
  }
  EraseFrom(m.Yerlestirilenler, ortak);
}

void ZelvorModuluKopyasi::ApplyPlacementRules(ZelvorModulu& m,
  QVector<vkiElemanTaban*>& cepheElemanlari, ZelvorModulu* alttaki,
  const std::vector<vkiElemanTaban*>* oncekiler, bool ankrajli, const QStringList& kurallar)
{
  m.Yerlestirilenler.clear();
  HandOverFeet(m, alttaki);
  HandOverMembers(m, alttaki, kurallar);
  HandOverFlanges(m, kurallar);
  HandOverAnchors(m, ankrajli, kurallar);
  if (oncekiler)
  {
    JoinPrevious(m, *oncekiler);
  }
  // Plates are added after JoinPrevious, so they are never merged with the previous cell's
  // elements.
  m.Yerlestirilenler.insert(m.Yerlestirilenler.end(), m.AyakSaclari.begin(), m.AyakSaclari.end());
  for (vkiElemanTaban* e : m.Yerlestirilenler)
  {
    cepheElemanlari.append(e);
  }
}

// --- Destruction --------------------------------------------------------------

void ZelvorModuluKopyasi::DestroyCopy(ZelvorModulu* m)
{
  if (!m)
  {
    return;
  }
  if (m->Mapper)
  {
    // Every mesh leaves the mapper in one batch before any element is deleted.
    for (vkiElemanTaban* e : m->AllElements())
    {
      m->RemoveMesh(e);
    }
    m->FlushRemoves();
    m->Mapper = nullptr;
  }
  // What the facade holds now is no longer the module's to release.
  const std::unordered_set<const vkiElemanTaban*> verilen(
    m->Yerlestirilenler.begin(), m->Yerlestirilenler.end());
  for (vkiElemanZelvorTemel*& ayak : m->Ayaklar)
  {
    if (verilen.count(ayak))
    {
      // Handed-over feet are set to null so the module's destructor does not release them.
      ayak = nullptr;
    }
  }
  // Runs from the last member to the first so that erasing by index keeps the remaining indices
  // valid.
  for (size_t i = m->Uyeler.size(); i-- > 0;)
  {
    if (verilen.count(m->Uyeler[i]))
    {
      ZelvorModuluUyeleri::EraseMember(*m, static_cast<int>(i));
    }
  }
  EraseFrom(m->BaglantiFlanslari, verilen);
  EraseFrom(m->AyakSaclari, verilen);
  EraseFrom(m->Ankrajlar, verilen);
  EraseFrom(m->Dolgular, verilen);
  m->Yerlestirilenler.clear();
  // The destructor releases whatever is still listed after the handed-over elements have been
  // erased.
  delete m;
}
}
