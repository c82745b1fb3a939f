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

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <ostream>

namespace
{
// The hold of vkfProcessDialog, in milliseconds (KisaIsSuresi there).
constexpr qint64 TutmaSuresi = 100;

// A shown window with a label whose paints are counted, each noted as
// falling while the given test says so or not. The window's update
// requests are watched too: the first that reaches the window while the
// test says so, past any hold (a filter installed later, as a hold's is,
// hears an event first and may eat it), is noted with the time from
// Saat's start.
class BoyamaSayaci : public QObject
{
public:
  std::function<bool()> Sirasinda = []() { return false; };
  std::function<void()> SirasindaBoyandi = []() {};
  int Boyama = 0;
  int SirasindaBoyama = 0;
  QElapsedTimer Saat;
  qint64 IlkGecis = -1;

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
    this->Pencere.installEventFilter(this);
  }

  bool eventFilter(QObject* izlenen, QEvent* e) override
  {
    if (izlenen == this->Etiket && e->type() == QEvent::Paint)
    {
      ++this->Boyama;
      if (this->Sirasinda())
      {
        ++this->SirasindaBoyama;
        this->SirasindaBoyandi();
      }
    }
    if (izlenen == &this->Pencere && e->type() == QEvent::UpdateRequest && this->IlkGecis < 0 && this->Sirasinda())
    {
      this->IlkGecis = this->Saat.elapsed();
    }
    return false;
  }

  QWidget Pencere;
  QLabel* Etiket = nullptr;
};

// Events for a while, as a running program handles them: what was posted
// before, and what comes in the time.
void Bekle(int ms)
{
  QCoreApplication::sendPostedEvents();
  QElapsedTimer saat;
  saat.start();
  do
  {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    QThread::msleep(1);
  } while (saat.elapsed() < ms);
}

// Events until the label has had so many paints (at most 20 s, however
// busy the machine), then those of a while more: none more may come.
void BoyanincaBekle(const BoyamaSayaci& s, int boyama)
{
  EXPECT_TRUE(QTest::qWaitFor([&]() { return s.Boyama >= boyama; }, 20000));
  Bekle(50);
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
    BoyanincaBekle(s, 1);
    EXPECT_EQ(s.Boyama, 1) << "painted once on release";
  }

  CizimBeklemesi kisa(&s.Pencere, 30);
  s.Etiket->setText(QStringLiteral("bir daha"));
  BoyanincaBekle(s, 2);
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
  bool IsSirasindaBoyanir; // the job runs until the owner's change shows; else it returns at once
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
// during and after the job. The owner's repaints are held for the hold's
// time from the job's start: none passes the hold sooner (a busy machine
// only makes the timer later), and one that never passes leaves a single
// paint, with the result. A job that runs until its owner is repainted
// under the dialog sees that repaint come.
TEST_P(SahipBoyamasi, TheOwnersChangesShowAndNeverGetLost)
{
  const IsSuresi& d = GetParam();
  BoyamaSayaci s;
  vkfProcessDialog dialog(&s.Pencere);
  s.Sirasinda = [&dialog]() { return dialog.IsBusy(); };
  s.Etiket->setText(QStringLiteral("işaretli"));
  // The job waits for the label's paint under the dialog (GUI thread).
  std::mutex kilit;
  std::condition_variable boyandi;
  int altindaBoyama = 0;
  s.SirasindaBoyandi = [&]() {
    const std::lock_guard<std::mutex> k(kilit);
    ++altindaBoyama;
    boyandi.notify_all();
  };
  bool gordu = false;
  s.Saat.start();
  ASSERT_TRUE(dialog.RunJob([&]() {
    if (d.IsSirasindaBoyanir)
    {
      std::unique_lock<std::mutex> k(kilit);
      gordu = boyandi.wait_for(k, std::chrono::seconds(30), [&]() { return altindaBoyama > 0; });
    }
  }));
  const int oncekiler = s.Boyama;
  s.Etiket->setText(QStringLiteral("sonuç"));
  BoyanincaBekle(s, oncekiler + 1);
  if (s.IlkGecis >= 0)
  {
    EXPECT_GE(s.IlkGecis, TutmaSuresi) << "the owner's repaints held for the hold's time from the job's start";
  }
  if (d.IsSirasindaBoyanir)
  {
    EXPECT_TRUE(gordu) << "repainted under the dialog while the job runs";
    EXPECT_GT(s.SirasindaBoyama, 0) << "repainted under the dialog";
  }
  else if (s.IlkGecis < 0)
  {
    EXPECT_EQ(s.SirasindaBoyama, 0);
    EXPECT_EQ(s.Boyama, 1) << "a job that ends within the hold paints the owner once, with its result";
  }
  EXPECT_GT(s.Boyama, oncekiler) << "the result is on the screen";
}

INSTANTIATE_TEST_SUITE_P(Isler, SahipBoyamasi,
  ::testing::Values(IsSuresi{ "Short", false }, IsSuresi{ "Long", true }),
  [](const ::testing::TestParamInfo<IsSuresi>& i) { return std::string(i.param.Ad); });
}
