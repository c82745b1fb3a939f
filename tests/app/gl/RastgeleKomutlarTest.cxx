// Random command sessions on the main window from fixed seeds (see
// RastgeleKomutlar.h): each fails at the first unsound step, and at its end
// when it did too little. A few short sessions run with the tests;
// scripts/random-commands.sh runs more seeds and longer ones through
// ZK_RANDOM_SEEDS ("1,5,9" or "1-200") and ZK_RANDOM_STEPS; ZK_RANDOM_VERBOSE
// prints every step as it ends.
#include "RastgeleKomutlar.h"

#include "analysis/vkiCozum.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

namespace
{
std::vector<unsigned> Tohumlar()
{
  const QString metin = QString::fromLocal8Bit(qgetenv("ZK_RANDOM_SEEDS"));
  if (metin.isEmpty())
  {
    return { 1, 2, 3 };
  }
  std::vector<unsigned> tohumlar;
  for (const QString& parca : metin.split(',', Qt::SkipEmptyParts))
  {
    const QStringList aralik = parca.split('-');
    const unsigned bas = aralik.value(0).toUInt();
    const unsigned son = aralik.size() > 1 ? aralik[1].toUInt() : bas;
    for (unsigned t = bas; t <= son; ++t)
    {
      tohumlar.push_back(t);
    }
  }
  return tohumlar;
}

int AdimSayisi()
{
  bool tamam = false;
  const int n = qEnvironmentVariableIntValue("ZK_RANDOM_STEPS", &tamam);
  return tamam && n > 0 ? n : 120;
}

class RastgeleKomutlar : public ::testing::TestWithParam<unsigned>
{
protected:
  void SetUp() override { vkiCozum::SetVarsayilanBeklemeSuresi(0); }
};

TEST_P(RastgeleKomutlar, EveryStepLeavesTheDocumentSound)
{
  RastgeleOturum oturum(GetParam(), AdimSayisi());
  oturum.Yuru();
}

INSTANTIATE_TEST_SUITE_P(Tohumlar, RastgeleKomutlar, ::testing::ValuesIn(Tohumlar()),
  [](const auto& info) { return "Seed" + std::to_string(info.param); });
}
