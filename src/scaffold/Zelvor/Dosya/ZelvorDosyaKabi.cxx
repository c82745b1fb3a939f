#include "Zelvor/Dosya/ZelvorDosyaKabi.h"

#include <QCryptographicHash>
#include <QFile>
#include <QtEndian>

#include <zlib.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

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

namespace
{
// What a failed open or stat of the named file says about it.
ZelvorDosyaKabi::Okuma Neden(int hata, QString* systemText)
{
  using Okuma = ZelvorDosyaKabi::Okuma;
  switch (hata)
  {
    case ENOENT:
    case ENOTDIR:
      return Okuma::Yok;
    case EACCES:
    case EPERM:
      return Okuma::IzinYok;
    case EISDIR:
      return Okuma::Klasor;
    default:
      if (systemText)
      {
        *systemText = QString::fromLocal8Bit(std::strerror(hata));
      }
      return Okuma::OkumaHatasi;
  }
}

// A folder, or anything else that is not a regular file.
ZelvorDosyaKabi::Okuma Tur(const struct stat& st)
{
  return S_ISDIR(st.st_mode) ? ZelvorDosyaKabi::Okuma::Klasor : ZelvorDosyaKabi::Okuma::DosyaDegil;
}
}

ZelvorDosyaKabi::Okuma ZelvorDosyaKabi::ReadFile(const QString& fileName, QByteArray& payload, QString* systemText)
{
  payload.clear();
  const QByteArray yol = QFile::encodeName(fileName);
  struct stat st
  {
  };
  if (yol.isEmpty() || ::stat(yol.constData(), &st) != 0)
  {
    return yol.isEmpty() ? Okuma::Yok : Neden(errno, systemText);
  }
  if (!S_ISREG(st.st_mode))
  {
    return Tur(st);
  }
  // Never waits on a pipe, never becomes the controlling terminal: the
  // name may have been given to something else since it was looked at.
  const int fd = ::open(yol.constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  if (fd < 0)
  {
    return Neden(errno, systemText);
  }
  QFile file;
  if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
  {
    ::close(fd);
    return Neden(EIO, systemText);
  }
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))
  {
    return Tur(st);
  }
  const qint64 size = st.st_size;
  if (size > MaxFileBytes)
  {
    return Okuma::Bozuk;
  }
  // At most the size found, whatever the file does meanwhile.
  const QByteArray bytes = file.read(size);
  if (file.error() != QFileDevice::NoError)
  {
    if (systemText)
    {
      *systemText = file.errorString();
    }
    return Okuma::OkumaHatasi;
  }
  return Unpack(bytes, payload) ? Okuma::Tamam : Okuma::Bozuk;
}
