#include "Eleman/CizimIsi.h"

#include "Eleman/vkiElemanBaglari.h"
#include "Eleman/vkiElemanTaban.h"
#include "Kayit/DegerSinirlari.h"

#include <algorithm>
#include <string>
#include <unordered_set>

namespace
{
/// What the count foretells of a solid: its kind's own work, the work of
/// its cuts and the most triangles it draws.
struct Ongoru
{
  double KendiIsi;
  double Kesim;
  double Ucgenler;

  /// Drawn every time: a copy's own cost and its triangles'.
  double Cizim() const { return DegerSinirlari::CopyWork(this->Ucgenler); }
};

/// The body with the element's cuts, on its support cone (`koni`) or not.
Ongoru Ongor(const vkiKesimGovdesi& govde, const vkiElemanTaban& e, bool koni)
{
  using namespace DegerSinirlari;
  double kesik = govde.Ucgenler;
  const double kesim = KesimIsi(govde, e.GetKertikler(), e.GetDelikler(), &kesik);
  // The body's own, the cone's, and what the cuts add: as a build may do
  // KesimPayi times the work its cuts were counted, they may add as many
  // times the triangles foretold, and no more (vkiElemanTaban::
  // GetCizimUcgenleri).
  return { govde.KendiIsi, kesim,
    (govde.Cizilen > 0 ? govde.Cizilen : govde.Ucgenler) + KesimPayi * (kesik - govde.Ucgenler) +
      (koni ? KoniUcgenleri : 0.0) };
}

/// Whether the element stands on its support cone, given a section.
bool KonideDurur(const vkiElemanTaban& e)
{
  return e.GetMesnetKonisi() && !vkiElemanBaglari::HasUcEleman(e);
}

Ongoru Ongor(const vkiElemanTaban& e)
{
  return Ongor(e.GetKesimGovdesi(), e, KonideDurur(e) && e.GetKesit());
}
}

vkiCizimIsi vkiElemanTaban::GetCizimIsi() const
{
  using namespace DegerSinirlari;
  // Every copy draws its solid's triangles.
  const Ongoru o = Ongor(*this);
  return { o.Cizim(), IsKati + o.KendiIsi + o.Kesim * IsBooleanIsi, IsEleman };
}

double vkiElemanTaban::GetCizimUcgenleri() const
{
  return Ongor(*this).Ucgenler;
}

vkiKesimGovdesi vkiElemanTaban::GetKesimGovdesi() const
{
  return vkiKesimGovdesi();
}

double vkiElemanTaban::GetKesimIsi() const
{
  const vkiKesimGovdesi govde = this->GetKesimGovdesi();
  const double kesim = KesimIsi(govde, this->GetKertikler(), this->GetDelikler());
  return govde.KendiIsi / DegerSinirlari::IsKendiBoolean + std::min(kesim, DegerSinirlari::EnCokKesimIsi);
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
    is.Okuma += w.Okuma;
    std::string anahtar = e->GetShapeKey();
    if (anahtar.empty() || sekiller.insert(std::move(anahtar)).second)
    {
      is.Insa += w.Insa;
    }
  }
  return is;
}

double DrawingWork(const vkiCizimIsi& is)
{
  return std::max(is.Cizim + is.Insa, is.Okuma);
}

double DrawingWork(const std::vector<vkiElemanTaban*>& elemanlar)
{
  return DrawingWork(DrawingWorkParts(elemanlar));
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
  // now, and as many more triangles drawn by every copy.
  vkiKesimGovdesi boru;
  boru.Ucgenler = YarikliBoruUcgenleri;
  boru.KendiIsi = DegerSinirlari::IsYariklar;
  const Ongoru boruda = Ongor(boru, e, KonideDurur(e));
  const Ongoru simdi = Ongor(e);
  return SolidChangeWork(e) + boru.KendiIsi + DegerSinirlari::IsBooleanIsi * std::max(0.0, boruda.Kesim - simdi.Kesim) +
    std::max(0.0, boruda.Cizim() - simdi.Cizim());
}

bool DrawingWorkAllowed(double work)
{
  return work <= DegerSinirlari::EnCokCizimIsi;
}
