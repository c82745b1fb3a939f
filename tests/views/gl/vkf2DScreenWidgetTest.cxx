// The 2D drawing widget through real wheel and mouse events: a wheel step
// zooms by 1.15 about the point under the cursor, the middle button pans
// and the other buttons do nothing.
#include "vkf2DScreenWidget.h"

#include <QApplication>
#include <QGraphicsScene>
#include <QMouseEvent>
#include <QScrollBar>
#include <QWheelEvent>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <memory>

namespace
{
// Every test builds a fresh view of 400×300 pixels over one square, and events are sent straight
// to the viewport, where the view receives them.
class ScreenWidget : public ::testing::Test
{
protected:
  void SetUp() override
  {
    // The scene is much larger than the view, so the scroll bars have room to move for both
    // zooming and panning.
    this->Scene.setSceneRect(-2000, -2000, 4000, 4000);
    this->Scene.addRect(-100, -100, 200, 200);
    this->View = std::make_unique<vkf2DScreenWidget>();
    this->View->setScene(&this->Scene);
    this->View->resize(400, 300);
    this->View->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(this->View.get()));
  }

  // An angle delta of 120 is one standard wheel step; a positive value zooms in and a negative
  // value zooms out.
  void Wheel(QPoint at, int delta)
  {
    QWheelEvent e(at, this->View->viewport()->mapToGlobal(at), QPoint(), QPoint(0, delta),
      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(this->View->viewport(), &e);
  }

  // The button counts as held except on release, and a move event reports no button of its own,
  // just as Qt sends moves during a drag.
  void Mouse(QEvent::Type type, Qt::MouseButton button, QPoint at)
  {
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    QMouseEvent e(type, at, this->View->viewport()->mapToGlobal(at),
      type == QEvent::MouseMove ? Qt::NoButton : button, held, Qt::NoModifier);
    QApplication::sendEvent(this->View->viewport(), &e);
  }

  QPoint Scroll() const
  {
    return { this->View->horizontalScrollBar()->value(), this->View->verticalScrollBar()->value() };
  }

  QGraphicsScene Scene;
  std::unique_ptr<vkf2DScreenWidget> View;
};

TEST_F(ScreenWidget, WheelZoomsBy115AndKeepsThePointUnderTheCursor)
{
  const QPoint cursor(100, 80);
  const QPointF under = this->View->mapToScene(cursor);
  this->Wheel(cursor, 120);
  EXPECT_DOUBLE_EQ(this->View->transform().m11(), 1.15);
  EXPECT_DOUBLE_EQ(this->View->transform().m22(), 1.15);
  // Scroll bars move by whole pixels: within one pixel of the new scale.
  EXPECT_NEAR(this->View->mapToScene(cursor).x(), under.x(), 1.0 / 1.15);
  EXPECT_NEAR(this->View->mapToScene(cursor).y(), under.y(), 1.0 / 1.15);

  // Two steps out after one step in leave 1.15 / 1.15 / 1.15 = 1/1.15; at that scale one pixel
  // covers 1.15 scene units, hence the wider tolerance.
  this->Wheel(cursor, -120);
  this->Wheel(cursor, -120);
  EXPECT_NEAR(this->View->transform().m11(), 1.0 / 1.15, 1e-12);
  EXPECT_NEAR(this->View->mapToScene(cursor).x(), under.x(), 2.0 * 1.15);
  EXPECT_NEAR(this->View->mapToScene(cursor).y(), under.y(), 2.0 * 1.15);
}

TEST_F(ScreenWidget, MiddleButtonPansOtherButtonsDoNot)
{
  const QPoint start = this->Scroll();
  this->Mouse(QEvent::MouseButtonPress, Qt::MiddleButton, { 200, 150 });
  EXPECT_EQ(this->View->cursor().shape(), Qt::ClosedHandCursor);
  this->Mouse(QEvent::MouseMove, Qt::MiddleButton, { 150, 120 });
  // Dragging from (200,150) to (150,120) moves 50 left and 30 up, and the scroll bars move by +50
  // and +30 so the content follows the hand; at (170,130) the offset from the press point is
  // (30,20).
  EXPECT_EQ(this->Scroll(), start + QPoint(50, 30));
  this->Mouse(QEvent::MouseMove, Qt::MiddleButton, { 170, 130 });
  EXPECT_EQ(this->Scroll(), start + QPoint(30, 20));
  this->Mouse(QEvent::MouseButtonRelease, Qt::MiddleButton, { 170, 130 });
  EXPECT_EQ(this->View->cursor().shape(), Qt::ArrowCursor);

  // After the release, neither this move, even though it reports the middle button as held, nor a
  // left-button drag changes the scroll position.
  this->Mouse(QEvent::MouseMove, Qt::MiddleButton, { 100, 100 });
  this->Mouse(QEvent::MouseButtonPress, Qt::LeftButton, { 200, 150 });
  this->Mouse(QEvent::MouseMove, Qt::LeftButton, { 100, 100 });
  this->Mouse(QEvent::MouseButtonRelease, Qt::LeftButton, { 100, 100 });
  EXPECT_EQ(this->Scroll(), start + QPoint(30, 20));
}
}
