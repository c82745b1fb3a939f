/*
 * Turns the solver's end forces and the bar and node loads of one load case into VTK line geometry
 * with text labels. BuildKuvvetDiyagrami samples each bar's internal force through
 * vkiCubukIcKuvvetleri::Deger and offsets it along a local axis taken from Eksenler.
 * BuildYukDiyagrami draws global bar loads as bands and nodal forces as arrows. Both fill a
 * vkiDiyagram; Veri resolves a case index to its id, calls the builder and appends the labels' 3D
 * text to the lines, and Ciz hands the result to a mapper.
 */
#include "KuvvetDiyagramlari.h"

#include "vkiCubuk.h"
#include "vkiCubukHesabi.h"
#include "vkiDugum.h"
#include "vkiYukCesiti.h"

#include <vtkAppendPolyData.h>
#include <vtkNew.h>
#include <vtkPoints.h>
#include <vtkPolyData.h>
#include <vtkPolyDataMapper.h>
#include <vtkTransform.h>

#include <cmath>

namespace
{
vtkSmartPointer<vtkPolyData> BosCizgiler()
{
  auto cizgiler = vtkSmartPointer<vtkPolyData>::New();
  vtkNew<vtkPoints> noktalar;
  cizgiler->SetPoints(noktalar);
  cizgiler->Allocate(1000, 1000);
  return cizgiler;
}

void Segment(vtkPolyData* cizgiler, const double a[3], const double b[3])
{
  AddCizgiSegmenti(cizgiler, a[0], a[1], a[2], b[0], b[1], b[2]);
}

// Eleven samples along a bar, t = 0, 0.1, ... 1: the last one exactly at
// the bar's end, so that a hinged end reads 0 and gets no label.
template <class F>
void Ornekle(F f)
{
  for (int k = 0; k <= 10; ++k)
  {
    f(k / 10.0);
  }
}

bool SonOrnek(double t)
{
  // Among the samples only t = 1 passes, since the one before is 0.9; the margin only absorbs
  // rounding.
  return t >= 0.98;
}

// The bar's local intensities (q3, q1, q2) in a case: global loads turned
// by the bar's rotation, then the local loads added.
void YerelYogunluklar(const vkiCubuk* cubuk, int yukId, const double R[3][3], double& q1, double& q2, double& q3)
{
  double g[3] = { 0, 0, 0 };
  double yerel[3] = { 0, 0, 0 }; // along 1, 2, 3
  for (const vkiYukCubuk* yuk : cubuk->GetYukler())
  {
    if (yuk->GetYukCesidi() != yukId)
    {
      continue;
    }
    // Directions 0-2 are global components and 3-5 local ones along axes 1-3; any other direction
    // is ignored.
    const int yon = yuk->GetYon();
    if (yon >= 0 && yon < 3)
    {
      g[yon] += yuk->GetBuyukluk();
    }
    else if (yon >= 3 && yon < 6)
    {
      yerel[yon - 3] += yuk->GetBuyukluk();
    }
  }
  double q[3]; // along 3, 1, 2
  for (int r = 0; r < 3; ++r)
  {
    // Row r of R is a local axis in the order 3, 1, 2, so this projects the summed global load
    // onto that axis.
    q[r] = R[r][0] * g[0] + R[r][1] * g[1] + R[r][2] * g[2];
  }
  q3 = q[0] + yerel[2];
  q1 = q[1] + yerel[0];
  q2 = q[2] + yerel[1];
}

// A diagram of the case at caseIndex as one poly data: the lines alone, or
// joined with the labels' text. A case outside the list gives no lines.
template <class F>
vtkSmartPointer<vtkPolyData> Veri(int caseIndex, const vkiYukCesiti* loadCases, bool kuvvet, F build)
{
  // A null list or an index outside it gives an empty line set with no labels, which the check
  // below returns as it is.
  const bool gecerli = loadCases && caseIndex >= 0 && caseIndex < loadCases->GetSayi();
  const vkiDiyagram diyagram = gecerli ? build(loadCases->GetId(caseIndex)) : vkiDiyagram{ BosCizgiler(), {} };
  if (diyagram.Etiketler.isEmpty())
  {
    return diyagram.Cizgiler;
  }
  vtkNew<vki3DText> yazi;
  if (kuvvet)
  {
    yazi->GetTransform()->RotateZ(90);
  }
  yazi->SetTexts(diyagram.Etiketler);
  vtkNew<vtkAppendPolyData> birlesik;
  birlesik->AddInputData(diyagram.Cizgiler);
  birlesik->AddInputConnection(yazi->GetOutputPort());
  birlesik->Update();
  // The smart pointer holds its own reference, so the output outlives the append filter freed at
  // the end of this scope.
  vtkSmartPointer<vtkPolyData> sonuc = birlesik->GetOutput();
  return sonuc;
}

// Hands the diagram to the mapper.
void Ciz(vtkSmartPointer<vtkPolyData> veri, vtkPolyDataMapper* mapper, bool kuvvet)
{
  mapper->SetInputData(veri);
  if (kuvvet)
  {
    mapper->Update();
  }
}
}

double vkiCubukIcKuvvetleri::Deger(const QString& bilesen, double x) const
{
  const double L = this->Boy;
  if (bilesen == "M33")
  {
    // Chord between the end moments minus the uniform-load parabola; e.g. M33i = M33j = 0, q2 = 2,
    // L = 4 gives -2·2·2/2 = -4 at x = 2.
    return this->M33i * (1 - x / L) + this->M33j * x / L - this->q2 * x * (L - x) / 2;
  }
  if (bilesen == "M22")
  {
    return this->M22i * (1 - x / L) + this->M22j * x / L - this->q3 * x * (L - x) / 2;
  }
  if (bilesen == "V22")
  {
    // With equal end moments, q2 = 2 and L = 4 this is 4 at x = 0 and -4 at x = 4.
    return this->q2 * (L / 2 - x) - (this->M33j - this->M33i) / L;
  }
  if (bilesen == "V33")
  {
    return this->q3 * (L / 2 - x) - (this->M22j - this->M22i) / L;
  }
  if (bilesen == "N")
  {
    return this->Ni - this->q1 * x;
  }
  if (bilesen == "T")
  {
    return this->Ti + (this->Tj - this->Ti) * x / L;
  }
  return 0;
}

void AddCizgiSegmenti(vtkPolyData* cizgiler, double x1, double y1, double z1, double x2, double y2, double z2)
{
  vtkIdType ids[2];
  // Each segment inserts its own two points, so k segments make 2k points; shared ends are not
  // merged.
  ids[0] = cizgiler->GetPoints()->InsertNextPoint(x1, y1, z1);
  ids[1] = cizgiler->GetPoints()->InsertNextPoint(x2, y2, z2);
  cizgiler->InsertNextCell(VTK_LINE, 2, ids);
}

// Example: 1.23456 becomes 12345.6, truncates to 12345 and reads 1.2345; -0.00004 truncates to -0
// and reads 0.
QString DiyagramEtiketi(double deger)
{
  // Truncated in double (an int would overflow beyond 2e5); + 0.0 turns -0 into 0.
  return QString("%1").arg(std::trunc(deger * 1e4) / 1e4 + 0.0, 0, 'g', -1, QChar(' '));
}

vkiDiyagram BuildKuvvetDiyagrami(int yukId, const QString& bilesen, double olcek, const std::vector<vkiCubuk*>& cubuklar)
{
  vkiDiyagram diyagram{ BosCizgiler(), {} };
  const bool eksen3 = bilesen == "V33" || bilesen == "M22";
  for (const vkiCubuk* cubuk : cubuklar)
  {
    const vkiReaksiyonlarCubuk* sonuc = cubuk->GetSonuc(yukId);
    const double* pi = cubuk->GetDugum(0)->GetKoordinat();
    const double* pj = cubuk->GetDugum(1)->GetKoordinat();
    const double fark[3] = { pj[0] - pi[0], pj[1] - pi[1], pj[2] - pi[2] };
    vkiCubukIcKuvvetleri k;
    // Coordinates are in cm, so dividing by 100 gives metres as Deger expects; the negated test
    // also skips a NaN length.
    k.Boy = std::sqrt(fark[0] * fark[0] + fark[1] * fark[1] + fark[2] * fark[2]) / 100;
    if (!sonuc || !(k.Boy > 0))
    {
      continue; // no result of this case (another facade's list), or no length
    }
    double R[3][3];
    vkiCubukHesabi::Eksenler(pi, pj, cubuk->GetDonmeAcisi(), R);
    // Only these seven end values are read; the rest of the diagram follows from Deger's formulas
    // and the intensities.
    k.Ni = sonuc->GetUcKuvveti(1);
    k.M33i = sonuc->GetUcKuvveti(3);
    k.Ti = sonuc->GetUcKuvveti(4);
    k.M22i = sonuc->GetUcKuvveti(5);
    k.M33j = sonuc->GetUcKuvveti(9);
    k.Tj = sonuc->GetUcKuvveti(10);
    k.M22j = sonuc->GetUcKuvveti(11);
    YerelYogunluklar(cubuk, yukId, R, k.q1, k.q2, k.q3);
    // R[0] is local axis 3 and R[2] local axis 2, rows being in the order 3, 1, 2.
    const double* eksen = eksen3 ? R[0] : R[2];

    double onceki[3] = { pi[0], pi[1], pi[2] };
    double enBuyuk = 0, uc = 0;
    double ucNokta[3] = { pi[0], pi[1], pi[2] };
    bool ucBasta = false;
    Ornekle([&](double t) {
      const double v = k.Deger(bilesen, t * k.Boy);
      double p[3], d[3];
      for (int a = 0; a < 3; ++a)
      {
        p[a] = pi[a] + t * fark[a];
        d[a] = p[a] - olcek * v * eksen[a];
      }
      // The first segment is the ordinate from the bar; the second continues the outline from the
      // previous offset point, which starts at end i.
      Segment(diyagram.Cizgiler, p, d);
      Segment(diyagram.Cizgiler, onceki, d);
      std::copy(d, d + 3, onceki);
      // End labels sit at 5 % and 95 % along the bar, and an end reading exactly 0 gets none.
      if (v != 0 && (t == 0 || SonOrnek(t)))
      {
        const double oran = t == 0 ? 0.05 : 0.95;
        diyagram.Etiketler.push_back({ pi[0] + oran * fark[0], pi[1] + oran * fark[1], pi[2] + oran * fark[2],
          DiyagramEtiketi(v) });
      }
      // Strict > keeps the first of equal extremes; once a new extreme falls at t = 0 or t = 1
      // ucBasta stays set, so a diagram nonzero at its start never gets an extreme label.
      if (std::abs(v) > enBuyuk)
      {
        enBuyuk = std::abs(v);
        uc = v;
        std::copy(p, p + 3, ucNokta);
        ucBasta = ucBasta || t == 0 || SonOrnek(t);
      }
      // Example: M33i = M33j = 0 with q2 ≠ 0 reads 0 at t = 0, peaks at t = 0.5 and ends at 0, so
      // one label goes at the bar's midpoint with the midspan value.
      if (SonOrnek(t) && !ucBasta && enBuyuk > 0)
      {
        diyagram.Etiketler.push_back({ ucNokta[0], ucNokta[1], ucNokta[2], DiyagramEtiketi(uc) });
      }
    });
  }
  return diyagram;
}

vkiDiyagram BuildYukDiyagrami(
  int yukId, const std::vector<vkiCubuk*>& cubuklar, const std::vector<vkiDugum*>& dugumler, double olcek)
{
  vkiDiyagram diyagram{ BosCizgiler(), {} };
  for (const vkiCubuk* cubuk : cubuklar)
  {
    double toplam[6] = { 0, 0, 0, 0, 0, 0 };
    // Totals are kept per direction, but only the direction of the last matching load is drawn.
    int sonYon = -1;
    for (const vkiYukCubuk* yuk : cubuk->GetYukler())
    {
      if (yuk->GetYukCesidi() == yukId && yuk->GetYon() >= 0 && yuk->GetYon() < 6)
      {
        toplam[yuk->GetYon()] += yuk->GetBuyukluk();
        sonYon = yuk->GetYon();
      }
    }
    if (sonYon < 0 || sonYon > 2 || toplam[sonYon] == 0)
    {
      continue; // loads in local directions are not drawn
    }
    const double w = toplam[sonYon];
    const double* pi = cubuk->GetDugum(0)->GetKoordinat();
    const double* pj = cubuk->GetDugum(1)->GetKoordinat();
    double onceki[3] = { pi[0], pi[1], pi[2] };
    // The band lies at -w·scale along that global axis; e.g. w = 2, scale = 10 shifts it 20 units
    // toward the axis's negative side.
    onceki[sonYon] -= w * olcek;
    Ornekle([&](double s) {
      double p[3], d[3];
      for (int a = 0; a < 3; ++a)
      {
        p[a] = pi[a] + s * (pj[a] - pi[a]);
        d[a] = p[a];
      }
      d[sonYon] -= w * olcek;
      Segment(diyagram.Cizgiler, d, p);
      Segment(diyagram.Cizgiler, onceki, d);
      std::copy(d, d + 3, onceki);
      if (s == 0 || SonOrnek(s))
      {
        diyagram.Etiketler.push_back({ d[0], d[1], d[2], QString::number(w, 'g', 6) });
      }
    });
  }
  for (const vkiDugum* dugum : dugumler)
  {
    const vkiYukDugum* son = nullptr;
    for (const vkiYukDugum* yuk : dugum->GetYukler())
    {
      // Only the last load of the case at the node is drawn, not their sum.
      son = yuk->GetYukCesidi() == yukId ? yuk : son;
    }
    if (!son || son->GetBuyukluk() == 0 || son->GetYon() < 0 || son->GetYon() > 2)
    {
      continue; // moments are not drawn
    }
    const double H = son->GetBuyukluk();
    const double isaret = H > 0 ? 1.0 : -1.0;
    // FX: along X with the head spread in Y; FY: along Y, spread in X; FZ: along Z, spread in Y.
    const int a = son->GetYon();
    const int b = a == 1 ? 0 : 1;
    const double* q = dugum->GetKoordinat();
    double kuyruk[3] = { q[0], q[1], q[2] };
    // For H > 0 the tail lies on the negative side, so the arrow points along +axis into the node;
    // its two head barbs reach scale/40 back and to each side along axis b.
    kuyruk[a] -= isaret * olcek / 10;
    Segment(diyagram.Cizgiler, kuyruk, q);
    for (double yan : { 1.0, -1.0 })
    {
      double bas[3] = { q[0], q[1], q[2] };
      bas[a] -= isaret * olcek / 40;
      bas[b] -= isaret * olcek / 40 * yan;
      Segment(diyagram.Cizgiler, bas, q);
    }
    diyagram.Etiketler.push_back({ kuyruk[0], kuyruk[1], kuyruk[2], QString::number(H, 'g', 6) });
  }
  return diyagram;
}

vtkSmartPointer<vtkPolyData> KuvvetDiyagramiVerisi(int caseIndex, const QString& component, double scale,
  const vkiYukCesiti* loadCases, const std::vector<vkiCubuk*>& cubuklar)
{
  return Veri(caseIndex, loadCases, true,
    [&](int yukId) { return BuildKuvvetDiyagrami(yukId, component, scale, cubuklar); });
}

vtkSmartPointer<vtkPolyData> YukDiyagramiVerisi(int caseIndex, const vkiYukCesiti* loadCases,
  const std::vector<vkiCubuk*>& cubuklar, const std::vector<vkiDugum*>& dugumler, double scale)
{
  return Veri(caseIndex, loadCases, false,
    [&](int yukId) { return BuildYukDiyagrami(yukId, cubuklar, dugumler, scale); });
}

void DrawKuvvetDiyagrami(int caseIndex, const QString& component, double scale, vkiYukCesiti* loadCases,
  const std::vector<vkiCubuk*>& cubuklar, vtkPolyDataMapper* mapper)
{
  // A null mapper skips building the diagram altogether.
  if (mapper)
  {
    Ciz(KuvvetDiyagramiVerisi(caseIndex, component, scale, loadCases, cubuklar), mapper, true);
  }
}

void DrawYukDiyagrami(int caseIndex, vkiYukCesiti* loadCases, const std::vector<vkiCubuk*>& cubuklar,
  const std::vector<vkiDugum*>& dugumler, double scale, vtkPolyDataMapper* mapper)
{
  if (mapper)
  {
    Ciz(YukDiyagramiVerisi(caseIndex, loadCases, cubuklar, dugumler, scale), mapper, false);
  }
}
