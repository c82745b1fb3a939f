// A facade filled with a full bay, analysed end to end: the solve must be
// in equilibrium, and a scaffold that stands on nothing must be refused.
#include "CepheAnaliziOrtami.h"

#include "analysis/vkiCubuk.h"
#include "analysis/vkiDugum.h"
#include "analysis/vkiKesit.h"
#include "analysis/vkiMalzeme.h"
#include "analysis/vkiReaksiyonlarDugum.h"
#include "analysis/vkiSerbestlik.h"
#include "analysis/vkiYukCesiti.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

namespace
{
using namespace CepheAnaliziOrtami;

// Sum over the supports of the reactions (t) of one case: at each held
// degree of freedom, what the node's bars take from it (K d, global axes)
// less the loads applied at it. Also the sum of the applied loads.
struct Denge
{
  double Reaksiyon[3] = { 0, 0, 0 };
  double Yuk[3] = { 0, 0, 0 };
  double Olcek = 0; // the largest single applied load, for the tolerance
};

Denge Hesapla(const vkiZelvorCephe& cephe, int id)
{
  Denge d;
  std::map<const vkiDugum*, std::array<double, 3>> kd;
  const std::vector<vkiCubuk*> cubuklar = cephe.GetResultBars().Values();
  for (const vkiCubuk* c : cubuklar)
  {
    double u[12];
    for (int uc = 0; uc < 2; ++uc)
    {
      const float* dep = c->GetDugum(uc)->GetSonuc(id)->GetDeplasmanlar();
      for (int k = 0; k < 6; ++k)
      {
        u[6 * uc + k] = dep[k];
      }
    }
    for (int uc = 0; uc < 2; ++uc)
    {
      std::array<double, 3>& f = kd[c->GetDugum(uc)];
      for (int k = 0; k < 3; ++k)
      {
        for (int m = 0; m < 12; ++m)
        {
          f[k] += c->GetGlobalRijitlik(6 * uc + k, m) * u[m];
        }
      }
    }
  }
  for (const vkiDugum* n : cephe.GetResultNodes())
  {
    const float* p = n->GetSonuc(id)->GetYuklerDizisi();
    for (int k = 0; k < 3; ++k)
    {
      d.Yuk[k] += p[k];
      d.Olcek = std::max(d.Olcek, std::abs(static_cast<double>(p[k])));
      if (n->GetSerbestlik() && n->GetSerbestlik()->Flag(k) == 1)
      {
        d.Reaksiyon[k] += kd[n][k] - p[k];
      }
    }
  }
  return d;
}

// The self weight the bars carry, from their sections and materials (t).
double OzAgirlik(const vkiZelvorCephe& cephe)
{
  double toplam = 0;
  for (const vkiCubuk* c : cephe.GetResultBars().Values())
  {
    if (!c->IsKablo())
    {
      toplam += c->GetKesit()->GetAlan() / 1e4 * c->GetMalzeme()->GetAgirlik() * c->GetBoy() / 100.0;
    }
  }
  return toplam;
}

struct UcaUcCase
{
  const char* name;
  double p1[2], p2[2];
  int rows, columns, anchorStep;
  int windTransfer;
};

class FacadeEndToEnd : public CepheAnaliziParamFixture<UcaUcCase>
{
};

TEST_P(FacadeEndToEnd, ReactionsBalanceTheLoadsOfEveryCase)
{
  const UcaUcCase& c = GetParam();
  gProjeDegerleri.OrtuTutturmaStili = c.windTransfer;
  const CepheSahibi cephe = Doldur(vkiZelvorCephe::New(), c.p1, c.p2, c.rows, c.columns, c.anchorStep);
  ASSERT_EQ(cephe->RunAnalysis(), 1);
  ASSERT_FALSE(cephe->GetResultNodes().empty());

  const vkiYukCesiti* cases = cephe->GetYukCesitleri();
  EXPECT_GE(cases->GetSayi(), 4 + c.rows) << "a live-load case per loaded deck level";
  for (int i = 0; i < cases->GetSayi(); ++i)
  {
    const int id = cases->GetId(i);
    for (const vkiDugum* n : cephe->GetResultNodes())
    {
      for (int k = 0; k < 6; ++k)
      {
        ASSERT_TRUE(std::isfinite(n->GetSonuc(id)->GetDeplasmanlar()[k]));
      }
    }
    const Denge d = Hesapla(*cephe, id);
    for (int k = 0; k < 3; ++k)
    {
      // The solve works in single precision.
      EXPECT_NEAR(d.Reaksiyon[k], -d.Yuk[k], 1e-5 * std::max(std::abs(d.Yuk[k]), d.Olcek) + 1e-12)
        << cases->GetAdi(id).toStdString() << " component " << k;
    }
  }
  // Self weight: the vertical reactions carry exactly what the bars weigh.
  const double agirlik = OzAgirlik(*cephe);
  ASSERT_GT(agirlik, 0);
  const Denge oz = Hesapla(*cephe, cases->GetIdByAdi("OzYuk"));
  EXPECT_NEAR(-oz.Yuk[2], agirlik, 1e-6 * agirlik);
  EXPECT_NEAR(oz.Reaksiyon[2], agirlik, 1e-6 * agirlik);
}

INSTANTIATE_TEST_SUITE_P(Facade, FacadeEndToEnd,
  ::testing::Values(UcaUcCase{ "along_x_free_standing", { 0, 0 }, { 1000, 0 }, 2, 3, 0, 0 },
    UcaUcCase{ "slanted_anchored", { 120, 40 }, { 980, 610 }, 3, 2, 2, 0 },
    UcaUcCase{ "wind_at_nodes", { 0, 0 }, { 0, 800 }, 2, 2, 1, 1 }),
  [](const auto& info) { return std::string(info.param.name); });

class FacadeUnstable : public CepheAnaliziFixture
{
};

// Without its posts the bay stands on nothing: the solver refuses it, the
// facade keeps no results and its elements stay exactly where they were.
TEST_F(FacadeUnstable, ModuleWithoutFeetIsRefused)
{
  const double p1[2] = { 13.7, 21.2 };
  const double p2[2] = { 811.3, 497.9 };
  const CepheSahibi cephe = Doldur(vkiZelvorCephe::New(), p1, p2, 2, 2, 0);
  RemovePosts(*cephe);
  ASSERT_FALSE(cephe->GetElements().isEmpty());
  const auto once = Konumlar(*cephe);
  const vtkMTimeType analiz = cephe->GetAnalysedTime();
  EXPECT_EQ(cephe->RunAnalysis(), -1);
  EXPECT_EQ(Konumlar(*cephe), once);
  EXPECT_TRUE(cephe->GetResultNodes().empty());
  EXPECT_TRUE(cephe->GetResultBars().IsEmpty());
  EXPECT_TRUE(cephe->GetResultObjects().empty());
  EXPECT_EQ(cephe->GetDisplacedShape(), nullptr);
  EXPECT_EQ(cephe->GetAnalysedTime(), analiz);
  EXPECT_EQ(cephe->RunAnalysis(), -1) << "not taken as analysed: the next run tries again";
}
}
