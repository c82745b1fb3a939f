/*
 * Shows a bar model in a VTK view through three actors, for the displaced model, the node number
 * labels and the supports, and runs the analysis when its button is pressed. SetModel builds the
 * three meshes from the model and gives them to the mappers; the dialog holds the meshes, mappers,
 * actors and renderer and releases them in the destructor. The view's result context is the global
 * load-case list, else the model's own, else an empty list made here, and it is set again after
 * each model change and each run.
 */
#include "vkiCubukModelDialogGui.h"
#include "ui_vkiCubukModelDialogGui.h"

#include "analysis/vkiYukCesiti.h"
#include "scaffold/CubukModeli/RunAnalysis.h"
#include "scaffold/CubukModeli/vkiCubukModelTaban.h"
#include "scaffold/Proje/vkiGenelNesneler.h"
#include "toolkit/Core/Vtk/vki3DTextMapper.h"
#include "views/KomutSiniri.h"

#include <QDebug>
#include <QElapsedTimer>
#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QImage>
#include <QPixmap>

#include <vtkActor.h>
#include <vtkGenericOpenGLRenderWindow.h>
#include <vtkPolyData.h>
#include <vtkPolyDataMapper.h>
#include <vtkProperty.h>
#include <vtkRenderer.h>

vkiCubukModelDialogGui::vkiCubukModelDialogGui(QWidget* parent)
  : QDialog(parent)
  , ui(new Ui::vkiCubukModelDialogGui)
{
  this->ui->setupUi(this);
  RouteNamedSlots(this);
  // BosListe is the fallback context, held until the UnRegister in the destructor.
  this->BosListe = vkiYukCesiti::New();
  this->BosListe->Clear();
  // Once added, the pixmap item belongs to the scene.
  this->Resim = new QGraphicsPixmapItem;
  this->Sahne = new QGraphicsScene(this);
  this->Sahne->addItem(this->Resim);
  this->ui->KMatrisEkrani->setScene(this->Sahne);
  this->ui->groupBox->hide();
  this->ui->KMatrisEkrani->hide();
  // The matrix check box is enabled only after an analysis has run.
  this->ui->checkBox_3->setEnabled(false);

  this->ModelMapper = vtkPolyDataMapper::New();
  this->NumaraMapper = vki3DTextMapper::New();
  this->MesnetMapper = vtkPolyDataMapper::New();
  this->ModelActor = vtkActor::New();
  this->NumaraActor = vtkActor::New();
  this->MesnetActor = vtkActor::New();
  this->Renderer = vtkRenderer::New();
  this->ModelActor->SetMapper(this->ModelMapper);
  this->ModelActor->GetProperty()->SetPointSize(5);
  this->ModelActor->GetProperty()->SetLineWidth(2);
  this->MesnetActor->SetMapper(this->MesnetMapper);
  this->MesnetActor->GetProperty()->SetColor(128 / 255.0, 128 / 255.0, 128 / 255.0);
  this->NumaraActor->SetMapper(this->NumaraMapper);
  this->NumaraActor->GetProperty()->SetColor(0, 0, 0);
  // The number and support meshes carry no colours of their own.
  this->NumaraMapper->ScalarVisibilityOff();
  this->MesnetMapper->ScalarVisibilityOff();
  // Labels and supports start hidden and are never pickable, so picks in the view land on the
  // model mesh.
  for (vtkActor* a : { this->MesnetActor, this->NumaraActor })
  {
    a->VisibilityOff();
    a->PickableOff();
  }
  this->Renderer->SetBackground(1.0, 1.0, 1.0);
  for (vtkActor* a : { this->ModelActor, this->MesnetActor, this->NumaraActor })
  {
    this->Renderer->AddActor(a);
  }
  // The view gets the address of SonucNesneleri, which SetModel fills later.
  this->ui->ShowEkrani->SetModelObjects(&this->SonucNesneleri);
  this->ui->ShowEkrani->renderWindow()->AddRenderer(this->Renderer);
  this->UpdateResultContext();
}

vkiCubukModelDialogGui::~vkiCubukModelDialogGui()
{
  // The renderer is removed from the render window before it is deleted.
  this->ui->ShowEkrani->renderWindow()->RemoveRenderer(this->Renderer);
  // Delete drops the dialog's own reference; VTK objects still referenced elsewhere live until
  // those references go.
  this->ReleaseMeshes();
  this->Renderer->Delete();
  for (vtkActor* a : { this->ModelActor, this->NumaraActor, this->MesnetActor })
  {
    a->Delete();
  }
  for (vtkMapper* m : std::initializer_list<vtkMapper*>{ this->ModelMapper, this->NumaraMapper, this->MesnetMapper })
  {
    m->Delete();
  }
  delete this->ui;
  this->BosListe->UnRegister();
}

void vkiCubukModelDialogGui::ReleaseMeshes()
{
  // Each mesh is nulled after Delete, so a repeated call deletes nothing twice.
  for (vtkPolyData** mesh : { &this->ModelMesh, &this->NumaraMesh, &this->MesnetMesh })
  {
    if (*mesh)
    {
      (*mesh)->Delete();
      *mesh = nullptr;
    }
  }
}

void vkiCubukModelDialogGui::UpdateResultContext()
{
  // The global list wins; for example, with no global list but a model, the model's own list is
  // used, and with neither, BosListe is used.
  vkiYukCesiti* liste = gYukCesitleri;
  if (!liste && this->Model)
  {
    liste = this->Model->GetYukCesitleri();
  }
  this->ui->ShowEkrani->SetResultContext(liste ? liste : this->BosListe);
}

void vkiCubukModelDialogGui::SetModel(vkiCubukModelTaban* model)
{
  this->Model = model;
  this->UpdateResultContext();
  // A null or empty model (no nodes and no bars) keeps the earlier meshes on screen; only the
  // context is updated.
  if (!model || (model->GetDugumler().empty() && model->GetCubukHash().Size() == 0))
  {
    return;
  }
  // A second model takes the place of the first: its meshes go, and no
  // highlight may point into them.
  this->ui->ShowEkrani->RestorePickedCellColor();
  this->ReleaseMeshes();
  this->ModelMesh = model->CreateDeplasmanPolyData();
  // This fills the collection the view was given in the constructor.
  model->GetTumNesneler(this->SonucNesneleri);
  this->NumaraMesh = model->CreateNumaraEtiketleri();
  this->MesnetMesh = model->CreateMesnetGorunumu();
  this->ModelMapper->SetInputData(this->ModelMesh);
  this->NumaraMapper->SetInputData(this->NumaraMesh);
  this->MesnetMapper->SetInputData(this->MesnetMesh);
  // The camera is fitted to the new meshes.
  this->Renderer->ResetCamera();
}

void vkiCubukModelDialogGui::on_pushButton_clicked()
{
  // The button is disabled for the length of the run and enabled again at the end.
  this->ui->pushButton->setEnabled(false);
  QElapsedTimer sure;
  sure.start();
  QImage resim;
  QStringList gunluk;
  this->CozumSonucu = RunAnalysis(this->Model, gYukCesitleri, nullptr, &gunluk);
  // Elapsed time in seconds goes to debug output; 2350 ms prints 2.35.
  qDebug() << "\nSpeed:" << sure.elapsed() / 1000.0;
  // Set again so the view follows the load-case list as it stands after the run.
  this->UpdateResultContext();
  this->ui->checkBox_3->setEnabled(true);
  this->Resim->setPixmap(QPixmap::fromImage(resim));
  this->Resim->update();
  this->Sahne->update();
  this->ui->KMatrisEkrani->update();
  this->ui->pushButton->setEnabled(true);
}

void vkiCubukModelDialogGui::on_pushButton_2_clicked() {}

void vkiCubukModelDialogGui::on_pushButton_3_clicked()
{
  const bool acik = this->ui->pushButton_3->isChecked();
  this->ui->pushButton_3->setText(acik ? tr("<< Özellikleri Gizle") : tr(">> Özellikleri Göster"));
  this->ui->groupBox->setVisible(acik);
}

void vkiCubukModelDialogGui::SetActorVisible(vtkActor* actor, bool visible)
{
  actor->SetVisibility(visible);
  // Each toggle refits the camera to the visible actors and renders at once.
  this->Renderer->ResetCamera();
  this->ui->ShowEkrani->renderWindow()->Render();
}

void vkiCubukModelDialogGui::on_checkBox_clicked()
{
  this->SetActorVisible(this->NumaraActor, this->ui->checkBox->isChecked());
}

void vkiCubukModelDialogGui::on_checkBox_2_clicked()
{
  this->SetActorVisible(this->MesnetActor, this->ui->checkBox_2->isChecked());
}

void vkiCubukModelDialogGui::on_checkBox_3_clicked()
{
  // The matrix view is shown or hidden with the box.
  this->ui->KMatrisEkrani->setVisible(this->ui->checkBox_3->isChecked());
}
