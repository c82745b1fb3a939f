/*
 * A graphics view that zooms about the cursor with the wheel and pans with the middle button,
 * keeping the last pointer position between move events.
 */
#include "vkf2DScreenWidget.h"

#include <QMouseEvent>
#include <QScrollBar>
#include <QWheelEvent>

vkf2DScreenWidget::vkf2DScreenWidget(QWidget* parent)
  : QGraphicsView(parent)
{
  this->setTransformationAnchor(QGraphicsView::AnchorUnderMouse);
}

void vkf2DScreenWidget::wheelEvent(QWheelEvent* event)
{
  const QPoint cursor = event->position().toPoint();
  const QPointF p = this->mapToScene(cursor);
  // Any positive vertical step zooms in. Zero, as from a horizontal-only wheel, or a negative step
  // zooms out.
  const double f = event->angleDelta().y() >= 1 ? this->ZoomFactor : 1.0 / this->ZoomFactor;
  this->scale(f, f);
  // Scroll so that the scene point that was under the cursor is again.
  const QPoint moved = this->mapFromScene(p) - cursor;
  this->horizontalScrollBar()->setValue(this->horizontalScrollBar()->value() + moved.x());
  this->verticalScrollBar()->setValue(this->verticalScrollBar()->value() + moved.y());
  event->accept();
}

void vkf2DScreenWidget::mousePressEvent(QMouseEvent* event)
{
  if (event->button() != Qt::MiddleButton)
  {
    event->ignore();
    return;
  }
  this->Panning = true;
  this->LastX = event->x();
  this->LastY = event->y();
  this->setCursor(Qt::ClosedHandCursor);
  event->accept();
}

void vkf2DScreenWidget::mouseMoveEvent(QMouseEvent* event)
{
  if (!this->Panning)
  {
    event->ignore();
    return;
  }
  // Scrolls by the last position minus the current one, so the scene follows the pointer: dragging
  // 10 px right lowers the horizontal value by 10.
  this->horizontalScrollBar()->setValue(this->horizontalScrollBar()->value() + (this->LastX - event->x()));
  this->verticalScrollBar()->setValue(this->verticalScrollBar()->value() + (this->LastY - event->y()));
  this->LastX = event->x();
  this->LastY = event->y();
  event->accept();
}

void vkf2DScreenWidget::mouseReleaseEvent(QMouseEvent* event)
{
  if (event->button() != Qt::MiddleButton)
  {
    event->ignore();
    return;
  }
  // Releasing another button while panning leaves panning on.
  this->Panning = false;
  this->setCursor(Qt::ArrowCursor);
  event->accept();
}
