/**
 * @class   vkiElemanZelvorAnkraj
 * @brief   Wall anchor: a round rod tying the scaffold to the building, with
 *          a plate where it meets the wall.
 *
 * The rod is as long as the element and has the section's radius; the
 * plate, 3.5 times as wide and 2 cm thick, sits the anchor length
 * (AnkrajBoyu) from the anchor's start. A new anchor is jointed "Mafsallı-R3"
 * (joint type 1). Its record is the element record followed by the anchor
 * length (a double).
 */
#ifndef vkiElemanZelvorAnkraj_h
#define vkiElemanZelvorAnkraj_h

#include "Eleman/vkiElemanTaban.h"

class vkiElemanZelvorAnkraj : public vkiElemanTaban
{
public:
  static vkiElemanZelvorAnkraj* New() { return new vkiElemanZelvorAnkraj; }
  static const char* StaticClassName() { return "vkiElemanZelvorAnkraj"; }
  /// The element as an anchor, or null.
  static vkiElemanZelvorAnkraj* SafeDownCast(vkiElemanTaban* e)
  {
    return dynamic_cast<vkiElemanZelvorAnkraj*>(e);
  }

  /// Distance of the wall plate from the anchor's start, cm; a change marks
  /// the model stamp.
  virtual void SetAnkrajBoyu(double boy);
  virtual double GetAnkrajBoyu() const { return this->AnkrajBoyu; }
  /// Copies the owner and the anchor length, then the base's fields, so
  /// the copy equals its original.
  virtual void CopyAnkraj(vkiElemanZelvorAnkraj* diger);

  void BuildSolid() override;
  /// The rod and plate as once united, the figures the cuts are counted
  /// on; side by side they draw less (vkiKesimGovdesi::Cizilen).
  vkiKesimGovdesi GetKesimGovdesi() const override;
  const char* GetClassName() const override { return StaticClassName(); }
  void Save(QDataStream& stream, vkiKayitKimlikleri& kimlikler) const override;
  bool Load(QDataStream& stream) override;

protected:
  /// Everything the solid depends on (vkiElemanTaban::GetSolidShapeKey).
  bool AppendSolidShapeKey(std::string& key) const override;
  vkiElemanZelvorAnkraj();

private:
  double AnkrajBoyu = 0.0;
};

#endif
