/*
 * Reads a module record's body into a module in a fixed order: level heights, other flanges,
 * members, anchors, their links, foot panels, stairs, settings, and then a check of link counts.
 * Members and anchors that stand on flanges are matched through a map of flanges keyed by
 * midpoints rounded to whole centimetres. Coded members are added unlinked, and their codes wait
 * in Coded until Links, when every element a code may name exists. Other flanges keep their
 * member's index in FlangeMembers for the same reason. Any failure marks the stream corrupt and
 * returns false, leaving the module partly read.
 */
#include "Zelvor/Dosya/ZelvorModuluOkuyucu.h"

#include "Kayit/AkisTamsayilari.h"
#include "Kayit/DegerSinirlari.h"
#include "Kayit/KayitEtiketi.h"
#include "Kayit/OkumaGerekcesi.h"
#include "Kayit/OkumaPayi.h"
#include "Proje/KesitKaydi.h"
#include "Zelvor/Dosya/DenetimliOkuma.h"
#include "Zelvor/Dosya/ModulBaglantiKodu.h"
#include "Zelvor/Elemanlar/vkiElemanZelvorAnkraj.h"
#include "Zelvor/Elemanlar/vkiElemanZelvorFlans.h"
#include "Zelvor/Elemanlar/vkiElemanZelvorMerdiven.h"
#include "Zelvor/Elemanlar/vkiElemanZelvorTemel.h"
#include "Zelvor/Modul/ZelvorModulu.h"
#include "Proje/vkiZelvorProjesi.h"
#include "Eleman/vkiElemanKimlikHaritasi.h"

#include <QDataStream>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

using vkiElemanlarZelvor::ZelvorModulu;

namespace
{
const qint64 Kodlu = ZelvorModuluKaydi::Kodlu;
const qint64 FlanslarArasi = ZelvorModuluKaydi::FlanslarArasi;

// Smallest record sizes on the stream, for bounding counts.
const qint64 DoubleBytes = 8;
// Two points and the member index.
const qint64 OtherFlangeBytes = 7 * 8;
const qint64 MemberBytes = 10 * 8;
const qint64 AnchorBytes = 6 * 8;

using G = OkumaGerekcesi;

// A point in range; one out of range is named with its values.
bool ReadPoint(QDataStream& s, double p[3], const char* ad)
{
  s >> p[0] >> p[1] >> p[2];
  // A point whose read failed returns false without a range message; a point read with any
  // coordinate out of range is refused, naming ad and all three values.
  return Ok(s) &&
    (DegerSinirlari::HepsiSinirli(p, 3) ||
      G::Bozuk(s, G::NoktaAraligi(QString::fromUtf8(ad), p, DegerSinirlari::Uzunluk)));
}

// Loading mode: 1 all loads, 2 dead load only.
bool Durum(int durum)
{
  return durum == 1 || durum == 2;
}

// A point rounded to whole centimetres, halves away from zero: two points
// are one when their rounded coordinates agree.
std::array<double, 3> Yuvarla(const double p[3])
{
  // std::round takes halves away from zero: 12.5 gives 13, -12.5 gives -13 and 12.49 gives 12. So
  // 99.6 and 100.4 count as one point, while 100.4 and 100.5 do not.
  return { std::round(p[0]), std::round(p[1]), std::round(p[2]) };
}

bool CompareRoundedPoints(const double a[3], const double b[3])
{
  return Yuvarla(a) == Yuvarla(b);
}

// A member's or anchor's record form: on points with coded links, or
// between flanges.
bool Bicim(QDataStream& s, qint64 variant)
{
  // Any value other than 0 or 1 is refused, naming the value read.
  return variant == Kodlu || variant == FlanslarArasi ||
    G::Bozuk(s, QStringLiteral("kayıt biçimi %1 (%2 ya da %3 olmalıdır)").arg(variant).arg(Kodlu).arg(FlanslarArasi));
}

bool ReadEntry(QDataStream& s, const KesitKaydiHaritasi& entries, KesitKaydi*& kayit)
{
  qint64 id = 0;
  s >> id;
  // Cleared first, so a failed read leaves kayit null.
  kayit = nullptr;
  return Ok(s) &&
    (ZelvorModuluOkuyucu::FindEntry(entries, id, kayit) ||
      G::Bozuk(s, QStringLiteral("kesiti kesit listesinde yok")));
}

}

ZelvorModuluOkuyucu::ZelvorModuluOkuyucu(
  ZelvorModulu& m, QDataStream& s, const KesitKaydiHaritasi& entries)
  : M(m)
  , S(s)
  , Entries(entries)
{
}

ZelvorModuluOkuyucu::~ZelvorModuluOkuyucu() = default;

bool ZelvorModuluOkuyucu::FindEntry(const KesitKaydiHaritasi& entries, qint64 id, KesitKaydi*& kayit)
{
  kayit = nullptr;
  // Id 0 means no entry and is accepted with null.
  if (id == 0)
  {
    return true;
  }
  // Only the low 32 bits are looked up, as the map is keyed; a key mapped to null counts as
  // missing.
  const auto it = entries.find(static_cast<quint32>(Low32(id)));
  kayit = it == entries.end() ? nullptr : it->second;
  return kayit != nullptr;
}

bool ZelvorModuluOkuyucu::Levels()
{
  // Feet and connection levels are rebuilt from the H, W and G read in the header before the
  // stored levels are added.
  this->M.UpdateFeet();
  this->M.UpdateConnectionLevels();
  qint64 n = 0;
  // Each level is one double, so the count is bounded by 8 bytes per level as well as by
  // EnCokSeviye.
  if (!ReadCount(this->S, "bağlantı seviyesi sayısı", DoubleBytes, DegerSinirlari::EnCokSeviye, n))
  {
    return false;
  }
  const double h = this->M.GetH();
  double enYuksek = h;
  std::vector<double> zler;
  zler.reserve(static_cast<size_t>(n));
  for (qint64 i = 0; i < n; ++i)
  {
    double z = 0;
    this->S >> z;
    if (!Ok(this->S))
    {
      return false;
    }
    if (!DegerSinirlari::Olcu(z))
    {
      return G::Bozuk(this->S, G::Aralik(QStringLiteral("bağlantı seviyesi"), z, 0, DegerSinirlari::Uzunluk));
    }
    zler.push_back(z);
    enYuksek = std::max(enYuksek, z);
  }
  // A level can stand above H when the height was lowered after it was
  // made; it is restored as written.
  this->M.SetH(enYuksek);
  // With H at 300 and levels at 100 and 350, H is 350 while the levels are added and 300 again
  // afterwards; the result of the add outlives the restore.
  const bool eklendi = this->M.AddConnectionLevels(zler);
  this->M.SetH(h);
  return eklendi || G::Bozuk(this->S, QStringLiteral("bağlantı seviyeleri bir araya gelemiyor"));
}

bool ZelvorModuluOkuyucu::OtherFlanges()
{
  qint64 n = 0;
  // The count is bounded by the bytes left and by EnCokEleman, then passed to OkumaPayi::Harca at
  // IsEleman per flange.
  if (!ReadCount(this->S, "diğer flanş sayısı", OtherFlangeBytes, DegerSinirlari::EnCokEleman, n) ||
    !OkumaPayi::Harca(this->S, "diğer flanş sayısı", n, DegerSinirlari::IsEleman))
  {
    return false;
  }
  // Every other flange takes the module's flange section and colour; the file stores only its
  // ends.
  KesitKaydi* kayit = this->M.GetFlangeSectionRecord();
  for (qint64 i = 0; i < n; ++i)
  {
    double bas[3];
    double son[3];
    qint64 uye = -1;
    if (!ReadPoint(this->S, bas, "flanşın başlangıç noktası") ||
      !ReadPoint(this->S, son, "flanşın bitiş noktası"))
    {
      // A point failure is named with the flange's place, counting from 1.
      return G::BozukYer(this->S, QStringLiteral("%1. diğer flanş").arg(i + 1));
    }
    // The member index cannot be checked yet because members come later; Links checks it, and only
    // the final Ok checks its read.
    this->S >> uye;
    vkiElemanZelvorFlans* flans = vkiElemanZelvorFlans::New();
    flans->SetKesit(kayit->GetKesit());
    ZelvorModulu::SetRenk(flans, kayit->Renk);
    flans->SetUclar(bas, son);
    this->M.AddFlange(flans);
    // FlangeMembers keeps the file's order; Links pairs its i-th index with the module's i-th
    // other flange.
    this->FlangeMembers.push_back(uye);
  }
  return Ok(this->S);
}

bool ZelvorModuluOkuyucu::Members()
{
  // The flanges are all there: members and anchors find them by midpoint,
  // a connection flange before an other flange at the same point.
  for (const auto* liste : { &this->M.GetConnectionFlanges(), &this->M.GetOtherFlanges() })
  {
    for (vkiElemanZelvorFlans* f : *liste)
    {
      double orta[3];
      f->GetOrtaNokta(orta);
      // emplace keeps the first flange at a point. Since connection flanges go in first, a
      // connection flange wins over an other flange with the same rounded midpoint.
      this->Flanslar.emplace(Yuvarla(orta), f);
    }
  }
  return this->ReadEach(MemberBytes, &ZelvorModuluOkuyucu::Member, "üye");
}

vkiElemanZelvorFlans* ZelvorModuluOkuyucu::FlangeAt(const double p[3]) const
{
  // Null when no flange has this rounded midpoint.
  const auto it = this->Flanslar.find(Yuvarla(p));
  return it == this->Flanslar.end() ? nullptr : it->second;
}

bool ZelvorModuluOkuyucu::ReadEach(
  qint64 minBytesEach, bool (ZelvorModuluOkuyucu::*one)(), const char* ne)
{
  qint64 n = 0;
  // ne names the count and, together with the record's place, a failing record, as in "3. üye".
  const std::string alan = std::string(ne) + " sayısı";
  if (!ReadCount(this->S, alan.c_str(), minBytesEach, DegerSinirlari::EnCokEleman, n) ||
    !OkumaPayi::Harca(this->S, alan.c_str(), n, DegerSinirlari::IsEleman))
  {
    return false;
  }
  for (qint64 i = 0; i < n; ++i)
  {
    // The first record that fails stops the loop.
    if (!(this->*one)())
    {
      return G::BozukYer(this->S, QStringLiteral("%1. %2").arg(i + 1).arg(QString::fromUtf8(ne)));
    }
  }
  return true;
}

bool ZelvorModuluOkuyucu::Member()
{
  qint64 variant = -1;
  double bas[3];
  double son[3];
  KodluUye kodlu{ nullptr, QString(), QString() };
  this->S >> variant;
  if (!Ok(this->S) || !Bicim(this->S, variant) || !ReadPoint(this->S, bas, "başlangıç noktası") ||
    !ReadPoint(this->S, son, "bitiş noktası"))
  {
    return false;
  }
  if (variant == Kodlu)
  {
    // A coded member carries the codes of its two end elements as text, which Links resolves.
    this->S >> kodlu.Bas >> kodlu.Son;
  }
  KesitKaydi* kayit = nullptr;
  int birlesim = 0;
  int durum = 1;
  if (!ReadEntry(this->S, this->Entries, kayit))
  {
    return false;
  }
  ReadLow32(this->S, birlesim);
  ReadLow32(this->S, durum);
  // The joint type must be 0 to 3 and the loading mode 1 or 2; the refusal names both values.
  if (birlesim < 0 || birlesim > 3 || !Durum(durum))
  {
    return G::Bozuk(this->S, QStringLiteral("birleşim şekli %1, yükleme modu %2").arg(birlesim).arg(durum));
  }
  if (variant == FlanslarArasi)
  {
    // A member between flanges stands on two rebuilt flanges; one that
    // matches none is a damaged record, not a member to drop.
    vkiElemanZelvorFlans* a = this->FlangeAt(bas);
    vkiElemanZelvorFlans* b = this->FlangeAt(son);
    // The member is added only when both ends match flanges and the stream is still good.
    vkiElemanTaban* uye = a && b && Ok(this->S) ? this->M.AddMember(kayit, a, b, birlesim) : nullptr;
    if (uye)
    {
      uye->SetDurum(durum);
    }
    return uye != nullptr ||
      G::Bozuk(this->S, G::Nokta(QStringLiteral("flanşı olmayan uç"), a ? son : bas));
  }
  double donme = 0;
  this->S >> donme;
  if (!Ok(this->S))
  {
    return false;
  }
  // A rotation outside ±DegerSinirlari::Donme is refused.
  if (!DegerSinirlari::Sinirli(donme, DegerSinirlari::Donme))
  {
    return G::Bozuk(this->S, G::Aralik(QStringLiteral("dönme açısı"), donme, -DegerSinirlari::Donme,
      DegerSinirlari::Donme));
  }
  // Added with null end elements, because the codes may name anchors not yet read; linking waits
  // for Links.
  kodlu.Uye = this->M.AddMemberAt(kayit, bas, son, nullptr, nullptr, birlesim, donme);
  kodlu.Uye->SetDurum(durum);
  this->Coded.push_back(kodlu);
  return true;
}

bool ZelvorModuluOkuyucu::Anchors()
{
  // The codes are made from the module as it stands after the members, so an anchor's code can
  // name any element read so far.
  this->Kodlar = std::make_unique<ModulBaglantiKodu>(this->M);
  return this->ReadEach(AnchorBytes, &ZelvorModuluOkuyucu::Anchor, "ankraj");
}

bool ZelvorModuluOkuyucu::Anchor()
{
  qint64 variant = -1;
  this->S >> variant;
  double bas[3];
  double son[3];
  QString kod;
  vkiElemanTaban* dayanak = nullptr;
  if (!Ok(this->S) || !Bicim(this->S, variant))
  {
    return false;
  }
  if (variant == FlanslarArasi)
  {
    if (!ReadPoint(this->S, bas, "asıldığı flanş"))
    {
      return false;
    }
    // The flange it hangs on: a connection flange, else an other flange.
    dayanak = this->FlangeAt(bas);
  }
  else
  {
    this->S >> kod;
    if (!ReadPoint(this->S, bas, "duvar noktası") || !ReadPoint(this->S, son, "asıldığı nokta"))
    {
      return false;
    }
    if (!this->Kodlar->Find(kod, dayanak, false))
    {
      return G::Bozuk(this->S, QStringLiteral("asıldığı eleman bulunamıyor"));
    }
  }
  int birlesim = 0;
  int durum = 1;
  ReadLow32(this->S, birlesim);
  ReadLow32(this->S, durum);
  if (!Ok(this->S))
  {
    return false;
  }
  // The flange check waits until the joint and mode are read. With no flange the message names the
  // point; with a flange, a bad mode names the mode.
  if (!Durum(durum) || (variant == FlanslarArasi && !dayanak))
  {
    return G::Bozuk(this->S, dayanak ? QStringLiteral("yükleme modu %1").arg(durum)
                                     : G::Nokta(QStringLiteral("flanşı olmayan asılma noktası"), bas));
  }
  // An anchor is added with 0 or 1 only: any non-zero joint type, such as 3, gives 1.
  const int mafsal = birlesim != 0 ? 1 : 0;
  vkiElemanZelvorAnkraj* ankraj = variant == FlanslarArasi
    ? this->M.AddAnchorOnFlange(static_cast<vkiElemanZelvorFlans*>(dayanak), mafsal)
    : this->M.AddAnchor(bas, son, dayanak, mafsal);
  ankraj->SetDurum(durum);
  return true;
}

bool ZelvorModuluOkuyucu::Links()
{
  this->Kodlar = std::make_unique<ModulBaglantiKodu>(this->M); // the anchors are there now
  for (const KodluUye& k : this->Coded)
  {
    vkiElemanTaban* bas = nullptr;
    vkiElemanTaban* son = nullptr;
    // A member whose code resolves to itself is refused like a code that resolves to nothing.
    if (!this->Kodlar->Find(k.Bas, bas) || !this->Kodlar->Find(k.Son, son) || bas == k.Uye ||
      son == k.Uye)
    {
      return G::Bozuk(this->S, G::Nokta(QStringLiteral("bağlandığı elemanlar bulunamayan üye"),
        k.Uye->GetBaslangicNoktasiPtr()));
    }
    ZelvorModulu::Bagla(k.Uye, bas, son);
  }
  const auto& uyeler = this->M.GetMembers();
  const auto& flanslar = this->M.GetOtherFlanges();
  for (size_t i = 0; i < this->FlangeMembers.size(); ++i)
  {
    const qint64 uye = this->FlangeMembers[i];
    // -1 means no member; anything below -1, or at or past the member count, is refused, naming
    // the flange's place.
    if (uye < -1 || uye >= static_cast<qint64>(uyeler.size()))
    {
      return G::Bozuk(this->S, QStringLiteral("%1. diğer flanşın üyesi yok").arg(i + 1));
    }
    if (uye >= 0)
    {
      // The member becomes the flange's start element while its end element is kept, and the
      // member lists the flange among its linked elements.
      flanslar[i]->SetUcElemanlari(uyeler[static_cast<size_t>(uye)], flanslar[i]->GetBitisUcElemani());
      uyeler[static_cast<size_t>(uye)]->AddBagliEleman(flanslar[i]);
    }
  }
  return true;
}

bool ZelvorModuluOkuyucu::LinkCounts()
{
  // This runs after all linking, so the counts include the links made by Links, by the anchors and
  // by the rebuilt flanges.
  for (const vkiElemanTaban* e : this->M.AllElements())
  {
    if (!G::SayiIcinde(this->S, "bağ sayısı", static_cast<qint64>(e->GetBagliElemanlar().size()),
          DegerSinirlari::EnCokBag))
    {
      return false;
    }
  }
  return true;
}

bool ZelvorModuluOkuyucu::FootPanels()
{
  bool var = false;
  this->S >> var;
  if (!var)
  {
    // With no panels, only the flag's read is checked.
    return Ok(this->S);
  }
  vkiElemanTaban* paneller[2] = { nullptr, nullptr };
  for (vkiElemanTaban*& panel : paneller)
  {
    double bas[3];
    double son[3];
    if (!ReadPoint(this->S, bas, "ayak panelinin başlangıç noktası") ||
      !ReadPoint(this->S, son, "ayak panelinin bitiş noktası"))
    {
      return false;
    }
    // The first member whose rounded ends match the panel's, in either direction, becomes the
    // panel.
    for (vkiElemanZelvorTemel* uye : this->M.GetMembers())
    {
      double ub[3];
      double us[3];
      uye->GetBaslangicNoktasi(ub);
      uye->GetBitisNoktasi(us);
      if ((CompareRoundedPoints(ub, bas) && CompareRoundedPoints(us, son)) ||
        (CompareRoundedPoints(ub, son) && CompareRoundedPoints(us, bas)))
      {
        panel = uye;
        break;
      }
    }
    if (!panel)
    {
      // A panel with no matching member fails the read, naming its start point.
      return G::Bozuk(this->S, G::Nokta(QStringLiteral("üyesi olmayan ayak paneli"), bas));
    }
  }
  this->M.SetFootPanels(paneller[0], paneller[1]);
  return true;
}

bool ZelvorModuluOkuyucu::Stairs()
{
  bool var = false;
  this->S >> var;
  if (!var)
  {
    return Ok(this->S);
  }
  KayitEtiketi tag;
  qint64 id = 0;
  if (!tag.Read(this->S))
  {
    return false;
  }
  // The stored id is read past; the stairs is not looked up by it.
  this->S >> id;
  if (!Ok(this->S))
  {
    return false;
  }
  // The tag must be the stairs class name; the refusal shows the tag that was read.
  if (!tag.Is(vkiElemanZelvorMerdiven::StaticClassName()))
  {
    return G::Bozuk(this->S, QStringLiteral("merdiven kaydının etiketi %1 (\"%2\" olmalıdır)")
      .arg(tag.Tarif(), QLatin1String(vkiElemanZelvorMerdiven::StaticClassName())));
  }
  // The stairs is created in the module before its load, so a failed load or link leaves it there.
  // With an empty id map, any link its record holds fails to resolve.
  vkiElemanZelvorMerdiven* merdiven = this->M.CreateStairs();
  // The stairs keeps the material its own record carries; it links to no
  // element of the module.
  if (!merdiven->Load(this->S) ||
    (!merdiven->ResolveLinks(vkiElemanKimlikHaritasi()) &&
      !G::Bozuk(this->S, QStringLiteral("bağlı olduğu bir eleman modülde değil"))))
  {
    // A load or link failure is also named as the stairs'.
    return G::BozukYer(this->S, QStringLiteral("merdiven"));
  }
  // Marks the stairs' model time as modified after the load.
  merdiven->GetModelTime().Modified();
  return true;
}

bool ZelvorModuluOkuyucu::Settings()
{
  bool bayrak = false;
  bool ozelBoyut = false;
  this->S >> bayrak >> ozelBoyut;
  // The flag is read as a bool and stored as 1 or 0.
  this->M.SetModulBayragi(bayrak ? 1 : 0);
  if (ozelBoyut)
  {
    double boyut[5];
    for (double& v : boyut)
    {
      // All five values are read before any is checked.
      this->S >> v;
    }
    for (double v : boyut)
    {
      // The range check runs only while the stream is good, so a short record fails as a read
      // error rather than a range error.
      if (Ok(this->S) && !DegerSinirlari::Sinirli(v))
      {
        return G::Bozuk(this->S, G::Aralik(QStringLiteral("ayak sacı ölçüsü"), v,
          -DegerSinirlari::Uzunluk, DegerSinirlari::Uzunluk));
      }
    }
    if (!Ok(this->S))
    {
      return false;
    }
    this->M.SetPlateSize(boyut);
  }
  else
  {
    // When the file stores no size, the plate size is cleared.
    this->M.ClearPlateSize();
  }
  // The foot mode belongs to the project, not the module, though the module record carries it.
  ReadLow32(this->S, this->M.Proje().AyakAtimModu);
  QStringList kurallar;
  if (!ReadStringList(this->S, "yerleşim kuralı sayısı", kurallar))
  {
    return false;
  }
  // One rule per member: 12 members with 11 rules is refused, naming both counts.
  if (kurallar.size() != static_cast<int>(this->M.GetMembers().size()))
  {
    return G::Bozuk(this->S, QStringLiteral("%1 üyeye %2 yerleşim kuralı")
      .arg(this->M.GetMembers().size())
      .arg(kurallar.size()));
  }
  this->M.SetMemberRules(kurallar);
  qint64 reserved[2];
  // Two reserved words, read and ignored; a stream that ends early still fails here.
  this->S >> reserved[0] >> reserved[1];
  return Ok(this->S);
}
