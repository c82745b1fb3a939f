/**
 * @class   vkiElemanZelvorBoru
 * @brief   Tube member (post, ledger, brace): a round member whose solid is
 *          a tube, optionally with slotted ends.
 *
 * The tube's diameter is the section's p0. With a slot depth (Kertik1) and
 * a slot length (Kertik2) both above 0, each end carries a fork slot above
 * and below (vkiKesitZelvorBoru3D). A new tube carries the support cone
 * flag. Its record is the element record followed by slot depth and slot
 * length (two doubles).
 */
#ifndef vkiElemanZelvorBoru_h
#define vkiElemanZelvorBoru_h

#include "Eleman/vkiElemanTaban.h"

class vkiElemanZelvorBoru : public virtual vkiElemanTaban
{
public:
  static vkiElemanZelvorBoru* New() { return new vkiElemanZelvorBoru; }
  static const char* StaticClassName() { return "vkiElemanZelvorBoru"; }
  /// The element as a tube member, or null.
  static vkiElemanZelvorBoru* SafeDownCast(vkiElemanTaban* e)
  {
    return dynamic_cast<vkiElemanZelvorBoru*>(e);
  }

  /// Slot depth in cm; a change marks the model stamp.
  virtual void SetKertik1(double derinlik);
  virtual double GetKertik1() const { return this->Kertik1; }
  /// Slot length in cm; a change marks the model stamp.
  virtual void SetKertik2(double boy);
  virtual double GetKertik2() const { return this->Kertik2; }
  /// Copies slot depth, slot length and owner, then the base's fields.
  virtual void CopyBoru(vkiElemanZelvorBoru* diger);

  void BuildSolid() override;
  /// The tube, and its four fork slots when it has them.
  vkiKesimGovdesi GetKesimGovdesi() const override;
  const char* GetClassName() const override { return StaticClassName(); }
  void Save(QDataStream& stream, vkiKayitKimlikleri& kimlikler) const override;
  bool Load(QDataStream& stream) override;

protected:
  /// Everything the solid depends on (vkiElemanTaban::GetSolidShapeKey).
  bool AppendSolidShapeKey(std::string& key) const override;
  vkiElemanZelvorBoru();

private:
  double Kertik1 = 0.0;
  double Kertik2 = 0.0;
};

#endif
