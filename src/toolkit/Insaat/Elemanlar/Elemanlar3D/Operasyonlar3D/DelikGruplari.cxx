/*
 * Geometry of hole grouping. HoleSegment turns a hole into a segment, and ToBore and Ends convert
 * between segments and axis-aligned bores. MergeCollinear fuses the bores that Joins accepts, and
 * Clash compares boxes grown by the radii. Ranges count as overlapping when they only touch.
 */
#include "Insaat/Elemanlar/Elemanlar3D/Operasyonlar3D/DelikGruplari.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace
{
bool Overlap(double lo1, double hi1, double lo2, double hi2)
{
  // Closed ranges: [0,5] and [5,8] overlap.
  return lo1 <= hi2 && lo2 <= hi1;
}
}

bool HoleSegment(const int direction[3], const double center[3], double depth, const double through[3],
  double from[3], double to[3])
{
  int axis = 0;
  while (axis < 3 && direction[axis] == 0)
  {
    ++axis;
  }
  if (axis == 3)
  {
    return false;
  }
  const double sense = direction[axis] > 0 ? 1.0 : -1.0;
  // For example, a depth of 0, a centre x of 20 and through[0] of 101 along +x give from x = 19
  // and to x = 121.
  const double reach = depth != 0.0 ? depth : through[axis];
  std::copy(center, center + 3, from);
  std::copy(center, center + 3, to);
  from[axis] -= sense;
  to[axis] += sense * reach;
  return true;
}

Bore ToBore(const double p[3], const double q[3], double radius, int sides)
{
  Bore b;
  b.Radius = radius;
  b.Sides = sides;
  b.Axis = 0;
  // On a tie the lower axis is kept.
  for (int a = 1; a < 3; ++a)
  {
    if (std::abs(q[a] - p[a]) > std::abs(q[b.Axis] - p[b.Axis]))
    {
      b.Axis = a;
    }
  }
  // The across position is read from p alone; q's other coordinates are not compared.
  b.Across[0] = p[(b.Axis + 1) % 3];
  b.Across[1] = p[(b.Axis + 2) % 3];
  // From and To are sorted, so the bore keeps no drilling sense.
  b.From = std::min(p[b.Axis], q[b.Axis]);
  b.To = std::max(p[b.Axis], q[b.Axis]);
  return b;
}

void Ends(const Bore& b, double p[3], double q[3])
{
  p[(b.Axis + 1) % 3] = q[(b.Axis + 1) % 3] = b.Across[0];
  p[(b.Axis + 2) % 3] = q[(b.Axis + 2) % 3] = b.Across[1];
  p[b.Axis] = b.From;
  q[b.Axis] = b.To;
}

bool Joins(const Bore& a, const Bore& b)
{
  // Positions and sizes must be exactly equal as doubles.
  return !a.Anywhere && !b.Anywhere && a.Axis == b.Axis && a.Across[0] == b.Across[0] &&
    a.Across[1] == b.Across[1] && a.Radius == b.Radius && a.Sides == b.Sides && Overlap(a.From, a.To, b.From, b.To);
}

std::vector<Bore> MergeCollinear(std::vector<Bore> bores)
{
  // The scan restarts after each merge because a widened bore can now join one already passed:
  // [0,2], [5,7], [2,5] first give [0,5] and [5,7], then [0,7].
  for (bool merged = true; merged;)
  {
    merged = false;
    for (std::size_t i = 0; i < bores.size() && !merged; ++i)
    {
      for (std::size_t j = i + 1; j < bores.size() && !merged; ++j)
      {
        Bore& a = bores[i];
        const Bore& b = bores[j];
        if (Joins(a, b))
        {
          a.From = std::min(a.From, b.From);
          a.To = std::max(a.To, b.To);
          bores.erase(bores.begin() + static_cast<std::ptrdiff_t>(j));
          merged = true;
        }
      }
    }
  }
  return bores;
}

bool Clash(const Bore& a, const Bore& b)
{
  if (a.Anywhere || b.Anywhere)
  {
    return true;
  }
  double pa[3], qa[3], pb[3], qb[3];
  Ends(a, pa, qa);
  Ends(b, pb, qb);
  for (int axis = 0; axis < 3; ++axis)
  {
    // Each range is grown by its radius on every axis, the bore's own axis included; a gap on any
    // one axis rules out a clash.
    if (!Overlap(std::min(pa[axis], qa[axis]) - a.Radius, std::max(pa[axis], qa[axis]) + a.Radius,
          std::min(pb[axis], qb[axis]) - b.Radius, std::max(pb[axis], qb[axis]) + b.Radius))
    {
      return false;
    }
  }
  return true;
}
