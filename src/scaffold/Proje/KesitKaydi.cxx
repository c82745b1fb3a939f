#include "Proje/KesitKaydi.h"

#include "Kayit/KayitEtiketi.h"
#include "Kayit/OkumaGerekcesi.h"
#include "Proje/vkiGenelNesneler.h"
#include "analysis/vkiKayitKimlikleri.h"
#include "analysis/vkiKesit.h"
#include "analysis/vkiMalzeme.h"

#include <QDataStream>

KesitKaydi::~KesitKaydi()
{
  this->SetKesit(nullptr);
  this->SetMalzeme(nullptr);
}

void KesitKaydi::SetKesit(vkiKesit* kesit)
{
  vkiSetCounted(this->Kesit, kesit);
}

void KesitKaydi::SetMalzeme(vkiMalzeme* malzeme)
{
  vkiSetCounted(this->Malzeme, malzeme);
}

bool KesitKaydi::KullanimiAzalt(KesitKaydi* kayit)
{
  if (!kayit)
  {
    return false;
  }
  --kayit->KullanimSayisi;
  // A listed entry stays whatever its count says: the library shows it and
  // hands it out, so deleting it would leave a dangling pointer there. An
  // entry no library lists goes with its last user.
  if (kayit->KullanimSayisi >= 0 || vkiZelvorProjesi::ListsEntry(kayit))
  {
    return false;
  }
  delete kayit;
  return true;
}

bool KesitKaydi::Write(QDataStream& stream, vkiKayitKimlikleri& ids) const
{
  if (!this->Kesit || !this->Malzeme)
  {
    return false;
  }
  stream << QString::fromLatin1(Tag()) << ids.Kimlik(this) << ids.Kimlik(this->Malzeme);
  stream << this->Renk;
  this->Malzeme->Save(stream, ids);
  this->Kesit->Save(stream, ids);
  return true;
}

namespace
{
// Reads the tag and id before a material's or section's fields: false, the
// stream refused, for any tag but `beklenen`.
bool AltKayit(QDataStream& stream, const char* beklenen, const char* ne)
{
  KayitEtiketi tag;
  qint64 unused = 0;
  if (!tag.Read(stream))
  {
    return false;
  }
  stream >> unused;
  return stream.status() == QDataStream::Ok &&
    (tag.Is(beklenen) ||
      OkumaGerekcesi::Bozuk(stream, QStringLiteral("%1 kaydının etiketi %2 (\"%3\" olmalıdır)")
        .arg(QString::fromUtf8(ne), tag.Tarif(), QLatin1String(beklenen))));
}

// Reads a material's or section's fields; false, the stream refused with
// the reader's reason, when it refuses them.
template <class T>
bool AltAlanlar(QDataStream& stream, T* nesne)
{
  QString neden;
  return nesne->Load(stream, &neden) || (!neden.isEmpty() && OkumaGerekcesi::Reddetti(stream, neden));
}
}

bool KesitKaydi::Read(QDataStream& stream)
{
  qint64 unused = 0;
  QColor renk;
  stream >> unused >> renk;
  if (stream.status() != QDataStream::Ok || !AltKayit(stream, "vkiMalzeme", "malzeme"))
  {
    return false;
  }
  vkiMalzeme* malzeme = vkiMalzeme::New();
  vkiKesit* kesit = vkiKesit::New();
  const bool ok = AltAlanlar(stream, malzeme) && AltKayit(stream, "vkiKesit", "kesit") && AltAlanlar(stream, kesit);
  if (ok)
  {
    this->Renk = renk;
    this->SetMalzeme(malzeme);
    this->SetKesit(kesit);
  }
  malzeme->UnRegister();
  kesit->UnRegister();
  return ok;
}

KesitKaydi* AddSectionRecord(vkiKesit* kesit, vkiMalzeme* malzeme, const QColor& renk)
{
  return AddSectionRecord(gKesitler, kesit, malzeme, renk);
}

KesitKaydi* AddSectionRecord(
  QVector<KesitKaydi*>& kutuphane, vkiKesit* kesit, vkiMalzeme* malzeme, const QColor& renk)
{
  auto* kayit = new KesitKaydi;
  kayit->SetKesit(kesit);
  kayit->SetMalzeme(malzeme);
  kayit->Renk = renk;
  kutuphane.append(kayit);
  return kayit;
}

KesitKaydi* FindSectionRecord(const vkiKesit* kesit)
{
  return FindSectionRecord(gKesitler, kesit);
}

KesitKaydi* FindSectionRecord(const QVector<KesitKaydi*>& kutuphane, const vkiKesit* kesit)
{
  for (KesitKaydi* kayit : kutuphane)
  {
    if (kayit && kayit->GetKesit() == kesit)
    {
      return kayit;
    }
  }
  return nullptr;
}
