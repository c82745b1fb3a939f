// The module designer's decisions without its window: the dimension fields
// against the module, the stairs' reach, the anchor sections on offer and
// the facades' anchors moved to a new insertion distance.
#include "ModulTasarimKurallari.h"

#include "IskeleKurucu.h"

#include "analysis/vkiKesit.h"
#include "analysis/vkiMalzeme.h"
#include "scaffold/Proje/KesitKaydi.h"
#include "scaffold/Zelvor/Cephe/vkiZelvorCephe.h"

#include <gtest/gtest.h>

#include <cmath>

#include <ostream>
#include <string>

namespace
{
struct OlcuDurumu
{
  std::string Ad;
  double Alanlar[3];
  ModulOlcusu Sonuc;
};
void PrintTo(const OlcuDurumu& d, std::ostream* os)
{
  *os << d.Ad;
}

class Olculer : public ::testing::TestWithParam<OlcuDurumu>
{
};

TEST_P(Olculer, AgainstTheModule200x70x200)
{
  const double modul[3] = { 200, 70, 200 };
  EXPECT_EQ(CompareDimensions(GetParam().Alanlar, modul), GetParam().Sonuc);
}

INSTANTIATE_TEST_SUITE_P(Tasarim, Olculer,
  ::testing::Values(OlcuDurumu{ "HEmpty", { 0, 70, 200 }, ModulOlcusu::Gecersiz },
    OlcuDurumu{ "HHalf", { 0.5, 70, 200 }, ModulOlcusu::Gecersiz },
    OlcuDurumu{ "GBelowOne", { 250, 70, 0.99 }, ModulOlcusu::Gecersiz },
    OlcuDurumu{ "HOne", { 1, 70, 200 }, ModulOlcusu::Degisti },
    // The largest module the project reader takes is 1e6 cm in each size.
    OlcuDurumu{ "HLargest", { 1e6, 70, 200 }, ModulOlcusu::Degisti },
    OlcuDurumu{ "WBeyondLargest", { 200, 1000000.5, 200 }, ModulOlcusu::Gecersiz },
    OlcuDurumu{ "GInfinite", { 200, 70, HUGE_VAL }, ModulOlcusu::Gecersiz },
    OlcuDurumu{ "HNan", { NAN, 70, 200 }, ModulOlcusu::Gecersiz },
    OlcuDurumu{ "Same", { 200, 70, 200 }, ModulOlcusu::Ayni },
    OlcuDurumu{ "H250", { 250, 70, 200 }, ModulOlcusu::Degisti },
    OlcuDurumu{ "HAndW", { 250, 80, 200 }, ModulOlcusu::Degisti },
    OlcuDurumu{ "WOnly", { 200, 80, 200 }, ModulOlcusu::Degisti },
    OlcuDurumu{ "GOnly", { 200, 70, 250 }, ModulOlcusu::Degisti }),
  [](const auto& info) { return info.param.Ad; });

TEST(Merdiven, EightStepsOf23And3ReachUpTo208)
{
  // 8 x (23 + 3) = 208 cm.
  EXPECT_TRUE(StairsReach(200, 8, 23, 3));
  EXPECT_TRUE(StairsReach(208, 8, 23, 3));
  EXPECT_FALSE(StairsReach(209, 8, 23, 3));
}

TEST(AnkrajKesitleri, RoundSectionsOnlyByNameAscendingTheLaterReplaces)
{
  QVector<KesitKaydi*> kutuphane;
  auto ekle = [&kutuphane](const char* ad, int cins) {
    vkiKesit* k = vkiKesit::New();
    k->SetKesitCinsi(cins);
    k->SetAdi(QString::fromUtf8(ad));
    vkiMalzeme* m = vkiMalzeme::New();
    KesitKaydi* kayit = AddSectionRecord(kutuphane, k, m, QColor(1, 2, 3));
    k->UnRegister();
    m->UnRegister();
    return kayit;
  };
  ekle("Ø48X3", 0);
  ekle("Kutu", 1);
  ekle("A", 0);
  ekle("U", 8);
  KesitKaydi* ikinci = ekle("Ø48X3", 0);
  const QMap<QString, KesitKaydi*> secenekler = AnchorSectionChoices(kutuphane);
  EXPECT_EQ(secenekler.keys(), (QStringList{ "A", "Ø48X3" }));
  EXPECT_EQ(secenekler.value("Ø48X3"), ikinci);
  EXPECT_TRUE(AnchorSectionChoices({}).isEmpty());
  qDeleteAll(kutuphane);
}

// The anchor example of the main view's anchor command: facade line (0, 0)
// to (1000, 0), anchor length 70, insertion 10, a post at (300, 70): the
// anchor runs 80 cm from (300, -10) to the post.
class AnkrajGirmesi : public ::testing::Test
{
protected:
  void SetUp() override
  {
    this->Cephe->SetLine(0, 0, 1000, 0);
    this->Cephe->SetWallDistance(70);
    this->Baska->SetLine(0, 0, 0, 1000);
    this->Baska->SetWallDistance(50);
    this->Direk = K.Boruyu(300, 70, 0, 300, 70, 400);
    this->Ankraj = this->Bagla(K.Ekle<vkiElemanZelvorAnkraj>(K.Ankraj, 300, 20, 200, 300, 70, 200, this->Direk));
  }
  void TearDown() override
  {
    // The elements tell their owner when they go: before the facades.
    K.Elemanlar.clear();
    delete this->Cephe;
    delete this->Baska;
  }
  template <class T>
  T* Bagla(T* e, vkiZelvorCephe* c = nullptr)
  {
    e->SetModul(c ? c : this->Cephe);
    return e;
  }
  static void Uclar(vkiElemanTaban* e, double bas[3], double son[3])
  {
    e->GetBaslangicNoktasi(bas);
    e->GetBitisNoktasi(son);
  }

  IskeleKurucu K;
  vkiZelvorCephe* Cephe = vkiZelvorCephe::New();
  vkiZelvorCephe* Baska = vkiZelvorCephe::New();
  vkiElemanTaban* Direk = nullptr;
  vkiElemanZelvorAnkraj* Ankraj = nullptr;
};

TEST_F(AnkrajGirmesi, AnchorRunsFromTheWallPointAtTheNewLengthToItsPost)
{
  int adimlar = 0;
  EXPECT_EQ(ApplyAnchorInsertion(K.Katilar, 10, { this->Cephe }, [&adimlar] { ++adimlar; }), 1);
  EXPECT_EQ(adimlar, 2); // the post and the anchor
  EXPECT_DOUBLE_EQ(this->Ankraj->GetBoy(), 80);
  EXPECT_DOUBLE_EQ(this->Ankraj->GetAnkrajBoyu(), 10);
  double bas[3], son[3];
  Uclar(this->Ankraj, bas, son);
  EXPECT_NEAR(bas[0], 300, 1e-9);
  EXPECT_NEAR(bas[1], -10, 1e-9);
  EXPECT_DOUBLE_EQ(bas[2], 200);
  // The carrier's end point in plan, the anchor's own height.
  EXPECT_DOUBLE_EQ(son[0], 300);
  EXPECT_DOUBLE_EQ(son[1], 70);
  EXPECT_DOUBLE_EQ(son[2], 200);
}

TEST_F(AnkrajGirmesi, AnchorsOutsideTheFacadesOrWithoutCarrierStay)
{
  // One on a facade that is not in the list, one that hangs on nothing.
  auto* disarida = this->Bagla(K.Ekle<vkiElemanZelvorAnkraj>(K.Ankraj, 300, 20, 100, 300, 70, 100, this->Direk),
    this->Baska);
  auto* askida = this->Bagla(K.Ekle<vkiElemanZelvorAnkraj>(K.Ankraj, 500, 20, 100, 500, 70, 100));
  int adimlar = 0;
  EXPECT_EQ(ApplyAnchorInsertion(K.Katilar, 5, { this->Cephe }, [&adimlar] { ++adimlar; }), 1);
  EXPECT_EQ(adimlar, 4);
  for (vkiElemanTaban* e : { static_cast<vkiElemanTaban*>(disarida), static_cast<vkiElemanTaban*>(askida) })
  {
    double bas[3], son[3];
    Uclar(e, bas, son);
    EXPECT_DOUBLE_EQ(bas[1], 20);
    EXPECT_DOUBLE_EQ(son[1], 70);
  }
  EXPECT_DOUBLE_EQ(this->Ankraj->GetBoy(), 75);
}
}
