#include "Zelvor/Dosya/ZelvorDosyaKabi.h"

#include <QCryptographicHash>
#include <QFile>
#include <QtEndian>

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
// The pieces a long read asks between.
const qint64 Parca = AcilanYuk::Parca;

bool Sor(const ZelvorDosyaKabi::Surdur& surdur)
{
  return !surdur || surdur();
}

// False, saying why when asked.
bool Reddet(QString* neden, const QString& metin)
{
  if (neden)
  {
    *neden = metin;
  }
  return false;
}

// False when asked to stop.
bool Digest(const char* data, qint64 size, QByteArray& digest, const ZelvorDosyaKabi::Surdur& surdur)
{
  QCryptographicHash hash(QCryptographicHash::Sha512);
  for (qint64 bas = 0; bas < size; bas += Parca)
  {
    if (bas > 0 && !Sor(surdur))
    {
      return false;
    }
    hash.addData(data + bas, static_cast<int>(std::min(Parca, size - bas)));
  }
  digest = hash.result();
  return true;
}

// Whether a stated payload length is one a file may state.
bool Beyanli(qint64 stated)
{
  return stated > 0 && stated <= ZelvorDosyaKabi::MaxPayloadBytes;
}

// Whether a file whose digest does not match is none of this program's:
// its head is text (64 bytes of a digest are never all text), or neither
// its stated length nor its zlib header is what qCompress writes. One
// damaged byte breaks one of these two at most: a damaged file of this
// program is never told as another's.
bool Yabanci(const QByteArray& file, qint64 stated)
{
  const int z = ZelvorDosyaKabi::DigestBytes + LengthBytes;
  const int bas = std::min(z + 2, file.size());
  const bool metin = std::all_of(file.constBegin(), file.constBegin() + bas, [](char c) {
    return (c >= 0x20 && c < 0x7f) || c == '\t' || c == '\n' || c == '\r';
  });
  // Deflate, a window of at most 32 KiB, no preset dictionary, its check.
  const auto cmf = static_cast<unsigned char>(file[z]);
  const auto flg = static_cast<unsigned char>(bas > z + 1 ? file[z + 1] : 0);
  const bool zlib =
    bas > z + 1 && (cmf & 0x0f) == 8 && (cmf >> 4) <= 7 && (flg & 0x20) == 0 && (cmf << 8 | flg) % 31 == 0;
  return metin || (!zlib && !Beyanli(stated));
}

// False for a file whose digest does not match, saying first what the user
// can act on: a file that is none of this program's (another file given
// the name), one that ends inside its compressed stream (cut short: copied
// or downloaded in part), and only then the digest (damaged). The stream is
// inflated to its end for it, dropped as it comes; false with no reason
// once `surdur` says to stop.
bool Uyusmazlik(const QByteArray& file, qint64 stated, const ZelvorDosyaKabi::Surdur& surdur, QString* neden)
{
  if (Yabanci(file, stated))
  {
    return Reddet(neden, QStringLiteral("bu programın kaydettiği bir proje ya da modül dosyası değil"));
  }
  AcilanYuk deneme;
  if (Beyanli(stated))
  {
    QByteArray bos;
    const char* zlib = file.constData() + ZelvorDosyaKabi::DigestBytes + LengthBytes;
    const qint64 zlibBytes = file.size() - ZelvorDosyaKabi::DigestBytes - LengthBytes;
    if (deneme.Baslat(file, zlib, zlibBytes, stated, bos))
    {
      deneme.Gec(stated);
      if (!deneme.Bitir(surdur) && deneme.WasStopped())
      {
        return false;
      }
    }
  }
  if (!deneme.IsCut())
  {
    return Reddet(neden, QStringLiteral("SHA-512 özeti dosyanın içeriğine uymuyor"));
  }
  const qint64 verilen = deneme.GetAcilan();
  const QString eksik = verilen < stated
    ? QStringLiteral("başında yazan %1 baytlık verinin %2 baytı var, gerisi kesilmiş").arg(stated).arg(verilen)
    : QStringLiteral("sıkıştırılmış verinin sonu kesilmiş");
  return Reddet(neden, QStringLiteral("dosya eksik: %1 (yarım kopyalanmış ya da indirilmiş olabilir); "
                                      "SHA-512 özeti de bu yüzden uymuyor")
                        .arg(eksik));
}
}

QByteArray ZelvorDosyaKabi::Pack(const QByteArray& payload)
{
  const QByteArray compressed = qCompress(payload, CompressionLevel);
  QByteArray digest;
  Digest(compressed.constData(), compressed.size(), digest, {});
  return digest + compressed;
}

bool ZelvorDosyaKabi::Unpack(const QByteArray& file, QByteArray& payload, const Surdur& surdur)
{
  AcilanYuk yuk;
  if (!Open(file, payload, yuk, surdur) || !yuk.Bitir(surdur))
  {
    payload.clear();
    return false;
  }
  return true;
}

bool ZelvorDosyaKabi::Open(
  const QByteArray& file, QByteArray& payload, AcilanYuk& yuk, const Surdur& surdur, QString* neden)
{
  payload.clear();
  const int enAz = DigestBytes + LengthBytes + 1;
  if (file.size() < enAz)
  {
    return Reddet(neden, QStringLiteral("dosya %1 bayt (en az %2 olmalıdır)").arg(file.size()).arg(enAz));
  }
  // The compressed bytes are read where they are: no copy of the file.
  const char* compressed = file.constData() + DigestBytes;
  const qint64 compressedBytes = file.size() - DigestBytes;
  QByteArray digest;
  if (!Digest(compressed, compressedBytes, digest, surdur))
  {
    return false;
  }
  const qint64 stated = qFromBigEndian<quint32>(compressed);
  const qint64 zlibBytes = compressedBytes - LengthBytes;
  if (digest != QByteArray::fromRawData(file.constData(), DigestBytes))
  {
    return Uyusmazlik(file, stated, surdur, neden);
  }
  if (!Beyanli(stated))
  {
    return Reddet(neden, QStringLiteral("başında yazan veri uzunluğu %1 bayt (1 ile %2 arasında olmalıdır)")
      .arg(stated)
      .arg(MaxPayloadBytes));
  }
  if (stated > MaxInflation * zlibBytes)
  {
    return Reddet(neden, QStringLiteral("başında yazan veri uzunluğu %1 bayt, %2 baytlık sıkıştırılmış veriden çıkamaz")
      .arg(stated)
      .arg(zlibBytes));
  }
  return yuk.Baslat(file, compressed + LengthBytes, zlibBytes, stated, payload) ||
    Reddet(neden, QStringLiteral("sıkıştırılmış veri açılamıyor"));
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

ZelvorDosyaKabi::Okuma ZelvorDosyaKabi::ReadFile(const QString& fileName, QByteArray& payload,
  QString* systemText, const Surdur& surdur, AcilanYuk* yuk, QByteArray* iz)
{
  payload.clear();
  if (iz)
  {
    iz->clear();
  }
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
    Reddet(systemText, QStringLiteral("dosya %1 bayt (en çok %2 olabilir)").arg(size).arg(MaxFileBytes));
    return Okuma::Bozuk;
  }
  // At most the size found, whatever the file does meanwhile. The trace
  // is of these very bytes: a file written while the open lasts is not
  // the one read.
  QByteArray bytes(static_cast<int>(size), Qt::Uninitialized);
  QCryptographicHash izOzeti(IzOzeti);
  qint64 okunan = 0;
  while (okunan < size)
  {
    if (okunan > 0 && !Sor(surdur))
    {
      return Okuma::Durdu;
    }
    const qint64 n = file.read(bytes.data() + okunan, std::min(Parca, size - okunan));
    if (n <= 0)
    {
      break;
    }
    if (iz)
    {
      izOzeti.addData(bytes.constData() + okunan, static_cast<int>(n));
    }
    okunan += n;
  }
  if (file.error() != QFileDevice::NoError)
  {
    if (systemText)
    {
      *systemText = file.errorString();
    }
    return Okuma::OkumaHatasi;
  }
  bytes.truncate(static_cast<int>(okunan));
  if (iz)
  {
    *iz = izOzeti.result();
  }
  bool durdu = false;
  const auto sor = [&surdur, &durdu]() {
    durdu = !Sor(surdur);
    return !durdu;
  };
  if (yuk ? Open(bytes, payload, *yuk, sor, systemText) : Unpack(bytes, payload, sor))
  {
    return Okuma::Tamam;
  }
  payload.clear();
  return durdu ? Okuma::Durdu : Okuma::Bozuk;
}
