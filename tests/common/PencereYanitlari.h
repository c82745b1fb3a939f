// Answers for modal dialogs, message boxes and popup menus in window tests:
// a timer waits for the window to come up, hands it to the answer and, if
// the answer did not, closes it, so that a test never hangs on a window.
#ifndef PencereYanitlari_h
#define PencereYanitlari_h

#include <QAbstractButton>
#include <QApplication>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>

/// Watches for the next modal widget (or popup with popup set) and hands it
/// to `yanit`, which should close it; polls every 10 ms for at most 500
/// tries. Returns the watching timer; delete it to stop watching.
inline QPointer<QTimer> PencereyiYanitla(std::function<void(QWidget*)> yanit, bool popup = false)
{
  auto deneme = std::make_shared<int>(0);
  auto* zamanlayici = new QTimer(qApp);
  QObject::connect(zamanlayici, &QTimer::timeout, [=]() {
    QWidget* w = popup ? QApplication::activePopupWidget() : QApplication::activeModalWidget();
    if (!w && ++*deneme < 500)
    {
      return;
    }
    zamanlayici->stop();
    zamanlayici->deleteLater();
    if (w)
    {
      yanit(w);
      if (w->isVisible())
      {
        w->close();
      }
    }
  });
  zamanlayici->start(10);
  return zamanlayici;
}

/// The texts of a popup menu's actions, then closes it.
inline QPointer<QTimer> MenuyuOku(QStringList& metinler)
{
  return PencereyiYanitla(
    [&metinler](QWidget* w) {
      if (auto* menu = qobject_cast<QMenu*>(w))
      {
        for (QAction* a : menu->actions())
        {
          metinler << a->text();
        }
      }
    },
    true);
}

/// Presses a message box's button of the given role and keeps its title and text.
inline void MesajiYanitla(QMessageBox::StandardButton tus, QString* baslik = nullptr, QString* metin = nullptr)
{
  PencereyiYanitla([=](QWidget* w) {
    if (auto* kutu = qobject_cast<QMessageBox*>(w))
    {
      if (baslik)
      {
        *baslik = kutu->windowTitle();
      }
      if (metin)
      {
        *metin = kutu->text();
      }
      if (QAbstractButton* b = kutu->button(tus))
      {
        b->click();
      }
    }
  });
}

#endif
