/**
 * @file    DelikGruplari.h
 * @brief   How the holes of one cut go into Boolean operations: the
 *          cylinder each hole cuts as a bore, bores that join into one, and
 *          bores that may not share an operation.
 *
 * vkiDelikAc3D cuts with this rule, and the drawing work counts the cut's
 * cost with it before any solid exists, so both group the holes alike.
 * Extents may be infinite (a bore without end); sizes in cm.
 */
#ifndef DelikGruplari_h
#define DelikGruplari_h

#include <vector>

/// One axis-parallel hole: its axis, its position across, its extent along
/// and its cylinder.
struct Bore
{
  int Axis;
  double Across[2];
  double From, To;
  double Radius;
  int Sides;
  /// Where the bore lies is not known (a mirrored copy before the body
  /// exists): it clashes with every bore and joins none.
  bool Anywhere = false;
};

/// The segment of a hole drilled along the first non-zero component of
/// `direction` (only its sign counts): from 1 cm behind `center` to `depth`
/// beyond it, or, for a depth of 0, to through[axis] beyond it (an infinite
/// one gives a bore without end that way). False, with nothing set, for a
/// zero direction.
bool HoleSegment(const int direction[3], const double center[3], double depth, const double through[3],
  double from[3], double to[3]);

/// The bore of the cylinder from p to q (along the axis p and q differ most
/// on; they share the others).
Bore ToBore(const double p[3], const double q[3], double radius, int sides);

/// The end points of a bore, From then To.
void Ends(const Bore& b, double p[3], double q[3]);

/// True when two bores of one cylinder on one line overlap or touch: cut
/// both, they would subtract coincident cylinder walls, so they are cut as
/// one longer bore.
bool Joins(const Bore& a, const Bore& b);

/// The bores with every pair that Joins replaced by one covering both, at
/// the place of the earlier, until no pair joins.
std::vector<Bore> MergeCollinear(std::vector<Bore> bores);

/// True when the boxes around two cylinders (the bore grown by its radius
/// every way) overlap: cut in one go they would form a self-intersecting
/// cutter.
bool Clash(const Bore& a, const Bore& b);

#endif
