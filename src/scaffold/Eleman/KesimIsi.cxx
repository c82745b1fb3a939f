#include "Eleman/KesimIsi.h"

#include "Eleman/vkiElemanKatiAdimlari.h"

#include "toolkit/Core/Vtk/vkfBooleanWork.h"
#include "toolkit/Insaat/Elemanlar/Elemanlar3D/Operasyonlar3D/vkiKertikAc3D.h"

namespace
{
// The figures of KesimIsi.h (see there).
constexpr double CentikUcgenleri = 12;     // a notch body: a hexahedron
constexpr double CentikNoktasi = 16;       // fresh points a piece its long edges pass
constexpr double CentikSabiti = 48;
constexpr double DelikUcgeni = 4;          // a cylinder's triangles per side
constexpr double DelikNoktasi = 5;         // fresh points per side and piece
constexpr double YeniYuzNoktasi = 0.6;     // points per triangle earlier cuts added
constexpr double KesiciCiftOrani = 20;

/// The body as the cuts leave it, and what they took.
struct Kesim
{
  double Govde;
  double Is = 0;
  double CiftOrani;

  /// A cut that meets the `eklenen` triangles earlier cuts added; returns
  /// the triangles it adds.
  double Kes(double kesici, double taze, double eklenen)
  {
    using W = vkfBooleanWork;
    const double noktalar = taze + YeniYuzNoktasi * eklenen;
    this->Is += W::PerOperation + this->Govde + kesici + W::PerNode * noktalar +
      W::PerPair * (this->CiftOrani * this->Govde + KesiciCiftOrani * kesici);
    const double buyume = kesici + 2 * taze;
    this->Govde += buyume;
    return buyume;
  }
};

/// Where a notch image is cut: at which end of which axis, below or above
/// (a mirror along the notch's own run leaves it where it was). Notches at
/// one place cut each other's faces again; at others they meet afresh.
int Yer(int x, int y, int ayna)
{
  const int eksen = x != 0 ? 0 : 1;
  const bool arti = (eksen == 0 ? x : y) > 0;
  const bool cevrik = (ayna >> eksen) & 1;
  return eksen * 4 + ((arti != cevrik) ? 2 : 0) + ((ayna >> 2) & 1);
}

// The end a notch is cut at, as the cut-out reads it: -1, 0 or 1.
int Taraf(double v)
{
  return v > -2.0 && v < 2.0 ? static_cast<int>(v) : 0;
}
}

double KesimIsi(const vkiKesimGovdesi& govde, const std::vector<vkiKertik>* kertikler,
  const std::vector<vkiDelik>* delikler, double* ucgenler)
{
  Kesim k{ govde.Ucgenler, 0, govde.CiftOrani };
  double eklenen = 0; // triangles all cuts added
  if (kertikler && vkiElemanKatiAdimlari::NotchesWithinBounds(*kertikler))
  {
    double yerde[8] = { 0, 0, 0, 0, 0, 0, 0, 0 }; // added by the notches at each place
    for (const vkiKertik& n : *kertikler)
    {
      // A notch at an x end runs along y, one at a y end across x; with
      // neither it cuts nothing.
      const int x = Taraf(n.XTarafi);
      const int y = Taraf(n.YTarafi);
      if (x == 0 && y == 0)
      {
        continue;
      }
      const double parcalar = x != 0 ? govde.Katmanlar[1] : govde.Katmanlar[0];
      for (int ayna : vkiKertikAc3D::Mirrors(n.Ad.value_or(QString()).toStdString()))
      {
        const int yer = Yer(x, y, ayna);
        const double buyume = k.Kes(CentikUcgenleri, CentikNoktasi * parcalar + CentikSabiti, yerde[yer]);
        yerde[yer] += buyume;
        eklenen += buyume;
      }
    }
  }
  if (delikler && !delikler->empty() && vkiElemanKatiAdimlari::HolesWithinBounds(*delikler))
  {
    for (double kenar : vkiElemanKatiAdimlari::HoleGroupWeights(*delikler, govde.Katmanlar))
    {
      // A group is cut apart from the others; whether it meets what earlier
      // cuts left is not known: it may.
      eklenen += k.Kes(DelikUcgeni * kenar, DelikNoktasi * kenar, eklenen);
    }
  }
  if (ucgenler)
  {
    *ucgenler = k.Govde;
  }
  return k.Is;
}
