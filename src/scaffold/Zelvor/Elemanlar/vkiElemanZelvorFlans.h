/**
 * @class   vkiElemanZelvorFlans
 * @brief   Connection flange on a post: a tube ring 1 cm long around a point.
 *
 * The ring's diameter is the section's p0; its length is always 1 cm (the
 * element's length field is not used for the solid). Members of the module
 * refer to flanges by connection codes; the bar model gives a flange no bar
 * of its own. Its record is the element record without a tail.
 */
#ifndef vkiElemanZelvorFlans_h
#define vkiElemanZelvorFlans_h

#include "Eleman/vkiElemanTaban.h"

class vkiElemanZelvorFlans : public vkiElemanTaban
{
public:
  static vkiElemanZelvorFlans* New() { return new vkiElemanZelvorFlans; }
  static const char* StaticClassName() { return "vkiElemanZelvorFlans"; }
  /// The element as a flange, or null.
  static vkiElemanZelvorFlans* SafeDownCast(vkiElemanTaban* e)
  {
    return dynamic_cast<vkiElemanZelvorFlans*>(e);
  }

  /// Start and end point (marks the transform stamp).
  virtual void SetUclar(const double bas[3], const double son[3]);
  /// PlaceAtNokta with the point's coordinates.
  virtual void SetByNoktaEksen(const double nokta[3], char eksen);
  /// The ring from 0.5 cm before to 0.5 cm after (x, y, z) along the axis
  /// 'x', 'y' or 'z'; any other axis leaves the flange where it was.
  virtual void PlaceAtNokta(double x, double y, double z, char eksen);
  /// Coordinate i mod 3 of the midpoint of start and end.
  virtual double GetOrtaKoordinat(unsigned int i) const;
  /// The midpoint of start and end.
  virtual void GetOrtaNokta(double nokta[3]) const;
  /// Copies the owner, then the base's fields.
  virtual void CopyFlans(vkiElemanZelvorFlans* diger);

  void BuildSolid() override;
  /// A ring of the tube: 96 triangles.
  vkiKesimGovdesi GetKesimGovdesi() const override;
  const char* GetClassName() const override { return StaticClassName(); }

protected:
  /// Everything the solid depends on (vkiElemanTaban::GetSolidShapeKey).
  bool AppendSolidShapeKey(std::string& key) const override;
  vkiElemanZelvorFlans() = default;
};

#endif
