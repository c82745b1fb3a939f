/*
 * Picks the front window before a modal one opens, and afterwards gives it the focus back both in
 * X and in Qt.
 */
#include "PencereEtkinligi.h"

#include <QApplication>
#include <QWidget>

QWidget* WindowInFront()
{
  QWidget* w = QApplication::activeModalWidget();
  return w ? w : QApplication::activeWindow();
}

void ReactivateWindow(QWidget* window)
{
  if (!window || !window->isVisible())
  {
    return;
  }
  window->activateWindow();
  QApplication::setActiveWindow(window);
}
