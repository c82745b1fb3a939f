/**
 * @class   vkiCubukModelDialogGui
 * @brief   A window for one bar model: shows it in a bar-model view, solves
 *          it on the GUI thread ("Motor Hesapla"), and offers the display
 *          options (numbers, supports, the stiffness-matrix area).
 *
 * The view's property windows get the program's load-case list of the
 * last analysis, the list the solve uses; while there is none, the model's
 * own list, and without that an empty list: never none. The model is not
 * owned; the meshes taken from it are.
 */
#ifndef vkiCubukModelDialogGui_h
#define vkiCubukModelDialogGui_h

#include <QDialog>

#include <vector>

class QGraphicsPixmapItem;
class QGraphicsScene;
class vki3DTextMapper;
class vkiCubukModelTaban;
class vkiTaban;
class vkiYukCesiti;
class vtkActor;
class vtkPolyData;
class vtkPolyDataMapper;
class vtkRenderer;

namespace Ui
{
class vkiCubukModelDialogGui;
}

class vkiCubukModelDialogGui : public QDialog
{
  Q_OBJECT

public:
  explicit vkiCubukModelDialogGui(QWidget* parent = nullptr);
  ~vkiCubukModelDialogGui() override;

  /// Shows the model (not owned): its frame, numbers and supports. A model
  /// without nodes and bars is kept but shows nothing.
  void SetModel(vkiCubukModelTaban* model);
  vkiCubukModelTaban* GetModel() const { return this->Model; }

  vtkRenderer* GetRenderer() const { return this->Renderer; }
  vtkActor* GetModelActor() const { return this->ModelActor; }
  vtkActor* GetNumaraActor() const { return this->NumaraActor; }
  vtkActor* GetMesnetActor() const { return this->MesnetActor; }
  const std::vector<vkiTaban*>& GetSonucNesneleri() const { return this->SonucNesneleri; }
  /// The result of the last solve: 1, -1 (unstable, or no load cases), 0
  /// before one.
  int GetCozumSonucu() const { return this->CozumSonucu; }

private slots:
  void on_pushButton_clicked();
  void on_pushButton_2_clicked();
  void on_pushButton_3_clicked();
  void on_checkBox_clicked();
  void on_checkBox_2_clicked();
  void on_checkBox_3_clicked();

private:
  void ReleaseMeshes();
  /// The view's property windows get the current load-case list.
  void UpdateResultContext();
  void SetActorVisible(vtkActor* actor, bool visible);

  Ui::vkiCubukModelDialogGui* ui;
  vkiCubukModelTaban* Model = nullptr;
  vtkPolyData* ModelMesh = nullptr;
  vtkPolyData* NumaraMesh = nullptr;
  vtkPolyData* MesnetMesh = nullptr;
  vtkPolyDataMapper* ModelMapper = nullptr;
  vki3DTextMapper* NumaraMapper = nullptr;
  vtkPolyDataMapper* MesnetMapper = nullptr;
  vtkActor* ModelActor = nullptr;
  vtkActor* NumaraActor = nullptr;
  vtkActor* MesnetActor = nullptr;
  vtkRenderer* Renderer = nullptr;
  std::vector<vkiTaban*> SonucNesneleri;
  QGraphicsPixmapItem* Resim = nullptr;
  QGraphicsScene* Sahne = nullptr;
  int CozumSonucu = 0;
  /// The list the property windows get when there is no other.
  vkiYukCesiti* BosListe = nullptr;
};

#endif
