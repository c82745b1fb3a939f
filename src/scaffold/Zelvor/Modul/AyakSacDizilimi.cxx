#include "Zelvor/Modul/AyakSacDizilimi.h"

#include <cmath>

std::vector<double> AyakSacBaslangiclari(double boy, double genislik, int mod)
{
  std::vector<double> baslangiclar;
  // A width of 0 (or less) would lay infinitely many plates; NaN or an
  // infinite length none that make sense.
  if (!(genislik > 0.0) || !std::isfinite(boy) || !std::isfinite(genislik))
  {
    return baslangiclar;
  }
  const double oran = boy / genislik;
  // Beyond an int's range the count itself cannot be represented.
  if (!(oran >= 1.0) || oran >= 2147483647.0)
  {
    return baslangiclar;
  }
  const int n = static_cast<int>(std::trunc(oran));
  const double artan = (oran - n) * genislik;
  double bosluk = 0.0;
  if (mod == 0)
  {
    bosluk = artan / (n + 1);
  }
  else if (n > 1)
  {
    bosluk = artan / (n - 1);
  }
  baslangiclar.reserve(static_cast<size_t>(n));
  for (int k = 0; k < n; ++k)
  {
    baslangiclar.push_back(mod == 0 ? (k + 1) * bosluk + k * genislik : k * (bosluk + genislik));
  }
  return baslangiclar;
}
