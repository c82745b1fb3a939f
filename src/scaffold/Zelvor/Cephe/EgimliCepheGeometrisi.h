/**
 * @file    EgimliCepheGeometrisi.h
 * @brief   Half ellipses over a plan line, and the walk that lays the
 *          one-column parts of a sloped facade along one of them.
 *
 * The ellipse over a line P1P2 is centred on its midpoint M with the
 * half-axis a (half the line length) along the line and b across it; a
 * polar angle of 0 points from M to P2, 90 to the left of P1->P2. The walk
 * only computes chords; the sloped facade turns each chord into a part.
 * Plan coordinates in cm, angles in degrees.
 */
#ifndef EgimliCepheGeometrisi_h
#define EgimliCepheGeometrisi_h

#include <array>
#include <functional>

using PlanNoktasi = std::array<double, 2>;

/// The point at polar angle phi of the ellipse with half-axes alpha (along)
/// and beta (across), radius alpha·beta / sqrt((beta cos phi)^2 + (alpha
/// sin phi)^2), turned by theta (radians, the line's direction) and moved
/// to the centre m.
PlanNoktasi ElipsNoktasi(double alpha, double beta, double phi, double theta, const PlanNoktasi& m);

/// The half-axes of the ellipse the scaffold follows, w away from the wall
/// ellipse (a, b): outside it when outward, grown so that a module chord of
/// length g keeps its distance to the wall; inside it otherwise.
std::array<double, 2> IskeleYariEksenleri(double a, double b, double w, double g, bool outward);

/// What the walk needs of a sloped facade and the module.
struct EgimliCepheOlculeri
{
  PlanNoktasi P1 = { 0, 0 };
  PlanNoktasi P2 = { 0, 0 };
  double Yukselti = 0;        ///< rise: |rise| is b; positive bends left of P1->P2
  double DuvarUzakligi = 0;   ///< w, scaffold to wall
  double ModulBoyu = 0;       ///< G, the chord of one part
  double ReferansUzakligi = 0;///< chord left free before the first part
  double ModulAraligi = 0;    ///< chord left free between two parts
  bool Disari = false;        ///< the arc bulges out of the building
};

/// Walks the scaffold ellipse from the wall arc's end nearer P1 in steps of
/// 0.1 degree: a gap chord of the reference distance, then alternately a
/// part chord of G and a gap chord of the module gap. Count only (build
/// false): stops at the far end of the arc. Build: calls part(S, T) for each
/// part chord and stops once `columns` parts are made, or at the far end
/// when columns is 0 or reached; beyond the far end it goes on along the
/// same ellipse, but never more than one revolution. Returns the number of
/// parts. No parts when a half-axis or G is not a positive finite number.
int WalkParts(const EgimliCepheOlculeri& olculer, int columns, bool build,
  const std::function<void(const PlanNoktasi& s, const PlanNoktasi& t)>& part);

#endif
