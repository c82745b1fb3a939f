/*
 * Shows the scaffold in a VTK view and turns right-clicks into selection changes, a marked
 * reference facade, and context menus built from one fixed set of actions. Each right-click first
 * clears any earlier reference mark. ApplyRightClick then chooses between stopping, picking a
 * reference facade, a single-element menu and a multi-selection menu. ReferenceCell,
 * ReferenceFacade and ReferenceOldColor are set together in MarkReference and undone together in
 * ClearReferencePoint, which is called only while ReferenceCell is not -1. PlaceReferenceCaption
 * rebuilds the caption at the reference whenever it is shown or the view resizes.
 */
#include "vkfZelvorAnaEkrani.h"

#include "KomutSiniri.h"
#include "ReferansSecimi.h"

#include "scaffold/Eleman/vkiElemanTaban.h"
#include "scaffold/Zelvor/Cephe/vkiZelvorCephe.h"
#include "scaffold/Zelvor/Cephe/vkiZelvorCepheler.h"
#include "scaffold/Zelvor/Modul/VarsayilanKatalog.h"
#include "toolkit/Core/Interaction/vkfCaptionActor2D.h"
#include "toolkit/Core/Interaction/vkfCaptionWidget.h"
#include "toolkit/Core/Interaction/vkfVtkInteractor.h"
#include "toolkit/Core/Vtk/vkfFrameMemory.h"
#include "toolkit/Core/Vtk/vkfSpeedyPolyData.h"
#include "toolkit/Core/Vtk/vkfSpeedyPolyDataMapper.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QEvent>
#include <QMenu>
#include <QMessageBox>

#include <vtkCaptionRepresentation.h>
#include <vtkCellData.h>
#include <vtkGenericOpenGLRenderWindow.h>
#include <vtkHandleWidget.h>
#include <vtkPolyData.h>
#include <vtkPolyDataMapper.h>
#include <vtkProperty2D.h>
#include <vtkRenderWindowInteractor.h>
#include <vtkRenderer.h>
#include <vtkRendererCollection.h>
#include <vtkTextActor.h>
#include <vtkTextProperty.h>
#include <vtkUnsignedCharArray.h>
#include <vtkWorldPointPicker.h>

vkfZelvorAnaEkrani::vkfZelvorAnaEkrani(QWidget* parent)
  : QVTKOpenGLNativeWidget(parent)
{
  // Paired with ReleaseGlobalProjectDefaults in the destructor.
  InitGlobalProjectDefaults();
  // Without a graphics card every frame of the whole scaffold allocates and
  // frees tens of megabytes; kept, the next frame need not fault them in.
  vkfFrameMemory::KeepBetweenFrames();
  vtkNew<vtkGenericOpenGLRenderWindow> pencere;
  this->setRenderWindow(pencere);
  // Nothing in the view changes under the pointer: without hover events,
  // a pointer crossing it (as when a dialog over it closes) repaints nothing.
  this->setAttribute(Qt::WA_Hover, false);
  // Picker and CaptionWidget are made with New and released with Delete in the destructor. The
  // caption widget takes the interactor of the render window set just above.
  this->Picker = vtkWorldPointPicker::New();
  this->CaptionWidget = vkfCaptionWidget::New();
  this->CaptionWidget->SetInteractor(this->interactor());
  this->ContextMenu = new QMenu(this);
  for (int i = 0; i < AnaEkranKomutSayisi; ++i)
  {
    // Slot i holds the action for command value i + 1.
    this->Actions[i] = new QAction(KomutMetni(static_cast<AnaEkranKomutu>(i + 1)), this);
  }
  // The element commands connect their own actions; these three act here.
  ConnectCommand(this->GetAction(AnaEkranKomutu::SecimiTemizle), &QAction::triggered, this,
    &vkfZelvorAnaEkrani::SecimiTemizleFunc);
  ConnectCommand(this->GetAction(AnaEkranKomutu::ElleYukGir), &QAction::triggered, this,
    &vkfZelvorAnaEkrani::ElleYukGirFunc);
  this->ConnectRecordedCommand(AnaEkranKomutu::MerdivenCevir, &vkfZelvorAnaEkrani::MerdivenCevirFunc);
  this->ConnectElementCommands();
  this->ConnectFacadeCommands();
  this->Dinle(&gCepheler()->GetIzleyiciler());
}

vkfZelvorAnaEkrani::~vkfZelvorAnaEkrani()
{
  // Disabled before it is deleted, so it no longer listens to the interactor.
  this->CaptionWidget->EnabledOff();
  this->CaptionWidget->Delete();
  this->Picker->Delete();
  ReleaseGlobalProjectDefaults();
}

void vkfZelvorAnaEkrani::InstallInteractorStyle()
{
  vkfVtkInteractor* stil = vkfVtkInteractor::New();
  this->interactor()->SetInteractorStyle(stil);
  // The interactor keeps its own reference, so dropping ours here does not destroy the style.
  stil->Delete();
}

vtkRenderer* vkfZelvorAnaEkrani::FirstRenderer() const
{
  return this->renderWindow()->GetRenderers()->GetFirstRenderer();
}

vtkPolyData* vkfZelvorAnaEkrani::OutlinePolyData() const
{
  // Null when no outline mapper is set or its input is not poly data.
  return this->OutlineMapper ? vtkPolyData::SafeDownCast(this->OutlineMapper->GetInput()) : nullptr;
}

void vkfZelvorAnaEkrani::RenderView()
{
  this->renderWindow()->Render();
}

// The paint itself is held, not only the render it would make: a paint of a
// view that has never rendered copies a picture VTK has not drawn, and the
// view then stayed black after every render.
vkfZelvorAnaEkrani::TekCizim::TekCizim(vkfZelvorAnaEkrani& ekran)
  : Ekran(ekran)
{
  ekran.installEventFilter(this);
}

vkfZelvorAnaEkrani::TekCizim::~TekCizim()
{
  this->Ekran.removeEventFilter(this);
  // The filter is removed first, so the paint scheduled here reaches the view.
  this->Ekran.update();
}

bool vkfZelvorAnaEkrani::TekCizim::eventFilter(QObject* hedef, QEvent* olay)
{
  // Swallows only this view's paint events; every other event passes through.
  return hedef == &this->Ekran && olay->type() == QEvent::Paint;
}

void vkfZelvorAnaEkrani::SetCaptionAnchor(const double p[3])
{
  // Copies the three values, so the caller's array need not outlive the call.
  this->CaptionAnchor = { { p[0], p[1], p[2] } };
}

// --- Slots ------------------------------------------------------------------------

void vkfZelvorAnaEkrani::SecimleriGeriAl()
{
  this->ResetSelection();
  if (this->ReferenceCell != -1)
  {
    // The selection is reset in any case. Only a marked reference also has its caption hidden and
    // its facade colour restored.
    this->CaptionShown = false;
    this->CaptionWidget->EnabledOff();
    this->ClearReferencePoint();
  }
}

void vkfZelvorAnaEkrani::CepheDegisiyor(const CepheDegisimi& degisim)
{
  if (degisim.AreFacadesReplaced())
  {
    // New facades drop the reference point as well, since its facade is among those replaced.
    this->SecimleriGeriAl();
  }
  else
  {
    // The facade stays: so does a reference point on it.
    this->ResetSelection();
  }
}

void vkfZelvorAnaEkrani::MarkerOnOffFunc(bool R)
{
  this->MarkerVisible = R;
  this->RenderView();
}

void vkfZelvorAnaEkrani::SecimiTemizleFunc()
{
  this->ResetSelection();
  this->RenderView();
}

// --- Events -------------------------------------------------------------------------
// The base widget hands every event to the VTK interactor in event(); the
// handlers below add the view's own part only.

void vkfZelvorAnaEkrani::mousePressEvent(QMouseEvent* event)
{
  QVTKOpenGLNativeWidget::mousePressEvent(event);
}

void vkfZelvorAnaEkrani::mouseReleaseEvent(QMouseEvent* event)
{
  QVTKOpenGLNativeWidget::mouseReleaseEvent(event);
}

void vkfZelvorAnaEkrani::mouseMoveEvent(QMouseEvent* event)
{
  QVTKOpenGLNativeWidget::mouseMoveEvent(event);
}

void vkfZelvorAnaEkrani::wheelEvent(QWheelEvent* event)
{
  QVTKOpenGLNativeWidget::wheelEvent(event);
}

void vkfZelvorAnaEkrani::resizeEvent(QResizeEvent* event)
{
  QVTKOpenGLNativeWidget::resizeEvent(event);
  // After a resize the caption is placed from scratch, and only while it is shown.
  if (this->CaptionShown)
  {
    this->PlaceReferenceCaption();
  }
}

void vkfZelvorAnaEkrani::contextMenuEvent(QContextMenuEvent* event)
{
  // A right-click selects, marks or offers a menu: a command of its own.
  RunCommand([this, event]() { this->RightClick(*event); });
}

void vkfZelvorAnaEkrani::RightClick(QContextMenuEvent& event)
{
  // While locked, a right-click only warns: the selection, the mark and the caption stay as they
  // were.
  if (this->EditLock)
  {
    QMessageBox::warning(this, QString::fromUtf8("Uyarı!"),
      QString::fromUtf8(
        "Sistem Kilitliyken Sistemde Değişiklik Yapılamaz!\nDeğişiklik Yapmak İçi Kilidi Kaldırınız!"),
      QMessageBox::Ok);
    return;
  }
  const int* konum = this->interactor()->GetEventPosition();
  vkfSpeedyPolyData* kati =
    this->SpeedyMapper ? this->SpeedyMapper->PickInput(konum[0], konum[1], this->FirstRenderer()) : nullptr;
  // Null when nothing is under the pointer, no mapper is set, or the picked solid's owner is not
  // an element.
  vkiElemanTaban* eleman = kati ? dynamic_cast<vkiElemanTaban*>(kati->GetOwner()) : nullptr;

  this->ContextMenu->clear();
  // Every right-click starts with no caption, no reference mark and an empty menu, so an earlier
  // mark never survives a new click.
  this->CaptionShown = false;
  this->CaptionWidget->EnabledOff();
  if (this->ReferenceCell != -1)
  {
    this->ClearReferencePoint();
  }
  // Ctrl as it was at the click itself: a release that went to another
  // window (a modal one the view's shortcut opened) leaves no trace here.
  const bool ctrl = event.modifiers().testFlag(Qt::ControlModifier);
  switch (ApplyRightClick(this->Secim, eleman, ctrl))
  {
    case SagTikSonucu::Dur:
      // Returns before the base handler and the render, so nothing is repainted.
      return;
    case SagTikSonucu::ReferansSecimi:
    {
      const int c = this->PickReferencePoint(konum[0], konum[1]);
      // A menu appears only when a facade quad was hit and that outline wall belongs to a facade.
      if (c != -1 && this->MarkReference(c))
      {
        this->FillMenu(FillFacadeMenu(this->ReferenceFacade));
      }
      break;
    }
    case SagTikSonucu::ElemanMenusu:
      // value(0) is the first element selected, or a default value when the order is empty.
      this->FillMenu(FillSingleElementMenu(this->Secim.GetSelectionOrder().value(0)));
      break;
    case SagTikSonucu::CokluSecimMenusu:
      this->FillMenu(FillMultiSelectionMenu(this->Secim.GetSelectionOrder()));
      break;
    case SagTikSonucu::MenuYok:
      break;
  }
  QVTKOpenGLNativeWidget::contextMenuEvent(&event);
  // Rendered before exec, which blocks, so the new selection or the red facade shows while the
  // menu is open.
  this->RenderView();
  // A right-click that yields no entries opens no menu.
  if (!this->ContextMenu->actions().isEmpty())
  {
    this->ContextMenu->exec(event.globalPos());
  }
}

void vkfZelvorAnaEkrani::FillMenu(const MenuGirdileri& girdiler)
{
  for (const MenuGirdisi& g : girdiler)
  {
    QAction* a = this->GetAction(g.Komut);
    // Actions are shared between menus, so each fill overwrites the text the command showed last
    // time.
    a->setText(g.Metin);
    this->ContextMenu->addAction(a);
  }
}

// --- Reference point ---------------------------------------------------------------

int vkfZelvorAnaEkrani::PickReferencePoint(double x, double y)
{
  vtkPolyData* outline = this->OutlinePolyData();
  if (!outline)
  {
    return -1;
  }
  double sinir[6], genis[6];
  this->OutlineMapper->GetBounds(sinir);
  // FindFacadeQuad rejects any point outside this widened box before testing quads.
  WidenOutlineBounds(sinir, genis);
  // Picks in the first renderer at display position (x, y).
  this->Picker->Pick(x, y, 0.0, this->FirstRenderer());
  double p[3];
  this->Picker->GetPickPosition(p);
  return FindFacadeQuad(outline, genis, p);
}

bool vkfZelvorAnaEkrani::MarkReference(int c)
{
  vtkPolyData* outline = this->OutlinePolyData();
  double p1[2], p2[2];
  vkiZelvorCephe* cephe = nullptr;
  if (FindOutlineSegment(outline, c, p1, p2))
  {
    cephe = gCepheler()->FindFacade(p1, p2);
  }
  // An outline wall that is no facade's gets no mark and no menu.
  if (!cephe)
  {
    // Without a facade, none of the reference state is touched.
    return false;
  }
  this->ReferenceCell = c;
  this->ReferenceFacade = cephe;
  const double anchor[3] = { cephe->GetP1()[0], cephe->GetP1()[1], 0.0 };
  this->SetCaptionAnchor(anchor);
  this->CaptionText = QString::fromUtf8("Referans Noktasi");
  this->CaptionShown = true;
  // The glyph size follows the building height: a height of 30 gives 2.
  this->CaptionGlyphScale = gCepheler()->GetBuildingHeight() / 15.0;
  this->PlaceReferenceCaption();
  // The old colour is read before the facade is painted red. Without unsigned-char cell scalars,
  // ReferenceOldColor keeps its previous values.
  auto* renkler = vtkUnsignedCharArray::SafeDownCast(outline->GetCellData()->GetScalars());
  if (renkler)
  {
    for (int i = 0; i < 3; ++i)
    {
      this->ReferenceOldColor[i] = renkler->GetComponent(c, i);
    }
  }
  gCepheler()->SetFacadeColor(cephe, 255, 0, 0);
  return true;
}

void vkfZelvorAnaEkrani::ClearReferencePoint()
{
  // Truncates, then keeps the low byte: 200.7 gives 200.
  auto bayt = [](double v) { return static_cast<unsigned char>(static_cast<int>(v) & 0xFF); };
  gCepheler()->SetFacadeColor(this->ReferenceFacade, bayt(this->ReferenceOldColor[0]),
    bayt(this->ReferenceOldColor[1]), bayt(this->ReferenceOldColor[2]));
  this->ReferenceCell = -1;
  this->ReferenceFacade = nullptr;
  if (this->OutlineMapper)
  {
    // Marks the mapper as modified so the restored colours are drawn again.
    this->OutlineMapper->Modified();
  }
}

void vkfZelvorAnaEkrani::PlaceReferenceCaption()
{
  vtkNew<vtkCaptionRepresentation> temsil;
  // Disabled while the representation is swapped, then enabled again below.
  this->CaptionWidget->EnabledOff();
  vtkNew<vkfCaptionActor2D> aktor;
  temsil->SetCaptionActor2D(aktor);
  double anchor[3] = { this->CaptionAnchor[0], this->CaptionAnchor[1], this->CaptionAnchor[2] };
  temsil->SetAnchorPosition(anchor);
  aktor->SetCaption(this->CaptionText.toUtf8().constData());
  // Normalized viewport coordinates: the lower-left corner sits at 1 % of the view, and the box is
  // 20 % wide and 7 % high.
  temsil->SetPosition(0.01, 0.01);
  temsil->SetPosition2(0.2, 0.07);
  aktor->GetProperty()->SetColor(0, 0, 0);
  aktor->GetCaptionTextProperty()->SetColor(0, 0, 0);
  aktor->GetCaptionTextProperty()->ShadowOff();
  aktor->SetLeaderGlyphScaleFactor(this->CaptionGlyphScale);
  aktor->ThreeDimensionalLeaderOff();
  this->CaptionWidget->SetRepresentation(temsil);
  this->CaptionWidget->EnabledOn();
  if (this->CaptionWidget->GetHandleWidget())
  {
    // The handle is switched off and events are ignored, so the caption cannot be dragged or
    // resized.
    this->CaptionWidget->GetHandleWidget()->EnabledOff();
    this->CaptionWidget->GetHandleWidget()->SetAllowHandleResize(0);
  }
  this->CaptionWidget->ProcessEventsOff();
  this->CaptionWidget->SetResizable(0);
  this->CaptionWidget->SetPickingManaged(false);
}
