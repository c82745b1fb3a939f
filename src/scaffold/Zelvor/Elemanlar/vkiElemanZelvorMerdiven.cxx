#include "Zelvor/Elemanlar/vkiElemanZelvorMerdiven.h"

#include "Zelvor/Elemanlar/Elemanlar3D/vkiKesitZelvorMerdiven3D.h"
#include "Zelvor/Elemanlar/ZelvorElemanAraclari.h"

#include "analysis/vkiKesit.h"
#include "analysis/vkiMalzeme.h"

#include "Eleman/vkiElemanKatiAdimlari.h"
#include "Kayit/DegerSinirlari.h"
#include "Kayit/KayitEtiketi.h"
#include "Kayit/OkumaGerekcesi.h"

#include <QDataStream>

#include <algorithm>
#include <cmath>
#include <limits>

namespace
{
const int DikdortgenKesit = 1;

/// Area in cm² of a hollow rectangle p0 high and p1 wide with the given wall.
double HollowRectangleArea(double p0, double p1, double wall)
{
  vkiKesit* kesit = vkiKesit::New();
  kesit->SetKesitCinsi(DikdortgenKesit);
  kesit->SetParametre1(p1);
  kesit->SetParametre0(p0);
  kesit->SetEtKalinligi(wall);
  kesit->UpdateOzellikler();
  const double alan = kesit->GetAlan();
  kesit->UnRegister();
  return alan;
}

/// The nine stored sizes in the order of Olculer: sizes in range and a
/// tread count the solid can be built with. The first that is not, named
/// with its value; empty when all are.
QString GecersizOlcu(const double v[9])
{
  using namespace DegerSinirlari;
  for (int i = 0; i < 9; ++i)
  {
    if (i == 6 && !TamKismiArada(v[i], 0, EnCokBasamak))
    {
      return OkumaGerekcesi::Aralik(QStringLiteral("merdiven basamak sayısı"), v[i], 0, EnCokBasamak);
    }
    if (i != 6 && !Sinirli(v[i]))
    {
      return OkumaGerekcesi::Aralik(
        QStringLiteral("merdivenin %1. ölçüsü").arg(i + 1), v[i], -Uzunluk, Uzunluk);
    }
  }
  return QString();
}

/// Skips the class name and id that begin a stored record.
void SkipRecordHeader(QDataStream& stream)
{
  KayitEtiketi sinif;
  qint64 kimlik = 0;
  if (sinif.Read(stream))
  {
    stream >> kimlik;
  }
}
}

template <class Self>
auto vkiElemanZelvorMerdiven::Olculer(Self& self) -> std::array<decltype(&self.BasamakAraligi), 9>
{
  return { &self.BasamakAraligi, &self.BasamakBoyu, &self.BasamakGenisligi, &self.BasamakKalinligi,
    &self.KirisGenisligi, &self.KirisYuksekligi, &self.BasamakSayisi, &self.KirisEtKalinligi,
    &self.BasamakEtKalinligi };
}

int vkiElemanZelvorMerdiven::GetBasamakAdedi() const
{
  // One whole number for solid, length and weight; NaN and negatives are
  // none, and counts beyond an int are held at its largest (which the solid
  // refuses to build).
  if (!(this->BasamakSayisi > 0.0))
  {
    return 0;
  }
  return this->BasamakSayisi < std::numeric_limits<int>::max()
    ? static_cast<int>(std::trunc(this->BasamakSayisi))
    : std::numeric_limits<int>::max();
}

double vkiElemanZelvorMerdiven::GetBoy() const
{
  return (this->BasamakAraligi + this->BasamakGenisligi) * this->GetBasamakAdedi();
}

void vkiElemanZelvorMerdiven::CopyMerdiven(vkiElemanZelvorMerdiven* diger)
{
  if (diger)
  {
    const auto kaynak = Olculer(*diger);
    const auto hedef = Olculer(*this);
    for (size_t i = 0; i < hedef.size(); ++i)
    {
      SetOlcu(*this, *hedef[i], *kaynak[i]);
    }
  }
  CopyOwnerAndBase(*this, diger);
}

void vkiElemanZelvorMerdiven::SetMalzeme(vkiMalzeme* malzeme)
{
  if (!malzeme || malzeme == this->GetMalzeme())
  {
    return;
  }
  if (!this->GetMalzeme())
  {
    vkiMalzeme* kendi = vkiMalzeme::New();
    this->vkiElemanTaban::SetMalzeme(kendi);
    kendi->UnRegister(); // the element holds the only reference
  }
  this->GetMalzeme()->CopyFrom(*malzeme);
}

void vkiElemanZelvorMerdiven::BuildSolid()
{
  auto* merdiven = vkiKesitZelvorMerdiven3D::New();
  merdiven->SetBasamakAraligi(this->BasamakAraligi);
  merdiven->SetBasamakBoyu(this->BasamakBoyu);
  merdiven->SetBasamakGenisligi(this->BasamakGenisligi);
  merdiven->SetBasamakKalinligi(this->BasamakKalinligi);
  merdiven->SetKirisGenisligi(this->KirisGenisligi);
  merdiven->SetKirisYuksekligi(this->KirisYuksekligi);
  merdiven->SetBasamakSayisi(this->GetBasamakAdedi());
  this->SetKesitKatisi(merdiven);
  this->vkiElemanTaban::BuildSolid();
}

double vkiElemanZelvorMerdiven::GetAgirlik() const
{
  const vkiMalzeme* malzeme = this->GetMalzeme();
  if (!malzeme)
  {
    return 0.0;
  }
  const double gamma = malzeme->GetAgirlik(); // t/m³
  // cm² to m², cm to m, t to kg.
  const double kiris = HollowRectangleArea(this->KirisYuksekligi, this->KirisGenisligi,
                         this->KirisEtKalinligi) /
    10000.0 * gamma * this->GetBoy() / 100.0 * 1000.0;
  const double basamak = HollowRectangleArea(this->BasamakGenisligi, this->BasamakKalinligi,
                           this->BasamakEtKalinligi) /
    10000.0 * gamma * this->BasamakBoyu / 100.0 * 1000.0;
  return this->GetBasamakAdedi() * basamak + 2.0 * kiris;
}

vkiKesimGovdesi vkiElemanZelvorMerdiven::GetKesimGovdesi() const
{
  // The cuts are counted on the flight as it was once united whole: 7,660
  // triangles for 200 treads (1,940 for 50) whose checks tested 263 pairs
  // a triangle (74 for 50). Its parts side by side draw 24 + 12 a tread
  // (treads that touch are one box), and a cut does less on them, one
  // operation on the stringers and one on the treads it reaches: the
  // figures of the whole still bound it (KesimSiniri), and a file counted
  // by them opens as before.
  const double basamak = this->GetBasamakAdedi();
  vkiKesimGovdesi govde;
  govde.Ucgenler = 24 + 39 * basamak;
  govde.CiftOrani = 25 + 1.3 * basamak;
  govde.Katmanlar[0] = 2;
  govde.Katmanlar[1] = std::max(1.0, basamak);
  govde.KendiIsi = basamak * DegerSinirlari::IsBasamakInsasi;
  return govde;
}

bool vkiElemanZelvorMerdiven::AppendSolidShapeKey(std::string& key) const
{
  this->AppendBaseSolidShapeKey(key);
  const double olculer[7] = { this->BasamakAraligi, this->BasamakBoyu, this->BasamakGenisligi,
    this->BasamakKalinligi, this->KirisGenisligi, this->KirisYuksekligi,
    static_cast<double>(this->GetBasamakAdedi()) };
  vkiElemanKatiAdimlari::AppendKey(key, olculer, 7);
  return true;
}

void vkiElemanZelvorMerdiven::Save(QDataStream& stream, vkiKayitKimlikleri& kimlikler) const
{
  this->vkiElemanTaban::Save(stream, kimlikler);
  for (const double* v : Olculer(*this))
  {
    stream << *v;
  }
  const vkiMalzeme* malzeme = this->GetMalzeme();
  stream << (malzeme != nullptr);
  if (malzeme)
  {
    malzeme->Save(stream, kimlikler);
  }
}

bool vkiElemanZelvorMerdiven::Load(QDataStream& stream)
{
  if (!this->vkiElemanTaban::Load(stream))
  {
    return false;
  }
  double v[9];
  for (double& d : v)
  {
    stream >> d;
  }
  bool var = false;
  stream >> var;
  vkiMalzeme* malzeme = nullptr;
  if (var && stream.status() == QDataStream::Ok)
  {
    SkipRecordHeader(stream);
    malzeme = vkiMalzeme::New();
    QString neden;
    if (!malzeme->Load(stream, &neden) && !neden.isEmpty())
    {
      OkumaGerekcesi::Reddetti(stream, neden);
    }
  }
  const QString gecersiz = stream.status() == QDataStream::Ok ? GecersizOlcu(v) : QString();
  if (!gecersiz.isEmpty())
  {
    OkumaGerekcesi::Bozuk(stream, gecersiz);
  }
  if (stream.status() != QDataStream::Ok)
  {
    if (malzeme)
    {
      malzeme->UnRegister();
    }
    return false;
  }
  // Like the base record: read values are stored without marking a stamp.
  const auto alanlar = Olculer(*this);
  for (size_t i = 0; i < alanlar.size(); ++i)
  {
    *alanlar[i] = v[i];
  }
  // The material read is the stairs' own; it replaces any it had.
  this->vkiElemanTaban::SetMalzeme(malzeme);
  if (malzeme)
  {
    malzeme->UnRegister();
  }
  return true;
}
