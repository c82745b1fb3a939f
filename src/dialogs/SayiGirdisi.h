/**
 * @file    SayiGirdisi.h
 * @brief   Number inputs of the dialogs: the decimal validator in the C
 *          locale, reading a typed text and showing a number; and the
 *          dialogs' compiled-in pictures.
 */
#ifndef SayiGirdisi_h
#define SayiGirdisi_h

#include <QString>

class QDoubleValidator;
class QObject;

/// A decimal validator from 0 to 100 with 10 decimals that reads the dot as
/// the decimal point whatever the user's locale and refuses a comma.
QDoubleValidator* NewDecimalValidator(QObject* parent);
/// A typed number read with the C-locale conversion; empty or not a number
/// reads as 0.
double ReadNumber(const QString& metin);
/// A number in the general format with six significant digits.
QString FormatNumber(double deger);

/// Makes the dialogs' pictures (":/Icons/SilindirKesit.jpg" ...) available;
/// a static library's resources are not linked in by themselves.
void InitDialogResources();

#endif
