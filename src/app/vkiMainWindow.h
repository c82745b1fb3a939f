/**
 * @class   vkiMainWindow
 * @brief   The program's main window: menus, actions, tool bar, status bar,
 *          the main 3D view and the bar-model view side by side, the result
 *          dock; it owns the scene both views draw and the undo history.
 *
 * After construction the window is in edit mode without a project: only
 * the file actions, the "&Hakkında" menu and the tool bar's new and open
 * actions can be used; both views and the dock are hidden.
 */
#ifndef vkiMainWindow_h
#define vkiMainWindow_h

#include <QMainWindow>
#include <QString>

#include <vector>

namespace Ui
{
class vkiMainWindow;
}
class QAction;
class vkfLineMapper;
class vkfProcessHandler;
class vkfSpeedyPolyDataMapper;
class vkiZelvorCephe;
class vkiZelvorCepheler;
class vtkActor;
class vtkCamera;
class vtkEventQtSlotConnect;
class vtkOrientationMarkerWidget;
class vtkPolyData;
class vtkPolyDataMapper;
class vtkRenderWindowInteractor;
class vtkRenderer;

class vkiMainWindow : public QMainWindow
{
  Q_OBJECT

public:
  explicit vkiMainWindow(QWidget* parent = nullptr);
  ~vkiMainWindow() override;

  Ui::vkiMainWindow* GetUi() const { return this->ui; }
  vkfProcessHandler* GetProcessHandler() const { return this->ProcessHandler; }

  // The scene of the two views.
  vtkPolyDataMapper* GetPlanMapper() const { return this->PlanMapper; }
  vtkActor* GetPlanActor() const { return this->PlanActor; }
  vkfSpeedyPolyDataMapper* GetElemanMapper() const { return this->ElemanMapper; }
  vtkActor* GetElemanActor() const { return this->ElemanActor; }
  vtkRenderer* GetAnaRenderer() const { return this->AnaRenderer; }
  vtkRenderer* GetCubukRenderer() const { return this->CubukRenderer; }
  vtkPolyDataMapper* GetCubukMapper() const { return this->CubukMapper; }
  vtkActor* GetCubukActor() const { return this->CubukActor; }
  vtkActor* GetNumaraActor() const { return this->NumaraActor; }
  vtkActor* GetMesnetActor() const { return this->MesnetActor; }
  vtkActor* GetMafsalActor() const { return this->MafsalActor; }
  vtkActor* GetDiyagramActor() const { return this->DiyagramActor; }
  vtkActor* GetYukActor() const { return this->YukActor; }
  vtkActor* GetGridActor() const { return this->GridActor; }
  vtkOrientationMarkerWidget* GetAnaEksenWidget() const { return this->AnaEksenWidget; }
  vtkOrientationMarkerWidget* GetCubukEksenWidget() const { return this->CubukEksenWidget; }

signals:
  void WindowsWasShown();

private slots:
  void IleriAlFunc(bool R);
  void GeriAlFunc(bool R);
  void IleriAlFunc();
  void GeriAlFunc();
  void BeyazTemaFunc(bool R);
  void SiyahTemaFunc(bool R);
  void ProgramBilgileriFunc();

  // Settings, view and help commands (vkiMainWindowAyarlar.cxx).
  void KombineAyarlariFunc();
  void YonetmelikAyarlariFunc();
  void UygulamaPencereFunc(bool R);
  void BarPencereFunc(bool R);
  void BarMenuFunc(bool R);
  void KoordinatGostericiFunc(bool R);
  void MarkerAcFunc(bool R);
  void YardimFunc();

protected:
  void showEvent(QShowEvent* event) override;

private:
  /// Makes and wires the VTK objects both views draw.
  void BuildScene();
  /// Makes an axes marker in the lower right corner of a view.
  static vtkOrientationMarkerWidget* MakeAxesMarker(vtkRenderWindowInteractor* interactor);
  void ApplyThemeFromSettings();
  /// Connects the settings, view and help actions to their commands.
  void ConnectSettingsCommands();
  /// Every facade's design is out of date (the results still hold).
  void MarkDesignsOutOfDate();
  /// The theme command for the action `secilen` checked (R) or unchecked.
  void SelectTheme(bool R, QAction* secilen, QAction* diger, const QPalette& palet, const QString& stil,
    const QString& ad);

  bool SonuclarHazir = false;
  QString ProjeDosyasi;
  QString PencereBasligi;
  double DeplasmanOlcekTabani = 0.0;
  int DeplasmanOlcekAdimi = 0;
  int AnalizSonucu = 0;
  vtkPolyDataMapper* PlanMapper = nullptr;
  vkfSpeedyPolyDataMapper* ElemanMapper = nullptr;
  vtkActor* PlanActor = nullptr;
  vtkActor* ElemanActor = nullptr;
  vtkRenderer* AnaRenderer = nullptr;
  vtkOrientationMarkerWidget* AnaEksenWidget = nullptr;
  vtkOrientationMarkerWidget* CubukEksenWidget = nullptr;
  vtkEventQtSlotConnect* KameraBaglantisi = nullptr;
  vtkCamera* CubukKamerasi = nullptr;
  vtkPolyDataMapper* CubukMapper = nullptr;
  vtkPolyDataMapper* NumaraMapper = nullptr;
  vtkPolyDataMapper* MesnetMapper = nullptr;
  vtkPolyDataMapper* MafsalMapper = nullptr;
  vtkActor* CubukActor = nullptr;
  vtkActor* NumaraActor = nullptr;
  vtkActor* MesnetActor = nullptr;
  vtkActor* MafsalActor = nullptr;
  vtkRenderer* CubukRenderer = nullptr;
  vtkPolyData* DiyagramPolyData = nullptr;
  vtkPolyDataMapper* DiyagramMapper = nullptr;
  vtkActor* DiyagramActor = nullptr;
  vtkPolyData* YukPolyData = nullptr;
  vtkPolyDataMapper* YukMapper = nullptr;
  vtkActor* YukActor = nullptr;
  vkiZelvorCepheler* Cepheler = nullptr;
  vkiZelvorCephe* GosterilenCephe = nullptr;
  vkfProcessHandler* ProcessHandler = nullptr;
  vkfLineMapper* GridMapper = nullptr;
  vtkActor* GridActor = nullptr;
  std::vector<vkiZelvorCephe*> AnalizEdilecekCepheler;
  std::vector<vkiZelvorCephe*> AnalizEdilenCepheler;
  Ui::vkiMainWindow* ui = nullptr;
};

#endif
