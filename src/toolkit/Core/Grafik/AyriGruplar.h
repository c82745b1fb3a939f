/**
 * @file    AyriGruplar.h
 * @brief   Items put into groups whose members stay apart, so that each
 *          group can go through one Boolean operation.
 */
#ifndef AyriGruplar_h
#define AyriGruplar_h

#include <algorithm>
#include <vector>

/// The items in groups in which no two clash (`clash(a, b)` true when a and
/// b may not share a group), in order of first appearance: each item joins
/// the first group it fits, or starts a new one.
template <class T, class Clash>
std::vector<std::vector<T>> GroupApart(const std::vector<T>& items, Clash clash)
{
  std::vector<std::vector<T>> groups;
  for (const T& item : items)
  {
    auto fits = [&](const std::vector<T>& g) {
      return std::none_of(g.begin(), g.end(), [&](const T& other) { return clash(item, other); });
    };
    auto group = std::find_if(groups.begin(), groups.end(), fits);
    if (group == groups.end())
    {
      groups.emplace_back();
      group = groups.end() - 1;
    }
    group->push_back(item);
  }
  return groups;
}

#endif
