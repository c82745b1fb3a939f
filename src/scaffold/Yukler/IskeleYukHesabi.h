/**
 * @file    IskeleYukHesabi.h
 * @brief   The arithmetic of a scaffold's live and wind loads, in plain
 *          values: which deck levels are loaded, the height bands of the
 *          wind pressure, the wind line load of an unclad member and the
 *          wind on the columns of a clad scaffold.
 *
 * Coordinates and lengths in cm, pressures in t/m², line loads in t/m. The
 * wind follows TS EN 12811-1: A_X = c_s·q·Cf along the facade (x), A_Y =
 * c_s·q·Cf across it (y); with the pressure taken by height, q is 1 and
 * each member carries the band factor of its mid-height instead.
 */
#ifndef IskeleYukHesabi_h
#define IskeleYukHesabi_h

#include <array>
#include <optional>
#include <vector>

/// Number of deck levels left unloaded below the loaded ones, counted from
/// the lowest: levels f+1 .. n are loaded. k = 0 loads all n; a negative k
/// loads none (f > n).
int YuklenmeyenKatSayisi(int katSayisi, int yuklenecekKatSayisi);

/// Wind pressure factor of the height band of a mid-height z (cm): 0 below
/// 0, 0.05 up to 800, 0.08 up to 2000, 0.11 above.
double YukseklikBandi(double z);

/// The project's wind values as the loads use them.
struct vkiRuzgarDegerleri
{
  int OrtuModu = 0; // 0 unclad, 1 net, 2 sheeting; +10 with the pressure by height
  double KonumKatsayisi = 0;
  double CfDik = 0;
  double CfParalel = 0;
  double RuzgarBasinci = 0;

  bool Kaplamali() const { return this->OrtuModu % 10 != 0; }
  bool YukseklikleBasinc() const { return this->OrtuModu >= 10; }
  /// q, or 1 with the pressure by height.
  double Q() const;
  double AX() const { return this->KonumKatsayisi * this->Q() * this->CfParalel; }
  double AY() const { return this->KonumKatsayisi * this->Q() * this->CfDik; }
  /// 1, or with the pressure by height the band factor of the mid-height.
  double F(double zOrta) const;
};

/// Wind line loads of a member, per direction (X along the facade, Y across).
struct vkiRuzgarCizgiYuku
{
  std::optional<double> X;
  std::optional<double> Y;
};

/// The wind on an unclad member from its end points, section depth p0 and
/// width, and its rotation about Y (degrees; ±90 turns the section). No X
/// for a level member running along x, no Y for one running along y. The X
/// load leaves c_s out; the Y load keeps it.
vkiRuzgarCizgiYuku CiplakUyeRuzgari(
  const double bas[3], const double son[3], double p0, double genislik, double donmeY, const vkiRuzgarDegerleri& r);

/// A column of a clad scaffold: start and end point.
struct vkiKolonUclari
{
  std::array<double, 3> Bas;
  std::array<double, 3> Son;
};

/// The wind a clad column receives: X on the side columns (at the smallest
/// or largest x, half the scaffold's depth each), Y on the front columns (at
/// the smallest y) per gap to the nearest front column of the same storey
/// on either side (half of each gap).
struct vkiKolonRuzgari
{
  std::optional<double> X;
  std::vector<double> Y;
};

std::vector<vkiKolonRuzgari> KaplamaliKolonRuzgari(
  const std::vector<vkiKolonUclari>& kolonlar, const vkiRuzgarDegerleri& r);

#endif
