/**
 * @class   vkiElemanTaban
 * @brief   Abstract base of every scaffold element: a member between a start
 *          and an end point in plan coordinates (cm), with its section and
 *          material, notches and holes, placement, its solid, and its links
 *          to the elements it rests on and that rest on it.
 *
 * Geometry is lazy: setters only mark one of two time stamps (model: a new
 * solid is needed; transform: the solid must be placed again) and Update
 * does the work. A subclass's BuildSolid creates its section solid, hands
 * it over with SetKesitKatisi and calls this class's BuildSolid; the solid
 * is then cut (notches, holes) and placed from its generated pose (along +y
 * from y = 0). Elements without notches or holes never run a Boolean cut.
 *
 * Links: each element rests on up to two end elements (start, end) and
 * keeps the list of its connected elements, those that rest on it. When B
 * is an end element of A, A is in B's connected list. Every pointer one
 * element holds to another is known to the other, so destroying an element
 * clears it everywhere, also in elements that are detached for undo.
 *
 * Elements are used by one thread at a time.
 */
#ifndef vkiElemanTaban_h
#define vkiElemanTaban_h

#include "Eleman/CizimIsi.h"
#include "Eleman/KesimIsi.h"
#include "Eleman/vkiDelik.h"
#include "Eleman/vkiKertik.h"

#include "toolkit/Core/Vtk/vkfBooleanWork.h"
#include "toolkit/Core/Vtk/vkfSpeedyPolyData.h"

#include <QString>
#include <vtkSmartPointer.h>
#include <vtkTimeStamp.h>

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

class QDataStream;
class vkfTransform;
class vkiCubuk;
class vkiElemanKaydi;
class vkiElemanKimlikHaritasi;
class vkiElemanKonumlari;
class vkiElemanSahibi;
class vkiElemanTaban;
class vkiKayitKimlikleri;
class vkiKesit;
class vkiMalzeme;
class vtkPolyData;
class vtkPolyDataAlgorithm;

/// Whoever keeps element pointers outside the element graph (an undo entry,
/// a selection) registers once per pointer it holds and hears of the
/// element's destruction, so that it never keeps a dangling pointer, and of
/// the element leaving the scene.
class vkiElemanIzleyicisi
{
public:
  /// The element is being destroyed (it still is whole): forget every
  /// pointer to it. Each registered referrer hears this once.
  virtual void ElemanSiliniyor(vkiElemanTaban* eleman) = 0;
  /// The element left the scene (DetachFromUcElemanlari: a deletion, an
  /// undo or a redo took it out); it is whole and may come back. Each
  /// registered referrer hears this once; nothing by default.
  virtual void ElemanSahnedenCikti(vkiElemanTaban*) {}

protected:
  ~vkiElemanIzleyicisi() = default;
};

/// A bar segment of an element: its points (x, y, z in cm), in order.
using vkiCubukSegmenti = std::vector<std::array<double, 3>>;

class vkiElemanTaban : public vkfSpeedyPolyDataOwner
{
public:
  /// Tells its other referrers (vkiElemanIzleyicisi), leaves the owner,
  /// deletes the solid, releases section and material, tells every linked
  /// element ("Deleted") and clears every pointer any other element holds
  /// to this one.
  virtual ~vkiElemanTaban();

  /// One more pointer held to this element by a referrer outside the graph.
  void AddIzleyici(vkiElemanIzleyicisi* izleyici);
  /// One such pointer less (one registration of the referrer).
  void RemoveIzleyici(vkiElemanIzleyicisi* izleyici);

  // --- Solid ------------------------------------------------------------
  /// Builds the solid from the section solid handed over by the subclass
  /// (SetKesitKatisi), with the support cone when the flag is set and the
  /// element rests on nothing; then deletes the section solid.
  virtual void BuildSolid();
  /// Cuts the notches into the solid, in order; nothing without notches.
  virtual void ApplyKertikler();
  /// Cuts the holes into the solid, in order; nothing without holes.
  virtual void ApplyDelikler();
  /// Appends the hole marker points (not part of any cell) to the solid.
  virtual void AppendDelikNoktalari();
  /// Moves the solid from its previous points to the start and end point,
  /// applies the pending rotations and folds them into the totals.
  virtual void ApplyTransform();
  /// Brings the solid up to date: rebuilds it when the model stamp (or the
  /// section's parameters) changed since the last build, re-places it when
  /// the transform stamp did; markBuilt records the build. Frozen elements
  /// build nothing; an element that needs a section and has none gets an
  /// empty solid.
  void Update(bool markBuilt) override;
  /// Whether Update would build or place the solid again: a stamp or the
  /// section's parameters changed since the last build. Frozen elements are
  /// never due. Reads stamps only, so it is cheap enough to ask every
  /// element before each draw.
  bool IsSolidDue() const;
  vkfSpeedyPolyData* GetSolid() { return this->Solid; }
  /// For building many solids at once (vkiKatiInsasi): a key such that
  /// elements with equal keys build the same solid in the generated pose
  /// (kind, section, length, the kind's own sizes, support cone, notches,
  /// holes); only the placement differs. The section counts by identity, so
  /// keys compare within one batch. Empty when the solid is not due for a
  /// new build, or when the kind gives no key (its solid is built alone).
  std::string GetSolidShapeKey() const;
  /// The shape key whatever the solid's state (built, due or frozen):
  /// which elements build one solid, for counting the drawing work. Empty
  /// when the kind gives no key or the element lacks the section it needs.
  std::string GetShapeKey() const;
  /// What drawing this element asks (CizimIsi.h): every time, the
  /// triangles of its solid as its kind and its cuts foretell them (at
  /// least one plain element's worth), and building its solid once per
  /// shape: the solid, the kind's own Boolean work and every cut
  /// (GetKesimIsi).
  vkiCizimIsi GetCizimIsi() const;
  /// The most triangles the element's solid draws, as the count foretells
  /// them (GetCizimIsi): a build leaves the cuts uncut that would take it
  /// further.
  double GetCizimUcgenleri() const;
  /// The body the cuts work on, as its kind is built (KesimIsi.h); here
  /// a box of 12 triangles.
  virtual vkiKesimGovdesi GetKesimGovdesi() const;
  /// The predicted work of the Boolean operations of the element's solid
  /// (vkfBooleanWork's units): the kind's own and the cuts', these no more
  /// than one element's cuts may do (DegerSinirlari::EnCokKesimIsi; the
  /// drawing work counts them whole). A build may
  /// do DegerSinirlari::KesimPayi times this and no more: a cut that would
  /// pass it is left uncut, with a warning.
  double GetKesimIsi() const;
  /// What the Boolean operations of the last build did (the report of its
  /// vkfBooleanWork account); empty before any build.
  const vkfBooleanWork::Report& GetKesimRaporu() const { return this->KesimRaporu; }
  /// Update(true), leaving a copy of the solid in its generated pose in
  /// shape when it was built anew.
  void UpdateKeepingShape(vkfSpeedyPolyData* shape);
  /// Update(true) with the solid in its generated pose copied from shape
  /// (kept by UpdateKeepingShape of an element with the same shape key)
  /// instead of built; the placement is the element's own.
  void UpdateFromShape(vkfSpeedyPolyData* shape);
  /// The placement transform while ApplyTransform runs, else null.
  virtual vkfTransform* GetTransformFilter() { return this->TransformFiltresi; }
  /// Bounds (xmin, xmax, ymin, ymax, zmin, zmax) of the solid without the
  /// hole marker points.
  virtual void GetBounds(double bounds[6]);
  /// Plan distance of the bounds' centre from the origin.
  virtual double GetPlanUzakligi();
  /// The stamps; callers mark the model stamp when something outside the
  /// setters (for example re-linking after a read) needs a new solid.
  virtual vtkTimeStamp& GetModelTime() { return this->ModelZamani; }
  virtual vtkTimeStamp& GetTransformTime() { return this->TransformZamani; }

  // --- Length, section, material, joint, loading mode ---------------------
  /// Length in cm; marks the model stamp when it changes.
  virtual void SetBoy(double boy);
  virtual double GetBoy() const { return this->Boy; }
  /// Holds one reference; marks the model stamp when the section changes.
  virtual void SetKesit(vkiKesit* kesit);
  virtual vkiKesit* GetKesit() const { return this->Kesit; }
  /// Holds one reference; the material does not change the solid.
  virtual void SetMalzeme(vkiMalzeme* malzeme);
  virtual vkiMalzeme* GetMalzeme() const { return this->Malzeme; }
  /// For file readers: set section or material without marking a stamp.
  void SetKesitRaw(vkiKesit* kesit);
  void SetMalzemeRaw(vkiMalzeme* malzeme);
  /// Hand the element's section or material to a bar (nothing when absent).
  virtual void AssignKesitToCubuk(vkiCubuk* cubuk);
  virtual void AssignKesitToCubukPart(vkiCubuk* cubuk, int part);
  virtual void AssignMalzemeToCubuk(vkiCubuk* cubuk);
  /// Joint type: 0 "Ankastre", 1 "Mafsallı-R3", 2 "Mafsallı-R2",
  /// 3 "Mafsallı-R2 ve R3"; null when not set. Setting marks nothing.
  virtual const int* GetBirlesimSekli() const;
  void SetBirlesimSekli(int sekil);
  void ClearBirlesimSekli();
  /// Loading mode: 1 all loads, 2 dead load only. Marks nothing.
  virtual void SetDurum(int durum) { this->Durum = durum; }
  virtual int GetDurum() const { return this->Durum; }

  // --- Notches ------------------------------------------------------------
  /// Creates the (empty) notch list when absent, else empties it.
  virtual void ResetKertikler();
  /// Creates the notch list when absent, empties it, marks the model stamp.
  virtual void ClearKertikler();
  /// Removes the notch list (it becomes absent).
  virtual void DeleteKertikListesi();
  /// Appends a notch; an empty name is stored as absent. Marks the model stamp.
  virtual void AddKertik(const vkiKertik& kertik, const QString& ad);
  /// One notch at the start (height a, length b, slope e) and one at the
  /// end (c, d, f); a single notch named "y" when both are alike; no list
  /// when a <= 0 and c <= 0.
  virtual void SetUcKertikleri(double a, double b, double c, double d, double e, double f);
  /// The notch list, or null when absent.
  const std::vector<vkiKertik>* GetKertikler() const;

  // --- Holes --------------------------------------------------------------
  /// Creates the (empty) hole list when absent, else empties it.
  virtual void ResetDelikler();
  /// Empties the hole list and marks the model stamp.
  virtual void ClearDelikler();
  /// Removes the hole list (it becomes absent).
  virtual void DeleteDelikListesi();
  /// Appends a hole; empty letters, depth 0 and sides 0 are stored as absent.
  /// Marks the model stamp.
  virtual void AddDelik(const int yon[3], const double merkez[3], double yariCap,
    const QString& eksenler, double derinlik, double kenarSayisi);
  virtual void AddDelikByValue(const vkiDelik& delik);
  /// A vertical hole drilled down through the top at (x centre, y, top z) of
  /// the given bounds, or of the up-to-date solid when bounds is null.
  virtual void AddDelikAtCenter(double y, double yariCap, const QString& eksenler,
    double kenarSayisi, const double* bounds = nullptr);
  /// Removes the hole at index; nothing for an absent list or a bad index.
  virtual void RemoveDelik(int index);
  /// Removes every hole whose centre equals the point exactly.
  virtual void RemoveDeliklerAt(const double merkez[3]);
  virtual void RemoveDeliklerAtXYZ(double x, double y, double z);
  /// The hole list, or null when absent.
  virtual const std::vector<vkiDelik>* GetDelikler() const;
  /// Number of hole marker points: per hole 1 plus one per letter x, y or z.
  virtual int GetDelikNoktaSayisi() const;

  // --- Bar model and loads ------------------------------------------------
  /// End points of the element's bar: the start and end point, or with
  /// holes the points on its axis that the holes give (BarEndsFromHoles of
  /// vkiElemanKatiAdimlari), worked out in the element's own frame.
  virtual void GetCubukUcNoktalari(double bas[3], double son[3]);
  /// The same for the element standing between baslangic and bitis (in
  /// any frame); reads neither the solid nor anything a draw changes.
  void GetCubukUcNoktalari(const double baslangic[3], const double bitis[3], double bas[3], double son[3]) const;
  /// Replaces the list by the element's bar segments (here one, the bar
  /// ends), with every element where it stands.
  void AppendCubukSegments(std::vector<vkiCubukSegmenti>& segmentler);
  /// The same with the end points of this and every other element taken
  /// from the view (the frame a bar model is built in).
  virtual void AppendCubukSegments(std::vector<vkiCubukSegmenti>& segmentler, const vkiElemanKonumlari& konumlar);
  /// Whether a custom plate size is set (sheet and foot).
  virtual bool HasCustomSize() const { return false; }
  /// Weight in kg from the section area, the material's unit weight and the
  /// length; 0 without section or material.
  virtual double GetAgirlik() const;
  /// Display name; here the class name.
  virtual QString GetName() const;
  /// The class name under which the element is written and dispatched.
  virtual const char* GetClassName() const { return "vkiElemanTaban"; }

  // --- Points and rotations -----------------------------------------------
  /// Stores both points; unless quiet, marks the transform stamp.
  virtual void SetUcNoktalari(double x1, double y1, double z1, double x2, double y2,
    double z2, bool quiet = false);
  virtual void SetUcNoktalariP(const double bas[3], const double son[3], bool quiet = false);
  /// Pivot offset of the next placement; marks nothing.
  virtual void SetPivotOffset(double dx, double dy, double dz);
  const double* GetPivotOffset() const { return this->PivotOffset; }
  virtual void GetBaslangicNoktasi(double p[3]) const;
  virtual double GetBaslangicKoordinati(int i) const;
  virtual double* GetBaslangicNoktasiPtr() { return this->Baslangic; }
  virtual void GetBitisNoktasi(double p[3]) const;
  virtual double GetBitisKoordinati(int i) const;
  virtual double* GetBitisNoktasiPtr() { return this->Bitis; }
  /// Pending rotations in degrees; a change marks the transform stamp.
  virtual void SetRotationX(double derece);
  virtual double GetRotationX() const { return this->Rotation[0]; }
  virtual void SetRotationY(double derece);
  virtual double GetRotationY() const { return this->Rotation[1]; }
  virtual void SetRotationZ(double derece);
  virtual double GetRotationZ() const { return this->Rotation[2]; }
  /// Rotations applied since the solid was last generated, in degrees.
  virtual double GetTotalRotationX() const { return this->TotalRotation[0]; }
  virtual double GetTotalRotationY() const { return this->TotalRotation[1]; }
  virtual double GetTotalRotationZ() const { return this->TotalRotation[2]; }
  /// Whether start and end have exactly the same x, y or z.
  bool IsXSabit() const { return this->Baslangic[0] == this->Bitis[0]; }
  bool IsYSabit() const { return this->Baslangic[1] == this->Bitis[1]; }
  bool IsZSabit() const { return this->Baslangic[2] == this->Bitis[2]; }
  /// On each axis where start and end agree, a point within the same 0.01
  /// (truncated) takes the element's coordinate exactly.
  virtual void SnapNoktaToEksen(double nokta[3]) const;
  /// Start coordinates that agree with the end's after x31 and truncation
  /// take the end's value; marks nothing.
  virtual void AlignBaslangicToBitis();
  /// The same rule on a pair of points: bas takes son's coordinates where
  /// they agree so.
  static void AlignBaslangicToBitis(double bas[3], const double son[3]);

  // --- Flags and colour ---------------------------------------------------
  /// While frozen, Update builds nothing; setting marks nothing.
  virtual void SetKilitli(bool kilitli) { this->Kilitli = kilitli; }
  virtual bool GetKilitli() const { return this->Kilitli; }
  /// Support cone of a free-standing element; a change marks the model stamp.
  virtual void SetMesnetKonisi(bool kon);
  virtual bool GetMesnetKonisi() const { return this->MesnetKonisi; }
  /// The colour is the solid's colour record (0..1); stamps are not touched.
  void SetColor(double r, double g, double b);
  void SetColorP(const double rgb[3]);
  const double* GetColor() const;

  // --- Owner --------------------------------------------------------------
  /// The facade that holds the element, or null (module template elements).
  void SetModul(vkiElemanSahibi* sahip) { this->Sahip = sahip; }
  vkiElemanSahibi* GetModul() const { return this->Sahip; }

  // --- Links --------------------------------------------------------------
  vkiElemanTaban* GetBaslangicUcElemani() const { return this->BaslangicUcu; }
  vkiElemanTaban* GetBitisUcElemani() const { return this->BitisUcu; }
  /// Stores both end elements (either may be null); marks the model stamp
  /// when the element gains its first or loses its last end element.
  /// Connected lists are not touched.
  virtual void SetUcElemanlari(vkiElemanTaban* baslangic, vkiElemanTaban* bitis);
  /// Clears every end that is the given element; marks the model stamp when
  /// that leaves none.
  virtual void RemoveUcEleman(vkiElemanTaban* eleman);
  /// Appends to the connected list unless null, this element or present.
  void AddBagliEleman(vkiElemanTaban* eleman);
  /// Removes from the connected list: 1, or -1 when it was not there.
  int RemoveBagliEleman(vkiElemanTaban* eleman);
  /// Empties the connected list (the elements' own end links stay).
  void ClearBagliElemanlar();
  const std::vector<vkiElemanTaban*>& GetBagliElemanlar() const { return this->Bagli; }
  /// Joins the graph (and the owner, when set) after the end elements were
  /// set: enters the end elements' lists and becomes an end element of each
  /// connected element that has a free end. Returns the connected count.
  virtual int AttachToUcElemanlari();
  /// Leaves the graph (and the owner): the reverse of Attach. The element
  /// keeps its own end elements and list, so Attach can undo it. Then tells
  /// its referrers (vkiElemanIzleyicisi::ElemanSahnedenCikti).
  virtual void DetachFromUcElemanlari();
  /// Hands this element's place under its connected elements to another.
  void TransferBagliElemanlar(vkiElemanTaban* yeni);

  // --- Events -------------------------------------------------------------
  virtual void SendEvent(vkiElemanTaban* hedef, const QString& ad);
  virtual void SendEventToUcElemanlari(const QString& ad);
  virtual void SendEventToBagliElemanlar(const QString& ad);
  /// "Deleted": forget the sender everywhere. Other names are ignored.
  virtual void OnEvent(vkiElemanTaban* gonderen, const QString& ad);
  virtual void CheckChanges();
  virtual void CheckSolidModelChanged();
  virtual void CheckTransformChanged();

  // --- Copy and record ----------------------------------------------------
  /// Copies section, length, solid, material, notches, colour, joint type
  /// and loading mode; points, pivot and rotations become 0; holes, links
  /// and flags are not copied. Marks the model stamp: the copied solid is
  /// not in its generated pose.
  void CopyFrom(vkiElemanTaban* diger);
  /// Writes the element record, beginning with the class name and the id;
  /// ids come from the write's id table.
  virtual void Save(QDataStream& stream, vkiKayitKimlikleri& kimlikler) const;
  /// Reads the record after the class name and id. Link ids are kept apart
  /// until ResolveLinks; section and material ids are kept for the reader.
  /// False when the stream fails or holds impossible counts.
  virtual bool Load(QDataStream& stream);
  /// Section and material ids that the last Load read (0 = none).
  qint64 GetKayitliKesitKimligi() const { return this->KayitliKesit; }
  qint64 GetKayitliMalzemeKimligi() const { return this->KayitliMalzeme; }
  /// Whether link ids read by Load still wait for ResolveLinks.
  bool HasBekleyenBaglar() const { return this->BekleyenBaglar != nullptr; }
  /// Replaces the link ids read by Load by the elements of the map. False,
  /// linking nothing, when a non-zero id is not in the map.
  bool ResolveLinks(const vkiElemanKimlikHaritasi& harita);
  /// Whether ResolveLinks would find every link id in the map.
  bool CanResolveLinks(const vkiElemanKimlikHaritasi& harita) const;

protected:
  /// Fields as at creation; the solid is created with this element as owner.
  vkiElemanTaban();
  vkiElemanTaban(const vkiElemanTaban&) = delete;
  vkiElemanTaban& operator=(const vkiElemanTaban&) = delete;

  /// Hands over the section solid for the next BuildSolid (takes the
  /// caller's reference; a previous one is deleted).
  void SetKesitKatisi(vtkPolyDataAlgorithm* kati);
  /// Moves the body BuildSolid made down by dz (cm), before any cut:
  /// solids generated standing on z = 0 are centred on the member's axis
  /// this way.
  void LowerSolid(double dz);
  /// Creates the placement transform unless it exists (the foot configures
  /// it before ApplyTransform runs).
  vkfTransform* CreateTransformFilter();
  /// Whether the solid is built from a section (the stairs is not).
  virtual bool RequiresKesit() const { return true; }
  /// Appends to the shape key whatever this kind's solid depends on beyond
  /// the element's own fields (AppendBaseSolidShapeKey); false, the
  /// default, when the kind gives no key. Every kind that gives one lists
  /// every value its BuildSolid and ApplyTransform read.
  virtual bool AppendSolidShapeKey(std::string& key) const;
  /// The element's fields that shape every kind's solid.
  void AppendBaseSolidShapeKey(std::string& key) const;

private:
  /// The model part of Update: the solid in its generated pose, built, or
  /// copied from shape when given; the placement starts afresh. False when
  /// the thread's stop (vkfBooleanStop) ended the build before it was
  /// whole: the solid stays due.
  bool RebuildSolid(vkfSpeedyPolyData* shape);
  /// A step of the build, and for a cut step the places it cuts, all of
  /// one kind.
  struct KesimAdimi
  {
    void (vkiElemanTaban::*Yap)();
    vkfUncut::Kind Tur;
    int Yerler;
  };
  /// Runs one step of the build; a cut step's cuts are left uncut when
  /// they would take the solid past `ucgenler` triangles, their places not
  /// yet counted (as failed or left off on the step's way) counted over
  /// the bound to `hesap` and to the batch's measured account.
  void CutWithin(const KesimAdimi& adim, double ucgenler, vkfBooleanWork& hesap);
  /// The placement part of Update, when the transform stamp is due.
  void PlaceSolid(bool markBuilt);
  /// The cut result becomes the solid, and the body the next cut works
  /// on; the poly-data view is let go.
  void ReplaceSolid(vtkPolyData* cut);
  /// The model stamp or the section's parameters changed since the build.
  bool IsModelDue() const;

  friend class vkiElemanBaglari;
  friend class vkiElemanKaydi;
  // Link ids read by Load, kept apart from the live pointers until resolved.
  struct BekleyenKimlikler
  {
    qint64 Baslangic = 0;
    qint64 Bitis = 0;
    std::vector<qint64> Bagli;
  };

  vkiElemanTaban* BaslangicUcu = nullptr;
  vkiElemanTaban* BitisUcu = nullptr;
  std::vector<vkiElemanTaban*> Bagli;
  // Bagli's members, for a lookup in constant time once the list is long
  // (a foot carries a flange of every level); null while it is short.
  std::unique_ptr<std::unordered_set<const vkiElemanTaban*>> BagliKumesi;
  std::vector<vkiElemanTaban*> Referrers; // once per pointer held to this
  // Saying farewell: the referrers let go one by one, and the list is
  // brought up to date once afterwards instead of at each.
  bool Vedalasiyor = false;
  std::vector<vkiElemanIzleyicisi*> Izleyiciler; // the same, from outside the graph
  vkiElemanSahibi* Sahip = nullptr;

  vtkTimeStamp ModelZamani;
  vtkTimeStamp TransformZamani;
  vtkTimeStamp InsaZamani; // built
  double Boy = 0;
  vkfSpeedyPolyData* Solid = nullptr;
  // The body the cuts work on while the solid is built: the build's own
  // points, in double precision (the solid keeps floats, and a body
  // rounded to them may cut itself, which the next cut refuses).
  vtkSmartPointer<vtkPolyData> Govde;
  vtkPolyDataAlgorithm* KesitKatisi = nullptr;
  vkiMalzeme* Malzeme = nullptr;
  vkiKesit* Kesit = nullptr;
  std::optional<int> BirlesimSekli;
  double Baslangic[3] = { 0, 0, 0 };
  double Bitis[3] = { 0, 0, 0 };
  double OncekiBaslangic[3] = { 0, 0, 0 };
  double OncekiBitis[3] = { 0, 0, 0 };
  double PivotOffset[3] = { 0, 0, 0 };
  double Rotation[3] = { 0, 0, 0 };
  double TotalRotation[3] = { 0, 0, 0 };
  vkfTransform* TransformFiltresi = nullptr;
  int Durum = 1;
  std::optional<std::vector<vkiKertik>> Kertikler;
  std::optional<std::vector<vkiDelik>> Delikler;
  bool Kilitli = false;
  bool MesnetKonisi = false;

  vkfBooleanWork::Report KesimRaporu;

  std::unique_ptr<BekleyenKimlikler> BekleyenBaglar;
  qint64 KayitliKesit = 0;
  qint64 KayitliMalzeme = 0;
};

#endif
