// The analysis in three steps (Prepare on the GUI thread, Run anywhere,
// Attach on the GUI thread): the same results as a model built from the
// elements moved into the local frame, nothing touched before Attach, and
// holes that give bar ends in the element's own frame.
#include "CepheAnaliziOrtami.h"

#include "CubukModeli/CubukModelGeometrisi.h"
#include "CubukModeli/RunAnalysis.h"
#include "Eleman/vkiElemanKonumlari.h"
#include "Proje/vkiGenelNesneler.h"
#include "Zelvor/Cephe/vkiCepheAnalizIsi.h"
#include "Zelvor/Cephe/vkiZelvorCepheler.h"
#include "Zelvor/Cephe/vkiZelvorEgimliCephe.h"
#include "Zelvor/CubukModeli/vkiCubukModelZelvor.h"
#include "Zelvor/Elemanlar/vkiElemanZelvorBoru.h"
#include "analysis/vkiCubuk.h"
#include "analysis/vkiDugum.h"
#include "analysis/vkiReaksiyonlarCubuk.h"
#include "analysis/vkiReaksiyonlarDugum.h"
#include "analysis/vkiYukCesiti.h"
#include "toolkit/Core/Vtk/vkfSpeedyPolyData.h"

#include <gtest/gtest.h>
#include <vtkPoints.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace
{
using namespace CepheAnaliziOrtami;

// Every number a result holds: node coordinates, and per load case the
// node displacements and reactions and the bar end forces.
std::vector<double> Sonuclar(
  const std::vector<vkiDugum*>& dugumler, const std::vector<vkiCubuk*>& cubuklar, const vkiYukCesiti& cesitler)
{
  std::vector<double> v;
  for (const vkiDugum* d : dugumler)
  {
    v.insert(v.end(), d->GetKoordinat(), d->GetKoordinat() + 3);
    for (int i = 0; i < cesitler.GetSayi(); ++i)
    {
      const vkiReaksiyonlarDugum* r = d->GetSonuc(cesitler.GetId(i));
      if (r)
      {
        v.insert(v.end(), r->GetDeplasmanlar(), r->GetDeplasmanlar() + 6);
        v.insert(v.end(), r->GetKuvvetler(), r->GetKuvvetler() + 6);
      }
    }
  }
  for (const vkiCubuk* c : cubuklar)
  {
    for (int i = 0; i < cesitler.GetSayi(); ++i)
    {
      const vkiReaksiyonlarCubuk* r = c->GetSonuc(cesitler.GetId(i));
      for (int k = 0; r && k < 12; ++k)
      {
        v.push_back(r->GetUcKuvveti(k));
      }
    }
  }
  return v;
}

void ExpectSame(const std::vector<double>& a, const std::vector<double>& b, const std::string& ne)
{
  ASSERT_EQ(a.size(), b.size()) << ne;
  ASSERT_FALSE(a.empty()) << ne;
  int farkli = 0;
  for (std::size_t i = 0; i < a.size(); ++i)
  {
    const double olcek = std::max({ std::abs(a[i]), std::abs(b[i]), 1e-30 });
    farkli += std::abs(a[i] - b[i]) > 1e-12 * olcek;
  }
  EXPECT_EQ(farkli, 0) << ne << ": values that differ by more than 1e-12 relative";
}

// The analysis as it used to be done: the elements moved into the local
// frame, a model built from them where they stand, moved back; one model
// per part, solved with the given list (the part's own when null).
struct EskiYol
{
  std::vector<std::vector<vkfSpeedyPolyData*>> Katilar;
  std::vector<vkiYukCesiti*> Listeler;
  std::vector<std::unique_ptr<vkiCubukModelZelvor, void (*)(vkiCubukModelZelvor*)>> Modeller;

  void Kur(vkiZelvorCephe& parca, const double* orijin)
  {
    vkiYukCesiti* liste = vkiYukCesiti::New();
    liste->CopyFrom(*parca.GetYukCesitleri());
    this->Listeler.push_back(liste);
    this->Katilar.emplace_back();
    for (vkiElemanTaban* e : parca.GetElements())
    {
      this->Katilar.back().push_back(e->GetSolid());
    }
    parca.ToLocal(false, orijin);
    this->Modeller.push_back(
      vkiCepheAnalizIsi::BuildModel(this->Katilar.back(), vkiElemanKonumlari::Canli(), liste, gProjeDegerleri));
    parca.ToLocal(true);
  }
  std::vector<double> Coz(std::size_t k, vkiYukCesiti* liste)
  {
    vkiCubukModelZelvor& m = *this->Modeller[k];
    EXPECT_EQ(::RunAnalysis(&m, liste), 1);
    return Sonuclar(m.GetDugumler(), m.GetCubukHash().Values(), *liste);
  }
  ~EskiYol()
  {
    this->Modeller.clear();
    for (vkiYukCesiti* l : this->Listeler)
    {
      l->UnRegister();
    }
  }
};

struct CizgiCase
{
  const char* name;
  double p1[2], p2[2];
  int rows, columns;
};

class SeamResults : public CepheAnaliziParamFixture<CizgiCase>
{
};

TEST_P(SeamResults, SameAsInTheMovedFrame)
{
  const CizgiCase& c = GetParam();
  const CepheSahibi cephe = Doldur(vkiZelvorCephe::New(), c.p1, c.p2, c.rows, c.columns, 2);
  EskiYol eski;
  eski.Kur(*cephe, nullptr);
  const std::vector<double> beklenen = eski.Coz(0, eski.Listeler[0]);

  ASSERT_EQ(cephe->RunAnalysis(), 1);
  ExpectSame(Sonuclar(cephe->GetResultNodes(), cephe->GetResultBars().Values(), *cephe->GetYukCesitleri()),
    beklenen, c.name);
  EXPECT_EQ(cephe->GetYukCesitleri()->GetSayi(), eski.Listeler[0]->GetSayi()) << "the build's cases are kept";
}

INSTANTIATE_TEST_SUITE_P(Facade, SeamResults,
  ::testing::Values(CizgiCase{ "along_x", { 0, 0 }, { 1000, 0 }, 2, 3 },
    CizgiCase{ "slanted_fractional", { 123.37, 45.81 }, { 987.65, 612.3 }, 2, 2 },
    CizgiCase{ "backwards_far_away", { 250031.5, 120017.25 }, { 249411.5, 120017.25 }, 3, 2 }),
  [](const auto& info) { return std::string(info.param.name); });

class SeamSloped : public CepheAnaliziFixture
{
};

// The sloped facade: every part in its place in the result frame, all
// solved with the first of the largest case lists.
TEST_F(SeamSloped, SameAsInTheMovedFrame)
{
  std::unique_ptr<vkiZelvorCepheler> bina(vkiZelvorCepheler::New());
  bina->AddOutlineSegment(0, 1, 0, 301, 0);
  bina->AddOutlineSegment(0, 301, 1000, 301, 300);
  bina->AddOutlineSegment(1000, 301, 1000, 1, 0);
  bina->SetOrigin(500, 500);
  bina->GenerateFacades();
  auto* egri = dynamic_cast<vkiZelvorEgimliCephe*>(bina->GetFacades()[1]);
  ASSERT_NE(egri, nullptr);
  egri->SetWallDistance(30);
  egri->SetRowCount(2);
  egri->SetColumnCount(3);
  egri->PlaceModules();
  ASSERT_EQ(egri->GetParts().size(), 3);

  EskiYol eski;
  const double g = gModul()->GetG();
  for (int i = 0; i < egri->GetParts().size(); ++i)
  {
    const double orijin[2] = { 1.3 * g * i, 0.0 };
    eski.Kur(*egri->GetParts()[i], orijin);
  }
  vkiYukCesiti* ortak = eski.Listeler[0];
  for (vkiYukCesiti* l : eski.Listeler)
  {
    ortak = l->GetSayi() > ortak->GetSayi() ? l : ortak;
  }

  ASSERT_EQ(egri->RunAnalysis(), 1);
  for (int i = 0; i < egri->GetParts().size(); ++i)
  {
    const vkiZelvorCephe* p = egri->GetParts()[i];
    ExpectSame(Sonuclar(p->GetResultNodes(), p->GetResultBars().Values(), *ortak), eski.Coz(i, ortak),
      "part " + std::to_string(i));
  }
}

class SeamSteps : public CepheAnaliziFixture
{
};

// Prepare and Run touch neither the elements (points, solids, flags) nor
// the facade's results; Attach hands the results over. A second Prepare
// without a change has nothing to do.
TEST_F(SeamSteps, NothingChangesBeforeAttach)
{
  const double p1[2] = { 300, 200 };
  const double p2[2] = { 900, 500 };
  const CepheSahibi cephe = Doldur(vkiZelvorCephe::New(), p1, p2, 1, 2, 0);
  ASSERT_EQ(cephe->RunAnalysis(), 1);
  const std::vector<vkiTaban*> eskiNesneler = cephe->GetResultObjects();
  vtkPolyData* eskiCerceve = cephe->GetDisplacedShape();
  cephe->Modified();

  std::vector<std::vector<float>> katilar;
  for (vkiElemanTaban* e : cephe->GetElements())
  {
    e->Update(true);
    vtkPoints* p = e->GetSolid()->GetPoints();
    const float* f = static_cast<const float*>(p->GetVoidPointer(0));
    katilar.emplace_back(f, f + 3 * p->GetNumberOfPoints());
  }
  const auto once = Konumlar(*cephe);
  const int sayi = cephe->GetYukCesitleri()->GetSayi();
  const vkiCepheAnalizIsi::ModulOlculeri modul{ gModul()->GetW(), gModul()->GetG() };
  std::unique_ptr<vkiCepheAnalizIsi> is = vkiCepheAnalizIsi::Prepare(*cephe, gProjeDegerleri, modul);
  ASSERT_NE(is, nullptr);
  ASSERT_EQ(is->Run(), 1);

  EXPECT_EQ(Konumlar(*cephe), once);
  std::size_t i = 0;
  for (vkiElemanTaban* e : cephe->GetElements())
  {
    vtkPoints* p = e->GetSolid()->GetPoints();
    const float* f = static_cast<const float*>(p->GetVoidPointer(0));
    EXPECT_EQ(std::vector<float>(f, f + 3 * p->GetNumberOfPoints()), katilar[i++]) << e->GetClassName();
    EXPECT_FALSE(e->GetKilitli());
  }
  EXPECT_EQ(cephe->GetResultObjects(), eskiNesneler) << "the old results stay until Attach";
  EXPECT_EQ(cephe->GetDisplacedShape(), eskiCerceve);
  EXPECT_EQ(cephe->GetYukCesitleri()->GetSayi(), sayi);
  EXPECT_LT(cephe->GetAnalysedTime(), cephe->GetModifiedTime());

  ASSERT_EQ(is->Attach(), 1);
  EXPECT_NE(cephe->GetDisplacedShape(), eskiCerceve);
  EXPECT_FALSE(cephe->GetResultObjects().empty());
  EXPECT_GT(cephe->GetAnalysedTime(), cephe->GetModifiedTime());
  EXPECT_EQ(vkiCepheAnalizIsi::Prepare(*cephe, gProjeDegerleri, modul), nullptr) << "results are current";
}

// An unstable frame: Run reports it, Attach leaves the facade without
// results and not analysed.
TEST_F(SeamSteps, UnstableRunLeavesNoResults)
{
  const double p1[2] = { 0, 0 };
  const double p2[2] = { 600, 0 };
  const CepheSahibi cephe = Doldur(vkiZelvorCephe::New(), p1, p2, 1, 2, 0);
  ASSERT_EQ(cephe->RunAnalysis(), 1);
  RemovePosts(*cephe);
  const vkiCepheAnalizIsi::ModulOlculeri modul{ gModul()->GetW(), gModul()->GetG() };
  std::unique_ptr<vkiCepheAnalizIsi> is = vkiCepheAnalizIsi::Prepare(*cephe, gProjeDegerleri, modul);
  ASSERT_NE(is, nullptr);
  EXPECT_EQ(is->Run(), -1);
  EXPECT_FALSE(cephe->GetResultNodes().empty()) << "the old results stay until Attach";
  EXPECT_EQ(is->Attach(), -1);
  EXPECT_TRUE(cephe->GetResultNodes().empty());
  EXPECT_TRUE(cephe->GetResultObjects().empty());
  EXPECT_EQ(cephe->GetDisplacedShape(), nullptr);
  EXPECT_LT(cephe->GetAnalysedTime(), cephe->GetModifiedTime());
}

// A ledger (a level tube along the facade) of a facade on a slanted line.
vkiElemanTaban* Ledger(vkiZelvorCephe& cephe)
{
  const double dx = cephe.GetP2()[0] - cephe.GetP1()[0];
  const double dy = cephe.GetP2()[1] - cephe.GetP1()[1];
  for (vkiElemanTaban* e : cephe.GetElements())
  {
    const double* s = e->GetBaslangicNoktasiPtr();
    const double* t = e->GetBitisNoktasiPtr();
    const double ex = t[0] - s[0];
    const double ey = t[1] - s[1];
    if (dynamic_cast<vkiElemanZelvorBoru*>(e) && s[2] == t[2] && std::hypot(ex, ey) > 100 &&
      std::abs(ex * dy - ey * dx) < 1e-6 * std::hypot(ex, ey) * std::hypot(dx, dy) && !e->GetBagliElemanlar().empty())
    {
      return e;
    }
  }
  return nullptr;
}

struct DelikCase
{
  const char* name;
  double y;           // the hole's centre along the ledger in its generated pose
  const char* letters;
  double startInset;  // where the bar ends stand, along the ledger from each end
  double endInset;
};

class HoledLedger : public CepheAnaliziParamFixture<DelikCase>
{
};

// The 1 x 2 facade from (0, 0) to (600, 300) with a holed ledger solves,
// and the ledger's bars end on its axis where the holes say, in the local
// frame (before, the bar ends came from the solid in plan coordinates).
TEST_P(HoledLedger, SolvesWithBarEndsInTheLocalFrame)
{
  const DelikCase& c = GetParam();
  const double p1[2] = { 0, 0 };
  const double p2[2] = { 600, 300 };
  const CepheSahibi cephe = Doldur(vkiZelvorCephe::New(), p1, p2, 1, 2, 0);
  vkiElemanTaban* ledger = Ledger(*cephe);
  ASSERT_NE(ledger, nullptr);
  const int yon[3] = { 0, 0, -1 };
  const double merkez[3] = { 0, c.y, 2.4 };
  ledger->AddDelik(yon, merkez, 0.6, c.letters, 0, 12);
  cephe->Modified();
  for (vkiElemanTaban* e : cephe->GetElements())
  {
    e->Update(true); // the solid and its hole markers are in plan coordinates
  }

  ASSERT_EQ(cephe->RunAnalysis(), 1);

  double orijin[2];
  const Donusum2B ileri = cephe->GetLocalTransform(nullptr, gModul()->GetW(), orijin);
  double s[3];
  double t[3];
  vkiZelvorCephe::ToLocalPoints(ileri, ledger->GetBaslangicNoktasiPtr(), ledger->GetBitisNoktasiPtr(), s, t);
  const double L = std::sqrt((t[0] - s[0]) * (t[0] - s[0]) + (t[1] - s[1]) * (t[1] - s[1]));
  double bas[3];
  double son[3];
  for (int k = 0; k < 3; ++k)
  {
    bas[k] = s[k] + (t[k] - s[k]) * c.startInset / L;
    son[k] = t[k] + (s[k] - t[k]) * c.endInset / L;
  }
  bool basVar = false;
  bool sonVar = false;
  for (const vkiCubuk* cubuk : cephe->GetResultBars().Values(ledger))
  {
    for (int u = 0; u < 2; ++u)
    {
      basVar = basVar || CompareRoundedPoints(cubuk->GetDugum(u)->GetKoordinat(), bas);
      sonVar = sonVar || CompareRoundedPoints(cubuk->GetDugum(u)->GetKoordinat(), son);
    }
  }
  EXPECT_TRUE(basVar) << "a bar of the ledger ends at local (" << bas[0] << ", " << bas[1] << ", " << bas[2] << ")";
  EXPECT_TRUE(sonVar) << "a bar of the ledger ends at local (" << son[0] << ", " << son[1] << ", " << son[2] << ")";
}

INSTANTIATE_TEST_SUITE_P(Facade, HoledLedger,
  ::testing::Values(
    // A hole at the start, mirrored to the end: the bar ends are the ends.
    DelikCase{ "at_both_ends", 0, "y", 0, 0 },
    // A hole at the start only: the end keeps its own point.
    DelikCase{ "at_the_start", 0, "", 0, 0 },
    // Holes 10 cm in from each end: the bar runs between them.
    DelikCase{ "ten_in_from_each_end", 10, "zy", 10, 10 }),
  [](const auto& info) { return std::string(info.param.name); });
}
