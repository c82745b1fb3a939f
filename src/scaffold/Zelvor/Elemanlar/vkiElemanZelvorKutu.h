/**
 * @class   vkiElemanZelvorKutu
 * @brief   Box member: a member of rectangular section whose solid is a box
 *          centred on the member's axis.
 *
 * The box is as long as the member, as high as the section's p0 and as wide
 * as its smaller cross dimension. A new box carries the support cone flag.
 * Its record is the element record without a tail.
 */
#ifndef vkiElemanZelvorKutu_h
#define vkiElemanZelvorKutu_h

#include "Eleman/vkiElemanTaban.h"

class vkiElemanZelvorKutu : public virtual vkiElemanTaban
{
public:
  static vkiElemanZelvorKutu* New() { return new vkiElemanZelvorKutu; }
  static const char* StaticClassName() { return "vkiElemanZelvorKutu"; }
  /// The element as a box member, or null.
  static vkiElemanZelvorKutu* SafeDownCast(vkiElemanTaban* e)
  {
    return dynamic_cast<vkiElemanZelvorKutu*>(e);
  }

  /// Copies the owner, then the base's fields (CopyFrom).
  virtual void CopyKutu(vkiElemanZelvorKutu* diger);

  void BuildSolid() override;
  const char* GetClassName() const override { return StaticClassName(); }

protected:
  /// Everything the solid depends on (vkiElemanTaban::GetSolidShapeKey).
  bool AppendSolidShapeKey(std::string& key) const override;
  vkiElemanZelvorKutu();
};

#endif
