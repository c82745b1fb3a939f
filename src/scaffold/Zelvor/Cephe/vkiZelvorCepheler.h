/**
 * @class   vkiZelvorCepheler
 * @brief   The building's plan outline and the facades made from it.
 *
 * The outline is a list of segments; GenerateFacades walks them into a
 * chain of plan points (CepheZinciri) and cuts it into facades: a straight
 * facade per chain edge, a sloped facade (vkiZelvorEgimliCephe) per bent
 * segment, and a closing facade back to the start when the outline is
 * open. New facades are turned so that their scaffold stands outside the
 * building, named "Cephe-1", "Cephe-2", ... and given the mapper. Every
 * regeneration, Clear, Load, Swap and the destructor replaces the facades
 * entirely: the old ones are deleted with their elements and results.
 *
 * Whoever keeps facades or what depends on their scaffold listens to the
 * collection (GetIzleyiciler) and hears once of every change that takes
 * them away (CepheDegisimi): the facades replaced, once the new ones are
 * listed and before the old ones are deleted; one facade's scaffold
 * cleared or laid anew, before its elements go. Changes made inside one
 * another, or inside an open Degisim, are told once, as one. A change of
 * a setting the record keeps (the collection's own or a facade's) takes
 * nothing away: only the document hears of it (vkiZelvorProjesi::Degisti).
 *
 * The program-wide collection is gCepheler(), the current document's. All
 * operations run on the GUI thread.
 */
#ifndef vkiZelvorCepheler_h
#define vkiZelvorCepheler_h

#include "Zelvor/Cephe/CepheZinciri.h"
#include "Zelvor/Cephe/vkiCepheIzleyicisi.h"
#include "Zelvor/Cephe/vkiCepheSahibi.h"

#include <QSet>
#include <QVector>

#include <vector>

class KesitKaydi;
class QDataStream;
class vkfSpeedyPolyDataMapper;
class vkiKayitKimlikleri;
class vkiZelvorCephe;
class vtkPolyData;

class vkiZelvorCepheler : public vkiCepheSahibi
{
public:
  /// An empty collection: building height 100, scale 1, origin (0, 0).
  static vkiZelvorCepheler* New();
  static const char* StaticClassName() { return "vkiZelvorCepheler"; }
  /// Deletes the facades (a replacement for the listeners) and the outline
  /// poly data, and lets the listeners go.
  virtual ~vkiZelvorCepheler();

  /// Those that hear of the collection's changes.
  DuyuruListesi<vkiCepheIzleyicisi>& GetIzleyiciler() { return this->Izleyiciler; }

  /// While one lives, a replacement of the facades is told when the
  /// outermost one goes (the replaced facades deleted after it), and a
  /// scaffold change inside it is not told on its own.
  class Degisim
  {
  public:
    explicit Degisim(vkiZelvorCepheler& cepheler);
    ~Degisim();
    Degisim(const Degisim&) = delete;
    Degisim& operator=(const Degisim&) = delete;

  private:
    vkiZelvorCepheler& Cepheler;
  };

  /// A facade's scaffold change (see vkiCepheSahibi): told to the
  /// listeners here, unless a change is open already.
  void BeginScaffoldChange(vkiZelvorCephe* cephe) override;
  void EndScaffoldChange() override;
  /// A value a facade's record keeps changed: the collection's document
  /// (SetProje) has changed, none without one.
  void RecordChanged(vkiZelvorCephe* cephe) override;

  /// Deletes the outline, the chain and every facade (with its elements).
  void Clear();
  /// Appends an outline segment; coordinates are taken to whole numbers
  /// (halves away from zero), the value is kept as given. Like every
  /// setter of what the collection's record keeps, it tells the document
  /// when the record changed (RecordChanged).
  void AddOutlineSegment(double x1, double y1, double x2, double y2, double value);
  const std::vector<CepheSegmenti>& GetOutline() const { return this->Outline; }

  void SetBuildingHeight(double h);
  double GetBuildingHeight() const override { return this->BinaYuksekligi; }
  /// The plan origin added to the scaled outline coordinates (cm).
  void SetOrigin(double x, double y);
  const double* GetOrigin() const { return this->Orijin; }
  double GetScale() const { return this->Olcek; }
  /// The mapper that draws the solids; not owned. Every facade (and part)
  /// takes it at once, its elements' solids moving there from the earlier
  /// one, and so does every facade made later.
  void SetMapper(vkfSpeedyPolyDataMapper* mapper);
  vkfSpeedyPolyDataMapper* GetMapper() const { return this->Mapper; }

  /// Makes the chain and a new set of facades from the outline; the old
  /// facades are deleted.
  void GenerateFacades()
  {
    PlanIsi is;
    this->GenerateFacades(is);
  }
  /// GenerateFacades, its work counted (PlanIsi) before each part of it is
  /// done: false, with no facades and no chain, once the work stops.
  bool GenerateFacades(PlanIsi& is);
  const QVector<vkiZelvorCephe*>& GetFacades() const { return this->Cepheler; }
  const CepheZinciri& GetChain() const { return this->Zincir; }
  /// The chain points a facade was made from; empty for an unknown facade.
  std::vector<PlanNoktasi> GetFacadePoints(const vkiZelvorCephe* cephe) const;
  /// Whether a plan point lies inside the building (the chain polygon).
  bool ContainsPoint(double x, double y) const { return this->Zincir.ContainsPoint(x, y); }

  /// Builds and keeps the outline's walls, floor and roof, each wall
  /// coloured by whether an outline segment runs along it.
  vtkPolyData* BuildOutlineActor();
  vtkPolyData* GetOutlinePolyData() const { return this->OutlinePolyData; }
  /// Colours the walls of the facade (bytes) in the outline poly data.
  void SetFacadeColor(const vkiZelvorCephe* cephe, unsigned char r, unsigned char g, unsigned char b);

  /// The first facade with two consecutive points at p1 and p2 (either
  /// order, compared as whole numbers cut toward zero); null when none.
  vkiZelvorCephe* FindFacade(const double p1[2], const double p2[2]) const;
  /// The first facade that holds elements, else the first facade; null
  /// only without facades. Looked up on every call.
  vkiZelvorCephe* GetFirstFacadeWithElements() const;

  /// Writes the collection record: tag, id, building height, scale,
  /// origin, the outline and every facade's record.
  void Save(QDataStream& stream, vkiKayitKimlikleri& ids) const;
  /// Reads the record after its tag and id: the outline, GenerateFacades,
  /// then each stored facade into the unclaimed new facade whose line's
  /// midpoint is nearest to the stored one. A stored facade is read by the
  /// reader of its own tag: a tag of no facade class, or a nearest facade
  /// of another class, fails the read (stream status set to corrupt data);
  /// so do more stored facades than the outline makes, and elements and
  /// sloped facades' parts that ask more than the drawing work a file may
  /// hold (OkumaPayi: refused at their count). The outline's facades, and
  /// the stored ones matched to them, are refused once their work passes
  /// DegerSinirlari::EnCokPlanIsi (PlanIsi), and stop with the read when
  /// the stream's watcher stops it (OkumaNabzi). False on any failure of
  /// the stream or of a facade's record.
  bool Load(QDataStream& stream);

  /// The document the collection belongs to (its facades place its module
  /// and count uses of its library); null for the current one.
  void SetProje(vkiZelvorProjesi* belge) { this->Belge = belge; }
  vkiZelvorProjesi* GetProje() const override { return this->Belge; }
  /// Every library entry whose use a facade (or a part) counted.
  void CollectCountedEntries(QSet<KesitKaydi*>& kayitlar) const;

  /// Exchanges the outline, the chain, the facades and the settings with
  /// another collection, so that a project read into a new collection can
  /// take this one's place. Each collection keeps its mapper and becomes
  /// the holder of the facades (and parts) it receives, which get its mapper,
  /// and keeps its listeners, who hear of a replacement.
  void Swap(vkiZelvorCepheler& other);

private:
  vkiZelvorCepheler() = default;
  vkiZelvorCepheler(const vkiZelvorCepheler&) = delete;
  vkiZelvorCepheler& operator=(const vkiZelvorCepheler&) = delete;

  /// Unlists every facade; they are deleted once the open change is told.
  void DeleteFacades();
  /// Closes a change; the outermost tells a replacement of the facades and
  /// deletes the old ones.
  void EndChange();
  /// The facades of the chain's point lists, in walking order, not yet
  /// finished.
  QVector<vkiZelvorCephe*> MakeFacades(
    const std::vector<CepheNoktaListesi>& listeler, std::vector<std::vector<PlanNoktasi>>& noktalar) const;
  void FinishFacades(const QVector<vkiZelvorCephe*>& yeniler);
  /// Which new facade takes each stored one (defined with the reader).
  class KayitEslemesi;
  /// Reads one stored facade into the new facade the matching gives it.
  bool LoadFacade(QDataStream& stream, KayitEslemesi& eslesme);
  /// A read that failed for its plan work, or for anything else: the
  /// reason when the work passed its bound; false.
  static bool PlanIsiniBildir(QDataStream& stream, const PlanIsi& is);
  /// Makes this collection the holder of its facades and their parts, and
  /// gives them its mapper.
  void Adopt();

  std::vector<CepheSegmenti> Outline;
  CepheZinciri Zincir;
  QVector<vkiZelvorCephe*> Cepheler;
  std::vector<std::vector<PlanNoktasi>> CepheNoktalari; // per facade, same index
  vtkPolyData* OutlinePolyData = nullptr;
  vkfSpeedyPolyDataMapper* Mapper = nullptr;
  vkiZelvorProjesi* Belge = nullptr;
  DuyuruListesi<vkiCepheIzleyicisi> Izleyiciler;
  int AcikDegisimler = 0;
  bool CepheleriDegisti = false;       // within the open change
  QVector<vkiZelvorCephe*> Gidenler;   // unlisted, deleted once it is told
  double BinaYuksekligi = 100.0;
  double Olcek = 1.0;
  double Orijin[2] = { 0.0, 0.0 };
};

/// The facade collection of the current document, created empty on first
/// use.
vkiZelvorCepheler* gCepheler();

#endif
