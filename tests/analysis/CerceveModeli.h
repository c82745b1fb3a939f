// A small frame for solver tests, in the program's units: coordinates in cm,
// sections in cm, E in t/m². Owns everything it makes; solves with no pause.
#ifndef CerceveModeli_h
#define CerceveModeli_h

#include "vkiCozum.h"
#include "vkiCubuk.h"
#include "vkiDugum.h"
#include "vkiKesit.h"
#include "vkiMalzeme.h"
#include "vkiSerbestlik.h"
#include "vkiYukCesiti.h"

#include <array>
#include <cmath>
#include <vector>

namespace cerceve
{
const double E = 2.1414e7;
const double Nu = 0.3;
const double G = E / (2 * (1 + Nu));
const double Pi = 3.14159265358979323846;

// The 4.8/0.3 cm tube in m units (closed forms).
struct BoruM
{
  static constexpr double D = 4.8, t = 0.3;
  static double A() { return Pi * (2.4 * 2.4 - 2.1 * 2.1) / 1e4; }
  static double I() { return Pi * (std::pow(4.8, 4) - std::pow(4.2, 4)) / 64 / 1e8; }
  static double J() { return 2 * I(); }
  // Shear area of a thin-walled tube, half its wall area taken on the outer
  // radius: pi r t = pi * 2.4 * 0.3 = 2.261946710584651 cm² (hand figure).
  static double As() { return 2.261946710584651e-4; }
};

using Bayraklar = std::array<int, 6>; // U1 U2 U3 R1 R2 R3
const Bayraklar Ankastre = { 1, 1, 1, 1, 1, 1 };
const Bayraklar Serbest = { 0, 0, 0, 0, 0, 0 };

class Model
{
public:
  Model()
  {
    this->Malzeme->SetCinsi("CELIK");
    this->Malzeme->SetAdi("ST33");
    this->Malzeme->SetElastisite(E);
    this->Malzeme->SetPoisson(Nu);
    this->Malzeme->SetAgirlik(7.849);
    this->Boru->SetKesitCinsi(0);
    this->Boru->SetParametre0(4.8);
    this->Boru->SetParametre1(0.3);
    this->Boru->SetAdi("Boru");
    this->Yukler->Clear();
    this->Yukler->Add("OzYuk", 0);
  }
  ~Model()
  {
    for (vkiCubuk* c : this->Cubuklar)
    {
      c->Delete();
    }
    for (vkiDugum* d : this->Dugumler)
    {
      d->Delete();
    }
    for (vkiTaban* o : this->Diger)
    {
      o->UnRegister();
    }
    this->Malzeme->Delete();
    this->Boru->Delete();
    this->Yukler->Delete();
  }
  Model(const Model&) = delete;
  Model& operator=(const Model&) = delete;

  vkiDugum* Dugum(double x, double y, double z, const Bayraklar& support = Serbest)
  {
    vkiDugum* d = vkiDugum::New();
    d->SetNumara(static_cast<int>(this->Dugumler.size()) + 1);
    d->SetKoordinat(x, y, z);
    if (support != Serbest)
    {
      d->SetSerbestlik(this->Serbestlik(support));
    }
    this->Dugumler.push_back(d);
    return d;
  }

  vkiSerbestlik* Serbestlik(const Bayraklar& f)
  {
    vkiSerbestlik* s = vkiSerbestlik::New();
    s->Set(f[0], f[1], f[2], f[3], f[4], f[5]);
    this->Diger.push_back(s);
    return s;
  }

  // A bar with the tube (or the given section); releases as flag sets, none = connected.
  vkiCubuk* Cubuk(vkiDugum* i, vkiDugum* j, vkiKesit* section = nullptr, const Bayraklar* releaseI = nullptr,
    const Bayraklar* releaseJ = nullptr)
  {
    vkiCubuk* c = vkiCubuk::New();
    c->SetNumara(static_cast<int>(this->Cubuklar.size()) + 1);
    c->SetDugum(0, i);
    c->SetDugum(1, j);
    c->SetMalzeme(this->Malzeme);
    c->SetKesit(section ? section : this->Boru);
    if (releaseI)
    {
      c->SetSerbestlikI(this->Serbestlik(*releaseI));
    }
    if (releaseJ)
    {
      c->SetSerbestlikJ(this->Serbestlik(*releaseJ));
    }
    this->Cubuklar.push_back(c);
    return c;
  }

  vkiKesit* Kesit(int type, std::vector<double> p, const char* name = "K")
  {
    vkiKesit* k = vkiKesit::New();
    k->SetAdi(name);
    k->SetKesitCinsi(type);
    k->SetParametreDizisi(p.data(), static_cast<int>(p.size()));
    this->Diger.push_back(k);
    return k;
  }

  void DugumYuku(vkiDugum* d, int yon, double value, int caseId = 0)
  {
    vkiYukDugum* y = vkiYukDugum::New();
    y->SetYon(yon);
    y->SetBuyukluk(value);
    y->SetYukCesidi(caseId);
    d->AddYuk(*y);
    y->Delete();
  }

  void CubukYuku(vkiCubuk* c, int yon, double value, int caseId = 0)
  {
    vkiYukCubuk* y = vkiYukCubuk::New();
    y->SetYon(yon);
    y->SetBuyukluk(value);
    y->SetYukCesidi(caseId);
    c->AddYuk(*y, 1);
    y->Delete();
  }

  // Without self weight: the tube's unit weight is set to 0.
  void AgirliksizYap() { this->Malzeme->SetAgirlik(0); }

  // A solver over the model, without pause; the caller releases it.
  vkiCozum* Cozucu()
  {
    vkiCozum* s = vkiCozum::New();
    s->SetBeklemeSuresi(0);
    s->SetYukCesitleri(this->Yukler);
    s->SetDugumler(this->Dugumler);
    s->SetCubuklar(this->Cubuklar);
    return s;
  }

  int Coz(QObject* progress = nullptr, QStringList* log = nullptr)
  {
    vkiCozum* s = this->Cozucu();
    const int result = s->Solve(progress, log);
    s->Release();
    return result;
  }

  double U(vkiDugum* d, int k, int caseId = 0) const { return d->GetSonuc(caseId)->GetDeplasmanlar()[k]; }
  double F(vkiCubuk* c, int k, int caseId = 0) const { return c->GetSonuc(caseId)->GetUcKuvveti(k); }

  vkiMalzeme* Malzeme = vkiMalzeme::New();
  vkiKesit* Boru = vkiKesit::New();
  vkiYukCesiti* Yukler = vkiYukCesiti::New();
  std::vector<vkiDugum*> Dugumler;
  std::vector<vkiCubuk*> Cubuklar;

private:
  std::vector<vkiTaban*> Diger;
};
}

#endif
