/*
 * Keeps a field, a colour button or a number prompt tied to the exact value it was filled with, so
 * reading back an unedited widget gives that value rather than its rounded display. A field stores
 * a GosterilenSayi in a dynamic property, which SayiGoster sets, AlaniTemizle clears, and
 * AlanMetni and AlanDegisti read. Colours and prompts instead pair the exact value with what was
 * shown, and compare the user's answer against the shown form.
 */
#include "GosterilenDegerler.h"

#include <QInputDialog>
#include <QLineEdit>
#include <QLocale>
#include <QVariant>

#include <cmath>

namespace
{
// The property of a QLineEdit that holds what SayiGoster filled it with.
constexpr char Bellek[] = "zkGosterilenSayi";

// Copies the remembered value into the caller's yer and returns a pointer to it, so the caller
// owns the storage. Returns null when the property does not hold a GosterilenSayi.
const GosterilenSayi* Hatirlanan(const QLineEdit* alan, GosterilenSayi& yer)
{
  const QVariant v = alan->property(Bellek);
  if (!v.canConvert<GosterilenSayi>())
  {
    return nullptr;
  }
  yer = v.value<GosterilenSayi>();
  return &yer;
}
}

GosterilenSayi SayiGosterimi(double deger)
{
  return { deger, QString::number(deger, 'g', 6) };
}

QString OkunacakMetin(const GosterilenSayi& gosterilen, const QString& alandaki)
{
  // Example: filled with 46.1234567 and shown as "46.1235". If the field still reads "46.1235",
  // the result is "46.1234567". If it reads "46.2", the result is "46.2".
  if (alandaki != gosterilen.Metin)
  {
    return alandaki;
  }
  // The shortest text that reads back as the same double.
  return QString::number(gosterilen.Deger, 'g', QLocale::FloatingPointShortest);
}

void SayiGoster(QLineEdit* alan, double deger)
{
  SayiGoster(alan, deger, SayiGosterimi(deger).Metin);
}

void SayiGoster(QLineEdit* alan, double deger, const QString& metin)
{
  alan->setProperty(Bellek, QVariant::fromValue(GosterilenSayi{ deger, metin }));
  alan->setText(metin);
}

void AlaniTemizle(QLineEdit* alan)
{
  alan->setProperty(Bellek, QVariant());
  alan->clear();
}

QString AlanMetni(const QLineEdit* alan)
{
  GosterilenSayi yer;
  const GosterilenSayi* g = Hatirlanan(alan, yer);
  return g ? OkunacakMetin(*g, alan->text()) : alan->text();
}

bool AlanDegisti(const QLineEdit* alan)
{
  GosterilenSayi yer;
  const GosterilenSayi* g = Hatirlanan(alan, yer);
  // A field with nothing remembered counts as changed, so its text is always read as typed.
  return !g || alan->text() != g->Metin;
}

GosterilenRenk RenkGosterimi(const std::array<double, 3>& rgb)
{
  // Example: 0.37 gives 94.35, which rounds to 94.
  const auto bilesen = [](double v) { return static_cast<int>(std::lround(v * 255.0)); };
  return { rgb, QColor(bilesen(rgb[0]), bilesen(rgb[1]), bilesen(rgb[2])) };
}

std::array<double, 3> OkunacakRenk(const GosterilenRenk& gosterilen, const QColor& secilen)
{
  if (secilen == gosterilen.Renk)
  {
    return gosterilen.Rgb;
  }
  // Example: 94 gives 94 / 255 ≈ 0.3686, not the exact 0.37 that an untouched button keeps.
  return { secilen.red() / 255.0, secilen.green() / 255.0, secilen.blue() / 255.0 };
}

double SorulanSayi(double deger, double gosterilen, double yanit)
{
  return yanit == gosterilen ? deger : yanit;
}

double SayiSor(QWidget* parent, const QString& baslik, const QString& etiket, double deger, double enAz,
  double enCok, int ondalik, bool* tamam)
{
  // The steps of QInputDialog::getDouble, with the box's value read before
  // the user sees it.
  QInputDialog soru(parent);
  soru.setWindowTitle(baslik);
  soru.setLabelText(etiket);
  soru.setInputMode(QInputDialog::DoubleInput);
  soru.setDoubleDecimals(ondalik);
  soru.setDoubleRange(enAz, enCok);
  soru.setDoubleValue(deger);
  // Read before exec, after the range and decimals apply: the value the untouched box will hand
  // back.
  const double gosterilen = soru.doubleValue();
  const bool kabul = soru.exec() == QDialog::Accepted;
  if (tamam)
  {
    *tamam = kabul;
  }
  if (!kabul)
  {
    return deger;
  }
  // Example: deger 46.1234567 with two decimals shows 46.12, and an untouched OK returns
  // 46.1234567. A deger above enCok shows and returns enCok, because the clamped value stands in
  // for deger.
  const bool icinde = deger >= enAz && deger <= enCok;
  return SorulanSayi(icinde ? deger : gosterilen, gosterilen, soru.doubleValue());
}
