/**
 * @class   SonucPaneli
 * @brief   The main window's result panel: the result state, the bar-model
 *          scene the bar-model view draws (the facade on show, its symbols,
 *          the internal-force and load diagrams), the displaced shape, the
 *          camera link, the drawing of the bar-model view, and the one reset
 *          of all of them.
 *
 * The main window owns the panel and asks it; the panel's widgets are the
 * window's form (the dock's boxes, the bar-model view), whose slots the
 * window hands on. Every result run computes into new objects on a worker
 * behind the progress dialog (the window's job runner); what is shown is
 * swapped on the GUI thread after it. Nothing here reads a facade once the
 * results are forgotten, so forgetting is safe after the facades are gone.
 * GUI thread only.
 */
#ifndef SonucPaneli_h
#define SonucPaneli_h

#include "SonucDurumu.h"

#include <QObject>

#include <vtkSmartPointer.h>

#include <functional>

namespace Ui
{
class vkiMainWindow;
}
class QGroupBox;
class QString;
class QWidget;
class vkfProcessDialog;
class vki3DTextMapper;
class vtkActor;
class vtkCamera;
class vtkEventQtSlotConnect;
class vtkPolyData;
class vtkPolyDataMapper;
class vtkRenderer;

class SonucPaneli : public QObject
{
  Q_OBJECT

public:
  /// Runs a job behind a progress dialog; false when it did not run or failed.
  using IsCalistirici = std::function<bool(vkfProcessDialog* dialog, std::function<void()> job)>;

  /// Builds the bar-model scene into the form's bar-model view; the camera
  /// link shares the main view's renderer. Dialogs get the window as parent.
  SonucPaneli(Ui::vkiMainWindow* ui, vtkRenderer* anaRenderer, QWidget* pencere, IsCalistirici calistir);
  /// Unlinks the cameras and releases the scene.
  ~SonucPaneli() override;
  SonucPaneli(const SonucPaneli&) = delete;
  SonucPaneli& operator=(const SonucPaneli&) = delete;

  SonucDurumu& GetDurum() { return this->Durum; }
  const SonucDurumu& GetDurum() const { return this->Durum; }
  /// 1 when the last analysis solved every facade it started, -1 otherwise.
  int GetAnalizSonucu() const { return this->AnalizSonucu; }
  void SetAnalizSonucu(int sonuc) { this->AnalizSonucu = sonuc; }

  // --- The scene ---------------------------------------------------------------
  vtkRenderer* GetCubukRenderer() const { return this->CubukRenderer; }
  vtkPolyDataMapper* GetCubukMapper() const { return this->CubukMapper; }
  vtkActor* GetCubukActor() const { return this->CubukActor; }
  vtkActor* GetNumaraActor() const { return this->NumaraActor; }
  vtkActor* GetMesnetActor() const { return this->MesnetActor; }
  vtkActor* GetMafsalActor() const { return this->MafsalActor; }
  vtkActor* GetDiyagramActor() const { return this->DiyagramActor; }
  vtkActor* GetYukActor() const { return this->YukActor; }
  vtkPolyData* GetDiyagramPolyData() const { return this->DiyagramPolyData; }
  vtkPolyData* GetYukPolyData() const { return this->YukPolyData; }
  double GetDeplasmanOlcekTabani() const { return this->DeplasmanOlcekTabani; }
  int GetDeplasmanOlcekAdimi() const { return this->DeplasmanOlcekAdimi; }
  /// The scale the displaced shape is drawn at for the current base and step.
  double GetDeplasmanOlcegi() const;

  // --- Mode and reset ----------------------------------------------------------
  /// The dock and the bar-model view for the window's mode: shown in result
  /// mode; hidden otherwise, with the switches leaving result mode turns off
  /// (camera link, numbers, supports, displaced shape) and the stress legend.
  void ApplyMode(bool sonucModu);
  /// What the one reset switches off: on leaving result mode the camera
  /// link, the numbers, the supports and the displaced shape; all of it,
  /// the hinges and both diagrams too.
  enum class Kapsam
  {
    KilitAcilinca,
    Tumu
  };
  /// Switches the panel off to the extent, drawing the bar-model view once.
  void Reset(Kapsam kapsam);
  /// Forgets the results: the facades named, the view's result objects, the
  /// facade choice and the load-case boxes, the meshes on show; every switch
  /// goes off (the dock hidden first when it was shown). Reads no facade.
  void Forget();

  // --- What the panel's widgets do (the window's named slots hand on) ---------
  void FacadeChosen(int k);
  void NumbersToggled(bool R);
  void SupportsToggled(bool R);
  void HingesToggled(bool R);
  void ForceDiagramClicked(bool R);
  void ForceCaseChosen(int k);
  void ForceComponentChosen(const QString& tip);
  void ForceFactorChanged();
  void LoadDiagramClicked(bool R);
  void LoadCaseChosen(int k);
  void LoadFactorChanged();
  void DisplacedShapeToggled(bool R);
  void DisplacementCaseChosen(const QString& ad);
  void ScaleStep(int adim);

  // --- Runs ----------------------------------------------------------------------
  void RunDeplasman();
  void RunReaksiyonDiagram();
  void RunYukDiagram();
  /// Links the bar-model view's camera to the main view's (true) or gives
  /// it its own back.
  void KameralariBagla(bool R);
  /// Renders the bar-model view; inside RenderBarViewOnce, once at its end.
  void RenderBarView();
  /// Runs f with the renders of the bar-model view it asks for made once,
  /// after it: a handler that switches several things off draws once.
  void RenderBarViewOnce(const std::function<void()>& f);

public slots:
  /// The shared camera moved: renders the view that is not being worked in.
  void CameraHandleDisconnect();

private:
  void BuildScene(vtkRenderer* anaRenderer);
  /// The diagram and symbol switches back to off, as after a facade choice.
  void ClearDiagrams();
  /// One diagram shown or hidden (R), the other one's box and actor off.
  void ShowOneDiagram(QGroupBox* digeri, vtkActor* digerAktor, vtkActor* aktor, bool R);
  /// The k-th analysed facade on show, with the panel's runs switched off.
  void ShowFacadeResults(int k);
  /// Shows the shown facade's undisplaced frame and drops the displaced copy.
  void ShowUndisplacedShape();
  /// A result run behind a progress dialog with a busy bar; false when it
  /// did not run or failed.
  bool RunResultJob(const QString& baslik, const QString& grupBasligi, const QString& metin, std::function<void()> job);
  /// A diagram built on the worker and shown in place of the diagram in
  /// output afterwards.
  void RunDiagram(vtkPolyData* output, std::function<vtkSmartPointer<vtkPolyData>()> build);

  Ui::vkiMainWindow* ui;
  QWidget* Pencere;
  IsCalistirici Calistir;
  SonucDurumu Durum;
  int AnalizSonucu = 0;

  vtkRenderer* AnaRenderer = nullptr; ///< the main view's, not owned
  vtkRenderer* CubukRenderer = nullptr;
  vtkPolyDataMapper* CubukMapper = nullptr;
  vki3DTextMapper* NumaraMapper = nullptr;
  vtkPolyDataMapper* MesnetMapper = nullptr;
  vtkPolyDataMapper* MafsalMapper = nullptr;
  vtkActor* CubukActor = nullptr;
  vtkActor* NumaraActor = nullptr;
  vtkActor* MesnetActor = nullptr;
  vtkActor* MafsalActor = nullptr;
  vtkPolyData* DiyagramPolyData = nullptr;
  vtkPolyDataMapper* DiyagramMapper = nullptr;
  vtkActor* DiyagramActor = nullptr;
  vtkPolyData* YukPolyData = nullptr;
  vtkPolyDataMapper* YukMapper = nullptr;
  vtkActor* YukActor = nullptr;

  /// The displaced shape on show (a displaced copy of the shown facade's
  /// frame), or null while the frame is shown undisplaced.
  vtkPolyData* DeplasmanPolyData = nullptr;
  double DeplasmanOlcekTabani = 1.0;
  int DeplasmanOlcekAdimi = 1;

  vtkEventQtSlotConnect* KameraBaglantisi = nullptr;
  vtkCamera* CubukKamerasi = nullptr; ///< the bar view's own, while linked
  int BarCizimErtelemesi = 0;
  bool BarCizimiBekliyor = false;
  /// A facade was shown while the bar-model view was hidden: its camera is
  /// fitted when the view is first drawn, at the size the panel gives it.
  bool BarKamerasiOturtulacak = false;
  unsigned long BarKamerasiGozcusu = 0; ///< the render window's observer that fits it
};

#endif
