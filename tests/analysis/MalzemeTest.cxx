/*
 * Tests a material object: its summary and printed report list the values in a fixed order,
 * CopyFrom carries the name, kind and every value slot, a record written by KaydiYaz and read back
 * through KayitOkuyucu restores each value bit for bit, and a cut-short record makes Load fail
 * without touching the target. MalzemePtr owns one object per test, and St33 fills its named
 * values.
 */
#include "KayitAkisi.h"
#include "vkiKayitKimlikleri.h"
#include "vkiMalzeme.h"

#include <gtest/gtest.h>

#include <cstring>

namespace
{
struct MalzemePtr
{
  // The object comes from New and is released with Delete when the holder leaves scope; tests pass
  // m where a raw pointer is needed.
  vkiMalzeme* m = vkiMalzeme::New();
  ~MalzemePtr() { m->Delete(); }
  vkiMalzeme* operator->() { return m; }
};

void St33(vkiMalzeme* m)
{
  m->SetCinsi("CELIK");
  m->SetAdi("ST33");
  m->SetKutle(0.8004);
  m->SetAgirlik(7.849);
  m->SetElastisite(2.1414e7);
  m->SetPoisson(0.3);
  m->SetSicaklik(1.17e-5);
  m->SetFy(19800);
}

TEST(Malzeme, SummaryAndPrintLabelsInOrder)
{
  MalzemePtr m;
  St33(m.m);
  EXPECT_EQ(m->GetOzet().toStdString(),
    "Cinsi: CELIK, Kutle: 0.8004, Agirlik: 7.849, Elastisite: 2.1414e+07, Poisson: 0.3, Sicaklik: 1.17e-05, Fy: 19800");
  EXPECT_EQ(m->Print(false).toStdString(),
    "Ismi: ST33\n\nCinsi: CELIK\nKutle: 0.8004\nAgirlik: 7.849\nElastisite: 2.1414e+07\nPoisson: 0.3\n"
    "Sicaklik: 1.17e-05\nFy: 19800");
}

TEST(Malzeme, CopyKeepsAllTwelveValues)
{
  MalzemePtr a, b;
  St33(a.m);
  // Slots from 7 have no named setter here, so they get distinct values (7 gives 8.75, 8 gives
  // 10.0) to show the copy reaches them too.
  for (int i = 7; i < vkiMalzeme::DegerSayisi; ++i)
  {
    a->SetDeger(i, i * 1.25);
  }
  a->SetDeger(5, -3);
  b->CopyFrom(*a.m);
  // Renaming the copy after CopyFrom must leave the source's name as ST33.
  b->SetAdi("Kopya");
  EXPECT_EQ(a->GetAdi(), "ST33");
  EXPECT_EQ(b->GetCinsi(), "CELIK");
  for (int i = 0; i < vkiMalzeme::DegerSayisi; ++i)
  {
    EXPECT_EQ(b->GetDeger(i), a->GetDeger(i)) << i;
  }
}

TEST(Malzeme, RecordRoundTripIsBitExact)
{
  MalzemePtr a, b;
  St33(a.m);
  a->SetAdi(QString::fromUtf8("Çelik S235 ğüşiöç"));
  // A subnormal, negative zero (equal to 0 under ==, hence memcmp), a repeating fraction and a
  // large exponent; 0.1 + 0.2 is not exactly 0.3 either.
  const double odd[5] = { 1e-310, -0.0, 1.0 / 3, 6.02214076e23, -7.5 };
  for (int i = 7; i < vkiMalzeme::DegerSayisi; ++i)
  {
    a->SetDeger(i, odd[i - 7]);
  }
  a->SetDeger(5, 0.1 + 0.2);
  KayitOkuyucu r(KaydiYaz(*a.m));
  EXPECT_EQ(r.Etiket, "vkiMalzeme");
  EXPECT_EQ(r.Kimlik, 1);
  // Load must consume exactly the payload after the tag and id, leaving the stream at its end.
  ASSERT_TRUE(b->Load(r.In));
  EXPECT_TRUE(r.In.atEnd());
  EXPECT_EQ(b->GetAdi(), a->GetAdi());
  EXPECT_EQ(b->GetCinsi(), "CELIK");
  for (int i = 0; i < vkiMalzeme::DegerSayisi; ++i)
  {
    const double x = a->GetDeger(i), y = b->GetDeger(i);
    EXPECT_EQ(std::memcmp(&x, &y, sizeof x), 0) << i;
  }
}

TEST(Malzeme, TruncatedRecordFailsAndChangesNothing)
{
  MalzemePtr a, b;
  St33(a.m);
  QByteArray bytes = KaydiYaz(*a.m);
  // Eight bytes is one double's width.
  bytes.chop(8); // the last value is missing
  KayitOkuyucu r(bytes);
  b->SetAdi("old");
  b->SetFy(1);
  EXPECT_FALSE(b->Load(r.In));
  EXPECT_EQ(b->GetAdi(), "old");
  EXPECT_EQ(b->GetFy(), 1);
  // Elastisite stays at 0, so no value from the record was applied before the failure.
  EXPECT_EQ(b->GetElastisite(), 0);
}
}
