/*
 * Builds the read-only window of one analysed bar: SetCubuk fills every field from the bar, and
 * keeps the bar, its load list and the load-case ids for the two slots, which show the selected
 * load and the end forces of the selected load case. The general text is built from both ends by
 * UcMetni, then the roll angle and length are added.
 */
#include "vkiCubukDialog.h"

#include "KomutSiniri.h"
#include "ui_vkiCubukDialog.h"

#include "OzellikPencereleri.h"
#include "analysis/vkiCubuk.h"
#include "analysis/vkiDugum.h"
#include "analysis/vkiKesit.h"
#include "analysis/vkiMalzeme.h"
#include "analysis/vkiReaksiyonlarCubuk.h"
#include "analysis/vkiSerbestlik.h"
#include "analysis/vkiYukCesiti.h"
#include "analysis/vkiYukCubuk.h"

namespace
{
// An uc of 0 gives node 1 and the I-end releases; any other value gives node 2 and the J-end
// releases. A missing node or release leaves its lines out but keeps the headings.
QString UcMetni(const vkiCubuk& cubuk, int uc)
{
  QString metin = vkiCubukDialog::tr(uc == 0 ? "\n-Dügüm 1:-\n" : "\n\n-Dügüm 2:-\n");
  if (const vkiDugum* dugum = cubuk.GetDugum(uc))
  {
    const double* p = dugum->GetKoordinat();
    metin += vkiCubukDialog::tr("Düğüm No:") + QString::number(dugum->GetNumara()) +
      vkiCubukDialog::tr("\nKonum: X:%1 Y:%2 Z:%3").arg(p[0]).arg(p[1]).arg(p[2]);
  }
  metin += vkiCubukDialog::tr("\n\nBu Uçtaki Çubugun Serbestiği:\n");
  if (const vkiSerbestlik* s = uc == 0 ? cubuk.GetSerbestlikI() : cubuk.GetSerbestlikJ())
  {
    // Six release values, one per line: rotations R1 to R3 first, then translations U1 to U3.
    metin += QString("R1:%1\nR2:%2\nR3:%3\nU1:%4\nU2:%5\nU3:%6\n")
               .arg(s->GetR1())
               .arg(s->GetR2())
               .arg(s->GetR3())
               .arg(s->GetU1())
               .arg(s->GetU2())
               .arg(s->GetU3());
  }
  return metin;
}
}

vkiCubukDialog::vkiCubukDialog(QWidget* parent)
  : QDialog(parent)
  , ui(new Ui::vkiCubukDialog)
{
  this->ui->setupUi(this);
  RouteNamedSlots(this);
}

vkiCubukDialog::~vkiCubukDialog()
{
  delete this->ui;
}

QString vkiCubukDialog::GenelBilgiMetni(const vkiCubuk& cubuk)
{
  return tr("Cubuğun Uçları ve Serbestlikleri:\n") + UcMetni(cubuk, 0) + UcMetni(cubuk, 1) +
    tr("\nLocal Açı:%1\n").arg(cubuk.GetDonmeAcisi()) + tr("\nUzunluk:%1\n").arg(cubuk.GetBoy());
}

void vkiCubukDialog::SetCubuk(vkiCubuk* cubuk, vkiYukCesiti* cesitler, int)
{
  this->YukCesitleri = cesitler;
  this->Idler = OzellikPencereleri::Idler(cesitler);
  this->Cubuk = cubuk;
  // Cleared first so that a null bar keeps no loads from the bar shown before; every field then
  // gets empty text.
  this->Yukler.clear();
  if (cubuk)
  {
    this->Yukler = cubuk->GetYukler();
  }

  this->ui->No->setText(cubuk ? QString::number(cubuk->GetNumara()) : QString());
  OzellikPencereleri::Yaz(this->ui->GenelBilgi, cubuk ? GenelBilgiMetni(*cubuk) : QString());
  OzellikPencereleri::Yaz(
    this->ui->KesitBilgileri, cubuk && cubuk->GetKesit() ? cubuk->GetKesit()->GetOzellikMetni() : QString());
  OzellikPencereleri::Yaz(
    this->ui->MalzemeBilgileri, cubuk && cubuk->GetMalzeme() ? cubuk->GetMalzeme()->Print(false) : QString());

  QStringList yukAdlari;
  // The names follow the order of Yukler, which the index slot uses to pick the matching load.
  for (const vkiYukCubuk* yuk : this->Yukler)
  {
    yukAdlari << (cesitler ? cesitler->GetAdi(yuk->GetYukCesidi()) : QString());
  }
  OzellikPencereleri::Doldur(this->ui->CubukYukTipi, this->ui->YukTipiTEdit, yukAdlari);
  OzellikPencereleri::Doldur(
    this->ui->ReaksiyonYukTipi, this->ui->ReaksiyonTEdit, OzellikPencereleri::Adlar(cesitler, this->Idler));
}

void vkiCubukDialog::on_CubukYukTipi_currentIndexChanged(int index)
{
  // clear() reports -1; an empty bar shows its one placeholder entry.
  if (index < 0 || index >= static_cast<int>(this->Yukler.size()) ||
    this->ui->CubukYukTipi->currentText() == OzellikPencereleri::YukYok())
  {
    return;
  }
  OzellikPencereleri::Yaz(this->ui->YukTipiTEdit, "\n" + this->Yukler[index]->Print(false));
}

void vkiCubukDialog::on_ReaksiyonYukTipi_currentTextChanged(const QString& ad)
{
  if (ad.isEmpty() || ad == OzellikPencereleri::YukYok() || !this->Cubuk || !this->YukCesitleri)
  {
    return;
  }
  // The case name is turned back into its id; a case with no result for this bar shows the
  // no-analysis text.
  const vkiReaksiyonlarCubuk* sonuc = this->Cubuk->GetSonuc(this->YukCesitleri->GetIdByAdi(ad));
  if (!sonuc)
  {
    OzellikPencereleri::Yaz(this->ui->ReaksiyonTEdit, OzellikPencereleri::AnalizYok());
    return;
  }
  QString metin = tr("\nVi33: %1\nNi: %2\nVi22: %3\nMi33: %4\nM(T)i11: %5\nMi22: %6\nVj33: %7\nNj: %8\n"
                     "Vj22: %9\nMj33: %10\nM(T)j11: %11\nMj22: %12");
  // Each arg fills the lowest %n still left, so i = 0 goes to %1 (Vi33) and i = 11 goes to %12
  // (Mj22), in the order of GetUcKuvveti.
  for (int i = 0; i < 12; ++i)
  {
    metin = metin.arg(sonuc->GetUcKuvveti(i));
  }
  OzellikPencereleri::Yaz(this->ui->ReaksiyonTEdit, tr("Uç Degerler (Ton,m):") + metin);
}
