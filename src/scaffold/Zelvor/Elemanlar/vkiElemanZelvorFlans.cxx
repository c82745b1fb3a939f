/*
 * Places a flange ring around a point along one axis and builds it as a tube ring 1 cm long. The
 * ring's diameter comes from the section's p0. Midpoint queries average the start and end
 * coordinates.
 */
#include "Zelvor/Elemanlar/vkiElemanZelvorFlans.h"

#include "Zelvor/Elemanlar/Elemanlar3D/vkiKesitZelvorBoru3D.h"
#include "Zelvor/Elemanlar/ZelvorElemanAraclari.h"

#include "Eleman/vkiElemanKatiAdimlari.h"

#include "analysis/vkiKesit.h"

void vkiElemanZelvorFlans::SetUclar(const double bas[3], const double son[3])
{
  this->SetUcNoktalariP(bas, son, false);
}

void vkiElemanZelvorFlans::SetByNoktaEksen(const double nokta[3], char eksen)
{
  this->PlaceAtNokta(nokta[0], nokta[1], nokta[2], eksen);
}

void vkiElemanZelvorFlans::PlaceAtNokta(double x, double y, double z, char eksen)
{
  if (eksen != 'x' && eksen != 'y' && eksen != 'z')
  {
    return;
  }
  // Works on character codes: 'x' gives 0, 'y' gives 1, 'z' gives 2.
  const int axis = eksen - 'x';
  double bas[3] = { x, y, z };
  double son[3] = { x, y, z };
  // For the point (10, 20, 30) on 'z', the start is (10, 20, 29.5) and the end is (10, 20, 30.5).
  bas[axis] -= 0.5;
  son[axis] += 0.5;
  this->SetUcNoktalariP(bas, son, false);
}

double vkiElemanZelvorFlans::GetOrtaKoordinat(unsigned int i) const
{
  // Indices wrap, so i = 4 reads the y coordinate.
  const int axis = static_cast<int>(i % 3);
  return (this->GetBaslangicKoordinati(axis) + this->GetBitisKoordinati(axis)) / 2.0;
}

void vkiElemanZelvorFlans::GetOrtaNokta(double nokta[3]) const
{
  for (unsigned int i = 0; i < 3; ++i)
  {
    nokta[i] = this->GetOrtaKoordinat(i);
  }
}

void vkiElemanZelvorFlans::CopyFlans(vkiElemanZelvorFlans* diger)
{
  CopyOwnerAndBase(*this, diger);
}

void vkiElemanZelvorFlans::BuildSolid()
{
  vkiKesit* kesit = this->GetKesit();
  auto* halka = vkiKesitZelvorBoru3D::New();
  halka->SetHeight(kesit ? kesit->GetParametre0() : 0.0);
  // Fixed at 1, whatever the element's length.
  halka->SetLength(1.0);
  this->SetKesitKatisi(halka);
  this->vkiElemanTaban::BuildSolid();
}

vkiKesimGovdesi vkiElemanZelvorFlans::GetKesimGovdesi() const
{
  vkiKesimGovdesi govde;
  govde.Ucgenler = BoruUcgenleri;
  return govde;
}

bool vkiElemanZelvorFlans::AppendSolidShapeKey(std::string& key) const
{
  // The ring has no dimensions of its own, so the base key is the whole key.
  this->AppendBaseSolidShapeKey(key);
  return true;
}
