/*
 * Edits the shared scaffold module returned by gModul in a VTK view beside a wall block. The H, W
 * and G boxes resize the module as they are typed, connection levels are added, moved and removed,
 * and Tamam alone writes the stair settings. The constructor attaches the module to the dialog's
 * mapper and turns its feet's support cones off. The destructor turns the cones back on and
 * detaches the mapper before deleting the VTK objects. Each change to the module's geometry ends
 * in UpdateModulEkrani, which rebuilds the module, refills the connection list and renders. Anchor
 * distance and section are global settings, and opening a module file replaces the module object,
 * which AttachModule then reconnects.
 */
#include "vkiModulTasarlaGui.h"
#include "ui_vkiModulTasarlaGui.h"

#include "ModulTasarimKurallari.h"
#include "OnaySorusu.h"
#include "SayiGirdisi.h"

#include "analysis/vkiKesit.h"
#include "scaffold/Kayit/DegerSinirlari.h"
#include "scaffold/Proje/KesitKaydi.h"
#include "scaffold/Proje/vkiGenelNesneler.h"
#include "scaffold/Proje/vkiZelvorProjesi.h"
#include "scaffold/Zelvor/Cephe/vkiZelvorCephe.h"
#include "scaffold/Zelvor/Cephe/vkiZelvorCepheler.h"
#include "scaffold/Zelvor/Elemanlar/vkiElemanZelvorMerdiven.h"
#include "scaffold/Zelvor/Elemanlar/vkiElemanZelvorTemel.h"
#include "scaffold/Zelvor/Modul/VarsayilanKatalog.h"
#include "scaffold/Zelvor/Modul/ZelvorModulu.h"
#include "toolkit/Core/Vtk/vkfSpeedyPolyDataMapper.h"
#include "views/DosyaSecimi.h"
#include "views/GosterilenDegerler.h"
#include "views/KomutSiniri.h"
#include "views/vkiZelvorModulEkrani.h"

#include <QColorDialog>
#include <QDoubleValidator>
#include <QInputDialog>
#include <QMessageBox>
#include <QProgressDialog>

#include <algorithm>
#include <array>

#include <vtkActor.h>
#include <vtkCubeSource.h>
#include <vtkPolyDataMapper.h>
#include <vtkProperty.h>
#include <vtkRenderWindow.h>
#include <vtkRenderer.h>

namespace
{
// The module stands this far in front of the wall slab's face at x = -30.
constexpr double DuvarUzakligi = 30.0;

QString ModulDosyasiFiltresi()
{
  // Save and open share this so both file dialogs offer the same .zmd filter.
  return QCoreApplication::translate("vkiModulTasarlaGui", "Zelvor Modül Dosyası (*.zmd)");
}

QString RenkStili(const QColor& renk)
{
  // The style sheet that paints the colour button with the chosen colour.
  return QString("background-color: rgb(%1, %2, %3);").arg(renk.red()).arg(renk.green()).arg(renk.blue());
}

// A field's number: the exact value it was filled with while the user left
// it, else what was typed.
double Sayi(const QLineEdit* alan)
{
  return ReadNumber(AlanMetni(alan));
}
}

vkiModulTasarlaGui::vkiModulTasarlaGui(QWidget* parent)
  : QDialog(parent)
{
  // Paired with ReleaseGlobalProjectDefaults at the end of the destructor.
  InitGlobalProjectDefaults();
  this->ui = new Ui::vkiModulTasarlaGui;
  this->ui->setupUi(this);
  RouteNamedSlots(this);
  for (QLineEdit* e : { this->ui->H, this->ui->W, this->ui->G })
  {
    // Each edit of H, W or G goes to ModulDegisti, which resizes the module at once.
    ConnectCommand(e, &QLineEdit::textChanged, this, &vkiModulTasarlaGui::ModulDegisti);
  }

  // One validator without a parent serves all eleven boxes; the destructor deletes it.
  this->Dogrulayici = NewDecimalValidator(nullptr);
  for (QLineEdit* e : { this->ui->H, this->ui->W, this->ui->G, this->ui->BaglantiLine, this->ui->YanKesitGenisligi,
         this->ui->YanKesitYuksekligi, this->ui->BasamakKesitGenisligi, this->ui->BasamakKesitYuksekligi,
         this->ui->MerdivenGenisligi, this->ui->BasamakArasi, this->ui->BasamakSayisi })
  {
    e->setValidator(this->Dogrulayici);
  }
  // Runs before the VTK objects exist; the Yukleniyor guard inside keeps the H, W and G text
  // changes from reaching the module.
  this->FillFields();

  this->DuvarKaynagi = vtkCubeSource::New();
  this->DuvarMapper = vtkPolyDataMapper::New();
  this->DuvarMapper->SetInputConnection(this->DuvarKaynagi->GetOutputPort());
  this->DuvarActor = vtkActor::New();
  this->DuvarActor->SetMapper(this->DuvarMapper);
  // RGB 165, 42, 42 scaled to VTK's 0 to 1 colour range.
  this->DuvarActor->GetProperty()->SetColor(165.0 / 255.0, 42.0 / 255.0, 42.0 / 255.0);
  // Needs DuvarKaynagi, created above, and the module's G and H.
  this->ResizeWall();

  this->ModulMapper = vkfSpeedyPolyDataMapper::New();
  this->ModulActor = vtkActor::New();
  this->Renderer = vtkRenderer::New();
  // ModulMapper must exist before AttachModule, which hands it to the module.
  this->AttachModule();
  this->ui->widget->SetSpeedyMapper(this->ModulMapper);
  // The module is rebuilt into its new mapper before the actor is given that mapper.
  gModul()->Rebuild(false);
  this->ModulActor->SetMapper(this->ModulMapper);
  this->Renderer->AddActor(this->ModulActor);
  this->Renderer->AddActor(this->DuvarActor);
  this->Renderer->SetBackground(1.0, 1.0, 1.0);
  this->ui->widget->renderWindow()->AddRenderer(this->Renderer);

  this->ui->pushButton_2->hide();
  this->UpdateModulEkrani();
  // The foot-plate mode is read from the module class, not from one module, so the box shows that
  // class-wide setting.
  this->ui->AyakAtimModCBox->setCurrentIndex(static_cast<int>(vkiElemanlarZelvor::ZelvorModulu::GetFootPlateMode()));
  // The drawing-mode box and its label are hidden, so on_CizimModuCBox_currentIndexChanged cannot
  // be reached from the form.
  this->ui->CizimModuCBox->hide();
  this->ui->label_13->hide();
}

vkiModulTasarlaGui::~vkiModulTasarlaGui()
{
  vkiElemanlarZelvor::ZelvorModulu* modul = gModul();
  // AttachModule turned the support cones off for this view; they are turned back on before the
  // module outlives the dialog.
  for (vkiElemanZelvorTemel* ayak : modul->GetFeet())
  {
    if (ayak)
    {
      ayak->SetMesnetKonisi(true);
    }
  }
  // The module must drop the mapper before the mapper is deleted below.
  modul->SetMapper(nullptr);
  delete this->ui;
  delete this->Dogrulayici;
  for (vtkObjectBase* o : std::initializer_list<vtkObjectBase*>{ this->DuvarKaynagi, this->DuvarMapper,
         this->ModulMapper, this->ModulActor, this->DuvarActor, this->Renderer })
  {
    o->Delete();
  }
  ReleaseGlobalProjectDefaults();
}

void vkiModulTasarlaGui::AttachModule()
{
  vkiElemanlarZelvor::ZelvorModulu* modul = gModul();
  modul->SetWallDistance(DuvarUzakligi);
  modul->SetMapper(nullptr);
  modul->SetMapper(this->ModulMapper);
  // Feet lose their support cones in this view; null entries in the list are skipped.
  for (vkiElemanZelvorTemel* ayak : modul->GetFeet())
  {
    if (ayak)
    {
      ayak->SetMesnetKonisi(false);
    }
  }
}

void vkiModulTasarlaGui::FillFields()
{
  vkiElemanlarZelvor::ZelvorModulu* modul = gModul();
  // Only H, W and G drive ModulDegisti, so only they need the guard.
  this->Yukleniyor = true;
  SayiGoster(this->ui->H, modul->GetH());
  SayiGoster(this->ui->W, modul->GetW());
  SayiGoster(this->ui->G, modul->GetG());
  this->Yukleniyor = false;

  // Without stairs, the stair boxes and the colour keep whatever they showed, and
  // HasUnappliedStairs reports nothing.
  if (const vkiElemanZelvorMerdiven* m = modul->GetStairs())
  {
    SayiGoster(this->ui->BasamakKesitYuksekligi, m->GetBasamakKalinligi());
    SayiGoster(this->ui->BasamakKesitGenisligi, m->GetBasamakGenisligi());
    SayiGoster(this->ui->YanKesitYuksekligi, m->GetKirisYuksekligi());
    SayiGoster(this->ui->YanKesitGenisligi, m->GetKirisGenisligi());
    SayiGoster(this->ui->BasamakArasi, m->GetBasamakAraligi());
    SayiGoster(this->ui->BasamakSayisi, m->GetBasamakSayisi());
    SayiGoster(this->ui->MerdivenGenisligi, m->GetBasamakBoyu());
    const double* rgb = m->GetColor();
    // The colour as filled is kept so HasUnappliedStairs can tell whether the user changed it, and
    // so Tamam can pass it to OkunacakRenk.
    this->DoldurulanRenk = RenkGosterimi({ rgb[0], rgb[1], rgb[2] });
    this->SetStairsColour(this->DoldurulanRenk.Renk);
  }
  this->ui->AnkrajGirmeMesafesi->setText(FormatNumber(gAnkrajGirmeMesafesi));
  // Empty when there is no anchor section record or no section behind it.
  this->ui->AnkrajKesiti->setText(
    gAnkrajKesiti && gAnkrajKesiti->GetKesit() ? gAnkrajKesiti->GetKesit()->GetAdi() : QString());
}

bool vkiModulTasarlaGui::HasUnappliedStairs() const
{
  if (!gModul()->GetStairs())
  {
    return false;
  }
  // FillFields filled them from the module's stairs.
  for (const QLineEdit* alan : { this->ui->BasamakKesitYuksekligi, this->ui->BasamakKesitGenisligi,
         this->ui->YanKesitYuksekligi, this->ui->YanKesitGenisligi, this->ui->BasamakArasi,
         this->ui->BasamakSayisi, this->ui->MerdivenGenisligi })
  {
    if (AlanDegisti(alan))
    {
      return true;
    }
  }
  // With every field unchanged, the stairs count as unapplied only if the button's colour differs
  // from the one filled.
  return this->MerdivenRengi != this->DoldurulanRenk.Renk;
}

void vkiModulTasarlaGui::reject()
{
  // Close and Escape both come here; declining the question keeps the dialog open with the edits.
  if (this->HasUnappliedStairs() &&
    !YikiciSoru(this, QMessageBox::Warning, tr("Uyarı!"),
      tr("Merdiven ayarlarındaki değişiklikler uygulanmadı!\n Değişiklikleri bırakıp kapatmak istediğinizden "
         "emin misiniz?")))
  {
    return;
  }
  QDialog::reject();
}

void vkiModulTasarlaGui::ResizeWall()
{
  const vkiElemanlarZelvor::ZelvorModulu* modul = gModul();
  // The block spans x from -50 to -30 and grows with the module: for G = 200 and H = 300 it covers
  // y from -50 to 250 and z from -5 to 320.
  this->DuvarKaynagi->SetBounds(-50.0, -30.0, -50.0, modul->GetG() + 50.0, -5.0, modul->GetH() + 20.0);
}

void vkiModulTasarlaGui::SetStairsColour(const QColor& renk)
{
  this->MerdivenRengi = renk;
  this->ui->MerdivenRenkButton->setStyleSheet(RenkStili(renk));
}

void vkiModulTasarlaGui::FillBaglantiNoktalari()
{
  this->ui->BaglantiComboBox->clear();
  // The combo is rebuilt from the module each time, so its entries match the module's levels, with
  // the first one selected.
  for (double h : gModul()->GetConnectionHeights())
  {
    // The item keeps the exact height: its text has six digits only.
    this->ui->BaglantiComboBox->addItem(FormatNumber(h), h);
  }
  this->ui->BaglantiComboBox->setCurrentIndex(0);
}

void vkiModulTasarlaGui::UpdateModulEkrani()
{
  // The rebuild comes first so the connection heights and the mapper inputs read the new geometry;
  // then the camera is refitted and the view redrawn.
  gModul()->Rebuild(false);
  this->FillBaglantiNoktalari();
  this->ModulMapper->UpdateInputs();
  this->Renderer->ResetCamera();
  this->ui->widget->renderWindow()->Render();
}

bool vkiModulTasarlaGui::CheckOlculer()
{
  const vkiElemanlarZelvor::ZelvorModulu* modul = gModul();
  const double alanlar[3] = { Sayi(this->ui->H), Sayi(this->ui->W), Sayi(this->ui->G) };
  const double olculer[3] = { modul->GetH(), modul->GetW(), modul->GetG() };
  // Only a real change in one of the three sizes lets ModulDegisti touch the module.
  return CompareDimensions(alanlar, olculer) == ModulOlcusu::Degisti;
}

void vkiModulTasarlaGui::ModulDegisti()
{
  // Ignored while FillFields writes the boxes, and when the typed sizes match the module.
  if (this->Yukleniyor || !this->CheckOlculer())
  {
    return;
  }
  vkiElemanlarZelvor::ZelvorModulu* modul = gModul();
  modul->SetH(Sayi(this->ui->H));
  modul->SetW(Sayi(this->ui->W));
  modul->SetG(Sayi(this->ui->G));
  // The wall follows the new G and H.
  this->ResizeWall();
  this->UpdateModulEkrani();
}

void vkiModulTasarlaGui::on_BaglantiEkle_clicked()
{
  // An empty box adds nothing and is not cleared.
  if (this->ui->BaglantiLine->text().isEmpty())
  {
    return;
  }
  const double z = ReadNumber(this->ui->BaglantiLine->text());
  // The module decides whether z is a valid level; the box is cleared either way.
  if (gModul()->AddConnectionLevel(z))
  {
    QMessageBox::information(
      this, tr("Bilgi"), tr("Bağlantı noktasi H:%1 ekledi!").arg(FormatNumber(z)), QMessageBox::Ok);
    // The added item keeps the exact z; the refill in UpdateModulEkrani then rebuilds the list
    // from the module.
    this->ui->BaglantiComboBox->addItem(this->ui->BaglantiLine->text(), z);
    this->ui->BaglantiComboBox->setCurrentIndex(0);
    this->UpdateModulEkrani();
  }
  else
  {
    QMessageBox::critical(this, tr("Hata"), tr("Yanlış bağlantı noktasi girdiniz!"), QMessageBox::Ok);
  }
  this->ui->BaglantiLine->clear();
}

void vkiModulTasarlaGui::on_DegistirButton_clicked()
{
  // The exact stored height, not the six-digit text.
  const double h = this->ui->BaglantiComboBox->currentData().toDouble();
  bool tamam = false;
  // The new height is limited to 0 through the module's H, with one decimal; Cancel changes
  // nothing.
  const double v = SayiSor(this, tr("Flans Yuksekligini Değiştir"), tr("Yeni Değeri Giriniz:"), h, 0.0,
    gModul()->GetH(), 1, &tamam);
  if (!tamam)
  {
    return;
  }
  gModul()->MoveConnectionLevel(h, v);
  const int i = this->ui->BaglantiComboBox->currentIndex();
  if (i >= 0)
  {
    this->ui->BaglantiComboBox->setItemText(i, FormatNumber(v));
    this->ui->BaglantiComboBox->setItemData(i, v);
  }
  this->UpdateModulEkrani();
}

void vkiModulTasarlaGui::on_BaglantiSil_clicked()
{
  QComboBox* liste = this->ui->BaglantiComboBox;
  const int i = liste->currentIndex();
  if (i < 0)
  {
    return;
  }
  const double h = liste->currentData().toDouble();
  if (EvetHayirSor(this, tr("Uyari!"),
        tr("Bağlantı noktası H:%1 ").arg(FormatNumber(h)) + tr(" silinecek\n Emin misiniz?")))
  {
    // A level still used by elements is kept, and the user is told to delete those elements first.
    if (gModul()->IsConnectionLevelUsed(h))
    {
      QMessageBox::critical(this, tr("Hata!"), tr("Silmeden önce bağlantılı elemanları siliniz!"), QMessageBox::Ok);
    }
    else
    {
      gModul()->RemoveConnectionLevel(h);
      liste->removeItem(i);
      this->UpdateModulEkrani();
    }
  }
  // Whatever the answer, the first remaining level is selected.
  if (liste->count() > 0)
  {
    liste->setCurrentIndex(0);
  }
}

void vkiModulTasarlaGui::on_AnkrajGirmeMesafesiButton_clicked()
{
  // The change reaches every anchor in the module and in the working view, so it is confirmed
  // before the new value is asked for.
  if (!YikiciSoru(this, QMessageBox::Warning, tr("Uyari!"),
        tr("Bu işlem modül ve çalışma ekranındaki tüm ankrajların\ngirme mesafesini değiştirecekir\nEmin misiniz?")))
  {
    return;
  }
  bool tamam = false;
  const double d = SayiSor(this, tr("Ankraj Girme Mesafesi"), tr("Girme Mesafesini Giriniz(cm):"),
    gAnkrajGirmeMesafesi, DegerSinirlari::AnkrajGirmeMesafesi.EnAz, DegerSinirlari::AnkrajGirmeMesafesi.EnCok, 2,
    &tamam);
  // Cancel, or entering the current value, leaves every anchor alone.
  if (!tamam || d == gAnkrajGirmeMesafesi)
  {
    return;
  }
  ApplyAnchorDistance(this, d);
  this->ui->AnkrajGirmeMesafesi->setText(FormatNumber(d));
}

void vkiModulTasarlaGui::ApplyAnchorDistance(QWidget* parent, double d)
{
  vkiZelvorCepheler* cepheler = gCepheler();
  // Without a facade mapper the input list is empty, so n is 0.
  const std::vector<vkfSpeedyPolyData*> katilar =
    cepheler->GetMapper() ? cepheler->GetMapper()->GetInputs() : std::vector<vkfSpeedyPolyData*>();
  const int n = static_cast<int>(katilar.size());
  // The empty cancel text gives no cancel button. The range of n + 1 lets one step show before any
  // input is processed, and with auto close and reset off the bar stays until close().
  QProgressDialog ilerleme(tr("Girme Mesafesi Değiştiriliyor..."), QString(), 0, n + 1, parent);
  ilerleme.setWindowModality(Qt::WindowModal);
  ilerleme.setMinimumDuration(0);
  ilerleme.setAutoClose(false);
  ilerleme.setAutoReset(false);
  ilerleme.show();
  ilerleme.setValue(1);
  // The global distance is set before the anchors are changed.
  gAnkrajGirmeMesafesi = d;
  ApplyAnchorInsertion(katilar, d, cepheler->GetFacades(), [&ilerleme] { ilerleme.setValue(ilerleme.value() + 1); });
  ilerleme.close();
}

void vkiModulTasarlaGui::on_AnkrajKesitiButton_clicked()
{
  const QMap<QString, KesitKaydi*> secenekler = AnchorSectionChoices(gKesitler);
  // The section anchors have now comes first chosen: OK on it keeps it.
  const int mevcut = std::max(secenekler.keys().indexOf(secenekler.key(gAnkrajKesiti)), 0);
  bool tamam = false;
  const QString secilen = QInputDialog::getItem(this, tr("Profili Değiştir"), tr("Tanımlı Ankraj Profilini değiştir:"),
    secenekler.keys(), mevcut, false, &tamam);
  // Cancel, an empty choice or a name not in the map keeps the current section.
  if (!tamam || secilen.isEmpty() || !secenekler.contains(secilen))
  {
    return;
  }
  gAnkrajKesiti = secenekler.value(secilen);
  this->ui->AnkrajKesiti->setText(secilen);
}

void vkiModulTasarlaGui::on_MerdivenRenkButton_clicked()
{
  const QColor renk = QColorDialog::getColor(this->MerdivenRengi, this, tr("Merdivenin Rengini Seçiniz"));
  // A cancelled colour dialog returns an invalid colour, which keeps the current one.
  if (renk.isValid())
  {
    this->SetStairsColour(renk);
  }
}

std::vector<AralikAlani> vkiModulTasarlaGui::RangedInputs() const
{
  using namespace DegerSinirlari;
  const auto alan = [](const QLabel* etiket, const QLineEdit* kutu, Aralik aralik) {
    // The label's text becomes the field's name, trimmed and without colons, so "H :" gives "H".
    return AralikAlani{ etiket->text().trimmed().remove(QLatin1Char(':')).trimmed(), AlanMetni(kutu), aralik };
  };
  return { alan(this->ui->label, this->ui->H, ModulBoyutu), alan(this->ui->label_5, this->ui->W, ModulBoyutu),
    alan(this->ui->label_4, this->ui->G, ModulBoyutu),
    alan(this->ui->label_9, this->ui->BasamakKesitYuksekligi, MerdivenOlcusu),
    alan(this->ui->label_11, this->ui->BasamakKesitGenisligi, MerdivenOlcusu),
    alan(this->ui->label_2, this->ui->YanKesitYuksekligi, MerdivenOlcusu),
    alan(this->ui->label_3, this->ui->YanKesitGenisligi, MerdivenOlcusu),
    alan(this->ui->label_16, this->ui->BasamakArasi, MerdivenOlcusu),
    alan(this->ui->label_14, this->ui->BasamakSayisi, BasamakSayisi),
    alan(this->ui->label_15, this->ui->MerdivenGenisligi, MerdivenOlcusu) };
}

void vkiModulTasarlaGui::on_TamamButton_clicked()
{
  const std::vector<AralikAlani> alanlar = this->RangedInputs();
  if (!AraliklariDenetle(this, alanlar.data(), static_cast<int>(alanlar.size())))
  {
    return;
  }
  // Step count, spacing and step width are read once here and reused below for the stairs.
  const double n = Sayi(this->ui->BasamakSayisi);
  const double a = Sayi(this->ui->BasamakArasi);
  const double b = Sayi(this->ui->BasamakKesitGenisligi);
  // A stair that would be too short for the module's height H stops Tamam before anything is
  // written.
  if (!StairsReach(gModul()->GetH(), n, a, b))
  {
    QMessageBox::warning(this, tr("Uyarı"), tr("Merdiven boyu kolonun boyundan kısa olamaz!..."), QMessageBox::Ok);
    return;
  }
  // Without stairs, only the checks above run before the dialog accepts.
  if (vkiElemanZelvorMerdiven* m = gModul()->GetStairs())
  {
    m->SetKirisGenisligi(Sayi(this->ui->YanKesitGenisligi));
    m->SetKirisYuksekligi(Sayi(this->ui->YanKesitYuksekligi));
    m->SetBasamakGenisligi(b);
    m->SetBasamakKalinligi(Sayi(this->ui->BasamakKesitYuksekligi));
    m->SetBasamakBoyu(Sayi(this->ui->MerdivenGenisligi));
    m->SetBasamakAraligi(a);
    m->SetBasamakSayisi(n);
    // The colour written comes from OkunacakRenk, given the colour as filled and the button's
    // current colour.
    const std::array<double, 3> rgb = OkunacakRenk(this->DoldurulanRenk, this->MerdivenRengi);
    m->SetColor(rgb[0], rgb[1], rgb[2]);
  }
  this->accept();
}

void vkiModulTasarlaGui::on_KaydetButton_clicked()
{
  const QString ad =
    ChooseFileToSave(this, tr("Zelvor Modül Dosyası Kaydet"), ModulDosyasiFiltresi(), QStringLiteral("zmd"));
  // An empty name writes nothing.
  if (ad.isEmpty())
  {
    return;
  }
  QString hata;
  if (!vkiZelvorProjesi::Current()->SaveModule(ad, &hata))
  {
    QMessageBox::critical(this, tr("Dosya Hatasi"), hata, QMessageBox::Ok);
  }
}

void vkiModulTasarlaGui::on_YukleButton_clicked()
{
  // ElemanlariSecEskiyeAl runs first, even when loading is then refused.
  this->ui->widget->ElemanlariSecEskiyeAl();
  for (vkiZelvorCephe* c : gCepheler()->GetFacades())
  {
    // Any facade holding elements refuses the load before a file is chosen.
    if (!c->GetElements().isEmpty())
    {
      QMessageBox::warning(this, tr("Uyarı!"),
        tr("Cephede Eleman Varken Modül Yüklenemez!\n Modül Dosyasını Yüklemek İçin Cephe(leri) Temizleyiniz"),
        QMessageBox::Ok);
      return;
    }
  }
  const QString ad = ChooseFileToOpen(this, tr("Zelvor Modül Dosyası Aç"), ModulDosyasiFiltresi());
  if (ad.isEmpty())
  {
    return;
  }
  QString hata;
  // On failure the dialog keeps showing the module it had.
  if (!vkiZelvorProjesi::Current()->OpenModule(ad, &hata))
  {
    QMessageBox::critical(this, tr("Dosya Hatasi"), hata, QMessageBox::Ok);
    return;
  }
  // The file's module is another object: it takes the dialog's scene.
  this->AttachModule();
  this->FillFields();
  this->ResizeWall();
  this->ui->AyakAtimModCBox->setCurrentIndex(static_cast<int>(vkiElemanlarZelvor::ZelvorModulu::GetFootPlateMode()));
  this->UpdateModulEkrani();
}

void vkiModulTasarlaGui::on_AyakAtimModCBox_currentIndexChanged(int index)
{
  this->ui->widget->ElemanlariSecEskiyeAl();
  // The mode is set on the module class, and then the module is rebuilt to show it.
  vkiElemanlarZelvor::ZelvorModulu::SetFootPlateMode(index);
  this->UpdateModulEkrani();
}

void vkiModulTasarlaGui::on_CizimModuCBox_currentIndexChanged(int index)
{
  this->ui->widget->ElemanlariSecEskiyeAl();
  this->ui->widget->SetCizimModu(static_cast<uint>(index));
}

void vkiModulTasarlaGui::on_YardimButton_clicked()
{
  // Help is optional; without it the button does nothing.
  if (this->Help)
  {
    this->Help(this, QStringLiteral("2.html"));
  }
}

void vkiModulTasarlaGui::on_ModulIndirButton_clicked()
{
  // The same help callback, opened at another page.
  if (this->Help)
  {
    this->Help(this, QStringLiteral("6.html"));
  }
}
