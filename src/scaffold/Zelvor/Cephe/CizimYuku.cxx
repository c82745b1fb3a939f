#include "Zelvor/Cephe/CizimYuku.h"

#include "Eleman/CizimIsi.h"
#include "Kayit/DegerSinirlari.h"
#include "Zelvor/Cephe/vkiZelvorCephe.h"
#include "Zelvor/Cephe/vkiZelvorCepheler.h"
#include "Zelvor/Cephe/vkiZelvorEgimliCephe.h"
#include "Zelvor/Elemanlar/vkiElemanZelvorMerdiven.h"
#include "Zelvor/Modul/ZelvorModulu.h"

#include <vector>

namespace
{
std::vector<vkiElemanTaban*> ModulElemanlari(const vkiElemanlarZelvor::ZelvorModulu& modul)
{
  std::vector<vkiElemanTaban*> elemanlar = modul.AllElements();
  elemanlar.push_back(modul.GetStairs());
  return elemanlar;
}
}

double FacadesDrawingWork(const vkiZelvorCepheler& cepheler, const vkiZelvorCephe* haric)
{
  std::vector<vkiElemanTaban*> elemanlar;
  int parcalar = 0;
  for (vkiZelvorCephe* cephe : cepheler.GetFacades())
  {
    if (cephe != haric)
    {
      const QVector<vkiElemanTaban*>& ogeler = cephe->GetElements();
      elemanlar.insert(elemanlar.end(), ogeler.cbegin(), ogeler.cend());
      const auto* egimli = dynamic_cast<const vkiZelvorEgimliCephe*>(cephe);
      parcalar += egimli ? egimli->GetParts().size() : 0;
    }
  }
  return DrawingWork(elemanlar) + PartsWork(parcalar);
}

double PartsWork(int parts)
{
  return parts * DegerSinirlari::IsParca;
}

double FacadesDrawnWork(const vkiZelvorCepheler& cepheler)
{
  double is = 0;
  for (vkiZelvorCephe* cephe : cepheler.GetFacades())
  {
    for (const vkiElemanTaban* e : cephe->GetElements())
    {
      is += e ? e->GetCizimIsi().Cizim : 0.0;
    }
  }
  return is;
}

double ModuleDrawingWork(const vkiElemanlarZelvor::ZelvorModulu& modul)
{
  return DrawingWork(ModulElemanlari(modul));
}
