// Entries of the undo history never outlive the elements they name: an
// element destroyed through its facade leaves every entry that names it,
// and an entry left without its elements (or a column entry without its
// ledger) is dropped. Run under the sanitizer build, a dangling entry shows
// as a use after free on the next undo or redo.
#include "TestElemanlari.h"

#include "toolkit/Core/Vtk/vkfSpeedyPolyDataMapper.h"
#include "Zelvor/Cephe/vkiZelvorCephe.h"
#include "Zelvor/Islem/vkfProcessHandler.h"

#include <QSignalSpy>
#include <vtkSmartPointer.h>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>

namespace
{
enum class Silme
{
  LedgerDeleted, // the element alone: it leaves its facade as it is destroyed
  FacadeCleared  // the facade deletes all its elements
};

struct ReferrerCase
{
  const char* name;
  Silme how;
};

// Readable test names in CTest and in failure messages.
void PrintTo(const ReferrerCase& c, std::ostream* os)
{
  *os << c.name;
}

class HistoryReferrers : public ::testing::TestWithParam<ReferrerCase>
{
protected:
  void SetUp() override
  {
    this->Cephe->SetMapper(this->Mapper);
    this->History->SetSpeedyMapper(this->Mapper);
  }
  void TearDown() override
  {
    this->History.reset();
    this->Cephe.reset();
    this->Kesit->UnRegister();
  }

  // An element on the facade, in the mapper, resting on bas.
  TestKutu* Yeni(double x1, double z1, double x2, double z2, vkiElemanTaban* bas = nullptr)
  {
    TestKutu* e = NewKutu(this->Kesit, x1, 0, z1, x2, 0, z2);
    e->SetUcElemanlari(bas, nullptr);
    e->SetModul(this->Cephe.get());
    e->AttachToUcElemanlari(); // joins the facade too
    this->Mapper->AddInput(e->GetSolid());
    this->Mapper->FlushPendingAdds();
    return e;
  }

  void Delete(vkiElemanTaban* ledger)
  {
    if (GetParam().how == Silme::LedgerDeleted)
    {
      this->Mapper->RemoveInput(ledger->GetSolid());
      this->Mapper->FlushPendingRemoves();
      delete ledger;
    }
    else
    {
      this->Cephe->ClearElements(false);
    }
  }

  vkiKesit* Kesit = NewDikdortgen(10, 4);
  vtkSmartPointer<vkfSpeedyPolyDataMapper> Mapper = vtkSmartPointer<vkfSpeedyPolyDataMapper>::New();
  std::unique_ptr<vkiZelvorCephe> Cephe{ vkiZelvorCephe::New() };
  std::unique_ptr<vkfProcessHandler> History = std::make_unique<vkfProcessHandler>();
};

TEST_P(HistoryReferrers, AColumnEntryGoesWithItsLedger)
{
  TestKutu* ledger = this->Yeni(0, 100, 200, 100);
  TestKutu* column = this->Yeni(0, 100, 0, 300, ledger);
  column->SetBirlesimSekli(1);
  this->History->ProcessAddItem(ProcessKind::ChangeGeometry, column); // after joining
  ASSERT_TRUE(this->History->CanUndo());
  QSignalSpy previous(this->History.get(), &vkfProcessHandler::PreviousButtonSignal);

  this->Delete(ledger);
  EXPECT_EQ(this->History->GetNumberOfEntries(), 0);
  EXPECT_FALSE(this->History->CanUndo());
  ASSERT_EQ(previous.count(), 1) << "undo did not become impossible";
  EXPECT_FALSE(previous.at(0).at(0).toBool());
  this->History->PreviousSlot(); // nothing to undo, nothing touched
  this->History->NextSlot();
  EXPECT_EQ(this->History->GetCurrentIndex(), -1);
}

TEST_P(HistoryReferrers, AnEntryKeepsItsOtherElementsAndLaterEntriesStayInPlace)
{
  TestKutu* ledger = this->Yeni(0, 100, 200, 100);
  TestKutu* other = this->Yeni(300, 100, 500, 100);
  this->History->ProcessAddList(ProcessKind::AddItems, { ledger, other });
  TestKutu* third = this->Yeni(600, 100, 800, 100);
  this->History->ProcessAddWithValue(ProcessKind::SwapRecord, third, 2);
  ASSERT_EQ(this->History->GetCurrentIndex(), 1);

  this->Delete(ledger);
  if (GetParam().how == Silme::FacadeCleared)
  {
    // Every element is gone, and with them every entry.
    EXPECT_EQ(this->History->GetNumberOfEntries(), 0);
    EXPECT_EQ(this->History->GetCurrentIndex(), -1);
    this->History->PreviousSlot();
    this->History->NextSlot();
    return;
  }
  ASSERT_EQ(this->History->GetNumberOfEntries(), 2);
  EXPECT_EQ(this->History->GetEntry(0)->Elements, QVector<vkiElemanTaban*>{ other });
  EXPECT_EQ(this->History->GetCurrentIndex(), 1);
  this->History->PreviousSlot(); // the joint type of the third
  this->History->PreviousSlot(); // the addition, of the element left
  EXPECT_FALSE(this->Cephe->GetElements().contains(other));
  this->History->NextSlot();
  EXPECT_TRUE(this->Cephe->GetElements().contains(other));
  this->History->NextSlot();
  ASSERT_NE(third->GetBirlesimSekli(), nullptr);
  EXPECT_EQ(*third->GetBirlesimSekli(), 2);
}

INSTANTIATE_TEST_SUITE_P(UndoHistory, HistoryReferrers,
  ::testing::Values(ReferrerCase{ "LedgerDeleted", Silme::LedgerDeleted },
    ReferrerCase{ "FacadeCleared", Silme::FacadeCleared }),
  [](const auto& info) { return std::string(info.param.name); });

TEST(UndoHistoryReferrers, AHistoryGoneIsNoLongerTold)
{
  vkiKesit* kesit = NewDikdortgen(10, 4);
  TestKutu* e = NewKutu(kesit, 0, 0, 0, 100, 0, 0);
  {
    vkfProcessHandler history;
    history.ProcessAddItem(ProcessKind::AddItems, e);
    history.ProcessAddWithValue(ProcessKind::SwapRecord, e, 1);
  }
  delete e; // would reach the destroyed history if it were still registered
  kesit->UnRegister();
}
}
