// The bar-model view on screen: a right click highlights the node (red) or
// the bar (black) under it and offers "Özellikleri Göster"; the earlier
// highlight gets its colour back.
#include "views/vkiZelvorCubukModelEkrani.h"

#include "PencereYanitlari.h"
#include "HataResmi.h"

#include "analysis/vkiCubuk.h"
#include "analysis/vkiDugum.h"
#include "analysis/vkiYukCesiti.h"

#include <QLineEdit>

#include <QContextMenuEvent>
#include <QTest>

#include <vtkActor.h>
#include <vtkCamera.h>
#include <vtkCellArray.h>
#include <vtkCellData.h>
#include <vtkGenericOpenGLRenderWindow.h>
#include <vtkInteractorStyleTrackballCamera.h>
#include <vtkNew.h>
#include <vtkPoints.h>
#include <vtkPolyData.h>
#include <vtkPolyDataMapper.h>
#include <vtkProperty.h>
#include <vtkRenderWindowInteractor.h>
#include <vtkRenderer.h>
#include <vtkUnsignedCharArray.h>

#include <gtest/gtest.h>

#include <array>

namespace
{
/// Two nodes 200 cm apart and the bar between them, as the facade's
/// displaced-shape mesh holds them: the vertices first, then the line; all
/// cells grey.
class CubukModelEkrani : public ::testing::Test
{
protected:
  vkiZelvorCubukModelEkrani* Ekran = nullptr;
  vtkNew<vtkRenderer> Renderer;
  vtkNew<vtkPolyDataMapper> Mapper;
  vtkNew<vtkActor> Actor;
  vtkNew<vtkPolyData> Model;
  // One RGB tuple per cell, in cell order: the two vertex cells come first (ids 0 and 1), then the
  // line (id 2); the picked-cell ids the tests expect rest on that order.
  vtkNew<vtkUnsignedCharArray> Renkler;

  void SetUp() override
  {
    vtkNew<vtkPoints> noktalar;
    noktalar->InsertNextPoint(0, 0, 0);
    noktalar->InsertNextPoint(200, 0, 0);
    vtkNew<vtkCellArray> dugumler, cubuklar;
    // Each point gets its own vertex cell, added before the line so that vertex i has cell id i.
    for (vtkIdType i = 0; i < 2; ++i)
    {
      dugumler->InsertNextCell(1, &i);
    }
    const vtkIdType hat[2] = { 0, 1 };
    cubuklar->InsertNextCell(2, hat);
    this->Model->SetPoints(noktalar);
    this->Model->SetVerts(dugumler);
    this->Model->SetLines(cubuklar);
    this->Renkler->SetNumberOfComponents(3);
    // Three tuples for three cells, each the grey that Gri below must equal.
    for (int i = 0; i < 3; ++i)
    {
      this->Renkler->InsertNextTuple3(90, 90, 200);
    }
    // Cell scalars, so the view's highlight rewrites these tuples and Renk reads them back.
    this->Model->GetCellData()->SetScalars(this->Renkler);

    this->Ekran = new vkiZelvorCubukModelEkrani();
    this->Ekran->resize(600, 400);
    this->Actor->SetMapper(this->Mapper);
    this->Actor->GetProperty()->SetPointSize(6);
    this->Actor->GetProperty()->SetLineWidth(3);
    this->Renderer->AddActor(this->Actor);
    this->Renderer->SetBackground(1, 1, 1);
    this->Ekran->renderWindow()->AddRenderer(this->Renderer);
    vtkNew<vtkInteractorStyleTrackballCamera> stil;
    this->Ekran->interactor()->SetInteractorStyle(stil);
    // Parallel camera on the y = 0 plane from y = -1000, z up: with scale 100 on a 400 px high
    // view, one world unit is 2 px, so x = 0, 100 and 200 fall at screen x 100, 300 and 500.
    vtkCamera* kamera = this->Renderer->GetActiveCamera();
    kamera->ParallelProjectionOn();
    kamera->SetFocalPoint(100, 0, 0);
    kamera->SetPosition(100, -1000, 0);
    kamera->SetViewUp(0, 0, 1);
    kamera->SetParallelScale(100);
    this->Ekran->show();
    // An ASSERT in SetUp ends the test when the window never shows.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(this->Ekran));
  }

  // Ekran is owned here; the vtkNew members release themselves.
  void TearDown() override { delete this->Ekran; }

  // Only here does the mapper get the mesh, so a test that skips this call renders and picks
  // nothing.
  void ModeliGoster()
  {
    this->Mapper->SetInputData(this->Model);
    // The clipping range is fitted to the model while the camera's position and scale stay as
    // SetUp set them.
    this->Renderer->ResetCameraClippingRange();
    this->Ekran->renderWindow()->Render();
  }

  // VTK display y counts up from the bottom and Qt's down from the top, hence the flip by height -
  // 1; +0.5 rounds the non-negative coordinates.
  QPoint Ekranda(double x)
  {
    this->Renderer->SetWorldPoint(x, 0, 0, 1.0);
    this->Renderer->WorldToDisplay();
    const double* d = this->Renderer->GetDisplayPoint();
    return QPoint(static_cast<int>(d[0] + 0.5), this->Ekran->height() - 1 - static_cast<int>(d[1] + 0.5));
  }

  QStringList SagTikla(QPoint konum)
  {
    QTest::mousePress(this->Ekran, Qt::RightButton, Qt::NoModifier, konum);
    QStringList metinler;
    // The menu reader is started before the context-menu event, so it is already running while the
    // event is handled; deleting through QPointer is a no-op when it is already gone.
    QPointer<QTimer> izci = MenuyuOku(metinler);
    QContextMenuEvent olay(QContextMenuEvent::Mouse, konum, this->Ekran->mapToGlobal(konum));
    QApplication::sendEvent(this->Ekran, &olay);
    QTest::mouseRelease(this->Ekran, Qt::RightButton, Qt::NoModifier, konum);
    delete izci.data();
    return metinler;
  }

  // The tuple is read as doubles and truncated to ints for comparison.
  std::array<int, 3> Renk(int hucre)
  {
    double c[3];
    this->Renkler->GetTuple(hucre, c);
    return { static_cast<int>(c[0]), static_cast<int>(c[1]), static_cast<int>(c[2]) };
  }
};

const std::array<int, 3> Gri = { 90, 90, 200 };
const QStringList Ozellikler = { "Özellikleri Göster" };

TEST_F(CubukModelEkrani, NodeTurnsRedAndTheNextNodeGivesItsColourBack)
{
  this->ModeliGoster();
  EXPECT_EQ(this->SagTikla(this->Ekranda(0)), Ozellikler);
  EXPECT_EQ(this->Ekran->GetPickedCell(), 0);
  EXPECT_EQ(this->Renk(0), (std::array<int, 3>{ 255, 0, 0 }));

  EXPECT_EQ(this->SagTikla(this->Ekranda(200)), Ozellikler);
  EXPECT_EQ(this->Ekran->GetPickedCell(), 1);
  EXPECT_EQ(this->Renk(0), Gri);
  EXPECT_EQ(this->Renk(1), (std::array<int, 3>{ 255, 0, 0 }));

  // The frame is rendered again and given a moment before grabbing, so the recoloured vertex is in
  // it.
  this->Ekran->renderWindow()->Render();
  QTest::qWait(20);
  const QImage g = this->Ekran->grabFramebuffer();
  const HataResmi resim(g, "bar-model-view");
  const QPoint p = this->Ekranda(200);
  int kirmizi = 0;
  // A 7 by 7 window around the node at x = 200; with a point size of 6 more than four pure red
  // pixels are expected.
  for (int y = p.y() - 3; y <= p.y() + 3; ++y)
  {
    for (int x = p.x() - 3; x <= p.x() + 3; ++x)
    {
      kirmizi += g.pixelColor(x, y) == QColor(255, 0, 0);
    }
  }
  EXPECT_GT(kirmizi, 4);
}

TEST_F(CubukModelEkrani, BarTurnsBlackAndEmptySpaceRestoresIt)
{
  this->ModeliGoster();
  EXPECT_EQ(this->SagTikla(this->Ekranda(100)), Ozellikler);
  EXPECT_EQ(this->Ekran->GetPickedCell(), 2);
  EXPECT_EQ(this->Renk(2), (std::array<int, 3>{ 0, 0, 0 }));

  // Screen (300, 20) is world x 100, z 90: far above the bar, so nothing is picked, no menu comes
  // and the bar's grey returns.
  EXPECT_TRUE(this->SagTikla(QPoint(300, 20)).isEmpty());
  EXPECT_EQ(this->Ekran->GetPickedCell(), -1);
  EXPECT_EQ(this->Renk(2), Gri);
}

TEST_F(CubukModelEkrani, NoMeshNoMenu)
{
  this->Ekran->renderWindow()->Render();
  EXPECT_TRUE(this->SagTikla(this->Ekranda(100)).isEmpty());
  EXPECT_EQ(this->Ekran->GetPickedCell(), -1);
}

TEST_F(CubukModelEkrani, RestoreBeforeTheMeshesAreExchanged)
{
  this->ModeliGoster();
  this->SagTikla(this->Ekranda(0));
  // Called while a node is highlighted: its grey comes back and no cell stays picked.
  this->Ekran->RestorePickedCellColor();
  EXPECT_EQ(this->Renk(0), Gri);
  EXPECT_EQ(this->Ekran->GetPickedCell(), -1);
}

// "Özellikleri Göster" opens the window of what is highlighted: the node
// window for a vertex, the bar window for the line, each for the result
// object of that cell; without result objects nothing opens.
TEST_F(CubukModelEkrani, PropertiesOpenTheWindowOfTheHighlightedCell)
{
  vkiDugum* d1 = vkiDugum::New();
  d1->SetNumara(11);
  vkiDugum* d2 = vkiDugum::New();
  d2->SetNumara(12);
  d2->SetKoordinat(200, 0, 0);
  vkiCubuk* cubuk = vkiCubuk::New();
  cubuk->SetNumara(21);
  cubuk->SetDugum(0, d1);
  cubuk->SetDugum(1, d2);
  vkiYukCesiti* cesitler = vkiYukCesiti::New();
  // The list runs in cell order: index 1 is d2 (12) and index 2 the bar (21), as the answers below
  // expect.
  const std::vector<vkiTaban*> nesneler = { d1, d2, cubuk };
  this->ModeliGoster();

  struct Gorulen
  {
    QString Baslik;
    QString No;
  };
  const auto ac = [this](QPoint konum) {
    // Shared, so what the window callback writes is still here after the timer is gone.
    auto gorulen = std::make_shared<Gorulen>();
    this->SagTikla(konum);
    QPointer<QTimer> izci = PencereyiYanitla([gorulen](QWidget* w) {
      gorulen->Baslik = w->windowTitle();
      if (auto* no = w->findChild<QLineEdit*>("No"))
      {
        gorulen->No = no->text();
      }
    });
    // The action is triggered directly, acting on the cell the right-click just highlighted.
    this->Ekran->GetPropertiesAction()->trigger();
    delete izci.data(); // the answer of a window that did not come
    return *gorulen;
  };

  Gorulen g = ac(this->Ekranda(200)); // no result objects yet: nothing opens
  EXPECT_TRUE(g.Baslik.isEmpty());

  this->Ekran->SetModelObjects(&nesneler);
  this->Ekran->SetResultContext(cesitler);
  g = ac(this->Ekranda(200));
  EXPECT_EQ(g.Baslik, "Düğüm Özelikleri");
  EXPECT_EQ(g.No, "12");
  g = ac(this->Ekranda(100));
  EXPECT_EQ(g.Baslik, "Çubuk Özellikleri");
  EXPECT_EQ(g.No, "21");

  // The view lets go of the list before the objects in it are released.
  this->Ekran->SetModelObjects(nullptr);
  // Each UnRegister balances the New above.
  cubuk->UnRegister();
  d1->UnRegister();
  d2->UnRegister();
  cesitler->UnRegister();
}
}
