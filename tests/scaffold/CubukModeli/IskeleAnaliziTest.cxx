// From elements to results: a small scaffold through Build and RunAnalysis
// gives the displacements of the same frame entered by hand into the solver.
#include "CubukModelOrtami.h"
#include "GenelNesnelerFixture.h"
#include "IskeleKurucu.h"
#include "CubukModeli/RunAnalysis.h"

#include "analysis/vkiCozum.h"
#include "analysis/vkiSerbestlik.h"
#include "analysis/vkiYukCubuk.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace
{
// The frame by hand: nodes, bars with sections, releases and loads, owned.
struct ElleCerceve
{
  // Both vectors are later handed whole to the solver and walked to compare results; Diger keeps
  // the release objects made by Serbestlik so the destructor can drop them.
  std::vector<vkiDugum*> Dugumler;
  std::vector<vkiCubuk*> Cubuklar;
  std::vector<vkiTaban*> Diger;

  // Bars are released first, then nodes, then the release objects, which are dropped with
  // UnRegister rather than Release.
  ~ElleCerceve()
  {
    for (vkiCubuk* c : this->Cubuklar)
    {
      c->Release();
    }
    for (vkiDugum* d : this->Dugumler)
    {
      d->Release();
    }
    for (vkiTaban* t : this->Diger)
    {
      t->UnRegister();
    }
  }
  // The six flags go to Set in the order u1, u2, u3, r1, r2, r3; below, a 1 marks a held
  // component: (1,1,1,0,0,0) is the pinned support and all ones the fixed joint.
  vkiSerbestlik* Serbestlik(int u1, int u2, int u3, int r1, int r2, int r3)
  {
    vkiSerbestlik* s = vkiSerbestlik::New();
    s->Set(u1, u2, u3, r1, r2, r3);
    this->Diger.push_back(s);
    return s;
  }
  // One release object is given to several nodes; the struct keeps it alive until it is destroyed.
  vkiDugum* Dugum(double x, double y, double z, vkiSerbestlik* destek)
  {
    vkiDugum* d = vkiDugum::New();
    d->SetKoordinat(x, y, z);
    d->SetSerbestlik(destek);
    this->Dugumler.push_back(d);
    return d;
  }
  vkiCubuk* Cubuk(vkiDugum* i, vkiDugum* j, vkiKesit* k, vkiMalzeme* m, vkiSerbestlik* si, vkiSerbestlik* sj)
  {
    vkiCubuk* c = vkiCubuk::New();
    c->SetDugum(0, i);
    c->SetDugum(1, j);
    c->SetKesit(k);
    c->SetMalzeme(m);
    c->SetSerbestlikI(si);
    c->SetSerbestlikJ(sj);
    // Numbers follow creation order starting at 1: the seventh bar sees six already stored and
    // gets 7.
    c->SetNumara(static_cast<int>(this->Cubuklar.size()) + 1);
    this->Cubuklar.push_back(c);
    return c;
  }
  // The load goes onto the bar with factor 1.0 and is released here right after, so this helper
  // keeps no reference to it; yukId is the load case and yon the axis (0 for X, 1 for Y below).
  void Yuk(vkiCubuk* c, int yon, double w, int yukId)
  {
    vkiYukCubuk* y = vkiYukCubuk::New();
    y->SetYon(yon);
    y->SetBuyukluk(w);
    y->SetYukCesidi(yukId);
    c->AddYuk(*y, 1.0);
    y->Release();
  }
};

class IskeleAnalizi : public GenelNesnelerFixture
{
protected:
  void SetUp() override
  {
    GenelNesnelerFixture::SetUp();
    // The solver's default wait is zeroed for these tests, and TearDown puts 2000 back so later
    // tests see that value again.
    vkiCozum::SetVarsayilanBeklemeSuresi(0);
  }
  void TearDown() override
  {
    vkiCozum::SetVarsayilanBeklemeSuresi(2000);
    GenelNesnelerFixture::TearDown();
  }
};
}

TEST_F(IskeleAnalizi, ScaffoldOfElementsMatchesTheFrameEnteredByHand)
{
  // Posts at x 0 and 200 (300 high) standing on nothing, a ledger at 200
  // between them, an anchor from the first post at 250 to the wall at y -40.
  IskeleModeli k;
  // The ledger at 200 and the anchor at 250 are given the posts as end elements, which is where
  // Build must split them.
  vkiElemanTaban* k1 = k.K.Boruyu(0, 0, 0, 0, 0, 300);
  vkiElemanTaban* k2 = k.K.Boruyu(200, 0, 0, 200, 0, 300);
  k.K.Boruyu(0, 0, 200, 200, 0, 200, k1, k2);
  k.K.Ekle<vkiElemanZelvorAnkraj>(k.K.Ankraj, 0, 0, 250, 0, -40, 250, k1);
  k.M = k.K.Model(k.Cesitler);
  k.M->Build();
  // Eight nodes: four on the first post (0, 200, 250, 300), three on the second (0, 200, 300) and
  // the wall end; seven bars: three pieces of the first post, two of the second, the ledger and
  // the anchor.
  ASSERT_EQ(k.M->GetDugumler().size(), 8u);
  ASSERT_EQ(k.M->GetCubukHash().Size(), 7u);
  QStringList log;
  // A completed solve returns 1, and the log must have received text.
  ASSERT_EQ(RunAnalysis(k.M.get(), k.Cesitler, nullptr, &log), 1);
  EXPECT_FALSE(log.isEmpty());

  // The same frame: pinned feet and wall end, fixed joints, the anchor
  // hinged about R3 at the post; wind (unclad, mode 0) as derived by hand:
  // posts X 0.0024 and Y 0.00078, ledger Y 0.00078, anchor X 1.2·0.05/100.
  ElleCerceve h;
  vkiSerbestlik* mafsalli = h.Serbestlik(1, 1, 1, 0, 0, 0);
  vkiSerbestlik* ankastre = h.Serbestlik(1, 1, 1, 1, 1, 1);
  vkiSerbestlik* r3 = h.Serbestlik(1, 1, 1, 1, 1, 0);
  vkiSerbestlik* serbest = h.Serbestlik(0, 0, 0, 0, 0, 0);
  vkiDugum* a0 = h.Dugum(0, 0, 0, mafsalli);
  vkiDugum* a2 = h.Dugum(0, 0, 200, serbest);
  vkiDugum* a25 = h.Dugum(0, 0, 250, serbest);
  vkiDugum* a3 = h.Dugum(0, 0, 300, serbest);
  vkiDugum* b0 = h.Dugum(200, 0, 0, mafsalli);
  vkiDugum* b2 = h.Dugum(200, 0, 200, serbest);
  vkiDugum* b3 = h.Dugum(200, 0, 300, serbest);
  vkiDugum* duvar = h.Dugum(0, -40, 250, mafsalli);
  // Section and material come from the builder, so both models use the same properties; the anchor
  // bar uses k.K.Ankraj as its section.
  vkiKesit* boru = k.K.Boru;
  vkiMalzeme* celik = k.K.Celik;
  // Case ids are looked up in the case set the built model used, so both solves write results
  // under the same ids.
  const int X = k.Cesitler->GetIdByAdi("RuzgarX"), Y = k.Cesitler->GetIdByAdi("RuzgarY");
  for (vkiCubuk* c : { h.Cubuk(a0, a2, boru, celik, ankastre, ankastre), h.Cubuk(a2, a25, boru, celik, ankastre, ankastre),
         h.Cubuk(a25, a3, boru, celik, ankastre, ankastre), h.Cubuk(b0, b2, boru, celik, ankastre, ankastre),
         h.Cubuk(b2, b3, boru, celik, ankastre, ankastre) })
  {
    h.Yuk(c, 0, 0.0024, X);
    h.Yuk(c, 1, 0.00078, Y);
  }
  h.Yuk(h.Cubuk(a2, b2, boru, celik, ankastre, ankastre), 1, 0.00078, Y);
  // The anchor keeps R3 free at the post end (r3) and is fixed at the wall; its X load is 1.2 ·
  // 0.05 / 100 = 0.0006.
  h.Yuk(h.Cubuk(a25, duvar, k.K.Ankraj, celik, r3, ankastre), 0, 1.2 * 0.05 / 100, X);

  vkiCozum* cozum = vkiCozum::New();
  cozum->SetYukCesitleri(k.Cesitler);
  cozum->SetDugumler(h.Dugumler);
  cozum->SetCubuklar(h.Cubuklar);
  ASSERT_EQ(cozum->Solve(nullptr, nullptr), 1);
  cozum->Release();

  // Every case must move some node, OzYuk included, although no load of it was added by hand.
  for (const char* ad : { "OzYuk", "RuzgarX", "RuzgarY" })
  {
    const int id = k.Cesitler->GetIdByAdi(ad);
    // The tolerance scales with the case's largest absolute displacement over all nodes and six
    // dofs: a largest of 2.0 allows differences up to 2e-5.
    double enBuyuk = 0;
    for (vkiDugum* d : h.Dugumler)
    {
      for (int a = 0; a < 6; ++a)
      {
        enBuyuk = std::max(enBuyuk, std::abs(double(d->GetSonuc(id)->GetDeplasmanlar()[a])));
      }
    }
    ASSERT_GT(enBuyuk, 0) << ad;
    for (vkiDugum* d : h.Dugumler)
    {
      const double* p = d->GetKoordinat();
      // Nodes are matched by coordinates, so every hand node must have a built node at the same
      // point.
      vkiDugum* m = DugumAt(*k.M, p[0], p[1], p[2]);
      ASSERT_NE(m, nullptr);
      for (int a = 0; a < 6; ++a)
      {
        EXPECT_NEAR(m->GetSonuc(id)->GetDeplasmanlar()[a], d->GetSonuc(id)->GetDeplasmanlar()[a], 1e-5 * enBuyuk)
          << ad << " at " << p[0] << "," << p[1] << "," << p[2] << " dof " << a;
      }
    }
  }
}
