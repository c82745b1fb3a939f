// What a new element of each kind starts with, that a copy equals its
// original (own fields and the very same solid), and where a flange sits.
#include "ZelvorTestOrtami.h"
#include "ZelvorTurleri.h"

#include <gtest/gtest.h>

#include <functional>

using namespace ZelvorTest;

namespace
{
// One row of what a freshly made element of a kind must report: its class name, its support-cone
// flag and its joint value, where a negative joint means the element must give a null joint
// pointer.
struct YeniCase
{
  const char* name;
  bool cone;
  int joint; // -1: none
};

class YeniTur : public ::testing::TestWithParam<YeniCase>
{
};

TEST_P(YeniTur, StartsWith)
{
  const YeniCase& c = GetParam();
  // The element is made from its class name; ASSERT_TRUE ends the test when nothing comes back, so
  // the calls below never run on a null element.
  auto e = YeniEleman(c.name);
  ASSERT_TRUE(e);
  EXPECT_STREQ(e->GetClassName(), c.name);
  EXPECT_EQ(e->GetMesnetKonisi(), c.cone);
  // A negative joint expects a null pointer; otherwise the pointer is asserted first because the
  // next line dereferences it.
  if (c.joint < 0)
  {
    EXPECT_EQ(e->GetBirlesimSekli(), nullptr);
  }
  else
  {
    ASSERT_NE(e->GetBirlesimSekli(), nullptr);
    EXPECT_EQ(*e->GetBirlesimSekli(), c.joint);
  }
  EXPECT_EQ(e->GetModul(), nullptr);
  EXPECT_FALSE(e->HasCustomSize());
}

// Each test takes its name from the class name; the anchor is the only kind expected to start with
// a joint value, 1.
INSTANTIATE_TEST_SUITE_P(Turler, YeniTur,
  ::testing::Values(YeniCase{ "vkiElemanZelvorBoru", true, -1 },
    YeniCase{ "vkiElemanZelvorKutu", true, -1 }, YeniCase{ "vkiElemanZelvorSac", false, -1 },
    YeniCase{ "vkiElemanZelvorFlans", false, -1 }, YeniCase{ "vkiElemanZelvorTemel", true, -1 },
    YeniCase{ "vkiElemanZelvorAnkraj", false, 1 },
    YeniCase{ "vkiElemanZelvorMerdiven", false, -1 }),
  [](const auto& info) { return std::string(info.param.name); });

TEST(YeniMerdiven, WallsAndName)
{
  // A new stairs starts with 0.2 as both its tread and stringer wall thicknesses, is named
  // "Merdiven" and has no material.
  std::unique_ptr<vkiElemanZelvorMerdiven> m(vkiElemanZelvorMerdiven::New());
  EXPECT_EQ(m->GetBasamakEtKalinligi(), 0.2);
  EXPECT_EQ(m->GetKirisEtKalinligi(), 0.2);
  EXPECT_EQ(m->GetName(), "Merdiven");
  EXPECT_EQ(m->GetMalzeme(), nullptr);
}

// make returns one fully set original, copy runs the kind's own copy method from the original into
// the copy, and same checks the fields only that kind has.
struct KopyaCase
{
  const char* name;
  /// Makes the original, fully set, and an empty element of its kind.
  std::function<std::unique_ptr<vkiElemanTaban>()> make;
  std::function<void(vkiElemanTaban& kopya, vkiElemanTaban& asil)> copy;
  std::function<void(vkiElemanTaban& kopya, vkiElemanTaban& asil)> same;
};

// Lets gtest print the case by its name instead of the raw bytes of its std::function members.
void PrintTo(const KopyaCase& c, std::ostream* os)
{
  *os << c.name;
}

class ElemanKopyasi : public ::testing::TestWithParam<KopyaCase>
{
};

// Both placed at the same points: the copy's solid is the original's.
TEST_P(ElemanKopyasi, EqualsItsOriginal)
{
  const KopyaCase& c = GetParam();
  Sahip sahip;
  // The owner and material are set on the original before copying, so finding the same owner on
  // the copy shows that the copy method carries it over.
  auto asil = c.make();
  asil->SetModul(&sahip);
  asil->SetMalzeme(St37().get());
  // The copy is made from the original's class name, so the downcasts inside copy and same always
  // meet the kind they expect.
  auto kopya = YeniEleman(asil->GetClassName());
  c.copy(*kopya, *asil);
  EXPECT_EQ(kopya->GetModul(), &sahip);
  EXPECT_EQ(kopya->GetKesit(), asil->GetKesit());
  EXPECT_EQ(kopya->GetBoy(), asil->GetBoy());
  EXPECT_DOUBLE_EQ(kopya->GetAgirlik(), asil->GetAgirlik());
  c.same(*kopya, *asil);

  // Both elements are placed the same way: from (10,20,30) along y by their own length, so a
  // length of 150 ends at (10,170,30). Update(true) then builds each solid.
  for (vkiElemanTaban* e : { asil.get(), kopya.get() })
  {
    e->SetUcNoktalari(10, 20, 30, 10, 20 + e->GetBoy(), 30);
    e->Update(true);
  }
  vtkPoints* a = asil->GetSolid()->GetPoints();
  vtkPoints* k = kopya->GetSolid()->GetPoints();
  ASSERT_EQ(k->GetNumberOfPoints(), a->GetNumberOfPoints());
  // Without this, two empty solids would pass the point-by-point comparison.
  ASSERT_GT(a->GetNumberOfPoints(), 0);
  for (vtkIdType i = 0; i < a->GetNumberOfPoints(); ++i)
  {
    double p[3], q[3];
    a->GetPoint(i, p);
    k->GetPoint(i, q);
    // Points must match exactly, coordinate by coordinate, and the first mismatch ends the loop
    // with its index.
    ASSERT_EQ(std::vector<double>(p, p + 3), std::vector<double>(q, q + 3)) << "point " << i;
  }
  // Both elements leave the owner before they and the owner go out of scope.
  asil->SetModul(nullptr);
  kopya->SetModul(nullptr);
}

// SafeDownCast's result is dereferenced unchecked, so the element must be of kind T.
template <class T>
T& As(vkiElemanTaban& e)
{
  return *T::SafeDownCast(&e);
}

// Makes an element of kind T with only its section and length set.
template <class T>
std::unique_ptr<T> Member(vkiKesit* kesit, double boy)
{
  std::unique_ptr<T> e(T::New());
  e->SetKesit(kesit);
  e->SetBoy(boy);
  return e;
}

// Used by kinds that have no field of their own to check after copying.
const auto Nothing = [](vkiElemanTaban&, vkiElemanTaban&) {};

INSTANTIATE_TEST_SUITE_P(Turler, ElemanKopyasi,
  ::testing::Values(
    KopyaCase{ "tube",
      [] {
        auto e = Member<vkiElemanZelvorBoru>(Boru(4.8).get(), 150);
        // These two values are set only so that same can find them again on the copy.
        e->SetKertik1(1.5);
        e->SetKertik2(5);
        return std::unique_ptr<vkiElemanTaban>(std::move(e));
      },
      [](vkiElemanTaban& k, vkiElemanTaban& a) {
        As<vkiElemanZelvorBoru>(k).CopyBoru(&As<vkiElemanZelvorBoru>(a));
      },
      [](vkiElemanTaban& k, vkiElemanTaban&) {
        EXPECT_EQ(As<vkiElemanZelvorBoru>(k).GetKertik1(), 1.5);
        EXPECT_EQ(As<vkiElemanZelvorBoru>(k).GetKertik2(), 5);
      } },
    KopyaCase{ "box",
      [] { return std::unique_ptr<vkiElemanTaban>(Member<vkiElemanZelvorKutu>(Dikdortgen(10, 5).get(), 80)); },
      [](vkiElemanTaban& k, vkiElemanTaban& a) {
        As<vkiElemanZelvorKutu>(k).CopyKutu(&As<vkiElemanZelvorKutu>(a));
      },
      Nothing },
    KopyaCase{ "deck_sheet",
      [] { return std::unique_ptr<vkiElemanTaban>(Member<vkiElemanZelvorSac>(Sac(5, 60, 3, 0.2).get(), 200)); },
      [](vkiElemanTaban& k, vkiElemanTaban& a) {
        // The deck sheet is copied through CopyKutu.
        As<vkiElemanZelvorSac>(k).CopyKutu(&As<vkiElemanZelvorSac>(a));
      },
      Nothing },
    KopyaCase{ "flange",
      [] { return std::unique_ptr<vkiElemanTaban>(Member<vkiElemanZelvorFlans>(Boru(4.8).get(), 1)); },
      [](vkiElemanTaban& k, vkiElemanTaban& a) {
        As<vkiElemanZelvorFlans>(k).CopyFlans(&As<vkiElemanZelvorFlans>(a));
      },
      Nothing },
    KopyaCase{ "foot",
      [] {
        auto e = Member<vkiElemanZelvorTemel>(Boru(4.8).get(), 150);
        e->SetKertik1(1);
        e->SetKertik2(4);
        return std::unique_ptr<vkiElemanTaban>(std::move(e));
      },
      [](vkiElemanTaban& k, vkiElemanTaban& a) {
        As<vkiElemanZelvorTemel>(k).CopyTemel(&As<vkiElemanZelvorTemel>(a));
      },
      [](vkiElemanTaban& k, vkiElemanTaban&) {
        EXPECT_EQ(As<vkiElemanZelvorTemel>(k).GetKertik2(), 4);
      } },
    KopyaCase{ "anchor_with_its_length",
      [] {
        auto e = Member<vkiElemanZelvorAnkraj>(Boru(1.2).get(), 60);
        e->SetAnkrajBoyu(50);
        return std::unique_ptr<vkiElemanTaban>(std::move(e));
      },
      [](vkiElemanTaban& k, vkiElemanTaban& a) {
        As<vkiElemanZelvorAnkraj>(k).CopyAnkraj(&As<vkiElemanZelvorAnkraj>(a));
      },
      [](vkiElemanTaban& k, vkiElemanTaban&) {
        EXPECT_EQ(As<vkiElemanZelvorAnkraj>(k).GetAnkrajBoyu(), 50);
      } },
    KopyaCase{ "stairs_with_a_material_of_its_own",
      [] { return std::unique_ptr<vkiElemanTaban>(OrnekMerdiven(3)); },
      [](vkiElemanTaban& k, vkiElemanTaban& a) {
        As<vkiElemanZelvorMerdiven>(k).CopyMerdiven(&As<vkiElemanZelvorMerdiven>(a));
      },
      [](vkiElemanTaban& k, vkiElemanTaban& a) {
        EXPECT_EQ(As<vkiElemanZelvorMerdiven>(k).GetBasamakSayisi(), 3);
        // The stairs keeps a material of its own: the copy's material is a different pointer from
        // the original's, even though St37 was set on the original.
        EXPECT_NE(k.GetMalzeme(), a.GetMalzeme());
      } }),
  [](const auto& info) { return std::string(info.param.name); });

// An axis letter and the start and end points expected after the flange is placed on that axis.
struct FlansCase
{
  const char* name;
  char eksen;
  double bas[3];
  double son[3];
};

class FlansYeri : public ::testing::TestWithParam<FlansCase>
{
};

TEST_P(FlansYeri, AroundThePointAlongTheAxis)
{
  const FlansCase& c = GetParam();
  std::unique_ptr<vkiElemanZelvorFlans> f(vkiElemanZelvorFlans::New());
  // The flange first gets ends one unit apart along z, which fixes its length at 1.
  const double once[3] = { 1, 2, 3 };
  const double sonra[3] = { 1, 2, 4 };
  f->SetUclar(once, sonra);
  const double nokta[3] = { 100, 50, 20 };
  // The flange is centred on the point along the chosen axis, half its length each way. For 'x',
  // 100 ± 0.5 gives 99.5 and 100.5; with 'q' the ends set above stay as they were.
  f->SetByNoktaEksen(nokta, c.eksen);
  double p[3];
  f->GetBaslangicNoktasi(p);
  EXPECT_EQ(std::vector<double>(p, p + 3), std::vector<double>(c.bas, c.bas + 3));
  f->GetBitisNoktasi(p);
  EXPECT_EQ(std::vector<double>(p, p + 3), std::vector<double>(c.son, c.son + 3));
  f->GetOrtaNokta(p);
  for (unsigned int i = 0; i < 3; ++i)
  {
    EXPECT_EQ(p[i], (c.bas[i] + c.son[i]) / 2);
    // Indices 3 to 5 must give the same middle coordinates as 0 to 2.
    EXPECT_EQ(f->GetOrtaKoordinat(i + 3), p[i]) << "axis index modulo 3";
  }
}

INSTANTIATE_TEST_SUITE_P(Eksenler, FlansYeri,
  ::testing::Values(FlansCase{ "x", 'x', { 99.5, 50, 20 }, { 100.5, 50, 20 } },
    FlansCase{ "y", 'y', { 100, 49.5, 20 }, { 100, 50.5, 20 } },
    FlansCase{ "z", 'z', { 100, 50, 19.5 }, { 100, 50, 20.5 } },
    FlansCase{ "other_axis_stays", 'q', { 1, 2, 3 }, { 1, 2, 4 } }),
  [](const auto& info) { return std::string(info.param.name); });
}
