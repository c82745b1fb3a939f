/**
 * @class   vkiSerbestlik
 * @brief   Six restraint flags U1 U2 U3 R1 R2 R3 of a point.
 *
 * 1 means held: restrained for a node support, connected for a bar end.
 * Any other value means free (a support that does not hold it, or a
 * released bar end). Node flags are global axes, bar-end flags local ones.
 */
#ifndef vkiSerbestlik_h
#define vkiSerbestlik_h

#include "vkiTaban.h"

class vkiSerbestlik : public vkiTaban
{
public:
  static vkiSerbestlik* New() { return new vkiSerbestlik; }
  const char* GetClassName() const override { return "vkiSerbestlik"; }
  /// The root's text, then the rotation line, then the translation line.
  QString Print(bool withHeader) const override;

  void Set(int u1, int u2, int u3, int r1, int r2, int r3);
  double GetU1() const { return this->U1; }
  double GetU2() const { return this->U2; }
  double GetU3() const { return this->U3; }
  double GetR1() const { return this->R1; }
  double GetR2() const { return this->R2; }
  double GetR3() const { return this->R3; }

  /// The six flags in storage order U1..R3.
  int Flag(int index) const;

  int U1 = 0;
  int U2 = 0;
  int U3 = 0;
  int R1 = 0;
  int R2 = 0;
  int R3 = 0;

protected:
  vkiSerbestlik() = default;
};

#endif
