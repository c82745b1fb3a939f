/**
 * @class   vkiCubukHash
 * @brief   The bars of a bar model, each filed under the element it stands for.
 *
 * One element may have many bars. The bars of one element are listed with
 * the most recently filed first. Iterating the whole collection visits the
 * elements in the order in which each was first filed and, per element,
 * its bars as listed; the order is the same in every run.
 *
 * The collection does not own the bars; the bar model and, after it, the
 * facade that copied the collection do.
 */
#ifndef vkiCubukHash_h
#define vkiCubukHash_h

#include <cstddef>
#include <unordered_map>
#include <utility>
#include <vector>

class vkiCubuk;
class vkiElemanTaban;

class vkiCubukHash
{
public:
  /// Files the bar under the element; it becomes the element's first listed bar.
  void Insert(vkiElemanTaban* eleman, vkiCubuk* cubuk);
  /// The element's bars, most recently filed first; empty for an unknown element.
  const std::vector<vkiCubuk*>& Values(const vkiElemanTaban* eleman) const;
  /// Every bar in iteration order.
  std::vector<vkiCubuk*> Values() const;
  /// Whether the element has at least one bar.
  bool Contains(const vkiElemanTaban* eleman) const;
  /// The elements in iteration order (each once).
  std::vector<vkiElemanTaban*> Keys() const;
  /// Number of bars.
  std::size_t Size() const { return this->Sayi; }
  bool IsEmpty() const { return this->Sayi == 0; }
  void Clear();

  /// Calls f(element, bar) for every bar in iteration order.
  template <class F>
  void ForEach(F f) const
  {
    for (const auto& grup : this->Gruplar)
    {
      for (vkiCubuk* cubuk : grup.second)
      {
        f(grup.first, cubuk);
      }
    }
  }

private:
  // Per element its bars as listed (most recent first).
  std::vector<std::pair<vkiElemanTaban*, std::vector<vkiCubuk*>>> Gruplar;
  std::unordered_map<const vkiElemanTaban*, std::size_t> Sira;
  std::size_t Sayi = 0;
};

#endif
