/**
 * @class   vkiCubuk
 * @brief   Bar of the frame between two nodes, with section, material, end
 *          releases, roll angle, uniform loads and results per load case.
 *
 * PrepareAnaliz brings everything the solver needs up to date once per
 * solve: section properties, length, the global element stiffness, the self
 * weight as a load of case 0, and the fixed-end forces of every load. A bar
 * whose section is named "Kablo" is a cable: axial stiffness only, no self
 * weight. Lengths are held in cm and converted to m (and cm², cm⁴ to m², m⁴)
 * for the stiffness; forces in t.
 *
 * End releases: only R2 and R3 take part; a flag of 1 connects the end, any
 * other value releases it. Released rotations are condensed out of the full
 * bar stiffness.
 */
#ifndef vkiCubuk_h
#define vkiCubuk_h

#include "vkiReaksiyonlarCubuk.h"
#include "vkiSonucHaritasi.h"
#include "vkiYukCubuk.h"

#include <memory>
#include <vector>

class vkiDugum;
class vkiKesit;
class vkiMalzeme;
class vkiSerbestlik;
class vkiYukCesiti;

class vkiCubuk : public vkiTaban
{
public:
  static vkiCubuk* New() { return new vkiCubuk; }
  const char* GetClassName() const override { return "vkiCubuk"; }

  void SetNumara(int number) { this->Numara = number; }
  int GetNumara() const { return this->Numara; }

  /// End 0 (i) or 1 (j); plain pointers owned by the bar model.
  void SetDugum(int end, vkiDugum* node) { this->Dugumler[end] = node; }
  vkiDugum* GetDugum(int end) const { return this->Dugumler[end]; }

  /// Counted setters: registering the new object, unregistering the old.
  void SetMalzeme(vkiMalzeme* material);
  void SetKesit(vkiKesit* section);
  void SetSerbestlikI(vkiSerbestlik* release);
  void SetSerbestlikJ(vkiSerbestlik* release);
  vkiMalzeme* GetMalzeme() const { return this->Malzeme; }
  vkiKesit* GetKesit() const { return this->Kesit; }
  vkiSerbestlik* GetSerbestlikI() const { return this->SerbestlikI; }
  vkiSerbestlik* GetSerbestlikJ() const { return this->SerbestlikJ; }

  /// Roll of the local axes 2 and 3 about axis 1, degrees (kept as float).
  void SetDonmeAcisi(double degrees) { this->DonmeAcisi = static_cast<float>(degrees); }
  double GetDonmeAcisi() const { return this->DonmeAcisi; }

  /// Distance between the nodes in cm (computed in double, kept as float).
  void ComputeBoy();
  double GetBoy() const { return this->Boy; }
  void GetOrtaNokta(double point[3]) const;

  const std::vector<vkiYukCubuk*>& GetYukler() const { return this->Yukler; }
  /// Adds magnitude x factor to the load of the same case and direction, or appends a copy.
  void AddYuk(const vkiYukCubuk& load, double factor);

  void CreateSonuclar(const vkiYukCesiti* cases) { this->Sonuclar.Create(cases); }
  /// CreateSonuclar for many bars at once, their records in one block.
  static void CreateSonuclar(const std::vector<vkiCubuk*>& bars, const vkiYukCesiti* cases);
  void DeleteSonuclar() { this->Sonuclar.Delete(); }
  vkiReaksiyonlarCubuk* GetOrCreateSonuc(int id) { return this->Sonuclar.GetOrCreate(id); }
  vkiReaksiyonlarCubuk* GetSonuc(int id) const { return this->Sonuclar.Get(id); }

  /// Allocates the element matrices when missing.
  void AllocateMatrisler();
  /// Prepares the bar for one solve (see the class description). Returns
  /// false, preparing nothing, when a node, the section or the material is
  /// missing. Call once per model: the self weight is added each time.
  bool PrepareAnaliz();

  /// Element (i, j) of the global element stiffness (t, m, rad).
  double GetGlobalRijitlik(int i, int j) const;
  /// The whole global element stiffness, row by row (12 x 12).
  const double* GetGlobalRijitlikDizisi() const;
  /// The rotation R of GetDonusum's diagonal blocks, row by row (3 x 3).
  const double* GetEksenDizisi() const;
  /// Element (i, j) of the local element stiffness, condensed as assembled.
  double GetYerelRijitlik(int i, int j) const;
  /// Element (i, j) of the transformation T (global to local) and of its transpose.
  double GetDonusum(int i, int j) const;
  double GetDonusumTranspoz(int i, int j) const { return this->GetDonusum(j, i); }
  /// The twelve equation numbers; the solver writes them.
  int* GetKodNumaralari();

  /// True for a bar whose section is named exactly "Kablo".
  bool IsKablo() const;

protected:
  vkiCubuk();
  ~vkiCubuk() override;

private:
  struct Matrisler;

  /// Builds K and R; yerel receives the local stiffness before condensation.
  void BuildMatrisler(double yerel[12][12]);
  void AddOzAgirlikYuku();
  /// Fixed-end forces of every load, condensed with the local stiffness.
  void DistributeYukler(const double yerel[12][12]);
  /// Length of the bar in m from the node coordinates, in double.
  double BoyMetre() const;

  int Numara = 0;
  vkiDugum* Dugumler[2] = { nullptr, nullptr };
  vkiMalzeme* Malzeme = nullptr;
  vkiKesit* Kesit = nullptr;
  vkiSerbestlik* SerbestlikI = nullptr;
  vkiSerbestlik* SerbestlikJ = nullptr;
  float DonmeAcisi = 0;
  float Boy = 0;
  std::vector<vkiYukCubuk*> Yukler;
  vkiSonucHaritasi<vkiReaksiyonlarCubuk> Sonuclar;
  std::unique_ptr<Matrisler> Matris;
};

#endif
