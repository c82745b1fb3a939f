/**
 * @class   vkiElemanBaglari
 * @brief   The graph of elements resting on one another: the link
 *          operations of vkiElemanTaban, which delegates to them.
 *
 * An element rests on up to two end elements and lists the elements resting
 * on it; when B is an end element of A, A is in B's connected list. Besides,
 * every element knows each element that holds a pointer to it (its
 * referrers, once per pointer), so that its destruction clears the pointer
 * wherever it is held, even in an element detached from the graph.
 */
#ifndef vkiElemanBaglari_h
#define vkiElemanBaglari_h

#include <QtGlobal>

class QString;
class vkiElemanKimlikHaritasi;
class vkiElemanTaban;

class vkiElemanBaglari
{
public:
  /// Points slot (a link field of owner) at value, keeping referrers right.
  static void Link(vkiElemanTaban& owner, vkiElemanTaban*& slot, vkiElemanTaban* value);
  static bool RestsOn(const vkiElemanTaban& e, const vkiElemanTaban* other);
  static bool HasUcEleman(const vkiElemanTaban& e);

  static void SetUcElemanlari(vkiElemanTaban& e, vkiElemanTaban* bas, vkiElemanTaban* son);
  static void RemoveUcEleman(vkiElemanTaban& e, vkiElemanTaban* other);
  static void AddBagli(vkiElemanTaban& e, vkiElemanTaban* other);
  static int RemoveBagli(vkiElemanTaban& e, vkiElemanTaban* other);
  static void ClearBagli(vkiElemanTaban& e);
  static int Attach(vkiElemanTaban& e);
  static void Detach(vkiElemanTaban& e);
  static void Transfer(vkiElemanTaban& e, vkiElemanTaban* yeni);

  /// Events to the end elements (start, then end) or to the connected ones.
  static void SendToUc(vkiElemanTaban& e, const QString& ad);
  static void SendToBagli(vkiElemanTaban& e, const QString& ad);

  /// The dying element's farewell: "Deleted" to its end elements and
  /// connected elements, then to every other referrer; finally it lets go of
  /// its own links.
  static void Unlink(vkiElemanTaban& e);

  /// Whether every link id read by Load is in the map (0 always is).
  static bool CanResolve(const vkiElemanTaban& e, const vkiElemanKimlikHaritasi& harita);
  /// Links from ids read by Load; false, linking nothing, on an unknown id.
  static bool Resolve(vkiElemanTaban& e, const vkiElemanKimlikHaritasi& harita);

private:
  /// Whether other is in e's connected list (a hash lookup once it is long).
  static bool InBagli(const vkiElemanTaban& e, const vkiElemanTaban* other);
  static void ForgetReferrer(vkiElemanTaban& e, const vkiElemanTaban* referrer);
  static void MarkModel(vkiElemanTaban& e);
  /// Takes e out of the connected lists of its end elements.
  static void LeaveEndLists(vkiElemanTaban& e);
};

#endif
