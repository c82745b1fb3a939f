/**
 * @file    vkfMeshBoolean.h
 * @brief   Boolean of two closed polygon meshes by exact-predicate
 *          corefinement. The only place that compiles the mesh library.
 */
#ifndef vkfMeshBoolean_h
#define vkfMeshBoolean_h

#include <string>

class vtkPolyData;

/**
 * Computes `a` op `b` into `result`; operation 0 union, 1 intersection,
 * 2 a minus b. Only the polygon cells of the operands are read (vertices,
 * lines and strips are ignored); duplicate points are merged and polygons are
 * triangulated. An operand without polygons is the empty solid. Any other
 * operand must be closed, free of self-intersections and bound a volume; its
 * orientation does not matter. On success `result` is a closed, outward
 * triangle mesh with double-precision points and the function returns true.
 * Otherwise it returns false, empties `result` and says why in `error`.
 *
 * The operation obeys its thread's stop (vkfBooleanStop: "stopped") and
 * charges the pairs of triangles its checks test and the intersection
 * points its corefinement finds to the thread's account (vkfBooleanWork:
 * "over the counted work" once they pass it), as they come; optional work
 * ends once its thread's measured account is spent (vkfBuildAccount:
 * "over the measured work"). On success
 * `work`, when given, receives what they came to, so that a memoised
 * result can be charged alike.
 */
bool vkfComputeMeshBoolean(vtkPolyData* a, vtkPolyData* b, int operation, vtkPolyData* result, std::string& error,
  double* work = nullptr);

#endif
