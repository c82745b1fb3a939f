// A window's repaints held while a job behind the progress dialog starts: a
// short job paints the window once, after it; a longer one gets the
// window's repaints back while it still runs; nothing is lost either way.
#include "app/CizimBeklemesi.h"
#include "app/vkfProcessDialog.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QLabel>
#include <QTest>
#include <QThread>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>

namespace
{
// A shown window with a label whose paints are counted, each noted as
// falling while the given test says so or not.
class BoyamaSayaci : public QObject
{
public:
  std::function<bool()> Sirasinda = []() { return false; };
  int Boyama = 0;
  int SirasindaBoyama = 0;

  BoyamaSayaci()
  {
    auto* yerlesim = new QVBoxLayout(&this->Pencere);
    this->Etiket = new QLabel(QStringLiteral("etiket"));
    yerlesim->addWidget(this->Etiket);
    this->Pencere.resize(300, 200);
    this->Pencere.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&this->Pencere));
    QCoreApplication::processEvents();
    this->Etiket->installEventFilter(this);
  }

  bool eventFilter(QObject*, QEvent* e) override
  {
    if (e->type() == QEvent::Paint)
    {
      ++this->Boyama;
      this->SirasindaBoyama += this->Sirasinda();
    }
    return false;
  }

  QWidget Pencere;
  QLabel* Etiket = nullptr;
};

// Events for a while, as a running program handles them.
void Bekle(int ms)
{
  QElapsedTimer saat;
  saat.start();
  while (saat.elapsed() < ms)
  {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    QThread::msleep(1);
  }
}

TEST(CizimBeklemesi, HeldRepaintsComeBackOnReleaseOrAfterTheTime)
{
  BoyamaSayaci s;
  {
    CizimBeklemesi bekleme(s.Etiket, 10000);
    s.Etiket->setText(QStringLiteral("yeni"));
    Bekle(50);
    EXPECT_EQ(s.Boyama, 0) << "held";
    EXPECT_TRUE(bekleme.IsHolding());
    bekleme.Release();
    EXPECT_FALSE(bekleme.IsHolding());
    Bekle(50);
    EXPECT_EQ(s.Boyama, 1) << "painted once on release";
  }

  CizimBeklemesi kisa(&s.Pencere, 30);
  s.Etiket->setText(QStringLiteral("bir daha"));
  Bekle(200);
  EXPECT_EQ(s.Boyama, 2) << "painted once the time is over";
  EXPECT_FALSE(kisa.IsHolding());
}

TEST(CizimBeklemesi, AWindowGoneWhileHeldIsLeftAlone)
{
  auto s = std::make_unique<BoyamaSayaci>();
  CizimBeklemesi bekleme(&s->Pencere, 10000);
  s->Etiket->update();
  Bekle(20);
  s.reset();
  EXPECT_FALSE(bekleme.IsHolding());
  bekleme.Release();
  Bekle(20);
}

TEST(CizimBeklemesi, NoWidgetHoldsNothing)
{
  CizimBeklemesi bekleme(nullptr, 100);
  EXPECT_FALSE(bekleme.IsHolding());
}

struct IsSuresi
{
  const char* Ad;
  int Ms;                 // how long the job runs
  bool IsSirasindaBoyanir; // the owner's change shows while the job runs
};

void PrintTo(const IsSuresi& d, std::ostream* os)
{
  *os << d.Ad;
}

class SahipBoyamasi : public ::testing::TestWithParam<IsSuresi>
{
};

// The owner's label changes just before the job starts, as a ticked box
// does, and again after it, as its result does; what the user sees of it
// during and after the job.
TEST_P(SahipBoyamasi, TheOwnersChangesShowAndNeverGetLost)
{
  const IsSuresi& d = GetParam();
  BoyamaSayaci s;
  vkfProcessDialog dialog(&s.Pencere);
  s.Sirasinda = [&dialog]() { return dialog.IsBusy(); };
  s.Etiket->setText(QStringLiteral("işaretli"));
  QElapsedTimer saat;
  saat.start();
  ASSERT_TRUE(dialog.RunJob([&d]() { QThread::msleep(d.Ms); }));
  const qint64 sure = saat.elapsed();
  const int oncekiler = s.Boyama;
  s.Etiket->setText(QStringLiteral("sonuç"));
  Bekle(50);
  if (d.IsSirasindaBoyanir)
  {
    EXPECT_GT(s.SirasindaBoyama, 0) << "repainted under the dialog";
  }
  // A coarse timer may end the hold 5 % early; a loaded machine may make
  // even a short job outlast it, and then the owner rightly repaints.
  else if (sure < 90)
  {
    EXPECT_EQ(s.SirasindaBoyama, 0);
    EXPECT_EQ(s.Boyama, 1) << "a short job paints the owner once, with its result";
  }
  EXPECT_GT(s.Boyama, oncekiler) << "the result is on the screen";
}

INSTANTIATE_TEST_SUITE_P(Isler, SahipBoyamasi,
  ::testing::Values(IsSuresi{ "Short", 0, false }, IsSuresi{ "Long", 600, true }),
  [](const ::testing::TestParamInfo<IsSuresi>& i) { return std::string(i.param.Ad); });
}
