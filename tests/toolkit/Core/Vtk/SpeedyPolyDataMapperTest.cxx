/*
 * Tests for the mapper's inputs, bounds, buffer rebuilds and triangle indices. Inputs are added
 * and removed through queues that only take effect when flushed, and the tests watch the order,
 * positions and reference counts that result. The bounds follow the inputs and fall back to a
 * small box around the origin when there are none. GetBuffersToRebuild is compared against a time
 * stamp taken before each kind of change. BuildIndices is fed single cells and many containers to
 * check how polygons become triangles, how short cells are warned about, and how the output vector
 * grows.
 */
#include "Core/Vtk/vkfSpeedyDrawRecord.h"
#include "Core/Vtk/vkfSpeedyPolyData.h"
#include "Core/Vtk/vkfSpeedyPolyDataMapper.h"
#include "MessageCatcher.h"
#include "SpeedyShapes.h"

#include <gtest/gtest.h>

#include <vtkCellArray.h>
#include <vtkPoints.h>
#include <vtkTimeStamp.h>

#include <algorithm>
#include <random>

namespace
{
using Containers = std::vector<vtkSmartPointer<vkfSpeedyPolyData>>;

// Makes count squares placed 2 apart along x from the origin, so no two touch and each one has its
// own place in the mapper's bounds.
Containers Squares(int count)
{
  Containers squares;
  for (int i = 0; i < count; ++i)
  {
    squares.push_back(Square(2.0 * i, 0.0, 1.0));
  }
  return squares;
}

// Checks all six bounds in the order xmin, xmax, ymin, ymax, zmin, zmax, naming the failing index;
// expected must hold at least six values.
void ExpectBounds(const double* actual, const std::vector<double>& expected)
{
  for (int k = 0; k < 6; ++k)
  {
    EXPECT_DOUBLE_EQ(actual[k], expected[k]) << "bound " << k;
  }
}
}

// a and b are flushed together and c later, and the expected order b, a, c shows that one flush
// puts its batch in reverse of queuing while later flushes append. Queued containers are not yet
// inputs. Past the end GetInputAt gives nullptr, and an unknown container's index is -1.
TEST(SpeedyMapperInputs, BatchBecomesInputsInReverseOrderOfQueuing)
{
  vtkNew<vkfSpeedyPolyDataMapper> mapper;
  auto a = Square(0, 0, 1);
  auto b = Square(0, 0, 1);
  auto c = Square(0, 0, 1);
  mapper->AddInput(a);
  mapper->AddInput(b);
  EXPECT_TRUE(mapper->IsQueuedForAdding(a));
  EXPECT_EQ(mapper->GetNumberOfInputs(), 0);
  mapper->FlushPendingAdds();
  mapper->AddInput(c);
  mapper->FlushPendingAdds();
  EXPECT_EQ(mapper->GetInputs(), (std::vector<vkfSpeedyPolyData*>{ b, a, c }));
  EXPECT_EQ(mapper->GetInputIndex(a), 1);
  EXPECT_EQ(mapper->GetInputAt(2), c.Get());
  EXPECT_EQ(mapper->GetInputAt(3), nullptr);
  EXPECT_EQ(mapper->GetInputIndex(Square(0, 0, 1)), -1);
}

// The reference count rises by exactly one, whether the second add finds a still in the queue or
// already an input.
TEST(SpeedyMapperInputs, AddingTwiceTakesOneReferenceAndMakesOneInput)
{
  vtkNew<vkfSpeedyPolyDataMapper> mapper;
  auto a = Square(0, 0, 1);
  const int alone = a->GetReferenceCount();
  mapper->AddInput(a);
  mapper->AddInput(a); // still queued
  EXPECT_EQ(a->GetReferenceCount(), alone + 1);
  mapper->FlushPendingAdds();
  mapper->AddInput(a); // already an input
  mapper->FlushPendingAdds();
  EXPECT_EQ(a->GetReferenceCount(), alone + 1);
  EXPECT_EQ(mapper->GetNumberOfInputs(), 1);
}

// Removing a container that is only queued undoes its add: the queue entry and its reference both
// go, so the flush adds nothing.
TEST(SpeedyMapperInputs, RemovingAQueuedContainerDropsItFromTheQueue)
{
  vtkNew<vkfSpeedyPolyDataMapper> mapper;
  auto a = Square(0, 0, 1);
  const int alone = a->GetReferenceCount();
  mapper->AddInput(a);
  mapper->RemoveInput(a);
  EXPECT_FALSE(mapper->IsQueuedForAdding(a));
  EXPECT_EQ(a->GetReferenceCount(), alone);
  mapper->FlushPendingAdds();
  EXPECT_EQ(mapper->GetNumberOfInputs(), 0);

  // Queued again after that, it is added once.
  mapper->AddInput(a);
  mapper->FlushPendingAdds();
  EXPECT_EQ(mapper->GetInputs(), (std::vector<vkfSpeedyPolyData*>{ a }));
  EXPECT_EQ(a->GetReferenceCount(), alone + 1);
}

// Removal is deferred: a stays an input until FlushPendingRemoves, two removals queue it once, and
// removing a container that was never an input queues nothing.
TEST(SpeedyMapperInputs, RemovalIsQueuedOnceAndReleasesTheReference)
{
  vtkNew<vkfSpeedyPolyDataMapper> mapper;
  auto a = Square(0, 0, 1);
  auto b = Square(3, 0, 1);
  const int alone = a->GetReferenceCount();
  mapper->AddInput(a);
  mapper->AddInput(b);
  mapper->FlushPendingAdds();

  mapper->RemoveInput(a);
  mapper->RemoveInput(a);
  EXPECT_TRUE(mapper->IsInput(a)); // drawn until flushed
  EXPECT_TRUE(mapper->IsQueuedForRemoval(a));
  mapper->FlushPendingRemoves();
  EXPECT_EQ(mapper->GetInputs(), (std::vector<vkfSpeedyPolyData*>{ b }));
  EXPECT_EQ(a->GetReferenceCount(), alone);

  auto stranger = Square(0, 0, 1);
  mapper->RemoveInput(stranger);
  mapper->FlushPendingRemoves();
  EXPECT_EQ(mapper->GetNumberOfInputs(), 1);
  EXPECT_FALSE(mapper->IsQueuedForRemoval(stranger));
}

// An add made while a removal is pending cancels that removal, so after UpdateInputs a is still
// the only input.
TEST(SpeedyMapperInputs, AddingAnInputQueuedForRemovalKeepsIt)
{
  vtkNew<vkfSpeedyPolyDataMapper> mapper;
  auto a = Square(0, 0, 1);
  mapper->AddInput(a);
  mapper->FlushPendingAdds();
  mapper->RemoveInput(a);
  mapper->AddInput(a);
  mapper->UpdateInputs();
  EXPECT_EQ(mapper->GetInputs(), (std::vector<vkfSpeedyPolyData*>{ a }));
}

// Both the flushed input a and the still-queued b must give back their references when the mapper
// is destroyed.
TEST(SpeedyMapperInputs, DestroyingTheMapperReleasesInputsAndQueuedContainers)
{
  auto a = Square(0, 0, 1);
  auto b = Square(0, 0, 1);
  const int alone = a->GetReferenceCount();
  {
    vtkNew<vkfSpeedyPolyDataMapper> mapper;
    mapper->AddInput(a);
    mapper->FlushPendingAdds();
    mapper->AddInput(b);
  }
  EXPECT_EQ(a->GetReferenceCount(), alone);
  EXPECT_EQ(b->GetReferenceCount(), alone);
}

// The inputs from a position on go at once, as one removal each would take
// them: their references released, their queued removals with them, the
// earlier ones kept in order and place, and the bounds shrunk.
TEST(SpeedyMapperInputs, RemovingFromAPositionDropsTheLastInputsAtOnce)
{
  vtkNew<vkfSpeedyPolyDataMapper> mapper;
  Containers kare = Squares(10);
  const int alone = kare[0]->GetReferenceCount();
  for (auto& k : kare)
  {
    mapper->AddInput(k);
    mapper->FlushPendingAdds(); // one at a time: in order
  }
  // A gap before the position, and a removal queued after it.
  mapper->RemoveInput(kare[3]);
  mapper->FlushPendingRemoves();
  mapper->RemoveInput(kare[8]);

  // After square 3 is flushed out, the inputs are squares 0, 1, 2, 4, 5, 6, 7, 8 and 9, so
  // position 5 is square 6. Squares 6 to 9 go, including square 8, whose removal was only queued.
  mapper->RemoveInputsFrom(5); // squares 6 to 9
  EXPECT_EQ(mapper->GetInputs(), (std::vector<vkfSpeedyPolyData*>{ kare[0], kare[1], kare[2], kare[4], kare[5] }));
  EXPECT_EQ(mapper->GetInputIndex(kare[5]), 4);
  EXPECT_EQ(mapper->GetInputAt(4), kare[5].Get());
  EXPECT_EQ(mapper->GetInputAt(5), nullptr);
  EXPECT_FALSE(mapper->IsQueuedForRemoval(kare[8]));
  for (int i : { 3, 6, 7, 8, 9 })
  {
    EXPECT_EQ(kare[i]->GetReferenceCount(), alone) << i;
  }
  // Square i spans x = 2i .. 2i + 1: the last kept ends at 11.
  EXPECT_DOUBLE_EQ(mapper->GetBounds()[1], 11.0);
  mapper->FlushPendingRemoves(); // the removal it took with it is gone
  EXPECT_EQ(mapper->GetNumberOfInputs(), 5);
  // With five inputs, position 5 is the end, so there is nothing to remove.
  mapper->RemoveInputsFrom(5);
  EXPECT_EQ(mapper->GetNumberOfInputs(), 5) << "nothing from the end on";
  mapper->AddInput(kare[9]);
  mapper->FlushPendingAdds();
  // A later addition takes the first free position, 5, right after the kept inputs.
  EXPECT_EQ(mapper->GetInputIndex(kare[9]), 5);
}

// Positions and membership agree with a plain ordered list through a long
// random run of additions, removals (which compact the list many times) and
// removals of all inputs from a position on.
TEST(SpeedyMapperInputs, OrderAndPositionsFollowAPlainListUnderChurn)
{
  // model is the plain ordered list the mapper must match. Every step checks one random
  // container's index and one random position, and every 97th step compares the whole list.
  vtkNew<vkfSpeedyPolyDataMapper> mapper;
  Containers pool = Squares(600);
  std::vector<vkfSpeedyPolyData*> model;
  // A fixed seed makes the run, and any failure, the same every time.
  std::mt19937 random(7);
  for (int step = 0; step < 4000; ++step)
  {
    vkfSpeedyPolyData* c = pool[random() % pool.size()];
    auto where = std::find(model.begin(), model.end(), c);
    // Steps 150, 301, 452 and so on cut the list at a random position. Every other step toggles
    // whether a random container is an input, each change flushed at once.
    if (step % 151 == 150 && !model.empty())
    {
      const size_t from = random() % model.size();
      mapper->RemoveInputsFrom(static_cast<vtkIdType>(from));
      model.resize(from);
    }
    else if (where == model.end())
    {
      mapper->AddInput(c);
      mapper->FlushPendingAdds();
      model.push_back(c);
    }
    else
    {
      mapper->RemoveInput(c);
      mapper->FlushPendingRemoves();
      model.erase(where);
    }
    if (step % 97 == 0)
    {
      ASSERT_EQ(mapper->GetInputs(), model);
    }
    const size_t probe = random() % pool.size();
    const auto expected = std::find(model.begin(), model.end(), pool[probe].Get());
    ASSERT_EQ(mapper->GetInputIndex(pool[probe]),
      expected == model.end() ? -1 : static_cast<vtkIdType>(expected - model.begin()));
    if (!model.empty())
    {
      const size_t at = random() % model.size();
      ASSERT_EQ(mapper->GetInputAt(static_cast<vtkIdType>(at)), model[at]);
    }
  }
}

// With no inputs the bounds are ±0.1 on each axis; a container that is only queued does not count.
TEST(SpeedyMapperBounds, EmptyMapperAnswersATenthAroundTheOrigin)
{
  vtkNew<vkfSpeedyPolyDataMapper> mapper;
  ExpectBounds(mapper->GetBounds(), { -0.1, 0.1, -0.1, 0.1, -0.1, 0.1 });
  auto queued = Square(5, 5, 1);
  mapper->AddInput(queued); // not an input yet
  ExpectBounds(mapper->GetBounds(), { -0.1, 0.1, -0.1, 0.1, -0.1, 0.1 });
}

// Removing the input that set the extremes must bring the bounds back to the remaining inputs, not
// leave them where they were. Removing the last input brings back the ±0.1 default.
TEST(SpeedyMapperBounds, FollowAdditionsAndRecomputeAfterRemovingTheExtremeInput)
{
  vtkNew<vkfSpeedyPolyDataMapper> mapper;
  const double lo[3] = { -9, -8, -7 };
  const double hi[3] = { -2, -3, -4 };
  auto negative = Box(lo, hi);
  mapper->AddInput(negative);
  mapper->FlushPendingAdds();
  ExpectBounds(mapper->GetBounds(), { -9, -2, -8, -3, -7, -4 });

  // The expected bounds show this square reaching x = 11, y = 1 and z = 2, beyond the box on every
  // axis.
  auto right = Square(10, 0, 1, 2);
  mapper->AddInput(right);
  mapper->FlushPendingAdds();
  ExpectBounds(mapper->GetBounds(), { -9, 11, -8, 1, -7, 2 });

  mapper->RemoveInput(right);
  mapper->FlushPendingRemoves();
  ExpectBounds(mapper->GetBounds(), { -9, -2, -8, -3, -7, -4 });

  mapper->RemoveInput(negative);
  mapper->FlushPendingRemoves();
  ExpectBounds(mapper->GetBounds(), { -0.1, 0.1, -0.1, 0.1, -0.1, 0.1 });
}

struct RebuildCase
{
  const char* Name;
  void (*Change)(vkfSpeedyPolyData*);
  int Expected;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const RebuildCase& c, std::ostream* os)
{
  *os << c.Name;
}

class SpeedyMapperRebuild : public ::testing::TestWithParam<RebuildCase>
{
};

// The stamp is taken after the square is made, so an unchanged square needs no rebuild (0). Each
// change then marks it later than the stamp.
TEST_P(SpeedyMapperRebuild, OnlyTheBuffersThatDependOnTheChange)
{
  auto c = Square(0, 0, 1);
  vtkTimeStamp built;
  built.Modified();
  EXPECT_EQ(vkfSpeedyPolyDataMapper::GetBuffersToRebuild(c, built.GetMTime()), 0);
  GetParam().Change(c);
  EXPECT_EQ(vkfSpeedyPolyDataMapper::GetBuffersToRebuild(c, built.GetMTime()), GetParam().Expected);
}

// The buffer flags are bit masks, and a change that touches both buffers expects their OR.
constexpr int VertexOnly = vkfSpeedyDrawRecord::VertexBufferFlag;
constexpr int IndexOnly = vkfSpeedyDrawRecord::IndexBufferFlag;
constexpr int Both = VertexOnly | IndexOnly;

// Colour and a bare Modified ask only for the vertex buffer, new cells on the same points only for
// the index buffer, and new points, a deep copy, or cells together with colour ask for both.
INSTANTIATE_TEST_SUITE_P(Changes, SpeedyMapperRebuild,
  ::testing::Values(
    RebuildCase{ "Colour", [](vkfSpeedyPolyData* c) { c->SetColor(1, 0, 0); }, VertexOnly },
    RebuildCase{ "Points",
      [](vkfSpeedyPolyData* c) { c->CopyPoints(Square(5, 5, 1)->GetPoints()); }, Both },
    RebuildCase{ "WholeSolid",
      [](vkfSpeedyPolyData* c) { c->DeepCopy(Square(5, 5, 2)); }, Both },
    RebuildCase{ "CellsOnly",
      [](vkfSpeedyPolyData* c) { c->CopyPointsAndCells(c->GetPoints(), Square(0, 0, 1)->GetCells()); },
      IndexOnly },
    RebuildCase{ "CellsAndColour",
      [](vkfSpeedyPolyData* c) {
        c->CopyPointsAndCells(c->GetPoints(), Square(0, 0, 1)->GetCells());
        c->SetColor(0, 1, 0);
      },
      Both },
    RebuildCase{ "ContainerMarked", [](vkfSpeedyPolyData* c) { c->Modified(); }, VertexOnly }),
  [](const ::testing::TestParamInfo<RebuildCase>& info) { return info.param.Name; });

struct IndexCase
{
  const char* Name;
  std::vector<vtkIdType> Cell;
  std::vector<unsigned int> Expected; // empty: compare the count only
  vtkIdType Count;
  bool Warns;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const IndexCase& c, std::ostream* os)
{
  *os << c.Name;
}

class SpeedyMapperIndices : public ::testing::TestWithParam<IndexCase>
{
};

// The pentagon is convex, so any split of its corners into triangles lies inside it. Each case
// checks the index count, the exact list where one is given, that every index comes from the cell,
// and whether a "fewer than 3 points" warning is raised.
TEST_P(SpeedyMapperIndices, CellsBecomeTriangles)
{
  const IndexCase& c = GetParam();
  // A convex pentagon; cells use its corners in the order given.
  auto container = MakeContainer(
    { { 0, 0, 0 }, { 2, 0, 0 }, { 3, 1.5, 0 }, { 1, 3, 0 }, { -1, 1.5, 0 } }, { { 0, 1, 2 } });
  vtkNew<vtkCellArray> cells;
  cells->InsertNextCell(static_cast<vtkIdType>(c.Cell.size()), c.Cell.data());
  vtkNew<vkfSpeedyPolyDataMapper> mapper;
  MessageCatcher messages(mapper);
  std::vector<unsigned int> indices;
  EXPECT_EQ(mapper->BuildIndices(cells, container->GetPoints(), indices), c.Count);
  EXPECT_EQ(static_cast<vtkIdType>(indices.size()), c.Count);
  if (!c.Expected.empty())
  {
    EXPECT_EQ(indices, c.Expected);
  }
  for (unsigned int id : indices)
  {
    EXPECT_NE(std::find(c.Cell.begin(), c.Cell.end(), static_cast<vtkIdType>(id)), c.Cell.end());
  }
  EXPECT_EQ(MessageCatcher::Contains(messages.Warnings, "fewer than 3 points"), c.Warns);
}

// The quad's expected indices, 4 0 1 and then 4 1 2, are a fan from its first point. A cell of n
// points gives n − 2 triangles, so the pentagon gives 3 × 3 = 9 indices, and cells of two points
// or none give no indices and a warning.
INSTANTIATE_TEST_SUITE_P(Cells, SpeedyMapperIndices,
  ::testing::Values(IndexCase{ "Triangle", { 2, 3, 4 }, { 2, 3, 4 }, 3, false },
    IndexCase{ "Quad", { 4, 0, 1, 2 }, { 4, 0, 1, 4, 1, 2 }, 6, false },
    IndexCase{ "Pentagon", { 0, 1, 2, 3, 4 }, {}, 9, false },
    IndexCase{ "TwoPoints", { 0, 1 }, {}, 0, true }, IndexCase{ "NoPoint", {}, {}, 0, true }),
  [](const ::testing::TestParamInfo<IndexCase>& info) { return info.param.Name; });

// The two-point cell draws one warning and adds nothing, while the quad after it is still split
// from its first point into 0 1 2 and 0 2 3.
TEST(SpeedyMapperIndices, AShortCellIsSkippedAndTheRestKept)
{
  auto container = Square(0, 0, 1);
  vtkNew<vtkCellArray> cells;
  const vtkIdType line[2] = { 0, 1 };
  const vtkIdType quad[4] = { 0, 1, 2, 3 };
  cells->InsertNextCell(2, line);
  cells->InsertNextCell(4, quad);
  vtkNew<vkfSpeedyPolyDataMapper> mapper;
  MessageCatcher messages(mapper);
  std::vector<unsigned int> indices;
  EXPECT_EQ(mapper->BuildIndices(cells, container->GetPoints(), indices), 6);
  EXPECT_EQ(indices, (std::vector<unsigned int>{ 0, 1, 2, 0, 2, 3 }));
  EXPECT_EQ(messages.Warnings.size(), 1u);
}

// The mapper appends the triangles of a whole chunk of containers to one
// vector: its storage must grow geometrically, not be copied at every
// container.
TEST(SpeedyMapperIndices, AppendingManyContainersGrowsTheStorageGeometrically)
{
  // Each call appends the square's two triangles, 6 indices, to the same vector, so 4096 calls
  // give 24,576. Doubling growth needs about 12 reallocations for that, within the bound of 16,
  // whereas growing at every call would reallocate thousands of times.
  auto square = Square(0, 0, 1);
  vtkNew<vkfSpeedyPolyDataMapper> mapper;
  std::vector<unsigned int> indices;
  int growths = 0;
  for (int i = 0; i < 4096; ++i)
  {
    const size_t capacity = indices.capacity();
    mapper->BuildIndices(square->GetCells(), square->GetPoints(), indices);
    growths += indices.capacity() != capacity ? 1 : 0;
  }
  EXPECT_EQ(indices.size(), 6u * 4096u);
  EXPECT_LE(growths, 16); // about log2(24576 / 6)
}
