// A benchmark's time over its yardstick's, measured pair by pair.
#ifndef OlcutOrani_h
#define OlcutOrani_h

#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

/// The pairs of one benchmark, each measured time beside its yardstick's
/// run back to back under the same load: the median of their ratios holds
/// whatever the machine's load does between pairs.
struct OlcutOrani
{
  double Olcut = 0; ///< the yardstick's times added up, in ms
  std::vector<double> Oranlar;

  void Cift(double olculen, double olcut)
  {
    this->Olcut += olcut;
    if (olcut > 0)
    {
      this->Oranlar.push_back(olculen / olcut);
    }
  }
  /// The median ratio as the counter named oran, the yardstick's mean in
  /// ms as olcutMs; nothing without a pair.
  void Yaz(benchmark::State& state, const std::string& oran, const std::string& olcutMs)
  {
    if (this->Oranlar.empty())
    {
      return;
    }
    std::sort(this->Oranlar.begin(), this->Oranlar.end());
    state.counters[oran] = this->Oranlar[this->Oranlar.size() / 2];
    state.counters[olcutMs] = this->Olcut / static_cast<double>(this->Oranlar.size());
  }
};

#endif
