#include "CepheDialogKurallari.h"

#include "AnaEkranKurallari.h"

#include "scaffold/Eleman/CizimIsi.h"
#include "scaffold/Kayit/DegerSinirlari.h"
#include "scaffold/Zelvor/Cephe/CizimYuku.h"
#include "scaffold/Zelvor/Cephe/DolguIsi.h"
#include "scaffold/Zelvor/Cephe/EgimliCepheGeometrisi.h"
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

namespace
{
// The fill the inputs ask, as the facade will lay it (WriteSettings, then
// PlaceModules): the grid of a plain facade; for a sloped one, as many
// grids of one column as it has parts (vkiZelvorEgimliCephe::MakePart).
struct Dolgu
{
  DolguIsi::Ayarlar Ayarlar;
  int Satir = 0;
  int Sutun = 0;
  int Parca = 1;
};

Dolgu FillOf(const vkiZelvorCephe& cephe, const CepheDialogGirdileri& g)
{
  Dolgu d;
  d.Ayarlar = DolguIsi::Of(cephe);
  DolguIsi::Ayarlar& a = d.Ayarlar;
  a.ReferansUzakligi = AlanDegeri(g.Referans);
  a.YerdenYukseklik = AlanDegeri(g.YerdenYukseklik);
  a.AnkrajAtimi = CountFromText(g.AnkrajAtimi);
  a.Sasirtmali = g.Sasirtmali;
  a.CaprazSistemi = g.CaprazSistemi;
  d.Satir = CountFromText(g.Yukseklik);
  d.Sutun = CountFromText(g.Genislik);
  const double duvar = AlanDegeri(g.CepheyeUzaklik);
  if (!IsSlopedFacade(cephe))
  {
    a.CaprazMakrosu = g.CaprazSirasi;
    a.BoyIstisnalari = g.BoyIstisnalari;
    a.MerdivenMakrosu = g.MerdivenSirasi;
    // A distance of its own, when the facade has one, stays.
    a.DuvarUzakligi = cephe.GetEffectiveWallDistance() != cephe.GetWallDistance()
      ? cephe.GetEffectiveWallDistance() : duvar;
    return d;
  }
  if (d.Sutun == 0)
  {
    // Without a count the parts go along the whole arc.
    EgimliCepheOlculeri o = static_cast<const vkiZelvorEgimliCephe&>(cephe).GetOlculer();
    o.ReferansUzakligi = AlanDegeri(g.Referans);
    o.ModulAraligi = AlanDegeri(g.ModulArasi);
    d.Sutun = WalkParts(o, 0, false, nullptr);
  }
  d.Parca = d.Sutun;
  d.Sutun = 1;
  a.CaprazMakrosu = QStringLiteral("1");
  a.MerdivenMakrosu = g.EgimliMerdiven ? QStringLiteral("1") : QString();
  a.DuvarUzakligi = duvar;
  return d;
}
}

double WorkAfterFill(const vkiZelvorCephe& cephe, const vkiZelvorCepheler& cepheler,
  const CepheDialogGirdileri& g, vkiElemanlarZelvor::ZelvorModulu& modul)
{
  const Dolgu d = FillOf(cephe, g);
  DolguIsi is(modul, d.Ayarlar);
  return FacadesDrawingWork(cepheler, &cephe) + d.Parca * is.Work(d.Satir, d.Sutun);
}

int MostRowsThatFit(const vkiZelvorCephe& cephe, const vkiZelvorCepheler& cepheler,
  const CepheDialogGirdileri& g, vkiElemanlarZelvor::ZelvorModulu& modul)
{
  const Dolgu d = FillOf(cephe, g);
  if (d.Parca < 1)
  {
    return d.Satir;
  }
  DolguIsi is(modul, d.Ayarlar);
  const double kalan = DegerSinirlari::EnCokCizimIsi - FacadesDrawingWork(cepheler, &cephe);
  return is.MostRows(d.Satir, d.Sutun, kalan / d.Parca);
}

QString FillWorkWarning(double work, int rows, int columns)
{
  return DrawingWorkWarning(work) +
    QCoreApplication::translate("vkiCepheDialogGui", "\n%1 sütunla en çok %2 sıra modül yerleşir.")
      .arg(columns)
      .arg(rows) +
    QCoreApplication::translate("vkiCepheDialogGui", "\nModül sayısını azaltınız.");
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
