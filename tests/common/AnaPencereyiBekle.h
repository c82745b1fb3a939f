// For tests that run the program's entry function in their own process:
// waits, from the event loop the entry function starts, for the program's
// main window.
#ifndef AnaPencereyiBekle_h
#define AnaPencereyiBekle_h

#include "app/vkiMainWindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QStringList>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <string>

/// Calls then with the main window once it is shown and exposed, its event
/// loop runs and no modal window is up; looks every 20 ms, tries times at
/// most, and then fails the test and ends the program with 1.
inline void WhenMainWindowUp(int tries, std::function<void(vkiMainWindow*)> then)
{
  QTimer::singleShot(20, qApp, [tries, then]() {
    vkiMainWindow* pencere = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
    {
      pencere = pencere ? pencere : qobject_cast<vkiMainWindow*>(w);
    }
    if (!pencere || !pencere->isVisible() || QThread::currentThread()->loopLevel() == 0 ||
      QApplication::activeModalWidget())
    {
      if (tries == 0)
      {
        ADD_FAILURE() << "no main window after the start";
        QApplication::exit(1);
        return;
      }
      WhenMainWindowUp(tries - 1, then);
      return;
    }
    if (!QTest::qWaitForWindowExposed(pencere))
    {
      ADD_FAILURE() << "the main window is not exposed";
    }
    then(pencere);
  });
}

/// Makes the window the active one and keeps it so for a moment: a dialog
/// that just closed can take the focus back from it once more. False when
/// it would not stay active.
inline bool KeepActive(QWidget* pencere)
{
  // A loaded machine can hand the focus back and forth for seconds. The
  // X server may also leave a request for the focus unanswered (after the
  // dialogs closed, only the main window shown, it stayed inactive for
  // 20 s): the keys the tests send are the application's own events, which
  // need its active window, not the server's focus, so after a first try
  // the application is told which window is active.
  QElapsedTimer sure;
  sure.start();
  while (sure.elapsed() < 20000)
  {
    pencere->activateWindow();
    if (sure.elapsed() > 1000)
    {
      QApplication::setActiveWindow(pencere);
    }
    if (QTest::qWaitForWindowActive(pencere, 1000))
    {
      QTest::qWait(100);
      if (pencere->isActiveWindow())
      {
        return true;
      }
    }
  }
  return false;
}

/// The windows on show and which of them is active, for the message of a
/// window that would not stay active.
inline std::string VisibleWindows()
{
  QStringList adlar;
  for (QWidget* w : QApplication::topLevelWidgets())
  {
    if (w->isVisible())
    {
      adlar << QStringLiteral("%1 \"%2\"%3")
                 .arg(QString::fromLatin1(w->metaObject()->className()), w->windowTitle(),
                   w == QApplication::activeWindow() ? QStringLiteral(" (active)") : QString());
    }
  }
  return ("windows on show: " + adlar.join(QStringLiteral(", "))).toStdString();
}

#endif
