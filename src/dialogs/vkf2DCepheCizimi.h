/**
 * @class   vkf2DCepheCizimi
 * @brief   The 2D canvas of the facade layout: points, facade lines between
 *          two points, and an origin, drawn over a reference drawing.
 *
 * The canvas draws into whatever scene it shows (the dialog owns it). The
 * left button selects and drags (Ctrl adds a second point), the middle
 * button pans, the wheel zooms about the cursor, and the right button opens
 * a menu whose entries follow the selection. A line never joins a point to
 * itself, and a Ctrl-click that takes a second point starts no drag.
 */
#ifndef vkf2DCepheCizimi_h
#define vkf2DCepheCizimi_h

#include <QBrush>
#include <QGraphicsView>
#include <QPen>

#include <vector>

class QAction;
class QMenu;
class vkf2DCepheFront;
class vkf2DCephePoint;

class vkf2DCepheCizimi : public QGraphicsView
{
  Q_OBJECT

public:
  explicit vkf2DCepheCizimi(QWidget* parent = nullptr);
  ~vkf2DCepheCizimi() override;

  /// The reference point of every coordinate shown and written (scene).
  QPointF GetOrigin() const { return this->Origin; }
  const std::vector<vkf2DCepheFront*>& GetLines() const { return this->Lines; }
  const std::vector<vkf2DCephePoint*>& GetPoints() const { return this->Points; }
  vkf2DCephePoint* GetOriginMarker() const { return this->OriginMarker; }
  QGraphicsItem* GetFirstSelection() const { return this->FirstSelection; }
  QGraphicsItem* GetSecondSelection() const { return this->SecondSelection; }
  double GetMarkerSize() const { return this->MarkerSize; }
  /// The menu as last filled (for the entries it offers).
  QMenu* GetContextMenu() const { return this->ContextMenu; }

  /// Clears the selection: items get their normal look back.
  void UpdateColors();
  /// After the scene was replaced (its items deleted): origin (0, 0), no
  /// marker, no points, lines or selection; the view fits the scene.
  void ResetOrigin();
  static bool IsPoint(const QGraphicsItem* item);
  static bool IsLine(const QGraphicsItem* item);

signals:
  /// The cursor's scene position minus the origin.
  void MousePosition(QPointF position);
  /// The newly selected point or line, or null.
  void CurrentSelectedItem(QGraphicsItem* item);

public slots:
  void AddLineFunc();
  void AddPointFunc();
  void DeleteItemFunc();
  void HandleOriginFunc();
  /// Marker size: v > 0 as is, v < 0 its reciprocal -1/v, 0 no change.
  void UpdateSize(double NewSize);

protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  /// Every key is swallowed; Ctrl is read from each click.
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  /// Fills the emptied menu with the entries the selection allows.
  virtual void UpdateContextMenu();

private:
  void CreateOrigin();
  void LeftPress(QMouseEvent* event, bool ctrl);
  /// Red when selected, else green (blue for the origin marker).
  void SetLook(QGraphicsItem* item, bool selected);

  double ZoomFactor = 1.15;
  int LastX = 0;
  int LastY = 0;
  bool Panning = false;
  double MarkerSize = 1.0;
  bool Dragging = false;
  QMenu* ContextMenu = nullptr;
  QAction* AddLineAction = nullptr;
  QAction* AddPointAction = nullptr;
  QAction* DeleteAction = nullptr;
  QAction* OriginAction = nullptr;
  vkf2DCephePoint* OriginMarker = nullptr;
  std::vector<vkf2DCephePoint*> Points;
  std::vector<vkf2DCepheFront*> Lines;
  QPointF Origin;
  QPointF MenuPosition;
  QPen Pen;
  QBrush Brush;
  QGraphicsItem* FirstSelection = nullptr;
  QGraphicsItem* SecondSelection = nullptr;
};

#endif
