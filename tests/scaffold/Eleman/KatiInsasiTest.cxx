// Solids built side by side on the thread pool come out exactly as the ones
// built one after another on the calling thread; a stop ends a build at the
// step it is in.
#include "../TestElemanlari.h"
#include "../Zelvor/Cephe/CepheAnaliziOrtami.h"

#include "Eleman/vkiKatiInsasi.h"
#include "SameMesh.h"
#include "Zelvor/Elemanlar/vkiElemanZelvorSac.h"
#include "analysis/vkiKesit.h"
#include "toolkit/Core/Vtk/vkfBooleanCache.h"
#include "toolkit/Core/Vtk/vkfBooleanStop.h"
#include "toolkit/Core/Vtk/vkfBuildAccount.h"
#include "toolkit/Core/Vtk/vkfSpeedyPolyData.h"

#include <gtest/gtest.h>
#include <vtkPoints.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <future>
#include <memory>
#include <string>
#include <vector>

namespace
{
using namespace CepheAnaliziOrtami;

class KatiInsasi : public CepheAnaliziFixture
{
protected:
  /// A facade of 3 rows and 6 columns of the sample bay; every third
  /// element longer than 20 cm gets two holes drilled down from above its
  /// axis (mirrored along the member), so its solid goes through Boolean
  /// cuts.
  CepheSahibi Cephe()
  {
    const double p1[2] = { 0, 0 };
    const double p2[2] = { 1200, 300 };
    CepheSahibi cephe = Doldur(vkiZelvorCephe::New(), p1, p2, 3, 6, 2);
    int tup = 0;
    for (vkiElemanTaban* e : cephe->GetElements())
    {
      if (e->GetBoy() > 20 && tup++ % 3 == 0)
      {
        const int yon[3] = { 0, 0, -1 };
        // Drilled at different places, so that the cuts do not repeat.
        const double merkez[3] = { 0, e->GetBoy() * (0.1 + 0.01 * (tup % 31)), 10 };
        e->AddDelik(yon, merkez, 0.4, "y", 0, 12);
      }
    }
    EXPECT_GT(tup, 90) << "the sample bay has members to drill";
    return cephe;
  }
};

/// Compares two solids: points bit for bit, cells, colour. Returns the
/// first difference, or "".
std::string Fark(vkfSpeedyPolyData* a, vkfSpeedyPolyData* b)
{
  std::string fark = SameMesh::PointDifference(a->GetPoints(), b->GetPoints());
  if (fark.empty())
  {
    fark = SameMesh::CellDifference(a->GetCells(), b->GetCells());
  }
  if (fark.empty() &&
    std::memcmp(a->GetColorRecord().GetColor(), b->GetColorRecord().GetColor(), 3 * sizeof(double)) != 0)
  {
    fark = "colour";
  }
  return fark;
}

/// A box member that gives a shape key, as the scaffold kinds do.
class PaylasilanKutu : public TestKutu
{
protected:
  bool AppendSolidShapeKey(std::string& key) const override
  {
    this->AppendBaseSolidShapeKey(key);
    return true;
  }
};
}

TEST_F(KatiInsasi, ParallelSolidsEqualSerialOnesPointByPoint)
{
  const CepheSahibi seri = this->Cephe();
  const CepheSahibi paralel = this->Cephe();
  ASSERT_EQ(seri->GetElements().size(), paralel->GetElements().size());

  vkfBooleanCache::Shared().Clear();
  for (vkiElemanTaban* e : seri->GetElements())
  {
    e->Update(true);
  }
  // The parallel build cuts everything itself, several cuts at a time.
  vkfBooleanCache::Shared().Clear();
  QVector<vkiElemanTaban*> liste = paralel->GetElements();
  liste.append(liste.front()); // named twice: built once
  liste.append(nullptr);
  vkiKatiInsasi::UpdateSolids(liste);
  EXPECT_GT(vkfBooleanCache::Shared().GetStatistics().Misses, 0u);

  for (int i = 0; i < seri->GetElements().size(); ++i)
  {
    vkfSpeedyPolyData* a = seri->GetElements()[i]->GetSolid();
    vkfSpeedyPolyData* b = paralel->GetElements()[i]->GetSolid();
    ASSERT_GT(a->GetPoints()->GetNumberOfPoints(), 0) << "element " << i;
    ASSERT_EQ(Fark(a, b), "") << "element " << i << " " << seri->GetElements()[i]->GetClassName();
  }

  // A second round finds every solid up to date and leaves it as it is.
  const vtkMTimeType before = paralel->GetElements().front()->GetSolid()->GetPoints()->GetMTime();
  vkiKatiInsasi::UpdateSolids(paralel->GetElements());
  EXPECT_EQ(paralel->GetElements().front()->GetSolid()->GetPoints()->GetMTime(), before);
}

TEST_F(KatiInsasi, MovedElementsArePlacedAgainInParallel)
{
  const CepheSahibi seri = this->Cephe();
  const CepheSahibi paralel = this->Cephe();
  vkiKatiInsasi::UpdateSolids(seri->GetElements());
  vkiKatiInsasi::UpdateSolids(paralel->GetElements());
  for (const CepheSahibi* cephe : { &seri, &paralel })
  {
    for (vkiElemanTaban* e : (*cephe)->GetElements())
    {
      double a[3], b[3];
      e->GetBaslangicNoktasi(a);
      e->GetBitisNoktasi(b);
      a[2] += 7;
      b[2] += 7;
      e->SetUcNoktalariP(a, b);
    }
  }
  for (vkiElemanTaban* e : seri->GetElements())
  {
    e->Update(true);
  }
  vkiKatiInsasi::UpdateSolids(paralel->GetElements());
  for (int i = 0; i < seri->GetElements().size(); ++i)
  {
    ASSERT_EQ(Fark(seri->GetElements()[i]->GetSolid(), paralel->GetElements()[i]->GetSolid()), "")
      << "element " << i;
  }
}

TEST_F(KatiInsasi, OwnersThatAreNotElementsAreLeftToTheCaller)
{
  struct Sayac : vkfSpeedyPolyDataOwner
  {
    int Calls = 0;
    void Update(bool) override { ++this->Calls; }
  } yabanci;
  vtkNew<vkfSpeedyPolyData> sahipsiz;
  vtkNew<vkfSpeedyPolyData> baskasinin;
  baskasinin->SetOwner(&yabanci);
  const CepheSahibi cephe = this->Cephe();
  std::vector<vkfSpeedyPolyData*> katilar = { sahipsiz, baskasinin, nullptr };
  for (vkiElemanTaban* e : cephe->GetElements())
  {
    katilar.push_back(e->GetSolid());
  }
  vkiKatiInsasi::UpdateOwners(katilar);
  EXPECT_EQ(yabanci.Calls, 0);
  for (vkiElemanTaban* e : cephe->GetElements())
  {
    ASSERT_GT(e->GetSolid()->GetPoints()->GetNumberOfPoints(), 0);
  }
}

TEST_F(KatiInsasi, OnlyElementsWhoseSolidsAreDueAreDispatched)
{
  const CepheSahibi seri = this->Cephe();
  const CepheSahibi cephe = this->Cephe();
  const QVector<vkiElemanTaban*>& elemanlar = cephe->GetElements();
  std::vector<vkfSpeedyPolyData*> katilar;
  for (vkiElemanTaban* e : elemanlar)
  {
    katilar.push_back(e->GetSolid());
  }
  // Never built: every element is due.
  EXPECT_EQ(vkiKatiInsasi::UpdateOwners(katilar), static_cast<std::size_t>(elemanlar.size()));
  for (vkiElemanTaban* e : elemanlar)
  {
    ASSERT_FALSE(e->IsSolidDue()) << e->GetClassName();
  }
  // A draw with nothing changed hands nothing to the pool and touches no solid.
  const vtkMTimeType once = elemanlar.front()->GetSolid()->GetPoints()->GetMTime();
  EXPECT_EQ(vkiKatiInsasi::UpdateOwners(katilar), 0u);
  EXPECT_EQ(elemanlar.front()->GetSolid()->GetPoints()->GetMTime(), once);

  // One element lengthened, one moved, one frozen and lengthened: the first
  // two are dispatched, the frozen one is not, and the two come out as the
  // same edits built one by one on this thread.
  const int uzayan = 5, kayan = 17, donmus = 23;
  double oncekiSinir[6];
  elemanlar[uzayan]->GetSolid()->GetPoints()->GetBounds(oncekiSinir);
  for (const CepheSahibi* c : { &seri, &cephe })
  {
    vkiElemanTaban* a = (*c)->GetElements()[uzayan];
    a->SetBoy(a->GetBoy() + 10);
    vkiElemanTaban* b = (*c)->GetElements()[kayan];
    double p[3], q[3];
    b->GetBaslangicNoktasi(p);
    b->GetBitisNoktasi(q);
    p[1] += 3;
    q[1] += 3;
    b->SetUcNoktalariP(p, q);
  }
  elemanlar[donmus]->SetKilitli(true);
  elemanlar[donmus]->SetBoy(elemanlar[donmus]->GetBoy() + 10);
  EXPECT_TRUE(elemanlar[uzayan]->IsSolidDue());
  EXPECT_TRUE(elemanlar[kayan]->IsSolidDue());
  EXPECT_FALSE(elemanlar[donmus]->IsSolidDue());
  EXPECT_EQ(vkiKatiInsasi::UpdateOwners(katilar), 2u);
  for (int i : { uzayan, kayan })
  {
    seri->GetElements()[i]->Update(true);
    EXPECT_EQ(Fark(seri->GetElements()[i]->GetSolid(), elemanlar[i]->GetSolid()), "") << "element " << i;
  }
  double sonra[6];
  elemanlar[uzayan]->GetSolid()->GetPoints()->GetBounds(sonra);
  EXPECT_NE(std::vector<double>(oncekiSinir, oncekiSinir + 6), std::vector<double>(sonra, sonra + 6))
    << "the lengthened element has a new solid";

  // A change of a section's sizes makes every element of that section due.
  vkiKesit* kesit = elemanlar[uzayan]->GetKesit();
  ASSERT_NE(kesit, nullptr);
  std::size_t ayniKesit = 0;
  for (vkiElemanTaban* e : elemanlar)
  {
    ayniKesit += e->GetKesit() == kesit && !e->GetKilitli();
  }
  kesit->SetParametre0(kesit->GetParametre0() + 0.5);
  EXPECT_EQ(vkiKatiInsasi::UpdateOwners(katilar), ayniKesit);
  EXPECT_EQ(vkiKatiInsasi::UpdateOwners(katilar), 0u);
}

TEST(KatiInsasiSekilleri, EachShapeIsBuiltOnceAndEveryElementPlacedOnItsOwn)
{
  vkiKesit* kesit = NewDikdortgen(10, 4);
  struct Konum
  {
    double Boy;
    double P[6];
    double DonusX;
  };
  // Two shapes (length 100 and 150), placed along x, along y, upright,
  // backwards and with a pending turn.
  const Konum konumlar[] = {
    { 100, { 0, 0, 0, 100, 0, 0 }, 0 },
    { 100, { 500, 20, 30, 500, 120, 30 }, 0 },
    { 100, { -40, 7, 0, -40, 7, 100 }, 0 },
    { 100, { 900, 0, 0, 800, 0, 0 }, 0 },
    { 100, { 0, 300, 0, 100, 300, 0 }, 25 },
    { 150, { 0, 0, 200, 150, 0, 200 }, 0 },
    { 150, { 3, 3, 3, 3, 153, 3 }, 0 },
    { 150, { 1200.5, 0, 0, 1350.5, 0, 0 }, -40 },
  };
  std::vector<std::unique_ptr<PaylasilanKutu>> toplu;
  std::vector<std::unique_ptr<PaylasilanKutu>> tek;
  for (auto* liste : { &toplu, &tek })
  {
    for (const Konum& k : konumlar)
    {
      auto e = std::make_unique<PaylasilanKutu>();
      e->SetKesit(kesit);
      e->SetBoy(k.Boy);
      e->SetUcNoktalariP(k.P, k.P + 3);
      e->SetRotationX(k.DonusX);
      e->SetColor(0.25, 0.5, 0.75);
      liste->push_back(std::move(e));
    }
  }
  std::vector<vkiElemanTaban*> elemanlar;
  for (auto& e : toplu)
  {
    elemanlar.push_back(e.get());
  }
  EXPECT_EQ(vkiKatiInsasi::UpdateSolids(elemanlar), 8u);

  int insa = 0;
  for (std::size_t i = 0; i < toplu.size(); ++i)
  {
    insa += toplu[i]->Builds;
    EXPECT_EQ(toplu[i]->Placements, 1) << "element " << i;
    EXPECT_FALSE(toplu[i]->IsSolidDue()) << "element " << i;
    tek[i]->Update(true);
    EXPECT_EQ(tek[i]->Builds, 1);
    ASSERT_GT(toplu[i]->GetSolid()->GetPoints()->GetNumberOfPoints(), 0);
    EXPECT_EQ(Fark(tek[i]->GetSolid(), toplu[i]->GetSolid()), "") << "element " << i;
    EXPECT_EQ(toplu[i]->GetTotalRotationX(), tek[i]->GetTotalRotationX());
  }
  EXPECT_EQ(insa, 2) << "one build per shape";

  // Nothing changed: a second batch builds and places nothing. Then one
  // element lengthened is built and placed alone.
  const auto adimlar = [&toplu]() {
    int n = 0;
    for (auto& e : toplu)
    {
      n += e->Builds + e->Placements;
    }
    return n;
  };
  const int once = adimlar();
  vkiKatiInsasi::UpdateSolids(elemanlar);
  EXPECT_EQ(adimlar(), once);
  toplu[1]->SetBoy(110);
  vkiKatiInsasi::UpdateSolids(elemanlar);
  EXPECT_EQ(adimlar(), once + 2);
  EXPECT_EQ(toplu[1]->Builds, 1);
  kesit->UnRegister();
}

// "İptal" while a Boolean operation runs: the operation is held inside its
// corefinement (the test hook stands for one that would run for minutes),
// the watcher answers false, and the build returns: the element stays due,
// nothing of the stopped operation is memoised, and the next build makes
// it whole.
TEST(KatiInsasiDurdurma, AStopEndsAHeldBooleanAndLeavesItsElementDue)
{
  vkfBooleanCache::Shared().Clear();
  vkiKesit* kesit = NewDikdortgen(10, 4);
  std::unique_ptr<TestKutu> kutu(NewKutu(kesit, 0, 0, 0, 0, 100, 0));
  // A notch and its mirror image: two operations, the first held.
  kutu->AddKertik(vkiKertik{ 0, -1, 2, 2, 5, 1, std::nullopt }, QStringLiteral("y"));
  const std::vector<vkiElemanTaban*> elemanlar = { kutu.get() };
  vkfBooleanStop::HoldNext();
  std::atomic<bool> tutuldu{ false };
  // The build runs on a thread of its own, so that a stop that never
  // reaches the held operation fails the test rather than hanging it: the
  // wait below only guards against that.
  std::future<bool> bitti = std::async(std::launch::async, [&elemanlar, &tutuldu] {
    return vkiKatiInsasi::UpdateSolids(elemanlar, [&tutuldu](double) {
      tutuldu = tutuldu || vkfBooleanStop::IsHeld();
      return !tutuldu;
    });
  });
  const bool dondu = bitti.wait_for(std::chrono::minutes(2)) == std::future_status::ready;
  vkfBooleanStop::Release(); // a hold nobody reached, or one the stop missed
  ASSERT_TRUE(dondu) << "the build went on after its watcher answered false";
  EXPECT_TRUE(tutuldu) << "an operation was held inside its corefinement";
  EXPECT_FALSE(bitti.get());
  EXPECT_FALSE(vkfBooleanStop::IsHeld());
  EXPECT_TRUE(kutu->IsSolidDue()) << "the stopped build is not marked built";
  EXPECT_EQ(kutu->GetKesimRaporu().Operations, 1) << "the image after the stopped one was not begun";
  EXPECT_EQ(vkfBooleanCache::Shared().GetStatistics().Entries, 0u) << "nothing of the stopped operation is kept";

  EXPECT_TRUE(vkiKatiInsasi::UpdateSolids(elemanlar, [](double) { return true; }));
  EXPECT_FALSE(kutu->IsSolidDue());
  EXPECT_EQ(kutu->GetKesimRaporu().Operations, 2);
  EXPECT_EQ(kutu->GetKesimRaporu().Refused, 0);
  // A box is 8 points; the notches add their corners.
  EXPECT_GT(kutu->GetSolid()->GetPoints()->GetNumberOfPoints(), 8);
  EXPECT_EQ(vkfBooleanCache::Shared().GetStatistics().Entries, 2u);
  kutu.reset();
  kesit->UnRegister();
  vkfBooleanCache::Shared().Clear();
}

namespace
{
// The measured account's clock, read as each step of a build begins (a cut
// of holes, a group of them, a Boolean operation) and once more at the
// account's close: here it counts the readings made after the reading
// thread's stop was requested.
std::atomic<int> gDurduktanSonra{ 0 };
long long DurmaSayaci()
{
  if (vkfBooleanStop::Requested())
  {
    ++gDurduktanSonra;
  }
  return 0;
}
}

// "İptal" while a deck drilled by 200 holes is cut: the holes overlap in
// pairs, so the cut makes two groups of a hundred, and the first group's
// operation is held inside its corefinement; the watcher answers false.
// The build ends there: after the stop only the account's closing reading
// comes (its scope ends inside the stop's), no further group of holes is
// made or cut, nothing is counted as left uncut, and the deck stays due.
TEST(KatiInsasiDurdurma, AStopEndsAHoledDecksBuildAtTheStepItIsIn)
{
  vkfBooleanCache::Shared().Clear();
  vkiKesit* kesit = NewDikdortgen(10, 4);
  std::unique_ptr<vkiElemanZelvorSac> doseme(vkiElemanZelvorSac::New());
  doseme->SetKesit(kesit);
  doseme->SetOzelBoyut(4, 30, 0.2, 0, 0);
  doseme->SetBoy(400);
  doseme->SetUcNoktalari(0, 0, 0, 0, 400, 0);
  doseme->Update(true);
  double b[6];
  doseme->GetBounds(b);
  const int yon[3] = { 0, 0, -1 };
  for (int h = 0; h < 200; ++h)
  {
    const double merkez[3] = { (b[0] + b[1]) / 2 + 0.5 * (h % 2), b[2] + 2 + 3.9 * (h / 2), b[5] };
    doseme->AddDelik(yon, merkez, 0.8, QString(), 0.0, 20);
  }
  const std::vector<vkiElemanTaban*> elemanlar = { doseme.get() };
  vkfBuildAccount hesap(1e6);
  vkfBuildAccount::SetClock(&DurmaSayaci);
  gDurduktanSonra = 0;
  vkfBooleanStop::HoldNext();
  std::atomic<bool> tutuldu{ false };
  std::future<bool> bitti = std::async(std::launch::async, [&elemanlar, &tutuldu, &hesap] {
    return vkiKatiInsasi::UpdateSolids(
      elemanlar,
      [&tutuldu](double) {
        tutuldu = tutuldu || vkfBooleanStop::IsHeld();
        return !tutuldu;
      },
      &hesap);
  });
  const bool dondu = bitti.wait_for(std::chrono::minutes(2)) == std::future_status::ready;
  vkfBooleanStop::Release();
  vkfBuildAccount::SetClock(nullptr);
  ASSERT_TRUE(dondu) << "the build went on after its watcher answered false";
  EXPECT_TRUE(tutuldu);
  EXPECT_FALSE(bitti.get());
  EXPECT_EQ(gDurduktanSonra.load(), 1) << "steps begun after the stop, the account's close included";
  EXPECT_EQ(doseme->GetKesimRaporu().Operations, 1) << "the second group was not cut";
  EXPECT_EQ(hesap.GetUncut().Total(), 0) << "a stop leaves no cut to tell of";
  EXPECT_TRUE(doseme->IsSolidDue());
  doseme.reset();
  kesit->UnRegister();
  vkfBooleanCache::Shared().Clear();
}
