// Table cases of a text read as a value, and their readable names: the
// case's `name` as the test name (every character GoogleTest refuses
// replaced by '_') and as the printed parameter.
#ifndef DurumAdi_h
#define DurumAdi_h

#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>

/// A text typed or read, and the value it must give.
template <class T>
struct MetinDurumu
{
  const char* name;
  const char* text;
  T expected;
};

template <class T>
void PrintTo(const MetinDurumu<T>& c, std::ostream* os)
{
  *os << c.name;
}

template <class C>
std::string DurumAdi(const ::testing::TestParamInfo<C>& info)
{
  std::string ad = info.param.name;
  for (char& c : ad)
  {
    c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
  }
  return ad;
}

#endif
