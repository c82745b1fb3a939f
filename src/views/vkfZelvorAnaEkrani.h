/**
 * @class   vkfZelvorAnaEkrani
 * @brief   The main 3D view: the plan outline and every scaffold element,
 *          right-click selection (several with Ctrl), the reference point
 *          on a facade of the outline, the right-click menus and the edit
 *          lock.
 *
 * The rules (what a click selects, which menu a selection gets) live in
 * AnaEkranKurallari; this class picks, paints, renders and shows menus.
 * The view listens to the program's facade collection: whenever facades or
 * a scaffold go, the selection is given back, and when the facades are
 * replaced the reference point goes with them. Everything runs on the GUI
 * thread.
 */
#ifndef vkfZelvorAnaEkrani_h
#define vkfZelvorAnaEkrani_h

#include "AnaEkranKurallari.h"

#include "scaffold/Zelvor/Cephe/vkiCepheIzleyicisi.h"

#include <QVTKOpenGLNativeWidget.h>

#include <array>
#include <functional>

class KesitKaydi;
class QAction;
class QMenu;
class QStatusBar;
class vkfCaptionWidget;
class vkfProcessHandler;
class vkfSpeedyPolyDataMapper;
class vkiElemanSahibi;
class vtkPolyData;
class vtkPolyDataMapper;
class vtkRenderer;
class vtkWorldPointPicker;

class vkfZelvorAnaEkrani
  : public QVTKOpenGLNativeWidget
  , private vkiCepheIzleyicisi
{
  Q_OBJECT

public:
  explicit vkfZelvorAnaEkrani(QWidget* parent = nullptr);
  ~vkfZelvorAnaEkrani() override;

  /// Gives the interactor the program's trackball style.
  void InstallInteractorStyle();
  void SetOutlineMapper(vtkPolyDataMapper* mapper) { this->OutlineMapper = mapper; }
  vtkPolyDataMapper* GetOutlineMapper() const { return this->OutlineMapper; }
  void SetSpeedyMapper(vkfSpeedyPolyDataMapper* mapper) { this->SpeedyMapper = mapper; }
  vkfSpeedyPolyDataMapper* GetSpeedyMapper() const { return this->SpeedyMapper; }
  void SetStatusBar(QStatusBar* bar) { this->StatusBar = bar; }
  QStatusBar* GetStatusBar() const { return this->StatusBar; }
  void SetProcessHandler(vkfProcessHandler* handler) { this->ProcessHandler = handler; }
  vkfProcessHandler* GetProcessHandler() const { return this->ProcessHandler; }
  /// Opens a help page by its file name ("4.html") for the dialogs the
  /// view opens, over the dialog that asks (which a failure is said
  /// over); none by default.
  using HelpOpener = std::function<void(QWidget* parent, const QString& page)>;
  void SetHelpOpener(HelpOpener opener) { this->Help = std::move(opener); }

  /// Whether a change that asks at most `added` drawing work more
  /// (elements joining the facades, an undo or redo) may be made, so that
  /// the project still saves and opens (DegerSinirlari::EnCokCizimIsi);
  /// otherwise warns and returns false.
  bool AllowsMoreWork(double added);

  /// Fits the first renderer's camera to what the scene shows: the
  /// visible props, leaving out a many-mesh mapper with no solid to draw
  /// (its placeholder bounds around the origin would pull the view off the
  /// outline). Renders nothing.
  void FitCameraToScene();

  /// The selection, in pick order.
  const ElemanSecimi& GetSelection() const { return this->Secim; }
  QVector<vkiElemanTaban*> GetSelectionOrder() const { return this->Secim.GetSelectionOrder(); }
  /// Gives every selected element its colour back and empties the selection.
  void ResetSelection() { this->Secim.Reset(); }
  void DeselectElement(vkiElemanTaban* e) { this->Secim.Deselect(e); }
  /// Adds an element to the selection as a Ctrl + right-click on it does.
  void SelectElement(vkiElemanTaban* e) { this->Secim.Select(e); }

  bool GetEditLock() const { return this->EditLock; }
  bool GetMarkerVisible() const { return this->MarkerVisible; }
  int GetReferenceCell() const { return this->ReferenceCell; }
  vkiZelvorCephe* GetReferenceFacade() const { return this->ReferenceFacade; }
  bool GetCaptionShown() const { return this->CaptionShown; }
  QString GetCaptionText() const { return this->CaptionText; }
  vkfCaptionWidget* GetCaptionWidget() const { return this->CaptionWidget; }
  QMenu* GetContextMenu() const { return this->ContextMenu; }
  QAction* GetAction(AnaEkranKomutu komut) const { return this->Actions[static_cast<int>(komut) - 1]; }

  /// Builds and shows the caption from its anchor, text and glyph scale.
  void PlaceReferenceCaption();
  /// Gives the reference facade its earlier outline colour and forgets it;
  /// the caption stays.
  void ClearReferencePoint();
  /// The outline quad under display position (x, y), -1 when none.
  int PickReferencePoint(double x, double y);
  /// Renders the view's render window.
  void RenderView();

  /// While it lives the view takes no paint: after a resize (the layout
  /// of a view shown for the first time) a paint renders the whole scene
  /// itself. The holder's render (RenderView) is then the one that draws
  /// the scene; gone, the hold asks for the paint that shows it.
  class TekCizim : public QObject
  {
  public:
    explicit TekCizim(vkfZelvorAnaEkrani& ekran);
    ~TekCizim() override;

  protected:
    bool eventFilter(QObject* hedef, QEvent* olay) override;

  private:
    vkfZelvorAnaEkrani& Ekran;
  };

  void SetCaptionAnchor(const double p[3]);
  void SetCaptionGlyphScale(double s) { this->CaptionGlyphScale = s; }
  void SetCaptionText(const QString& t) { this->CaptionText = t; }

signals:
  /// The facade commands changed the model.
  void AnaEkranDegisti();

public slots:
  /// Empties the selection and clears a shown reference point; no render.
  void SecimleriGeriAl();
  void KilitSetSlot(bool R) { this->EditLock = R; }
  void MarkerOnOffFunc(bool R);

private slots:
  void SecimiTemizleFunc();
  void ElleYukGirFunc() {}
  void MerdivenCevirFunc() {}
  // Element commands: each works on the selection, records its undo entry
  // and ends with the selection cleared, unless it says otherwise.
  void KolonEkleFunc();
  void ElemanlariSilFunc();
  void FlansEkleFunc();
  void IkiFlansSeciliFunc();
  void CokluFlansFunc();
  void AnkrajEkleFunc();
  void CokluAnkrajFunc();
  void ElemanEkle2Func();
  void ProfilDegistirFunc();
  void MafsalDegisimiFunc();
  void IkiYatayElemanSeciliFunc();
  void IkiDikeyYatayElemanSeciliFunc();
  void IkiKolonSeciliFunc();
  void KolonOrmeSeciliFunc();
  void OrmeKolonBirlesimiAyirFunc();
  void BilgileriGosterFunc();
  // Facade commands of the facade menu; the only ones that emit
  // AnaEkranDegisti.
  void CleanCepheFunc();
  void PutZelvorToCepheFunc();

protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

private:
  /// The right-click of contextMenuEvent: the selection with Ctrl as the
  /// event carries it, the reference point, the menu.
  void RightClick(QContextMenuEvent& event);
  /// Facades or a scaffold go: the selection is given back; the facades
  /// replaced, the reference point goes too (no render).
  void CepheDegisiyor(const CepheDegisimi& degisim) override;
  vtkRenderer* FirstRenderer() const;
  vtkPolyData* OutlinePolyData() const;
  void FillMenu(const MenuGirdileri& girdiler);
  /// Marks the facade of quad c as the reference point; false (nothing
  /// painted) when no facade runs along the quad.
  bool MarkReference(int c);
  /// Connects the element commands to their actions.
  void ConnectElementCommands();
  /// Connects an action to a command that records its edits in the undo
  /// history, inside RunCommand: when it throws, the entries it recorded
  /// are undone and dropped (no redo brings them back), the project is
  /// marked changed and the message says that it may be incomplete
  /// (ThrowIncomplete).
  void ConnectRecordedCommand(AnaEkranKomutu komut, void (vkfZelvorAnaEkrani::*uye)());
  /// Connects the facade commands to their actions.
  void ConnectFacadeCommands();
  /// New bounds of the element mapper, the whole scene in view, a render.
  void ShowWholeScene();
  /// The selected elements in selection order.
  QVector<vkiElemanTaban*> Selected() const { return this->Secim.GetSelectionOrder(); }
  void Warn(const QString& baslik, const QString& metin);
  void AddSolid(vkiElemanTaban* e);
  /// Shows a new element, adds it to the facade and records its addition.
  void AddNewElement(vkiElemanTaban* e, vkiElemanSahibi* sahip);
  /// A member of the record's section between two points, resting on the
  /// carriers of the two flanges, in the first flange's facade, recorded.
  void AddMemberBetween(KesitKaydi* kayit, vkiElemanTaban* f1, vkiElemanTaban* f2);
  /// An anchor from w to flange f's midpoint m, in facade c, recorded.
  void AddAnchor(const double w[3], vkiElemanTaban* f, const double m[3], double len, vkiElemanSahibi* c);
  /// Flushes the added solids, clears the selection and renders.
  void FinishAdding();
  /// Whether a and b have one owner facade; warns when not.
  bool OnOneFacade(vkiElemanTaban* a, vkiElemanTaban* b);
  /// Hides the reference caption.
  void HideCaption();

  std::array<double, 3> CaptionAnchor{ { 0.0, 0.0, 0.0 } };
  double CaptionGlyphScale = 1.0;
  QString CaptionText;
  bool CaptionShown = false;
  bool EditLock = false;
  bool MarkerVisible = true;
  vtkPolyDataMapper* OutlineMapper = nullptr;
  vkfSpeedyPolyDataMapper* SpeedyMapper = nullptr;
  vkfProcessHandler* ProcessHandler = nullptr;
  vtkWorldPointPicker* Picker = nullptr;
  vkfCaptionWidget* CaptionWidget = nullptr;
  QStatusBar* StatusBar = nullptr;
  QMenu* ContextMenu = nullptr;
  std::array<QAction*, AnaEkranKomutSayisi> Actions{};
  int ReferenceCell = -1;
  ElemanSecimi Secim;
  vkiZelvorCephe* ReferenceFacade = nullptr;
  std::array<double, 3> ReferenceOldColor{ { 0.0, 0.0, 0.0 } };
  /// Flanges waiting for an anchor in a fixed plan direction (degrees).
  QVector<vkiElemanTaban*> PendingAnchorFlanges;
  double PendingAnchorAngle = 0.0;
  HelpOpener Help;
};

#endif
