/**
 * @file    vkfCadOgeleri.h
 * @brief   The graphics items of a reference drawing that Qt's own items do
 *          not draw the CAD way: an ellipse item that draws only its arc
 *          (vkfCadEllipseItem) and a polygon item drawn open
 *          (vkfCadPolyLineItem).
 */
#ifndef vkfCadOgeleri_h
#define vkfCadOgeleri_h

#include <QGraphicsEllipseItem>
#include <QGraphicsPolygonItem>

/// Circles, arcs and ellipses: the arc of the rectangle from the start
/// angle over the span (1/16 degree, counter-clockwise on screen), never a
/// pie or a filled disc, whatever the brush.
class vkfCadEllipseItem : public QGraphicsEllipseItem
{
public:
  using QGraphicsEllipseItem::QGraphicsEllipseItem;
  void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
};

/// Polylines: the points joined in order, the last not joined back to the
/// first.
class vkfCadPolyLineItem : public QGraphicsPolygonItem
{
public:
  using QGraphicsPolygonItem::QGraphicsPolygonItem;
  void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
};

#endif
