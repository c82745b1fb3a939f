/**
 * @class   vkiZelvorCephe
 * @brief   One straight side of the building's plan on which a scaffold
 *          stands: its line P1-P2, the settings its module grid is laid out
 *          from, the scaffold elements, its load cases and analysis results.
 *
 * Elements are kept in plan coordinates (cm) and owned by the facade; each
 * element knows the facade as its owner and leaves the list when it is
 * deleted. An analysis builds its bar model in the facade's local frame
 * (x along the facade from the start corner) from the elements' ends moved
 * there on paper; the elements themselves stay put (vkiCepheAnalizIsi).
 * ToLocal still moves them there and back; the way back restores every
 * element exactly where it stood.
 *
 * Setting values through the setters does not mark the facade; adding,
 * removing, clearing, placing modules and reading do, and a facade whose
 * analysed stamp is older than its modified stamp needs analysis. A setter
 * that changes what the facade's record keeps tells the holder
 * (RecordChanged), so that the project knows its file is behind.
 */
#ifndef vkiZelvorCephe_h
#define vkiZelvorCephe_h

#include "Geometri/Donusum2B.h"
#include "CubukModeli/vkiCubukHash.h"
#include "Zelvor/Cephe/AnkrajDuvari.h"
#include "Eleman/vkiElemanSahibi.h"

#include <QString>
#include <QSet>
#include <QVector>
#include <vtkTimeStamp.h>

#include <array>
#include <unordered_map>
#include <vector>

class QDataStream;
class vkfSpeedyPolyDataMapper;
class KesitKaydi;
class vkiCepheSahibi;
class vkiZelvorProjesi;
class vkiCubuk;
class vkiDugum;
class vkiElemanTaban;
class vkiKayitKimlikleri;
class vkiKesit;
class vkiTaban;
class vkiYukCesiti;
class vtkPolyData;

class vkiZelvorCephe : public vkiElemanSahibi
{
public:
  /// A facade with the default settings and the load cases "OzYuk" (id 0),
  /// "Hareket", "RuzgarX", "RuzgarY".
  static vkiZelvorCephe* New();
  static const char* StaticClassName() { return "vkiZelvorCephe"; }

  /// Deletes the elements, the load cases and, when it owns them, the results.
  virtual ~vkiZelvorCephe();

  /// Deletes every element (its solid leaves the mapper, its library entry
  /// loses its use) and marks the facade. With reset, the reference distance,
  /// wall distance, row and column counts and anchor step become 0 and the
  /// wall distance override -1 first. The holder hears of it first, while
  /// the elements are whole (vkiCepheSahibi::BeginScaffoldChange). Linear
  /// in the element count.
  virtual void ClearElements(bool reset);
  /// Puts every element's solid into the mapper, makes the facade its owner
  /// and counts its use of its library entry (see AddElement) when that is
  /// not counted yet.
  virtual void AttachElements();
  /// The facade's elements, in plan coordinates: a list of the caller's
  /// own (shared until either side changes), which no later call, refill
  /// or deletion changes; the elements in it may be deleted after it was
  /// taken.
  virtual const QVector<vkiElemanTaban*> GetElements() { return this->Elemanlar; }
  /// Clears the elements and, with rows and columns set, fills the facade
  /// with the module grid of gModul; marks the facade and attaches. The
  /// holder hears of it once, before the old elements go.
  virtual void PlaceModules();
  /// Lays the module grid anew as PlaceModules does, the new scaffold made
  /// aside first (away from the holder, the mapper and the old elements):
  /// only when every new element is one the project reader takes
  /// (InvalidElement) does the holder hear of the change, the old elements
  /// go and the new ones take their place. Otherwise, and when the laying
  /// throws, the new elements go and the facade is as it was (the
  /// exception passes on). The reason an element is refused, empty when the
  /// scaffold was replaced.
  virtual QString ReplaceScaffold();
  /// Why the project reader would refuse one of the elements, with the
  /// place as the reader names it ("\"<facade>\" cephesi, <n>. eleman
  /// (<class>): <field and value>"); empty when it takes them all.
  QString InvalidElement(const QVector<vkiElemanTaban*>& elemanlar) const;
  /// Suggested rows (building height / H) and columns ((length - reference
  /// distance) / G), cut toward zero; 0 where a size is 0 or the quotient is
  /// not a positive number.
  virtual void GetModuleCounts(int& satir, int& sutun) const;
  /// Marks the facade as changed (its design as well).
  void Modified() override;
  /// Marks only the facade's design as out of date: the load combinations
  /// or the design code changed, the analysis results still hold.
  void ModifiedDesign() { this->TasarimDegisimZamani.Modified(); }
  virtual const char* GetClassName() const { return StaticClassName(); }
  /// back false: moves the elements into the local frame (the local origin
  /// is origin, or (0, 0), shifted by 2 W in y), each end point snapped to
  /// whole cm, start aligned to end; solids are not rebuilt. back true:
  /// puts every element back exactly where it stood before; nothing when
  /// the elements are not in the local frame.
  virtual void ToLocal(bool back, const double* origin = nullptr);
  /// The move into the local frame for a local origin (a plan point, or
  /// null for (0, 0)) and a module depth W: p -> R(-angle) (p - start
  /// corner) + origin shifted by 2 W in y. yerelOrijin receives that
  /// shifted origin. Reads only the facade's line and settings.
  Donusum2B GetLocalTransform(const double* origin, double modulDerinligi, double yerelOrijin[2]) const;
  /// An element's end points moved by the transform the way ToLocal moves
  /// them: x and y snapped to whole cm, the start aligned to the end.
  static void ToLocalPoints(
    const Donusum2B& ileri, const double planBas[3], const double planSon[3], double bas[3], double son[3]);

  // --- Analysis and results (vkiZelvorCepheAnaliz) ------------------------------
  /// Analyses the facade when it changed since its last analysis, all on
  /// the calling thread (the one that owns the facade), with the
  /// program-wide project values and module; 1, or -1 when the frame is
  /// unstable (no results kept). A worker uses vkiCepheAnalizIsi instead.
  virtual int RunAnalysis();
  /// The same without the result meshes and the analysed stamp; 1 or -1.
  virtual int Analyse();
  /// Each rebuilds one result product while the facade needs analysis.
  virtual void BuildDisplacedShape();
  virtual void BuildNumberLabels();
  virtual void BuildSupportMarkers();
  virtual void BuildReleaseMarkers();
  virtual void CollectResultObjects();
  /// The result frame, number labels, support cones and hinge markers, in
  /// the local frame; null before an analysis.
  vtkPolyData* GetDisplacedShape() const { return this->Cerceve; }
  vtkPolyData* GetNumberLabels() const { return this->NumaraEtiketleri; }
  vtkPolyData* GetSupportMarkers() const { return this->MesnetIsaretleri; }
  vtkPolyData* GetReleaseMarkers() const { return this->MafsalIsaretleri; }
  /// Every result node, then every result bar: the frame's cell order.
  const std::vector<vkiTaban*>& GetResultObjects() const { return this->SonucNesneleri; }
  const std::vector<vkiDugum*>& GetResultNodes() const { return this->SonucDugumleri; }
  const vkiCubukHash& GetResultBars() const { return this->SonucCubuklari; }
  /// The anchors whose wall end met no wall (GetAnchorWall) in the facade's
  /// last analysis, which made no bar and no support of them (a sloped
  /// facade: of all its parts); 0 before an analysis and once the results go.
  int GetWallLessAnchorCount() const { return this->DuvarsizAnkrajlar; }

  // --- The wall its anchors hold on to ------------------------------------------
  /// The wall the anchors are fixed into (AnkrajDuvari): a part's is its
  /// sloped facade's; a plain facade's is its line, with the building on
  /// the side away from the one its scaffold is laid on, as high as its
  /// holder's building (without a top when it has no holder).
  AnkrajDuvari GetAnchorWall() const;
  /// The sloped facade a part belongs to, whose wall its anchors meet;
  /// null (the default) for a facade of its own. Not owned.
  void SetWallOf(const vkiZelvorCephe* cephe) { this->DuvarCephesi = cephe; }

  // --- Design of the members -------------------------------------------------
  /// The parts the facade is laid out in: 1 for a straight facade.
  virtual int GetPartCount() const { return 1; }
  /// What the facade's last design check found: 0 a member fails, 1 every
  /// member passes, 2 passes with warnings; -1 (a new facade) not checked.
  int GetDesignState() const { return this->TasarimDurumu; }
  /// Checks the members against the design code on the worker of a design
  /// run; touches no widget. No check is made yet: reports success (true)
  /// and changes nothing, the design state included.
  virtual bool DesignStep() { return true; }

  /// Writes the facade record (type tag, id, line, name, settings, the
  /// elements' records, a trailing 0).
  virtual void Save(QDataStream& stream, vkiKayitKimlikleri& ids) const;
  /// Reads the record after the tag, the id and the line. The elements are
  /// made by class name, frozen, read and re-linked by their stored ids.
  /// False, with the facade left empty, when the stream fails or holds an
  /// unknown class name or a link id of no element of the record.
  virtual bool Load(QDataStream& stream);
  /// Names the element at place `sira` of an element list as where a read
  /// gave up (OkumaGerekcesi); returns false.
  static bool ElemanYeri(QDataStream& stream, int sira, const vkiElemanTaban* e);

  // --- Elements (vkiElemanSahibi) ----------------------------------------
  // Every element in the list counts one use of the library entry of its
  // section (flanges, anchors, stairs and sections outside the library
  // count none) for as long as it is in the list: an element taken out (a
  // deletion, an undo) gives its use back and takes it again when it comes
  // back.
  /// Makes the facade the element's owner, appends it, counts its use,
  /// marks the facade; nothing for an element the facade lists already
  /// (each once).
  void AddElement(vkiElemanTaban* eleman) override;
  /// Whether the facade's own list holds the element; at once false for an
  /// element owned elsewhere.
  bool ListsElement(const vkiElemanTaban* eleman) const;
  /// Takes the element out of the list without deleting it and gives its
  /// use back; false when it was not there.
  bool RemoveElement(vkiElemanTaban* eleman) override;
  /// The element's section changed: its use moves to the entry of its
  /// section now. Nothing for an element that is not in the list.
  void MoveSectionUse(const vkiElemanTaban* eleman);

  // --- Settings -------------------------------------------------------------
  // A setter of a value the facade record keeps (Save) tells the holder
  // once the kept value is another (vkiCepheSahibi::RecordChanged), the
  // value compared as the record writes it (a double by its bits); one
  // that sets the value already kept tells nothing. The side is not in the
  // record: a facade read takes the side its outline gives it.
  void SetName(const QString& ad);
  QString GetName() const { return this->Adi; }
  void SetLine(double x1, double y1, double x2, double y2);
  const double* GetP1() const { return this->P1; }
  const double* GetP2() const { return this->P2; }
  /// Which side of the line the scaffold stands on (true: right of the
  /// direction away from the plan origin).
  void SetSide(bool taraf) { this->Taraf = taraf; }
  bool GetSide() const { return this->Taraf; }
  void SetReferenceDistance(double d);
  double GetReferenceDistance() const { return this->ReferansUzaklik; }
  void SetWallDistance(double d);
  double GetWallDistance() const { return this->DuvarUzakligi; }
  /// The height (cm) the lowest row stands at; VarsayilanYerdenYukseklik
  /// for a new facade and one read from a record that keeps none.
  void SetBaseHeight(double h);
  double GetBaseHeight() const { return this->YerdenYukseklik; }
  /// When not -1, the modules' distance to the wall instead of the wall distance.
  void SetWallDistanceOverride(double d);
  double GetWallDistanceOverride() const { return this->DuvarUzakligiYerine; }
  void SetRowCount(int n);
  int GetRowCount() const { return this->SatirSayisi; }
  void SetColumnCount(int n);
  int GetColumnCount() const { return this->SutunSayisi; }
  /// Anchors on every n-th row; 0 for none.
  void SetAnchorStep(int n);
  int GetAnchorStep() const { return this->AnkrajAtimi; }
  void SetStaggeredAnchors(bool s);
  bool GetStaggeredAnchors() const { return this->SasirtmaliAnkraj; }
  /// 0 "Çapraz Atma", 1 "Sadece Çapraz 1", 2 "Sadece Çapraz 2", 3 "Çapraz 1
  /// ve Çapraz 2", 4 "Önce Çapraz 1 Sonra 2", 5 "Önce Çapraz 2 Sonra 1".
  void SetBracingSystem(int s);
  int GetBracingSystem() const { return this->CaprazSistemi; }
  void SetDiagonalMacro(const QString& m);
  QString GetDiagonalMacro() const { return this->CaprazMakrosu; }
  void SetLengthExceptions(const QString& m);
  QString GetLengthExceptions() const { return this->BoyIstisnalari; }
  void SetStairsMacro(const QString& m);
  QString GetStairsMacro() const { return this->MerdivenMakrosu; }
  /// The mapper that draws the elements' solids; not owned, may be null.
  /// The solids of the listed elements leave the earlier mapper and join
  /// this one.
  virtual void SetMapper(vkfSpeedyPolyDataMapper* mapper);
  vkfSpeedyPolyDataMapper* GetMapper() const { return this->Mapper; }
  /// The collection the facade belongs to (building height); may be null.
  void SetSahip(vkiCepheSahibi* sahip) { this->Sahip = sahip; }
  vkiCepheSahibi* GetSahip() const { return this->Sahip; }
  vkiYukCesiti* GetYukCesitleri() const { return this->YukCesitleri; }
  /// The document whose module the facade places and whose library entries
  /// its elements use: its collection's, else the current one.
  vkiZelvorProjesi& Proje() const;
  /// The library entries the elements' counted uses are on.
  virtual void CollectCountedEntries(QSet<KesitKaydi*>& kayitlar) const;

  // --- Derived values ---------------------------------------------------------
  double GetLength() const;
  /// Direction of P1 -> P2 in degrees.
  double GetAngle() const;
  /// The wall distance override when set, else the wall distance.
  double GetEffectiveWallDistance() const;
  /// The start corner: the point at the reference distance along the line,
  /// wall distance + extra to the chosen side; z is the base height.
  void GetStartPoint(double extra, double nokta[3]) const;
  /// Where the start corner lands in the local frame (set by ToLocal).
  const double* GetLocalOrigin() const { return this->YerelOrijin; }
  vtkMTimeType GetModifiedTime() const { return this->DegisimZamani.GetMTime(); }
  vtkMTimeType GetAnalysedTime() const { return this->AnalizZamani.GetMTime(); }
  vtkMTimeType GetDesignModifiedTime() const { return this->TasarimDegisimZamani.GetMTime(); }

protected:
  vkiZelvorCephe();
  vkiZelvorCephe(const vkiZelvorCephe&) = delete;
  vkiZelvorCephe& operator=(const vkiZelvorCephe&) = delete;
  /// The record items a sloped facade shares: tag, id, line, name,
  /// distances, counts, staggered flag and bracing system, then the base
  /// height when it is not the default (written), and from the name on
  /// (read; distances or the base height out of range, rows, columns or
  /// anchor step beyond 1,000, or an unknown bit in the flag's byte mark
  /// the stream corrupt). The flag's byte holds the staggered flag (bit 0)
  /// and whether a base height follows (YukseklikVar); a record without
  /// it, as every older file has, reads the default height. LoadHead
  /// returns the flag's byte read.
  void SaveHead(QDataStream& stream, vkiKayitKimlikleri& ids) const;
  qint8 LoadHead(QDataStream& stream);
  /// After a head read whole (its flag's byte `bayrak`) and the text that
  /// follows it: false when that text could not be read, the flag named in
  /// the reason, since it says whether a base height lies between.
  static bool FitsTheFlag(QDataStream& stream, qint8 bayrak, bool basOkundu);
  /// An element list of a record: the count, then each element's record.
  static void SaveElementList(
    QDataStream& stream, vkiKayitKimlikleri& ids, const QVector<vkiElemanTaban*>& elemanlar);
  /// Reads an element list into the list (the elements made by class name,
  /// frozen, this facade their owner) and links them by their stored ids;
  /// false when the stream fails or a record or link is unknown (what was
  /// read so far stays in the list).
  bool LoadElementList(QDataStream& stream, QVector<vkiElemanTaban*>& elemanlar);
  /// The list the module grid lays the elements into (ModulIzgarasi), row
  /// by row: the facade's own.
  virtual QVector<vkiElemanTaban*>& IzgaraListesi() { return this->Elemanlar; }
  /// Attaches the elements of the list: their solids join the mapper, the
  /// facade becomes their owner and counts their library uses.
  void AttachElementList(const QVector<vkiElemanTaban*>& elemanlar);
  /// Counts the element's library use in the project's library, unless
  /// it is counted already.
  void CountSectionUse(const vkiZelvorProjesi& belge, const vkiElemanTaban* e);
  /// Gives the element's counted use back, when it has one.
  void ReleaseSectionUse(const vkiElemanTaban* e);
  /// Makes the mapper the facade's, moving the solids of the elements
  /// there from the earlier one.
  void MoveSolids(const QVector<vkiElemanTaban*>& elemanlar, vkfSpeedyPolyDataMapper* mapper);
  /// Sets a value the record keeps and tells the holder when the kept
  /// value became another (see the setters); for the setters' own file.
  template <class T>
  void Degistir(T& alan, const T& deger);
  /// Tells the holder, if any, that a value the record keeps changed.
  void KayitDegisti();
  /// The facade's own wall, for GetAnchorWall.
  virtual AnkrajDuvari OwnWall() const;

  QString Adi;
  double P1[2] = { 0.0, 0.0 };
  double P2[2] = { 0.0, 0.0 };
  double YerelOrijin[2] = { 0.0, 0.0 };
  double ReferansUzaklik = 0.0;
  double DuvarUzakligi = 0.0;
  static constexpr double VarsayilanYerdenYukseklik = 20.0;
  static constexpr qint8 YukseklikVar = 2; // in the staggered flag's byte
  double YerdenYukseklik = VarsayilanYerdenYukseklik;
  double DuvarUzakligiYerine = -1.0;
  int SatirSayisi = 0;
  int SutunSayisi = 0;
  int AnkrajAtimi = 0;
  bool Taraf = true;
  bool SasirtmaliAnkraj = false;
  int CaprazSistemi = 0;
  QString CaprazMakrosu;
  QString BoyIstisnalari;
  QString MerdivenMakrosu;
  vkfSpeedyPolyDataMapper* Mapper = nullptr;
  vkiCepheSahibi* Sahip = nullptr;
  QVector<vkiElemanTaban*> Elemanlar;
  // The entry each counted element uses, whatever library lists it by now.
  std::unordered_map<const vkiElemanTaban*, KesitKaydi*> SayilanKayitlar;
  vkiYukCesiti* YukCesitleri = nullptr;

  // Results of the last analysis, in the local frame.
  std::vector<vkiDugum*> SonucDugumleri;
  vkiCubukHash SonucCubuklari;                 // by the element they stand for
  std::vector<vkiElemanTaban*> KenardaKalanlar;          // set aside by the bar model
  Donusum2B YerelDonusum;                  // inverse of the last move into the local frame
  bool SonuclarinSahibi = true;            // the destructor deletes nodes and bars
  vtkPolyData* Cerceve = nullptr;          // nodes and bars, displaced by the view
  vtkPolyData* NumaraEtiketleri = nullptr; // node and bar numbers
  vtkPolyData* MesnetIsaretleri = nullptr; // support cones
  vtkPolyData* MafsalIsaretleri = nullptr; // hinge markers
  std::vector<vkiTaban*> SonucNesneleri;   // the nodes, then the bars
  int DuvarsizAnkrajlar = 0;               // anchors of the results that met no wall
  const vkiZelvorCephe* DuvarCephesi = nullptr; // a part's sloped facade
  vtkTimeStamp DegisimZamani;
  vtkTimeStamp AnalizZamani;
  vtkTimeStamp TasarimDegisimZamani;
  int TasarimDurumu = -1; // what the last design check found

private:
  friend class vkiZelvorCepheAnaliz;
  friend class vkiCepheAnalizIsi;
  friend class ModulIzgarasi;
  // Where each element stood before the move into the local frame.
  std::unordered_map<vkiElemanTaban*, std::array<double, 6>> PlanKonumlari;
  bool Yerelde = false; // the elements are in the local frame
};

#endif
