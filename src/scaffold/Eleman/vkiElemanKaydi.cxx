#include "Eleman/vkiElemanKaydi.h"

#include "Kayit/AkisTamsayilari.h"
#include "Kayit/DegerSinirlari.h"
#include "Kayit/OkumaGerekcesi.h"
#include "Eleman/vkiElemanKatiAdimlari.h"
#include "Eleman/vkiElemanTaban.h"
#include "analysis/vkiKayitKimlikleri.h"
#include "analysis/vkiKesit.h"

#include <QDataStream>
#include <QString>

#include <algorithm>

namespace
{
void Write3(QDataStream& s, const double v[3])
{
  s << v[0] << v[1] << v[2];
}

void Read3(QDataStream& s, double v[3])
{
  s >> v[0] >> v[1] >> v[2];
}

bool Ok(const QDataStream& s)
{
  return s.status() == QDataStream::Ok;
}

// A stored count: false for a failed stream, or one below 0 or beyond
// `enCok`, refused with the reason made of it.
bool ReadCount(QDataStream& s, qint64& count, qint64 enCok, QString (*neden)(qint64))
{
  s >> count;
  return Ok(s) && ((count >= 0 && count <= enCok) || OkumaGerekcesi::Bozuk(s, neden(count)));
}

template <class T>
void WriteOptional(QDataStream& s, const std::optional<T>& value)
{
  s << value.has_value();
  if (value)
  {
    s << *value;
  }
}

template <class T>
void ReadOptional(QDataStream& s, std::optional<T>& value)
{
  bool present = false;
  s >> present;
  value.reset();
  if (present)
  {
    T v{};
    s >> v;
    value = v;
  }
}

void WriteHole(QDataStream& s, const vkiDelik& h)
{
  for (int d : h.Yon)
  {
    WriteSignExtended(s, d);
  }
  Write3(s, h.Merkez);
  s << h.YariCap;
  WriteOptional(s, h.Eksenler);
  WriteOptional(s, h.Derinlik);
  WriteOptional(s, h.KenarSayisi);
}

void ReadHole(QDataStream& s, vkiDelik& h)
{
  for (int& d : h.Yon)
  {
    ReadLow32(s, d);
  }
  Read3(s, h.Merkez);
  s >> h.YariCap;
  ReadOptional(s, h.Eksenler);
  ReadOptional(s, h.Derinlik);
  ReadOptional(s, h.KenarSayisi);
}

using namespace DegerSinirlari;

bool Yon(int d)
{
  return d >= -1 && d <= 1;
}

// A notch the cut-out can make: ends -1, 0 or 1 after truncation, sizes in
// range. The first value that is not, named with its value; empty when all
// are.
QString GecersizKertik(const vkiKertik& k)
{
  if (!TamKismiArada(k.XTarafi, -1, 1) || !TamKismiArada(k.YTarafi, -1, 1))
  {
    return QStringLiteral("ucu (%1, %2) (-1, 0 ya da 1 olmalıdır)")
      .arg(OkumaGerekcesi::Sayi(k.XTarafi), OkumaGerekcesi::Sayi(k.YTarafi));
  }
  const std::pair<const char*, double> olculer[] = { { "iç yüksekliği", k.IcYukseklik },
    { "uç yüksekliği", k.UcYukseklik }, { "boyu", k.KertikBoyu }, { "eğim boyu", k.EgimBoyu } };
  for (const auto& [ad, deger] : olculer)
  {
    if (!Sinirli(deger))
    {
      return OkumaGerekcesi::Aralik(QString::fromUtf8(ad), deger, -Uzunluk, Uzunluk);
    }
  }
  return QString();
}

// The same for a hole.
QString GecersizDelik(const vkiDelik& h)
{
  if (!Yon(h.Yon[0]) || !Yon(h.Yon[1]) || !Yon(h.Yon[2]))
  {
    return QStringLiteral("yönü (%1, %2, %3) (her biri -1, 0 ya da 1 olmalıdır)")
      .arg(h.Yon[0])
      .arg(h.Yon[1])
      .arg(h.Yon[2]);
  }
  if (!HepsiSinirli(h.Merkez, 3))
  {
    return OkumaGerekcesi::NoktaAraligi(QStringLiteral("merkezi"), h.Merkez, Uzunluk);
  }
  if (!Olcu(h.YariCap))
  {
    return OkumaGerekcesi::Aralik(QStringLiteral("yarıçapı"), h.YariCap, 0, Uzunluk);
  }
  if (h.Derinlik && !Sinirli(*h.Derinlik))
  {
    return OkumaGerekcesi::Aralik(QStringLiteral("derinliği"), *h.Derinlik, -Uzunluk, Uzunluk);
  }
  if (h.KenarSayisi && !TamKismiArada(*h.KenarSayisi, EnAzKenar, EnCokKenar))
  {
    return OkumaGerekcesi::Aralik(QStringLiteral("kenar sayısı"), *h.KenarSayisi, EnAzKenar, EnCokKenar);
  }
  return QString();
}

// What the solid, the bar model and the loads take from the record: points
// and rotations in range, loading mode 1 or 2, a known joint type, colour
// components within 0 and 1. The first value that is not, named with its
// value; empty when all are.
QString GecersizDeger(double boy, const double points[6][3], int durum, qint64 jointPresent,
  int joint, const double renk[3])
{
  static const char* const adlar[6] = { "başlangıç noktası", "bitiş noktası",
    "önceki başlangıç noktası", "önceki bitiş noktası", "dönme merkezi kayması", "dönme açıları" };
  for (int i = 0; i < 6; ++i)
  {
    if (!HepsiSinirli(points[i], 3, i == 5 ? DegerSinirlari::Donme : Uzunluk))
    {
      return OkumaGerekcesi::NoktaAraligi(
        QString::fromUtf8(adlar[i]), points[i], i == 5 ? DegerSinirlari::Donme : Uzunluk);
    }
  }
  if (!Sinirli(boy))
  {
    return OkumaGerekcesi::Aralik(QStringLiteral("boy"), boy, -Uzunluk, Uzunluk);
  }
  if (durum != 1 && durum != 2)
  {
    return QStringLiteral("yükleme modu %1 (1 ya da 2 olmalıdır)").arg(durum);
  }
  if (jointPresent != 0 && (joint < 0 || joint > 3))
  {
    return QStringLiteral("birleşim şekli %1 (0 ile 3 arasında olmalıdır)").arg(joint);
  }
  if (!RenkBileseni(renk[0]) || !RenkBileseni(renk[1]) || !RenkBileseni(renk[2]))
  {
    return OkumaGerekcesi::Nokta(QStringLiteral("renk"), renk) +
      QStringLiteral(" (her biri 0 ile 1 arasında olmalıdır)");
  }
  return QString();
}

QString TooManyNotches(qint64 n)
{
  return QStringLiteral("%1 kertik (en çok %2 olabilir)").arg(n).arg(EnCokKertik);
}

QString TooManyHoles(qint64 n)
{
  return QStringLiteral("%1 delik (en çok %2 delik, %3 kenar olabilir)").arg(n).arg(EnCokDelik).arg(EnCokDelikKenari);
}

// The first notch or hole the cut-outs cannot make, or too many notches,
// holes or sides; empty when all can be made.
QString GecersizKesim(const std::vector<vkiKertik>& notches, const std::vector<vkiDelik>& holes)
{
  for (size_t i = 0; i < notches.size(); ++i)
  {
    const QString neden = GecersizKertik(notches[i]);
    if (!neden.isEmpty())
    {
      return QStringLiteral("%1. kertiğin %2").arg(i + 1).arg(neden);
    }
  }
  for (size_t i = 0; i < holes.size(); ++i)
  {
    const QString neden = GecersizDelik(holes[i]);
    if (!neden.isEmpty())
    {
      return QStringLiteral("%1. deliğin %2").arg(i + 1).arg(neden);
    }
  }
  if (!vkiElemanKatiAdimlari::NotchesWithinBounds(notches))
  {
    return TooManyNotches(static_cast<qint64>(notches.size()));
  }
  if (!vkiElemanKatiAdimlari::HolesWithinBounds(holes))
  {
    return QStringLiteral("%1 delik, %2 kenar (en çok %3 delik, %4 kenar olabilir)")
      .arg(holes.size())
      .arg(vkiElemanKatiAdimlari::HoleSideCount(holes))
      .arg(EnCokDelik)
      .arg(EnCokDelikKenari);
  }
  return QString();
}
}

void vkiElemanKaydi::GetDrawnRotations(const vkiElemanTaban& e, double donme[3])
{
  // A rebuild starts from the generated pose: then only the pending turns
  // count. An element never drawn (a copy placed and saved at once) has its
  // turns pending only; writing the applied ones alone would lose them.
  const vtkMTimeType built = e.InsaZamani.GetMTime();
  const bool rebuild =
    e.ModelZamani.GetMTime() >= built || (e.Kesit && e.Kesit->GetModifiedTime() >= built);
  for (int i = 0; i < 3; ++i)
  {
    donme[i] = (rebuild ? 0.0 : e.TotalRotation[i]) + e.Rotation[i];
  }
}

void vkiElemanKaydi::GetWrittenPoints(const vkiElemanTaban& e, double points[6][3])
{
  // Where the solid was last placed from is drawing state, which the next
  // draw changes and a read discards (the solid is built anew): the record
  // names the ends there, so that the same element writes the same bytes
  // drawn or not, and a project opened writes the bytes it was read from.
  double donme[3];
  GetDrawnRotations(e, donme);
  const double* fields[6] = { e.Baslangic, e.Bitis, e.Baslangic, e.Bitis, e.PivotOffset, donme };
  for (int i = 0; i < 6; ++i)
  {
    std::copy(fields[i], fields[i] + 3, points[i]);
  }
}

QString vkiElemanKaydi::Gecersiz(const vkiElemanTaban& e)
{
  double points[6][3];
  GetWrittenPoints(e, points);
  QString neden = GecersizDeger(e.Boy, points, e.Durum, e.BirlesimSekli ? 1 : 0,
    e.BirlesimSekli ? *e.BirlesimSekli : 0, e.GetColor());
  if (neden.isEmpty())
  {
    neden = GecersizKesim(e.Kertikler ? *e.Kertikler : std::vector<vkiKertik>(),
      e.Delikler ? *e.Delikler : std::vector<vkiDelik>());
  }
  return neden;
}

void vkiElemanKaydi::Write(const vkiElemanTaban& e, QDataStream& s, vkiKayitKimlikleri& ids)
{
  s << QString::fromLatin1(e.GetClassName());
  s << ids.Kimlik(&e) << ids.Kimlik(e.BaslangicUcu) << ids.Kimlik(e.BitisUcu);
  s << static_cast<qint64>(e.Bagli.size());
  for (const vkiElemanTaban* c : e.Bagli)
  {
    s << ids.Kimlik(c);
  }
  s << e.Boy << ids.Kimlik(e.Malzeme) << ids.Kimlik(e.Kesit);
  double points[6][3];
  GetWrittenPoints(e, points);
  for (const double* v : points)
  {
    Write3(s, v);
  }
  WriteZeroExtended(s, e.Durum);
  s << static_cast<qint64>(e.BirlesimSekli ? 1 : 0);
  if (e.BirlesimSekli)
  {
    WriteZeroExtended(s, *e.BirlesimSekli);
  }
  const std::vector<vkiKertik> noNotches;
  const std::vector<vkiKertik>& notches = e.Kertikler ? *e.Kertikler : noNotches;
  s << static_cast<qint64>(notches.size());
  for (const vkiKertik& k : notches)
  {
    s << k.XTarafi << k.YTarafi << k.IcYukseklik << k.UcYukseklik << k.KertikBoyu << k.EgimBoyu;
  }
  s << static_cast<qint64>(notches.size()); // one name, present or not, per notch
  for (const vkiKertik& k : notches)
  {
    WriteOptional(s, k.Ad);
  }
  const std::vector<vkiDelik> noHoles;
  const std::vector<vkiDelik>& holes = e.Delikler ? *e.Delikler : noHoles;
  s << static_cast<qint64>(holes.size());
  for (const vkiDelik& h : holes)
  {
    WriteHole(s, h);
  }
  Write3(s, e.GetColor());
  s << e.MesnetKonisi;
}

bool vkiElemanKaydi::Read(vkiElemanTaban& e, QDataStream& s)
{
  // Everything goes into locals first: a failed read leaves e untouched.
  auto links = std::make_unique<vkiElemanTaban::BekleyenKimlikler>();
  qint64 count = 0;
  s >> links->Baslangic >> links->Bitis;
  s >> count;
  if (!Ok(s) || !OkumaGerekcesi::SayiIcinde(s, "bağ sayısı", count, EnCokBag))
  {
    return false;
  }
  for (qint64 i = 0; i < count && Ok(s); ++i)
  {
    qint64 id = 0;
    s >> id;
    links->Bagli.push_back(id);
  }
  double boy = 0;
  qint64 malzeme = 0;
  qint64 kesit = 0;
  s >> boy >> malzeme >> kesit;
  double points[6][3];
  for (double* v : points)
  {
    Read3(s, v);
  }
  int durum = 1;
  ReadLow32(s, durum);
  qint64 jointPresent = 0;
  s >> jointPresent;
  int joint = 0;
  if (jointPresent != 0)
  {
    ReadLow32(s, joint);
  }

  // A list beyond its bound is refused at its count, before its records.
  std::vector<vkiKertik> notches;
  if (!ReadCount(s, count, EnCokKertik, &TooManyNotches))
  {
    return false;
  }
  for (qint64 i = 0; i < count && Ok(s); ++i)
  {
    vkiKertik k;
    s >> k.XTarafi >> k.YTarafi >> k.IcYukseklik >> k.UcYukseklik >> k.KertikBoyu >> k.EgimBoyu;
    notches.push_back(k);
  }
  qint64 names = 0;
  // The names run parallel to the notches: all of them, or none at all.
  s >> names;
  if (!Ok(s))
  {
    return false;
  }
  if (names != 0 && names != count)
  {
    return OkumaGerekcesi::Bozuk(s, QStringLiteral("%1 kertiğe %2 kertik adı (0 ya da %1 olmalıdır)")
      .arg(count)
      .arg(names));
  }
  for (qint64 i = 0; i < names && Ok(s); ++i)
  {
    std::optional<QString>& ad = notches[static_cast<size_t>(i)].Ad;
    ReadOptional(s, ad);
    if (Ok(s) && ad && !OkumaGerekcesi::MetinIcinde(s, "kertik adı", *ad))
    {
      return false;
    }
  }

  std::vector<vkiDelik> holes;
  if (!ReadCount(s, count, EnCokDelik, &TooManyHoles))
  {
    return false;
  }
  for (qint64 i = 0; i < count && Ok(s); ++i)
  {
    vkiDelik h;
    ReadHole(s, h);
    if (Ok(s) && h.Eksenler && !OkumaGerekcesi::MetinIcinde(s, "delik eksenleri", *h.Eksenler))
    {
      return false;
    }
    holes.push_back(h);
  }
  double renk[3];
  Read3(s, renk);
  bool kon = false;
  s >> kon;
  if (!Ok(s))
  {
    return false;
  }
  QString gecersiz = GecersizDeger(boy, points, durum, jointPresent, joint, renk);
  if (gecersiz.isEmpty())
  {
    gecersiz = GecersizKesim(notches, holes);
  }
  if (!gecersiz.isEmpty())
  {
    return OkumaGerekcesi::Bozuk(s, gecersiz);
  }

  e.BekleyenBaglar = std::move(links);
  e.Boy = boy;
  e.KayitliMalzeme = malzeme;
  e.KayitliKesit = kesit;
  double* fields[6] = { e.Baslangic, e.Bitis, e.OncekiBaslangic, e.OncekiBitis, e.PivotOffset,
    e.Rotation };
  for (int i = 0; i < 6; ++i)
  {
    std::copy(points[i], points[i] + 3, fields[i]);
  }
  e.Durum = durum;
  if (jointPresent != 0)
  {
    e.BirlesimSekli = joint;
  }
  if (!notches.empty())
  {
    e.Kertikler = std::move(notches);
  }
  if (!holes.empty())
  {
    e.Delikler = std::move(holes);
  }
  e.Solid->GetColorRecord().SetColorP(renk);
  e.MesnetKonisi = kon;
  return true;
}
