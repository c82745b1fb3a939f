#include "Eleman/CizimIsi.h"

#include "Eleman/vkiElemanTaban.h"
#include "Kayit/DegerSinirlari.h"

#include <algorithm>
#include <string>
#include <unordered_set>

vkiCizimIsi vkiElemanTaban::GetCizimIsi() const
{
  using namespace DegerSinirlari;
  // Every copy draws the triangles the cuts add to its solid, as many as
  // the count foretells them.
  const vkiKesimGovdesi govde = this->GetKesimGovdesi();
  double ucgenler = govde.Ucgenler;
  const double kesim = KesimIsi(govde, this->GetKertikler(), this->GetDelikler(), &ucgenler);
  return { IsEleman + (ucgenler - govde.Ucgenler) * IsUcgen, IsKati + govde.KendiIsi + kesim * IsBooleanIsi };
}

vkiKesimGovdesi vkiElemanTaban::GetKesimGovdesi() const
{
  return vkiKesimGovdesi();
}

double vkiElemanTaban::GetKesimIsi() const
{
  const vkiKesimGovdesi govde = this->GetKesimGovdesi();
  const double kesim = KesimIsi(govde, this->GetKertikler(), this->GetDelikler());
  return govde.KendiIsi / DegerSinirlari::IsBooleanIsi + std::min(kesim, DegerSinirlari::EnCokKesimIsi);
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

double RemovalWork(const std::vector<vkiElemanTaban*>& gidenler)
{
  const std::unordered_set<const vkiElemanTaban*> gider(gidenler.begin(), gidenler.end());
  const auto gidiyor = [&gider](const vkiElemanTaban* u) { return !u || gider.count(u) > 0; };
  std::unordered_set<const vkiElemanTaban*> sayilan;
  double is = 0;
  for (const vkiElemanTaban* g : gidenler)
  {
    for (const vkiElemanTaban* b : g->GetBagliElemanlar())
    {
      const bool koniyeKalir = gider.count(b) == 0 && b->GetMesnetKonisi() && b->GetKesit() &&
        gidiyor(b->GetBaslangicUcElemani()) && gidiyor(b->GetBitisUcElemani());
      if (koniyeKalir && sayilan.insert(b).second)
      {
        is += SolidChangeWork(*b);
      }
    }
  }
  return is;
}

double SectionChangeWork(const vkiElemanTaban& e)
{
  // A tube section may bring the slots, and the cuts then work on the
  // slotted tube: as much more as they take there beyond what they take
  // now.
  vkiKesimGovdesi boru;
  boru.Ucgenler = YarikliBoruUcgenleri;
  const double boruda = KesimIsi(boru, e.GetKertikler(), e.GetDelikler());
  const double simdi = KesimIsi(e.GetKesimGovdesi(), e.GetKertikler(), e.GetDelikler());
  return SolidChangeWork(e) + DegerSinirlari::IsYariklar +
    DegerSinirlari::IsBooleanIsi * std::max(0.0, boruda - simdi);
}

bool DrawingWorkAllowed(double work)
{
  return work <= DegerSinirlari::EnCokCizimIsi;
}
