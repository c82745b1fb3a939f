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

  /// The smallest distance from point to the plane of a triangle of the
  /// container that contains the point's projection, counting only planes
  /// within tolerance; +infinity when there is none.
  double NearestContainingPlane(vkfSpeedyPolyData* container, const double point[3], double tolerance);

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
