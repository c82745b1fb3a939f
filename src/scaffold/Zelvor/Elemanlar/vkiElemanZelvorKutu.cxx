/*
 * Builds a box member whose solid is as long as the member, p0 high and as wide as the smaller
 * section size. It is lowered by half its height.
 */
#include "Zelvor/Elemanlar/vkiElemanZelvorKutu.h"

#include "Zelvor/Elemanlar/ZelvorElemanAraclari.h"

#include "Eleman/vkiElemanKatiAdimlari.h"

#include "toolkit/Insaat/Elemanlar/Elemanlar3D/Kesitler3D/vkiKesitDikdortgen3D.h"
#include "analysis/vkiKesit.h"

vkiElemanZelvorKutu::vkiElemanZelvorKutu()
{
  this->SetMesnetKonisi(true);
}

void vkiElemanZelvorKutu::CopyKutu(vkiElemanZelvorKutu* diger)
{
  CopyOwnerAndBase(*this, diger);
}

void vkiElemanZelvorKutu::BuildSolid()
{
  vkiKesit* kesit = this->GetKesit();
  // Used twice: p0 = 10 gives a box 10 high lowered by 5.
  const double p0 = kesit ? kesit->GetParametre0() : 0.0;
  auto* kutu = vkiKesitDikdortgen3D::New();
  kutu->SetSize(this->GetBoy(), p0, kesit ? kesit->GetKucukBoyut() : 0.0);
  this->SetKesitKatisi(kutu);
  this->vkiElemanTaban::BuildSolid();
  // Generated standing on z = 0: centre it on the axis before any cut.
  this->LowerSolid(p0 / 2.0);
}

bool vkiElemanZelvorKutu::AppendSolidShapeKey(std::string& key) const
{
  this->AppendBaseSolidShapeKey(key);
  return true;
}
