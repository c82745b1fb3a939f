// The undo history's bookkeeping: the ten-entry limit, who destroys the
// elements of dropped entries, the signals, the lock and what the facade
// sees after undo and redo.
#include "GecmisSahnesi.h"

#include "Zelvor/Cephe/vkiZelvorCepheler.h"

#include <QMetaMethod>
#include <QSignalSpy>
#include <QStringList>

#include <map>
#include <memory>
#include <sstream>

namespace
{
// Runs edits given as steps: "a" adds element n (n counts the additions),
// "dN" deletes element N, "u" undoes, "r" redoes, "c" clears, "x" replaces
// the history by a new one (destroying the old), "l"/"o" lock and unlock.
class AdimSahnesi : public GecmisSahnesi
{
protected:
  // Steps are split on whitespace and only their first letter is read, so a step with an unknown
  // letter does nothing. Each step acts on whatever History holds at that moment, including a
  // history replaced by an earlier "x".
  void Run(const char* text)
  {
    std::istringstream steps(text);
    for (std::string step; steps >> step;)
    {
      switch (step[0])
      {
        case 'a':
        {
          // The key is the map's size before the insertion, so keys run 0, 1, 2 in the order of
          // the additions. For example, the third "a" stores key 2 and passes 400 to Ekle.
          const int n = static_cast<int>(this->Elements.size());
          this->Elements[n] = this->Ekle(200.0 * n);
          break;
        }
        case 'd':
          // Elements.at throws std::out_of_range for an index never added. The deleted element
          // stays in the map, so the test can later check whether it was destroyed.
          this->Sil(this->Elements.at(std::stoi(step.substr(1))));
          break;
        case 'u':
          this->History->PreviousSlot();
          break;
        case 'r':
          this->History->NextSlot();
          break;
        case 'c':
          this->History->ClearAllHistory();
          break;
        case 'x':
          // The new handler is built first, and the assignment then destroys the previous one. Its
          // entries and whatever they own go with it.
          this->History = std::make_unique<vkfProcessHandler>();
          break;
        case 'l':
          this->History->SetLocked(true);
          break;
        case 'o':
          this->History->SetLocked(false);
          break;
      }
    }
  }
  // Pointers stay here after their element is destroyed. Tests only compare them against
  // CanliElemanlar and never dereference a dead one.
  std::map<int, IzlenenKutu*> Elements;
};

// --- Who destroys the elements of dropped entries --------------------------

struct OwnershipCase
{
  const char* name;
  const char* steps;
  // The number of entries the history should hold after the steps.
  int entries;
  // The expected current index, where -1 means nothing is left to undo.
  int currentIndex;
  // Keys in Elements whose element must no longer exist.
  std::set<int> destroyed;
  // Keys of surviving elements that must be in the scene. A survivor not listed here must be out
  // of the scene.
  std::set<int> inScene;
};

// Readable test names in CTest and in failure messages.
void PrintTo(const OwnershipCase& c, std::ostream* os)
{
  *os << c.name;
}

class HistoryOwnership
  : public AdimSahnesi
  , public ::testing::WithParamInterface<OwnershipCase>
{
};

// Each element the steps added is checked both for being alive and, if it is alive, for being in
// or out of the scene.
TEST_P(HistoryOwnership, DestroysExactlyTheElementsOutOfTheSceneWhoseEntryGoes)
{
  const OwnershipCase& c = GetParam();
  this->Run(c.steps);
  EXPECT_EQ(this->History->GetNumberOfEntries(), c.entries);
  EXPECT_EQ(this->History->GetCurrentIndex(), c.currentIndex);
  for (const auto& [i, e] : this->Elements)
  {
    // Liveness is decided first because a destroyed pointer must not reach InScene.
    const bool alive = CanliElemanlar().count(e) != 0;
    EXPECT_EQ(alive, c.destroyed.count(i) == 0) << "element " << i;
    if (alive)
    {
      EXPECT_EQ(this->InScene(e), c.inScene.count(i) != 0) << "element " << i;
    }
  }
}

// For example, "a u a" undoes the first addition and then records a new one. The undone entry is
// dropped, so one entry remains at index 0 and element 0 is destroyed. With eleven additions the
// first entry falls out, but element 0 stays alive and in the scene.
INSTANTIATE_TEST_SUITE_P(UndoHistory, HistoryOwnership,
  ::testing::Values(
    OwnershipCase{ "ElevenAdditionsKeepTen", "a a a a a a a a a a a", 10, 9, {},
      { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10 } },
    OwnershipCase{ "TheDroppedAdditionCanNoLongerBeUndone",
      "a a a a a a a a a a a u u u u u u u u u u u", 10, -1, {}, { 0 } },
    OwnershipCase{ "UndoneDeletionDroppedByANewEditKeepsItsElement", "a d0 u a", 2, 1, {},
      { 0, 1 } },
    OwnershipCase{ "DeletionFallingOutOfTheHistoryDestroysItsElement",
      "a d0 a a a a a a a a a a", 10, 9, { 0 }, { 1, 2, 3, 4, 5, 6, 7, 8, 9, 10 } },
    OwnershipCase{ "UndoneAdditionDroppedByANewEditDestroysItsElement", "a u a", 1, 0, { 0 },
      { 1 } },
    OwnershipCase{ "ClearingDestroysUndoneAdditionsButNotUndoneDeletions", "a a d1 u u c", 0,
      -1, { 1 }, { 0 } },
    OwnershipCase{ "ClearingDestroysDeletedElements", "a d0 u r c", 0, -1, { 0 }, {} },
    OwnershipCase{ "DestroyingTheHistoryDestroysWhatItOwns", "a d0 a u x", 0, -1, { 0, 1 },
      {} },
    OwnershipCase{ "UndoAndRedoMoveElementsInAndOut", "a a d0 u u r", 3, 1, {}, { 0, 1 } }),
  [](const auto& info) { return std::string(info.param.name); });

// --- Signals ----------------------------------------------------------------

// Records every signal of the history, in order: "C" Changed, "N1"/"N0"
// NextButtonSignal(true/false), "P1"/"P0" PreviousButtonSignal. The
// connections end with the log.
struct SignalLog
{
  QStringList log;
  // context is the receiver of every connection. Being declared after log, it is destroyed first,
  // and Qt drops the connections before log goes away.
  QObject context;
  explicit SignalLog(vkfProcessHandler& h)
  {
    QObject::connect(&h, &vkfProcessHandler::Changed, &context, [this] { log << "C"; });
    QObject::connect(&h, &vkfProcessHandler::NextButtonSignal, &context,
      [this](bool b) { log << (b ? "N1" : "N0"); });
    QObject::connect(&h, &vkfProcessHandler::PreviousButtonSignal, &context,
      [this](bool b) { log << (b ? "P1" : "P0"); });
  }
};

// Steps as above, after a set-up whose signals are not logged.
struct SignalCase
{
  const char* name;
  const char* setup;
  const char* steps;
  // The signals of the steps, space-joined in emission order.
  const char* expected;
};

// Readable test names in CTest and in failure messages.
void PrintTo(const SignalCase& c, std::ostream* os)
{
  *os << c.name;
}

class HistorySignals
  : public AdimSahnesi
  , public ::testing::WithParamInterface<SignalCase>
{
};

TEST_P(HistorySignals, AnnounceWhatCanBeUndoneAndRedone)
{
  const SignalCase& c = GetParam();
  this->Run(c.setup);
  // The log is attached only after the set-up, so the set-up's own signals are not recorded.
  SignalLog log(*this->History);
  this->Run(c.steps);
  EXPECT_EQ(log.log.join(' ').toStdString(), c.expected);
}

// For example, in "UndoTheOnlyEdit" the undo emits Changed, then NextButtonSignal(true) because a
// redo is now possible, then PreviousButtonSignal(false) because nothing is left to undo. A second
// edit ("SecondEdit") emits Changed alone, since undo was already possible.
INSTANTIATE_TEST_SUITE_P(UndoHistory, HistorySignals,
  ::testing::Values(SignalCase{ "FirstEdit", "", "a", "C P1" },
    SignalCase{ "SecondEdit", "a", "a", "C" },
    SignalCase{ "UndoTheOnlyEdit", "a", "u", "C N1 P0" },
    SignalCase{ "RedoIt", "a u", "r", "C N0 P1" },
    SignalCase{ "UndoOneOfTwo", "a a", "u", "C N1" },
    SignalCase{ "RedoOneOfTwo", "a a u u", "r", "C P1" },
    SignalCase{ "NewEditDropsTheRedoSide", "a a u", "a", "C N0" },
    SignalCase{ "NewEditAfterUndoingAll", "a u", "a", "C N0 P1" },
    // Changed comes first on every step, also when the step does nothing.
    SignalCase{ "NothingToUndoOnlyMarksTheChange", "", "u r", "C C" },
    SignalCase{ "NothingToRedo", "a", "r", "C" },
    SignalCase{ "LockedUndoAndRedoOnlyMarkTheChange", "a a u l", "u r", "C C" },
    SignalCase{ "UnlockedAgain", "a a u l o", "u r", "C P0 C P1" },
    SignalCase{ "ClearEmpty", "", "c", "N0 P0" },
    SignalCase{ "ClearWithRedoEntries", "a a u", "c", "N0 N0 P0" },
    SignalCase{ "ClearWithoutRedoEntries", "a a", "c", "N0 P0" },
    SignalCase{ "TenthAndEleventhEdits", "a a a a a a a a a", "a a", "C C" }),
  [](const auto& info) { return std::string(info.param.name); });

TEST_F(GecmisSahnesi, ChangedReachesAConnectedSlotOnEveryStep)
{
  QSignalSpy changed(this->History.get(), &vkfProcessHandler::Changed);
  QSignalSpy previous(this->History.get(), &vkfProcessHandler::PreviousButtonSignal);
  this->Ekle();
  this->History->PreviousSlot();
  this->History->PreviousSlot(); // nothing left to undo: still announced
  this->History->NextSlot();
  // The addition, both undos and the redo each emit Changed, giving 4.
  EXPECT_EQ(changed.count(), 4);
  // Only three PreviousButtonSignal emissions are expected: true after the addition, false after
  // the first undo, and true after the redo. The second undo changes nothing and emits none.
  ASSERT_EQ(previous.count(), 3);
  EXPECT_EQ(previous.at(0).at(0).toBool(), true);
  EXPECT_EQ(previous.at(1).at(0).toBool(), false);
  EXPECT_EQ(previous.at(2).at(0).toBool(), true);
}

TEST_F(GecmisSahnesi, LockKeepsModelAndHistoryAsTheyAre)
{
  IzlenenKutu* e = this->Ekle();
  this->History->SetLocked(true);
  // The facade's change count is taken after locking, so only the locked undo could raise it.
  const int changes = this->Cephe.Changes;
  this->History->PreviousSlot();
  EXPECT_TRUE(this->InScene(e));
  // The index stays at 0 because the locked undo did not move it.
  EXPECT_EQ(this->History->GetCurrentIndex(), 0);
  EXPECT_EQ(this->Cephe.Changes, changes) << "a locked undo marked the facade";
  this->History->SetLocked(false);
  this->History->PreviousSlot();
  EXPECT_TRUE(this->OutOfScene(e));
}

// --- What the facade sees -----------------------------------------------------

TEST_F(GecmisSahnesi, UndoAndRedoOfAnAdditionTakeTheElementOffItsFacadeAndBack)
{
  IzlenenKutu* post = this->Ekle();
  // ledger starts at post, and the test checks that this link goes away on undo and comes back on
  // redo.
  IzlenenKutu* ledger = this->Yeni(0, 0, 100, 100, 0, 100, post, nullptr);
  this->History->ProcessAddItem(ProcessKind::AddItems, ledger);

  int changes = this->Cephe.Changes;
  this->History->PreviousSlot();
  EXPECT_TRUE(this->OutOfScene(ledger));
  EXPECT_EQ(this->Cephe.Elements, QVector<vkiElemanTaban*>{ post });
  EXPECT_GT(this->Cephe.Changes, changes) << "the facade was not marked changed";
  // Undoing the addition also removes ledger from post's list of linked elements.
  EXPECT_TRUE(post->GetBagliElemanlar().empty());

  changes = this->Cephe.Changes;
  this->History->NextSlot();
  EXPECT_TRUE(this->InScene(ledger));
  EXPECT_EQ(this->Cephe.Elements, (QVector<vkiElemanTaban*>{ post, ledger }));
  EXPECT_GT(this->Cephe.Changes, changes);
  // Redo restores the link in both directions: post lists ledger, and ledger starts at post.
  EXPECT_EQ(post->GetBagliElemanlar(), std::vector<vkiElemanTaban*>{ ledger });
  EXPECT_EQ(ledger->GetBaslangicUcElemani(), post);
}

// What a command that failed recorded is undone and dropped: no redo
// brings its edit back, and what it added goes with its entries. A command
// that recorded nothing leaves the redo side the user had.
TEST_F(GecmisSahnesi, WhatAFailedCommandRecordedIsUndoneAndDropped)
{
  IzlenenKutu* a = this->Ekle(0);
  IzlenenKutu* b = this->Ekle(100);
  this->History->PreviousSlot();
  // Nothing was recorded since the mark, so nothing is undone or dropped and b's undone entry
  // stays redoable.
  this->History->UndoRecordedAfter(this->History->GetLastRecorded());
  EXPECT_TRUE(this->History->CanRedo()) << "nothing recorded: the redo side stays";
  EXPECT_TRUE(this->OutOfScene(b));

  // This mark lies before c and d, so both of their additions count as recorded after it.
  const long long once = this->History->GetLastRecorded();
  const IzlenenKutu* c = this->Ekle(200);
  const IzlenenKutu* d = this->Ekle(300);
  // Both entries are undone and then dropped, destroying c and d. b's entry was already dropped as
  // the redo side when c was recorded, so only a's entry remains.
  this->History->UndoRecordedAfter(once);
  EXPECT_EQ(this->Cephe.Elements, QVector<vkiElemanTaban*>{ a });
  EXPECT_EQ(this->History->GetNumberOfEntries(), 1);
  EXPECT_EQ(this->History->GetCurrentIndex(), 0);
  EXPECT_FALSE(this->History->CanRedo()) << "no redo brings the failed edit back";
  // c and d are only looked up in CanliElemanlar and never dereferenced.
  EXPECT_EQ(CanliElemanlar().count(c) + CanliElemanlar().count(d), 0u) << "what it added went with its entries";
}

TEST_F(GecmisSahnesi, UndoAndRedoOfADeletionRestoreEveryLink)
{
  IzlenenKutu* a = this->Ekle(0);
  IzlenenKutu* b = this->Ekle(100);
  IzlenenKutu* ledger = this->Yeni(0, 0, 100, 100, 0, 100, a, b);
  IzlenenKutu* brace = this->Yeni(0, 0, 100, 50, 0, 200, ledger, nullptr);
  // brace rests on ledger, so the deletion also clears brace's start link.
  this->Sil(ledger);
  EXPECT_EQ(brace->GetBaslangicUcElemani(), nullptr);

  int changes = this->Cephe.Changes;
  this->History->PreviousSlot();
  EXPECT_TRUE(this->InScene(ledger));
  EXPECT_GT(this->Cephe.Changes, changes);
  EXPECT_EQ(ledger->GetBaslangicUcElemani(), a);
  EXPECT_EQ(ledger->GetBitisUcElemani(), b);
  // Undoing the deletion restores both of ledger's ends, brace's link to ledger and a's list.
  EXPECT_EQ(brace->GetBaslangicUcElemani(), ledger);
  EXPECT_EQ(a->GetBagliElemanlar(), std::vector<vkiElemanTaban*>{ ledger });

  changes = this->Cephe.Changes;
  this->History->NextSlot();
  EXPECT_TRUE(this->OutOfScene(ledger));
  EXPECT_GT(this->Cephe.Changes, changes);
  EXPECT_FALSE(this->Cephe.Elements.contains(ledger));
  EXPECT_TRUE(a->GetBagliElemanlar().empty());
}

// A history is emptied by the collection it listens to, and by no other:
// there is no program-wide list of histories.
TEST_F(GecmisSahnesi, OnlyTheCollectionItListensToEmptiesAHistory)
{
  std::unique_ptr<vkiZelvorCepheler> cepheler(vkiZelvorCepheler::New());
  // Only History listens to the collection's watcher list. other shares the mapper but listens to
  // nothing.
  this->History->Dinle(&cepheler->GetIzleyiciler());
  vkfProcessHandler other;
  other.SetSpeedyMapper(this->Mapper);
  IzlenenKutu* e = this->Ekle();
  other.ProcessAddItem(ProcessKind::AddItems, this->Yeni(500, 0, 0, 600, 0, 0));
  this->Sil(e);
  // The spy starts after the deletion, so it counts only what clearing the collection emits.
  QSignalSpy undo(this->History.get(), &vkfProcessHandler::PreviousButtonSignal);
  cepheler->Clear();
  EXPECT_EQ(this->History->GetNumberOfEntries(), 0);
  EXPECT_EQ(undo.count(), 1);
  EXPECT_EQ(undo.value(0).value(0).toBool(), false) << "undo is no longer possible";
  EXPECT_EQ(other.GetNumberOfEntries(), 1) << "a history of no collection";
  // The element deleted by Sil is owned by History's entry, so emptying the history destroys it.
  EXPECT_EQ(CanliElemanlar().count(e), 0u) << "the deleted element outlived its entry";
}

TEST_F(GecmisSahnesi, RecordsThatNameNoElementAreNotKept)
{
  QSignalSpy changed(this->History.get(), &vkfProcessHandler::Changed);
  // A null element, an empty list and an element that is not joined each give a record that is not
  // kept.
  this->History->ProcessAddItem(ProcessKind::AddItems, nullptr);
  this->History->ProcessAddList(ProcessKind::RemoveItems, {});
  IzlenenKutu* free = this->Yeni(0, 0, 0, 0, 0, 100);
  this->History->ProcessAddItem(ProcessKind::ChangeGeometry, free); // not joined
  EXPECT_EQ(this->History->GetNumberOfEntries(), 0);
  EXPECT_EQ(changed.count(), 3) << "every recording is announced, kept or not";
}

TEST(UndoHistoryInterface, SignalsAndSlotsAreReachableByName)
{
  const QMetaObject& mo = vkfProcessHandler::staticMetaObject;
  const char* expected[] = { "Changed()", "Information(QString)", "NextButtonSignal(bool)",
    "PreviousButtonSignal(bool)", "ProcessAdd(void**)", "NextSlot()", "PreviousSlot()",
    "ClearAllHistory(bool)", "ClearAllHistory()", "SetLocked(bool)" };
  // methodOffset skips the methods inherited from QObject, leaving exactly the ten declared here,
  // in order: the signals first, then the slots.
  ASSERT_EQ(mo.methodCount() - mo.methodOffset(), 10);
  for (int i = 0; i < 10; ++i)
  {
    EXPECT_EQ(mo.method(mo.methodOffset() + i).methodSignature().toStdString(), expected[i]);
  }
}
}
