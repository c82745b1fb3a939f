#include "Eleman/vkiElemanKaydi.h"

#include "Kayit/AkisTamsayilari.h"
#include "Kayit/DegerSinirlari.h"
#include "Eleman/vkiElemanKatiAdimlari.h"
#include "Eleman/vkiElemanTaban.h"
#include "analysis/vkiKayitKimlikleri.h"
#include "analysis/vkiKesit.h"

#include <QDataStream>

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

// A stored count: false for a negative one or a failed stream.
bool ReadCount(QDataStream& s, qint64& count)
{
  s >> count;
  return Ok(s) && count >= 0;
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

// A notch the cut-out can make: ends -1, 0 or 1 after truncation, sizes in range.
bool KertikGecerli(const vkiKertik& k)
{
  return TamKismiArada(k.XTarafi, -1, 1) && TamKismiArada(k.YTarafi, -1, 1) &&
    Sinirli(k.IcYukseklik) && Sinirli(k.UcYukseklik) && Sinirli(k.KertikBoyu) &&
    Sinirli(k.EgimBoyu);
}

bool DelikGecerli(const vkiDelik& h)
{
  return Yon(h.Yon[0]) && Yon(h.Yon[1]) && Yon(h.Yon[2]) && HepsiSinirli(h.Merkez, 3) &&
    Olcu(h.YariCap) && (!h.Derinlik || Sinirli(*h.Derinlik)) &&
    (!h.KenarSayisi || TamKismiArada(*h.KenarSayisi, EnAzKenar, EnCokKenar));
}

// What the solid, the bar model and the loads take from the record: points
// and rotations in range, loading mode 1 or 2, a known joint type, colour
// components within 0 and 1.
bool DegerlerGecerli(double boy, const double points[6][3], int durum, qint64 jointPresent,
  int joint, const double renk[3])
{
  for (int i = 0; i < 6; ++i)
  {
    if (!HepsiSinirli(points[i], 3, i == 5 ? DegerSinirlari::Donme : Uzunluk))
    {
      return false;
    }
  }
  return Sinirli(boy) && (durum == 1 || durum == 2) &&
    (jointPresent == 0 || (joint >= 0 && joint <= 3)) && RenkBileseni(renk[0]) &&
    RenkBileseni(renk[1]) && RenkBileseni(renk[2]);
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
  double donme[3];
  GetDrawnRotations(e, donme);
  for (const double* v :
    { e.Baslangic, e.Bitis, e.OncekiBaslangic, e.OncekiBitis, e.PivotOffset,
      static_cast<const double*>(donme) })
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
  if (!ReadCount(s, count))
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

  std::vector<vkiKertik> notches;
  if (!ReadCount(s, count))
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
  if (!ReadCount(s, names) || (names != 0 && names != count))
  {
    return false;
  }
  for (qint64 i = 0; i < names && Ok(s); ++i)
  {
    ReadOptional(s, notches[static_cast<size_t>(i)].Ad);
  }

  std::vector<vkiDelik> holes;
  if (!ReadCount(s, count))
  {
    return false;
  }
  for (qint64 i = 0; i < count && Ok(s); ++i)
  {
    vkiDelik h;
    ReadHole(s, h);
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
  if (!DegerlerGecerli(boy, points, durum, jointPresent, joint, renk) ||
    !std::all_of(notches.begin(), notches.end(), KertikGecerli) ||
    !std::all_of(holes.begin(), holes.end(), DelikGecerli) ||
    !vkiElemanKatiAdimlari::HolesWithinBounds(holes) || !vkiElemanKatiAdimlari::NotchesWithinBounds(notches))
  {
    s.setStatus(QDataStream::ReadCorruptData);
    return false;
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
