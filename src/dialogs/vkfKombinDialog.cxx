/*
 * Edits a list of load combinations in place: each record has a name, an H or Hz mark and one
 * factor per load case id. The combination list widget shows the records of Kombinler row for row,
 * so a widget row is also the record's index, and the load list shows the current record's cases
 * with the id kept in each row's data. Changing the current combination relists its loads through
 * the row-change handler, and the buttons and double-clicks edit the record first and then the
 * rows. Records are made with KombinKaydi::New when added and freed with KombinKaydi::Delete when
 * removed.
 */
#include "vkfKombinDialog.h"

#include "ui_vkfKombinDialog.h"

#include "OnaySorusu.h"

#include "analysis/vkiYukCesiti.h"
#include "scaffold/Proje/KombinKaydi.h"
#include "views/KomutSiniri.h"

#include <QInputDialog>
#include <QListWidgetItem>
#include <QMessageBox>

namespace
{
// The case id a load row stands for.
constexpr int IdRolu = Qt::UserRole;

// The factor's bounds and precision: those of the spin box that adds it, so
// that a change shows and keeps the factor as it was added.
constexpr double EnKucukCarpan = -10000.0;
constexpr double EnBuyukCarpan = 1000.0;
constexpr int CarpanBasamagi = 2;
}

vkfKombinDialog::vkfKombinDialog(QWidget* parent)
  : QDialog(parent)
  , ui(new Ui::vkfKombinDialog)
{
  this->ui->setupUi(this);
  RouteNamedSlots(this);
}

vkfKombinDialog::~vkfKombinDialog()
{
  // ui is made with new in the constructor and owned by the dialog alone.
  delete this->ui;
}

QString vkfKombinDialog::KombinSatiri(const KombinKaydi& kombin)
{
  // Row text of a combination: a record named G+Q with HSet set reads "G+Q , H", without it "G+Q ,
  // Hz".
  return kombin.GetAdi() + " , " + (kombin.GetHSet() ? "H" : "Hz");
}

QString vkfKombinDialog::YukSatiri(const QString& ad, double carpan)
{
  // Row text of a load: name G with factor 1.5 reads "G - Carpan: 1.5".
  return tr("%1 - Carpan: %2").arg(ad).arg(carpan);
}

void vkfKombinDialog::UpdateLists()
{
  // Selecting combination row 0 in FillKombinler lets the row-change handler list that record's
  // loads.
  this->FillKombinler();
  this->ui->YukCesitiComboBox->clear();
  if (this->YukCesitleri)
  {
    this->ui->YukCesitiComboBox->addItems(this->YukCesitleri->GetAdlar());
  }
  // The first case is chosen so that adding a load has a name to look up.
  if (this->ui->YukCesitiComboBox->count() > 0)
  {
    this->ui->YukCesitiComboBox->setCurrentIndex(0);
  }
}

bool vkfKombinDialog::KombinVarMi(const QString& ad) const
{
  if (!this->Kombinler)
  {
    return false;
  }
  // Names match case-blind: with "Kombin1" stored, "KOMBIN1" counts as taken.
  const QString aranan = ad.toLower();
  for (const KombinKaydi* kombin : *this->Kombinler)
  {
    if (kombin->GetAdi().toLower() == aranan)
    {
      return true;
    }
  }
  return false;
}

KombinKaydi* vkfKombinDialog::CurrentKombin() const
{
  const int row = this->ui->KombinlerListWidget->currentRow();
  // Null with no list, no current row (-1) or a row past the list's end.
  if (!this->Kombinler || row < 0 || row >= this->Kombinler->size())
  {
    return nullptr;
  }
  return this->Kombinler->at(row);
}

bool vkfKombinDialog::AskHSet(bool& hset)
{
  bool ok = false;
  // A fixed choice of H or Hz with H offered first; false on cancel.
  const QString secim = QInputDialog::getItem(this, tr("HSet Özellikleri"), tr("HSet'i Giriniz:"),
    QStringList{ "H", "Hz" }, 0, false, &ok);
  if (!ok || secim.isEmpty())
  {
    return false;
  }
  hset = secim == "H";
  return true;
}

void vkfKombinDialog::AppendYukRow(int id, const QString& ad, double carpan)
{
  auto* item = new QListWidgetItem(YukSatiri(ad, carpan));
  // The row carries the case id, so the change and delete handlers find the case without parsing
  // the text.
  item->setData(IdRolu, id);
  this->ui->KombinYukListWidget->addItem(item);
}

void vkfKombinDialog::ListYukler(const KombinKaydi& kombin)
{
  this->ui->KombinYukListWidget->clear();
  for (int id : kombin.GetYukler())
  {
    // Without the case list the name is empty but the row still shows the factor.
    const QString ad = this->YukCesitleri ? this->YukCesitleri->GetAdi(id) : QString();
    this->AppendYukRow(id, ad, kombin.GetCarpan(id));
  }
}

void vkfKombinDialog::FillYukler(const KombinKaydi& kombin)
{
  this->ListYukler(kombin);
  // Unlike ListYukler, this also selects the first load row when there is one.
  if (this->ui->KombinYukListWidget->count() > 0)
  {
    this->ui->KombinYukListWidget->setCurrentRow(0);
  }
}

void vkfKombinDialog::FillKombinler()
{
  this->ui->KombinlerListWidget->clear();
  this->ui->KombinYukListWidget->clear();
  if (!this->Kombinler)
  {
    return;
  }
  for (const KombinKaydi* kombin : *this->Kombinler)
  {
    this->ui->KombinlerListWidget->addItem(KombinSatiri(*kombin));
  }
  if (this->ui->KombinlerListWidget->count() > 0)
  {
    this->ui->KombinlerListWidget->setCurrentRow(0);
  }
}

void vkfKombinDialog::on_KombinEkleButton_clicked()
{
  if (!this->Kombinler)
  {
    return;
  }
  QString ad;
  // Asks again after each name already taken; cancel or an empty name ends the add.
  for (;;)
  {
    bool ok = false;
    ad = QInputDialog::getText(
      this, tr("Kombin Ekleme"), tr("Kombin Adını Giriniz:"), QLineEdit::Normal, QString(), &ok);
    if (!ok || ad.isEmpty())
    {
      return;
    }
    if (!this->KombinVarMi(ad))
    {
      break;
    }
    QMessageBox::warning(
      this, tr("Uyarı!"), tr("Ayni Isimli 2 Kombin Olamaz!\nFarklı Bir Ad Seçiniz!"), QMessageBox::Ok);
  }
  bool hset = false;
  if (!this->AskHSet(hset))
  {
    return;
  }
  // The new record goes into Kombinler before its row, so the record is there when the new row
  // becomes current and its (empty) loads are listed.
  KombinKaydi* kombin = KombinKaydi::New();
  kombin->SetAdi(ad);
  kombin->SetHSet(hset);
  this->Kombinler->append(kombin);
  this->ui->KombinlerListWidget->addItem(KombinSatiri(*kombin));
  this->ui->KombinlerListWidget->setCurrentRow(this->ui->KombinlerListWidget->count() - 1);
}

void vkfKombinDialog::on_KombinSilButton_clicked()
{
  QListWidgetItem* item = this->ui->KombinlerListWidget->currentItem();
  KombinKaydi* kombin = this->CurrentKombin();
  if (!item || !kombin)
  {
    return;
  }
  if (!YikiciSoru(this, QMessageBox::Question, tr("Silme Onayı"),
        tr("%1 isimli kombin silinecek\n Emin misiniz?").arg(item->text())))
  {
    return;
  }
  // Out of the list before the row goes: removing the row makes a
  // neighbour current, whose handler reads the list.
  const int row = this->ui->KombinlerListWidget->currentRow();
  this->Kombinler->removeAt(row);
  KombinKaydi::Delete(kombin);
  // takeItem hands the row over, so it is deleted here.
  delete this->ui->KombinlerListWidget->takeItem(row);
  this->ui->KombinYukListWidget->clear();
  if (this->ui->KombinlerListWidget->count() > 0)
  {
    this->ui->KombinlerListWidget->setCurrentRow(0);
    // Row 0 may have been current already, with its loads just cleared.
    this->FillYukler(*this->Kombinler->at(0));
  }
}

void vkfKombinDialog::on_KombinlerListWidget_currentRowChanged(int currentRow)
{
  // clear() reports row -1; a row being built has no record yet.
  if (!this->ui->KombinlerListWidget->currentItem() || !this->Kombinler || currentRow < 0 ||
    currentRow >= this->Kombinler->size())
  {
    return;
  }
  // Only lists; no load row is selected.
  this->ListYukler(*this->Kombinler->at(currentRow));
}

void vkfKombinDialog::on_YukEkleButton_clicked()
{
  KombinKaydi* kombin = this->CurrentKombin();
  if (!kombin || !this->YukCesitleri)
  {
    return;
  }
  const QString ad = this->ui->YukCesitiComboBox->currentText();
  const int id = this->YukCesitleri->GetIdByAdi(ad);
  if (id == -1)
  {
    // No load case chosen: nothing to combine.
    return;
  }
  // Each case appears at most once in a combination.
  if (kombin->HasCarpan(id))
  {
    QMessageBox::warning(
      this, tr("Uyarı!"), tr("Aynı Yükler Kombine Eklenemez!\nFarklı Bir Yük Seçiniz!"), QMessageBox::Ok);
    return;
  }
  const double carpan = this->ui->KatSayiSpinBox->value();
  kombin->SetCarpan(id, carpan);
  this->AppendYukRow(id, ad, carpan);
  this->ui->KombinYukListWidget->setCurrentRow(this->ui->KombinYukListWidget->count() - 1);
}

void vkfKombinDialog::on_KombinYukListWidget_itemDoubleClicked(QListWidgetItem* item)
{
  KombinKaydi* kombin = this->CurrentKombin();
  if (!item || !kombin)
  {
    return;
  }
  const int id = item->data(IdRolu).toInt();
  bool ok = false;
  const double carpan = QInputDialog::getDouble(this, tr("Katsayıyı Değiştir"), tr("Yeni Değeri Giriniz:"),
    kombin->GetCarpan(id), EnKucukCarpan, EnBuyukCarpan, CarpanBasamagi, &ok);
  if (ok)
  {
    kombin->SetCarpan(id, carpan);
  }
  // The rows are rebuilt so the changed factor shows; the first load row, not the edited one,
  // becomes current, even after a cancel.
  this->FillYukler(*kombin);
}

void vkfKombinDialog::on_YukSilButton_clicked()
{
  QListWidgetItem* item = this->ui->KombinYukListWidget->currentItem();
  KombinKaydi* kombin = this->CurrentKombin();
  if (!item || !kombin)
  {
    return;
  }
  const int id = item->data(IdRolu).toInt();
  const QString ad = this->YukCesitleri ? this->YukCesitleri->GetAdi(id) : QString();
  if (YikiciSoru(this, QMessageBox::Question, tr("Silme Onayı"),
        tr("%1 isimli yük kombinden silinecek\n Emin misiniz?").arg(ad)))
  {
    kombin->RemoveCarpan(id);
    delete this->ui->KombinYukListWidget->takeItem(this->ui->KombinYukListWidget->row(item));
  }
  // The first row is selected whether or not the load was removed.
  if (this->ui->KombinYukListWidget->count() > 0)
  {
    this->ui->KombinYukListWidget->setCurrentRow(0);
  }
}

void vkfKombinDialog::on_KombinlerListWidget_itemDoubleClicked(QListWidgetItem* item)
{
  KombinKaydi* kombin = this->CurrentKombin();
  if (!item || !kombin)
  {
    return;
  }
  // Only the mark changes: the name stays as the user gave it.
  bool hset = false;
  if (this->AskHSet(hset))
  {
    kombin->SetHSet(hset);
  }
  // Rebuilding the rows shows the new mark but makes row 0 current, not the edited combination.
  this->FillKombinler();
}
