/**
 * @file    CepheTaslagi.h
 * @brief   The plan outline the facade layout gives: from a single facade
 *          length or from the lines drawn on the canvas, the building height
 *          and the write into a facade collection that its command makes.
 *
 * Plain values in, plain values out, so the rules can be checked without
 * the dialog. Outline coordinates are plan centimetres with y up.
 */
#ifndef CepheTaslagi_h
#define CepheTaslagi_h

#include <QPointF>

#include <vector>

class vkiZelvorCepheler;
struct CepheSegmenti;

/// One outline segment: its end points and its value (0 straight, else the
/// half-width of a curved facade across it, the sign its side).
struct TaslakSegmenti
{
  double X1, Y1, X2, Y2, Deger;
};

/// A whole plan as the facade layout gives it: the outline and the
/// building height (cm).
struct CepheTaslagi
{
  std::vector<TaslakSegmenti> Segmentler;
  double Yukseklik = 0.0;
};

/// One drawn line: A the point selected second, B the one selected first
/// (scene units, y down), and its overhang in scene units.
struct TaslakCizgisi
{
  QPointF A;
  QPointF B;
  double Cikinti;
};

/// What the single facade's length and building height (cm) say on OK.
enum class TekliCepheDenetimi
{
  Gecerli,
  Sifir,            ///< either is 0 (a text that is no number reads as 0)
  UzunlukAraligi,   ///< the length outside DegerSinirlari::CepheUzunlugu
  YukseklikAraligi, ///< the height outside DegerSinirlari::BinaYuksekligi
};

/// Checks the single facade's length L and height H in this order.
TekliCepheDenetimi TekliCepheyiDenetle(double uzunluk, double yukseklik);

/// The single facade of length L (cm) at plan y = 0.3 L with a return of
/// depth 0.3 L at each end: three segments.
std::vector<TaslakSegmenti> TekliCepheTaslagi(double uzunluk);

/// The facade length a single-facade layout of this outline was given:
/// the outline's extent along x (cm); 0 without an outline.
double TekliCepheUzunlugu(const std::vector<CepheSegmenti>& outline);

/// Whether the outline is a single facade's layout (TekliCepheTaslagi) as
/// the collection keeps it: three straight segments, (0, 0)-(0, d),
/// (0, d)-(L, d), (L, d)-(L, 0), with L and d above 0. An outline that came
/// from a drawing is not.
bool TekliCepheMi(const std::vector<CepheSegmenti>& outline);

/// One segment per drawn line, in drawing order: coordinates relative to
/// the origin, y turned up, times the scale (cm per drawing unit), cut
/// toward zero; the value is half the overhang in cm.
std::vector<TaslakSegmenti> CizimTaslagi(
  const std::vector<TaslakCizgisi>& cizgiler, double olcek, QPointF orijin);

/// Whether every point and value of the segments lies within
/// DegerSinirlari::CizimKoordinati.
bool TaslakAraliktaMi(const std::vector<TaslakSegmenti>& segmentler);

/// The building height: 100 cm when the project has grids, else the typed one.
double TaslakYuksekligi(double girilen, int izgaraSayisi);

/// Replaces the collection's outline and facades: clear, the segments, the
/// building height, origin (500, 500) (DegerSinirlari::PlanOrijini), new
/// facades. The collection's listeners hear of it once.
void TaslagiYaz(vkiZelvorCepheler& cepheler, const std::vector<TaslakSegmenti>& segmentler,
  double yukseklik);

#endif
