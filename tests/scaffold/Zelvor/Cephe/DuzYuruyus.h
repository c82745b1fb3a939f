// The chain's walk along the segments in its plain form, step by step, as
// a reference for the tests and the yardstick of the ordering benchmark;
// and the plan that makes the plain form cubic.
#ifndef DuzYuruyus_h
#define DuzYuruyus_h

#include "Zelvor/Cephe/CepheZinciri.h"

#include <algorithm>
#include <vector>

namespace DuzYuruyus
{
// Steps 3 to 5 of making the chain: the nearest ordering of the segment
// ends, duplicates removed, then for every point the first later point
// joined to it by a segment is swapped in after it and the nearest ordering
// runs again from there. Cubic, for small outlines only.
inline std::vector<PlanNoktasi> PlainWalk(const std::vector<CepheSegmenti>& segmentler)
{
  std::vector<PlanNoktasi> p;
  for (const CepheSegmenti& s : segmentler)
  {
    p.push_back({ s.X1, s.Y1 });
    p.push_back({ s.X2, s.Y2 });
  }
  CepheZinciri::ChainByNearest(p, 0);
  p.erase(std::unique(p.begin(), p.end()), p.end());
  auto joined = [&](const PlanNoktasi& a, const PlanNoktasi& b)
  {
    for (const CepheSegmenti& s : segmentler)
    {
      if ((s.X1 == a[0] && s.Y1 == a[1] && s.X2 == b[0] && s.Y2 == b[1]) ||
        (s.X1 == b[0] && s.Y1 == b[1] && s.X2 == a[0] && s.Y2 == a[1]))
      {
        return true;
      }
    }
    return false;
  };
  for (size_t i = 0; i + 1 < p.size(); ++i)
  {
    for (size_t j = i + 1; j < p.size(); ++j)
    {
      if (joined(p[i], p[j]))
      {
        std::swap(p[i + 1], p[j]);
        CepheZinciri::ChainByNearest(p, static_cast<int>(i + 1));
        break;
      }
    }
  }
  return p;
}

// n points 10 cm apart on a line, joined in the order 0, n-1, 1, n-2, ...
// and back to 0: each point's walk partner lies at the far end of the rest,
// so every step of the plain walk swaps and orders the whole rest again.
inline std::vector<CepheSegmenti> Zikzak(int n)
{
  std::vector<int> sira;
  for (int k = 0; k < n / 2; ++k)
  {
    sira.push_back(k);
    sira.push_back(n - 1 - k);
  }
  std::vector<CepheSegmenti> plan;
  const int m = static_cast<int>(sira.size());
  for (int k = 0; k < m; ++k)
  {
    plan.push_back({ sira[k] * 10.0, 0.0, sira[(k + 1) % m] * 10.0, 0.0, 0.0 });
  }
  return plan;
}
}

#endif
