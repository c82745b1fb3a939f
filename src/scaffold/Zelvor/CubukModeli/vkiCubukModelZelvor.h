/**
 * @class   vkiCubukModelZelvor
 * @brief   Bar model of one facade's scaffold: bars per element kind,
 *          supports, end releases, load cases and loads.
 *
 * Flanges make no bars and are never linked; stairs make none and are kept
 * aside; a column (a vertical tube or box) is split at its connections and
 * gets a pinned support at its foot when it stands on nothing; a deck
 * (a level plate between two level ledgers) is a beam hinged at both ends,
 * or two such beams along the plate's edges for a custom plate; an anchor is
 * one bar, pinned at its wall end, or nothing at all when that end meets
 * no wall (SetAnkrajDuvari); everything else is split at its
 * connections. Joint types become end releases. After the merge every node
 * and bar end still without a restraint or release gets the free (node) or
 * fixed (bar end) preset, and the loads follow: "RuzgarX" and "RuzgarY", a
 * live-load case "HYuk<level>" per loaded deck level, the plate weight of
 * custom-plate decks in "OzYuk", and the wind delivered as chosen by the
 * wind-transfer mode. Load cases are always looked up by name.
 *
 * Create with New, set the inputs (SetElemanListesi, SetYukCesitleri,
 * SetOrtuTutturmaStili, SetStoreyCount, SetWindParameters, SetLiveLoad, or
 * all project values at once with SetProjectValues; SetKonumlar for
 * elements in another frame; SetAnkrajDuvari for the wall the anchors hold
 * on to), call Build once, then RunAnalysis. The model
 * reads no program-wide object: everything comes in through its inputs.
 */
#ifndef vkiCubukModelZelvor_h
#define vkiCubukModelZelvor_h

#include "Yukler/IskeleYukHesabi.h"
#include "CubukModeli/vkiCubukModelTaban.h"
#include "Proje/ProjeDegerleri.h"
#include "Zelvor/Cephe/AnkrajDuvari.h"

#include <map>
#include <unordered_set>
#include <vector>

class vkiYukCubuk;

class vkiCubukModelZelvor : public vkiCubukModelTaban
{
public:
  static vkiCubukModelZelvor* New() { return new vkiCubukModelZelvor; }
  /// Releases the six presets.
  ~vkiCubukModelZelvor() override;

  /// Free node restraint for every node without one; fixed release for
  /// every bar end without one. Runs before the merge.
  void SetDefaultRestraints() override;
  /// Builders per element kind, the base build, the loads, the renumbering.
  /// Nothing without elements.
  void Build() override;
  /// Empties the deck levels, the column list and the anchors left out,
  /// then the base's Clear.
  void Clear() override;

  /// Start and end exactly above each other, on a tube or rectangle section.
  virtual bool IsVertical(vkiElemanTaban* eleman);
  /// A level plate (section type 8, or a foot with a custom plate size),
  /// unturned, between two level end elements that are not columns.
  virtual bool IsDeck(vkiElemanTaban* eleman);
  /// Start and end share the coordinate of the axis (0 x, 1 y, 2 z) exactly.
  virtual bool CompareEnds(vkiElemanTaban* eleman, int eksen);
  virtual void AddStairs(vkiElemanTaban* eleman);
  virtual void AddColumn(vkiElemanTaban* eleman);
  virtual void AddDeck(vkiElemanTaban* eleman);
  virtual void AddHorizontal(vkiElemanTaban* eleman);
  /// An anchor without the element it is fastened to makes no bar; nor
  /// does one whose wall end meets no wall (the build leaves it out).
  virtual void AddAnchor(vkiElemanTaban* eleman);
  /// Load cases and loads (after the merge, before the renumbering).
  virtual void BuildLoads();
  /// The wind as bar loads (mode 0), as nodal loads at both nodes of every
  /// bar (mode 1), or at each member's two end nodes (mode 2).
  virtual void AddWindToBars();
  virtual void AddWindToNodes();
  virtual void AddWindToLedgerEnds();
  /// Adds the load with factor 1 to every bar filed under the element.
  virtual void AddLoadToElementBars(vkiElemanTaban* eleman, vkiYukCubuk* yuk);

  /// Cladding mode (0, 1, 2, +10 with the pressure by height), c_s, the
  /// force coefficients across and along the facade and the pressure (t/m²).
  void SetWindParameters(int ortuModu, double konumKatsayisi, double cfDik, double cfParalel, double ruzgarBasinci);
  /// Deck levels to load from the top; 0 loads all, a negative value none.
  void SetStoreyCount(int n) { this->YuklenecekKatSayisi = n; }
  /// Live load of a working level (t/m²) and the share of it added to the
  /// level below (%); the project's defaults at creation.
  void SetLiveLoad(double hareketliYuk, double katYuklemePayi);
  /// The wind-transfer mode, storeys to load, wind parameters and live
  /// load of the project values.
  void SetProjectValues(const ProjeDegerleri& degerler);
  /// The wall the anchors are fixed into, in the model's frame. An anchor
  /// whose end away from the scaffold meets it is pinned there; one whose
  /// wall end meets no wall holds nothing and is held only by the scaffold,
  /// so it makes no bar and no support (a bar hinged to the scaffold and
  /// free at its tip would be a mechanism, and its weight is a few kg) and
  /// is listed in GetDuvarsizAnkrajlar. Without a wall every wall end meets
  /// one (loose elements).
  void SetAnkrajDuvari(const AnkrajDuvari& duvar) { this->Duvar = duvar; }
  /// The anchors of the build whose wall end met no wall, in element order.
  const std::vector<vkiElemanTaban*>& GetDuvarsizAnkrajlar() const { return this->DuvarsizAnkrajlar; }

  bool GetSacDosemeVar() const { return this->SacDosemeVar; }
  /// Deck elements of load state 1 by the z of their start point.
  const std::multimap<double, vkiElemanTaban*>& GetKatDosemeleri() const { return this->KatDosemeleri; }
  /// Columns of load state 1, collected while the scaffold is clad.
  const std::vector<vkiElemanTaban*>& GetKolonListesi() const { return this->KolonListesi; }

protected:
  vkiCubukModelZelvor();

  /// The release preset of the element's joint type, or null.
  vkiSerbestlik* BirlesimSerbestligi(vkiElemanTaban* eleman) const;
  /// Whether an end of the anchor that stands at the wall (see AddAnchor)
  /// meets no wall; false for an anchor fastened to nothing.
  bool IsDuvarsiz(vkiElemanTaban* ankraj) const;

  vkiSerbestlik* SerbestSerbestlik;
  vkiSerbestlik* MafsalliSerbestlik;
  vkiSerbestlik* AnkastreSerbestlik;
  vkiSerbestlik* MafsalR3Serbestlik;
  vkiSerbestlik* MafsalR2Serbestlik;
  vkiSerbestlik* MafsalR2R3Serbestlik;
  int YuklenecekKatSayisi = 0;
  double HareketliYuk = ProjeDegerleri().HareketliYuk;
  double HareketliYukKatYukleme = ProjeDegerleri().HareketliYukKatYukleme;
  vkiRuzgarDegerleri Ruzgar;
  bool SacDosemeVar = false;
  std::multimap<double, vkiElemanTaban*> KatDosemeleri;
  std::vector<vkiElemanTaban*> KolonListesi;
  AnkrajDuvari Duvar;
  std::vector<vkiElemanTaban*> DuvarsizAnkrajlar;

private:
  /// A wind line load (t/m) on an element, along x (yon 0) or y (yon 1).
  struct CizgiYuku
  {
    vkiElemanTaban* Eleman;
    int Yon;
    double W;
  };
  std::vector<CizgiYuku> RuzgarCizgiYukleri();
  void AddLiveLoads();
  void AddPlateWeights();
  /// Adds a nodal wind load of magnitude w along x or y.
  void AddDugumRuzgari(vkiDugum* dugum, int yon, double w);
  /// The width a deck's live load is spread over (cm).
  double DosemeGenisligi(vkiElemanTaban* deck) const;

  /// Decks modelled by their two plate edges in the current build: their
  /// live load is shared by two bars and their plate weight is a load.
  std::unordered_set<const vkiElemanTaban*> IkiCubukluDosemeler;
};

#endif
