/*
 * Groups anchors into levels by rounded start height, orders each level farthest first from the
 * plan origin, and flags every second anchor in it. The map visits levels upwards, so the first
 * flagged position alternates between 0 and 1 from level to level.
 */
#include "Zelvor/Cephe/AnkrajSasirtma.h"

#include <algorithm>
#include <cmath>
#include <map>

std::vector<bool> SasirtmaliCikarilacaklar(const std::vector<AnkrajBaslangici>& ankrajlar)
{
  std::map<double, std::vector<size_t>> seviyeler; // ascending heights
  std::vector<double> uzaklik(ankrajlar.size());
  for (size_t i = 0; i < ankrajlar.size(); ++i)
  {
    seviyeler[std::round(ankrajlar[i].Z)].push_back(i);
    uzaklik[i] = std::hypot(ankrajlar[i].X, ankrajlar[i].Y);
  }
  std::vector<bool> cikar(ankrajlar.size(), false);
  size_t k = 0;
  for (auto& seviye : seviyeler)
  {
    std::vector<size_t>& sira = seviye.second;
    std::stable_sort(
      sira.begin(), sira.end(), [&uzaklik](size_t a, size_t b) { return uzaklik[a] > uzaklik[b]; });
    // E.g. two levels of three anchors: positions 0 and 2 go on the lower level, position 1 on the
    // upper.
    for (size_t p = k % 2; p < sira.size(); p += 2)
    {
      cikar[sira[p]] = true;
    }
    ++k;
  }
  return cikar;
}
