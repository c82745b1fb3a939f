/**
 * @file    GosterilenDegerler.h
 * @brief   Values a window shows from the document and reads back: a field,
 *          a colour button or a number prompt gives back the exact value it
 *          was filled with while it shows what it was filled with.
 *
 * A window shows fewer digits than the document keeps: a field six
 * significant digits, a prompt its decimals, a colour button whole 0 to 255
 * components. Reading back what is shown would write 46.1235 over
 * 46.1234567, or 94/255 over 0.37, whenever OK is pressed, edited or not,
 * and would mark the project for a change nobody made. So the window keeps
 * the exact value beside what it showed, and what it still shows reads as
 * that value: also a text typed and then put back as it was. Whatever the
 * user typed instead is read as typed, and goes through the table of
 * bounds as before.
 */
#ifndef GosterilenDegerler_h
#define GosterilenDegerler_h

#include <QColor>
#include <QMetaType>
#include <QString>

#include <array>

class QLineEdit;
class QWidget;

/// A number a field shows: the exact value and the text shown for it.
struct GosterilenSayi
{
  double Deger = 0.0;
  QString Metin;
};
Q_DECLARE_METATYPE(GosterilenSayi)

/// The number as a field shows it: six significant digits.
GosterilenSayi SayiGosterimi(double deger);

/// The text a field's number is read from: while the field shows the text
/// it was filled with, the exact value written in full (it reads back as
/// the very same double); otherwise the field's text as it stands.
QString OkunacakMetin(const GosterilenSayi& gosterilen, const QString& alandaki);

/// Shows the number in the field (SayiGosterimi, or the text given) and
/// makes the field remember it. The field remembers it before its text
/// changes, so a handler of the change already reads the new value.
void SayiGoster(QLineEdit* alan, double deger);
void SayiGoster(QLineEdit* alan, double deger, const QString& metin);

/// Empties the field and forgets what SayiGoster filled it with.
void AlaniTemizle(QLineEdit* alan);

/// The field's text to read its number from (OkunacakMetin); a field that
/// SayiGoster never filled gives its text as it stands.
QString AlanMetni(const QLineEdit* alan);

/// Whether the field shows other than what SayiGoster filled it with; a
/// field it never filled counts as edited.
bool AlanDegisti(const QLineEdit* alan);

/// A colour a button shows: the exact components (0 to 1) and the colour
/// of whole 0 to 255 components shown for them.
struct GosterilenRenk
{
  std::array<double, 3> Rgb{};
  QColor Renk;
};

/// The colour as a button shows it: each component times 255, rounded.
GosterilenRenk RenkGosterimi(const std::array<double, 3>& rgb);

/// The components to write for the colour the button holds: the exact ones
/// while it holds the colour shown, else the chosen colour's, each / 255.
std::array<double, 3> OkunacakRenk(const GosterilenRenk& gosterilen, const QColor& secilen);

/// The number a prompt gives: the value it was opened with when the answer
/// is what the box showed for it (gosterilen), else the answer.
double SorulanSayi(double deger, double gosterilen, double yanit);

/// QInputDialog::getDouble that keeps a value the user left: the box shows
/// the value with `ondalik` decimals, and OK on what it showed gives the
/// value itself (SorulanSayi), when it lies within enAz to enCok. A value
/// outside shows as the nearest end, and that end is what OK gives.
double SayiSor(QWidget* parent, const QString& baslik, const QString& etiket, double deger, double enAz,
  double enCok, int ondalik, bool* tamam);

#endif
