/**
 * @class   vkfProcessHandler
 * @brief   Undo and redo history of the edits made to the scaffold in the
 *          main 3D view: elements added or deleted, a section or a joint
 *          type changed, a column joined to a ledger or separated from it.
 *
 * The main view records each edit right after it made it (a separation:
 * right before); the main window owns the history, connects its signals and
 * calls PreviousSlot (undo) and NextSlot (redo). At most HistoryLimit (10)
 * entries are kept; older edits are dropped.
 *
 * Undoing and redoing act on the elements directly. An element taken out of
 * the scene leaves its facade and its end elements (DetachFromUcElemanlari)
 * and its solid leaves the mapper; putting it back reverses both, so the
 * facade's element list and its changed mark follow every undo and redo.
 *
 * Ownership: the elements of a RemoveItems entry at or before the current
 * position, and of an AddItems entry after it, are out of the scene and
 * belong to the history; dropping such an entry destroys them. All other
 * elements belong to the scene (their facade).
 *
 * Every entry is a referrer of the elements it names (and of a column's
 * ledger): an element destroyed elsewhere (a deletion) leaves the entries
 * that name it, and an entry left without its elements, or a column entry
 * without its ledger, is dropped. The history listens to the facade
 * collection its document gives it and clears itself whenever the
 * facades are replaced or a facade's scaffold is cleared or laid anew,
 * while their elements are still whole: the elements its entries hold out
 * of the scene would otherwise return to a facade that is gone, or to a
 * scaffold that is not theirs.
 *
 * Changed is emitted at the start of every ProcessAdd, undo and redo, also
 * while locked and when there is nothing to do: the owner marks the
 * project as changed on it.
 *
 * GUI thread only.
 */
#ifndef vkfProcessHandler_h
#define vkfProcessHandler_h

#include "Eleman/vkiElemanTaban.h"
#include "Zelvor/Cephe/vkiCepheIzleyicisi.h"
#include "Zelvor/Islem/ProcessRecord.h"

#include <QObject>
#include <QString>
#include <QVector>

class vkfSpeedyPolyDataMapper;

class vkfProcessHandler
  : public QObject
  , private vkiElemanIzleyicisi
  , public vkiCepheIzleyicisi
{
  Q_OBJECT

public:
  explicit vkfProcessHandler(QObject* parent = nullptr);
  /// Clears the history (dropping what it owns) as ClearAllHistory does.
  ~vkfProcessHandler() override;

  /// The mapper that draws the element solids; not owned, may be null.
  void SetSpeedyMapper(vkfSpeedyPolyDataMapper* mapper) { this->SpeedyMapper = mapper; }
  vkfSpeedyPolyDataMapper* GetSpeedyMapper() const { return this->SpeedyMapper; }

  /// Position of the last applied entry; -1 when none is applied.
  int GetCurrentIndex() const { return this->CurrentIndex; }
  int GetHistoryLimit() const { return this->HistoryLimit; }
  int GetNumberOfEntries() const { return this->History.size(); }
  /// The entry at position k (0 = oldest), or null.
  const ProcessRecord* GetEntry(int k) const;
  bool GetLocked() const { return this->Locked; }
  bool CanUndo() const { return this->CurrentIndex >= 0; }
  bool CanRedo() const { return this->CurrentIndex < this->History.size() - 1; }

  /// The facades it listens to were replaced or a scaffold goes: the
  /// history is cleared (ClearAllHistory).
  void CepheDegisiyor(const CepheDegisimi& degisim) override;

  /// Whether an entry holds the section: an element it names has it (one
  /// out of the scene, which no facade counts, included), or an exchange
  /// would give it back to its element.
  bool HoldsSection(const vkiKesit* kesit) const;
  /// The most drawing work (CizimIsi.h) the next undo (or redo) may add to
  /// the scene: the elements it puts back, the solids of those it leaves
  /// on their support cones by taking elements away (RemovalWork), the
  /// solid of the element whose section it exchanges, or of the column it
  /// joins or separates; 0 for the other steps and when there is none.
  double StepWork(bool undo) const;
  /// The order of the last entry recorded (0 before the first); it only
  /// grows, whatever is dropped.
  long long GetLastRecorded() const { return this->SonSira; }
  /// Undoes the applied entries recorded after the given order, newest
  /// first, as PreviousSlot does, and drops them (the elements an added
  /// entry held go with it): what a command that failed recorded, which no
  /// redo may bring back. With nothing recorded the history stays as it is.
  void UndoRecordedAfter(long long sira);

signals:
  /// An edit was recorded, undone or redone: the project has changed.
  void Changed();
  /// Messages to the owner; nothing here emits it.
  void Information(QString);
  /// Redo became possible (true) or impossible (false).
  void NextButtonSignal(bool);
  /// Undo became possible (true) or impossible (false).
  void PreviousButtonSignal(bool);

protected:
  /// Puts the elements of entry k back: each rejoins its facade and its
  /// end elements, and its solid is added to the mapper.
  virtual void AddItemsToScene(int k);
  /// Takes the elements of entry k out: each leaves its facade and its end
  /// elements, and its solid leaves the mapper.
  virtual void RemoveItemsFromScene(int k);
  /// Exchanges the element's section with the one entry k holds; the
  /// element takes the library entry's material and colour, and a change
  /// to or from a deck section turns it about Y as the section command did.
  virtual void SwapSection(int k);
  /// Exchanges the element's joint type with the one entry k holds.
  virtual void SwapRecord(int k);
  /// Toggles the column of entry k between joined and separated.
  virtual void RestoreGeometry(int k);
  /// Drops entry k, destroying its elements when they belong to the history
  /// (redoSide: the entry lies after the current position).
  virtual void DeleteProcess(int k, bool redoSide);

public slots:
  /// Adds an entry; Process points to a heap ProcessRecord, which the
  /// history owns from now on. The entry names each element once, and
  /// never one that only the redo side holds (it goes with the redo side).
  /// A record left naming no element (or a column that is not joined) is
  /// dropped without recording anything.
  virtual void ProcessAdd(void** Process);

public:
  /// Records a joint-type change; value is the joint type before it.
  virtual void ProcessAddWithValue(ProcessKind kind, vkiElemanTaban* element, int value);
  /// Records a section change; section is the one before it (the history
  /// takes a reference).
  virtual void ProcessAddWithObject(ProcessKind kind, vkiElemanTaban* element, vkiKesit* section);
  /// Records an edit of one element.
  virtual void ProcessAddItem(ProcessKind kind, vkiElemanTaban* element);
  /// Records an edit of several elements.
  virtual void ProcessAddList(ProcessKind kind, const QVector<vkiElemanTaban*>& elements);

public slots:
  /// Redo: nothing while locked or with nothing to redo.
  virtual void NextSlot();
  /// Undo: nothing while locked or with nothing to undo.
  virtual void PreviousSlot();
  /// Drops every entry (the redo side first) and announces that neither
  /// undo nor redo is possible. Careful is kept for its callers: every form
  /// destroys exactly the elements the history owns.
  virtual void ClearAllHistory(bool Careful = true);
  /// While locked, undo and redo change nothing.
  virtual void SetLocked(bool R) { this->Locked = R; }

public:
  bool IsLocked() const { return this->Locked; }

private:
  /// An element named by entries is destroyed elsewhere.
  void ElemanSiliniyor(vkiElemanTaban* eleman) override;
  /// The entry registers as referrer of its elements and ledger, or leaves.
  void Watch(ProcessRecord& record, bool watch);
  void Apply(int k, bool undo);
  /// Drops the names of the elements the redo side owns from a new entry.
  void ForgetRedoOwned(ProcessRecord& record) const;
  /// Drops every entry after the current position.
  void DropRedoSide();
  /// Each element of entry k joins or leaves the scene, in list order.
  void MoveItems(int k, bool intoScene);
  void Append(ProcessRecord* record);

  int CurrentIndex = -1;
  long long SonSira = 0;
  int HistoryLimit = 10;
  bool Locked = false;
  vkfSpeedyPolyDataMapper* SpeedyMapper = nullptr;
  QVector<ProcessRecord*> History;
};

#endif
