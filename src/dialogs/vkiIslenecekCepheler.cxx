/*
 * Moves facade names between a combo box of facades not chosen and a list of chosen ones, over two
 * lists that the caller keeps. SetCepheler must come first: the buttons move only texts, and OK
 * maps the listed names back to facades.
 */
#include "vkiIslenecekCepheler.h"

#include "ui_vkiIslenecekCepheler.h"

#include "scaffold/Zelvor/Cephe/vkiZelvorCephe.h"
#include "views/KomutSiniri.h"

#include <algorithm>

vkiIslenecekCepheler::vkiIslenecekCepheler(QWidget* parent)
  : QDialog(parent)
  , ui(new Ui::vkiIslenecekCepheler)
{
  this->ui->setupUi(this);
  RouteNamedSlots(this);
}

vkiIslenecekCepheler::~vkiIslenecekCepheler()
{
  delete this->ui;
}

void vkiIslenecekCepheler::SetCepheler(const QVector<vkiZelvorCephe*>* tumu, std::vector<vkiZelvorCephe*>* secilen)
{
  this->Tumu = tumu;
  this->Secilen = secilen;
  this->ui->AddedLView->clear();
  this->ui->AddCBox->clear();
  // Both widgets are already cleared, so a null list leaves an empty form, and OK then does
  // nothing.
  if (!tumu || !secilen)
  {
    return;
  }
  for (vkiZelvorCephe* c : *tumu)
  {
    // Whether a facade is chosen is decided by pointer identity, and both widgets follow the order
    // of the full list.
    if (std::find(secilen->begin(), secilen->end(), c) != secilen->end())
    {
      this->ui->AddedLView->addItem(c->GetName());
    }
    else
    {
      this->ui->AddCBox->addItem(c->GetName());
    }
  }
}

void vkiIslenecekCepheler::on_EkleButton_clicked()
{
  const int k = this->ui->AddCBox->currentIndex();
  if (k < 0)
  {
    return;
  }
  // Only the name moves; no facade is touched until OK.
  this->ui->AddedLView->addItem(this->ui->AddCBox->itemText(k));
  this->ui->AddCBox->removeItem(k);
}

void vkiIslenecekCepheler::on_CikarButton_clicked()
{
  const int satir = this->ui->AddedLView->currentRow();
  if (satir < 0)
  {
    return;
  }
  this->ui->AddCBox->addItem(this->ui->AddedLView->item(satir)->text());
  delete this->ui->AddedLView->takeItem(satir);
}

void vkiIslenecekCepheler::on_buttonBox_accepted()
{
  if (!this->Tumu || !this->Secilen)
  {
    return;
  }
  this->Secilen->clear();
  if (this->ui->AllAdded->isChecked())
  {
    this->Secilen->assign(this->Tumu->begin(), this->Tumu->end());
    return;
  }
  while (this->ui->AddedLView->count() > 0)
  {
    // Items are taken from the end, so the row indices stay valid; the list is empty afterwards.
    QListWidgetItem* son = this->ui->AddedLView->takeItem(this->ui->AddedLView->count() - 1);
    for (vkiZelvorCephe* c : *this->Tumu)
    {
      // A name shared by several facades adds each of them, so two facades with the same name give
      // two entries for that one listed name.
      if (c->GetName() == son->text())
      {
        this->Secilen->push_back(c);
      }
    }
    delete son;
  }
}
