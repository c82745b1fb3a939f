// The graphics check as a function of what the driver reports.
#include "app/OpenGLKontrolu.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace
{
struct SurucuDurumu
{
  std::string Ad;
  bool OpenGLVar;
  int Bayraklar;
  const char* Neden; // empty: the start goes on
};
void PrintTo(const SurucuDurumu& d, std::ostream* os)
{
  *os << d.Ad;
}

class OpenGLKontrolu : public ::testing::TestWithParam<SurucuDurumu>
{
};

TEST_P(OpenGLKontrolu, ReasonForTheDriver)
{
  const SurucuDurumu& d = GetParam();
  EXPECT_EQ(OpenGLReason(d.OpenGLVar, d.Bayraklar).toStdString(), std::string(d.Neden));
}

// 0x7F is every version from 1.1 to 2.1: no single flag, so the reason
// names the fixed union 1044607 (0xFF07F), not 127.
INSTANTIATE_TEST_SUITE_P(Suruculer, OpenGLKontrolu,
  ::testing::Values(SurucuDurumu{ "NoOpenGL", false, 0xFF07F, "Ekran kartınız OpenGL desteklemiyor." },
    SurucuDurumu{ "UpTo21", true, 0x7F, "Ekran kartınız OpenGL 3.1 destelemiyor\nMevcut sürüm :1044607" },
    SurucuDurumu{ "Only20", true, 0x20, "Ekran kartınız OpenGL 3.1 destelemiyor\nMevcut sürüm :2.0" },
    SurucuDurumu{ "Only30", true, 0x1000, "Ekran kartınız OpenGL 3.1 destelemiyor\nMevcut sürüm :3.0" },
    SurucuDurumu{ "NoFlags", true, 0, "Ekran kartınız OpenGL 3.1 destelemiyor\nMevcut sürüm :1044607" },
    SurucuDurumu{ "From30To31", true, 0x3000, "" }, SurucuDurumu{ "Only31", true, 0x2000, "" },
    SurucuDurumu{ "EveryVersion", true, 0xFF07F, "" }),
  [](const auto& info) { return info.param.Ad; });
}
