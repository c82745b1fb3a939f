/*
 * Prepares one bar for the stiffness solve. It converts section and material values from cm units
 * to m and builds the local frame or cable stiffness. It condenses released end rotations, turns
 * the stiffness to global axes, and turns every uniform load into fixed-end forces added to the
 * node and bar result records. PrepareAnaliz fixes the order: section properties and length first,
 * then BuildMatrisler, which fills R and the release flags that the self weight and
 * DistributeYukler read. The stiffness getters read Matris directly, so they assume it is
 * allocated and the bar prepared.
 */
#include "vkiCubuk.h"

#include "vkiCubukHesabi.h"
#include "vkiDugum.h"
#include "vkiKesit.h"
#include "vkiMalzeme.h"
#include "vkiSerbestlik.h"

#include <algorithm>
#include <cmath>

// Everything the solver reads of a prepared bar, in double precision: the
// global stiffness K, the rotation R (rows: axes 3, 1, 2) and which local
// rotations are released.
struct vkiCubuk::Matrisler
{
  int KodNumaralari[12] = {};
  double K[12][12] = {};
  double R[3][3] = {};
  bool Serbest[12] = {};
};

vkiCubuk::vkiCubuk()
{
  // Allocated at once, so GetKodNumaralari and the getters find storage even before PrepareAnaliz.
  this->AllocateMatrisler();
}

vkiCubuk::~vkiCubuk()
{
  // The setters with null give back the counted section, material and releases.
  vkiYukTaban::Bosalt(this->Yukler);
  this->SetSerbestlikI(nullptr);
  this->SetSerbestlikJ(nullptr);
  this->SetKesit(nullptr);
  this->SetMalzeme(nullptr);
}

void vkiCubuk::SetMalzeme(vkiMalzeme* material)
{
  vkiSetCounted(this->Malzeme, material);
}

void vkiCubuk::SetKesit(vkiKesit* section)
{
  vkiSetCounted(this->Kesit, section);
}

void vkiCubuk::SetSerbestlikI(vkiSerbestlik* release)
{
  vkiSetCounted(this->SerbestlikI, release);
}

void vkiCubuk::SetSerbestlikJ(vkiSerbestlik* release)
{
  vkiSetCounted(this->SerbestlikJ, release);
}

double vkiCubuk::BoyMetre() const
{
  const double* a = this->Dugumler[0]->GetKoordinat();
  const double* b = this->Dugumler[1]->GetKoordinat();
  // Coordinates are in cm, hence the division by 100: nodes 300 cm apart in x and 400 cm in y give
  // 500 cm, so 5 m.
  return std::sqrt((b[0] - a[0]) * (b[0] - a[0]) + (b[1] - a[1]) * (b[1] - a[1]) +
           (b[2] - a[2]) * (b[2] - a[2])) /
    100;
}

void vkiCubuk::ComputeBoy()
{
  this->Boy = static_cast<float>(this->BoyMetre() * 100);
}

void vkiCubuk::GetOrtaNokta(double point[3]) const
{
  const double* a = this->Dugumler[0]->GetKoordinat();
  const double* b = this->Dugumler[1]->GetKoordinat();
  for (int i = 0; i < 3; ++i)
  {
    point[i] = (a[i] + b[i]) / 2;
  }
}

void vkiCubuk::AddYuk(const vkiYukCubuk& load, double factor)
{
  vkiYukTaban::Ekle(this->Yukler, load, factor);
}

void vkiCubuk::AllocateMatrisler()
{
  if (!this->Matris)
  {
    this->Matris.reset(new Matrisler);
  }
}

int* vkiCubuk::GetKodNumaralari()
{
  this->AllocateMatrisler();
  return this->Matris->KodNumaralari;
}

bool vkiCubuk::IsKablo() const
{
  return this->Kesit && this->Kesit->GetAdi() == "Kablo";
}

bool vkiCubuk::PrepareAnaliz()
{
  // Checked before any allocation or load is added, so a failed bar is left untouched.
  if (!this->Dugumler[0] || !this->Dugumler[1] || !this->Kesit || !this->Malzeme)
  {
    return false;
  }
  this->AllocateMatrisler();
  this->Kesit->UpdateOzellikler();
  this->ComputeBoy();
  // Keeps the stiffness before condensation, because Yogunlastir overwrites its matrix and every
  // load must be condensed from the same uncondensed one.
  double yerel[12][12];
  this->BuildMatrisler(yerel);
  this->AddOzAgirlikYuku();
  this->DistributeYukler(yerel);
  return true;
}

namespace
{
// A flag of exactly 1 connects; anything else is a hinge.
bool Serbest(const vkiSerbestlik* release, bool r2)
{
  // A null release connects both rotations; r2 selects R2, otherwise R3.
  return release && (r2 ? release->R2 : release->R3) != 1;
}
}

void vkiCubuk::BuildMatrisler(double yerel[12][12])
{
  Matrisler& m = *this->Matris;
  vkiCubukHesabi::Degerler d;
  d.E = this->Malzeme->GetElastisite();
  // Isotropic shear modulus, e.g. Poisson 0.2 gives G = E / 2.4.
  d.G = d.E / (2 * (1 + this->Malzeme->GetPoisson()));
  // cm² divided by 1e4 gives m², cm⁴ divided by 1e8 gives m⁴.
  d.A = this->Kesit->GetAlan() / 1e4;
  d.I33 = this->Kesit->GetI33() / 1e8;
  d.I22 = this->Kesit->GetI22() / 1e8;
  d.J = this->Kesit->GetJ() / 1e8;
  // Shear along axis 2 (the plane of I33) is carried by V22 Alan, e.g. the
  // webs of a box; shear along axis 3 by V33 Alan.
  d.As2 = this->Kesit->GetV22Alan() / 1e4;
  d.As3 = this->Kesit->GetV33Alan() / 1e4;
  d.L = this->BoyMetre();

  // Cleared each time so flags of an earlier preparation never survive into a cable or an
  // unreleased bar.
  std::fill(m.Serbest, m.Serbest + 12, false);
  double k[12][12];
  if (this->IsKablo())
  {
    this->DebugMesaj("Kablo Eleman");
    vkiCubukHesabi::KabloRijitligi(d, k);
    std::copy(&k[0][0], &k[0][0] + 144, &yerel[0][0]);
  }
  else
  {
    vkiCubukHesabi::CerceveRijitligi(d, yerel);
    // Dofs 3 and 9 rotate about axis 3 (plane of I33) and follow R3; dofs 5 and 11 rotate about
    // axis 2 and follow R2.
    m.Serbest[3] = Serbest(this->SerbestlikI, false);
    m.Serbest[5] = Serbest(this->SerbestlikI, true);
    m.Serbest[9] = Serbest(this->SerbestlikJ, false);
    m.Serbest[11] = Serbest(this->SerbestlikJ, true);
    std::copy(&yerel[0][0], &yerel[0][0] + 144, &k[0][0]);
    // Condenses the copy k only; yerel stays whole for DistributeYukler.
    vkiCubukHesabi::Yogunlastir(k, nullptr, m.Serbest);
  }
  vkiCubukHesabi::Eksenler(
    this->Dugumler[0]->GetKoordinat(), this->Dugumler[1]->GetKoordinat(), this->DonmeAcisi, m.R);
  // K = Tᵀ k T with T made of four copies of R.
  vkiCubukHesabi::GlobaleDonustur(m.R, k, m.K);
}

void vkiCubuk::AddOzAgirlikYuku()
{
  if (this->IsKablo())
  {
    return;
  }
  vkiYukCubuk* weight = vkiYukCubuk::New();
  // Weight per metre: area in m² times the material's weight, negative along global direction 2 of
  // case 0; e.g. 400 cm² gives 0.04 m².
  weight->SetBuyukluk(-(this->Kesit->GetAlan() / 1e4 * this->Malzeme->GetAgirlik()));
  weight->SetYon(2);
  weight->SetYukCesidi(0);
  this->AddYuk(*weight, 1);
  weight->Delete();
}

void vkiCubuk::DistributeYukler(const double yerel[12][12])
{
  const Matrisler& m = *this->Matris;
  const double L = this->BoyMetre();
  for (const vkiYukCubuk* load : this->Yukler)
  {
    const double w = load->GetBuyukluk();
    const int yon = load->GetYon();
    double q[3] = { 0, 0, 0 }; // along axes 3, 1, 2
    if (yon >= 0 && yon < 3)
    {
      for (int a = 0; a < 3; ++a)
      {
        // Projects a global load on the local axes: row a of R is local axis 3, 1 or 2.
        q[a] = m.R[a][yon] * w;
      }
    }
    else if (yon >= 3 && yon < 6)
    {
      q[(yon - 2) % 3] = w; // Local1 -> axis 1, Local2 -> axis 2, Local3 -> axis 3
    }
    else
    {
      // Any other direction value is skipped.
      continue;
    }
    double P[12];
    vkiCubukHesabi::SabitUcYukleri(q[0], q[1], q[2], L, P);
    if (this->IsKablo())
    {
      // A cable takes no end moments: its span load reaches the nodes as
      // the simple-beam shears.
      P[3] = P[5] = P[9] = P[11] = 0;
    }
    else
    {
      double k[12][12];
      std::copy(&yerel[0][0], &yerel[0][0] + 144, &k[0][0]);
      // The fixed-end moment at a released rotation is carried over to the remaining dofs with the
      // same factors as the stiffness.
      vkiCubukHesabi::Yogunlastir(k, P, m.Serbest);
    }
    double Pg[12];
    for (int b = 0; b < 4; ++b)
    {
      for (int r = 0; r < 3; ++r)
      {
        // Rotates each 3-component block back to global axes with Rᵀ.
        Pg[3 * b + r] = m.R[0][r] * P[3 * b] + m.R[1][r] * P[3 * b + 1] + m.R[2][r] * P[3 * b + 2];
      }
    }
    const int id = load->GetYukCesidi();
    // The first six forces go to node i, the last six to node j.
    this->Dugumler[0]->GetOrCreateSonuc(id)->AddYukler(Pg);
    this->Dugumler[1]->GetOrCreateSonuc(id)->AddYukler(Pg + 6);
    this->GetOrCreateSonuc(id)->AddSabitUcKuvvetleri(Pg, Pg + 6);
  }
}

double vkiCubuk::GetGlobalRijitlik(int i, int j) const
{
  return this->Matris->K[i][j];
}

const double* vkiCubuk::GetGlobalRijitlikDizisi() const
{
  return &this->Matris->K[0][0];
}

const double* vkiCubuk::GetEksenDizisi() const
{
  return &this->Matris->R[0][0];
}

double vkiCubuk::GetDonusum(int i, int j) const
{
  // T is block diagonal: (1, 4) lies outside the blocks and gives 0.
  return i / 3 == j / 3 ? this->Matris->R[i % 3][j % 3] : 0.0;
}

double vkiCubuk::GetYerelRijitlik(int i, int j) const
{
  // k = T K T^T
  double sum = 0;
  // Only the diagonal blocks of T are nonzero, so the sum runs over one 3 x 3 block of K.
  for (int a = 3 * (i / 3); a < 3 * (i / 3) + 3; ++a)
  {
    for (int b = 3 * (j / 3); b < 3 * (j / 3) + 3; ++b)
    {
      sum += this->GetDonusum(i, a) * this->Matris->K[a][b] * this->GetDonusum(j, b);
    }
  }
  return sum;
}

void vkiCubuk::CreateSonuclar(const std::vector<vkiCubuk*>& bars, const vkiYukCesiti* cases)
{
  vkiSonucHaritasi<vkiReaksiyonlarCubuk>::Create(bars, &vkiCubuk::Sonuclar, cases);
}
