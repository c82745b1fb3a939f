#include "Zelvor/Modul/YerlesimKurallari.h"

#include <QCoreApplication>

QString YerlesimKuraliAdi(YerlesimKurali kural)
{
  switch (kural)
  {
    case YerlesimKurali::HerYerde:
      return QCoreApplication::translate("ZelvorModulu", "Her Yerde");
    case YerlesimKurali::SadeceBasta:
      return QCoreApplication::translate("ZelvorModulu", "Sadece Başta");
    case YerlesimKurali::SadeceSonda:
      return QCoreApplication::translate("ZelvorModulu", "Sadece Sonda");
    case YerlesimKurali::SadeceUstte:
      return QCoreApplication::translate("ZelvorModulu", "Sadece Üstte");
    case YerlesimKurali::SadeceAltta:
      return QCoreApplication::translate("ZelvorModulu", "Sadece Altta");
    case YerlesimKurali::Capraz1:
      return QCoreApplication::translate("ZelvorModulu", "1. Çapraz Eleman");
    case YerlesimKurali::Capraz2:
      return QCoreApplication::translate("ZelvorModulu", "2. Çapraz Eleman");
  }
  return QString();
}
