/**
 * @file    CepheYonlendirme.h
 * @brief   Turns a new straight facade so that its scaffold stands outside
 *          the building.
 *
 * A probe module of width W placed at the middle of the chord F->E has its
 * second foot W to the right of that direction; when that foot lands inside
 * the building the line is laid E->F instead, so that the right of P1->P2
 * faces out. The side is then chosen by trying the start corner at the
 * given reference and wall distances: a corner inside the building turns
 * the scaffold to the other side.
 */
#ifndef CepheYonlendirme_h
#define CepheYonlendirme_h

#include "EgimliCepheGeometrisi.h"

#include <functional>

class vkiZelvorCephe;

/// Whether a plan point lies inside the building.
using BinaIciMi = std::function<bool(double x, double y)>;

/// The start of the second foot of a probe module of width w placed at the
/// middle of the chord F->E in its direction.
PlanNoktasi ProbeFootPoint(const PlanNoktasi& f, const PlanNoktasi& e, double w);

/// Sets the facade's line (F->E, or E->F when the probe foot of width w
/// lies inside) and, with the reference distance r and the wall distance d
/// set, its side (false when the start corner lies inside). Leaves r and d
/// set; the callers put back what they need.
void OrientOutward(vkiZelvorCephe& cephe, const PlanNoktasi& f, const PlanNoktasi& e, double w, double r,
  double d, const BinaIciMi& icinde);

#endif
