// The many-mesh mapper's draw while it is watched (DrawProgressEvent): cut
// into batches by the work the containers carry on the camera, not by how
// many there are, stopped at a report by aborting the render; and the
// inputs added last dropped at once, what they left on the card going at
// the next draw.
#include "Core/Vtk/vkfSpeedyPolyData.h"
#include "Core/Vtk/vkfSpeedyPolyDataMapper.h"
#include "SpeedyShapes.h"
#include "gl/RenderScene.h"

#include <gtest/gtest.h>

#include <vtkActor.h>
#include <vtkCallbackCommand.h>
#include <vtkNew.h>
#include <vtkRenderWindow.h>

#include <array>
#include <ostream>
#include <string>
#include <vector>

namespace
{
using Containers = std::vector<vtkSmartPointer<vkfSpeedyPolyData>>;
using Rgb = std::array<int, 3>;

/// The shares the reports of the last draw told, and an abort asked at the
/// report counted `durdur` (0: none).
struct Raporlar
{
  std::vector<double> Paylar;
  size_t Durdur = 0;
  vtkRenderWindow* Pencere = nullptr;
};

void Rapor(vtkObject*, unsigned long, void* veri, void* pay)
{
  auto* r = static_cast<Raporlar*>(veri);
  r->Paylar.push_back(*static_cast<double*>(pay));
  if (r->Paylar.size() == r->Durdur)
  {
    r->Pencere->SetAbortRender(1);
  }
}

class SpeedyMapperWatchedDraw : public ::testing::Test
{
protected:
  void SetUp() override
  {
    this->Actor->SetMapper(this->Mapper);
    this->Scene.Renderer->AddActor(this->Actor);
    // 200 x 200 pixels over -2.5 .. 2.5 on both axes.
    this->Scene.LookDown(0.0, 0.0, 2.5);
    this->Gozcu->SetCallback(&Rapor);
    this->Gozcu->SetClientData(&this->R);
    this->R.Pencere = this->Scene.Window;
    this->Mapper->AddObserver(vkfSpeedyPolyDataMapper::DrawProgressEvent, this->Gozcu);
  }

  void TearDown() override
  {
    if (HasFailure())
    {
      this->Scene.Save(::testing::UnitTest::GetInstance()->current_test_info()->name());
    }
  }

  void Add(const Containers& kaplar)
  {
    for (const auto& k : kaplar)
    {
      this->Mapper->AddInput(k);
    }
    this->Mapper->FlushPendingAdds();
  }

  RenderScene Scene;
  vtkNew<vkfSpeedyPolyDataMapper> Mapper;
  vtkNew<vtkActor> Actor;
  vtkNew<vtkCallbackCommand> Gozcu;
  Raporlar R;
};

struct Kesim
{
  const char* Ad;
  double Boy; // the squares' side, all at one place
  std::vector<double> IlkPaylar; // the shares of the first reports
};

void PrintTo(const Kesim& k, std::ostream* os)
{
  *os << k.Ad;
}

class SpeedyMapperWatchedBatches
  : public SpeedyMapperWatchedDraw
  , public ::testing::WithParamInterface<Kesim>
{
};

// A hundred squares in one chunk, sent and drawn while watched. Each that
// covers the whole view (6 units wide, the view 5) is 40,000 pixels, 2
// triangles (32) and the container (256): 40,288; the first batch holds
// 2,000,000 (50,000 a ms for 40 ms), so the first look comes after the
// 50th, half the drawing, at 0.5 + 0.5 x 0.5. Squares of 0.01 (0.4 pixels
// wide) ask 288 each: the whole draw is one batch, seen at its end. Sending
// one chunk reports nothing; the look for copies over one another, before
// the draw, reports the half that sending takes.
TEST_P(SpeedyMapperWatchedBatches, TheFirstBatchHoldsWhatItsContainersFill)
{
  const Kesim& c = GetParam();
  Containers kareler;
  for (int i = 0; i < 100; ++i)
  {
    kareler.push_back(Square(-0.5 * c.Boy, -0.5 * c.Boy, c.Boy));
  }
  this->Add(kareler);
  this->Scene.Render();
  ASSERT_EQ(this->Mapper->GetNumberOfChunks(), 1);
  ASSERT_GE(this->R.Paylar.size(), c.IlkPaylar.size());
  for (size_t i = 0; i < c.IlkPaylar.size(); ++i)
  {
    EXPECT_DOUBLE_EQ(this->R.Paylar[i], c.IlkPaylar[i]) << "report " << i;
  }
  EXPECT_DOUBLE_EQ(this->R.Paylar.back(), 1.0);
  EXPECT_EQ(this->Mapper->GetNumberOfTrianglesDrawn(), 200);
}

INSTANTIATE_TEST_SUITE_P(SpeedyMapperWatchedDraw, SpeedyMapperWatchedBatches,
  ::testing::Values(Kesim{ "EachFillingTheView", 6.0, { 0.5, 0.75 } }, Kesim{ "EachOfLessThanAPixel", 0.01, { 0.5, 1.0 } }),
  [](const ::testing::TestParamInfo<Kesim>& i) { return std::string(i.param.Ad); });

// With no interval wanted every container is a batch of its own: an abort
// asked at the third report of the draw leaves the rest undrawn, for the
// next draw, which draws everything.
TEST_F(SpeedyMapperWatchedDraw, AnAbortAtAReportDrawsNoFurtherBatch)
{
  this->Mapper->SetDrawReportInterval(0);
  Containers kareler;
  for (int i = 0; i < 10; ++i)
  {
    kareler.push_back(Square(-2.0 + 0.4 * i, -1.0, 0.3));
  }
  this->Add(kareler);
  this->Scene.Render(); // sent and drawn
  this->R.Paylar.clear();
  this->R.Durdur = 3;
  this->Scene.Render();
  EXPECT_EQ(this->R.Paylar.size(), 3u);
  EXPECT_EQ(this->Mapper->GetNumberOfTrianglesDrawn(), 6) << "three squares of two triangles";
  this->R.Durdur = 0;
  this->Scene.Render();
  EXPECT_EQ(this->Mapper->GetNumberOfTrianglesDrawn(), 20);
}

// Old inputs and new ones in chunks of their own: dropping the new ones
// from their position takes their chunks whole and leaves the old picture.
TEST_F(SpeedyMapperWatchedDraw, TheInputsAddedLastGoAtOnceWithTheirChunks)
{
  this->Mapper->SetMaxChunkVertices(8);
  auto eski = Square(-2.0, -0.5, 1.0);
  eski->SetColor(1.0, 0.0, 0.0);
  this->Add({ eski });
  this->Scene.Render();
  Containers yeniler;
  for (int i = 0; i < 6; ++i)
  {
    yeniler.push_back(Square(0.2 + 0.35 * i, -0.5, 0.3));
    yeniler.back()->SetColor(0.0, 1.0, 0.0);
  }
  this->Add(yeniler);
  this->Scene.Render();
  ASSERT_EQ(this->Mapper->GetNumberOfChunks(), 4) << "the old square's chunk takes one new one, then two a chunk";
  const int yalniz = yeniler.back()->GetReferenceCount() - 1;

  this->Mapper->RemoveInputsFrom(1);
  EXPECT_EQ(this->Mapper->GetInputs(), (std::vector<vkfSpeedyPolyData*>{ eski }));
  EXPECT_EQ(yeniler.back()->GetReferenceCount(), yalniz);
  this->Scene.Render();
  EXPECT_EQ(this->Mapper->GetNumberOfChunks(), 1);
  const auto d = this->Scene.Display(-1.5, 0.0, 0.0);
  EXPECT_EQ(this->Scene.Pixel(static_cast<int>(d[0]), static_cast<int>(d[1])), (Rgb{ 255, 0, 0 }));
  const auto y = this->Scene.Display(0.35, 0.0, 0.0);
  EXPECT_EQ(this->Scene.Pixel(static_cast<int>(y[0]), static_cast<int>(y[1])), (Rgb{ 0, 0, 0 })) << "no new one left";
}
}
