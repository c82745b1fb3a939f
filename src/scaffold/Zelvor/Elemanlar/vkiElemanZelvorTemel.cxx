/*
 * Builds, orders and stores a scaffold foot that inherits box, tube and plate parts and picks one
 * of them from its section type and its custom plate size. BuildSolid and GetKesimGovdesi use the
 * same test, so a round section without a custom size gives both a tube solid and a tube cut body.
 * Save writes the base record, a presence flag and five plate values. Load reads them back in that
 * order and overwrites the plate block only after the stream and the value ranges check out.
 */
#include "Zelvor/Elemanlar/vkiElemanZelvorTemel.h"

#include "Zelvor/Elemanlar/ZelvorElemanAraclari.h"

#include "Eleman/vkiElemanKatiAdimlari.h"

#include "toolkit/Core/Grafik/vkfTransform.h"
#include "analysis/vkiKesit.h"

#include "Kayit/DegerSinirlari.h"
#include "Kayit/OkumaGerekcesi.h"

#include <QDataStream>

namespace
{
const int SilindirKesit = 0;
const int DikdortgenKesit = 1;
const int UKesitSac = 8;
}

void vkiElemanZelvorTemel::CopyTemel(vkiElemanZelvorTemel* diger)
{
  if (diger)
  {
    this->SetKertik1(diger->GetKertik1());
    this->SetKertik2(diger->GetKertik2());
  }
  // This call runs whether or not diger is null; only the slot copy above is guarded.
  CopyOwnerAndBase(*this, diger);
}

void vkiElemanZelvorTemel::BuildSolid()
{
  const vkiKesit* kesit = this->GetKesit();
  // With no section the type is -1, which matches neither test below, so the plate solid is built.
  const int cins = kesit ? kesit->GetKesitCinsi() : -1;
  if (cins == DikdortgenKesit && !this->HasCustomSize())
  {
    this->vkiElemanZelvorKutu::BuildSolid();
  }
  else if (cins == SilindirKesit && !this->HasCustomSize())
  {
    this->vkiElemanZelvorBoru::BuildSolid();
  }
  else
  {
    this->vkiElemanZelvorSac::BuildSolid();
  }
}

vkiKesimGovdesi vkiElemanZelvorTemel::GetKesimGovdesi() const
{
  const vkiKesit* kesit = this->GetKesit();
  const bool boru = kesit && kesit->GetKesitCinsi() == SilindirKesit && !this->HasCustomSize();
  return boru ? this->vkiElemanZelvorBoru::GetKesimGovdesi() : this->vkiElemanTaban::GetKesimGovdesi();
}

void vkiElemanZelvorTemel::ApplyTransform()
{
  vkfTransform* t = this->CreateTransformFilter();
  t->RotateFirstOn();
  t->RotateAboutCenterOff();
  this->vkiElemanTaban::ApplyTransform();
}

void vkiElemanZelvorTemel::SetKesit(vkiKesit* kesit)
{
  this->vkiElemanTaban::SetKesit(kesit);
  if (kesit && kesit->GetKesitCinsi() == UKesitSac)
  {
    this->RemoveOzelBoyut();
  }
}

void vkiElemanZelvorTemel::Save(QDataStream& stream, vkiKayitKimlikleri& kimlikler) const
{
  this->vkiElemanTaban::Save(stream, kimlikler);
  const double* ozel = this->GetOzelBoyut();
  // The flag tells Load whether five doubles follow.
  stream << (ozel != nullptr);
  for (int i = 0; ozel && i < 5; ++i)
  {
    stream << ozel[i];
  }
}

bool vkiElemanZelvorTemel::Load(QDataStream& stream)
{
  if (!this->vkiElemanTaban::Load(stream))
  {
    return false;
  }
  bool var = false;
  stream >> var;
  std::array<double, 5> ozel = {};
  for (int i = 0; var && i < 5; ++i)
  {
    stream >> ozel[i];
  }
  // This is checked before the range tests, so a short or damaged record fails before the element
  // is touched.
  if (stream.status() != QDataStream::Ok)
  {
    return false;
  }
  // All five values are tested even when no block was read, and the zero defaults then pass.
  for (double v : ozel)
  {
    if (!DegerSinirlari::Sinirli(v))
    {
      return OkumaGerekcesi::Bozuk(stream, OkumaGerekcesi::Aralik(QStringLiteral("saç ölçüsü"), v,
        -DegerSinirlari::Uzunluk, DegerSinirlari::Uzunluk));
    }
  }
  // A block already present stays when the record has none; no stamp.
  if (var)
  {
    this->OzelBoyutBlogu() = ozel;
  }
  return true;
}

bool vkiElemanZelvorTemel::AppendSolidShapeKey(std::string& key) const
{
  // Box, tube or plate: the section and the custom size decide.
  this->AppendBaseSolidShapeKey(key);
  vkiElemanKatiAdimlari::AppendKey(key, this->GetKertik1());
  vkiElemanKatiAdimlari::AppendKey(key, this->GetKertik2());
  this->AppendOzelBoyutKey(key);
  return true;
}
