#include "Zelvor/Dosya/ModulBloguOkumasi.h"

#include "Kayit/AkisTamsayilari.h"
#include "Proje/KesitKaydi.h"
#include "Zelvor/Dosya/DenetimliOkuma.h"
#include "Zelvor/Modul/VarsayilanKatalog.h"
#include "Zelvor/Modul/ZelvorModulu.h"
#include "Proje/vkiGenelNesneler.h"
#include "analysis/vkiKesit.h"

#include <QDataStream>
#include <QIODevice>

#include <cmath>
#include <memory>

using vkiElemanlarZelvor::ZelvorModulu;

namespace
{
// The program-wide values a module record reads and its reader uses.
struct GenelDegerler
{
  QVector<KesitKaydi*> Kesitler;
  KesitKaydi* Ankraj;
  double Mesafe;
  int AyakAtimModu;

  static GenelDegerler Simdiki()
  {
    return { gKesitler, gAnkrajKesiti, gAnkrajGirmeMesafesi, gAyakAtimModu };
  }
  void Kur() const
  {
    gKesitler = this->Kesitler;
    gAnkrajKesiti = this->Ankraj;
    gAnkrajGirmeMesafesi = this->Mesafe;
    gAyakAtimModu = this->AyakAtimModu;
  }
};

// The flange section follows the main section of the module read.
void SizeFlangeSection(ZelvorModulu& m)
{
  KesitKaydi* ana = m.GetSectionRecord();
  if (ana && ana->GetKesit())
  {
    m.GetFlangeSectionRecord()->GetKesit()->SetYariCap(2.5 * ana->GetKesit()->GetYariCap());
  }
}

QDataStream& Configure(QDataStream& s, const QDataStream& like)
{
  s.setVersion(like.version());
  s.setFloatingPointPrecision(like.floatingPointPrecision());
  return s;
}
}

ModulBloguOkumasi::ModulBloguOkumasi(QDataStream& stream)
  : Stream(stream)
{
}

ModulBloguOkumasi::~ModulBloguOkumasi()
{
  if (!this->Committed)
  {
    qDeleteAll(this->Kayitlar); // never listed, so nobody else holds them
  }
}

bool ModulBloguOkumasi::Read()
{
  qint64 ankraj = 0;
  this->Stream >> this->Mesafe >> ankraj;
  if (!Ok(this->Stream) || !std::isfinite(this->Mesafe) || !this->ReadEntries())
  {
    return Bozuk(this->Stream);
  }
  const auto it = this->Entries.find(static_cast<quint32>(Low32(ankraj)));
  if (ankraj != 0 && it == this->Entries.end())
  {
    return Bozuk(this->Stream); // an anchor entry the file does not define
  }
  this->Ankraj = ankraj != 0 ? it->second : nullptr;
  return this->ReadModule();
}

bool ModulBloguOkumasi::ReadEntries()
{
  // Library entries until the module record; other tags pass as tag and id.
  while (Ok(this->Stream) && !this->Stream.atEnd())
  {
    QString tag;
    qint64 id = 0;
    this->Stream >> tag >> id;
    if (!Ok(this->Stream) || tag == QLatin1String(ZelvorModuluKaydi::Tag()))
    {
      return Ok(this->Stream);
    }
    if (tag != QLatin1String(KesitKaydi::Tag()))
    {
      continue;
    }
    auto kayit = std::make_unique<KesitKaydi>();
    const quint32 anahtar = static_cast<quint32>(Low32(id));
    if (!kayit->Read(this->Stream) || this->Entries.count(anahtar) != 0)
    {
      return false;
    }
    kayit->KullanimiArtir(); // the library's use
    this->Entries[anahtar] = kayit.get();
    this->Kayitlar.append(kayit.release());
  }
  return false; // no module record
}

bool ModulBloguOkumasi::ReadModule()
{
  QIODevice* device = this->Stream.device();
  const qint64 bas = device->pos();
  // The module record is read into a scratch module with what was read in
  // place of the program-wide values its reader uses; they come back after.
  const GenelDegerler eski = GenelDegerler::Simdiki();
  GenelDegerler{ this->Kayitlar, this->Ankraj, this->Mesafe, gAyakAtimModu }.Kur();
  bool ok = false;
  {
    std::unique_ptr<ZelvorModulu> modul(ZelvorModulu::New());
    ZelvorModuluKaydi kayit(*modul);
    ok = kayit.ReadHeader(this->Stream) && kayit.ReadBody(this->Stream, this->Entries);
  }
  eski.Kur();
  if (!ok)
  {
    return false;
  }
  const qint64 son = device->pos();
  device->seek(bas);
  this->ModulKaydi = device->read(son - bas);
  return device->pos() == son;
}

bool ModulBloguOkumasi::Commit()
{
  ZelvorModulu* modul = gModul();
  // The module lets go of its members and section records while the old
  // library still lists their entries, so their uses are counted down.
  modul->Clear();
  modul->Rebuild(false);
  modul->SetSectionRecord(nullptr, true);
  modul->SetPlateSectionRecord(nullptr, true);
  const QVector<KesitKaydi*> eskiler = gKesitler;
  gKesitler = this->Kayitlar;
  gAnkrajGirmeMesafesi = this->Mesafe;
  gAnkrajKesiti = this->Ankraj;
  this->Committed = true;
  for (KesitKaydi* kayit : eskiler)
  {
    // The library's use ends. An entry that a file gave that use is left
    // with no user at 0, which the count rule would keep for ever.
    if (!KesitKaydi::KullanimiAzalt(kayit) && kayit->KullanimSayisi <= 0)
    {
      delete kayit;
    }
  }

  QDataStream s(this->ModulKaydi);
  Configure(s, this->Stream);
  ZelvorModuluKaydi kayit(*modul);
  const bool ok = kayit.ReadHeader(s) && kayit.ReadBody(s, this->Entries);
  SizeFlangeSection(*modul);
  return ok;
}
