/**
 * @file    AralikGirdisi.h
 * @brief   A number typed into a window, held to its range of the table of
 *          bounds: how the text reads, whether it lies in the range, and
 *          the warning that names the range.
 *
 * Validators leave out-of-range text in a box (and a paste or a program's
 * text passes them), so OK checks the text itself.
 */
#ifndef AralikGirdisi_h
#define AralikGirdisi_h

#include "scaffold/Kayit/DegerSinirlari.h"

#include <QString>

class QWidget;

/// The text's number with the C-locale conversion: a text that is not a
/// number reads as 0, -0 as 0; "nan", "inf" and an overflow such as
/// "1e999" read as what they are, which no range holds.
double AlanDegeri(const QString& metin);

/// Whether the text's number lies within the range.
bool AralikIcinde(const QString& metin, DegerSinirlari::Aralik aralik);

/// "<alan> <en az> ile <en çok> arasında olmalıdır!"
QString AralikUyarisi(const QString& alan, DegerSinirlari::Aralik aralik);

/// Shows AralikUyarisi in a warning box (title "Uyari!", OK) over parent.
void AralikUyarisiGoster(QWidget* parent, const QString& alan, DegerSinirlari::Aralik aralik);

/// One input of a window: its name as its label shows it, its text and
/// its range.
struct AralikAlani
{
  QString Alan;
  QString Metin;
  DegerSinirlari::Aralik Sinir;
};

/// The warning for an input whose number its range does not hold: for a
/// count (Aralik::Tamsayi) whose number lies within the ends but has a
/// fraction, "<alan> tam sayı olmalıdır!"; else AralikUyarisi.
QString AlanUyarisi(const AralikAlani& alan);

/// The first of the inputs whose number lies outside its range; null when
/// all hold.
const AralikAlani* AraliktanTasan(const AralikAlani* alanlar, int sayi);

/// When an input lies outside its range, warns about the first one over
/// parent (AlanUyarisi) and returns false; true when all hold.
bool AraliklariDenetle(QWidget* parent, const AralikAlani* alanlar, int sayi);

#endif
