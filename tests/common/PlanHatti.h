// A plan outline for tests and benchmarks: the segments between
// consecutive points, added to a facade collection.
#ifndef PlanHatti_h
#define PlanHatti_h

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

#endif
