/*
 * Repaints Qt's ellipse and polygon items as outlines only: the brush is set, but drawArc and
 * drawPolyline fill nothing.
 */
#include "vkfCadOgeleri.h"

#include <QPainter>

void vkfCadEllipseItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
  painter->setPen(this->pen());
  painter->setBrush(this->brush());
  painter->drawArc(this->rect(), this->startAngle(), this->spanAngle());
}

void vkfCadPolyLineItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
  painter->setPen(this->pen());
  painter->setBrush(this->brush());
  painter->drawPolyline(this->polygon());
}
