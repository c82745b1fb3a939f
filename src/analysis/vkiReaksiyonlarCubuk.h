/**
 * @class   vkiReaksiyonlarCubuk
 * @brief   Results of one load case for a bar, as 32-bit floats.
 *
 * End forces in local axes, end i then end j, each in the order V33, N, V22,
 * M33, T (M11), M22; and the fixed-end forces: the bar's equivalent nodal
 * loads in global axes, end i first.
 */
#ifndef vkiReaksiyonlarCubuk_h
#define vkiReaksiyonlarCubuk_h

#include "vkiTaban.h"

template <class T>
class vkiSonucHaritasi;

class vkiReaksiyonlarCubuk : public vkiTaban
{
public:
  static vkiReaksiyonlarCubuk* New() { return new vkiReaksiyonlarCubuk; }

  void SetUcKuvveti(int i, double value) { this->UcKuvvetleri[i] = static_cast<float>(value); }
  double GetUcKuvveti(int i) const { return this->UcKuvvetleri[i]; }
  /// Adds six values to the fixed-end forces of each end.
  void AddSabitUcKuvvetleri(const double endI[6], const double endJ[6]);
  double GetSabitUcKuvveti(int i) const { return this->SabitUcKuvvetleri[i]; }

protected:
  vkiReaksiyonlarCubuk() = default;

private:
  // The map of a node or bar makes its records in blocks and copies them.
  friend class vkiSonucHaritasi<vkiReaksiyonlarCubuk>;
  void DegerleriAl(const vkiReaksiyonlarCubuk& other);

  float UcKuvvetleri[12] = {};
  float SabitUcKuvvetleri[12] = {};
};

#endif
