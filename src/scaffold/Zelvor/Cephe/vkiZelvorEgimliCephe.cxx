/*
 * Implements the sloped facade as a chain of plain one-column part facades laid along its arc.
 * MakeParts walks the arc (WalkParts) and calls MakePart for each chord; MakePart creates, names,
 * orients and lays the part, and RefreshElementList then rebuilds the facade's list from the parts
 * plus its own elements. Element edits go to the part nearest the element's start point (PartAt),
 * and only use the facade's own list when it has no parts. ClearElements, which the destructor
 * also runs, and PlaceModules open one scaffold change for the holder. Save and Load write and
 * read the parts as plain facade records, followed by the own elements.
 */
#include "Zelvor/Cephe/vkiZelvorEgimliCephe.h"

#include "Kayit/AkisTamsayilari.h"
#include "analysis/vkiKayitKimlikleri.h"
#include "analysis/vkiYukCesiti.h"
#include "Zelvor/Cephe/CepheKaydiBasligi.h"
#include "Zelvor/Cephe/CepheYonlendirme.h"
#include "Zelvor/Cephe/vkiZelvorCepheAnaliz.h"
#include "Zelvor/Cephe/vkiZelvorCepheler.h"
#include "Zelvor/Modul/VarsayilanKatalog.h"
#include "Zelvor/Modul/ZelvorModulu.h"
#include "Eleman/vkiElemanTaban.h"
#include "Proje/vkiZelvorProjesi.h"

#include "Kayit/DegerSinirlari.h"
#include "Kayit/OkumaGerekcesi.h"
#include "Kayit/OkumaPayi.h"
#include <QCoreApplication>
#include <QDataStream>

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

namespace
{
// The probe that orients a part stands this much wider than the wall distance (cm).
constexpr double ProbePayi = 100.0;
// Plan distance from p to the segment a-b (x and y only).
double UzaklikDogruParcasina(const double p[3], const double a[2], const double b[2])
{
  // Projects p onto a-b and clamps the projection to the segment. For example, with a=(0,0),
  // b=(10,0) and p=(15,3), t=150/100=1.5 is clamped to 1, so the result is hypot(5,3)≈5.83. For
  // p=(4,3), t=0.4 and the result is 3.
  const double dx = b[0] - a[0];
  const double dy = b[1] - a[1];
  const double l2 = dx * dx + dy * dy;
  // A segment of zero length (l2 == 0) gives t=0, so the result is the distance to a.
  double t = l2 > 0.0 ? ((p[0] - a[0]) * dx + (p[1] - a[1]) * dy) / l2 : 0.0;
  t = std::clamp(t, 0.0, 1.0);
  return std::hypot(p[0] - (a[0] + t * dx), p[1] - (a[1] + t * dy));
}
}

vkiZelvorEgimliCephe* vkiZelvorEgimliCephe::New()
{
  return new vkiZelvorEgimliCephe;
}

vkiZelvorEgimliCephe::vkiZelvorEgimliCephe()
{
  // The sloped facade lists its parts' results but does not own them (see New in the header).
  this->SonuclarinSahibi = false;
}

vkiZelvorEgimliCephe::~vkiZelvorEgimliCephe()
{
  // Parts, own elements and the facade's own results go first, then the results listing itself.
  this->ClearElements(true);
  vkiZelvorCepheAnaliz::DeleteResults(*this);
}

// --- Elements -------------------------------------------------------------------

void vkiZelvorEgimliCephe::ClearElements(bool reset)
{
  // One change for the facade and its parts, told before its results go.
  const vkiCepheSahibi::IskeleDegisimi degisim(this, this->Sahip);
  // The listing must be dropped while the parts that hold those results still exist, so this comes
  // before the parts are deleted.
  vkiZelvorCepheAnaliz::DeleteResults(*this); // it lists the parts' results
  QVector<vkiZelvorCephe*> parcalar;
  // The member list is emptied before the parts are cleared and deleted, so nothing reached
  // through Parcalar meanwhile sees a deleted part.
  parcalar.swap(this->Parcalar);
  for (vkiZelvorCephe* parca : parcalar)
  {
    // Each part is cleared with the same reset flag as the sloped facade, then deleted with its
    // elements.
    parca->ClearElements(reset);
    delete parca;
  }
  // Only the own elements are left for the facade to delete; the reset
  // leaves the wall distance override alone here.
  this->Elemanlar = this->KendiElemanlari;
  // The parts' elements are already gone, so the base clear is handed only the own elements.
  // Emptying KendiElemanlari leaves no pointer to the elements the base deletes.
  this->KendiElemanlari.clear();
  // Saved across the base clear so that, with reset, the override is put back to its value before
  // the call.
  const double yerine = this->DuvarUzakligiYerine;
  vkiZelvorCephe::ClearElements(reset);
  if (reset)
  {
    this->DuvarUzakligiYerine = yerine;
    this->ModulAraligi = 0.0;
  }
}

void vkiZelvorEgimliCephe::AttachElements()
{
  // Parts attach their elements first, then the elements held by the sloped facade itself.
  for (vkiZelvorCephe* parca : this->Parcalar)
  {
    parca->AttachElements();
  }
  this->AttachElementList(this->KendiElemanlari);
}

void vkiZelvorEgimliCephe::SetMapper(vkfSpeedyPolyDataMapper* mapper)
{
  for (vkiZelvorCephe* parca : this->Parcalar)
  {
    parca->SetMapper(mapper);
  }
  // Every part takes the mapper; only the own elements' solids are moved here.
  this->MoveSolids(this->KendiElemanlari, mapper);
}

void vkiZelvorEgimliCephe::CollectCountedEntries(QSet<KesitKaydi*>& kayitlar) const
{
  for (const vkiZelvorCephe* parca : this->Parcalar)
  {
    parca->CollectCountedEntries(kayitlar);
  }
  // Entries counted by the parts first, then the facade's own.
  vkiZelvorCephe::CollectCountedEntries(kayitlar);
}

vkiZelvorCephe* vkiZelvorEgimliCephe::PartAt(const double p[3]) const
{
  vkiZelvorCephe* enYakin = nullptr;
  double enKisa = 0.0;
  // The strict < keeps the earlier part on a tie. Without parts the loop does not run and null is
  // returned.
  for (vkiZelvorCephe* parca : this->Parcalar)
  {
    const double d = UzaklikDogruParcasina(p, parca->GetP1(), parca->GetP2());
    if (!enYakin || d < enKisa)
    {
      enYakin = parca;
      enKisa = d;
    }
  }
  return enYakin;
}

const QVector<vkiElemanTaban*> vkiZelvorEgimliCephe::GetElements()
{
  // Rebuilt on each call, since an element may have been removed through a part directly.
  this->RefreshElementList();
  return this->Elemanlar;
}

void vkiZelvorEgimliCephe::RefreshElementList()
{
  // Read afresh: an element deleted from a part leaves only the part's list.
  this->Elemanlar.clear();
  // Order is the parts in their laid order, then the own elements.
  for (vkiZelvorCephe* parca : this->Parcalar)
  {
    this->Elemanlar += parca->GetElements();
  }
  this->Elemanlar += this->KendiElemanlari;
}

void vkiZelvorEgimliCephe::AddElement(vkiElemanTaban* eleman)
{
  if (!eleman)
  {
    return;
  }
  // An element goes to the part at its position: the part saves it, builds
  // it into its bar model and deletes it with its own.
  double p[3];
  // The start point alone decides which part takes the element.
  eleman->GetBaslangicNoktasi(p);
  if (vkiZelvorCephe* parca = this->PartAt(p))
  {
    // Adding an element the part already lists does nothing, so a repeat add is not listed twice.
    if (!parca->ListsElement(eleman))
    {
      parca->AddElement(eleman);
      this->Elemanlar.append(eleman);
      this->Modified();
    }
    return;
  }
  // Reached only without parts, since PartAt returns a part whenever one exists.
  if (eleman->GetModul() == this && this->KendiElemanlari.contains(eleman))
  {
    return; // listed once, as by every facade
  }
  this->KendiElemanlari.append(eleman);
  vkiZelvorCephe::AddElement(eleman);
}

bool vkiZelvorEgimliCephe::RemoveElement(vkiElemanTaban* eleman)
{
  // The own list is tried first; a hit releases the section use counted for the element.
  bool vardi = this->KendiElemanlari.removeOne(eleman);
  if (vardi)
  {
    this->ReleaseSectionUse(eleman);
  }
  for (vkiZelvorCephe* parca : this->Parcalar)
  {
    // The part's call comes before "|| vardi", so every part is asked even after an earlier one
    // held the element.
    vardi = parca->RemoveElement(eleman) || vardi;
  }
  if (!vardi)
  {
    return false;
  }
  // Elemanlar and the modified mark change only when some list held the element.
  this->Elemanlar.removeOne(eleman);
  this->Modified();
  return true;
}

void vkiZelvorEgimliCephe::PlaceModules()
{
  // Opened around both steps, so the inner change opened by ClearElements and the laying are told
  // to the holder as one.
  const vkiCepheSahibi::IskeleDegisimi degisim(this, this->Sahip);
  this->ClearElements(false);
  this->LayParts(true);
}

void vkiZelvorEgimliCephe::GetModuleCounts(int& satir, int& sutun) const
{
  vkiZelvorCephe::GetModuleCounts(satir, sutun);
  // The column count becomes the number of parts that fit along the arc, counted without building
  // (starting count 0).
  sutun = WalkParts(this->GetOlculer(), 0, false, nullptr);
}

void vkiZelvorEgimliCephe::Modified()
{
  // Parts are marked before the facade, as the header states.
  for (vkiZelvorCephe* parca : this->Parcalar)
  {
    parca->Modified();
  }
  vkiZelvorCephe::Modified();
}

// --- Parts --------------------------------------------------------------------

AnkrajDuvari vkiZelvorEgimliCephe::OwnWall() const
{
  // Without a holder, the wall is built with building height 0.
  return AnkrajDuvari::Egimli(this->GetOlculer(), this->Proje().AnkrajGirmeMesafesi,
    this->Sahip ? this->Sahip->GetBuildingHeight() : 0.0);
}

EgimliCepheOlculeri vkiZelvorEgimliCephe::GetOlculer() const
{
  EgimliCepheOlculeri o;
  o.P1 = { this->P1[0], this->P1[1] };
  o.P2 = { this->P2[0], this->P2[1] };
  o.Yukselti = this->Yukselti;
  o.DuvarUzakligi = this->DuvarUzakligi;
  // Module length comes from the project's module (GetG); MakePart uses the same value.
  o.ModulBoyu = this->Proje().GetModul()->GetG();
  o.ReferansUzakligi = this->ReferansUzaklik;
  o.ModulAraligi = this->ModulAraligi;
  o.Disari = this->Disari;
  return o;
}

int vkiZelvorEgimliCephe::LayParts(bool build)
{
  if (!build)
  {
    // Counting only: no parts are made, and the current column count is passed to the walk.
    return WalkParts(this->GetOlculer(), this->SutunSayisi, false, nullptr);
  }
  // PlaceModules has already emptied Parcalar, so the list holds only the new parts. The column
  // count becomes the number made, and the list is refreshed so that Elemanlar covers their
  // elements.
  this->SutunSayisi = this->MakeParts(this->Parcalar, this->Sahip, this->Mapper);
  this->RefreshElementList();
  return this->SutunSayisi;
}

int vkiZelvorEgimliCephe::MakeParts(
  QVector<vkiZelvorCephe*>& parcalar, vkiCepheSahibi* sahip, vkfSpeedyPolyDataMapper* mapper)
{
  // In build mode, the walk calls back once per chord S-T, and each call appends one part to the
  // given list.
  return WalkParts(this->GetOlculer(), this->SutunSayisi, true,
    [&](const PlanNoktasi& s, const PlanNoktasi& t) { this->MakePart(parcalar, s, t, sahip, mapper); });
}

bool vkiZelvorEgimliCephe::IsInside(double x, double y) const
{
  // Only a holder that is a vkiZelvorCepheler can answer; any other holder, or none, makes every
  // point count as outside.
  const auto* cepheler = dynamic_cast<const vkiZelvorCepheler*>(this->GetSahip());
  return cepheler && cepheler->ContainsPoint(x, y);
}

void vkiZelvorEgimliCephe::MakePart(QVector<vkiZelvorCephe*>& parcalar, const PlanNoktasi& s,
  const PlanNoktasi& t, vkiCepheSahibi* sahip, vkfSpeedyPolyDataMapper* mapper)
{
  const double g = this->Proje().GetModul()->GetG();
  const double w = this->DuvarUzakligi;
  vkiZelvorCephe* parca = vkiZelvorCephe::New();
  // Appended before it is laid, so the list's holder deletes it even when the laying throws.
  parcalar.push_back(parca);
  // The name is the facade's name plus the part's 1-based index after the append; for example, the
  // third part of "Cephe-2" is "Cephe-2 Modül-3".
  parca->SetName(
    QCoreApplication::translate("vkiZelvorEgimliCephe", "%1 Modül-%2").arg(this->Adi).arg(parcalar.size()));
  parca->SetWallOf(this);
  parca->SetMapper(mapper);
  parca->SetSahip(sahip);
  // Turned outward with probes 100 cm wider than the wall distance (130 cm for w = 30) and half
  // the module length, using the building test IsInside.
  OrientOutward(*parca, s, t, w + ProbePayi, g / 2.0, w + ProbePayi,
    [this](double x, double y) { return this->IsInside(x, y); });
  parca->SetReferenceDistance(0.0);
  parca->SetAnchorStep(this->AnkrajAtimi);
  parca->SetRowCount(this->SatirSayisi);
  parca->SetBaseHeight(this->YerdenYukseklik);
  parca->SetBracingSystem(this->CaprazSistemi);
  parca->SetStaggeredAnchors(this->SasirtmaliAnkraj);
  parca->SetColumnCount(1);
  // The facade's wall distance is carried as the part's override, and the part's own wall distance
  // is set to 0.1.
  parca->SetWallDistanceOverride(w);
  parca->SetWallDistance(0.1);
  parca->SetDiagonalMacro(QStringLiteral("1"));
  // A part has a stairs macro ("1") only when the sloped facade has one.
  parca->SetStairsMacro(this->MerdivenMakrosu.isEmpty() ? QString() : QStringLiteral("1"));
  // Each part lays its own modules once all of its settings are in place.
  parca->PlaceModules();
}

// --- Analysis -------------------------------------------------------------------

int vkiZelvorEgimliCephe::Analyse()
{
  return vkiZelvorCepheAnaliz::Analyse(*this);
}

int vkiZelvorEgimliCephe::RunAnalysis()
{
  // A failed analysis (-1) is passed on, and no meshes are built.
  if (vkiZelvorCepheAnaliz::RunAnalysis(*this) == -1)
  {
    return -1;
  }
  // Meshes are built only when results changed since the last run; the flag is then cleared so
  // that a second run does not rebuild them.
  if (this->SonuclarDegisti)
  {
    // Results of an Analyse without meshes: marks only the sloped facade,
    // so that the builders see new results.
    this->DegisimZamani.Modified();
    vkiZelvorCepheAnaliz::BuildResultMeshes(*this);
    this->SonuclarDegisti = false;
  }
  return 1;
}

// --- Record -------------------------------------------------------------------

void vkiZelvorEgimliCephe::Save(QDataStream& stream, vkiKayitKimlikleri& ids) const
{
  // Field order must match Load: head, stairs macro, rise, module gap, outward flag, part count,
  // parts, own elements.
  this->SaveHead(stream, ids);
  stream << this->MerdivenMakrosu;
  stream << this->Yukselti << this->ModulAraligi << this->Disari;
  // Load reads this count back as a qint64.
  WriteSignExtended(stream, this->Parcalar.size());
  for (const vkiZelvorCephe* parca : this->Parcalar)
  {
    parca->Save(stream, ids);
  }
  // The closing count: the elements held by the sloped facade itself, 0
  // when it holds none (as every file of a facade with parts has it).
  SaveElementList(stream, ids, this->KendiElemanlari);
}

bool vkiZelvorEgimliCephe::Load(QDataStream& stream)
{
  // Whether the head read cleanly is noted before the macro is read, so FitsTheFlag can check the
  // macro against the head's flag.
  const qint8 bayrak = this->LoadHead(stream);
  const bool basOkundu = stream.status() == QDataStream::Ok;
  stream >> this->MerdivenMakrosu;
  FitsTheFlag(stream, bayrak, basOkundu);
  stream >> this->Yukselti >> this->ModulAraligi >> this->Disari;
  // Rise and module gap must lie within ±DegerSinirlari::Uzunluk. The check runs only while the
  // stream is still Ok, so an earlier failure's reason is kept.
  for (const auto& [ad, deger] : { std::pair<const char*, double>{ "eğimli cephenin yükseltisi", this->Yukselti },
         std::pair<const char*, double>{ "eğimli cephenin modül aralığı", this->ModulAraligi } })
  {
    if (stream.status() == QDataStream::Ok && !DegerSinirlari::Sinirli(deger))
    {
      OkumaGerekcesi::Bozuk(stream, OkumaGerekcesi::Aralik(QString::fromUtf8(ad), deger,
        -DegerSinirlari::Uzunluk, DegerSinirlari::Uzunluk));
    }
  }
  qint64 sayi = 0;
  stream >> sayi;
  // Old parts and own elements are dropped before anything new is read, so a failure later on
  // leaves none of the old ones mixed in.
  this->ClearElements(false);
  // The macro, the count bound (EnCokParca) and the read budget at that count are checked before
  // any part is made, so an oversized count creates no part.
  bool ok = stream.status() == QDataStream::Ok &&
    OkumaGerekcesi::MetinIcinde(stream, "merdiven makrosu", this->MerdivenMakrosu) &&
    OkumaGerekcesi::SayiIcinde(stream, "eğimli cephenin parça sayısı", sayi, DegerSinirlari::EnCokParca) &&
    OkumaPayi::Harca(stream, "eğimli cephenin parça sayısı", sayi, DegerSinirlari::IsParca);
  for (qint64 i = 0; ok && i < sayi; ++i)
  {
    CepheKaydiBasligi baslik;
    if (!baslik.Read(stream))
    {
      ok = false;
      break;
    }
    // The message numbers the part being read as one more than those already read.
    if (!baslik.Is(vkiZelvorCephe::StaticClassName()))
    {
      // A part is always a plain facade.
      OkumaGerekcesi::Bozuk(stream, QStringLiteral("%1. parçasının kaydı %2 kaydı (%3 kaydı olmalıdır)")
        .arg(this->Parcalar.size() + 1)
        .arg(baslik.Tur(), CepheTuruMetni(vkiZelvorCephe::StaticClassName())));
      ok = false;
      break;
    }
    vkiZelvorCephe* parca = vkiZelvorCephe::New();
    parca->SetWallOf(this);
    parca->SetMapper(this->Mapper);
    parca->SetSahip(this->Sahip);
    // Set up as MakePart does (owner wall, mapper, holder) and given the header's line. It is
    // appended before its record is read, so the failure path below deletes it as well.
    parca->SetLine(baslik.X1, baslik.Y1, baslik.X2, baslik.Y2);
    this->Parcalar.push_back(parca);
    // A part that fails to load adds its position ("n. parçası") to the stream's reason.
    ok = parca->Load(stream) ||
      OkumaGerekcesi::BozukYer(stream, QStringLiteral("%1. parçası").arg(this->Parcalar.size()));
  }
  // Own elements are read only when every part was read.
  ok = ok && this->LoadElementList(stream, this->KendiElemanlari) &&
    stream.status() == QDataStream::Ok;
  for (vkiElemanTaban* e : this->KendiElemanlari)
  {
    // Every own element read is assigned this facade as its module.
    e->SetModul(this);
  }
  if (!ok)
  {
    // On any failure, the parts and own elements read so far are deleted, so the facade is left
    // with no parts.
    this->ClearElements(false);
  }
  // Both paths end with a fresh element list and a modified mark.
  this->RefreshElementList();
  this->Modified();
  return ok;
}
