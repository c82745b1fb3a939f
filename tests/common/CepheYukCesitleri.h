// The load cases of a facade's analysis without loaded storeys: "OzYuk"
// (id 0), "Hareket" (1), "RuzgarX" (2), "RuzgarY" (3). A new list holds
// the nine standard names, so it is emptied first.
#ifndef CepheYukCesitleri_h
#define CepheYukCesitleri_h

#include "analysis/vkiYukCesiti.h"

/// A new list with one reference, which the caller owns.
inline vkiYukCesiti* NewCepheYukCesitleri()
{
  vkiYukCesiti* liste = vkiYukCesiti::New();
  liste->Clear();
  for (const char* ad : { "OzYuk", "Hareket", "RuzgarX", "RuzgarY" })
  {
    liste->Add(ad);
  }
  return liste;
}

#endif
