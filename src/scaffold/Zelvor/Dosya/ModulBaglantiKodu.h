/**
 * @class   ModulBaglantiKodu
 * @brief   The connection codes by which the module record names elements
 *          of the same module: "K-%1" a foot, "A-%1" an anchor, "F-%1" a
 *          connection flange, "FO-%1" an other flange, "B-%1" a member (%1
 *          the index in its list) and "NA-0" none.
 *
 * A coder takes the module's lists as they are when it is made; both ways
 * take constant time, so a record of many members codes in linear time.
 */
#ifndef ModulBaglantiKodu_h
#define ModulBaglantiKodu_h

#include <QString>

#include <unordered_map>
#include <vector>

class vkiElemanTaban;

namespace vkiElemanlarZelvor
{
class ZelvorModulu;
}

class ModulBaglantiKodu
{
public:
  explicit ModulBaglantiKodu(const vkiElemanlarZelvor::ZelvorModulu& m);

  /// The code of an element, the kinds tested in the order foot, anchor,
  /// connection flange, other flange, member; "NA-0" for null or an element
  /// of none of the lists.
  QString Code(const vkiElemanTaban* e) const;
  /// The element a code names into e (null for "NA-0"). False for any other
  /// text, an anchor when anchors are not allowed, or an index outside its
  /// list.
  bool Find(const QString& code, vkiElemanTaban*& e, bool anchorsAllowed = true) const;

  /// The code of no element.
  static QString None() { return QStringLiteral("NA-0"); }

private:
  struct Tur
  {
    QString Ad;
    std::vector<vkiElemanTaban*> Elemanlar;
  };
  std::vector<Tur> Turler;                                // in the order a writer tests them
  std::unordered_map<const vkiElemanTaban*, QString> Kodlar; // the first code of each element
};

#endif
