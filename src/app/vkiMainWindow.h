/**
 * @class   vkiMainWindow
 * @brief   The program's main window: menus, actions, tool bar, status bar,
 *          the main 3D view and the bar-model view side by side, the result
 *          dock; it owns the scene both views draw and the undo history.
 *
 * After construction the window is in edit mode without a project: only
 * the file actions, the "&Hakkında" menu and the tool bar's new and open
 * actions can be used; both views and the dock are hidden.
 *
 * The undo history is the current document's. The window listens to the
 * document's facade collection: when the facades are replaced, or the
 * scaffold of a facade it holds results of goes, it forgets those results
 * (leaving result mode), and after a replacement every new facade is to be
 * analysed.
 */
#ifndef vkiMainWindow_h
#define vkiMainWindow_h

#include "DosyaIzi.h"

#include "scaffold/Proje/vkiZelvorProjesi.h"
#include "scaffold/Zelvor/Cephe/vkiCepheIzleyicisi.h"

#include <QMainWindow>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

namespace Ui
{
class vkiMainWindow;
}
class AcilisIlerlemesi;
class AcilisOncesi;
struct AcilisSahnesi;
class QAction;
class QCloseEvent;
class SonucPaneli;
class vkiCephelerAyari;
class vkfLineMapper;
class vkfProcessDialog;
class vkfProcessHandler;
class vkfSpeedyPolyDataMapper;
class vkiZelvorCephe;
class vkiZelvorCepheler;
class vtkActor;
class vtkOrientationMarkerWidget;
class vtkPolyData;
class vtkPolyDataMapper;
class vtkRenderWindowInteractor;
class vtkRenderer;

class vkiMainWindow
  : public QMainWindow
  , private vkiCepheIzleyicisi
  , private vkiBelgeIzleyicisi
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
  vtkActor* GetGridActor() const { return this->GridActor; }
  // The bar-model scene, the result panel's.
  SonucPaneli& GetPanel() const { return *this->Panel; }
  vtkRenderer* GetCubukRenderer() const;
  vtkPolyDataMapper* GetCubukMapper() const;
  vtkActor* GetCubukActor() const;
  vtkActor* GetNumaraActor() const;
  vtkActor* GetMesnetActor() const;
  vtkActor* GetMafsalActor() const;
  vtkActor* GetDiyagramActor() const;
  vtkActor* GetYukActor() const;
  vtkOrientationMarkerWidget* GetAnaEksenWidget() const { return this->AnaEksenWidget; }
  vtkOrientationMarkerWidget* GetCubukEksenWidget() const { return this->CubukEksenWidget; }

  // --- Analysis and results (vkiMainWindowAnaliz, vkiMainWindowSonuclar) ---
  std::vector<vkiZelvorCephe*>& GetAnalizEdilecekCepheler() { return this->AnalizEdilecekCepheler; }
  const std::vector<vkiZelvorCephe*>& GetAnalizEdilenCepheler() const;
  vkiZelvorCephe* GetGosterilenCephe() const;
  bool GetSonuclarHazir() const;
  int GetAnalizSonucu() const;
  double GetDeplasmanOlcekTabani() const;
  int GetDeplasmanOlcekAdimi() const;
  /// The scale the displaced shape is drawn at for the current base and step.
  double GetDeplasmanOlcegi() const;
  vtkPolyData* GetDiyagramPolyData() const;
  vtkPolyData* GetYukPolyData() const;
  /// Runs a job behind the progress dialog (on a worker of the global
  /// pool, the GUI thread in the dialog's modal loop) and returns when it
  /// has ended. Refused (false, nothing runs) while another job runs; a job
  /// that throws is reported ("Hata!") and gives false.
  bool RunJob(vkfProcessDialog* dialog, std::function<void()> job);
  bool IsJobRunning() const { return this->IslemSuruyor; }
  /// Forgets the results: the panel forgets them (the shown facade, the
  /// analysed facades, the facade choice, its meshes; every switch off),
  /// the window leaves result mode and gYukCesitleri goes. Reads no
  /// facade, so it may run after the facades are gone.
  void ForgetResults();

  // --- Design run (vkiMainWindowDizayn.cxx) ---
  /// In result mode: every analysed facade's design step on a worker behind
  /// the progress dialog, then each entry of the facade choice marked by its
  /// facade's design state, the bar-model view redrawn and the stress legend
  /// shown. Outside result mode nothing happens. No command starts it.
  virtual void RunDizayn();

public slots:
  void AnalizFunc();
  void BastanAnalizFunc();
  void KilidiAcFunc();
  void AnalizEdilecekCephelerFunc();

public:
  // --- Project commands and the window title (vkiMainWindowProje.cxx) ---
  /// The project file; empty until a project is made or opened.
  const QString& GetProjectFile() const { return this->ProjeDosyasi; }
  /// The facades an analysis takes, in order.
  const std::vector<vkiZelvorCephe*>& GetFacadesToAnalyse() const { return this->AnalizEdilecekCepheler; }
  /// Whether the project has changes its file does not hold: the
  /// document's revision differs from the one last written to or read from
  /// the project file (at construction: the one the document had).
  bool HasUnsavedChanges() const;
  /// The mark follows the document's revision; no command calls this.
  /// 'c' tells whether the mark is there (HasUnsavedChanges) and changes
  /// nothing; '*' moves the document's revision, ' ' takes the current
  /// revision for the one in the file (both true).
  bool SetTitleMark(char c);
  /// "<file name> - <folder> - <program title>", with "*" in front while
  /// there are unsaved changes.
  void UpdateWindowTitle();
  /// With unsaved changes, or when the project's file went since this
  /// window wrote or read it, asks "Çıkış Onayı!" with the text, which asks
  /// about unsaved changes (after a paragraph that says the file is gone and
  /// where it was; gone with no change, the paragraph and a question whether
  /// to close the project unsaved instead of the text): Save All (true only
  /// when the save succeeded), Discard (true) or Cancel (false), Cancel the
  /// default and Escape's answer. Otherwise true at once.
  bool ConfirmDiscardChanges(const QString& text);
  /// After the facades were made or read: the outline, the project
  /// actions, the elements' solids, the camera and a render.
  void RefreshProjectView();
  /// Hands a facade layout dialog the grid mapper, the help pages and the
  /// reference-drawing reader.
  void PrepareFacadeLayoutDialog(vkiCephelerAyari& dialog) const;
  /// The last resort's copy of the project in memory, written beside the
  /// project file under a new name (RecoveryCopyPath) once the selection
  /// has its colours back, or in the program's data folder when the
  /// project's folder cannot take it; the project file is never touched.
  /// Returns the path written; empty, with error empty, when no project is
  /// open, or with the reason when it could not be written.
  QString WriteRecoveryCopy(QString* error);

public slots:
  void YeniProjeFunc();
  void ProjeAcFunc();
  /// Writes the project when it has a file and unsaved changes, or when its
  /// file went since this window wrote or read it (after clearing the
  /// selection and the undo history). A file another program changed since
  /// is replaced only after "Projeyi Kaydet" is answered "Evet". True when
  /// nothing needed writing or the write succeeded; false after "Hayır" or a
  /// failure, which is shown under "Dosya Hatasi".
  bool ProjeKayitFunc();
  void ProjeFarkliKayitFunc();
  /// After the unsaved-changes question: writes the settings store and
  /// leaves the event loop with code 0.
  void CikisFunc();

protected:
  void closeEvent(QCloseEvent* event) override;

private:
  /// Connects the project actions and the change signals.
  void ConnectProjectCommands();
  /// The main view shown, and the actions and menus that need a project
  /// enabled as the mode allows (ApplyModeActions).
  void EnableProjectActions();
  /// The main view enabled and shown, laid out at once.
  void ShowView();
  /// What the window shows a project with, for AcilisOncesi.
  AcilisSahnesi Sahne();
  /// RefreshProjectView's part after the outline: the project's actions
  /// (EnableProjectActions), the elements' solids, the camera and one
  /// render. With the progress of an open, the picture's stage, the view
  /// shown alone: the dialog foretold by `elemanIsi` units of the
  /// elements' drawn work with the outline's and the grid's (IlkResimIsi.h);
  /// false when it was stopped, before or inside the render.
  bool ShowScene(AcilisIlerlemesi* ilerleme, double elemanIsi = 0);
  /// The first picture of an open (AcilisIlerlemesi::SetResimCizici): the
  /// project read drawn in the current one's place, the elements' drawn
  /// work as the open counted it, its grid given by `izgara`, before the
  /// exchange. False when the picture was stopped; `once`, taken before,
  /// gives the window back.
  bool DrawReadProject(vkiZelvorProjesi& okunan, double cizimIsi, const std::function<void()>& izgara,
    AcilisIlerlemesi& ilerleme, AcilisOncesi& once);
  /// Clears the selection and the history, writes the project to path;
  /// the revision written counts as saved only when the file was written.
  bool WriteProject(const QString& path);
  /// The document's revision moved: the title shows the mark or not, and
  /// the facade choice names the facades as they are called now.
  void BelgeDegisti() override;
  /// The title: "*" before PencereBasligi while there are unsaved changes.
  void ShowTitleMark();
  /// Names the facade choice's entries after the analysed facades as they
  /// are called now (a facade may be renamed while its results stand); an
  /// entry marked by a design run, or every entry with `isaretle`, shows
  /// its facade's design state.
  void NameFacadeChoices(bool isaretle);
  /// A project file chosen in a file dialog; empty when cancelled.
  QString ChooseProjectFile(const QString& caption, bool save);
  // --- end of project commands ---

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

  // Result panel (vkiMainWindowSonuclar).
  void on_CephelerCBox_currentIndexChanged(int k);
  void on_NumaralandirmaCBox_toggled(bool R);
  void on_MesnetGosterCBox_toggled(bool R);
  void on_MafsalGosterCBox_toggled(bool R);
  void on_KameralariBaglaCBox_toggled(bool R);
  void on_ReaksiyonDiagramGBox_clicked(bool R);
  void on_YukCesitiReaksiyon_currentIndexChanged(int k);
  void on_ReaksiyonTipiCBox_currentTextChanged(const QString& tip);
  void on_CarpanSpinBox_valueChanged(double d);
  void on_YukGbox_clicked(bool R);
  void on_YukTipleriComBox_currentIndexChanged(int k);
  void on_CarpanSpinBoxY_valueChanged(double d);
  void on_DeplasmanGBox_toggled(bool R);
  void on_DeplasmanYTipiComBox_currentTextChanged(const QString& ad);
  void on_OlcekArtiButton_clicked();
  void on_OlcekEksiButton_clicked();

  // Settings, view and help commands (vkiMainWindowAyarlar.cxx).
  void ProjeAyarlariFunc();
  void CepheAyarlariFunc();
  void ModulAyarlariFunc();
  void KesitAyarlariFunc();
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

  // Analysis run; the result runs are the panel's.
  virtual void ShowResultPanel();
  virtual void UnlockModel();
  virtual void FillLoadTypeCombos();
  /// Deletes every load combination and empties the list.
  virtual void ClearKombinler();
  /// The design run's worker: the bar's range is (0, parts + 1), a facade
  /// of p > 1 parts counting p + 1, then it counts the facades done.
  virtual void DizaynThreadFunc(const vkfProcessDialog* dialog);

private:
  /// The facades were replaced, or a scaffold goes: the results it named
  /// are forgotten; after a replacement the facades to analyse are the new
  /// ones.
  void CepheDegisiyor(const CepheDegisimi& degisim) override;
  /// The actions, menus, dock, views and locks of the mode the results are
  /// in; leaving result mode also switches the panel's symbols, camera
  /// link and displaced shape off.
  void ApplyResultMode();
  /// The actions, menus and locks of that mode alone.
  void ApplyModeActions();
  /// Makes and wires the VTK objects both views draw.
  void BuildScene();
  /// Makes an axes marker in the lower right corner of a view.
  static vtkOrientationMarkerWidget* MakeAxesMarker(vtkRenderWindowInteractor* interactor);
  /// Shows the theme the settings store holds ("Black" dark, anything
  /// else light) and checks its action; writes nothing.
  void ApplyThemeFromSettings();
  /// Connects the settings, view and help actions to their commands.
  void ConnectSettingsCommands();
  /// Every facade's design is out of date (the results still hold).
  void MarkDesignsOutOfDate();
  /// Every facade is marked changed: the next analysis computes it again.
  void MarkFacadesChanged();
  /// The theme actions: the theme, then the settings written out, with a
  /// word when the store cannot keep them (TellSettingsNotKept).
  void BeyazTemaSecildi(bool R);
  void SiyahTemaSecildi(bool R);
  /// The theme of the action `secilen` checked (R) or unchecked, shown:
  /// false when it was the only one checked, which stays checked and
  /// shown, else true. Writes no setting.
  bool ShowTheme(bool R, QAction* secilen, QAction* diger, const QPalette& palet, const QString& stil);

  QString ProjeDosyasi;
  QString PencereBasligi;
  /// The document's revision last written to or read from ProjeDosyasi.
  unsigned long long KayitliRevizyon = 0;
  /// ProjeDosyasi as this window last wrote or read it (as it was when the
  /// read began; at a new project: as it was when chosen).
  DosyaIzi ProjeIzi;
  /// While "Proje Aç" reads and exchanges the documents: the title waits.
  bool AcilisSuruyor = false;
  vtkPolyDataMapper* PlanMapper = nullptr;
  vkfSpeedyPolyDataMapper* ElemanMapper = nullptr;
  vtkActor* PlanActor = nullptr;
  vtkActor* ElemanActor = nullptr;
  vtkRenderer* AnaRenderer = nullptr;
  vtkOrientationMarkerWidget* AnaEksenWidget = nullptr;
  vtkOrientationMarkerWidget* CubukEksenWidget = nullptr;
  /// The result panel: the result state and the bar-model scene.
  std::unique_ptr<SonucPaneli> Panel;
  vkiZelvorCepheler* Cepheler = nullptr;
  vkfProcessHandler* ProcessHandler = nullptr;
  vkfLineMapper* GridMapper = nullptr;
  vtkActor* GridActor = nullptr;
  std::vector<vkiZelvorCephe*> AnalizEdilecekCepheler;
  // Analysis and results.
  /// The progress dialog of the running analysis.
  vkfProcessDialog* IslemDialog = nullptr;
  bool IslemSuruyor = false;
  Ui::vkiMainWindow* ui = nullptr;
};

#endif
