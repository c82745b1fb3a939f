// What the main view's element commands share: texts from UTF-8, handing a
// new element to its owner, and marking an element's owner as changed.
#ifndef AnaEkranKomutYardimi_h
#define AnaEkranKomutYardimi_h

#include "scaffold/Eleman/vkiElemanSahibi.h"
#include "scaffold/Zelvor/Cephe/vkiZelvorCephe.h"
#include "scaffold/Zelvor/Modul/ModulYardimcilari.h"

#include <QString>

namespace AnaEkranKomutYardimi
{
inline QString U(const char* s)
{
  return QString::fromUtf8(s);
}

/// Hands a new element to its owner; a facade counts its library use.
inline void SahibineVer(vkiElemanSahibi* sahip, vkiElemanTaban* e)
{
  sahip->AddElement(e);
  if (auto* cephe = dynamic_cast<vkiZelvorCephe*>(sahip))
  {
    cephe->CountSectionUse(e);
  }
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
