/**
 * @file    KesimIsi.h
 * @brief   The work the Boolean operations of an element's solid will take,
 *          known before any is run, in the units the build is charged in
 *          (vkfBooleanWork: operand triangles).
 *
 * Each operation is counted by what it works on: the body as it is when it
 * is cut and the cutter, in triangles; the pairs of triangles the checks
 * of both test (per triangle of the body as many as its kind's faces make,
 * 20 per triangle of the cutter); and the intersection points the
 * corefinement will find: where the cutter meets the body afresh (a notch
 * 16 a piece of the body its long edges pass, and 48; a hole 5 a side and
 * piece), and 0.6 a triangle that earlier cuts added where it cuts (a cut
 * that meets an earlier one cuts its faces again): for a notch those of the
 * notches cut at the same end, for a group of holes those of every cut
 * before. After each operation the body has
 * grown by the cutter's triangles and two a fresh point. Notches are cut
 * first, each at each of its mirror images (vkiKertikAc3D::Mirrors), then
 * the holes group by group (vkiElemanKatiAdimlari::HoleGroupWeights).
 *
 * These figures bound what the operations measured on tubes, boxes, decks,
 * foot plates, anchors, slotted tubes and flights took, cut after cut, but
 * where notches keep cutting one place (the faces there multiply by a
 * tenth a cut): the build is charged what it does and stops cutting when
 * that passes what was counted here (vkiElemanTaban::BuildSolid).
 */
#ifndef KesimIsi_h
#define KesimIsi_h

#include "Eleman/vkiDelik.h"
#include "Eleman/vkiKertik.h"

#include <vector>

/// A tube of 25 sides, and one with its four fork slots cut (some 630).
constexpr double BoruUcgenleri = 96;
constexpr double YarikliBoruUcgenleri = 700;
/// The support cone an element without an end element stands on: 6 sides
/// and its base, drawn beside the body (vkiElemanKatiAdimlari::SupportCone).
constexpr double KoniUcgenleri = 10;

/// The body an element's cuts work on, as the count knows it before it is
/// built.
struct vkiKesimGovdesi
{
  double Ucgenler = 12;                ///< triangles of the body before any cut
  double Cizilen = 0;                  ///< what it draws before any cut, where not Ucgenler (0)
  double CiftOrani = 25;               ///< pairs its check tests per triangle
  double Katmanlar[3] = { 1, 1, 1 };   ///< separate pieces a line along x, y, z may pass through
  double KendiIsi = 0;                 ///< the kind's own operations (slots, an anchor's parts), in drawing work
};

/// The predicted work of cutting the notches and then the holes (either may
/// be null) into the body, in vkfBooleanWork's units; `ucgenler` (when
/// given) gets the triangles the body holds once they are all cut.
double KesimIsi(const vkiKesimGovdesi& govde, const std::vector<vkiKertik>* kertikler,
  const std::vector<vkiDelik>* delikler, double* ucgenler = nullptr);

#endif
