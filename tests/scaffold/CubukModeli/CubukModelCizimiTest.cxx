// Result drawing of a bar model: frame cells and their order, labels,
// support cones, hinge markers and the displaced shape.
#include "CubukModelOrtami.h"
#include "CubukModeli/vkiCubukModelCizimi.h"

#include "analysis/vkiSerbestlik.h"

#include <gtest/gtest.h>

#include <vtkCellData.h>
#include <vtkDoubleArray.h>
#include <vtkIdList.h>
#include <vtkPoints.h>
#include <vtkPolyData.h>
#include <vtkSmartPointer.h>
#include <vtkUnsignedCharArray.h>

#include <array>

namespace
{
using Bayraklar = std::array<int, 6>;

// Nodes and bars made by hand, released at the end of the test.
struct Cerceve
{
  // Nodes made by Dugum, each released once by the destructor; a node made outside this list must
  // be released by the test that made it.
  std::vector<vkiDugum*> Dugumler;
  std::vector<vkiCubuk*> Cubuklar;

  // Numbers the node by its position plus one, so the first node is 1 and its label reads "D1".
  vkiDugum* Dugum(double x, double y, double z)
  {
    vkiDugum* d = vkiDugum::New();
    d->SetKoordinat(x, y, z);
    d->SetNumara(static_cast<int>(this->Dugumler.size()) + 1);
    this->Dugumler.push_back(d);
    return d;
  }
  // The first argument becomes end 0 (end i). The bar is numbered by position plus one, the same
  // way as the nodes.
  vkiCubuk* Cubuk(vkiDugum* i, vkiDugum* j)
  {
    vkiCubuk* c = vkiCubuk::New();
    c->SetDugum(0, i);
    c->SetDugum(1, j);
    c->SetNumara(static_cast<int>(this->Cubuklar.size()) + 1);
    this->Cubuklar.push_back(c);
    return c;
  }
  ~Cerceve()
  {
    for (vkiCubuk* c : this->Cubuklar)
    {
      c->Release();
    }
    for (vkiDugum* d : this->Dugumler)
    {
      d->Release();
    }
  }
};

// Sets the flags in order b[0] to b[5]. The record is new, so each caller drops its own reference
// with UnRegister once the record is attached.
vkiSerbestlik* Serbestlik(const Bayraklar& b)
{
  vkiSerbestlik* s = vkiSerbestlik::New();
  s->Set(b[0], b[1], b[2], b[3], b[4], b[5]);
  return s;
}

// Writes only the three translations into the node's result for load case yukId, and creates that
// result if it is missing.
void Deplasman(vkiDugum* d, int yukId, double ux, double uy, double uz)
{
  vkiReaksiyonlarDugum* r = d->GetOrCreateSonuc(yukId);
  r->SetDeplasman(0, ux);
  r->SetDeplasman(1, uy);
  r->SetDeplasman(2, uz);
}

// Take adopts the reference the Create... functions return without adding another, so each
// polydata is freed when its smart pointer goes.
vtkSmartPointer<vtkPolyData> Al(vtkPolyData* p)
{
  return vtkSmartPointer<vtkPolyData>::Take(p);
}
}

// Cells come in order: one vertex per node, then one line per bar. Nodes are coloured blue
// (0,0,255) and bars green (0,255,0). The bar's label sits at its midpoint: (0+200)/2 = 100 and
// (0+100)/2 = 50.
TEST(CubukModeliCizimi, TwoNodesOneBar)
{
  Cerceve c;
  vkiDugum* d1 = c.Dugum(0, 0, 0);
  vkiDugum* d2 = c.Dugum(200, 0, 100);
  c.Cubuk(d2, d1); // end i is the second node
  auto cerceve = Al(CreateDeplasmanPolyData(c.Cubuklar, c.Dugumler));

  ASSERT_EQ(cerceve->GetNumberOfPoints(), 2);
  ASSERT_EQ(cerceve->GetNumberOfCells(), 3);
  EXPECT_EQ(cerceve->GetCellType(0), VTK_VERTEX);
  EXPECT_EQ(cerceve->GetCellType(1), VTK_VERTEX);
  EXPECT_EQ(cerceve->GetCellType(2), VTK_LINE);
  vtkNew<vtkIdList> ids;
  cerceve->GetCellPoints(2, ids);
  // The line lists its point ids in the bar's end order. End i is d2, so the first id is 1.
  EXPECT_EQ(ids->GetId(0), 1);
  EXPECT_EQ(ids->GetId(1), 0);
  auto* renk = vtkUnsignedCharArray::SafeDownCast(cerceve->GetCellData()->GetScalars());
  ASSERT_NE(renk, nullptr);
  const unsigned char beklenen[3][3] = { { 0, 0, 255 }, { 0, 0, 255 }, { 0, 255, 0 } };
  for (int k = 0; k < 3; ++k)
  {
    for (int a = 0; a < 3; ++a)
    {
      EXPECT_EQ(renk->GetTypedComponent(k, a), beklenen[k][a]);
    }
  }

  const QVector<vki3DText::Etiket> etiketler = NumaraEtiketleri(c.Cubuklar, c.Dugumler);
  ASSERT_EQ(etiketler.size(), 3);
  EXPECT_EQ(etiketler[0].text, "D1");
  EXPECT_EQ(etiketler[1].text, "D2");
  EXPECT_EQ(etiketler[2].text, "C1");
  EXPECT_EQ(etiketler[2].x, 100);
  EXPECT_EQ(etiketler[2].z, 50);
  EXPECT_GT(Al(BuildNumaraEtiketleri(c.Cubuklar, c.Dugumler))->GetNumberOfPoints(), 0);

  // d1 is already in the list, yet after the call it still appears only once, followed by d2 and
  // then the bar.
  std::vector<vkiTaban*> nesneler = { d1 };
  CollectTumNesneler(c.Cubuklar, c.Dugumler, nesneler);
  EXPECT_EQ(nesneler, (std::vector<vkiTaban*>{ d1, d2, c.Cubuklar[0] }));
}

// One bar ends on a node missing from the list. That bar gets neither a cell nor an object: 2
// nodes and 2 of the 3 bars give 4 of each. So cell k still matches object k, and the check at
// cells 2 and 3 proves it.
TEST(CubukModeliCizimi, BarWithAnEndOutsideTheListKeepsCellsAndObjectsInStep)
{
  Cerceve c;
  vkiDugum* d1 = c.Dugum(0, 0, 0);
  vkiDugum* d2 = c.Dugum(100, 0, 0);
  // Not in c.Dugumler, so released by hand before the test ends.
  vkiDugum* disarida = vkiDugum::New();
  c.Cubuk(d1, d2);
  c.Cubuk(d1, disarida);
  c.Cubuk(d2, d1);
  auto cerceve = Al(CreateDeplasmanPolyData(c.Cubuklar, c.Dugumler));
  std::vector<vkiTaban*> nesneler;
  CollectTumNesneler(c.Cubuklar, c.Dugumler, nesneler);

  ASSERT_EQ(cerceve->GetNumberOfCells(), static_cast<vtkIdType>(nesneler.size()));
  ASSERT_EQ(nesneler.size(), 4u);
  for (vtkIdType k = 2; k < 4; ++k)
  {
    auto* cubuk = static_cast<vkiCubuk*>(nesneler[k]);
    vtkNew<vtkIdList> ids;
    cerceve->GetCellPoints(k, ids);
    EXPECT_EQ(c.Dugumler[ids->GetId(0)], cubuk->GetDugum(0));
    EXPECT_EQ(c.Dugumler[ids->GetId(1)], cubuk->GetDugum(1));
  }
  disarida->Release();
}

struct KoniCase
{
  friend void PrintTo(const KoniCase& c, std::ostream* os) { *os << c.name; }
  const char* name;
  bool mesnetVar;
  Bayraklar bayraklar;
  bool koni;
};

class MesnetKonisi : public ::testing::TestWithParam<KoniCase>
{
};

// The cone's apex is 0.5 below the node (z 30 gives 29.5) and its base is 10 below that (19.5),
// centred on the node's x and y. The cases show a cone only when the flags are 1,1,1,0,0,0. A flag
// of 2 counts as not held, and a fully fixed, a torsion-held or a missing record shows nothing.
TEST_P(MesnetKonisi, OnlyPinnedSupportsApexHalfACentimetreBelow)
{
  Cerceve c;
  vkiDugum* d = c.Dugum(10, 20, 30);
  if (GetParam().mesnetVar)
  {
    vkiSerbestlik* s = Serbestlik(GetParam().bayraklar);
    d->SetSerbestlik(s);
    s->UnRegister();
  }
  auto koni = Al(CreateMesnetGorunumu(c.Dugumler));
  if (!GetParam().koni)
  {
    EXPECT_EQ(koni->GetNumberOfPoints(), 0);
    return;
  }
  double b[6];
  koni->GetBounds(b);
  EXPECT_NEAR(b[5], 29.5, 1e-5); // apex
  EXPECT_NEAR(b[4], 19.5, 1e-5); // base
  EXPECT_NEAR((b[0] + b[1]) / 2, 10, 1e-4);
  EXPECT_NEAR((b[2] + b[3]) / 2, 20, 1e-4);
  bool tepe = false;
  // The apex must be an actual point, not just the top of the bounding box.
  for (vtkIdType k = 0; k < koni->GetNumberOfPoints(); ++k)
  {
    double p[3];
    koni->GetPoint(k, p);
    tepe = tepe || (std::abs(p[0] - 10) < 1e-5 && std::abs(p[1] - 20) < 1e-5 && std::abs(p[2] - 29.5) < 1e-5);
  }
  EXPECT_TRUE(tepe);
  EXPECT_GT(koni->GetNumberOfPolys(), 0);
}

INSTANTIATE_TEST_SUITE_P(CubukModeli, MesnetKonisi,
  ::testing::Values(KoniCase{ "Pinned", true, { 1, 1, 1, 0, 0, 0 }, true },
    KoniCase{ "Fixed", true, { 1, 1, 1, 1, 1, 1 }, false }, KoniCase{ "None", false, {}, false },
    KoniCase{ "TorsionHeld", true, { 1, 1, 1, 1, 0, 0 }, false },
    KoniCase{ "FlagTwoIsNotHeld", true, { 2, 1, 1, 0, 0, 0 }, false }),
  [](const auto& info) { return std::string(info.param.name); });

struct MafsalCase
{
  friend void PrintTo(const MafsalCase& c, std::ostream* os) { *os << c.name; }
  const char* name;
  bool iVar, jVar;
  Bayraklar i, j;
  // A hinge marker sits a tenth of the 200 cm length from a hinged end: x 20 for end i, x 180 for
  // end j.
  std::vector<double> xler; // markers along the bar from (0,0,0) to (200,0,0)
};

class MafsalIsaretleri : public ::testing::TestWithParam<MafsalCase>
{
};

// The listed cases give a marker only where all three translations and R1 are held and R2 or R3 is
// free. A free translation, a fully fixed record or no record gives none. One marker is made per
// vertex.
TEST_P(MafsalIsaretleri, TenthOfTheLengthFromEachHingedEnd)
{
  const MafsalCase& m = GetParam();
  Cerceve c;
  vkiCubuk* cubuk = c.Cubuk(c.Dugum(0, 0, 0), c.Dugum(200, 0, 0));
  vkiSerbestlik* si = Serbestlik(m.i);
  vkiSerbestlik* sj = Serbestlik(m.j);
  // Both records are always created, but only the flagged ends get one, so each record is released
  // either way.
  cubuk->SetSerbestlikI(m.iVar ? si : nullptr);
  cubuk->SetSerbestlikJ(m.jVar ? sj : nullptr);
  si->UnRegister();
  sj->UnRegister();
  auto isaret = Al(CreateMafsalGorunumu(c.Cubuklar, 0.1));
  ASSERT_EQ(isaret->GetNumberOfPoints(), static_cast<vtkIdType>(m.xler.size()));
  EXPECT_EQ(isaret->GetNumberOfVerts(), static_cast<vtkIdType>(m.xler.size()));
  for (std::size_t k = 0; k < m.xler.size(); ++k)
  {
    double p[3];
    isaret->GetPoint(static_cast<vtkIdType>(k), p);
    EXPECT_NEAR(p[0], m.xler[k], 1e-4);
  }
}

INSTANTIATE_TEST_SUITE_P(CubukModeli, MafsalIsaretleri,
  ::testing::Values(MafsalCase{ "JEndR3", false, true, {}, { 1, 1, 1, 1, 1, 0 }, { 180 } },
    MafsalCase{ "IEndR2", true, false, { 1, 1, 1, 1, 0, 1 }, {}, { 20 } },
    MafsalCase{ "BothR2R3", true, true, { 1, 1, 1, 1, 0, 0 }, { 1, 1, 1, 1, 0, 0 }, { 20, 180 } },
    MafsalCase{ "Fixed", true, true, { 1, 1, 1, 1, 1, 1 }, { 1, 1, 1, 1, 1, 1 }, {} },
    MafsalCase{ "TranslationFree", true, false, { 0, 1, 1, 1, 0, 0 }, {}, {} },
    MafsalCase{ "NoRecords", false, false, {}, {}, {} }),
  [](const auto& info) { return std::string(info.param.name); });

// The first case and scale pair is applied and the second is taken away; case -1 means none.
// Trace: (2,50 over none) moves node 1's x to 100 + 50·0.0123. (3,80 over 2,50) swaps case 2 for
// case 3. Undoing in reverse order brings the points back to within 1e-12.
TEST(DeformeSekil, ThereAndBackRestoresThePoints)
{
  Cerceve c;
  vkiDugum* d1 = c.Dugum(100, 0, 200);
  vkiDugum* d2 = c.Dugum(312.5, 47.25, -0.1);
  c.Cubuk(d1, d2);
  Deplasman(d1, 2, 0.0123, -0.004, 0.0071);
  Deplasman(d2, 2, -0.0301, 0.0022, -0.0155);
  Deplasman(d1, 3, 0.0009, 0.0333, -0.0207);
  Deplasman(d2, 3, 0.0411, -0.0128, 0.0002);
  auto cerceve = Al(CreateDeplasmanPolyData(c.Cubuklar, c.Dugumler));
  auto nokta = [&](int k, int a) { return cerceve->GetPoint(k)[a]; };
  // The points as built, before any displacement.
  const double ilk[2][3] = { { 100, 0, 200 }, { 312.5, 47.25, -0.1 } };

  UpdateDeformeNoktalar(-1, 0, -1, 0, cerceve, c.Dugumler);
  for (int k = 0; k < 2; ++k)
  {
    for (int a = 0; a < 3; ++a)
    {
      EXPECT_EQ(nokta(k, a), ilk[k][a]);
    }
  }
  UpdateDeformeNoktalar(2, 50, -1, 0, cerceve, c.Dugumler);
  EXPECT_NEAR(nokta(0, 0), 100 + 50 * 0.0123, 1e-6);
  UpdateDeformeNoktalar(3, 80, 2, 50, cerceve, c.Dugumler);
  EXPECT_NEAR(nokta(1, 2), -0.1 + 80 * 0.0002, 1e-6);
  EXPECT_NEAR(nokta(0, 1), 80 * 0.0333, 1e-6);
  UpdateDeformeNoktalar(2, 50, 3, 80, cerceve, c.Dugumler);
  UpdateDeformeNoktalar(-1, 0, 2, 50, cerceve, c.Dugumler);
  for (int k = 0; k < 2; ++k)
  {
    for (int a = 0; a < 3; ++a)
    {
      EXPECT_NEAR(nokta(k, a), ilk[k][a], 1e-12);
    }
  }
}

// With one node for two points the call leaves the points alone. With the full list, d1 moves by
// 10·(-0.75) = -7.5 in y, while d2 has no case-2 result and keeps x 100. The last call passes a
// null polydata and only has to return.
TEST(DeformeSekil, MismatchedListsAndMissingResults)
{
  Cerceve c;
  vkiDugum* d1 = c.Dugum(0, 0, 0);
  vkiDugum* d2 = c.Dugum(100, 0, 0);
  Deplasman(d1, 2, 0.5, -0.75, 0.25);
  auto cerceve = Al(CreateDeplasmanPolyData({}, c.Dugumler));
  UpdateDeformeNoktalar(2, 10, -1, 0, cerceve, { d1 }); // one node for two points
  EXPECT_EQ(cerceve->GetPoint(0)[0], 0);
  UpdateDeformeNoktalar(2, 10, -1, 0, cerceve, c.Dugumler); // d2 holds no record of case 2
  EXPECT_EQ(cerceve->GetPoint(0)[1], -7.5);
  EXPECT_EQ(cerceve->GetPoint(1)[0], 100);
  UpdateDeformeNoktalar(2, 10, -1, 0, nullptr, c.Dugumler);

  // The largest absolute translation, here |-0.75|. An empty list or an unknown case gives 0.
  EXPECT_EQ(FindMaxDeplasman(c.Dugumler, 2), 0.75);
  EXPECT_EQ(FindMaxDeplasman({}, 2), 0);
  EXPECT_EQ(FindMaxDeplasman(c.Dugumler, 7), 0);
  (void)d2;
}

// The model's own forms read its nodes: the bar's j end at z 100 with uz -0.04, scaled by 100,
// lands at 100 − 4 = 96.
TEST(DeformeSekil, ModelFormsReadTheModelsNodes)
{
  TestIskele iskele;
  const double a[3] = { 0, 0, 0 }, b[3] = { 0, 0, 100 };
  vkiCubuk* c = iskele.Model.AddCubuk(a, b, iskele.Uye(a, b));
  Deplasman(c->GetDugum(1), 0, 0.01, 0.02, -0.04);
  auto* dizi = iskele.Model.GetDeplasmanNoktalari(0);
  ASSERT_EQ(dizi->GetNumberOfTuples(), 2);
  EXPECT_EQ(dizi->GetNumberOfComponents(), 3);
  EXPECT_EQ(dizi->GetComponent(0, 2), 0);
  EXPECT_FLOAT_EQ(dizi->GetComponent(1, 2), -0.04f);
  // The caller owns the returned array and deletes it.
  dizi->Delete();
  EXPECT_FLOAT_EQ(iskele.Model.GetMaxDeplasman(0), 0.04f);
  // The caller owns the returned list, here 2 nodes and 1 bar.
  std::unique_ptr<std::vector<vkiTaban*>> nesneler(iskele.Model.NewTumNesneler());
  EXPECT_EQ(nesneler->size(), 3u);
  auto cerceve = Al(iskele.Model.CreateDeplasmanPolyData());
  iskele.Model.UpdateDeformeSekil(0, 100, -1, 0, cerceve);
  EXPECT_NEAR(cerceve->GetPoint(1)[2], 96, 1e-5);
}
