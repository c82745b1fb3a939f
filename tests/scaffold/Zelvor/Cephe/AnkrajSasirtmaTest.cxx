#include "Zelvor/Cephe/AnkrajSasirtma.h"

#include <gtest/gtest.h>

#include <random>

namespace
{
// Two levels of four anchors along x: farthest first, the lower level
// loses positions 0 and 2, the upper one positions 1 and 3.
TEST(StaggeredAnchors, AlternateFromLevelToLevel)
{
  const std::vector<AnkrajBaslangici> anchors = {
    { 100, 0, 20 },
    { 300, 0, 20 },
    { 200, 0, 20 },
    { 400, 0, 20 },
    { 100, 0, 220 },
    { 400, 0, 220 },
    { 300, 0, 220 },
    { 200, 0, 220 },
  };
  // Lower level by distance: 400 (pos 0), 300 (1), 200 (2), 100 (3).
  // Upper level likewise: 400 (0), 300 (1), 200 (2), 100 (3).
  const std::vector<bool> expected = {
    false, false, true,
    true, // lower: 100 keeps, 300 keeps, 200 goes, 400 goes
    true, false, true,
    false, // upper: 100 goes, 400 keeps, 300 goes, 200 keeps
  };
  EXPECT_EQ(SasirtmaliCikarilacaklar(anchors), expected);
}

TEST(StaggeredAnchors, LevelsByHeightToTheNearestCentimetre)
{
  // 20.4 and 19.6 round to 20 (one level); 20.5 rounds away from zero to 21.
  const std::vector<AnkrajBaslangici> anchors = {
    { 100, 0, 20.4 },
    { 200, 0, 19.6 },
    { 300, 0, 20.5 },
  };
  // Level 20: 200 (pos 0, goes), 100 (pos 1, stays); level 21: 300 (pos 0 of
  // an odd level, stays).
  EXPECT_EQ(SasirtmaliCikarilacaklar(anchors), (std::vector<bool>{ false, true, false }));
}

TEST(StaggeredAnchors, EqualDistancesKeepTheirOrder)
{
  const std::vector<AnkrajBaslangici> anchors = {
    { 0, 100, 0 },
    { 100, 0, 0 },
    { -100, 0, 0 },
  };
  EXPECT_EQ(SasirtmaliCikarilacaklar(anchors), (std::vector<bool>{ true, false, true }));
  EXPECT_TRUE(SasirtmaliCikarilacaklar({}).empty());
}

// Each level keeps half of its anchors (rounded down), whatever the order
// they come in.
TEST(StaggeredAnchors, EveryLevelKeepsEverySecondAnchor)
{
  std::mt19937 random(7);
  std::vector<AnkrajBaslangici> anchors;
  for (int level = 0; level < 6; ++level)
  {
    for (int i = 0; i < 9; ++i)
    {
      anchors.push_back({ 100.0 * i + 1, 5.0, 200.0 * level + 20 });
    }
  }
  std::shuffle(anchors.begin(), anchors.end(), random);
  const std::vector<bool> out = SasirtmaliCikarilacaklar(anchors);
  for (int level = 0; level < 6; ++level)
  {
    int removed = 0;
    for (size_t i = 0; i < anchors.size(); ++i)
    {
      removed += anchors[i].Z == 200.0 * level + 20 && out[i];
    }
    EXPECT_EQ(removed, level % 2 == 0 ? 5 : 4) << level;
  }
}
}
