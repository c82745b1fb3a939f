/*
 * Keeps one scaffold module: four vertical feet at the corners of a W by G plan of height H,
 * connection levels of four flanges (one per foot), members between flanges, anchors, other
 * flanges, and foot plates laid between two chosen members. Rebuild first undoes any placement and
 * recomputes all geometry in the module's own frame. It then turns and lifts the module into
 * place, keeping the transform so Unplace can reverse it. Elements are drawn through an optional
 * mapper, and removals from it are flushed before elements are deleted. Section records are
 * use-counted through ReplaceCounted; member and copy work goes to ZelvorModuluUyeleri and
 * ZelvorModuluKopyasi.
 */
#include "Zelvor/Modul/ZelvorModulu.h"

#include "toolkit/Core/Vtk/vkfSpeedyPolyDataMapper.h"
#include "Kayit/DegerSinirlari.h"
#include "Proje/KesitKaydi.h"
#include "Proje/vkiZelvorProjesi.h"
#include "Zelvor/Elemanlar/vkiElemanZelvorAnkraj.h"
#include "Zelvor/Elemanlar/vkiElemanZelvorFlans.h"
#include "Zelvor/Elemanlar/vkiElemanZelvorMerdiven.h"
#include "Zelvor/Elemanlar/vkiElemanZelvorTemel.h"
#include "Zelvor/Modul/AyakSacDizilimi.h"
#include "Zelvor/Modul/ModulYardimcilari.h"
#include "Zelvor/Modul/VarsayilanKatalog.h"
#include "Zelvor/Modul/YerlesimKurallari.h"
#include "Zelvor/Modul/ZelvorModuluKopyasi.h"
#include "Zelvor/Modul/ZelvorModuluUyeleri.h"
#include "analysis/vkiKesit.h"

#include <QColor>

#include <algorithm>
#include <unordered_set>
#include <cmath>

// Bound once, at static initialisation, to the mode field of the document current then.
// SetFootPlateMode, GetFootPlateMode and BuildFootPanels go through it, while RebuildFootPanels
// reads the mode of the module's own document.
int& gAyakAtimModu = vkiZelvorProjesi::Current()->AyakAtimModu;

namespace vkiElemanlarZelvor
{
namespace
{
}

ZelvorModulu* ZelvorModulu::New()
{
  return new ZelvorModulu;
}

ZelvorModulu::ZelvorModulu()
{
  // All four feet exist from construction on, so UpdateFeet, AddLevelFlanges and
  // UpdateConnectionLevels use them without null checks. Their geometry is set later by
  // UpdateFeet.
  for (vkiElemanZelvorTemel*& ayak : this->Ayaklar)
  {
    ayak = vkiElemanZelvorTemel::New();
  }
  // The module owns a flange record with a round section (type 0). Its radius comes from
  // UpdateFeet, and every flange made by AddLevelFlanges gets this section.
  this->FlansKayit = new KesitKaydi;
  vkiKesit* kesit = vkiKesit::New();
  kesit->SetKesitCinsi(0);
  this->FlansKayit->SetKesit(kesit);
  kesit->UnRegister();
  this->FlansKayit->Renk = QColor(255, 153, 0);
}

ZelvorModulu::~ZelvorModulu()
{
  // The element list is taken once, before anything is freed, and the same list drives both the
  // mapper pass and the deletion pass.
  const std::vector<vkiElemanTaban*> elemanlar = this->AllElements();
  // Solids leave the mapper, and the removals are flushed, before any element is deleted.
  if (this->Mapper)
  {
    for (vkiElemanTaban* e : elemanlar)
    {
      this->RemoveMesh(e);
    }
    this->FlushRemoves();
  }
  // Each counted member's record gives back the use taken for it.
  for (const auto& sayilan : this->SayilanUyeler)
  {
    KesitKaydi::KullanimiAzalt(sayilan.second);
  }
  for (vkiElemanTaban* e : elemanlar)
  {
    delete e;
  }
  // The stairs are not part of AllElements, so they are deleted separately.
  delete this->Merdiven;
  // The records give back their uses only after every element that could refer to them is gone.
  KesitKaydi::KullanimiAzalt(this->FlansKayit);
  KesitKaydi::KullanimiAzalt(this->AnaKayit);
  KesitKaydi::KullanimiAzalt(this->AyakSacKayit);
}

// --- Small steps ------------------------------------------------------------

void ZelvorModulu::SetRenk(vkiElemanTaban* eleman, const QColor& renk)
{
  // Converts the 0 to 255 channels to 0 to 1; for example, (255, 153, 0) becomes (1.0, 0.6, 0.0).
  eleman->SetColor(renk.red() / 255.0, renk.green() / 255.0, renk.blue() / 255.0);
}

void ZelvorModulu::Bagla(vkiElemanTaban* eleman, vkiElemanTaban* bas, vkiElemanTaban* son)
{
  // Links both ways: the element records its ends, and each non-null end lists the element among
  // its linked ones, which IsConnectionLevelUsed later reads. A null end, as AddLevelFlanges
  // passes, is simply not linked.
  eleman->SetUcElemanlari(bas, son);
  if (bas)
  {
    bas->AddBagliEleman(eleman);
  }
  if (son)
  {
    son->AddBagliEleman(eleman);
  }
}

double ZelvorModulu::Uzaklik(const double a[3], const double b[3])
{
  // Straight-line distance in 3D; for example, (0,0,0) to (3,4,0) gives 5.
  return std::sqrt(
    (a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

std::vector<vkiElemanTaban*> ZelvorModulu::AllElements() const
{
  // Collects feet, connection flanges, other flanges, plates, members, anchors and fillers in that
  // order, skipping nulls. The stairs are not included, so drawing, transforms and deletion that
  // walk this list leave them out.
  std::vector<vkiElemanTaban*> hepsi;
  const auto ekle = [&hepsi](const auto& liste)
  {
    for (auto* e : liste)
    {
      if (e)
      {
        hepsi.push_back(e);
      }
    }
  };
  ekle(this->Ayaklar);
  ekle(this->BaglantiFlanslari);
  ekle(this->DigerFlanslar);
  ekle(this->AyakSaclari);
  ekle(this->Uyeler);
  ekle(this->Ankrajlar);
  ekle(this->Dolgular);
  return hepsi;
}

void ZelvorModulu::AddMesh(vkiElemanTaban* eleman)
{
  // Both mesh calls do nothing without a mapper or element. Each batch of them in this file is
  // followed by one FlushAdds or FlushRemoves.
  if (this->Mapper && eleman)
  {
    this->Mapper->AddInput(eleman->GetSolid());
  }
}

void ZelvorModulu::RemoveMesh(vkiElemanTaban* eleman)
{
  if (this->Mapper && eleman)
  {
    this->Mapper->RemoveInput(eleman->GetSolid());
  }
}

void ZelvorModulu::FlushAdds()
{
  if (this->Mapper)
  {
    this->Mapper->FlushPendingAdds();
  }
}

void ZelvorModulu::FlushRemoves()
{
  if (this->Mapper)
  {
    this->Mapper->FlushPendingRemoves();
  }
}

void ZelvorModulu::Release(vkiElemanTaban* eleman)
{
  // Only foot panel A or B triggers the plate release. Any element is then taken off the mapper,
  // the removal is flushed, and the element is deleted, in that order.
  if (eleman && (eleman == this->AyakPanelleri[0] || eleman == this->AyakPanelleri[1]))
  {
    // Plates resting on an element that is gone would hang in the air, and
    // the next rebuild would lay them from a freed one.
    this->AyakPanelleri = {};
    this->ReleasePlates();
  }
  this->RemoveMesh(eleman);
  this->FlushRemoves();
  delete eleman;
}

// --- Feet, levels, anchors, members between flanges -------------------------

void ZelvorModulu::UpdateFeet()
{
  // The plan corners go (0,0), (W,0), (W,G), (0,G). With W = 70, G = 200 and H = 200, foot 2 runs
  // from (70,200,0) to (70,200,200). This order fixes which foot each flange index belongs to.
  const double yerler[4][2] = { { 0, 0 }, { this->W, 0 }, { this->W, this->G }, { 0, this->G } };
  for (int i = 0; i < 4; ++i)
  {
    vkiElemanZelvorTemel* ayak = this->Ayaklar[i];
    ayak->SetUcNoktalari(yerler[i][0], yerler[i][1], 0.0, yerler[i][0], yerler[i][1], this->H);
    ayak->SetBoy(this->H);
    // Without a main record, the feet keep their current colour.
    if (this->AnaKayit)
    {
      SetRenk(ayak, this->AnaKayit->Renk);
    }
  }
  const vkiKesit* ana = this->AnaKayit ? this->AnaKayit->GetKesit() : nullptr;
  vkiKesit* flans = this->FlansKayit->GetKesit();
  if (ana && flans)
  {
    // The radius is 0.8 times Parametre0 plus the width of the main section; for example, 2 and 5
    // give 5.6.
    const double yariCap = 0.8 * (ana->GetParametre0() + ana->GetGenislik());
    // Only a real change: a new radius rebuilds every flange sharing it.
    if (flans->GetYariCap() != yariCap)
    {
      flans->SetYariCap(yariCap);
    }
  }
}

void ZelvorModulu::UpdateConnectionLevels()
{
  // Connection flanges come in groups of four in foot order, as AddLevelFlanges pushes them, so
  // flange i sits on foot i % 4. Each flange keeps its height and only follows its foot in plan.
  for (size_t i = 0; i < this->BaglantiFlanslari.size(); ++i)
  {
    vkiElemanZelvorFlans* flans = this->BaglantiFlanslari[i];
    const double* ayak = this->Ayaklar[i % 4]->GetBaslangicNoktasiPtr();
    flans->PlaceAtNokta(ayak[0], ayak[1], flans->GetOrtaKoordinat(2), 'z');
  }
}

void ZelvorModulu::UpdateAnchors()
{
  const vkiZelvorProjesi& belge = this->Proje();
  // Every anchor gets the same length, wall distance plus insertion distance; for example, 30 and
  // 10 give 40.
  const double boy = this->DuvarUzakligi + belge.AnkrajGirmeMesafesi;
  for (vkiElemanZelvorAnkraj* ankraj : this->Ankrajlar)
  {
    auto* flans = vkiElemanZelvorFlans::SafeDownCast(ankraj->GetBaslangicUcElemani());
    // Anchors that do not start on a flange are left untouched.
    if (!flans)
    {
      continue;
    }
    ankraj->SetAnkrajBoyu(belge.AnkrajGirmeMesafesi);
    // Without an anchor library entry in the document, each anchor keeps its current section,
    // material and colour.
    if (const KesitKaydi* kayit = belge.AnkrajKesiti)
    {
      ankraj->SetKesit(kayit->GetKesit());
      ankraj->SetMalzeme(kayit->GetMalzeme());
      SetRenk(ankraj, kayit->Renk);
    }
    ankraj->SetBoy(boy);
    double m[3];
    flans->GetOrtaNokta(m);
    // The anchor lies parallel to x at the flange's mid y and height, running from x = -boy to the
    // flange's mid x. Rebuild calls this while the module is unplaced.
    ankraj->SetUcNoktalari(-boy, m[1], m[2], m[0], m[1], m[2]);
  }
}

void ZelvorModulu::UpdateConnectionMembers()
{
  for (vkiElemanZelvorTemel* uye : this->Uyeler)
  {
    // Members whose two ends are not both flanges are skipped. The others are stretched between
    // the flange mid points, so this step must follow UpdateConnectionLevels.
    auto* a = vkiElemanZelvorFlans::SafeDownCast(uye->GetBaslangicUcElemani());
    auto* b = vkiElemanZelvorFlans::SafeDownCast(uye->GetBitisUcElemani());
    if (!a || !b)
    {
      continue;
    }
    double pa[3], pb[3];
    a->GetOrtaNokta(pa);
    b->GetOrtaNokta(pb);
    uye->SetUcNoktalariP(pa, pb);
    uye->SetBoy(Uzaklik(pa, pb));
  }
}

int ZelvorModulu::FindConnectionLevel(double z) const
{
  // Exact height match, with no tolerance.
  return this->FindConnectionLevelNear(z, 0.0);
}

int ZelvorModulu::FindConnectionLevelNear(double z, double tolerance) const
{
  // Only the first flange of each group of four is tested, and the result is that flange's index,
  // a multiple of 4, not a level number. For example, with levels at 50 and 150, z = 150 gives 4;
  // -1 means none lies within tolerance.
  for (size_t i = 0; i < this->BaglantiFlanslari.size(); i += 4)
  {
    if (std::abs(this->BaglantiFlanslari[i]->GetOrtaKoordinat(2) - z) <= tolerance)
    {
      return static_cast<int>(i);
    }
  }
  return -1;
}

void ZelvorModulu::TransformElement(vkiElemanTaban* eleman, const Donusum2B& donusum, double dz)
{
  double bas[3], son[3];
  // Only the two end points move: in plan by the 2D transform, and in height by dz.
  eleman->GetBaslangicNoktasi(bas);
  eleman->GetBitisNoktasi(son);
  donusum.ApplyPoint(bas);
  donusum.ApplyPoint(son);
  bas[2] += dz;
  son[2] += dz;
  eleman->SetUcNoktalariP(bas, son);
}

bool ZelvorModulu::SameEnds(vkiElemanTaban* a, vkiElemanTaban* b) const
{
  // Points agree when all three coordinates match to two truncated decimals, and the ends may
  // match in either order, so a member and its reverse count as the same. For example, 10.129 and
  // 10.121 agree, but 10.13 and 10.129 do not.
  const auto ayni = [](const double* p, const double* q)
  { return SameTo(p[0], q[0], 2) && SameTo(p[1], q[1], 2) && SameTo(p[2], q[2], 2); };
  const double* as = a->GetBaslangicNoktasiPtr();
  const double* ae = a->GetBitisNoktasiPtr();
  const double* bs = b->GetBaslangicNoktasiPtr();
  const double* be = b->GetBitisNoktasiPtr();
  return (ayni(as, bs) && ayni(ae, be)) || (ayni(as, be) && ayni(ae, bs));
}

bool ZelvorModulu::AddConnectionLevel(double z)
{
  // Levels are counted as flanges per foot; with four feet, 12 flanges make 3 levels.
  const size_t seviyeler = this->BaglantiFlanslari.size() / std::max<size_t>(1, this->Ayaklar.size());
  // A height outside 0..H, an exactly equal existing level, or a full set of
  // DegerSinirlari::EnCokSeviye levels is refused, and nothing is added.
  if (!(z >= 0.0 && z <= this->H) || this->FindConnectionLevel(z) >= 0 ||
    seviyeler >= static_cast<size_t>(DegerSinirlari::EnCokSeviye))
  {
    return false;
  }
  this->AddLevelFlanges(z);
  this->FlushAdds();
  return true;
}

bool ZelvorModulu::AddConnectionLevels(const std::vector<double>& zler)
{
  // The mid heights of the levels there: a level is there when its first
  // flange's mid height equals z exactly, as FindConnectionLevel compares.
  std::unordered_set<double> var;
  for (size_t i = 0; i < this->BaglantiFlanslari.size(); i += 4)
  {
    var.insert(this->BaglantiFlanslari[i]->GetOrtaKoordinat(2));
  }
  bool ok = true;
  // The first height outside 0..H or already present stops the loop. Levels added before it stay
  // and are still flushed, and false is returned. Each new level joins the set, so a height
  // repeated in the list counts as present.
  for (double z : zler)
  {
    if (!(z >= 0.0 && z <= this->H) || var.count(z) > 0)
    {
      ok = false;
      break;
    }
    const size_t ilk = this->BaglantiFlanslari.size();
    this->AddLevelFlanges(z);
    // The set is updated only when the call really added flanges.
    if (this->BaglantiFlanslari.size() > ilk)
    {
      var.insert(this->BaglantiFlanslari[ilk]->GetOrtaKoordinat(2));
    }
  }
  this->FlushAdds();
  return ok;
}

void ZelvorModulu::AddLevelFlanges(double z)
{
  // Adds one flange per foot, in foot order: 1.0 long, at the foot's plan point and height z,
  // linked with the foot as its start. Nothing is flushed here; the callers flush.
  for (vkiElemanZelvorTemel* ayak : this->Ayaklar)
  {
    vkiElemanZelvorFlans* flans = vkiElemanZelvorFlans::New();
    flans->SetKesit(this->FlansKayit->GetKesit());
    flans->SetBoy(1.0);
    SetRenk(flans, this->FlansKayit->Renk);
    const double* p = ayak->GetBaslangicNoktasiPtr();
    flans->PlaceAtNokta(p[0], p[1], z, 'z');
    Bagla(flans, ayak, nullptr);
    this->BaglantiFlanslari.push_back(flans);
    this->AddMesh(flans);
  }
}

bool ZelvorModulu::RemoveConnectionLevel(double z)
{
  // Only an exactly matching level inside 0..H is removed.
  const int index = z >= 0.0 && z <= this->H ? this->FindConnectionLevel(z) : -1;
  if (index < 0)
  {
    return false;
  }
  const auto bas = this->BaglantiFlanslari.begin() + index;
  // The min keeps the range inside the list if the last group is short.
  const auto son =
    this->BaglantiFlanslari.begin() + std::min<size_t>(index + 4, this->BaglantiFlanslari.size());
  const std::vector<vkiElemanZelvorFlans*> seviye(bas, son);
  // The flanges are erased from the list first, then taken off the mapper and flushed, then
  // deleted.
  this->BaglantiFlanslari.erase(bas, son);
  for (vkiElemanZelvorFlans* flans : seviye)
  {
    this->RemoveMesh(flans);
  }
  this->FlushRemoves();
  for (vkiElemanZelvorFlans* flans : seviye)
  {
    delete flans;
  }
  return true;
}

void ZelvorModulu::MoveConnectionLevel(double from, double to)
{
  const int index = this->FindConnectionLevel(from);
  // Nothing happens when from has no level or to already has one.
  if (index >= 0 && this->FindConnectionLevel(to) < 0)
  {
    this->SetConnectionLevelHeight(index, to);
  }
}

void ZelvorModulu::SetConnectionLevelHeight(int index, double z)
{
  // index is a group start as FindConnectionLevel returns it; a negative index means no level and
  // is ignored. Each flange keeps its plan position, and only its mid height changes.
  if (index < 0)
  {
    return;
  }
  const size_t son =
    std::min<size_t>(static_cast<size_t>(index) + 4, this->BaglantiFlanslari.size());
  for (size_t i = static_cast<size_t>(index); i < son; ++i)
  {
    double m[3];
    this->BaglantiFlanslari[i]->GetOrtaNokta(m);
    this->BaglantiFlanslari[i]->PlaceAtNokta(m[0], m[1], z, 'z');
  }
}

void ZelvorModulu::ClearConnectionLevels()
{
  std::vector<vkiElemanZelvorFlans*> flanslar;
  // Swapping empties the list before deletion; other flanges are cleared along with the connection
  // flanges.
  flanslar.swap(this->BaglantiFlanslari);
  flanslar.insert(flanslar.end(), this->DigerFlanslar.begin(), this->DigerFlanslar.end());
  this->DigerFlanslar.clear();
  for (vkiElemanZelvorFlans* flans : flanslar)
  {
    this->RemoveMesh(flans);
  }
  this->FlushRemoves();
  for (vkiElemanZelvorFlans* flans : flanslar)
  {
    delete flans;
  }
}

bool ZelvorModulu::IsConnectionLevelUsed(double z) const
{
  const int index = this->FindConnectionLevel(z);
  if (index < 0)
  {
    return false;
  }
  const size_t son =
    std::min<size_t>(static_cast<size_t>(index) + 4, this->BaglantiFlanslari.size());
  for (size_t i = static_cast<size_t>(index); i < son; ++i)
  {
    // A level counts as used when any of its flanges has a linked element, as registered by Bagla.
    if (!this->BaglantiFlanslari[i]->GetBagliElemanlar().empty())
    {
      return true;
    }
  }
  return false;
}

QVector<double> ZelvorModulu::GetConnectionHeights() const
{
  QVector<double> yukseklikler;
  // Heights come in the order the levels were added, not sorted.
  for (size_t i = 0; i < this->BaglantiFlanslari.size(); i += 4)
  {
    yukseklikler.append(this->BaglantiFlanslari[i]->GetOrtaKoordinat(2));
  }
  return yukseklikler;
}

// --- Placement ----------------------------------------------------------------

void ZelvorModulu::SetPlacementPoint(const double p[3])
{
  // Only stores the point; nothing moves until PlaceAt or a Rebuild that places the module.
  std::copy(p, p + 3, this->Nokta);
}

void ZelvorModulu::TransformAll(const Donusum2B& donusum, double dz)
{
  // Feet, connection flanges, other flanges, plates, members, anchors.
  for (vkiElemanTaban* e : this->AllElements())
  {
    this->TransformElement(e, donusum, dz);
  }
}

void ZelvorModulu::Unplace()
{
  // Applies the inverse turn and the opposite lift, then forgets the placement. The elements are
  // back in the module's own frame, and a second call does nothing.
  if (this->Yerlesik)
  {
    this->TransformAll(this->Yerlesik->Donusum.Inverse(), -this->Yerlesik->Dz);
    this->Yerlesik.reset();
  }
}

void ZelvorModulu::Rebuild(bool keepPlacement)
{
  // The order matters: unplacing lets the feet be set from the origin, levels follow the feet,
  // members follow the level flanges, plates are laid between the updated members, and anchors
  // read the flange mid points.
  this->Unplace();
  this->UpdateFeet();
  this->UpdateConnectionLevels();
  this->UpdateConnectionMembers();
  this->RebuildFootPanels();
  this->UpdateAnchors();
  // A template, or a caller asking to keep the placement, stays in the module frame; otherwise the
  // module returns to its stored point and angle.
  if (!keepPlacement && !this->Sablon)
  {
    this->PlaceAt(this->Nokta, this->Aci);
  }
}

void ZelvorModulu::PlaceAt(const double nokta[3], double aci)
{
  const double p[3] = { nokta[0], nokta[1], nokta[2] }; // may be our own point
  // Rebuild(true) leaves the module unplaced, so the turn below starts from the module's own
  // frame.
  this->Rebuild(true);
  this->Sablon = false;
  // The turn is aci - 90 degrees about the point in plan, so aci = 90 turns nothing; the point's
  // height is added as a lift.
  const Donusum2B donusum = Donusum2B::Turn(aci - 90.0, p[0], p[1]);
  this->TransformAll(donusum, p[2]);
  // The transform and lift are kept so Unplace can undo them.
  this->Yerlesik = Yerlesim{ donusum, p[2] };
  this->SetPlacementPoint(p);
  this->Aci = aci;
}

// --- Section records --------------------------------------------------------

namespace
{
// Puts a counted record into the slot: one use more for the new record, and
// one less for the old one when asked. True when a new record was set.
bool ReplaceCounted(KesitKaydi*& yuva, KesitKaydi* kayit, bool releaseOld)
{
  // For the same record nothing changes and no use is counted.
  if (kayit == yuva)
  {
    return false;
  }
  if (releaseOld)
  {
    KesitKaydi::KullanimiAzalt(yuva);
  }
  yuva = kayit;
  if (kayit)
  {
    kayit->KullanimiArtir();
  }
  // Setting null clears the slot and reports false, so callers skip their follow-up work.
  return kayit != nullptr;
}
}

void ZelvorModulu::SetSectionRecord(KesitKaydi* kayit, bool releaseOld)
{
  // The feet take section, material and colour from the new record; a repeated or null record
  // leaves them as they are.
  if (!ReplaceCounted(this->AnaKayit, kayit, releaseOld))
  {
    return;
  }
  for (vkiElemanZelvorTemel* ayak : this->Ayaklar)
  {
    ayak->SetKesit(kayit->GetKesit());
    ayak->SetMalzeme(kayit->GetMalzeme());
    SetRenk(ayak, kayit->Renk);
  }
}

void ZelvorModulu::SetPlateSectionRecord(KesitKaydi* kayit, bool releaseOld)
{
  // A U section brings its own plate width.
  if (ReplaceCounted(this->AyakSacKayit, kayit, releaseOld) && kayit->GetKesit() &&
    kayit->GetKesit()->GetKesitCinsi() == 8)
  {
    // For other section types, the custom plate size is kept.
    this->OzelSacBoyutu.reset();
  }
}

// --- Members, anchors and other flanges ---------------------------------------

vkiElemanZelvorTemel* ZelvorModulu::AddMember(
  KesitKaydi* kayit, vkiElemanZelvorFlans* a, vkiElemanZelvorFlans* b, int birlesim)
{
  // The member, anchor and flange operations below are handed to ZelvorModuluUyeleri together with
  // this module.
  return ZelvorModuluUyeleri::AddMember(*this, kayit, a, b, birlesim);
}

vkiElemanTaban* ZelvorModulu::AddMemberAt(KesitKaydi* kayit, const double p1[3], const double p2[3],
  vkiElemanTaban* bas, vkiElemanTaban* son, int birlesim, double rotasyonY)
{
  return ZelvorModuluUyeleri::AddMemberAt(*this, kayit, p1, p2, bas, son, birlesim, rotasyonY);
}

void ZelvorModulu::RemoveMember(vkiElemanTaban* eleman)
{
  ZelvorModuluUyeleri::RemoveMember(*this, eleman);
}

void ZelvorModulu::RemoveAllMembers()
{
  ZelvorModuluUyeleri::RemoveAllMembers(*this);
}

void ZelvorModulu::SetMemberRule(vkiElemanTaban* eleman, const QString& kural)
{
  ZelvorModuluUyeleri::SetMemberRule(*this, eleman, kural);
}

QString ZelvorModulu::GetMemberRule(vkiElemanTaban* eleman) const
{
  return ZelvorModuluUyeleri::GetMemberRule(*this, eleman);
}

void ZelvorModulu::SetMemberRules(const QStringList& kurallar)
{
  ZelvorModuluUyeleri::SetMemberRules(*this, kurallar);
}

void ZelvorModulu::ApplySectionRecord(vkiElemanTaban* eleman, KesitKaydi* kayit)
{
  ZelvorModuluUyeleri::ApplySectionRecord(*this, eleman, kayit);
}

bool ZelvorModulu::HasNoFlangeMembers() const
{
  return ZelvorModuluUyeleri::HasNoFlangeMembers(*this);
}

vkiElemanZelvorAnkraj* ZelvorModulu::AddAnchor(
  const double p1[3], const double p2[3], vkiElemanTaban* eleman, int mafsal)
{
  return ZelvorModuluUyeleri::AddAnchor(*this, p1, p2, eleman, mafsal);
}

vkiElemanZelvorAnkraj* ZelvorModulu::AddAnchorOnFlange(vkiElemanZelvorFlans* flans, int mafsal)
{
  return ZelvorModuluUyeleri::AddAnchorOnFlange(*this, flans, mafsal);
}

void ZelvorModulu::RemoveAnchor(vkiElemanTaban* eleman)
{
  ZelvorModuluUyeleri::RemoveAnchor(*this, eleman);
}

void ZelvorModulu::RemoveAllAnchors()
{
  ZelvorModuluUyeleri::RemoveAllAnchors(*this);
}

void ZelvorModulu::AddFlange(vkiElemanZelvorFlans* flans)
{
  ZelvorModuluUyeleri::AddFlange(*this, flans);
}

void ZelvorModulu::RemoveFlange(vkiElemanTaban* eleman)
{
  ZelvorModuluUyeleri::RemoveFlange(*this, eleman);
}

void ZelvorModulu::RemoveAllFlanges()
{
  ZelvorModuluUyeleri::RemoveAllFlanges(*this);
}

// --- Feet, foot panels, stairs ------------------------------------------------

const std::array<vkiElemanZelvorTemel*, 4>* ZelvorModulu::FindFoot(vkiElemanTaban* eleman) const
{
  // Returns the whole foot array when the element is one of the feet, and null otherwise.
  const bool ayak =
    eleman && std::find(this->Ayaklar.begin(), this->Ayaklar.end(), eleman) != this->Ayaklar.end();
  return ayak ? &this->Ayaklar : nullptr;
}

const std::vector<vkiElemanZelvorTemel*>* ZelvorModulu::FindInExtraList(
  vkiElemanTaban* eleman) const
{
  // Only the foot plate list is searched.
  const bool sac = eleman &&
    std::find(this->AyakSaclari.begin(), this->AyakSaclari.end(), eleman) !=
      this->AyakSaclari.end();
  return sac ? &this->AyakSaclari : nullptr;
}

bool ZelvorModulu::SetFootPanels(vkiElemanTaban* a, vkiElemanTaban* b)
{
  // A panel may be null or one of this module's members or anchors; anything else leaves both
  // panels unchanged. No plates are laid here; RebuildFootPanels does that.
  const auto olabilir = [this](vkiElemanTaban* e) {
    return !e || std::find(this->Uyeler.begin(), this->Uyeler.end(), e) != this->Uyeler.end() ||
      std::find(this->Ankrajlar.begin(), this->Ankrajlar.end(), e) != this->Ankrajlar.end();
  };
  if (!olabilir(a) || !olabilir(b))
  {
    return false;
  }
  this->AyakPanelleri = { a, b };
  return true;
}

vkiElemanTaban* ZelvorModulu::GetFootPanel(int i) const
{
  // Any index other than 0 or 1 gives null.
  return i == 0 || i == 1 ? this->AyakPanelleri[i] : nullptr;
}

void ZelvorModulu::SetPlateSize(const double boyut[5])
{
  // The five values are copied; AyakSaclariniDiz takes the second as the plate width. An equal
  // size leaves the stored one as it is.
  std::array<double, 5> yeni;
  std::copy(boyut, boyut + 5, yeni.begin());
  if (this->OzelSacBoyutu != yeni)
  {
    this->OzelSacBoyutu = yeni;
  }
}

const double* ZelvorModulu::GetPlateSize() const
{
  return this->OzelSacBoyutu ? this->OzelSacBoyutu->data() : nullptr;
}

void ZelvorModulu::SetFootPlateMode(double mod)
{
  // NaN, infinity, or a value outside the int range becomes mode 0. Other values are truncated
  // toward zero; for example, 1.7 gives 1 and -0.5 gives 0.
  gAyakAtimModu = std::isfinite(mod) && std::abs(mod) < 2147483647.0 ? static_cast<int>(mod) : 0;
}

double ZelvorModulu::GetFootPlateMode()
{
  return gAyakAtimModu;
}

void ZelvorModulu::ReleasePlates()
{
  std::vector<vkiElemanZelvorTemel*> saclar;
  // Swapping empties the list first; the plates are then taken off the mapper, flushed and
  // deleted.
  saclar.swap(this->AyakSaclari);
  for (vkiElemanZelvorTemel* sac : saclar)
  {
    this->RemoveMesh(sac);
  }
  this->FlushRemoves();
  for (vkiElemanZelvorTemel* sac : saclar)
  {
    delete sac;
  }
}

void ZelvorModulu::RebuildFootPanels()
{
  // The old plates always go; new ones need both panels and a plate record.
  this->ReleasePlates();
  if (this->AyakPanelleri[0] && this->AyakPanelleri[1] && this->AyakSacKayit)
  {
    // Uses the mode of the module's own document. When more plates than a panel may have would be
    // needed, AyakSaclariniDiz lays none and the list stays empty.
    AyakSaclariniDiz(this->AyakSaclari, this->AyakPanelleri[0], this->AyakPanelleri[1],
      this->AyakSacKayit, this->GetPlateSize(), this->Proje().AyakAtimModu);
    for (vkiElemanZelvorTemel* sac : this->AyakSaclari)
    {
      this->AddMesh(sac);
    }
    this->FlushAdds();
  }
}

bool ZelvorModulu::BuildFootPanels(std::vector<vkiElemanZelvorTemel*>& cikti, vkiElemanTaban* a,
  vkiElemanTaban* b, KesitKaydi* kayit, const double* ozelBoyut)
{
  // Unlike RebuildFootPanels, this takes the mode through gAyakAtimModu and lays the plates into
  // the caller's list without drawing them.
  return AyakSaclariniDiz(cikti, a, b, kayit, ozelBoyut, gAyakAtimModu);
}

vkiElemanZelvorMerdiven* ZelvorModulu::CreateStairs()
{
  // One stairs per module, made on the first call; later calls return the same stairs unchanged.
  if (!this->Merdiven)
  {
    this->Merdiven = vkiElemanZelvorMerdiven::New();
  }
  return this->Merdiven;
}

void ZelvorModulu::Clear()
{
  // The panels are forgotten before the members go, so no later rebuild lays plates from them; the
  // plates are freed last. Feet, connection levels and stairs stay.
  this->AyakPanelleri = {};
  this->RemoveAllMembers();
  this->RemoveAllAnchors();
  this->RemoveAllFlanges();
  this->ReleasePlates();
}

// --- Mapper ---------------------------------------------------------------------

vkiZelvorProjesi& ZelvorModulu::Proje() const
{
  // The module's own document when set, otherwise the current one.
  return this->Belge ? *this->Belge : *vkiZelvorProjesi::Current();
}

void ZelvorModulu::SetMapper(vkfSpeedyPolyDataMapper* mapper)
{
  // For the same mapper there is nothing to move. A null mapper only detaches the solids, and
  // AddMesh then does nothing.
  if (mapper == this->Mapper)
  {
    return;
  }
  const std::vector<vkiElemanTaban*> elemanlar = this->AllElements();
  // The old mapper must not keep drawing solids it no longer gets told about.
  for (vkiElemanTaban* e : elemanlar)
  {
    this->RemoveMesh(e);
  }
  this->FlushRemoves();
  this->Mapper = mapper;
  for (vkiElemanTaban* e : elemanlar)
  {
    this->AddMesh(e);
  }
  this->FlushAdds();
}

// --- Copies ---------------------------------------------------------------------

void ZelvorModulu::CopyFrom(ZelvorModulu* kaynak)
{
  if (kaynak && kaynak != this)
  {
    // Null and self-copy are ignored.
    ZelvorModuluKopyasi::CopyFrom(*this, *kaynak);
  }
}

void ZelvorModulu::PlaceNextTo(ZelvorModulu* komsu, bool ustuste)
{
  if (!komsu || komsu == this)
  {
    return;
  }
  // After copying, only the placement point, angle and template flag are set; the elements move on
  // the next PlaceAt or placing Rebuild.
  this->CopyFrom(komsu);
  double p[3];
  // When stacked, the point is the top end of the neighbour's foot 0; when beside, it is the start
  // of its foot 3, the (0,G) corner in the module frame.
  if (ustuste)
  {
    komsu->Ayaklar[0]->GetBitisNoktasi(p);
  }
  else
  {
    komsu->Ayaklar[3]->GetBaslangicNoktasi(p);
  }
  this->SetPlacementPoint(p);
  this->Aci = komsu->Aci;
  this->Sablon = false;
}

void ZelvorModulu::ApplyPlacementRules(QVector<vkiElemanTaban*>& cepheElemanlari,
  ZelvorModulu* alttaki, const std::vector<vkiElemanTaban*>* oncekiler, bool ankrajli,
  const QStringList& kurallar)
{
  // Placement rules and the other copy operations go to ZelvorModuluKopyasi.
  ZelvorModuluKopyasi::ApplyPlacementRules(
    *this, cepheElemanlari, alttaki, oncekiler, ankrajli, kurallar);
}

void ZelvorModulu::DestroyCopy()
{
  ZelvorModuluKopyasi::DestroyCopy(this);
}

void ZelvorModulu::HandOverLinks(vkiElemanTaban* eleman)
{
  ZelvorModuluKopyasi::HandOverLinks(eleman);
}
}
