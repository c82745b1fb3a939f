#include "CubukModeli/RunAnalysis.h"

#include "CubukModeli/vkiCubukModelTaban.h"

#include "analysis/vkiCozum.h"
#include "analysis/vkiCubuk.h"

#include <map>
#include <memory>
#include <new>
#include <set>

std::vector<vkiCubuk*> SortCubuklarByNumara(std::vector<vkiCubuk*> cubuklar)
{
  // The positions still holding each number, so that every swap finds its
  // bar at once instead of searching the rest of the list.
  std::map<int, std::set<std::size_t>> konumlar;
  for (std::size_t k = 0; k < cubuklar.size(); ++k)
  {
    konumlar[cubuklar[k]->GetNumara()].insert(k);
  }
  // Positions before i are settled and no longer listed.
  for (std::size_t i = 0; i < cubuklar.size(); ++i)
  {
    std::set<std::size_t>& adaylar = konumlar[static_cast<int>(i) + 1];
    std::set<std::size_t>& burada = konumlar[cubuklar[i]->GetNumara()];
    if (adaylar.empty())
    {
      burada.erase(i);
      continue;
    }
    const std::size_t p = *adaylar.begin();
    adaylar.erase(adaylar.begin());
    if (p != i)
    {
      burada.erase(i);
      burada.insert(p);
      std::swap(cubuklar[i], cubuklar[p]);
    }
  }
  return cubuklar;
}

int RunAnalysis(vkiCubukModelTaban* model, vkiYukCesiti* yukCesitleri, QObject* progress, QStringList* log)
{
  if (!model || !yukCesitleri)
  {
    return -1;
  }
  try
  {
    const auto birak = [](vkiCozum* c) { c->Release(); };
    const std::unique_ptr<vkiCozum, decltype(birak)> cozum(vkiCozum::New(), birak);
    cozum->SetYukCesitleri(yukCesitleri);
    cozum->SetDugumler(model->GetDugumler());
    cozum->SetCubuklar(SortCubuklarByNumara(model->GetCubukHash().Values()));
    return cozum->Solve(progress, log);
  }
  catch (const std::bad_alloc&)
  {
    // Too large a model for the memory left: not solved (the solver
    // reports its own shortage; this covers the lists handed to it).
    return -1;
  }
}
