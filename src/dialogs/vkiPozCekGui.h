/**
 * @class   vkiPozCekGui
 * @brief   Keeps named positions ("Poz"), each a name and a pair of plan
 *          points, lists them and draws each as a vertical quad from
 *          z = -40 to z = +40 in the opener's renderer.
 *
 * Names and point pairs are unique. Each list entry keeps its position's
 * name as item data, so any name (even one containing "->") deletes its own
 * entry. Without a renderer the dialog draws nowhere and renders nothing.
 */
#ifndef vkiPozCekGui_h
#define vkiPozCekGui_h

#include <QDialog>
#include <QHash>
#include <QString>

class vtkActor;
class vtkPolyData;
class vtkPolyDataMapper;
class vtkRenderer;

namespace Ui
{
class vkiPozCekGui;
}

/// Two 3D points (cm): x1, y1, z1, x2, y2, z2.
struct vkiPaired3DPoints
{
  double x1 = 0, y1 = 0, z1 = 0, x2 = 0, y2 = 0, z2 = 0;

  bool operator==(const vkiPaired3DPoints& o) const
  {
    return x1 == o.x1 && y1 == o.y1 && z1 == o.z1 && x2 == o.x2 && y2 == o.y2 && z2 == o.z2;
  }
  bool operator!=(const vkiPaired3DPoints& o) const { return !(*this == o); }
};

class vkiPozCekGui : public QDialog
{
  Q_OBJECT

public:
  explicit vkiPozCekGui(QWidget* parent = nullptr);
  ~vkiPozCekGui() override;

  const QHash<QString, vkiPaired3DPoints>& GetPozlar() const { return this->Pozlar; }
  vtkPolyData* GetCizim() const { return this->Cizim; }
  vtkActor* GetActor() const { return this->Actor; }
  vtkRenderer* GetRenderer() const { return this->Renderer; }

  /// "x, y, z" with six significant digits.
  static QString NoktaMetni(double x, double y, double z);

public slots:
  /// Adds a position unless its name or its pair is taken (a warning then).
  void AddPoz(QString PozName, vkiPaired3DPoints& Points);
  /// Moves the drawing from the previous renderer (if any) to this one.
  void SetRenderer(vtkRenderer* Renderer);
  void UpdatePositions();
  /// Shows the drawing, renders, shows the dialog.
  void show();
  /// Hides the drawing, renders, hides the dialog.
  void hide();

private slots:
  void on_pushButton_2_clicked();
  void on_vkiPozCekGui_finished(int result);

private:
  /// Appends the position's quad to the drawing.
  static void AddQuad(vtkPolyData* cizim, const vkiPaired3DPoints& p);
  void Render();

  Ui::vkiPozCekGui* ui;
  QHash<QString, vkiPaired3DPoints> Pozlar;
  vtkPolyData* Cizim = nullptr;
  vtkPolyDataMapper* Mapper = nullptr;
  vtkActor* Actor = nullptr;
  vtkRenderer* Renderer = nullptr;
};

#endif
