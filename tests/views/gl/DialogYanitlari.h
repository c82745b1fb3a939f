// Answers for the input dialogs and message boxes that the views' commands
// open one after another, each answer keeping what its window showed.
#ifndef DialogYanitlari_h
#define DialogYanitlari_h

#include "PencereYanitlari.h"
#include "ArdisikYanitlar.h"

#include <QAbstractButton>
#include <QAction>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTest>
#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

// Yanit, SiraylaYanitla, Gorulen, Sayi, Metin, Tus and Vazgec are the
// shared ones of the window tests.

/// The message box w, its title and text kept in g (when given); null,
/// with a failure, when w is no message box.
inline QMessageBox* Kutu(QWidget* w, Gorulen* g)
{
  auto* k = qobject_cast<QMessageBox*>(w);
  EXPECT_NE(k, nullptr);
  if (k && g)
  {
    g->Baslik = k->windowTitle();
    g->Metin = k->text();
  }
  return k;
}
/// Message box with buttons of its own texts: keeps title and text, clicks
/// the button that reads `dugme`.
inline Yanit Dugme(const QString& dugme, Gorulen* g = nullptr)
{
  return [=](QWidget* w) {
    QMessageBox* k = Kutu(w, g);
    if (!k)
    {
      return;
    }
    for (QAbstractButton* b : k->buttons())
    {
      if (b->text() == dugme)
      {
        b->click();
        return;
      }
    }
    ADD_FAILURE() << "no button " << dugme.toStdString();
  };
}
/// A right-click at the widget position of the view that chooses the menu
/// entry with the text (by keyboard, as a user would; none for an empty
/// text); the windows the click or the command opens get the answers in
/// turn. Returns the menu's texts.
inline QStringList SagTikVeSec(QWidget* ekran, QPoint konum, const QString& secim, QList<Yanit> yanitlar,
  Qt::KeyboardModifiers tus = Qt::NoModifier)
{
  QTest::mousePress(ekran, Qt::RightButton, tus, konum);
  QTest::mouseRelease(ekran, Qt::RightButton, tus, konum);
  QStringList metinler;
  QPointer<QTimer> pencereler = yanitlar.isEmpty() ? nullptr : SiraylaYanitla(yanitlar);
  QPointer<QTimer> izci = PencereyiYanitla(
    [&metinler, secim](QWidget* w) {
      auto* menu = qobject_cast<QMenu*>(w);
      if (!menu)
      {
        return;
      }
      for (QAction* a : menu->actions())
      {
        metinler << a->text();
        if (!secim.isEmpty() && a->text() == secim)
        {
          menu->setActiveAction(a);
        }
      }
      if (menu->activeAction() && menu->activeAction()->text() == secim)
      {
        QTest::keyClick(menu, Qt::Key_Return);
      }
    },
    true);
  QContextMenuEvent olay(QContextMenuEvent::Mouse, konum, ekran->mapToGlobal(konum));
  QApplication::sendEvent(ekran, &olay);
  delete izci.data();
  delete pencereler.data();
  return metinler;
}

#endif
