/**
 * @class   vkfSpeedyGeometry
 * @brief   Triangle-level geometry of the many-mesh mapper: how a polygon
 *          cell is cut into the triangles that are drawn, and which of them
 *          a picked world point lies on.
 *
 * Drawing and picking use the same triangles, so whatever is seen can be
 * picked.
 */
#ifndef vkfSpeedyGeometry_h
#define vkfSpeedyGeometry_h

#include <vtkNew.h>
#include <vtkType.h>

#include <vector>

class vkfSpeedyPolyData;
class vtkIdList;
class vtkPoints;
class vtkPolygon;

class vkfSpeedyGeometry
{
public:
  vkfSpeedyGeometry();
  ~vkfSpeedyGeometry();

  /// Appends three point indices per triangle of one cell: a triangle as it
  /// is, a quad as (0,1,2)(0,2,3), a larger polygon through VTK's polygon
  /// triangulation. False, with nothing appended, for fewer than 3 points.
  bool AppendCellTriangles(
    vtkIdType npts, const vtkIdType* pts, vtkPoints* points, std::vector<unsigned int>& indices);

  /// The distance from point to the nearest triangle of the container, or
  /// +infinity. Only triangles count whose plane lies within planeTolerance
  /// of the point and whose edges lie within edgeTolerance of its projection
  /// onto that plane (0 when the projection falls inside): the depth buffer
  /// gives a point up to half a pixel beside the facet it came from, and a
  /// tube's facets are often narrower than a pixel.
  double NearestSurface(
    vkfSpeedyPolyData* container, const double point[3], double planeTolerance, double edgeTolerance);

  /// A bounding box widened for picking: each end moves out by
  /// margin * |value|, an end that truncates to 0 becomes -1 or +1, then both
  /// ends move out by tolerance.
  static void PadBox(const double box[6], double margin, double tolerance, double padded[6]);
  static bool InBox(const double box[6], const double point[3]);

private:
  vkfSpeedyGeometry(const vkfSpeedyGeometry&) = delete;
  void operator=(const vkfSpeedyGeometry&) = delete;

  vtkNew<vtkPolygon> Polygon;
  vtkNew<vtkIdList> Local;
  std::vector<unsigned int> Triangles;
};

#endif
