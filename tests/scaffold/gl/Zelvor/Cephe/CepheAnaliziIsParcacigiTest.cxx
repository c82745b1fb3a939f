// A facade's analysis on a worker of Qt's global thread pool while the GUI
// thread keeps drawing the same facade's solids in a render window and
// reading the facade collection. Built and run under ThreadSanitizer too
// (ZK_TSAN), where any race between the two threads fails the run.
#include "Zelvor/Modul/KatalogFixture.h"
#include "Zelvor/Modul/OrnekModul.h"

#include "Eleman/vkiElemanTaban.h"
#include "Proje/vkiGenelNesneler.h"
#include "Zelvor/Cephe/vkiCepheAnalizIsi.h"
#include "Zelvor/Cephe/vkiZelvorCephe.h"
#include "Zelvor/Cephe/vkiZelvorCepheler.h"
#include "Zelvor/Modul/VarsayilanKatalog.h"
#include "Zelvor/Modul/ZelvorModulu.h"
#include "analysis/vkiCozum.h"
#include "toolkit/Core/Vtk/vkfSpeedyPolyDataMapper.h"

#include <QThread>
#include <QtConcurrent/QtConcurrent>

#include <gtest/gtest.h>
#include <vtkActor.h>
#include <vtkCamera.h>
#include <vtkNew.h>
#include <vtkRenderWindow.h>
#include <vtkRenderer.h>
#include <vtkUnsignedCharArray.h>

#include <atomic>
#include <memory>
#include <vector>

namespace
{
class FacadeAnalysisOnAWorker : public KatalogFixture
{
protected:
  void SetUp() override
  {
    KatalogFixture::SetUp();
    OrnekModul::Kur(gModul());
    vkiCozum::SetVarsayilanBeklemeSuresi(0);
  }
  void TearDown() override
  {
    vkiCozum::SetVarsayilanBeklemeSuresi(2000);
    KatalogFixture::TearDown();
  }
};

// A rectangular plan 12 m by 8 m; the long wall carries 6 bays of 2 rows.
std::unique_ptr<vkiZelvorCepheler> Plan()
{
  std::unique_ptr<vkiZelvorCepheler> c(vkiZelvorCepheler::New());
  c->AddOutlineSegment(0, 0, 1200, 0, 0);
  c->AddOutlineSegment(1200, 0, 1200, 800, 0);
  c->AddOutlineSegment(1200, 800, 0, 800, 0);
  c->SetBuildingHeight(400);
  c->GenerateFacades();
  return c;
}

std::vector<unsigned char> Picture(vtkRenderWindow* window)
{
  window->Render();
  vtkNew<vtkUnsignedCharArray> rgb;
  const int* size = window->GetSize();
  window->GetPixelData(0, 0, size[0] - 1, size[1] - 1, 0, rgb, 0);
  const unsigned char* p = rgb->GetPointer(0);
  return std::vector<unsigned char>(p, p + rgb->GetNumberOfValues());
}

// What the worker and the GUI thread share. Qt's pool hands work over
// through its own locks, which the sanitizer does not see; these atomics
// (the task itself captures nothing) make the start, the job and the end
// visible to it.
struct Paylasim
{
  std::atomic<vkiCepheAnalizIsi*> Is{ nullptr };
  std::atomic<int> Kareler{ 0 };
  std::atomic<bool> Bitti{ false };
  std::atomic<int> Sonuc{ 0 };
};
Paylasim gPaylasim;

void IsciGorevi()
{
  while (gPaylasim.Kareler.load(std::memory_order_acquire) < 2)
  {
    QThread::yieldCurrentThread(); // start once the GUI thread draws
  }
  vkiCepheAnalizIsi* is = gPaylasim.Is.load(std::memory_order_acquire);
  gPaylasim.Sonuc.store(is->Run(), std::memory_order_relaxed);
  gPaylasim.Bitti.store(true, std::memory_order_release);
}

// What the GUI thread reads of the collection between two draws.
std::size_t ReadCollection(const vkiZelvorCepheler& plan)
{
  std::size_t n = 0;
  for (const vkiZelvorCephe* cephe : plan.GetFacades())
  {
    n += static_cast<std::size_t>(cephe->GetName().size()) + cephe->GetResultNodes().size() +
      cephe->GetResultObjects().size() + static_cast<std::size_t>(cephe->GetRowCount());
  }
  return n;
}
}

// Three analyses in a row, each on the global pool; the GUI thread draws
// the facade every few milliseconds meanwhile. The picture never changes
// (the elements never move), every analysis succeeds, and its results reach
// the facade when it is attached on the GUI thread.
TEST_F(FacadeAnalysisOnAWorker, DrawingGoesOnUndisturbed)
{
  const std::unique_ptr<vkiZelvorCepheler> plan = Plan();
  vkiZelvorCephe* cephe = plan->GetFacades().front();
  vtkNew<vkfSpeedyPolyDataMapper> mapper;
  cephe->SetMapper(mapper);
  cephe->SetRowCount(2);
  cephe->SetColumnCount(6);
  cephe->SetAnchorStep(1);
  cephe->PlaceModules();
  ASSERT_GT(cephe->GetElements().size(), 50);

  vtkNew<vtkActor> actor;
  actor->SetMapper(mapper);
  vtkNew<vtkRenderer> renderer;
  renderer->AddActor(actor);
  renderer->SetBackground(0, 0, 0);
  vtkNew<vtkRenderWindow> window;
  window->SetSize(240, 160);
  window->SetMultiSamples(0);
  window->AddRenderer(renderer);
  renderer->ResetCamera();
  renderer->GetActiveCamera()->Elevation(20);
  renderer->ResetCameraClippingRange();

  const std::vector<unsigned char> once = Picture(window);
  std::size_t lit = 0;
  for (unsigned char v : once)
  {
    lit += v != 0;
  }
  ASSERT_GT(lit, once.size() / 50) << "the scaffold is drawn";

  const vkiCepheAnalizIsi::ModulOlculeri modul{ gModul()->GetW(), gModul()->GetG() };
  for (int tur = 0; tur < 3; ++tur)
  {
    cephe->Modified();
    std::unique_ptr<vkiCepheAnalizIsi> is = vkiCepheAnalizIsi::Prepare(*cephe, gProjeDegerleri, modul);
    ASSERT_NE(is, nullptr);
    gPaylasim.Kareler.store(0);
    gPaylasim.Bitti.store(false);
    gPaylasim.Sonuc.store(0);
    gPaylasim.Is.store(is.get(), std::memory_order_release);
    QFuture<void> gorev = QtConcurrent::run([] { IsciGorevi(); });
    int farkli = 0;
    std::size_t okunan = 0;
    int kare = 0;
    do
    {
      farkli += Picture(window) != once;
      okunan += ReadCollection(*plan);
      gPaylasim.Kareler.store(++kare, std::memory_order_release);
      QThread::msleep(3);
    } while (!gPaylasim.Bitti.load(std::memory_order_acquire));
    gorev.waitForFinished();
    EXPECT_GE(kare, 2);
    EXPECT_EQ(farkli, 0) << "every picture drawn during the analysis equals the one before it";
    EXPECT_GT(okunan, 0u);
    ASSERT_EQ(gPaylasim.Sonuc.load(std::memory_order_relaxed), 1) << "run " << tur;
    ASSERT_EQ(is->Attach(), 1);
    EXPECT_FALSE(cephe->GetResultNodes().empty());
    EXPECT_NE(cephe->GetDisplacedShape(), nullptr);
    EXPECT_EQ(cephe->GetAnalysedTime() > cephe->GetModifiedTime(), true);
  }
  EXPECT_EQ(Picture(window), once) << "attaching the results leaves the scaffold as drawn";
  cephe->ClearElements(true);
  cephe->SetMapper(nullptr);
}
