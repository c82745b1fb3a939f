/*
 * Geometry for picking a facade: the outline bounds are widened, the quad cell under a picked
 * world point is found, and that cell's horizontal edge is read in plan.
 */
#include "ReferansSecimi.h"

#include <vtkIdList.h>
#include <vtkMath.h>
#include <vtkNew.h>
#include <vtkPolyData.h>
#include <vtkTriangle.h>

#include <cmath>

void WidenOutlineBounds(const double in[6], double out[6])
{
  for (int i = 0; i < 6; ++i)
  {
    const bool enAz = i % 2 == 0;
    const double v = in[i];
    // Each value moves away from the box by 1.2 times its own size: a min of -10 becomes -22, a
    // max of 10 becomes 22, and a min of 5 becomes -1.
    out[i] = enAz ? v - std::fabs(1.2 * v) : v + std::fabs(1.2 * v);
    // Results that truncate to 0 become ±1. A min of 0.3 gives -0.06, which becomes -1, so a bound
    // at zero still widens.
    if (static_cast<long long>(out[i]) == 0)
    {
      out[i] = enAz ? -1.0 : 1.0;
    }
  }
}

bool PointInFacadeQuad(const double p[3], const double a[3], const double b[3], const double c[3], const double d[3])
{
  // Picks, by squared distance, the one of b, c and d farthest from a; a and the other two form
  // the first triangle.
  const double* diger[3] = { b, c, d };
  int uzak = 0;
  double enUzak = vtkMath::Distance2BetweenPoints(a, b);
  for (int i = 1; i < 3; ++i)
  {
    const double u = vtkMath::Distance2BetweenPoints(a, diger[i]);
    if (u > enUzak)
    {
      enUzak = u;
      uzak = i;
    }
  }
  const double* t1[2];
  int k = 0;
  for (int i = 0; i < 3; ++i)
  {
    if (i != uzak)
    {
      t1[k++] = diger[i];
    }
  }
  double pp[3] = { p[0], p[1], p[2] };
  double aa[3] = { a[0], a[1], a[2] }, x1[3] = { t1[0][0], t1[0][1], t1[0][2] },
         x2[3] = { t1[1][0], t1[1][1], t1[1][2] };
  double bb[3] = { b[0], b[1], b[2] }, cc[3] = { c[0], c[1], c[2] }, dd[3] = { d[0], d[1], d[2] };
  // The second triangle is always b, c, d, whichever corner was farthest.
  return vtkTriangle::PointInTriangle(pp, aa, x1, x2, 0.0) || vtkTriangle::PointInTriangle(pp, bb, cc, dd, 0.0);
}

int FindFacadeQuad(vtkPolyData* outline, const double bounds[6], const double p[3])
{
  if (!outline)
  {
    return -1;
  }
  for (int i = 0; i < 3; ++i)
  {
    if (bounds[2 * i] > p[i] || bounds[2 * i + 1] < p[i])
    {
      return -1;
    }
  }
  vtkNew<vtkIdList> ids;
  const vtkIdType n = outline->GetNumberOfCells();
  // Stops two short of the end, so the last two cells are never tested. Cells without four points
  // are skipped, and the first quad holding p wins.
  for (vtkIdType i = 0; i < n - 2; ++i)
  {
    outline->GetCellPoints(i, ids);
    if (ids->GetNumberOfIds() != 4)
    {
      continue;
    }
    double k[4][3];
    for (int j = 0; j < 4; ++j)
    {
      outline->GetPoint(ids->GetId(j), k[j]);
    }
    if (PointInFacadeQuad(p, k[0], k[1], k[2], k[3]))
    {
      return static_cast<int>(i);
    }
  }
  return -1;
}

bool FindOutlineSegment(vtkPolyData* outline, int cell, double p1[2], double p2[2])
{
  if (!outline || cell < 0 || cell >= outline->GetNumberOfCells())
  {
    return false;
  }
  vtkNew<vtkIdList> ids;
  outline->GetCellPoints(cell, ids);
  const vtkIdType n = ids->GetNumberOfIds();
  for (vtkIdType j = 0; j < n; ++j)
  {
    double a[3], b[3];
    outline->GetPoint(ids->GetId(j), a);
    // The modulo closes the loop with the edge from the last corner to the first; z is compared
    // exactly.
    outline->GetPoint(ids->GetId((j + 1) % n), b);
    if (a[2] == b[2])
    {
      p1[0] = a[0];
      p1[1] = a[1];
      p2[0] = b[0];
      p2[1] = b[1];
      return true;
    }
  }
  return false;
}
