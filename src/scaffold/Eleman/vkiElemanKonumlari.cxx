/*
 * Answers where elements stand, either live from each element or from a table filled by Add and
 * then Complete. Complete works out each held element's bar ends from its stored ends. Then, for
 * elements with a custom size, it builds their segments with the table passed in, so those
 * segments read table values, not live ones. Lookups of elements the table does not hold fall back
 * to the live answers. Records are marked complete only after all passes have run.
 */
#include "Eleman/vkiElemanKonumlari.h"

#include <algorithm>

const vkiElemanKonumlari& vkiElemanKonumlari::Canli()
{
  static const vkiElemanKonumlari canli;
  return canli;
}

const double* vkiElemanKonumlari::Baslangic(vkiElemanTaban* e) const
{
  return e->GetBaslangicNoktasiPtr();
}

const double* vkiElemanKonumlari::Bitis(vkiElemanTaban* e) const
{
  return e->GetBitisNoktasiPtr();
}

double vkiElemanKonumlari::TotalRotationY(vkiElemanTaban* e) const
{
  return e->GetTotalRotationY();
}

void vkiElemanKonumlari::CubukUcNoktalari(vkiElemanTaban* e, double bas[3], double son[3]) const
{
  e->GetCubukUcNoktalari(bas, son);
}

void vkiElemanKonumlari::CubukSegmentleri(vkiElemanTaban* e, std::vector<vkiCubukSegmenti>& segmentler) const
{
  e->AppendCubukSegments(segmentler, *this);
}

// --- Table -------------------------------------------------------------------------

void vkiElemanKonumTablosu::Add(vkiElemanTaban* e, const double bas[3], const double son[3])
{
  Kayit& k = this->Kayitlar[e];
  std::copy(bas, bas + 3, k.Bas);
  std::copy(son, son + 3, k.Son);
  // The roll is read from the element when it is added; only the end points come from the caller's
  // frame.
  k.DonmeY = e->GetTotalRotationY();
  // Adding an element again resets its record, so Complete must run again before its segments are
  // served from the table.
  k.Tamam = false;
}

void vkiElemanKonumTablosu::Complete()
{
  // Bar ends first: a plate's segments are made from its own bar ends.
  for (auto& kayit : this->Kayitlar)
  {
    Kayit& k = kayit.second;
    kayit.first->GetCubukUcNoktalari(k.Bas, k.Son, k.CubukBas, k.CubukSon);
    k.Tamam = false;
  }
  for (auto& kayit : this->Kayitlar)
  {
    // A segment list is asked for only of elements with a custom size;
    // the others' single segment is their bar ends.
    vkiElemanTaban* e = const_cast<vkiElemanTaban*>(kayit.first);
    // While Tamam is still false, a nested CubukSegmentleri on the table goes back to the element,
    // so segments are never copied from a half-filled record.
    if (e->HasCustomSize())
    {
      e->AppendCubukSegments(kayit.second.Segmentler, *this);
    }
  }
  for (auto& kayit : this->Kayitlar)
  {
    kayit.second.Tamam = true;
  }
}

const vkiElemanKonumTablosu::Kayit* vkiElemanKonumTablosu::Bul(const vkiElemanTaban* e) const
{
  const auto it = this->Kayitlar.find(e);
  return it == this->Kayitlar.end() ? nullptr : &it->second;
}

const double* vkiElemanKonumTablosu::Baslangic(vkiElemanTaban* e) const
{
  const Kayit* k = this->Bul(e);
  return k ? k->Bas : this->vkiElemanKonumlari::Baslangic(e);
}

const double* vkiElemanKonumTablosu::Bitis(vkiElemanTaban* e) const
{
  const Kayit* k = this->Bul(e);
  return k ? k->Son : this->vkiElemanKonumlari::Bitis(e);
}

double vkiElemanKonumTablosu::TotalRotationY(vkiElemanTaban* e) const
{
  const Kayit* k = this->Bul(e);
  return k ? k->DonmeY : this->vkiElemanKonumlari::TotalRotationY(e);
}

void vkiElemanKonumTablosu::CubukUcNoktalari(vkiElemanTaban* e, double bas[3], double son[3]) const
{
  const Kayit* k = this->Bul(e);
  if (!k)
  {
    this->vkiElemanKonumlari::CubukUcNoktalari(e, bas, son);
    return;
  }
  std::copy(k->CubukBas, k->CubukBas + 3, bas);
  std::copy(k->CubukSon, k->CubukSon + 3, son);
}

void vkiElemanKonumTablosu::CubukSegmentleri(vkiElemanTaban* e, std::vector<vkiCubukSegmenti>& segmentler) const
{
  const Kayit* k = this->Bul(e);
  // Stored segments are used only after Complete has finished and only for elements with a custom
  // size; otherwise the element builds them, given this table.
  if (k && k->Tamam && e->HasCustomSize())
  {
    segmentler = k->Segmentler;
    return;
  }
  this->vkiElemanKonumlari::CubukSegmentleri(e, segmentler);
}
