// The 2D facade canvas through real clicks: what the right-click menu
// offers for each selection, how lines are made, what wins a click, the
// marker size, dragging the origin, and what the canvas refuses.
#include "TuvalYardimcisi.h"
#include "vkf2DCepheCizimi.h"
#include "vkf2DCepheOgeleri.h"
#include "vkfCadHandler.h"

#include <QDir>
#include <QGraphicsScene>
#include <QImage>
#include <QScrollBar>
#include <QSignalSpy>
#include <QWheelEvent>

#include <gtest/gtest.h>

namespace
{
class Tuval : public ::testing::Test
{
protected:
  void SetUp() override
  {
    qRegisterMetaType<QGraphicsItem*>();
    this->Scene.setSceneRect(0, 0, 300, 300);
    this->Canvas.setScene(&this->Scene);
    this->Canvas.setBackgroundBrush(Qt::white);
    this->Canvas.resize(400, 400);
    this->Canvas.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&this->Canvas));
  }

  /// A point by the menu at p, after a click on empty ground; returns it.
  vkf2DCephePoint* Nokta(QPointF p)
  {
    Tikla(this->Canvas, { 295, 5 });
    Menu(this->Canvas, p, "Nokta Ekle");
    return this->Canvas.GetPoints().empty() ? nullptr : this->Canvas.GetPoints().back();
  }

  /// A line by clicking first, Ctrl-clicking second and "Çizgi Ekle".
  QStringList Cizgi(QPointF first, QPointF second)
  {
    Tikla(this->Canvas, first);
    Tikla(this->Canvas, second, Qt::ControlModifier);
    return Menu(this->Canvas, QPointF(290, 290), "Çizgi Ekle");
  }

  QGraphicsScene Scene;
  vkf2DCepheCizimi Canvas;
};

bool Green(const QGraphicsEllipseItem* item)
{
  return item->pen().color() == QColor(Qt::green);
}
}

TEST_F(Tuval, MenuFollowsTheSelection)
{
  EXPECT_EQ(Menu(this->Canvas, { 50, 50 }), (QStringList{ "Nokta Ekle", "Orijin Ekle" }));
  Menu(this->Canvas, { 20, 20 }, "Orijin Ekle");
  ASSERT_NE(this->Canvas.GetOriginMarker(), nullptr);
  EXPECT_EQ(Menu(this->Canvas, { 50, 50 }), (QStringList{ "Nokta Ekle", "Orijini Taşı" }));

  vkf2DCephePoint* p = this->Nokta({ 100, 100 });
  ASSERT_NE(p, nullptr);
  EXPECT_NEAR(p->pos().x(), 100, 1) << "the point lies where the right click was";
  EXPECT_NEAR(p->pos().y(), 100, 1);
  Tikla(this->Canvas, p->pos());
  EXPECT_EQ(this->Canvas.GetFirstSelection(), p);
  EXPECT_EQ(Menu(this->Canvas, p->pos()), (QStringList{ "Sil" }));

  Tikla(this->Canvas, { 20, 20 });
  EXPECT_EQ(this->Canvas.GetFirstSelection(), this->Canvas.GetOriginMarker());
  EXPECT_EQ(Menu(this->Canvas, { 20, 20 }), QStringList()) << "the origin marker has no menu";

  vkf2DCephePoint* q = this->Nokta({ 200, 100 });
  Tikla(this->Canvas, p->pos());
  Tikla(this->Canvas, q->pos(), Qt::ControlModifier);
  EXPECT_EQ(Menu(this->Canvas, { 150, 250 }), (QStringList{ "Çizgi Ekle" }));

  this->Canvas.ResetOrigin();
  EXPECT_EQ(Menu(this->Canvas, { 50, 50 }), (QStringList{ "Nokta Ekle", "Orjin Ekle" }));
}

TEST_F(Tuval, LineRunsFromSecondPointToFirstAndBothTurnGreen)
{
  vkf2DCephePoint* p = this->Nokta({ 50, 50 });
  vkf2DCephePoint* q = this->Nokta({ 150, 50 });
  EXPECT_EQ(this->Cizgi(p->pos(), q->pos()), (QStringList{ "Çizgi Ekle" }));
  ASSERT_EQ(this->Canvas.GetLines().size(), 1u);
  const vkf2DCepheFront* line = this->Canvas.GetLines()[0];
  EXPECT_EQ(line->GetPointA(), q) << "A is the point selected second";
  EXPECT_EQ(line->GetPointB(), p);
  EXPECT_TRUE(Green(p) && Green(q));
  EXPECT_EQ(this->Canvas.GetFirstSelection(), nullptr);
  EXPECT_EQ(p->GetLineCount(), 1);
  EXPECT_EQ(Menu(this->Canvas, { 250, 250 }), (QStringList{ "Nokta Ekle", "Orijin Ekle" }));

  // Drawn green over white: some green pixels along the chord.
  const QImage shot = this->Canvas.viewport()->grab().toImage();
  int green = 0;
  const QPoint a = Piksel(this->Canvas, { 80, 50 });
  for (int x = a.x(); x < a.x() + 40; ++x)
  {
    for (int y = a.y() - 2; y <= a.y() + 2; ++y)
    {
      const QColor c = shot.pixelColor(x, y);
      green += c.green() > 200 && c.red() < 100 && c.blue() < 100;
    }
  }
  EXPECT_GT(green, 20) << "the line shows along the chord";
}

TEST_F(Tuval, PointWinsOverLineAndLineIsPickedAlongItsChord)
{
  vkf2DCephePoint* p = this->Nokta({ 50, 50 });
  vkf2DCephePoint* q = this->Nokta({ 150, 50 });
  this->Cizgi(p->pos(), q->pos());
  QSignalSpy selected(&this->Canvas, &vkf2DCepheCizimi::CurrentSelectedItem);

  Tikla(this->Canvas, p->pos());
  EXPECT_EQ(this->Canvas.GetFirstSelection(), p);
  Tikla(this->Canvas, { 100, 50 });
  ASSERT_EQ(this->Canvas.GetFirstSelection(), this->Canvas.GetLines()[0]);
  EXPECT_EQ(this->Canvas.GetLines()[0]->pen().color(), QColor(Qt::red));
  EXPECT_EQ(Menu(this->Canvas, { 100, 50 }), (QStringList{ "Sil" }));
  ASSERT_FALSE(selected.isEmpty());
  EXPECT_EQ(selected.last().at(0).value<QGraphicsItem*>(), this->Canvas.GetLines()[0]);

  Tikla(this->Canvas, { 250, 250 });
  EXPECT_EQ(this->Canvas.GetFirstSelection(), nullptr) << "a click on empty ground clears";
}

TEST_F(Tuval, NoLineForPointsWithTwoLinesOrFromAPointToItself)
{
  vkf2DCephePoint* p = this->Nokta({ 50, 50 });
  vkf2DCephePoint* q = this->Nokta({ 150, 50 });
  vkf2DCephePoint* r = this->Nokta({ 100, 150 });
  this->Cizgi(p->pos(), q->pos());
  this->Cizgi(q->pos(), r->pos());
  this->Cizgi(r->pos(), p->pos());
  ASSERT_EQ(this->Canvas.GetLines().size(), 3u);
  Tikla(this->Canvas, p->pos());
  Tikla(this->Canvas, q->pos(), Qt::ControlModifier);
  EXPECT_EQ(Menu(this->Canvas, { 250, 250 }), QStringList()) << "both points hold two lines";
  Tikla(this->Canvas, p->pos());
  EXPECT_EQ(Menu(this->Canvas, { 250, 250 }), QStringList()) << "a point with lines is not deleted";

  vkf2DCephePoint* s = this->Nokta({ 200, 200 });
  Tikla(this->Canvas, s->pos());
  Tikla(this->Canvas, s->pos(), Qt::ControlModifier);
  EXPECT_EQ(this->Canvas.GetSecondSelection(), nullptr);
  EXPECT_EQ(Menu(this->Canvas, { 250, 250 }), (QStringList{ "Sil" }))
    << "no zero-length line from a point to itself";

  // A third Ctrl-click with two points selected changes nothing.
  vkf2DCephePoint* t = this->Nokta({ 250, 200 });
  Tikla(this->Canvas, s->pos());
  Tikla(this->Canvas, t->pos(), Qt::ControlModifier);
  Tikla(this->Canvas, p->pos(), Qt::ControlModifier);
  EXPECT_EQ(this->Canvas.GetFirstSelection(), s);
  EXPECT_EQ(this->Canvas.GetSecondSelection(), t);
}

TEST_F(Tuval, DeletingALineFreesASlotInEachPoint)
{
  vkf2DCephePoint* p = this->Nokta({ 50, 50 });
  vkf2DCephePoint* q = this->Nokta({ 150, 50 });
  this->Cizgi(p->pos(), q->pos());
  Tikla(this->Canvas, { 100, 50 });
  Menu(this->Canvas, { 100, 50 }, "Sil");
  EXPECT_TRUE(this->Canvas.GetLines().empty());
  EXPECT_EQ(p->GetLineCount(), 0);
  EXPECT_EQ(q->GetLineCount(), 0);
  EXPECT_EQ(this->Cizgi(p->pos(), q->pos()), (QStringList{ "Çizgi Ekle" }));
  EXPECT_EQ(this->Canvas.GetLines().size(), 1u);
}

TEST_F(Tuval, MarkerSizeScalesPointsAndLinePens)
{
  vkf2DCephePoint* p = this->Nokta({ 50, 50 });
  vkf2DCephePoint* q = this->Nokta({ 150, 50 });
  this->Cizgi(p->pos(), q->pos());
  this->Canvas.UpdateSize(-4);
  // Diameter 5 scene units times 1/4; pens 1.5 times the size.
  EXPECT_DOUBLE_EQ(p->rect().width() * p->scale(), 1.25);
  EXPECT_DOUBLE_EQ(this->Canvas.GetLines()[0]->pen().widthF(), 0.375);
  this->Canvas.UpdateSize(0);
  EXPECT_DOUBLE_EQ(q->scale(), 0.25) << "0 leaves the size";
  this->Canvas.UpdateSize(2);
  EXPECT_DOUBLE_EQ(q->scale(), 2);
  EXPECT_DOUBLE_EQ(this->Canvas.GetLines()[0]->pen().widthF(), 3);
}

TEST_F(Tuval, DraggingTheOriginMovesItAndPositionsFollow)
{
  Menu(this->Canvas, { 20, 20 }, "Orijin Ekle");
  QSignalSpy positions(&this->Canvas, &vkf2DCepheCizimi::MousePosition);
  Surukle(this->Canvas, { 20, 20 }, { 120, 80 });
  const QPointF o = this->Canvas.GetOrigin();
  EXPECT_NEAR(o.x(), 120, 1);
  EXPECT_NEAR(o.y(), 80, 1);
  EXPECT_EQ(this->Canvas.GetOriginMarker()->pos(), o);
  ASSERT_FALSE(positions.isEmpty());
  EXPECT_EQ(positions.last().at(0).toPointF(), QPointF(0, 0)) << "the cursor sits on the origin";
}

TEST_F(Tuval, DraggingAPointMovesItsLinesButACtrlClickStartsNoDrag)
{
  vkf2DCephePoint* p = this->Nokta({ 50, 50 });
  vkf2DCephePoint* q = this->Nokta({ 150, 50 });
  this->Cizgi(p->pos(), q->pos());
  Surukle(this->Canvas, p->pos(), { 50, 150 });
  EXPECT_NEAR(p->pos().y(), 150, 1);
  const vkf2DCepheFront* line = this->Canvas.GetLines()[0];
  EXPECT_NEAR(line->pos().x(), 100, 1) << "the line follows its point";
  EXPECT_NEAR(line->pos().y(), 100, 1);

  vkf2DCephePoint* r = this->Nokta({ 250, 250 });
  const QPointF before = p->pos();
  const QPointF rBefore = r->pos();
  Tikla(this->Canvas, p->pos());
  Surukle(this->Canvas, r->pos(), { 200, 20 }, Qt::ControlModifier);
  EXPECT_EQ(p->pos(), before) << "the first point stays";
  EXPECT_EQ(r->pos(), rBefore);
  EXPECT_EQ(this->Canvas.GetSecondSelection(), r);
}

/// One wheel step (120: in, -120: out) at the viewport point `at`.
void Tekerlek(vkf2DCepheCizimi& canvas, QPoint at, int step)
{
  QWheelEvent wheel(QPointF(at), QPointF(canvas.viewport()->mapToGlobal(at)), QPoint(), QPoint(0, step),
    Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(canvas.viewport(), &wheel);
}

// A scene 2e9 wide scrolled to its right end: after one step in near the
// right edge the view's own recentring leaves the point under the cursor
// more than 2^31 pixels away (the move asked of the bar is -2147484038),
// beyond any int. The bar stays within its range (the sanitizer build
// checks the conversion).
TEST(TuvalYakinlastirma, ZoomPastAnIntWideRangeKeepsTheBarInRange)
{
  QGraphicsScene scene;
  scene.setSceneRect(0, 0, 2e9, 1000);
  vkf2DCepheCizimi canvas;
  canvas.setScene(&scene);
  canvas.resize(400, 400);
  canvas.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&canvas));
  QScrollBar* bar = canvas.horizontalScrollBar();
  bar->setValue(bar->maximum());
  Tekerlek(canvas, QPoint(390, 200), 120);
  EXPECT_EQ(bar->maximum(), 2147483647);
  EXPECT_GE(bar->value(), bar->minimum());
  EXPECT_LE(bar->value(), bar->maximum());
}

// A drawing out to 1e308 read from a DXF file, fitted, then wheel steps in
// and out: every move stays a number within the bars' range (the sanitizer
// build checks each conversion).
TEST(TuvalYakinlastirma, WheelOverADrawingOfTheLargestCoordinatesKeepsTheBarsInRange)
{
  QGraphicsScene scene;
  std::unique_ptr<vkfCadHandler> h = vkfCadHandler::New();
  h->SetFileName(QDir(ZK_TEST_DATA).filePath("dxf/uzak.dxf"));
  h->SetScene(&scene);
  ASSERT_EQ(h->ReadFile(), 1);
  vkf2DCepheCizimi canvas;
  canvas.setScene(&scene);
  canvas.resize(400, 400);
  canvas.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&canvas));
  canvas.ResetOrigin();
  for (int step : { 120, 120, -120, -120, -120, 120 })
  {
    Tekerlek(canvas, QPoint(150, 250), step);
    for (const QScrollBar* bar : { canvas.horizontalScrollBar(), canvas.verticalScrollBar() })
    {
      EXPECT_GE(bar->value(), bar->minimum());
      EXPECT_LE(bar->value(), bar->maximum());
    }
  }
}

// Ctrl is what the click carries: a Ctrl press whose release went to
// another window (the canvas's own menus and questions are modal) must not
// make the next plain click take a second point.
TEST_F(Tuval, CtrlIsReadFromTheClick)
{
  vkf2DCephePoint* p = this->Nokta({ 50, 50 });
  vkf2DCephePoint* q = this->Nokta({ 150, 50 });
  Tikla(this->Canvas, p->pos());
  QTest::keyPress(&this->Canvas, Qt::Key_Control); // released elsewhere
  Tikla(this->Canvas, q->pos());
  EXPECT_EQ(this->Canvas.GetFirstSelection(), q);
  EXPECT_EQ(this->Canvas.GetSecondSelection(), nullptr);
}
