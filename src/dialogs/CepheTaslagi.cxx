/*
 * Builds and checks facade-layout plan outlines as plain values. It checks a single facade's size,
 * builds that facade's three-segment outline and recognises it again in a collection's outline. It
 * also turns drawn lines into centimetre segments and range-checks them. TaslagiYaz is the only
 * function here that changes anything: it replaces a collection's outline, height, origin and
 * facades in one change.
 */
#include "CepheTaslagi.h"

#include "scaffold/Kayit/DegerSinirlari.h"
#include "scaffold/Zelvor/Cephe/vkiZelvorCepheler.h"

#include <algorithm>
#include <cmath>

TekliCepheDenetimi TekliCepheyiDenetle(double L, double H)
{
  // A text that is no number reads as 0 too; a negative size or one that is
  // no finite number is outside the range, which the message names.
  if (L == 0.0 || H == 0.0)
  {
    return TekliCepheDenetimi::Sifir;
  }
  if (!DegerSinirlari::Icinde(L, DegerSinirlari::CepheUzunlugu))
  {
    return TekliCepheDenetimi::UzunlukAraligi;
  }
  if (!DegerSinirlari::Icinde(H, DegerSinirlari::BinaYuksekligi))
  {
    return TekliCepheDenetimi::YukseklikAraligi;
  }
  return TekliCepheDenetimi::Gecerli;
}

std::vector<TaslakSegmenti> TekliCepheTaslagi(double L)
{
  // For example, L = 1000 gives a return depth of 300 and the segments (0,0)-(0,300),
  // (0,300)-(1000,300) and (1000,300)-(1000,0), all straight.
  const double donus = 0.3 * L;
  return { { 0.0, 0.0, 0.0, donus, 0.0 }, { 0.0, donus, L, donus, 0.0 },
    { L, donus, L, 0.0, 0.0 } };
}

double TekliCepheUzunlugu(const std::vector<CepheSegmenti>& outline)
{
  if (outline.empty())
  {
    return 0.0;
  }
  // The extent starts from the first X1 rather than 0, so an outline lying away from x = 0 is
  // still measured correctly; y is never read. The outline in the example above gives 1000 - 0 =
  // 1000.
  double enAz = outline.front().X1;
  double enCok = enAz;
  for (const CepheSegmenti& s : outline)
  {
    enAz = std::min({ enAz, s.X1, s.X2 });
    enCok = std::max({ enCok, s.X1, s.X2 });
  }
  return enCok - enAz;
}

bool TekliCepheMi(const std::vector<CepheSegmenti>& o)
{
  if (o.size() != 3)
  {
    return false;
  }
  // d and L are read from the outline itself, then every segment is compared exactly. An outline
  // whose values moved at all therefore fails, and a zero-size one fails on d > 0 and L > 0.
  const double d = o[0].Y2;
  const double L = o[1].X2;
  const auto ayni = [](const CepheSegmenti& s, double x1, double y1, double x2, double y2) {
    return s.X1 == x1 && s.Y1 == y1 && s.X2 == x2 && s.Y2 == y2 && s.Deger == 0.0;
  };
  return d > 0.0 && L > 0.0 && ayni(o[0], 0, 0, 0, d) && ayni(o[1], 0, d, L, d) && ayni(o[2], L, d, L, 0);
}

std::vector<TaslakSegmenti> CizimTaslagi(
  const std::vector<TaslakCizgisi>& cizgiler, double s, QPointF o)
{
  std::vector<TaslakSegmenti> out;
  out.reserve(cizgiler.size());
  for (const TaslakCizgisi& c : cizgiler)
  {
    // Example with scale 10 and origin (5, 5): A = (7.36, 2) becomes x = trunc(23.6) = 23 and y =
    // trunc(30) = 30, since y is negated because scene y runs down. An overhang of 4 gives a value
    // of 20.
    out.push_back({ std::trunc((c.A.x() - o.x()) * s), std::trunc(-(c.A.y() - o.y()) * s),
      std::trunc((c.B.x() - o.x()) * s), std::trunc(-(c.B.y() - o.y()) * s),
      c.Cikinti * s * 0.5 });
  }
  return out;
}

bool TaslakAraliktaMi(const std::vector<TaslakSegmenti>& segmentler)
{
  for (const TaslakSegmenti& s : segmentler)
  {
    // The curve value is held to the same range as the coordinates.
    const double degerler[5] = { s.X1, s.Y1, s.X2, s.Y2, s.Deger };
    if (!DegerSinirlari::HepsiIcinde(degerler, 5, DegerSinirlari::CizimKoordinati))
    {
      return false;
    }
  }
  return true;
}

double TaslakYuksekligi(double girilen, int izgaraSayisi)
{
  // Any grid count above 0 fixes the height at 100 cm; a count of 0 or below keeps the typed
  // height.
  return izgaraSayisi > 0 ? 100.0 : girilen;
}

void TaslagiYaz(vkiZelvorCepheler& cepheler, const std::vector<TaslakSegmenti>& segmentler,
  double yukseklik)
{
  // The change guard is made before Clear, so it spans every step through GenerateFacades.
  const vkiZelvorCepheler::Degisim degisim(cepheler);
  cepheler.Clear();
  for (const TaslakSegmenti& s : segmentler)
  {
    cepheler.AddOutlineSegment(s.X1, s.Y1, s.X2, s.Y2, s.Deger);
  }
  cepheler.SetBuildingHeight(yukseklik);
  cepheler.SetOrigin(DegerSinirlari::PlanOrijini, DegerSinirlari::PlanOrijini);
  // Facades are generated last, once the outline, height and origin are all set.
  cepheler.GenerateFacades();
}
