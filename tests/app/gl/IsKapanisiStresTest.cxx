// Many short jobs behind the progress dialog, one after the other without a
// pause, while other threads keep every core busy: jobs that return or
// throw at once (often before their dialog is up), jobs that return or
// throw once their dialog is up, jobs that talk to the dialog, and jobs
// that end while their dialog is being shown, before its modal loop exists
// (the show waits for their end, and then processes events, as any handler
// reached from show() may: their "reject" arrives before the loop). A job
// that waits for its dialog waits until the X server shows it, not only
// until Qt says it is shown: a job whose dialog never reached the screen
// fails, and the dialogs that did are counted. Each
// dialog must be gone from the X server's screen, and RunJob returned,
// within 1 s of its job's end. A watchdog on the GUI thread names a dialog
// that outstays that and closes it, so a failure ends the run instead of
// hanging it. Built and run under ThreadSanitizer too (ZK_TSAN).
#include "XSunucusu.h"

#include "app/vkfProcessDialog.h"

#include <QApplication>
#include <QEvent>
#include <QMainWindow>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

namespace
{
using Saat = std::chrono::steady_clock;

// Nanoseconds on the steady clock, 0 for "not yet".
std::int64_t Simdi()
{
  return std::chrono::duration_cast<std::chrono::nanoseconds>(Saat::now().time_since_epoch()).count();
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

// When the dialog of the job that runs now was shown (by Qt, and on the X
// server's screen) and when the job ended, told between the GUI thread and
// the worker.
struct IsAnlari
{
  std::mutex Kilit;
  std::condition_variable Degisti;
  bool Gosterildi = false;
  bool Ekranda = false;
  std::int64_t Bitti = 0; // when the job ended, 0 before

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
      this->Bitti = Simdi();
    }
    this->Degisti.notify_all();
  }
  std::int64_t BitisAni()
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
class Gosterim : public QObject
{
public:
  IsAnlari* Anlar = nullptr;
  bool SonunuBekle = false;
  bool BitmisGosterildi = false;

protected:
  bool eventFilter(QObject*, QEvent* e) override
  {
    if (e->type() == QEvent::Show)
    {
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

TEST(IsKapanisi, EveryDialogIsGoneWithinOneSecondOfItsJobsEnd)
{
  constexpr int IsSayisi = 1200;
  constexpr std::int64_t Sinir = 1000000000; // 1 s in ns

  XSunucusu x;
  ASSERT_TRUE(x.IsOpen());
  QMainWindow sahibi;
  sahibi.resize(400, 300);
  sahibi.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&sahibi));

  // The first dialog of the process loads what every later one reuses
  // (style, fonts, its kind of X window): that time is no close's.
  {
    vkfProcessDialog ilk(&sahibi);
    ASSERT_TRUE(ilk.RunJob([]() {}));
  }

  const Yuk yuk;
  std::int64_t enUzun = 0;
  int onceBitenler = 0;
  int asanlar = 0;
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

    // The watchdog: a dialog still up 1 s after its job's end is named and
    // closed, so the run goes on.
    bool asti = false;
    QTimer bekci;
    QObject::connect(&bekci, &QTimer::timeout, [&]() {
      const std::int64_t an = anlar.BitisAni();
      if (asti || an == 0 || Simdi() - an <= Sinir)
      {
        return;
      }
      asti = true;
      ADD_FAILURE() << "job " << i << ": the dialog " << (dialog.isVisible() ? "is still shown" : "is hidden")
                    << " and RunJob has not returned 1 s after the job ended";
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
    // Gone from the screen: the server no longer maps it.
    const bool ekrandan = QTest::qWaitFor(
      [&]() { return !x.IsViewable(dialog) || Simdi() - anlar.BitisAni() > Sinir; }, 2000);
    const std::int64_t donus = Simdi();
    bekci.stop();
    ekranGozcusu.stop();

    asanlar += asti;
    if (tur.Gosterilince)
    {
      ++bekleyenler;
      ekrandakiler += ekranaGeldi;
      EXPECT_TRUE(ekranaGeldi) << "job " << i << " waited 10 s for its dialog, which the X server never showed";
    }
    const std::int64_t gecikme = donus - anlar.BitisAni();
    enUzun = std::max(enUzun, gecikme);
    EXPECT_LE(gecikme, Sinir) << "job " << i;
    EXPECT_EQ(sonuc, !tur.Atar) << "job " << i;
    EXPECT_EQ(hata, tur.Atar ? QStringLiteral("iş bozuldu") : QString()) << "job " << i;
    if (tur.GosterimdeBiter)
    {
      EXPECT_TRUE(gosterim.BitmisGosterildi) << "job " << i << " had ended when its dialog was being shown";
      onceBitenler += gosterim.BitmisGosterildi;
    }
    EXPECT_FALSE(dialog.isVisible()) << "job " << i;
    EXPECT_TRUE(ekrandan && !x.IsViewable(dialog)) << "job " << i << ": the X server still shows the dialog";
    EXPECT_FALSE(dialog.IsBusy()) << "job " << i;
    if (asanlar > 3)
    {
      FAIL() << "stopped after " << asanlar << " dialogs outstayed their jobs";
    }
    if (bekleyenler - ekrandakiler > 3)
    {
      FAIL() << "stopped after " << bekleyenler - ekrandakiler << " dialogs that never reached the screen";
    }
  }
  EXPECT_EQ(bekleyenler, IsSayisi / TurSayisi * 2);
  EXPECT_EQ(ekrandakiler, bekleyenler) << "every dialog a job waited for was on the screen";
  EXPECT_EQ(onceBitenler, IsSayisi / TurSayisi * 2);
  std::printf("%d jobs, %d dialogs seen on the screen by the jobs waiting for them, %d jobs ended while their "
              "dialog was being shown; the longest from a job's end to its dialog gone: %.1f ms\n",
    IsSayisi, ekrandakiler, onceBitenler, static_cast<double>(enUzun) / 1e6);
  RecordProperty("LongestCloseMs", static_cast<int>(enUzun / 1000000));
}
}
