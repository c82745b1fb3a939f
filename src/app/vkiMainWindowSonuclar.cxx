// The result panel of the main window and its runs: the facade choice, the
// symbols, the camera link, the displaced shape and the internal-force and
// load diagrams. Every run computes into new objects on a worker behind
// the progress dialog; what is shown is swapped on the GUI thread after it.
#include "vkiMainWindow.h"

#include "vkfProcessDialog.h"
#include "vkiMainWindowForm.h"

#include "analysis/KuvvetDiyagramlari.h"
#include "analysis/vkiYukCesiti.h"
#include "scaffold/CubukModeli/vkiCubukModelCizimi.h"
#include "scaffold/Zelvor/Cephe/vkiZelvorCephe.h"
#include "scaffold/Zelvor/Modul/VarsayilanKatalog.h"
#include "scaffold/Zelvor/Modul/ZelvorModulu.h"
#include "toolkit/Core/Vtk/vki3DTextMapper.h"
#include "views/KomutSiniri.h"
#include "views/vkfZelvorAnaEkrani.h"
#include "views/vkiZelvorCubukModelEkrani.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLabel>
#include <QSignalBlocker>

#include <vtkActor.h>
#include <vtkCamera.h>
#include <vtkCommand.h>
#include <vtkEventQtSlotConnect.h>
#include <vtkPolyData.h>
#include <vtkPolyDataMapper.h>
#include <vtkRenderWindow.h>
#include <vtkRenderer.h>
#include <vtkSmartPointer.h>

#include <cmath>
#include <memory>

namespace
{
// A hidden view is not drawn: showing it paints it, and its paint renders
// the scene as it is then (a hidden render would be done twice, the first
// time for nobody).
void RenderView(QVTKOpenGLNativeWidget* view)
{
  if (!view->isHidden())
  {
    view->renderWindow()->Render();
  }
}
}

void vkiMainWindow::RenderBarView()
{
  if (this->BarCizimErtelemesi > 0)
  {
    this->BarCizimiBekliyor = true;
    return;
  }
  RenderView(this->ui->BarWindow);
}

void vkiMainWindow::RenderBarViewOnce(const std::function<void()>& f)
{
  ++this->BarCizimErtelemesi;
  struct Son
  {
    vkiMainWindow* W;
    ~Son()
    {
      if (--this->W->BarCizimErtelemesi == 0 && this->W->BarCizimiBekliyor)
      {
        this->W->BarCizimiBekliyor = false;
        RenderView(this->W->ui->BarWindow);
      }
    }
  } son{ this };
  f();
}

double vkiMainWindow::GetDeplasmanOlcegi() const
{
  if (this->DeplasmanOlcekAdimi >= 0)
  {
    return this->DeplasmanOlcekAdimi * this->DeplasmanOlcekTabani;
  }
  return 1.0 / (-this->DeplasmanOlcekAdimi * this->DeplasmanOlcekTabani);
}

// --- Facade choice and symbols -------------------------------------------------------

void vkiMainWindow::ClearDiagrams()
{
  this->ui->ReaksiyonDiagramGBox->setChecked(false);
  this->on_ReaksiyonDiagramGBox_clicked(false);
  this->ui->YukGbox->setChecked(false);
  this->DiyagramActor->VisibilityOff();
  this->YukActor->VisibilityOff();
  this->RenderBarView();
}

void vkiMainWindow::on_CephelerCBox_currentIndexChanged(int k)
{
  if (k < 0 || k >= static_cast<int>(this->Sonuclar.GetAnalysed().size()))
  {
    return;
  }
  this->RenderBarViewOnce([this, k]() { this->ShowFacadeResults(k); });
}

void vkiMainWindow::ShowFacadeResults(int k)
{
  this->ClearDiagrams();
  {
    const QSignalBlocker engel(this->ui->DeplasmanGBox);
    this->ui->DeplasmanGBox->setChecked(false);
  }
  this->on_DeplasmanGBox_toggled(false);
  this->ui->BarWindow->RestorePickedCellColor();

  vkiZelvorCephe* c = this->Sonuclar.Show(k);
  this->CubukMapper->SetInputData(c->GetDisplacedShape());
  this->NumaraMapper->SetInputData(c->GetNumberLabels());
  this->MesnetMapper->SetInputData(c->GetSupportMarkers());
  this->MafsalMapper->SetInputData(c->GetReleaseMarkers());
  this->ui->BarWindow->SetModelObjects(&c->GetResultObjects());
  this->ui->BarWindow->SetResultContext(c->GetYukCesitleri());
  this->CubukRenderer->ResetCamera();
  this->BarKamerasiOturtulacak = this->ui->BarWindow->isHidden();
  this->RenderBarView();

  // Refilling the load-case choices starts no run.
  const SonucDurumu::Dolum dolum(this->Sonuclar);
  const QStringList adlar = c->GetYukCesitleri()->GetAdlar();
  for (QComboBox* kutu : { this->ui->YukTipleriComBox, this->ui->YukCesitiReaksiyon, this->ui->DeplasmanYTipiComBox })
  {
    kutu->clear();
    kutu->addItems(adlar);
    if (!adlar.isEmpty())
    {
      kutu->setCurrentIndex(0);
    }
  }
}

void vkiMainWindow::on_NumaralandirmaCBox_toggled(bool R)
{
  this->NumaraActor->SetVisibility(R);
  this->CubukRenderer->ResetCamera();
  this->RenderBarView();
}

void vkiMainWindow::on_MesnetGosterCBox_toggled(bool R)
{
  this->MesnetActor->SetVisibility(R);
  this->CubukRenderer->ResetCamera();
  this->RenderBarView();
}

void vkiMainWindow::on_MafsalGosterCBox_toggled(bool R)
{
  this->MafsalActor->SetVisibility(R);
  this->CubukRenderer->ResetCamera();
  this->RenderBarView();
}

void vkiMainWindow::on_KameralariBaglaCBox_toggled(bool R)
{
  this->KameralariBagla(R);
}

void vkiMainWindow::KameralariBagla(bool R)
{
  if (R)
  {
    if (this->CubukKamerasi)
    {
      return;
    }
    this->CubukKamerasi = this->CubukRenderer->GetActiveCamera();
    this->CubukKamerasi->Register(this->KameraBaglantisi);
    vtkCamera* ortak = this->AnaRenderer->GetActiveCamera();
    this->CubukRenderer->SetActiveCamera(ortak);
    RenderView(this->ui->MainWindow);
    this->RenderBarView();
    this->KameraBaglantisi->Connect(ortak, vtkCommand::ModifiedEvent, this, SLOT(CameraHandleDisconnect()));
    return;
  }
  if (!this->CubukKamerasi)
  {
    return;
  }
  this->KameraBaglantisi->Disconnect();
  this->CubukRenderer->SetActiveCamera(this->CubukKamerasi);
  this->CubukKamerasi->DeepCopy(this->AnaRenderer->GetActiveCamera());
  this->CubukKamerasi->UnRegister(this->KameraBaglantisi);
  this->CubukKamerasi = nullptr;
}

void vkiMainWindow::CameraHandleDisconnect()
{
  // Called through the camera observer's Qt connection, not by a command.
  RunCommand([this]() {
    if (QApplication::focusWidget() == this->ui->MainWindow)
    {
      this->RenderBarView();
    }
    else
    {
      RenderView(this->ui->MainWindow);
    }
  });
}

void vkiMainWindow::ResetDockClicks()
{
  this->RenderBarViewOnce([this]() {
    for (QCheckBox* kutu : { this->ui->NumaralandirmaCBox, this->ui->MesnetGosterCBox, this->ui->MafsalGosterCBox,
           this->ui->KameralariBaglaCBox })
    {
      if (kutu->isChecked())
      {
        kutu->setChecked(false);
      }
    }
    if (this->ui->ReaksiyonDiagramGBox->isChecked())
    {
      this->ui->ReaksiyonDiagramGBox->setChecked(false);
      this->on_ReaksiyonDiagramGBox_clicked(false);
    }
    if (this->ui->YukGbox->isChecked())
    {
      this->ui->YukGbox->setChecked(false);
      this->ui->ReaksiyonDiagramGBox->setChecked(false);
      this->DiyagramActor->VisibilityOff();
      this->YukActor->VisibilityOff();
      this->RenderBarView();
    }
    if (this->ui->DeplasmanGBox->isChecked())
    {
      this->ui->DeplasmanGBox->setChecked(false);
    }
  });
}

// --- Internal-force and load diagrams ------------------------------------------------

void vkiMainWindow::on_ReaksiyonDiagramGBox_clicked(bool R)
{
  if (R && this->ui->ReaksiyonTipiCBox->currentIndex() >= 0 && this->ui->YukCesitiReaksiyon->currentIndex() >= 0)
  {
    this->RunReaksiyonDiagram();
  }
  this->ui->YukGbox->setChecked(false);
  this->YukActor->VisibilityOff();
  this->DiyagramActor->SetVisibility(R);
  this->RenderBarView();
}

void vkiMainWindow::on_YukCesitiReaksiyon_currentIndexChanged(int k)
{
  if (k >= 0 && this->ui->ReaksiyonTipiCBox->count() > 0)
  {
    this->RunReaksiyonDiagram();
  }
}

void vkiMainWindow::on_ReaksiyonTipiCBox_currentTextChanged(const QString& tip)
{
  if (!tip.isEmpty() && this->ui->YukCesitiReaksiyon->count() > 0)
  {
    this->RunReaksiyonDiagram();
  }
}

void vkiMainWindow::on_CarpanSpinBox_valueChanged(double)
{
  if (this->ui->ReaksiyonTipiCBox->currentIndex() >= 0 && this->ui->YukCesitiReaksiyon->currentIndex() >= 0)
  {
    this->RunReaksiyonDiagram();
  }
}

void vkiMainWindow::on_YukGbox_clicked(bool R)
{
  if (R && this->ui->YukTipleriComBox->currentIndex() >= 0)
  {
    this->RunYukDiagram();
  }
  this->ui->ReaksiyonDiagramGBox->setChecked(false);
  this->DiyagramActor->VisibilityOff();
  this->YukActor->SetVisibility(R);
  this->RenderBarView();
}

void vkiMainWindow::on_YukTipleriComBox_currentIndexChanged(int k)
{
  if (k >= 0)
  {
    this->RunYukDiagram();
  }
}

void vkiMainWindow::on_CarpanSpinBoxY_valueChanged(double)
{
  this->RunYukDiagram();
}

bool vkiMainWindow::RunResultJob(
  const QString& baslik, const QString& grupBasligi, const QString& metin, std::function<void()> job)
{
  vkfProcessDialog dialog(this);
  dialog.setWindowTitle(baslik);
  dialog.GetGroupBox()->setTitle(grupBasligi);
  const vkfProcessDialog* d = &dialog;
  return this->RunJob(&dialog, [d, metin, job]() {
    d->PostText(metin);
    d->PostRange(0, 0);
    job();
  });
}

void vkiMainWindow::RunDiagram(vtkPolyData* output, std::function<vtkPolyData*()> build)
{
  // The worker reads only values taken here and the facade's results, and
  // writes only the new diagram.
  auto sonuc = std::make_shared<vtkSmartPointer<vtkPolyData>>();
  if (!this->RunResultJob(tr("Diagram - Lütfen Bekleyiniz!"), tr("Diagram Oluşturma Süreci"),
        tr("Diagram Oluşturuluyor:"), [sonuc, build]() { sonuc->TakeReference(build()); }))
  {
    return;
  }
  output->ShallowCopy(*sonuc);
  output->Modified();
  this->RenderBarView();
}

void vkiMainWindow::RunReaksiyonDiagram()
{
  if (!this->Sonuclar.RunsAllowed())
  {
    return;
  }
  const int yuk = this->ui->YukCesitiReaksiyon->currentIndex();
  const QString bilesen = this->ui->ReaksiyonTipiCBox->currentText();
  const double carpan = this->ui->CarpanSpinBox->value() * 100;
  const vkiZelvorCephe* c = this->Sonuclar.GetShown();
  const vkiYukCesiti* cesitler = c->GetYukCesitleri();
  const std::vector<vkiCubuk*> cubuklar = c->GetResultBars().Values();
  this->RunDiagram(this->DiyagramPolyData, [=]() {
    vtkSmartPointer<vtkPolyData> p = KuvvetDiyagramiVerisi(yuk, bilesen, carpan, cesitler, cubuklar);
    p->Register(nullptr);
    return p.Get();
  });
}

void vkiMainWindow::RunYukDiagram()
{
  if (this->ui->YukTipleriComBox->currentIndex() < 0 || !this->Sonuclar.RunsAllowed())
  {
    return;
  }
  const int yuk = this->ui->YukTipleriComBox->currentIndex();
  const double carpan = this->ui->CarpanSpinBoxY->value() * 100;
  const vkiZelvorCephe* c = this->Sonuclar.GetShown();
  const vkiYukCesiti* cesitler = c->GetYukCesitleri();
  const std::vector<vkiCubuk*> cubuklar = c->GetResultBars().Values();
  const std::vector<vkiDugum*> dugumler = c->GetResultNodes();
  this->RunDiagram(this->YukPolyData, [=]() {
    vtkSmartPointer<vtkPolyData> p = YukDiyagramiVerisi(yuk, cesitler, cubuklar, dugumler, carpan);
    p->Register(nullptr);
    return p.Get();
  });
}

// --- Displaced shape -------------------------------------------------------------------

void vkiMainWindow::on_DeplasmanYTipiComBox_currentTextChanged(const QString& ad)
{
  vkiZelvorCephe* c = this->Sonuclar.GetShown();
  if (ad.isEmpty() || !c)
  {
    return;
  }
  const int id = c->GetYukCesitleri()->GetIdByAdi(ad);
  const double u = FindMaxDeplasman(c->GetResultNodes(), id);
  if (u > 0)
  {
    // The largest displacement (m) is drawn about half the module's depth (cm) long.
    this->DeplasmanOlcekTabani = std::ceil(gModul()->GetW() / (2 * u));
    this->DeplasmanOlcekAdimi = 1;
  }
  if (this->ui->DeplasmanGBox->isChecked())
  {
    this->RunDeplasman();
  }
}

void vkiMainWindow::on_DeplasmanGBox_toggled(bool R)
{
  this->RenderBarViewOnce([this, R]() {
    if (R)
    {
      this->DeplasmanOlcekAdimi = 1;
      this->RunDeplasman();
      for (QCheckBox* kutu : { this->ui->NumaralandirmaCBox, this->ui->MesnetGosterCBox, this->ui->MafsalGosterCBox })
      {
        kutu->setEnabled(false);
        kutu->setChecked(false);
      }
      this->ui->ReaksiyonDiagramGBox->setEnabled(false);
      this->ui->ReaksiyonDiagramGBox->setChecked(false);
      this->on_ReaksiyonDiagramGBox_clicked(false);
      this->ui->YukGbox->setEnabled(false);
      this->ui->YukGbox->setChecked(false);
      this->DiyagramActor->VisibilityOff();
      this->YukActor->VisibilityOff();
      this->RenderBarView();
      return;
    }
    this->DeplasmanOlcekAdimi = 0;
    this->ShowUndisplacedShape();
    this->ui->OlcekDeplasmanLabel->setText(tr("Ölçek (%1x):").arg(this->GetDeplasmanOlcegi()));
    this->CubukRenderer->ResetCamera();
    this->RenderBarView();
    for (QWidget* w : std::initializer_list<QWidget*>{ this->ui->NumaralandirmaCBox, this->ui->MesnetGosterCBox,
           this->ui->MafsalGosterCBox, this->ui->ReaksiyonDiagramGBox, this->ui->YukGbox })
    {
      w->setEnabled(true);
    }
  });
}

void vkiMainWindow::on_OlcekArtiButton_clicked()
{
  ++this->DeplasmanOlcekAdimi;
  this->RunDeplasman();
}

void vkiMainWindow::on_OlcekEksiButton_clicked()
{
  --this->DeplasmanOlcekAdimi;
  this->RunDeplasman();
}

void vkiMainWindow::ShowUndisplacedShape()
{
  this->ui->BarWindow->RestorePickedCellColor();
  if (vkiZelvorCephe* c = this->Sonuclar.GetShown())
  {
    this->CubukMapper->SetInputData(c->GetDisplacedShape());
  }
  if (this->DeplasmanPolyData)
  {
    this->DeplasmanPolyData->Delete();
    this->DeplasmanPolyData = nullptr;
  }
}

void vkiMainWindow::RunDeplasman()
{
  if (this->ui->DeplasmanYTipiComBox->currentIndex() < 0 || !this->Sonuclar.RunsAllowed())
  {
    return;
  }
  vkiZelvorCephe* c = this->Sonuclar.GetShown();
  const double olcek = this->GetDeplasmanOlcegi();
  // A node or bar picked on the frame gets its colour back first: the
  // displaced copy must not take the highlight along.
  this->ui->BarWindow->RestorePickedCellColor();
  vtkPolyData* cerceve = c->GetDisplacedShape();
  if (olcek == 0 || !cerceve)
  {
    // Scale 0 is the facade's own, undisplaced frame.
    this->ShowUndisplacedShape();
  }
  else
  {
    // The facade's frame is never moved: the shape is a displaced copy of it.
    const int id = c->GetYukCesitleri()->GetIdByAdi(this->ui->DeplasmanYTipiComBox->currentText());
    const std::vector<vkiDugum*> dugumler = c->GetResultNodes();
    vtkSmartPointer<vtkPolyData> kopya = vtkSmartPointer<vtkPolyData>::New();
    kopya->DeepCopy(cerceve);
    vtkPolyData* yeni = kopya;

    if (!this->RunResultJob(tr("Deplasmanlar - Lütfen Bekleyiniz!"), tr("Deplasmanlar Oluşturma Süreci"),
          tr("Deplasmanlar Oluşturuluyor:"),
          [=]() { UpdateDeformeNoktalar(id, olcek, -1, 0.0, yeni, dugumler); }))
    {
      return;
    }
    this->ShowUndisplacedShape();
    this->DeplasmanPolyData = kopya;
    this->DeplasmanPolyData->Register(nullptr);
    this->CubukMapper->SetInputData(this->DeplasmanPolyData);
  }
  this->RenderBarView();
  this->ui->OlcekDeplasmanLabel->setText(tr("Ölçek (%1x):").arg(olcek));
}
