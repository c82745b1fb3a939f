// The first failure of a stream is the one told: a reason given to values
// read after the stream had failed names values that were never in the
// file, so the stream's own failure is told instead; the places around it
// are added outermost first.
#include "Kayit/OkumaGerekcesi.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDataStream>
#include <QString>

namespace
{
TEST(OkumaGerekcesi, AReasonGivenAfterTheStreamEndedIsNotKept)
{
  const QByteArray bytes = QByteArray::fromHex("0000"); // half a qint32
  QDataStream s(bytes);
  const OkumaGerekcesi gerekce(s);
  qint32 durum = 0;
  s >> durum;
  // What a reader that does not look at the stream would say of the 0.
  OkumaGerekcesi::Bozuk(s, QStringLiteral("yükleme modu 0 (1 ya da 2 olmalıdır)"));
  OkumaGerekcesi::BozukYer(s, QStringLiteral("1. üye"));
  OkumaGerekcesi::BozukYer(s, QStringLiteral("Modül"));
  EXPECT_EQ(gerekce.GetMetin().toStdString(), "Modül, 1. üye: dosya bir değer okunurken bitiyor");
}

TEST(OkumaGerekcesi, AStringOfAnOddByteCountIsTold)
{
  const QByteArray bytes = QByteArray::fromHex("00000003616263");
  QDataStream s(bytes);
  const OkumaGerekcesi gerekce(s);
  QString ad;
  s >> ad;
  ASSERT_EQ(s.status(), QDataStream::ReadCorruptData);
  OkumaGerekcesi::BozukYer(s, QStringLiteral("\"A\" cephesi"));
  EXPECT_EQ(gerekce.GetMetin().toStdString(), "\"A\" cephesi: bir metnin bayt sayısı tek");
}

TEST(OkumaGerekcesi, TheFirstReasonOfAStreamThatWasOkStays)
{
  const QByteArray bytes;
  QDataStream s(bytes);
  const OkumaGerekcesi gerekce(s);
  OkumaGerekcesi::Bozuk(s, QStringLiteral("ilk"));
  OkumaGerekcesi::Bozuk(s, QStringLiteral("ikinci"));
  OkumaGerekcesi::BozukYer(s, QStringLiteral("yer"));
  EXPECT_EQ(gerekce.GetMetin().toStdString(), "yer: ilk");
}

// A reader of a library below, which marks the stream itself when it
// refuses a value, gives its reason after the mark: it is kept.
TEST(OkumaGerekcesi, APartThatMarkedTheStreamItselfGivesItsReason)
{
  const QByteArray bytes;
  QDataStream s(bytes);
  const OkumaGerekcesi gerekce(s);
  s.setStatus(QDataStream::ReadCorruptData);
  OkumaGerekcesi::Reddetti(s, QStringLiteral("malzemenin 1. değeri nan (bir sayı olmalıdır)"));
  OkumaGerekcesi::BozukYer(s, QStringLiteral("kesit listesinin 1. kaydı"));
  EXPECT_EQ(gerekce.GetMetin().toStdString(), "kesit listesinin 1. kaydı: malzemenin 1. değeri nan (bir sayı olmalıdır)");
}

TEST(OkumaGerekcesi, NothingFailedNothingTold)
{
  const QByteArray bytes = QByteArray::fromHex("00000001");
  QDataStream s(bytes);
  const OkumaGerekcesi gerekce(s);
  qint32 n = 0;
  s >> n;
  EXPECT_EQ(gerekce.GetMetin().toStdString(), "");
}
}
