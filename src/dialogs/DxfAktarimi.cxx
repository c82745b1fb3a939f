/*
 * Turns a QGraphicsScene into DXF entities and maps Qt colours to AutoCAD Color Index numbers. A
 * 256-entry RGB palette is built once and shared: NearestAciIndex searches it and AciColour reads
 * it. ExportSceneToDxf walks the scene's items and converts each supported shape to points
 * relative to the scene rectangle's centre. It drops any shape with non-finite coordinates and
 * hands the rest to a DxfYazici writer, whose Close decides the result.
 */
#include "DxfAktarimi.h"

#include "DxfYazici.h"

#include <QBrush>
#include <QGraphicsEllipseItem>
#include <QGraphicsLineItem>
#include <QGraphicsPolygonItem>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QPen>

#include <array>
#include <cmath>

namespace
{
using Rgb = std::array<int, 3>;

/**
 * The AutoCAD Color Index palette. Indices 10 to 249 follow the palette's
 * rule: hue 15 k degrees for k = (i - 10) div 10; with j = (i - 10) mod 10,
 * value 255, 204, 153, 127, 76 for j div 2 = 0..4, full saturation for even
 * j and half for odd j; each channel the HSV result cut to a whole number.
 * 160, 182 and 227 are AutoCAD's own values, which leave the rule.
 */
std::array<Rgb, 256> MakePalette()
{
  std::array<Rgb, 256> p{};
  const Rgb first[10] = { { 0, 0, 0 }, { 255, 0, 0 }, { 255, 255, 0 }, { 0, 255, 0 },
    { 0, 255, 255 }, { 0, 0, 255 }, { 255, 0, 255 }, { 0, 0, 0 }, { 128, 128, 128 },
    { 192, 192, 192 } };
  for (int i = 0; i < 10; ++i)
  {
    p[i] = first[i];
  }
  const double values[5] = { 255, 204, 153, 127, 76 };
  for (int i = 10; i < 250; ++i)
  {
    // Worked: i = 11 gives k = 0 and j = 1, so v = 255 and s = 0.5. Sector 0 with f = 0 gives a =
    // c = 127.5, and the stored colour truncates to (255, 127, 127).
    const int k = (i - 10) / 10;
    const int j = (i - 10) % 10;
    const double v = values[j / 2];
    const double s = j % 2 == 0 ? 1.0 : 0.5;
    const double h = 15.0 * k / 60.0;   // sector position, 0 <= h < 6
    // k runs 0 to 23, so h runs 0 to 5.75 and the sector is 0 to 5. The default branch handles
    // sector 5.
    const int sector = static_cast<int>(h);
    const double f = h - sector;
    const double a = v * (1 - s);
    const double b = v * (1 - s * f);
    const double c = v * (1 - s * (1 - f));
    double rgb[3];
    switch (sector)
    {
      case 0: rgb[0] = v; rgb[1] = c; rgb[2] = a; break;
      case 1: rgb[0] = b; rgb[1] = v; rgb[2] = a; break;
      case 2: rgb[0] = a; rgb[1] = v; rgb[2] = c; break;
      case 3: rgb[0] = a; rgb[1] = b; rgb[2] = v; break;
      case 4: rgb[0] = c; rgb[1] = a; rgb[2] = v; break;
      default: rgb[0] = v; rgb[1] = a; rgb[2] = b; break;
    }
    // static_cast truncates toward zero, so 127.5 becomes 127, not 128.
    p[i] = { static_cast<int>(rgb[0]), static_cast<int>(rgb[1]), static_cast<int>(rgb[2]) };
  }
  // These are set after the loop so that they overwrite the computed values.
  p[160] = { 0, 66, 255 };
  p[182] = { 50, 0, 204 };
  p[227] = { 127, 63, 11 };
  const Rgb greys[6] = { { 51, 51, 51 }, { 91, 91, 91 }, { 132, 132, 132 }, { 173, 173, 173 },
    { 214, 214, 214 }, { 255, 255, 255 } };
  for (int i = 0; i < 6; ++i)
  {
    p[250 + i] = greys[i];
  }
  return p;
}

const std::array<Rgb, 256>& Palette()
{
  // As a function-local static, the table is built on the first call only, and C++11 runs that
  // initialisation once even with concurrent callers.
  static const std::array<Rgb, 256> palette = MakePalette();
  return palette;
}

bool Finite(const QPointF& p)
{
  return std::isfinite(p.x()) && std::isfinite(p.y());
}

bool AllFinite(const QVector<QPointF>& points)
{
  for (const QPointF& p : points)
  {
    if (!Finite(p))
    {
      return false;
    }
  }
  return true;
}

constexpr double Pi = 3.14159265358979323846;
}

int NearestAciIndex(int red, int green, int blue)
{
  const std::array<Rgb, 256>& p = Palette();
  // The loop starts at 1, so index 0 is never returned. A bestDistance of -1 marks that nothing
  // has been measured yet.
  int best = 1;
  long bestDistance = -1;
  for (int i = 1; i < 256; ++i)
  {
    const long dr = red - p[i][0];
    const long dg = green - p[i][1];
    const long db = blue - p[i][2];
    const long d = dr * dr + dg * dg + db * db;
    // Strict less-than keeps the earlier index on a tie. Black (0, 0, 0) first matches index 7
    // exactly, since indices 1 to 6 are not black, so it returns 7.
    if (bestDistance < 0 || d < bestDistance)
    {
      best = i;
      bestDistance = d;
    }
  }
  return best;
}

void AciColour(int index, int rgb[3])
{
  // Masking with 255 keeps the read inside the table for any int: 256 reads index 0 and -1 reads
  // index 255.
  const Rgb& c = Palette()[static_cast<size_t>(index) & 255];
  rgb[0] = c[0];
  rgb[1] = c[1];
  rgb[2] = c[2];
}

int ColorToAci(const QColor& colour)
{
  return NearestAciIndex(colour.red(), colour.green(), colour.blue());
}

bool ExportSceneToDxf(QGraphicsScene* scene, const QString& fileName)
{
  if (!scene)
  {
    return false;
  }
  // Descending order lists the topmost items first, and entities are written in that order.
  const QList<QGraphicsItem*> items = scene->items(Qt::DescendingOrder);
  const QPointF centre = scene->sceneRect().center();
  std::unique_ptr<DxfYazici> writer = DxfYazici::New(fileName, "write");
  // On failure the writer is destroyed on return, which cancels its save file, so no target file
  // is touched.
  if (!writer->IsOpen())
  {
    return false;
  }
  const int layer = 0;
  for (QGraphicsItem* item : items)
  {
    const QTransform t = item->sceneTransform();
    // qgraphicsitem_cast matches the item's exact type() value, so an item whose type() matches
    // none of these branches writes nothing.
    if (auto* line = qgraphicsitem_cast<QGraphicsLineItem*>(item))
    {
      const QPointF a = t.map(line->line().p1()) - centre;
      const QPointF b = t.map(line->line().p2()) - centre;
      if (Finite(a) && Finite(b))
      {
        writer->WriteLine(a.x(), a.y(), b.x(), b.y(), line->pen().widthF(),
          ColorToAci(line->pen().color()), layer);
      }
    }
    else if (auto* polygon = qgraphicsitem_cast<QGraphicsPolygonItem*>(item))
    {
      QVector<QPointF> points;
      points.reserve(polygon->polygon().size());
      for (const QPointF& q : polygon->polygon())
      {
        points.append(t.map(q) - centre);
      }
      if (AllFinite(points))
      {
        writer->WriteClosedPolyline(points, polygon->pen().widthF(),
          ColorToAci(polygon->pen().color()), layer);
      }
    }
    else if (auto* rect = qgraphicsitem_cast<QGraphicsRectItem*>(item))
    {
      const QRectF r = rect->rect();
      const QVector<QPointF> points{ t.map(r.topLeft()) - centre,
        t.map(QPointF(r.x() + r.width(), r.y())) - centre,
        t.map(QPointF(r.x() + r.width(), r.y() + r.height())) - centre,
        t.map(QPointF(r.x(), r.y() + r.height())) - centre };
      if (AllFinite(points))
      {
        writer->WriteClosedPolyline(points, rect->pen().widthF(), ColorToAci(rect->pen().color()), layer);
      }
    }
    else if (auto* ellipse = qgraphicsitem_cast<QGraphicsEllipseItem*>(item))
    {
      const QRectF r = ellipse->rect();
      // Only an ellipse as wide as it is high is written. Only its centre goes through t, while
      // the radius is half the item's own rect width.
      if (r.width() == r.height())
      {
        const QPointF c = t.map(QPointF(r.x() + r.width() / 2, r.y() + r.height() / 2)) - centre;
        if (Finite(c) && std::isfinite(r.width()))
        {
          writer->WriteCircle(c.x(), c.y(), r.width() / 2, ColorToAci(ellipse->pen().color()), layer);
        }
      }
    }
    else if (auto* text = qgraphicsitem_cast<QGraphicsSimpleTextItem*>(item))
    {
      const double R = text->rotation();
      const double P = text->font().pointSizeF();
      const QPointF pos = text->scenePos();
      // The rotation is negated because the writer flips y, which reverses the sense of angles.
      const double theta = -R * Pi / 180.0;
      const double H = 1.3 * P;
      // The anchor moves 1.3 times the point size along the rotated text's down direction. Worked:
      // R = 0 and P = 10 give theta = 0 and H = 13, so x = pos.x - centre.x and y = pos.y + 13 -
      // centre.y.
      const double x = pos.x() + std::sin(theta) * H - centre.x();
      const double y = pos.y() + std::cos(theta) * H - 0.25 * std::sin(theta) * H - centre.y();
      if (std::isfinite(x) && std::isfinite(y))
      {
        // The text colour comes from the brush rather than the pen, and the point size is passed
        // as the text height.
        writer->WriteText(text->text(), x, y, P, -R, ColorToAci(text->brush().color()), layer);
      }
    }
    // Flush runs after every item, whether it was written or skipped.
    writer->Flush();
  }
  // Close writes the closing section and commits, and its result is this function's result.
  return writer->Close();
}
