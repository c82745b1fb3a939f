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
 */
#ifndef BoyamaIsi_h
#define BoyamaIsi_h

#include <vtkBoundingBox.h>

class vkfSpeedyPolyData;

/// The largest square of a centimetre's span in the view's height that the
/// first picture gives any point of a scene of diagonal D, times D^2.
constexpr double BoyamaOlcegi = 1.69839;

/// The painted area of a solid, in cm^2: the most its triangles cover seen
/// from any direction, front and back faces counted (the many-mesh mapper
/// draws both). Polygons count as the fans of their first point, never
/// less than the triangles the mapper makes of them.
double PaintedArea(vkfSpeedyPolyData* kati);

/// The solids of a scene, painted: their painted areas and their bounds.
class vkiBoyama
{
public:
  /// Adds a solid (its points' bounds, as the mapper bounds them); one
  /// without points adds nothing.
  void Add(vkfSpeedyPolyData* kati);
  /// The painted area of all solids added (cm^2).
  double GetAlan() const { return this->Alan; }
  /// The diagonal of their bounds (cm); 0 when none has points.
  double GetKosegen() const;
  /// The most pixels the first picture paints, in the view's height
  /// squared: BoyamaOlcegi times the painted area over the diagonal
  /// squared; 0 for a scene of no size.
  double GetGorunumKaresi() const;

private:
  double Alan = 0;
  vtkBoundingBox Kutu;
};

#endif
