/**
 * @class   vkiDelik
 * @brief   One hole of an element, in the element's generated pose.
 */
#ifndef vkiDelik_h
#define vkiDelik_h

#include <QString>

#include <optional>

struct vkiDelik
{
  int Yon[3] = { 0, 0, 0 };        ///< axis and sense of drilling, each -1, 0 or 1
  double Merkez[3] = { 0, 0, 0 };  ///< entry point on the axis, cm
  double YariCap = 0;              ///< radius of the cutting cylinder, cm
  std::optional<QString> Eksenler; ///< letters 'x', 'y', 'z' of mirrored copies
  std::optional<double> Derinlik;  ///< absent: through the whole solid
  std::optional<double> KenarSayisi; ///< sides of the cutting cylinder (truncated to int)

  bool operator==(const vkiDelik& o) const
  {
    for (int i = 0; i < 3; ++i)
    {
      if (Yon[i] != o.Yon[i] || Merkez[i] != o.Merkez[i])
      {
        return false;
      }
    }
    return YariCap == o.YariCap && Eksenler == o.Eksenler && Derinlik == o.Derinlik &&
      KenarSayisi == o.KenarSayisi;
  }
};

#endif
