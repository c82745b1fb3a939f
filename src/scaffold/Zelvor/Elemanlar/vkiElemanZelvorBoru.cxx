/*
 * Builds a tube member's solid from the section's p0, the member length and two slot values,
 * Kertik1 and Kertik2. Save and Load add those two doubles after the base record. The cut body and
 * the shape key both depend on them. Load checks both values before storing either. Both setters
 * and the copy go through SetOlcu.
 */
#include "Zelvor/Elemanlar/vkiElemanZelvorBoru.h"

#include "Zelvor/Elemanlar/Elemanlar3D/vkiKesitZelvorBoru3D.h"
#include "Zelvor/Elemanlar/ZelvorElemanAraclari.h"

#include "Eleman/vkiElemanKatiAdimlari.h"

#include "analysis/vkiKesit.h"

#include "Kayit/DegerSinirlari.h"
#include "Kayit/OkumaGerekcesi.h"

#include <QDataStream>

vkiElemanZelvorBoru::vkiElemanZelvorBoru()
{
  this->SetMesnetKonisi(true);
}

void vkiElemanZelvorBoru::SetKertik1(double derinlik)
{
  SetOlcu(*this, this->Kertik1, derinlik);
}

void vkiElemanZelvorBoru::SetKertik2(double boy)
{
  SetOlcu(*this, this->Kertik2, boy);
}

void vkiElemanZelvorBoru::CopyBoru(vkiElemanZelvorBoru* diger)
{
  if (diger)
  {
    this->SetKertik1(diger->Kertik1);
    this->SetKertik2(diger->Kertik2);
  }
  // Runs even when diger is null, after the slot values have been copied from a non-null source.
  CopyOwnerAndBase(*this, diger);
}

void vkiElemanZelvorBoru::BuildSolid()
{
  vkiKesit* kesit = this->GetKesit();
  auto* boru = vkiKesitZelvorBoru3D::New();
  // Without a section the tube is built with height 0.
  boru->SetHeight(kesit ? kesit->GetParametre0() : 0.0);
  boru->SetLength(this->GetBoy());
  boru->SetKertik2(this->Kertik2);
  boru->SetKertik1(this->Kertik1);
  this->SetKesitKatisi(boru);
  this->vkiElemanTaban::BuildSolid();
}

void vkiElemanZelvorBoru::Save(QDataStream& stream, vkiKayitKimlikleri& kimlikler) const
{
  this->vkiElemanTaban::Save(stream, kimlikler);
  stream << this->Kertik1 << this->Kertik2;
}

bool vkiElemanZelvorBoru::Load(QDataStream& stream)
{
  if (!this->vkiElemanTaban::Load(stream))
  {
    return false;
  }
  // The values are read into locals, so a rejected record leaves the member's slots as they were.
  double k1 = 0.0;
  double k2 = 0.0;
  stream >> k1 >> k2;
  if (stream.status() != QDataStream::Ok)
  {
    return false;
  }
  // Each value must pass Sinirli; the first that fails is reported with its value and the range
  // ±Uzunluk.
  for (double k : { k1, k2 })
  {
    if (!DegerSinirlari::Sinirli(k))
    {
      return OkumaGerekcesi::Bozuk(stream, OkumaGerekcesi::Aralik(QStringLiteral("boru ucu kertiği"), k,
        -DegerSinirlari::Uzunluk, DegerSinirlari::Uzunluk));
    }
  }
  // Like the base record: no stamp is marked by reading.
  this->Kertik1 = k1;
  this->Kertik2 = k2;
  return true;
}

vkiKesimGovdesi vkiElemanZelvorBoru::GetKesimGovdesi() const
{
  vkiKesimGovdesi govde;
  govde.Ucgenler = BoruUcgenleri;
  // Both values must exceed 0: Kertik1 = 2 with Kertik2 = 0 keeps the plain tube triangles.
  if (this->Kertik1 > 0.0 && this->Kertik2 > 0.0)
  {
    govde.Ucgenler = YarikliBoruUcgenleri;
    govde.KendiIsi = DegerSinirlari::IsYariklar;
  }
  return govde;
}

bool vkiElemanZelvorBoru::AppendSolidShapeKey(std::string& key) const
{
  this->AppendBaseSolidShapeKey(key);
  // Both slot values follow the base key, so changing either one gives a different solid key.
  vkiElemanKatiAdimlari::AppendKey(key, this->Kertik1);
  vkiElemanKatiAdimlari::AppendKey(key, this->Kertik2);
  return true;
}
