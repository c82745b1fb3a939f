// The main window's settings, view and help commands: the settings dialogs
// with what the window marks after each, the design-code chooser, the
// switches of the two views, the dock and the axes markers, and the
// question before the online help.
#include "vkiMainWindow.h"

#include "ProgramBilgileri.h"
#include "vkiMainWindowForm.h"

#include "dialogs/CepheTaslagi.h"
#include "dialogs/KesitMalzemeGui.h"
#include "dialogs/vkfKombinDialog.h"
#include "dialogs/vkiCephelerAyari.h"
#include "dialogs/vkiGlobalProjeDegerleri.h"
#include "dialogs/vkiModulTasarlaGui.h"
#include "scaffold/Proje/vkiGenelNesneler.h"
#include "scaffold/Zelvor/Cephe/vkiZelvorCephe.h"
#include "scaffold/Zelvor/Cephe/vkiZelvorCepheler.h"
#include "views/KomutSiniri.h"
#include "views/vkfZelvorAnaEkrani.h"
#include "views/vkiZelvorCubukModelEkrani.h"

#include <QAction>
#include <QDockWidget>
#include <QInputDialog>
#include <QMessageBox>
#include <QStatusBar>
#include <QUrl>

#include <vtkOrientationMarkerWidget.h>
#include <vtkRenderWindow.h>
#include <vtkRenderer.h>

namespace
{
// The design codes by their number in the project values.
const char* const Yonetmelikler[] = { "TS 648", "ADS 98" };

// The enabled and visible states follow the one flag together, so a hidden view or dock is also
// disabled.
void ShowOrHide(QWidget* w, bool R)
{
  w->setEnabled(R);
  w->setVisible(R);
}
}

// Each action's triggered signal is passed with one handler to ConnectCommand; triggered carries
// the action's checked state, which the handlers taking a bool read as R.
void vkiMainWindow::ConnectSettingsCommands()
{
  ConnectCommand(this->ui->action_Proje_Ayarlar, &QAction::triggered, this, &vkiMainWindow::ProjeAyarlariFunc);
  ConnectCommand(this->ui->actionCephe_Ayarlari, &QAction::triggered, this, &vkiMainWindow::CepheAyarlariFunc);
  ConnectCommand(this->ui->action_Modul_Ayarlari, &QAction::triggered, this, &vkiMainWindow::ModulAyarlariFunc);
  ConnectCommand(this->ui->action_Kesit_Ayarlari, &QAction::triggered, this, &vkiMainWindow::KesitAyarlariFunc);
  ConnectCommand(this->ui->actionKombine_Ayarlar, &QAction::triggered, this, &vkiMainWindow::KombineAyarlariFunc);
  ConnectCommand(this->ui->actionYonetmelik_Ayarlar, &QAction::triggered, this, &vkiMainWindow::YonetmelikAyarlariFunc);
  ConnectCommand(this->ui->action_Uygulama_Ekrani, &QAction::triggered, this, &vkiMainWindow::UygulamaPencereFunc);
  ConnectCommand(this->ui->actionBarEkran_Goster, &QAction::triggered, this, &vkiMainWindow::BarPencereFunc);
  ConnectCommand(this->ui->actionBarEkran_Ayarlar, &QAction::triggered, this, &vkiMainWindow::BarMenuFunc);
  ConnectCommand(
    this->ui->actionKoordinat_Gosterici, &QAction::triggered, this, &vkiMainWindow::KoordinatGostericiFunc);
  ConnectCommand(this->ui->actionMarkeri_Ac, &QAction::triggered, this, &vkiMainWindow::MarkerAcFunc);
  ConnectCommand(this->ui->actionYardim, &QAction::triggered, this, &vkiMainWindow::YardimFunc);
}

// Calls Modified on every facade in the facade set; with no facades nothing happens.
void vkiMainWindow::MarkFacadesChanged()
{
  for (vkiZelvorCephe* c : this->Cepheler->GetFacades())
  {
    c->Modified();
  }
}

// Only an accepted dialog marks the facades changed; a cancelled one leaves them as they were.
void vkiMainWindow::ProjeAyarlariFunc()
{
  this->ui->statusbar->showMessage(tr("Proje Ayarları."));
  vkiGlobalProjeDegerleri dialog;
  if (dialog.exec() == QDialog::Accepted)
  {
    this->MarkFacadesChanged();
  }
}

// A cancelled dialog returns before anything is written; an accepted one writes the draft's
// segments and height into the facade set, refreshes the project view and refits the camera.
void vkiMainWindow::CepheAyarlariFunc()
{
  this->ui->statusbar->showMessage(tr("Cephe Ayarlarini Giriniz"));
  vkiCephelerAyari dialog;
  this->PrepareFacadeLayoutDialog(dialog);
  dialog.SetCepheler(this->Cepheler);
  if (dialog.exec() != QDialog::Accepted)
  {
    return;
  }
  const CepheTaslagi& taslak = dialog.GetTaslak();
  TaslagiYaz(*this->Cepheler, taslak.Segmentler, taslak.Yukseklik);
  this->ui->statusbar->showMessage(tr("Yeni Cephe Oluşturuldu."));
  this->RefreshProjectView();
  // The camera is fitted to the outline alone, then the elements come back.
  this->AnaRenderer->RemoveActor(this->ElemanActor);
  this->ui->MainWindow->RenderView();
  this->AnaRenderer->ResetCamera();
  this->AnaRenderer->AddActor(this->ElemanActor);
  this->ui->MainWindow->RenderView();
}

// The dialog's result is not checked: however it closes, the facades are marked changed and the
// main view is drawn again.
void vkiMainWindow::ModulAyarlariFunc()
{
  this->ui->statusbar->showMessage(tr("Modül Ayarları Açıldı."));
  {
    // The designer edits the module, the library and the anchor settings
    // in place.
    const vkiZelvorProjesi::Duzenleme duzenleme(*vkiZelvorProjesi::Current());
    // The inner braces end the dialog and duzenleme before the status message is cleared and the
    // facades are marked.
    vkiModulTasarlaGui dialog;
    dialog.SetHelpOpener(&ShowHelpPage);
    dialog.exec();
  }
  this->ui->statusbar->clearMessage();
  this->MarkFacadesChanged();
  this->ui->MainWindow->RenderView();
}

// As with the module settings, any closing of the dialog marks the facades changed, but no view is
// drawn again here.
void vkiMainWindow::KesitAyarlariFunc()
{
  this->ui->statusbar->showMessage(tr("Kesit Ayar Menüsü Açıldı."));
  {
    // The library's entries are edited in place.
    const vkiZelvorProjesi::Duzenleme duzenleme(*vkiZelvorProjesi::Current());
    KesitMalzemeGui dialog;
    dialog.exec();
  }
  this->MarkFacadesChanged();
}

// Calls ModifiedDesign on every facade in the facade set; an empty set does nothing.
void vkiMainWindow::MarkDesignsOutOfDate()
{
  for (vkiZelvorCephe* c : this->Cepheler->GetFacades())
  {
    c->ModifiedDesign();
  }
}

// The dialog gets the global combinations by pointer and the load kinds, then fills its lists from
// both, so UpdateLists must follow the two setters; the designs are marked out of date whatever
// the result.
void vkiMainWindow::KombineAyarlariFunc()
{
  vkfKombinDialog dialog(this);
  dialog.SetKombinler(&gKombinler);
  dialog.SetYukCesitleri(gYukCesitleri);
  dialog.UpdateLists();
  dialog.exec();
  this->MarkDesignsOutOfDate();
}

// The current code's name is listed first, so the chooser opens on it: with code 1 the list is ADS
// 98, TS 648. A code other than 0 or 1 leaves the list empty.
void vkiMainWindow::YonetmelikAyarlariFunc()
{
  const int kod = gProjeDegerleri.Yonetmelik;
  QStringList liste;
  if (kod == 0 || kod == 1)
  {
    liste << QString::fromLatin1(Yonetmelikler[kod]) << QString::fromLatin1(Yonetmelikler[1 - kod]);
  }
  bool tamam = false;
  const QString secilen = QInputDialog::getItem(
    this, tr("Yönetmeliği Seçiniz"), tr("Mevcut Yonetmelikler"), liste, 0, false, &tamam);
  // Cancelling, an empty answer or picking the code already in use changes nothing and marks no
  // design.
  if (!tamam || secilen.isEmpty() || secilen == liste.value(0))
  {
    return;
  }
  // The designs are marked out of date before the new values are set on the current project.
  this->MarkDesignsOutOfDate();
  ProjeDegerleri degerler = gProjeDegerleri;
  // Only the first table entry maps to 0; any other chosen name maps to 1. The other project
  // values are kept as they were.
  degerler.Yonetmelik = secilen == QLatin1String(Yonetmelikler[0]) ? 0 : 1;
  vkiZelvorProjesi::Current()->SetDegerler(degerler);
}

// R is the action's new checked state; the view is drawn before it is shown or hidden.
void vkiMainWindow::UygulamaPencereFunc(bool R)
{
  this->ui->MainWindow->RenderView();
  ShowOrHide(this->ui->MainWindow, R);
}

void vkiMainWindow::BarPencereFunc(bool R)
{
  this->ui->BarWindow->renderWindow()->Render();
  ShowOrHide(this->ui->BarWindow, R);
}

void vkiMainWindow::BarMenuFunc(bool R)
{
  ShowOrHide(this->ui->dockWidget, R);
}

// The main view's axes marker always follows R; the bar view's marker is switched and drawn only
// once results are ready.
void vkiMainWindow::KoordinatGostericiFunc(bool R)
{
  this->AnaEksenWidget->SetEnabled(R);
  this->ui->MainWindow->RenderView();
  if (this->GetSonuclarHazir())
  {
    this->CubukEksenWidget->SetEnabled(R);
    this->ui->BarWindow->renderWindow()->Render();
  }
}

// Passes the checked state to the main view's MarkerOnOffFunc.
void vkiMainWindow::MarkerAcFunc(bool R)
{
  this->ui->MainWindow->MarkerOnOffFunc(R);
}

// Only a Yes answer opens the help address through ShowWebPage; No or closing the box does
// nothing.
void vkiMainWindow::YardimFunc()
{
  if (QMessageBox::question(this, tr("Yardım Sayfası"), tr("Online yardım sayfasına gitmek istiyor musunuz?"),
        QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes)
  {
    ShowWebPage(this, QUrl(GetHelpUrl()));
  }
}
