/**
 * @class   vkiElemanlarZelvor::ZelvorModulu
 * @brief   The scaffold module: the template of one bay, made of scaffold
 *          elements, and the temporary copies of it that fill a facade.
 *
 * The module is built in its own frame: four posts (feet) stand on z = 0 at
 * (0, 0), (W, 0), (W, G) and (0, G) and are H high (cm). Connection levels
 * are groups of four flanges, one per foot, at one height; members run
 * between flanges or other elements and carry a placement rule each
 * ("Her Yerde", "Sadece Başta" ...); anchors tie flanges to the wall at
 * x = -(wall distance + insertion distance); foot-panel plates lie between
 * two chosen members. PlaceAt turns and moves every element into plan
 * coordinates; placing again, or rebuilding a placed module, starts from the
 * module's own frame, so repeated placements never add up.
 *
 * The module owns its elements and keeps them linked through the elements'
 * end and connected links; it sets no owner on them (a facade does when it
 * takes them over). With a mapper attached every element's solid is one of
 * its inputs, and every solid whose element the module releases leaves it.
 *
 * Copies for a facade (CopyFrom, PlaceNextTo, ApplyPlacementRules,
 * DestroyCopy) are made from the template or from a neighbouring copy and
 * rely on index correspondence of their lists.
 */
#ifndef ZelvorModulu_h
#define ZelvorModulu_h

#include "Geometri/Donusum2B.h"

#include <QStringList>
#include <QVector>

#include <array>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <vector>

class KesitKaydi;
class QColor;
class vkfSpeedyPolyDataMapper;
class vkiElemanTaban;
class vkiElemanZelvorAnkraj;
class vkiElemanZelvorFlans;
class vkiElemanZelvorMerdiven;
class vkiElemanZelvorTemel;

class vkiZelvorProjesi;

/// Foot-plate placement mode of the current document: 0 leaves gaps at both
/// ends and between the plates, any other value between the plates only.
extern int& gAyakAtimModu;

namespace vkiElemanlarZelvor
{
class ZelvorModuluKopyasi;
class ZelvorModuluUyeleri;

class ZelvorModulu
{
public:
  /// An empty module: four feet, its own flange section record, defaults
  /// H 200, W 70, G 200, wall distance 20; no main or plate section record.
  static ZelvorModulu* New();

  /// Releases every element the module still holds (their solids leave the
  /// mapper), the stairs, its share of the flange section record and its
  /// uses of the main and plate section records.
  virtual ~ZelvorModulu();

  /// Places the feet from H, W and G, gives them the length H and the main
  /// record's colour, and sizes the flange section (radius 0.8 (p0 + width)
  /// of the main section).
  virtual void UpdateFeet();
  /// Releases the foot-panel plates and lays them again between the two
  /// foot-panel members when both and the plate section record are set.
  virtual void RebuildFootPanels();
  /// Puts every connection flange back on the axis of its foot, keeping its
  /// height.
  virtual void UpdateConnectionLevels();
  /// Sizes and places every anchor that hangs on a flange from the wall
  /// distance and the anchor settings.
  virtual void UpdateAnchors();
  /// Puts every member between two flanges onto the flanges' midpoints.
  virtual void UpdateConnectionMembers();
  /// Index in the connection-flange list of the level whose height is z
  /// exactly; -1 when there is none.
  virtual int FindConnectionLevel(double z) const;
  /// Maps the element's start and end point (x, y) through the transform,
  /// adds dz to both z and sets them (marking the transform stamp).
  virtual void TransformElement(vkiElemanTaban* eleman, const Donusum2B& donusum, double dz);
  /// Whether a and b run between the same two points, in either direction,
  /// each coordinate equal to two decimals (truncated, SameTo).
  virtual bool SameEnds(vkiElemanTaban* a, vkiElemanTaban* b) const;
  /// Adds four flanges at height z, one on each foot. Refused (false) for
  /// z outside 0..H, a level already at z, or as many levels as a module
  /// file may hold (DegerSinirlari::EnCokSeviye) already there.
  virtual bool AddConnectionLevel(double z);
  /// Adds the levels in order as AddConnectionLevel does, in one pass over
  /// the levels there (a file may hold thousands). False, with the levels
  /// before it added, at the first that is out of range or already there.
  bool AddConnectionLevels(const std::vector<double>& zler);
  /// Releases the four flanges of the level at z. Refused (false) for z
  /// outside 0..H or no level at z. Elements hanging on them lose that end.
  virtual bool RemoveConnectionLevel(double z);
  /// Moves the level at 'from' to 'to' when there is one at 'from' and none
  /// at 'to'.
  virtual void MoveConnectionLevel(double from, double to);
  /// Moves the four flanges from the index on to height z.
  virtual void SetConnectionLevelHeight(int index, double z);
  /// Releases every connection flange and every other flange.
  virtual void ClearConnectionLevels();

  /// The level within a tolerance (cm) of z, or -1. Placement compares
  /// computed heights with 1e-6 cm.
  int FindConnectionLevelNear(double z, double tolerance) const;

  // --- Dimensions and placement -------------------------------------------
  void SetH(double h) { this->H = h; }
  double GetH() const { return this->H; }
  void SetW(double w) { this->W = w; }
  double GetW() const { return this->W; }
  void SetG(double g) { this->G = g; }
  double GetG() const { return this->G; }
  /// Distance from the posts at x = 0 to the wall (cm).
  void SetWallDistance(double d) { this->DuvarUzakligi = d; }
  double GetWallDistance() const { return this->DuvarUzakligi; }
  void SetPlacementPoint(const double p[3]);
  const double* GetPlacementPoint() const { return this->Nokta; }
  /// Placement angle in degrees: the direction of the facade.
  void SetPlacementAngle(double derece) { this->Aci = derece; }
  double GetPlacementAngle() const { return this->Aci; }
  /// True while the module has never been placed.
  void SetTemplate(bool sablon) { this->Sablon = sablon; }
  bool IsTemplate() const { return this->Sablon; }
  /// A flag kept for the module record; not used otherwise.
  void SetModulBayragi(int bayrak) { this->Bayrak = bayrak; }
  int GetModulBayragi() const { return this->Bayrak; }

  /// Rebuilds feet, levels, members between flanges, foot panels and
  /// anchors in the module's frame; then, unless keepPlacement or the
  /// template flag is set, places the module again at its point and angle.
  void Rebuild(bool keepPlacement = false);
  /// Back to the module's frame and rebuilt, then turned by angle - 90°
  /// about the module's origin and moved to the point.
  void PlaceAt(const double nokta[3], double aci);

  // --- Section records --------------------------------------------------
  /// Main section record: section, material and colour of the feet and the
  /// default of the members. Counts one use; releaseOld drops the old use.
  void SetSectionRecord(KesitKaydi* kayit, bool releaseOld = true);
  KesitKaydi* GetSectionRecord() const { return this->AnaKayit; }
  /// The record of every connection and other flange (shared by copies).
  KesitKaydi* GetFlangeSectionRecord() const { return this->FlansKayit; }
  /// Foot-plate section record; counted like the main record. A type 8
  /// section drops the custom foot-plate size.
  void SetPlateSectionRecord(KesitKaydi* kayit, bool releaseOld = true);
  KesitKaydi* GetPlateSectionRecord() const { return this->AyakSacKayit; }

  // --- Members ----------------------------------------------------------
  /// A member from A's midpoint to B's midpoint with the record's section,
  /// material and colour (turned -90° about Y for a U section), resting on
  /// A and B, rule "Her Yerde". Counts one use of the record. Null when a
  /// flange or the record is missing.
  vkiElemanZelvorTemel* AddMember(
    KesitKaydi* kayit, vkiElemanZelvorFlans* a, vkiElemanZelvorFlans* b, int birlesim);
  /// As AddMember between two points; the end elements may be null; the
  /// rotation about Y is applied when it is not 0.
  vkiElemanTaban* AddMemberAt(KesitKaydi* kayit, const double p1[3], const double p2[3],
    vkiElemanTaban* bas, vkiElemanTaban* son, int birlesim, double rotasyonY);
  /// Releases a member (its use of a library entry ends; a listed entry is
  /// never deleted). Nothing for an element that is no member.
  void RemoveMember(vkiElemanTaban* eleman);
  void RemoveAllMembers();
  /// The rule of a member; nothing (or empty) for an element that is none.
  void SetMemberRule(vkiElemanTaban* eleman, const QString& kural);
  QString GetMemberRule(vkiElemanTaban* eleman) const;
  /// Replaces the rules of the members in order (the module record's).
  void SetMemberRules(const QStringList& kurallar);
  const std::vector<vkiElemanZelvorTemel*>& GetMembers() const { return this->Uyeler; }
  const QStringList& GetMemberRules() const { return this->Kurallar; }
  /// Gives an element a library section and colour, turning it by -90° or
  /// +90° about Y when it changes to or from a U section (type 8).
  void ApplySectionRecord(vkiElemanTaban* eleman, KesitKaydi* kayit);
  /// True when no member is a flange (length exceptions apply only then).
  bool HasNoFlangeMembers() const;

  // --- Anchors and flanges ----------------------------------------------
  /// An anchor between two points resting on the element (may be null),
  /// with the anchor section record and insertion distance; joint type 0 or
  /// 1 (the flag).
  vkiElemanZelvorAnkraj* AddAnchor(
    const double p1[3], const double p2[3], vkiElemanTaban* eleman, int mafsal);
  /// An anchor from (-(wall distance + insertion), m.y, m.z) to the
  /// flange's midpoint m, resting on the flange.
  vkiElemanZelvorAnkraj* AddAnchorOnFlange(vkiElemanZelvorFlans* flans, int mafsal);
  /// Releases an anchor; one that is a foot-panel member takes the foot
  /// panel and its plates with it, as RemoveMember does.
  void RemoveAnchor(vkiElemanTaban* eleman);
  /// Removes every anchor, last first.
  void RemoveAllAnchors();
  bool HasAnchors() const { return !this->Ankrajlar.empty(); }
  const std::vector<vkiElemanZelvorAnkraj*>& GetAnchors() const { return this->Ankrajlar; }
  /// Takes a flange into the other flanges.
  void AddFlange(vkiElemanZelvorFlans* flans);
  void RemoveFlange(vkiElemanTaban* eleman);
  /// Releases every other flange, then removes every connection level.
  void RemoveAllFlanges();
  const std::vector<vkiElemanZelvorFlans*>& GetOtherFlanges() const { return this->DigerFlanslar; }
  /// Whether some flange of the level at z carries a connected element.
  bool IsConnectionLevelUsed(double z) const;
  /// Mid heights of the levels, in list order.
  QVector<double> GetConnectionHeights() const;
  const std::vector<vkiElemanZelvorFlans*>& GetConnectionFlanges() const
  {
    return this->BaglantiFlanslari;
  }

  // --- Feet, foot panels, stairs ----------------------------------------
  const std::array<vkiElemanZelvorTemel*, 4>& GetFeet() const { return this->Ayaklar; }
  /// The foot array when the element is a foot, else null.
  const std::array<vkiElemanZelvorTemel*, 4>* FindFoot(vkiElemanTaban* eleman) const;
  /// The plate list when the element is a foot-panel plate, else null.
  const std::vector<vkiElemanZelvorTemel*>* FindInExtraList(vkiElemanTaban* eleman) const;
  /// The two members the foot-panel plates lie between (null: none). Each
  /// one given must be a member or an anchor of this module: those leave
  /// only through Release, which forgets the pair. Anything else (one of
  /// the plates, which the next rebuild frees, a foot, a flange, a foreign
  /// element) is refused: false, and the pair stays as it was.
  bool SetFootPanels(vkiElemanTaban* a, vkiElemanTaban* b);
  vkiElemanTaban* GetFootPanel(int i) const;
  const std::vector<vkiElemanZelvorTemel*>& GetFootPanelPlates() const { return this->AyakSaclari; }
  /// Custom plate size (five values); nothing changes when all are equal.
  void SetPlateSize(const double boyut[5]);
  /// The custom plate size, or null.
  const double* GetPlateSize() const;
  /// Drops the custom plate size.
  void ClearPlateSize() { this->OzelSacBoyutu.reset(); }
  /// Sets gAyakAtimModu to the value cut to an int.
  static void SetFootPlateMode(double mod);
  static double GetFootPlateMode();
  /// Lays plates between A and B and appends them to the list (see
  /// AyakSacDizilimi.h): nothing unless A or B is horizontal; plates of the
  /// record's section and colour, resting on A and B. False when more plates
  /// than a panel may have would be laid (none is).
  static bool BuildFootPanels(std::vector<vkiElemanZelvorTemel*>& cikti, vkiElemanTaban* a,
    vkiElemanTaban* b, KesitKaydi* kayit, const double* ozelBoyut);
  /// The stairs element, or null.
  vkiElemanZelvorMerdiven* GetStairs() const { return this->Merdiven; }
  /// Every element the module holds, in the order feet, connection flanges,
  /// other flanges, plates, members, anchors, fillers (not the stairs).
  std::vector<vkiElemanTaban*> AllElements() const;
  /// The stairs element, created when missing.
  vkiElemanZelvorMerdiven* CreateStairs();

  /// Forgets the foot-panel members and releases members, anchors, flanges
  /// and plates; keeps feet, section records and dimensions.
  void Clear();

  // --- Document -----------------------------------------------------------
  /// The document whose anchor settings, foot-plate mode and library the
  /// module uses; null (a module of no document) uses the current one.
  /// Copies take their source's.
  void SetProje(vkiZelvorProjesi* belge) { this->Belge = belge; }
  vkiZelvorProjesi* GetProje() const { return this->Belge; }
  /// The document the module works with: its own, else the current one.
  vkiZelvorProjesi& Proje() const;

  // --- Mapper -------------------------------------------------------------
  /// Moves every element's solid (the stairs' aside) from the old mapper to
  /// the new one; null takes them out of the old one.
  void SetMapper(vkfSpeedyPolyDataMapper* mapper);
  vkfSpeedyPolyDataMapper* GetMapper() const { return this->Mapper; }

  // --- Copies for a facade ---------------------------------------------
  /// Makes this module a copy of the source (the template or a neighbour),
  /// keeping its own wall distance.
  void CopyFrom(ZelvorModulu* kaynak);
  /// Copies the neighbour and stands on it (stacked) or after it.
  void PlaceNextTo(ZelvorModulu* komsu, bool ustuste);
  /// Hands this cell's elements over to the facade's list (see the copy
  /// class), given the cell below and the placed elements of the previous
  /// cell in the row (either may be null).
  void ApplyPlacementRules(QVector<vkiElemanTaban*>& cepheElemanlari, ZelvorModulu* alttaki,
    const std::vector<vkiElemanTaban*>* oncekiler, bool ankrajli, const QStringList& kurallar);
  /// Releases everything not handed over and deletes the module.
  void DestroyCopy();
  /// The elements the last ApplyPlacementRules handed over.
  const std::vector<vkiElemanTaban*>& GetPlacedElements() const { return this->Yerlestirilenler; }
  /// Elements resting on the element move onto its start end element.
  static void HandOverLinks(vkiElemanTaban* eleman);

  // --- Small steps shared with the copy, the foot panels and the grid ------
  /// The element takes the colour (0..255 each) as r/255, g/255, b/255.
  static void SetRenk(vkiElemanTaban* eleman, const QColor& renk);
  /// Sets the end elements and enters the element in their connected lists.
  static void Bagla(vkiElemanTaban* eleman, vkiElemanTaban* bas, vkiElemanTaban* son);
  /// Distance between two points (cm).
  static double Uzaklik(const double a[3], const double b[3]);

protected:
  ZelvorModulu();

private:
  friend class ZelvorModuluKopyasi;
  friend class ZelvorModuluUyeleri;
  ZelvorModulu(const ZelvorModulu&) = delete;
  ZelvorModulu& operator=(const ZelvorModulu&) = delete;

  void AddMesh(vkiElemanTaban* eleman);
  void RemoveMesh(vkiElemanTaban* eleman);
  void FlushAdds();
  void FlushRemoves();
  /// The four flanges of a level at z, one on each foot (no checks, no flush).
  void AddLevelFlanges(double z);
  /// Removes the element's mesh and deletes it. A foot-panel member takes
  /// the foot panel and its plates with it.
  void Release(vkiElemanTaban* eleman);
  /// Back from plan coordinates to the module's frame, when placed.
  void Unplace();
  /// Applies the placement transform (or its inverse) to every element.
  void TransformAll(const Donusum2B& donusum, double dz);
  void ReleasePlates();

  vkiElemanZelvorMerdiven* Merdiven = nullptr;
  int Bayrak = 0;
  double H = 200.0;
  double W = 70.0;
  double G = 200.0;
  double Nokta[3] = { 0.0, 0.0, 0.0 };
  double Aci = 0.0;
  bool Sablon = true;
  double DuvarUzakligi = 20.0;
  std::optional<std::array<double, 5>> OzelSacBoyutu;
  KesitKaydi* AnaKayit = nullptr;
  KesitKaydi* FlansKayit = nullptr;
  KesitKaydi* AyakSacKayit = nullptr;
  std::array<vkiElemanZelvorTemel*, 4> Ayaklar{};
  std::array<vkiElemanTaban*, 2> AyakPanelleri{};
  std::vector<vkiElemanZelvorTemel*> Uyeler;
  QStringList Kurallar;                                    // one per member
  // Members made here with a library entry, and the entry whose use each counted.
  std::unordered_map<const vkiElemanTaban*, KesitKaydi*> SayilanUyeler;
  std::vector<vkiElemanZelvorAnkraj*> Ankrajlar;
  std::vector<vkiElemanZelvorFlans*> BaglantiFlanslari; // four per level
  std::vector<vkiElemanZelvorFlans*> DigerFlanslar;
  std::vector<vkiElemanZelvorTemel*> AyakSaclari;
  vkfSpeedyPolyDataMapper* Mapper = nullptr;
  vkiZelvorProjesi* Belge = nullptr;
  std::vector<vkiElemanTaban*> Yerlestirilenler;

  // Posts from the ground up to a bottom-row cell that stands above it.
  std::vector<vkiElemanZelvorTemel*> Dolgular;
  // The never-placed module whose element positions a copy takes.
  ZelvorModulu* KonumKaynagi = nullptr;
  // The placement the elements stand at (plan coordinates), when placed.
  struct Yerlesim
  {
    Donusum2B Donusum;
    double Dz;
  };
  std::optional<Yerlesim> Yerlesik;
};
}

#endif
