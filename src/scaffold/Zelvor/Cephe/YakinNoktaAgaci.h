/**
 * @class   YakinNoktaAgaci
 * @brief   The nearest of a fixed set of plan points to a given one, among
 *          those still in play (a k-d tree whose points are taken out and
 *          put back).
 *
 * Distances are the squared plan distances as the chain ordering computes
 * them, so that every comparison comes out the same; of several points at
 * the same distance the one of lowest rank wins, the rank being what the
 * caller keeps for each point (its place in a list). Every node visited is
 * counted, so that a caller can bound its work without a clock. The
 * coordinates must be finite.
 */
#ifndef YakinNoktaAgaci_h
#define YakinNoktaAgaci_h

#include "EgimliCepheGeometrisi.h"

#include <vector>

class YakinNoktaAgaci
{
public:
  /// Every point in play; rank[id] is read at each query, so the caller
  /// may change it between queries.
  YakinNoktaAgaci(const std::vector<PlanNoktasi>& noktalar, const std::vector<int>& rank);

  /// Takes point id out of play, or puts it back.
  void Cikar(int id);
  void Ekle(int id);

  /// The point in play nearest q (lowest rank on equal distances), or -1
  /// when none is; esitVar tells whether another point in play lies at the
  /// same distance.
  int EnYakin(const PlanNoktasi& q, bool& esitVar);

  /// Nodes visited by the queries so far.
  long long GetAdimlar() const { return this->Adimlar; }

private:
  void Kur(int lo, int hi);
  void Degistir(int id, int fark);
  void Ara(int lo, int hi, const PlanNoktasi& q);

  const std::vector<PlanNoktasi>& Noktalar;
  const std::vector<int>& Rank;
  std::vector<int> Sira;        // point ids; node [lo, hi) keeps Sira[(lo + hi) / 2]
  std::vector<int> Yer;         // per point id, its place in Sira
  std::vector<unsigned char> Eksen;
  std::vector<int> Canli;       // per node, the points in play below and at it
  std::vector<unsigned char> Oyunda;
  long long Adimlar = 0;

  // The query under way.
  double EnIyi = 0;
  int EnIyiId = -1;
  bool Esit = false;
};

#endif
