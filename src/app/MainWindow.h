/**
 * @class   MainWindow
 * @brief   A second, simpler main window: a 3D view of the facades and a
 *          row of buttons for the module designer, the section library (as
 *          a dialog and as text), the project values, the load combinations, the bar-model
 *          window, project open and save, and undo and redo.
 *
 * The window draws the program's facade collection with its own element
 * mapper while it lives and gives the collection and the document's undo
 * history their earlier mapper back when it goes. Its dialogs are local to
 * the slot that opens them.
 */
#ifndef MainWindow_h
#define MainWindow_h

#include <QMainWindow>
#include <QVector>

class KesitKaydi;
class vkfProcessHandler;
class vkfSpeedyPolyDataMapper;
class vkfZelvorAnaEkrani;
class vtkActor;
class vtkPolyDataMapper;
class vtkRenderer;

namespace Ui
{
class MainWindow;
}

class MainWindow : public QMainWindow
{
  Q_OBJECT

public:
  explicit MainWindow(QWidget* parent = nullptr);
  ~MainWindow() override;

  /// The outline of the facade collection becomes the outline mapper's
  /// input; the camera is reset to it and the view renders.
  void RefreshFacadeOutline();
  /// Builds a bar model of every element the view draws and shows it in the
  /// bar-model window, then replaces the load combinations by the defaults
  /// of the load cases; only warns while no analysis has made load cases.
  void ShowBarModelDialog();

  /// The section library as text: every entry with its use count, name and
  /// reference count, then the module's flange entry.
  static QString KesitBilgiMetni(const QVector<KesitKaydi*>& kesitler, const KesitKaydi* flans);

  vkfZelvorAnaEkrani* GetView() const;
  vkfProcessHandler* GetProcessHandler() const { return this->Islemler; }
  vkfSpeedyPolyDataMapper* GetElemanMapper() const { return this->ElemanMapper; }
  vtkPolyDataMapper* GetPlanMapper() const { return this->PlanMapper; }
  vtkRenderer* GetRenderer() const { return this->Renderer; }

private slots:
  void on_pushButton_clicked();
  void on_pushButton_2_clicked();
  void on_pushButton_3_clicked();
  void on_pushButton_4_clicked();
  void on_pushButton_5_clicked();
  void on_pushButton_11_clicked();
  void GeriAlButton(bool R);
  void IleriAlButton(bool R);
  void on_GeriAl_clicked();
  void on_IleriAl_clicked();
  void on_pushButton_12_clicked();
  void on_pushButton_13_clicked();
  void on_pushButton_14_clicked();

private:
  /// Clears the selection and the history before the project is written.
  void ForgetEdits();
  void Render();

  Ui::MainWindow* ui;
  vkfSpeedyPolyDataMapper* ElemanMapper = nullptr;
  vtkPolyDataMapper* PlanMapper = nullptr;
  vtkActor* ElemanActor = nullptr;
  vtkActor* PlanActor = nullptr;
  vtkRenderer* Renderer = nullptr;
  vkfProcessHandler* Islemler = nullptr; ///< the document's
  vkfSpeedyPolyDataMapper* OncekiCepheMapper = nullptr;
  vkfSpeedyPolyDataMapper* OncekiGecmisMapper = nullptr;
};

#endif
