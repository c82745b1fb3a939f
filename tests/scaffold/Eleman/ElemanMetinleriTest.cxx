// The joint-type and load-mode texts the windows show, both ways.
#include "scaffold/Eleman/ElemanMetinleri.h"

#include <gtest/gtest.h>

TEST(ElemanMetinleri, JointTypesByValueAndBack)
{
  const QStringList beklenen = { "Ankastre", "Mafsallı-R3", "Mafsallı-R2", "Mafsallı-R2 ve R3" };
  EXPECT_EQ(BirlesimSekliMetinleri(), beklenen);
  for (int i = 0; i < beklenen.size(); ++i)
  {
    EXPECT_EQ(BirlesimSekliDegeri(BirlesimSekliMetni(i)), i);
  }
  EXPECT_TRUE(BirlesimSekliMetni(-1).isEmpty());
  EXPECT_TRUE(BirlesimSekliMetni(4).isEmpty());
  EXPECT_EQ(BirlesimSekliDegeri("Mafsallı"), -1);
  EXPECT_EQ(IkiliBirlesimMetni(1), QString("Mafsallı"));
  EXPECT_TRUE(IkiliBirlesimMetni(2).isEmpty());
}

TEST(ElemanMetinleri, LoadModes)
{
  EXPECT_EQ(YuklemeModuMetni(1), QString("Tüm Yüklemeler"));
  EXPECT_EQ(YuklemeModuMetni(2), QString("Sadece Ölü Yük"));
  EXPECT_TRUE(YuklemeModuMetni(0).isEmpty());
  EXPECT_EQ(YuklemeModuDegeri("Sadece Ölü Yük"), 2);
  EXPECT_EQ(YuklemeModuDegeri("Ölü Yük"), 0);
}
