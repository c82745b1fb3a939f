/**
 * @file    ReferansSecimi.h
 * @brief   Finding the facade of the plan outline under a picked point: the
 *          widened outline bounds, the point-in-quad test and the plan line
 *          of a picked quad. Plain functions over the outline poly data.
 */
#ifndef ReferansSecimi_h
#define ReferansSecimi_h

class vtkPolyData;

/// Widens bounds (xmin, xmax, ...): a minimum by |1.2 min| down, a maximum
/// by |1.2 max| up; a widened value whose integer part is 0 becomes -1 (a
/// minimum) or 1 (a maximum).
void WidenOutlineBounds(const double in[6], double out[6]);
/// Whether p lies in the quad a, b, c, d, split into two triangles across
/// the corner farthest from a.
bool PointInFacadeQuad(const double p[3], const double a[3], const double b[3], const double c[3], const double d[3]);
/// The facade quad (cell index, the last two cells being the floor and the
/// roof) that holds p, -1 when p is outside the widened bounds or in none.
int FindFacadeQuad(vtkPolyData* outline, const double bounds[6], const double p[3]);
/// The plan line of a quad: the first two consecutive corners of equal
/// height. False when the cell has none.
bool FindOutlineSegment(vtkPolyData* outline, int cell, double p1[2], double p2[2]);

#endif
