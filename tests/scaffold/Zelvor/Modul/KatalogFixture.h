// Tests that use the catalogue, the module template or the section library
// start and end with all of them reset; the catalogue is filled afresh.
#ifndef KatalogFixture_h
#define KatalogFixture_h

#include "Zelvor/Modul/VarsayilanKatalog.h"

#include <gtest/gtest.h>

class KatalogFixture : public ::testing::Test
{
protected:
  void SetUp() override
  {
    ResetGlobalProjectDefaults();
    InitGlobalProjectDefaults();
  }
  void TearDown() override { ResetGlobalProjectDefaults(); }
};

template<class Param>
class KatalogParamFixture : public ::testing::TestWithParam<Param>
{
protected:
  void SetUp() override
  {
    ResetGlobalProjectDefaults();
    InitGlobalProjectDefaults();
  }
  void TearDown() override { ResetGlobalProjectDefaults(); }
};

#endif
