/**
 * @class   vkiElemanlarZelvor::ZelvorModuluKopyasi
 * @brief   Module copies for a facade: copying a module from the template or
 *          a neighbouring copy, handing a placed copy's elements over to the
 *          facade, and destroying the copy.
 *
 * The copy relies on index correspondence: the i-th connection flange,
 * other flange, member and anchor of a copy corresponds to the i-th one of
 * its source and of the never-placed template, whose positions (in the
 * module's own frame) the copy takes for its free elements.
 *
 * Hand-over of one placed cell, in order:
 * 1. The feet go; a foot rests on the same-index foot of the cell below, or,
 *    in the bottom row above the ground, on a new filler post from z = 0.
 * 2. Members whose rule holds for the cell go; a vertical member exactly one
 *    storey high is continued like a foot.
 * 3. What rests on a flange moves onto the flange's post; the connection
 *    flanges go, the other flanges stay.
 * 4. Below the top row the flanges of the top level stay: the cell above
 *    brings its own base level at that height.
 * 5. Anchors go in anchor rows only; below the top row the highest anchor
 *    group, one storey above the lowest, stays (the cell above brings it).
 * 6. Elements that the previous cell in the row already handed over (the
 *    shared posts and what lies on them) are dropped, and whatever rests on
 *    them moves onto the previous cell's element.
 * 7. The foot-panel plates go; everything handed over joins the facade.
 * Heights computed by placement are compared within 1e-6 cm.
 */
#ifndef ZelvorModuluKopyasi_h
#define ZelvorModuluKopyasi_h

#include <QStringList>
#include <QVector>

#include <vector>

class vkiElemanTaban;

namespace vkiElemanlarZelvor
{
class ZelvorModulu;

class ZelvorModuluKopyasi
{
public:
  /// Makes m a copy of the source; m keeps its wall distance. Whatever m
  /// held before is released first.
  static void CopyFrom(ZelvorModulu& m, ZelvorModulu& kaynak);
  /// Hands m's elements over to the facade's list (see above).
  static void ApplyPlacementRules(ZelvorModulu& m, QVector<vkiElemanTaban*>& cepheElemanlari,
    ZelvorModulu* alttaki, const std::vector<vkiElemanTaban*>* oncekiler, bool ankrajli,
    const QStringList& kurallar);
  /// Takes the solids of every element out of m's mapper, forgets the
  /// elements handed over, releases the rest and deletes m.
  static void DestroyCopy(ZelvorModulu* m);
  /// Every element resting on the given one moves onto its start end
  /// element; the given element's connected list is emptied.
  static void HandOverLinks(vkiElemanTaban* eleman);

private:
  static void HandOverFeet(ZelvorModulu& m, ZelvorModulu* alttaki);
  static void HandOverMembers(ZelvorModulu& m, ZelvorModulu* alttaki, const QStringList& kurallar);
  static void HandOverFlanges(ZelvorModulu& m, const QStringList& kurallar);
  static void HandOverAnchors(ZelvorModulu& m, bool ankrajli, const QStringList& kurallar);
  static void JoinPrevious(ZelvorModulu& m, const std::vector<vkiElemanTaban*>& oncekiler);
  /// e rests on the element below it (instead of what it rested on).
  static void StandOn(vkiElemanTaban* e, vkiElemanTaban* alttaki);
  /// e, standing above the ground, rests on a new filler post from z = 0.
  static void StandOnGround(ZelvorModulu& m, vkiElemanTaban* e);
};
}

#endif
