/**
 * @file    vkfPointBounds.h
 * @brief   Bounds of a point set by a plain loop.
 *
 * VTK's own range computation hands the work to its thread pool, which for
 * the few hundred points of a member's solid costs far more than the work.
 */
#ifndef vkfPointBounds_h
#define vkfPointBounds_h

class vtkPoints;

/// xmin, xmax, ymin, ymax, zmin, zmax of `points`; an empty or missing point
/// set gives VTK's uninitialised bounds (min VTK_DOUBLE_MAX, max -VTK_DOUBLE_MAX).
void vkfPointBounds(vtkPoints* points, double bounds[6]);

#endif
