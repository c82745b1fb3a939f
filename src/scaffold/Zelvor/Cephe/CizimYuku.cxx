#include "Zelvor/Cephe/CizimYuku.h"

#include "Eleman/CizimIsi.h"
#include "Eleman/vkiElemanKatiAdimlari.h"
#include "Eleman/vkiElemanTaban.h"
#include "Kayit/DegerSinirlari.h"
#include "Zelvor/Cephe/vkiZelvorCephe.h"
#include "Zelvor/Cephe/vkiZelvorCepheler.h"
#include "Zelvor/Cephe/vkiZelvorEgimliCephe.h"
#include "Zelvor/Elemanlar/vkiElemanZelvorMerdiven.h"
#include "Zelvor/Modul/ZelvorModulu.h"

#include "toolkit/Core/Vtk/vkfSpeedyPolyData.h"

#include <algorithm>
#include <unordered_map>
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

std::vector<vkiElemanTaban*> FacadeElements(const vkiZelvorCepheler& cepheler)
{
  std::vector<vkiElemanTaban*> elemanlar;
  for (vkiZelvorCephe* cephe : cepheler.GetFacades())
  {
    const QVector<vkiElemanTaban*>& ogeler = cephe->GetElements();
    elemanlar.insert(elemanlar.end(), ogeler.cbegin(), ogeler.cend());
  }
  return elemanlar;
}

double PartsWork(int parts)
{
  return parts * DegerSinirlari::IsParca;
}

double FacadesDrawnWork(const vkiZelvorCepheler& cepheler)
{
  using namespace DegerSinirlari;
  // Copies of one solid share its cells: counted once each.
  std::unordered_map<const vtkCellArray*, double> ucgenler;
  double is = 0;
  for (vkiElemanTaban* e : FacadeElements(cepheler))
  {
    if (!e)
    {
      continue;
    }
    vtkCellArray* hucreler = e->GetSolid()->GetCells();
    const auto [it, yeni] = ucgenler.emplace(hucreler, 0.0);
    if (yeni)
    {
      it->second = vkiElemanKatiAdimlari::TriangleCount(hucreler);
    }
    is += std::max(IsEleman, it->second * IsUcgen);
  }
  return is;
}

double ModuleDrawingWork(const vkiElemanlarZelvor::ZelvorModulu& modul)
{
  return DrawingWork(ModulElemanlari(modul));
}
