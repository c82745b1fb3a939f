// The file container against crafted bytes: what is not a regular file is
// refused before it is read, and a compressed stream that states one length
// but inflates to another, or states more than a project can be, is refused
// without being inflated beyond its stated length.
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

struct KabiCase
{
  const char* name;
  quint32 stated;
  int payloadBytes;
  bool accepted;
};

class ContainerStatedLength : public ::testing::TestWithParam<KabiCase>
{
};

TEST_P(ContainerStatedLength, MustMatchWhatTheStreamGives)
{
  const KabiCase& c = GetParam();
  const QByteArray payload(c.payloadBytes, 'a');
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
    KabiCase{ "StatesZero", 0, 1000, false }),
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
