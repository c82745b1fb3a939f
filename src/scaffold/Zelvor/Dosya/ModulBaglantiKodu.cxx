#include "Zelvor/Dosya/ModulBaglantiKodu.h"

#include "Zelvor/Elemanlar/vkiElemanZelvorAnkraj.h"
#include "Zelvor/Elemanlar/vkiElemanZelvorFlans.h"
#include "Zelvor/Elemanlar/vkiElemanZelvorTemel.h"
#include "Zelvor/Modul/ZelvorModulu.h"

#include <algorithm>
#include <cmath>
#include <vector>

using vkiElemanlarZelvor::ZelvorModulu;

namespace
{
// The module's lists by kind, in the order a writer tests them.
struct Tur
{
  const char* Ad;
  std::vector<vkiElemanTaban*> Elemanlar;
};

template <class Liste>
std::vector<vkiElemanTaban*> Bases(const Liste& liste)
{
  return std::vector<vkiElemanTaban*>(liste.begin(), liste.end());
}

std::vector<Tur> Turler(const ZelvorModulu& m)
{
  return { { "K", Bases(m.GetFeet()) }, { "A", Bases(m.GetAnchors()) },
    { "F", Bases(m.GetConnectionFlanges()) }, { "FO", Bases(m.GetOtherFlanges()) },
    { "B", Bases(m.GetMembers()) } };
}
}

QString ModulBaglantiKodu::Code(const ZelvorModulu& m, const vkiElemanTaban* e)
{
  if (!e)
  {
    return None();
  }
  for (const Tur& tur : Turler(m))
  {
    const auto it = std::find(tur.Elemanlar.begin(), tur.Elemanlar.end(), e);
    if (it != tur.Elemanlar.end())
    {
      // The index goes in as a number with the shortest form: plain digits.
      const double index = static_cast<double>(it - tur.Elemanlar.begin());
      return QStringLiteral("%1-%2").arg(QLatin1String(tur.Ad)).arg(index, 0, 'g', -1);
    }
  }
  return None();
}

bool ModulBaglantiKodu::Find(
  const ZelvorModulu& m, const QString& code, vkiElemanTaban*& e, bool anchorsAllowed)
{
  e = nullptr;
  if (code == None())
  {
    return true;
  }
  const int dash = code.indexOf(QLatin1Char('-'));
  if (dash <= 0)
  {
    return false;
  }
  const QString kind = code.left(dash);
  bool sayi = false;
  const double index = code.mid(dash + 1).toDouble(&sayi);
  if (!sayi || index < 0 || index != std::floor(index))
  {
    return false;
  }
  for (const Tur& tur : Turler(m))
  {
    if (kind == QLatin1String(tur.Ad))
    {
      if ((!anchorsAllowed && kind == QLatin1String("A")) ||
        index >= static_cast<double>(tur.Elemanlar.size()))
      {
        return false;
      }
      e = tur.Elemanlar[static_cast<size_t>(index)];
      return true;
    }
  }
  return false;
}
