/*
 * Finds a point set's axis-aligned box in one serial pass over its points.
 */
#include "Core/Vtk/vkfPointBounds.h"

#include <vtkType.h>
#include <vtkPoints.h>

void vkfPointBounds(vtkPoints* points, double bounds[6])
{
  for (int a = 0; a < 3; ++a)
  {
    bounds[2 * a] = VTK_DOUBLE_MAX;
    bounds[2 * a + 1] = -VTK_DOUBLE_MAX;
  }
  // A null point set skips the loop, leaving every min VTK_DOUBLE_MAX above its max.
  const vtkIdType n = points ? points->GetNumberOfPoints() : 0;
  for (vtkIdType i = 0; i < n; ++i)
  {
    double p[3];
    points->GetPoint(i, p);
    for (int a = 0; a < 3; ++a)
    {
      bounds[2 * a] = p[a] < bounds[2 * a] ? p[a] : bounds[2 * a];
      bounds[2 * a + 1] = p[a] > bounds[2 * a + 1] ? p[a] : bounds[2 * a + 1];
    }
  }
}
