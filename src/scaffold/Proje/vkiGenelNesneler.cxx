#include "Proje/vkiGenelNesneler.h"

#include "Proje/KesitKaydi.h"
#include "analysis/vkiMalzeme.h"
#include "Zelvor/Cephe/vkiZelvorCepheler.h"

QVector<KesitKaydi*> gKesitler;
QVector<vkiMalzeme*> gMalzemeler;
ProjeDegerleri gProjeDegerleri;

void ResetGenelNesneler()
{
  gCepheler()->Clear(); // its elements count uses of library entries
  const QVector<KesitKaydi*> kayitlar = gKesitler;
  gKesitler.clear(); // unlisted first, so the entries may go
  qDeleteAll(kayitlar);
  for (vkiMalzeme* malzeme : gMalzemeler)
  {
    malzeme->UnRegister();
  }
  gMalzemeler.clear();
  gProjeDegerleri = ProjeDegerleri();
}
