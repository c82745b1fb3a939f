#include "vkiCepheDialogGui.h"
#include "ui_vkiCepheDialogGui.h"

#include "AralikGirdisi.h"
#include "GosterilenDegerler.h"
#include "KomutSiniri.h"
#include "OnaySorusu.h"

#include "scaffold/Eleman/CizimIsi.h"
#include "scaffold/Proje/vkiZelvorProjesi.h"
#include "scaffold/Zelvor/Cephe/vkiZelvorCephe.h"
#include "scaffold/Zelvor/Cephe/vkiZelvorCepheler.h"
#include "scaffold/Zelvor/Cephe/vkiZelvorEgimliCephe.h"
#include "scaffold/Zelvor/Modul/VarsayilanKatalog.h"
#include "scaffold/Zelvor/Modul/ZelvorModulu.h"

#include <QDoubleValidator>
#include <QMessageBox>

#include <algorithm>
#include <iterator>


namespace
{
// Validators read the dot as the decimal point whatever the user's locale.
QLocale NumberLocale()
{
  QLocale c = QLocale::c();
  c.setNumberOptions(QLocale::RejectGroupSeparator | QLocale::OmitGroupSeparator);
  return c;
}
}

vkiCepheDialogGui::vkiCepheDialogGui(QWidget* parent)
  : QDialog(parent)
  , ui(new Ui::vkiCepheDialogGui)
{
  this->ui->setupUi(this);
  RouteNamedSlots(this);
  // Typing is held to the ranges as far as a validator can; OK checks the
  // text against them, as a paste or an intermediate text passes it.
  using namespace DegerSinirlari;
  this->Validator =
    new QDoubleValidator(CepheMesafesi.EnAz, CepheMesafesi.EnCok, 1000, this);
  this->Validator->setLocale(NumberLocale());
  // Counts and the anchor step become ints: no sign.
  static_assert(ModulSayisi.EnCok == AnkrajAtimi.EnCok, "one validator for the counts");
  this->CountValidator = new QDoubleValidator(0.0, ModulSayisi.EnCok, 1000, this);
  this->CountValidator->setNotation(QDoubleValidator::StandardNotation);
  this->CountValidator->setLocale(NumberLocale());
  this->ui->ZelvorGenislik->setValidator(this->CountValidator);
  this->ui->ZelvorYukseklik->setValidator(this->CountValidator);
  this->ui->AnkrajAtimi->setValidator(this->CountValidator);
  this->ui->ReferansUzaklik->setValidator(this->Validator);
  this->ui->CepheyeUzaklik->setValidator(this->Validator);
}

vkiCepheDialogGui::~vkiCepheDialogGui()
{
  delete this->ui;
}

void vkiCepheDialogGui::SetCephe(vkiZelvorCephe* cephe)
{
  this->Cephe = cephe;
  if (!cephe)
  {
    return;
  }
  const bool sloped = IsSlopedFacade(*cephe);
  this->ui->CepheIsmi->setText(cephe->GetName());
  SayiGoster(this->ui->YerdenYukseklik, cephe->GetBaseHeight());
  this->ui->AnkrajAtimi->setText(QString::number(cephe->GetAnchorStep()));
  this->ui->ZelvorYukseklik->setText(QString::number(cephe->GetRowCount()));
  this->ui->ZelvorGenislik->setText(QString::number(cephe->GetColumnCount()));
  SayiGoster(this->ui->ReferansUzaklik, cephe->GetReferenceDistance());
  SayiGoster(this->ui->CepheyeUzaklik, cephe->GetWallDistance());
  this->ui->CepheUzunlugu->setText(SayiGosterimi(cephe->GetLength()).Metin);
  this->ui->CepheKoordinati->setText(FacadeCoordinateText(*cephe));

  if (sloped)
  {
    SayiGoster(this->ui->ModulArasiAtlama, static_cast<vkiZelvorEgimliCephe*>(cephe)->GetModuleGap());
  }
  else
  {
    this->ui->ModulArasiAtlama->setText("0");
  }
  this->ui->ModulArasiAtlama->setEnabled(sloped);
  this->ui->ModulArasiAtlama->setVisible(sloped);
  this->ui->ModulArasiAtlamaLabel->setVisible(sloped);
  this->ui->CaprazSirasiLEdit->setVisible(!sloped);
  this->ui->CaprazElemanSirasiLabel->setVisible(!sloped);
  this->ui->EgimliCepheMerdiven->setVisible(sloped);
  this->ui->MerdivenSiraLEdit->setVisible(!sloped);
  this->ui->MerdivenSiraLabel->setVisible(!sloped);
  const bool istisna = !sloped && gModul()->HasNoFlangeMembers();
  this->ui->ModulBoyustisnaLEdit->setVisible(istisna);
  this->ui->ModulBoyuistisnaLabel->setVisible(istisna);

  this->ui->AnkrajlarSasirtmali->setChecked(cephe->GetStaggeredAnchors());
  this->ui->CaprazSistemiCBox->setCurrentIndex(cephe->GetBracingSystem());
  this->ui->CaprazSirasiLEdit->setText(cephe->GetDiagonalMacro());
  this->ui->ModulBoyustisnaLEdit->setText(cephe->GetLengthExceptions());
  this->ui->EgimliCepheMerdiven->setChecked(!cephe->GetStairsMacro().isEmpty());
  this->ui->MerdivenSiraLEdit->setText(cephe->GetStairsMacro());
}

CepheDialogGirdileri vkiCepheDialogGui::Inputs() const
{
  CepheDialogGirdileri g;
  g.Genislik = this->ui->ZelvorGenislik->text();
  g.Yukseklik = this->ui->ZelvorYukseklik->text();
  // The distances the user left read as the facade's exact values.
  g.Referans = AlanMetni(this->ui->ReferansUzaklik);
  g.YerdenYukseklik = AlanMetni(this->ui->YerdenYukseklik);
  g.ModulArasi = AlanMetni(this->ui->ModulArasiAtlama);
  g.CepheyeUzaklik = AlanMetni(this->ui->CepheyeUzaklik);
  g.AnkrajAtimi = this->ui->AnkrajAtimi->text();
  g.Makro = this->ui->MakroOzellikleriGbox->isChecked();
  g.Sasirtmali = this->ui->AnkrajlarSasirtmali->isChecked();
  g.EgimliMerdiven = this->ui->EgimliCepheMerdiven->isChecked();
  g.CaprazSistemi = this->ui->CaprazSistemiCBox->currentIndex();
  g.CaprazSirasi = this->ui->CaprazSirasiLEdit->text();
  g.BoyIstisnalari = this->ui->ModulBoyustisnaLEdit->text();
  g.MerdivenSirasi = this->ui->MerdivenSiraLEdit->text();
  return g;
}

void vkiCepheDialogGui::on_buttonBox_accepted()
{
  if (!this->Cephe)
  {
    this->reject();
    return;
  }
  const CepheDialogGirdileri g = this->Inputs();
  const std::vector<AralikAlani> alanlar = RangedInputs(*this->Cephe, g);
  if (!AraliklariDenetle(this, alanlar.data(), static_cast<int>(alanlar.size())))
  {
    return;
  }
  if (AlanDegeri(g.AnkrajAtimi) > 0.0 && !gModul()->HasAnchors())
  {
    QMessageBox::warning(this, tr("Uyari!"),
      tr("Zelvor modülünde ekli ankraj yok! \n Bu yüzden akraj atımı sıfırdan büyük olamaz."),
      QMessageBox::Ok);
    this->ui->AnkrajAtimi->setText("0");
    return;
  }
  const bool yeniden = SettingsChanged(*this->Cephe, g);
  // The macros are written with the settings: each of their tokens must
  // read as the fill reads it.
  const QString makroUyarisi = yeniden ? MacroWarning(*this->Cephe, g, *gModul()) : QString();
  if (!makroUyarisi.isEmpty())
  {
    QMessageBox::warning(this, tr("Uyari!"), makroUyarisi, QMessageBox::Ok);
    return;
  }
  if (yeniden && !ScaffoldFits(*this->Cephe, g, *gModul(), gAnkrajGirmeMesafesi))
  {
    QMessageBox::warning(this, tr("Uyari!"), ScaffoldExtentWarning(), QMessageBox::Ok);
    return;
  }
  // A project beyond the drawing work a file may hold would not save: the
  // fill is refused before anything is laid.
  const double is = yeniden ? WorkAfterFill(*this->Cephe, *gCepheler(), g, *gModul()) : 0.0;
  if (!DrawingWorkAllowed(is))
  {
    QMessageBox::warning(this, tr("Uyari!"),
      FillWorkWarning(is, MostRowsThatFit(*this->Cephe, *gCepheler(), g, *gModul()), CountFromText(g.Genislik)),
      QMessageBox::Ok);
    return;
  }
  // A scaffold run past the facade's end is laid as typed once the user
  // knows it; "Hayır" leaves the inputs to be changed.
  const int disarida = yeniden ? ModulesPastTheEnd(*this->Cephe, g, *gModul()) : 0;
  if (disarida > 0 &&
    !YikiciSoru(this, QMessageBox::Question, tr("Uyari!"), PastTheEndQuestion(disarida, CountFromText(g.AnkrajAtimi) > 0)))
  {
    return;
  }
  this->Secim = { this->ui->CepheIsmi->text(), g, yeniden };
  this->accept();
}

void vkiCepheDialogGui::on_pushButton_clicked()
{
  if (!this->Cephe)
  {
    return;
  }
  // The reference distance is put back, the gap stays in the facade: both
  // must be numbers in range.
  const std::vector<AralikAlani> alanlar = RangedInputs(*this->Cephe, this->Inputs());
  const QString ilgili[] = { tr("Referans Noktasina Uzaklık (cm)"), tr("Moduller Arasi Boşluk (cm)") };
  for (const AralikAlani& alan : alanlar)
  {
    if (std::find(std::begin(ilgili), std::end(ilgili), alan.Alan) != std::end(ilgili) &&
      !AraliklariDenetle(this, &alan, 1))
    {
      return;
    }
  }
  // The counts are the facade's own for the typed values, which are tried
  // on it and put back: the dialog leaves the facade, and the project's
  // revision, as it found them.
  const vkiZelvorProjesi::Duzenleme deneme(this->Cephe->Proje());
  const double kept = this->Cephe->GetReferenceDistance();
  this->Cephe->SetReferenceDistance(AlanDegeri(AlanMetni(this->ui->ReferansUzaklik)));
  auto* egimli = IsSlopedFacade(*this->Cephe) ? static_cast<vkiZelvorEgimliCephe*>(this->Cephe) : nullptr;
  const double keptGap = egimli ? egimli->GetModuleGap() : 0.0;
  if (egimli)
  {
    egimli->SetModuleGap(AlanDegeri(AlanMetni(this->ui->ModulArasiAtlama)));
  }
  int up = 0;
  int along = 0;
  this->Cephe->GetModuleCounts(up, along);
  // No more modules than OK takes, and no more rows than the fill takes:
  // a proposal is never refused.
  const OnerilenSayilar oneri = ProposedCounts(up, along);
  CepheDialogGirdileri g = this->Inputs();
  g.Yukseklik = QString::number(oneri.Satir);
  g.Genislik = QString::number(oneri.Sutun);
  const int satir = MostRowsThatFit(*this->Cephe, *gCepheler(), g, *gModul());
  this->ui->ZelvorYukseklik->setText(QString::number(satir));
  this->ui->ZelvorGenislik->setText(g.Genislik);
  this->Cephe->SetReferenceDistance(kept);
  if (egimli)
  {
    egimli->SetModuleGap(keptGap);
  }
  if (oneri.Kirpildi)
  {
    QMessageBox::information(this, tr("Bilgi"), LargeFacadeNote(up, along), QMessageBox::Ok);
  }
}

void vkiCepheDialogGui::on_pushButton_2_clicked()
{
  if (!this->Cephe)
  {
    return;
  }
  this->ui->AnkrajAtimi->setText(QString::number(this->Cephe->GetAnchorStep()));
  this->ui->ZelvorYukseklik->setText(QString::number(this->Cephe->GetRowCount()));
  this->ui->ZelvorGenislik->setText(QString::number(this->Cephe->GetColumnCount()));
  SayiGoster(this->ui->ReferansUzaklik, this->Cephe->GetReferenceDistance());
  SayiGoster(this->ui->CepheyeUzaklik, this->Cephe->GetWallDistance());
}

void vkiCepheDialogGui::on_YardimButton_clicked()
{
  if (this->Help)
  {
    this->Help(this, QStringLiteral("4.html"));
  }
}
