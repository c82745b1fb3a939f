/*
 * Turns a placement rule into its shown and stored text, translated in the ZelvorModulu context.
 */
#include "Zelvor/Modul/YerlesimKurallari.h"

#include <QCoreApplication>

QString YerlesimKuraliAdi(YerlesimKurali kural)
{
  // In the order of the enumeration.
  static const char* const adlar[] = {
    QT_TRANSLATE_NOOP("ZelvorModulu", "Her Yerde"),
    QT_TRANSLATE_NOOP("ZelvorModulu", "Sadece Başta"),
    QT_TRANSLATE_NOOP("ZelvorModulu", "Sadece Sonda"),
    QT_TRANSLATE_NOOP("ZelvorModulu", "Sadece Üstte"),
    QT_TRANSLATE_NOOP("ZelvorModulu", "Sadece Altta"),
    QT_TRANSLATE_NOOP("ZelvorModulu", "1. Çapraz Eleman"),
    QT_TRANSLATE_NOOP("ZelvorModulu", "2. Çapraz Eleman"),
  };
  // The enum value indexes the table, so the seven names must stay in enumeration order.
  // QT_TRANSLATE_NOOP only marks them for extraction, and the translation happens here with the
  // same context.
  return QCoreApplication::translate("ZelvorModulu", adlar[static_cast<int>(kural)]);
}
