// The drawing work the next undo or redo may add to the scene, which the
// main window checks before it takes the step: the elements it puts back,
// and the solid of an element it changes in place, which becomes one of its
// own. A box member without holes draws its own 0.576 and a 250th for
// each of its 12 triangles, and builds 30 (DegerSinirlari: IsKopya,
// IsUcgen, IsKati); a tube's fork slots, which another section may bring,
// build 625 more (IsYariklar), and the slotted tube draws 700 triangles
// where the box drew 12.
#include "GecmisSahnesi.h"

#include <ostream>
#include <string>

namespace
{
struct AdimIsi
{
  const char* Ad;
  ProcessKind Kind;
  double Undo; // the work of undoing the entry just recorded
  double Redo; // of doing it again after that
};

void PrintTo(const AdimIsi& a, std::ostream* os)
{
  *os << a.Ad;
}

class StepWork
  : public GecmisSahnesi
  , public ::testing::WithParamInterface<AdimIsi>
{
};

TEST_P(StepWork, IsWhatTheStepPutsBackOrBuildsAnew)
{
  const AdimIsi& a = GetParam();
  IzlenenKutu* kiris = this->Yeni(0, 0, 100, 200, 0, 100);
  IzlenenKutu* e = this->Yeni(0, 0, 100, 0, 0, 300, kiris, nullptr);
  e->SetBoy(200);
  switch (a.Kind)
  {
    case ProcessKind::AddItems:
      this->History->ProcessAddItem(ProcessKind::AddItems, e);
      break;
    case ProcessKind::RemoveItems:
      this->Sil(e);
      break;
    case ProcessKind::SwapSection:
      this->History->ProcessAddWithObject(ProcessKind::SwapSection, e, this->Kesit);
      break;
    case ProcessKind::SwapRecord:
      e->SetBirlesimSekli(1);
      this->History->ProcessAddWithValue(ProcessKind::SwapRecord, e, 0);
      break;
    case ProcessKind::ChangeGeometry:
      e->SetBirlesimSekli(1); // joined to the ledger below it, as the view's command leaves it
      this->History->ProcessAddItem(ProcessKind::ChangeGeometry, e);
      break;
  }
  ASSERT_EQ(this->History->GetNumberOfEntries(), 1);
  EXPECT_DOUBLE_EQ(this->History->StepWork(true), a.Undo);
  EXPECT_DOUBLE_EQ(this->History->StepWork(false), 0.0) << "nothing to redo";
  this->History->PreviousSlot();
  EXPECT_DOUBLE_EQ(this->History->StepWork(false), a.Redo);
  EXPECT_DOUBLE_EQ(this->History->StepWork(true), 0.0) << "nothing to undo";
}

INSTANTIATE_TEST_SUITE_P(UndoHistory, StepWork,
  ::testing::Values(AdimIsi{ "AnAdditionTakesOutAndPutsBack", ProcessKind::AddItems, 0, (144 + 12) / 250.0 + 30 },
    AdimIsi{ "ADeletionPutsBackAndTakesOut", ProcessKind::RemoveItems, (144 + 12) / 250.0 + 30, 0 },
    AdimIsi{ "ASectionExchangeBuildsTheSolidWithSlots", ProcessKind::SwapSection, 30 + 625 + (700 - 12) / 250.0,
      30 + 625 + (700 - 12) / 250.0 },
    AdimIsi{ "AJointTypeLeavesTheSolid", ProcessKind::SwapRecord, 0, 0 },
    AdimIsi{ "AColumnSeparatedAndJoinedBuildsItsSolid", ProcessKind::ChangeGeometry, 30, 30 }),
  [](const auto& info) { return std::string(info.param.Ad); });

// A column that rests on one the step takes away stands on its support
// cone after it: a solid of its own, 30 more to build. Undoing its
// addition and redoing its deletion take the one below away; putting it
// back draws its box and builds 30 (the one above rests on it again).
TEST_F(GecmisSahnesi, TakingAwayWhatAColumnRestsOnBuildsTheColumnOnItsCone)
{
  IzlenenKutu* alt = this->Yeni(0, 0, 0, 0, 0, 200);
  IzlenenKutu* ust = this->Yeni(0, 0, 200, 0, 0, 400, alt, nullptr);
  ust->SetMesnetKonisi(true);
  this->History->ProcessAddItem(ProcessKind::AddItems, alt);
  EXPECT_DOUBLE_EQ(this->History->StepWork(true), 30);
  this->Sil(alt);
  EXPECT_DOUBLE_EQ(this->History->StepWork(true), (144 + 12) / 250.0 + 30);
  this->History->PreviousSlot();
  EXPECT_DOUBLE_EQ(this->History->StepWork(false), 30);

  ust->SetMesnetKonisi(false); // stands on nothing, the cone or not
  EXPECT_DOUBLE_EQ(this->History->StepWork(false), 0.0);
}
}
