/**
 * @class   vkiYukCubuk
 * @brief   Bar load of one load case, uniform over the whole bar, in t/m.
 *
 * Directions: 0 "GlobalX", 1 "GlobalY", 2 "GlobalZ" (per metre of the bar's
 * own length), 3 "Local1", 4 "Local2", 5 "Local3".
 */
#ifndef vkiYukCubuk_h
#define vkiYukCubuk_h

#include "vkiYukTaban.h"

class vkiYukCubuk : public vkiYukTaban
{
public:
  static vkiYukCubuk* New() { return new vkiYukCubuk; }
  /// The root's text, the magnitude and the direction.
  QString Print(bool withHeader) const override;
  /// ", <magnitude as -1.25e-02>, <direction>".
  virtual QString GetOzet() const;
  /// The direction's text; empty for an unknown direction.
  QString GetYonAdi() const;

protected:
  vkiYukCubuk() = default;
};

#endif
