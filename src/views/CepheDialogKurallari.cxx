#include "CepheDialogKurallari.h"

#include "scaffold/Zelvor/Cephe/vkiZelvorCephe.h"
#include "scaffold/Zelvor/Cephe/vkiZelvorEgimliCephe.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace
{
QString Six(double v)
{
  return QString::number(v, 'g', 6);
}
}

bool IsSlopedFacade(const vkiZelvorCephe& cephe)
{
  return std::strcmp(cephe.GetClassName(), vkiZelvorEgimliCephe::StaticClassName()) == 0;
}

int CountFromText(const QString& text)
{
  const double v = std::trunc(text.toDouble());
  if (!(v > 0.0))
  {
    return 0; // negative, zero, NaN
  }
  return static_cast<int>(std::min(v, double(std::numeric_limits<int>::max())));
}

QString FacadeCoordinateText(const vkiZelvorCephe& cephe)
{
  const double* p1 = cephe.GetP1();
  const double* p2 = cephe.GetP2();
  return "Nokta 1: X:" + Six(p1[0]) + " Y:" + Six(p1[1]) + " Nokta 2: X:" + Six(p2[0]) + " Y:" +
    Six(p2[1]);
}

bool SettingsChanged(const vkiZelvorCephe& cephe, const CepheDialogGirdileri& g)
{
  if (IsSlopedFacade(cephe) &&
    g.ModulArasi.toDouble() != static_cast<const vkiZelvorEgimliCephe&>(cephe).GetModuleGap())
  {
    return true;
  }
  return g.Yukseklik.toDouble() != cephe.GetRowCount() ||
    g.Genislik.toDouble() != cephe.GetColumnCount() ||
    g.Referans.toDouble() != cephe.GetReferenceDistance() ||
    g.CepheyeUzaklik.toDouble() != cephe.GetWallDistance() ||
    g.AnkrajAtimi.toDouble() != cephe.GetAnchorStep() ||
    g.YerdenYukseklik.toDouble() != cephe.GetBaseHeight() || g.Makro;
}

void WriteSettings(vkiZelvorCephe& cephe, const CepheDialogGirdileri& g)
{
  cephe.SetAnchorStep(CountFromText(g.AnkrajAtimi));
  cephe.SetRowCount(CountFromText(g.Yukseklik));
  cephe.SetColumnCount(CountFromText(g.Genislik));
  cephe.SetReferenceDistance(g.Referans.toDouble());
  cephe.SetWallDistance(g.CepheyeUzaklik.toDouble());
  cephe.SetBaseHeight(g.YerdenYukseklik.toDouble());
  if (IsSlopedFacade(cephe))
  {
    static_cast<vkiZelvorEgimliCephe&>(cephe).SetModuleGap(g.ModulArasi.toDouble());
    cephe.SetStairsMacro(g.EgimliMerdiven ? "1" : "");
  }
  else
  {
    cephe.SetStairsMacro(g.MerdivenSirasi);
  }
  cephe.SetStaggeredAnchors(g.Sasirtmali);
  cephe.SetBracingSystem(g.CaprazSistemi);
  cephe.SetDiagonalMacro(g.CaprazSirasi);
  cephe.SetLengthExceptions(g.BoyIstisnalari);
}
