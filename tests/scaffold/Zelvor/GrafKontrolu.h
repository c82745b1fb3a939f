// Checks of a set of placed elements as one graph: every link stays inside
// the set and both sides of each link know of it, and no two elements run
// between the same two points.
#ifndef GrafKontrolu_h
#define GrafKontrolu_h

#include "Zelvor/Modul/ZelvorModulu.h"
#include "Eleman/vkiElemanTaban.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <unordered_set>

namespace GrafKontrolu
{
// Takes any container of element pointers that has begin, end and size. Building the set first
// lets each link below be checked against the placed elements by lookup.
template<class Liste>
void ExpectClosed(const Liste& elemanlar)
{
  const std::unordered_set<const vkiElemanTaban*> kume(elemanlar.begin(), elemanlar.end());
  // A set smaller than the list means some pointer appears twice. ASSERT returns from this
  // function at once, so no link is checked on a list with duplicates.
  ASSERT_EQ(kume.size(), static_cast<size_t>(elemanlar.size())) << "an element listed twice";
  for (const vkiElemanTaban* e : elemanlar)
  {
    // Each end element must be placed and must name e among its connected elements. A null end is
    // an open end and is skipped.
    for (const vkiElemanTaban* uc : { e->GetBaslangicUcElemani(), e->GetBitisUcElemani() })
    {
      if (!uc)
      {
        continue;
      }
      EXPECT_TRUE(kume.count(uc)) << e->GetClassName() << " rests on an element not placed";
      const auto& bagli = uc->GetBagliElemanlar();
      EXPECT_NE(std::find(bagli.begin(), bagli.end(), e), bagli.end())
        << e->GetClassName() << " rests on an element that does not list it";
    }
    // This is the reverse direction: each element that e lists must be placed and must rest on e
    // at its start or its end.
    for (const vkiElemanTaban* c : e->GetBagliElemanlar())
    {
      EXPECT_TRUE(kume.count(c)) << e->GetClassName() << " lists an element not placed";
      EXPECT_TRUE(c->GetBaslangicUcElemani() == e || c->GetBitisUcElemani() == e)
        << e->GetClassName() << " lists an element that does not rest on it";
    }
  }
}

template<class Liste>
void ExpectNoTwins(const Liste& elemanlar)
{
  // The module is made only to reach SameEnds and is deleted after both loops.
  const vkiElemanlarZelvor::ZelvorModulu* m = vkiElemanlarZelvor::ZelvorModulu::New();
  for (int i = 0; i < static_cast<int>(elemanlar.size()); ++i)
  {
    // Each unordered pair is compared once because j starts past i, so 4 elements take 6
    // comparisons.
    for (int j = i + 1; j < static_cast<int>(elemanlar.size()); ++j)
    {
      EXPECT_FALSE(m->SameEnds(elemanlar[i], elemanlar[j]))
        << "two " << elemanlar[i]->GetClassName() << " between the same points";
    }
  }
  delete m;
}

/// Elements per class name.
template<class Liste>
std::map<std::string, int> Counts(const Liste& elemanlar)
{
  std::map<std::string, int> sayilar;
  for (const vkiElemanTaban* e : elemanlar)
  {
    // The key is a std::string, so equal class names count together whatever pointer GetClassName
    // returns.
    ++sayilar[e->GetClassName()];
  }
  return sayilar;
}
}

#endif
