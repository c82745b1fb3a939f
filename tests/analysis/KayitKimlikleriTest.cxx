#include "vkiKayitKimlikleri.h"

#include <gtest/gtest.h>

namespace
{
// Ids are per write: the same object keeps its id, other objects get the
// next one, and null is "none", so ids stay unique within one file.
TEST(KayitKimlikleri, CounterPerWrite)
{
  int a = 0, b = 0;
  vkiKayitKimlikleri ids;
  EXPECT_EQ(ids.Kimlik(nullptr), 0);
  EXPECT_EQ(ids.Kimlik(&a), 1);
  EXPECT_EQ(ids.Kimlik(&b), 2);
  EXPECT_EQ(ids.Kimlik(&a), 1);
  EXPECT_EQ(ids.GetSayi(), 2);
  vkiKayitKimlikleri next;
  EXPECT_EQ(next.Kimlik(&b), 1);
}
}
