// The named positions dialog: its list entries, the quads it draws in the
// opener's renderer (and what a render shows), the refusals, deletion by
// the entry's own name, and showing and hiding with and without a renderer.
#include "ModalYanit.h"
#include "vkiPozCekGui.h"

#include <QListWidget>
#include <QPushButton>
#include <QtTest/QTest>

#include <vtkActor.h>
#include <vtkCamera.h>
#include <vtkCellArray.h>
#include <vtkIdList.h>
#include <vtkNew.h>
#include <vtkPolyData.h>
#include <vtkPolyDataMapper.h>
#include <vtkRenderWindow.h>
#include <vtkRenderer.h>
#include <vtkRendererCollection.h>
#include <vtkUnsignedCharArray.h>

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <vector>

namespace
{
// Fills a vkiPaired3DPoints from the two points' coordinates; the comma operator lets all six
// assignments sit on one line.
vkiPaired3DPoints Cift(double x1, double y1, double z1, double x2, double y2, double z2)
{
  vkiPaired3DPoints p;
  p.x1 = x1, p.y1 = y1, p.z1 = z1, p.x2 = x2, p.y2 = y2, p.z2 = z2;
  return p;
}

// Each test gets a new dialog and an off-screen 200 x 200 window with a white renderer; the dialog
// draws into that renderer only in tests that call SetRenderer.
class PozCek : public ::testing::Test
{
protected:
  // Members are destroyed in reverse order, so the renderer would go before the dialog; TearDown
  // resets the dialog first, while the renderer it draws into still exists.
  std::unique_ptr<vkiPozCekGui> Dialog = std::make_unique<vkiPozCekGui>();
  vtkNew<vtkRenderWindow> Pencere;
  vtkNew<vtkRenderer> Renderer;

  void SetUp() override
  {
    // Off-screen rendering lets Render and GetPixelData work without showing a window.
    this->Pencere->SetOffScreenRendering(1);
    this->Pencere->SetSize(200, 200);
    // DrawnPixels counts against this white background, so it must stay white.
    this->Renderer->SetBackground(1, 1, 1);
    this->Pencere->AddRenderer(this->Renderer);
  }
  void TearDown() override { this->Dialog.reset(); }

  QListWidget* Liste() const { return this->Dialog->findChild<QListWidget*>("listWidget"); }
  // The texts come in row order, so tests can compare the whole list at once.
  QStringList Entries() const
  {
    QStringList l;
    for (int i = 0; i < this->Liste()->count(); ++i)
    {
      l << this->Liste()->item(i)->text();
    }
    return l;
  }
  void Add(const QString& name, vkiPaired3DPoints p) { this->Dialog->AddPoz(name, p); }
  /// Adds and answers the warning that must come; returns what it showed.
  GorulenMesaj AddRefused(const QString& name, vkiPaired3DPoints p)
  {
    GorulenMesaj seen;
    // The answer is set up before Add, because the warning appears while Add is still running.
    AnswerMessage(this->Dialog.get(), &seen, QMessageBox::Ok);
    this->Add(name, p);
    return seen;
  }
  // "pushButton_2" is the button these tests use to delete the selected entry.
  void Delete() { QTest::mouseClick(this->Dialog->findChild<QPushButton*>("pushButton_2"), Qt::LeftButton); }
  // The points are copied in id order, so tests can compare exact coordinates and the order the
  // quad was built in.
  std::vector<std::array<double, 3>> Points() const
  {
    std::vector<std::array<double, 3>> v;
    vtkPolyData* c = this->Dialog->GetCizim();
    for (vtkIdType i = 0; i < c->GetNumberOfPoints(); ++i)
    {
      double p[3];
      c->GetPoint(i, p);
      v.push_back({ p[0], p[1], p[2] });
    }
    return v;
  }
  /// Pixels of the drawing's colour in a render looking along +y at the
  /// plane y = 0, 200 cm wide.
  int DrawnPixels()
  {
    vtkCamera* k = this->Renderer->GetActiveCamera();
    // A parallel scale of 100 makes the view 200 units high. With the focus at x = 50, the 200
    // pixels cover x from -50 to 150 and z from -100 to 100. A quad over x 0..100 and z -40..40
    // therefore fits inside with room on every side.
    k->ParallelProjectionOn();
    k->SetFocalPoint(50, 0, 0);
    k->SetPosition(50, -1000, 0);
    k->SetViewUp(0, 0, 1);
    k->SetParallelScale(100);
    this->Renderer->ResetCameraClippingRange();
    this->Pencere->Render();
    vtkNew<vtkUnsignedCharArray> piksel;
    // The whole 200 x 200 frame is read; the 1 selects the front buffer that Render just filled.
    this->Pencere->GetPixelData(0, 0, 199, 199, 1, piksel);
    int n = 0;
    for (vtkIdType i = 0; i < piksel->GetNumberOfTuples(); ++i)
    {
      // Anything clearly not the white background.
      n += piksel->GetComponent(i, 2) < 200;
    }
    return n;
  }
};

// A pair along x from 0 to 100 at height 0, used wherever the exact position does not matter.
const vkiPaired3DPoints Duvar = Cift(0, 0, 0, 100, 0, 0);
}

TEST_F(PozCek, AddedPositionIsListedAndDrawnBetweenMinusAndPlus40)
{
  this->Dialog->SetRenderer(this->Renderer);
  // Setting the renderer adds the dialog's actor at once, even before any position exists.
  EXPECT_EQ(this->Renderer->GetActors()->GetNumberOfItems(), 1);
  EXPECT_EQ(this->DrawnPixels(), 0);

  this->Add("P1", Cift(0, 0, 7, 100, 0, -3));
  EXPECT_EQ(this->Entries(), QStringList{ "P1-> 1.Nokta: 0, 0, 7 -- 2.Nokta: 100, 0, -3" });
  EXPECT_EQ(this->Liste()->currentRow(), 0);
  // The pair's own heights are not drawn: every quad spans -40 to +40.
  const std::vector<std::array<double, 3>> beklenen = { { 0, 0, 40 }, { 0, 0, -40 }, { 100, 0, -40 }, { 100, 0, 40 } };
  EXPECT_EQ(this->Points(), beklenen);
  vtkPolyData* c = this->Dialog->GetCizim();
  ASSERT_EQ(c->GetNumberOfCells(), 1);
  EXPECT_EQ(c->GetCellType(0), VTK_POLYGON);
  vtkNew<vtkIdList> ids;
  c->GetCellPoints(0, ids);
  ASSERT_EQ(ids->GetNumberOfIds(), 4);
  // The polygon uses its four points in reverse order: 3, 2, 1, 0.
  EXPECT_EQ((std::array<vtkIdType, 4>{ ids->GetId(0), ids->GetId(1), ids->GetId(2), ids->GetId(3) }),
    (std::array<vtkIdType, 4>{ 3, 2, 1, 0 }));

  // 100 cm wide and 80 cm high in a 200 cm wide view of 200 pixels: about
  // 100 x 80 pixels.
  const int n = this->DrawnPixels();
  // 100 x 80 pixels is 8000; the bounds leave room for edge pixels.
  EXPECT_GT(n, 7000);
  EXPECT_LT(n, 9000);

  this->Add("P2", Cift(0, 0, 0, 0, 100, 0));
  EXPECT_EQ(this->Liste()->count(), 2);
  // Adding a second entry keeps the first one selected.
  EXPECT_EQ(this->Liste()->currentRow(), 0);
  // Each position adds four points and one cell to the drawing.
  EXPECT_EQ(this->Dialog->GetCizim()->GetNumberOfPoints(), 8);
  EXPECT_EQ(this->Dialog->GetCizim()->GetNumberOfCells(), 2);
}

TEST_F(PozCek, TakenNameOrPairIsRefusedWithItsWarning)
{
  this->Add("P1", Duvar);
  const GorulenMesaj ad = this->AddRefused("P1", Cift(5, 5, 0, 6, 6, 0));
  EXPECT_TRUE(ad.Shown);
  EXPECT_EQ(ad.Title, "Uyarı");
  EXPECT_EQ(ad.Text, "Lütfen Farklı Bir Poz Adı Giriniz!");
  EXPECT_EQ(ad.Icon, QMessageBox::Warning);

  const GorulenMesaj cift = this->AddRefused("P2", Duvar);
  EXPECT_TRUE(cift.Shown);
  EXPECT_EQ(cift.Title, "Uyarı");
  EXPECT_EQ(cift.Text, "Lütfen Farklı Bir Pozisyon Giriniz!");

  EXPECT_EQ(this->Liste()->count(), 1);
  // The refused pairs leave the stored positions and the drawing as they were.
  EXPECT_EQ(this->Dialog->GetPozlar().size(), 1);
  EXPECT_EQ(this->Dialog->GetCizim()->GetNumberOfCells(), 1);
  // Names compare case-sensitively; a pair differing in one value is new.
  this->Add("p1", Cift(0, 0, 0, 100, 0, 0.5));
  EXPECT_EQ(this->Liste()->count(), 2);
}

TEST_F(PozCek, DeletingTheOnlyEntryEmptiesListAndDrawing)
{
  this->Dialog->SetRenderer(this->Renderer);
  this->Add("P1", Duvar);
  this->Delete();
  EXPECT_EQ(this->Liste()->count(), 0);
  EXPECT_TRUE(this->Dialog->GetPozlar().isEmpty());
  EXPECT_EQ(this->Dialog->GetCizim()->GetNumberOfPoints(), 0);
  EXPECT_EQ(this->Dialog->GetCizim()->GetNumberOfCells(), 0);
  EXPECT_EQ(this->DrawnPixels(), 0);
  // An empty list: the button does nothing.
  this->Delete();
  EXPECT_EQ(this->Liste()->count(), 0);
}

TEST_F(PozCek, NameWithArrowDeletesItsOwnEntry)
{
  // The entry texts are "A->B-> 1.Nokta..." and "A-> 1.Nokta...", and both begin with "A->". Row 0
  // is "A->B", and deleting it must remove that entry and keep "A".
  this->Add("A->B", Duvar);
  this->Add("A", Cift(0, 0, 0, 0, 50, 0));
  ASSERT_EQ(this->Liste()->currentRow(), 0);
  this->Delete();
  EXPECT_EQ(this->Entries(), QStringList{ "A-> 1.Nokta: 0, 0, 0 -- 2.Nokta: 0, 50, 0" });
  EXPECT_EQ(this->Dialog->GetPozlar().keys(), QStringList{ "A" });
  EXPECT_EQ(this->Liste()->currentRow(), 0);
  // The drawing is built anew from the one position left.
  const std::vector<std::array<double, 3>> kalan = { { 0, 0, 40 }, { 0, 0, -40 }, { 0, 50, -40 }, { 0, 50, 40 } };
  EXPECT_EQ(this->Points(), kalan);
  EXPECT_EQ(this->Dialog->GetCizim()->GetNumberOfCells(), 1);
}

TEST_F(PozCek, FinishingHidesTheDrawingAndShowBringsItBack)
{
  this->Dialog->SetRenderer(this->Renderer);
  this->Add("P1", Duvar);
  this->Dialog->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(this->Dialog.get()));
  EXPECT_TRUE(this->Dialog->GetActor()->GetVisibility());
  // Closing hides the actor, and the next render shows no drawing.
  this->Dialog->close();
  EXPECT_FALSE(this->Dialog->GetActor()->GetVisibility());
  EXPECT_EQ(this->DrawnPixels(), 0);
  // Showing the dialog again makes the actor visible, so the quad is drawn once more.
  this->Dialog->show();
  EXPECT_TRUE(this->Dialog->GetActor()->GetVisibility());
  EXPECT_GT(this->DrawnPixels(), 7000);
  this->Dialog->hide();
  EXPECT_FALSE(this->Dialog->isVisible());
  EXPECT_FALSE(this->Dialog->GetActor()->GetVisibility());
}

TEST_F(PozCek, WithoutRendererEverythingWorksAndNothingRenders)
{
  // Without a renderer, show, hide, close and delete still run, and the actor stays hidden.
  this->Add("P1", Duvar);
  this->Dialog->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(this->Dialog.get()));
  this->Dialog->hide();
  this->Dialog->show();
  this->Dialog->close();
  this->Delete();
  EXPECT_EQ(this->Dialog->GetRenderer(), nullptr);
  EXPECT_FALSE(this->Dialog->GetActor()->GetVisibility());
}

TEST_F(PozCek, AnotherRendererTakesTheDrawingFromTheFirst)
{
  vtkNew<vtkRenderer> ikinci;
  this->Dialog->SetRenderer(this->Renderer);
  // A second SetRenderer moves the single actor to the new renderer and removes it from the first.
  this->Dialog->SetRenderer(ikinci);
  EXPECT_EQ(this->Renderer->GetActors()->GetNumberOfItems(), 0);
  EXPECT_EQ(ikinci->GetActors()->GetNumberOfItems(), 1);
  // Destroying the dialog takes its actor out of the renderer it was last given.
  this->Dialog.reset();
  EXPECT_EQ(ikinci->GetActors()->GetNumberOfItems(), 0);
}
