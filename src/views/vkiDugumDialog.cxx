/*
 * Shows one analysed node in a read-only window: its number, coordinates and restraints, its loads
 * grouped by load case, and its displacements per load case. SetDugum stores the node and the
 * load-case list, fills the fixed fields, and hands each choice list and its text box to
 * OzellikPencereleri::Doldur. The two slots turn a chosen case name into its id with GetIdByAdi
 * and write the matching text. Both slots return at once until SetDugum has supplied a node and a
 * case list.
 */
#include "vkiDugumDialog.h"

#include "KomutSiniri.h"
#include "ui_vkiDugumDialog.h"

#include "OzellikPencereleri.h"
#include "analysis/vkiDugum.h"
#include "analysis/vkiReaksiyonlarDugum.h"
#include "analysis/vkiSerbestlik.h"
#include "analysis/vkiYukCesiti.h"
#include "analysis/vkiYukDugum.h"

vkiDugumDialog::vkiDugumDialog(QWidget* parent)
  : QDialog(parent)
  , ui(new Ui::vkiDugumDialog)
{
  this->ui->setupUi(this);
  RouteNamedSlots(this);
}

vkiDugumDialog::~vkiDugumDialog()
{
  delete this->ui;
}

void vkiDugumDialog::SetDugum(vkiDugum* dugum, vkiYukCesiti* cesitler)
{
  this->YukCesitleri = cesitler;
  // Idler is kept so the displacement list can be built by OzellikPencereleri::Adlar from these
  // ids.
  this->Idler = OzellikPencereleri::Idler(cesitler);
  this->Dugum = dugum;

  // Clearing first means a null node leaves the fields empty instead of showing the previous node.
  this->ui->No->clear();
  this->ui->Konum->clear();
  this->ui->Serbestlik->clear();
  QStringList yukAdlari;
  if (dugum)
  {
    this->ui->No->setText(QString::number(dugum->GetNumara()));
    const double* p = dugum->GetKoordinat();
    this->ui->Konum->setText(QString("X:%1 Y:%2 Z:%3").arg(p[0]).arg(p[1]).arg(p[2]));
    if (const vkiSerbestlik* s = dugum->GetSerbestlik())
    {
      this->ui->Serbestlik->setText(QString("R1:%1 R2:%2 R3:%3 U1:%4 U2:%5 U3:%6")
                                      .arg(s->GetR1())
                                      .arg(s->GetR2())
                                      .arg(s->GetR3())
                                      .arg(s->GetU1())
                                      .arg(s->GetU2())
                                      .arg(s->GetU3()));
    }
    // One entry per load case, in the order the cases first appear.
    for (const vkiYukDugum* yuk : dugum->GetYukler())
    {
      // Without a case list every load gets an empty name, and the contains check collapses these
      // into one entry.
      const QString ad = cesitler ? cesitler->GetAdi(yuk->GetYukCesidi()) : QString();
      if (!yukAdlari.contains(ad))
      {
        yukAdlari << ad;
      }
    }
  }
  // The load list names only the cases this node carries. The displacement list names every case
  // in Idler.
  OzellikPencereleri::Doldur(this->ui->DugumYukTipi, this->ui->YukTipiTEdit, yukAdlari);
  OzellikPencereleri::Doldur(
    this->ui->DeplasmanYukTipi, this->ui->DeplasmanTEdit, OzellikPencereleri::Adlar(cesitler, this->Idler));
}

void vkiDugumDialog::on_DugumYukTipi_currentTextChanged(const QString& ad)
{
  // Skips an empty name, the YukYok placeholder, and any call made before SetDugum supplied both
  // pointers.
  if (ad.isEmpty() || ad == OzellikPencereleri::YukYok() || !this->Dugum || !this->YukCesitleri)
  {
    return;
  }
  // Every load of the case: a case may load the node in several directions.
  const int id = this->YukCesitleri->GetIdByAdi(ad);
  QString metin;
  for (const vkiYukDugum* yuk : this->Dugum->GetYukler())
  {
    if (yuk->GetYukCesidi() == id)
    {
      // Each load is prefixed with a newline, so the text starts with a blank line.
      metin += "\n" + yuk->Print(false);
    }
  }
  OzellikPencereleri::Yaz(this->ui->YukTipiTEdit, metin);
}

void vkiDugumDialog::on_DeplasmanYukTipi_currentTextChanged(const QString& ad)
{
  if (ad.isEmpty() || ad == OzellikPencereleri::YukYok() || !this->Dugum || !this->YukCesitleri)
  {
    return;
  }
  const vkiReaksiyonlarDugum* sonuc = this->Dugum->GetSonuc(this->YukCesitleri->GetIdByAdi(ad));
  if (!sonuc)
  {
    // A null result for the case shows the AnalizYok text.
    OzellikPencereleri::Yaz(this->ui->DeplasmanTEdit, OzellikPencereleri::AnalizYok());
    return;
  }
  // The solver's metres shown in cm; rotations as stored, in rad.
  const float* d = sonuc->GetDeplasmanlar();
  // For example, a stored d[0] of 0.0123 is shown as 1.23.
  OzellikPencereleri::Yaz(this->ui->DeplasmanTEdit, tr("\nDeplasmanlar(cm)\n") +
    QString("U1: %1\n U2: %2\n U3: %3\n R1: %4\n R2: %5\n R3: %6\n")
      .arg(d[0] * 100.0)
      .arg(d[1] * 100.0)
      .arg(d[2] * 100.0)
      .arg(d[3])
      .arg(d[4])
      .arg(d[5]));
}
