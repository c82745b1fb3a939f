/*
 * Turns the facade dialog's typed texts into checks, estimates and written settings for a facade's
 * scaffold. Counts are read by CountFromText and distances by AlanDegeri, both in the checks and
 * in WriteSettings, so what is checked is what is written. FillOf rebuilds the fill that the
 * facade would lay from the inputs, and it turns a sloped facade's columns into one-column parts.
 * WorkAfterFill and MostRowsThatFit weigh that fill against the file's drawing-work limit.
 * ApplyChoice snapshots the settings in CepheAyarlari, writes the new ones and re-places the
 * scaffold. It puts the snapshot back when the new scaffold is refused or its laying throws.
 */
#include "CepheDialogKurallari.h"

#include "AnaEkranKurallari.h"

#include "scaffold/Eleman/CizimIsi.h"
#include "scaffold/Kayit/DegerSinirlari.h"
#include "scaffold/Proje/vkiZelvorProjesi.h"
#include "scaffold/Zelvor/Cephe/AnkrajDuvari.h"
#include "scaffold/Zelvor/Cephe/CizimYuku.h"
#include "scaffold/Zelvor/Cephe/DolguIsi.h"
#include "scaffold/Zelvor/Cephe/EgimliCepheGeometrisi.h"
#include "scaffold/Zelvor/Cephe/IzgaraMakrolari.h"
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
// Six significant digits keep the coordinate text short: 1234.5678 shows as 1234.57.
QString Six(double v)
{
  return QString::number(v, 'g', 6);
}

QString Tr(const char* metin)
{
  return QCoreApplication::translate("vkiCepheDialogGui", metin);
}

// The warning for a macro token that does not read in the macro's form.
QString FormWarning(const QString& makro, const QString& parca, const QString& bicim)
{
  return Tr("%1: \"%2\" okunamadı!\nHer parça %3 biçiminde olmalı, parçalar boşlukla ayrılır.")
    .arg(makro, parca, bicim);
}

// The warning for the column part of a token, empty when it names a column
// as the fill reads it (the number written plainly).
QString ColumnWarning(const QString& makro, const QString& parca, const QString& sutun,
  const QString& bicim)
{
  bool sayi = false;
  const double v = sutun.toDouble(&sayi);
  if (!sayi && !std::isinf(v)) // an overflow reads as infinite, past any range
  {
    return FormWarning(makro, parca, bicim);
  }
  // The label joins the macro's name and " sütun numarası", so the range warning says which
  // macro's column is out of range.
  const AralikAlani alan{ makro + Tr(" sütun numarası"), sutun, DegerSinirlari::MakroSutunu };
  if (!AralikIcinde(alan.Metin, alan.Sinir))
  {
    return AlanUyarisi(alan);
  }
  // A column in range must also be written as plain digits: "3" equals QString::number(3), while
  // "3.0", "03" or "+3" do not and get the form warning.
  return sutun == QString::number(static_cast<int>(v)) ? QString() : FormWarning(makro, parca, bicim);
}

// The four slash pairs must match exactly, while any code holding an x, in either case, passes.
bool IsDiagonalCode(const QString& kod)
{
  return kod == QLatin1String("//") || kod == QLatin1String("\\\\") || kod == QLatin1String("/\\") ||
    kod == QLatin1String("\\/") || kod.contains(QLatin1Char('x'), Qt::CaseInsensitive);
}

QString DiagonalWarning(const QString& makro)
{
  const QString ad = Tr("Çapraz Eleman Sırası");
  const QString bicim = Tr("<sütun> ya da <sütun>-<kod> (//, \\\\, /\\, \\/, X)");
  // Tokens are checked in order, and the first one that fails ends the walk, so at most one
  // warning comes back.
  for (const QString& parca : MakroParcalari(makro))
  {
    const QStringList p = parca.split(QLatin1Char('-'));
    // More than one dash, or a second piece that is not a diagonal code, fails the form. "3-//"
    // goes on to the column check with "3", while "3-//-1" stops here.
    if (p.size() > 2 || (p.size() == 2 && !IsDiagonalCode(p[1])))
    {
      return FormWarning(ad, parca, bicim);
    }
    // Without a dash p[0] is the whole token, so a bare "5" is checked as a column.
    const QString uyari = ColumnWarning(ad, parca, p[0], bicim);
    if (!uyari.isEmpty())
    {
      return uyari;
    }
  }
  return QString();
}

QString StairsWarning(const QString& makro)
{
  const QString ad = Tr("Merdiven Sırası");
  for (const QString& parca : MakroParcalari(makro))
  {
    // A stairs token is its column, so the same text is passed as both token and column.
    const QString uyari = ColumnWarning(ad, parca, parca, Tr("<sütun>"));
    if (!uyari.isEmpty())
    {
      return uyari;
    }
  }
  return QString();
}

QString LengthWarning(const QString& makro)
{
  const QString ad = Tr("Modül Boyu İstisnaları");
  const QString bicim = Tr("<sütun>-<boy (cm)>");
  for (const QString& parca : MakroParcalari(makro))
  {
    const QStringList p = parca.split(QLatin1Char('-'));
    bool sayi = false;
    // The length must read as a number or overflow to infinity. "4-abc" fails the form here, while
    // "4-1e999" reaches the range check below and gets the range warning.
    if (p.size() != 2 || (!std::isinf(p[1].toDouble(&sayi)) && !sayi))
    {
      return FormWarning(ad, parca, bicim);
    }
    QString uyari = ColumnWarning(ad, parca, p[0], bicim);
    const AralikAlani boy{ ad + Tr(" modül boyu (cm)"), p[1], DegerSinirlari::ModulBoyutu };
    // The length's range is checked only when the column passed, so each token reports one fault
    // at a time.
    if (uyari.isEmpty() && !AralikIcinde(boy.Metin, boy.Sinir))
    {
      uyari = AlanUyarisi(boy);
    }
    if (!uyari.isEmpty())
    {
      return uyari;
    }
  }
  return QString();
}

// The length of each of the columns along the facade: the module's, or the
// column's excepted length where the fill lays one.
std::vector<double> ColumnLengths(const vkiZelvorCephe& cephe, const CepheDialogGirdileri& g,
  const vkiElemanlarZelvor::ZelvorModulu& modul, int sutunSayisi)
{
  // Every column starts at the module's length GetG; a negative count gives an empty list instead
  // of a negative size.
  std::vector<double> boylar(static_cast<size_t>(std::max(sutunSayisi, 0)), modul.GetG());
  if (UsesLengthExceptions(cephe, modul))
  {
    const QStringList istisnalar = MakroParcalari(g.BoyIstisnalari);
    // Columns are numbered from 1 in the macro, hence j + 1; with no exception token written the
    // loop does not run.
    for (int j = 0; j < sutunSayisi && !istisnalar.isEmpty(); ++j)
    {
      const int istisna = LengthException(istisnalar, j + 1);
      // A result of 0 or less leaves the module's length in place.
      if (istisna > 0)
      {
        boylar[static_cast<size_t>(j)] = istisna;
      }
    }
  }
  return boylar;
}
}

bool IsSlopedFacade(const vkiZelvorCephe& cephe)
{
  // The static_casts to vkiZelvorEgimliCephe elsewhere in this file rely on this name test.
  return std::strcmp(cephe.GetClassName(), vkiZelvorEgimliCephe::StaticClassName()) == 0;
}

int CountFromText(const QString& text)
{
  // Examples: "3.7" gives 3, "-2" gives 0, "abc" gives 0, and "1e20" gives 2147483647, because the
  // min keeps the cast to int in range.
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

bool UsesLengthExceptions(const vkiZelvorCephe& cephe, const vkiElemanlarZelvor::ZelvorModulu& modul)
{
  // A sloped facade never takes length exceptions, whatever the module.
  return !IsSlopedFacade(cephe) && modul.HasNoFlangeMembers();
}

QString MacroWarning(const vkiZelvorCephe& cephe, const CepheDialogGirdileri& g,
  const vkiElemanlarZelvor::ZelvorModulu& modul)
{
  QString uyari;
  // Diagonal and stairs macros are checked only on a plain facade, since a sloped fill sets its
  // own fixed macros (FillOf). Length exceptions are checked only when the fill would read them.
  if (!IsSlopedFacade(cephe))
  {
    uyari = DiagonalWarning(g.CaprazSirasi);
    if (uyari.isEmpty())
    {
      uyari = StairsWarning(g.MerdivenSirasi);
    }
  }
  if (uyari.isEmpty() && UsesLengthExceptions(cephe, modul))
  {
    uyari = LengthWarning(g.BoyIstisnalari);
  }
  return uyari;
}

std::vector<AralikAlani> RangedInputs(const vkiZelvorCephe& cephe, const CepheDialogGirdileri& g)
{
  const auto tr = [](const char* metin) {
    return QCoreApplication::translate("vkiCepheDialogGui", metin);
  };
  using namespace DegerSinirlari;
  // This order is the order of warnings, because AraliktanTasan reports the first failing entry: a
  // bad width is named before a bad height.
  std::vector<AralikAlani> alanlar{
    { tr("Zelvor Modul Sayısı Genişlik"), g.Genislik, ModulSayisi },
    { tr("Zelvor Modul Sayısı Yükseklik"), g.Yukseklik, ModulSayisi },
    { tr("Referans Noktasina Uzaklık (cm)"), g.Referans, CepheMesafesi },
    { tr("Sistemin Yerden Yüksekliği (cm)"), g.YerdenYukseklik, CepheMesafesi },
  };
  if (IsSlopedFacade(cephe))
  {
    // Put ahead of the anchor length so that a sloped facade's list keeps the form's order.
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
  // The largest absolute coordinate of either end point bounds how far the facade already lies
  // from the origin.
  const double plan =
    std::max({ std::abs(p1[0]), std::abs(p1[1]), std::abs(p2[0]), std::abs(p2[1]) });
  const int sutunSayisi = CountFromText(g.Genislik);
  const int satirSayisi = CountFromText(g.Yukseklik);
  if (sutunSayisi == 0 || satirSayisi == 0)
  {
    return true; // no module copy is laid
  }
  // Each count plus one keeps the sum on the large side: 3 rows of height H give 4 × H up.
  const double sutun = sutunSayisi + 1.0;
  const double satir = satirSayisi + 1.0;
  // One module length is added beyond the columns: 4 columns of 200 with G = 200 give 200 + 800 =
  // 1000.
  double boyunca = modul.GetG();
  for (double boy : ColumnLengths(cephe, g, modul, sutunSayisi))
  {
    boyunca += boy;
  }
  // Each typed distance counts as its magnitude, so a negative entry still adds to the extent; a
  // sloped facade also adds its rise.
  double yukari = std::abs(AlanDegeri(g.YerdenYukseklik)) + satir * modul.GetH();
  if (IsSlopedFacade(cephe))
  {
    const auto& egimli = static_cast<const vkiZelvorEgimliCephe&>(cephe);
    boyunca += sutun * std::abs(AlanDegeri(g.ModulArasi));
    yukari += std::abs(egimli.GetRise());
  }
  // All horizontal distances are summed as magnitudes regardless of direction, so the test leans
  // toward refusing.
  const double yatay = plan + std::abs(AlanDegeri(g.Referans)) + boyunca +
    std::abs(AlanDegeri(g.CepheyeUzaklik)) + std::abs(modul.GetWallDistance()) + modul.GetW() +
    std::abs(girmeMesafesi);
  // Both sums must lie within the same coordinate range Koordinat.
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
// A sloped facade's arc with the distances typed in the dialog, as the fill
// will lay its parts along it.
EgimliCepheOlculeri TypedArc(const vkiZelvorCephe& cephe, const CepheDialogGirdileri& g)
{
  // Starts from the facade's stored arc and replaces only the three distances the dialog edits, so
  // the parts follow what was typed.
  EgimliCepheOlculeri o = static_cast<const vkiZelvorEgimliCephe&>(cephe).GetOlculer();
  o.ReferansUzakligi = AlanDegeri(g.Referans);
  o.ModulAraligi = AlanDegeri(g.ModulArasi);
  o.DuvarUzakligi = AlanDegeri(g.CepheyeUzaklik);
  return o;
}

// The fill the inputs ask, as the facade will lay it (WriteSettings, then
// PlaceModules): the grid of a plain facade; for a sloped one, as many
// grids of one column as it has parts (vkiZelvorEgimliCephe::MakePart),
// laid alike.
struct Dolgu
{
  DolguIsi::Ayarlar Ayarlar;
  int Satir = 0;
  int Sutun = 0;
  // A plain facade keeps one part, and FillOf sets the part count for a sloped one.
  int Parca = 1;
};

Dolgu FillOf(const vkiZelvorCephe& cephe, const CepheDialogGirdileri& g)
{
  Dolgu d;
  // The other fill settings come from the facade, and only those the dialog edits are overwritten
  // below.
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
    d.Sutun = WalkParts(TypedArc(cephe, g), 0, false, nullptr);
  }
  // Each column of a sloped facade becomes a part: 5 typed columns give Parca 5, each a grid of
  // Satir rows and one column.
  d.Parca = d.Sutun;
  d.Sutun = 1;
  // A sloped fill uses fixed macros, a diagonal in column 1 and stairs in column 1 only when the
  // sloped-stairs box is checked, so the typed macros do not reach it.
  a.CaprazMakrosu = QStringLiteral("1");
  a.MerdivenMakrosu = g.EgimliMerdiven ? QStringLiteral("1") : QString();
  a.DuvarUzakligi = duvar;
  return d;
}

// What the project asks beside the elements the fill lays: the other
// facades, and the fill's own parts.
double BesideTheFill(const vkiZelvorCephe& cephe, const vkiZelvorCepheler& cepheler, const Dolgu& d)
{
  // The other facades' work is counted without this facade, and a sloped facade adds PartsWork for
  // its parts.
  return FacadesDrawingWork(cepheler, &cephe) + (IsSlopedFacade(cephe) ? PartsWork(d.Parca) : 0.0);
}
}

double WorkAfterFill(const vkiZelvorCephe& cephe, const vkiZelvorCepheler& cepheler,
  const CepheDialogGirdileri& g, vkiElemanlarZelvor::ZelvorModulu& modul)
{
  // The fill's own work, including what its first picture paints (FacadesPaint), is added to the
  // work beside it.
  const Dolgu d = FillOf(cephe, g);
  DolguIsi is(modul, d.Ayarlar);
  return BesideTheFill(cephe, cepheler, d) + is.Work(d.Satir, d.Sutun, d.Parca, FacadesPaint(cepheler, &cephe));
}

int MostRowsThatFit(const vkiZelvorCephe& cephe, const vkiZelvorCepheler& cepheler,
  const CepheDialogGirdileri& g, vkiElemanlarZelvor::ZelvorModulu& modul)
{
  const Dolgu d = FillOf(cephe, g);
  // A sloped facade whose arc holds no part lays nothing, so the typed rows are returned as they
  // are.
  if (d.Parca < 1)
  {
    return d.Satir;
  }
  DolguIsi is(modul, d.Ayarlar);
  // The fill's budget is the file's limit EnCokCizimIsi less the work beside the fill, and
  // MostRows finds the rows that fit within it.
  const double kalan = DegerSinirlari::EnCokCizimIsi - BesideTheFill(cephe, cepheler, d);
  return is.MostRows(d.Satir, d.Sutun, kalan, d.Parca, FacadesPaint(cepheler, &cephe));
}

QString FillWorkWarning(double work, int rows, int columns)
{
  // Columns come first in the text: FillWorkWarning(w, 12, 4) reads "4 sütunla en çok 12 sıra
  // modül yerleşir".
  return DrawingWorkWarning(work) +
    QCoreApplication::translate("vkiCepheDialogGui", "\n%1 sütunla en çok %2 sıra modül yerleşir.")
      .arg(columns)
      .arg(rows) +
    QCoreApplication::translate("vkiCepheDialogGui", "\nModül sayısını azaltınız.");
}

int ModulesPastTheEnd(const vkiZelvorCephe& cephe, const CepheDialogGirdileri& g,
  const vkiElemanlarZelvor::ZelvorModulu& modul)
{
  const int sutunSayisi = CountFromText(g.Genislik);
  if (sutunSayisi == 0 || CountFromText(g.Yukseklik) == 0)
  {
    return 0; // nothing is laid
  }
  if (IsSlopedFacade(cephe))
  {
    // On a sloped facade each typed column beyond the parts the arc holds lies past the end: 8
    // typed on an arc of 6 parts give 2, and fewer give 0.
    return std::max(0, sutunSayisi - WalkParts(TypedArc(cephe, g), 0, false, nullptr));
  }
  const double pay = AnkrajDuvari::DuzPayi;
  const double boy = cephe.GetLength();
  double x = AlanDegeri(g.Referans);
  int disarida = 0;
  // x walks from the reference distance, and a column counts when it starts before -pay or ends
  // beyond length + pay. Example: length 500, reference 0, three 200 cm columns and a tolerance
  // under 100: the third spans 400 to 600 and counts, giving 1.
  for (double sutun : ColumnLengths(cephe, g, modul, sutunSayisi))
  {
    disarida += x < -pay || x + sutun > boy + pay;
    x += sutun;
  }
  return disarida;
}

QString PastTheEndQuestion(int moduller, bool ankrajli)
{
  QString metin = Tr("Yazılan modül sayısıyla %1 modül cephenin ucunu geçiyor.").arg(moduller);
  if (ankrajli)
  {
    metin += Tr("\nCephenin dışında duvar olmadığından bu modüllerin dışarıda kalan ankrajları atılmayacak.");
  }
  return metin + Tr("\nYine de yerleştirilsin mi?");
}

OnerilenSayilar ProposedCounts(int satir, int sutun)
{
  // Each count is cut to the most one fill takes, and Kirpildi records whether either count was
  // cut.
  const auto enCok = static_cast<int>(DegerSinirlari::ModulSayisi.EnCok);
  return { std::min(satir, enCok), std::min(sutun, enCok), satir > enCok || sutun > enCok };
}

QString LargeFacadeNote(int satir, int sutun)
{
  return Tr("Cephe bir dolgunun alabileceğinden büyük: boyunca %1 sütun, yukarı %2 sıra modül sığar; bir dolgu "
            "en çok %3 sütun ve %3 sıra alır.\nÖnerilen modül sayıları bu sınıra indirildi; cephenin kalanına "
            "zelvor yerleşmez.")
    .arg(sutun)
    .arg(satir)
    .arg(static_cast<int>(DegerSinirlari::ModulSayisi.EnCok));
}

bool SettingsChanged(const vkiZelvorCephe& cephe, const CepheDialogGirdileri& g)
{
  // On a sloped facade a changed gap alone is a change.
  if (IsSlopedFacade(cephe) &&
    g.ModulArasi.toDouble() != static_cast<const vkiZelvorEgimliCephe&>(cephe).GetModuleGap())
  {
    return true;
  }
  // Texts are compared as doubles, not as rounded counts, so rows of "3.5" differ from a stored 3
  // although CountFromText would write 3. A checked macro box always counts as a change.
  return g.Yukseklik.toDouble() != cephe.GetRowCount() ||
    g.Genislik.toDouble() != cephe.GetColumnCount() ||
    g.Referans.toDouble() != cephe.GetReferenceDistance() ||
    g.CepheyeUzaklik.toDouble() != cephe.GetWallDistance() ||
    g.AnkrajAtimi.toDouble() != cephe.GetAnchorStep() ||
    g.YerdenYukseklik.toDouble() != cephe.GetBaseHeight() || g.Makro;
}

void WriteSettings(vkiZelvorCephe& cephe, const CepheDialogGirdileri& g)
{
  // Counts are written as CountFromText reads them and distances as AlanDegeri reads them, the
  // same readings the checks used.
  cephe.SetAnchorStep(CountFromText(g.AnkrajAtimi));
  cephe.SetRowCount(CountFromText(g.Yukseklik));
  cephe.SetColumnCount(CountFromText(g.Genislik));
  cephe.SetReferenceDistance(AlanDegeri(g.Referans));
  cephe.SetWallDistance(AlanDegeri(g.CepheyeUzaklik));
  cephe.SetBaseHeight(AlanDegeri(g.YerdenYukseklik));
  if (IsSlopedFacade(cephe))
  {
    static_cast<vkiZelvorEgimliCephe&>(cephe).SetModuleGap(AlanDegeri(g.ModulArasi));
    // A sloped facade's stairs macro is "1" or empty by the checkbox; the typed stairs text is
    // written only on a plain facade.
    cephe.SetStairsMacro(g.EgimliMerdiven ? "1" : "");
  }
  else
  {
    cephe.SetStairsMacro(g.MerdivenSirasi);
  }
  cephe.SetStaggeredAnchors(g.Sasirtmali);
  cephe.SetBracingSystem(g.CaprazSistemi);
  // The diagonal macro and the length exceptions are written as typed on either kind of facade,
  // though FillOf uses them only on a plain one.
  cephe.SetDiagonalMacro(g.CaprazSirasi);
  cephe.SetLengthExceptions(g.BoyIstisnalari);
}

namespace
{
// The settings WriteSettings writes, as the facade holds them.
struct CepheAyarlari
{
  // A snapshot of every setting WriteSettings touches, taken before writing so that Yaz can put it
  // back.
  explicit CepheAyarlari(const vkiZelvorCephe& c)
    : AnkrajAtimi(c.GetAnchorStep())
    , Satir(c.GetRowCount())
    , Sutun(c.GetColumnCount())
    , Referans(c.GetReferenceDistance())
    , Duvar(c.GetWallDistance())
    , Yerden(c.GetBaseHeight())
    , ModulArasi(IsSlopedFacade(c) ? static_cast<const vkiZelvorEgimliCephe&>(c).GetModuleGap() : 0.0)
    , Merdiven(c.GetStairsMacro())
    , Sasirtmali(c.GetStaggeredAnchors())
    , Capraz(c.GetBracingSystem())
    , CaprazSirasi(c.GetDiagonalMacro())
    , Istisnalar(c.GetLengthExceptions())
  {
  }

  // The gap is restored only on a sloped facade, the only kind on which it was read.
  void Yaz(vkiZelvorCephe& c) const
  {
    c.SetAnchorStep(this->AnkrajAtimi);
    c.SetRowCount(this->Satir);
    c.SetColumnCount(this->Sutun);
    c.SetReferenceDistance(this->Referans);
    c.SetWallDistance(this->Duvar);
    c.SetBaseHeight(this->Yerden);
    if (IsSlopedFacade(c))
    {
      static_cast<vkiZelvorEgimliCephe&>(c).SetModuleGap(this->ModulArasi);
    }
    c.SetStairsMacro(this->Merdiven);
    c.SetStaggeredAnchors(this->Sasirtmali);
    c.SetBracingSystem(this->Capraz);
    c.SetDiagonalMacro(this->CaprazSirasi);
    c.SetLengthExceptions(this->Istisnalar);
  }

  int AnkrajAtimi, Satir, Sutun;
  double Referans, Duvar, Yerden, ModulArasi;
  QString Merdiven;
  bool Sasirtmali;
  int Capraz;
  QString CaprazSirasi, Istisnalar;
};
}

QString ApplyChoice(vkiZelvorCephe& cephe, const CepheSecimi& secim)
{
  // Settings written for a fill that is refused go back: the project then
  // keeps what it kept, and its revision stays.
  const vkiZelvorProjesi::Duzenleme duzenleme(cephe.Proje());
  // Without re-placement only the name changes.
  if (secim.YenidenYerlestir)
  {
    // The snapshot comes before WriteSettings, so the refused path and the throwing path both
    // return to the settings the facade had.
    const CepheAyarlari onceki(cephe);
    WriteSettings(cephe, secim.Girdiler);
    QString neden;
    try
    {
      neden = cephe.ReplaceScaffold();
    }
    catch (...)
    {
      // Restore, then rethrow the same exception, so the caller finds the facade as it was.
      onceki.Yaz(cephe);
      throw;
    }
    // A non-empty reason means the new scaffold was refused: the settings go back, and the name
    // stays as it was.
    if (!neden.isEmpty())
    {
      onceki.Yaz(cephe);
      return neden;
    }
  }
  // The name is set only after a re-placement that succeeded or was skipped, under the same
  // project guard as the settings.
  cephe.SetName(secim.Ad);
  return QString();
}

QString RefusedFillWarning(const QString& neden)
{
  return Tr("Bu ayarlarla kurulan zelvor kaydedilemezdi; yerleştirilmedi, cephe olduğu gibi kaldı.\n%1")
    .arg(neden);
}
