/*
 * Graphics items of the facade plan. A point holds up to two lines in fixed slots, and each line
 * reads its two points' positions to lay out a rotated ellipse whose halves show the facade's
 * curve. The canvas calls UpdateLines after it moves a point.
 */
#include "vkf2DCepheOgeleri.h"

#include <QPainter>

#include <cmath>

// The rectangle is centred on the item's origin, so setPos places the circle's centre.
vkf2DCephePoint::vkf2DCephePoint(QGraphicsItem* parent)
  : QGraphicsEllipseItem(-2.5, -2.5, 5.0, 5.0, parent)
{
}

bool vkf2DCephePoint::AttachLine(vkf2DCepheFront* line)
{
  for (vkf2DCepheFront*& slot : this->Lines)
  {
    if (!slot)
    {
      slot = line;
      ++this->LineCount;
      return true;
    }
  }
  return false;
}

// A line held in neither slot leaves the count unchanged.
void vkf2DCephePoint::DetachLine(vkf2DCepheFront* line)
{
  for (vkf2DCepheFront*& slot : this->Lines)
  {
    if (slot == line)
    {
      slot = nullptr;
      --this->LineCount;
      return;
    }
  }
}

void vkf2DCephePoint::UpdateLines()
{
  for (vkf2DCepheFront* line : this->Lines)
  {
    if (line)
    {
      line->UpdateLineLabel();
    }
  }
}

vkf2DCepheFront::vkf2DCepheFront(vkf2DCephePoint* a, vkf2DCephePoint* b, QGraphicsItem* parent)
  : QGraphicsEllipseItem(parent)
  , A(a)
  , B(b)
{
  this->setStartAngle(0);
  // 5760 sixteenths of a degree is the full 360-degree ellipse.
  this->setSpanAngle(5760);
}

void vkf2DCepheFront::UpdateLineLabel()
{
  this->CachedA = this->A->pos();
  this->CachedB = this->B->pos();
  // For example, A (0, 0) and B (30, 40) give a chord 50 long, a rotation of about 53.13 degrees
  // and the position (15, 20).
  const QPointF d = this->CachedB - this->CachedA;
  const double m = std::hypot(d.x(), d.y());
  const double o = this->Overhang;
  this->prepareGeometryChange();
  this->setRect(-m / 2.0, -o / 2.0, m, o);
  this->setRotation(std::atan2(d.y(), d.x()) * 180.0 / M_PI);
  this->setPos((this->CachedA + this->CachedB) / 2.0);
}

void vkf2DCepheFront::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
  const QRectF r = this->rect().normalized();
  QPen solid = this->pen();
  QPen dotted = solid;
  dotted.setStyle(Qt::DotLine);
  painter->setBrush(this->brush());
  // Angles in sixteenths of a degree, as QPainter takes them.
  const int upper = 0;
  // From 0, a half span runs counter-clockwise over local negative y (up on a y-down screen); from
  // 180·16 it covers positive y.
  const int lower = 180 * 16;
  const int half = 180 * 16;
  if (this->Overhang > 0.0)
  {
    painter->setPen(solid);
    painter->drawPie(r, upper, half);
    painter->setPen(dotted);
    painter->drawPie(r, lower, half);
  }
  else if (this->Overhang < 0.0)
  {
    painter->setPen(solid);
    painter->drawPie(r, lower, half);
    painter->setPen(dotted);
    painter->drawPie(r, upper, half);
  }
  else
  {
    // With an overhang of 0 the rectangle has zero height, so the pie collapses onto the chord.
    painter->setPen(solid);
    painter->drawPie(r, lower, half);
  }
}
