// A watched open measures what it really spends from its first byte on,
// the read with it: the cuts are left uncut once the open's account is
// spent, whether the read or the solids spent it. The clock is the test's:
// a reading on the thread that opens advances it by ten seconds, past the
// whole account, a reading on any other thread not at all, so that only
// the read can spend the account, on any machine and under the sanitizers.
#include "DosyaSahnesi.h"
#include "PlanHatti.h"

#include "Proje/AcilisIzleyicisi.h"
#include "Proje/KesitKaydi.h"
#include "Proje/vkiGenelNesneler.h"
#include "Proje/vkiZelvorProjesi.h"
#include "Zelvor/Cephe/vkiZelvorCephe.h"
#include "Zelvor/Elemanlar/vkiElemanZelvorBoru.h"
#include "toolkit/Core/Vtk/vkfBooleanCache.h"
#include "toolkit/Core/Vtk/vkfBuildAccount.h"

#include <gtest/gtest.h>

#include <thread>

using namespace DosyaSahnesi;

namespace
{
std::thread::id gAcan;

long long AcanAdimli()
{
  thread_local long long saat = 0;
  return std::this_thread::get_id() == gAcan ? saat += 10000000000LL : 0;
}

long long Durgun()
{
  return 0;
}

/// Hears how many places of the cuts the open left uncut.
class Sayici : public AcilisIzleyicisi
{
public:
  bool Ilerle(Asama, double, int) override { return true; }
  void KesimlerBirakildi(const vkfUncut& yerler) override { this->Birakilan = yerler.Count(vkfUncut::LeftOff); }
  int Birakilan = 0;
};

class AcilisHesabi : public DosyaFixture
{
protected:
  void TearDown() override
  {
    vkfBuildAccount::SetClock(nullptr);
    vkfBooleanCache::Shared().Clear();
    DosyaFixture::TearDown();
  }
};
}

// Two tubes of their own lengths, each notched at its start: two places.
// The read spent the account: both left uncut. Nothing spent: both cut.
TEST_F(AcilisHesabi, AReadThatSpentTheOpensAccountLeavesTheCutsUncut)
{
  vkiZelvorCephe* cephe = BosCephe();
  KesitKaydi* kayit = gKesitler.at(1);
  for (int i = 0; i < 2; ++i)
  {
    vkiElemanZelvorBoru* b = vkiElemanZelvorBoru::New();
    b->SetKesit(kayit->GetKesit());
    b->SetMalzeme(kayit->GetMalzeme());
    b->SetBoy(200 + i);
    b->SetUcNoktalari(50.0 * i, 0, 0, 50.0 * i, 0, 200 + i);
    b->AddKertik(vkiKertik{ 0, -1, 1, 1, 4, 1, std::nullopt }, QString());
    cephe->AddElement(b);
  }
  const QString yol = this->Yol("kertikli.zpd");
  QString hata;
  ASSERT_TRUE(ProjeYaz(yol, nullptr, &hata)) << hata.toStdString();
  gAcan = std::this_thread::get_id();
  for (const bool okumaHarcar : { true, false })
  {
    vkfBooleanCache::Shared().Clear();
    vkiZelvorProjesi::Current()->NewProject();
    vkfBuildAccount::SetClock(okumaHarcar ? &AcanAdimli : &Durgun);
    Sayici sayici;
    ASSERT_TRUE(vkiZelvorProjesi::Current()->OpenProject(yol, nullptr, &hata, &sayici)) << hata.toStdString();
    vkfBuildAccount::SetClock(nullptr);
    EXPECT_EQ(sayici.Birakilan, okumaHarcar ? 2 : 0) << (okumaHarcar ? "the read spent it" : "nothing spent");
  }
}
