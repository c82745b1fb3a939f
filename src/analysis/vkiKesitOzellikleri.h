/**
 * @class   vkiKesitOzellikleri
 * @brief   Cross-section properties and their computation from the dimensions.
 *
 * Units follow the dimensions: cm, cm², cm³, cm⁴. Outline coordinates: x runs
 * across the section (width, the bar's local axis 3), y along its height
 * (local axis 2); I33 is the integral of y², I22 of x². V22Alan is the shear
 * area for shear along axis 2 (the webs of a box), V33Alan along axis 3.
 */
#ifndef vkiKesitOzellikleri_h
#define vkiKesitOzellikleri_h

#include <vector>

struct vkiKesitOzellikleri
{
  double Alan = 0;
  double J = 0;
  double I33 = 0;
  double I22 = 0;
  double I23 = 0;
  double V22Alan = 0;
  double V33Alan = 0;
  double Cx = 0; ///< centroid of the outline
  double Cy = 0;
  /// Extreme-fibre moduli of the deck section: I22/(f-cx), I22/(f+cx), I33/(-cy), I33/(cy+h).
  double UcLif[4] = { 0, 0, 0, 0 };
  double W33 = 0;
  double W22 = 0;

  /// Recomputes what the section type defines from the parameters p (the
  /// type's parameter count of them); values the type does not compute keep
  /// their previous values. Types without a computation change nothing.
  void Hesapla(int type, const std::vector<double>& p);

  /// Area, centroid, I33, I22 and I23 of a closed outline given as x, y pairs
  /// (the first vertex is not repeated at the end).
  void PoligonHesapla(const std::vector<double>& xy);
};

#endif
