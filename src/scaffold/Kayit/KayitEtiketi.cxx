/*
 * Reads the serialized form of a QString by hand: a quint32 byte count (0xffffffff for a null
 * string) followed by UTF-16 code units in the stream's byte order. Every count is checked against
 * the bytes the device still holds before anything is allocated. A tag longer than EnUzun is
 * skipped, and Tarif then names it only by its length.
 */
#include "Kayit/KayitEtiketi.h"

#include "Kayit/OkumaGerekcesi.h"

#include <QByteArray>
#include <QDataStream>
#include <QIODevice>

namespace
{
// QDataStream's null string: no characters follow.
const quint32 BosEtiket = 0xffffffffu;
}

bool KayitEtiketi::Read(QDataStream& stream)
{
  this->Ad.clear();
  this->Uzunluk = 0;
  const auto bitti = [&stream]() {
    return OkumaGerekcesi::Bozuk(stream, QStringLiteral("dosya bir kayıt etiketi okunurken bitiyor"));
  };
  // With no device nothing counts as available, so the read is refused as ending inside the tag.
  const qint64 kalan = stream.device() ? stream.device()->bytesAvailable() : 0;
  if (kalan < static_cast<qint64>(sizeof(quint32)))
  {
    return bitti();
  }
  quint32 bayt = 0;
  stream >> bayt;
  if (stream.status() != QDataStream::Ok || bayt == BosEtiket)
  {
    // A null tag leaves Ad empty and succeeds; it fails only if the stream itself failed on the
    // count.
    return stream.status() == QDataStream::Ok;
  }
  if (bayt % 2 != 0)
  {
    return OkumaGerekcesi::Bozuk(stream, QStringLiteral("kayıt etiketinin bayt sayısı tek (%1)").arg(bayt));
  }
  // The count is compared with what follows it, so a huge stated length never allocates; for
  // example, 10 bytes left and a count of 8 leaves 6 after the count, and 8 > 6 is refused.
  if (bayt > kalan - static_cast<qint64>(sizeof(quint32)))
  {
    return bitti();
  }
  // For example, 130 bytes make 65 characters, above EnUzun (64), so the tag is skipped.
  this->Uzunluk = bayt / 2;
  if (this->Uzunluk > EnUzun)
  {
    // QBuffer is a random-access device: the skip is a seek.
    stream.skipRawData(static_cast<int>(bayt));
    return stream.status() == QDataStream::Ok;
  }
  QByteArray b(static_cast<int>(bayt), Qt::Uninitialized);
  if (stream.readRawData(b.data(), b.size()) != b.size())
  {
    return false; // the stream failed (ReadPastEnd): it tells why
  }
  const bool buyukSonda = stream.byteOrder() == QDataStream::BigEndian;
  this->Ad.resize(static_cast<int>(this->Uzunluk));
  for (int i = 0; i < this->Ad.size(); ++i)
  {
    const auto ilk = static_cast<uchar>(b[2 * i]);
    const auto ikinci = static_cast<uchar>(b[2 * i + 1]);
    // Each pair of bytes becomes one code unit, high byte first on a big-endian stream.
    this->Ad[i] = buyukSonda ? QChar(ilk << 8 | ikinci) : QChar(ikinci << 8 | ilk);
  }
  return true;
}

bool KayitEtiketi::Is(const char* ad) const
{
  return this->Ad == QLatin1String(ad);
}

QString KayitEtiketi::Tarif() const
{
  return this->Uzunluk > EnUzun ? QStringLiteral("%1 karakterlik bir etiket").arg(this->Uzunluk)
                                : QStringLiteral("\"%1\"").arg(this->Ad);
}
