// A facade's analysis: when it runs, what it keeps, and that the scaffold
// never moves.
#include "CepheAnaliziOrtami.h"

#include "CubukModeli/CubukModelGeometrisi.h"
#include "toolkit/Core/Vtk/vkfSpeedyPolyData.h"
#include "analysis/vkiCubuk.h"
#include "analysis/vkiDugum.h"

#include <gtest/gtest.h>
#include <vtkPolyData.h>

#include <cmath>
#include <string>

namespace
{
using namespace CepheAnaliziOrtami;

// One facade line from p1 to p2; name becomes the test's suffix.
struct CizgiCase
{
  const char* name;
  double p1[2], p2[2];
};

class FacadeAnalysisFrame : public CepheAnaliziParamFixture<CizgiCase>
{
};

// After the analysis every element stands exactly where it stood (the way
// back does not snap); the results are in the facade's local frame; the
// result objects are the nodes, then the bars.
TEST_P(FacadeAnalysisFrame, ElementsStayPutResultsAreLocal)
{
  const CizgiCase& c = GetParam();
  // Two rows, two columns, anchor step 2; the returned owner deletes the facade at the end of the
  // test.
  const CepheSahibi cephe = Doldur(vkiZelvorCephe::New(), c.p1, c.p2, 2, 2, 2);
  const auto once = Konumlar(*cephe);
  // A successful analysis returns 1; a refused one returns -1.
  ASSERT_EQ(cephe->RunAnalysis(), 1);
  EXPECT_EQ(Konumlar(*cephe), once) << "exact plan coordinates";

  const std::vector<vkiDugum*>& dugumler = cephe->GetResultNodes();
  const std::vector<vkiCubuk*> cubuklar = cephe->GetResultBars().Values();
  const std::vector<vkiTaban*>& nesneler = cephe->GetResultObjects();
  // Result objects hold the nodes in node order and then the bars in bar order; the size check
  // comes first so the index loops below cannot read past the end.
  ASSERT_EQ(nesneler.size(), dugumler.size() + cubuklar.size());
  for (std::size_t i = 0; i < dugumler.size(); ++i)
  {
    EXPECT_EQ(nesneler[i], dugumler[i]);
  }
  for (std::size_t j = 0; j < cubuklar.size(); ++j)
  {
    EXPECT_EQ(nesneler[dugumler.size() + j], cubuklar[j]);
  }
  ASSERT_NE(cephe->GetDisplacedShape(), nullptr);
  // The displaced frame has exactly one point per result node.
  EXPECT_EQ(cephe->GetDisplacedShape()->GetNumberOfPoints(), static_cast<vtkIdType>(dugumler.size()));
  EXPECT_NE(cephe->GetNumberLabels(), nullptr);
  EXPECT_NE(cephe->GetSupportMarkers(), nullptr);
  EXPECT_NE(cephe->GetReleaseMarkers(), nullptr);

  // Every post end, taken into the local frame (x along the facade from the
  // start corner, y across it shifted by 2 W), is a result node.
  double kose[3];
  cephe->GetStartPoint(0.0, kose);
  // Angle of the facade line: 0 for along_x_from_origin, pi for backwards_far_away, since p2 lies
  // at smaller x there.
  const double t = std::atan2(c.p2[1] - c.p1[1], c.p2[0] - c.p1[0]);
  const double w2 = 2.0 * gModul()->GetW();
  int direk = 0;
  for (vkiElemanTaban* e : cephe->GetElements())
  {
    // Counts only posts: x and y fixed, z free, and at least 50 long; shorter vertical pieces are
    // skipped.
    if (!(e->IsXSabit() && e->IsYSabit()) || e->IsZSabit() || e->GetBoy() < 50)
    {
      continue;
    }
    ++direk;
    for (const double* p : { e->GetBaslangicNoktasiPtr(), e->GetBitisNoktasiPtr() })
    {
      const double dx = p[0] - kose[0];
      const double dy = p[1] - kose[1];
      // Rotates the offset by -t and shifts y by 2 W. For along_x_from_origin, t = 0, so (dx, dy,
      // z) maps to (dx, dy + 2 W, z).
      const double yerel[3] = { std::cos(t) * dx + std::sin(t) * dy, -std::sin(t) * dx + std::cos(t) * dy + w2, p[2] };
      bool var = false;
      for (const vkiDugum* n : dugumler)
      {
        var = var || CompareRoundedPoints(n->GetKoordinat(), yerel);
      }
      EXPECT_TRUE(var) << "no node at local (" << yerel[0] << ", " << yerel[1] << ", " << yerel[2] << ")";
    }
  }
  // Guards against a pass with no posts found, where the node check would never run.
  EXPECT_GT(direk, 0);
}

// Covers an axis line at the origin, a slanted line with fractional ends, and a reversed line far
// from the origin.
INSTANTIATE_TEST_SUITE_P(Facade, FacadeAnalysisFrame,
  ::testing::Values(CizgiCase{ "along_x_from_origin", { 0, 0 }, { 1000, 0 } },
    CizgiCase{ "slanted_fractional", { 123.37, 45.81 }, { 987.65, 612.3 } },
    CizgiCase{ "backwards_far_away", { 250031.5, 120017.25 }, { 249411.5, 120017.25 } }),
  [](const auto& info) { return std::string(info.param.name); });

// What happens between two runs decides whether the second analyses again.
struct SiraCase
{
  const char* name;
  // Runs on the facade between the first and the second analysis.
  void (*Degistir)(vkiZelvorCephe&);
  // True when the second RunAnalysis must analyse again.
  bool again;
};

class FacadeAnalysisSequence : public CepheAnaliziParamFixture<SiraCase>
{
};

TEST_P(FacadeAnalysisSequence, AnalysesOnlyAfterAChange)
{
  const SiraCase& c = GetParam();
  const double p1[2] = { 0, 0 };
  const double p2[2] = { 600, 0 };
  // One row, two columns, no anchors.
  const CepheSahibi cephe = Doldur(vkiZelvorCephe::New(), p1, p2, 1, 2, 0);
  ASSERT_EQ(cephe->RunAnalysis(), 1);
  const vtkMTimeType analiz = cephe->GetAnalysedTime();
  const std::vector<vkiTaban*> nesneler = cephe->GetResultObjects();
  vtkPolyData* cerceve = cephe->GetDisplacedShape();
  // Kept to show, in the no-change case, that the same frame object was left untouched.
  const vtkMTimeType cerceveZamani = cerceve->GetMTime();

  c.Degistir(*cephe);
  ASSERT_EQ(cephe->RunAnalysis(), 1);
  if (c.again)
  {
    EXPECT_GT(cephe->GetAnalysedTime(), analiz);
    ASSERT_NE(cephe->GetDisplacedShape(), nullptr);
    EXPECT_GT(cephe->GetDisplacedShape()->GetMTime(), analiz) << "a frame of the new results";
    EXPECT_FALSE(cephe->GetResultObjects().empty());
  }
  else
  {
    // No new analysis: same time stamp, same result objects, same frame pointer and an unmodified
    // frame.
    EXPECT_EQ(cephe->GetAnalysedTime(), analiz);
    EXPECT_EQ(cephe->GetResultObjects(), nesneler);
    EXPECT_EQ(cephe->GetDisplacedShape(), cerceve);
    EXPECT_EQ(cerceve->GetMTime(), cerceveZamani);
  }
}

// Renaming alone is not a change that triggers analysis. Modified(), deleting the last element or
// placing the modules again each force a new analysis.
INSTANTIATE_TEST_SUITE_P(Facade, FacadeAnalysisSequence,
  ::testing::Values(SiraCase{ "nothing_changed", [](vkiZelvorCephe&) {}, false },
    SiraCase{ "setters_only", [](vkiZelvorCephe& c) { c.SetName("Yeni"); }, false },
    SiraCase{ "marked_modified", [](vkiZelvorCephe& c) { c.Modified(); }, true },
    SiraCase{ "element_deleted", [](vkiZelvorCephe& c) { delete c.GetElements().back(); }, true },
    SiraCase{ "modules_placed_again", [](vkiZelvorCephe& c) { c.PlaceModules(); }, true }),
  [](const auto& info) { return std::string(info.param.name); });
}
