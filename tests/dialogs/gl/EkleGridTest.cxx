// The grid insert dialog through typing and clicks: the point it reports
// while the user types, with the column box ticked and unticked, and on OK.
#include "DurumAdi.h"
#include "GirdiYardimcisi.h"
#include "ModalYanit.h"
#include "vkiZelvorEkleGrid.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <array>
#include <memory>

namespace
{
using Nokta = std::array<int, 4>;

// Turns the dialog's point into an array so EXPECT_EQ can compare and print all four values at
// once.
Nokta AsArray(const vkiZelvorEkleGrid::Point& p)
{
  return { p.x, p.y, p.z, p.h };
}

// The fixture shows the dialog and spies on its two signals.
class EkleGrid : public PencereTesti<vkiZelvorEkleGrid>
{
protected:
  std::unique_ptr<QSignalSpy> Degisim;
  std::unique_ptr<QSignalSpy> Kapanis;

  void SetUp() override
  {
    this->Show(std::make_unique<vkiZelvorEkleGrid>());
    // The spies are made after Show, so they hold only what the test's own typing and clicks emit.
    // VeriChanged carries the point; Closed carries a bool and then the point.
    this->Degisim = std::make_unique<QSignalSpy>(this->Dialog.get(), &vkiZelvorEkleGrid::VeriChanged);
    this->Kapanis = std::make_unique<QSignalSpy>(this->Dialog.get(), &vkiZelvorEkleGrid::Closed);
  }
  void TearDown() override
  {
    // The spies go before the dialog they watch.
    this->Degisim.reset();
    this->Kapanis.reset();
    this->Dialog.reset();
  }
  Nokta LastChange() const
  {
    EXPECT_FALSE(this->Degisim->isEmpty());
    // With no report the expectation fails, and -1 in every place keeps the caller's comparison
    // from passing by chance.
    return this->Degisim->isEmpty() ? Nokta{ -1, -1, -1, -1 }
                                    : AsArray(this->Degisim->last().at(0).value<vkiZelvorEkleGrid::Point>());
  }
  void TypeAll()
  {
    // Each value has a fraction, so the reported point shows the cut toward zero: 150.9 gives 150,
    // -20.5 gives -20 and 45.99 gives 45.
    this->Type("XVeri", "150.9");
    this->Type("YVeri", "-20.5");
    this->Type("ZVeri", "300");
    this->Type("HVeri", "45.99");
  }
  void Ok()
  {
    QTest::mouseClick(this->Get<QDialogButtonBox>("buttonBox")->button(QDialogButtonBox::Ok), Qt::LeftButton);
  }
  bool InputsEnabled(bool enabled)
  {
    bool hepsi = true;
    for (const char* n : { "XVeri", "YVeri", "ZVeri", "HVeri" })
    {
      hepsi = hepsi && this->Get<QLineEdit>(n)->isEnabled() == enabled;
    }
    return hepsi && this->Get<QLabel>("NoktaEtiketi")->isEnabled() == enabled;
  }
};

const Nokta Yazilan = { 150, -20, 300, 45 };
const Nokta Sifir = { 0, 0, 0, 0 };
}

TEST_F(EkleGrid, EveryKeystrokeReportsThePointCutTowardZero)
{
  this->TypeAll();
  // One report per character typed (and one for each clearing).
  EXPECT_GE(this->Degisim->size(), 5 + 5 + 3 + 5);
  EXPECT_EQ(this->LastChange(), Yazilan);
  EXPECT_TRUE(this->Kapanis->isEmpty());
}

TEST_F(EkleGrid, TickedColumnDisablesInputsAndReportsZeroUntilUnticked)
{
  this->TypeAll();
  // Isaretle toggles the box; the second call unticks it.
  Isaretle(this->Get<QCheckBox>("KolonEkleCBox"));
  EXPECT_TRUE(this->InputsEnabled(false));
  EXPECT_EQ(this->LastChange(), Sifir);

  Isaretle(this->Get<QCheckBox>("KolonEkleCBox"));
  EXPECT_TRUE(this->InputsEnabled(true));
  // The fields keep the typed text while disabled, so unticking reports it again.
  EXPECT_EQ(this->LastChange(), Yazilan);
}

TEST_F(EkleGrid, OkWithColumnTickedReportsTrueAndZero)
{
  this->TypeAll();
  Isaretle(this->Get<QCheckBox>("KolonEkleCBox"));
  this->Ok();
  ASSERT_EQ(this->Kapanis->size(), 1);
  // The first argument of Closed is the column box's state, the second the point.
  EXPECT_TRUE(this->Kapanis->at(0).at(0).toBool());
  EXPECT_EQ(AsArray(this->Kapanis->at(0).at(1).value<vkiZelvorEkleGrid::Point>()), Sifir);
  EXPECT_FALSE(this->Dialog->isVisible());
}

TEST_F(EkleGrid, OkWithoutColumnReportsTheTypedPoint)
{
  this->TypeAll();
  this->Ok();
  ASSERT_EQ(this->Kapanis->size(), 1);
  EXPECT_FALSE(this->Kapanis->at(0).at(0).toBool());
  EXPECT_EQ(AsArray(this->Kapanis->at(0).at(1).value<vkiZelvorEkleGrid::Point>()), Yazilan);
}

namespace
{
using GirdiCase = MetinDurumu<int>;
class EkleGridGirdisi
  : public EkleGrid
  , public ::testing::WithParamInterface<GirdiCase>
{
};
}

TEST_P(EkleGridGirdisi, XReadsAs)
{
  const GirdiCase& c = GetParam();
  // A 7 is typed first, so a 0 from letters or an empty text must come from a fresh report and not
  // from an untouched field.
  this->Type("XVeri", "7");
  this->Type("XVeri", c.text);
  EXPECT_EQ(this->LastChange()[0], c.expected);
}

// -2147483647 - 1 spells the lowest int, since 2147483648 alone does not fit in an int;
// 2147483647.9 still cuts to the top bound.
INSTANTIATE_TEST_SUITE_P(Dialog, EkleGridGirdisi,
  ::testing::Values(GirdiCase{ "12.7", "12.7", 12 }, GirdiCase{ "minus 3.9", "-3.9", -3 },
    GirdiCase{ "letters", "abc", 0 }, GirdiCase{ "empty", "", 0 },
    // Out of an int's range the value stops at the bound (a plain cast
    // would be undefined).
    GirdiCase{ "1e20", "1e20", 2147483647 }, GirdiCase{ "minus 1e20", "-1e20", -2147483647 - 1 },
    GirdiCase{ "2147483647.9", "2147483647.9", 2147483647 }),
  DurumAdi<GirdiCase>);

// A grid point beyond 1e6 cm, or no finite number, is refused on OK with
// the coordinate's range; the dialog stays open and reports nothing.
TEST_F(EkleGrid, OkRefusesAPointBeyondTheFilesCoordinates)
{
  this->TypeAll();
  GorulenMesaj seen;
  QObject context;
  // The message answer is armed before OK, so the box is answered as soon as it appears.
  AnswerMessage(&context, &seen, QMessageBox::Ok);
  this->Type("ZVeri", "1e20");
  this->Ok();
  // Waits until the refusal's box has been seen.
  YanitiBekle([&]() { return seen.Shown; });
  EXPECT_EQ(seen.Text, QString("Z -1000000 ile 1000000 arasında olmalıdır!"));
  EXPECT_EQ(this->Kapanis->size(), 0);
  EXPECT_TRUE(this->Dialog->isVisible());
}
