/*
 * Runs the section and material dialog that adds, changes and deletes entries of the global
 * gKesitler list, each a KesitKaydi with a section, a material and a colour. Two radio buttons
 * pick add or change/delete mode. Change mode shows the existing-entries combo, whose row numbers
 * are used directly as gKesitler indices. Input passes from the line edits through RangedInputs
 * and Girdi into the KesitGirdisi checks, then into the record via KesitiYaz. After each action
 * FillKesitler rebuilds the combo, and the chosen colour is kept in RenkButonRengi, with the
 * button only showing it.
 */
#include "KesitMalzemeGui.h"
#include "ui_KesitMalzemeGui.h"

#include "KesitGirdisi.h"
#include "KesitSilme.h"
#include "OnaySorusu.h"
#include "SayiGirdisi.h"

#include "analysis/vkiKesit.h"
#include "analysis/vkiMalzeme.h"
#include "scaffold/Proje/KesitKaydi.h"
#include "scaffold/Proje/vkiGenelNesneler.h"
#include "scaffold/Zelvor/Modul/VarsayilanKatalog.h"
#include "views/GosterilenDegerler.h"
#include "views/KomutSiniri.h"

#include <QColorDialog>
#include <QDoubleValidator>
#include <QMessageBox>
#include <QPixmap>
#include <QRandomGenerator>

namespace
{
// Indexed by profile type 0 to 2, in the same order as ProfilTipi's items.
const char* const Resimler[] = { ":/Icons/SilindirKesit.jpg", ":/Icons/KareKesit.jpg", ":/Icons/UKesit.jpg" };
}

KesitMalzemeGui::KesitMalzemeGui(QWidget* parent)
  : QDialog(parent)
{
  // The global defaults taken here are released in the destructor, so each dialog holds them for
  // its whole lifetime.
  InitGlobalProjectDefaults();
  InitDialogResources();
  this->ui = new Ui::KesitMalzemeGui;
  this->ui->setupUi(this);
  RouteNamedSlots(this);
  this->Dogrulayici = NewDecimalValidator(this);

  for (const char* tip : { "Silindir Profil", "Kutu Profil", "U Profil" })
  {
    this->ui->ProfilTipi->addItem(tr(tip));
  }
  // Starts in add mode, which clears the form and draws a random colour.
  this->on_KesitEkle_clicked(true);
  this->ui->ProfilTipi->setCurrentIndex(0);
  // Called directly because adding the first item already made index 0 current, so
  // setCurrentIndex(0) emits no change signal.
  this->on_ProfilTipi_currentIndexChanged(0);
  for (QLineEdit* e : { this->ui->ProfilKalinligiText, this->ui->YukseklikRText, this->ui->GenislikText,
         this->ui->U1Text, this->ui->U2Text })
  {
    e->setValidator(this->Dogrulayici);
  }
  // This green holds only while gKesitler has entries; with an empty list FillKesitler calls
  // ClearKesitFormu, which draws a new random colour.
  this->SetRenkButtonColor(QColor(0, 255, 0));
  this->FillKesitler();
  this->FillMalzemeler();
}

KesitMalzemeGui::~KesitMalzemeGui()
{
  delete this->ui;
  delete this->Dogrulayici;
  ReleaseGlobalProjectDefaults();
}

void KesitMalzemeGui::FillKesitler()
{
  this->ui->MevcutKesitler->clear();
  for (const KesitKaydi* k : gKesitler)
  {
    // An entry without a section still gets a row, with an empty name, so row numbers stay equal
    // to list positions.
    this->ui->MevcutKesitler->addItem(k->GetKesit() ? k->GetKesit()->GetAdi() : QString());
  }
  if (gKesitler.isEmpty())
  {
    this->ClearKesitFormu();
  }
  else
  {
    this->ui->MevcutKesitler->setCurrentIndex(0);
  }
}

void KesitMalzemeGui::FillMalzemeler()
{
  this->ui->MalzemeTipleri->clear();
  for (const vkiMalzeme* m : gMalzemeler)
  {
    this->ui->MalzemeTipleri->addItem(m->GetAdi());
  }
  // On an empty material list no item is current, so the add path copies no grade.
  this->ui->MalzemeTipleri->setCurrentIndex(0);
}

void KesitMalzemeGui::SetRenkButtonColor(const QColor& renk)
{
  // The stored colour is what records receive; the style sheet only paints the button.
  this->RenkButonRengi = renk;
  this->ui->RenkButton->setStyleSheet(
    QString("background-color: rgb(%1, %2, %3);").arg(renk.red()).arg(renk.green()).arg(renk.blue()));
  this->ui->RenkButton->update();
}

QColor KesitMalzemeGui::GetRenkButtonColor() const
{
  return this->RenkButonRengi;
}

void KesitMalzemeGui::ClearKesitFormu()
{
  this->ui->KesitIsmi->clear();
  for (QLineEdit* e : { this->ui->ProfilKalinligiText, this->ui->YukseklikRText, this->ui->GenislikText,
         this->ui->U1Text })
  {
    AlaniTemizle(e);
  }
  QRandomGenerator* kaynak = QRandomGenerator::global();
  // Drawn blue first, then green, then red: each a whole number 50 to 219.
  const int mavi = static_cast<int>(50.0 + kaynak->bounded(170.0));
  const int yesil = static_cast<int>(50.0 + kaynak->bounded(170.0));
  const int kirmizi = static_cast<int>(50.0 + kaynak->bounded(170.0));
  this->SetRenkButtonColor(QColor(kirmizi, yesil, mavi));
  // Resets the material choice to the first entry of gMalzemeler.
  this->ui->MalzemeTipleri->setCurrentIndex(0);
}

KesitGirdisi KesitMalzemeGui::Girdi() const
{
  KesitGirdisi g;
  // The combo's index 0, 1 or 2 is used directly as the profile type.
  g.ProfilTipi = this->ui->ProfilTipi->currentIndex();
  // A dimension the user left reads as the entry's exact value.
  g.YukseklikR = ReadNumber(AlanMetni(this->ui->YukseklikRText));
  g.Genislik = ReadNumber(AlanMetni(this->ui->GenislikText));
  g.U1 = ReadNumber(AlanMetni(this->ui->U1Text));
  g.EtKalinligi = ReadNumber(AlanMetni(this->ui->ProfilKalinligiText));
  return g;
}

std::vector<AralikAlani> KesitMalzemeGui::RangedInputs() const
{
  // Each field is named by its label without colons: "Genişlik (mm):" becomes "Genişlik (mm)".
  const auto alan = [](const QLabel* etiket, const QLineEdit* kutu) {
    return AralikAlani{ etiket->text().remove(QLatin1Char(':')).trimmed(), AlanMetni(kutu),
      DegerSinirlari::KesitOlcusuMm };
  };
  std::vector<AralikAlani> alanlar{ alan(this->ui->ProfilKalinligiLabel, this->ui->ProfilKalinligiText),
    alan(this->ui->YukseklikRLabel, this->ui->YukseklikRText) };
  const int tip = this->ui->ProfilTipi->currentIndex();
  // Only the boxes the type shows are range-checked: a tube checks wall and radius, a box adds
  // width, and a U adds width and U1.
  if (tip >= 1)
  {
    alanlar.push_back(alan(this->ui->GenislikLabel, this->ui->GenislikText));
  }
  if (tip == 2)
  {
    alanlar.push_back(alan(this->ui->U1Label, this->ui->U1Text));
  }
  return alanlar;
}

void KesitMalzemeGui::ShowChangeWidgets(bool goster)
{
  for (QWidget* w : std::initializer_list<QWidget*>{ this->ui->SilButton, this->ui->MevcutKesitler,
         this->ui->MevcutKesitlerLabel })
  {
    w->setVisible(goster);
  }
}

void KesitMalzemeGui::on_KesitEkle_clicked(bool checked)
{
  // Ignored when unchecked, so a mode switch runs only the handler of the newly checked button.
  if (!checked)
  {
    return;
  }
  this->ShowChangeWidgets(false);
  this->ui->EkleDegistirButton->setText(tr("Ekle"));
  this->ClearKesitFormu();
}

void KesitMalzemeGui::on_KesitDegistirSil_clicked(bool checked)
{
  if (!checked)
  {
    return;
  }
  this->ShowChangeWidgets(true);
  this->ui->SilButton->setText(tr("Sil"));
  this->ui->EkleDegistirButton->setText(tr("Değiştir"));
  // Selecting row 0 may not change the index, so the handler is called directly to fill the form.
  this->ui->MevcutKesitler->setCurrentIndex(0);
  this->on_MevcutKesitler_currentIndexChanged(0);
}

void KesitMalzemeGui::on_ProfilTipi_currentIndexChanged(int index)
{
  // Rejects -1, which the combo reports when emptied, and keeps the Resimler lookup inside its
  // three entries.
  if (index < 0 || index > 2)
  {
    return;
  }
  if (index == 0)
  {
    this->ui->YukseklikRLabel->setText(tr("Yarıçap (mm):"));
  }
  else
  {
    this->ui->YukseklikRLabel->setText(tr("Yukseklik (mm):"));
    this->ui->GenislikLabel->setText(tr("Genişlik (mm):"));
  }
  this->ui->GenislikLabel->setVisible(index != 0);
  this->ui->GenislikText->setVisible(index != 0);
  this->ui->U1Label->setVisible(index == 2);
  this->ui->U1Text->setVisible(index == 2);
  this->ui->U2Label->hide();
  this->ui->U2Text->hide();
  this->ui->Resim->setPixmap(QPixmap(QString::fromLatin1(Resimler[index])));
}

void KesitMalzemeGui::on_MevcutKesitler_currentIndexChanged(int index)
{
  // Works only in change mode: the list is also refilled in add mode, and filling the form then
  // would overwrite the user's input.
  if (!this->ui->KesitDegistirSil->isChecked() || gKesitler.isEmpty() || index < 0 || index >= gKesitler.size())
  {
    return;
  }
  const KesitKaydi* kayit = gKesitler[index];
  const vkiKesit* kesit = kayit->GetKesit();
  // The material is matched by name; if no item has that name, the combo keeps its current choice.
  if (kayit->GetMalzeme())
  {
    const int m = this->ui->MalzemeTipleri->findText(kayit->GetMalzeme()->GetAdi());
    if (m >= 0)
    {
      this->ui->MalzemeTipleri->setCurrentIndex(m);
    }
  }
  if (!kesit)
  {
    return;
  }
  this->ui->KesitIsmi->setText(kesit->GetAdi());
  // The wall is shown, converted from cm to mm, before the type is known, so it appears even for a
  // section type that KesitiOku rejects.
  SayiGoster(this->ui->ProfilKalinligiText, kesit->GetEtKalinligi() * 10.0);
  this->SetRenkButtonColor(kayit->Renk);
  KesitGirdisi g;
  // For any other section type, the remaining boxes keep what they held.
  if (!KesitiOku(*kesit, g))
  {
    return;
  }
  // Setting the type first lets the type handler show the right boxes before they are filled.
  this->ui->ProfilTipi->setCurrentIndex(g.ProfilTipi);
  SayiGoster(this->ui->YukseklikRText, g.YukseklikR);
  if (g.ProfilTipi != 0)
  {
    SayiGoster(this->ui->GenislikText, g.Genislik);
  }
  if (g.ProfilTipi == 2)
  {
    SayiGoster(this->ui->U1Text, g.U1);
    this->ui->U2Text->clear();
  }
}

void KesitMalzemeGui::on_EkleDegistirButton_clicked()
{
  // The mode is read from the add radio button, and anything other than add is treated as a
  // change.
  const bool ekle = this->ui->KesitEkle->isChecked();
  const int secili = this->ui->MevcutKesitler->currentIndex();
  // A change needs an entry to change.
  if (!ekle && (secili < 0 || secili >= gKesitler.size()))
  {
    return;
  }
  if (this->ui->KesitIsmi->text().isEmpty())
  {
    QMessageBox::warning(this, tr("Uyarı!"), tr("Kesit İsmi Boş Olamaz."), QMessageBox::Ok);
    return;
  }
  // The checks run in the order name, ranges, geometry, and the first failure stops the action.
  const std::vector<AralikAlani> alanlar = this->RangedInputs();
  if (!AraliklariDenetle(this, alanlar.data(), static_cast<int>(alanlar.size())))
  {
    return;
  }
  const KesitGirdisi girdi = this->Girdi();
  if (!KesitOlculeriGecerli(girdi))
  {
    QMessageBox::warning(this, tr("Uyarı!"), tr("Kesit ölçüleri geçersiz!"), QMessageBox::Ok);
    return;
  }
  const int m = this->ui->MalzemeTipleri->currentIndex();
  const vkiMalzeme* secilen = (m >= 0 && m < gMalzemeler.size()) ? gMalzemeler[m] : nullptr;
  KesitKaydi* kayit = nullptr;
  // An add always counts as a change; in change mode, each differing part below sets the flag.
  bool degisti = ekle;
  if (ekle)
  {
    vkiKesit* kesit = vkiKesit::New();
    vkiMalzeme* malzeme = vkiMalzeme::New();
    if (secilen)
    {
      malzeme->CopyFrom(*secilen);
    }
    // The new record gets the chosen colour. The local references are released right after, and
    // kesit and malzeme are not used again here.
    kayit = AddSectionRecord(kesit, malzeme, this->GetRenkButtonColor());
    kesit->UnRegister();
    malzeme->UnRegister();
  }
  else
  {
    kayit = gKesitler[secili];
    // The grade is chosen by name: the entry's own one, shown, is left as
    // it is.
    if (secilen && kayit->GetMalzeme() && kayit->GetMalzeme()->GetAdi() != secilen->GetAdi())
    {
      // The grade is copied only when the names differ, so an entry whose grade has the chosen
      // name keeps its own values.
      kayit->GetMalzeme()->CopyFrom(*secilen);
      degisti = true;
    }
    // Compared before the assignment, because afterwards the two would always match.
    degisti = degisti || kayit->Renk != this->GetRenkButtonColor();
    kayit->Renk = this->GetRenkButtonColor();
  }
  if (vkiKesit* kesit = kayit->GetKesit())
  {
    // Written back through mm, dimensions nobody changed could move by
    // the last digit.
    if (KesitiDegistirir(*kesit, girdi))
    {
      KesitiYaz(*kesit, girdi);
      degisti = true;
    }
    // The name is compared before SetAdi for the same reason, and it is written every time.
    degisti = degisti || kesit->GetAdi() != this->ui->KesitIsmi->text();
    kesit->SetAdi(this->ui->KesitIsmi->text());
  }
  if (ekle)
  {
    QMessageBox::information(this, tr("Bilgi"), tr("Kesit Eklendi."), QMessageBox::Ok);
  }
  else if (degisti)
  {
    QMessageBox::information(this, tr("Bilgi"), tr("Kesit Degiştirildi."), QMessageBox::Ok);
  }
  else
  {
    // The entry as it was: saying it changed would send the user looking
    // for a change nobody made.
    QMessageBox::information(this, tr("Bilgi"), tr("Kesitte değişiklik yapılmadı."), QMessageBox::Ok);
  }
  // Refilled after every outcome so the combo shows current names, with the selection back on row
  // 0.
  this->FillKesitler();
  if (ekle)
  {
    // After an add the form is emptied and a fresh random colour drawn for the next entry.
    this->ClearKesitFormu();
  }
}

void KesitMalzemeGui::on_SilButton_clicked()
{
  const int secili = this->ui->MevcutKesitler->currentIndex();
  if (secili < 0 || secili >= gKesitler.size())
  {
    return;
  }
  KesitKaydi* kayit = gKesitler[secili];
  // Each of the two named obstacles shows its own message and stops the deletion.
  const KesitSilmeEngeli engel = KesitSilmeEngeliOf(*kayit);
  if (engel == KesitSilmeEngeli::Kullaniliyor)
  {
    QMessageBox::critical(this, tr("Hata!"),
      tr("Bu kesit zelvor elemanlarıda ve/veya geri alınma listesinde kullanılmaktadır!\n") +
        tr("Kesiti silmek icin önce elemarın atamasından çıkarınız\n ve/veya proje geçmişini projeyi kaydederek "
           "temizleyiniz!"),
      QMessageBox::Ok);
    return;
  }
  if (engel == KesitSilmeEngeli::AnkrajKesiti)
  {
    QMessageBox::critical(this, tr("Hata!"),
      tr("Bu kesit ankraj kesiti olarak kullanılıyor!\nÖnce başka bir ankraj kesiti seçiniz."), QMessageBox::Ok);
    return;
  }
  const QString ad = kayit->GetKesit() ? kayit->GetKesit()->GetAdi() : QString();
  // The entry is deleted only on a yes answer, and the list is refilled either way.
  if (EvetHayirSor(this, tr("Uyari!"), ad + tr(" silinecek\n Emin misiniz?")))
  {
    this->DeleteKesit(secili);
  }
  this->FillKesitler();
}

void KesitMalzemeGui::DeleteKesit(int index)
{
  if (index < 0 || index >= gKesitler.size())
  {
    return;
  }
  // takeAt removes the pointer before delete frees the record, so later entries shift down one
  // index.
  delete gKesitler.takeAt(index);
}

void KesitMalzemeGui::on_RenkButton_clicked()
{
  const QColor renk = QColorDialog::getColor(this->GetRenkButtonColor(), this, tr("Kesit Rengini Seçiniz"));
  // QColorDialog returns an invalid colour when cancelled, which keeps the current colour.
  if (renk.isValid())
  {
    this->SetRenkButtonColor(renk);
  }
}

void KesitMalzemeGui::on_pushButton_clicked()
{
  // Closes with no further checks, since adds, changes and deletes were already applied to
  // gKesitler.
  this->close();
}
