// The drawing work each element kind asks, in plain elements: every copy
// counts 0.576 of its own and a 250th a triangle its solid draws (a plain
// tube's 96 and its support cone's 10: one, the measured cost of a copy
// of a box and of a flight's 7,824 triangles, each with a margin): the
// body's (a slotted tube's 700, an anchor's rod and plate side by side
// 192, a flight's 24 and 39 a tread, the figure its cuts are counted on,
// above the 24 and 12 a tread its parts side by side draw), the cone's
// when it stands on one, and twice what its cuts are foretold to add (the
// cutter's triangles and two a fresh point, as a build may do twice the
// work its cuts were counted). Building counts once per distinct solid,
// 2.5 times what it took where the builds were measured (a machine that
// much slower builds a file at the limit within the open's account): 30
// for the solid, 40 a tread, 625 a tube's fork slots, 212.5 an anchor, and
// each cut a twentieth of its Boolean work (KesimIsi.h): 200, the
// triangles of the body when cut (a tube's 96, and what cuts before added:
// the cutter's and two a fresh point) and of the cutter (a notch 12, a
// hole 4 a side), 64 a point (a notch 64 on a tube, a hole 5 a side; 0.6 a
// triangle earlier cuts added where it cuts) and 1/4 a pair checked (25 a
// triangle of the body, 20 of the cutter). A kind whose Boolean work is
// left out lets a file through that draws for minutes; elements of one
// shape must share their build.
#include "ZelvorTestOrtami.h"

#include "Eleman/CizimIsi.h"
#include "Zelvor/Elemanlar/vkiElemanZelvorAnkraj.h"
#include "Zelvor/Elemanlar/vkiElemanZelvorBoru.h"
#include "Zelvor/Elemanlar/vkiElemanZelvorFlans.h"
#include "Zelvor/Elemanlar/vkiElemanZelvorSac.h"
#include "Zelvor/Elemanlar/vkiElemanZelvorTemel.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

using namespace ZelvorTest;

namespace
{
struct Kesitler
{
  Sayacli<vkiKesit> Yuvarlak = Boru(4.83, 0.32);
  Sayacli<vkiKesit> Levha = Sac(5, 32, 4, 0.2);
};

template <class T>
std::unique_ptr<vkiElemanTaban> Yap(vkiKesit* kesit, double boy = 200)
{
  std::unique_ptr<T> e(T::New());
  e->SetKesit(kesit);
  e->SetBoy(boy);
  e->SetUcNoktalari(0, 0, 0, 0, boy, 0);
  return e;
}

std::unique_ptr<vkiElemanTaban> Yarikli(vkiKesit* kesit, double boy = 200)
{
  auto e = Yap<vkiElemanZelvorBoru>(kesit, boy);
  dynamic_cast<vkiElemanZelvorBoru&>(*e).SetKertik1(1.5);
  dynamic_cast<vkiElemanZelvorBoru&>(*e).SetKertik2(5);
  return e;
}

struct IsCase
{
  const char* name;
  std::function<std::vector<std::unique_ptr<vkiElemanTaban>>(Kesitler&)> make;
  double work;
};

void PrintTo(const IsCase& c, std::ostream* os)
{
  *os << c.name;
}

class CizimIsi : public ::testing::TestWithParam<IsCase>
{
};

TEST_P(CizimIsi, CountsEachElementDrawnAndEachSolidBuiltOnce)
{
  Kesitler k;
  auto elemanlar = GetParam().make(k);
  std::vector<vkiElemanTaban*> liste;
  for (auto& e : elemanlar)
  {
    liste.push_back(e.get());
  }
  EXPECT_NEAR(DrawingWork(liste), GetParam().work, 1e-9 * GetParam().work);
}

template <class... F>
std::vector<std::unique_ptr<vkiElemanTaban>> Hepsi(F... f)
{
  std::vector<std::unique_ptr<vkiElemanTaban>> v;
  (v.push_back(f()), ...);
  return v;
}

/// A tube with 200 holes of 20 sides through it, adim apart along it.
std::vector<std::unique_ptr<vkiElemanTaban>> DelikSirasi(Kesitler& k, double adim)
{
  return Hepsi([&] {
    auto e = Yap<vkiElemanZelvorBoru>(k.Yuvarlak.get());
    const int yon[3] = { 0, 0, -1 };
    for (int i = 0; i < 200; ++i)
    {
      const double merkez[3] = { 0, 50 + adim * i, 3 };
      e->AddDelik(yon, merkez, 0.4, "", 0, 20);
    }
    return e;
  });
}

/// A tube with the holes.
std::vector<std::unique_ptr<vkiElemanTaban>> Delikli(Kesitler& k, const std::vector<vkiDelik>& delikler)
{
  return Hepsi([&] {
    auto e = Yap<vkiElemanZelvorBoru>(k.Yuvarlak.get());
    for (const vkiDelik& d : delikler)
    {
      e->AddDelikByValue(d);
    }
    return e;
  });
}

/// A tube with two holes of radius 0.4 and 20 sides on the line across it
/// at y = 50: drilled along x from x0 and along -x from x1, each `depth`
/// deep (none: through the whole body).
std::vector<std::unique_ptr<vkiElemanTaban>> IkiDelik(Kesitler& k, double x0, double x1, std::optional<double> depth)
{
  return Delikli(k,
    { { { 1, 0, 0 }, { x0, 50, 0 }, 0.4, std::nullopt, depth, 20 },
      { { -1, 0, 0 }, { x1, 50, 0 }, 0.4, std::nullopt, depth, 20 } });
}

INSTANTIATE_TEST_SUITE_P(Turler, CizimIsi,
  ::testing::Values(
    // On its support cone the plain tube is one; a sheet's box draws 12
    // triangles, a flange (never on a cone) 96.
    IsCase{ "PlainTube", [](Kesitler& k) { return Hepsi([&] { return Yap<vkiElemanZelvorBoru>(k.Yuvarlak.get()); }); },
      (144 + 106) / 250.0 + 30 },
    IsCase{ "Sheet", [](Kesitler& k) { return Hepsi([&] { return Yap<vkiElemanZelvorSac>(k.Levha.get()); }); },
      (144 + 12) / 250.0 + 30 },
    IsCase{ "Flange", [](Kesitler& k) { return Hepsi([&] { return Yap<vkiElemanZelvorFlans>(k.Yuvarlak.get()); }); },
      (144 + 96) / 250.0 + 30 },
    // 700 triangles and the cone's 10.
    IsCase{ "SlottedTube", [](Kesitler& k) { return Hepsi([&] { return Yarikli(k.Yuvarlak.get()); }); },
      (144 + 710) / 250.0 + 30 + 625 },
    // A foot on a round section is built as a tube, slots and all.
    IsCase{ "SlottedFootOnARoundSection",
      [](Kesitler& k) {
        return Hepsi([&] {
          auto e = Yap<vkiElemanZelvorTemel>(k.Yuvarlak.get());
          dynamic_cast<vkiElemanZelvorTemel&>(*e).SetKertik1(1.5);
          dynamic_cast<vkiElemanZelvorTemel&>(*e).SetKertik2(5);
          return e;
        });
      },
      (144 + 710) / 250.0 + 30 + 625 },
    // On a custom plate size it is a plate: the slots cut nothing.
    IsCase{ "SlottedFootAsAPlate",
      [](Kesitler& k) {
        return Hepsi([&] {
          auto e = Yap<vkiElemanZelvorTemel>(k.Yuvarlak.get());
          auto& temel = dynamic_cast<vkiElemanZelvorTemel&>(*e);
          temel.SetKertik1(1.5);
          temel.SetKertik2(5);
          temel.SetOzelBoyut(4, 60, 0.2, 0, 0);
          return e;
        });
      },
      (144 + 22) / 250.0 + 30 },
    // Rod and plate side by side: 192 triangles, no cone.
    IsCase{ "Anchor", [](Kesitler& k) { return Hepsi([&] { return Yap<vkiElemanZelvorAnkraj>(k.Yuvarlak.get()); }); },
      (144 + 192) / 250.0 + 30 + 212.5 },
    // 3 treads: drawn 24 + 3 x 39, built 30 + 3 x 40.
    IsCase{ "Stairs", [](Kesitler&) { return Hepsi([] { return std::unique_ptr<vkiElemanTaban>(OrnekMerdiven(3)); }); },
      (144 + 141) / 250.0 + 30 + 3 * 40 },
    // A hole of 20 sides mirrored in x: 40 sides, drawn 40 / 8. The copy
    // may meet the hole (where it lies depends on the body): two cuts of
    // 20 sides, 80 triangles and 100 points each, the second on the 376
    // triangles the first left, meeting its 280: 7,776 + 20,558. Each adds
    // its 80 triangles and two for each of its 100 points: 96 + 2 x 560 + 10
    // drawn.
    IsCase{ "HoleMirrored",
      [](Kesitler& k) {
        return Hepsi([&] {
          auto e = Yap<vkiElemanZelvorBoru>(k.Yuvarlak.get());
          const int yon[3] = { 0, 0, -1 };
          const double merkez[3] = { 0, 50, 3 };
          e->AddDelik(yon, merkez, 0.4, "x", 0, 20);
          return e;
        });
      },
      (144 + 1226) / 250.0 + 30 + 5 * 283.34 },
    // 200 holes of 20 sides in one place: each group of holes that meet is
    // cut on what the ones before left and meets all of it: 255,917,000
    // units of Boolean work, a twentieth each; they add 14 triangles a side,
    // 56,000.
    IsCase{ "TwoHundredHolesInOnePlace", [](Kesitler& k) { return DelikSirasi(k, 0.001); },
      (144 + 96 + 2 * 56000 + 10) / 250.0 + 30 + 5 * 2559170 },
    // The same holes 2 cm apart: one cut of 4,000 sides, 16,000 triangles
    // and 20,000 points: 1,376,896; they add as many triangles as apart.
    IsCase{ "TwoHundredHolesApart", [](Kesitler& k) { return DelikSirasi(k, 2.0); },
      (144 + 96 + 2 * 56000 + 10) / 250.0 + 30 + 5 * 13768.96 },
    // Two holes on one line are cut as one where they overlap or touch:
    // from x = -3 to 1 cm behind and from 3 to 1 cm behind, 4 deep, they
    // meet (-4 to 1 and -1 to 4): one cut of 20 sides, 7,776, that adds
    // 280 triangles.
    IsCase{ "BlindHolesOnOneLineThatMeet", [](Kesitler& k) { return IkiDelik(k, -3, 3, 4); },
      (144 + 96 + 2 * 280 + 10) / 250.0 + 30 + 5 * 77.76 },
    // 2.7 deep they stop 0.6 apart (-4 to -0.3 and 0.3 to 4), nearer than
    // the two radii: two bores whose cylinders may touch, two cuts of 20
    // sides as for the mirrored hole.
    IsCase{ "BlindHolesOnOneLineALittleApart", [](Kesitler& k) { return IkiDelik(k, -3, 3, 2.7); },
      (144 + 1226) / 250.0 + 30 + 5 * 283.34 },
    // Through holes drilled outward from x = 1.5 and -1.5: each starts 1 cm
    // behind its centre (0.5 and -0.5) and runs on through the body, away
    // from the other; 1 cm apart, they are one cut of 40 sides, 14,656,
    // adding 560 triangles.
    IsCase{ "ThroughHolesOnOneLineDrilledApart", [](Kesitler& k) { return IkiDelik(k, 1.5, -1.5, std::nullopt); },
      (144 + 1226) / 250.0 + 30 + 5 * 146.56 },
    // From 1.3 and -1.3 they start 0.6 apart: two cuts of 20 sides.
    IsCase{ "ThroughHolesOnOneLineDrilledALittleApart",
      [](Kesitler& k) { return IkiDelik(k, 1.3, -1.3, std::nullopt); },
      (144 + 1226) / 250.0 + 30 + 5 * 283.34 },
    // Where a mirrored copy lies depends on the body: the count takes no
    // less than its cut may cost. A hole of 20 sides at x = 1 mirrored in x, and
    // one of 8 sides at x = -1, 0.6 further along, which meets the copy (at
    // x = -1 on this tube) and not the hole. The cut takes the hole and its
    // copy first, then the other: 40 + 48 = 88 sides. Counted: at most three
    // groups (the hole, the copy, and the other, which may meet the copy),
    // the 8 sides last and 20 before them: cuts of 20, 20 and 8 sides, each
    // on what the ones before left, 57,546, adding 280 + 280 + 112
    // triangles. Taking the copy as
    // a cut of its own after the others counted less than the cut.
    IsCase{ "MirroredHoleMeetingAnother",
      [](Kesitler& k) {
        return Delikli(k,
          { { { 0, 0, -1 }, { 1, 50, 3 }, 0.4, QString("x"), std::nullopt, 20 },
            { { 0, 0, -1 }, { -1, 50.6, 3 }, 0.4, std::nullopt, std::nullopt, 8 } });
      },
      (144 + 96 + 2 * 672 + 10) / 250.0 + 30 + 5 * 575.46 },
    IsCase{ "TwoNotches",
      [](Kesitler& k) {
        return Hepsi([&] {
          auto e = Yap<vkiElemanZelvorBoru>(k.Yuvarlak.get());
          e->AddKertik(vkiKertik{ 0, 1, 2, 2, 5, 1, std::nullopt }, "");
          e->AddKertik(vkiKertik{ 0, -1, 2, 2, 5, 1, std::nullopt }, "");
          return e;
        });
      },
      // One at each end: 5,064 on the tube, 6,079 on the 236 triangles the
      // first left; each adds 140.
      (144 + 96 + 2 * 280 + 10) / 250.0 + 30 + 5 * 111.43 },
    // Every mirror image is a cut, each once: a name of a thousand letters
    // cuts the eight images of x, y and z, two at each end above and below
    // (the second of each meets the first's 140 triangles again), each
    // adding 140.
    IsCase{ "NotchNamedByAThousandLetters",
      [](Kesitler& k) {
        return Hepsi([&] {
          auto e = Yap<vkiElemanZelvorBoru>(k.Yuvarlak.get());
          e->AddKertik(vkiKertik{ 0, 1, 2, 2, 5, 1, std::nullopt }, QString("xyzy").repeated(250));
          return e;
        });
      },
      (144 + 96 + 2 * 1120 + 10) / 250.0 + 30 + 5 * 904.36 },
    // Copies share one build, wherever they stand; another length is
    // another solid.
    IsCase{ "ThreeCopiesOfASlottedTube",
      [](Kesitler& k) {
        auto v = Hepsi([&] { return Yarikli(k.Yuvarlak.get()); }, [&] { return Yarikli(k.Yuvarlak.get()); },
          [&] { return Yarikli(k.Yuvarlak.get()); });
        v[1]->SetUcNoktalari(500, 0, 0, 500, 200, 0);
        return v;
      },
      3 * (144 + 710) / 250.0 + 655 },
    IsCase{ "TwoLengthsOfASlottedTube",
      [](Kesitler& k) {
        return Hepsi([&] { return Yarikli(k.Yuvarlak.get(), 200); }, [&] { return Yarikli(k.Yuvarlak.get(), 201); });
      },
      2 * (144 + 710) / 250.0 + 2 * 655 },
    // Built or not, a copy is a copy: the count does not depend on which
    // solids are up to date.
    IsCase{ "CopiesOnceBuilt",
      [](Kesitler& k) {
        auto v = Hepsi([&] { return Yarikli(k.Yuvarlak.get()); }, [&] { return Yarikli(k.Yuvarlak.get()); });
        v[0]->Update(true);
        return v;
      },
      2 * (144 + 710) / 250.0 + 655 },
    // Copies of a cut solid draw what the cut adds, each: a notch 10 cm
    // into the xmin side of a flight of 200 treads runs along it through
    // every tread, 12 triangles and two for each of 16 x 200 + 48 fresh
    // points, 6,508 (built, the flight's 7,660 become 14,042), on the
    // flight's 24 + 200 x 39. Built once: 30 + 200 x 40 and the cut's
    // 773,428 units (on the flight's 7,824 triangles, 285 pairs a triangle)
    // a twentieth each.
    IsCase{ "ThreeCopiesOfALongNotchedFlight",
      [](Kesitler&) {
        const auto ucus = [] {
          std::unique_ptr<vkiElemanTaban> m(OrnekMerdiven(200));
          m->AddKertik(vkiKertik{ -1, 0, 1, 1, 10, 0, std::nullopt }, "");
          return m;
        };
        return Hepsi(ucus, ucus, ucus);
      },
      3 * (144 + 7824 + 2 * 6508) / 250.0 + 30 + 200 * 40 + 5 * 7734.28 },
    IsCase{ "TwoFlightsAlike",
      [](Kesitler&) {
        return Hepsi([] { return std::unique_ptr<vkiElemanTaban>(OrnekMerdiven(200)); },
          [] { return std::unique_ptr<vkiElemanTaban>(OrnekMerdiven(200)); });
      },
      2 * (144 + 7824) / 250.0 + 30 + 200 * 40 }),
  [](const auto& info) { return std::string(info.param.name); });
}
