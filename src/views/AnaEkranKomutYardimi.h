// What the main view's element commands share: texts from UTF-8 and marking
// an element's owner as changed.
#ifndef AnaEkranKomutYardimi_h
#define AnaEkranKomutYardimi_h

#include "scaffold/Eleman/vkiElemanSahibi.h"
#include "scaffold/Zelvor/Modul/ModulYardimcilari.h"

#include <QString>

namespace AnaEkranKomutYardimi
{
inline QString U(const char* s)
{
  return QString::fromUtf8(s);
}

inline void SahibiDegisti(vkiElemanTaban* e)
{
  if (vkiElemanSahibi* s = GetElementModul(e))
  {
    s->Modified();
  }
}
}

#endif
