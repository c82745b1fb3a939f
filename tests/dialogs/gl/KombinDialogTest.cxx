// The load-combination dialog through clicks, with its input dialogs and
// message boxes answered in turn: adding combinations (duplicate names
// refused case-blind and asked again, a cancelled set adds nothing), adding
// load cases with factors (a second one of the same case refused), changing
// a factor (shown and kept with the two decimals and the range it was added
// with), changing the set (the name stays), and deleting combinations and
// load cases.
#include "ArdisikYanitlar.h"
#include "GirdiYardimcisi.h"
#include "vkfKombinDialog.h"

#include "scaffold/Proje/KombinKaydi.h"
#include "scaffold/Proje/VarsayilanKombinler.h"
#include "scaffold/Proje/vkiGenelNesneler.h"
#include "analysis/vkiYukCesiti.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QListWidget>
#include <QPushButton>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <memory>

namespace
{
// Fixture that opens vkfKombinDialog over the globals gKombinler and gYukCesitleri. Every test
// builds its combinations with Kombin before calling Open, because Open builds the dialog's lists
// from those globals at that moment.
class KombinDialog : public PencereTesti<vkfKombinDialog>
{
protected:
  void SetUp() override
  {
    // Starts each test from reset globals, so no combination or load case from an earlier test is
    // visible.
    ResetGenelNesneler();
    // The load cases of an analysis of one loaded storey.
    vkiYukCesiti* cesitler = vkiYukCesiti::New();
    // The list is cleared before adding, so the ids are 0 OzYuk, 1 Hareket, 2 RuzgarX, 3 RuzgarY
    // and 4 HYuk1. The tests refer to load cases by these numbers.
    cesitler->Clear();
    for (const char* ad : { "OzYuk", "Hareket", "RuzgarX", "RuzgarY", "HYuk1" })
    {
      cesitler->Add(ad);
    }
    gYukCesitleri = cesitler;
    cesitler->UnRegister();
  }
  void TearDown() override
  {
    // The dialog is destroyed before the globals are reset, since it was handed pointers to
    // gKombinler and gYukCesitleri.
    this->Dialog.reset();
    ResetGenelNesneler();
  }

  /// A combination in the list before the dialog opens.
  static KombinKaydi* Kombin(const char* ad, bool hset, std::initializer_list<std::pair<int, double>> carpanlar = {})
  {
    KombinKaydi* k = KombinKaydi::New();
    k->SetAdi(QString::fromUtf8(ad));
    k->SetHSet(hset);
    // Factors are keyed by load-case id. For example, { 2, 1.0 } puts RuzgarX with factor 1 into
    // the combination.
    for (const auto& c : carpanlar)
    {
      k->SetCarpan(c.first, c.second);
    }
    // The combination only reaches the dialog through gKombinler, so it must be added before Open.
    gKombinler.append(k);
    return k;
  }

  void Open()
  {
    auto d = std::make_unique<vkfKombinDialog>();
    d->SetKombinler(&gKombinler);
    d->SetYukCesitleri(gYukCesitleri);
    // UpdateLists fills the load-case choice and both lists from what was set on the two lines
    // above.
    d->UpdateLists();
    this->Show(std::move(d));
  }

  QListWidget* Kombinler() const { return this->Get<QListWidget>("KombinlerListWidget"); }
  QListWidget* Yukler() const { return this->Get<QListWidget>("KombinYukListWidget"); }

  // Collects the row texts in order, so a whole list can be compared at once.
  static QStringList Satirlar(const QListWidget* w)
  {
    QStringList s;
    for (int i = 0; i < w->count(); ++i)
    {
      s << w->item(i)->text();
    }
    return s;
  }

  /// Clicks a button while the answers take the windows it opens.
  void Click(const char* button, QList<Yanit> yanitlar)
  {
    // The answers are queued before the click so each window the click opens is answered in list
    // order. Bitti then requires that every answer was used, so a missing or extra window fails
    // the test, reported with the button's name.
    SiraliYanitlar y(yanitlar);
    QTest::mouseClick(this->Get<QPushButton>(button), Qt::LeftButton);
    EXPECT_TRUE(y.Bitti()) << button;
  }
  void DoubleClick(QListWidget* w, int row, QList<Yanit> yanitlar)
  {
    SiraliYanitlar y(yanitlar);
    const QRect r = w->visualItemRect(w->item(row));
    // A single click first selects the row, so the double-click that follows acts on that row.
    // Both clicks land on the centre of the item.
    QTest::mouseClick(w->viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
    QTest::mouseDClick(w->viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
    EXPECT_TRUE(y.Bitti());
  }
  /// Adds a load case with a factor through the choice, the spin box and "Ekle (+)".
  void AddYuk(const char* ad, double carpan, QList<Yanit> yanitlar = {})
  {
    // The load case is chosen by its shown name, and the spin box supplies the factor.
    this->Get<QComboBox>("YukCesitiComboBox")->setCurrentText(ad);
    this->Get<QDoubleSpinBox>("KatSayiSpinBox")->setValue(carpan);
    this->Click("YukEkleButton", yanitlar);
  }
};

TEST_F(KombinDialog, OpensWithTheLoadCasesAndTheDefaults)
{
  // Fills gKombinler with the default combinations of the five cases before the dialog opens.
  BuildDefaultLoadCombinations();
  this->Open();
  EXPECT_EQ(this->Dialog->windowTitle(), "Kombin Ayar Menüsü");
  auto* secim = this->Get<QComboBox>("YukCesitiComboBox");
  ASSERT_EQ(secim->count(), 5);
  EXPECT_EQ(secim->itemText(0), "OzYuk");
  EXPECT_EQ(secim->itemText(4), "HYuk1");
  EXPECT_EQ(secim->currentIndex(), 0);
  auto* katSayi = this->Get<QDoubleSpinBox>("KatSayiSpinBox");
  EXPECT_EQ(katSayi->value(), 1.0);
  EXPECT_EQ(katSayi->minimum(), -10000.0);
  EXPECT_EQ(katSayi->maximum(), 1000.0);
  EXPECT_EQ(katSayi->decimals(), 2);
  EXPECT_EQ(katSayi->singleStep(), 0.5);

  // The 11 defaults of five cases, the first "H" row third.
  ASSERT_EQ(this->Kombinler()->count(), 11);
  EXPECT_EQ(Satirlar(this->Kombinler()).mid(0, 4),
    QStringList({ "OzYuk+Hareket , Hz", "OzYuk+RuzgarX , Hz", "OzYuk+RuzgarY , H", "OzYuk+HYuk1 , H" }));
  // The first combination is current on opening, so its loads are already listed.
  EXPECT_EQ(this->Kombinler()->currentRow(), 0);
  EXPECT_EQ(Satirlar(this->Yukler()), QStringList({ "OzYuk - Carpan: 1", "Hareket - Carpan: 1" }));

  this->Kombinler()->setCurrentRow(8); // OzYuk-Hareket
  EXPECT_EQ(Satirlar(this->Yukler()), QStringList({ "OzYuk - Carpan: 1", "Hareket - Carpan: -1" }));
}

TEST_F(KombinDialog, AddsACombinationAndRefusesItsNameAgainCaseBlind)
{
  this->Open();
  // Each Gorulen records the title, text, items and preselection of the window it answered.
  Gorulen ad, set;
  // The first answer names the combination and the second picks "Hz" from the set items H and Hz.
  this->Click("KombinEkleButton", { Metin("K1", &ad), Metin("Hz", &set) });
  EXPECT_EQ(ad.Baslik, "Kombin Ekleme");
  EXPECT_EQ(ad.Metin, "Kombin Adını Giriniz:");
  EXPECT_EQ(ad.Secili, "");
  EXPECT_EQ(set.Baslik, "HSet Özellikleri");
  EXPECT_EQ(set.Metin, "HSet'i Giriniz:");
  EXPECT_EQ(set.Ogeler, QStringList({ "H", "Hz" }));
  EXPECT_EQ(set.Secili, "H"); // preselected
  EXPECT_EQ(Satirlar(this->Kombinler()), QStringList({ "K1 , Hz" }));
  EXPECT_EQ(this->Kombinler()->currentRow(), 0);
  EXPECT_EQ(this->Yukler()->count(), 0);
  ASSERT_EQ(gKombinler.size(), 1);
  EXPECT_EQ(gKombinler[0]->GetAdi(), "K1");
  // Choosing "Hz" stores GetHSet as false, and the row shows the set after " , ".
  EXPECT_FALSE(gKombinler[0]->GetHSet());

  Gorulen uyari, tekrar;
  // "k1" differs from K1 only in case and is refused. After OK on the warning the name is asked
  // again, answered K2, and then the set H is given.
  this->Click("KombinEkleButton",
    { Metin("k1"), Tus(QMessageBox::Ok, &uyari), Metin("K2", &tekrar), Metin("H") });
  EXPECT_EQ(uyari.Baslik, "Uyarı!");
  EXPECT_EQ(uyari.Metin, "Ayni Isimli 2 Kombin Olamaz!\nFarklı Bir Ad Seçiniz!");
  EXPECT_EQ(tekrar.Baslik, "Kombin Ekleme"); // asked again
  EXPECT_EQ(Satirlar(this->Kombinler()), QStringList({ "K1 , Hz", "K2 , H" }));
  // The added combination becomes the current row.
  EXPECT_EQ(this->Kombinler()->currentRow(), 1);
  EXPECT_EQ(gKombinler.size(), 2);
}

TEST_F(KombinDialog, CancelledInputsAddNothing)
{
  this->Open();
  this->Click("KombinEkleButton", { Vazgec() });
  this->Click("KombinEkleButton", { Metin("") }); // an empty name is no name
  this->Click("KombinEkleButton", { Metin("K1"), Vazgec() }); // name accepted, set cancelled
  EXPECT_EQ(this->Kombinler()->count(), 0);
  EXPECT_TRUE(gKombinler.isEmpty());
}

TEST_F(KombinDialog, AddsALoadCaseOnceWithItsFactor)
{
  Kombin("K1", false);
  this->Open();
  this->AddYuk("OzYuk", 1.35);
  EXPECT_EQ(Satirlar(this->Yukler()), QStringList({ "OzYuk - Carpan: 1.35" }));
  EXPECT_EQ(this->Yukler()->currentRow(), 0);
  // Load ids are stored with the factor that was in the spin box when "Ekle (+)" was clicked.
  EXPECT_EQ(gKombinler[0]->GetYukler(), QList<int>({ 0 }));
  EXPECT_EQ(gKombinler[0]->GetCarpan(0), 1.35);

  Gorulen uyari;
  // A second OzYuk with 2.0 is refused with a warning, and the stored factor stays 1.35.
  this->AddYuk("OzYuk", 2.0, { Tus(QMessageBox::Ok, &uyari) });
  EXPECT_EQ(uyari.Baslik, "Uyarı!");
  EXPECT_EQ(uyari.Metin, "Aynı Yükler Kombine Eklenemez!\nFarklı Bir Yük Seçiniz!");
  EXPECT_EQ(Satirlar(this->Yukler()), QStringList({ "OzYuk - Carpan: 1.35" }));
  EXPECT_EQ(gKombinler[0]->GetCarpan(0), 1.35);
}

TEST_F(KombinDialog, LoadRowsAreAppendedThenRebuiltInIdOrder)
{
  Kombin("K1", false);
  this->Open();
  this->AddYuk("HYuk1", 1.0);
  this->AddYuk("OzYuk", 1.5);
  // New load rows are appended in the order they were added, and the latest one is current.
  EXPECT_EQ(Satirlar(this->Yukler()), QStringList({ "HYuk1 - Carpan: 1", "OzYuk - Carpan: 1.5" }));
  EXPECT_EQ(this->Yukler()->currentRow(), 1);
  this->DoubleClick(this->Yukler(), 1, { Vazgec() });
  // After the factor dialog, even a cancelled one, the list is rebuilt in id order: OzYuk (0)
  // comes before HYuk1 (4), and row 0 becomes current.
  EXPECT_EQ(Satirlar(this->Yukler()), QStringList({ "OzYuk - Carpan: 1.5", "HYuk1 - Carpan: 1" }));
  EXPECT_EQ(this->Yukler()->currentRow(), 0);
  EXPECT_EQ(gKombinler[0]->GetCarpan(0), 1.5); // cancel changes nothing
}

// The number dialog works with the adding spin box's two decimals and range:
// OK without a change keeps 1.35 (not 1.4) and -5000 (not -1000).
TEST_F(KombinDialog, ChangingAFactorKeepsWhatItWasAddedWith)
{
  Kombin("K1", false);
  this->Open();
  this->AddYuk("OzYuk", 1.35);
  this->AddYuk("Hareket", -5000.0);

  Gorulen sayi;
  this->DoubleClick(this->Yukler(), 0, { Tamam(&sayi) });
  EXPECT_EQ(sayi.Baslik, "Katsayıyı Değiştir");
  EXPECT_EQ(sayi.Metin, "Yeni Değeri Giriniz:");
  // The shown value and its limits match the spin box: 2 decimals and a range of -10000 to 1000.
  EXPECT_EQ(sayi.Deger, 1.35);
  EXPECT_EQ(sayi.Ondalik, 2);
  EXPECT_EQ(sayi.En, -10000.0);
  EXPECT_EQ(sayi.Cok, 1000.0);
  EXPECT_EQ(gKombinler[0]->GetCarpan(0), 1.35);

  this->DoubleClick(this->Yukler(), 1, { Tamam(&sayi) });
  // -5000 lies inside the lower limit of -10000, so accepting without a change keeps it.
  EXPECT_EQ(sayi.Deger, -5000.0);
  EXPECT_EQ(gKombinler[0]->GetCarpan(1), -5000.0);
  EXPECT_EQ(Satirlar(this->Yukler()), QStringList({ "OzYuk - Carpan: 1.35", "Hareket - Carpan: -5000" }));

  this->DoubleClick(this->Yukler(), 0, { Sayi(2.5) });
  EXPECT_EQ(Satirlar(this->Yukler()), QStringList({ "OzYuk - Carpan: 2.5", "Hareket - Carpan: -5000" }));
  EXPECT_EQ(gKombinler[0]->GetCarpan(0), 2.5);
  EXPECT_EQ(this->Yukler()->currentRow(), 0);
}

TEST_F(KombinDialog, ChangingTheSetKeepsTheNameAndMakesTheFirstCurrent)
{
  Kombin("K1", false, { { 0, 1.0 } });
  // The name itself contains ", Hz", which checks that a set change keeps the whole name and does
  // not cut it at the separator.
  Kombin("Yuk, Hz", false, { { 2, 1.0 } });
  this->Open();
  Gorulen set;
  this->DoubleClick(this->Kombinler(), 1, { Metin("H", &set) });
  EXPECT_EQ(set.Baslik, "HSet Özellikleri");
  EXPECT_EQ(set.Secili, "H");
  EXPECT_EQ(Satirlar(this->Kombinler()), QStringList({ "K1 , Hz", "Yuk, Hz , H" }));
  EXPECT_EQ(gKombinler[1]->GetAdi(), "Yuk, Hz");
  EXPECT_TRUE(gKombinler[1]->GetHSet());
  // After the set changes, row 0 becomes current and its loads (OzYuk) are listed, not those of
  // the row that was changed.
  EXPECT_EQ(this->Kombinler()->currentRow(), 0);
  EXPECT_EQ(Satirlar(this->Yukler()), QStringList({ "OzYuk - Carpan: 1" }));

  this->DoubleClick(this->Kombinler(), 1, { Vazgec() }); // cancelled: mark kept, list rebuilt
  EXPECT_TRUE(gKombinler[1]->GetHSet());
  EXPECT_EQ(this->Kombinler()->currentRow(), 0);
}

TEST_F(KombinDialog, DeletingTheOnlyCombinationEmptiesBothLists)
{
  Kombin("K1", false, { { 0, 1.0 } });
  this->Open();
  Gorulen soru;
  this->Click("KombinSilButton", { Tus(QMessageBox::No, &soru) });
  EXPECT_EQ(soru.Baslik, "Silme Onayı");
  // The question quotes the combination's row text, including its set.
  EXPECT_EQ(soru.Metin, "K1 , Hz isimli kombin silinecek\n Emin misiniz?");
  EXPECT_EQ(soru.Tuslar, QMessageBox::Yes | QMessageBox::No);
  EXPECT_EQ(gKombinler.size(), 1);
  EXPECT_EQ(this->Yukler()->count(), 1);

  this->Click("KombinSilButton", { Tus(QMessageBox::Yes) });
  EXPECT_TRUE(gKombinler.isEmpty());
  EXPECT_EQ(this->Kombinler()->count(), 0);
  EXPECT_EQ(this->Yukler()->count(), 0);
  this->Click("KombinSilButton", {}); // nothing to delete: no question
  this->AddYuk("OzYuk", 1.0);          // no combination: nothing happens
  EXPECT_EQ(this->Yukler()->count(), 0);
}

// Deleting the first of two: the second becomes row 0 and current, and its
// loads are listed.
TEST_F(KombinDialog, DeletingTheFirstShowsTheNextOnesLoads)
{
  Kombin("K1", false, { { 0, 1.0 } });
  KombinKaydi* ikinci = Kombin("K2", true, { { 1, 2.0 }, { 3, 1.0 } });
  this->Open();
  this->Click("KombinSilButton", { Tus(QMessageBox::Yes) });
  ASSERT_EQ(gKombinler.size(), 1);
  // The remaining entry is the same object, not a copy.
  EXPECT_EQ(gKombinler[0], ikinci);
  EXPECT_EQ(Satirlar(this->Kombinler()), QStringList({ "K2 , H" }));
  EXPECT_EQ(this->Kombinler()->currentRow(), 0);
  // Ids 1 and 3 are listed as Hareket and RuzgarY with their own factors.
  EXPECT_EQ(Satirlar(this->Yukler()), QStringList({ "Hareket - Carpan: 2", "RuzgarY - Carpan: 1" }));
}

TEST_F(KombinDialog, RemovingALoadCaseAsksFirst)
{
  Kombin("K1", false, { { 0, 1.0 }, { 1, 1.0 }, { 4, 1.5 } });
  this->Open();
  // Row 1 is Hareket, id 1.
  this->Yukler()->setCurrentRow(1);
  Gorulen soru;
  this->Click("YukSilButton", { Tus(QMessageBox::No, &soru) });
  EXPECT_EQ(soru.Baslik, "Silme Onayı");
  EXPECT_EQ(soru.Metin, "Hareket isimli yük kombinden silinecek\n Emin misiniz?");
  EXPECT_EQ(gKombinler[0]->GetYukler(), QList<int>({ 0, 1, 4 }));
  // Even after a No, the current row goes back to 0.
  EXPECT_EQ(this->Yukler()->currentRow(), 0);

  this->Yukler()->setCurrentRow(1);
  this->Click("YukSilButton", { Tus(QMessageBox::Yes) });
  // Only id 1 is removed, and the ids 0 and 4 keep their factors.
  EXPECT_EQ(gKombinler[0]->GetYukler(), QList<int>({ 0, 4 }));
  EXPECT_EQ(Satirlar(this->Yukler()), QStringList({ "OzYuk - Carpan: 1", "HYuk1 - Carpan: 1.5" }));
  EXPECT_EQ(this->Yukler()->currentRow(), 0);
}

TEST_F(KombinDialog, TamamAcceptsAndKeepsTheChanges)
{
  Kombin("K1", false);
  this->Open();
  this->AddYuk("RuzgarX", 0.5);
  // No answers are queued, since accepting opens no window.
  QTest::mouseClick(this->Get<QPushButton>("pushButton_4"), Qt::LeftButton);
  EXPECT_EQ(this->Dialog->result(), QDialog::Accepted);
  EXPECT_FALSE(this->Dialog->isVisible());
  // Id 2 is RuzgarX, added with 0.5.
  EXPECT_EQ(gKombinler[0]->GetCarpan(2), 0.5);
}
}
