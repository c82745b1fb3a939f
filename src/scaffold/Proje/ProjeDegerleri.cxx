/*
 * Streams the project's values in one fixed field order and checks them on the way in. Write and
 * Read must keep the same sequence, and the wind-transfer style travels apart in a tagged record
 * of its own. Read fills a copy and takes it over only when the stream and every load and factor
 * pass.
 */
#include "Proje/ProjeDegerleri.h"

#include "Kayit/AkisTamsayilari.h"
#include "Kayit/DegerSinirlari.h"
#include "Kayit/OkumaGerekcesi.h"

#include <QDataStream>

#include <utility>

void ProjeDegerleri::Write(QDataStream& stream) const
{
  stream << this->IsinAdi << this->AdaParselNo << this->HareketliYuk
         << this->HareketliYukKatYukleme;
  // Read takes the fields back in exactly this order, so a field added here must be added there at
  // the same place.
  WriteZeroExtended(stream, this->YukSinifi);
  stream << this->ABg << this->ABn << this->Phi << this->KonumKatsayisi << this->CfDik
         << this->CfParalel << this->RuzgarBasinci;
  WriteZeroExtended(stream, this->OrtuModu);
  WriteZeroExtended(stream, this->Yonetmelik);
  WriteZeroExtended(stream, this->YuklenecekKatSayisi);
  stream << this->OtelemeX << this->OtelemeY;
}

void ProjeDegerleri::WriteTutturma(QDataStream& stream) const
{
  // Style 0 writes nothing, so such a file matches one written before the record existed.
  if (this->OrtuTutturmaStili != 0)
  {
    stream << QString::fromLatin1(TutturmaEtiketi()) << static_cast<qint64>(this->OrtuTutturmaStili);
  }
}

bool ProjeDegerleri::ReadTutturma(QDataStream& stream, qint64 deger)
{
  const DegerSinirlari::Aralik aralik = DegerSinirlari::OrtuTutturmaStili;
  // A value outside the DegerSinirlari bounds, such as 3 against 0 to 2, refuses the stream and
  // leaves the style unchanged.
  if (deger < aralik.EnAz || deger > aralik.EnCok)
  {
    return OkumaGerekcesi::Bozuk(stream, OkumaGerekcesi::Aralik(QStringLiteral("örtü tutturuluş biçimi"),
      static_cast<double>(deger), aralik.EnAz, aralik.EnCok));
  }
  this->OrtuTutturmaStili = static_cast<int>(deger);
  return true;
}

bool ProjeDegerleri::Read(QDataStream& stream)
{
  // Read into a copy so that a short stream leaves this record as it was;
  // the wind-transfer mode has a record of its own (ReadTutturma).
  ProjeDegerleri read = *this;
  stream >> read.IsinAdi >> read.AdaParselNo >> read.HareketliYuk >>
    read.HareketliYukKatYukleme;
  ReadLow32(stream, read.YukSinifi);
  stream >> read.ABg >> read.ABn >> read.Phi >> read.KonumKatsayisi >> read.CfDik >>
    read.CfParalel >> read.RuzgarBasinci;
  ReadLow32(stream, read.OrtuModu);
  ReadLow32(stream, read.Yonetmelik);
  ReadLow32(stream, read.YuklenecekKatSayisi);
  stream >> read.OtelemeX >> read.OtelemeY;
  // A short or failed stream returns here before any field of this record is touched.
  if (stream.status() != QDataStream::Ok)
  {
    return false;
  }
  // Loads and factors all reach the frame analysis: each must be a
  // number in range.
  const std::pair<const char*, double> degerler[] = { { "hareketli yük", read.HareketliYuk },
    { "kat yükleme oranı", read.HareketliYukKatYukleme }, { "A B,g", read.ABg }, { "A B,n", read.ABn },
    { "A B,n / A B,g", read.Phi }, { "konum katsayısı", read.KonumKatsayisi },
    { "Cf dik", read.CfDik }, { "Cf paralel", read.CfParalel }, { "rüzgar basıncı", read.RuzgarBasinci } };
  for (const auto& [ad, deger] : degerler)
  {
    if (!DegerSinirlari::Sinirli(deger))
    {
      // The first value that Sinirli refuses ends the read, and the reason names that field and
      // the bounds ±Uzunluk.
      return OkumaGerekcesi::Bozuk(stream, OkumaGerekcesi::Aralik(QStringLiteral("Proje değerleri: %1")
        .arg(QString::fromUtf8(ad)), deger, -DegerSinirlari::Uzunluk, DegerSinirlari::Uzunluk));
    }
  }
  *this = read;
  return true;
}
