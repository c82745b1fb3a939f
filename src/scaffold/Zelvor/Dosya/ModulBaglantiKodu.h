/**
 * @class   ModulBaglantiKodu
 * @brief   The connection codes by which the module record names elements
 *          of the same module: "K-%1" a foot, "A-%1" an anchor, "F-%1" a
 *          connection flange, "FO-%1" an other flange, "B-%1" a member (%1
 *          the index in its list) and "NA-0" none.
 */
#ifndef ModulBaglantiKodu_h
#define ModulBaglantiKodu_h

#include <QString>

class vkiElemanTaban;

namespace vkiElemanlarZelvor
{
class ZelvorModulu;
}

class ModulBaglantiKodu
{
public:
  /// The code of an element, the kinds tested in the order foot, anchor,
  /// connection flange, other flange, member; "NA-0" for null or an element
  /// of none of the lists.
  static QString Code(const vkiElemanlarZelvor::ZelvorModulu& m, const vkiElemanTaban* e);
  /// The element a code names into e (null for "NA-0"). False for any other
  /// text, a kind that is not allowed, or an index outside its list.
  static bool Find(const vkiElemanlarZelvor::ZelvorModulu& m, const QString& code,
    vkiElemanTaban*& e, bool anchorsAllowed = true);

  /// The code of no element.
  static QString None() { return QStringLiteral("NA-0"); }
};

#endif
