// The main window's settings, view and help commands: the design-code
// chooser, the switches of the two views, the dock and the axes markers,
// and the question before the online help.
#include "vkiMainWindow.h"

#include "ProgramBilgileri.h"
#include "vkiMainWindowForm.h"

#include "dialogs/vkfKombinDialog.h"
#include "scaffold/Proje/vkiGenelNesneler.h"
#include "scaffold/Zelvor/Cephe/vkiZelvorCephe.h"
#include "scaffold/Zelvor/Cephe/vkiZelvorCepheler.h"
#include "views/vkfZelvorAnaEkrani.h"
#include "views/vkiZelvorCubukModelEkrani.h"

#include <QAction>
#include <QDockWidget>
#include <QInputDialog>
#include <QMessageBox>
#include <QUrl>

#include <vtkOrientationMarkerWidget.h>
#include <vtkRenderWindow.h>

namespace
{
// The design codes by their number in the project values.
const char* const Yonetmelikler[] = { "TS 648", "ADS 98" };

void ShowOrHide(QWidget* w, bool R)
{
  w->setEnabled(R);
  w->setVisible(R);
}
}

void vkiMainWindow::ConnectSettingsCommands()
{
  connect(this->ui->actionKombine_Ayarlar, &QAction::triggered, this, &vkiMainWindow::KombineAyarlariFunc);
  connect(this->ui->actionYonetmelik_Ayarlar, &QAction::triggered, this, &vkiMainWindow::YonetmelikAyarlariFunc);
  connect(this->ui->action_Uygulama_Ekrani, &QAction::triggered, this, &vkiMainWindow::UygulamaPencereFunc);
  connect(this->ui->actionBarEkran_Goster, &QAction::triggered, this, &vkiMainWindow::BarPencereFunc);
  connect(this->ui->actionBarEkran_Ayarlar, &QAction::triggered, this, &vkiMainWindow::BarMenuFunc);
  connect(this->ui->actionKoordinat_Gosterici, &QAction::triggered, this, &vkiMainWindow::KoordinatGostericiFunc);
  connect(this->ui->actionMarkeri_Ac, &QAction::triggered, this, &vkiMainWindow::MarkerAcFunc);
  connect(this->ui->actionYardim, &QAction::triggered, this, &vkiMainWindow::YardimFunc);
}

void vkiMainWindow::MarkDesignsOutOfDate()
{
  for (vkiZelvorCephe* c : this->Cepheler->GetFacades())
  {
    c->ModifiedDesign();
  }
}

void vkiMainWindow::KombineAyarlariFunc()
{
  vkfKombinDialog dialog(this);
  dialog.SetKombinler(&gKombinler);
  dialog.SetYukCesitleri(gYukCesitleri);
  dialog.UpdateLists();
  dialog.exec();
  this->MarkDesignsOutOfDate();
}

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
  if (!tamam || secilen.isEmpty() || secilen == liste.value(0))
  {
    return;
  }
  this->MarkDesignsOutOfDate();
  gProjeDegerleri.Yonetmelik = secilen == QLatin1String(Yonetmelikler[0]) ? 0 : 1;
}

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

void vkiMainWindow::KoordinatGostericiFunc(bool R)
{
  this->AnaEksenWidget->SetEnabled(R);
  this->ui->MainWindow->RenderView();
  if (this->SonuclarHazir)
  {
    this->CubukEksenWidget->SetEnabled(R);
    this->ui->BarWindow->renderWindow()->Render();
  }
}

void vkiMainWindow::MarkerAcFunc(bool R)
{
  this->ui->MainWindow->MarkerOnOffFunc(R);
}

void vkiMainWindow::YardimFunc()
{
  if (QMessageBox::question(this, tr("Yardım Sayfası"), tr("Online yardım sayfasına gitmek istiyor musunuz?"),
        QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes)
  {
    OpenWebPage(QUrl(GetHelpUrl()));
  }
}
