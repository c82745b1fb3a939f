/*
 * Draws an analysed bar model in VTK. A right-click picks a cell with a vtkCellPicker, recolours
 * that cell in the picked mesh's byte cell colours, and shows a menu holding the properties
 * action. PickedActor, PickedCell and RememberedColor together hold the highlight.
 * RestorePickedCellColor reads the colours through PickedActor, so it must run before a new pick
 * replaces that actor. The picked cell index is also the index into ModelObjects, and the
 * properties slot opens a node or a bar dialog depending on the cell's type.
 */
#include "vkiZelvorCubukModelEkrani.h"

#include "KomutSiniri.h"
#include "vkiCubukDialog.h"
#include "vkiDugumDialog.h"
#include "analysis/vkiCubuk.h"
#include "analysis/vkiDugum.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QMenu>

#include <vtkActor.h>
#include <vtkCellData.h>
#include <vtkCellPicker.h>
#include <vtkCellType.h>
#include <vtkGenericOpenGLRenderWindow.h>
#include <vtkInteractorStyleTrackballCamera.h>
#include <vtkMapper.h>
#include <vtkPolyData.h>
#include <vtkRenderWindowInteractor.h>
#include <vtkRenderer.h>
#include <vtkRendererCollection.h>
#include <vtkUnsignedCharArray.h>

vkiZelvorCubukModelEkrani::vkiZelvorCubukModelEkrani(QWidget* parent)
  : QVTKOpenGLNativeWidget(parent)
{
  vtkNew<vtkGenericOpenGLRenderWindow> pencere;
  this->setRenderWindow(pencere);
  // Nothing in the view changes under the pointer: without hover events,
  // a pointer crossing it (as when a dialog over it closes) repaints nothing.
  this->setAttribute(Qt::WA_Hover, false);
  // The picker is the one VTK object created here with New, and the destructor releases it with
  // Delete. The action and the menu are Qt children of the view.
  this->Picker = vtkCellPicker::New();
  this->Picker->SetTolerance(0.005);
  this->PropertiesAction = new QAction(QString::fromUtf8("Özellikleri Göster"), this);
  this->Menu = new QMenu(this);
  ConnectCommand(this->PropertiesAction, &QAction::triggered, this,
    &vkiZelvorCubukModelEkrani::SagClickCubukDugumOzellikleriSlot);
}

vkiZelvorCubukModelEkrani::~vkiZelvorCubukModelEkrani()
{
  this->Picker->Delete();
}

void vkiZelvorCubukModelEkrani::AddPropertiesAction()
{
  this->Menu->addAction(this->PropertiesAction);
}

vtkPolyData* vkiZelvorCubukModelEkrani::GetModelPolyData()
{
  // Returns null before the first hit, and for an actor without a mapper.
  if (!this->PickedActor || !this->PickedActor->GetMapper())
  {
    return nullptr;
  }
  return vtkPolyData::SafeDownCast(this->PickedActor->GetMapper()->GetInputDataObject(0, 0));
}

vtkUnsignedCharArray* vkiZelvorCubukModelEkrani::GetCellColors()
{
  vtkPolyData* model = this->GetModelPolyData();
  // Only unsigned-char scalars count. Any other colour array returns null, so nothing gets
  // highlighted.
  return model ? vtkUnsignedCharArray::SafeDownCast(model->GetCellData()->GetScalars()) : nullptr;
}

void vkiZelvorCubukModelEkrani::RestorePickedCellColor()
{
  if (this->PickedCell == -1)
  {
    return;
  }
  vtkUnsignedCharArray* renkler = this->GetCellColors();
  // The bounds check guards against a mesh that now has fewer colour tuples. PickedCell is reset
  // either way, so an old highlight is never restored twice.
  if (renkler && this->PickedCell < renkler->GetNumberOfTuples())
  {
    renkler->SetTuple(this->PickedCell, this->RememberedColor);
    renkler->Modified();
    // Marking the mesh as modified lets the mapper pick up the changed colours on the next render.
    this->GetModelPolyData()->Modified();
  }
  this->PickedCell = -1;
}

void vkiZelvorCubukModelEkrani::contextMenuEvent(QContextMenuEvent* event)
{
  // A right-click picks and offers a menu: a command of its own.
  RunCommand([this, event]() { this->RightClick(*event); });
}

void vkiZelvorCubukModelEkrani::RightClick(const QContextMenuEvent& event)
{
  vtkRenderWindowInteractor* etkilesim = this->interactor();
  if (auto* stil = vtkInteractorStyleTrackballCamera::SafeDownCast(etkilesim->GetInteractorStyle()))
  {
    // Ends the trackball style's right-button interaction, since the modal menu takes the button
    // release.
    stil->OnRightButtonUp();
  }
  // The menu is rebuilt on every click. The action is added only on a hit, so a miss opens no
  // menu.
  this->Menu->clear();
  const int* konum = etkilesim->GetEventPosition();
  vtkRenderer* renderer = this->renderWindow()->GetRenderers()->GetFirstRenderer();
  const bool vurdu = renderer && this->Picker->Pick(konum[0], konum[1], 0.0, renderer) != 0;
  // Restores the old highlight before PickedActor changes, because the restore reads colours
  // through the old actor.
  this->RestorePickedCellColor();
  if (vurdu && this->Picker->GetCellId() >= 0)
  {
    this->PickedActor = this->Picker->GetActor();
    vtkPolyData* model = this->GetModelPolyData();
    vtkUnsignedCharArray* renkler = this->GetCellColors();
    const vtkIdType hucre = this->Picker->GetCellId();
    if (model && renkler && hucre < renkler->GetNumberOfTuples())
    {
      this->PickedCell = static_cast<int>(hucre);
      renkler->GetTuple(hucre, this->RememberedColor);
      const int tip = model->GetCellType(hucre);
      const double kirmizi[3] = { 255, 0, 0 }, siyah[3] = { 0, 0, 0 };
      // A vertex (node) turns red; every other cell type turns black.
      renkler->SetTuple(hucre, tip == VTK_VERTEX ? kirmizi : siyah);
      renkler->Modified();
      model->Modified();
      this->AddPropertiesAction();
    }
  }
  // Renders even on a miss, so a restored colour becomes visible.
  this->renderWindow()->Render();
  if (!this->Menu->actions().isEmpty())
  {
    this->Menu->exec(event.globalPos());
  }
}

void vkiZelvorCubukModelEkrani::SagClickCubukDugumOzellikleriSlot()
{
  vtkPolyData* model = this->GetModelPolyData();
  // Cells beyond the object list are ignored. For example, with 10 objects, cell 10 opens nothing.
  if (this->PickedCell == -1 || !model || !this->ModelObjects ||
    this->PickedCell >= static_cast<int>(this->ModelObjects->size()))
  {
    return;
  }
  vkiTaban* nesne = this->ModelObjects->at(this->PickedCell);
  switch (model->GetCellType(this->PickedCell))
  {
    case VTK_VERTEX:
      if (auto* dugum = dynamic_cast<vkiDugum*>(nesne))
      {
        // The dialog lives on the stack and runs modally, so the node and ResultContext only need
        // to outlive exec.
        vkiDugumDialog pencere;
        pencere.SetDugum(dugum, this->ResultContext);
        pencere.exec();
      }
      break;
    case VTK_LINE:
      if (auto* cubuk = dynamic_cast<vkiCubuk*>(nesne))
      {
        vkiCubukDialog pencere;
        pencere.SetCubuk(cubuk, this->ResultContext, 0);
        pencere.exec();
      }
      break;
    default:
      break;
  }
}
