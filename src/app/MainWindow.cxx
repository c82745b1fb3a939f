/*
 * Sets up a second main window whose renderer draws the facade outline and the elements through
 * mappers it creates. For as long as it lives, it lends its element mapper to the facade
 * collection and to the document's undo history. The constructor saves the mappers those two held,
 * and the destructor gives each one back only if it is still this window's own. Button slots open
 * local dialogs, open or save the project through the current vkiZelvorProjesi, and step the
 * history, rendering after each step.
 */
#include "MainWindow.h"
#include "ui_MainWindow.h"

#include "dialogs/KesitMalzemeGui.h"
#include "dialogs/vkfKombinDialog.h"
#include "dialogs/vkiCubukModelDialogGui.h"
#include "dialogs/vkiGlobalProjeDegerleri.h"
#include "dialogs/vkiModulTasarlaGui.h"
#include "AcilisIlerlemesi.h"
#include "ProgramBilgileri.h"
#include "scaffold/Eleman/vkiKatiInsasi.h"
#include "scaffold/Proje/KesitKaydi.h"
#include "scaffold/Proje/KombinKaydi.h"
#include "scaffold/Proje/VarsayilanKombinler.h"
#include "scaffold/Proje/vkiGenelNesneler.h"
#include "scaffold/Proje/vkiZelvorProjesi.h"
#include "scaffold/Zelvor/Cephe/vkiZelvorCepheler.h"
#include "scaffold/Zelvor/CubukModeli/vkiCubukModelZelvor.h"
#include "scaffold/Zelvor/Islem/vkfProcessHandler.h"
#include "scaffold/Zelvor/Modul/VarsayilanKatalog.h"
#include "scaffold/Zelvor/Modul/ZelvorModulu.h"
#include "analysis/vkiKesit.h"
#include "toolkit/Core/Vtk/vkfSpeedyPolyDataMapper.h"
#include "views/DosyaSecimi.h"
#include "views/KomutSiniri.h"
#include "views/vkfZelvorAnaEkrani.h"

#include <QMessageBox>

#include <vtkActor.h>
#include <vtkPolyData.h>
#include <vtkPolyDataMapper.h>
#include <vtkRenderWindow.h>
#include <vtkRenderer.h>

#include <vector>

MainWindow::MainWindow(QWidget* parent)
  : QMainWindow(parent)
  , ui(new Ui::MainWindow)
{
  // Paired with ReleaseGlobalProjectDefaults, which the destructor calls last, after the widgets
  // are gone.
  InitGlobalProjectDefaults();
  this->ui->setupUi(this);
  RouteNamedSlots(this);

  this->ElemanMapper = vkfSpeedyPolyDataMapper::New();
  this->ElemanMapper->SetOwnerBatchUpdate(&vkiKatiInsasi::UpdateOwners);
  this->PlanMapper = vtkPolyDataMapper::New();
  this->ElemanActor = vtkActor::New();
  this->PlanActor = vtkActor::New();
  this->Renderer = vtkRenderer::New();
  this->ElemanActor->SetMapper(this->ElemanMapper);
  this->PlanActor->SetMapper(this->PlanMapper);
  this->Renderer->AddActor(this->PlanActor);
  this->Renderer->AddActor(this->ElemanActor);
  this->Renderer->SetBackground(1.0, 1.0, 1.0);

  vkfZelvorAnaEkrani* ekran = this->ui->AnaEkran;
  ekran->InstallInteractorStyle();
  ekran->SetOutlineMapper(this->PlanMapper);
  ekran->SetSpeedyMapper(this->ElemanMapper);
  ekran->renderWindow()->AddRenderer(this->Renderer);

  // Kept so that the destructor can hand the collection its earlier mapper back.
  this->OncekiCepheMapper = gCepheler()->GetMapper();
  gCepheler()->SetMapper(this->ElemanMapper);

  // The document's history; its solids are this window's while it lives.
  this->Islemler = vkiZelvorProjesi::Current()->GetIslemler();
  this->OncekiGecmisMapper = this->Islemler->GetSpeedyMapper();
  this->Islemler->SetSpeedyMapper(this->ElemanMapper);
  ekran->SetProcessHandler(this->Islemler);
  // The enabled state of undo and redo follows the history's signals; the two lines below set it
  // from the history as it stands now.
  ConnectCommand(this->Islemler, &vkfProcessHandler::PreviousButtonSignal, this, &MainWindow::GeriAlButton);
  ConnectCommand(this->Islemler, &vkfProcessHandler::NextButtonSignal, this, &MainWindow::IleriAlButton);
  this->ui->GeriAl->setEnabled(this->Islemler->CanUndo());
  this->ui->IleriAl->setEnabled(this->Islemler->CanRedo());
}

MainWindow::~MainWindow()
{
  // Only a mapper that is still this window's is replaced, so a mapper set by others in the
  // meantime stays.
  if (gCepheler()->GetMapper() == this->ElemanMapper)
  {
    gCepheler()->SetMapper(this->OncekiCepheMapper);
  }
  if (this->Islemler->GetSpeedyMapper() == this->ElemanMapper)
  {
    this->Islemler->SetSpeedyMapper(this->OncekiGecmisMapper);
  }
  // The renderer leaves the render window before its own Delete below.
  this->ui->AnaEkran->renderWindow()->RemoveRenderer(this->Renderer);
  // Each of these five objects came from New in the constructor and gets one Delete here.
  for (vtkObjectBase* o : std::initializer_list<vtkObjectBase*>{
         this->Renderer, this->ElemanActor, this->PlanActor, this->ElemanMapper, this->PlanMapper })
  {
    o->Delete();
  }
  delete this->ui;
  ReleaseGlobalProjectDefaults();
}

vkfZelvorAnaEkrani* MainWindow::GetView() const
{
  return this->ui->AnaEkran;
}

void MainWindow::Render()
{
  this->ui->AnaEkran->renderWindow()->Render();
}

void MainWindow::RefreshFacadeOutline()
{
  // The collection keeps the outline it builds.
  this->PlanMapper->SetInputData(gCepheler()->BuildOutlineActor());
  this->Renderer->ResetCamera();
  this->Render();
}

void MainWindow::ForgetEdits()
{
  this->ui->AnaEkran->SecimleriGeriAl();
  this->Islemler->ClearAllHistory(true);
}

void MainWindow::on_pushButton_clicked()
{
  // SetHelpOpener gives the designer ShowHelpPage for its help requests.
  vkiModulTasarlaGui dialog;
  dialog.SetHelpOpener(&ShowHelpPage);
  dialog.exec();
}

void MainWindow::on_pushButton_2_clicked()
{
  KesitMalzemeGui dialog;
  dialog.exec();
}

void MainWindow::on_pushButton_3_clicked()
{
  const QString ad = ChooseFileToOpen(this, tr("Zelvor Proje Dosyası Aç"), tr("Modül Dosyası (*.zpd)"));
  if (ad.isEmpty())
  {
    return;
  }
  // An accepted file replaces the facades: the selection and the history
  // hear of it and let go; a refused one changes nothing. The solids are
  // built within what an open may spend, as in the main window.
  QString hata;
  AcilisIlerlemesi ilerleme(this);
  // OpenProject fills hata on failure and reports progress and cancellation through ilerleme.
  const bool acildi = vkiZelvorProjesi::Current()->OpenProject(ad, nullptr, &hata, &ilerleme);
  // The progress dialog is finished before the outline is rebuilt or any message box appears.
  ilerleme.Bitir();
  if (acildi)
  {
    this->RefreshFacadeOutline();
    ilerleme.BirakilanKesimleriSoyle(this);
  }
  else if (!ilerleme.IptalEdildi())
  {
    // Reached only when the open was not cancelled, so a user who stopped the open sees no error
    // box.
    QMessageBox::critical(this, tr("Dosya Hatasi"), hata, QMessageBox::Ok);
  }
}

QString MainWindow::KesitBilgiMetni(const QVector<KesitKaydi*>& kesitler, const KesitKaydi* flans)
{
  // A record without a section (or no flange record at all) shows an
  // empty name and a count of 0.
  auto kesitSatiri = [](const KesitKaydi* kayit) {
    const vkiKesit* kesit = kayit ? kayit->GetKesit() : nullptr;
    return QStringLiteral("Name:%1\nSize:%2")
      .arg(kesit ? kesit->GetAdi() : QString())
      .arg(kesit ? kesit->GetReferenceCount() : 0);
  };
  QString metin;
  for (int i = 0; i < kesitler.size(); ++i)
  {
    // Each entry gives two Size lines: first the record's use count, then, from kesitSatiri, its
    // section's reference count. For example, one entry used 3 times whose section "IPE" has 2
    // references gives "\n\n[0]\nSize:3\nName:IPE\nSize:2".
    metin += QStringLiteral("\n\n[%1]\nSize:%2\n").arg(i).arg(kesitler[i] ? kesitler[i]->KullanimSayisi : 0);
    metin += kesitSatiri(kesitler[i]);
  }
  // The single placeholder %2 is the lowest one present, so arg fills it with the flange record's
  // use count.
  metin += QString::fromUtf8("\n\n[Flanş]\nSize:%2\n").arg(flans ? flans->KullanimSayisi : 0);
  metin += kesitSatiri(flans);
  return metin;
}

void MainWindow::on_pushButton_4_clicked()
{
  // The text is built from the global section list gKesitler and the module's flange record.
  QMessageBox::information(this, tr("Kesit Bilgi"),
    KesitBilgiMetni(gKesitler, gModul()->GetFlangeSectionRecord()), QMessageBox::Ok);
}

void MainWindow::on_pushButton_5_clicked()
{
  const QString ad =
    ChooseFileToSave(this, tr("Projeyi Kaydet"), tr("Zelvor Proje Dosyası (*.zpd)"), QStringLiteral("zpd"));
  if (ad.isEmpty())
  {
    return;
  }
  // A refused save keeps the undo history; the selection's colours go first.
  this->ui->AnaEkran->SecimleriGeriAl();
  QString hata;
  if (!vkiZelvorProjesi::Current()->SaveProject(ad, nullptr, &hata))
  {
    QMessageBox::critical(this, tr("Dosya Hatasi"), hata, QMessageBox::Ok);
    return;
  }
  this->Islemler->ClearAllHistory(true);
}

void MainWindow::on_pushButton_11_clicked()
{
  this->ShowBarModelDialog();
}

void MainWindow::ShowBarModelDialog()
{
  // The model fills the load-case list of the last analysis; before one
  // there is none to fill.
  if (!gYukCesitleri)
  {
    QMessageBox::warning(this, tr("Uyari!"), tr("Önce analiz yapınız!"), QMessageBox::Ok);
    return;
  }
  // The model takes the address of this local copy, and the model is deleted before the copy
  // leaves scope.
  const std::vector<vkfSpeedyPolyData*> katilar = this->ElemanMapper->GetInputs();
  vkiCubukModelZelvor* model = vkiCubukModelZelvor::New();
  model->SetElemanListesi(&katilar);
  model->SetYukCesitleri(gYukCesitleri);
  model->SetProjectValues(gProjeDegerleri);
  model->Build();
  {
    vkiCubukModelDialogGui dialog;
    dialog.SetModel(model);
    dialog.exec();
    // The model's nodes and bars go with it.
    model->Clear();
    // Clear runs first, so the nodes and bars are released before the model itself.
    delete model;
    // The build may have added storey cases; the defaults follow the list
    // and take the place of the earlier ones rather than repeating them.
    KombinKaydi::DeleteAll(gKombinler);
    BuildDefaultLoadCombinations();
  }
}

void MainWindow::GeriAlButton(bool R)
{
  // R is the flag the history's signal sends, which becomes the button's new enabled state.
  this->ui->GeriAl->setEnabled(R);
}

void MainWindow::IleriAlButton(bool R)
{
  this->ui->IleriAl->setEnabled(R);
}

void MainWindow::on_GeriAl_clicked()
{
  // Rendering after the step makes the view show the restored state at once.
  this->Islemler->PreviousSlot();
  this->Render();
}

void MainWindow::on_IleriAl_clicked()
{
  this->Islemler->NextSlot();
  this->Render();
}

void MainWindow::on_pushButton_12_clicked()
{
  vkiGlobalProjeDegerleri dialog;
  dialog.exec();
}

void MainWindow::on_pushButton_13_clicked()
{
  vkfKombinDialog dialog;
  dialog.SetKombinler(&gKombinler);
  dialog.SetYukCesitleri(gYukCesitleri);
  dialog.UpdateLists();
  dialog.exec();
}

// The button's slot does nothing.
void MainWindow::on_pushButton_14_clicked() {}
