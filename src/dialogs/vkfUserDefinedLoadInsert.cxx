/*
 * Builds one vkfKullaniciYukKaydi from the form and inserts it into the opener's table under the
 * element. The kind box drives the other two boxes: index 0 is a point load with six directions
 * and the element's end and start points as locations, and index 1 is a distributed load with
 * three global directions and no location. OK first checks the value's range, then converts the
 * text, stores the direction index as it stands and, for a point load, a pointer to the chosen
 * point.
 */
#include "vkfUserDefinedLoadInsert.h"
#include "ui_vkfUserDefinedLoadInsert.h"

#include "scaffold/Eleman/vkiElemanTaban.h"
#include "views/AralikGirdisi.h"
#include "views/KomutSiniri.h"

#include <cmath>
#include <limits>

namespace
{
// A value that is no number, or none a float can hold (inf, 1e300), reads
// as 0: the solver must never get an infinite load.
float YukDegeri(const QString& metin)
{
  const double d = metin.toDouble();
  // A double such as 1e39 is finite but above the float maximum, so it also reads as 0 rather than
  // becoming an infinite float.
  return std::isfinite(d) && std::fabs(d) <= std::numeric_limits<float>::max() ? static_cast<float>(d) : 0.0f;
}

QString NoktaMetni(const double* p)
{
  return QStringLiteral("X:%1 Y:%2 Z:%3").arg(p[0]).arg(p[1]).arg(p[2]);
}
}

vkfUserDefinedLoadInsert::vkfUserDefinedLoadInsert(
  vkfKullaniciYukTablosu* tablo, vkiElemanTaban* eleman, QWidget* parent)
  : QDialog(parent)
  , Tablo(tablo)
  , Eleman(eleman)
  , ui(new Ui::vkfUserDefinedLoadInsert)
{
  this->ui->setupUi(this);
  RouteNamedSlots(this);
  // The form's first kind is already chosen, so no change signal fills the
  // lists for it.
  this->on_YukCesitiCBox_currentIndexChanged(this->ui->YukCesitiCBox->currentIndex());
}

vkfUserDefinedLoadInsert::~vkfUserDefinedLoadInsert()
{
  delete this->ui;
}

void vkfUserDefinedLoadInsert::on_YukCesitiCBox_currentIndexChanged(int index)
{
  this->ui->YukKonumuCBox->clear();
  this->ui->YukYonuCBox->clear();
  if (index == 1)
  {
    this->ui->YukKonumuCBox->setEnabled(false);
    this->ui->YukYonuCBox->addItems({ "GlobalX", "GlobalY", "GlobalZ" });
    this->ui->BirimEtiketi->setText(tr("Yük(ton/m)"));
  }
  else if (index == 0)
  {
    this->ui->YukKonumuCBox->setEnabled(true);
    this->ui->YukYonuCBox->addItems({ "FX", "FY", "FZ", "MX", "MY", "MZ" });
    this->ui->BirimEtiketi->setText(tr("Yük(ton)"));
    if (this->Eleman)
    {
      // Row 0 is the end point and row 1 the start point; on_buttonBox_accepted maps the index
      // back in the same order, so the two must change together.
      this->ui->YukKonumuCBox->addItem(NoktaMetni(this->Eleman->GetBitisNoktasiPtr()));
      this->ui->YukKonumuCBox->addItem(NoktaMetni(this->Eleman->GetBaslangicNoktasiPtr()));
    }
  }
}

void vkfUserDefinedLoadInsert::on_SilButton_clicked() {}

void vkfUserDefinedLoadInsert::on_buttonBox_accepted()
{
  // The unit label's text names the field in the range message, so the message carries the unit of
  // the current kind.
  const AralikAlani deger{ this->ui->BirimEtiketi->text(), this->ui->YukDegeri->text(),
    DegerSinirlari::ElemanYuku };
  if (!AraliklariDenetle(this, &deger, 1))
  {
    return;
  }
  // With no table or no element the dialog still closes as accepted, having added nothing.
  if (!this->Tablo || !this->Eleman)
  {
    this->accept();
    return;
  }
  vkfKullaniciYukKaydi kayit;
  // The index is stored raw, and its meaning depends on the kind: 0..5 for a point load, 0..2 for
  // a distributed one.
  kayit.Yon = static_cast<std::int8_t>(this->ui->YukYonuCBox->currentIndex());
  kayit.Deger = YukDegeri(this->ui->YukDegeri->text());
  // A distributed load keeps Nokta null.
  if (this->ui->YukCesitiCBox->currentIndex() == 0)
  {
    kayit.Nokta = this->ui->YukKonumuCBox->currentIndex() == 0 ? this->Eleman->GetBitisNoktasiPtr()
                                                                : this->Eleman->GetBaslangicNoktasiPtr();
  }
  // QMultiHash::insert adds another entry even when the element already has loads.
  this->Tablo->insert(this->Eleman, kayit);
  this->accept();
}
