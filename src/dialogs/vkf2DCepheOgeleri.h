/**
 * @file    vkf2DCepheOgeleri.h
 * @brief   The items the 2D facade canvas draws: points (vkf2DCephePoint)
 *          and the facade lines between two points (vkf2DCepheFront).
 *
 * A point and its lines refer to each other, so the two classes live
 * together. Coordinates are scene (drawing) units with y down. The items
 * carry no move or select flags: the canvas handles the mouse itself.
 */
#ifndef vkf2DCepheOgeleri_h
#define vkf2DCepheOgeleri_h

#include <QGraphicsEllipseItem>

class vkf2DCepheFront;

/// A drawn point (or the origin marker): a circle of diameter 5 scene
/// units around its position, scaled by the marker size; up to two lines.
class vkf2DCephePoint : public QGraphicsEllipseItem
{
public:
  enum { Type = UserType + 201 };
  explicit vkf2DCephePoint(QGraphicsItem* parent = nullptr);
  int type() const override { return Type; }

  int GetLineCount() const { return this->LineCount; }
  vkf2DCepheFront* GetLine(int slot) const { return this->Lines[slot]; }
  /// Puts the line into the first free slot and counts it; false when both
  /// slots are taken.
  bool AttachLine(vkf2DCepheFront* line);
  /// Frees the slot that holds the line and uncounts it.
  void DetachLine(vkf2DCepheFront* line);
  /// Recomputes both lines after the point moved.
  void UpdateLines();

private:
  int LineCount = 0;
  vkf2DCepheFront* Lines[2] = { nullptr, nullptr };
};

/// A facade line from point A to point B. Its ellipse spans the chord
/// A-B and is as wide across it as the overhang (drawing units), so a
/// curved facade rises half the overhang from the chord, on the side of its
/// sign; a straight facade has overhang 0.
class vkf2DCepheFront : public QGraphicsEllipseItem
{
public:
  enum { Type = UserType + 202 };
  vkf2DCepheFront(vkf2DCephePoint* a, vkf2DCephePoint* b, QGraphicsItem* parent = nullptr);
  int type() const override { return Type; }

  vkf2DCephePoint* GetPointA() const { return this->A; }
  vkf2DCephePoint* GetPointB() const { return this->B; }
  double GetOverhang() const { return this->Overhang; }
  void SetOverhang(double o) { this->Overhang = o; }
  /// Rectangle, rotation and position from the scene positions of A and B
  /// and the overhang.
  void UpdateLineLabel();
  /// The half-ellipse solid on the overhang's side, dotted on the other,
  /// with the chord.
  void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
  vkf2DCephePoint* A;
  vkf2DCephePoint* B;
  QPointF CachedA;
  QPointF CachedB;
  double Overhang = 0.0;
};

#endif
