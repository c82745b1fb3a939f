// What a new entry of the undo history may name: each element once, and
// never an element the redo side destroys as the entry ends it. Under the
// sanitizer build either fault shows as a double free or a use after free;
// the checks on the entries fail in every build.
#include "GecmisSahnesi.h"

namespace
{
using ProcessNames = GecmisSahnesi;

TEST_F(ProcessNames, AnEntryNamesEachElementOnce)
{
  IzlenenKutu* e = this->Yeni(0, 0, 0, 100, 0, 0);
  e->DetachFromUcElemanlari();
  this->Mapper->RemoveInput(e->GetSolid());
  this->Mapper->FlushPendingRemoves();
  this->History->ProcessAddList(ProcessKind::RemoveItems, { e, e });
  ASSERT_EQ(this->History->GetNumberOfEntries(), 1);
  EXPECT_EQ(this->History->GetEntry(0)->Elements, QVector<vkiElemanTaban*>{ e });

  this->History->PreviousSlot();
  EXPECT_EQ(this->Cephe.Elements.count(e), 1) << "put back once";
  this->History->NextSlot();
  EXPECT_TRUE(this->OutOfScene(e));
} // the history owns the deleted element and destroys it once

// Two members added, the second undone, then both named by a deletion (a
// selection that kept the undone member): the deletion ends the redo side,
// which destroys the undone member.
TEST_F(ProcessNames, ANewEntryForgetsWhatTheRedoSideDestroys)
{
  IzlenenKutu* a = this->Ekle(0);
  IzlenenKutu* b = this->Ekle(200);
  this->History->PreviousSlot();
  ASSERT_TRUE(this->OutOfScene(b));

  a->DetachFromUcElemanlari();
  this->Mapper->RemoveInput(a->GetSolid());
  this->Mapper->FlushPendingRemoves();
  this->History->ProcessAddList(ProcessKind::RemoveItems, { a, b });
  EXPECT_EQ(CanliElemanlar().count(b), 0u) << "the undone member went with the redo side";
  ASSERT_EQ(this->History->GetNumberOfEntries(), 2);
  EXPECT_EQ(this->History->GetEntry(1)->Elements, QVector<vkiElemanTaban*>{ a });
  EXPECT_FALSE(this->History->CanRedo());

  this->History->PreviousSlot();
  EXPECT_TRUE(this->InScene(a));
  this->History->NextSlot();
  EXPECT_TRUE(this->OutOfScene(a));
}

// An edit of an element that is out of the scene records nothing and keeps
// the redo side.
TEST_F(ProcessNames, AnEntryNamingOnlyWhatTheRedoSideOwnsIsNotRecorded)
{
  IzlenenKutu* a = this->Ekle(0);
  this->History->PreviousSlot();
  this->History->ProcessAddWithValue(ProcessKind::SwapRecord, a, 1);
  EXPECT_EQ(this->History->GetNumberOfEntries(), 1);
  EXPECT_TRUE(this->History->CanRedo());
  this->History->NextSlot();
  EXPECT_TRUE(this->InScene(a));
}
}
