/*
 * Builds, re-sections and releases a module's members, anchors and other flanges. Members live in
 * three structures that must stay in step: Uyeler, Kurallar (one rule string per member at the
 * same index) and SayilanUyeler (member to library entry, only for members made with an entry).
 * TakeMember appends to all three and EraseMember removes from all three at one index, so every
 * add and remove goes through them. Each element made rests on its end elements through Bagla and
 * gets its mesh into the module; removal goes through m.Release.
 */
#include "Zelvor/Modul/ZelvorModuluUyeleri.h"

#include "Proje/KesitKaydi.h"
#include "Proje/vkiZelvorProjesi.h"
#include "Zelvor/Elemanlar/vkiElemanZelvorAnkraj.h"
#include "Zelvor/Elemanlar/vkiElemanZelvorFlans.h"
#include "Zelvor/Elemanlar/vkiElemanZelvorTemel.h"
#include "Zelvor/Modul/VarsayilanKatalog.h"
#include "Zelvor/Modul/YerlesimKurallari.h"
#include "Zelvor/Modul/ZelvorModulu.h"
#include "analysis/vkiKesit.h"

#include <algorithm>
#include <utility>
#include <cstring>

namespace vkiElemanlarZelvor
{
namespace
{
// A U section (deck sheet profile) lies turned by a quarter about Y.
const int UKesit = 8;

// -1 when the element or its section is missing, so such an element never counts as a U section.
int KesitCinsi(const vkiElemanTaban* e)
{
  return e && e->GetKesit() ? e->GetKesit()->GetKesitCinsi() : -1;
}

// Linear search comparing as base pointers; returns the first match.
template<class T>
int IndexOf(const std::vector<T*>& list, const vkiElemanTaban* e)
{
  for (size_t i = 0; i < list.size(); ++i)
  {
    if (static_cast<const vkiElemanTaban*>(list[i]) == e)
    {
      return static_cast<int>(i);
    }
  }
  return -1;
}

// Without a library entry the member gets only its join type, end points and a length equal to
// their distance; no section, material or colour.
vkiElemanZelvorTemel* NewMember(
  KesitKaydi* kayit, const double p1[3], const double p2[3], int birlesim)
{
  vkiElemanZelvorTemel* uye = vkiElemanZelvorTemel::New();
  uye->SetBirlesimSekli(birlesim);
  if (kayit)
  {
    uye->SetKesit(kayit->GetKesit());
    uye->SetMalzeme(kayit->GetMalzeme());
    ZelvorModulu::SetRenk(uye, kayit->Renk);
  }
  uye->SetBoy(ZelvorModulu::Uzaklik(p1, p2));
  uye->SetUcNoktalariP(p1, p2);
  return uye;
}
}

// The member's use is counted once, and only when an entry is given; every new member starts with
// the HerYerde rule, appended at the same index as the member.
void ZelvorModuluUyeleri::TakeMember(ZelvorModulu& m, vkiElemanZelvorTemel* uye, KesitKaydi* kayit,
  vkiElemanTaban* bas, vkiElemanTaban* son)
{
  ZelvorModulu::Bagla(uye, bas, son);
  m.AddMesh(uye);
  m.FlushAdds();
  if (kayit)
  {
    kayit->KullanimiArtir();
    m.SayilanUyeler[uye] = kayit;
  }
  m.Uyeler.push_back(uye);
  m.Kurallar.append(YerlesimKuraliAdi(YerlesimKurali::HerYerde));
}

vkiElemanZelvorTemel* ZelvorModuluUyeleri::AddMember(ZelvorModulu& m, KesitKaydi* kayit,
  vkiElemanZelvorFlans* a, vkiElemanZelvorFlans* b, int birlesim)
{
  // A missing flange makes no member and touches no list.
  if (!a || !b)
  {
    return nullptr;
  }
  double pa[3], pb[3];
  a->GetOrtaNokta(pa);
  b->GetOrtaNokta(pb);
  vkiElemanZelvorTemel* uye = NewMember(kayit, pa, pb, birlesim);
  // Matches ApplySectionRecord: a member with a U section carries -90 about Y.
  if (KesitCinsi(uye) == UKesit)
  {
    uye->SetRotationY(-90.0);
  }
  TakeMember(m, uye, kayit, a, b);
  return uye;
}

vkiElemanTaban* ZelvorModuluUyeleri::AddMemberAt(ZelvorModulu& m, KesitKaydi* kayit,
  const double p1[3], const double p2[3], vkiElemanTaban* bas, vkiElemanTaban* son, int birlesim,
  double rotasyonY)
{
  vkiElemanZelvorTemel* uye = NewMember(kayit, p1, p2, birlesim);
  // Zero leaves the element's rotation untouched.
  if (rotasyonY != 0.0)
  {
    uye->SetRotationY(rotasyonY);
  }
  TakeMember(m, uye, kayit, bas, son);
  return uye;
}

int ZelvorModuluUyeleri::MemberIndex(const ZelvorModulu& m, const vkiElemanTaban* eleman)
{
  return eleman ? IndexOf(m.Uyeler, eleman) : -1;
}

// No check on the index and no change to use counts; RemoveMember drops the use before calling
// this.
void ZelvorModuluUyeleri::EraseMember(ZelvorModulu& m, int index)
{
  m.SayilanUyeler.erase(m.Uyeler[index]);
  m.Uyeler.erase(m.Uyeler.begin() + index);
  m.Kurallar.removeAt(index);
}

void ZelvorModuluUyeleri::RemoveMember(ZelvorModulu& m, vkiElemanTaban* eleman)
{
  const int index = MemberIndex(m, eleman);
  if (index < 0)
  {
    return;
  }
  // Looked up before EraseMember, which removes this map entry.
  const auto sayilan = m.SayilanUyeler.find(eleman);
  if (sayilan != m.SayilanUyeler.end())
  {
    // A library entry that is still listed stays, whatever its count says.
    KesitKaydi::KullanimiAzalt(sayilan->second);
  }
  // Taken before EraseMember, which removes it from the list.
  vkiElemanZelvorTemel* uye = m.Uyeler[index];
  EraseMember(m, index);
  m.Release(uye);
}

void ZelvorModuluUyeleri::RemoveAllMembers(ZelvorModulu& m)
{
  // Popping from the back keeps the other members' indices unchanged while the loop runs.
  while (!m.Uyeler.empty())
  {
    m.RemoveMember(m.Uyeler.back());
  }
}

void ZelvorModuluUyeleri::SetMemberRule(
  ZelvorModulu& m, vkiElemanTaban* eleman, const QString& kural)
{
  const int index = MemberIndex(m, eleman);
  if (index >= 0)
  {
    m.Kurallar[index] = kural;
  }
}

QString ZelvorModuluUyeleri::GetMemberRule(const ZelvorModulu& m, vkiElemanTaban* eleman)
{
  const int index = MemberIndex(m, eleman);
  return index >= 0 ? m.Kurallar.at(index) : QString();
}

void ZelvorModuluUyeleri::SetMemberRules(ZelvorModulu& m, const QStringList& kurallar)
{
  // Only the overlap is copied: 3 rules for 5 members replace the first 3 and leave the last 2;
  // extra rules are ignored.
  const int n = std::min(kurallar.size(), m.Kurallar.size());
  for (int i = 0; i < n; ++i)
  {
    m.Kurallar[i] = kurallar.at(i);
  }
}

void ZelvorModuluUyeleri::ApplySectionRecord(
  ZelvorModulu& m, vkiElemanTaban* eleman, KesitKaydi* kayit)
{
  if (!eleman || !kayit || !kayit->GetKesit())
  {
    return;
  }
  const int eski = KesitCinsi(eleman);
  const int yeni = kayit->GetKesit()->GetKesitCinsi();
  // Entering a U section subtracts 90 and leaving one adds it back, so a member that goes U and
  // back ends at its old rotation; U to U or non-U to non-U (including no section, -1) keeps it.
  if (yeni == UKesit && eski != UKesit)
  {
    eleman->SetRotationY(eleman->GetRotationY() - 90.0);
  }
  else if (eski == UKesit && yeni != UKesit)
  {
    eleman->SetRotationY(eleman->GetRotationY() + 90.0);
  }
  eleman->SetKesit(kayit->GetKesit());
  ZelvorModulu::SetRenk(eleman, kayit->Renk);
  // A counted member's use moves to its new entry.
  const auto sayilan = m.SayilanUyeler.find(eleman);
  // Uncounted members stay uncounted; the new entry gains its use before the old one, returned by
  // exchange, loses one.
  if (sayilan != m.SayilanUyeler.end() && sayilan->second != kayit)
  {
    kayit->KullanimiArtir();
    KesitKaydi::KullanimiAzalt(std::exchange(sayilan->second, kayit));
  }
}

// True when no member's class name equals the flange's; an empty module gives true.
bool ZelvorModuluUyeleri::HasNoFlangeMembers(const ZelvorModulu& m)
{
  return std::none_of(m.Uyeler.begin(), m.Uyeler.end(),
    [](vkiElemanZelvorTemel* uye)
    { return std::string(uye->GetClassName()) == vkiElemanZelvorFlans::StaticClassName(); });
}

vkiElemanZelvorAnkraj* ZelvorModuluUyeleri::AddAnchor(
  ZelvorModulu& m, const double p1[3], const double p2[3], vkiElemanTaban* eleman, int mafsal)
{
  vkiElemanZelvorAnkraj* ankraj = vkiElemanZelvorAnkraj::New();
  ankraj->SetBirlesimSekli(mafsal);
  // The anchor takes its penetration length and, when the project has one, its section from the
  // project; it rests only on the given element, and gets no rule or use count.
  const vkiZelvorProjesi& belge = m.Proje();
  ankraj->SetAnkrajBoyu(belge.AnkrajGirmeMesafesi);
  if (const KesitKaydi* kayit = belge.AnkrajKesiti)
  {
    ankraj->SetKesit(kayit->GetKesit());
    ankraj->SetMalzeme(kayit->GetMalzeme());
    ZelvorModulu::SetRenk(ankraj, kayit->Renk);
  }
  ankraj->SetBoy(ZelvorModulu::Uzaklik(p1, p2));
  ankraj->SetUcNoktalariP(p1, p2);
  ZelvorModulu::Bagla(ankraj, eleman, nullptr);
  m.Ankrajlar.push_back(ankraj);
  m.AddMesh(ankraj);
  return ankraj;
}

vkiElemanZelvorAnkraj* ZelvorModuluUyeleri::AddAnchorOnFlange(
  ZelvorModulu& m, vkiElemanZelvorFlans* flans, int mafsal)
{
  if (!flans)
  {
    return nullptr;
  }
  // The anchor runs along x from the wall to the flange centre: with wall distance 30 and
  // penetration 10 it starts at x = -40 at the centre's y and z. The stored length is then set to
  // 40, not the point distance, which differs when the centre's x is not 0.
  const double boy = m.DuvarUzakligi + m.Proje().AnkrajGirmeMesafesi;
  double orta[3];
  flans->GetOrtaNokta(orta);
  const double duvar[3] = { -boy, orta[1], orta[2] };
  vkiElemanZelvorAnkraj* ankraj = AddAnchor(m, duvar, orta, flans, mafsal);
  ankraj->SetBoy(boy);
  return ankraj;
}

void ZelvorModuluUyeleri::RemoveAnchor(ZelvorModulu& m, vkiElemanTaban* eleman)
{
  ReleaseFrom(m, m.Ankrajlar, eleman);
}

template<class T>
void ZelvorModuluUyeleri::ReleaseFrom(
  ZelvorModulu& m, std::vector<T*>& liste, vkiElemanTaban* eleman)
{
  // A null or unlisted element leaves the list as it is.
  const int index = eleman ? IndexOf(liste, eleman) : -1;
  if (index >= 0)
  {
    T* e = liste[index];
    liste.erase(liste.begin() + index);
    m.Release(e);
  }
}

void ZelvorModuluUyeleri::RemoveAllAnchors(ZelvorModulu& m)
{
  while (!m.Ankrajlar.empty())
  {
    m.RemoveAnchor(m.Ankrajlar.back());
  }
}

void ZelvorModuluUyeleri::AddFlange(ZelvorModulu& m, vkiElemanZelvorFlans* flans)
{
  if (flans)
  {
    m.DigerFlanslar.push_back(flans);
    m.AddMesh(flans);
    m.FlushAdds();
  }
}

void ZelvorModuluUyeleri::RemoveFlange(ZelvorModulu& m, vkiElemanTaban* eleman)
{
  ReleaseFrom(m, m.DigerFlanslar, eleman);
}

void ZelvorModuluUyeleri::RemoveAllFlanges(ZelvorModulu& m)
{
  // Every level goes, also one moved outside 0..H that RemoveConnectionLevel
  // would refuse.
  m.ClearConnectionLevels();
}
}
