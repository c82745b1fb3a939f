/*
 * A window around a 2D view whose button writes the view's scene to a DXF file the user names;
 * GetView lets the opener reach the view and its scene.
 */
#include "vkfZelvor2DShower.h"
#include "ui_vkfZelvor2DShower.h"

#include "DxfAktarimi.h"

#include "views/DosyaSecimi.h"
#include "views/KomutSiniri.h"

#include <QMessageBox>

vkfZelvor2DShower::vkfZelvor2DShower(QWidget* parent)
  : QWidget(parent)
  , ui(new Ui::vkfZelvor2DShower)
{
  this->ui->setupUi(this);
  RouteNamedSlots(this);
}

vkfZelvor2DShower::~vkfZelvor2DShower()
{
  delete this->ui;
}

vkf2DScreenWidget* vkfZelvor2DShower::GetView() const
{
  return this->ui->graphicsView;
}

void vkfZelvor2DShower::on_pushButton_clicked()
{
  const QString name =
    ChooseFileToSave(this, tr("Dxf Dosya Adını Giriniz"), tr("Dxf Dosyası (*.dxf)"), QStringLiteral("dxf"));
  // An empty name means the choice was cancelled, so nothing is written and nothing is reported.
  if (name.isEmpty())
  {
    return;
  }
  if (!ExportSceneToDxf(this->ui->graphicsView->scene(), name))
  {
    QMessageBox::critical(this, tr("Hata!"), tr("Dxf dosyası yazılamadı!"), QMessageBox::Ok);
  }
}
