/**
 * @file    PlanGeometrisi.h
 * @brief   Points along and across a line in the plan (x and y only).
 *
 * Points are three doubles (x, y, z) in cm; the z of an output point is
 * never written.
 */
#ifndef PlanGeometrisi_h
#define PlanGeometrisi_h

/// Writes into out (x and y) the point at distance s from A towards B; a
/// negative s goes the other way. Returns the line's angle in radians,
/// measured from whichever of A and B is nearer the origin to the other.
double PointAlongLine(const double a[3], const double b[3], double s, double out[3]);

/// The two points at distance w on either side of the line AB, level with
/// the point at distance s from A; extra (radians) turns the pair about that
/// point. With w = 0 both are that point.
void PerpendicularPointPair(const double a[3], const double b[3], double s, double w,
  double out1[3], double out2[3], double extra);

#endif
