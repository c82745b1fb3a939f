// An open's watcher is asked during each long step of the read, not only
// between the reads of the readers, and its no stops the open there, with
// no error text and the document as it was: while the file is read,
// digested and inflated (the largest take seconds), while the outline
// makes its facades (0.3 s at most, PlanIsi), and once the solids are
// built, before the exchange.
#include "DosyaSahnesi.h"
#include "PlanHatti.h"

#include "Proje/AcilisIzleyicisi.h"
#include "Proje/vkiZelvorProjesi.h"
#include "Proje/KesitKaydi.h"
#include "Proje/vkiGenelNesneler.h"
#include "Zelvor/Cephe/vkiZelvorCephe.h"
#include "Zelvor/Cephe/vkiZelvorCepheler.h"
#include "Zelvor/Dosya/ZelvorDosyaKabi.h"
#include "Zelvor/Elemanlar/vkiElemanZelvorBoru.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace DosyaSahnesi;

namespace
{
/// Answers each question with `yanit` (the stage, the question's number
/// from 1 and how far the stage has come); notes the questions after its
/// first no.
class Izleyici : public AcilisIzleyicisi
{
public:
  using Asama = AcilisIzleyicisi::Asama;
  explicit Izleyici(std::function<bool(Asama, int, double)> yanit)
    : Yanit(std::move(yanit))
  {
  }
  bool Ilerle(Asama asama, double oran, int) override
  {
    ++this->Sorular;
    this->Sonrakiler += this->Durdu ? 1 : 0;
    this->Durdu = this->Durdu || !this->Yanit(asama, this->Sorular, oran);
    return !this->Durdu;
  }
  std::function<bool(Asama, int, double)> Yanit;
  int Sorular = 0;
  int Sonrakiler = 0; // asked again after the no
  bool Durdu = false;
};
}

// 10 MB that do not compress take three pieces of 4 MiB to read: the
// watcher is asked before the second (and, without its no, three times
// more: before the third, and over the digest's three pieces; the payload
// is inflated as the readers read it). A stopped read says nothing.
TEST_F(DosyaFixture, TheWatcherStopsTheOpenWhileTheFileIsRead)
{
  QByteArray karisik(10000000, Qt::Uninitialized);
  quint32 x = 1;
  for (char& c : karisik)
  {
    x = x * 1103515245u + 12345u;
    c = static_cast<char>(x >> 24);
  }
  const QString yol = this->Yol("buyuk.zpd");
  DosyaYaz(yol, ZelvorDosyaKabi::Pack(karisik));
  for (const bool durdur : { true, false })
  {
    Izleyici izleyici([durdur](Izleyici::Asama, int, double) { return !durdur; });
    std::unique_ptr<vkfZelvorProjectSave> f(vkfZelvorProjectSave::New());
    f->SetWatcher(&izleyici);
    EXPECT_EQ(f->Open(yol, 1), !durdur);
    EXPECT_EQ(f->WasStopped(), durdur);
    EXPECT_TRUE(f->GetErrorText().isEmpty()) << f->GetErrorText().toStdString();
    EXPECT_EQ(izleyici.Sorular, durdur ? 1 : 4);
    EXPECT_EQ(izleyici.Sonrakiler, 0);
  }
}

// The outline makes its facades between two reads of the file, so two
// questions in a row at one place of the file come from it; the no to the
// second stops the open. The old project stays: the same facades.
TEST_F(DosyaFixture, TheWatcherStopsTheOpenWhileTheOutlineMakesItsFacades)
{
  vkiZelvorCepheler* cepheler = gCepheler();
  cepheler->Clear();
  for (const CepheSegmenti& s : KesisenPlan(1000))
  {
    cepheler->AddOutlineSegment(s.X1, s.Y1, s.X2, s.Y2, s.Deger);
  }
  const QString yol = this->Yol("kesisen.zpd");
  ASSERT_TRUE(DenetimsizProjeYaz(yol, nullptr));
  vkiZelvorProjesi::Current()->NewProject();
  BosCephe();
  const QVector<vkiZelvorCephe*> eski = gCepheler()->GetFacades();
  double son = -1;
  Izleyici izleyici([&son](Izleyici::Asama asama, int soru, double oran) {
    const bool ayniYer = asama == AcilisIzleyicisi::Okuma && soru > 1 && oran == son;
    son = oran;
    return !ayniYer;
  });
  QString hata = QStringLiteral("-");
  EXPECT_FALSE(vkiZelvorProjesi::Current()->OpenProject(yol, nullptr, &hata, &izleyici));
  EXPECT_TRUE(izleyici.Durdu);
  EXPECT_TRUE(hata.isEmpty()) << "a stopped open says nothing";
  EXPECT_EQ(izleyici.Sonrakiler, 0) << "the open returned at its next report";
  EXPECT_EQ(gCepheler()->GetFacades(), eski);
}

// Ten tubes build in a moment, often before the build's first look at the
// pool: the no to the report of the whole build still comes before the
// exchange.
TEST_F(DosyaFixture, TheWatcherStopsTheOpenOnceTheSolidsAreBuilt)
{
  vkiZelvorCephe* cephe = BosCephe();
  KesitKaydi* kayit = gKesitler.at(1);
  for (int i = 0; i < 10; ++i)
  {
    vkiElemanZelvorBoru* b = vkiElemanZelvorBoru::New();
    b->SetKesit(kayit->GetKesit());
    b->SetMalzeme(kayit->GetMalzeme());
    b->SetBoy(200);
    b->SetUcNoktalari(10.0 * i, 0, 0, 10.0 * i, 0, 200);
    cephe->AddElement(b);
  }
  const QString yol = this->Yol("borular.zpd");
  ASSERT_TRUE(ProjeYaz(yol, nullptr));
  vkiZelvorProjesi::Current()->NewProject();
  BosCephe();
  const QVector<vkiZelvorCephe*> eski = gCepheler()->GetFacades();
  Izleyici izleyici([](Izleyici::Asama asama, int, double oran) {
    return !(asama == AcilisIzleyicisi::Katilar && oran >= 1.0);
  });
  QString hata = QStringLiteral("-");
  EXPECT_FALSE(vkiZelvorProjesi::Current()->OpenProject(yol, nullptr, &hata, &izleyici));
  EXPECT_TRUE(izleyici.Durdu);
  EXPECT_TRUE(hata.isEmpty());
  EXPECT_EQ(izleyici.Sonrakiler, 0);
  EXPECT_EQ(gCepheler()->GetFacades(), eski);
}
