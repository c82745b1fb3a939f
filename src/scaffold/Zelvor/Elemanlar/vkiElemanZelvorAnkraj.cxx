#include "Zelvor/Elemanlar/vkiElemanZelvorAnkraj.h"

#include "Zelvor/Elemanlar/Elemanlar3D/vkiKesitZelvorAnkraj3D.h"
#include "Zelvor/Elemanlar/ZelvorElemanAraclari.h"

#include "Eleman/vkiElemanKatiAdimlari.h"

#include "analysis/vkiKesit.h"

#include "Kayit/DegerSinirlari.h"
#include "Kayit/OkumaGerekcesi.h"

#include <QDataStream>

vkiElemanZelvorAnkraj::vkiElemanZelvorAnkraj()
{
  this->SetBirlesimSekli(1); // "Mafsallı-R3"
}

void vkiElemanZelvorAnkraj::SetAnkrajBoyu(double boy)
{
  SetOlcu(*this, this->AnkrajBoyu, boy);
}

void vkiElemanZelvorAnkraj::CopyAnkraj(vkiElemanZelvorAnkraj* diger)
{
  if (diger)
  {
    this->SetAnkrajBoyu(diger->AnkrajBoyu);
  }
  CopyOwnerAndBase(*this, diger);
}

void vkiElemanZelvorAnkraj::BuildSolid()
{
  const vkiKesit* kesit = this->GetKesit();
  const double r = kesit ? kesit->GetYariCap() : 0.0;
  auto* ankraj = vkiKesitZelvorAnkraj3D::New();
  ankraj->SetPlakaYaricapi(3.5 * r);
  ankraj->SetCubukYaricapi(r);
  ankraj->SetPlakaKalinligi(2.0);
  ankraj->SetCubukBoyu(this->GetBoy());
  ankraj->SetPlakaKonumu(this->AnkrajBoyu);
  this->SetKesitKatisi(ankraj);
  this->vkiElemanTaban::BuildSolid();
}

void vkiElemanZelvorAnkraj::Save(QDataStream& stream, vkiKayitKimlikleri& kimlikler) const
{
  this->vkiElemanTaban::Save(stream, kimlikler);
  stream << this->AnkrajBoyu;
}

bool vkiElemanZelvorAnkraj::Load(QDataStream& stream)
{
  if (!this->vkiElemanTaban::Load(stream))
  {
    return false;
  }
  double boy = 0.0;
  stream >> boy;
  if (stream.status() != QDataStream::Ok)
  {
    return false;
  }
  if (!DegerSinirlari::Sinirli(boy))
  {
    return OkumaGerekcesi::Bozuk(stream, OkumaGerekcesi::Aralik(QStringLiteral("ankraj girme boyu"), boy,
      -DegerSinirlari::Uzunluk, DegerSinirlari::Uzunluk));
  }
  this->AnkrajBoyu = boy; // like the base record: no stamp
  return true;
}

vkiKesimGovdesi vkiElemanZelvorAnkraj::GetKesimGovdesi() const
{
  // The cuts are counted on two cylinders of 25 sides as they were once
  // united, some 430 triangles, with the union's own work. Side by side
  // they draw 192, and a cut works on the rod and the plate in an
  // operation each: the figures of the union still bound it (KesimSiniri),
  // and a file counted by them opens as before.
  vkiKesimGovdesi govde;
  govde.Ucgenler = 450;
  govde.Cizilen = 192;
  govde.KendiIsi = DegerSinirlari::IsAnkraj;
  return govde;
}

bool vkiElemanZelvorAnkraj::AppendSolidShapeKey(std::string& key) const
{
  this->AppendBaseSolidShapeKey(key);
  vkiElemanKatiAdimlari::AppendKey(key, this->AnkrajBoyu);
  return true;
}
