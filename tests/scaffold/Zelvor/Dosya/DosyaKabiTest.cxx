// The file container against crafted bytes: what is not a regular file is
// refused before it is read, and a compressed stream that states one length
// but inflates to another, or states more than a project can be, is refused
// without being inflated beyond its stated length.
#include "DosyaSahnesi.h"

#include "Zelvor/Dosya/AcilanYuk.h"
#include "Zelvor/Dosya/ZelvorDosyaKabi.h"

#include <QCryptographicHash>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

#include <unistd.h>

#include <ostream>
#include <string>

namespace
{
// A file of the container: the digest over a given length header and zlib
// stream (taken from qCompress of the real payload).
QByteArray Kap(quint32 stated, const QByteArray& payload)
{
  QByteArray compressed = qCompress(payload, 9);
  qToBigEndian<quint32>(stated, compressed.data());
  return QCryptographicHash::hash(compressed, QCryptographicHash::Sha512) + compressed;
}

// Bytes that do not compress (a linear congruential sequence): a stream of
// about as many bytes as it gives.
QByteArray Karisik(int n)
{
  QByteArray b(n, Qt::Uninitialized);
  quint32 x = 12345;
  for (int i = 0; i < n; ++i)
  {
    x = x * 1103515245u + 12345u;
    b[i] = static_cast<char>(x >> 24);
  }
  return b;
}

struct KabiCase
{
  const char* name;
  quint32 stated;
  int payloadBytes;
  bool accepted;
  bool mixed = false; // bytes that do not compress, not one byte repeated
};

class ContainerStatedLength : public ::testing::TestWithParam<KabiCase>
{
};

TEST_P(ContainerStatedLength, MustMatchWhatTheStreamGives)
{
  const KabiCase& c = GetParam();
  const QByteArray payload = c.mixed ? Karisik(c.payloadBytes) : QByteArray(c.payloadBytes, 'a');
  QByteArray out;
  EXPECT_EQ(ZelvorDosyaKabi::Unpack(Kap(c.stated, payload), out), c.accepted);
  if (c.accepted)
  {
    EXPECT_EQ(out, payload);
  }
  else
  {
    EXPECT_TRUE(out.isEmpty());
  }
}

INSTANTIATE_TEST_SUITE_P(Container, ContainerStatedLength,
  ::testing::Values(KabiCase{ "Exact", 1000, 1000, true },
    // 20 MB of one byte deflate to about 20 KB: a bomb that states a tenth.
    KabiCase{ "StatesLessThanItGives", 2000000, 20000000, false },
    KabiCase{ "StatesOneByteLess", 999, 1000, false },
    KabiCase{ "StatesMoreThanItGives", 1001, 1000, false },
    // Beyond 256 MiB no project goes, whatever the stream holds.
    KabiCase{ "StatesBeyondAProject", 300u << 20, 1000, false },
    KabiCase{ "StatesZero", 0, 1000, false },
    // Inflated 4 MiB at a time: the same checks over three pieces.
    KabiCase{ "ExactOverPieces", 10000000, 10000000, true, true },
    KabiCase{ "StatesOneByteLessOverPieces", 9999999, 10000000, false, true },
    KabiCase{ "StatesOneByteMoreOverPieces", 10000001, 10000000, false, true },
    KabiCase{ "StatesLessThanItGivesOverPieces", 6000000, 10000000, false, true }),
  [](const auto& info) { return std::string(info.param.name); });

// The container of a payload in stored blocks (DosyaSahnesi::Packed at
// level 0): after the digest (64 bytes), the length (4) and the stream's
// header (2), each block of at most 65,535 bytes follows its 5-byte header,
// and the stream ends with its 4-byte checksum. Where a cut falls is known
// to the byte.
QByteArray Saklanan(const QByteArray& payload)
{
  return DosyaSahnesi::Packed(payload, payload.size(), 0);
}

QByteArray Degisik(QByteArray file, int at)
{
  file[at] = static_cast<char>(file[at] ^ 0x5a);
  return file;
}

struct NedenCase
{
  const char* name;
  QByteArray (*file)(const QByteArray& saklanan); // made of Saklanan(Karisik(200000))
  const char* reason;
};

void PrintTo(const NedenCase& c, std::ostream* os)
{
  *os << c.name;
}

class ContainerReason : public ::testing::TestWithParam<NedenCase>
{
};

const char* const Ozet = "SHA-512 özeti dosyanın içeriğine uymuyor";
const char* const Yabanci = "bu programın kaydettiği bir proje ya da modül dosyası değil";

// A file whose digest does not match says first what a user can act on:
// a file that is no file of this program (another file under the name), a
// file that ends inside its stream (copied or downloaded in part), and only
// then the digest (damaged). One byte damaged anywhere is damage, never
// another program's file.
TEST_P(ContainerReason, SaysFirstWhatAUserCanActOn)
{
  const QByteArray saklanan = Saklanan(Karisik(200000));
  QByteArray payload;
  ASSERT_TRUE(ZelvorDosyaKabi::Unpack(saklanan, payload)) << "the whole file is a valid one";
  AcilanYuk yuk;
  QString neden;
  EXPECT_FALSE(ZelvorDosyaKabi::Open(GetParam().file(saklanan), payload, yuk, {}, &neden));
  EXPECT_EQ(neden.toStdString(), std::string(GetParam().reason));
}

INSTANTIATE_TEST_SUITE_P(Container, ContainerReason,
  ::testing::Values(
    NedenCase{ "TextFileRenamed",
      [](const QByteArray&) { return QByteArray("Cephe 1: 12 m x 30 m, ankrajlar her katta\r\n").repeated(10); },
      Yabanci },
    // A zip archive's bytes where the length and the stream's header go.
    NedenCase{ "AnotherProgramsFile",
      [](const QByteArray&) { return Karisik(64) + QByteArray::fromHex("ffffffff504b0304") + Karisik(300); },
      Yabanci },
    // 1,000 bytes into the first block: the stream gives those alone.
    NedenCase{ "CutInsideTheStream", [](const QByteArray& f) { return f.left(64 + 4 + 2 + 5 + 1000); },
      "dosya eksik: başında yazan 200000 baytlık verinin 1000 baytı var, gerisi kesilmiş (yarım kopyalanmış ya da "
      "indirilmiş olabilir); SHA-512 özeti de bu yüzden uymuyor" },
    NedenCase{ "CutAfterTheStreamsHeader", [](const QByteArray& f) { return f.left(64 + 4 + 2); },
      "dosya eksik: başında yazan 200000 baytlık verinin 0 baytı var, gerisi kesilmiş (yarım kopyalanmış ya da "
      "indirilmiş olabilir); SHA-512 özeti de bu yüzden uymuyor" },
    // The payload whole, two bytes of the checksum gone.
    NedenCase{ "CutInsideTheChecksum", [](const QByteArray& f) { return f.left(f.size() - 2); },
      "dosya eksik: sıkıştırılmış verinin sonu kesilmiş (yarım kopyalanmış ya da indirilmiş olabilir); SHA-512 özeti "
      "de bu yüzden uymuyor" },
    NedenCase{ "ByteChangedInTheStream", [](const QByteArray& f) { return Degisik(f, 64 + 4 + 2 + 5 + 500); }, Ozet },
    NedenCase{ "StreamsHeaderDamaged", [](const QByteArray& f) { return Degisik(f, 68); }, Ozet },
    NedenCase{ "LengthDamaged", [](const QByteArray& f) { return Degisik(f, 64); }, Ozet },
    NedenCase{ "DigestDamaged", [](const QByteArray& f) { return Degisik(f, 10); }, Ozet },
    NedenCase{ "BytesAfterTheStream", [](const QByteArray& f) { return f + "abc"; }, Ozet }),
  [](const auto& info) { return std::string(info.param.name); });

// Telling a cut file inflates its stream to where it ends: asked between
// its pieces, it stops at the first no. 10,000,000 bytes cut at 9,000,000
// are two questions in the digest (before its second and third piece of
// 4 MiB), then the inflation's, before its second piece.
TEST(ContainerFile, TellingACutFileStopsWhenAsked)
{
  const QByteArray kesik = Saklanan(Karisik(10000000)).left(9000000);
  for (const int hayir : { 3, 99 })
  {
    int sorular = 0;
    QByteArray payload;
    AcilanYuk yuk;
    QString neden;
    EXPECT_FALSE(ZelvorDosyaKabi::Open(kesik, payload, yuk, [&sorular, hayir]() { return ++sorular < hayir; }, &neden));
    if (hayir == 3)
    {
      EXPECT_EQ(sorular, 3);
      EXPECT_TRUE(neden.isEmpty()) << neden.toStdString();
    }
    else
    {
      EXPECT_TRUE(neden.startsWith(QString::fromUtf8("dosya eksik: başında yazan 10000000 baytlık verinin ")))
        << neden.toStdString();
    }
  }
}

TEST(ContainerFile, WhatIsNotARegularFileIsRefusedUnread)
{
  QByteArray payload;
  // /dev/zero never ends: reading it would not.
  EXPECT_EQ(ZelvorDosyaKabi::ReadFile(QStringLiteral("/dev/zero"), payload),
    ZelvorDosyaKabi::Okuma::DosyaDegil);
  QTemporaryDir dir;
  const QString fifo = dir.filePath(QStringLiteral("boru"));
  ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  // A pipe without a writer would keep an open waiting for ever.
  EXPECT_EQ(ZelvorDosyaKabi::ReadFile(fifo, payload), ZelvorDosyaKabi::Okuma::DosyaDegil);
  EXPECT_EQ(ZelvorDosyaKabi::ReadFile(dir.path(), payload), ZelvorDosyaKabi::Okuma::Klasor);
  EXPECT_EQ(ZelvorDosyaKabi::ReadFile(dir.filePath(QStringLiteral("yok")), payload),
    ZelvorDosyaKabi::Okuma::Yok);
  EXPECT_EQ(ZelvorDosyaKabi::ReadFile(QString(), payload), ZelvorDosyaKabi::Okuma::Yok);
}

TEST(ContainerFile, AFileBeyondTheLargestProjectIsRefusedUnread)
{
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("buyuk.zpd"));
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  // A sparse file: its size without the disk space.
  ASSERT_TRUE(file.resize(ZelvorDosyaKabi::MaxFileBytes + 1));
  file.close();
  QByteArray payload;
  QString neden;
  int sorular = 0;
  QByteArray iz("eski");
  AcilanYuk yuk;
  // Refused by its size before a byte is read: nothing digested for its
  // trace, no piece to ask between.
  EXPECT_EQ(ZelvorDosyaKabi::ReadFile(path, payload, &neden, [&sorular]() { return ++sorular > 0; }, &yuk, &iz),
    ZelvorDosyaKabi::Okuma::Bozuk);
  EXPECT_EQ(neden.toStdString(), "dosya 269484033 bayt (en çok 269484032 olabilir)");
  EXPECT_EQ(sorular, 0);
  EXPECT_TRUE(iz.isEmpty());
}

// The trace of a file read is the SHA-256 digest of the very bytes read,
// taken as they were read: 10,000,000 bytes in three pieces.
TEST(ContainerFile, TracesTheBytesItRead)
{
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("iz.zpd"));
  const QByteArray bytes = ZelvorDosyaKabi::Pack(Karisik(10000000));
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(bytes);
  file.close();
  QByteArray payload;
  QByteArray iz;
  EXPECT_EQ(ZelvorDosyaKabi::ReadFile(path, payload, nullptr, {}, nullptr, &iz), ZelvorDosyaKabi::Okuma::Tamam);
  EXPECT_EQ(iz.toHex(), QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

// 10,000,000 bytes that do not compress are three pieces of 4 MiB in the
// read, in the digest and in the inflation: the one asked hears of it
// before the second and the third piece of each, six times; its first no
// stops the read there, with no payload.
TEST(ContainerFile, ALongReadAsksBetweenItsPiecesAndStopsAtTheFirstNo)
{
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("uzun.zpd"));
  const QByteArray beklenen = Karisik(10000000);
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(ZelvorDosyaKabi::Pack(beklenen));
  file.close();
  for (int hayir = 1; hayir <= 7; ++hayir)
  {
    int sorular = 0;
    QByteArray payload("eski");
    const ZelvorDosyaKabi::Okuma okuma = ZelvorDosyaKabi::ReadFile(path, payload, nullptr, [&sorular, hayir]() {
      return ++sorular < hayir;
    });
    if (hayir == 7)
    {
      EXPECT_EQ(okuma, ZelvorDosyaKabi::Okuma::Tamam);
      EXPECT_EQ(payload, beklenen);
      EXPECT_EQ(sorular, 6);
      continue;
    }
    EXPECT_EQ(okuma, ZelvorDosyaKabi::Okuma::Durdu) << "no at question " << hayir;
    EXPECT_TRUE(payload.isEmpty());
    EXPECT_EQ(sorular, hayir) << "asked no more after its no";
  }
}

// An open inflates the payload as far as it is read, a piece of 4 MiB at
// a time: of 40,000,000 bytes of one byte (some 40 KB packed) the first
// ten come with the first piece alone, one byte beyond it with the second.
// The rest is inflated at the end, asked about before each further piece:
// a no to the third question stops it after the fourth piece.
TEST(ContainerFile, APayloadIsInflatedAsFarAsItIsRead)
{
  const QByteArray file = ZelvorDosyaKabi::Pack(QByteArray(40000000, 'a'));
  QByteArray payload;
  AcilanYuk yuk;
  ASSERT_TRUE(ZelvorDosyaKabi::Open(file, payload, yuk));
  EXPECT_EQ(payload.size(), 40000000);
  ASSERT_TRUE(yuk.Ac(10));
  EXPECT_EQ(yuk.GetAcilan(), 4194304);
  ASSERT_TRUE(yuk.Ac(4194305));
  EXPECT_EQ(yuk.GetAcilan(), 8388608);
  EXPECT_EQ(payload.left(8388608), QByteArray(8388608, 'a'));
  int sorular = 0;
  EXPECT_FALSE(yuk.Bitir([&sorular]() { return ++sorular < 3; }));
  EXPECT_TRUE(yuk.WasStopped());
  EXPECT_EQ(sorular, 3);
  EXPECT_EQ(yuk.GetAcilan(), 16777216);
}

// Bytes passed over unread are inflated and dropped, never written into
// the payload: of 40,000,000 bytes of one letter, the first 30,000,000
// passed over leave the payload's bytes there as they were, and the
// stream is still checked whole.
TEST(ContainerFile, BytesPassedOverAreNeverWrittenIntoThePayload)
{
  const QByteArray file = ZelvorDosyaKabi::Pack(QByteArray(40000000, 'a'));
  QByteArray payload(40000000, 'z');
  AcilanYuk yuk;
  ASSERT_TRUE(yuk.Baslat(file, file.constData() + 68, file.size() - 68, 40000000, payload));
  yuk.Gec(30000000);
  ASSERT_TRUE(yuk.Ac(30000010));
  EXPECT_EQ(payload.left(30000000), QByteArray(30000000, 'z'));
  EXPECT_EQ(payload.mid(30000000, 10), QByteArray(10, 'a'));
  EXPECT_TRUE(yuk.Bitir());
  EXPECT_EQ(yuk.GetAcilan(), 40000000);
}

TEST(ContainerFile, AValidFileReadsItsPayload)
{
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("iyi.zpd"));
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(ZelvorDosyaKabi::Pack(QByteArray("proje")));
  file.close();
  QByteArray payload;
  EXPECT_EQ(ZelvorDosyaKabi::ReadFile(path, payload), ZelvorDosyaKabi::Okuma::Tamam);
  EXPECT_EQ(payload, QByteArray("proje"));
}
}
