/**
 * @class   vkiYukDugum
 * @brief   Nodal load of one load case: a force (t) or moment (t·m) in global axes.
 *
 * Directions: 0 "FX", 1 "FY", 2 "FZ", 3 "MX", 4 "MY", 5 "MZ".
 */
#ifndef vkiYukDugum_h
#define vkiYukDugum_h

#include "vkiYukTaban.h"

class vkiYukDugum : public vkiYukTaban
{
public:
  static vkiYukDugum* New() { return new vkiYukDugum; }
  const char* GetClassName() const override { return "vkmYukDugum"; }
  /// The root's text, the magnitude and the direction.
  QString Print(bool withHeader) const override;
  /// The direction's text; "hata" for an unknown direction.
  QString GetYonAdi() const;

protected:
  vkiYukDugum() = default;
};

#endif
