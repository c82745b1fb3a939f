/*
 * Installs Qt's Turkish base translation into the application; a translator that fails to load is
 * deleted at once instead of being installed.
 */
#include "QtTurkcesi.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

bool InstallQtTurkish(QCoreApplication& app)
{
  auto* ceviri = new QTranslator(&app);
  if (!ceviri->load(QLocale(QLocale::Turkish, QLocale::Turkey), QStringLiteral("qtbase"), QStringLiteral("_"),
        QLibraryInfo::location(QLibraryInfo::TranslationsPath)))
  {
    delete ceviri;
    return false;
  }
  return QCoreApplication::installTranslator(ceviri);
}
