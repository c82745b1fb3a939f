#include "Zelvor/Dosya/ZelvorDosyaKabi.h"

#include <QCryptographicHash>
#include <QtEndian>

namespace
{
const int CompressionLevel = 7;
const int LengthBytes = 4;
// Deflate never expands more than 1032 to 1: a stated length beyond that
// cannot come from the bytes that follow it.
const qint64 MaxInflation = 1032;

QByteArray Digest(const QByteArray& compressed)
{
  return QCryptographicHash::hash(compressed, QCryptographicHash::Sha512);
}
}

QByteArray ZelvorDosyaKabi::Pack(const QByteArray& payload)
{
  const QByteArray compressed = qCompress(payload, CompressionLevel);
  return Digest(compressed) + compressed;
}

bool ZelvorDosyaKabi::Unpack(const QByteArray& file, QByteArray& payload)
{
  payload.clear();
  if (file.size() < DigestBytes + LengthBytes + 1)
  {
    return false;
  }
  const QByteArray compressed = file.mid(DigestBytes);
  if (Digest(compressed) != file.left(DigestBytes))
  {
    return false;
  }
  const qint64 stated = qFromBigEndian<quint32>(compressed.constData());
  const qint64 zlibBytes = compressed.size() - LengthBytes;
  if (stated == 0 || stated > MaxInflation * zlibBytes)
  {
    return false;
  }
  payload = qUncompress(compressed);
  if (payload.size() != stated)
  {
    payload.clear();
    return false;
  }
  return true;
}
