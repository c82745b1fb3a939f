/**
 * @class   vkf2DScreenWidget
 * @brief   A view for looking at a 2D scene: the wheel zooms about the
 *          point under the cursor, the middle button pans.
 *
 * One wheel step scales by 1.15 (in) or 1/1.15 (out). Other buttons are
 * left to the base view.
 */
#ifndef vkf2DScreenWidget_h
#define vkf2DScreenWidget_h

#include <QGraphicsView>

class vkf2DScreenWidget : public QGraphicsView
{
public:
  explicit vkf2DScreenWidget(QWidget* parent = nullptr);

  double GetZoomFactor() const { return this->ZoomFactor; }

protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;

private:
  double ZoomFactor = 1.15;
  int LastX = 0;
  int LastY = 0;
  bool Panning = false;
};

#endif
