/**
 * @class   AnkrajDuvari
 * @brief   The wall a facade's anchors are fixed into, and whether the wall
 *          end of an anchor meets it.
 *
 * A plain facade's wall is its line, with the building on the side away
 * from its scaffold; a sloped facade's is the half ellipse over its line
 * (EgimliCepheGeometrisi). The wall stands from the ground to the
 * building's height (all the building's walls have that one height), or
 * has no top when the height is not known. A point above the top or below
 * the ground meets no wall.
 *
 * A straight wall is met by a point between its two ends, at its face or
 * behind it (in the building: an anchor is driven past the face by the
 * insertion distance), within DuzPayi: the fill lays its anchors onto the
 * line exactly, and an analysis moves points to whole centimetres (up to
 * 0.71 cm off).
 *
 * A sloped facade's scaffold stands on the chords of an ellipse that only
 * follows the wall (IskeleYariEksenleri: grown outside a bulging wall so
 * that a chord keeps its distance at its middle, a − w, b − w inside a
 * hollow one), and its anchors stand square to a chord: the fill's own
 * anchors stop from a few centimetres to over a metre (a tightly bent
 * wall) short of the arc; on site an anchor is cut to measure. Across, such a wall is therefore
 * met by a point on the arc's side of the scaffold's ellipse (an anchor
 * that reaches from the scaffold towards the arc); along, by a point on
 * the arc's side of the line, give or take the anchors' reach (the wall
 * distance and the insertion): the end parts' anchors, square to a leaning
 * chord, cross the line by up to that much. A part walked on past the
 * arc's end stands on the far side of the line.
 *
 * Points are given in plan coordinates, or in another frame with the map
 * back to plan (InFrame: an analysis tests the ends of its bars in the
 * facade's local frame). A value; any thread may test a copy.
 */
#ifndef AnkrajDuvari_h
#define AnkrajDuvari_h

#include "Geometri/Donusum2B.h"

struct EgimliCepheOlculeri;
class vkiElemanTaban;

class AnkrajDuvari
{
public:
  /// No wall known (a bar model of loose elements): every point meets it.
  AnkrajDuvari() = default;
  /// The straight wall p1-p2; the building lies to the left of p1->p2 when
  /// binaSolda. yukseklik: the building's height, 0 or less when unknown.
  static AnkrajDuvari Duz(const double p1[2], const double p2[2], bool binaSolda, double yukseklik);
  /// The half ellipse of a sloped facade (its line, rise, outward flag)
  /// with the scaffold's ellipse for its wall distance and module length;
  /// girme: how far anchors reach into the wall.
  static AnkrajDuvari Egimli(const EgimliCepheOlculeri& olculer, double girme, double yukseklik);

  /// The same wall tested with points of a frame that plana maps to plan.
  AnkrajDuvari InFrame(const Donusum2B& plana) const;

  /// Whether an anchor ending at the point holds on to this wall.
  bool Meets(const double p[3]) const;

  static constexpr double DuzPayi = 1.0;

private:
  enum class Tur
  {
    Heryer,
    Duz,
    Egimli
  };
  bool MeetsInPlan(double x, double y) const;

  Tur Cins = Tur::Heryer;
  Donusum2B Plana;             // the tested points' frame to plan
  double Orijin[2] = { 0, 0 }; // P1 (straight), the ellipse's centre (sloped)
  double Yon[2] = { 1, 0 };    // unit direction of P1->P2
  double Boy = 0;              // the line's length (straight)
  double BinaYonu = 1;         // +1: the building (straight), the arc (sloped) to the left
  double IskeleA = 0;          // the scaffold's ellipse (sloped)
  double IskeleB = 0;
  double Uzanim = 0;           // the anchors' reach across the line (sloped)
  bool Disari = false;         // the arc bulges out of the building (sloped)
  double Yukseklik = 0;        // the top; 0 or less: none
};

/// The wall end of an anchor, in the coordinates its points are kept in:
/// of its start and end point, the one farther in plan from the start of
/// the element it is fastened to (the other stands at the scaffold); its
/// start point when it is fastened to nothing.
void AnkrajDuvarUcu(const vkiElemanTaban& ankraj, double p[3]);

#endif
