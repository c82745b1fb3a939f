// The facades-to-analyse dialog: what it lists, how names move between the
// combo box and the list, and the chosen list OK writes (the listed names
// from the last row up, each bringing every facade of that name).
#include "dialogs/vkiIslenecekCepheler.h"

#include "scaffold/Zelvor/Cephe/vkiZelvorCephe.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <vector>

namespace
{
// The dialog's widgets, found by their object names.
struct Form
{
  // findChild gives null for a missing name; the test asserts all six before using any.
  QCheckBox* AllAdded;
  QComboBox* AddCBox;
  QPushButton* EkleButton;
  QListWidget* AddedLView;
  QPushButton* CikarButton;
  QDialogButtonBox* buttonBox;
  explicit Form(QDialog& d)
    : AllAdded(d.findChild<QCheckBox*>("AllAdded"))
    , AddCBox(d.findChild<QComboBox*>("AddCBox"))
    , EkleButton(d.findChild<QPushButton*>("EkleButton"))
    , AddedLView(d.findChild<QListWidget*>("AddedLView"))
    , CikarButton(d.findChild<QPushButton*>("CikarButton"))
    , buttonBox(d.findChild<QDialogButtonBox*>("buttonBox"))
  {
  }
};

struct Durum
{
  const char* Ad;
  std::vector<const char*> Adlar;     // the facades' names, in facade order
  std::vector<int> Secili;            // chosen when the dialog opens
  // Run after the dialog is shown; null for cases that only open and close.
  std::function<void(Form*)> Eylem;
  bool Tamam;                         // OK (else Cancel)
  std::vector<const char*> BeklenenListe; // rows when the dialog opens
  int BeklenenCombo;                      // combo entries when it opens
  std::vector<int> Beklenen;              // the chosen list afterwards
};

void PrintTo(const Durum& d, std::ostream* os)
{
  *os << d.Ad;
}

class IslenecekCepheler : public ::testing::TestWithParam<Durum>
{
};

TEST_P(IslenecekCepheler, ChoosesByName)
{
  const Durum& d = GetParam();
  // sahip owns the facades; tumu holds the same pointers, in facade order, for the dialog.
  std::vector<std::unique_ptr<vkiZelvorCephe>> sahip;
  QVector<vkiZelvorCephe*> tumu;
  for (const char* ad : d.Adlar)
  {
    sahip.emplace_back(vkiZelvorCephe::New());
    sahip.back()->SetName(QString::fromUtf8(ad));
    tumu.push_back(sahip.back().get());
  }
  // The chosen list is passed by address and is what OK rewrites; Cancel must leave it as built
  // here.
  std::vector<vkiZelvorCephe*> secili;
  for (int i : d.Secili)
  {
    secili.push_back(tumu[i]);
  }
  vkiIslenecekCepheler dialog;
  // In every case here the list shows the chosen facades' names, and the combo holds one entry per
  // facade not chosen.
  dialog.SetCepheler(&tumu, &secili);
  Form form(dialog);
  Form* ui = &form;
  ASSERT_TRUE(ui->AllAdded && ui->AddCBox && ui->EkleButton && ui->AddedLView && ui->CikarButton && ui->buttonBox);
  EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Analiz Edilecek Cepheler"));
  EXPECT_FALSE(ui->AllAdded->isChecked());
  ASSERT_EQ(ui->AddedLView->count(), static_cast<int>(d.BeklenenListe.size()));
  for (int r = 0; r < ui->AddedLView->count(); ++r)
  {
    EXPECT_EQ(ui->AddedLView->item(r)->text(), QString::fromUtf8(d.BeklenenListe[r]));
  }
  EXPECT_EQ(ui->AddCBox->count(), d.BeklenenCombo);

  dialog.show();
  if (d.Eylem)
  {
    d.Eylem(ui);
  }
  // The case's Tamam picks OK or Cancel.
  QPushButton* tus = ui->buttonBox->button(d.Tamam ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel);
  QTest::mouseClick(tus, Qt::LeftButton);
  std::vector<vkiZelvorCephe*> beklenen;
  for (int i : d.Beklenen)
  {
    beklenen.push_back(tumu[i]);
  }
  // Compared as pointer sequences, so order matters: the expected lists run from the last row up.
  EXPECT_EQ(secili, beklenen);
  EXPECT_EQ(dialog.result(), d.Tamam ? QDialog::Accepted : QDialog::Rejected);
}

// Selects a row, then removes it with the button.
void Cikar(Form* ui, int satir)
{
  ui->AddedLView->setCurrentRow(satir);
  QTest::mouseClick(ui->CikarButton, Qt::LeftButton);
}

const std::vector<const char*> Uc = { "Cephe-1", "Cephe-2", "Cephe-3" };

// Worked from the first case: all three facades are chosen, so the list shows Cephe-1 to Cephe-3,
// the combo is empty, and OK writes facades 2, 1 and 0.
INSTANTIATE_TEST_SUITE_P(Dialog, IslenecekCepheler,
  ::testing::Values(
    Durum{ "AllChosenAcceptedAsTheyAreGiveTheReverseOrder", Uc, { 0, 1, 2 }, nullptr, true,
      { "Cephe-1", "Cephe-2", "Cephe-3" }, 0, { 2, 1, 0 } },
    Durum{ "RemovingTheSecondMovesItToTheCombo", Uc, { 0, 1, 2 },
      [](Form* ui) {
        // Removing the middle row moves its name to the combo; OK then writes the remaining rows
        // bottom up, facades 2 and 0.
        Cikar(ui, 1);
        EXPECT_EQ(ui->AddCBox->count(), 1);
        EXPECT_EQ(ui->AddCBox->itemText(0), QStringLiteral("Cephe-2"));
      },
      true, { "Cephe-1", "Cephe-2", "Cephe-3" }, 0, { 2, 0 } },
    Durum{ "AllFacadesWhateverTheListHolds", Uc, { 1 },
      [](Form* ui) {
        // Ticking AllAdded disables the list and its buttons but leaves the combo; OK then chooses
        // all three facades, though only Cephe-2 was listed.
        ui->AllAdded->click();
        EXPECT_FALSE(ui->EkleButton->isEnabled());
        EXPECT_FALSE(ui->CikarButton->isEnabled());
        EXPECT_FALSE(ui->AddedLView->isEnabled());
        EXPECT_TRUE(ui->AddCBox->isEnabled());
      },
      true, { "Cephe-2" }, 2, { 0, 1, 2 } },
    Durum{ "AddWithAnEmptyComboAndRemoveWithNoRowChangeNothing", Uc, { 0, 1, 2 },
      [](Form* ui) {
        // The combo is empty, so Add has nothing to move; with no current row, Remove has nothing
        // to take.
        QTest::mouseClick(ui->EkleButton, Qt::LeftButton);
        ui->AddedLView->setCurrentRow(-1);
        QTest::mouseClick(ui->CikarButton, Qt::LeftButton);
        EXPECT_EQ(ui->AddedLView->count(), 3);
        EXPECT_EQ(ui->AddCBox->count(), 0);
      },
      true, { "Cephe-1", "Cephe-2", "Cephe-3" }, 0, { 2, 1, 0 } },
    Durum{ "TwoFacadesOfOneNameListedOnceChooseBoth", { "A", "B", "A" }, {},
      [](Form* ui) {
        // The combo holds three entries, one per unchosen facade. Adding "A" lists it once, and OK
        // chooses both facades named A, 0 and 2.
        ui->AddCBox->setCurrentIndex(0);
        QTest::mouseClick(ui->EkleButton, Qt::LeftButton);
        EXPECT_EQ(ui->AddedLView->count(), 1);
      },
      true, {}, 3, { 0, 2 } },
    Durum{ "CancelAfterMovingKeepsTheChoice", Uc, { 0, 2 },
      [](Form* ui) {
        // Cancel after moving names back and forth leaves the chosen list as it was given, facades
        // 0 and 2.
        Cikar(ui, 0);
        ui->AddCBox->setCurrentIndex(0);
        QTest::mouseClick(ui->EkleButton, Qt::LeftButton);
      },
      false, { "Cephe-1", "Cephe-3" }, 1, { 0, 2 } },
    Durum{ "AcceptingAnEmptyListLeavesNothingChosen", Uc, { 0 }, [](Form* ui) { Cikar(ui, 0); },
      true, { "Cephe-1" }, 2, {} }),
  [](const ::testing::TestParamInfo<Durum>& i) { return std::string(i.param.Ad); });
}
