// The open's progress dialog as window tests and benchmarks find it, its
// "İptal", and the main view's picture once it has settled.
#ifndef AcilisDialogu_h
#define AcilisDialogu_h

#include "app/vkfProcessDialog.h"

#include <QApplication>
#include <QCoreApplication>
#include <QImage>
#include <QPushButton>
#include <QTest>

#include <QVTKOpenGLNativeWidget.h>

#include <gtest/gtest.h>

/// The progress dialog on the screen, or null.
inline vkfProcessDialog* GorunenIslemDialogu()
{
  for (QWidget* w : QApplication::topLevelWidgets())
  {
    auto* d = qobject_cast<vkfProcessDialog*>(w);
    if (d && d->isVisible())
    {
      return d;
    }
  }
  return nullptr;
}

/// The dialog's "İptal", or null.
inline QPushButton* IptalDugmesi(vkfProcessDialog* d)
{
  for (QPushButton* b : d->findChildren<QPushButton*>())
  {
    if (b->text() == QString::fromUtf8("İptal"))
    {
      return b;
    }
  }
  return nullptr;
}

/// The view's picture once it draws the same twice in a row.
inline QImage Oturmus(QVTKOpenGLNativeWidget* v)
{
  QImage resim;
  EXPECT_TRUE(QTest::qWaitFor([v, &resim]() {
    const QImage a = v->grabFramebuffer();
    QCoreApplication::processEvents();
    resim = v->grabFramebuffer();
    return a == resim;
  }, 20000));
  return resim;
}

#endif
