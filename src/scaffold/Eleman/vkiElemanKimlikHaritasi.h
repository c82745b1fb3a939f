/**
 * @class   vkiElemanKimlikHaritasi
 * @brief   The elements of one group read from a file, by their stored ids,
 *          for re-linking the ids their records hold.
 *
 * Ids are kept with all 64 bits. Typical use: for each record read the
 * class name and id, create the element, Load it and Add it; then Relink.
 */
#ifndef vkiElemanKimlikHaritasi_h
#define vkiElemanKimlikHaritasi_h

#include <QtGlobal>

#include <unordered_map>
#include <vector>

class vkiElemanTaban;

class vkiElemanKimlikHaritasi
{
public:
  /// Files the element under its stored id; false for id 0, a null element
  /// or an id already filed.
  bool Add(qint64 id, vkiElemanTaban* eleman);
  /// The element filed under the id; null for 0 or an unknown id.
  vkiElemanTaban* Find(qint64 id) const;
  /// Resolves the link ids of every filed element, in filing order. False
  /// when some element refers to an id that is not filed; then no element
  /// of the group is linked.
  bool Relink();

private:
  std::unordered_map<qint64, vkiElemanTaban*> Elemanlar;
  std::vector<vkiElemanTaban*> Sira; // filing order
};

#endif
