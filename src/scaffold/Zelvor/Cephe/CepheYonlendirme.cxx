#include "CepheYonlendirme.h"

#include "Geometri/Donusum2B.h"
#include "Zelvor/Cephe/vkiZelvorCephe.h"

#include <cmath>

PlanNoktasi ProbeFootPoint(const PlanNoktasi& f, const PlanNoktasi& e, double w)
{
  // The module's own placement: foot 1 at (w, 0) turned by the direction
  // minus 90 degrees about the module's origin, moved to the chord's middle.
  const double aci = std::atan2(e[1] - f[1], e[0] - f[0]) * 180.0 / 3.14159265358979323846;
  PlanNoktasi ayak = { w, 0.0 };
  Donusum2B::Turn(aci - 90.0, (f[0] + e[0]) / 2.0, (f[1] + e[1]) / 2.0).Apply(ayak[0], ayak[1]);
  return ayak;
}

void OrientOutward(vkiZelvorCephe& cephe, const PlanNoktasi& f, const PlanNoktasi& e, double w, double r,
  double d, const BinaIciMi& icinde)
{
  const PlanNoktasi ayak = ProbeFootPoint(f, e, w);
  if (icinde(ayak[0], ayak[1]))
  {
    cephe.SetLine(e[0], e[1], f[0], f[1]);
  }
  else
  {
    cephe.SetLine(f[0], f[1], e[0], e[1]);
  }
  cephe.SetReferenceDistance(r);
  cephe.SetWallDistance(d);
  double kose[3];
  cephe.GetStartPoint(0.0, kose);
  cephe.SetSide(!icinde(kose[0], kose[1]));
}
