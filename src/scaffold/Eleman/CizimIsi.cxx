#include "Eleman/CizimIsi.h"

#include "Eleman/vkiElemanKatiAdimlari.h"
#include "Eleman/vkiElemanTaban.h"
#include "Kayit/DegerSinirlari.h"
#include "toolkit/Insaat/Elemanlar/Elemanlar3D/Operasyonlar3D/vkiKertikAc3D.h"

#include <string>
#include <unordered_set>

vkiCizimIsi vkiElemanTaban::GetCizimIsi() const
{
  using namespace DegerSinirlari;
  const double kenar =
    this->Delikler ? static_cast<double>(vkiElemanKatiAdimlari::HoleSideCount(*this->Delikler)) : 0.0;
  // Each mirror image a notch is cut at is a Boolean operation of its own.
  double kertik = 0.0;
  if (this->Kertikler)
  {
    for (const vkiKertik& k : *this->Kertikler)
    {
      kertik += vkiKertikAc3D::CutCount(k.Ad.value_or(QString()).toStdString());
    }
  }
  const double kesim =
    this->Delikler ? static_cast<double>(vkiElemanKatiAdimlari::HoleCutSides(*this->Delikler)) : 0.0;
  return { IsEleman + kenar * IsDelikKenari, IsKati + kesim * IsDelikKenariInsasi + kertik * IsKertik };
}

vkiCizimIsi DrawingWorkParts(const std::vector<vkiElemanTaban*>& elemanlar)
{
  vkiCizimIsi is;
  std::unordered_set<std::string> sekiller;
  for (const vkiElemanTaban* e : elemanlar)
  {
    if (!e)
    {
      continue;
    }
    const vkiCizimIsi w = e->GetCizimIsi();
    is.Cizim += w.Cizim;
    std::string anahtar = e->GetShapeKey();
    if (anahtar.empty() || sekiller.insert(std::move(anahtar)).second)
    {
      is.Insa += w.Insa;
    }
  }
  return is;
}

double DrawingWork(const std::vector<vkiElemanTaban*>& elemanlar)
{
  const vkiCizimIsi is = DrawingWorkParts(elemanlar);
  return is.Cizim + is.Insa;
}

double SolidChangeWork(const vkiElemanTaban& e)
{
  return e.GetCizimIsi().Insa;
}

double SectionChangeWork(const vkiElemanTaban& e)
{
  return SolidChangeWork(e) + DegerSinirlari::IsYariklar;
}

bool DrawingWorkAllowed(double work)
{
  return work <= DegerSinirlari::EnCokCizimIsi;
}
