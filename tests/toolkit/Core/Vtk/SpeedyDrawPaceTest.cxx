// A watched draw's batches: a container's work is the pixels its box covers
// in the picture (clipped to the view; the whole view when it reaches
// behind the eye), 16 per triangle and 256 for the container; the first
// batch holds what a busy machine draws in the interval (50,000 a ms), and
// each next one what the draw has done per ms so far in the interval,
// between one container's 256 and twice the last batch.
#include "Core/Vtk/vkfSpeedyDrawPace.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
// World to device coordinates for a view of 100 x 50 pixels: x and y as
// they are (so the view shows -1..1 on both), w = 1 - z (a point at z = 1
// is at the eye, beyond it behind).
const double Ekran[16] = { 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, -1, 1 };

struct IsCase
{
  const char* Ad;
  double Kutu[6];
  vtkIdType Ucgenler;
  double Beklenen;
};

class SpeedyDrawPaceWork : public ::testing::TestWithParam<IsCase>
{
};

TEST_P(SpeedyDrawPaceWork, PixelsOfTheBoxThenTrianglesAndTheContainer)
{
  const IsCase& c = GetParam();
  const vkfSpeedyDrawPace pace(Ekran, 100, 50);
  EXPECT_DOUBLE_EQ(pace.WorkOf(c.Kutu, c.Ucgenler), c.Beklenen);
}

INSTANTIATE_TEST_SUITE_P(SpeedyDrawPace, SpeedyDrawPaceWork,
  ::testing::Values(
    // Half the view's width and height: 50 x 25 = 1,250 pixels; 12 triangles
    // 192; the container 256.
    IsCase{ "AQuarterOfTheView", { -0.5, 0.5, -0.5, 0.5, 0, 0 }, 12, 1250 + 192 + 256 },
    // From x = 0.5 to 3: clipped at 1, a quarter of the width, 25 x 50.
    IsCase{ "ClippedAtTheViewsEdge", { 0.5, 3, -1, 1, 0, 0 }, 0, 1250 + 256 },
    // Wholly beside the view: no pixel, the triangles still set up.
    IsCase{ "BesideTheView", { 2, 3, 2, 3, 0, 0 }, 100, 1600 + 256 },
    // At z = 0.5 (w = 0.5) x and y count twice: -0.25..0.25 covers -0.5..0.5.
    IsCase{ "NearerLooksLarger", { -0.25, 0.25, -0.25, 0.25, 0.5, 0.5 }, 0, 1250 + 256 },
    // Reaching behind the eye (z = 2): the whole view, 5,000 pixels.
    IsCase{ "BehindTheEyeFillsTheView", { -0.1, 0.1, -0.1, 0.1, 0, 2 }, 2, 5000 + 32 + 256 }),
  [](const ::testing::TestParamInfo<IsCase>& i) { return std::string(i.param.Ad); });

TEST(SpeedyDrawPace, TheBatchesFollowTheRateSeen)
{
  vkfSpeedyDrawPace pace(Ekran, 100, 50);
  // 50,000 a ms for 40 ms.
  EXPECT_DOUBLE_EQ(pace.GetBudget(), 2.0e6);
  // 1.5 x 10^6 in 20 ms: 75,000 a ms, 3 x 10^6 in 40 ms.
  pace.Seen(1.5e6, 20.0);
  EXPECT_DOUBLE_EQ(pace.GetBudget(), 3.0e6);
  // Much faster: no more than twice the last, 6 x 10^6.
  pace.Seen(1.0e9, 30.0);
  EXPECT_DOUBLE_EQ(pace.GetBudget(), 6.0e6);
  // 200 in 100 ms: 2 a ms, 80 in the interval; one container's 256.
  pace.Seen(200.0, 100.0);
  EXPECT_DOUBLE_EQ(pace.GetBudget(), 256.0);
  // Nothing done yet, or no time measured, tells nothing.
  pace.Seen(0.0, 10.0);
  pace.Seen(1.0e6, 0.0);
  EXPECT_DOUBLE_EQ(pace.GetBudget(), 256.0);
}

TEST(SpeedyDrawPace, NoIntervalPutsEveryContainerInABatchOfItsOwn)
{
  vkfSpeedyDrawPace pace(Ekran, 100, 50, 0.0);
  EXPECT_DOUBLE_EQ(pace.GetBudget(), 256.0);
  pace.Seen(1.0e6, 1.0);
  EXPECT_DOUBLE_EQ(pace.GetBudget(), 256.0);
}
}
