#include "Core/Vtk/vkfSpeedyPolyData.h"
#include "Core/Vtk/vkfSpeedyPolyDataMapper.h"
#include "MessageCatcher.h"
#include "SpeedyShapes.h"
#include "gl/RenderScene.h"

#include <gtest/gtest.h>

#include <vtkActor.h>
#include <vtkCamera.h>
#include <vtkImageData.h>
#include <vtkLight.h>
#include <vtkMapper.h>
#include <vtk_glew.h>
#include <vtkPoints.h>
#include <vtkProperty.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace
{
using Rgb = std::array<int, 3>;
using Containers = std::vector<vtkSmartPointer<vkfSpeedyPolyData>>;

class SpeedyMapperRender : public ::testing::Test
{
protected:
  void SetUp() override
  {
    this->Actor->SetMapper(this->Mapper);
    this->Scene.Renderer->AddActor(this->Actor);
    this->Scene.LookDown(0.0, 0.0, 2.5);
  }

  void TearDown() override
  {
    if (HasFailure())
    {
      this->Scene.Save(::testing::UnitTest::GetInstance()->current_test_info()->name());
    }
  }

  void Add(vkfSpeedyPolyData* container)
  {
    this->Mapper->AddInput(container);
    this->Mapper->FlushPendingAdds();
  }

  Rgb PixelAt(double x, double y, double z = 0.0)
  {
    auto d = this->Scene.Display(x, y, z);
    return this->Scene.Pixel(static_cast<int>(d[0]), static_cast<int>(d[1]));
  }

  /// A head-on square around (-1.5, 0) and one around (1.5, 0) turned by
  /// 60 degrees about the screen's horizontal axis, both (0.8, 0.4, 1.0).
  void AddFlatAndTurnedFaces()
  {
    const double c = std::cos(vtkMath::RadiansFromDegrees(60.0));
    const double s = std::sin(vtkMath::RadiansFromDegrees(60.0));
    auto flat = Square(-2.0, -0.5, 1.0);
    auto turned = MakeContainer(
      { { 1.0, -c, -s }, { 2.0, -c, -s }, { 2.0, c, s }, { 1.0, c, s } }, { { 0, 1, 2, 3 } });
    flat->SetColor(0.8, 0.4, 1.0);
    turned->SetColor(0.8, 0.4, 1.0);
    this->Add(flat);
    this->Add(turned);
  }

  vkfSpeedyPolyData* PickAt(double x, double y, double z = 0.0)
  {
    auto d = this->Scene.Display(x, y, z);
    return this->Mapper->PickInput(std::floor(d[0]), std::floor(d[1]), this->Scene.Renderer);
  }

  RenderScene Scene;
  vtkNew<vkfSpeedyPolyDataMapper> Mapper;
  vtkNew<vtkActor> Actor;
};

void ExpectNear(const Rgb& actual, const Rgb& expected, int tolerance)
{
  for (int k = 0; k < 3; ++k)
  {
    EXPECT_NEAR(actual[k], expected[k], tolerance) << "channel " << k;
  }
}
}

TEST_F(SpeedyMapperRender, EachContainerIsDrawnInItsColourFromOneSharedDraw)
{
  auto red = Square(-2.0, -0.5, 1.0);
  auto green = Square(1.0, -0.5, 1.0);
  red->SetColor(1.0, 0.0, 0.0);
  green->SetColor(0.0, 1.0, 0.0);
  this->Mapper->AddInput(red);
  this->Mapper->AddInput(green);
  this->Mapper->FlushPendingAdds();
  this->Scene.Render();

  EXPECT_EQ(this->PixelAt(-1.5, 0.0), (Rgb{ 255, 0, 0 }));
  EXPECT_EQ(this->PixelAt(1.5, 0.0), (Rgb{ 0, 255, 0 }));
  EXPECT_EQ(this->PixelAt(0.0, 0.0), (Rgb{ 0, 0, 0 }));
  EXPECT_EQ(this->Mapper->GetNumberOfVertexBufferUploads(), 2);
  EXPECT_EQ(this->Mapper->GetNumberOfIndexBufferUploads(), 2);
  EXPECT_EQ(this->Mapper->GetNumberOfChunks(), 1);
  EXPECT_EQ(this->Mapper->GetNumberOfDrawCalls(), 1);

  // A colour change sends that container's vertices again, nothing else.
  green->SetColor(0.0, 0.0, 1.0);
  this->Scene.Render();
  EXPECT_EQ(this->PixelAt(1.5, 0.0), (Rgb{ 0, 0, 255 }));
  EXPECT_EQ(this->PixelAt(-1.5, 0.0), (Rgb{ 255, 0, 0 }));
  EXPECT_EQ(this->Mapper->GetNumberOfVertexBufferUploads(), 3);
  EXPECT_EQ(this->Mapper->GetNumberOfIndexBufferUploads(), 2);

  // A frame without changes sends nothing.
  this->Scene.Render();
  EXPECT_EQ(this->Mapper->GetNumberOfVertexBufferUploads(), 3);
  EXPECT_EQ(this->Mapper->GetNumberOfIndexBufferUploads(), 2);
  EXPECT_EQ(this->Mapper->GetNumberOfChunkUploads(), 1);
}

namespace
{
const Rgb Colours[] = { { 255, 0, 0 }, { 0, 255, 0 }, { 0, 0, 255 }, { 255, 255, 0 }, { 0, 255, 255 },
  { 255, 0, 255 }, { 255, 255, 255 } };

/// Unit squares in a row, one colour each from the table: square i covers
/// x from i - 3.5 to i - 2.7, so seven fit the view side by side.
class SpeedyMapperChunks : public SpeedyMapperRender
{
protected:
  void SetUp() override
  {
    SpeedyMapperRender::SetUp();
    this->Scene.LookDown(0.0, 0.0, 4.0);
  }

  vkfSpeedyPolyData* Row(int i)
  {
    auto square = Square(i - 3.5, -0.4, 0.8);
    const Rgb& c = Colours[i];
    square->SetColor(c[0] / 255.0, c[1] / 255.0, c[2] / 255.0);
    this->Squares.push_back(square);
    this->Mapper->AddInput(square);
    return square;
  }

  Rgb SquareAt(int i) { return this->PixelAt(i - 3.1, 0.0); }

  std::vector<vtkIdType> ChunkIndices()
  {
    std::vector<vtkIdType> chunks;
    for (auto& square : this->Squares)
    {
      chunks.push_back(this->Mapper->GetChunkIndex(square));
    }
    return chunks;
  }

  void ExpectUploads(vtkIdType vertices, vtkIdType indices, vtkIdType chunks)
  {
    EXPECT_EQ(this->Mapper->GetNumberOfVertexBufferUploads(), vertices);
    EXPECT_EQ(this->Mapper->GetNumberOfIndexBufferUploads(), indices);
    EXPECT_EQ(this->Mapper->GetNumberOfChunkUploads(), chunks);
  }

  Containers Squares;
};
}

TEST_F(SpeedyMapperChunks, ChunksCloseAtTheirVertexLimitAndNewInputsFillTheLastOne)
{
  // Two squares (four vertices each) to a chunk.
  this->Mapper->SetMaxChunkVertices(8);
  for (int i = 0; i < 5; ++i)
  {
    this->Row(5 - 1 - i); // queued backwards: flushed as squares 0..4
  }
  std::reverse(this->Squares.begin(), this->Squares.end());
  this->Scene.Render();
  EXPECT_EQ(this->ChunkIndices(), (std::vector<vtkIdType>{ 0, 0, 1, 1, 2 }));
  EXPECT_EQ(this->Mapper->GetNumberOfDrawCalls(), 3);
  this->ExpectUploads(5, 5, 3);
  for (int i = 0; i < 5; ++i)
  {
    EXPECT_EQ(this->SquareAt(i), Colours[i]) << "square " << i;
  }

  // The sixth goes to the free end of the last chunk: only its ranges are
  // written. The seventh finds it full and opens a chunk of its own.
  this->Row(5);
  this->Scene.Render();
  EXPECT_EQ(this->Mapper->GetChunkIndex(this->Squares[5]), 2);
  this->ExpectUploads(6, 6, 3);
  this->Row(6);
  this->Scene.Render();
  EXPECT_EQ(this->Mapper->GetChunkIndex(this->Squares[6]), 3);
  this->ExpectUploads(7, 7, 4);
  for (int i = 0; i < 7; ++i)
  {
    EXPECT_EQ(this->SquareAt(i), Colours[i]) << "square " << i;
    EXPECT_EQ(this->PickAt(i - 3.1, 0.0), this->Squares[i].Get()) << "square " << i;
  }
}

TEST_F(SpeedyMapperChunks, RemovingOneInTheMiddleOfAChunkSendsNothing)
{
  for (int i = 0; i < 5; ++i)
  {
    this->Row(i);
  }
  this->Mapper->FlushPendingAdds();
  this->Scene.Render();
  ASSERT_EQ(this->Mapper->GetNumberOfChunks(), 1);
  this->ExpectUploads(5, 5, 1);

  this->Mapper->RemoveInput(this->Squares[2]);
  this->Scene.Render();
  this->ExpectUploads(5, 5, 1);
  EXPECT_EQ(this->Mapper->GetNumberOfDrawCalls(), 1); // both runs in one multi-draw
  EXPECT_EQ(this->SquareAt(2), (Rgb{ 0, 0, 0 }));
  for (int i : { 0, 1, 3, 4 })
  {
    EXPECT_EQ(this->SquareAt(i), Colours[i]) << "square " << i;
    EXPECT_EQ(this->PickAt(i - 3.1, 0.0), this->Squares[i].Get()) << "square " << i;
  }
  EXPECT_EQ(this->PickAt(2 - 3.1, 0.0), nullptr);

  // Put back, it is drawn again after the others (its place in the order).
  this->Mapper->AddInput(this->Squares[2]);
  this->Scene.Render();
  this->ExpectUploads(6, 6, 1);
  EXPECT_EQ(this->SquareAt(2), Colours[2]);
  EXPECT_EQ(this->PickAt(2 - 3.1, 0.0), this->Squares[2].Get());
}

TEST_F(SpeedyMapperChunks, AColourChangeRewritesOnlyThatContainersVertices)
{
  for (int i = 0; i < 5; ++i)
  {
    this->Row(i);
  }
  this->Scene.Render();
  this->Squares[3]->SetColor(1.0, 1.0, 1.0);
  this->Scene.Render();
  this->ExpectUploads(6, 5, 1);
  EXPECT_EQ(this->SquareAt(3), (Rgb{ 255, 255, 255 }));
  for (int i : { 0, 1, 2, 4 })
  {
    EXPECT_EQ(this->SquareAt(i), Colours[i]) << "square " << i;
  }
}

TEST_F(SpeedyMapperChunks, AContainerThatOutgrowsItsRangesResendsOnlyItsChunk)
{
  // Two squares to a chunk, with room for one vertex more.
  this->Mapper->SetMaxChunkVertices(9);
  for (int i = 0; i < 4; ++i)
  {
    this->Row(i);
    this->Mapper->FlushPendingAdds();
  }
  this->Scene.Render();
  ASSERT_EQ(this->ChunkIndices(), (std::vector<vtkIdType>{ 0, 0, 1, 1 }));
  this->ExpectUploads(4, 4, 2);

  // Square 1 becomes a pentagon with a corner beyond its square: one vertex
  // and three indices more than its ranges hold. Its chunk (squares 0 and
  // 1) is sent again, the other chunk is not.
  auto pentagon = MakeContainer({ { -2.5, -0.4, 0 }, { -1.7, -0.4, 0 }, { -1.7, 0.4, 0 },
                                  { -2.1, 0.8, 0 }, { -2.5, 0.4, 0 } },
    { { 0, 1, 2, 3, 4 } });
  this->Squares[1]->DeepCopy(pentagon);
  this->Scene.Render();
  this->ExpectUploads(6, 6, 3);
  EXPECT_EQ(this->ChunkIndices(), (std::vector<vtkIdType>{ 0, 0, 1, 1 }));
  EXPECT_EQ(this->PixelAt(-2.1, 0.6), Colours[1]);
  for (int i = 0; i < 4; ++i)
  {
    EXPECT_EQ(this->SquareAt(i), Colours[i]) << "square " << i;
  }

  // Back to a square: it fits the new ranges and is written in place.
  this->Squares[1]->DeepCopy(Square(-2.5, -0.4, 0.8));
  this->Scene.Render();
  this->ExpectUploads(7, 7, 3);
  EXPECT_EQ(this->PixelAt(-2.1, 0.6), (Rgb{ 0, 0, 0 }));
  EXPECT_EQ(this->SquareAt(1), Colours[1]);
}

TEST_F(SpeedyMapperChunks, AMostlyEmptiedChunkIsCompactedFromWhatIsLeft)
{
  for (int i = 0; i < 6; ++i)
  {
    this->Row(i);
  }
  this->Scene.Render();
  this->ExpectUploads(6, 6, 1);
  // Four removed: 8 of 24 vertices are still used, not yet a quarter.
  for (int i : { 0, 1, 2, 3 })
  {
    this->Mapper->RemoveInput(this->Squares[i]);
  }
  this->Scene.Render();
  this->ExpectUploads(6, 6, 1);
  // The fifth: 4 of 24, and the chunk is sent again with the last square only.
  this->Mapper->RemoveInput(this->Squares[4]);
  this->Scene.Render();
  this->ExpectUploads(7, 7, 2);
  EXPECT_EQ(this->SquareAt(5), Colours[5]);
  EXPECT_EQ(this->PickAt(5 - 3.1, 0.0), this->Squares[5].Get());
  for (int i = 0; i < 5; ++i)
  {
    EXPECT_EQ(this->SquareAt(i), (Rgb{ 0, 0, 0 })) << "square " << i;
  }
}

TEST_F(SpeedyMapperRender, MergedDrawPaintsWhatOneDrawPerContainerPaints)
{
  // Overlapping solids, some coincident in depth, so that the drawing order
  // decides pixels, seen at a slant with a perspective camera.
  Containers solids;
  std::mt19937 random(5);
  std::uniform_real_distribution<double> place(-2.0, 1.0);
  for (int i = 0; i < 40; ++i)
  {
    vtkSmartPointer<vkfSpeedyPolyData> solid;
    const double x = place(random);
    const double y = place(random);
    if (i % 3 == 0)
    {
      const double lo[3] = { x, y, 0.0 };
      const double hi[3] = { x + 0.7, y + 0.4, 0.3 };
      solid = Box(lo, hi);
    }
    else
    {
      solid = Square(x, y, 1.0, i % 2 ? 0.0 : 0.3); // coincident with box faces
    }
    solid->SetColor((i * 37 % 256) / 255.0, (i * 91 % 256) / 255.0, (i * 53 % 256) / 255.0);
    solids.push_back(solid);
  }
  auto picture = [&](vtkIdType maxChunkVertices, vtkIdType& draws) {
    vtkNew<vkfSpeedyPolyDataMapper> mapper;
    mapper->SetMaxChunkVertices(maxChunkVertices);
    for (auto& solid : solids)
    {
      mapper->AddInput(solid);
      mapper->FlushPendingAdds();
    }
    this->Actor->SetMapper(mapper);
    this->Scene.LookFrom(0.0, 0.0, 9.0);
    this->Scene.Renderer->GetActiveCamera()->Elevation(30.0);
    this->Scene.Renderer->GetActiveCamera()->Azimuth(20.0);
    this->Scene.Renderer->ResetCameraClippingRange();
    this->Scene.Render();
    draws = mapper->GetNumberOfDrawCalls();
    vtkImageData* image = this->Scene.Grabber->GetOutput();
    const auto* bytes = static_cast<const unsigned char*>(image->GetScalarPointer());
    return std::vector<unsigned char>(bytes, bytes + 3 * image->GetNumberOfPoints());
  };
  vtkIdType oneEach = 0;
  vtkIdType merged = 0;
  const auto separate = picture(1, oneEach); // no two containers share a chunk
  const auto together = picture(65536, merged);
  this->Actor->SetMapper(this->Mapper);
  EXPECT_EQ(oneEach, 40);
  EXPECT_EQ(merged, 1);
  ASSERT_EQ(separate.size(), together.size());
  size_t differing = 0;
  std::set<std::array<unsigned char, 3>> colours;
  for (size_t i = 0; i + 2 < separate.size(); i += 3)
  {
    differing += !std::equal(&separate[i], &separate[i] + 3, &together[i]);
    colours.insert({ together[i], together[i + 1], together[i + 2] });
  }
  EXPECT_EQ(differing, 0u);
  EXPECT_GT(colours.size(), 20u); // the scene shows many of its solids
}

TEST_F(SpeedyMapperRender, HeadOnFaceShowsItsColourAndATurnedOneHalfOfIt)
{
  this->AddFlatAndTurnedFaces();
  this->Scene.Render();
  EXPECT_EQ(this->PixelAt(-1.5, 0.0), (Rgb{ 204, 102, 255 }));
  ExpectNear(this->PixelAt(1.5, 0.0), Rgb{ 102, 51, 128 }, 1);

  // The faces are lit from the viewer whatever lights the renderer holds.
  vtkNew<vtkLight> side;
  side->SetPosition(10, 0, 0);
  side->SetColor(1, 0, 0);
  side->SetIntensity(0.3);
  this->Scene.Renderer->AddLight(side);
  this->Scene.Render();
  EXPECT_EQ(this->PixelAt(-1.5, 0.0), (Rgb{ 204, 102, 255 }));
  ExpectNear(this->PixelAt(1.5, 0.0), Rgb{ 102, 51, 128 }, 1);
}

namespace
{
// The colour (0.8, 0.4, 1.0) is (204, 102, 255); the face turned by 60
// degrees gets half of the headlight: the diffuse part halves, the ambient
// part stays; sums above 1 saturate.
struct MaterialCase
{
  const char* Name;
  int Mode;
  double Ambient;
  double Diffuse;
  Rgb HeadOn;
  Rgb Turned;
  const char* PrintedMode;
};

void PrintTo(const MaterialCase& c, std::ostream* os)
{
  *os << c.Name;
}

const MaterialCase MaterialCases[] = {
  { "DefaultFollowsDiffuse", VTK_MATERIALMODE_DEFAULT, 0.0, 1.0, { 204, 102, 255 }, { 102, 51, 128 },
    "Default" },
  { "DefaultFollowsTheLargerAmbient", VTK_MATERIALMODE_DEFAULT, 1.0, 0.5, { 204, 102, 255 },
    { 204, 102, 255 }, "Default" },
  { "Ambient", VTK_MATERIALMODE_AMBIENT, 0.0, 1.0, { 204, 102, 255 }, { 204, 102, 255 }, "Ambient" },
  { "Diffuse", VTK_MATERIALMODE_DIFFUSE, 1.0, 0.5, { 204, 102, 255 }, { 102, 51, 128 }, "Diffuse" },
  { "AmbientAndDiffuse", VTK_MATERIALMODE_AMBIENT_AND_DIFFUSE, 0.0, 1.0, { 255, 204, 255 },
    { 255, 153, 255 }, "AmbientAndDiffuse" },
};

class SpeedyMapperMaterial
  : public SpeedyMapperRender
  , public ::testing::WithParamInterface<MaterialCase>
{
protected:
  void SetUp() override
  {
    SpeedyMapperRender::SetUp();
    this->AddFlatAndTurnedFaces();
  }

  void Apply(const MaterialCase& c)
  {
    this->Mapper->SetScalarMaterialMode(c.Mode);
    this->Actor->GetProperty()->SetAmbient(c.Ambient);
    this->Actor->GetProperty()->SetDiffuse(c.Diffuse);
  }

  void ExpectDrawn(const MaterialCase& c)
  {
    EXPECT_EQ(this->PixelAt(-1.5, 0.0), c.HeadOn);
    ExpectNear(this->PixelAt(1.5, 0.0), c.Turned, 1);
  }
};
}

TEST_P(SpeedyMapperMaterial, FreshMapperDrawsTheModesColours)
{
  this->Apply(GetParam());
  this->Scene.Render();
  this->ExpectDrawn(GetParam());
}

TEST_P(SpeedyMapperMaterial, ChangeAfterTheFirstDrawIsFollowed)
{
  // First drawn in every other case's settings, then switched.
  for (const MaterialCase& before : MaterialCases)
  {
    if (std::string(before.Name) == GetParam().Name)
    {
      continue;
    }
    SCOPED_TRACE(before.Name);
    this->Apply(before);
    this->Scene.Render();
    this->ExpectDrawn(before);
    this->Apply(GetParam());
    this->Scene.Render();
    this->ExpectDrawn(GetParam());
  }
}

TEST_P(SpeedyMapperMaterial, PrintSelfNamesTheMode)
{
  this->Apply(GetParam());
  std::ostringstream printed;
  this->Mapper->Print(printed);
  EXPECT_NE(printed.str().find(std::string("Scalar material mode: ") + GetParam().PrintedMode + "\n"),
    std::string::npos)
    << printed.str();
}

INSTANTIATE_TEST_SUITE_P(Modes, SpeedyMapperMaterial, ::testing::ValuesIn(MaterialCases),
  [](const ::testing::TestParamInfo<MaterialCase>& info) { return std::string(info.param.Name); });

TEST_F(SpeedyMapperRender, EmptyMapperAndEmptyContainersDrawNothing)
{
  this->Scene.Render();
  EXPECT_EQ(this->PixelAt(0.0, 0.0), (Rgb{ 0, 0, 0 }));
  vtkNew<vkfSpeedyPolyData> empty;
  this->Add(empty);
  this->Scene.Render();
  EXPECT_EQ(this->PixelAt(0.0, 0.0), (Rgb{ 0, 0, 0 }));
}

TEST_F(SpeedyMapperRender, MovedPointsAreSentAgainAndMoveTheBounds)
{
  auto square = Square(-2.0, -0.5, 1.0);
  this->Add(square);
  this->Scene.Render();
  square->CopyPoints(Square(1.0, -0.5, 1.0)->GetPoints());
  this->Scene.Render();
  EXPECT_EQ(this->PixelAt(-1.5, 0.0), (Rgb{ 0, 0, 0 }));
  EXPECT_EQ(this->PixelAt(1.5, 0.0), (Rgb{ 255, 255, 255 }));
  EXPECT_EQ(this->Mapper->GetNumberOfVertexBufferUploads(), 2);
  EXPECT_EQ(this->Mapper->GetNumberOfIndexBufferUploads(), 2);
  EXPECT_DOUBLE_EQ(this->Mapper->GetBounds()[0], 1.0);
}

TEST_F(SpeedyMapperRender, OwnersUpdateBeforeEveryDraw)
{
  struct Mover : vkfSpeedyPolyDataOwner
  {
    vkfSpeedyPolyData* Solid = nullptr;
    int Calls = 0;
    void Update(bool) override
    {
      // The element rebuilds its solid lazily, at the first draw after a change.
      if (++this->Calls == 1)
      {
        this->Solid->CopyPoints(Square(1.0, -0.5, 1.0)->GetPoints());
      }
    }
  } owner;
  auto square = Square(-2.0, -0.5, 1.0);
  owner.Solid = square;
  square->SetOwner(&owner);
  this->Mapper->AddInput(square); // queued owners are asked as well
  this->Scene.Render();
  EXPECT_EQ(owner.Calls, 1);
  EXPECT_EQ(this->PixelAt(1.5, 0.0), (Rgb{ 255, 255, 255 }));
  this->Scene.Render();
  EXPECT_EQ(owner.Calls, 2);
}

TEST_F(SpeedyMapperRender, BatchUpdateSeesEveryContainerBeforeTheOwnersAreAsked)
{
  struct Counter : vkfSpeedyPolyDataOwner
  {
    std::vector<std::string>* Log = nullptr;
    std::string Name;
    void Update(bool) override { this->Log->push_back("owner " + this->Name); }
  };
  std::vector<std::string> log;
  Counter first;
  Counter second;
  first.Log = second.Log = &log;
  first.Name = "first";
  second.Name = "second";
  auto drawn = Square(-2.0, -0.5, 1.0);
  auto queued = Square(1.0, -0.5, 1.0);
  drawn->SetOwner(&first);
  queued->SetOwner(&second);
  this->Add(drawn);
  // Queued, taken back and queued again: still handed over once.
  this->Mapper->AddInput(queued);
  this->Mapper->RemoveInput(queued);
  this->Mapper->AddInput(queued);
  std::vector<vkfSpeedyPolyData*> handed;
  this->Mapper->SetOwnerBatchUpdate([&](const std::vector<vkfSpeedyPolyData*>& containers) {
    handed = containers;
    log.push_back("batch");
  });
  this->Scene.Render();
  EXPECT_EQ(handed, (std::vector<vkfSpeedyPolyData*>{ drawn, queued }));
  // The one-by-one pass still follows (it asks the queued owner once per queuing).
  ASSERT_GE(log.size(), 3u);
  EXPECT_EQ(std::vector<std::string>(log.begin(), log.begin() + 3),
    (std::vector<std::string>{ "batch", "owner first", "owner second" }));
  EXPECT_EQ(this->PixelAt(1.5, 0.0), (Rgb{ 255, 255, 255 }));
}

TEST_F(SpeedyMapperRender, DrawsAgainAfterItsResourcesAreReleased)
{
  auto red = Square(-2.0, -0.5, 1.0);
  red->SetColor(1, 0, 0);
  this->Add(red);
  this->Scene.Render();

  this->Scene.Window->MakeCurrent();
  this->Mapper->ReleaseGraphicsResources(this->Scene.Window);
  this->Scene.Render();
  EXPECT_EQ(this->PixelAt(-1.5, 0.0), (Rgb{ 255, 0, 0 }));
  EXPECT_EQ(this->Mapper->GetNumberOfVertexBufferUploads(), 2);

  // A new context: the window releases every registered resource first.
  this->Scene.Window->Finalize();
  this->Scene.Render();
  EXPECT_EQ(this->PixelAt(-1.5, 0.0), (Rgb{ 255, 0, 0 }));
  EXPECT_EQ(this->Mapper->GetNumberOfVertexBufferUploads(), 3);
  EXPECT_EQ(this->Mapper->GetNumberOfIndexBufferUploads(), 3);
}

TEST_F(SpeedyMapperRender, KeepsSinglePrecisionSolidsInPlaceFarFromTheOrigin)
{
  // Coordinates near 1e7 are whole numbers in single precision; the camera
  // is not, and sending it in single precision would move the square by
  // 0.3 units (6 pixels).
  const double origin = 1.0e7;
  auto square = Square(origin, origin, 4.0);
  this->Add(square);
  this->Scene.LookDown(origin + 2.3, origin + 2.3, 5.0); // 20 pixels per unit
  this->Scene.Render();
  const int y = 100;
  EXPECT_EQ(this->Scene.Pixel(52, y), (Rgb{ 0, 0, 0 }));
  EXPECT_EQ(this->Scene.Pixel(56, y), (Rgb{ 255, 255, 255 }));
  EXPECT_EQ(this->Scene.Pixel(132, y), (Rgb{ 255, 255, 255 }));
  EXPECT_EQ(this->Scene.Pixel(136, y), (Rgb{ 0, 0, 0 }));
}

TEST_F(SpeedyMapperRender, PickingFindsTheContainerUnderThePixel)
{
  auto left = Square(-2.0, -0.5, 1.0);
  auto right = Square(1.0, -0.5, 1.0);
  this->Add(left);
  this->Add(right);
  this->Scene.LookFrom(0.0, 0.0, 12.0);
  this->Scene.Render();
  EXPECT_EQ(this->PickAt(-1.5, 0.0), left.Get());
  EXPECT_EQ(this->PickAt(1.5, 0.2), right.Get());
  EXPECT_EQ(this->PickAt(0.0, 0.0), nullptr); // background between them
  EXPECT_EQ(this->PickAt(-1.5, 1.2), nullptr); // background above the left one
  // The second triangle of a quad is found as well as the first.
  EXPECT_EQ(this->PickAt(-1.9, 0.4), left.Get());
  EXPECT_EQ(this->PickAt(-1.1, -0.4), left.Get());
}

TEST_F(SpeedyMapperRender, PickingPrefersTheSurfaceNearestThePickedPoint)
{
  // A ledger lying over a deck, the deck added first.
  const double deckLo[3] = { -3.0, -1.0, -0.2 };
  const double deckHi[3] = { 3.0, 1.0, 0.0 };
  const double ledgerLo[3] = { -3.0, -0.1, 0.0 };
  const double ledgerHi[3] = { 3.0, 0.1, 0.2 };
  auto deck = Box(deckLo, deckHi);
  auto ledger = Box(ledgerLo, ledgerHi);
  this->Add(deck);
  this->Add(ledger);
  this->Scene.LookFrom(0.0, 0.0, 12.0);
  this->Scene.Render();
  EXPECT_EQ(this->PickAt(0.5, 0.0, 0.2), ledger.Get());
  EXPECT_EQ(this->PickAt(0.5, 0.6, 0.0), deck.Get());
}

TEST_F(SpeedyMapperRender, PickingAnswersTheEarlierOfTwoCoincidentInputs)
{
  auto a = Square(-1.0, -1.0, 2.0);
  auto b = Square(-1.0, -1.0, 2.0);
  this->Mapper->AddInput(a);
  this->Mapper->AddInput(b);
  this->Mapper->FlushPendingAdds(); // order b, a
  this->Scene.LookFrom(0.0, 0.0, 12.0);
  this->Scene.Render();
  EXPECT_EQ(this->PickAt(0.3, 0.3), b.Get());
}

TEST_F(SpeedyMapperRender, EveryPixelOfAThinTubeIsPickable)
{
  // A few pixels across and seen at a slant, so its facets are narrower than
  // a pixel and the depth under a pixel's corner belongs to its centre.
  auto tube = Tube(0.05, 3.0);
  this->Add(tube);
  this->Scene.LookFrom(0.0, 0.0, 12.0);
  this->Scene.Renderer->GetActiveCamera()->Elevation(35.0);
  this->Scene.Renderer->GetActiveCamera()->Azimuth(25.0);
  this->Scene.Renderer->ResetCameraClippingRange();
  this->Scene.Render();
  const auto centre = this->Scene.Display(0.0, 0.0, 0.0);
  int drawn = 0;
  for (int y = static_cast<int>(centre[1]) - 10; y <= static_cast<int>(centre[1]) + 10; ++y)
  {
    for (int x = static_cast<int>(centre[0]) - 10; x <= static_cast<int>(centre[0]) + 10; ++x)
    {
      if (this->Scene.Pixel(x, y) != Rgb{ 0, 0, 0 })
      {
        ++drawn;
        EXPECT_EQ(this->Mapper->PickInput(x, y, this->Scene.Renderer), tube.Get())
          << "pixel " << x << ", " << y;
      }
    }
  }
  EXPECT_GE(drawn, 30);
  // Well away from it, nothing.
  EXPECT_EQ(this->Mapper->PickInput(centre[0] + 40, centre[1], this->Scene.Renderer), nullptr);
}

TEST_F(SpeedyMapperRender, ShiftZBufferModeIsReportedAtEveryDrawAndBecomesAPolygonOffset)
{
  this->Add(Square(-2.0, -0.5, 1.0));
  MessageCatcher messages(this->Mapper);
  const int mode = vtkMapper::GetResolveCoincidentTopology();
  const double shift = vtkMapper::GetResolveCoincidentTopologyZShift();
  vtkMapper::SetResolveCoincidentTopologyToShiftZBuffer();
  vtkMapper::SetResolveCoincidentTopologyZShift(0.5);
  this->Scene.Render();
  this->Scene.Render();
  this->Scene.Window->MakeCurrent();
  GLfloat factor = 0.0f;
  glGetFloatv(GL_POLYGON_OFFSET_FACTOR, &factor);
  vtkMapper::SetResolveCoincidentTopology(mode);
  vtkMapper::SetResolveCoincidentTopologyZShift(shift);

  EXPECT_FLOAT_EQ(factor, 2.0f);
  ASSERT_EQ(messages.Errors.size(), 2u);
  EXPECT_NE(messages.Errors[0].find(
              "GetResolveCoincidentTopologyZShift is not supported use Polygon offset instead"),
    std::string::npos);
  EXPECT_EQ(this->PixelAt(-1.5, 0.0), (Rgb{ 255, 255, 255 }));
}

// Inputs set aside leave the picture and the bounds but keep their buffers:
// a picture of others drawn in their place may be given up, and taking
// them back draws them again without sending anything. A copy set aside
// hides no other copy at its place.
TEST_F(SpeedyMapperRender, InputsSetAsideAreNotDrawnAndComeBackWithoutBeingSentAgain)
{
  auto red = Square(-2.0, -0.5, 1.0);
  auto green = Square(1.0, -0.5, 1.0);
  red->SetColor(1.0, 0.0, 0.0);
  green->SetColor(0.0, 1.0, 0.0);
  this->Add(red);
  this->Add(green);
  this->Scene.Render();
  ASSERT_EQ(this->PixelAt(-1.5, 0.0), (Rgb{ 255, 0, 0 }));
  const vtkIdType sent = this->Mapper->GetNumberOfVertexBufferUploads();

  this->Mapper->SetAside({ red.Get() }, true);
  // A copy of the green square at its place, in blue, drawn over it.
  auto blue = Square(1.0, -0.5, 1.0);
  blue->SetColor(0.0, 0.0, 1.0);
  this->Add(blue);
  this->Mapper->SetAside({ blue.Get() }, true);
  this->Mapper->ComputeInputBounds();
  const double* b = this->Mapper->GetBounds();
  EXPECT_EQ(b[0], 1.0) << "the bounds of the green square alone";
  this->Scene.Render();
  EXPECT_EQ(this->PixelAt(-1.5, 0.0), (Rgb{ 0, 0, 0 }));
  EXPECT_EQ(this->PixelAt(1.5, 0.0), (Rgb{ 0, 255, 0 })) << "hidden by no copy set aside";
  EXPECT_EQ(this->PickAt(-1.5, 0.0), nullptr);

  this->Mapper->SetAside({ red.Get() }, false);
  this->Mapper->RemoveInput(blue);
  this->Mapper->FlushPendingRemoves();
  this->Scene.Render();
  EXPECT_EQ(this->PixelAt(-1.5, 0.0), (Rgb{ 255, 0, 0 }));
  EXPECT_EQ(this->PixelAt(1.5, 0.0), (Rgb{ 0, 255, 0 }));
  EXPECT_EQ(this->Mapper->GetNumberOfVertexBufferUploads(), sent + 1) << "the blue square's only";
}
