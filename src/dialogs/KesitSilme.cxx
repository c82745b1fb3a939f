#include "KesitSilme.h"

#include "scaffold/Proje/KesitKaydi.h"
#include "scaffold/Proje/vkiZelvorProjesi.h"
#include "scaffold/Zelvor/Islem/vkfProcessHandler.h"
#include "scaffold/Zelvor/Modul/VarsayilanKatalog.h"

KesitSilmeEngeli KesitSilmeEngeliOf(const KesitKaydi& kayit)
{
  // An element held only by the undo history is out of its facade and
  // counts no use, but undo puts it back with the section.
  if (kayit.KullanimSayisi != 0 || vkiZelvorProjesi::Current()->GetIslemler()->HoldsSection(kayit.GetKesit()))
  {
    return KesitSilmeEngeli::Kullaniliyor;
  }
  // The anchor section is not counted; new anchors would take a deleted entry.
  return &kayit == gAnkrajKesiti ? KesitSilmeEngeli::AnkrajKesiti : KesitSilmeEngeli::Yok;
}
