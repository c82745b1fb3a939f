// Many short jobs behind the progress dialog, one after the other without a
// pause, while other threads keep every core busy: jobs that return or
// throw at once (often before their dialog is up), jobs that return or
// throw once their dialog is up, jobs that talk to the dialog, and jobs
// that end while their dialog is being shown, before its modal loop exists
// (the show waits for their end, and then processes events, as any handler
// reached from show() may: their "reject" arrives before the loop). A job
// that waits for its dialog waits until the X server shows it, not only
// until Qt says it is shown: a job whose dialog never reached the screen
// fails, and the dialogs that did are counted. Each dialog goes on its
// job's end, by itself: hidden after the job ended, RunJob returned after
// the hide, then gone from the X server's screen before the next job
// starts; never shown again after its hide, none left on the screen at
// the end. How long the close takes is the benchmark's (IsKapanisiBench).
// A watchdog on the GUI thread names a dialog still up long after its
// job's end (a dialog that would never go) and closes it, so such a
// failure ends the run instead of hanging it. Built and run under
// ThreadSanitizer too (ZK_TSAN).
#include "XSunucusu.h"

#include "app/vkfProcessDialog.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QMainWindow>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

namespace
{
// The order of what happened, across the GUI thread and the workers: each
// moment noted takes the next number (0 is "not yet").
std::atomic<int> gSira{ 0 };
int Sirada()
{
  return ++gSira;
}

struct Tur
{
  bool Atar;          // throws at its end
  bool Gosterilince;  // ends only once its dialog is up
  bool Kanalli;       // sets the bar and the label first
  bool GosterimdeBiter; // ends while its dialog is being shown
};

const Tur Turler[] = {
  { false, false, false, false }, // returns at once
  { true, false, false, false },  // throws at once
  { false, true, true, false },   // talks to its dialog, then returns
  { true, true, false, false },   // throws while its dialog is up
  { false, false, false, true },  // ends before the modal loop exists
  { true, false, true, true },    // talks, then throws before the loop exists
};
constexpr int TurSayisi = sizeof(Turler) / sizeof(Turler[0]);

// Keeps every core busy until it goes.
class Yuk
{
public:
  Yuk()
  {
    const unsigned n = std::max(2u, std::thread::hardware_concurrency());
    for (unsigned i = 0; i < n; ++i)
    {
      this->Iscilar.emplace_back([this]() {
        unsigned long long x = 1;
        while (!this->Dur.load(std::memory_order_relaxed))
        {
          x = x * 6364136223846793005ULL + 1442695040888963407ULL;
        }
        this->Artik.fetch_add(static_cast<unsigned>(x & 1u), std::memory_order_relaxed);
      });
    }
  }
  ~Yuk()
  {
    this->Dur.store(true);
    for (std::thread& t : this->Iscilar)
    {
      t.join();
    }
  }

private:
  std::atomic<bool> Dur{ false };
  std::atomic<unsigned> Artik{ 0 };
  std::vector<std::thread> Iscilar;
};

// Whether the dialog of the job that runs now was shown (by Qt, and on the
// X server's screen) and when, in the order of things, the job ended, told
// between the GUI thread and the worker.
struct IsAnlari
{
  std::mutex Kilit;
  std::condition_variable Degisti;
  bool Gosterildi = false;
  bool Ekranda = false;
  int Bitti = 0; // the job's end in the order, 0 before

  void Gosterimde()
  {
    {
      const std::lock_guard<std::mutex> kilit(this->Kilit);
      this->Gosterildi = true;
    }
    this->Degisti.notify_all();
  }
  void EkranaGeldi()
  {
    {
      const std::lock_guard<std::mutex> kilit(this->Kilit);
      this->Ekranda = true;
    }
    this->Degisti.notify_all();
  }
  void Bitir()
  {
    {
      const std::lock_guard<std::mutex> kilit(this->Kilit);
      this->Bitti = Sirada();
    }
    this->Degisti.notify_all();
  }
  int BitisSirasi()
  {
    const std::lock_guard<std::mutex> kilit(this->Kilit);
    return this->Bitti;
  }
  // Bounded waits: a side that never comes is a failure of its own.
  bool GosterilmeyiBekle()
  {
    std::unique_lock<std::mutex> kilit(this->Kilit);
    return this->Degisti.wait_for(kilit, std::chrono::seconds(10), [this]() { return this->Gosterildi; });
  }
  bool EkranaGelmeyiBekle()
  {
    std::unique_lock<std::mutex> kilit(this->Kilit);
    return this->Degisti.wait_for(kilit, std::chrono::seconds(10), [this]() { return this->Ekranda; });
  }
  bool BitmeyiBekle()
  {
    std::unique_lock<std::mutex> kilit(this->Kilit);
    return this->Degisti.wait_for(kilit, std::chrono::seconds(10), [this]() { return this->Bitti != 0; });
  }
};

// Tells the job that its dialog is being shown; for a job that ends then,
// holds the show until it has ended and delivers what the worker posted.
// The show event is sent from inside show(), before the modal loop exists.
// Notes in the order of things the dialog's last show and its first hide,
// and counts the shows after that hide.
class Gosterim : public QObject
{
public:
  IsAnlari* Anlar = nullptr;
  bool SonunuBekle = false;
  bool BitmisGosterildi = false;
  int Gosterilme = 0;
  int Gizlenme = 0;
  int GizleninceGosterilme = 0;

protected:
  bool eventFilter(QObject*, QEvent* e) override
  {
    if (e->type() == QEvent::Hide && this->Gizlenme == 0)
    {
      this->Gizlenme = Sirada();
    }
    if (e->type() == QEvent::Show)
    {
      this->Gosterilme = Sirada();
      this->GizleninceGosterilme += this->Gizlenme != 0;
      this->Anlar->Gosterimde();
      if (this->SonunuBekle)
      {
        this->BitmisGosterildi = this->Anlar->BitmeyiBekle();
        QCoreApplication::processEvents();
      }
    }
    return false;
  }
};

TEST(IsKapanisi, EveryDialogGoesOnItsJobsEndInOrder)
{
  constexpr int IsSayisi = 1200;
  // Only a dialog that would never go waits this long (a guard against a
  // hang, not a measure of the close: the benchmark has that).
  constexpr qint64 Bekci = 30000;

  XSunucusu x;
  ASSERT_TRUE(x.IsOpen());
  QMainWindow sahibi;
  sahibi.resize(400, 300);
  sahibi.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&sahibi));

  const Yuk yuk;
  int oncekiEkrandan = 0; // when the previous dialog was seen gone from the screen
  int asanlar = 0;
  int onceBitenler = 0;
  int bekleyenler = 0;  // jobs that waited for their dialog on the screen
  int ekrandakiler = 0; // ... and saw it there
  for (int i = 0; i < IsSayisi; ++i)
  {
    const Tur& tur = Turler[i % TurSayisi];
    IsAnlari anlar;
    vkfProcessDialog dialog(&sahibi);
    Gosterim gosterim;
    gosterim.Anlar = &anlar;
    gosterim.SonunuBekle = tur.GosterimdeBiter;
    dialog.installEventFilter(&gosterim);

    // The watchdog: a dialog still up long after its job's end is named
    // and closed, so the run goes on.
    bool asti = false;
    QElapsedTimer bitistenBeri;
    QTimer bekci;
    QObject::connect(&bekci, &QTimer::timeout, [&]() {
      if (asti || anlar.BitisSirasi() == 0)
      {
        return;
      }
      if (!bitistenBeri.isValid())
      {
        bitistenBeri.start();
      }
      if (bitistenBeri.elapsed() < Bekci)
      {
        return;
      }
      asti = true;
      ADD_FAILURE() << "job " << i << ": the dialog " << (dialog.isVisible() ? "is still shown" : "is hidden")
                    << " and RunJob has not returned 30 s after the job ended";
      dialog.show();
      dialog.done(QDialog::Rejected);
    });
    bekci.start(50);
    // The X server's side: a dialog Qt shows that never reaches the screen
    // is no dialog to the user.
    QTimer ekranGozcusu;
    QObject::connect(&ekranGozcusu, &QTimer::timeout, [&]() {
      if (dialog.isVisible() && x.IsViewable(dialog))
      {
        anlar.EkranaGeldi();
      }
    });
    ekranGozcusu.start(10);
    bool ekranaGeldi = false;

    QString hata;
    const bool sonuc = dialog.RunJob(
      [&dialog, &anlar, &tur, &ekranaGeldi]() {
        if (tur.Gosterilince)
        {
          ekranaGeldi = anlar.EkranaGelmeyiBekle();
        }
        else if (tur.GosterimdeBiter)
        {
          anlar.GosterilmeyiBekle();
        }
        if (tur.Kanalli)
        {
          dialog.PostRange(0, 2);
          dialog.PostValue(1);
          dialog.PostText(QStringLiteral("iş"));
          dialog.PostValue(2);
        }
        anlar.Bitir();
        if (tur.Atar)
        {
          throw std::runtime_error("iş bozuldu");
        }
      },
      &hata);
    const int donus = Sirada();
    EXPECT_FALSE(dialog.isVisible()) << "job " << i << ": hidden when RunJob returns";
    EXPECT_FALSE(dialog.IsBusy()) << "job " << i;
    // Gone from the screen: the server no longer maps it. The events of
    // the wait would bring any show that came after the job.
    const bool ekrandan = QTest::qWaitFor([&]() { return !x.IsViewable(dialog) || asti; }, Bekci);
    bekci.stop();
    ekranGozcusu.stop();

    asanlar += asti;
    if (tur.Gosterilince)
    {
      ++bekleyenler;
      ekrandakiler += ekranaGeldi;
      EXPECT_TRUE(ekranaGeldi) << "job " << i << " waited 10 s for its dialog, which the X server never showed";
    }
    // In order: the previous dialog gone from the screen, this one shown,
    // its job ended, the dialog hidden, RunJob returned.
    const int bitti = anlar.BitisSirasi();
    EXPECT_LT(oncekiEkrandan, gosterim.Gosterilme) << "job " << i << ": shown after the previous dialog was gone";
    EXPECT_NE(bitti, 0) << "job " << i;
    EXPECT_LT(bitti, gosterim.Gizlenme) << "job " << i << ": hidden only after its job ended";
    EXPECT_LT(gosterim.Gizlenme, donus) << "job " << i << ": hidden before RunJob returned";
    EXPECT_EQ(gosterim.GizleninceGosterilme, 0) << "job " << i << ": shown again after its job";
    EXPECT_TRUE(ekrandan && !x.IsViewable(dialog)) << "job " << i << ": the X server still shows the dialog";
    oncekiEkrandan = Sirada();
    EXPECT_EQ(sonuc, !tur.Atar) << "job " << i;
    EXPECT_EQ(hata, tur.Atar ? QStringLiteral("iş bozuldu") : QString()) << "job " << i;
    if (tur.GosterimdeBiter)
    {
      EXPECT_TRUE(gosterim.BitmisGosterildi) << "job " << i << " had ended when its dialog was being shown";
      onceBitenler += gosterim.BitmisGosterildi;
    }
    if (asanlar > 3)
    {
      FAIL() << "stopped after " << asanlar << " dialogs stayed up after their jobs";
    }
    if (bekleyenler - ekrandakiler > 3)
    {
      FAIL() << "stopped after " << bekleyenler - ekrandakiler << " dialogs that never reached the screen";
    }
  }
  EXPECT_EQ(bekleyenler, IsSayisi / TurSayisi * 2);
  EXPECT_EQ(ekrandakiler, bekleyenler) << "every dialog a job waited for was on the screen";
  EXPECT_EQ(onceBitenler, IsSayisi / TurSayisi * 2);
  // None left behind: the owner is the only window on the screen.
  for (QWidget* w : QApplication::topLevelWidgets())
  {
    EXPECT_TRUE(w == &sahibi || !w->isVisible()) << "a window left shown: " << w->metaObject()->className();
  }
  std::printf("%d jobs, %d dialogs seen on the screen by the jobs waiting for them, %d jobs ended while their "
              "dialog was being shown\n",
    IsSayisi, ekrandakiler, onceBitenler);
}
}
