// The foot-panel size questions of both views as one table: each of the
// three sizes reaches a file, which takes plate sizes up to 1,000,000 cm,
// while the question goes to 10,000,000; and a plate of no width lays no
// plate at all. A size of 2,000,000, or a width of 0, is refused with the
// range, naming the question, and the questions after it are not asked;
// at 1,000,000 the plates are laid.
#ifndef AyakPaneliOlculeri_h
#define AyakPaneliOlculeri_h

#include "ArdisikYanitlar.h"

#include <gtest/gtest.h>

#include <ostream>

struct PanelOlcusu
{
  const char* Ad;
  double Olculer[3]; // width, height, thickness as answered
  int Reddedilen;    // the question refused (0 width, 1 height, 2 thickness); -1 when all are taken
  const char* Uyari; // the warning of the refused question
};
inline void PrintTo(const PanelOlcusu& d, std::ostream* os)
{
  *os << d.Ad;
}

/// The answers of a command that asks the section, then the sizes: the
/// section's name, the sizes up to the refused one, and OK to the warning
/// that follows it, kept in uyari.
inline QList<Yanit> PanelYanitlari(const QString& kesit, const PanelOlcusu& d, Gorulen* uyari)
{
  QList<Yanit> yanitlar{ Metin(kesit) };
  for (int i = 0; i < 3; ++i)
  {
    yanitlar << Sayi(d.Olculer[i]);
    if (i == d.Reddedilen)
    {
      yanitlar << Tus(QMessageBox::Ok, uyari);
      break;
    }
  }
  return yanitlar;
}

/// Expects the range warning of the refused question.
inline void AralikUyarisiGoruldu(const PanelOlcusu& d, const Gorulen& uyari)
{
  EXPECT_EQ(uyari.Baslik, QString::fromUtf8("Uyari!"));
  EXPECT_EQ(uyari.Metin, QString::fromUtf8(d.Uyari));
}

inline const PanelOlcusu PanelOlculeri[] = {
  { "Width2000000", { 2000000, 5, 0.2 }, 0, "Ayak Paneli Genisliği (cm) 0.001 ile 1000000 arasında olmalıdır!" },
  { "Width0", { 0, 5, 0.2 }, 0, "Ayak Paneli Genisliği (cm) 0.001 ile 1000000 arasında olmalıdır!" },
  { "Height2000000", { 30, 2000000, 0.2 }, 1, "Ayak Paneli Yüksekliği (cm) 0 ile 1000000 arasında olmalıdır!" },
  { "Thickness2000000", { 30, 5, 2000000 }, 2,
    "Ayak Paneli Saç Et Kalınlığı (cm) 0 ile 1000000 arasında olmalıdır!" },
  { "HeightAndThicknessAtTheRangesEnd", { 30, 1000000, 1000000 }, -1, nullptr } };

#endif
