// A command that throws, in the real program in this process: the entry
// function makes the program's application and main window; from its event
// loop a command added to the main window is made to throw, once for each
// kind of exception, by its key shortcut. Each time the user sees "Hata!"
// with the reason, the program goes on with its window and its project as
// they were, and in the end Ctrl+Q still closes it, with exit code 0.
#include "app/ZelvorKantra.h"
#include "app/vkiMainWindow.h"

#include "AnaPencereyiBekle.h"
#include "ModalYanit.h"

#include "analysis/vkiCozum.h"
#include "scaffold/Proje/vkiGenelNesneler.h"
#include "scaffold/Zelvor/Cephe/vkiZelvorCepheler.h"

#include <QAction>
#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <new>
#include <stdexcept>

namespace
{
struct Atis
{
  const char* Ad;
  std::function<void()> At;
  QString Neden; // the reason line of the message
};

// What the run saw, read after the entry function returned.
struct Gorulen
{
  int Adim = 0;       // throws whose message was seen and answered
  int Calisti = 0;    // times the throwing command ran
  bool Bitti = false; // every step ran
};

Gorulen* gGorulen = nullptr;

void Yuru(vkiMainWindow* pencere)
{
  const Atis atislar[] = {
    { "bad_alloc", []() { throw std::bad_alloc(); }, QStringLiteral("Bellek yetersiz.") },
    { "runtime_error", []() { throw std::runtime_error("Dosya okunamadı"); }, QStringLiteral("Dosya okunamadı") },
    { "int", []() { throw 7; }, QStringLiteral("Bilinmeyen hata.") },
  };
  std::function<void()> siradaki;
  auto* komut = new QAction(QStringLiteral("Patlayan Komut"), pencere);
  komut->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F12));
  pencere->addAction(komut);
  QObject::connect(komut, &QAction::triggered, [&siradaki]() {
    ++gGorulen->Calisti;
    siradaki();
  });
  const QString baslik = pencere->windowTitle();
  const std::size_t cepheler = gCepheler()->GetFacades().size();
  for (const Atis& a : atislar)
  {
    SCOPED_TRACE(a.Ad);
    siradaki = a.At;
    GorulenMesaj m;
    AnswerMessage(pencere, &m, QMessageBox::Ok);
    QTest::keyClick(pencere, Qt::Key_F12, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_TRUE(m.Shown) << "the exception was shown; the command ran " << gGorulen->Calisti << " times";
    EXPECT_EQ(m.Title, QStringLiteral("Hata!"));
    EXPECT_EQ(m.Icon, QMessageBox::Critical);
    EXPECT_EQ(m.Text, QStringLiteral("İşlem tamamlanamadı!\n") + a.Neden +
        QStringLiteral("\n\nProgram çalışmaya devam ediyor."));
    EXPECT_TRUE(pencere->isVisible());
    EXPECT_EQ(pencere->windowTitle(), baslik);
    EXPECT_EQ(gCepheler()->GetFacades().size(), cepheler);
    ++gGorulen->Adim;
  }
  EXPECT_EQ(gGorulen->Calisti, 3);
  gGorulen->Bitti = true;
  // The program still takes its own commands: Ctrl+Q ends it.
  QTest::keyClick(pencere, Qt::Key_Q, Qt::ControlModifier);
}

void UygulamaHazir()
{
  WhenMainWindowUp(1000, [](vkiMainWindow* pencere) {
    // The shortcuts of the window that has the keys.
    pencere->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(pencere));
    Yuru(pencere);
    if (!gGorulen->Bitti)
    {
      QApplication::exit(1);
    }
  });
}

TEST(KomutHatasi, AThrowingCommandShowsHataAndTheProgramGoesOn)
{
  QTemporaryDir ayarlar;
  ASSERT_TRUE(ayarlar.isValid());
  ASSERT_FALSE(qgetenv("DISPLAY").isEmpty()) << "runs on the display wrapper's X server";
  // Settings of an earlier start: no welcome question.
  qputenv("XDG_CONFIG_HOME", ayarlar.path().toUtf8());
  vkiCozum::SetVarsayilanBeklemeSuresi(0);
  Gorulen gorulen;
  gGorulen = &gorulen;
  qAddPreRoutine(&UygulamaHazir);

  char ad[] = "zelvorkantra";
  char* argv[] = { ad, nullptr };
  const int sonuc = ZelvorKantraMain(1, argv);
  gGorulen = nullptr;
  EXPECT_TRUE(gorulen.Bitti) << "stopped after " << gorulen.Adim << " throws";
  EXPECT_EQ(gorulen.Adim, 3);
  EXPECT_EQ(sonuc, 0) << "Ctrl+Q ended the program after the throws";
}
}
