// What the bar-model tests share: a member element whose class name and
// plate segments a test chooses, the 4.8/0.3 tube section and a steel
// material, and an owner that frees elements, nodes and bars.
#ifndef CubukModelOrtami_h
#define CubukModelOrtami_h

#include "CubukModeli/CubukModelGeometrisi.h"
#include "CubukModeli/vkiCubukModelTaban.h"
#include "Eleman/vkiElemanTaban.h"

#include "analysis/vkiCubuk.h"
#include "analysis/vkiDugum.h"
#include "analysis/vkiKesit.h"
#include "analysis/vkiMalzeme.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

/// A member between two points; with plate segments set it reports a
/// custom size and hands those segments to the bar model.
class TestUye : public vkiElemanTaban
{
public:
  std::string Sinif = "TestUye";
  std::vector<vkiCubukSegmenti> Segmentler;

  const char* GetClassName() const override { return this->Sinif.c_str(); }
  bool HasCustomSize() const override { return !this->Segmentler.empty(); }
  using vkiElemanTaban::AppendCubukSegments;
  void AppendCubukSegments(std::vector<vkiCubukSegmenti>& liste, const vkiElemanKonumlari& konumlar) override
  {
    if (this->Segmentler.empty())
    {
      this->vkiElemanTaban::AppendCubukSegments(liste, konumlar);
      return;
    }
    liste = this->Segmentler;
  }
};

/// The bar model base with nothing added.
class TestCubukModeli : public vkiCubukModelTaban
{
};

/// Elements on one section and material, and a bar model over them. The
/// model's nodes and bars are deleted with it (Clear).
struct TestIskele
{
  vkiKesit* Boru = vkiKesit::New();
  vkiMalzeme* Celik = vkiMalzeme::New();
  std::vector<std::unique_ptr<TestUye>> Elemanlar;
  TestCubukModeli Model;

  TestIskele()
  {
    this->Boru->SetAdi("Boru");
    this->Boru->SetKesitCinsi(0);
    this->Boru->SetParametre0(4.8);
    this->Boru->SetParametre1(0.3);
    this->Celik->SetAdi("St37");
    this->Celik->SetElastisite(2.1e7);
    this->Celik->SetPoisson(0.3);
    this->Celik->SetAgirlik(7.85);
  }
  ~TestIskele()
  {
    this->Model.Clear();
    this->Elemanlar.clear();
    this->Boru->UnRegister();
    this->Celik->UnRegister();
  }
  TestIskele(const TestIskele&) = delete;
  TestIskele& operator=(const TestIskele&) = delete;

  /// A member from a to b resting on the given end elements (either may be null).
  TestUye* Uye(const double a[3], const double b[3], vkiElemanTaban* bas = nullptr, vkiElemanTaban* son = nullptr)
  {
    auto* e = new TestUye;
    this->Elemanlar.emplace_back(e);
    e->SetKesit(this->Boru);
    e->SetMalzeme(this->Celik);
    e->SetUcNoktalariP(a, b);
    const double d[3] = { b[0] - a[0], b[1] - a[1], b[2] - a[2] };
    e->SetBoy(std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]));
    if (bas || son)
    {
      e->SetUcElemanlari(bas, son);
      e->AttachToUcElemanlari();
    }
    return e;
  }
  TestUye* Uye(double x1, double y1, double z1, double x2, double y2, double z2, vkiElemanTaban* bas = nullptr,
    vkiElemanTaban* son = nullptr)
  {
    const double a[3] = { x1, y1, z1 };
    const double b[3] = { x2, y2, z2 };
    return this->Uye(a, b, bas, son);
  }
};

/// The model's node at the point (whole-centimetre rule), or null.
inline vkiDugum* DugumAt(vkiCubukModelTaban& model, double x, double y, double z)
{
  const double p[3] = { x, y, z };
  for (vkiDugum* d : model.GetDugumler())
  {
    if (CompareRoundedPoints(d->GetKoordinat(), p))
    {
      return d;
    }
  }
  return nullptr;
}

/// The bar's length in cm from its nodes.
inline double Boy(const vkiCubuk* c)
{
  const double* p = c->GetDugum(0)->GetKoordinat();
  const double* q = c->GetDugum(1)->GetKoordinat();
  return std::sqrt((p[0] - q[0]) * (p[0] - q[0]) + (p[1] - q[1]) * (p[1] - q[1]) + (p[2] - q[2]) * (p[2] - q[2]));
}

#endif
