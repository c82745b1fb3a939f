// Record streams as the project and module files set them up: Qt 5.4 format
// (stream version 16) with doubles written at full precision.
#ifndef KayitAkisi_h
#define KayitAkisi_h

#include "vkiKayitKimlikleri.h"

#include <QByteArray>
#include <QDataStream>
#include <QString>

inline void KayitAkisiHazirla(QDataStream& stream)
{
  stream.setVersion(16);
  stream.setFloatingPointPrecision(QDataStream::DoublePrecision);
}

// The bytes of one record written with a fresh id table.
template <class T>
QByteArray KaydiYaz(const T& object)
{
  QByteArray bytes;
  QDataStream out(&bytes, QIODevice::WriteOnly);
  KayitAkisiHazirla(out);
  vkiKayitKimlikleri ids;
  object.Save(out, ids);
  return bytes;
}

// A reader positioned after the class name and id, where Load starts.
struct KayitOkuyucu
{
  explicit KayitOkuyucu(const QByteArray& bytes)
    : In(bytes)
  {
    KayitAkisiHazirla(this->In);
    this->In >> this->Etiket >> this->Kimlik;
  }
  QDataStream In;
  QString Etiket;
  qint64 Kimlik = 0;
};

#endif
