#include "ZelvorUygulamasi.h"

#include "views/PencereEtkinligi.h"

#include <QMessageBox>
#include <QPointer>

#include <new>

ZelvorUygulamasi::ZelvorUygulamasi(int& argc, char** argv)
  : QApplication(argc, argv)
{
}

bool ZelvorUygulamasi::notify(QObject* receiver, QEvent* event)
{
  try
  {
    return QApplication::notify(receiver, event);
  }
  catch (...)
  {
    this->ShowError(std::current_exception());
  }
  return false;
}

QString ZelvorUygulamasi::ErrorText(const std::exception_ptr& error)
{
  QString neden;
  try
  {
    std::rethrow_exception(error);
  }
  catch (const std::bad_alloc&)
  {
    neden = tr("Bellek yetersiz.");
  }
  catch (const std::exception& e)
  {
    neden = QString::fromLocal8Bit(e.what());
  }
  catch (...)
  {
    neden = tr("Bilinmeyen hata.");
  }
  return tr("İşlem tamamlanamadı!\n%1\n\nProgram çalışmaya devam ediyor.").arg(neden);
}

void ZelvorUygulamasi::ShowError(const std::exception_ptr& error)
{
  if (this->ShowingError)
  {
    return;
  }
  this->ShowingError = true;
  try
  {
    const QPointer<QWidget> onde = WindowInFront();
    QMessageBox::critical(onde, tr("Hata!"), ErrorText(error), QMessageBox::Ok);
    ReactivateWindow(onde);
  }
  catch (...)
  {
    // Not even the message could be shown (no memory left for it): the
    // program goes on all the same.
  }
  this->ShowingError = false;
}
