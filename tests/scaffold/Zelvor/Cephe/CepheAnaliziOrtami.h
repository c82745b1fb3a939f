// Facades filled with a full bay for the analysis tests: the catalogue is
// filled afresh, the module template becomes the sample bay, and solves
// end without their pause.
#ifndef CepheAnaliziOrtami_h
#define CepheAnaliziOrtami_h

#include "analysis/vkiCozum.h"
#include "Eleman/vkiElemanTaban.h"
#include "Zelvor/Cephe/vkiZelvorCephe.h"
#include "Zelvor/Modul/KatalogFixture.h"
#include "Zelvor/Modul/OrnekModul.h"
#include "Zelvor/Modul/VarsayilanKatalog.h"

#include <array>
#include <memory>
#include <vector>

namespace CepheAnaliziOrtami
{
/// Every element's start and end point, in list order.
inline std::vector<std::array<double, 6>> Konumlar(vkiZelvorCephe& cephe)
{
  std::vector<std::array<double, 6>> k;
  for (vkiElemanTaban* e : cephe.GetElements())
  {
    std::array<double, 6> p;
    e->GetBaslangicNoktasi(p.data());
    e->GetBitisNoktasi(p.data() + 3);
    k.push_back(p);
  }
  return k;
}

/// Takes the posts (vertical tubes) off the facade: what is left stands on nothing.
inline void RemovePosts(vkiZelvorCephe& cephe)
{
  const QVector<vkiElemanTaban*> elemanlar = cephe.GetElements();
  for (vkiElemanTaban* e : elemanlar)
  {
    if (e->IsXSabit() && e->IsYSabit() && !e->IsZSabit())
    {
      delete e; // leaves the facade's list by itself
    }
  }
}

using CepheSahibi = std::unique_ptr<vkiZelvorCephe>;

/// A facade with the line and grid, filled with the sample bay.
inline CepheSahibi Doldur(vkiZelvorCephe* cephe, const double p1[2], const double p2[2], int rows, int columns,
  int anchorStep)
{
  cephe->SetLine(p1[0], p1[1], p2[0], p2[1]);
  cephe->SetRowCount(rows);
  cephe->SetColumnCount(columns);
  cephe->SetAnchorStep(anchorStep);
  cephe->PlaceModules();
  return CepheSahibi(cephe);
}
}

template <class Base>
class CepheAnaliziFixtureT : public Base
{
protected:
  void SetUp() override
  {
    Base::SetUp();
    vkiCozum::SetVarsayilanBeklemeSuresi(0);
    OrnekModul::Kur(gModul());
  }
  void TearDown() override
  {
    vkiCozum::SetVarsayilanBeklemeSuresi(2000);
    Base::TearDown();
  }
};

using CepheAnaliziFixture = CepheAnaliziFixtureT<KatalogFixture>;
template <class Param>
using CepheAnaliziParamFixture = CepheAnaliziFixtureT<KatalogParamFixture<Param>>;

#endif
