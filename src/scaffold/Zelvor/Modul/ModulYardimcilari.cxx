/*
 * Maps element class names to their factories through one table. Owner get and set act only on
 * elements whose reported class name is one of the seven listed, and creation by name makes a new
 * element of that class with its owner set. SameTo compares two numbers to n truncated decimals.
 */
#include "Zelvor/Modul/ModulYardimcilari.h"

#include "Zelvor/Elemanlar/vkiElemanZelvorAnkraj.h"
#include "Zelvor/Elemanlar/vkiElemanZelvorBoru.h"
#include "Zelvor/Elemanlar/vkiElemanZelvorFlans.h"
#include "Zelvor/Elemanlar/vkiElemanZelvorKutu.h"
#include "Zelvor/Elemanlar/vkiElemanZelvorMerdiven.h"
#include "Zelvor/Elemanlar/vkiElemanZelvorSac.h"
#include "Zelvor/Elemanlar/vkiElemanZelvorTemel.h"

#include <QString>

#include <cmath>
#include <cstring>

namespace
{
// Pairs a class's static name function with a factory for it; the name function is called again on
// each lookup.
struct Sinif
{
  const char* (*Adi)();
  vkiElemanTaban* (*Yeni)();
};

template<class T>
vkiElemanTaban* Yeni()
{
  return T::New();
}

// In the order the names are tested.
const Sinif Siniflar[] = {
  { vkiElemanZelvorAnkraj::StaticClassName, Yeni<vkiElemanZelvorAnkraj> },
  { vkiElemanZelvorBoru::StaticClassName, Yeni<vkiElemanZelvorBoru> },
  { vkiElemanZelvorFlans::StaticClassName, Yeni<vkiElemanZelvorFlans> },
  { vkiElemanZelvorKutu::StaticClassName, Yeni<vkiElemanZelvorKutu> },
  { vkiElemanZelvorSac::StaticClassName, Yeni<vkiElemanZelvorSac> },
  { vkiElemanZelvorTemel::StaticClassName, Yeni<vkiElemanZelvorTemel> },
  { vkiElemanZelvorMerdiven::StaticClassName, Yeni<vkiElemanZelvorMerdiven> },
};

// Linear search with an exact, case-sensitive strcmp; the first match wins, and an unknown name
// gives null.
const Sinif* Bul(const char* ad)
{
  for (const Sinif& s : Siniflar)
  {
    if (std::strcmp(s.Adi(), ad) == 0)
    {
      return &s;
    }
  }
  return nullptr;
}
}

void SetElementModul(vkiElemanTaban* eleman, vkiElemanSahibi* sahip)
{
  if (eleman && Bul(eleman->GetClassName()))
  {
    eleman->SetModul(sahip);
  }
}

vkiElemanSahibi* GetElementModul(vkiElemanTaban* eleman)
{
  return eleman && Bul(eleman->GetClassName()) ? eleman->GetModul() : nullptr;
}

vkiElemanTaban* CreateElementByClassName(const QString& sinif, vkiElemanSahibi* sahip)
{
  // toLatin1 turns characters outside Latin-1 into '?', so such a name matches no entry and yields
  // null.
  const Sinif* s = Bul(sinif.toLatin1().constData());
  if (!s)
  {
    return nullptr;
  }
  vkiElemanTaban* eleman = s->Yeni();
  eleman->SetModul(sahip);
  return eleman;
}

bool SameTo(double a, double b, int n)
{
  // With n = 2 the scale is 100: 1.239 and 1.231 both become 123 and agree. -0.001 and 0.001 both
  // truncate to 0, so they agree too.
  const double olcek = std::trunc(std::pow(10.0, n));
  return std::trunc(a * olcek) == std::trunc(b * olcek);
}
