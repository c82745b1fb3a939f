/*
 * Reads a module block into a new document in three steps: the anchor distance and anchor section
 * id, then the section-library records up to the module tag, then the module record. Entries holds
 * the library by the low 32 bits of each id, so the anchor id and the module record can be
 * resolved against it. The document's anchor settings are set only after the library and the
 * anchor id have both passed.
 */
#include "Zelvor/Dosya/ModulBloguOkumasi.h"

#include "Kayit/AkisTamsayilari.h"
#include "Kayit/DegerSinirlari.h"
#include "Kayit/KayitEtiketi.h"
#include "Kayit/OkumaGerekcesi.h"
#include "Proje/KesitKaydi.h"
#include "Proje/vkiZelvorProjesi.h"
#include "Zelvor/Dosya/DenetimliOkuma.h"
#include "Zelvor/Modul/ZelvorModulu.h"
#include "analysis/vkiKesit.h"

#include <QDataStream>

#include <cmath>
#include <memory>

using vkiElemanlarZelvor::ZelvorModulu;

namespace
{
// The flange section follows the main section of the module read.
void SizeFlangeSection(ZelvorModulu& m)
{
  // The flange radius is 2.5 times the main one, so 10 gives 25; with no main record or no main
  // section, the flange section is left as it was.
  KesitKaydi* ana = m.GetSectionRecord();
  if (ana && ana->GetKesit())
  {
    m.GetFlangeSectionRecord()->GetKesit()->SetYariCap(2.5 * ana->GetKesit()->GetYariCap());
  }
}
}

ModulBloguOkumasi::ModulBloguOkumasi(QDataStream& stream, vkiZelvorProjesi& belge)
  : Stream(stream)
  , Belge(belge)
{
}

bool ModulBloguOkumasi::Read()
{
  qint64 ankraj = 0;
  double mesafe = 0.0;
  this->Stream >> mesafe >> ankraj;
  // A NaN or infinite distance is refused; testing Ok first leaves a failed stream to be reported
  // as such below rather than as a bad number.
  if (Ok(this->Stream) && !std::isfinite(mesafe))
  {
    return OkumaGerekcesi::Bozuk(
      this->Stream, QStringLiteral("ankraj girme mesafesi %1").arg(OkumaGerekcesi::Sayi(mesafe)));
  }
  if (!Ok(this->Stream) || !this->ReadEntries())
  {
    return false;
  }
  const auto it = this->Entries.find(static_cast<quint32>(Low32(ankraj)));
  // An anchor id of 0 means no anchor section; any other id must name an entry just read.
  if (ankraj != 0 && it == this->Entries.end())
  {
    return OkumaGerekcesi::Bozuk(this->Stream, QStringLiteral("ankraj kesiti kesit listesinde yok"));
  }
  this->Belge.AnkrajGirmeMesafesi = mesafe;
  this->Belge.AnkrajKesiti = ankraj != 0 ? it->second : nullptr;
  return this->ReadModule();
}

bool ModulBloguOkumasi::ReadEntries()
{
  // Library entries until the module record; other tags pass as tag and id.
  for (qint64 kayitlar = 1; Ok(this->Stream) && !this->Stream.atEnd(); ++kayitlar)
  {
    KayitEtiketi tag;
    qint64 id = 0;
    if (!tag.Read(this->Stream))
    {
      return false;
    }
    this->Stream >> id;
    if (!Ok(this->Stream) || tag.Is(ZelvorModuluKaydi::Tag()))
    {
      return Ok(this->Stream);
    }
    // Every record counts toward the limit, skipped or not, so a long run of unknown tags is
    // refused too.
    if (!OkumaGerekcesi::SayiIcinde(this->Stream, "kesit listesinin kayıt sayısı", kayitlar,
          DegerSinirlari::EnCokKayit))
    {
      return false;
    }
    if (!tag.Is(KesitKaydi::Tag()))
    {
      continue;
    }
    auto kayit = std::make_unique<KesitKaydi>();
    const quint32 anahtar = static_cast<quint32>(Low32(id));
    // Bozuk reports the duplicate and gives false, so the branch is taken and BozukYer adds the
    // record's place; on this path the unique_ptr frees the record.
    if (!kayit->Read(this->Stream) ||
      (this->Entries.count(anahtar) != 0 &&
        !OkumaGerekcesi::Bozuk(this->Stream, QStringLiteral("kimliği başka bir kaydın"))))
    {
      return OkumaGerekcesi::BozukYer(
        this->Stream, QStringLiteral("kesit listesinin %1. kaydı").arg(this->Belge.Kesitler.size() + 1));
    }
    kayit->KullanimiArtir(); // the library's use
    this->Entries[anahtar] = kayit.get();
    this->Belge.Kesitler.append(kayit.release());
  }
  return OkumaGerekcesi::Bozuk(
    this->Stream, QStringLiteral("\"%1\" kaydı yok").arg(QLatin1String(ZelvorModuluKaydi::Tag())));
}

bool ModulBloguOkumasi::ReadModule()
{
  // The document's module, fresh and empty, uses the document's library,
  // anchor settings and foot-plate mode, all read above.
  ZelvorModulu* modul = this->Belge.GetModul();
  ZelvorModuluKaydi kayit(*modul);
  if (!kayit.ReadHeader(this->Stream) || !kayit.ReadBody(this->Stream, this->Entries))
  {
    return OkumaGerekcesi::BozukYer(this->Stream, QStringLiteral("Modül"));
  }
  SizeFlangeSection(*modul);
  return true;
}
