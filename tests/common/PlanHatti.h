// A plan outline for tests and benchmarks: the segments between
// consecutive points, added to a facade collection; one empty facade.
#ifndef PlanHatti_h
#define PlanHatti_h

#include "scaffold/Proje/vkiGenelNesneler.h"
#include "scaffold/Zelvor/Cephe/vkiZelvorCephe.h"
#include "scaffold/Zelvor/Cephe/vkiZelvorCepheler.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <numeric>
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

/// The project's facades cleared, then a building whose east wall (400 cm)
/// bends 150 cm out, on a plan of origin (1234, -567), which no layout
/// gives (only a file holds one); the sloped facade laid in one part and
/// the first facade in 2 columns, each a row of the module high above a
/// base height of its own (35 and 55 cm). Returns the sloped facade.
inline vkiZelvorCephe* BaskaOrijinliEgriPlan()
{
  vkiZelvorCepheler* plan = gCepheler();
  plan->Clear();
  plan->AddOutlineSegment(0, 0, 0, 400, 0);
  plan->AddOutlineSegment(0, 400, 700, 400, 0);
  plan->AddOutlineSegment(700, 400, 700, 0, 150);
  plan->SetOrigin(1234, -567);
  plan->SetBuildingHeight(400);
  plan->GenerateFacades();
  vkiZelvorCephe* egimli = plan->GetFacades().value(2);
  for (vkiZelvorCephe* c : { egimli, plan->GetFacades().front() })
  {
    c->SetRowCount(1);
    c->SetColumnCount(c == egimli ? 1 : 2);
    c->SetBaseHeight(c == egimli ? 35 : 55);
    c->PlaceModules();
  }
  return egimli;
}

/// n segments, each joining a point of a circle of 1 km (whole
/// centimetres) to the point nearly opposite, round the circle back to the
/// first: every segment crosses most others. For a count divisible by four
/// the points lie in mirrored pairs, at equal distances everywhere, and the
/// chain's walk along the segments orders long runs of the rest again at
/// nearly every point: 5.5 million steps for 1,000 segments, 103 million
/// for 4,000.
inline std::vector<CepheSegmenti> KesisenPlan(int n)
{
  int adim = n / 2 - 1;
  while (adim > 1 && std::gcd(n, adim) != 1)
  {
    --adim;
  }
  const auto nokta = [n](long long k) {
    const double aci = 2.0 * 3.14159265358979323846 * static_cast<double>(k % n) / n;
    return std::array<double, 2>{ std::round(100000 * std::cos(aci)), std::round(100000 * std::sin(aci)) };
  };
  std::vector<CepheSegmenti> plan;
  for (int i = 0; i < n; ++i)
  {
    const std::array<double, 2> a = nokta(static_cast<long long>(i) * adim);
    const std::array<double, 2> b = nokta(static_cast<long long>(i + 1) * adim);
    plan.push_back({ a[0], a[1], b[0], b[1], 0 });
  }
  return plan;
}

#endif
