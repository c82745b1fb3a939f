// A plan outline for tests and benchmarks: the segments between
// consecutive points, added to a facade collection; one empty facade.
#ifndef PlanHatti_h
#define PlanHatti_h

#include "scaffold/Proje/vkiGenelNesneler.h"
#include "scaffold/Zelvor/Cephe/vkiZelvorCephe.h"
#include "scaffold/Zelvor/Cephe/vkiZelvorCepheler.h"

#include <array>
#include <cstddef>
#include <vector>

/// Adds a segment from each point to the next (a closed outline repeats
/// its first point at the end).
inline void PlanHattiEkle(vkiZelvorCepheler* c, const std::vector<std::array<double, 2>>& noktalar)
{
  for (std::size_t i = 0; i + 1 < noktalar.size(); ++i)
  {
    c->AddOutlineSegment(noktalar[i][0], noktalar[i][1], noktalar[i + 1][0], noktalar[i + 1][1], 0);
  }
}

/// The project's facades cleared, then one empty facade along a straight
/// outline of 1 km; returns it.
inline vkiZelvorCephe* BosCephe()
{
  vkiZelvorCepheler* cepheler = gCepheler();
  cepheler->Clear();
  cepheler->AddOutlineSegment(0, 0, 0, 100000, 0);
  cepheler->GenerateFacades();
  return cepheler->GetFacades().front();
}

/// The project's facades cleared, then a building whose top wall (1000 cm)
/// bends 300 cm out; returns its sloped facade (no parts laid yet).
inline vkiZelvorCephe* EgriDuvar()
{
  vkiZelvorCepheler* cepheler = gCepheler();
  cepheler->Clear();
  cepheler->AddOutlineSegment(0, 1, 0, 301, 0);
  cepheler->AddOutlineSegment(0, 301, 1000, 301, 300);
  cepheler->AddOutlineSegment(1000, 301, 1000, 1, 0);
  cepheler->SetOrigin(500, 500);
  cepheler->GenerateFacades();
  return cepheler->GetFacades().value(1);
}

#endif
