/**
 * @class   vkiReaksiyonlarDugum
 * @brief   Results of one load case at a node, as 32-bit floats in global axes.
 *
 * Applied loads FX..MZ (the node's loads plus the equivalent loads of its
 * bars), forces the solver writes from the bar ends, and displacements
 * ux, uy, uz (m) and rx, ry, rz (rad).
 */
#ifndef vkiReaksiyonlarDugum_h
#define vkiReaksiyonlarDugum_h

#include "vkiTaban.h"

template <class T>
class vkiSonucHaritasi;

class vkiReaksiyonlarDugum : public vkiTaban
{
public:
  static vkiReaksiyonlarDugum* New() { return new vkiReaksiyonlarDugum; }

  /// All eighteen values to 0.
  void Reset();
  /// The six applied loads to 0.
  void ClearYukler();
  /// Adds six values to the applied loads.
  void AddYukler(const double loads[6]);
  const float* GetYuklerDizisi() const { return this->Yukler; }
  void SetKuvvet(int i, double value) { this->Kuvvetler[i] = static_cast<float>(value); }
  const float* GetKuvvetler() const { return this->Kuvvetler; }
  void SetDeplasman(int i, double value) { this->Deplasmanlar[i] = static_cast<float>(value); }
  const float* GetDeplasmanlar() const { return this->Deplasmanlar; }

protected:
  vkiReaksiyonlarDugum() = default;

private:
  // The map of a node or bar makes its records in blocks and copies them.
  friend class vkiSonucHaritasi<vkiReaksiyonlarDugum>;
  void DegerleriAl(const vkiReaksiyonlarDugum& other);

  float Yukler[6] = {};
  float Kuvvetler[6] = {};
  float Deplasmanlar[6] = {};
};

#endif
