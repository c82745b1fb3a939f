// What the tests of the scaffold element kinds share: sections and the
// default steel, a small owner standing in for a facade, and measurements of
// an element's solid (bounds, enclosed volume, vertices in a region).
#ifndef ZelvorTestOrtami_h
#define ZelvorTestOrtami_h

#include "../toolkit/MeshChecks.h"

#include "Zelvor/Elemanlar/vkiElemanZelvorMerdiven.h"

#include "Eleman/vkiElemanSahibi.h"
#include "Eleman/vkiElemanTaban.h"
#include "analysis/vkiKesit.h"
#include "analysis/vkiMalzeme.h"

#include <vtkPoints.h>
#include <vtkPolyData.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace ZelvorTest
{
const double Pi = 3.141592653589793;
/// Unit weight of the catalogue's steel grades, t/m³.
const double Celik = 7.849;

/// Releases a counted analysis object at the end of a scope.
struct Birak
{
  void operator()(vkiTaban* t) const { t->UnRegister(); }
};
template <class T>
using Sayacli = std::unique_ptr<T, Birak>;

/// A round section: diameter d, wall t (0: solid bar).
inline Sayacli<vkiKesit> Boru(double d, double t = 0.0)
{
  Sayacli<vkiKesit> k(vkiKesit::New());
  k->SetAdi("Boru");
  k->SetKesitCinsi(0);
  k->SetParametre0(d);
  k->SetParametre1(t);
  return k;
}

/// A rectangle p0 high, p1 wide, wall t (0: solid).
inline Sayacli<vkiKesit> Dikdortgen(double h, double w, double t = 0.0)
{
  Sayacli<vkiKesit> k(vkiKesit::New());
  k->SetAdi("Kutu");
  k->SetKesitCinsi(1);
  k->SetParametre0(h);
  k->SetParametre1(w);
  k->SetParametre2(t);
  return k;
}

/// A deck sheet (type 8): height h, width b, lip u, wall t.
inline Sayacli<vkiKesit> Sac(double h, double b, double u, double t)
{
  Sayacli<vkiKesit> k(vkiKesit::New());
  k->SetAdi("Sac");
  k->SetKesitCinsi(8);
  k->SetParametre0(h);
  k->SetParametre1(b);
  k->SetParametre2(u);
  k->SetEtKalinligi(t);
  return k;
}

inline Sayacli<vkiMalzeme> St37()
{
  Sayacli<vkiMalzeme> m(vkiMalzeme::New());
  m->SetCinsi("CELIK");
  m->SetAdi("St37");
  m->SetAgirlik(Celik);
  m->SetElastisite(2.1414e7);
  return m;
}

/// Area of the regular n-gon of circumradius r: the cross-section of the
/// program's round solids.
inline double Ngon(double r, int n = 25)
{
  return n / 2.0 * r * r * std::sin(2.0 * Pi / n);
}

/// An element of kind T on the section, `boy` long from the origin along
/// +y (its generated pose), without a support cone.
template <class T>
std::unique_ptr<T> Along(vkiKesit* kesit, double boy)
{
  std::unique_ptr<T> e(T::New());
  e->SetKesit(kesit);
  e->SetBoy(boy);
  e->SetMesnetKonisi(false);
  e->SetUcNoktalari(0, 0, 0, 0, boy, 0);
  return e;
}

/// The stairs of the example: gap 10, treads 60 long, 20 deep and 4 thick,
/// stringers 5 wide and 15 high, walls 0.2; the run from the origin along +y.
inline std::unique_ptr<vkiElemanZelvorMerdiven> OrnekMerdiven(double treads)
{
  std::unique_ptr<vkiElemanZelvorMerdiven> e(vkiElemanZelvorMerdiven::New());
  e->SetBasamakAraligi(10);
  e->SetBasamakBoyu(60);
  e->SetBasamakGenisligi(20);
  e->SetBasamakKalinligi(4);
  e->SetKirisGenisligi(5);
  e->SetKirisYuksekligi(15);
  e->SetBasamakSayisi(treads);
  e->SetUcNoktalari(0, 0, 0, 0, e->GetBoy(), 0);
  return e;
}

/// Stands in for a facade: keeps the elements it is told about.
class Sahip : public vkiElemanSahibi
{
public:
  void AddElement(vkiElemanTaban* e) override
  {
    if (std::find(this->Liste.begin(), this->Liste.end(), e) == this->Liste.end())
    {
      this->Liste.push_back(e);
    }
    e->SetModul(this);
  }
  bool RemoveElement(vkiElemanTaban* e) override
  {
    const auto it = std::find(this->Liste.begin(), this->Liste.end(), e);
    if (it == this->Liste.end())
    {
      return false;
    }
    this->Liste.erase(it);
    return true;
  }
  bool Holds(const vkiElemanTaban* e) const
  {
    return std::find(this->Liste.begin(), this->Liste.end(), e) != this->Liste.end();
  }
  std::vector<vkiElemanTaban*> Liste;
};

/// An axis-aligned open region: xmin, xmax, ymin, ymax, zmin, zmax.
struct Bolge
{
  double b[6];
  bool Contains(const double p[3]) const
  {
    return p[0] > b[0] && p[0] < b[1] && p[1] > b[2] && p[1] < b[3] && p[2] > b[4] && p[2] < b[5];
  }
};

/// What an element's up-to-date solid measures.
struct Olcu
{
  double Bounds[6];
  double Hacim = 0.0;
  bool Kapali = false;
  int NoktalarBolgede = 0; // vertices inside any of the given regions
};

inline Olcu Olc(vkiElemanTaban& e, const std::vector<Bolge>& bolgeler = {})
{
  e.Update(true);
  Olcu o;
  e.GetBounds(o.Bounds);
  vtkPolyData* pd = e.GetSolid()->GetPolyData();
  o.Hacim = MeshChecks::SignedVolume(pd);
  o.Kapali = MeshChecks::IsClosedAndConsistent(pd);
  for (vtkIdType i = 0; i < pd->GetNumberOfPoints(); ++i)
  {
    double p[3];
    pd->GetPoint(i, p);
    for (const Bolge& b : bolgeler)
    {
      if (b.Contains(p))
      {
        ++o.NoktalarBolgede;
        break;
      }
    }
  }
  e.GetSolid()->ReleaseCachedPolyData();
  return o;
}
}

#endif
