/*
 * An editable 2D facade plan on a QGraphicsView. Mouse presses build a two-slot selection
 * (FirstSelection, plus SecondSelection with Ctrl), and dragging moves the first point and re-lays
 * its lines. The context menu's actions add points, join the selected pair into a line, delete, or
 * place the origin. Points and Lines list the items the canvas created, and only those react to
 * clicks; the origin marker is kept apart from them. Every emitted coordinate is relative to
 * Origin, which follows the origin marker while it is dragged, and ResetOrigin must run when the
 * scene is replaced, because the lists still hold the old items.
 */
#include "vkf2DCepheCizimi.h"

#include "vkf2DCepheOgeleri.h"

#include "views/KomutSiniri.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace
{
/// Moves the bar by `pixels`, held within its range: at the end of a range
/// that fills the int, or over a drawing with coordinates near the largest
/// double, the move lies beyond any int (or is not a number, which leaves
/// the bar where it is).
void MoveScrollBar(QScrollBar* bar, double pixels)
{
  // The sum is kept in double so that a move past the int range is clamped to the bar's limits
  // instead of overflowing in int arithmetic.
  const double target = bar->value() + pixels;
  if (std::isfinite(target))
  {
    bar->setValue(static_cast<int>(std::clamp(target, double(bar->minimum()), double(bar->maximum()))));
  }
}
}

vkf2DCepheCizimi::vkf2DCepheCizimi(QWidget* parent)
  : QGraphicsView(parent)
{
  this->setTransformationAnchor(QGraphicsView::AnchorUnderMouse);
  // The menu is created once and refilled on each right click; the four actions persist, and
  // UpdateContextMenu adds them or leaves them out.
  this->ContextMenu = new QMenu(this);
  this->AddLineAction = new QAction(tr("Çizgi Ekle"), this);
  this->AddPointAction = new QAction(tr("Nokta Ekle"), this);
  this->DeleteAction = new QAction(tr("Sil"), this);
  this->OriginAction = new QAction(tr("Orijin Ekle"), this);
  ConnectCommand(this->AddLineAction, &QAction::triggered, this, &vkf2DCepheCizimi::AddLineFunc);
  ConnectCommand(this->AddPointAction, &QAction::triggered, this, &vkf2DCepheCizimi::AddPointFunc);
  ConnectCommand(this->DeleteAction, &QAction::triggered, this, &vkf2DCepheCizimi::DeleteItemFunc);
  ConnectCommand(this->OriginAction, &QAction::triggered, this, &vkf2DCepheCizimi::HandleOriginFunc);
}

vkf2DCepheCizimi::~vkf2DCepheCizimi() = default;

bool vkf2DCepheCizimi::IsPoint(const QGraphicsItem* item)
{
  return item && item->type() == vkf2DCephePoint::Type;
}

bool vkf2DCepheCizimi::IsLine(const QGraphicsItem* item)
{
  return item && item->type() == vkf2DCepheFront::Type;
}

void vkf2DCepheCizimi::SetLook(QGraphicsItem* item, bool selected)
{
  if (IsLine(item))
  {
    auto* line = static_cast<vkf2DCepheFront*>(item);
    QPen pen = line->pen();
    pen.setColor(selected ? Qt::red : Qt::green);
    // The width follows MarkerSize (a size of 2 gives 3), so recolouring keeps the width
    // UpdateSize set.
    pen.setWidthF(1.5 * this->MarkerSize);
    line->setPen(pen);
  }
  else if (IsPoint(item))
  {
    const QColor normal = item == this->OriginMarker ? Qt::blue : Qt::green;
    const QColor colour = selected ? QColor(Qt::red) : normal;
    auto* point = static_cast<vkf2DCephePoint*>(item);
    point->setPen(QPen(colour));
    point->setBrush(QBrush(colour, Qt::SolidPattern));
  }
}

void vkf2DCepheCizimi::UpdateColors()
{
  // SecondSelection is only ever set while FirstSelection is, so an empty first means there is
  // nothing to clear.
  if (!this->FirstSelection)
  {
    return;
  }
  this->SetLook(this->FirstSelection, false);
  this->FirstSelection = nullptr;
  emit this->CurrentSelectedItem(nullptr);
  if (this->SecondSelection)
  {
    this->SetLook(this->SecondSelection, false);
    this->SecondSelection = nullptr;
  }
}

void vkf2DCepheCizimi::LeftPress(QMouseEvent* event, bool ctrl)
{
  // With Ctrl, a complete pair or an origin held as first selection takes no further click; the
  // origin never becomes part of a pair.
  if (ctrl &&
    ((this->FirstSelection && this->SecondSelection) || (this->OriginMarker && this->FirstSelection == this->OriginMarker)))
  {
    return;
  }
  // items() lists hits topmost first; points are searched before lines, so a click on a line's end
  // point selects the point.
  const QList<QGraphicsItem*> under = this->items(event->pos());
  vkf2DCephePoint* hit = nullptr;
  for (QGraphicsItem* item : under)
  {
    if (!IsPoint(item))
    {
      continue;
    }
    auto* p = static_cast<vkf2DCephePoint*>(item);
    // Only the canvas's own points and the origin marker count; any other item of this type under
    // the cursor is passed over.
    if (p == this->OriginMarker || std::find(this->Points.begin(), this->Points.end(), p) != this->Points.end())
    {
      hit = p;
      break;
    }
  }
  if (!hit)
  {
    for (QGraphicsItem* item : under)
    {
      auto* line = IsLine(item) ? static_cast<vkf2DCepheFront*>(item) : nullptr;
      if (line && std::find(this->Lines.begin(), this->Lines.end(), line) != this->Lines.end())
      {
        // A line is always a single selection: it clears the old selection, even with Ctrl, and
        // starts no drag.
        this->UpdateColors();
        this->FirstSelection = line;
        this->SetLook(line, true);
        emit this->CurrentSelectedItem(line);
        return;
      }
    }
  }
  // Ctrl onto the origin while a first point is held is ignored, which keeps the origin out of any
  // pair.
  if (ctrl && this->FirstSelection && hit && hit == this->OriginMarker)
  {
    return;
  }
  // A point Ctrl-clicked twice would join itself: keep it the first only.
  if (ctrl && hit && hit == this->FirstSelection)
  {
    return;
  }
  if (!ctrl)
  {
    // A plain click always starts over, including on empty space, where it only deselects.
    this->UpdateColors();
  }
  if (!hit)
  {
    return;
  }
  if (this->FirstSelection)
  {
    // Only reached with Ctrl: the second point of a line to be; it is not
    // dragged, so the first point stays where it is.
    this->SecondSelection = hit;
    emit this->CurrentSelectedItem(nullptr);
  }
  else
  {
    this->FirstSelection = hit;
    // The origin marker is selected so that it can be dragged, but it is not announced as the
    // current item.
    if (hit != this->OriginMarker)
    {
      emit this->CurrentSelectedItem(hit);
    }
    this->Dragging = true;
  }
  this->SetLook(hit, true);
}

void vkf2DCepheCizimi::mousePressEvent(QMouseEvent* event)
{
  if (event->button() == Qt::LeftButton)
  {
    // Ctrl as the click carries it: a release that reached another window
    // while it had the keys leaves nothing behind here.
    this->LeftPress(event, event->modifiers().testFlag(Qt::ControlModifier));
    event->accept();
  }
  else if (event->button() == Qt::MiddleButton)
  {
    this->Panning = true;
    // This is the pan baseline; mouseMoveEvent scrolls by the difference from it.
    this->LastX = event->x();
    this->LastY = event->y();
    this->setCursor(Qt::ClosedHandCursor);
    event->accept();
  }
  else
  {
    event->ignore();
  }
}

void vkf2DCepheCizimi::mouseReleaseEvent(QMouseEvent* event)
{
  if (event->button() == Qt::MiddleButton)
  {
    this->Panning = false;
    this->setCursor(Qt::ArrowCursor);
    event->accept();
  }
  else if (event->button() == Qt::LeftButton)
  {
    this->Dragging = false;
    event->accept();
  }
  else
  {
    event->ignore();
  }
}

void vkf2DCepheCizimi::mouseMoveEvent(QMouseEvent* event)
{
  const QPointF scenePos = this->mapToScene(event->pos());
  if (this->Panning)
  {
    // Scrolling by LastX minus the new x moves the scene with the hand: a 10-pixel drag to the
    // right lowers the bar by 10.
    this->horizontalScrollBar()->setValue(
      this->horizontalScrollBar()->value() + (this->LastX - event->x()));
    this->verticalScrollBar()->setValue(
      this->verticalScrollBar()->value() + (this->LastY - event->y()));
    this->LastX = event->x();
    this->LastY = event->y();
    event->accept();
  }
  else if (this->Dragging && IsPoint(this->FirstSelection))
  {
    auto* point = static_cast<vkf2DCephePoint*>(this->FirstSelection);
    point->setPos(scenePos);
    // Only a point is dragged, never a line; UpdateLines re-lays every line attached to it so
    // their chords follow.
    point->UpdateLines();
    if (point == this->OriginMarker)
    {
      // Dragging the origin marker moves Origin with it, so the positions emitted below shift at
      // once.
      this->Origin = scenePos;
    }
  }
  else
  {
    event->ignore();
  }
  // Emitted on every move, including pans and ignored moves, always relative to the current
  // Origin.
  emit this->MousePosition(scenePos - this->Origin);
}

void vkf2DCepheCizimi::wheelEvent(QWheelEvent* event)
{
  const QPoint cursor = event->position().toPoint();
  // p is the scene point under the cursor before scaling; after scale() its pixel offset from the
  // cursor is scrolled away, so p stays under the cursor.
  const QPointF p = this->mapToScene(cursor);
  // A positive vertical delta zooms in by 1.15; a zero delta (a purely horizontal wheel) or a
  // negative one zooms out by 1/1.15.
  const double f = event->angleDelta().y() >= 1 ? this->ZoomFactor : 1.0 / this->ZoomFactor;
  this->scale(f, f);
  const QPointF moved = this->mapFromScene(p) - QPointF(cursor);
  MoveScrollBar(this->horizontalScrollBar(), moved.x());
  MoveScrollBar(this->verticalScrollBar(), moved.y());
  event->accept();
}

void vkf2DCepheCizimi::keyPressEvent(QKeyEvent* event)
{
  // Accepting without calling the base class keeps arrow keys from scrolling the view and keeps
  // keys from reaching the parent dialog.
  event->accept();
}

void vkf2DCepheCizimi::keyReleaseEvent(QKeyEvent* event)
{
  event->accept();
}

void vkf2DCepheCizimi::contextMenuEvent(QContextMenuEvent* event)
{
  this->ContextMenu->clear();
  this->UpdateContextMenu();
  // MenuPosition is stored before exec because AddPointFunc and HandleOriginFunc, which run inside
  // exec, place items there.
  this->MenuPosition = this->mapToScene(event->pos());
  // An empty menu, as with the origin selected alone or a point that has lines, is not shown.
  if (!this->ContextMenu->actions().isEmpty())
  {
    this->ContextMenu->exec(event->globalPos());
  }
  event->accept();
}

void vkf2DCepheCizimi::UpdateContextMenu()
{
  QGraphicsItem* first = this->FirstSelection;
  QGraphicsItem* second = this->SecondSelection;
  if (!first)
  {
    this->ContextMenu->addAction(this->AddPointAction);
    this->ContextMenu->addAction(this->OriginAction);
    return;
  }
  if (!second)
  {
    if (first == this->OriginMarker)
    {
      return;
    }
    // First is a line or a point here; a point with lines is not offered for deletion, since its
    // lines refer to it.
    if (IsLine(first) || static_cast<vkf2DCephePoint*>(first)->GetLineCount() == 0)
    {
      this->ContextMenu->addAction(this->DeleteAction);
    }
    return;
  }
  // A line needs two distinct points, each with one of its two slots free.
  if (IsPoint(first) && IsPoint(second) && first != second &&
    static_cast<vkf2DCephePoint*>(first)->GetLineCount() < 2 &&
    static_cast<vkf2DCephePoint*>(second)->GetLineCount() < 2)
  {
    this->ContextMenu->addAction(this->AddLineAction);
  }
}

void vkf2DCepheCizimi::AddPointFunc()
{
  // The point is placed where the menu was opened and scaled like the other markers; listing it in
  // Points is what makes it clickable.
  auto* point = new vkf2DCephePoint;
  point->setPos(this->MenuPosition);
  point->setBrush(QBrush(Qt::green, Qt::SolidPattern));
  point->setPen(QPen(Qt::green));
  point->setScale(this->MarkerSize);
  this->Points.push_back(point);
  if (this->scene())
  {
    this->scene()->addItem(point);
  }
}

void vkf2DCepheCizimi::AddLineFunc()
{
  if (!IsPoint(this->SecondSelection) || !IsPoint(this->FirstSelection) ||
    this->SecondSelection == this->FirstSelection)
  {
    return;
  }
  auto* a = static_cast<vkf2DCephePoint*>(this->SecondSelection);
  auto* b = static_cast<vkf2DCephePoint*>(this->FirstSelection);
  // This check guarantees a free slot on each point, so AttachLine's result is not needed.
  if (a->GetLineCount() >= 2 || b->GetLineCount() >= 2)
  {
    return;
  }
  auto* line = new vkf2DCepheFront(a, b);
  a->AttachLine(line);
  b->AttachLine(line);
  line->UpdateLineLabel();
  this->Lines.push_back(line);
  QPen pen = this->Pen;
  pen.setColor(Qt::green);
  pen.setStyle(Qt::SolidLine);
  pen.setWidthF(1.5 * this->MarkerSize);
  line->setPen(pen);
  if (this->scene())
  {
    this->scene()->addItem(line);
  }
  // Clearing the selection returns both points to green and leaves no pair for a second line.
  this->UpdateColors();
}

void vkf2DCepheCizimi::DeleteItemFunc()
{
  QGraphicsItem* item = this->FirstSelection;
  if (!item || item == this->OriginMarker)
  {
    return;
  }
  if (IsLine(item))
  {
    auto* line = static_cast<vkf2DCepheFront*>(item);
    // Detaching frees a slot on each end point, so a point whose last line is deleted can then be
    // deleted itself.
    this->Lines.erase(std::remove(this->Lines.begin(), this->Lines.end(), line), this->Lines.end());
    line->GetPointA()->DetachLine(line);
    line->GetPointB()->DetachLine(line);
  }
  else if (IsPoint(item))
  {
    auto* point = static_cast<vkf2DCephePoint*>(item);
    if (point->GetLineCount() > 0)
    {
      return; // its lines would point at a deleted point
    }
    this->Points.erase(std::remove(this->Points.begin(), this->Points.end(), point), this->Points.end());
  }
  // The item is removed from its scene before delete, and the selection is cleared because it may
  // point at the deleted item.
  if (item->scene())
  {
    item->scene()->removeItem(item);
  }
  delete item;
  this->FirstSelection = nullptr;
  this->SecondSelection = nullptr;
  emit this->CurrentSelectedItem(nullptr);
}

void vkf2DCepheCizimi::HandleOriginFunc()
{
  if (!this->OriginMarker)
  {
    this->CreateOrigin();
  }
  this->OriginMarker->setPos(this->MenuPosition);
  // From here on, Origin equals the marker's position until a drag or ResetOrigin changes it.
  this->Origin = this->MenuPosition;
}

void vkf2DCepheCizimi::CreateOrigin()
{
  this->OriginMarker = new vkf2DCephePoint;
  this->OriginMarker->setBrush(QBrush(Qt::blue, Qt::SolidPattern));
  this->OriginMarker->setPen(QPen(Qt::blue));
  this->OriginMarker->setScale(this->MarkerSize);
  this->OriginMarker->setPos(this->MenuPosition);
  if (this->scene())
  {
    this->scene()->addItem(this->OriginMarker);
  }
  this->OriginAction->setText(tr("Orijini Taşı"));
}

void vkf2DCepheCizimi::ResetOrigin()
{
  this->Origin = QPointF(0.0, 0.0);
  // Dropping the pointer makes the next HandleOriginFunc create a new marker, and the menu offers
  // adding again.
  this->OriginMarker = nullptr;
  this->OriginAction->setText(tr("Orjin Ekle"));
  if (this->scene())
  {
    this->fitInView(this->scene()->itemsBoundingRect(), Qt::KeepAspectRatio);
  }
  // The items went with the old scene: forget them without touching them.
  const bool announced = this->FirstSelection != nullptr;
  this->FirstSelection = nullptr;
  this->SecondSelection = nullptr;
  this->Dragging = false;
  if (announced)
  {
    emit this->CurrentSelectedItem(nullptr);
  }
  this->Points.clear();
  this->Lines.clear();
}

void vkf2DCepheCizimi::UpdateSize(double NewSize)
{
  if (NewSize == 0.0)
  {
    return;
  }
  // For example, -4 gives 0.25 and 2 gives 2, which makes the line widths 0.375 and 3.
  this->MarkerSize = NewSize < 0.0 ? -1.0 / NewSize : NewSize;
  if (this->OriginMarker)
  {
    this->OriginMarker->setScale(this->MarkerSize);
  }
  for (vkf2DCephePoint* point : this->Points)
  {
    point->setScale(this->MarkerSize);
  }
  for (vkf2DCepheFront* line : this->Lines)
  {
    QPen pen = line->pen();
    pen.setWidthF(1.5 * this->MarkerSize);
    line->setPen(pen);
  }
}
