// A reading's allowance is spent at each count, before the records it
// announces are read: a count beyond what is left is refused with the
// most that would still fit, and spends nothing, so that a crafted file
// holding many lists, each within its own bound, stops at the list that
// passes the whole.
#include "Kayit/OkumaGerekcesi.h"
#include "Kayit/OkumaPayi.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDataStream>

namespace
{
TEST(OkumaPayi, ACountBeyondWhatIsLeftIsRefusedAndSpendsNothing)
{
  QByteArray bos;
  QDataStream s(&bos, QIODevice::ReadOnly);
  const OkumaGerekcesi neden(s);
  const OkumaPayi pay(s, 10);
  EXPECT_TRUE(OkumaPayi::Harca(s, "eleman sayısı", 6, 1));
  // 4 left: 5 do not fit.
  EXPECT_FALSE(OkumaPayi::Harca(s, "eleman sayısı", 5, 1));
  EXPECT_EQ(s.status(), QDataStream::ReadCorruptData);
  EXPECT_EQ(neden.GetMetin().toStdString(), "eleman sayısı 5 (0 ile 4 arasında olmalıdır)");
  // Nothing was spent on the refusal: 4 still fit, 16 parts of 1/4 each.
  s.resetStatus();
  EXPECT_TRUE(OkumaPayi::Harca(s, "eğimli cephenin parça sayısı", 8, 0.25));
  EXPECT_TRUE(OkumaPayi::Harca(s, "eleman sayısı", 2, 1));
  EXPECT_FALSE(OkumaPayi::Harca(s, "eğimli cephenin parça sayısı", 1, 0.25));
}

TEST(OkumaPayi, OnlyTheWatchedStreamSpends)
{
  QByteArray bos;
  QDataStream izlenen(&bos, QIODevice::ReadOnly);
  QDataStream baska(&bos, QIODevice::ReadOnly);
  EXPECT_TRUE(OkumaPayi::Harca(izlenen, "eleman sayısı", 1000000000, 1)) << "no watcher: the lists' own bounds";
  const OkumaPayi pay(izlenen, 3);
  {
    const OkumaPayi ic(baska, 100);
    EXPECT_TRUE(OkumaPayi::Harca(baska, "eleman sayısı", 100, 1));
    EXPECT_TRUE(OkumaPayi::Harca(izlenen, "eleman sayısı", 3, 1));
  }
  EXPECT_TRUE(OkumaPayi::Harca(baska, "eleman sayısı", 1000, 1)) << "its watcher is gone";
  EXPECT_FALSE(OkumaPayi::Harca(izlenen, "eleman sayısı", 1, 1));
}
}
