// The project values dialog through typing and clicks: what it shows for
// the defaults, the load class, c_s from the areas, cladding, the
// height option over two OKs, Cancel, and numbers under a comma locale.
#include "GirdiYardimcisi.h"
#include "FormResmi.h"
#include "HataResmi.h"
#include "ModalYanit.h"
#include "vkiGlobalProjeDegerleri.h"

#include "scaffold/Proje/vkiGenelNesneler.h"

#include <QCheckBox>
#include <QImage>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <ostream>

namespace
{
// Fixture for the project values dialog: each test starts and ends with the global record reset,
// so what one test stores with OK never reaches the next.
class ProjeDialog : public PencereTesti<vkiGlobalProjeDegerleri>
{
protected:
  // Resetting here gives every test the defaults that the first test checks field by field.
  void SetUp() override { ResetGenelNesneler(); }
  void TearDown() override
  {
    // The dialog is destroyed before the record it edits is reset, and the locale goes back to C
    // so that the comma-locale test cannot change how later tests parse numbers.
    this->Dialog.reset();
    ResetGenelNesneler();
    QLocale::setDefault(QLocale::c());
  }

  // Each call shows a new dialog that reads the current gProjeDegerleri, so an Open after an OK
  // shows what that OK stored.
  void Open() { this->Show(std::make_unique<vkiGlobalProjeDegerleri>()); }
  /// Clicks a check box or radio button on its indicator.
  void Click(const char* name)
  {
    Isaretle(this->Get<QAbstractButton>(name));
  }
  // OK is the button that writes the form into gProjeDegerleri; Cancel must leave it untouched.
  void Press(QDialogButtonBox::StandardButton which)
  {
    QTest::mouseClick(this->Get<QDialogButtonBox>("buttonBox")->button(which), Qt::LeftButton);
  }
};

// Expected text of the Aciklama note at the default load class, compared exactly, line breaks
// included.
const char* const YukSinifiYardimi = "TS EN 12811-1 \n6 Yapısal tasarım gerekleri\n6.1.3 Yük "
                                     "sınıfları\nÇizelge 3 de belirtilen Çalışma alanı üzerindeki "
                                     "servis yükleri(Madde 6.2.2)";
}

TEST_F(ProjeDialog, OpensFromTheDefaultsWithEveryField)
{
  this->Open();
  EXPECT_EQ(this->Dialog->windowTitle(), "Temel Proje Ayarları");
  EXPECT_EQ(this->Get<QComboBox>("comboBox")->currentText(), "3");
  EXPECT_EQ(this->Text("HareketliYuk_1"), "0.2");
  EXPECT_EQ(this->Text("HareketliYukKatYukleme_1"), "50");
  EXPECT_TRUE(this->Get<QCheckBox>("TumKatYukleCheckBox")->isChecked());
  EXPECT_FALSE(this->Get<QLineEdit>("YuklenecekKatSayisi")->isEnabled());
  EXPECT_EQ(this->Text("YuklenecekKatSayisi"), "3");
  EXPECT_EQ(this->Text("lineEditABg"), "1");
  EXPECT_EQ(this->Text("lineEditABn"), "1");
  EXPECT_EQ(this->Text("lineEditCs"), "0.25");
  EXPECT_EQ(this->Text("lineEditCfdik"), "1.3");
  EXPECT_EQ(this->Text("lineEditCfparalel"), "1");
  EXPECT_EQ(this->Text("lineEditqyuku"), "0.05");
  EXPECT_TRUE(this->Get<QRadioButton>("Ortusuz")->isChecked());
  EXPECT_EQ(this->Get<QComboBox>("OrtuTutturmaStiliCBox")->currentText(), "Çubuklara");
  EXPECT_EQ(this->Get<QComboBox>("YonetmelikCBox")->currentText(), "TS648");
  EXPECT_EQ(this->Get<QComboBox>("OtelemeX")->currentText(), "Ötelenmesi Önlenmemiş");
  EXPECT_EQ(this->Get<QComboBox>("OtelemeY")->currentText(), "Ötelenmesi Önlenmemiş");
  EXPECT_EQ(this->Get<QLabel>("Aciklama")->text(), YukSinifiYardimi);
}

// The typed 0.9 must give way to the class's own value: two Down keys move the box from 3 to 5,
// the field then shows "0.450" with three decimals and OK stores 0.45.
TEST_F(ProjeDialog, LoadClassFiveReplacesTypedLiveLoad)
{
  this->Open();
  this->Type("HareketliYuk_1", "0.9");
  QComboBox* c = this->Get<QComboBox>("comboBox");
  c->setFocus();
  QTest::keyClick(c, Qt::Key_Down);
  QTest::keyClick(c, Qt::Key_Down);
  EXPECT_EQ(c->currentText(), "5");
  EXPECT_EQ(this->Text("HareketliYuk_1"), "0.450");
  this->Press(QDialogButtonBox::Ok);
  EXPECT_EQ(gProjeDegerleri.YukSinifi, 5);
  EXPECT_DOUBLE_EQ(gProjeDegerleri.HareketliYuk, 0.45);
}

// One position-factor case: abn is the net area typed over a gross area of 100, shown is the
// expected c_s text, stored the expected KonumKatsayisi.
struct CsCase
{
  const char* name;
  const char* abn;
  const char* shown;
  double stored;
};

// Makes gtest print only the case name instead of the struct's bytes.
void PrintTo(const CsCase& c, std::ostream* os)
{
  *os << c.name;
}

class ProjeDialogCs : public ProjeDialog, public ::testing::WithParamInterface<CsCase> {};

// Worked cases: Half gives phi 50/100 = 0.5, so 1 - 0.4*5/6 = 0.666667; Tenth gives phi 0.05,
// below 0.1, so c_s stays at 1.0; Equal gives phi 1, so 1 - 0.9*5/6 = 0.25; Above gives phi 1.5,
// held at 0.25.
TEST_P(ProjeDialogCs, NetAreaOverGrossGivesPositionFactor)
{
  const CsCase& c = GetParam();
  this->Open();
  this->Type("lineEditABg", "100");
  this->Type("lineEditABn", c.abn);
  EXPECT_EQ(this->Text("lineEditCs"), c.shown);
  this->Press(QDialogButtonBox::Ok);
  EXPECT_NEAR(gProjeDegerleri.KonumKatsayisi, c.stored, 1e-6);
  // Whatever the areas, the stored factor must lie within 0.25 to 1.
  EXPECT_GE(gProjeDegerleri.KonumKatsayisi, 0.25);
  EXPECT_LE(gProjeDegerleri.KonumKatsayisi, 1.0);
}

// c_s = 1 - (phi - 0.1) * 5/6 between phi 0.1 and 1 (TS EN 12811-1 A.4).
INSTANTIATE_TEST_SUITE_P(ProjeDialog, ProjeDialogCs,
  ::testing::Values(CsCase{ "Half", "50", "0.666667", 2.0 / 3.0 },
    CsCase{ "Tenth", "5", "1.0", 1.0 }, CsCase{ "Equal", "100", "0.25", 0.25 },
    CsCase{ "Above", "150", "0.25", 0.25 }),
  [](const auto& info) { return std::string(info.param.name); });

// Sheet cladding fixes Cf to 1.3 across and 0.1 along and c_s to 1.0, and greys out the boxes that
// would change them; it is stored as OrtuModu 2.
TEST_F(ProjeDialog, SheetCladdingFixesCoefficientsAndCode)
{
  this->Open();
  this->Click("tabakaOrtulu");
  EXPECT_EQ(this->Text("lineEditCfdik"), "1.3");
  EXPECT_EQ(this->Text("lineEditCfparalel"), "0.1");
  EXPECT_EQ(this->Text("lineEditCs"), "1.0");
  for (const char* name : { "lineEditCfdik", "lineEditCfparalel", "lineEditABg", "lineEditABn", "lineEditCs" })
  {
    EXPECT_FALSE(this->Get<QLineEdit>(name)->isEnabled()) << name;
  }
  this->Press(QDialogButtonBox::Ok);
  EXPECT_EQ(gProjeDegerleri.KonumKatsayisi, 1.0);
  EXPECT_EQ(gProjeDegerleri.OrtuModu, 2);
  EXPECT_DOUBLE_EQ(gProjeDegerleri.CfParalel, 0.1);

  // The reopened dialog must show the stored cladding; checking QYukAuto then stores 12, read here
  // as the cladding mode plus 10 for the height option.
  this->Open();
  EXPECT_TRUE(this->Get<QRadioButton>("tabakaOrtulu")->isChecked());
  this->Click("QYukAuto");
  EXPECT_FALSE(this->Get<QLineEdit>("lineEditqyuku")->isEnabled());
  this->Press(QDialogButtonBox::Ok);
  EXPECT_EQ(gProjeDegerleri.OrtuModu, 12);
}

// Starting from 10, two OKs in a row must each read the option back and write it again unchanged,
// and unchecking it must clear it to 0.
TEST_F(ProjeDialog, HeightOptionKeptOverTwoOksAndClearedByUnchecking)
{
  gProjeDegerleri.OrtuModu = 10;
  this->Open();
  EXPECT_TRUE(this->Get<QCheckBox>("QYukAuto")->isChecked());
  EXPECT_FALSE(this->Get<QLineEdit>("lineEditqyuku")->isEnabled());
  this->Press(QDialogButtonBox::Ok);
  EXPECT_EQ(gProjeDegerleri.OrtuModu, 10);
  this->Open();
  this->Press(QDialogButtonBox::Ok);
  EXPECT_EQ(gProjeDegerleri.OrtuModu, 10);
  this->Open();
  this->Click("QYukAuto");
  this->Press(QDialogButtonBox::Ok);
  EXPECT_EQ(gProjeDegerleri.OrtuModu, 0);
}

// Cladding, area and name are all changed before Cancel; each must match the copy taken before the
// dialog opened.
TEST_F(ProjeDialog, CancelLeavesTheRecordAsItWas)
{
  gProjeDegerleri.OrtuModu = 12;
  gProjeDegerleri.IsinAdi = "Eski";
  const ProjeDegerleri before = gProjeDegerleri;
  this->Open();
  EXPECT_TRUE(this->Get<QRadioButton>("tabakaOrtulu")->isChecked());
  this->Click("Ortusuz");
  this->Type("lineEditABg", "4");
  this->Type("IsinAdi", "Yeni");
  this->Press(QDialogButtonBox::Cancel);
  EXPECT_EQ(this->Dialog->result(), QDialog::Rejected);
  EXPECT_EQ(gProjeDegerleri.OrtuModu, 12);
  EXPECT_EQ(gProjeDegerleri.IsinAdi, "Eski");
  EXPECT_EQ(gProjeDegerleri.ABg, before.ABg);
  EXPECT_EQ(gProjeDegerleri.Phi, before.Phi);
  EXPECT_EQ(gProjeDegerleri.KonumKatsayisi, before.KonumKatsayisi);
}

// With a gross area of 0 no ratio is formed, so c_s keeps the text it showed for the net area
// alone, and Phi in the working values must not become a division by zero.
TEST_F(ProjeDialog, ZeroGrossAreaLeavesRatioAndFactorFinite)
{
  this->Open();
  this->Type("lineEditABn", "0.5");
  const QString shown = this->Text("lineEditCs");
  this->Type("lineEditABg", "0");
  EXPECT_EQ(this->Text("lineEditCs"), shown) << "no ratio without a gross area";
  EXPECT_TRUE(std::isfinite(this->Dialog->GetWorkingValues().Phi));
  this->Press(QDialogButtonBox::Ok);
  EXPECT_TRUE(std::isfinite(gProjeDegerleri.KonumKatsayisi));
}

// Unchecking "all storeys" enables the count box; one Down on OtelemeX picks the other entry,
// stored as false, while OtelemeY keeps the default's true.
TEST_F(ProjeDialog, StoreysSwayAndDesignCode)
{
  this->Open();
  this->Click("TumKatYukleCheckBox");
  EXPECT_TRUE(this->Get<QLineEdit>("YuklenecekKatSayisi")->isEnabled());
  this->Type("YuklenecekKatSayisi", "4");
  QComboBox* x = this->Get<QComboBox>("OtelemeX");
  x->setFocus();
  QTest::keyClick(x, Qt::Key_Down);
  this->Press(QDialogButtonBox::Ok);
  EXPECT_EQ(gProjeDegerleri.YuklenecekKatSayisi, 4);
  EXPECT_FALSE(gProjeDegerleri.OtelemeX);
  EXPECT_TRUE(gProjeDegerleri.OtelemeY);

  // Reopening shows the stored 4; checking the box again stores 0 for loading every storey.
  this->Open();
  EXPECT_EQ(this->Text("YuklenecekKatSayisi"), "4");
  this->Click("TumKatYukleCheckBox");
  this->Press(QDialogButtonBox::Ok);
  EXPECT_EQ(gProjeDegerleri.YuklenecekKatSayisi, 0);
}

// Under a Turkish locale, whose decimal sign is a comma, the box must still refuse a typed comma,
// accept a dot and store 0.5.
TEST_F(ProjeDialog, CommaLocaleStillReadsDotsAndRefusesCommas)
{
  QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
  this->Open();
  this->Type("lineEditqyuku", "0,5");
  EXPECT_FALSE(this->Text("lineEditqyuku").contains(',')) << this->Text("lineEditqyuku").toStdString();
  this->Type("lineEditqyuku", "0.5");
  EXPECT_EQ(this->Text("lineEditqyuku"), "0.5");
  this->Press(QDialogButtonBox::Ok);
  EXPECT_EQ(gProjeDegerleri.RuzgarBasinci, 0.5);
}

TEST_F(ProjeDialog, ScreenshotShowsTheForm)
{
  this->Open();
  const QImage shot = this->Dialog->grab().toImage();
  const HataResmi resim(shot, "dialog");
  // The grabbed image is in device pixels, so its width is the widget's width times the pixel
  // ratio.
  EXPECT_EQ(shot.width(), this->Dialog->width() * shot.devicePixelRatio());
  // The defaults in open boxes, the empty name box, the storey count greyed
  // while every storey is loaded, and the load class's note.
  KutulariDenetle(shot, this->Dialog.get(),
    { { "IsinAdi", true, false }, { "HareketliYuk_1", true, true }, { "HareketliYukKatYukleme_1", true, true },
      { "lineEditCs", true, true }, { "lineEditqyuku", true, true }, { "YuklenecekKatSayisi", false, false } });
  // More than 500 dark pixels in the label's area stand for the note's four lines of text.
  EXPECT_GT(Icerik(shot, this->Dialog.get(), this->Get<QLabel>("Aciklama")).Koyu, 500) << "the note's four lines";
}

// Values typed beyond the form's ranges, which the validators keep as
// unfinished input: OK names the range, stays open and stores nothing.
TEST_F(ProjeDialog, TypedValuesBeyondTheirRangesAreRefused)
{
  // One refused entry: the field, the text typed into it and the warning that OK must show.
  struct Durum
  {
    const char* Alan;
    const char* Metin;
    const char* Mesaj;
  };
  const Durum durumlar[] = {
    { "HareketliYukKatYukleme_1", "150", "Arakat Yükleme Oranı (%) 0 ile 100 arasında olmalıdır!" },
    { "HareketliYuk_1", "1e9", "Yük q1 (Ton/m²) 0 ile 1000000 arasında olmalıdır!" },
  };
  const ProjeDegerleri once = gProjeDegerleri;
  for (const Durum& d : durumlar)
  {
    this->Open();
    this->Type(d.Alan, d.Metin);
    // The validator keeps out-of-range text as unfinished input, so the field shows exactly what
    // was typed.
    ASSERT_EQ(this->Text(d.Alan), d.Metin);
    GorulenMesaj seen;
    QObject context;
    // The answer is set up before the click because the warning box is modal and would otherwise
    // block the test.
    AnswerMessage(&context, &seen, QMessageBox::Ok);
    this->Press(QDialogButtonBox::Ok);
    // Waits until the warning has actually been seen and answered before checking its title and
    // text.
    YanitiBekle([&]() { return seen.Shown; });
    EXPECT_EQ(seen.Title, "Uyari!") << d.Alan;
    EXPECT_EQ(seen.Text, d.Mesaj) << d.Alan;
    EXPECT_TRUE(this->Dialog->isVisible()) << d.Alan;
    EXPECT_EQ(gProjeDegerleri.HareketliYuk, once.HareketliYuk) << d.Alan;
    EXPECT_EQ(gProjeDegerleri.HareketliYukKatYukleme, once.HareketliYukKatYukleme) << d.Alan;
    // The refused dialog stays open, so it is destroyed here before the next case opens a new one.
    this->Dialog.reset();
  }
}
