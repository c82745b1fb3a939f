/*
 * Binds the program-wide names to fields of the current document; the object is never replaced, so
 * exchanged content shows through them.
 */
#include "Proje/vkiGenelNesneler.h"

QVector<KesitKaydi*>& gKesitler = vkiZelvorProjesi::Current()->Kesitler;
QVector<vkiMalzeme*>& gMalzemeler = vkiZelvorProjesi::Current()->Malzemeler;
ProjeDegerleri& gProjeDegerleri = vkiZelvorProjesi::Current()->Degerler;
vkiYukCesitiIsaretcisi& gYukCesitleri = vkiZelvorProjesi::Current()->YukCesitleri;
QVector<KombinKaydi*>& gKombinler = vkiZelvorProjesi::Current()->Kombinler;

void ResetGenelNesneler()
{
  // Exchanges in empty content; the references above stay bound.
  vkiZelvorProjesi::Current()->Reset();
}
