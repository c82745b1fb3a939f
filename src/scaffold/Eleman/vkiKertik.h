/**
 * @class   vkiKertik
 * @brief   One end notch of an element: the six values the notch cut-out
 *          takes, in their stored order, and its optional axis letters.
 */
#ifndef vkiKertik_h
#define vkiKertik_h

#include <QString>

#include <optional>

struct vkiKertik
{
  double XTarafi = 0;     ///< end along x: -1 at xmin, 1 at xmax, 0 none (truncated to int)
  double YTarafi = 0;     ///< end along y, used when XTarafi is 0 (truncated to int)
  double IcYukseklik = 0; ///< height of the notch top at its inner edge, cm
  double UcYukseklik = 0; ///< height of the notch top at the member end, cm
  double KertikBoyu = 0;  ///< notch length along the member at its top, cm
  double EgimBoyu = 0;    ///< how much further the notch bottom reaches, cm
  /// Axis letters of mirrored copies ("y": the same notch at the other end).
  std::optional<QString> Ad;

  bool operator==(const vkiKertik& o) const
  {
    return XTarafi == o.XTarafi && YTarafi == o.YTarafi && IcYukseklik == o.IcYukseklik &&
      UcYukseklik == o.UcYukseklik && KertikBoyu == o.KertikBoyu && EgimBoyu == o.EgimBoyu &&
      Ad == o.Ad;
  }
};

#endif
