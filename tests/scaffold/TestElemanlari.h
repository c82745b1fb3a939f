// A small concrete element for the element-base tests: a box member built
// from the kernel's box solid, counting its build and placement steps.
#ifndef TestElemanlari_h
#define TestElemanlari_h

#include "Eleman/vkiElemanTaban.h"

#include "toolkit/Insaat/Elemanlar/Elemanlar3D/Kesitler3D/vkiKesitDikdortgen3D.h"
#include "analysis/vkiKesit.h"
#include "analysis/vkiMalzeme.h"

#include <vtkPoints.h>

class TestKutu : public vkiElemanTaban
{
public:
  int Builds = 0;
  int Placements = 0;

  void BuildSolid() override
  {
    ++this->Builds;
    auto* box = vkiKesitDikdortgen3D::New();
    box->SetSize(this->GetBoy(), this->GetKesit()->GetParametre0(),
      this->GetKesit()->GetParametre(1));
    this->SetKesitKatisi(box);
    this->vkiElemanTaban::BuildSolid();
  }
  void ApplyTransform() override
  {
    ++this->Placements;
    this->vkiElemanTaban::ApplyTransform();
  }
  const char* GetClassName() const override { return "TestKutu"; }
};

/// A solid rectangle section, height p0 and width p1 (cm); one reference.
inline vkiKesit* NewDikdortgen(double h, double w)
{
  vkiKesit* k = vkiKesit::New();
  k->SetKesitCinsi(1);
  k->SetParametre0(h);
  k->SetParametre1(w);
  return k;
}

/// A box member on a section from start to end, its length their distance.
inline TestKutu* NewKutu(vkiKesit* kesit, double x1, double y1, double z1, double x2,
  double y2, double z2)
{
  auto* e = new TestKutu;
  e->SetKesit(kesit);
  e->SetUcNoktalari(x1, y1, z1, x2, y2, z2);
  const double d[3] = { x2 - x1, y2 - y1, z2 - z1 };
  e->SetBoy(std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]));
  return e;
}

/// A 10 high, 4 wide section and one box member on it, for one test.
struct KutuSahibi
{
  vkiKesit* Kesit = NewDikdortgen(10, 4);
  TestKutu* E = nullptr;
  KutuSahibi(double x1, double y1, double z1, double x2, double y2, double z2)
    : E(NewKutu(Kesit, x1, y1, z1, x2, y2, z2))
  {
  }
  ~KutuSahibi()
  {
    delete E;
    Kesit->UnRegister();
  }
  KutuSahibi(const KutuSahibi&) = delete;
  KutuSahibi& operator=(const KutuSahibi&) = delete;
};

#endif
