/*
 * Keeps one facade: its plan line, scaffold settings, load-case list and element list, and the
 * bookkeeping that ties elements to section library records. Elements come in through AddElement,
 * AttachElementList or LoadElementList. Each listed element holds at most one use of a record,
 * kept in SayilanKayitlar, so that use is raised and lowered once. Operations that clear or lay
 * the scaffold keep an IskeleDegisimi open with the holder while they run. ToLocal moves elements
 * into the frame from GetLocalTransform and returns their exact plan ends. Analysis calls go to
 * vkiZelvorCepheAnaliz, and Save and Load use one fixed field order.
 */
#include "Zelvor/Cephe/vkiZelvorCephe.h"

#include "Kayit/AkisTamsayilari.h"
#include "toolkit/Core/Vtk/vkfSpeedyPolyDataMapper.h"
#include "Proje/KesitKaydi.h"
#include "Proje/vkiZelvorProjesi.h"
#include "Geometri/PlanGeometrisi.h"
#include "Zelvor/Cephe/ModulIzgarasi.h"
#include "Zelvor/Cephe/vkiCepheSahibi.h"
#include "Zelvor/Cephe/vkiZelvorCepheAnaliz.h"
#include "Zelvor/Elemanlar/vkiElemanZelvorAnkraj.h"
#include "Zelvor/Elemanlar/vkiElemanZelvorFlans.h"
#include "Zelvor/Elemanlar/vkiElemanZelvorMerdiven.h"
#include "Zelvor/Modul/ModulYardimcilari.h"
#include "Zelvor/Modul/VarsayilanKatalog.h"
#include "Zelvor/Modul/ZelvorModulu.h"
#include "Eleman/ElemanMetinleri.h"
#include "Eleman/vkiElemanKimlikHaritasi.h"
#include "Eleman/vkiElemanTaban.h"
#include "analysis/vkiKayitKimlikleri.h"
#include "analysis/vkiYukCesiti.h"

#include "Kayit/DegerSinirlari.h"
#include "Kayit/KayitEtiketi.h"
#include "Kayit/OkumaGerekcesi.h"
#include "Kayit/OkumaPayi.h"
#include <QCoreApplication>
#include <QDataStream>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>

namespace
{
// Flanges, anchors and stairs do not count as users of a library entry.
bool CountsSectionUse(const vkiElemanTaban* e)
{
  // Classes are matched by exact name, so a class derived from one of these three would still
  // count.
  const char* sinif = e->GetClassName();
  return std::strcmp(sinif, vkiElemanZelvorFlans::StaticClassName()) != 0 &&
    std::strcmp(sinif, vkiElemanZelvorAnkraj::StaticClassName()) != 0 &&
    std::strcmp(sinif, vkiElemanZelvorMerdiven::StaticClassName()) != 0;
}

// A count from a quotient: cut toward zero, 0 for anything that is not a
// positive number (a size of 0 gives an infinite or undefined quotient).
int Count(double q)
{
  // For example, a quotient of 3.7 gives 3, and one of 3e9 gives INT_MAX instead of overflowing
  // the cast.
  if (!std::isfinite(q) || q < 1.0)
  {
    return 0;
  }
  return q < static_cast<double>(INT_MAX) ? static_cast<int>(q) : INT_MAX;
}
}

vkiZelvorCephe* vkiZelvorCephe::New()
{
  return new vkiZelvorCephe;
}

// The list is cleared before the four cases are added, so it holds exactly these four, in this
// order.
vkiZelvorCephe::vkiZelvorCephe()
{
  this->YukCesitleri = vkiYukCesiti::New();
  this->YukCesitleri->Clear();
  this->YukCesitleri->Add(QCoreApplication::translate("vkiZelvorCephe", "OzYuk"), 0);
  this->YukCesitleri->Add(QCoreApplication::translate("vkiZelvorCephe", "Hareket"));
  this->YukCesitleri->Add(QCoreApplication::translate("vkiZelvorCephe", "RuzgarX"));
  this->YukCesitleri->Add(QCoreApplication::translate("vkiZelvorCephe", "RuzgarY"));
}

vkiZelvorCephe::~vkiZelvorCephe()
{
  // Clearing with reset opens a scaffold change with the holder, lowers every counted record use
  // and deletes the elements, before the results and the load-case list go.
  this->ClearElements(true);
  vkiZelvorCepheAnaliz::DeleteResults(*this);
  this->YukCesitleri->UnRegister();
}

// --- Elements -----------------------------------------------------------------

void vkiZelvorCephe::AddElement(vkiElemanTaban* eleman)
{
  // An element put back (an undo or a redo) that never left stays listed
  // once: a second entry would be analysed, saved and deleted twice.
  if (!eleman || this->ListsElement(eleman))
  {
    return;
  }
  SetElementModul(eleman, this);
  this->Elemanlar.append(eleman);
  // Counting an element that is already counted does nothing, so a record's use is never raised
  // twice for one element.
  this->CountSectionUse(this->Proje(), eleman);
  this->Modified();
}

bool vkiZelvorCephe::ListsElement(const vkiElemanTaban* eleman) const
{
  // The module is checked first, so an element of another facade is rejected without scanning the
  // list.
  return eleman->GetModul() == this && this->Elemanlar.contains(const_cast<vkiElemanTaban*>(eleman));
}

bool vkiZelvorCephe::RemoveElement(vkiElemanTaban* eleman)
{
  // Only the first entry is removed. The element is not deleted, and its module is left as it is.
  const int index = this->Elemanlar.indexOf(eleman);
  if (index < 0)
  {
    return false;
  }
  this->Elemanlar.remove(index);
  this->ReleaseSectionUse(eleman);
  this->Modified();
  return true;
}

vkiZelvorProjesi& vkiZelvorCephe::Proje() const
{
  // The current project is used when there is no holder, or when the holder names no project.
  vkiZelvorProjesi* belge = this->Sahip ? this->Sahip->GetProje() : nullptr;
  return belge ? *belge : *vkiZelvorProjesi::Current();
}

void vkiZelvorCephe::CollectCountedEntries(QSet<KesitKaydi*>& kayitlar) const
{
  for (const auto& sayilan : this->SayilanKayitlar)
  {
    // The set merges records shared by several elements into one entry.
    kayitlar.insert(sayilan.second);
  }
}

void vkiZelvorCephe::CountSectionUse(const vkiZelvorProjesi& belge, const vkiElemanTaban* e)
{
  if (this->SayilanKayitlar.count(e) != 0)
  {
    return;
  }
  // Flanges, anchors and stairs, and elements whose section has no record, are never entered in
  // the map.
  KesitKaydi* kayit = CountsSectionUse(e) ? belge.FindSectionRecord(e->GetKesit()) : nullptr;
  if (kayit)
  {
    kayit->KullanimiArtir();
    this->SayilanKayitlar.emplace(e, kayit);
  }
}

void vkiZelvorCephe::ReleaseSectionUse(const vkiElemanTaban* e)
{
  const auto sayilan = this->SayilanKayitlar.find(e);
  if (sayilan != this->SayilanKayitlar.end())
  {
    KesitKaydi* kayit = sayilan->second;
    // The entry is erased before the use is lowered, so a second release for the same element
    // finds nothing.
    this->SayilanKayitlar.erase(sayilan);
    KesitKaydi::KullanimiAzalt(kayit);
  }
}

void vkiZelvorCephe::MoveSectionUse(const vkiElemanTaban* eleman)
{
  // An element out of the list (deleted, waiting in the undo history)
  // counts again only when it comes back.
  if (!eleman || !this->Elemanlar.contains(const_cast<vkiElemanTaban*>(eleman)))
  {
    return;
  }
  // Release then count again: an element whose section changed moves its single use to the new
  // record.
  this->ReleaseSectionUse(eleman);
  this->CountSectionUse(this->Proje(), eleman);
}

void vkiZelvorCephe::SetMapper(vkfSpeedyPolyDataMapper* mapper)
{
  this->MoveSolids(this->Elemanlar, mapper);
}

void vkiZelvorCephe::MoveSolids(const QVector<vkiElemanTaban*>& elemanlar, vkfSpeedyPolyDataMapper* mapper)
{
  // Passing the current mapper again does nothing, so no solid is added twice.
  if (mapper == this->Mapper)
  {
    return;
  }
  // The earlier mapper may be about to go: it keeps no solid it would no
  // longer be told about.
  if (this->Mapper)
  {
    for (vkiElemanTaban* e : elemanlar)
    {
      this->Mapper->RemoveInput(e->GetSolid());
    }
    // Removals are flushed before the mapper is replaced, so the old one holds no solid once this
    // returns.
    this->Mapper->FlushPendingRemoves();
  }
  this->Mapper = mapper;
  if (mapper)
  {
    for (vkiElemanTaban* e : elemanlar)
    {
      mapper->AddInput(e->GetSolid());
    }
    mapper->FlushPendingAdds();
  }
}

void vkiZelvorCephe::AttachElements()
{
  this->AttachElementList(this->Elemanlar);
}

void vkiZelvorCephe::AttachElementList(const QVector<vkiElemanTaban*>& elemanlar)
{
  const vkiZelvorProjesi& belge = this->Proje();
  for (vkiElemanTaban* e : elemanlar)
  {
    if (this->Mapper)
    {
      this->Mapper->AddInput(e->GetSolid());
    }
    // Counting skips elements already counted, so attaching the same list twice raises no use
    // twice.
    SetElementModul(e, this);
    this->CountSectionUse(belge, e);
  }
  if (this->Mapper)
  {
    this->Mapper->FlushPendingAdds();
  }
}

void vkiZelvorCephe::ClearElements(bool reset)
{
  // The change stays open for the whole clear, so the holder hears of it while the elements are
  // still whole.
  const vkiCepheSahibi::IskeleDegisimi degisim(this, this->Sahip);
  if (reset)
  {
    this->ReferansUzaklik = 0.0;
    this->DuvarUzakligi = 0.0;
    this->SatirSayisi = 0;
    this->SutunSayisi = 0;
    this->AnkrajAtimi = 0;
    // -1 means no override: GetEffectiveWallDistance then falls back to DuvarUzakligi.
    this->DuvarUzakligiYerine = -1.0;
  }
  // The list is taken over first: each element, as it is deleted, would
  // otherwise look itself up in it (a scan per element, quadratic in all).
  QVector<vkiElemanTaban*> elemanlar;
  elemanlar.swap(this->Elemanlar);
  for (vkiElemanTaban* e : elemanlar)
  {
    if (this->Mapper)
    {
      this->Mapper->RemoveInput(e->GetSolid());
    }
    // Each element's module is cleared before any element is deleted.
    e->SetModul(nullptr);
  }
  std::unordered_map<const vkiElemanTaban*, KesitKaydi*> sayilanlar;
  // The map is swapped out first, so SayilanKayitlar is already empty while the old uses are
  // lowered.
  sayilanlar.swap(this->SayilanKayitlar);
  for (const auto& sayilan : sayilanlar)
  {
    KesitKaydi::KullanimiAzalt(sayilan.second);
  }
  if (this->Mapper)
  {
    // Pending removals reach the mapper before any element is deleted.
    this->Mapper->FlushPendingRemoves();
  }
  for (vkiElemanTaban* e : elemanlar)
  {
    delete e;
  }
  this->Modified();
}

void vkiZelvorCephe::PlaceModules()
{
  // ClearElements opens its own change inside this one; the holder gets two nested Begin and End
  // pairs.
  const vkiCepheSahibi::IskeleDegisimi degisim(this, this->Sahip);
  this->ClearElements(false);
  // With zero rows or zero columns, the facade is left with no elements.
  if (this->SatirSayisi != 0 && this->SutunSayisi != 0)
  {
    ModulIzgarasi::PlaceOnFacade(
      this->Proje().GetModul(), this, this->SatirSayisi, this->SutunSayisi, this->AnkrajAtimi);
  }
  this->Modified();
  // The placed elements are added to the mapper, given this facade as their module and counted.
  this->AttachElements();
}

void vkiZelvorCephe::Modified()
{
  this->DegisimZamani.Modified();
  this->TasarimDegisimZamani.Modified();
}

// --- Geometry -------------------------------------------------------------------

double vkiZelvorCephe::GetLength() const
{
  return std::hypot(this->P2[0] - this->P1[0], this->P2[1] - this->P1[1]);
}

double vkiZelvorCephe::GetAngle() const
{
  // In degrees, from -180 to 180. For example, P1 (0,0) and P2 (0,100) give 90.
  return std::atan2(this->P2[1] - this->P1[1], this->P2[0] - this->P1[0]) * 180.0 /
    3.14159265358979323846;
}

double vkiZelvorCephe::GetEffectiveWallDistance() const
{
  return this->DuvarUzakligiYerine != -1.0 ? this->DuvarUzakligiYerine : this->DuvarUzakligi;
}

void vkiZelvorCephe::GetStartPoint(double extra, double nokta[3]) const
{
  const double a[3] = { this->P1[0], this->P1[1], 0.0 };
  const double b[3] = { this->P2[0], this->P2[1], 0.0 };
  double sag[3] = { 0.0, 0.0, 0.0 };
  double sol[3] = { 0.0, 0.0, 0.0 };
  // extra is added to the wall distance only; Taraf picks which of the two offset points is the
  // start corner, and z is the base height.
  PerpendicularPointPair(a, b, this->ReferansUzaklik, this->DuvarUzakligi + extra, sag, sol, 0.0);
  const double* secilen = this->Taraf ? sag : sol;
  nokta[0] = secilen[0];
  nokta[1] = secilen[1];
  nokta[2] = this->YerdenYukseklik;
}

AnkrajDuvari vkiZelvorCephe::GetAnchorWall() const
{
  // A facade tied to another wall facade takes that facade's own wall.
  return this->DuvarCephesi ? this->DuvarCephesi->OwnWall() : this->OwnWall();
}

AnkrajDuvari vkiZelvorCephe::OwnWall() const
{
  // The scaffold stands on the side its start corner is offset to (taken
  // at a positive distance, whatever the wall distance's sign); the
  // building on the other.
  const double a[3] = { this->P1[0], this->P1[1], 0.0 };
  const double b[3] = { this->P2[0], this->P2[1], 0.0 };
  double sag[3] = { 0.0, 0.0, 0.0 };
  double sol[3] = { 0.0, 0.0, 0.0 };
  PerpendicularPointPair(a, b, 0.0, 1.0, sag, sol, 0.0);
  const double* iskele = this->Taraf ? sag : sol;
  // z of the cross product of the facade line and the direction to the scaffold point. For
  // example, P1 (0,0), P2 (100,0) and a point at (0,-1) give 100 * -1 - 0 = -100, so the scaffold
  // is on the right.
  const double sola = (b[0] - a[0]) * (iskele[1] - a[1]) - (b[1] - a[1]) * (iskele[0] - a[0]);
  // Without a holder the wall's height is 0.
  return AnkrajDuvari::Duz(this->P1, this->P2, sola < 0, this->Sahip ? this->Sahip->GetBuildingHeight() : 0.0);
}

void vkiZelvorCephe::GetModuleCounts(int& satir, int& sutun) const
{
  const vkiElemanlarZelvor::ZelvorModulu* modul = this->Proje().GetModul();
  const double bina = this->Sahip ? this->Sahip->GetBuildingHeight() : 0.0;
  satir = Count(bina / modul->GetH());
  // For example, length 1000, reference distance 100 and G 300 give (1000 - 100) / 300 = 3
  // columns.
  sutun = Count((this->GetLength() - this->ReferansUzaklik) / modul->GetG());
}

void vkiZelvorCephe::ToLocal(bool back, const double* origin)
{
  if (back)
  {
    if (!this->Yerelde)
    {
      // Calling this twice in a row returns every element only once.
      return; // already in plan coordinates
    }
    this->Yerelde = false;
    for (vkiElemanTaban* e : this->Elemanlar)
    {
      const auto kayit = this->PlanKonumlari.find(e);
      if (kayit != this->PlanKonumlari.end())
      {
        // Elements recorded on the way in get their exact plan ends back, with no rounding error
        // from the round trip.
        e->SetUcNoktalariP(kayit->second.data(), kayit->second.data() + 3, true);
        continue;
      }
      double bas[3], son[3];
      e->GetBaslangicNoktasi(bas);
      e->GetBitisNoktasi(son);
      // An element listed after the move has no recorded ends, so it is mapped back through
      // YerelDonusum instead.
      this->YerelDonusum.ApplyPoint(bas);
      this->YerelDonusum.ApplyPoint(son);
      e->SetUcNoktalariP(bas, son, true);
    }
    this->PlanKonumlari.clear();
    return;
  }
  const Donusum2B ileri = this->GetLocalTransform(origin, this->Proje().GetModul()->GetW(), this->YerelOrijin);
  if (this->Yerelde)
  {
    // A second move first returns to plan, so the new local ends are computed from plan ends each
    // time.
    this->ToLocal(true); // from plan coordinates, never from an older local frame
  }
  this->Yerelde = true;
  this->YerelDonusum = ileri.Inverse();
  this->PlanKonumlari.clear();
  this->PlanKonumlari.reserve(static_cast<size_t>(this->Elemanlar.size()));
  for (vkiElemanTaban* e : this->Elemanlar)
  {
    std::array<double, 6> plan;
    e->GetBaslangicNoktasi(plan.data());
    e->GetBitisNoktasi(plan.data() + 3);
    // The plan ends are recorded before the element moves; the way back restores them from here.
    this->PlanKonumlari.emplace(e, plan);
    double bas[3];
    double son[3];
    ToLocalPoints(ileri, plan.data(), plan.data() + 3, bas, son);
    e->SetUcNoktalariP(bas, son, true);
  }
}

Donusum2B vkiZelvorCephe::GetLocalTransform(const double* origin, double modulDerinligi, double yerelOrijin[2]) const
{
  double kose[3];
  this->GetStartPoint(0.0, kose);
  yerelOrijin[0] = origin ? origin[0] : 0.0;
  // The local origin is raised by two module depths. For example, with W = 73 and a null origin it
  // is (0, 146).
  yerelOrijin[1] = (origin ? origin[1] : 0.0) + 2.0 * modulDerinligi;
  // p -> R(-angle) (p - corner) + origin
  return Donusum2B::Turn(-this->GetAngle(), yerelOrijin[0], yerelOrijin[1])
    .After(Donusum2B::Turn(0.0, -kose[0], -kose[1]));
}

void vkiZelvorCephe::ToLocalPoints(
  const Donusum2B& ileri, const double planBas[3], const double planSon[3], double bas[3], double son[3])
{
  std::copy(planBas, planBas + 3, bas);
  std::copy(planSon, planSon + 3, son);
  ileri.ApplyPoint(bas);
  ileri.ApplyPoint(son);
  for (double* p : { bas, son })
  {
    // Prepare and ToLocal both come through here, so both get the same whole-numbered local ends;
    // 12.5 becomes 13 and -12.5 becomes -13.
    p[0] = std::round(p[0]); // halves away from zero
    p[1] = std::round(p[1]);
  }
  vkiElemanTaban::AlignBaslangicToBitis(bas, son);
}

// --- Analysis and results ---------------------------------------------------------

int vkiZelvorCephe::RunAnalysis()
{
  // The analysis and result-building calls below all hand this facade to vkiZelvorCepheAnaliz.
  return vkiZelvorCepheAnaliz::RunAnalysis(*this);
}

int vkiZelvorCephe::Analyse()
{
  return vkiZelvorCepheAnaliz::Analyse(*this);
}

void vkiZelvorCephe::BuildDisplacedShape()
{
  vkiZelvorCepheAnaliz::BuildDisplacedShape(*this);
}

void vkiZelvorCephe::BuildNumberLabels()
{
  vkiZelvorCepheAnaliz::BuildNumberLabels(*this);
}

void vkiZelvorCephe::BuildSupportMarkers()
{
  vkiZelvorCepheAnaliz::BuildSupportMarkers(*this);
}

void vkiZelvorCephe::BuildReleaseMarkers()
{
  vkiZelvorCepheAnaliz::BuildReleaseMarkers(*this);
}

void vkiZelvorCephe::CollectResultObjects()
{
  vkiZelvorCepheAnaliz::CollectResultObjects(*this);
}

// --- Record ---------------------------------------------------------------------

void vkiZelvorCephe::SaveHead(QDataStream& stream, vkiKayitKimlikleri& ids) const
{
  stream << QString::fromLatin1(this->GetClassName()) << ids.Kimlik(this);
  stream << this->P1[0] << this->P1[1] << this->P2[0] << this->P2[1];
  stream << this->Adi;
  // From the name on, LoadHead reads these fields back in this exact order.
  stream << this->ReferansUzaklik << this->DuvarUzakligi << this->DuvarUzakligiYerine;
  WriteSignExtended(stream, this->SatirSayisi);
  WriteSignExtended(stream, this->SutunSayisi);
  WriteSignExtended(stream, this->AnkrajAtimi);
  // A base height other than the default follows the bracing system, told
  // by the staggered flag's byte: a record of the default height is the one
  // files always held.
  const double varsayilan = VarsayilanYerdenYukseklik;
  // Compared bit for bit, so only a value identical to the default in every bit leaves the height
  // out, and a reread value comes back unchanged.
  const bool yukseklik = std::memcmp(&this->YerdenYukseklik, &varsayilan, sizeof varsayilan) != 0;
  // Bit 1 is the staggered flag and YukseklikVar says a height follows; LoadHead rejects any other
  // bit.
  stream << static_cast<qint8>((this->SasirtmaliAnkraj ? 1 : 0) | (yukseklik ? YukseklikVar : 0));
  // The bracing system comes before the optional height, so a reader knows where the height starts
  // only from the flag byte.
  WriteZeroExtended(stream, this->CaprazSistemi);
  if (yukseklik)
  {
    stream << this->YerdenYukseklik;
  }
}

qint8 vkiZelvorCephe::LoadHead(QDataStream& stream)
{
  stream >> this->Adi;
  stream >> this->ReferansUzaklik >> this->DuvarUzakligi >> this->DuvarUzakligiYerine;
  ReadLow32(stream, this->SatirSayisi);
  ReadLow32(stream, this->SutunSayisi);
  ReadLow32(stream, this->AnkrajAtimi);
  qint8 bayrak = 0;
  stream >> bayrak;
  ReadLow32(stream, this->CaprazSistemi);
  this->SasirtmaliAnkraj = (bayrak & 1) != 0;
  // Set before the optional read, so a record without the height bit gets the default.
  this->YerdenYukseklik = VarsayilanYerdenYukseklik;
  if ((bayrak & YukseklikVar) != 0)
  {
    stream >> this->YerdenYukseklik;
  }
  // Range checks run only while the stream is still good and the name has passed. The flag is
  // returned in every case, because Load needs it to judge the texts that follow.
  if (stream.status() != QDataStream::Ok || !OkumaGerekcesi::MetinIcinde(stream, "cephe adı", this->Adi))
  {
    return bayrak;
  }
  if ((bayrak & ~(1 | YukseklikVar)) != 0)
  {
    OkumaGerekcesi::Bozuk(stream, QStringLiteral("şaşırtmalı ankraj bayrağı %1").arg(bayrak));
    return bayrak;
  }
  // Rows and columns make a grid of modules to build: a count beyond any
  // scaffold would take the memory and time of millions of elements.
  using namespace DegerSinirlari;
  using G = OkumaGerekcesi;
  const std::pair<const char*, double> uzakliklar[] = { { "referans uzaklığı", this->ReferansUzaklik },
    { "duvar uzaklığı", this->DuvarUzakligi }, { "duvara uzaklık", this->DuvarUzakligiYerine },
    { "yerden yükseklik", this->YerdenYukseklik } };
  for (const auto& [ad, deger] : uzakliklar)
  {
    // A distance Sinirli refuses is reported against the range -Uzunluk to Uzunluk, and it ends
    // the checks.
    if (!Sinirli(deger))
    {
      G::Bozuk(stream, G::Aralik(QString::fromUtf8(ad), deger, -Uzunluk, Uzunluk));
      return bayrak;
    }
  }
  const std::tuple<const char*, int, int, int> sayilar[] = {
    { "satır sayısı", this->SatirSayisi, 0, EnCokSatir },
    { "sütun sayısı", this->SutunSayisi, 0, EnCokSutun },
    { "ankraj atımı", this->AnkrajAtimi, -EnCokSatir, EnCokSatir } };
  for (const auto& [ad, deger, enAz, enCok] : sayilar)
  {
    // Both bounds are inclusive: rows run from 0 to EnCokSatir, and the anchor step runs from
    // minus to plus EnCokSatir.
    if (deger < enAz || deger > enCok)
    {
      G::Bozuk(stream, G::Aralik(QString::fromUtf8(ad), deger, enAz, enCok));
      return bayrak;
    }
  }
  return bayrak;
}

bool vkiZelvorCephe::FitsTheFlag(QDataStream& stream, qint8 bayrak, bool basOkundu)
{
  if (stream.status() == QDataStream::Ok || !basOkundu)
  {
    // When the head itself failed, false is returned with no second message, since the head has
    // already reported its fault.
    return stream.status() == QDataStream::Ok;
  }
  // The stream refused the text itself: the flag's byte read before it is
  // what decided where it begins.
  return OkumaGerekcesi::Reddetti(stream,
    QStringLiteral("şaşırtmalı ankraj bayrağı %1 (yerden yükseklik %2) ardından gelen metinlere uymuyor: %3")
      .arg(bayrak)
      .arg((bayrak & YukseklikVar) != 0 ? QStringLiteral("yazılı") : QStringLiteral("yazılı değil"),
        OkumaGerekcesi::AkisHatasi(stream)));
}

void vkiZelvorCephe::Save(QDataStream& stream, vkiKayitKimlikleri& ids) const
{
  this->SaveHead(stream, ids);
  stream << this->CaprazMakrosu << this->BoyIstisnalari << this->MerdivenMakrosu;
  SaveElementList(stream, ids, this->Elemanlar);
  // A 64-bit zero closes the record; Load reads this value back without checking it.
  stream << static_cast<qint64>(0);
}

void vkiZelvorCephe::SaveElementList(
  QDataStream& stream, vkiKayitKimlikleri& ids, const QVector<vkiElemanTaban*>& elemanlar)
{
  // The count is written as 64 bits, and LoadElementList checks it against EnCokEleman.
  stream << static_cast<qint64>(elemanlar.size());
  for (const vkiElemanTaban* e : elemanlar)
  {
    e->Save(stream, ids);
  }
}

bool vkiZelvorCephe::Load(QDataStream& stream)
{
  const qint8 bayrak = this->LoadHead(stream);
  // Taken before the macros are read, so FitsTheFlag can tell a bad head from texts that do not
  // fit the flag.
  const bool basOkundu = stream.status() == QDataStream::Ok;
  stream >> this->CaprazMakrosu >> this->BoyIstisnalari >> this->MerdivenMakrosu;
  // Existing elements go before loading, without reset, so the counts just read are kept.
  this->ClearElements(false);
  bool ok = FitsTheFlag(stream, bayrak, basOkundu) &&
    OkumaGerekcesi::MetinIcinde(stream, "çapraz makrosu", this->CaprazMakrosu) &&
    OkumaGerekcesi::MetinIcinde(stream, "boy istisnaları", this->BoyIstisnalari) &&
    OkumaGerekcesi::MetinIcinde(stream, "merdiven makrosu", this->MerdivenMakrosu) &&
    this->LoadElementList(stream, this->Elemanlar);
  qint64 son = 0;
  // The closing value is read even after a failure, and a bad stream at that point also fails the
  // load.
  stream >> son;
  ok = ok && stream.status() == QDataStream::Ok;
  if (!ok)
  {
    // Elements loaded before the failure are deleted, so a failed load leaves the facade empty.
    this->ClearElements(false);
  }
  return ok;
}

bool vkiZelvorCephe::LoadElementList(QDataStream& stream, QVector<vkiElemanTaban*>& elemanlar)
{
  qint64 sayi = 0;
  stream >> sayi;
  bool ok = stream.status() == QDataStream::Ok &&
    OkumaGerekcesi::SayiIcinde(stream, "eleman sayısı", sayi, DegerSinirlari::EnCokEleman) &&
    OkumaPayi::Harca(stream, "eleman sayısı", sayi, DegerSinirlari::IsEleman);
  vkiElemanKimlikHaritasi harita;
  // A damaged count ends with the stream, not with a huge allocation.
  for (qint64 i = 0; ok && i < sayi; ++i)
  {
    KayitEtiketi sinif;
    qint64 kimlik = 0;
    if (!sinif.Read(stream))
    {
      ok = false;
      break;
    }
    stream >> kimlik;
    vkiElemanTaban* e =
      stream.status() == QDataStream::Ok ? CreateElementByClassName(sinif.GetAd(), this) : nullptr;
    if (!e)
    {
      OkumaGerekcesi::Bozuk(stream, QStringLiteral("bilinmeyen eleman türü %1").arg(sinif.Tarif()));
      OkumaGerekcesi::BozukYer(stream, QStringLiteral("%1. eleman").arg(elemanlar.size() + 1));
      ok = false;
      break;
    }
    // Every loaded element starts frozen.
    e->SetKilitli(true);
    // The element is appended before its Load, so a failed element is still listed and Load's
    // ClearElements deletes it.
    elemanlar.append(e);
    ok = e->Load(stream) &&
      (harita.Add(kimlik, e) || OkumaGerekcesi::Bozuk(stream, QStringLiteral("kimliği başka bir elemanın")));
    this->Modified();
    if (!ok)
    {
      ElemanYeri(stream, elemanlar.size() - 1, e);
    }
  }
  // When relinking fails, the first element whose links cannot be resolved is named.
  if (ok && !harita.Relink())
  {
    // The first element whose links name none of the list's elements.
    for (int i = 0; i < elemanlar.size(); ++i)
    {
      if (!elemanlar[i]->CanResolveLinks(harita))
      {
        OkumaGerekcesi::Bozuk(stream, QStringLiteral("bağlı olduğu bir eleman bu cephede değil"));
        return ElemanYeri(stream, i, elemanlar[i]);
      }
    }
    // If no element can be named, the load fails without a position.
    return false;
  }
  return ok;
}

bool vkiZelvorCephe::ElemanYeri(QDataStream& stream, int sira, const vkiElemanTaban* e)
{
  // Positions are reported counting from 1.
  return OkumaGerekcesi::BozukYer(
    stream, QStringLiteral("%1. eleman (%2)").arg(sira + 1).arg(ElemanTuruMetni(e->GetClassName())));
}
