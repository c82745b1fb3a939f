#include "CepheDialogKurallari.h"

#include "scaffold/Zelvor/Cephe/vkiZelvorCephe.h"
#include "scaffold/Zelvor/Cephe/vkiZelvorEgimliCephe.h"
#include "scaffold/Zelvor/Modul/ZelvorModulu.h"

#include <QCoreApplication>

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

std::vector<AralikAlani> RangedInputs(const vkiZelvorCephe& cephe, const CepheDialogGirdileri& g)
{
  const auto tr = [](const char* metin) {
    return QCoreApplication::translate("vkiCepheDialogGui", metin);
  };
  using namespace DegerSinirlari;
  std::vector<AralikAlani> alanlar{
    { tr("Zelvor Modul Sayısı Genişlik"), g.Genislik, ModulSayisi },
    { tr("Zelvor Modul Sayısı Yükseklik"), g.Yukseklik, ModulSayisi },
    { tr("Referans Noktasina Uzaklık (cm)"), g.Referans, CepheMesafesi },
    { tr("Sistemin Yerden Yüksekliği (cm)"), g.YerdenYukseklik, CepheMesafesi },
  };
  if (IsSlopedFacade(cephe))
  {
    alanlar.push_back({ tr("Moduller Arasi Boşluk (cm)"), g.ModulArasi, CepheMesafesi });
  }
  alanlar.push_back({ tr("Ankraj Uzunluğu (cm)"), g.CepheyeUzaklik, CepheMesafesi });
  alanlar.push_back({ tr("Kaç Katta Bir Ankraj Atılacak"), g.AnkrajAtimi, AnkrajAtimi });
  return alanlar;
}

bool ScaffoldFits(const vkiZelvorCephe& cephe, const CepheDialogGirdileri& g,
  const vkiElemanlarZelvor::ZelvorModulu& modul, double girmeMesafesi)
{
  const double* p1 = cephe.GetP1();
  const double* p2 = cephe.GetP2();
  const double plan =
    std::max({ std::abs(p1[0]), std::abs(p1[1]), std::abs(p2[0]), std::abs(p2[1]) });
  const int sutunSayisi = CountFromText(g.Genislik);
  const int satirSayisi = CountFromText(g.Yukseklik);
  if (sutunSayisi == 0 || satirSayisi == 0)
  {
    return true; // no module copy is laid
  }
  const double sutun = sutunSayisi + 1.0;
  const double satir = satirSayisi + 1.0;
  double boyunca = sutun * modul.GetG();
  double yukari = std::abs(AlanDegeri(g.YerdenYukseklik)) + satir * modul.GetH();
  if (IsSlopedFacade(cephe))
  {
    const auto& egimli = static_cast<const vkiZelvorEgimliCephe&>(cephe);
    boyunca += sutun * std::abs(AlanDegeri(g.ModulArasi));
    yukari += std::abs(egimli.GetRise());
  }
  const double yatay = plan + std::abs(AlanDegeri(g.Referans)) + boyunca +
    std::abs(AlanDegeri(g.CepheyeUzaklik)) + std::abs(modul.GetWallDistance()) + modul.GetW() +
    std::abs(girmeMesafesi);
  return DegerSinirlari::Icinde(yatay, DegerSinirlari::Koordinat) &&
    DegerSinirlari::Icinde(yukari, DegerSinirlari::Koordinat);
}

QString ScaffoldExtentWarning()
{
  return QCoreApplication::translate("vkiCepheDialogGui",
    "Bu ayarlarla zelvor %1 ile %2 cm arasındaki koordinatların dışına taşar!")
    .arg(QString::number(DegerSinirlari::Koordinat.EnAz, 'g', 12),
      QString::number(DegerSinirlari::Koordinat.EnCok, 'g', 12));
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
  cephe.SetReferenceDistance(AlanDegeri(g.Referans));
  cephe.SetWallDistance(AlanDegeri(g.CepheyeUzaklik));
  cephe.SetBaseHeight(AlanDegeri(g.YerdenYukseklik));
  if (IsSlopedFacade(cephe))
  {
    static_cast<vkiZelvorEgimliCephe&>(cephe).SetModuleGap(AlanDegeri(g.ModulArasi));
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

void ApplyChoice(vkiZelvorCephe& cephe, const CepheSecimi& secim)
{
  cephe.SetName(secim.Ad);
  if (secim.YenidenYerlestir)
  {
    WriteSettings(cephe, secim.Girdiler);
    cephe.PlaceModules();
  }
}
