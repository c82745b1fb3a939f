/*
 * Turns elements of one module into codes made of a list's letter and the element's index in that
 * list, and turns codes back into elements. The constructor copies the five lists once and fills a
 * map from element to code. Code reads that map, and Find parses a code and indexes the copied
 * list, so both follow the lists as they stood at construction.
 */
#include "Zelvor/Dosya/ModulBaglantiKodu.h"

#include "Zelvor/Elemanlar/vkiElemanZelvorAnkraj.h"
#include "Zelvor/Elemanlar/vkiElemanZelvorFlans.h"
#include "Zelvor/Elemanlar/vkiElemanZelvorTemel.h"
#include "Zelvor/Modul/ZelvorModulu.h"

#include <cmath>

using vkiElemanlarZelvor::ZelvorModulu;

namespace
{
template <class Liste>
std::vector<vkiElemanTaban*> Bases(const Liste& liste)
{
  return std::vector<vkiElemanTaban*>(liste.begin(), liste.end());
}
}

ModulBaglantiKodu::ModulBaglantiKodu(const ZelvorModulu& m)
  : Turler{ { QStringLiteral("K"), Bases(m.GetFeet()) }, { QStringLiteral("A"), Bases(m.GetAnchors()) },
      { QStringLiteral("F"), Bases(m.GetConnectionFlanges()) },
      { QStringLiteral("FO"), Bases(m.GetOtherFlanges()) },
      { QStringLiteral("B"), Bases(m.GetMembers()) } }
{
  for (const Tur& tur : this->Turler)
  {
    // emplace leaves an existing entry alone, so an element found in two lists keeps the code of
    // the earlier kind; the third foot, at i = 2, gets K-2.
    for (size_t i = 0; i < tur.Elemanlar.size(); ++i)
    {
      // The index goes in as a number with the shortest form: plain digits.
      this->Kodlar.emplace(tur.Elemanlar[i],
        QStringLiteral("%1-%2").arg(tur.Ad).arg(static_cast<double>(i), 0, 'g', -1));
    }
  }
}

QString ModulBaglantiKodu::Code(const vkiElemanTaban* e) const
{
  const auto it = e ? this->Kodlar.find(e) : this->Kodlar.end();
  return it == this->Kodlar.end() ? None() : it->second;
}

bool ModulBaglantiKodu::Find(const QString& code, vkiElemanTaban*& e, bool anchorsAllowed) const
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
  // K-2.5, B--1 (index -1), and A-0 when anchors are refused all fail here; K-2 passes with index
  // 2.
  if (!sayi || index < 0 || index != std::floor(index) || (!anchorsAllowed && kind == "A"))
  {
    return false;
  }
  for (const Tur& tur : this->Turler)
  {
    if (kind == tur.Ad)
    {
      if (index >= static_cast<double>(tur.Elemanlar.size()))
      {
        return false;
      }
      e = tur.Elemanlar[static_cast<size_t>(index)];
      return true;
    }
  }
  return false;
}
