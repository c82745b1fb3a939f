/**
 * @class   vkiElemanKatiAdimlari
 * @brief   The steps that make an element's solid, over plain VTK data:
 *          support cone, notch and hole cuts, hole marker points, and what
 *          is read back from them (bounds, bar ends).
 *
 * Cuts go through the kernel's cut-outs (and their memoised Booleans),
 * part by part of the body; the support cone is a part beside the member,
 * never united with it, so an element without notches or holes never runs
 * a Boolean.
 */
#ifndef vkiElemanKatiAdimlari_h
#define vkiElemanKatiAdimlari_h

#include "Eleman/vkiDelik.h"
#include "Eleman/vkiKertik.h"

#include <vtkSmartPointer.h>

#include <string>
#include <vector>

class QString;
class vkfSpeedyPolyData;
class vtkCellArray;
class vtkPoints;
class vtkPolyData;

class vkiElemanKatiAdimlari
{
public:
  /// Leaves the container with no points and no cells.
  static void EmptySolid(vkfSpeedyPolyData* solid);

  /// The support cone of a member whose section's p0 is given: radius
  /// 1.5 p0, height twice that, on the member's axis just before its start
  /// (tip towards the member, 0.05 height away); raised by p0/2 for a
  /// rectangular section, which stands on z = 0.
  static vtkSmartPointer<vtkPolyData> SupportCone(double p0, bool rectangular);

  /// The union of two closed solids as a body of closed parts: both
  /// surfaces side by side, whether they overlap or not (vkfSolidParts.h),
  /// with double-precision points (the cuts work on them). No Boolean
  /// operation.
  static vtkSmartPointer<vtkPolyData> Unite(vtkPolyData* a, vtkPolyData* b);

  /// The body with the notches cut one after another; more than
  /// DegerSinirlari::EnCokKertik are not cut.
  static vtkSmartPointer<vtkPolyData> CutNotches(
    vtkPolyData* body, const std::vector<vkiKertik>& notches);
  /// The body with the holes cut, each starting from the settings of the
  /// one before (a hole without a depth or sides keeps the earlier one's),
  /// all in one cut-out: one Boolean operation per group of holes apart from
  /// each other. Holes beyond the bounds (HolesWithinBounds) are not cut.
  static vtkSmartPointer<vtkPolyData> CutHoles(
    vtkPolyData* body, const std::vector<vkiDelik>& holes);

  /// The sides of the cylinders the holes cut, every mirrored copy counted
  /// (a hole without sides has those of the one before, the first 20).
  static long long HoleSideCount(const std::vector<vkiDelik>& holes);
  /// The Boolean operations of the hole cut, in cutting order, each as the
  /// sides of the cylinders it cuts, a bore's sides weighed by `layers` on
  /// its axis (how many separate pieces of the body a line that way may
  /// pass through, at least 1): the holes go into groups by the cut's own
  /// rule (DelikGruplari.h), one operation a group, each on what the ones
  /// before left. The body is not known here: a hole through it is taken
  /// to run from 1 cm behind its centre without end in its direction, and a
  /// mirrored copy (placed by the body's middle) to lie anywhere. For holes
  /// whose centres lie in the body these are the cut's own groups when none
  /// is mirrored; when some are, the groups are as many as they can be and
  /// the heaviest come first, so that no group, with all before it, weighs
  /// less than the cut's own, wherever the copies lie.
  static std::vector<double> HoleGroupWeights(const std::vector<vkiDelik>& holes, const double layers[3]);
  /// At most DegerSinirlari::EnCokDelik holes with at most
  /// DegerSinirlari::EnCokDelikKenari sides in all: what one element may
  /// ask of the drawing.
  static bool HolesWithinBounds(const std::vector<vkiDelik>& holes);
  /// At most DegerSinirlari::EnCokKertik notches: each is an operation of
  /// its own on the element.
  static bool NotchesWithinBounds(const std::vector<vkiKertik>& notches);

  /// The places the notches are cut at: each notch with a side at each of
  /// its mirror images (vkiKertikAc3D::Mirrors); none beyond the bounds.
  static int NotchPlaces(const std::vector<vkiKertik>& notches);
  /// The triangles the cells make as the many-mesh mapper draws them: n - 2
  /// for a polygon of n points, none for a cell of fewer than three.
  static double TriangleCount(vtkCellArray* cells);

  /// Marker points of the holes: per hole its centre, then per letter x, y
  /// or z the point added last mirrored across the middle of the points'
  /// bounds (taken once, before any marker) on that axis.
  static void AppendHoleMarkers(vtkPoints* points, const std::vector<vkiDelik>& holes);
  /// How many points AppendHoleMarkers adds.
  static int HoleMarkerCount(const std::vector<vkiDelik>& holes);

  /// Bounds of the points that some cell uses (markers belong to none);
  /// VTK's uninitialised bounds when no cell uses a point.
  static void BoundsOfCells(vtkPoints* points, vtkCellArray* cells, double bounds[6]);

  /// Bar ends from the holes, in the member's own frame: each hole marker
  /// (the centre and its mirrored copies, as AppendHoleMarkers makes them
  /// in the generated pose, where the member runs along +y from 0 to
  /// length) stands on the member's axis at its y. Placed between start and
  /// end, each end becomes the mean of the marker positions nearer to it in
  /// plan; a position equally near both ends (every position of a vertical
  /// member) counts for neither, and an end that no position is nearer to
  /// keeps its value. start and end are in (the member's end points) and out.
  static void BarEndsFromHoles(const std::vector<vkiDelik>& holes, double length, double start[3], double end[3]);

  ///@{
  /// Append a value to a solid's shape key (vkiElemanTaban::GetSolidShapeKey)
  /// byte for byte, so that equal keys mean equal values; texts and lists
  /// carry their length, absent values a mark of their own.
  static void AppendKey(std::string& key, double v);
  static void AppendKey(std::string& key, const double* v, int n);
  static void AppendKey(std::string& key, const QString& text);
  static void AppendKey(std::string& key, const std::vector<vkiKertik>& notches);
  static void AppendKey(std::string& key, const std::vector<vkiDelik>& holes);
  ///@}
};

#endif
