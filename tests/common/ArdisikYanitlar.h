// Answers for the modal windows a window test's command opens one after
// another: each window gets its own answer in turn, a window an answer
// leaves open is closed, so that a test never hangs on a window.
#ifndef ArdisikYanitlar_h
#define ArdisikYanitlar_h

#include <QApplication>
#include <QDialog>
#include <QInputDialog>
#include <QList>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using Yanit = std::function<void(QWidget*)>;

/// Answers the next modal windows in turn, each with its own answer; a
/// window an answer leaves open is closed. Gives up after 5 s without one.
inline QPointer<QTimer> SiraylaYanitla(QList<Yanit> yanitlar)
{
  auto kalan = std::make_shared<QList<Yanit>>(std::move(yanitlar));
  auto son = std::make_shared<QPointer<QWidget>>();
  auto deneme = std::make_shared<int>(0);
  auto* zamanlayici = new QTimer(qApp);
  QObject::connect(zamanlayici, &QTimer::timeout, [=]() {
    QWidget* w = QApplication::activeModalWidget();
    if (!w || w == son->data())
    {
      if (++*deneme > 500 || kalan->isEmpty())
      {
        zamanlayici->stop();
        zamanlayici->deleteLater();
      }
      return;
    }
    *deneme = 0;
    *son = w;
    const Yanit y = kalan->takeFirst();
    y(w);
    if (w->isVisible())
    {
      w->close();
    }
    if (kalan->isEmpty())
    {
      zamanlayici->stop();
      zamanlayici->deleteLater();
    }
  });
  zamanlayici->start(10);
  return zamanlayici;
}

/// What an answered window showed.
struct Gorulen
{
  QString Baslik;
  QString Metin;
  QStringList Ogeler;
  double Deger = 0, En = 0, Cok = 0;
};

/// Number dialog: keeps what it showed, enters v and accepts.
inline Yanit Sayi(double v, Gorulen* g = nullptr)
{
  return [=](QWidget* w) {
    auto* d = qobject_cast<QInputDialog*>(w);
    ASSERT_NE(d, nullptr);
    if (g)
    {
      *g = { d->windowTitle(), d->labelText(), {}, d->doubleValue(), d->doubleMinimum(), d->doubleMaximum() };
    }
    d->setDoubleValue(v);
    d->accept();
  };
}
/// Item or text dialog: keeps what it showed, enters t and accepts.
inline Yanit Metin(const QString& t, Gorulen* g = nullptr)
{
  return [=](QWidget* w) {
    auto* d = qobject_cast<QInputDialog*>(w);
    ASSERT_NE(d, nullptr);
    if (g)
    {
      *g = { d->windowTitle(), d->labelText(), d->comboBoxItems(), 0, 0, 0 };
    }
    d->setTextValue(t);
    d->accept();
  };
}
/// Message box: keeps title and text, presses the button.
inline Yanit Tus(QMessageBox::StandardButton tus, Gorulen* g = nullptr)
{
  return [=](QWidget* w) {
    auto* k = qobject_cast<QMessageBox*>(w);
    ASSERT_NE(k, nullptr);
    if (g)
    {
      g->Baslik = k->windowTitle();
      g->Metin = k->text();
    }
    k->button(tus)->click();
  };
}
/// Any window: cancels it.
inline Yanit Vazgec()
{
  return [](QWidget* w) {
    if (auto* d = qobject_cast<QDialog*>(w))
    {
      d->reject();
    }
  };
}

#endif
