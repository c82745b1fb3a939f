/*
 * Holds a node's coordinates, support and loads. Loads merge by case and direction through
 * vkiYukTaban. CollectYukler copies them into per-case result records, which are created on
 * demand.
 */
#include "vkiDugum.h"

#include "vkiSerbestlik.h"

vkiDugum::~vkiDugum()
{
  // Frees the load copies first, then drops the counted support through the same setter so that it
  // is unregistered.
  vkiYukTaban::Bosalt(this->Yukler);
  this->SetSerbestlik(nullptr);
}

void vkiDugum::SetKoordinat(const double point[3])
{
  this->SetKoordinat(point[0], point[1], point[2]);
}

void vkiDugum::SetKoordinat(double x, double y, double z)
{
  this->Koordinat[0] = x;
  this->Koordinat[1] = y;
  this->Koordinat[2] = z;
}

void vkiDugum::CopyKoordinat(double point[3]) const
{
  for (int i = 0; i < 3; ++i)
  {
    point[i] = this->Koordinat[i];
  }
}

void vkiDugum::SetSerbestlik(vkiSerbestlik* restraint)
{
  vkiSetCounted(this->Serbestlik, restraint);
}

void vkiDugum::AddYuk(const vkiYukDugum& load)
{
  vkiYukTaban::Ekle(this->Yukler, load, 1.0);
}

void vkiDugum::CollectYukler()
{
  for (const vkiYukDugum* load : this->Yukler)
  {
    const int yon = load->GetYon();
    // Directions 0 to 5 index ux through rz; a load with any other direction adds nothing.
    if (yon < 0 || yon > 5)
    {
      continue; // not a degree of freedom of the node
    }
    double loads[6] = { 0, 0, 0, 0, 0, 0 };
    loads[yon] = load->GetBuyukluk();
    this->GetOrCreateSonuc(load->GetYukCesidi())->AddYukler(loads);
  }
}

void vkiDugum::CreateSonuclar(const std::vector<vkiDugum*>& nodes, const vkiYukCesiti* cases)
{
  vkiSonucHaritasi<vkiReaksiyonlarDugum>::Create(nodes, &vkiDugum::Sonuclar, cases);
}
