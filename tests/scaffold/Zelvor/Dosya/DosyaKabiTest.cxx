// The file container against crafted bytes: what is not a regular file is
// refused before it is read, and a compressed stream that states one length
// but inflates to another, or states more than a project can be, is refused
// without being inflated beyond its stated length.
#include "Zelvor/Dosya/AcilanYuk.h"
#include "Zelvor/Dosya/ZelvorDosyaKabi.h"

#include <QCryptographicHash>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

#include <unistd.h>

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
  EXPECT_EQ(ZelvorDosyaKabi::ReadFile(path, payload), ZelvorDosyaKabi::Okuma::Bozuk);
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
