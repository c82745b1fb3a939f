// The shape key of each element kind: two elements share a solid in the
// generated pose only when every value that kind's solid is built from
// agrees. A value left out of the key would give copies the wrong solid.
#include "ZelvorTestOrtami.h"

#include "Zelvor/Elemanlar/vkiElemanZelvorAnkraj.h"
#include "Zelvor/Elemanlar/vkiElemanZelvorBoru.h"
#include "Zelvor/Elemanlar/vkiElemanZelvorFlans.h"
#include "Zelvor/Elemanlar/vkiElemanZelvorKutu.h"
#include "Zelvor/Elemanlar/vkiElemanZelvorSac.h"
#include "Zelvor/Elemanlar/vkiElemanZelvorTemel.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

using namespace ZelvorTest;

namespace
{
enum class Anahtar
{
  Ayni,  // both keys given and equal
  Farkli, // both given, different
  Yok    // the changed element gives no key
};

/// Sections, and a tube to rest on; outlives the elements of a case.
struct Kesitler
{
  Sayacli<vkiKesit> Yuvarlak = Boru(4.83, 0.32);
  Sayacli<vkiKesit> YuvarlakIkiz = Boru(4.83, 0.32); // same values, another section
  Sayacli<vkiKesit> Kutu = Dikdortgen(10, 4);
  Sayacli<vkiKesit> Levha = Sac(5, 32, 4, 0.2);
  std::unique_ptr<vkiElemanTaban> Dayanak{ vkiElemanZelvorBoru::New() };
};

using Yapici = std::function<vkiElemanTaban*(Kesitler&)>;
using Degisiklik = std::function<void(vkiElemanTaban&, Kesitler&)>;

struct Durum
{
  const char* Ad;
  Yapici Yap;
  Degisiklik Degistir;
  Anahtar Beklenen;
};

void PrintTo(const Durum& d, std::ostream* os)
{
  *os << d.Ad;
}

template <class T>
Yapici Tur(Sayacli<vkiKesit> Kesitler::*kesit)
{
  return [kesit](Kesitler& k) -> vkiElemanTaban* {
    T* e = T::New();
    e->SetKesit((k.*kesit).get());
    e->SetBoy(200);
    e->SetUcNoktalari(10, 20, 30, 10, 220, 30);
    return e;
  };
}

const Yapici BoruYap = Tur<vkiElemanZelvorBoru>(&Kesitler::Yuvarlak);
const Yapici FlansYap = Tur<vkiElemanZelvorFlans>(&Kesitler::Yuvarlak);
const Yapici KutuYap = Tur<vkiElemanZelvorKutu>(&Kesitler::Kutu);
const Yapici AnkrajYap = Tur<vkiElemanZelvorAnkraj>(&Kesitler::Yuvarlak);
const Yapici SacYap = Tur<vkiElemanZelvorSac>(&Kesitler::Levha);
const Yapici PlatformYap = Tur<vkiElemanZelvorSac>(&Kesitler::Kutu); // a custom plate size
const Yapici TemelYap = Tur<vkiElemanZelvorTemel>(&Kesitler::Yuvarlak);
const Yapici MerdivenYap = [](Kesitler&) -> vkiElemanTaban* { return OrnekMerdiven(3).release(); };

vkiElemanZelvorMerdiven& M(vkiElemanTaban& e)
{
  return dynamic_cast<vkiElemanZelvorMerdiven&>(e);
}

void Tasi(vkiElemanTaban& e, Kesitler&)
{
  e.SetUcNoktalari(-500, 90, 0, -700, 90, 0); // elsewhere, the other way round
}

const Durum Durumlar[] = {
  // Where and how an element is placed is its own: the shape is shared.
  { "TubeMovedAndTurned", BoruYap, Tasi, Anahtar::Ayni },
  { "TubeWithPendingTurn", BoruYap, [](vkiElemanTaban& e, Kesitler&) { e.SetRotationX(30); }, Anahtar::Ayni },
  { "FlangeMoved", FlansYap, Tasi, Anahtar::Ayni },
  { "BoxMoved", KutuYap, Tasi, Anahtar::Ayni },
  { "AnchorMoved", AnkrajYap, Tasi, Anahtar::Ayni },
  { "SheetMoved", SacYap, Tasi, Anahtar::Ayni },
  { "PlatformMoved", PlatformYap, Tasi, Anahtar::Ayni },
  { "FootMoved", TemelYap, Tasi, Anahtar::Ayni },
  { "StairsMoved", MerdivenYap, Tasi, Anahtar::Ayni },
  // Treads are counted whole: 3.7 treads build what 3 do.
  { "StairsFractionOfATread", MerdivenYap, [](vkiElemanTaban& e, Kesitler&) { M(e).SetBasamakSayisi(3.7); },
    Anahtar::Ayni },
  // Every value a solid is built from.
  { "TubeLength", BoruYap, [](vkiElemanTaban& e, Kesitler&) { e.SetBoy(201); }, Anahtar::Farkli },
  { "TubeOtherSectionAlike", BoruYap,
    [](vkiElemanTaban& e, Kesitler& k) { e.SetKesit(k.YuvarlakIkiz.get()); }, Anahtar::Farkli },
  { "TubeSlotDepth", BoruYap,
    [](vkiElemanTaban& e, Kesitler&) { dynamic_cast<vkiElemanZelvorBoru&>(e).SetKertik1(1); }, Anahtar::Farkli },
  { "TubeSlotLength", BoruYap,
    [](vkiElemanTaban& e, Kesitler&) { dynamic_cast<vkiElemanZelvorBoru&>(e).SetKertik2(3); }, Anahtar::Farkli },
  { "TubeRestingOnAnother", BoruYap,
    // A tube on an end element loses its support cone.
    [](vkiElemanTaban& e, Kesitler& k) { e.SetUcElemanlari(k.Dayanak.get(), nullptr); },
    Anahtar::Farkli },
  { "TubeWithoutConeFlag", BoruYap, [](vkiElemanTaban& e, Kesitler&) { e.SetMesnetKonisi(false); },
    Anahtar::Farkli },
  { "TubeNotched", BoruYap,
    [](vkiElemanTaban& e, Kesitler&) { e.AddKertik(vkiKertik{ 0, 1, 2, 2, 5, 1, std::nullopt }, "y"); },
    Anahtar::Farkli },
  { "TubeNotchNamedOtherwise", BoruYap,
    [](vkiElemanTaban& e, Kesitler&) { e.AddKertik(vkiKertik{ 0, 1, 2, 2, 5, 1, std::nullopt }, ""); },
    Anahtar::Farkli },
  { "TubeDrilled", BoruYap,
    [](vkiElemanTaban& e, Kesitler&) {
      const int yon[3] = { 0, 0, -1 };
      const double merkez[3] = { 0, 50, 3 };
      e.AddDelik(yon, merkez, 0.4, "y", 0, 12);
    },
    Anahtar::Farkli },
  { "AnchorLength", AnkrajYap,
    [](vkiElemanTaban& e, Kesitler&) { dynamic_cast<vkiElemanZelvorAnkraj&>(e).SetAnkrajBoyu(12); },
    Anahtar::Farkli },
  { "PlatformPlateSize", PlatformYap,
    [](vkiElemanTaban& e, Kesitler&) { dynamic_cast<vkiElemanZelvorSac&>(e).SetOzelBoyut(4, 60, 0.2, 0, 0); },
    Anahtar::Farkli },
  { "FootPlateSize", TemelYap,
    [](vkiElemanTaban& e, Kesitler&) { dynamic_cast<vkiElemanZelvorTemel&>(e).SetOzelBoyut(4, 60, 0.2, 0, 0); },
    Anahtar::Farkli },
  { "FootSlotDepth", TemelYap,
    [](vkiElemanTaban& e, Kesitler&) { dynamic_cast<vkiElemanZelvorTemel&>(e).SetKertik1(1); }, Anahtar::Farkli },
  { "StairsTreads", MerdivenYap, [](vkiElemanTaban& e, Kesitler&) { M(e).SetBasamakSayisi(4); }, Anahtar::Farkli },
  { "StairsGap", MerdivenYap, [](vkiElemanTaban& e, Kesitler&) { M(e).SetBasamakAraligi(11); }, Anahtar::Farkli },
  { "StairsTreadLength", MerdivenYap, [](vkiElemanTaban& e, Kesitler&) { M(e).SetBasamakBoyu(61); },
    Anahtar::Farkli },
  { "StairsTreadDepth", MerdivenYap, [](vkiElemanTaban& e, Kesitler&) { M(e).SetBasamakGenisligi(21); },
    Anahtar::Farkli },
  { "StairsTreadThickness", MerdivenYap, [](vkiElemanTaban& e, Kesitler&) { M(e).SetBasamakKalinligi(5); },
    Anahtar::Farkli },
  { "StairsStringerWidth", MerdivenYap, [](vkiElemanTaban& e, Kesitler&) { M(e).SetKirisGenisligi(6); },
    Anahtar::Farkli },
  { "StairsStringerHeight", MerdivenYap, [](vkiElemanTaban& e, Kesitler&) { M(e).SetKirisYuksekligi(16); },
    Anahtar::Farkli },
  // No key: nothing to build, or built alone.
  { "TubeFrozen", BoruYap, [](vkiElemanTaban& e, Kesitler&) { e.SetKilitli(true); }, Anahtar::Yok },
  { "TubeAlreadyBuilt", BoruYap, [](vkiElemanTaban& e, Kesitler&) { e.Update(true); }, Anahtar::Yok },
  { "TubeWithoutSection", BoruYap, [](vkiElemanTaban& e, Kesitler&) { e.SetKesit(nullptr); }, Anahtar::Yok },
};

class KatiSekliAnahtari : public ::testing::TestWithParam<Durum>
{
};
}

TEST_P(KatiSekliAnahtari, SameShapeSameKey)
{
  const Durum& d = GetParam();
  Kesitler k;
  std::unique_ptr<vkiElemanTaban> a(d.Yap(k));
  std::unique_ptr<vkiElemanTaban> b(d.Yap(k));
  const std::string once = b->GetSolidShapeKey();
  ASSERT_FALSE(once.empty());
  ASSERT_EQ(a->GetSolidShapeKey(), once) << "two elements made alike";
  d.Degistir(*b, k);
  const std::string sonra = b->GetSolidShapeKey();
  switch (d.Beklenen)
  {
    case Anahtar::Ayni:
      EXPECT_EQ(sonra, once);
      break;
    case Anahtar::Farkli:
      EXPECT_FALSE(sonra.empty());
      EXPECT_NE(sonra, once);
      break;
    case Anahtar::Yok:
      EXPECT_TRUE(sonra.empty());
      break;
  }
}

INSTANTIATE_TEST_SUITE_P(Turler, KatiSekliAnahtari, ::testing::ValuesIn(Durumlar),
  [](const ::testing::TestParamInfo<Durum>& i) { return std::string(i.param.Ad); });

TEST(KatiSekliAnahtari, KindsApart)
{
  // A stairs and a tube are different solids, whatever their sizes.
  Kesitler k;
  auto merdiven = OrnekMerdiven(5);
  std::unique_ptr<vkiElemanTaban> boru(BoruYap(k));
  EXPECT_NE(merdiven->GetSolidShapeKey(), boru->GetSolidShapeKey());

  // A flange and a tube on one section and length are different solids.
  std::unique_ptr<vkiElemanTaban> flans(FlansYap(k));
  flans->SetMesnetKonisi(true);
  EXPECT_NE(boru->GetSolidShapeKey(), flans->GetSolidShapeKey());
}
