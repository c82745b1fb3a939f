/*
 * Edits the project values in Calisma, a working copy taken from gProjeDegerleri when the dialog
 * is built. The constructor fills the form from the copy, with the area boxes' signals blocked. It
 * then sets the cladding buttons and input states from OrtuModu, and installs validators and the
 * help-text event filter. Cladding clicks and area edits update φ and c_s in the copy through
 * UpdateCs. OK gathers every field's text into a ProjeDegerleriGirdileri, checks the ranges that
 * ProjeDegerleriAlanlari lists, merges the inputs into the copy with AcceptProjeDegerleri and
 * hands the result to the current project.
 */
#include "vkiGlobalProjeDegerleri.h"
#include "ui_vkiGlobalProjeDegerleri.h"

#include "scaffold/Proje/ProjeDegerleriGirdileri.h"
#include "scaffold/Proje/vkiGenelNesneler.h"
#include "views/GosterilenDegerler.h"
#include "views/KomutSiniri.h"

#include <QCoreApplication>
#include <QDoubleValidator>
#include <QEvent>
#include <QIntValidator>
#include <QLocale>
#include <QSignalBlocker>

namespace
{
// A field's number with the C-locale conversion (dot as decimal point): the
// exact value it was filled with while the user left it; a text that is
// not a number reads as 0.
double Number(const QLineEdit* field)
{
  return AlanMetni(field).toDouble();
}

// Validators read the dot as the decimal point whatever the user's locale,
// and refuse a comma rather than taking it for a group separator.
QLocale NumberLocale()
{
  QLocale c = QLocale::c();
  // RejectGroupSeparator makes a comma invalid input rather than a thousands mark;
  // OmitGroupSeparator keeps any number this locale formats free of one.
  c.setNumberOptions(QLocale::RejectGroupSeparator | QLocale::OmitGroupSeparator);
  return c;
}

// Live load q1 of load classes 1 to 6, t/m² (TS EN 12811-1, Table 3).
const char* const YukSinifiYukleri[] = { "0.075", "0.150", "0.200", "0.300", "0.450", "0.600" };

// The shared tail of the help text of both Cf boxes; eventFilter passes it through tr like the
// other texts.
const char* const CfMetni =
  "6.2.7.2 Aerodinamik kuvvet katsayısı, cf\nİş zelvorlerine etkiyen rüzgâr kuvvetleri hesaplanırken, bazı iş zelvorsi bileşenlerine ait en kesitler için\n"
  "ENV 1991-2-4’te verilen uygun aerodinamik yük katsayıları cf kullanılmalıdır.\n"
  "Bunların dışında kalan en kesitler için kullanılacak aerodinamik kuvvet katsayıları, millî standardlardan\n"
  "alınabilir veya rüzgâr tüneli deneyi yardımı ile tayin edilebilir.\n"
  "Aerodinamik kuvvet katsayısı cf değeri, plâtformlar, topuk tahtaları dâhil çıkıntı yapan bütün alanlar ve\n"
  "sırasıyla Madde 6.2.7.4.1 veya Madde 6.2.7.4.2’de tanımlanan anma alanları için 1.3 olarak alınmalıdır.\n";
}

// Calisma starts as a copy of the global record; the form shows this copy and the handlers change
// only it.
vkiGlobalProjeDegerleri::vkiGlobalProjeDegerleri(QWidget* parent)
  : QDialog(parent)
  , ui(new Ui::vkiGlobalProjeDegerleri)
  , Calisma(gProjeDegerleri)
{
  this->ui->setupUi(this);
  RouteNamedSlots(this);

  // Load classes are numbered 1 to 6, so class k sits at index k - 1: YukSinifi 3 selects index 2.
  for (int i = 1; i <= 6; ++i)
  {
    this->ui->comboBox->addItem(QString::number(i));
  }
  this->ui->comboBox->setCurrentIndex(this->Calisma.YukSinifi - 1);
  this->ui->OrtuTutturmaStiliCBox->setCurrentIndex(this->Calisma.OrtuTutturmaStili);

  this->ui->IsinAdi->setText(this->Calisma.IsinAdi);
  this->ui->AdaParselNo->setText(this->Calisma.AdaParselNo);
  // Set after the load class, so if choosing the class runs its handler, the table value that
  // handler writes is replaced here by the record's own live load.
  SayiGoster(this->ui->HareketliYuk_1, this->Calisma.HareketliYuk);
  SayiGoster(this->ui->HareketliYukKatYukleme_1, this->Calisma.HareketliYukKatYukleme);

  const int ortu = this->Calisma.OrtuModu;
  // OrtuModu packs two choices: 10 or more means the q load is automatic, and the remainder is the
  // cladding. So 12 gives sheet cladding with QYukAuto checked, and 1 gives net cladding with q
  // typed by hand.
  const int kaplama = ortu >= 10 ? ortu - 10 : ortu;
  switch (kaplama)
  {
    case 0: this->ui->Ortusuz->setChecked(true); break;
    case 1: this->ui->agOrtulu->setChecked(true); break;
    case 2: this->ui->tabakaOrtulu->setChecked(true); break;
    // Any other cladding value leaves the radio buttons as the form built them.
    default: break;
  }
  if (ortu >= 10)
  {
    this->ui->QYukAuto->setChecked(true);
    // With the q load automatic its box cannot be typed in, the same state
    // on_QYukAuto_clicked(true) gives.
    this->ui->lineEditqyuku->setEnabled(false);
  }

  {
    // The record is shown as it is: the area handlers, which recompute φ
    // and c_s from the areas, wait for the user to type one.
    const QSignalBlocker abg(this->ui->lineEditABg);
    const QSignalBlocker abn(this->ui->lineEditABn);
    SayiGoster(this->ui->lineEditABg, this->Calisma.ABg);
    SayiGoster(this->ui->lineEditABn, this->Calisma.ABn);
  }
  SayiGoster(this->ui->lineEditCs, this->Calisma.KonumKatsayisi);
  SayiGoster(this->ui->lineEditCfdik, this->Calisma.CfDik);
  SayiGoster(this->ui->lineEditCfparalel, this->Calisma.CfParalel);
  SayiGoster(this->ui->lineEditqyuku, this->Calisma.RuzgarBasinci);
  // The cladding's inputs are held as its choice holds them; the values
  // its click would set are the record's already.
  if (kaplama == 1 || kaplama == 2)
  {
    // Net cladding (1) keeps the area and c_s boxes open and closes the Cf boxes; sheet cladding
    // (2) closes all five. EnableCladdingInputs is used rather than SetCladdingInputs, which would
    // overwrite the Cf boxes with the standard values.
    this->EnableCladdingInputs(false, kaplama == 1);
  }

  this->InstallValidators();
  // Each listed input gets this dialog as its event filter, so a mouse move over it reaches
  // eventFilter and fills the help panel.
  for (QWidget* w : std::initializer_list<QWidget*>{ this->ui->comboBox, this->ui->lineEditABg,
         this->ui->lineEditABn, this->ui->lineEditCfdik, this->ui->lineEditCfparalel,
         this->ui->HareketliYuk_1, this->ui->HareketliYukKatYukleme_1, this->ui->lineEditqyuku,
         this->ui->lineEditCs, this->ui->Ortusuz, this->ui->agOrtulu, this->ui->tabakaOrtulu,
         this->ui->OrtuTutturmaStiliCBox })
  {
    w->installEventFilter(this);
  }

  this->ui->YonetmelikCBox->setCurrentIndex(this->Calisma.Yonetmelik);
  // A storey count of 0 stands for loading every storey: the check box is set, and the count box
  // is disabled and left empty.
  if (this->Calisma.YuklenecekKatSayisi == 0)
  {
    this->ui->TumKatYukleCheckBox->setChecked(true);
    this->ui->YuklenecekKatSayisi->setEnabled(false);
  }
  else
  {
    this->ui->TumKatYukleCheckBox->setChecked(false);
    this->ui->YuklenecekKatSayisi->setText(QString::number(this->Calisma.YuklenecekKatSayisi));
  }
  // True selects the first entry of each sway box, false the second.
  this->ui->OtelemeX->setCurrentIndex(this->Calisma.OtelemeX ? 0 : 1);
  this->ui->OtelemeY->setCurrentIndex(this->Calisma.OtelemeY ? 0 : 1);
}

vkiGlobalProjeDegerleri::~vkiGlobalProjeDegerleri()
{
  delete this->ui;
}

void vkiGlobalProjeDegerleri::InstallValidators()
{
  const QLocale locale = NumberLocale();
  auto decimal = [this, &locale](QLineEdit* edit, double top) {
    // The bounds are 0 to the range's top with up to 1000 decimals, so negative numbers are
    // refused; the validator is parented to its box and is deleted with it.
    auto* v = new QDoubleValidator(0.0, top, 1000, edit);
    v->setLocale(locale);
    edit->setValidator(v);
  };
  using namespace DegerSinirlari;
  decimal(this->ui->HareketliYuk_1, ProjeDegeri.EnCok);
  decimal(this->ui->HareketliYukKatYukleme_1, KatYuklemeOrani.EnCok);
  // The six wind and cladding boxes share the general project-value range.
  for (QLineEdit* e : { this->ui->lineEditCs, this->ui->lineEditABn, this->ui->lineEditABg,
         this->ui->lineEditCfdik, this->ui->lineEditCfparalel, this->ui->lineEditqyuku })
  {
    decimal(e, ProjeDegeri.EnCok);
  }
  // The storey count takes whole numbers only, within the YuklenecekKat range.
  auto* kat = new QIntValidator(static_cast<int>(YuklenecekKat.EnAz),
    static_cast<int>(YuklenecekKat.EnCok), this->ui->YuklenecekKatSayisi);
  kat->setLocale(locale);
  this->ui->YuklenecekKatSayisi->setValidator(kat);
}

bool vkiGlobalProjeDegerleri::eventFilter(QObject* watched, QEvent* event)
{
  // Only mouse moves change the help text; every event, these included, still reaches the widget
  // because the filter returns false.
  if (event->type() != QEvent::MouseMove)
  {
    return false;
  }
  QString text;
  if (watched == this->ui->comboBox)
  {
    text = "comboBox";
  }
  else if (watched == this->ui->lineEditABg)
  {
    text = tr("ABg, Cephenin toplam alanı(Yapı boşlukları dahil)");
  }
  else if (watched == this->ui->lineEditABn)
  {
    text = tr("ABn, Cephenin net alanı(Yapı boşlukları hariç)");
  }
  else if (watched == this->ui->lineEditCfdik)
  {
    text = tr("Konuma bağlı rüzgâr etki katsayısı zelvorye dik.\n") + tr(CfMetni);
  }
  else if (watched == this->ui->lineEditCfparalel)
  {
    text = tr("Konuma bağlı rüzgâr etki katsayısı zelvorye paralel.\n") + tr(CfMetni);
  }
  else if (watched == this->ui->HareketliYuk_1)
  {
    text = tr("TS EN 12811-1 \n6 Yapısal tasarım gerekleri\n6.1.3 Yük sınıfları\nÇizelge 3 de "
              "belirtilen Çalışma alanı üzerindeki servis yükleri(Madde 6.2.2)\nq1 yükü");
  }
  else if (watched == this->ui->HareketliYukKatYukleme_1)
  {
    text = tr("İş zelvorsinde birden fazla seviyede çıkma bulunması hâlinde, çıkmanın bir sonraki "
              "alt veya üst\nseviyesindeki çalışma alanına etkiyen yük, servis yükün % 50’si "
              "olarak alınır.");
  }
  else if (watched == this->ui->lineEditqyuku)
  {
    text = tr("6.2.7.4.2 Çalışma rüzgâr yükü \nHesaplamada, 20 kg/m2 ’lik  \ndüzgün yayılı rüzgâr "
              "basıncı dikkate alınmalıdır. Çalışma alanı üzerinde  \nbulunabilecek malzeme ve "
              "donanımların da dikkate alınabilmesi için, çalışma rüzgâr yükünün hesabında "
              "\nMadde 6.2.7.4.1’de tarif edilen, çalışma alan seviyesinden yüksekliği 200 mm "
              "yerine 400 mm olan referans \nanma alanı kullanılmalıdır.\nZelvor Yüksekliği      "
              "Rüzgar Kuvveti(q)\n      0-8          -->      0.05 ton/m2\n      9-20        -->  "
              "    0.08 ton/m2\n      >20         -->      0.11 ton/m2\n");
  }
  else if (watched == this->ui->lineEditCs)
  {
    text = tr("zelvor bileşeni için alınacak aerodinamik kuvvet katsayısı(Madde 6.2.7.2)\n");
  }
  else if (watched == this->ui->Ortusuz)
  {
    text = tr("Zelvorde herhangi bir kaplama yok.");
  }
  else if (watched == this->ui->agOrtulu)
  {
    text = tr("A.2.1 Ağ ile örtülü zelvor\nAeorodinamik katsayının belirlenmesi için "
              "gerçekleştirilen rüzgâr tüneli deneyleri yapılamayıp, öngörülen ağ\ntipi için veri "
              "elde edilememişse, aşağıda verilen değerler kullanılmalıdır.\nCfdik = "
              "1.3,Cfparalel= 0.3\nA.4 Konuma bağlı rüzgâr etki katsayısı, cs");
  }
  else if (watched == this->ui->tabakaOrtulu)
  {
    text = tr("A.2.2 Tabaka ile örtülü zelvor\nTamamen kaplızelvorde aerodinamik katsayı için "
              "aşağıda verilen değerler kullanılmalıdır.\nCfdik = 1.3,Cfparalel= 0.1\nA.4 Konuma "
              "bağlı rüzgâr etki katsayısı, cs");
  }
  else if (watched == this->ui->OrtuTutturmaStiliCBox)
  {
    text = tr("UYARI:\nRüzgar Yükü Aktarım şekli Uygulamaya uygun olak seçilmelidir.\nAksi halde "
              "statik sistem çözümü hatalı olacaktır.");
  }
  else
  {
    return false;
  }
  // The panel keeps this text until another watched input is hovered or a handler writes to it.
  this->ui->Aciklama->setText(text);
  return false;
}

std::vector<AralikAlani> ProjeDegerleriAlanlari(const ProjeDegerleriGirdileri& g)
{
  // Translates in the dialog's context, so these labels use the dialog's translations even though
  // this is a free function.
  const auto tr = [](const char* metin) {
    return QCoreApplication::translate("vkiGlobalProjeDegerleri", metin);
  };
  using namespace DegerSinirlari;
  // Each entry pairs a label, the box's raw text and the range that text must fall in.
  std::vector<AralikAlani> alanlar{
    { tr("Yük q1 (Ton/m²)"), g.HareketliYuk, ProjeDegeri },
    { tr("Arakat Yükleme Oranı (%)"), g.HareketliYukKatYukleme, KatYuklemeOrani },
    { tr("Cs"), g.Cs, ProjeDegeri },
    { tr("A B,n (m²)"), g.ABn, ProjeDegeri },
    { tr("A B,g (m²)"), g.ABg, ProjeDegeri },
    { tr("Cf dik"), g.CfDik, ProjeDegeri },
    { tr("Cf paralel"), g.CfParalel, ProjeDegeri },
    { tr("q yükü (Ton/m²)"), g.RuzgarBasinci, ProjeDegeri },
  };
  // The storey count is checked only when it is used, so an empty or out-of-range count does not
  // block OK while all storeys are loaded.
  if (!g.TumKatlariYukle)
  {
    alanlar.push_back({ tr("Yüklenecek Kat Sayisi"), g.YuklenecekKatSayisi, YuklenecekKat });
  }
  return alanlar;
}

void vkiGlobalProjeDegerleri::on_buttonBox_accepted()
{
  // Every input is read as text; conversion is left to AcceptProjeDegerleri, which also receives
  // the working copy with φ and c_s as the handlers left them.
  ProjeDegerleriGirdileri g;
  g.IsinAdi = this->ui->IsinAdi->text();
  g.AdaParselNo = this->ui->AdaParselNo->text();
  // The numbers the user left read as the record's exact values.
  g.HareketliYuk = AlanMetni(this->ui->HareketliYuk_1);
  g.HareketliYukKatYukleme = AlanMetni(this->ui->HareketliYukKatYukleme_1);
  g.CfDik = AlanMetni(this->ui->lineEditCfdik);
  g.CfParalel = AlanMetni(this->ui->lineEditCfparalel);
  g.ABg = AlanMetni(this->ui->lineEditABg);
  g.ABn = AlanMetni(this->ui->lineEditABn);
  g.RuzgarBasinci = AlanMetni(this->ui->lineEditqyuku);
  g.Cs = AlanMetni(this->ui->lineEditCs);
  g.YukSinifiIndex = this->ui->comboBox->currentIndex();
  g.OrtuTutturmaStiliIndex = this->ui->OrtuTutturmaStiliCBox->currentIndex();
  g.YonetmelikIndex = this->ui->YonetmelikCBox->currentIndex();
  g.TumKatlariYukle = this->ui->TumKatYukleCheckBox->isChecked();
  g.YuklenecekKatSayisi = this->ui->YuklenecekKatSayisi->text();
  // Sheet cladding wins over net; with neither checked the cladding is none (0).
  g.Ortu = this->ui->tabakaOrtulu->isChecked() ? 2 : this->ui->agOrtulu->isChecked() ? 1 : 0;
  g.QYukAuto = this->ui->QYukAuto->isChecked();
  g.OtelemeXIndex = this->ui->OtelemeX->currentIndex();
  g.OtelemeYIndex = this->ui->OtelemeY->currentIndex();
  const std::vector<AralikAlani> alanlar = ProjeDegerleriAlanlari(g);
  // On a range failure the handler returns before writing anything, so the record and the working
  // copy stay as they were and accept is not called.
  if (!AraliklariDenetle(this, alanlar.data(), static_cast<int>(alanlar.size())))
  {
    return;
  }
  // The merged result replaces the working copy first, so GetWorkingValues reports what was
  // written to the project.
  this->Calisma = AcceptProjeDegerleri(g, this->Calisma);
  vkiZelvorProjesi::Current()->SetDegerler(this->Calisma);
  this->accept();
}

void vkiGlobalProjeDegerleri::on_comboBox_currentIndexChanged(int index)
{
  // Index -1 (an empty box) or any index past the table leaves the live load alone; index 3 (class
  // 4) writes "0.300".
  if (index >= 0 && index < 6)
  {
    this->ui->HareketliYuk_1->setText(YukSinifiYukleri[index]);
  }
  this->ui->Aciklama->setText(tr("TS EN 12811-1 \n6 Yapısal tasarım gerekleri\n6.1.3 Yük "
                                 "sınıfları\nÇizelge 3 de belirtilen Çalışma alanı üzerindeki "
                                 "servis yükleri(Madde 6.2.2)"));
}

void vkiGlobalProjeDegerleri::EnableCladdingInputs(bool cfEnabled, bool areasEnabled)
{
  // The Cf pair follows cfEnabled; the two areas and c_s follow areasEnabled.
  this->ui->lineEditCfdik->setEnabled(cfEnabled);
  this->ui->lineEditCfparalel->setEnabled(cfEnabled);
  this->ui->lineEditABg->setEnabled(areasEnabled);
  this->ui->lineEditABn->setEnabled(areasEnabled);
  this->ui->lineEditCs->setEnabled(areasEnabled);
}

void vkiGlobalProjeDegerleri::SetCladdingInputs(
  bool cfEnabled, bool areasEnabled, const char* cfParalel)
{
  this->EnableCladdingInputs(cfEnabled, areasEnabled);
  // Cf perpendicular is 1.3 for every cladding; only the parallel value differs.
  this->ui->lineEditCfdik->setText("1.3");
  this->ui->lineEditCfparalel->setText(cfParalel);
}

void vkiGlobalProjeDegerleri::on_Ortusuz_clicked()
{
  // No cladding: all boxes are open and both Cf values are 1.3. The areas in the boxes are taken
  // into the copy before c_s is recomputed from them.
  this->SetCladdingInputs(true, true, "1.3");
  this->Calisma.ABg = Number(this->ui->lineEditABg);
  this->Calisma.ABn = Number(this->ui->lineEditABn);
  this->UpdateCs();
  this->Calisma.OrtuModu = 0;
}

void vkiGlobalProjeDegerleri::on_agOrtulu_clicked()
{
  // Net cladding: Cf parallel is 0.3, the areas stay editable, and c_s is recomputed from them.
  this->SetCladdingInputs(false, true, "0.3");
  this->Calisma.ABg = Number(this->ui->lineEditABg);
  this->Calisma.ABn = Number(this->ui->lineEditABn);
  this->Calisma.OrtuModu = 1;
  this->UpdateCs();
}

void vkiGlobalProjeDegerleri::on_tabakaOrtulu_clicked()
{
  // Sheet cladding: Cf parallel is 0.1, every cladding box is closed, and c_s is fixed at 1.0
  // without reading the areas.
  this->SetCladdingInputs(false, false, "0.1");
  this->ui->lineEditCs->setText("1.0");
  this->Calisma.OrtuModu = 2;
}

void vkiGlobalProjeDegerleri::on_lineEditABn_textChanged(const QString&)
{
  // The area goes into the copy under any cladding, but φ and c_s are recomputed only for none or
  // net, because sheet cladding fixes c_s at 1.0.
  this->Calisma.ABn = Number(this->ui->lineEditABn);
  if (this->ui->Ortusuz->isChecked() || this->ui->agOrtulu->isChecked())
  {
    this->UpdateCs();
  }
}

void vkiGlobalProjeDegerleri::on_lineEditABg_textChanged(const QString&)
{
  this->Calisma.ABg = Number(this->ui->lineEditABg);
  if (this->ui->Ortusuz->isChecked() || this->ui->agOrtulu->isChecked())
  {
    this->UpdateCs();
  }
}

void vkiGlobalProjeDegerleri::on_QYukAuto_clicked(bool checked)
{
  // Checked means the q load is automatic, so its box is closed; clearing the check opens it
  // again.
  this->ui->lineEditqyuku->setEnabled(!checked);
}

void vkiGlobalProjeDegerleri::on_OrtuTutturmaStiliCBox_activated(int)
{
  this->ui->Aciklama->setText(tr("UYARI:\nRüzgar Yükü Aktarım şekli Uygulamaya uygun olak "
                                 "seçilmelidir.\nAksi halde statik sistem çözümü hatalı olacaktır."));
}

void vkiGlobalProjeDegerleri::UpdateCs()
{
  // A gross area of 0 or less gives no ratio: φ, c_s and the box stay.
  // The box keeps the computed c_s beside its text, which OK writes.
  QString text;
  // The leading :: calls the free UpdateCs on the working copy, not this member.
  if (::UpdateCs(this->Calisma, false, &text))
  {
    SayiGoster(this->ui->lineEditCs, this->Calisma.KonumKatsayisi, text);
  }
}
