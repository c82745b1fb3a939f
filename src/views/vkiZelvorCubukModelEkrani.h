/**
 * @class   vkiZelvorCubukModelEkrani
 * @brief   The view of a facade's analysed bar model: a right click on a
 *          node or a bar highlights it (a node red, a bar black) and offers
 *          "Özellikleri Göster"; the earlier highlight gets its colour back.
 */
#ifndef vkiZelvorCubukModelEkrani_h
#define vkiZelvorCubukModelEkrani_h

#include <QVTKOpenGLNativeWidget.h>

#include <vector>

class QAction;
class QMenu;
class vkiTaban;
class vkiYukCesiti;
class vtkActor;
class vtkCellPicker;
class vtkPolyData;
class vtkUnsignedCharArray;

class vkiZelvorCubukModelEkrani : public QVTKOpenGLNativeWidget
{
  Q_OBJECT

public:
  explicit vkiZelvorCubukModelEkrani(QWidget* parent = nullptr);
  ~vkiZelvorCubukModelEkrani() override;

  /// Adds the properties action to the right-click menu.
  virtual void AddPropertiesAction();
  /// The mesh of the picked actor's mapper, when it is poly data.
  virtual vtkPolyData* GetModelPolyData();
  /// The model mesh's cell colours, when they are bytes.
  virtual vtkUnsignedCharArray* GetCellColors();

  /// The facade's result objects: entry i belongs to cell i of the mesh.
  void SetModelObjects(const std::vector<vkiTaban*>* objects) { this->ModelObjects = objects; }
  const std::vector<vkiTaban*>* GetModelObjects() const { return this->ModelObjects; }
  void SetResultContext(vkiYukCesiti* cesitler) { this->ResultContext = cesitler; }
  vkiYukCesiti* GetResultContext() const { return this->ResultContext; }
  /// Gives a highlighted cell its colour back.
  void RestorePickedCellColor();

  int GetPickedCell() const { return this->PickedCell; }
  QMenu* GetMenu() const { return this->Menu; }
  QAction* GetPropertiesAction() const { return this->PropertiesAction; }

public slots:
  /// Opens the property window of the highlighted node or bar (modal, no
  /// parent); nothing without a highlight or a result object for it.
  void SagClickCubukDugumOzellikleriSlot();

protected:
  void contextMenuEvent(QContextMenuEvent* event) override;

private:
  /// What a right-click does: picks, highlights and offers the menu.
  void RightClick(const QContextMenuEvent& event);

  vtkCellPicker* Picker = nullptr;
  vtkActor* PickedActor = nullptr;
  int PickedCell = -1;
  double RememberedColor[3] = { 0.0, 0.0, 0.0 };
  QAction* PropertiesAction = nullptr;
  QMenu* Menu = nullptr;
  const std::vector<vkiTaban*>* ModelObjects = nullptr;
  vkiYukCesiti* ResultContext = nullptr;
};

#endif
