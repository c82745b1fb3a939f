// The sloped facade: its parts along the arc, their analysis side by side
// and the results listed over the whole facade.
#include "CepheAnaliziOrtami.h"

#include "analysis/vkiCubuk.h"
#include "analysis/vkiDugum.h"
#include "Proje/KesitKaydi.h"
#include "Proje/vkiGenelNesneler.h"
#include "Zelvor/Cephe/vkiZelvorCepheler.h"
#include "Zelvor/Cephe/vkiZelvorEgimliCephe.h"
#include "Zelvor/Elemanlar/vkiElemanZelvorBoru.h"

#include <gtest/gtest.h>
#include <vtkPolyData.h>

#include <cmath>
#include <memory>
#include <set>
#include <string>

namespace
{
using namespace CepheAnaliziOrtami;

// A building whose top wall (1000 cm) bends 300 cm out; the collection
// owns the sloped facade.
std::unique_ptr<vkiZelvorCepheler> Bina()
{
  // The outline runs up the left side, across the top and down the right; only the top segment
  // carries 300 as its last value, which is the 300 cm bend, so it is the second facade made here
  // and the one Egri reads at index 1.
  std::unique_ptr<vkiZelvorCepheler> c(vkiZelvorCepheler::New());
  c->AddOutlineSegment(0, 1, 0, 301, 0);
  c->AddOutlineSegment(0, 301, 1000, 301, 300);
  c->AddOutlineSegment(1000, 301, 1000, 1, 0);
  c->SetOrigin(500, 500);
  c->GenerateFacades();
  return c;
}

vkiZelvorEgimliCephe* Egri(vkiZelvorCepheler& c)
{
  // Every test lays its parts 30 cm off the wall with one row, so each part's effective wall
  // distance can be checked against 30.
  auto* e = dynamic_cast<vkiZelvorEgimliCephe*>(c.GetFacades()[1]);
  EXPECT_NE(e, nullptr);
  e->SetWallDistance(30);
  e->SetRowCount(1);
  return e;
}

double Uzaklik(const double* p, const double* q)
{
  return std::hypot(q[0] - p[0], q[1] - p[1]);
}

// Parts are not assumed to run the same way, so the gap between two of them is the smallest of the
// four end-to-end distances; 1e300 only seeds the minimum.
double EnYakinUc(const vkiZelvorCephe* a, const vkiZelvorCephe* b)
{
  double d = 1e300;
  for (const double* p : { a->GetP1(), a->GetP2() })
  {
    for (const double* q : { b->GetP1(), b->GetP2() })
    {
      d = std::min(d, Uzaklik(p, q));
    }
  }
  return d;
}

// One analysed time per part, in part order: two equal vectors mean that no part was analysed
// again between them.
std::vector<vtkMTimeType> AnalizZamanlari(const vkiZelvorEgimliCephe& egri)
{
  std::vector<vtkMTimeType> analiz;
  for (const vkiZelvorCephe* p : egri.GetParts())
  {
    analiz.push_back(p->GetAnalysedTime());
  }
  return analiz;
}

struct ParcaCase
{
  const char* name;
  int columns;
  double reference, gap;
  bool stairs;
  int parts; // -1: the number that fits along the arc
};

class SlopedParts : public CepheAnaliziParamFixture<ParcaCase>
{
};

TEST_P(SlopedParts, LaidAlongTheArc)
{
  const ParcaCase& c = GetParam();
  const auto bina = Bina();
  vkiZelvorEgimliCephe* egri = Egri(*bina);
  egri->SetName("Egri");
  egri->SetColumnCount(c.columns);
  egri->SetReferenceDistance(c.reference);
  egri->SetModuleGap(c.gap);
  egri->SetStairsMacro(c.stairs ? "1" : "");
  int satir = 0;
  int sigan = 0;
  // sigan is the number of columns that fit along the arc; more than 2 is needed so that the
  // three-column case can be met in full.
  egri->GetModuleCounts(satir, sigan);
  ASSERT_GT(sigan, 2);
  const vkiZelvorCephe* cephe = egri;
  // Asked through the plain facade's interface, the part count is still 0 before PlaceModules.
  EXPECT_EQ(cephe->GetPartCount(), 0) << "no parts before the layout";

  egri->PlaceModules();

  const QVector<vkiZelvorCephe*>& parcalar = egri->GetParts();
  // A column count of 0 fills the arc, so the expected count is then the fitting number reported
  // before the layout.
  const int beklenen = c.parts < 0 ? sigan : c.parts;
  ASSERT_EQ(parcalar.size(), beklenen);
  EXPECT_EQ(cephe->GetPartCount(), beklenen) << "a facade's part count is its sloped one's";
  // After the layout the column count is rewritten to the number of parts actually made.
  EXPECT_EQ(egri->GetColumnCount(), beklenen);
  int elemanlar = 0;
  for (int i = 0; i < parcalar.size(); ++i)
  {
    const vkiZelvorCephe* p = parcalar[i];
    // Parts are named after the sloped facade with a suffix numbered from 1.
    EXPECT_EQ(p->GetName(), QString("Egri Modül-%1").arg(i + 1));
    EXPECT_EQ(p->GetColumnCount(), 1);
    EXPECT_EQ(p->GetStairsMacro(), c.stairs ? "1" : "");
    EXPECT_EQ(p->GetEffectiveWallDistance(), 30);
    // The module length G is the chord along the arc, so a part's straight length may differ from
    // it by up to 10 cm.
    EXPECT_NEAR(p->GetLength(), gModul()->GetG(), 10.0);
    // The sloped facade's element list must be exactly the sum of its parts' lists, which is
    // checked after this loop.
    elemanlar += const_cast<vkiZelvorCephe*>(p)->GetElements().size();
    if (i > 0)
    {
      EXPECT_GE(EnYakinUc(parcalar[i - 1], p), c.gap - 1e-9) << "parts keep the gap";
    }
  }
  EXPECT_EQ(egri->GetElements().size(), elemanlar);
  // The first part begins where the chord from the arc's start reaches the reference distance.
  const double* baslangic = egri->GetP1();
  const double* p1 = parcalar.front()->GetP1();
  const double* p2 = parcalar.front()->GetP2();
  // The first part may face either way, so its nearer end is the one held to the reference
  // distance.
  EXPECT_GE(std::min(Uzaklik(baslangic, p1), Uzaklik(baslangic, p2)), c.reference - 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Sloped, SlopedParts,
  ::testing::Values(ParcaCase{ "three_columns", 3, 0, 0, false, 3 },
    ParcaCase{ "zero_fills_the_arc", 0, 0, 0, false, -1 },
    ParcaCase{ "reference_and_gap", 0, 150, 40, false, -1 },
    ParcaCase{ "stairs_in_every_part", 2, 0, 0, true, 2 }),
  [](const auto& info) { return std::string(info.param.name); });

class SlopedFacadeParts : public CepheAnaliziFixture
{
};

TEST_F(SlopedFacadeParts, UnreachableColumnCountEndsWithThePartsThatFit)
{
  const auto bina = Bina();
  vkiZelvorEgimliCephe* egri = Egri(*bina);
  // A million columns cannot fit; LayParts returns how many parts it made, and both the column
  // count and the part list must then agree with that number.
  egri->SetColumnCount(1000000);
  const int yapilan = egri->LayParts(true);
  EXPECT_GT(yapilan, 0);
  EXPECT_LT(yapilan, 1000000);
  EXPECT_EQ(egri->GetColumnCount(), yapilan);
  EXPECT_EQ(egri->GetParts().size(), yapilan);
}

TEST_F(SlopedFacadeParts, ElementListFollowsThePartsAndOwnElements)
{
  const auto bina = Bina();
  vkiZelvorEgimliCephe* egri = Egri(*bina);
  egri->SetColumnCount(2);
  egri->PlaceModules();
  const int sayi = egri->GetElements().size();
  vkiElemanTaban* silinen = egri->GetParts()[1]->GetElements().front();
  // The combined list follows the parts, so an element deleted from its part must be gone from it
  // at once.
  delete silinen; // leaves its part
  EXPECT_EQ(egri->GetElements().size(), sayi - 1);
  EXPECT_FALSE(egri->GetElements().contains(silinen));
}

// Each list holds an element once, put back as often as an undo may: the
// sloped facade's own list and a part's.
TEST_F(SlopedFacadeParts, AnElementPutBackIsListedOnce)
{
  const auto bina = Bina();
  vkiZelvorEgimliCephe* egri = Egri(*bina);
  vkiElemanTaban* kendi = vkiElemanZelvorBoru::New(); // before the parts: the facade's own
  kendi->SetUcNoktalari(0, 0, 0, 0, 0, 100);
  egri->AddElement(kendi);
  egri->AddElement(kendi);
  // AddElement twice and then AttachToUcElemanlari each hand the same element back; the list must
  // still hold it only once.
  kendi->AttachToUcElemanlari();
  EXPECT_EQ(egri->GetElements().count(kendi), 1);

  egri->SetColumnCount(2);
  egri->PlaceModules(); // deletes its own elements
  const int sayi = egri->GetElements().size();
  vkiElemanTaban* parcada = egri->GetParts()[1]->GetElements().front();
  parcada->AttachToUcElemanlari();
  EXPECT_EQ(egri->GetParts()[1]->GetElements().count(parcada), 1);
  // Putting back a part's element must not grow the combined list either.
  EXPECT_EQ(egri->GetElements().size(), sayi);
}

TEST_F(SlopedFacadeParts, AnElementGivesItsUseBackWhereverItIsHeld)
{
  const auto bina = Bina();
  vkiZelvorEgimliCephe* egri = Egri(*bina);
  KesitKaydi* kayit = gKesitler.at(1);
  // Baseline use count of the section record; every step below must return to it or move it by
  // one.
  const int once = kayit->KullanimSayisi;
  // Without parts the sloped facade holds the element itself.
  vkiElemanZelvorBoru* boru = vkiElemanZelvorBoru::New();
  boru->SetKesit(kayit->GetKesit());
  boru->SetUcNoktalari(0, 0, 0, 0, 0, 100);
  egri->AddElement(boru);
  EXPECT_EQ(kayit->KullanimSayisi, once + 1);
  // RemoveElement gives the use back, and afterwards the facade no longer holds the pipe, so the
  // test deletes it itself.
  ASSERT_TRUE(egri->RemoveElement(boru));
  EXPECT_EQ(kayit->KullanimSayisi, once);
  delete boru;

  // With parts, a part holds it.
  egri->SetColumnCount(2);
  egri->PlaceModules();
  vkiElemanTaban* silinen = nullptr;
  for (vkiElemanTaban* e : egri->GetParts()[1]->GetElements())
  {
    // Keeps the first element of part 2 whose section is this record; later matches leave it
    // unchanged.
    silinen = !silinen && FindSectionRecord(e->GetKesit()) == kayit ? e : silinen;
  }
  ASSERT_NE(silinen, nullptr);
  const int dolu = kayit->KullanimSayisi;
  delete silinen;
  EXPECT_EQ(kayit->KullanimSayisi, dolu - 1);
  // Clearing releases the uses of every element left in all parts, bringing the count back to the
  // baseline.
  egri->ClearElements(false);
  EXPECT_EQ(kayit->KullanimSayisi, once);
}

// Parts are analysed side by side; the sloped facade lists their results
// with node and bar numbers from 1 without gaps.
TEST_F(SlopedFacadeParts, CombinedResultsNumberedWithoutGaps)
{
  const auto bina = Bina();
  vkiZelvorEgimliCephe* egri = Egri(*bina);
  egri->SetColumnCount(3);
  egri->PlaceModules();
  // Plan positions before the run; the analysis shifts parts side by side only in its own copy,
  // and the elements must keep their exact coordinates.
  const auto once = Konumlar(*egri);
  ASSERT_EQ(egri->RunAnalysis(), 1);
  EXPECT_EQ(Konumlar(*egri), once) << "exact plan coordinates";

  std::size_t dugumSayisi = 0;
  std::size_t cubukSayisi = 0;
  const double g = gModul()->GetG();
  for (int i = 0; i < egri->GetParts().size(); ++i)
  {
    const vkiZelvorCephe* p = egri->GetParts()[i];
    ASSERT_FALSE(p->GetResultNodes().empty());
    dugumSayisi += p->GetResultNodes().size();
    cubukSayisi += p->GetResultBars().Size();
    for (const vkiDugum* n : p->GetResultNodes())
    {
      // Part i is analysed in a window starting at 1.3 G times i, with 100 cm slack on each side;
      // for i = 2 its nodes lie between 2.6 G - 100 and 3.6 G + 100.
      EXPECT_GE(n->GetKoordinat()[0], 1.3 * g * i - 100.0) << "part " << i << " lies in its own place";
      EXPECT_LE(n->GetKoordinat()[0], 1.3 * g * i + g + 100.0) << "part " << i;
    }
  }
  const std::vector<vkiDugum*>& dugumler = egri->GetResultNodes();
  const std::vector<vkiCubuk*> cubuklar = egri->GetResultBars().Values();
  ASSERT_EQ(dugumler.size(), dugumSayisi);
  ASSERT_EQ(cubuklar.size(), cubukSayisi);
  // Nodes are renumbered in list order, so the k-th node carries k + 1.
  for (std::size_t k = 0; k < dugumler.size(); ++k)
  {
    EXPECT_EQ(dugumler[k]->GetNumara(), static_cast<int>(k) + 1);
  }
  std::set<int> numaralar;
  for (const vkiCubuk* c : cubuklar)
  {
    numaralar.insert(c->GetNumara());
  }
  // Bar numbers are all distinct, as many as there are bars, and run from 1 to that count, so they
  // fill 1 to N without a gap.
  EXPECT_EQ(numaralar.size(), cubukSayisi);
  EXPECT_EQ(*numaralar.begin(), 1);
  EXPECT_EQ(*numaralar.rbegin(), static_cast<int>(cubukSayisi));
  // Result objects are the nodes and bars together, and the displaced shape has one point per
  // node.
  EXPECT_EQ(egri->GetResultObjects().size(), dugumSayisi + cubukSayisi);
  ASSERT_NE(egri->GetDisplacedShape(), nullptr);
  EXPECT_EQ(egri->GetDisplacedShape()->GetNumberOfPoints(), static_cast<vtkIdType>(dugumSayisi));

  // Nothing changed: no part is analysed again.
  const std::vector<vtkMTimeType> analiz = AnalizZamanlari(*egri);
  // A second run with nothing changed still reports success, leaves every part's analysed time as
  // it was and keeps the same results.
  ASSERT_EQ(egri->RunAnalysis(), 1);
  EXPECT_EQ(AnalizZamanlari(*egri), analiz);
  EXPECT_EQ(egri->GetResultNodes().size(), dugumSayisi);
}

// One unstable part: the whole run keeps no results, no part of it is
// taken as analysed, and every element stays where it was.
TEST_F(SlopedFacadeParts, UnstablePartLeavesNoResults)
{
  const auto bina = Bina();
  vkiZelvorEgimliCephe* egri = Egri(*bina);
  egri->SetColumnCount(3);
  egri->PlaceModules();
  // Without its posts, part 3 cannot stand, which makes the whole run fail.
  RemovePosts(*egri->GetParts()[2]);
  const auto once = Konumlar(*egri);
  const std::vector<vtkMTimeType> analiz = AnalizZamanlari(*egri);
  EXPECT_EQ(egri->RunAnalysis(), -1);
  EXPECT_EQ(Konumlar(*egri), once);
  EXPECT_TRUE(egri->GetResultNodes().empty());
  EXPECT_TRUE(egri->GetResultObjects().empty());
  for (int i = 0; i < egri->GetParts().size(); ++i)
  {
    EXPECT_TRUE(egri->GetParts()[i]->GetResultNodes().empty()) << "part " << i;
  }
  EXPECT_EQ(AnalizZamanlari(*egri), analiz) << "no part taken as analysed";
  // A failed run is not remembered as a result: running again analyses once more and fails the
  // same way.
  EXPECT_EQ(egri->RunAnalysis(), -1) << "the next run tries again";
}
}
