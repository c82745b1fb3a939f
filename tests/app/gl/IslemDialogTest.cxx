// Jobs behind the progress dialog: the dialog closes only when its job has
// ended, whatever the user presses meanwhile; a throwing job ends as a
// failure; the window refuses a second job while one runs.
#include "app/vkfProcessDialog.h"
#include "app/vkiMainWindow.h"

#include "ModalYanit.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <new>
#include <ostream>

namespace
{
// What the user does while the job runs.
enum class Eylem
{
  Hic,
  Escape,
  Kapat,
  EskidenReject,
};

struct IsDurumu
{
  const char* Ad;
  int Ms;          // how long the job runs after the user's action
  Eylem Kullanici; // what is pressed once the dialog is up
  bool Atar;       // the job throws std::bad_alloc
  bool Beklenen;   // RunJob's result
};

void PrintTo(const IsDurumu& d, std::ostream* os)
{
  *os << d.Ad;
}

class IsTablosu : public ::testing::TestWithParam<IsDurumu>
{
};

// The job's end is recorded by the job itself; RunJob must return only
// after it, and the dialog must be closed by then.
TEST_P(IsTablosu, ReturnsOnlyAfterTheJobHasEnded)
{
  const IsDurumu& d = GetParam();
  vkfProcessDialog dialog;
  std::atomic<bool> bitti{ false };
  std::atomic<int> adim{ 0 };
  // The user acts once the dialog is up; the job waits for that before
  // its steps, so the action always falls while the job runs.
  std::atomic<bool> yapildi{ false };
  QTimer zamanlayici;
  QObject::connect(&zamanlayici, &QTimer::timeout, [&]() {
    QWidget* w = QApplication::activeModalWidget();
    if (yapildi.load() || w != &dialog)
    {
      return;
    }
    switch (d.Kullanici)
    {
      case Eylem::Escape:
        QTest::keyClick(w, Qt::Key_Escape);
        break;
      case Eylem::Kapat:
        w->close();
        break;
      case Eylem::EskidenReject:
        dialog.reject();
        break;
      case Eylem::Hic:
        break;
    }
    // Still up while the job runs.
    EXPECT_TRUE(dialog.isVisible());
    yapildi.store(true);
  });
  if (d.Kullanici != Eylem::Hic)
  {
    zamanlayici.start(5);
  }
  QString hata;
  const bool sonuc = dialog.RunJob(
    [&]() {
      dialog.PostRange(0, 0);
      dialog.PostText(QStringLiteral("iş"));
      for (int bekleme = 0; d.Kullanici != Eylem::Hic && !yapildi.load() && bekleme < 6000; ++bekleme)
      {
        QThread::msleep(5);
      }
      for (int i = 0; i < d.Ms / 10; ++i)
      {
        QThread::msleep(10);
        adim.fetch_add(1);
      }
      if (d.Atar)
      {
        throw std::bad_alloc();
      }
      bitti.store(true);
    },
    &hata);
  zamanlayici.stop();
  EXPECT_EQ(yapildi.load(), d.Kullanici != Eylem::Hic) << "the dialog was up for the user's action";
  EXPECT_EQ(sonuc, d.Beklenen);
  EXPECT_EQ(adim.load(), d.Ms / 10) << "every step of the job ran before RunJob returned";
  EXPECT_EQ(bitti.load(), !d.Atar);
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_FALSE(dialog.IsBusy());
  if (d.Atar)
  {
    EXPECT_EQ(hata, QStringLiteral("std::bad_alloc"));
  }
  QCoreApplication::processEvents(); // late queued calls reach a closed dialog harmlessly
  EXPECT_EQ(dialog.GetLabel()->text(), QStringLiteral("iş"));
  EXPECT_FALSE(dialog.RunJob([]() {})) << "a dialog serves one job";
}

INSTANTIATE_TEST_SUITE_P(Isler, IsTablosu,
  ::testing::Values(IsDurumu{ "EndsBeforeTheLoop", 0, Eylem::Hic, false, true },
    IsDurumu{ "EscapeDuring300ms", 300, Eylem::Escape, false, true },
    IsDurumu{ "CloseDuring300ms", 300, Eylem::Kapat, false, true },
    IsDurumu{ "EarlyRejectDuring300ms", 300, Eylem::EskidenReject, false, true },
    IsDurumu{ "ThrowsAfter100ms", 100, Eylem::Escape, true, false }),
  [](const ::testing::TestParamInfo<IsDurumu>& i) { return std::string(i.param.Ad); });

TEST(IslemDialog, HasNoCloseButtonButKeepsTheSystemMenu)
{
  vkfProcessDialog dialog;
  const Qt::WindowFlags f = dialog.windowFlags();
  EXPECT_EQ(f, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
      Qt::WindowMaximizeButtonHint | Qt::CustomizeWindowHint);
  EXPECT_FALSE(f.testFlag(Qt::WindowCloseButtonHint));
}

TEST(IslemDialog, ChannelCallsArriveInOrderOnTheGuiThread)
{
  vkfProcessDialog dialog;
  QSignalSpy degerler(dialog.GetProgressBar(), &QProgressBar::valueChanged);
  ASSERT_TRUE(dialog.RunJob([&dialog]() {
    dialog.PostRange(0, 5);
    for (int i = 1; i <= 5; ++i)
    {
      dialog.PostValue(i);
    }
    dialog.PostText(QStringLiteral("son"));
  }));
  QCoreApplication::processEvents();
  ASSERT_EQ(degerler.size(), 5);
  for (int i = 0; i < 5; ++i)
  {
    EXPECT_EQ(degerler[i][0].toInt(), i + 1);
  }
  EXPECT_EQ(dialog.GetProgressBar()->maximum(), 5);
  EXPECT_EQ(dialog.GetLabel()->text(), QStringLiteral("son"));
}

// The window runs one job at a time, and reports a throwing job.
TEST(PencereIsleri, SecondJobWhileBusyIsRefusedAndAThrowIsReported)
{
  vkiMainWindow pencere;
  vkfProcessDialog birinci(&pencere);
  vkfProcessDialog ikinci(&pencere);
  std::atomic<bool> ikinciKostu{ false };
  int ikinciSonuc = -1;
  bool mesgulGorundu = false;
  // The second job is asked for from the first one's loop; the first job
  // runs until it was (at most 30 s, however busy the machine).
  std::atomic<bool> denendi{ false };
  QTimer::singleShot(0, &pencere, [&]() {
    mesgulGorundu = pencere.IsJobRunning();
    ikinciSonuc = pencere.RunJob(&ikinci, [&]() { ikinciKostu = true; }) ? 1 : 0;
    denendi = true;
  });
  EXPECT_TRUE(pencere.RunJob(&birinci, [&denendi]() {
    for (int i = 0; i < 3000 && !denendi.load(); ++i)
    {
      QThread::msleep(10);
    }
  }));
  EXPECT_TRUE(denendi.load());
  EXPECT_TRUE(mesgulGorundu);
  EXPECT_EQ(ikinciSonuc, 0);
  EXPECT_FALSE(ikinciKostu.load());
  EXPECT_FALSE(pencere.IsJobRunning());

  GorulenMesaj m;
  AnswerMessage(&pencere, &m, QMessageBox::Ok);
  vkfProcessDialog ucuncu(&pencere);
  EXPECT_FALSE(pencere.RunJob(&ucuncu, []() { throw std::bad_alloc(); }));
  EXPECT_EQ(m.Title, QStringLiteral("Hata!"));
  EXPECT_EQ(m.Text, QStringLiteral("İşlem tamamlanamadı!\nstd::bad_alloc"));
  EXPECT_FALSE(pencere.IsJobRunning());
}
}
