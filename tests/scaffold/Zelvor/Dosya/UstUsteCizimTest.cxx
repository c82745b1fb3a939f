// Copies drawn over one another at one place, each turned or moved a hair,
// ask little of the reader, each a plain tube, but the software renderer
// paints their pixels again for each: the picture's count (what the solids
// paint from any direction on the first camera) refuses them with the
// reason, before their picture is drawn, and a save does not write them.
// Copies so many that placing them is most of the open are refused before
// they are placed. The same copies, each at its own place, open.
#include "DosyaSahnesi.h"
#include "PlanHatti.h"

#include "Eleman/BoyamaIsi.h"
#include "Eleman/vkiKatiInsasi.h"
#include "Proje/AcilisIzleyicisi.h"
#include "Proje/KesitKaydi.h"
#include "Proje/vkiGenelNesneler.h"
#include "Proje/vkiZelvorProjesi.h"
#include "Zelvor/Cephe/CizimYuku.h"
#include "Zelvor/Cephe/vkiZelvorCephe.h"
#include "Zelvor/Cephe/vkiZelvorCepheler.h"
#include "Zelvor/Elemanlar/vkiElemanZelvorBoru.h"
#include "Zelvor/Elemanlar/vkiElemanZelvorTemel.h"

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QRegularExpression>

#include <functional>
#include <vector>

using namespace DosyaSahnesi;

namespace
{
/// A plain tube of the library, 200 cm standing at (x, 0), turned about
/// its axis.
vkiElemanZelvorBoru* Boru(double x, double donme = 0)
{
  KesitKaydi* kayit = gKesitler.at(1);
  vkiElemanZelvorBoru* b = vkiElemanZelvorBoru::New();
  b->SetKesit(kayit->GetKesit());
  b->SetMalzeme(kayit->GetMalzeme());
  b->SetBoy(200);
  b->SetUcNoktalari(x, 0, 0, x, 0, 200);
  b->SetRotationZ(donme);
  return b;
}

/// n tubes on one facade, the i-th made by `yap`.
void Borular(int n, const std::function<vkiElemanTaban*(int)>& yap)
{
  vkiZelvorCephe* cephe = BosCephe();
  for (int i = 0; i < n; ++i)
  {
    cephe->AddElement(yap(i));
  }
}

/// Whether the open's solids reached their end: every copy placed.
class Izleyici : public AcilisIzleyicisi
{
public:
  bool Ilerle(Asama asama, double oran, int) override
  {
    this->KatilarBitti = this->KatilarBitti || (asama == Katilar && oran >= 1.0);
    return true;
  }
  bool KatilarBitti = false;
};

// The refusal of a picture that paints too much, its numbers left out.
const QRegularExpression UstUste(QStringLiteral(
  "^Dosya çizilemeyecek kadar ağır!\\nÇizim yükü \\d+, en çok 100000 açılır \\(düz bir eleman 1 sayılır\\); bunun \\d+ "
  "kadarı elemanların ekranda üst üste boyadığı alan\\.\\nBirçok eleman aynı yerde üst üste duruyor\\.$"));

class UstUsteCizim : public DosyaFixture
{
protected:
  /// Writes what is in memory as a crafted file would be (unchecked), and
  /// opens it as the main window does; false with the error.
  bool YazVeAc(const QString& ad, Izleyici& izleyici, QString& hata)
  {
    const QString yol = this->Yol(ad.toUtf8().constData());
    EXPECT_TRUE(DenetimsizProjeYaz(yol, nullptr));
    vkiZelvorProjesi::Current()->NewProject();
    return vkiZelvorProjesi::Current()->OpenProject(yol, nullptr, &hata, &izleyici);
  }
};
}

// 2,000 tubes at one place, the i-th turned i thousandths of a degree:
// 2,000 plain elements' worth to read and draw, so the read takes them;
// before the copies are placed nothing shows how near one another they
// will stand (turned about the middle of their bounds, they may be
// anywhere within five times their reach), but once placed they paint some
// 200 view heights squared of the first picture, each over the others.
TEST_F(UstUsteCizim, ThePicturesCountRefusesCopiesTurnedAHair)
{
  Borular(2000, [](int i) { return Boru(0, 1e-3 * i); });
  Izleyici izleyici;
  QString hata;
  EXPECT_FALSE(this->YazVeAc(QStringLiteral("donen.zpd"), izleyici, hata));
  EXPECT_TRUE(UstUste.match(hata).hasMatch()) << hata.toStdString();
  EXPECT_TRUE(izleyici.KatilarBitti) << "refused once the copies stood where they stand";
  EXPECT_TRUE(gCepheler()->GetFacades().isEmpty()) << "the project in memory stays";

  // The read alone (no picture to come) takes them: it is the picture's
  // count that refuses.
  EXPECT_TRUE(ProjeOku(this->Yol("donen.zpd"), nullptr, &hata)) << hata.toStdString();
}

// 20,000 tubes moved a ten-thousandth of a cm each along x, not turned:
// each stands within its reach (its length and its cone's) of its start,
// so before a copy is placed they are known to paint over 100 view heights
// squared: refused then.
TEST_F(UstUsteCizim, CopiesMovedAHairAreRefusedBeforeTheyArePlaced)
{
  Borular(20000, [](int i) {
    vkiElemanZelvorBoru* b = Boru(0);
    b->SetUcNoktalari(1e-4 * i, 0, 0, 1e-4 * i, 0, 200);
    return b;
  });
  Izleyici izleyici;
  QString hata;
  EXPECT_FALSE(this->YazVeAc(QStringLiteral("kayan.zpd"), izleyici, hata));
  EXPECT_TRUE(UstUste.match(hata).hasMatch()) << hata.toStdString();
  EXPECT_FALSE(izleyici.KatilarBitti) << "refused before the copies were placed";
}

// The program's own save reads back what it would write, and knows where
// the solids stand: it writes no file that the open refuses.
TEST_F(UstUsteCizim, ASaveDoesNotWriteCopiesOverOneAnother)
{
  Borular(2000, [](int i) { return Boru(0, 1e-3 * i); });
  const QString yol = this->Yol("donen.zpd");
  QString hata;
  EXPECT_FALSE(ProjeYaz(yol, nullptr, &hata));
  const QString onEk = QStringLiteral("Kaydedilecek dosya açılamayacağı için kayıt yapılmadı!\n");
  ASSERT_TRUE(hata.startsWith(onEk)) << hata.toStdString();
  EXPECT_TRUE(UstUste.match(hata.mid(onEk.size())).hasMatch()) << hata.toStdString();
  EXPECT_FALSE(QFileInfo::exists(yol));
}

// The same turned tubes 10 cm apart, and as many again side by side,
// paint no more than copies do: they save and open, picture and all.
TEST_F(UstUsteCizim, TheSameCopiesEachAtItsOwnPlaceOpen)
{
  Borular(4000, [](int i) { return Boru(10.0 * (i % 2000), 1e-3 * i); });
  const QString yol = this->Yol("yan-yana.zpd");
  QString hata;
  ASSERT_TRUE(ProjeYaz(yol, nullptr, &hata)) << hata.toStdString();
  vkiZelvorProjesi::Current()->NewProject();
  Izleyici izleyici;
  EXPECT_TRUE(vkiZelvorProjesi::Current()->OpenProject(yol, nullptr, &hata, &izleyici)) << hata.toStdString();
  EXPECT_TRUE(izleyici.KatilarBitti);
}

// What the copies paint at least before they are placed is no more than
// what they paint once placed, however they are turned and wherever they
// turn about: turned about the middle of their bounds less a pivot offset,
// a foot turned about its start before it is moved, copies whose two
// points are one (not moved at all), plain ones.
TEST_F(UstUsteCizim, WhatCopiesPaintBeforeTheyArePlacedIsNoMoreThanAfter)
{
  KesitKaydi* kayit = gKesitler.at(1);
  std::vector<vkiElemanTaban*> elemanlar;
  for (int i = 0; i < 40; ++i)
  {
    vkiElemanZelvorBoru* b = Boru(3.0 * i, 7.0 * i);
    b->SetRotationX(11.0 * i);
    b->SetPivotOffset(5.0 * (i % 3), -40, 9);
    elemanlar.push_back(b);
    vkiElemanZelvorTemel* t = vkiElemanZelvorTemel::New();
    t->SetKesit(kayit->GetKesit());
    t->SetBoy(150);
    t->SetUcNoktalari(0, 4.0 * i, 0, 150, 4.0 * i, 0);
    t->SetRotationY(13.0 * i);
    elemanlar.push_back(t);
    vkiElemanZelvorBoru* yerinde = Boru(0);
    yerinde->SetUcNoktalari(60, 60, 60, 60, 60, 60);
    yerinde->SetRotationZ(3.0 * i);
    elemanlar.push_back(yerinde);
    elemanlar.push_back(Boru(-5.0 * i));
  }
  // A quarter turn about x, 9 m below the middle of the bounds: the tube
  // swings some 10 m away, far from the others, where it was moved to.
  for (int i = 0; i < 3; ++i)
  {
    vkiElemanZelvorBoru* b = Boru(i);
    b->SetRotationX(90);
    b->SetPivotOffset(0, 0, 1000);
    elemanlar.push_back(b);
  }
  double once = -1;
  const auto kopyalardanOnce = [&](const std::vector<vkiKatiInsasi::Kopya>& kopyalar) {
    // The tubes are one shape and the feet another: all but two copies.
    EXPECT_EQ(kopyalar.size(), elemanlar.size() - 2);
    vkiEnAzBoyama enAz;
    for (vkiElemanTaban* e : elemanlar)
    {
      bool kopya = false;
      for (const vkiKatiInsasi::Kopya& k : kopyalar)
      {
        if (k.Eleman == e)
        {
          enAz.AddCopy(*e, k.Sekil);
          kopya = true;
        }
      }
      if (!kopya)
      {
        enAz.Add(e->GetSolid());
      }
    }
    once = enAz.GetGorunumKaresi();
    return true;
  };
  ASSERT_TRUE(vkiKatiInsasi::UpdateSolids(elemanlar, [](double) { return true; }, nullptr, kopyalardanOnce));
  vkiBoyama sonra;
  for (vkiElemanTaban* e : elemanlar)
  {
    sonra.Add(e->GetSolid());
  }
  EXPECT_GT(once, 0);
  EXPECT_LE(once, sonra.GetGorunumKaresi());
  for (vkiElemanTaban* e : elemanlar)
  {
    delete e;
  }
}
