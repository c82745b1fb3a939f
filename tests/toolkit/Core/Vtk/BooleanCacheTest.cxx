/*
 * Tests vkfBooleanCache, the store of boolean results that vkfBooleanFilter consults through
 * Shared(). Results are looked up by the operands' content and the operation, handed out as
 * copies, evicted least recently used first to stay within a byte budget, and the store is used
 * from several threads at once. The fixture sets the shared budget and empties the store before
 * each test, and restores the budget afterwards, so hit and miss counts start from zero.
 * Statistics report hits, misses, entries and bytes held.
 */
#include "Core/Vtk/vkfBooleanCache.h"
#include "Core/Vtk/vkfBooleanFilter.h"
#include "MeshChecks.h"
#include "TestSolids.h"

#include <gtest/gtest.h>

#include <vtkNew.h>
#include <vtkPoints.h>
#include <vtkPolyData.h>
#include <vtkSmartPointer.h>

#include <atomic>
#include <thread>
#include <vector>

using MeshChecks::SignedVolume;
using TestSolids::Box;
using TestSolids::Cylinder;

namespace
{
// Runs the filter's default operation and deep-copies the output so it outlives the filter.
vtkSmartPointer<vtkPolyData> Subtract(vtkPolyData* a, vtkPolyData* b)
{
  vtkNew<vkfBooleanFilter> filter;
  filter->SetInputPolyDataAt(0, a);
  filter->SetInputPolyDataAt(1, b);
  filter->Update();
  auto out = vtkSmartPointer<vtkPolyData>::New();
  out->DeepCopy(filter->GetOutput());
  return out;
}

class BooleanCache : public ::testing::Test
{
protected:
  void SetUp() override
  {
    // 64u << 20 is a 64 MiB budget.
    vkfBooleanCache::Shared().SetMaximumBytes(64u << 20);
    vkfBooleanCache::Shared().Clear();
  }
  void TearDown() override { vkfBooleanCache::Shared().SetMaximumBytes(64u << 20); }
  static vkfBooleanCache::Statistics Stats() { return vkfBooleanCache::Shared().GetStatistics(); }
};

// The 20 x 20 x 10 box holds 4000; the drill, a 20-sided prism of radius 3 running from z = -1 to
// 11, removes its area times the box's full height of 10.
const double HoleVolume = 4000.0 - TestSolids::PolygonArea(20, 3.0) * 10;
vtkSmartPointer<vtkPolyData> Body()
{
  return Box(-10, -10, 0, 10, 10, 10);
}
vtkSmartPointer<vtkPolyData> Drill(double x = 0)
{
  return Cylinder(3, 20, x, 0, -1, x, 0, 11);
}
}

TEST_F(BooleanCache, EqualContentIsComputedOnceAndHandedOutAsACopy)
{
  auto first = Subtract(Body(), Drill());
  auto second = Subtract(Body(), Drill()); // new objects, same content
  // The second call builds new objects with equal content, so the cache is keyed by content, not
  // by object identity.
  EXPECT_EQ(Stats().Misses, 1u);
  EXPECT_EQ(Stats().Hits, 1u);
  EXPECT_EQ(Stats().Entries, 1u);
  EXPECT_EQ(second->GetNumberOfPoints(), first->GetNumberOfPoints());
  EXPECT_NEAR(SignedVolume(second), HoleVolume, 1e-4);

  // What a caller does to its result does not reach the stored one.
  second->GetPoints()->SetPoint(0, 1e6, 1e6, 1e6);
  // Still the right volume after the caller's edit, so the stored result was not the object handed
  // out.
  auto third = Subtract(Body(), Drill());
  EXPECT_NEAR(SignedVolume(third), HoleVolume, 1e-4);
  EXPECT_EQ(Stats().Hits, 2u);
}

TEST_F(BooleanCache, AnyChangeOfContentOrOperationIsADifferentEntry)
{
  Subtract(Body(), Drill());
  // A drill moved by 1 is new content, and intersection (operation 1) is a new operation: three
  // misses, three entries.
  Subtract(Body(), Drill(1.0));
  vtkNew<vkfBooleanFilter> intersection;
  intersection->SetOperation(1);
  auto body = Body();
  auto drill = Drill();
  intersection->SetInputPolyDataAt(0, body);
  intersection->SetInputPolyDataAt(1, drill);
  intersection->Update();
  EXPECT_EQ(Stats().Misses, 3u);
  EXPECT_EQ(Stats().Hits, 0u);
  EXPECT_EQ(Stats().Entries, 3u);
}

TEST_F(BooleanCache, ZeroBudgetTurnsTheCacheOff)
{
  // With a zero budget nothing is stored and lookups are not even counted, yet the result is still
  // correct.
  vkfBooleanCache::Shared().SetMaximumBytes(0);
  Subtract(Body(), Drill());
  auto again = Subtract(Body(), Drill());
  EXPECT_EQ(Stats().Entries, 0u);
  EXPECT_EQ(Stats().Hits + Stats().Misses, 0u);
  EXPECT_NEAR(SignedVolume(again), HoleVolume, 1e-4);
}

TEST(BooleanCacheStore, EvictsTheLeastRecentlyUsedToStayWithinBudget)
{
  vkfBooleanCache cache;
  auto mesh = Box(0, 0, 0, 1, 1, 1);
  cache.Store("a", mesh);
  const std::size_t one = cache.GetStatistics().Bytes;
  ASSERT_GT(one, 0u);
  // A budget of two and a half entries of this size leaves room for exactly two.
  cache.SetMaximumBytes(2 * one + one / 2);
  cache.Store("b", mesh);
  vtkNew<vtkPolyData> out;
  // Finding "a" makes it the most recent, so "b" is the oldest and is the one evicted when "c"
  // arrives.
  EXPECT_TRUE(cache.Find("a", out)); // "a" is now the most recent
  cache.Store("c", mesh);
  EXPECT_EQ(cache.GetStatistics().Entries, 2u);
  EXPECT_LE(cache.GetStatistics().Bytes, 2 * one + one / 2);
  EXPECT_TRUE(cache.Find("a", out));
  EXPECT_FALSE(cache.Find("b", out));
  EXPECT_TRUE(cache.Find("c", out));
  EXPECT_EQ(out->GetNumberOfPolys(), mesh->GetNumberOfPolys());
  // Shrinking the budget evicts at once; an entry larger than it is not kept.
  cache.SetMaximumBytes(one);
  EXPECT_EQ(cache.GetStatistics().Entries, 1u);
  // An entry of size one does not fit into half of it, so "d" is dropped rather than stored.
  cache.SetMaximumBytes(one / 2);
  cache.Store("d", mesh);
  EXPECT_EQ(cache.GetStatistics().Entries, 0u);
}

TEST_F(BooleanCache, ThreadsShareResultsSafely)
{
  // The analysis worker and the GUI thread both cut solids.
  const int threads = 4;
  const int rounds = 12;
  std::atomic<int> wrong{ 0 };
  std::vector<std::thread> pool;
  for (int t = 0; t < threads; ++t)
  {
    pool.emplace_back([&, t] {
      for (int r = 0; r < rounds; ++r)
      {
        // (r + t) % 3 is 0, 1 or 2, so only three distinct keys are ever looked up.
        const double x = (r + t) % 3; // three distinct drills
        auto out = Subtract(Body(), Drill(x));
        if (std::abs(SignedVolume(out) - HoleVolume) > 1e-4)
        {
          ++wrong;
        }
      }
    });
  }
  for (auto& th : pool)
  {
    th.join();
  }
  EXPECT_EQ(wrong.load(), 0);
  EXPECT_EQ(Stats().Entries, 3u);
  // Each of the 4 * 12 = 48 subtractions counts as exactly one hit or one miss.
  EXPECT_EQ(Stats().Hits + Stats().Misses, static_cast<std::uint64_t>(threads * rounds));
  // Racing threads may each miss each of the three keys at most once, so at most 12 misses and at
  // least 36 hits.
  EXPECT_GE(Stats().Hits, static_cast<std::uint64_t>(threads * rounds - threads * 3));
}
