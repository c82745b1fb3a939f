#include "CizimBeklemesi.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>

CizimBeklemesi::CizimBeklemesi(QWidget* widget, int milliseconds)
  : Window(widget ? widget->window() : nullptr)
{
  if (this->Window)
  {
    this->Window->installEventFilter(this);
    QTimer::singleShot(milliseconds, this, &CizimBeklemesi::Release);
  }
}

CizimBeklemesi::~CizimBeklemesi()
{
  this->Release();
}

void CizimBeklemesi::Release()
{
  if (!this->Window)
  {
    return;
  }
  this->Window->removeEventFilter(this);
  // The window's own request was taken here, and Qt sends no other while
  // it believes that one pending: this one paints what was held.
  if (this->Waiting)
  {
    QCoreApplication::postEvent(this->Window, new QEvent(QEvent::UpdateRequest), Qt::LowEventPriority);
  }
  this->Window = nullptr;
}

bool CizimBeklemesi::eventFilter(QObject* watched, QEvent* event)
{
  if (watched == this->Window && event->type() == QEvent::UpdateRequest)
  {
    this->Waiting = true;
    return true;
  }
  return false;
}
