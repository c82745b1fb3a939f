// The facade commands of the main 3D view: clearing the facade under the
// reference point and filling it with module copies through the facade
// scaffold dialog. Whoever keeps what the old scaffold was (the undo
// history, the selection, the window's results) hears of it from the
// facade collection; the commands tell the window that the model changed.
#include "vkfZelvorAnaEkrani.h"

#include "KomutSiniri.h"
#include "OnaySorusu.h"
#include "vkiCepheDialogGui.h"

#include "scaffold/Zelvor/Cephe/vkiZelvorCephe.h"
#include "toolkit/Core/Vtk/vkfSpeedyPolyData.h"
#include "toolkit/Core/Vtk/vkfSpeedyPolyDataMapper.h"

#include <QAction>
#include <QMessageBox>
#include <QStatusBar>
#include <QThread>

#include <vtkActor.h>
#include <vtkBoundingBox.h>
#include <vtkMath.h>
#include <vtkPoints.h>
#include <vtkPropCollection.h>
#include <vtkRenderer.h>

namespace
{
void Durum(QStatusBar* bar, const char* metin)
{
  if (bar)
  {
    bar->showMessage(QString::fromUtf8(metin));
  }
}
}

void vkfZelvorAnaEkrani::ConnectFacadeCommands()
{
  ConnectCommand(this->GetAction(AnaEkranKomutu::CepheyiTemizle), &QAction::triggered, this,
    &vkfZelvorAnaEkrani::CleanCepheFunc);
  ConnectCommand(this->GetAction(AnaEkranKomutu::CepheZelvorAyarlari), &QAction::triggered, this,
    &vkfZelvorAnaEkrani::PutZelvorToCepheFunc);
}

void vkfZelvorAnaEkrani::ShowWholeScene()
{
  if (this->SpeedyMapper)
  {
    this->SpeedyMapper->ComputeInputBounds();
  }
  this->FitCameraToScene();
  this->RenderView();
}

namespace
{
/// Whether a many-mesh mapper has a solid with points among its inputs.
bool DrawsSomething(vkfSpeedyPolyDataMapper* mapper)
{
  for (vkfSpeedyPolyData* kati : mapper->GetInputs())
  {
    if (kati && kati->GetPoints()->GetNumberOfPoints() > 0)
    {
      return true;
    }
  }
  return false;
}
}

void vkfZelvorAnaEkrani::FitCameraToScene()
{
  vtkRenderer* r = this->FirstRenderer();
  if (!r)
  {
    return;
  }
  vtkBoundingBox kutu;
  vtkCollectionSimpleIterator it;
  vtkPropCollection* props = r->GetViewProps();
  props->InitTraversal(it);
  while (vtkProp* prop = props->GetNextProp(it))
  {
    auto* actor = vtkActor::SafeDownCast(prop);
    auto* speedy = actor ? vkfSpeedyPolyDataMapper::SafeDownCast(actor->GetMapper()) : nullptr;
    if (!prop->GetVisibility() || !prop->GetUseBounds() || (speedy && !DrawsSomething(speedy)))
    {
      continue;
    }
    const double* b = prop->GetBounds();
    if (b && vtkMath::AreBoundsInitialized(b))
    {
      kutu.AddBounds(b);
    }
  }
  if (!kutu.IsValid())
  {
    r->ResetCamera(); // nothing to fit: the renderer's own answer
    return;
  }
  double sinir[6];
  kutu.GetBounds(sinir);
  r->ResetCamera(sinir);
}

void vkfZelvorAnaEkrani::CleanCepheFunc()
{
  vkiZelvorCephe* cephe = this->ReferenceFacade;
  if (!cephe)
  {
    return;
  }
  if (!YikiciSoru(this, QMessageBox::Question, QString::fromUtf8("Silme Onayı!"),
        QString::fromUtf8("Bu Cephedeki Tüm Elemanlar Silinecek!\n Emin misiniz?")))
  {
    return;
  }
  Durum(this->StatusBar, "Elemanlar Siliniyor Lütfen Bekleyiniz...");
  cephe->ClearElements(true);
  this->RenderView();
  QThread::msleep(750);
  Durum(this->StatusBar, "Cephe Temizlendi...");
  this->ShowWholeScene();
  emit this->AnaEkranDegisti();
}

void vkfZelvorAnaEkrani::PutZelvorToCepheFunc()
{
  if (!this->ReferenceFacade)
  {
    return;
  }
  vkiZelvorCephe* cephe = this->ReferenceFacade;
  vkiCepheDialogGui dialog;
  dialog.SetHelpOpener(this->Help);
  dialog.SetCephe(cephe);
  if (dialog.exec() != QDialog::Accepted)
  {
    return;
  }
  Durum(this->StatusBar, "Elemanlar Ekleniyor Lütfen Bekleyiniz...");
  // A refused or failed fill leaves the facade as it was.
  const QString neden = ApplyChoice(*cephe, dialog.GetChoice());
  if (!neden.isEmpty())
  {
    Durum(this->StatusBar, "");
    QMessageBox::warning(this, QString::fromUtf8("Uyarı!"), RefusedFillWarning(neden), QMessageBox::Ok);
    this->RenderView();
    return;
  }
  // The new solids are built first, so that the camera is fitted to them
  // and one render shows the scaffold (a render before the fit would only
  // flash the old view and draw every solid twice).
  if (this->SpeedyMapper)
  {
    this->SpeedyMapper->UpdateOwners();
  }
  Durum(this->StatusBar, "Elemanlar Eklendi...");
  this->ShowWholeScene();
  emit this->AnaEkranDegisti();
}
