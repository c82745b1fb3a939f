/*
 * Writes one module into a QDataStream and reads it back. Write lays down, in order, the tag, the
 * module's id, H, W, G, the two section-record ids, the level heights, the other flanges, the
 * members, the anchors, the foot panels, the stairs, the plate settings, the project's foot mode
 * and the member rules; ZelvorModuluOkuyucu reads the body back part by part in that same order. A
 * reader is made on a module, and ReadHeader must run before ReadBody because it keeps the two
 * section-record ids that ReadBody resolves against the file's entry map.
 */
#include "Zelvor/Dosya/ZelvorModuluKaydi.h"

#include "Kayit/AkisTamsayilari.h"
#include "Proje/KesitKaydi.h"
#include "Zelvor/Dosya/DenetimliOkuma.h"
#include "Zelvor/Dosya/ModulBaglantiKodu.h"
#include "Zelvor/Dosya/ZelvorModuluOkuyucu.h"
#include "Zelvor/Elemanlar/vkiElemanZelvorAnkraj.h"
#include "Zelvor/Elemanlar/vkiElemanZelvorFlans.h"
#include "Zelvor/Elemanlar/vkiElemanZelvorMerdiven.h"
#include "Zelvor/Elemanlar/vkiElemanZelvorTemel.h"
#include "Zelvor/Modul/ZelvorModulu.h"
#include "Eleman/vkiElemanKaydi.h"
#include "Proje/vkiZelvorProjesi.h"
#include "analysis/vkiKayitKimlikleri.h"

#include "Kayit/DegerSinirlari.h"
#include "Kayit/OkumaGerekcesi.h"
#include "Kayit/OkumaPayi.h"
#include <QDataStream>

#include <algorithm>
#include <cmath>
#include <vector>

using vkiElemanlarZelvor::ZelvorModulu;

namespace
{
const qint64 Kodlu = ZelvorModuluKaydi::Kodlu;
const qint64 FlanslarArasi = ZelvorModuluKaydi::FlanslarArasi;

// True only for a non-null element whose class name is the flange class's, so a null end counts as
// no flange.
bool IsFlange(const vkiElemanTaban* e)
{
  return e && qstrcmp(e->GetClassName(), vkiElemanZelvorFlans::StaticClassName()) == 0;
}

// A missing joint type is written as 0.
int JointType(const vkiElemanTaban* e)
{
  return e->GetBirlesimSekli() ? *e->GetBirlesimSekli() : 0;
}

void WritePoint(QDataStream& s, const double p[3])
{
  s << p[0] << p[1] << p[2];
}

void WriteEnds(QDataStream& s, const vkiElemanTaban* e)
{
  double p[3];
  e->GetBaslangicNoktasi(p);
  WritePoint(s, p);
  e->GetBitisNoktasi(p);
  WritePoint(s, p);
}

// The position of e in the list, or -1 when it is absent; Links reads a stored -1 back as "no
// member".
template <class Liste>
int IndexOf(const Liste& liste, const vkiElemanTaban* e)
{
  const auto it = std::find(liste.begin(), liste.end(), e);
  return it == liste.end() ? -1 : static_cast<int>(it - liste.begin());
}

void WriteMember(QDataStream& s, const ModulBaglantiKodu& kodlar, const vkiElemanZelvorTemel* uye,
  vkiKayitKimlikleri& ids, const QVector<KesitKaydi*>& kutuphane)
{
  const vkiElemanTaban* bas = uye->GetBaslangicUcElemani();
  const vkiElemanTaban* son = uye->GetBitisUcElemani();
  // The flange form needs both ends to be flanges: a member from a flange to any other element is
  // written coded.
  const bool flanslar = IsFlange(bas) && IsFlange(son);
  s << (flanslar ? FlanslarArasi : Kodlu);
  WriteEnds(s, uye);
  if (!flanslar)
  {
    s << kodlar.Code(bas) << kodlar.Code(son);
  }
  // The section entry's id, or 0 when the entry is null or not in the document's library.
  s << ZelvorModuluKaydi::EntryId(FindSectionRecord(kutuphane, uye->GetKesit()), ids, kutuphane);
  WriteZeroExtended(s, JointType(uye));
  WriteZeroExtended(s, uye->GetDurum());
  if (!flanslar)
  {
    // The turn the member is drawn with, also before it was first drawn.
    double donme[3];
    vkiElemanKaydi::GetDrawnRotations(*uye, donme);
    s << donme[1];
  }
}

void WriteAnchor(QDataStream& s, const ModulBaglantiKodu& kodlar, const vkiElemanZelvorAnkraj* ankraj)
{
  const vkiElemanTaban* bas = ankraj->GetBaslangicUcElemani();
  // An anchor on a flange is stored by that flange's midpoint alone; the reader finds the flange
  // again by its rounded midpoint and hangs the anchor on it.
  if (IsFlange(bas))
  {
    s << FlanslarArasi;
    double orta[3];
    static_cast<const vkiElemanZelvorFlans*>(bas)->GetOrtaNokta(orta);
    WritePoint(s, orta);
  }
  else
  {
    // The code comes before the ends, the order Anchor reads them in.
    s << Kodlu << kodlar.Code(bas);
    WriteEnds(s, ankraj);
  }
  WriteZeroExtended(s, JointType(ankraj));
  WriteZeroExtended(s, ankraj->GetDurum());
}

}

void ZelvorModuluKaydi::Write(const ZelvorModulu& m, QDataStream& s, vkiKayitKimlikleri& ids)
{
  const vkiZelvorProjesi& belge = m.Proje();
  const QVector<KesitKaydi*>& kutuphane = belge.Kesitler;
  s << QString::fromLatin1(Tag()) << ids.Kimlik(&m);
  s << m.GetH() << m.GetW() << m.GetG();
  s << EntryId(m.GetSectionRecord(), ids, kutuphane)
    << EntryId(m.GetPlateSectionRecord(), ids, kutuphane);

  const auto& baglanti = m.GetConnectionFlanges();
  // Connection flanges come in fours per level, and the first of each four gives its level's
  // height. For example, 12 flanges give 3 levels, with z taken from flanges 0, 4 and 8; the
  // flanges themselves are rebuilt on reading.
  const int seviyeler = static_cast<int>(baglanti.size() / 4);
  WriteSignExtended(s, seviyeler);
  for (int i = 0; i < seviyeler; ++i)
  {
    s << baglanti[static_cast<size_t>(4 * i)]->GetOrtaKoordinat(2);
  }

  WriteSignExtended(s, static_cast<int>(m.GetOtherFlanges().size()));
  for (const vkiElemanZelvorFlans* f : m.GetOtherFlanges())
  {
    WriteEnds(s, f);
    // The index of the member this flange starts on, in the member list written below; Links
    // resolves it once the members exist.
    WriteSignExtended(s, IndexOf(m.GetMembers(), f->GetBaslangicUcElemani()));
  }

  // The codes are made once from the whole module, so the members and anchors below name elements
  // by the same codes.
  const ModulBaglantiKodu kodlar(m);
  WriteSignExtended(s, static_cast<int>(m.GetMembers().size()));
  for (const vkiElemanZelvorTemel* uye : m.GetMembers())
  {
    WriteMember(s, kodlar, uye, ids, kutuphane);
  }

  WriteSignExtended(s, static_cast<int>(m.GetAnchors().size()));
  for (const vkiElemanZelvorAnkraj* ankraj : m.GetAnchors())
  {
    WriteAnchor(s, kodlar, ankraj);
  }

  // Foot panels are written only as a pair; if either is missing, neither is stored.
  const bool paneller = m.GetFootPanel(0) && m.GetFootPanel(1);
  s << paneller;
  if (paneller)
  {
    WriteEnds(s, m.GetFootPanel(0));
    WriteEnds(s, m.GetFootPanel(1));
  }

  s << (m.GetStairs() != nullptr);
  if (m.GetStairs())
  {
    m.GetStairs()->Save(s, ids);
  }

  // Written as a bool, so any non-zero flag reads back as 1.
  s << (m.GetModulBayragi() != 0);
  s << (m.GetPlateSize() != nullptr);
  if (const double* boyut = m.GetPlateSize())
  {
    // Exactly five plate values, the count Settings reads.
    for (int i = 0; i < 5; ++i)
    {
      s << boyut[i];
    }
  }
  WriteZeroExtended(s, belge.AyakAtimModu);
  // The rules go out as a vector of strings; the reader refuses a count that differs from the
  // member count.
  s << QVector<QString>(m.GetMemberRules().begin(), m.GetMemberRules().end());
  // Two reserved words, which Settings reads and ignores.
  s << qint64(0) << qint64(0);
}

qint64 ZelvorModuluKaydi::EntryId(
  const KesitKaydi* kayit, vkiKayitKimlikleri& ids, const QVector<KesitKaydi*>& kutuphane)
{
  // Only an entry the library lists gets an id; a null or unlisted entry gives 0, which FindEntry
  // reads back as no entry.
  return kayit && kutuphane.contains(const_cast<KesitKaydi*>(kayit)) ? ids.Kimlik(kayit) : 0;
}

ZelvorModuluKaydi::ZelvorModuluKaydi(ZelvorModulu& m)
  : Modul(m)
{
}

bool ZelvorModuluKaydi::ReadHeader(QDataStream& s)
{
  double h = 0;
  double w = 0;
  double g = 0;
  // The two ids are kept in fields for ReadBody, which resolves them against the entry map.
  s >> h >> w >> g >> this->AnaKayit >> this->AyakSacKayit;
  if (!Ok(s))
  {
    return false;
  }
  // Each dimension is checked before any is set, so a refused header leaves the module's H, W and
  // G unchanged; the message names the first one out of range.
  for (const auto& [ad, deger] : { std::pair<const char*, double>{ "H", h }, { "W", w }, { "G", g } })
  {
    if (!DegerSinirlari::Olcu(deger))
    {
      return OkumaGerekcesi::Bozuk(
        s, OkumaGerekcesi::Aralik(QString::fromLatin1(ad), deger, 0, DegerSinirlari::Uzunluk));
    }
  }
  this->Modul.SetH(h);
  this->Modul.SetW(w);
  this->Modul.SetG(g);
  return true;
}

bool ZelvorModuluKaydi::ReadBody(QDataStream& s, const KesitKaydiHaritasi& entries)
{
  KesitKaydi* ana = nullptr;
  KesitKaydi* sac = nullptr;
  // An id of 0 resolves to null and passes; a non-zero id missing from the map fails the read.
  if (!ZelvorModuluOkuyucu::FindEntry(entries, this->AnaKayit, ana) ||
    !ZelvorModuluOkuyucu::FindEntry(entries, this->AyakSacKayit, sac))
  {
    return OkumaGerekcesi::Bozuk(s, QStringLiteral("ana ya da ayak sacı kesiti kesit listesinde yok"));
  }
  this->Modul.SetSectionRecord(ana, true);
  // The plate section is set only when the file names one.
  if (sac)
  {
    this->Modul.SetPlateSectionRecord(sac, true);
  }
  // The budget object stays in scope for every part the reader runs below.
  const OkumaPayi pay(s, DegerSinirlari::EnCokCizimIsi);
  ZelvorModuluOkuyucu r(this->Modul, s, entries);
  // The parts run in this order and stop at the first false. Members need the flanges laid by
  // Levels and OtherFlanges, anchors' codes need the members, Links needs the anchors, Settings
  // compares the rules against the member count, and LinkCounts counts the links once all of them
  // are laid.
  return r.Levels() && r.OtherFlanges() && r.Members() && r.Anchors() && r.Links() &&
    r.FootPanels() && r.Stairs() && r.Settings() && r.LinkCounts();
}
