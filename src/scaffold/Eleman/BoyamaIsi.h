/**
 * @file    BoyamaIsi.h
 * @brief   What the first picture of a scene paints: how many pixels its
 *          triangles may cover, whatever the direction it is seen from, in
 *          the view's height squared.
 *
 * A software renderer shades and depth-tests every pixel of every triangle
 * drawn, front and back alike: copies drawn over one another at one place
 * paint the same pixels again and again, and no count of triangles sees it.
 * Seen along the unit vector u, a triangle of area vector A covers |A . u|
 * of the plane; summed over a solid's triangles that is at most the length
 * of (sum |A_x|, sum |A_y|, sum |A_z|) (Cauchy-Schwarz), the solid's
 * painted area, whatever u is.
 *
 * The first picture frames the scene: the camera looks at the centre of its
 * bounds from R / sin(15 deg) away, R half their diagonal D, with VTK's
 * view angle of 30 deg across the view's height (vtkRenderer::ResetCamera;
 * a window taller than wide stands further back). No point lies nearer
 * than R / sin(15 deg) - R, where a centimetre spans the most of the view's
 * height: 1 / (2 (1 / sin(15 deg) - 1) R tan(15 deg)) = 1 / (0.76733 D).
 * The pixels a scene paints are thus at most its painted area times
 * 1.69839 H^2 / D^2 for a view H pixels high, whichever direction it keeps
 * and however wide the window is. Only the elements' bounds are taken: the
 * outline and the grid drawn beside them only widen the scene.
 *
 * Copies of one solid with the same points, value for value, are drawn
 * once (vkfSpeedyCoincidentCopies); here each paints, as a copy a hair
 * away does: the count never takes less than the drawing.
 */
#ifndef BoyamaIsi_h
#define BoyamaIsi_h

#include <vtkBoundingBox.h>

#include <unordered_map>

class vkfSpeedyPolyData;
class vkiElemanTaban;

/// The largest square of a centimetre's span in the view's height that the
/// first picture gives any point of a scene of diagonal D, times D^2.
constexpr double BoyamaOlcegi = 1.69839;

/// The painted area of a solid, in cm^2: the most its triangles cover seen
/// from any direction, front and back faces counted (the many-mesh mapper
/// draws both). Polygons count as the fans of their first point, never
/// less than the triangles the mapper makes of them.
double PaintedArea(vkfSpeedyPolyData* kati);

/// The area of the solid's surface (cm^2), its polygons as PaintedArea
/// takes them: whichever way the solid is turned, its painted area is no
/// less than this over sqrt(3).
double SurfaceArea(vkfSpeedyPolyData* kati);

/// The most pixels the first picture of solids of that painted area (cm^2)
/// within bounds of that diagonal (cm) paints, in the view's height
/// squared: BoyamaOlcegi times the area over the diagonal squared; 0 for a
/// scene of no size.
double ViewSquares(double alan, double kosegen);

/// The solids of a scene, painted: their painted areas and their bounds.
class vkiBoyama
{
public:
  /// Adds a solid (its points' bounds, as the mapper bounds them); one
  /// without points adds nothing.
  void Add(vkfSpeedyPolyData* kati);
  /// The painted area of all solids added (cm^2).
  double GetAlan() const { return this->Alan; }
  /// Their bounds (invalid when none has points).
  const vtkBoundingBox& GetKutu() const { return this->Kutu; }
  /// The most pixels the first picture paints, in the view's height
  /// squared (ViewSquares).
  double GetGorunumKaresi() const;

protected:
  double Alan = 0;
  vtkBoundingBox Kutu;
};

/// The least a scene paints before the copies of the shapes built are
/// placed: the solids up to date added as they are (Add), each copy by the
/// least its shape's solid paints seen from the best direction for it (its
/// surface area over sqrt(3): the length of a vector is no less than the
/// sum of its components over sqrt(3)) and by the most room it may take
/// where its element places it. Its shape's solid (in its generated pose,
/// where the element's start is the origin) reaches r from the origin: the
/// move to the element's points keeps it within r of the start (of the
/// origin, when the points are one); the centre of its bounds then lies
/// within sqrt(3) r of there, and a turn about that centre less the pivot
/// offset o keeps it within (1 + 2 sqrt(3)) r + 2 |o| < 5 r + 2 |o| (a turn
/// about the origin before the move, within r). GetGorunumKaresi is then no
/// more than what the placed scene paints.
class vkiEnAzBoyama : public vkiBoyama
{
public:
  /// Adds the element's copy of the shape, not yet placed.
  void AddCopy(const vkiElemanTaban& eleman, vkfSpeedyPolyData* sekil);

private:
  struct Sekil
  {
    double Alan;
    double Erisim;
  };
  std::unordered_map<const vkfSpeedyPolyData*, Sekil> Sekiller;
};

#endif
