/*
 * Sets, reads by index and prints the six restraint flags.
 */
#include "vkiSerbestlik.h"

QString vkiSerbestlik::Print(bool withHeader) const
{
  // Prints the rotation flags before the translation flags, the reverse of the U1..R3 storage
  // order.
  return vkiTaban::Print(withHeader) +
    QString::asprintf("R1:%d, R2:%d, R3:%d \nU1:%d, U2:%d U3:%d\n", this->R1, this->R2, this->R3,
      this->U1, this->U2, this->U3);
}

void vkiSerbestlik::Set(int u1, int u2, int u3, int r1, int r2, int r3)
{
  this->U1 = u1;
  this->U2 = u2;
  this->U3 = u3;
  this->R1 = r1;
  this->R2 = r2;
  this->R3 = r3;
}

int vkiSerbestlik::Flag(int index) const
{
  const int flags[6] = { this->U1, this->U2, this->U3, this->R1, this->R2, this->R3 };
  // The index must be 0 to 5 to fall inside this six-entry array.
  return flags[index];
}
