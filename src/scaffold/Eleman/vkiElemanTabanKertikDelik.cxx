// The notches and holes of an element: the records its solid is cut by.
#include "Eleman/vkiElemanTaban.h"

#include "Eleman/vkiElemanKatiAdimlari.h"

#include <vtkPoints.h>
#include <vtkPolyData.h>

#include <algorithm>

// --- Notches ------------------------------------------------------------------

void vkiElemanTaban::ResetKertikler()
{
  // With no list yet, an empty one is created without marking ModelZamani modified; an existing
  // list goes through ClearKertikler, which does mark it.
  if (!this->Kertikler)
  {
    this->Kertikler.emplace();
    return;
  }
  this->ClearKertikler();
}

void vkiElemanTaban::ClearKertikler()
{
  if (!this->Kertikler)
  {
    this->Kertikler.emplace();
  }
  // Whether or not a list existed, the element ends with an empty list, not none, and a newer
  // ModelZamani.
  this->Kertikler->clear();
  this->ModelZamani.Modified();
}

void vkiElemanTaban::DeleteKertikListesi()
{
  // Unlike ClearKertikler, this leaves no list at all, so GetKertikler returns null, and
  // ModelZamani is not touched.
  this->Kertikler.reset();
}

void vkiElemanTaban::AddKertik(const vkiKertik& kertik, const QString& ad)
{
  if (!this->Kertikler)
  {
    this->Kertikler.emplace();
  }
  vkiKertik yeni = kertik;
  // An empty name is stored as no name, so "" and an absent name read back the same.
  yeni.Ad = ad.isEmpty() ? std::nullopt : std::optional<QString>(ad);
  this->Kertikler->push_back(yeni);
  this->ModelZamani.Modified();
}

void vkiElemanTaban::SetUcKertikleri(
  double a, double b, double c, double d, double e, double f)
{
  // Both a and c must be non-positive to drop the list; if either is positive, the list is cleared
  // and rebuilt below.
  if (a <= 0 && c <= 0)
  {
    this->DeleteKertikListesi();
    return;
  }
  this->ClearKertikler();
  if (b > 0 && a > 0)
  {
    // When both ends match, one notch named "y" stands for both ends and no second notch is added.
    // For example, a=c=2, b=d=5, e=f=1 gives a single "y" notch.
    const bool alike = b == d && a == c && e == f;
    this->AddKertik(vkiKertik{ 0, -1, a, a, b, e, std::nullopt }, alike ? "y" : "");
    if (alike)
    {
      return;
    }
  }
  // This is reached when the first end was skipped (a or b not positive) or the two ends differ;
  // direction 1 takes c, d and f.
  if (d > 0 && c > 0)
  {
    this->AddKertik(vkiKertik{ 0, 1, c, c, d, f, std::nullopt }, "");
  }
}

const std::vector<vkiKertik>* vkiElemanTaban::GetKertikler() const
{
  return this->Kertikler ? &*this->Kertikler : nullptr;
}

// --- Holes ----------------------------------------------------------------------

void vkiElemanTaban::ResetDelikler()
{
  if (!this->Delikler)
  {
    this->Delikler.emplace();
    return;
  }
  this->ClearDelikler();
}

void vkiElemanTaban::ClearDelikler()
{
  // Unlike ClearKertikler, this creates no list when none exists, but it still marks the model
  // modified.
  if (this->Delikler)
  {
    this->Delikler->clear();
  }
  this->ModelZamani.Modified();
}

void vkiElemanTaban::DeleteDelikListesi()
{
  this->Delikler.reset();
}

void vkiElemanTaban::AddDelik(const int yon[3], const double merkez[3], double yariCap,
  const QString& eksenler, double derinlik, double kenarSayisi)
{
  vkiDelik delik;
  std::copy(yon, yon + 3, delik.Yon);
  std::copy(merkez, merkez + 3, delik.Merkez);
  delik.YariCap = yariCap;
  // Empty axes, zero depth and zero side count are left unset rather than stored.
  if (!eksenler.isEmpty())
  {
    delik.Eksenler = eksenler;
  }
  if (derinlik != 0)
  {
    delik.Derinlik = derinlik;
  }
  if (kenarSayisi != 0)
  {
    delik.KenarSayisi = kenarSayisi;
  }
  if (!this->Delikler)
  {
    this->Delikler.emplace();
  }
  this->Delikler->push_back(delik);
  this->ModelZamani.Modified();
}

void vkiElemanTaban::AddDelikByValue(const vkiDelik& delik)
{
  // Unset fields go in as empty or 0, which AddDelik turns back into unset; a stored depth or side
  // count of exactly 0 therefore also comes back unset.
  this->AddDelik(delik.Yon, delik.Merkez, delik.YariCap, delik.Eksenler.value_or(QString()),
    delik.Derinlik.value_or(0.0), delik.KenarSayisi.value_or(0.0));
}

void vkiElemanTaban::AddDelikAtCenter(
  double y, double yariCap, const QString& eksenler, double kenarSayisi, const double* bounds)
{
  double b[6];
  if (bounds)
  {
    std::copy(bounds, bounds + 6, b);
  }
  else
  {
    // Without bounds, the solid is built first so its point bounds can be read.
    this->Update(true);
    this->Solid->GetPoints()->GetBounds(b);
  }
  const int yon[3] = { 0, 0, -1 };
  // The hole points down (0,0,-1), centred in x between b[0] and b[1], at the given y and on the
  // top face b[5].
  const double merkez[3] = { (b[0] + b[1]) * 0.5, y, b[5] };
  this->AddDelik(yon, merkez, yariCap, eksenler, 0.0, kenarSayisi);
}

void vkiElemanTaban::RemoveDelik(int index)
{
  if (!this->Delikler || index < 0 || index >= static_cast<int>(this->Delikler->size()))
  {
    return;
  }
  this->Delikler->erase(this->Delikler->begin() + index);
  this->ModelZamani.Modified();
}

void vkiElemanTaban::RemoveDeliklerAt(const double merkez[3])
{
  if (!this->Delikler)
  {
    return;
  }
  // Every hole at the point goes, neighbours included.
  for (int i = static_cast<int>(this->Delikler->size()) - 1; i >= 0; --i)
  {
    const double* m = (*this->Delikler)[i].Merkez;
    // Centres must match exactly as doubles.
    if (m[0] == merkez[0] && m[1] == merkez[1] && m[2] == merkez[2])
    {
      this->RemoveDelik(i);
    }
  }
}

void vkiElemanTaban::RemoveDeliklerAtXYZ(double x, double y, double z)
{
  const double merkez[3] = { x, y, z };
  this->RemoveDeliklerAt(merkez);
}

const std::vector<vkiDelik>* vkiElemanTaban::GetDelikler() const
{
  return this->Delikler ? &*this->Delikler : nullptr;
}

int vkiElemanTaban::GetDelikNoktaSayisi() const
{
  // With no hole list this is 0.
  return this->Delikler ? vkiElemanKatiAdimlari::HoleMarkerCount(*this->Delikler) : 0;
}
