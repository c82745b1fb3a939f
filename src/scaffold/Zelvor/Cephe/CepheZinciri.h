/**
 * @class   CepheZinciri
 * @brief   The plan outline's points in walking order (the chain) and the
 *          point lists of the facades cut from it.
 *
 * The chain is made from the outline segments: their end points ordered by
 * nearness and by the segments that join them, duplicates removed, every
 * bent segment replaced by 37 points on its half ellipse, then scaled,
 * shifted by the origin and snapped to whole centimetres. Every edge of the
 * chain carries a flag: whether an outline segment runs along it. The
 * chain's points, read as a polygon, are the building's plan.
 */
#ifndef CepheZinciri_h
#define CepheZinciri_h

#include "EgimliCepheGeometrisi.h"
#include "PlanIsi.h"

#include <vector>

/// One segment of the plan outline (cm); a non-zero value bends it into
/// half an ellipse that rises |value| from the segment, to the left of its
/// direction for a positive value.
struct CepheSegmenti
{
  double X1 = 0;
  double Y1 = 0;
  double X2 = 0;
  double Y2 = 0;
  double Deger = 0;
};

/// The chain points of one facade, as chain indexes in walking order, and
/// the outline segment of a bent facade (-1 for a straight one).
struct CepheNoktaListesi
{
  std::vector<int> Noktalar;
  int Segment = -1;
  bool IlkNoktayaKapanir = false; ///< the first point was appended to close the outline
};

class CepheZinciri
{
public:
  /// Makes the chain from the segments (see the class comment).
  void Build(const std::vector<CepheSegmenti>& segmentler, double olcek, double orijinX, double orijinY)
  {
    PlanIsi is;
    this->Build(segmentler, olcek, orijinX, orijinY, is);
  }
  /// Build, its walk and its bent segments counted in the work (PlanIsi):
  /// false, the chain left empty, once the work stops.
  bool Build(
    const std::vector<CepheSegmenti>& segmentler, double olcek, double orijinX, double orijinY, PlanIsi& is);
  void Clear();

  const std::vector<PlanNoktasi>& GetNoktalar() const { return this->Noktalar; }
  /// Flag k belongs to the edge from point k to point k + 1 (the last to
  /// the first point).
  const std::vector<bool>& GetKenarBayraklari() const { return this->Kenarlar; }

  /// The facades' point lists, walking the chain from point 0: the points
  /// of one bent segment make one list, every other edge a list of two; a
  /// last point more than 10 cm from the first adds a closing list (first,
  /// last), a nearer one joins the last list to the first point. Nothing
  /// for fewer than two points.
  std::vector<CepheNoktaListesi> SplitFacades() const;

  /// The work of the last Build's ordering of the points: nearest-point
  /// searches' tree nodes and walk steps (grows as n log n for a plan).
  long long GetOrderingSteps() const { return this->SiralamaAdimlari; }

  /// Whether the point lies inside the chain polygon (winding number).
  bool ContainsPoint(double x, double y) const;

  /// The nearest-neighbour ordering from index `from` on: each next point
  /// is the nearest of the points after it (a later one wins only when
  /// strictly nearer).
  static void ChainByNearest(std::vector<PlanNoktasi>& noktalar, int from);
  /// The 37 points, 5 degrees apart, of the half ellipse over the segment:
  /// from its end to its start for a positive value, from its start to its
  /// end for a negative one.
  static std::vector<PlanNoktasi> ArcPoints(const CepheSegmenti& segment);

private:
  void OrderBySegments(const std::vector<CepheSegmenti>& segmentler);
  /// Lays the segment's arc into the chain, its work counted first; false
  /// (nothing laid) once the work stops.
  bool BendArc(const CepheSegmenti& segment, int segmentNo, int& sonrakiGrup, PlanIsi& is);

  std::vector<PlanNoktasi> Noktalar;
  std::vector<bool> Kenarlar;
  std::vector<int> Gruplar;     // points of one bent segment share a group
  std::vector<int> Segmentler;  // per point its bent segment, or -1
  long long SiralamaAdimlari = 0;
};

#endif
