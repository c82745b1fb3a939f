// Weights of the element kinds in kg, against hand-computed section areas
// (cm²) x unit weight (t/m³) x length (m) x 1000. The plate of a deck
// counts once; a walkway platform adds its two edge members; the stairs
// weigh what their whole treads and two stringers weigh.
#include "ZelvorTestOrtami.h"

#include "Zelvor/Elemanlar/vkiElemanZelvorBoru.h"
#include "Zelvor/Elemanlar/vkiElemanZelvorSac.h"
#include "Zelvor/Elemanlar/vkiElemanZelvorTemel.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

using namespace ZelvorTest;

namespace
{
/// kg of a member of the given area (cm²) and length (cm) in steel.
double Kg(double alan, double boy)
{
  return alan / 10000.0 * Celik * boy / 100.0 * 1000.0;
}

double TubeArea(double d, double t)
{
  const double r = d / 2;
  return Pi * (r * r - (r - t) * (r - t));
}

/// A deck sheet's area: top plate, two webs below it, two lips beside them.
double SheetArea(double h, double b, double u, double t)
{
  return b * t + 2 * (h - t) * t + 2 * (u - t) * t;
}

const double NoPlate = std::numeric_limits<double>::quiet_NaN();

struct AgirlikCase
{
  const char* name;
  std::function<std::unique_ptr<vkiElemanTaban>()> make;
  double boy;   // cm
  double kg;    // GetAgirlik
  double plate; // GetSacAgirligi of a sheet or foot; NaN for the others
};

void PrintTo(const AgirlikCase& c, std::ostream* os)
{
  *os << c.name;
}

template <class T>
std::unique_ptr<T> Member(vkiKesit* kesit, double boy, bool steel = true)
{
  std::unique_ptr<T> e(T::New());
  e->SetKesit(kesit);
  e->SetBoy(boy);
  if (steel)
  {
    e->SetMalzeme(St37().get());
  }
  return e;
}

std::unique_ptr<vkiElemanTaban> Stairs(double treads, bool steel)
{
  auto e = OrnekMerdiven(treads);
  if (steel)
  {
    e->SetMalzeme(St37().get());
  }
  return e;
}

class ElemanAgirligi : public ::testing::TestWithParam<AgirlikCase>
{
};

TEST_P(ElemanAgirligi, Kg)
{
  const AgirlikCase& c = GetParam();
  auto e = c.make();
  EXPECT_NEAR(e->GetBoy(), c.boy, 1e-9);
  EXPECT_NEAR(e->GetAgirlik(), c.kg, 1e-3);
  auto* sac = vkiElemanZelvorSac::SafeDownCast(e.get());
  ASSERT_EQ(sac != nullptr, !std::isnan(c.plate));
  if (sac)
  {
    EXPECT_NEAR(sac->GetSacAgirligi(), c.plate, 1e-3);
  }
}

INSTANTIATE_TEST_SUITE_P(Turler, ElemanAgirligi,
  ::testing::Values(
    AgirlikCase{ "tube", [] { return Member<vkiElemanZelvorBoru>(Boru(4.8, 0.32).get(), 200); },
      200, Kg(TubeArea(4.8, 0.32), 200), NoPlate },
    AgirlikCase{ "deck_sheet_plate_once",
      [] { return Member<vkiElemanZelvorSac>(Sac(5, 60, 3, 0.2).get(), 200); }, 200,
      Kg(SheetArea(5, 60, 3, 0.2), 200), Kg(SheetArea(5, 60, 3, 0.2), 200) },
    // The plate from the custom size (its lips as wide as the tube), and
    // two edge members of the tube section.
    AgirlikCase{ "walkway_platform",
      [] {
        auto e = Member<vkiElemanZelvorSac>(Boru(3, 0.2).get(), 200);
        e->SetOzelBoyut(5, 60, 0.2, 0, 0);
        return e;
      },
      200, Kg(SheetArea(5, 60, 3, 0.2), 200) + 2 * Kg(TubeArea(3, 0.2), 200),
      Kg(SheetArea(5, 60, 3, 0.2), 200) },
    AgirlikCase{ "foot_member_of_tube_weighs_the_tube",
      [] { return Member<vkiElemanZelvorTemel>(Boru(4.8, 0.32).get(), 200); }, 200,
      Kg(TubeArea(4.8, 0.32), 200), Kg(TubeArea(4.8, 0.32), 200) },
    AgirlikCase{ "deck_sheet_without_material",
      [] { return Member<vkiElemanZelvorSac>(Sac(5, 60, 3, 0.2).get(), 200, false); }, 200, 0,
      0 },
    AgirlikCase{ "stairs_example", [] { return Stairs(3, true); }, 90, 24.414, NoPlate },
    AgirlikCase{ "stairs_whole_treads_only", [] { return Stairs(3.7, true); }, 90, 24.414,
      NoPlate },
    AgirlikCase{ "stairs_negative_count_is_none", [] { return Stairs(-2, true); }, 0, 0, NoPlate },
    AgirlikCase{ "stairs_without_material", [] { return Stairs(3, false); }, 90, 0, NoPlate }),
  [](const auto& info) { return std::string(info.param.name); });

TEST(MerdivenAgirligi, ExampleToTheGram)
{
  // 3 treads of 9.44 cm² x 0.6 m and 2 stringers of 7.84 cm² x 0.9 m.
  auto e = Stairs(3, true);
  EXPECT_NEAR(e->GetAgirlik(), (3 * 9.44 * 0.6 + 2 * 7.84 * 0.9) / 10 * Celik, 1e-9);
  EXPECT_NEAR(e->GetAgirlik(), 24.414, 5e-4);
}
}
