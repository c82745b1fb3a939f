/*
 * Number helpers and resources for the dialogs; reading and formatting go through QString's
 * C-locale conversions, matching the validator's dot.
 */
#include "SayiGirdisi.h"

#include <QDoubleValidator>
#include <QLocale>

QDoubleValidator* NewDecimalValidator(QObject* parent)
{
  auto* v = new QDoubleValidator(0.0, 100.0, 10, parent);
  QLocale c = QLocale::c();
  c.setNumberOptions(QLocale::RejectGroupSeparator | QLocale::OmitGroupSeparator);
  v->setLocale(c);
  return v;
}

double ReadNumber(const QString& metin)
{
  return metin.toDouble();
}

QString FormatNumber(double deger)
{
  // For example 12.3456789 shows as 12.3457.
  return QString::number(deger, 'g', 6);
}

void InitDialogResources()
{
  Q_INIT_RESOURCE(kesitler);
}
