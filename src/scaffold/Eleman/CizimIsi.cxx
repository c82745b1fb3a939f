#include "Eleman/CizimIsi.h"

#include "Eleman/vkiElemanKatiAdimlari.h"
#include "Eleman/vkiElemanTaban.h"
#include "Kayit/DegerSinirlari.h"

#include <string>
#include <unordered_set>

vkiCizimIsi vkiElemanTaban::GetCizimIsi() const
{
  using namespace DegerSinirlari;
  const double kenar =
    this->Delikler ? static_cast<double>(vkiElemanKatiAdimlari::HoleSideCount(*this->Delikler)) : 0.0;
  const double kertik = this->Kertikler ? static_cast<double>(this->Kertikler->size()) : 0.0;
  return { IsEleman + kenar * IsDelikKenari, IsKati + kenar * IsDelikKenariInsasi + kertik * IsKertik };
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

double SectionChangeWork(const vkiElemanTaban& e)
{
  return e.GetCizimIsi().Insa + DegerSinirlari::IsYariklar;
}

bool DrawingWorkAllowed(double work)
{
  return work <= DegerSinirlari::EnCokCizimIsi;
}
