// The work of a Boolean operation is charged to its thread's account as it
// goes, a memoised operation as its computation was; an operation that
// would pass the account is not made, and one whose thread's stop is
// requested ends, even inside its corefinement, leaving nothing memoised.
#include "Core/Vtk/vkfBooleanCache.h"
#include "Core/Vtk/vkfBooleanFilter.h"
#include "Core/Vtk/vkfBooleanStop.h"
#include "Core/Vtk/vkfBooleanWork.h"
#include "TestSolids.h"

#include <gtest/gtest.h>

#include <vtkCallbackCommand.h>
#include <vtkCommand.h>
#include <vtkNew.h>
#include <vtkPolyData.h>
#include <vtkSmartPointer.h>

#include <thread>

using TestSolids::Box;
using TestSolids::Cylinder;

namespace
{
struct Sonuc
{
  bool Failed;
  vtkIdType Polys;
  int Errors;
};

void CountError(vtkObject*, unsigned long, void* count, void*)
{
  ++*static_cast<int*>(count);
}

/// A box with a 20-sided cylinder through it: 12 and 76 triangles.
Sonuc Del()
{
  auto box = Box(0, 0, 0, 10, 10, 10);
  auto bore = Cylinder(2, 20, 5, 5, -1, 5, 5, 11);
  vtkNew<vkfBooleanFilter> filter;
  int errors = 0;
  vtkNew<vtkCallbackCommand> hata;
  hata->SetCallback(&CountError);
  hata->SetClientData(&errors);
  filter->AddObserver(vtkCommand::ErrorEvent, hata);
  filter->SetInputPolyDataAt(0, box);
  filter->SetInputPolyDataAt(1, bore);
  filter->Update();
  return { filter->GetOperationFailed(), filter->GetOutput()->GetNumberOfPolys(), errors };
}

class BooleanWork : public ::testing::Test
{
protected:
  void SetUp() override { vkfBooleanCache::Shared().Clear(); }
  void TearDown() override { vkfBooleanCache::Shared().Clear(); }
};
}

TEST(BooleanWorkTriangles, APolygonOfNPointsIsNMinusTwo)
{
  EXPECT_EQ(vkfBooleanWork::Triangles(Box(0, 0, 0, 1, 1, 1)), 12.0); // six quads
  // 20 side quads and two caps of 20 points: 40 + 2 x 18.
  EXPECT_EQ(vkfBooleanWork::Triangles(Cylinder(1, 20, 0, 0, 0, 0, 0, 1)), 76.0);
  EXPECT_EQ(vkfBooleanWork::Triangles(nullptr), 0.0);
}

TEST_F(BooleanWork, AnOperationIsChargedItsOperandsPairsAndPointsAndAMemoisedOneAlike)
{
  vkfBooleanWork::Report computed;
  {
    vkfBooleanWork hesap(1e12);
    ASSERT_FALSE(Del().Failed);
    computed = hesap.GetReport();
  }
  EXPECT_EQ(computed.Operations, 1);
  EXPECT_EQ(computed.OperandTriangles, 88.0);
  // A cylinder through a box crosses its top and bottom: 20 points each,
  // at least.
  EXPECT_GE(computed.Nodes, 40);
  EXPECT_GT(computed.Pairs, 0);
  EXPECT_DOUBLE_EQ(computed.Work, vkfBooleanWork::PerOperation + 88 + vkfBooleanWork::PerNode * computed.Nodes +
      vkfBooleanWork::PerPair * computed.Pairs);
  EXPECT_EQ(computed.Refused, 0);

  ASSERT_EQ(vkfBooleanCache::Shared().GetStatistics().Entries, 1u);
  vkfBooleanWork hesap(1e12);
  ASSERT_FALSE(Del().Failed);
  EXPECT_EQ(vkfBooleanCache::Shared().GetStatistics().Hits, 1u);
  EXPECT_DOUBLE_EQ(hesap.GetReport().Work, computed.Work);
}

TEST_F(BooleanWork, AnOperationThatWouldPassItsAccountIsNotMadeAndNothingIsMemoised)
{
  vkfBooleanWork::Report tam;
  {
    vkfBooleanWork hesap(1e12);
    Del();
    tam = hesap.GetReport();
  }
  // Refused for its operands before it starts, and for its points while
  // it runs; a memoised result is refused alike.
  for (double butce : { vkfBooleanWork::PerOperation + 87, vkfBooleanWork::PerOperation + 88 + 10,
         tam.Work - 1 })
  {
    SCOPED_TRACE(butce);
    for (bool memoised : { false, true })
    {
      if (!memoised)
      {
        vkfBooleanCache::Shared().Clear();
      }
      vkfBooleanWork hesap(butce);
      const Sonuc s = Del();
      EXPECT_TRUE(s.Failed);
      EXPECT_EQ(s.Polys, 0);
      EXPECT_EQ(s.Errors, 1) << "the refusal is reported";
      EXPECT_EQ(hesap.GetReport().Refused, 1);
      EXPECT_LE(hesap.GetReport().Work, butce);
      EXPECT_EQ(vkfBooleanCache::Shared().GetStatistics().Entries, memoised ? 1u : 0u);
      if (!memoised)
      {
        // Fill the memo for the memoised round.
        vkfBooleanWork bol(1e12);
        Del();
      }
    }
  }
  vkfBooleanCache::Shared().Clear();
  vkfBooleanWork yeter(tam.Work);
  EXPECT_FALSE(Del().Failed) << "exactly its work is enough";
}

TEST_F(BooleanWork, AStoppedOperationEndsWithoutAnErrorAndLeavesNothingMemoised)
{
  vkfBooleanStop dur;
  dur.Request();
  const vkfBooleanStop::Scope scope(&dur);
  const Sonuc s = Del();
  EXPECT_TRUE(s.Failed);
  EXPECT_EQ(s.Polys, 0);
  EXPECT_EQ(s.Errors, 0);
  EXPECT_EQ(vkfBooleanCache::Shared().GetStatistics().Entries, 0u);
}

TEST_F(BooleanWork, AnOperationHeldInsideItsCorefinementEndsAtItsStopOrGoesOnWhenReleased)
{
  for (bool durdur : { true, false })
  {
    SCOPED_TRACE(durdur ? "stopped" : "released");
    vkfBooleanCache::Shared().Clear();
    vkfBooleanStop dur;
    vkfBooleanStop::HoldNext();
    Sonuc s{};
    std::thread is([&] {
      const vkfBooleanStop::Scope scope(&dur);
      s = Del();
    });
    ASSERT_TRUE(vkfBooleanStop::WaitUntilHeld());
    EXPECT_TRUE(vkfBooleanStop::IsHeld());
    if (durdur)
    {
      dur.Request();
    }
    else
    {
      vkfBooleanStop::Release();
    }
    is.join();
    EXPECT_EQ(s.Failed, durdur);
    EXPECT_EQ(s.Errors, 0);
    EXPECT_EQ(s.Polys > 0, !durdur);
    EXPECT_EQ(vkfBooleanCache::Shared().GetStatistics().Entries, durdur ? 0u : 1u);
    EXPECT_FALSE(vkfBooleanStop::IsHeld());
  }
}
