/**
 * @class   vkiCozum
 * @brief   Direct stiffness solver of a frame of nodes and bars for all load cases at once.
 *
 * Hand it the load cases, the nodes and the bars (in assembly order), then
 * call Solve: 1 with displacements and end forces stored on the nodes and
 * bars, or -1 when the system is unstable. The stiffness is assembled
 * straight into sparse storage (its upper triangle by columns) in double
 * precision, ordered by nested dissection and factorised by supernodal
 * Cholesky (SuiteSparse CHOLMOD); a system is unstable when a diagonal is
 * not positive and finite, a pivot is not above PivotToleransi of its row's
 * diagonal, a bar's matrices are not finite, a bar's section has no
 * stiffness, a load case's relative residual is above ArtikToleransi, or a
 * stored result (32-bit float) is not finite.
 * Units: t, m, rad. Every solve ends with a pause (GetBeklemeSuresi).
 */
#ifndef vkiCozum_h
#define vkiCozum_h

#include "vkiMatris.h"
#include "vkiTaban.h"

#include <QElapsedTimer>
#include <QStringList>

#include <memory>
#include <vector>

class QObject;
class vkiCubuk;
class vkiDugum;
class vkiYukCesiti;

class vkiCozum : public vkiTaban
{
public:
  static vkiCozum* New() { return new vkiCozum; }
  const char* GetClassName() const override { return "vkmCozum"; }
  /// Deletes at once.
  void Release() override { this->Delete(); }

  /// Not owned; the list's order is the order of the load cases.
  void SetYukCesitleri(vkiYukCesiti* cases) { this->YukCesitleri = cases; }
  /// Not owned; copied lists. The node order sets the equation numbers.
  void SetDugumler(const std::vector<vkiDugum*>& nodes) { this->Dugumler = nodes; }
  /// Not owned; bars are assembled and their end forces computed in this order.
  void SetCubuklar(const std::vector<vkiCubuk*>& bars) { this->Cubuklar = bars; }

  /// Pause at the end of every solve, in ms; a new solver takes the default.
  void SetBeklemeSuresi(int ms) { this->BeklemeSuresi = ms; }
  int GetBeklemeSuresi() const { return this->BeklemeSuresi; }
  /// The pause new solvers start with; 2000 ms unless changed.
  static void SetVarsayilanBeklemeSuresi(int ms);
  static int GetVarsayilanBeklemeSuresi();

  /// Solves the model. progress: any QObject with slots setRange(int, int)
  /// and setValue(int), updated through queued calls (0..6); log: receives
  /// the stage texts with elapsed times. Both may be null. 1 or -1.
  int Solve(QObject* progress, QStringList* log);

  /// The stages of Solve, in order, for callers that time them. Each
  /// returns false when the system turns out unstable.
  void PrepareModel();
  bool PrepareCubuklar();
  void AssignKodNumaralari();
  void CreateMatrisler();
  bool AssembleRijitlikMatrisi();
  void BuildYukMatrisi();
  bool ComputeBantGenisligi();
  bool CholeskyAyristir();
  bool CholeskyCoz();
  /// Relative residual max|K u - f| / max|f| of every load case, summed bar
  /// by bar from the bars' own matrices; false when one is above
  /// ArtikToleransi or not finite.
  bool ComputeArtiklar();
  /// Stores displacements and end forces; false when a stored value (a
  /// 32-bit float) is not finite, in which case nothing stays stored.
  bool ComputeUcKuvvetleri();
  void FreeMatrisler();

  /// The largest relative residual found by ComputeArtiklar.
  double GetEnBuyukArtik() const { return this->EnBuyukArtik; }
  static constexpr double ArtikToleransi = 1e-6;

  /// Pivot test: L(j, j)² must exceed this fraction of K(j, j). Mechanisms
  /// leave pivots of round-off size; sound frames with very short link bars
  /// keep theirs above 2e-5.
  static constexpr double PivotToleransi = 1e-9;

  /// Number of equations n and the half-bandwidth with the diagonal (for
  /// the log: the factorisation does not work in a band).
  int GetDenklemSayisi() const { return this->DenklemSayisi; }
  int GetBantGenisligi() const { return this->BantGenisligi; }
  /// The load vectors, one row per load case, n wide (solutions after CholeskyCoz).
  vkiMatris& GetCozumler() { return this->U; }
  /// A copy of the assembled stiffness: upper triangle by columns (column
  /// starts p, n + 1 of them; sorted rows i; values x), all from 0.
  void GetRijitlikMatrisi(std::vector<int>& p, std::vector<int>& i, std::vector<double>& x) const;
  /// Bytes held now by the stiffness, its factor and the load and solution vectors.
  std::size_t GetBellek() const;

protected:
  vkiCozum();
  ~vkiCozum() override;

private:
  void Ilerleme(int value);
  /// Appends a line to the log and, when given, its debug text to Qt's
  /// debug output, each followed by the elapsed time when asked.
  void Kaydet(const QString& text, const QString& debugText, bool withTime);
  void Basarisiz();
  void Bitir();
  /// Runs the stages; Solve turns an exhausted memory into a failed solve.
  int Coz();
  /// "Düğüm <number> <dof>" of an equation number (from 1).
  QString DenklemAdi(int equation) const;
  /// The nodes with equations in the order METIS's nested dissection
  /// eliminates them; empty when METIS fails.
  std::vector<int> DugumSiralamasi();
  /// Logs the node and degree of freedom where the stability test failed.
  void KararsizDenklem(int equation);
  /// Writes sign x the applied loads of the node records into
  /// into[c * caseStep + (e - 1) * equationStep] for case c and equation e.
  void YukleriYaz(double* into, std::size_t caseStep, std::size_t equationStep, double sign) const;
  /// Sets every displacement, node force and end force back to 0.
  void SonuclariSifirla();

  vkiYukCesiti* YukCesitleri = nullptr;
  std::vector<vkiDugum*> Dugumler;
  std::vector<vkiCubuk*> Cubuklar;
  int BeklemeSuresi;

  int DenklemSayisi = 0;
  int BantGenisligi = 0;
  struct Seyrek;
  std::unique_ptr<Seyrek> Matris;
  vkiMatris U;
  double EnBuyukArtik = 0;

  QObject* Progress = nullptr;
  QStringList* Log = nullptr;
  QElapsedTimer Saat;
};

#endif
