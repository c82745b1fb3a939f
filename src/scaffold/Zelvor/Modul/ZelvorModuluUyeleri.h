/**
 * @class   vkiElemanlarZelvor::ZelvorModuluUyeleri
 * @brief   The module's members, anchors and other flanges: making,
 *          re-sectioning and releasing them (the module's operations of the
 *          same names forward here).
 *
 * A member made here rests on its end elements and counts one use of its
 * library entry; releasing it drops that use (a listed entry is never
 * deleted). Every element made gets its solid into the module's mapper and
 * leaves it when released.
 */
#ifndef ZelvorModuluUyeleri_h
#define ZelvorModuluUyeleri_h

#include <vector>

class KesitKaydi;
class QString;
class QStringList;
class vkiElemanTaban;
class vkiElemanZelvorAnkraj;
class vkiElemanZelvorFlans;
class vkiElemanZelvorTemel;

namespace vkiElemanlarZelvor
{
class ZelvorModulu;

class ZelvorModuluUyeleri
{
public:
  static vkiElemanZelvorTemel* AddMember(ZelvorModulu& m, KesitKaydi* kayit,
    vkiElemanZelvorFlans* a, vkiElemanZelvorFlans* b, int birlesim);
  static vkiElemanTaban* AddMemberAt(ZelvorModulu& m, KesitKaydi* kayit, const double p1[3],
    const double p2[3], vkiElemanTaban* bas, vkiElemanTaban* son, int birlesim, double rotasyonY);
  static void RemoveMember(ZelvorModulu& m, vkiElemanTaban* eleman);
  static void RemoveAllMembers(ZelvorModulu& m);
  static void SetMemberRule(ZelvorModulu& m, vkiElemanTaban* eleman, const QString& kural);
  static QString GetMemberRule(const ZelvorModulu& m, vkiElemanTaban* eleman);
  static void SetMemberRules(ZelvorModulu& m, const QStringList& kurallar);
  static void ApplySectionRecord(ZelvorModulu& m, vkiElemanTaban* eleman, KesitKaydi* kayit);
  static bool HasNoFlangeMembers(const ZelvorModulu& m);
  static vkiElemanZelvorAnkraj* AddAnchor(
    ZelvorModulu& m, const double p1[3], const double p2[3], vkiElemanTaban* eleman, int mafsal);
  static vkiElemanZelvorAnkraj* AddAnchorOnFlange(
    ZelvorModulu& m, vkiElemanZelvorFlans* flans, int mafsal);
  static void RemoveAnchor(ZelvorModulu& m, vkiElemanTaban* eleman);
  static void RemoveAllAnchors(ZelvorModulu& m);
  static void AddFlange(ZelvorModulu& m, vkiElemanZelvorFlans* flans);
  static void RemoveFlange(ZelvorModulu& m, vkiElemanTaban* eleman);
  static void RemoveAllFlanges(ZelvorModulu& m);
  /// Index of the element among the members, or -1.
  static int MemberIndex(const ZelvorModulu& m, const vkiElemanTaban* eleman);
  /// Forgets the member at the index with its rule (does not release it).
  static void EraseMember(ZelvorModulu& m, int index);

private:
  /// Takes the element out of the list, out of the mapper, and deletes it.
  template<class T>
  static void ReleaseFrom(ZelvorModulu& m, std::vector<T*>& liste, vkiElemanTaban* eleman);
  /// Adds a made member (resting on the given elements), its mesh and rule.
  static void TakeMember(ZelvorModulu& m, vkiElemanZelvorTemel* uye, KesitKaydi* kayit,
    vkiElemanTaban* bas, vkiElemanTaban* son);
};
}

#endif
