#include "ZelvorUygulamasi.h"

#include "vkiMainWindow.h"

#include "views/KomutSiniri.h"

#include <QDir>
#include <QMessageBox>

#include <cstdlib>

ZelvorUygulamasi::ZelvorUygulamasi(int& argc, char** argv)
  : QApplication(argc, argv)
{
}

bool ZelvorUygulamasi::notify(QObject* receiver, QEvent* event)
{
  static bool sonCarede = false;
  try
  {
    return QApplication::notify(receiver, event);
  }
  catch (...)
  {
    if (!sonCarede)
    {
      sonCarede = true;
      try
      {
        LastResort(std::current_exception());
      }
      catch (...)
      {
        // The message could not be shown; the copy, if any, is written.
      }
    }
  }
  // Neither Qt's frames the exception left nor the event loop can be
  // trusted any more: the process ends here, without returning to them.
  std::_Exit(LastResortExitCode);
}

void ZelvorUygulamasi::LastResort(const std::exception_ptr& error)
{
  QString yol;
  QString hata;
  try
  {
    for (QWidget* w : QApplication::topLevelWidgets())
    {
      if (auto* pencere = qobject_cast<vkiMainWindow*>(w))
      {
        yol = pencere->WriteRecoveryCopy(&hata);
        break;
      }
    }
  }
  catch (...)
  {
    yol.clear();
    hata = ErrorReason(std::current_exception());
  }
  // Nothing may paint from the state the exception left behind the message.
  for (QWidget* w : QApplication::topLevelWidgets())
  {
    w->hide();
  }
  QString metin = QString::fromUtf8("Beklenmeyen bir hata oluştu!\n%1").arg(ErrorReason(error));
  if (!yol.isEmpty())
  {
    metin += QString::fromUtf8("\n\nAçık projenin bir kopyası kaydedildi:\n%1").arg(QDir::toNativeSeparators(yol));
  }
  else if (!hata.isEmpty())
  {
    metin += QString::fromUtf8("\n\nAçık projenin kopyası kaydedilemedi:\n%1").arg(hata);
  }
  metin += QString::fromUtf8("\n\nProgram kapanacak.");
  QMessageBox::critical(nullptr, QString::fromUtf8("Hata!"), metin, QMessageBox::Ok);
}
