// Drives the 2D facade canvas as the user does: left clicks (with Ctrl),
// drags, and right-click menus answered from a timer.
#ifndef TuvalYardimcisi_h
#define TuvalYardimcisi_h

#include "vkf2DCepheCizimi.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QTimer>
#include <QtTest/QTest>

inline QPoint Piksel(vkf2DCepheCizimi& c, QPointF scene)
{
  return c.mapFromScene(scene);
}

inline void Tikla(vkf2DCepheCizimi& c, QPointF scene, Qt::KeyboardModifiers mods = Qt::NoModifier)
{
  QTest::mouseClick(c.viewport(), Qt::LeftButton, mods, Piksel(c, scene));
}

/// Presses the left button at from, moves to to with the button held and
/// releases there.
inline void Surukle(vkf2DCepheCizimi& c, QPointF from, QPointF to,
  Qt::KeyboardModifiers mods = Qt::NoModifier)
{
  QTest::mousePress(c.viewport(), Qt::LeftButton, mods, Piksel(c, from));
  const QPoint p = Piksel(c, to);
  QMouseEvent move(QEvent::MouseMove, p, c.viewport()->mapToGlobal(p), Qt::NoButton,
    Qt::LeftButton, mods);
  QApplication::sendEvent(c.viewport(), &move);
  QTest::mouseRelease(c.viewport(), Qt::LeftButton, mods, p);
}

/// Right-clicks at scene; returns the entries the menu offered (empty when
/// no menu showed) and clicks the entry named choose, if given.
inline QStringList Menu(vkf2DCepheCizimi& c, QPointF scene, const QString& choose = QString())
{
  QStringList entries;
  QTimer::singleShot(0, [&entries, choose]() {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu)
    {
      return;
    }
    QAction* chosen = nullptr;
    for (QAction* a : menu->actions())
    {
      entries << a->text();
      if (a->text() == choose)
      {
        chosen = a;
      }
    }
    if (chosen)
    {
      QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(chosen).center());
    }
    else
    {
      menu->close();
    }
  });
  const QPoint p = Piksel(c, scene);
  QContextMenuEvent event(QContextMenuEvent::Mouse, p, c.viewport()->mapToGlobal(p));
  QApplication::sendEvent(c.viewport(), &event);
  QTest::qWait(20); // lets the timer run when no menu showed
  return entries;
}

#endif
