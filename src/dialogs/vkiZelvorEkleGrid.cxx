/*
 * Reads four inputs into a Point of 32-bit integers and reports it: every text edit and every
 * click of the column box emits VeriChanged with the current point, and OK emits Closed with the
 * box state and the point, then accepts. With the box ticked the inputs are disabled and ignored,
 * so the point stays all zero and OK skips the range check.
 */
#include "vkiZelvorEkleGrid.h"
#include "ui_vkiZelvorEkleGrid.h"

#include "views/AralikGirdisi.h"
#include "views/KomutSiniri.h"

#include <cmath>
#include <limits>

vkiZelvorEkleGrid::vkiZelvorEkleGrid(QWidget* parent)
  : QDialog(parent)
  , ui(new Ui::vkiZelvorEkleGrid)
{
  // Registering the type under its qualified name lets VeriChanged and Closed carry a Point
  // through queued connections.
  qRegisterMetaType<vkiZelvorEkleGrid::Point>("vkiZelvorEkleGrid::Point");
  this->ui->setupUi(this);
  RouteNamedSlots(this);
}

vkiZelvorEkleGrid::~vkiZelvorEkleGrid()
{
  delete this->ui;
}

std::int32_t vkiZelvorEkleGrid::ReadValue(const QString& text)
{
  const double d = std::trunc(text.toDouble());
  // A cast of a value an int cannot hold is undefined; "1e20" or "inf"
  // reach the nearest bound instead, "nan" reads as 0.
  if (std::isnan(d))
  {
    return 0;
  }
  // The bound 2147483647 is exactly representable as a double, so the comparison at the limit is
  // exact.
  if (d >= static_cast<double>(std::numeric_limits<std::int32_t>::max()))
  {
    return std::numeric_limits<std::int32_t>::max();
  }
  if (d <= static_cast<double>(std::numeric_limits<std::int32_t>::min()))
  {
    return std::numeric_limits<std::int32_t>::min();
  }
  return static_cast<std::int32_t>(d);
}

vkiZelvorEkleGrid::Point vkiZelvorEkleGrid::GetPoint() const
{
  Point p;
  // With the box ticked the default Point, all zeros, is returned whatever the fields hold.
  if (!this->ui->KolonEkleCBox->isChecked())
  {
    p.x = ReadValue(this->ui->XVeri->text());
    p.y = ReadValue(this->ui->YVeri->text());
    p.z = ReadValue(this->ui->ZVeri->text());
    p.h = ReadValue(this->ui->HVeri->text());
  }
  return p;
}

void vkiZelvorEkleGrid::UpdateGrid()
{
  emit this->VeriChanged(this->GetPoint());
}

void vkiZelvorEkleGrid::on_XVeri_textChanged(const QString&)
{
  this->UpdateGrid();
}

void vkiZelvorEkleGrid::on_YVeri_textChanged(const QString&)
{
  this->UpdateGrid();
}

void vkiZelvorEkleGrid::on_ZVeri_textChanged(const QString&)
{
  this->UpdateGrid();
}

void vkiZelvorEkleGrid::on_HVeri_textChanged(const QString&)
{
  this->UpdateGrid();
}

void vkiZelvorEkleGrid::on_buttonBox_accepted()
{
  if (!this->ui->KolonEkleCBox->isChecked())
  {
    // Only with the box clear are the four inputs checked against the coordinate range; when the
    // check fails the method returns before Closed and accept, so the dialog stays open.
    const AralikAlani alanlar[] = { { "X", this->ui->XVeri->text(), DegerSinirlari::Koordinat },
      { "Y", this->ui->YVeri->text(), DegerSinirlari::Koordinat },
      { "Z", this->ui->ZVeri->text(), DegerSinirlari::Koordinat },
      { "H", this->ui->HVeri->text(), DegerSinirlari::Koordinat } };
    if (!AraliklariDenetle(this, alanlar, 4))
    {
      return;
    }
  }
  // Closed is emitted before accept, so listeners get the point while the dialog is still open.
  emit this->Closed(this->ui->KolonEkleCBox->isChecked(), this->GetPoint());
  this->accept();
}

void vkiZelvorEkleGrid::on_KolonEkleCBox_clicked(bool checked)
{
  // The four inputs and their label are switched together, then the point is reported at once:
  // ticking emits an all-zero point.
  for (QWidget* w : { static_cast<QWidget*>(this->ui->XVeri), static_cast<QWidget*>(this->ui->YVeri),
         static_cast<QWidget*>(this->ui->ZVeri), static_cast<QWidget*>(this->ui->HVeri),
         static_cast<QWidget*>(this->ui->NoktaEtiketi) })
  {
    w->setEnabled(!checked);
  }
  this->UpdateGrid();
}
