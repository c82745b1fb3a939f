#include "Proje/ProjeDegerleri.h"

#include "Kayit/AkisTamsayilari.h"
#include "Kayit/DegerSinirlari.h"

#include <QDataStream>

#include <iterator>

void ProjeDegerleri::Write(QDataStream& stream) const
{
  stream << this->IsinAdi << this->AdaParselNo << this->HareketliYuk
         << this->HareketliYukKatYukleme;
  WriteZeroExtended(stream, this->YukSinifi);
  stream << this->ABg << this->ABn << this->Phi << this->KonumKatsayisi << this->CfDik
         << this->CfParalel << this->RuzgarBasinci;
  WriteZeroExtended(stream, this->OrtuModu);
  WriteZeroExtended(stream, this->Yonetmelik);
  WriteZeroExtended(stream, this->YuklenecekKatSayisi);
  stream << this->OtelemeX << this->OtelemeY;
}

bool ProjeDegerleri::Read(QDataStream& stream)
{
  // Read into a copy so that a short stream leaves this record as it was;
  // the wind-transfer mode is not stored and keeps its value.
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
  if (stream.status() != QDataStream::Ok)
  {
    return false;
  }
  // Loads and factors all reach the frame analysis: each must be a
  // number in range.
  const double degerler[] = { read.HareketliYuk, read.HareketliYukKatYukleme, read.ABg, read.ABn,
    read.Phi, read.KonumKatsayisi, read.CfDik, read.CfParalel, read.RuzgarBasinci };
  if (!DegerSinirlari::HepsiSinirli(degerler, static_cast<int>(std::size(degerler))))
  {
    stream.setStatus(QDataStream::ReadCorruptData);
    return false;
  }
  *this = read;
  return true;
}
