#include "Zelvor/Cephe/DolguIsi.h"

#include "Eleman/BoyamaIsi.h"
#include "Eleman/CizimIsi.h"
#include "Eleman/vkiElemanTaban.h"
#include "Eleman/vkiKatiInsasi.h"
#include "Zelvor/Cephe/CizimYuku.h"
#include "Zelvor/Cephe/IzgaraMakrolari.h"
#include "Zelvor/Cephe/ModulIzgarasi.h"
#include "Zelvor/Cephe/vkiZelvorCephe.h"
#include "Zelvor/Modul/ZelvorModulu.h"

#include <vtkMath.h>

#include <algorithm>
#include <cmath>
#include <vector>

using vkiElemanlarZelvor::ZelvorModulu;

namespace
{
// The highest column number a macro names (0: none).
int HighestColumn(const QString& makro)
{
  int enYuksek = 0;
  for (const QString& parca : MakroParcalari(makro))
  {
    enYuksek = std::max(enYuksek, MacroColumn(parca));
  }
  return enYuksek;
}

// n as base + k whole periods, base in [esik, esik + donem) when n lies
// beyond esik + donem, else n itself and no period.
std::pair<int, long long> Periods(int n, int esik, int donem)
{
  if (n < esik + donem)
  {
    return { n, 0 };
  }
  const int taban = esik + (n - esik) % donem;
  return { taban, (n - taban) / donem };
}
}

DolguIsi::Ayarlar DolguIsi::Of(const vkiZelvorCephe& cephe)
{
  Ayarlar a;
  std::copy(cephe.GetP1(), cephe.GetP1() + 2, a.Cizgi);
  std::copy(cephe.GetP2(), cephe.GetP2() + 2, a.Cizgi + 2);
  a.Taraf = cephe.GetSide();
  a.ReferansUzakligi = cephe.GetReferenceDistance();
  a.YerdenYukseklik = cephe.GetBaseHeight();
  a.AnkrajAtimi = cephe.GetAnchorStep();
  a.Sasirtmali = cephe.GetStaggeredAnchors();
  a.CaprazSistemi = cephe.GetBracingSystem();
  a.CaprazMakrosu = cephe.GetDiagonalMacro();
  a.BoyIstisnalari = cephe.GetLengthExceptions();
  a.MerdivenMakrosu = cephe.GetStairsMacro();
  a.DuvarUzakligi = cephe.GetEffectiveWallDistance();
  a.BinaYuksekligi = cephe.GetSahip() ? cephe.GetSahip()->GetBuildingHeight() : 0.0;
  return a;
}

DolguIsi::DolguIsi(ZelvorModulu& modul, const Ayarlar& a)
  : Sablon(modul)
  , Cizici(modul.GetMapper())
  , Cephe(vkiZelvorCephe::New(), [](vkiZelvorCephe* c) {
    c->ClearElements(false);
    delete c;
  })
{
  vkiZelvorCephe& c = *this->Cephe;
  this->Sahip.Yukseklik = a.BinaYuksekligi;
  c.SetSahip(&this->Sahip);
  c.SetAnchorStep(a.AnkrajAtimi);
  c.SetStaggeredAnchors(a.Sasirtmali);
  c.SetBracingSystem(a.CaprazSistemi);
  c.SetDiagonalMacro(a.CaprazMakrosu);
  c.SetLengthExceptions(a.BoyIstisnalari);
  c.SetStairsMacro(a.MerdivenMakrosu);
  c.SetWallDistance(a.DuvarUzakligi);
  c.SetLine(a.Cizgi[0], a.Cizgi[1], a.Cizgi[2], a.Cizgi[3]);
  c.SetSide(a.Taraf);
  c.SetReferenceDistance(a.ReferansUzakligi);
  c.SetBaseHeight(a.YerdenYukseklik);
  this->AnkrajAtimi = a.AnkrajAtimi;
  this->SutunEsigi = 3 + std::max({ HighestColumn(a.CaprazMakrosu), HighestColumn(a.BoyIstisnalari),
                           HighestColumn(a.MerdivenMakrosu) });
}

DolguIsi::~DolguIsi()
{
  // A fill lays from its template without drawing it: the template draws
  // where it drew before.
  this->Sablon.SetMapper(this->Cizici);
}

const DolguIsi::Olcum& DolguIsi::Laid(int rows, int columns)
{
  const auto key = std::make_pair(rows, columns);
  const auto it = this->Olculen.find(key);
  if (it != this->Olculen.end())
  {
    return it->second;
  }
  vkiZelvorCephe& c = *this->Cephe;
  c.ClearElements(false);
  ModulIzgarasi::PlaceOnFacade(&this->Sablon, &c, rows, columns, this->AnkrajAtimi);
  const QVector<vkiElemanTaban*>& laid = c.GetElements();
  const std::vector<vkiElemanTaban*> elemanlar(laid.cbegin(), laid.cend());
  Olcum o;
  o.Is = DrawingWorkParts(elemanlar);
  vkiKatiInsasi::UpdateSolids(elemanlar);
  vkiBoyama boyama;
  for (vkiElemanTaban* e : elemanlar)
  {
    boyama.Add(e->GetSolid());
  }
  o.Alan = boyama.GetAlan();
  if (boyama.GetKutu().IsValid())
  {
    boyama.GetKutu().GetBounds(o.Kutu);
  }
  c.ClearElements(false);
  return this->Olculen[key] = o;
}

double DolguIsi::Work(int rows, int columns, int parts, double beside)
{
  if (rows < 1 || columns < 1 || parts < 1)
  {
    return 0;
  }
  // Parts laid alike draw and read each its own elements and build the
  // same solids.
  vkiCizimIsi is;
  is.Cizim = parts * this->Extrapolated(rows, columns, [](const Olcum& o) { return o.Is.Cizim; });
  is.Insa = this->Extrapolated(rows, columns, [](const Olcum& o) { return o.Is.Insa; });
  is.Okuma = parts * this->Extrapolated(rows, columns, [](const Olcum& o) { return o.Is.Okuma; });
  return DrawingWork(is) + PaintWork(this->Paint(rows, columns, parts) + beside);
}

double DolguIsi::Paint(int rows, int columns, int parts)
{
  // The bounds' ends move with the periods as the counts grow.
  double kutu[6];
  for (int i = 0; i < 6; ++i)
  {
    kutu[i] = this->Extrapolated(rows, columns, [i](const Olcum& o) { return o.Kutu[i]; });
  }
  const double dx = kutu[1] - kutu[0];
  const double dy = kutu[3] - kutu[2];
  const double dz = kutu[5] - kutu[4];
  double kare = dx * dx + dy * dy + dz * dz;
  if (parts > 1)
  {
    // Chords of G in a row along a convex arc of at most one turn: a plan
    // no narrower than their sum over pi, each part as high as one.
    const double plan = parts * this->Sablon.GetG() / vtkMath::Pi();
    kare = std::max(kare, plan * plan + dz * dz);
  }
  // The solids keep their points as floats: a copy far along the facade
  // paints a little more or less than the one laid here, a hundredth at
  // the most over a grid.
  const double alan = 1.01 * parts * this->Extrapolated(rows, columns, [](const Olcum& o) { return o.Alan; });
  return ViewSquares(alan, std::sqrt(kare));
}

double DolguIsi::Extrapolated(int rows, int columns, const std::function<double(const Olcum&)>& part)
{
  // Anchor levels alternate when staggered and flights alternate their
  // direction: the rows repeat every two anchor steps, once a bottom row,
  // rows with and without anchors and a top row are all there. A step of
  // no fewer rows than the grid's anchors its bottom row only, as it does
  // every grid laid to count it: then the rows repeat every two.
  const int atim = std::abs(this->AnkrajAtimi);
  const int adim = atim == 0 || atim >= rows ? 1 : atim;
  const int donem = 2 * adim;
  const auto [r, kr] = Periods(rows, donem + 2, donem);
  // Two columns a period: staggered anchors alternate along a level.
  const auto [s, ks] = Periods(columns, this->SutunEsigi, 2);
  const auto laid = [this, &part](int satir, int sutun) { return part(this->Laid(satir, sutun)); };
  const double taban = laid(r, s);
  double is = taban;
  if (kr > 0)
  {
    is += kr * (laid(r + donem, s) - taban);
  }
  if (ks > 0)
  {
    is += ks * (laid(r, s + 2) - taban);
  }
  if (kr > 0 && ks > 0)
  {
    is += kr * ks * (laid(r + donem, s + 2) - laid(r + donem, s) - laid(r, s + 2) + taban);
  }
  return is;
}

int DolguIsi::MostRows(int rows, int columns, double limit, int parts, double beside)
{
  // More rows ask more drawing; what they paint may ask less, as the
  // picture frames a taller scene: the most rows found by halving are
  // checked to fit, if not always the very most.
  int fits = 0;
  int over = rows + 1;
  if (this->Work(rows, columns, parts, beside) <= limit)
  {
    return rows;
  }
  while (over - fits > 1)
  {
    const int mid = fits + (over - fits) / 2;
    (this->Work(mid, columns, parts, beside) <= limit ? fits : over) = mid;
  }
  return fits;
}
