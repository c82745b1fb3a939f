// A test that touches the program-wide objects starts and ends with them
// reset, so tests do not see each other's library entries or values.
#ifndef GenelNesnelerFixture_h
#define GenelNesnelerFixture_h

#include "Proje/vkiGenelNesneler.h"

#include <gtest/gtest.h>

class GenelNesnelerFixture : public ::testing::Test
{
protected:
  void SetUp() override { ResetGenelNesneler(); }
  void TearDown() override { ResetGenelNesneler(); }
};

template <class Param>
class GenelNesnelerParamFixture : public ::testing::TestWithParam<Param>
{
protected:
  void SetUp() override { ResetGenelNesneler(); }
  void TearDown() override { ResetGenelNesneler(); }
};

#endif
