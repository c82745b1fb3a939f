// The undo history's exchanges: a section change (with the turn a deck
// section needs), a joint-type change, and a column joined to a ledger or
// separated from it.
#include "GecmisSahnesi.h"

#include "Proje/KesitKaydi.h"
#include "Zelvor/Cephe/vkiZelvorCephe.h"
#include "Zelvor/Elemanlar/vkiElemanZelvorBoru.h"
#include "Proje/vkiGenelNesneler.h"

#include <map>

namespace
{
// --- Section changes ------------------------------------------------------------

enum class Profil
{
  // Both round profiles get type 0 with parameters 4.8 and 0.3. They are kept as separate records,
  // so a swap between them changes the section without crossing type 8.
  Tube,
  OtherTube,
  Deck
};

struct SectionCase
{
  const char* name;
  // The profile the member starts with. to is the one ChangeSection gives it.
  Profil from;
  Profil to;
  double turnAfterChange; // accumulated turn about Y once drawn
  double turnAfterUndo;
  double turnAfterRedo;
};

// Readable test names in CTest and in failure messages.
void PrintTo(const SectionCase& c, std::ostream* os)
{
  *os << c.name;
}

class SectionSwap
  : public GecmisSahnesi
  , public ::testing::WithParamInterface<SectionCase>
{
protected:
  // ResetGenelNesneler is called before the base setup and again after the base teardown, so each
  // test starts and ends from a reset state. The three section records are then added.
  void SetUp() override
  {
    ResetGenelNesneler();
    this->GecmisSahnesi::SetUp();
    this->Add(Profil::Tube, 0, QColor(0, 255, 0));
    this->Add(Profil::OtherTube, 0, QColor(10, 20, 30));
    this->Add(Profil::Deck, 8, QColor(0, 0, 255));
  }
  void TearDown() override
  {
    this->GecmisSahnesi::TearDown();
    ResetGenelNesneler();
  }

  // Type 8 gets parameters 5 and 30; any other type gets 4.8 and 0.3. The local references from
  // New are released once AddSectionRecord has been given k and m. Records maps each profile to
  // the returned record.
  void Add(Profil p, int type, const QColor& renk)
  {
    vkiKesit* k = vkiKesit::New();
    k->SetKesitCinsi(type);
    k->SetParametre0(type == 8 ? 5 : 4.8);
    k->SetParametre1(type == 8 ? 30 : 0.3);
    vkiMalzeme* m = vkiMalzeme::New();
    this->Records[p] = AddSectionRecord(k, m, renk);
    k->UnRegister();
    m->UnRegister();
  }

  // The main view's profile command: turn, section, material, then record.
  void ChangeSection(vkiElemanTaban* e, KesitKaydi* to)
  {
    // The old section is read before SetKesit replaces it, because the history entry needs it to
    // swap back on undo.
    vkiKesit* old = e->GetKesit();
    const bool toDeck = to->GetKesit()->GetKesitCinsi() == 8;
    const bool fromDeck = old->GetKesitCinsi() == 8;
    // Only a change across type 8 turns the member: -90 about Y into a deck, +90 out of one, and
    // no turn between two non-deck sections.
    if (toDeck && !fromDeck)
    {
      e->SetRotationY(-90.0);
    }
    else if (!toDeck && fromDeck)
    {
      e->SetRotationY(90.0);
    }
    e->SetKesit(to->GetKesit());
    e->SetMalzeme(to->GetMalzeme());
    // This is recorded after the element already has the new section and material, with the old
    // section as the object to exchange.
    this->History->ProcessAddWithObject(ProcessKind::SwapSection, e, old);
  }

  void ExpectDrawnWith(vkiElemanTaban* e, KesitKaydi* r, double turn, const char* when)
  {
    // Update(true) draws first, so turn and colour are read from the up-to-date element.
    e->Update(true);
    EXPECT_EQ(e->GetKesit(), r->GetKesit()) << when;
    EXPECT_EQ(e->GetMalzeme(), r->GetMalzeme()) << when;
    // Each record colour component on 0 to 255 is compared scaled to 0..1, so 255 must read 1.0
    // and 0 must read 0.0.
    EXPECT_DOUBLE_EQ(e->GetColor()[0], r->Renk.red() / 255.0) << when;
    EXPECT_DOUBLE_EQ(e->GetColor()[1], r->Renk.green() / 255.0) << when;
    EXPECT_DOUBLE_EQ(e->GetColor()[2], r->Renk.blue() / 255.0) << when;
    EXPECT_DOUBLE_EQ(e->GetTotalRotationY(), turn) << when;
  }

  std::map<Profil, KesitKaydi*> Records;
};

TEST_P(SectionSwap, UndoAndRedoRestoreSectionMaterialColourAndTurn)
{
  const SectionCase& c = GetParam();
  KesitKaydi* from = this->Records[c.from];
  KesitKaydi* to = this->Records[c.to];
  IzlenenKutu* e = this->Yeni(0, 0, 100, 200, 0, 100);
  e->SetKesit(from->GetKesit());
  e->SetMalzeme(from->GetMalzeme());
  e->SetColor(from->Renk.red() / 255.0, from->Renk.green() / 255.0, from->Renk.blue() / 255.0);
  // A starting deck member is given the -90 turn that ChangeSection gives a member entering a
  // deck.
  if (c.from == Profil::Deck)
  {
    e->SetRotationY(-90.0); // a deck member lies turned
  }
  e->Update(true);

  this->ChangeSection(e, to);
  // ChangeSection does not set the colour, so it is set here. Undo and redo must then restore it
  // along with section, material and turn.
  e->SetColor(to->Renk.red() / 255.0, to->Renk.green() / 255.0, to->Renk.blue() / 255.0);
  this->ExpectDrawnWith(e, to, c.turnAfterChange, "after the change");
  // held counts the references to the section now out of use, which the history keeps for undo.
  // After undo and after redo, the section out of use must have that same count.
  const int held = from->GetKesit()->GetReferenceCount();

  // Changes is sampled so undo must mark the facade changed at least once.
  const int changes = this->Cephe.Changes;
  this->History->PreviousSlot();
  this->ExpectDrawnWith(e, from, c.turnAfterUndo, "after undo");
  EXPECT_GT(this->Cephe.Changes, changes) << "the facade was not marked changed";
  EXPECT_EQ(to->GetKesit()->GetReferenceCount(), held)
    << "the history holds one reference to the section not in use";

  this->History->NextSlot();
  this->ExpectDrawnWith(e, to, c.turnAfterRedo, "after redo");
  EXPECT_EQ(from->GetKesit()->GetReferenceCount(), held);
}

// In each case the turn after redo equals the turn after the change. The tube-to-tube case stays
// at 0 throughout.
INSTANTIATE_TEST_SUITE_P(UndoHistory, SectionSwap,
  ::testing::Values(SectionCase{ "DeckToTubeAndBackIsADeckAgain", Profil::Deck, Profil::Tube,
                      90.0, -90.0, 90.0 },
    SectionCase{ "TubeToDeck", Profil::Tube, Profil::Deck, -90.0, 90.0, -90.0 },
    SectionCase{ "TubeToTubeDoesNotTurn", Profil::Tube, Profil::OtherTube, 0.0, 0.0, 0.0 }),
  [](const auto& info) { return std::string(info.param.name); });

TEST_F(GecmisSahnesi, JointTypeChangeIsExchangedByUndoAndRedo)
{
  IzlenenKutu* e = this->Ekle();
  // Setting the joint type twice leaves 3. The entry records 1 as the value to exchange, so undo
  // shows 1 and each later redo or undo swaps 3 and 1.
  e->SetBirlesimSekli(1);
  e->SetBirlesimSekli(3);
  this->History->ProcessAddWithValue(ProcessKind::SwapRecord, e, 1);
  const int changes = this->Cephe.Changes;
  this->History->PreviousSlot();
  // This is an ASSERT because the pointer is dereferenced next. A null pointer means the element
  // has no joint type.
  ASSERT_NE(e->GetBirlesimSekli(), nullptr);
  EXPECT_EQ(*e->GetBirlesimSekli(), 1);
  EXPECT_GT(this->Cephe.Changes, changes);
  this->History->NextSlot();
  EXPECT_EQ(*e->GetBirlesimSekli(), 3);
  this->History->PreviousSlot();
  EXPECT_EQ(*e->GetBirlesimSekli(), 1);
}

// --- Column joined to a ledger and separated from it ----------------------------

/// A member that reports itself as a connection flange.
class SahteFlans : public IzlenenKutu
{
public:
  // Only the reported class name differs from a box member, so this member is told apart from the
  // others by its name alone.
  const char* GetClassName() const override { return "vkiElemanZelvorFlans"; }
};

// A ledger at z = 100 and a column joined to it from z = 100 to 300 (joint
// type 1); what rests on the column decides the length it takes when it is
// separated (its top stays at 300).
enum class Ustunde
{
  Nothing,
  ColumnAbove,
  FlangeThenColumn,
  DeckThenColumn,
  // A horizontal member rests on the column, but no vertical one does.
  OnlyAHorizontal
};

struct ColumnCase
{
  const char* name;
  Ustunde above;
  // The column's length after undo. Its start z is then 300 minus this, for example 300 - 150 =
  // 150.
  double separatedLength;
};

// Readable test names in CTest and in failure messages.
void PrintTo(const ColumnCase& c, std::ostream* os)
{
  *os << c.name;
}

class ColumnToggle
  : public GecmisSahnesi
  , public ::testing::WithParamInterface<ColumnCase>
{
protected:
  // Sets only the start end, then links e into on's connected list.
  void Rest(vkiElemanTaban* e, vkiElemanTaban* on)
  {
    e->SetUcElemanlari(on, nullptr);
    e->AttachToUcElemanlari();
  }
  void ExpectJoined(vkiElemanTaban* c, vkiElemanTaban* ledger, const char* when)
  {
    // Joined means the column spans z 100 to 300, has length 200, starts on the ledger, is the
    // ledger's only connected element and has joint type 1.
    EXPECT_DOUBLE_EQ(c->GetBoy(), 200.0) << when;
    EXPECT_DOUBLE_EQ(c->GetBaslangicKoordinati(2), 100.0) << when;
    EXPECT_DOUBLE_EQ(c->GetBitisKoordinati(2), 300.0) << when;
    EXPECT_EQ(c->GetBaslangicUcElemani(), ledger) << when;
    EXPECT_EQ(ledger->GetBagliElemanlar(), std::vector<vkiElemanTaban*>{ c }) << when;
    ASSERT_NE(c->GetBirlesimSekli(), nullptr) << when;
    EXPECT_EQ(*c->GetBirlesimSekli(), 1) << when;
  }
  void ExpectSeparated(vkiElemanTaban* c, vkiElemanTaban* ledger, double length, const char* when)
  {
    EXPECT_DOUBLE_EQ(c->GetBoy(), length) << when;
    EXPECT_DOUBLE_EQ(c->GetBaslangicKoordinati(2), 300.0 - length) << when;
    EXPECT_DOUBLE_EQ(c->GetBitisKoordinati(2), 300.0) << when;
    // Separated means no start element, an empty ledger list, and no joint type at all: a null
    // pointer, not 0.
    EXPECT_EQ(c->GetBaslangicUcElemani(), nullptr) << when;
    EXPECT_TRUE(ledger->GetBagliElemanlar().empty()) << when;
    EXPECT_EQ(c->GetBirlesimSekli(), nullptr) << when;
  }
};

TEST_P(ColumnToggle, UndoSeparatesAndRedoJoinsAgain)
{
  const ColumnCase& c = GetParam();
  IzlenenKutu* ledger = this->Yeni(0, 0, 100, 200, 0, 100);
  IzlenenKutu* column = this->Yeni(0, 0, 100, 0, 0, 300, ledger, nullptr);
  column->SetBoy(200);
  column->SetBirlesimSekli(1);
  if (c.above == Ustunde::FlangeThenColumn)
  {
    // The flange is 1 long, centred on z 300, and rests on the column itself.
    auto* flange = new SahteFlans;
    flange->SetUcNoktalari(0, 0, 299.5, 0, 0, 300.5);
    flange->SetBoy(1);
    flange->SetModul(&this->Cephe);
    this->Rest(flange, column);
  }
  if (c.above == Ustunde::DeckThenColumn)
  {
    vkiKesit* deck = vkiKesit::New();
    deck->SetKesitCinsi(8);
    // The deck member is 50 long, so an expected length of 150 rather than 50 shows that it is
    // passed over.
    IzlenenKutu* d = this->Yeni(0, 0, 300, 0, 0, 350, column, nullptr);
    d->SetKesit(deck);
    d->SetBoy(50);
    deck->UnRegister();
  }
  // ColumnAbove, FlangeThenColumn and DeckThenColumn each add a 150 long member from z 300 to 450
  // resting on the column. That 150 is their expected separated length.
  if (c.above != Ustunde::Nothing && c.above != Ustunde::OnlyAHorizontal)
  {
    this->Yeni(0, 0, 300, 0, 0, 450, column, nullptr)->SetBoy(150);
  }
  if (c.above == Ustunde::OnlyAHorizontal)
  {
    // The 80 long horizontal is the only member above, so the column takes length 80. With nothing
    // above, the column keeps 200.
    this->Yeni(0, 0, 300, 80, 0, 300, column, nullptr)->SetBoy(80);
  }
  // The entry is recorded after the joint and everything above are built, so this state is the one
  // undo leaves.
  this->History->ProcessAddItem(ProcessKind::ChangeGeometry, column); // after joining

  int changes = this->Cephe.Changes;
  this->History->PreviousSlot();
  this->ExpectSeparated(column, ledger, c.separatedLength, "after undo");
  EXPECT_GT(this->Cephe.Changes, changes);
  changes = this->Cephe.Changes;
  this->History->NextSlot();
  this->ExpectJoined(column, ledger, "after redo");
  EXPECT_GT(this->Cephe.Changes, changes);
  // A second undo checks that the entry can run again after a redo.
  this->History->PreviousSlot();
  this->ExpectSeparated(column, ledger, c.separatedLength, "after a second undo");
}

INSTANTIATE_TEST_SUITE_P(UndoHistory, ColumnToggle,
  ::testing::Values(ColumnCase{ "TakesTheLengthOfTheColumnAbove", Ustunde::ColumnAbove, 150 },
    ColumnCase{ "PassesOverFlanges", Ustunde::FlangeThenColumn, 150 },
    ColumnCase{ "PassesOverDecks", Ustunde::DeckThenColumn, 150 },
    ColumnCase{ "WithoutAColumnTakesTheLastConnected", Ustunde::OnlyAHorizontal, 80 },
    ColumnCase{ "WithNothingAboveKeepsItsLength", Ustunde::Nothing, 200 }),
  [](const auto& info) { return std::string(info.param.name); });

TEST_F(GecmisSahnesi, ColumnRecordedBeforeItsSeparationJoinsOnUndo)
{
  // A column with joint type 2, and one that rests on its ledger without a
  // joint type: both are recorded, and each gets back what it had.
  for (const bool mafsalli : { true, false })
  {
    SCOPED_TRACE(mafsalli ? "joint type 2" : "no joint type");
    IzlenenKutu* ledger = this->Yeni(0, 0, 100, 200, 0, 100);
    IzlenenKutu* column = this->Yeni(0, 0, 100, 0, 0, 300, ledger, nullptr);
    column->SetBoy(200);
    if (mafsalli)
    {
      column->SetBirlesimSekli(2);
    }
    this->Yeni(0, 0, 300, 0, 0, 420, column, nullptr)->SetBoy(120);
    // The entry count confirms that ProcessAddItem added exactly one entry, so the single undo
    // below reverts this one.
    const int entries = this->History->GetNumberOfEntries();
    this->History->ProcessAddItem(ProcessKind::ChangeGeometry, column);
    ASSERT_EQ(this->History->GetNumberOfEntries(), entries + 1);
    // The separation itself, as the view's command makes it.
    ledger->RemoveBagliEleman(column);
    column->RemoveUcEleman(ledger);
    column->ClearBirlesimSekli();
    column->SetUcNoktalari(0, 0, 180, 0, 0, 300);
    column->SetBoy(120);

    // Undo must restore the start element, length 200 and start z 100. It restores the joint type
    // only if there was one.
    this->History->PreviousSlot();
    EXPECT_EQ(column->GetBaslangicUcElemani(), ledger);
    EXPECT_DOUBLE_EQ(column->GetBoy(), 200.0);
    EXPECT_DOUBLE_EQ(column->GetBaslangicKoordinati(2), 100.0);
    if (mafsalli)
    {
      ASSERT_NE(column->GetBirlesimSekli(), nullptr);
      EXPECT_EQ(*column->GetBirlesimSekli(), 2);
    }
    else
    {
      EXPECT_EQ(column->GetBirlesimSekli(), nullptr);
    }
    // Redo must return the column to the separated state.
    this->History->NextSlot();
    EXPECT_EQ(column->GetBaslangicUcElemani(), nullptr);
    EXPECT_DOUBLE_EQ(column->GetBoy(), 120.0);
    EXPECT_EQ(column->GetBirlesimSekli(), nullptr);
  }
}
}

namespace
{
TEST(UndoHistoryOnAFacade, UndoAndRedoChangeTheFacadesListAndMarkIt)
{
  // This uses the real facade and a history given no mapper.
  std::unique_ptr<vkiZelvorCephe> cephe(vkiZelvorCephe::New());
  vkiKesit* kesit = NewDikdortgen(4.8, 0.3);
  vkiKesit* baska = NewDikdortgen(6, 0.3);
  auto* e = vkiElemanZelvorBoru::New();
  e->SetKesit(kesit);
  cephe->AddElement(e);
  {
    vkfProcessHandler history;
    e->DetachFromUcElemanlari(); // the view's delete
    history.ProcessAddItem(ProcessKind::RemoveItems, e);
    // After the detach and the recorded removal, the facade must list nothing.
    ASSERT_TRUE(cephe->GetElements().isEmpty());

    // Each undo and redo must strictly raise the facade's modified time.
    vtkMTimeType stamp = cephe->GetModifiedTime();
    history.PreviousSlot();
    EXPECT_EQ(cephe->GetElements(), QVector<vkiElemanTaban*>{ e });
    EXPECT_GT(cephe->GetModifiedTime(), stamp);
    stamp = cephe->GetModifiedTime();
    history.NextSlot();
    EXPECT_TRUE(cephe->GetElements().isEmpty());
    EXPECT_GT(cephe->GetModifiedTime(), stamp);
    // A last undo puts the element back before the section change is recorded.
    history.PreviousSlot();

    e->SetKesit(baska); // the view's profile change
    history.ProcessAddWithObject(ProcessKind::SwapSection, e, kesit);
    stamp = cephe->GetModifiedTime();
    history.PreviousSlot();
    EXPECT_EQ(e->GetKesit(), kesit);
    EXPECT_GT(cephe->GetModifiedTime(), stamp) << "an undone section change needs analysis";
  }
  // After the history is destroyed at the end of the block, the element is still on the facade's
  // list.
  EXPECT_EQ(cephe->GetElements(), QVector<vkiElemanTaban*>{ e });
  cephe.reset(); // deletes its element
  kesit->UnRegister();
  baska->UnRegister();
}
}
