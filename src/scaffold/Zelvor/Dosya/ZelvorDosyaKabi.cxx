#include "Zelvor/Dosya/ZelvorDosyaKabi.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include <zlib.h>

#include <algorithm>

namespace
{
const int CompressionLevel = 7;
const int LengthBytes = 4;
// Deflate never expands more than 1032 to 1: a stated length beyond that
// cannot come from the bytes that follow it.
const qint64 MaxInflation = 1032;

QByteArray Digest(const char* data, qint64 size)
{
  QCryptographicHash hash(QCryptographicHash::Sha512);
  hash.addData(data, static_cast<int>(size));
  return hash.result();
}

// Inflates the zlib stream into exactly `stated` bytes: false as soon as
// the stream would give more, or when it ends short or is damaged. The
// output never grows beyond the stated length, so a stream that inflates
// to far more than it states is refused without being inflated.
bool Inflate(const char* zlibData, qint64 zlibBytes, qint64 stated, QByteArray& payload)
{
  payload.resize(static_cast<int>(stated));
  z_stream z{};
  if (inflateInit(&z) != Z_OK)
  {
    return false;
  }
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(zlibData));
  z.avail_in = static_cast<uInt>(zlibBytes);
  z.next_out = reinterpret_cast<Bytef*>(payload.data());
  z.avail_out = static_cast<uInt>(stated);
  int status = inflate(&z, Z_FINISH);
  if ((status == Z_BUF_ERROR || status == Z_OK) && z.avail_out == 0)
  {
    // Output full: the stream must end here, without a byte more.
    unsigned char more = 0;
    z.next_out = &more;
    z.avail_out = 1;
    status = inflate(&z, Z_FINISH);
    if (z.avail_out == 0)
    {
      status = Z_DATA_ERROR;
    }
  }
  inflateEnd(&z);
  return status == Z_STREAM_END && z.total_out == static_cast<uLong>(stated);
}
}

QByteArray ZelvorDosyaKabi::Pack(const QByteArray& payload)
{
  const QByteArray compressed = qCompress(payload, CompressionLevel);
  return Digest(compressed.constData(), compressed.size()) + compressed;
}

bool ZelvorDosyaKabi::Unpack(const QByteArray& file, QByteArray& payload)
{
  payload.clear();
  if (file.size() < DigestBytes + LengthBytes + 1)
  {
    return false;
  }
  // The compressed bytes are read where they are: no copy of the file.
  const char* compressed = file.constData() + DigestBytes;
  const qint64 compressedBytes = file.size() - DigestBytes;
  if (Digest(compressed, compressedBytes) != QByteArray::fromRawData(file.constData(), DigestBytes))
  {
    return false;
  }
  const qint64 stated = qFromBigEndian<quint32>(compressed);
  const qint64 zlibBytes = compressedBytes - LengthBytes;
  if (stated == 0 || stated > MaxPayloadBytes || stated > MaxInflation * zlibBytes)
  {
    return false;
  }
  if (!Inflate(compressed + LengthBytes, zlibBytes, stated, payload))
  {
    payload.clear();
    return false;
  }
  return true;
}

ZelvorDosyaKabi::Okuma ZelvorDosyaKabi::ReadFile(const QString& fileName, QByteArray& payload)
{
  payload.clear();
  const QFileInfo info(fileName);
  if (!info.exists())
  {
    return Okuma::Acilamadi;
  }
  // A folder, a device or a pipe cannot be read as a file, and reading one
  // could take without end: refused before it is opened.
  if (!info.isFile())
  {
    return Okuma::Acilamadi;
  }
  QFile file(fileName);
  if (!file.open(QIODevice::ReadOnly))
  {
    return Okuma::Acilamadi;
  }
  const qint64 size = file.size();
  if (size > MaxFileBytes)
  {
    return Okuma::Bozuk;
  }
  // At most the size found, whatever the file does meanwhile.
  const QByteArray bytes = file.read(size);
  if (file.error() != QFileDevice::NoError)
  {
    return Okuma::Acilamadi;
  }
  return Unpack(bytes, payload) ? Okuma::Tamam : Okuma::Bozuk;
}
