/**
 * @class   PlanIsi
 * @brief   The work of making an outline's facades, counted as it is done:
 *          the chain's walk, the bent segments laid into it, the inside
 *          tests that turn the facades and the stored facades matched to
 *          them.
 *
 * Most outlines cost a few steps a point, but the walk along segments that
 * cross one another orders long runs of the rest again and again, and every
 * bent segment, inside test and match goes through all the chain's points
 * or facades: such outlines of a few thousand segments cost seconds. The
 * work is counted in the units below (one a chain edge tested) and, with a
 * bound, stops once it passes it; the asked function (a read's watcher) is
 * asked every few tens of milliseconds of work and stops it as well.
 */
#ifndef PlanIsi_h
#define PlanIsi_h

#include <functional>

class PlanIsi
{
public:
  ///@{
  /// What each kind of work counts, in units of a chain edge tested for a
  /// point inside the plan (ContainsPoint): the time of each, measured over
  /// outlines of 1,000 and 4,000 segments (regular, star-shaped, random,
  /// zigzag; straight and bent), in units of the 2.8-3.1 ns an edge took.
  static constexpr double Kenar = 1;    ///< an edge tested
  static constexpr double Adim = 10;    ///< a step of the walk (GetOrderingSteps): 21-30 ns
  static constexpr double Nokta = 4;    ///< a chain point a bent segment goes through: 6.3-12.6 ns
  static constexpr double Eslesme = 8;  ///< a new facade a stored one is compared with: 16-30 ns
  ///@}

  /// Counts without a bound and asks nobody (an outline drawn in the
  /// program).
  PlanIsi() = default;
  /// Stops once the work passes enCok units, or when `surdur` answers false
  /// (asked every Aralik units).
  PlanIsi(double enCok, std::function<bool()> surdur);

  /// Counts `birim` units of work; false once the work stopped (now or
  /// before), true while it goes on.
  bool Say(double birim);
  /// The units counted so far.
  double GetBirimler() const { return this->Birimler; }
  /// Whether the work passed the bound.
  bool Asti() const { return this->Asildi; }
  /// Whether the work goes on: not past the bound, not stopped.
  bool Surer() const { return !this->Asildi && !this->Durdu; }

  /// Units between two questions: about 10 ms of work.
  static constexpr double Aralik = 3e6;

private:
  double EnCok = -1; // negative: no bound
  std::function<bool()> Surdur;
  double Birimler = 0;
  double SonrakiSoru = Aralik;
  bool Asildi = false;
  bool Durdu = false;
};

#endif
