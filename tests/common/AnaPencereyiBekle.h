// For tests that run the program's entry function in their own process:
// waits, from the event loop the entry function starts, for the program's
// main window.
#ifndef AnaPencereyiBekle_h
#define AnaPencereyiBekle_h

#include "app/vkiMainWindow.h"

#include <QApplication>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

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
  bool etkin = false;
  for (int i = 0; i < 20 && !etkin; ++i)
  {
    pencere->activateWindow();
    etkin = QTest::qWaitForWindowActive(pencere);
    QTest::qWait(20);
    etkin = etkin && pencere->isActiveWindow();
  }
  return etkin;
}

#endif
