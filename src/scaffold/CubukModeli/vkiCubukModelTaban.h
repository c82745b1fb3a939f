/**
 * @class   vkiCubukModelTaban
 * @brief   Bar model: turns scaffold elements into the frame the solver
 *          analyses (nodes, bars, supports, end releases, loads).
 *
 * Coordinates are in cm, in the frame the element view (SetKonumlar) gives
 * the elements in; "near", "far", "first" and "last" are measured from its
 * origin. An element becomes one bar, or a chain of bars split where other
 * elements are fastened to it with a short link bar from each fastened
 * element's end to its axis. Nodes that round to the same whole centimetre
 * are merged (CompareRoundedPoints); bars of zero length disappear with
 * them. The breadth-first renumbering keeps the stiffness band narrow.
 *
 * The model creates its nodes and bars; deleting the model frees only its
 * own containers, so whoever copied GetDugumler and GetCubukHash owns them
 * afterwards. Clear deletes them. A model is built once and then read.
 * Derived builders decide per element kind what to make (vkiCubukModelZelvor).
 */
#ifndef vkiCubukModelTaban_h
#define vkiCubukModelTaban_h

#include "CubukModeli/vkiCubukHash.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

class vkfSpeedyPolyData;
class vkiCubuk;
class vkiDugum;
class vkiElemanKonumlari;
class vkiElemanTaban;
class vkiSerbestlik;
class vkiTaban;
class vkiYukCesiti;
class vtkDoubleArray;
class vtkPolyData;

/// A user-defined load: at a point (a nodal load, direction 0 "FX" .. 5
/// "MZ", value in t or t·m) or, without a point, spread over the element
/// (a bar load, direction 0 "GlobalX" .. 5 "Local3", value in t/m).
struct vkiKullaniciYuku
{
  std::optional<std::array<double, 3>> Nokta;
  float Deger = 0;
  std::uint8_t Yon = 0;
};

class vkiCubukModelTaban
{
public:
  /// Frees the containers, not the nodes and bars.
  virtual ~vkiCubukModelTaban() = 0;

  // --- Inputs (not owned) ----------------------------------------------------
  void SetElemanListesi(const std::vector<vkfSpeedyPolyData*>* liste) { this->ElemanListesi = liste; }
  const std::vector<vkfSpeedyPolyData*>* GetElemanListesi() const { return this->ElemanListesi; }
  void SetYukCesitleri(vkiYukCesiti* cesitler) { this->YukCesitleri = cesitler; }
  vkiYukCesiti* GetYukCesitleri() const { return this->YukCesitleri; }
  /// Wind-transfer mode of the scaffold loads; 1 at creation.
  void SetOrtuTutturmaStili(int stil) { this->OrtuTutturmaStili = stil; }
  int GetOrtuTutturmaStili() const { return this->OrtuTutturmaStili; }
  /// Where the elements stand for this model (end points, roll, bar ends
  /// and segments); the elements themselves when none is set. Not owned.
  void SetKonumlar(const vkiElemanKonumlari* konumlar) { this->Konumlar = konumlar; }
  const vkiElemanKonumlari& GetKonumlar() const;
  /// Files a user load under an element (creates the table on first use).
  void AddKullaniciYuku(vkiElemanTaban* eleman, const vkiKullaniciYuku& yuk);

  // --- Results of the build -------------------------------------------------
  /// The nodes; after the build in numbering order.
  std::vector<vkiDugum*>& GetDugumler() { return this->Dugumler; }
  /// Every bar, filed under the element it was made for.
  vkiCubukHash& GetCubukHash() { return this->CubukHash; }
  /// Elements listed apart for the result display (stairs, plate decks).
  std::vector<vkiElemanTaban*>& GetOzelElemanlar() { return this->OzelElemanlar; }
  /// Class names of elements that are never linked as connected elements.
  std::vector<std::string>& GetBaglantiHaricSiniflar() { return this->BaglantiHaricSiniflar; }
  /// Nodes a builder has given a support; the node merge consults it.
  std::vector<vkiDugum*>& GetMesnetDugumleri() { return this->MesnetDugumleri; }

  // --- Building blocks --------------------------------------------------------
  /// Stable sort by distance from the point (the origin when null).
  virtual void SortDugumler(std::vector<vkiDugum*>& liste, const double* nokta = nullptr);
  /// Appends the nodes to the target (the model's nodes when null).
  virtual void AddDugumler(const std::vector<vkiDugum*>& liste, std::vector<vkiDugum*>* hedef = nullptr);
  /// SortDugumler by the point, then AddDugumZinciri.
  virtual void AddSiraliDugumZinciri(std::vector<vkiDugum*>& liste, vkiElemanTaban* anahtar,
    const double* nokta = nullptr);
  /// A bar between each two consecutive nodes, filed under the key; the count made.
  virtual int AddDugumZinciri(const std::vector<vkiDugum*>& liste, vkiElemanTaban* anahtar);
  /// Two new nodes (appended to the model) and a bar from a (end i) to b
  /// (end j), filed under the key unless it is null.
  virtual vkiCubuk* AddCubuk(const double a[3], const double b[3], vkiElemanTaban* anahtar);
  /// AddCubuk between the element's bar end points, filed under it.
  virtual vkiCubuk* AddEleman(vkiElemanTaban* eleman);
  /// The element as a chain of bars split at its connections, with a link
  /// bar from each connected element's end to the axis. Extra nodes, when
  /// given, join the chain and stay with the caller's list.
  virtual void AddElemanParcali(vkiElemanTaban* eleman, std::vector<vkiDugum*>* ekDugumler = nullptr);
  /// Merges coincident nodes (the kept one takes a support of its
  /// duplicates), drops bars left without length and unused nodes, and
  /// numbers nodes and bars from 1.
  virtual void MergeDugumler();
  /// Restraint hook of the build; nothing here.
  virtual void SetDefaultRestraints() {}
  /// Every bar gets the section and material of its element.
  virtual void AssignKesitMalzeme();
  /// Applies the user loads, in a case "Kullanıcı Tanımlı"; nothing without any.
  virtual void ApplyKullaniciYukleri();

  // --- Queries and releases relative to the origin ----------------------------
  // Only an element's own chain bars that keep a length count as its bars
  // here; its link bars and the zero-length pieces the merge drops do not
  // (when an element has no other bars, all of them count).
  /// The node of the element's bars nearest the origin; null without bars.
  virtual vkiDugum* GetElemanIlkDugumu(vkiElemanTaban* eleman);
  /// The bar's end node nearer (farther from) the origin; end j on a tie.
  virtual vkiDugum* GetYakinDugum(vkiCubuk* cubuk);
  virtual vkiDugum* GetUzakDugum(vkiCubuk* cubuk);
  /// The release at the bar's end that GetYakinDugum (GetUzakDugum) returns.
  virtual void SetYakinUcSerbestlik(vkiCubuk* cubuk, vkiSerbestlik* serbestlik);
  virtual void SetUzakUcSerbestlik(vkiCubuk* cubuk, vkiSerbestlik* serbestlik);
  /// The element's bars with the midpoints nearest to and farthest from the
  /// origin; null without bars.
  virtual void GetElemanUcCubuklari(vkiElemanTaban* eleman, vkiCubuk*& ilk, vkiCubuk*& son);
  /// Release at the near end of the first bar and the far end of the last.
  virtual void SetElemanUcSerbestlikleri(vkiElemanTaban* eleman, vkiSerbestlik* serbestlik);
  virtual void SetElemanBaslangicSerbestligi(vkiElemanTaban* eleman, vkiSerbestlik* serbestlik);
  virtual void SetElemanBitisSerbestligi(vkiElemanTaban* eleman, vkiSerbestlik* serbestlik);
  virtual double GetOrijinUzakligi(const double nokta[3]) const;

  /// SetDefaultRestraints, MergeDugumler, AssignKesitMalzeme,
  /// ApplyKullaniciYukleri. Derived models run their builders first.
  virtual void Build();

  // --- Drawing (see vkiCubukModelCizimi.h; each result has one reference) -----
  virtual vtkPolyData* CreateDeplasmanPolyData();
  virtual void UpdateDeformeSekil(int yukId, double olcek, int oncekiYukId, double oncekiOlcek,
    vtkPolyData* cerceve);
  /// Displacements of every node in a case (three components per node).
  virtual vtkDoubleArray* GetDeplasmanNoktalari(int yukId, vtkDoubleArray* dizi = nullptr);
  virtual double GetMaxDeplasman(int yukId);
  virtual vtkPolyData* CreateNumaraEtiketleri();
  virtual vtkPolyData* CreateMesnetGorunumu();
  virtual vtkPolyData* CreateMafsalGorunumu(double oran);
  /// A new list filled by GetTumNesneler; the caller owns it.
  virtual std::vector<vkiTaban*>* NewTumNesneler();
  /// The nodes, then the bars, in drawing order.
  virtual void GetTumNesneler(std::vector<vkiTaban*>& liste);

  /// Deletes every node and bar; empties nodes, bars and the elements kept
  /// aside. Inputs stay.
  virtual void Clear();
  /// Breadth-first renumbering from the node nearest the origin, part by part.
  virtual void RenumberDugumler();

  // --- Lookups ------------------------------------------------------------------
  /// Among the element's bars in collection order, the first end node (end i
  /// checked first) coinciding with the element's start (end) point; null
  /// when none does.
  vkiDugum* FindElemanBaslangicDugumu(vkiElemanTaban* eleman);
  vkiDugum* FindElemanBitisDugumu(vkiElemanTaban* eleman);
  /// The node nearest the origin, the first of equally near ones; null when
  /// no node lies nearer than 1e7 cm (the model's range).
  vkiDugum* FindOrijineEnYakinDugum(const std::vector<vkiDugum*>& liste) const;

protected:
  vkiCubukModelTaban();
  vkiCubukModelTaban(const vkiCubukModelTaban&) = delete;
  vkiCubukModelTaban& operator=(const vkiCubukModelTaban&) = delete;

  /// A new node at the point (not yet in any list).
  vkiDugum* NewDugum(const double nokta[3]) const;
  /// A new bar from node a (end i) to node b (end j), filed under the key unless null.
  vkiCubuk* NewCubuk(vkiDugum* a, vkiDugum* b, vkiElemanTaban* anahtar);
  /// The element's bars that count for the queries relative to the origin.
  std::vector<vkiCubuk*> ElemanZinciri(const vkiElemanTaban* eleman) const;
  /// The element whose solid this is, or null.
  static vkiElemanTaban* SahipEleman(vkfSpeedyPolyData* kati);

  int OrtuTutturmaStili = 1;
  vkiYukCesiti* YukCesitleri = nullptr;
  const std::vector<vkfSpeedyPolyData*>* ElemanListesi = nullptr;
  const vkiElemanKonumlari* Konumlar = nullptr;
  std::vector<vkiElemanTaban*> OzelElemanlar;
  std::vector<vkiDugum*> Dugumler;
  std::vector<std::string> BaglantiHaricSiniflar;
  /// Elements a derived build leaves out of the frame: never linked either.
  std::unordered_set<const vkiElemanTaban*> BaglantiHaricElemanlar;
  std::vector<vkiDugum*> MesnetDugumleri;
  vkiCubukHash CubukHash;
  std::unique_ptr<std::map<vkiElemanTaban*, std::vector<vkiKullaniciYuku>>> KullaniciYukleri;

private:
  vkiDugum* FindElemanUcDugumu(vkiElemanTaban* eleman, const double* nokta);
  /// Link bars carry a connection to an element's axis; they are not part
  /// of the element's own chain.
  std::unordered_set<const vkiCubuk*> BaglantiCubuklari;
};

#endif
