// A load combination keys its factors by load-case id, walks them in
// ascending id order whatever the order they were given in, and the list of
// combinations belongs to the document: a new project, an opened one or the
// reset takes the old combinations with the old load cases.
#include "GenelNesnelerFixture.h"

#include "Proje/KombinKaydi.h"
#include "Proje/vkiZelvorProjesi.h"
#include "analysis/vkiYukCesiti.h"

namespace
{
TEST(KombinKaydi, NewRecordIsEmptyUnnamedAndHz)
{
  KombinKaydi* k = KombinKaydi::New();
  EXPECT_TRUE(k->GetAdi().isEmpty());
  EXPECT_FALSE(k->GetHSet());
  EXPECT_TRUE(k->GetYukler().isEmpty());
  EXPECT_EQ(k->GetCarpan(0), 0.0);
  KombinKaydi::Delete(k);
  KombinKaydi::Delete(nullptr); // ignored
}

TEST(KombinKaydi, FactorsAreKeyedByIdAndListedAscending)
{
  KombinKaydi* k = KombinKaydi::New();
  k->SetCarpan(9, 1.5);
  k->SetCarpan(0, 1.35);
  k->SetCarpan(3, 0.0); // a factor of 0 still takes part
  EXPECT_EQ(k->GetYukler(), QList<int>({ 0, 3, 9 }));
  EXPECT_EQ(k->GetCarpan(9), 1.5);
  EXPECT_EQ(k->GetCarpan(0), 1.35);
  EXPECT_TRUE(k->HasCarpan(3));
  EXPECT_FALSE(k->HasCarpan(1));
  EXPECT_EQ(k->GetCarpan(1), 0.0);

  k->SetCarpan(9, -1.0); // replaces, no second entry
  k->RemoveCarpan(0);
  k->RemoveCarpan(4); // not there: nothing happens
  EXPECT_EQ(k->GetYukler(), QList<int>({ 3, 9 }));
  EXPECT_EQ(k->GetCarpan(9), -1.0);
  EXPECT_EQ(k->GetCarpan(0), 0.0);
  KombinKaydi::Delete(k);
}

TEST(KombinKaydi, DeleteAllEmptiesTheList)
{
  QVector<KombinKaydi*> liste{ KombinKaydi::New(), KombinKaydi::New() };
  KombinKaydi::DeleteAll(liste);
  EXPECT_TRUE(liste.isEmpty());
  KombinKaydi::DeleteAll(liste); // an empty list stays empty
  EXPECT_TRUE(liste.isEmpty());
}

class KombinListesi : public GenelNesnelerFixture
{
protected:
  static void Doldur()
  {
    vkiYukCesiti* cesitler = vkiYukCesiti::New();
    gYukCesitleri = cesitler;
    cesitler->UnRegister();
    KombinKaydi* k = KombinKaydi::New();
    k->SetAdi("K1");
    gKombinler.append(k);
  }
};

TEST_F(KombinListesi, TheProgramWideListIsTheCurrentDocuments)
{
  EXPECT_EQ(&gKombinler, &vkiZelvorProjesi::Current()->Kombinler);
  EXPECT_TRUE(gKombinler.isEmpty());
}

// Records of an earlier project would name load cases the new one has not
// got: they go with the load cases.
TEST_F(KombinListesi, ANewProjectTakesTheOldCombinationsAlong)
{
  Doldur();
  vkiZelvorProjesi::Current()->NewProject();
  EXPECT_TRUE(gKombinler.isEmpty());
  EXPECT_EQ(gYukCesitleri.Get(), nullptr);
}

TEST_F(KombinListesi, TheResetDeletesTheCombinations)
{
  Doldur();
  ResetGenelNesneler();
  EXPECT_TRUE(gKombinler.isEmpty());
}

TEST_F(KombinListesi, SwapExchangesTheCombinationsWithTheLoadCases)
{
  Doldur();
  KombinKaydi* k = gKombinler.first();
  vkiYukCesiti* cesitler = gYukCesitleri.Get();
  vkiZelvorProjesi baska;
  vkiZelvorProjesi::Current()->Swap(baska);
  EXPECT_TRUE(gKombinler.isEmpty());
  ASSERT_EQ(baska.Kombinler.size(), 1);
  EXPECT_EQ(baska.Kombinler.first(), k);
  EXPECT_EQ(baska.YukCesitleri.Get(), cesitler);
  // baska frees the record when it goes.
}
}
