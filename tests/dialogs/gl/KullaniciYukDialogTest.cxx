// The user-defined load dialog through clicks and typing: the lists of
// each load kind, what OK files under the element, and values that are
// no number.
#include "DurumAdi.h"
#include "GirdiYardimcisi.h"
#include "ModalYanit.h"
#include "vkfUserDefinedLoadInsert.h"

#include "scaffold/Zelvor/Elemanlar/vkiElemanZelvorBoru.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <memory>

namespace
{
// Fixture that opens vkfUserDefinedLoadInsert on Tablo and Eleman. Each accepted dialog adds one
// entry to Tablo under the element, and entries build up across dialogs within a test.
class KullaniciYuku : public PencereTesti<vkfUserDefinedLoadInsert>
{
protected:
  std::unique_ptr<vkiElemanZelvorBoru> Eleman{ vkiElemanZelvorBoru::New() };
  vkfKullaniciYukTablosu Tablo;

  // The element runs from (10, 20, 0) to (10, 20, 200.5), which gives the strings in Konumlar.
  void SetUp() override { this->Eleman->SetUcNoktalari(10, 20, 0, 10, 20, 200.5); }
  // The dialog is released while Tablo and Eleman, which it was given, still exist.
  void TearDown() override { this->Dialog.reset(); }

  void Open() { this->Show(std::make_unique<vkfUserDefinedLoadInsert>(&this->Tablo, this->Eleman.get())); }
  QComboBox* Combo(const char* name) const { return this->Get<QComboBox>(name); }
  QStringList Items(const char* name) const
  {
    QStringList l;
    for (int i = 0; i < this->Combo(name)->count(); ++i)
    {
      l << this->Combo(name)->itemText(i);
    }
    return l;
  }
  /// Chooses an entry with the keyboard, as the user steps through the box.
  void Choose(const char* name, int index)
  {
    // Steps with arrow keys until the index matches, so the dialog reacts as it would to a user.
    // An index that is already current presses nothing.
    QComboBox* c = this->Combo(name);
    c->setFocus();
    while (c->currentIndex() < index)
    {
      QTest::keyClick(c, Qt::Key_Down);
    }
    while (c->currentIndex() > index)
    {
      QTest::keyClick(c, Qt::Key_Up);
    }
  }
  void Ok()
  {
    QTest::mouseClick(this->Get<QDialogButtonBox>("buttonBox")->button(QDialogButtonBox::Ok), Qt::LeftButton);
  }
  /// One load entered in a fresh dialog.
  void Enter(int kind, int location, int direction, const QString& value)
  {
    this->Open();
    this->Choose("YukCesitiCBox", kind);
    // Only kind 0 has a location list. For kind 1 the list is empty and disabled.
    if (kind == 0)
    {
      this->Choose("YukKonumuCBox", location);
    }
    this->Choose("YukYonuCBox", direction);
    this->Type("YukDegeri", value);
    this->Ok();
  }
};

// The position in each list is the stored Yon, so "MY" is 4 and "GlobalZ" is 2.
const QStringList KuvvetYonleri = { "FX", "FY", "FZ", "MX", "MY", "MZ" };
const QStringList YayiliYonler = { "GlobalX", "GlobalY", "GlobalZ" };
// The element runs from (10, 20, 0) to (10, 20, 200.5): its end point first.
const QStringList Konumlar = { "X:10 Y:20 Z:200.5", "X:10 Y:20 Z:0" };
}

TEST_F(KullaniciYuku, KindsSwitchListsAndBackRestoresEndPointFirst)
{
  this->Open();
  EXPECT_EQ(this->Items("YukYonuCBox"), KuvvetYonleri);
  EXPECT_EQ(this->Items("YukKonumuCBox"), Konumlar);
  EXPECT_TRUE(this->Combo("YukKonumuCBox")->isEnabled());
  EXPECT_EQ(this->Get<QLabel>("BirimEtiketi")->text(), "Yük(ton)");

  // Kind 1 clears and disables the location box and changes the unit to t/m.
  this->Choose("YukCesitiCBox", 1);
  EXPECT_EQ(this->Items("YukYonuCBox"), YayiliYonler);
  EXPECT_TRUE(this->Items("YukKonumuCBox").isEmpty());
  EXPECT_FALSE(this->Combo("YukKonumuCBox")->isEnabled());
  EXPECT_EQ(this->Get<QLabel>("BirimEtiketi")->text(), "Yük(ton/m)");

  // Going back to kind 0 refills both points, again with the end point first.
  this->Choose("YukCesitiCBox", 0);
  EXPECT_EQ(this->Items("YukYonuCBox"), KuvvetYonleri);
  EXPECT_EQ(this->Items("YukKonumuCBox"), Konumlar);
  EXPECT_TRUE(this->Combo("YukKonumuCBox")->isEnabled());
  EXPECT_EQ(this->Get<QLabel>("BirimEtiketi")->text(), "Yük(ton)");
}

TEST_F(KullaniciYuku, TwoAcceptsFileTwoEntriesAndDistributedHasNoPoint)
{
  // Location 1 is "X:10 Y:20 Z:0", the start point, and direction 4 is MY.
  this->Enter(0, 1, 4, "2.5");
  EXPECT_EQ(this->Dialog->result(), QDialog::Accepted);
  EXPECT_FALSE(this->Dialog->isVisible());
  // For a distributed load the location argument is never used.
  this->Enter(1, 0, 2, "-0.75");
  // Location 0 is the end point and direction 0 is FX.
  this->Enter(0, 0, 0, "3");

  const QList<vkfKullaniciYukKaydi> kayitlar = this->Tablo.values(this->Eleman.get());
  ASSERT_EQ(kayitlar.size(), 3);
  // The size counts entries across all keys, and it is equal here because only one element is
  // used.
  ASSERT_EQ(this->Tablo.size(), 3);
  // QMultiHash hands the entries of one key newest first.
  const vkfKullaniciYukKaydi& uc = kayitlar[0];
  const vkfKullaniciYukKaydi& yayili = kayitlar[1];
  const vkfKullaniciYukKaydi& bas = kayitlar[2];
  EXPECT_EQ(bas.Nokta, this->Eleman->GetBaslangicNoktasiPtr());
  EXPECT_FLOAT_EQ(bas.Deger, 2.5f);
  EXPECT_EQ(bas.Yon, 4); // "MY"
  EXPECT_EQ(yayili.Nokta, nullptr);
  EXPECT_FLOAT_EQ(yayili.Deger, -0.75f);
  EXPECT_EQ(yayili.Yon, 2); // "GlobalZ"
  EXPECT_EQ(uc.Nokta, this->Eleman->GetBitisNoktasiPtr());
  EXPECT_FLOAT_EQ(uc.Deger, 3.0f);
  EXPECT_EQ(uc.Yon, 0); // "FX"
}

TEST_F(KullaniciYuku, CancelFilesNothing)
{
  this->Open();
  this->Type("YukDegeri", "5");
  QTest::mouseClick(this->Get<QDialogButtonBox>("buttonBox")->button(QDialogButtonBox::Cancel), Qt::LeftButton);
  EXPECT_TRUE(this->Tablo.isEmpty());
}

TEST_F(KullaniciYuku, WithoutAnElementOkFilesNothing)
{
  // Without an element the location list is empty, while the directions are still the force list.
  this->Show(std::make_unique<vkfUserDefinedLoadInsert>(&this->Tablo, nullptr));
  EXPECT_TRUE(this->Items("YukKonumuCBox").isEmpty());
  EXPECT_EQ(this->Items("YukYonuCBox"), KuvvetYonleri);
  this->Type("YukDegeri", "1");
  this->Ok();
  EXPECT_TRUE(this->Tablo.isEmpty());
}

namespace
{
using DegerCase = MetinDurumu<float>;
// Reuses the KullaniciYuku fixture, with one text case per run.
class KullaniciYukDegeri
  : public KullaniciYuku
  , public ::testing::WithParamInterface<DegerCase>
{
};
}

TEST_P(KullaniciYukDegeri, IsStoredAsFloat)
{
  const DegerCase& c = GetParam();
  // Kind 0, end point, direction 2 (FZ), and the typed text as the value.
  this->Enter(0, 0, 2, c.text);
  ASSERT_EQ(this->Tablo.size(), 1);
  EXPECT_FLOAT_EQ(this->Tablo.value(this->Eleman.get()).Deger, c.expected);
}

// Text that is not a number, whether empty, letters or a decimal comma, is stored as 0. Exactly
// ±1e6 is still accepted.
INSTANTIATE_TEST_SUITE_P(Dialog, KullaniciYukDegeri,
  ::testing::Values(DegerCase{ "decimal", "0.125", 0.125f }, DegerCase{ "empty", "", 0.0f },
    DegerCase{ "letters", "abc", 0.0f }, DegerCase{ "comma", "1,5", 0.0f },
    DegerCase{ "largest", "1000000", 1e6f }, DegerCase{ "smallest", "-1000000", -1e6f }),
  DurumAdi<DegerCase>);

// A load beyond 1e6 (t, t·m or t/m), or no finite number, is refused with
// its range; the dialog stays open and files nothing.
TEST_F(KullaniciYuku, LoadBeyondItsRangeIsRefused)
{
  for (const char* metin : { "1000000.5", "-1e300", "inf", "nan", "1e999" })
  {
    // Each text gets a fresh dialog.
    this->Open();
    this->Type("YukDegeri", metin);
    GorulenMesaj seen;
    // The message-box answer lives no longer than this context object, so it cannot answer in a
    // later pass.
    QObject context;
    AnswerMessage(&context, &seen, QMessageBox::Ok);
    QTest::mouseClick(this->Get<QDialogButtonBox>("buttonBox")->button(QDialogButtonBox::Ok), Qt::LeftButton);
    // Waits until the message box has been shown and answered before checking what it said.
    YanitiBekle([&]() { return seen.Shown; });
    // The range is given with the point-load unit, since kind 0 is the default.
    EXPECT_EQ(seen.Text, QString("Yük(ton) -1000000 ile 1000000 arasında olmalıdır!")) << metin;
    EXPECT_TRUE(this->Dialog->isVisible()) << metin;
    EXPECT_TRUE(this->Tablo.isEmpty()) << metin;
  }
}
