// An open that left cuts uncut says so once it ends, in one "Bilgi" box
// that names each kind with its count under the reason it was left: the
// open's time (only when its measured account was spent), the element's
// own bound (the same at every open, on every machine), or a cut that
// failed. The elements keep their cuts in the file.
#include "app/AcilisIlerlemesi.h"
#include "app/vkiMainWindow.h"
#include "app/vkiMainWindowForm.h"

#include "ProjeYanitlari.h"

#include "scaffold/Proje/KesitKaydi.h"
#include "scaffold/Proje/vkiGenelNesneler.h"
#include "scaffold/Proje/vkiZelvorProjesi.h"
#include "scaffold/Zelvor/Cephe/vkiZelvorCephe.h"
#include "scaffold/Zelvor/Cephe/vkiZelvorCepheler.h"
#include "scaffold/Zelvor/Elemanlar/vkiElemanZelvorBoru.h"
#include "scaffold/Zelvor/Elemanlar/vkiElemanZelvorMerdiven.h"
#include "scaffold/Zelvor/Modul/VarsayilanKatalog.h"
#include "toolkit/Core/Vtk/vkfBooleanCache.h"
#include "toolkit/Core/Vtk/vkfBuildAccount.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

namespace
{
// The measured account's clock for the notice: ten seconds at each
// reading, past an open's whole account at the first cut.
long long OnSaniyelik()
{
  thread_local long long saat = 0;
  return saat += 10000000000LL;
}

const char* const Kalani =
  " elemanlar bu kesimler olmadan gösteriliyor. Kesimler dosyada duruyor ve proje kaydedilince korunur.";

/// The cuts of each of two tubes of one shape (one built, the other a
/// copy of it), and of two flights of one shape beside them; what the
/// open's box says with the account spent, and what it says when the same
/// file is opened again with the account not spent.
struct BirakilanKesim
{
  const char* Ad;
  bool Kertik;   ///< a notch at one end, mirrored to the other: two places
  bool Delikler; ///< three holes apart: one cut of three places
  bool Yariklar; ///< slotted ends: four slots
  bool Tasan;    ///< a notch that reaches 1.2e6 cm along the tube: its cut fails
  bool Ucus;     ///< flights of 200 treads, each notched across 50 m of its
                 ///< run: past the triangles one flight is counted for
  QString Harcanmis;
  QString Yeniden; ///< empty: no box
};

void PrintTo(const BirakilanKesim& c, std::ostream* os)
{
  *os << c.Ad;
}

class BirakilanKesimler : public ::testing::TestWithParam<BirakilanKesim>
{
protected:
  void SetUp() override
  {
    ResetGlobalProjectDefaults();
    this->Gecikme = AcilisIlerlemesi::Gecikme();
    // No progress dialog: the boxes are the only windows the open shows.
    AcilisIlerlemesi::SetGecikme(3600 * 1000);
    this->Pencere = std::make_unique<vkiMainWindow>();
    this->Pencere->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(this->Pencere.get()));
  }
  void TearDown() override
  {
    this->Pencere.reset();
    vkfBuildAccount::SetClock(nullptr);
    vkfBooleanCache::Shared().Clear();
    AcilisIlerlemesi::SetGecikme(this->Gecikme);
    ResetGlobalProjectDefaults();
  }

  /// Opens the file through "Proje Aç"; the boxes the window shows while
  /// it opens, each as its title, " | " and its text, answered at once.
  QStringList Kutular(const QString& yol)
  {
    QStringList kutular;
    QTimer mesaj;
    QObject::connect(&mesaj, &QTimer::timeout, [&kutular]() {
      if (auto* m = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
      {
        kutular << m->windowTitle() + " | " + m->text();
        m->accept();
      }
    });
    mesaj.start(10);
    QPointer<QTimer> izci = SiraylaYanitla({ Dosya(yol) });
    this->Pencere->GetUi()->actionProje_Ac->trigger();
    delete izci.data();
    mesaj.stop();
    return kutular;
  }

  QTemporaryDir Klasor;
  std::unique_ptr<vkiMainWindow> Pencere;
  qint64 Gecikme = 0; // the program's own delay, put back after each test
};

/// A flight of 200 treads from (x, 0, 0) along y, notched across 50 m of
/// its run below the middle of its treads.
vkiElemanZelvorMerdiven* Ucus(double x, KesitKaydi* kayit)
{
  vkiElemanZelvorMerdiven* m = vkiElemanZelvorMerdiven::New();
  m->SetKesit(kayit->GetKesit());
  m->SetMalzeme(kayit->GetMalzeme());
  m->SetBasamakAraligi(10);
  m->SetBasamakBoyu(60);
  m->SetBasamakGenisligi(20);
  m->SetBasamakKalinligi(4);
  m->SetKirisGenisligi(5);
  m->SetKirisYuksekligi(15);
  m->SetBasamakSayisi(200);
  m->SetUcNoktalari(x, 0, 0, x, m->GetBoy(), 0);
  m->AddKertik(vkiKertik{ 0, -1, 0.5, 0.5, 5000, 0, std::nullopt }, QString());
  return m;
}
}

// An open whose account is spent at its first cut makes no cut, and ends
// with one box that names each kind of cut it left with its count, on the
// built element and its copy, all for the open's time. Opened again with
// the account not spent, it names only what is left on every open: the
// flights' notches over their bound, and a cut that fails as one that
// could not be cut. The elements keep their cuts.
TEST_P(BirakilanKesimler, TheOpenSaysEachKindItLeftUncutAndWhy)
{
  const BirakilanKesim& c = GetParam();
  vkiZelvorCepheler* cepheler = gCepheler();
  cepheler->AddOutlineSegment(0, 0, 0, 100000, 0);
  cepheler->GenerateFacades();
  vkiZelvorCephe* cephe = cepheler->GetFacades().front();
  KesitKaydi* kayit = gKesitler.at(1);
  for (int i = 0; i < 2; ++i)
  {
    vkiElemanZelvorBoru* b = vkiElemanZelvorBoru::New();
    b->SetKesit(kayit->GetKesit());
    b->SetMalzeme(kayit->GetMalzeme());
    b->SetBoy(200);
    b->SetUcNoktalari(50.0 * i, 0, 0, 50.0 * i, 0, 200);
    if (c.Kertik)
    {
      b->AddKertik(vkiKertik{ 0, -1, 1, 1, 4, 1, std::nullopt }, QStringLiteral("y"));
    }
    if (c.Tasan)
    {
      b->AddKertik(vkiKertik{ 0, -1, 1, 1, 6e5, 6e5, std::nullopt }, QString());
    }
    if (c.Delikler)
    {
      const int yon[3] = { 1, 0, 0 };
      for (double y : { 40.0, 80.0, 120.0 })
      {
        const double merkez[3] = { -10, y, 0 };
        b->AddDelik(yon, merkez, 0.5, QString(), 0.0, 20);
      }
    }
    if (c.Yariklar)
    {
      b->SetKertik1(1.5);
      b->SetKertik2(5);
    }
    cephe->AddElement(b);
    if (c.Ucus)
    {
      cephe->AddElement(Ucus(200.0 + 100.0 * i, kayit));
    }
  }
  const QString yol = this->Klasor.filePath("kesikli.zpd");
  QString hata;
  ASSERT_TRUE(vkiZelvorProjesi::Current()->SaveProject(yol, nullptr, &hata)) << hata.toStdString();
  vkiZelvorProjesi::Current()->NewProject();
  this->Pencere->SetTitleMark(' ');

  // Solids an earlier open shared (a slotted tube's) are drawn whole.
  vkfBooleanCache::Shared().Clear();
  vkfBuildAccount::SetClock(&OnSaniyelik);
  const QStringList kutular = this->Kutular(yol);
  vkfBuildAccount::SetClock(nullptr);

  EXPECT_EQ(this->Pencere->GetProjectFile(), yol);
  EXPECT_EQ(kutular.join('\n').toStdString(), ("Bilgi | " + c.Harcanmis + Kalani).toStdString());
  const QVector<vkiElemanTaban*> elemanlar = gCepheler()->GetFacades().front()->GetElements();
  ASSERT_EQ(elemanlar.size(), c.Ucus ? 4 : 2);
  for (vkiElemanTaban* e : elemanlar)
  {
    const std::size_t kertikler = e->GetKertikler() ? e->GetKertikler()->size() : 0u;
    if (dynamic_cast<vkiElemanZelvorMerdiven*>(e))
    {
      EXPECT_EQ(kertikler, 1u);
      continue;
    }
    EXPECT_EQ(kertikler, (c.Kertik ? 1u : 0u) + (c.Tasan ? 1u : 0u));
    EXPECT_EQ(e->GetDelikler() ? e->GetDelikler()->size() : 0u, c.Delikler ? 3u : 0u);
  }

  const QStringList yeniden = this->Kutular(yol);
  EXPECT_EQ(yeniden.join('\n').toStdString(),
    c.Yeniden.isEmpty() ? std::string() : ("Bilgi | " + c.Yeniden + Kalani).toStdString());
}

INSTANTIATE_TEST_SUITE_P(AcilisIlerlemesi, BirakilanKesimler,
  ::testing::Values(
    BirakilanKesim{ "NotchesOnly", true, false, false, false, false,
      "Açılışın süresi yetmediği için 4 kertik çizilmedi;", "" },
    BirakilanKesim{ "HolesOnly", false, true, false, false, false,
      "Açılışın süresi yetmediği için 6 delik çizilmedi;", "" },
    BirakilanKesim{ "SlotsOnly", false, false, true, false, false,
      "Açılışın süresi yetmediği için 8 yarık çizilmedi;", "" },
    BirakilanKesim{ "EveryKind", true, true, true, false, false,
      "Açılışın süresi yetmediği için 4 kertik, 6 delik ve 8 yarık çizilmedi;", "" },
    // Left off before it is tried while the account is spent; with the
    // account not spent it is tried and fails, the holes cut.
    BirakilanKesim{ "AFailingCut", false, true, false, true, false,
      "Açılışın süresi yetmediği için 2 kertik ve 6 delik çizilmedi;",
      "Kesilemediği için 2 kertik çizilmedi;" },
    // Left off for the time while the account is spent; with the account
    // not spent, left for the flight's own bound.
    BirakilanKesim{ "FlightsPastTheirBound", false, false, false, false, true,
      "Açılışın süresi yetmediği için 2 kertik çizilmedi;",
      "Bir elemanda çizilebilecek kesim sınırını aştığı için 2 kertik çizilmedi;" },
    BirakilanKesim{ "FlightsPastTheirBoundAndAFailingCut", false, true, false, true, true,
      "Açılışın süresi yetmediği için 4 kertik ve 6 delik çizilmedi;",
      "Bir elemanda çizilebilecek kesim sınırını aştığı için 2 kertik, kesilemediği için 2 kertik çizilmedi;" }),
  [](const ::testing::TestParamInfo<BirakilanKesim>& i) { return std::string(i.param.Ad); });
