/**
 * @class   vkiZelvorEgimliCephe
 * @brief   A facade whose wall follows half an ellipse between the ends of
 *          its line; its scaffold is a chain of one-column parts laid along
 *          an ellipse offset from the wall.
 *
 * |rise| is the ellipse's half-axis across the line, positive bending to
 * the left of P1->P2. Each part is a plain facade of one module column over
 * one chord of the scaffold ellipse; the parts own their elements and their
 * results. The sloped facade's element list is every part's elements, read
 * afresh from the parts whenever it is asked for, plus the elements held by
 * the sloped facade itself (only while it has no parts: an element added to
 * a sloped facade with parts goes to the part nearest to its start point). Each part is analysed as its own
 * bar model, the parts lying side by side in the result frame, and the
 * sloped facade lists all their results with numbers unique over it.
 */
#ifndef vkiZelvorEgimliCephe_h
#define vkiZelvorEgimliCephe_h

#include "Zelvor/Cephe/EgimliCepheGeometrisi.h"
#include "Zelvor/Cephe/vkiZelvorCephe.h"

class vkiZelvorEgimliCephe : public vkiZelvorCephe
{
public:
  /// A facade with the facade defaults, rise 0, module gap 0, not outward,
  /// no parts; it lists its parts' results without owning them.
  static vkiZelvorEgimliCephe* New();
  static const char* StaticClassName() { return "vkiZelvorEgimliCephe"; }
  ~vkiZelvorEgimliCephe() override;

  /// Each setter tells the holder when the value the record keeps changed,
  /// as the facade's own setters do.
  void SetRise(double rise);
  double GetRise() const { return this->Yukselti; }
  /// Chord left free between two parts (cm).
  void SetModuleGap(double gap);
  double GetModuleGap() const { return this->ModulAraligi; }
  /// The arc bulges out of the building: the scaffold runs outside it.
  void SetOutward(bool outward);
  bool GetOutward() const { return this->Disari; }
  const QVector<vkiZelvorCephe*>& GetParts() const { return this->Parcalar; }
  /// The number of parts laid (0 before the first layout).
  int GetPartCount() const override { return this->Parcalar.size(); }

  const char* GetClassName() const override { return StaticClassName(); }
  /// With reset, reference and wall distance, row and column count, anchor
  /// step and module gap become 0 (the override stays); every part is
  /// cleared the same way and deleted, and so are the own elements and the
  /// results. The holder hears of it once, for the sloped facade, first.
  void ClearElements(bool reset) override;
  void AttachElements() override;
  /// The parts' mapper too; the own elements' solids move as a facade's do.
  void SetMapper(vkfSpeedyPolyDataMapper* mapper) override;
  /// Every part's elements, then the sloped facade's own.
  const QVector<vkiElemanTaban*> GetElements() override;
  /// ClearElements without reset, then LayParts(true); one change for the
  /// holder.
  void PlaceModules() override;
  /// Lays the parts anew as PlaceModules does, made aside first (away from
  /// the holder, the mapper and the old parts): only when every element of
  /// the new parts is one the project reader takes does the holder hear of
  /// the change, the old parts and own elements go and the new parts take
  /// their place. Otherwise, and when the laying throws, the new parts go
  /// and the facade is as it was (the exception passes on). The reason an
  /// element is refused, empty when the scaffold was replaced.
  QString ReplaceScaffold() override;
  /// Rows as for a facade; columns: the parts that fit along the arc.
  void GetModuleCounts(int& satir, int& sutun) const override;
  /// Marks every part, then the sloped facade.
  void Modified() override;
  /// To the part nearest to the element's start point; without parts, to
  /// the sloped facade itself.
  void AddElement(vkiElemanTaban* eleman) override;
  bool RemoveElement(vkiElemanTaban* eleman) override;
  void CollectCountedEntries(QSet<KesitKaydi*>& kayitlar) const override;
  /// The part whose line passes nearest to the plan point; null without parts.
  vkiZelvorCephe* PartAt(const double p[3]) const;

  /// Lays the parts (build) or only counts them along the arc; in build
  /// mode the column count becomes the number made. Returns the count.
  int LayParts(bool build);
  /// The walk's inputs from the facade's settings and the module length.
  EgimliCepheOlculeri GetOlculer() const;

  /// Analyses every part that changed since its analysis, each in its own
  /// local frame (part i at x = 1.3 G i), and lists all parts' results; 1,
  /// or -1 when a part's frame is unstable (then no part of this run keeps
  /// results or its analysed stamp). vkiCepheAnalizIsi does the work.
  int Analyse() override;
  /// Analyse, then the result meshes over the listed results.
  int RunAnalysis() override;

  /// The sloped-facade record: the facade settings, rise, module gap,
  /// outward flag, the parts' facade records and, in the closing count, the
  /// elements the sloped facade holds itself (0 with none).
  void Save(QDataStream& stream, vkiKayitKimlikleri& ids) const override;
  /// Reads the record after its tag, id and line; the parts are read as
  /// facades. False, with no parts, on a damaged record.
  bool Load(QDataStream& stream) override;

protected:
  vkiZelvorEgimliCephe();
  /// The half ellipse over the line, the building inside it when outward.
  AnkrajDuvari OwnWall() const override;

private:
  friend class vkiCepheAnalizIsi;
  /// Fills the facade's list (Elemanlar) anew from the parts and its own
  /// elements: the list ToLocal and the element edits work on.
  void RefreshElementList();
  /// Lays the parts along the arc into the list, each a plain facade of
  /// the holder and drawn by the mapper given; the number made.
  int MakeParts(QVector<vkiZelvorCephe*>& parcalar, vkiCepheSahibi* sahip, vkfSpeedyPolyDataMapper* mapper);
  /// One part over the chord S-T, appended to the list before it is laid
  /// (whoever holds the list deletes it, also when the laying throws).
  void MakePart(QVector<vkiZelvorCephe*>& parcalar, const PlanNoktasi& s, const PlanNoktasi& t,
    vkiCepheSahibi* sahip, vkfSpeedyPolyDataMapper* mapper);
  bool IsInside(double x, double y) const;

  double Yukselti = 0.0;
  double ModulAraligi = 0.0;
  bool Disari = false;
  bool SonuclarDegisti = false;
  QVector<vkiZelvorCephe*> Parcalar;
  QVector<vkiElemanTaban*> KendiElemanlari; // added to the sloped facade itself; owned
};

#endif
