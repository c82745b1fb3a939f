// The node and bar property windows on a fixture of two nodes and one bar
// with results of two of the four load cases: the texts they show (worked
// out by hand from the fixture's numbers), the choices of load cases, the
// placeholders for no loads and no results, and one entry per load case
// with every load of the chosen case.
#include "views/vkiCubukDialog.h"
#include "views/vkiDugumDialog.h"

#include "GirdiYardimcisi.h"

#include "analysis/vkiCubuk.h"
#include "analysis/vkiDugum.h"
#include "analysis/vkiKesit.h"
#include "analysis/vkiMalzeme.h"
#include "analysis/vkiReaksiyonlarCubuk.h"
#include "analysis/vkiReaksiyonlarDugum.h"
#include "analysis/vkiSerbestlik.h"
#include "analysis/vkiYukCesiti.h"
#include "analysis/vkiYukCubuk.h"
#include "analysis/vkiYukDugum.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QApplication>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <memory>

namespace
{
/// Node 1 at the origin, fixed; node 2 at (300, 0, 400) cm, free; bar 7
/// from 1 to 2 (500 cm), a Ø48x3 tube of St37, rolled 90°, hinged about
/// R2 and R3 at its first end. Cases OzYuk, Hareket, RuzgarX, RuzgarY;
/// results for OzYuk and Hareket only.
class OzellikFixture
{
public:
  // Clearing the case list first leaves exactly four cases in this order, so index 0 is OzYuk, 1
  // Hareket, 2 RuzgarX and 3 RuzgarY; these are the numbers the results below and NodeLoad and
  // BarLoad take as a case.
  OzellikFixture()
  {
    this->Cesitler->Clear();
    for (const char* ad : { "OzYuk", "Hareket", "RuzgarX", "RuzgarY" })
    {
      this->Cesitler->Add(ad);
    }
    this->D1->SetNumara(1);
    this->D1->SetKoordinat(0, 0, 0);
    this->D2->SetNumara(2);
    this->D2->SetKoordinat(300, 0, 400);
    // All six values set to 1 make node 1 fixed, and the window shows it as R1:1 through U3:1; the
    // fixture drops its own reference once the node holds the object.
    vkiSerbestlik* ankastre = vkiSerbestlik::New();
    ankastre->Set(1, 1, 1, 1, 1, 1);
    this->D1->SetSerbestlik(ankastre);
    ankastre->UnRegister();
    // This all-zero object is shared by node 2 and the bar's second end, so its reference is
    // released only after the bar takes it too.
    vkiSerbestlik* serbest = vkiSerbestlik::New();
    serbest->Set(0, 0, 0, 0, 0, 0);
    this->D2->SetSerbestlik(serbest);

    this->Cubuk->SetNumara(7);
    this->Cubuk->SetDugum(0, this->D1);
    this->Cubuk->SetDugum(1, this->D2);
    vkiSerbestlik* mafsal = vkiSerbestlik::New();
    // The window lists this first end as R1:0 R2:1 R3:1 U1:0 U2:0 U3:0, so the fifth and sixth
    // values show up as R2 and R3.
    mafsal->Set(0, 0, 0, 0, 1, 1);
    this->Cubuk->SetSerbestlikI(mafsal);
    mafsal->UnRegister();
    this->Cubuk->SetSerbestlikJ(serbest);
    serbest->UnRegister();
    // Shown as "Local Açı:90" in the general text.
    this->Cubuk->SetDonmeAcisi(90);
    // Both ends must be set before this; from (0,0,0) to (300,0,400) the length is sqrt(300² +
    // 400²) = 500, shown as "Uzunluk:500".
    this->Cubuk->ComputeBoy();
    vkiKesit* kesit = vkiKesit::New();
    // Kind 0 is shown as "Silindirik"; the first parameter 4.8 is shown halved as "Yarıçap: 2.4"
    // and the second as "Profil Kalınlıgı: 0.3".
    kesit->SetKesitCinsi(0);
    kesit->SetParametre0(4.8);
    kesit->SetParametre1(0.3);
    this->Cubuk->SetKesit(kesit);
    kesit->UnRegister();
    vkiMalzeme* malzeme = vkiMalzeme::New();
    // Shown as "Ismi: St37" and "Cinsi: CELIK"; the text that follows "Kutle: " is not fixed by
    // the tests.
    malzeme->SetCinsi("CELIK");
    malzeme->SetAdi("St37");
    this->Cubuk->SetMalzeme(malzeme);
    malzeme->UnRegister();

    // End forces of OzYuk, node displacements of OzYuk; Hareket all zero.
    const double kuvvetler[12] = { 0.5, -3, 1.25, 2, 0, -0.75, -0.5, 3, -1.25, 4.5, 0, 0.75 };
    // The result of case 0 (OzYuk) takes the twelve end forces in the order the window lists them:
    // Vi33, Ni, Vi22, Mi33, M(T)i11, Mi22, then the same six for the j end, so -3 shows as "Ni:
    // -3".
    vkiReaksiyonlarCubuk* c = this->Cubuk->GetOrCreateSonuc(0);
    for (int i = 0; i < 12; ++i)
    {
      c->SetUcKuvveti(i, kuvvetler[i]);
    }
    // Hareket gets a result with nothing set, so all twelve values show as 0; RuzgarX and RuzgarY
    // get none and show "Henüz Analiz Yapılmad!".
    this->Cubuk->GetOrCreateSonuc(1);
    // The first three are lengths in m and are shown ×100 in cm (0.0123 → 1.23, -0.0005 → -0.05,
    // 0.25 → 25); the last three are rotations and are shown unchanged.
    const double deplasmanlar[6] = { 0.0123, -0.0005, 0.25, 0.001, 0, -0.002 };
    // Only node 2 gets results; node 1 has none for any case.
    vkiReaksiyonlarDugum* d = this->D2->GetOrCreateSonuc(0);
    for (int i = 0; i < 6; ++i)
    {
      d->SetDeplasman(i, deplasmanlar[i]);
    }
    this->D2->GetOrCreateSonuc(1);
  }
  // Releases the four objects made by the member initialisers; every object made in the
  // constructor body was already released there.
  ~OzellikFixture()
  {
    this->Cubuk->UnRegister();
    this->D1->UnRegister();
    this->D2->UnRegister();
    this->Cesitler->UnRegister();
  }

  // The case is an index into Cesitler; direction 0 shows as "FX" and 2 as "FZ". The load is
  // released once AddYuk has it.
  void NodeLoad(vkiDugum* d, int cesit, int yon, double buyukluk)
  {
    vkiYukDugum* y = vkiYukDugum::New();
    y->SetYukCesidi(cesit);
    y->SetYon(yon);
    y->SetBuyukluk(buyukluk);
    d->AddYuk(*y);
    y->UnRegister();
  }
  // Every load goes to the fixture's bar; direction 2 shows as "GlobalZ" and 4 as "Local2".
  void BarLoad(int cesit, int yon, double buyukluk)
  {
    vkiYukCubuk* y = vkiYukCubuk::New();
    y->SetYukCesidi(cesit);
    y->SetYon(yon);
    y->SetBuyukluk(buyukluk);
    this->Cubuk->AddYuk(*y, 1.0);
    y->UnRegister();
  }

  // The objects are created in declaration order, before the constructor body runs and fills them.
  vkiYukCesiti* Cesitler = vkiYukCesiti::New();
  vkiDugum* D1 = vkiDugum::New();
  vkiDugum* D2 = vkiDugum::New();
  vkiCubuk* Cubuk = vkiCubuk::New();
};

// Every test adds its loads, or clears the cases, before calling Open, so the window is built from
// the final fixture.
class CubukPenceresi : public PencereTesti<vkiCubukDialog>, public OzellikFixture
{
protected:
  void Open()
  {
    auto d = std::make_unique<vkiCubukDialog>();
    d->SetCubuk(this->Cubuk, this->Cesitler, 0);
    this->Show(std::move(d));
  }
  // Reads the whole text of the named text box.
  QString Plain(const char* name) const { return this->Get<QPlainTextEdit>(name)->toPlainText(); }
};

class DugumPenceresi : public PencereTesti<vkiDugumDialog>, public OzellikFixture
{
protected:
  void Open(vkiDugum* dugum)
  {
    auto d = std::make_unique<vkiDugumDialog>();
    d->SetDugum(dugum, this->Cesitler);
    this->Show(std::move(d));
  }
  QString Plain(const char* name) const { return this->Get<QPlainTextEdit>(name)->toPlainText(); }
};

// Returns every item text of the combo box in order, for comparison with an expected list.
QStringList Ogeler(const QComboBox* c)
{
  QStringList s;
  for (int i = 0; i < c->count(); ++i)
  {
    s << c->itemText(i);
  }
  return s;
}

/// The text boxes of the window that do not show their first line, and
/// those whose text is longer than the box (which only then can scroll).
struct Kaydirmalar
{
  QStringList IlkSatiriGizli;
  QStringList Tasan;
};
// Processing events first lets layout and scroll bars settle before they are read. A box counts as
// overflowing when its scroll bar's maximum is above 0, and as hiding its first line when it is
// scrolled or the block at its top-left corner is not block 0.
Kaydirmalar KutularinKaydirmasi(const QWidget* pencere)
{
  QApplication::processEvents();
  Kaydirmalar k;
  for (QPlainTextEdit* kutu : pencere->findChildren<QPlainTextEdit*>())
  {
    if (kutu->verticalScrollBar()->maximum() > 0)
    {
      k.Tasan << kutu->objectName();
    }
    if (kutu->verticalScrollBar()->value() != 0 || kutu->cursorForPosition(QPoint(0, 0)).blockNumber() != 0)
    {
      k.IlkSatiriGizli << kutu->objectName();
    }
  }
  // Sorting makes the overflow list independent of the order findChildren returns; the hidden list
  // is only ever expected empty.
  k.Tasan.sort();
  return k;
}

TEST_F(CubukPenceresi, ShowsTheBarsEndsReleasesAngleAndLength)
{
  this->Open();
  EXPECT_EQ(this->Dialog->windowTitle(), "Çubuk Özellikleri");
  EXPECT_EQ(this->Text("No"), "7");
  EXPECT_TRUE(this->Get<QLineEdit>("No")->isReadOnly());
  // The expected text follows from the fixture: node positions, the first end released in R2 and
  // R3, the 90° roll and the length of 500.
  EXPECT_EQ(this->Plain("GenelBilgi"),
    "Cubuğun Uçları ve Serbestlikleri:\n"
    "\n-Dügüm 1:-\nDüğüm No:1\nKonum: X:0 Y:0 Z:0"
    "\n\nBu Uçtaki Çubugun Serbestiği:\nR1:0\nR2:1\nR3:1\nU1:0\nU2:0\nU3:0\n"
    "\n\n-Dügüm 2:-\nDüğüm No:2\nKonum: X:300 Y:0 Z:400"
    "\n\nBu Uçtaki Çubugun Serbestiği:\nR1:0\nR2:0\nR3:0\nU1:0\nU2:0\nU3:0\n"
    "\nLocal Açı:90\n\nUzunluk:500\n");
  EXPECT_TRUE(this->Plain("GerilmeBilgi").isEmpty());
  EXPECT_TRUE(this->Plain("KesitBilgileri")
                .startsWith("Kesit Profili: Silindirik\n\nKesit Bilgileri(cm):\nYarıçap: 2.4\n"
                            "Profil Kalınlıgı: 0.3\n"));
  EXPECT_TRUE(this->Plain("MalzemeBilgileri").startsWith("Ismi: St37\n\nCinsi: CELIK\nKutle: "));
}

TEST_F(CubukPenceresi, ShowsTheTwelveEndForcesOfTheChosenCase)
{
  this->Open();
  auto* secim = this->Get<QComboBox>("ReaksiyonYukTipi");
  // All four cases are offered, including the two without results.
  EXPECT_EQ(Ogeler(secim), QStringList({ "OzYuk", "Hareket", "RuzgarX", "RuzgarY" }));
  EXPECT_TRUE(secim->isEnabled());
  EXPECT_TRUE(this->Get<QPlainTextEdit>("ReaksiyonTEdit")->isEnabled());
  EXPECT_EQ(this->Plain("ReaksiyonTEdit"),
    "Uç Degerler (Ton,m):\nVi33: 0.5\nNi: -3\nVi22: 1.25\nMi33: 2\nM(T)i11: 0\nMi22: -0.75"
    "\nVj33: -0.5\nNj: 3\nVj22: -1.25\nMj33: 4.5\nM(T)j11: 0\nMj22: 0.75");
  // Shown from the top, although the text is longer than the box.
  QApplication::processEvents();
  const QScrollBar* kaydirma = this->Get<QPlainTextEdit>("ReaksiyonTEdit")->verticalScrollBar();
  // A maximum above 0 proves the twelve lines overflow the box, so a value of 0 shows the box is
  // at the top.
  EXPECT_GT(kaydirma->maximum(), 0);
  EXPECT_EQ(kaydirma->value(), 0);

  secim->setFocus();
  // With focus on the combo box, Down moves from index 0 to 1; the next Down moves to index 2,
  // which has no result.
  QTest::keyClick(secim, Qt::Key_Down); // Hareket
  EXPECT_EQ(this->Plain("ReaksiyonTEdit"),
    "Uç Degerler (Ton,m):\nVi33: 0\nNi: 0\nVi22: 0\nMi33: 0\nM(T)i11: 0\nMi22: 0"
    "\nVj33: 0\nNj: 0\nVj22: 0\nMj33: 0\nM(T)j11: 0\nMj22: 0");
  QTest::keyClick(secim, Qt::Key_Down); // RuzgarX: no result
  EXPECT_EQ(this->Plain("ReaksiyonTEdit"), "\nHenüz Analiz Yapılmad!");
}

TEST_F(CubukPenceresi, ABarWithoutLoadsShowsNoLoad)
{
  this->Open();
  auto* secim = this->Get<QComboBox>("CubukYukTipi");
  // With no bar loads the combo box shows the single placeholder, and both it and the text box are
  // disabled and empty.
  EXPECT_EQ(Ogeler(secim), QStringList({ "Yük Sayısı 0" }));
  EXPECT_FALSE(secim->isEnabled());
  EXPECT_FALSE(this->Get<QPlainTextEdit>("YukTipiTEdit")->isEnabled());
  EXPECT_TRUE(this->Plain("YukTipiTEdit").isEmpty());
}

TEST_F(CubukPenceresi, ListsEachBarLoadAndShowsTheChosenOne)
{
  // The loads belong to cases 0 and 2, so only OzYuk and RuzgarX are listed, and the first one is
  // shown at opening.
  this->BarLoad(0, 2, -0.0045);
  this->BarLoad(2, 4, 0.125);
  this->Open();
  auto* secim = this->Get<QComboBox>("CubukYukTipi");
  EXPECT_EQ(Ogeler(secim), QStringList({ "OzYuk", "RuzgarX" }));
  EXPECT_TRUE(secim->isEnabled());
  EXPECT_TRUE(this->Get<QPlainTextEdit>("YukTipiTEdit")->isEnabled());
  EXPECT_EQ(this->Plain("YukTipiTEdit"), "\nBüyüklüğü: -0.0045\nYönü: GlobalZ\n");
  secim->setCurrentIndex(1);
  EXPECT_EQ(this->Plain("YukTipiTEdit"), "\nBüyüklüğü: 0.125\nYönü: Local2\n");
}

TEST_F(CubukPenceresi, NoLoadCasesShowNoResults)
{
  // Clearing the cases after construction leaves the results in place but offers no case, so the
  // result side shows the placeholder.
  this->Cesitler->Clear();
  this->Open();
  auto* secim = this->Get<QComboBox>("ReaksiyonYukTipi");
  EXPECT_EQ(Ogeler(secim), QStringList({ "Yük Sayısı 0" }));
  EXPECT_FALSE(secim->isEnabled());
  EXPECT_FALSE(this->Get<QPlainTextEdit>("ReaksiyonTEdit")->isEnabled());
  EXPECT_TRUE(this->Plain("ReaksiyonTEdit").isEmpty());
}

TEST_F(CubukPenceresi, TamamCloses)
{
  this->Open();
  QTest::mouseClick(this->Get<QPushButton>("pushButton"), Qt::LeftButton);
  EXPECT_FALSE(this->Dialog->isVisible());
  EXPECT_EQ(this->Dialog->result(), QDialog::Accepted);
}

TEST_F(DugumPenceresi, ShowsNumberPositionAndRestraints)
{
  this->Open(this->D1);
  EXPECT_EQ(this->Dialog->windowTitle(), "Düğüm Özelikleri");
  EXPECT_EQ(this->Text("No"), "1");
  EXPECT_EQ(this->Text("Konum"), "X:0 Y:0 Z:0");
  EXPECT_EQ(this->Text("Serbestlik"), "R1:1 R2:1 R3:1 U1:1 U2:1 U3:1");
  // The first window is destroyed before one for node 2 is opened.
  this->Dialog.reset();
  this->Open(this->D2);
  EXPECT_EQ(this->Text("Konum"), "X:300 Y:0 Z:400");
  EXPECT_EQ(this->Text("Serbestlik"), "R1:0 R2:0 R3:0 U1:0 U2:0 U3:0");
}

// 0.0123 m shows as 1.23 cm; rotations stay in rad.
TEST_F(DugumPenceresi, ShowsDisplacementsInCentimetres)
{
  this->Open(this->D2);
  auto* secim = this->Get<QComboBox>("DeplasmanYukTipi");
  EXPECT_EQ(Ogeler(secim), QStringList({ "OzYuk", "Hareket", "RuzgarX", "RuzgarY" }));
  EXPECT_TRUE(this->Get<QPlainTextEdit>("DeplasmanTEdit")->isEnabled());
  EXPECT_EQ(this->Plain("DeplasmanTEdit"),
    "\nDeplasmanlar(cm)\nU1: 1.23\n U2: -0.05\n U3: 25\n R1: 0.001\n R2: 0\n R3: -0.002\n");
  // Index 3 is RuzgarY, which has no result.
  secim->setCurrentIndex(3);
  EXPECT_EQ(this->Plain("DeplasmanTEdit"), "\nHenüz Analiz Yapılmad!");
  this->Dialog.reset();
  this->Open(this->D1); // no result for any case
  EXPECT_EQ(this->Plain("DeplasmanTEdit"), "\nHenüz Analiz Yapılmad!");
}

TEST_F(DugumPenceresi, ANodeWithoutLoadsShowsNoLoad)
{
  this->Open(this->D1);
  auto* secim = this->Get<QComboBox>("DugumYukTipi");
  EXPECT_EQ(Ogeler(secim), QStringList({ "Yük Sayısı 0" }));
  EXPECT_FALSE(secim->isEnabled());
  EXPECT_FALSE(this->Get<QPlainTextEdit>("YukTipiTEdit")->isEnabled());
}

// Two loads of one case are one entry, and choosing it shows both.
TEST_F(DugumPenceresi, ListsEachLoadCaseOnceAndShowsAllItsLoads)
{
  // Hareket (index 1) is listed before OzYuk (index 0) because its load was added first; its two
  // loads share one entry.
  this->NodeLoad(this->D2, 1, 0, 0.5);   // Hareket FX
  this->NodeLoad(this->D2, 0, 2, -2.0);  // OzYuk FZ
  this->NodeLoad(this->D2, 1, 2, -1.25); // Hareket FZ
  this->Open(this->D2);
  auto* secim = this->Get<QComboBox>("DugumYukTipi");
  EXPECT_EQ(Ogeler(secim), QStringList({ "Hareket", "OzYuk" }));
  EXPECT_TRUE(secim->isEnabled());
  EXPECT_TRUE(this->Get<QPlainTextEdit>("YukTipiTEdit")->isEnabled());
  EXPECT_EQ(this->Plain("YukTipiTEdit"), "\nBüyüklüğü: 0.5\nYonü: FX\n\nBüyüklüğü: -1.25\nYonü: FZ\n");
  secim->setCurrentIndex(1);
  EXPECT_EQ(this->Plain("YukTipiTEdit"), "\nBüyüklüğü: -2\nYonü: FZ\n");
}

// Every box opens at its first line, also where the text is longer than
// the box; and a case chosen later is shown from its first line too.
TEST_F(CubukPenceresi, EveryBoxOpensAtItsFirstLine)
{
  // One load for each of the four cases, of sizes -0.5, -1, -1.5 and -2.
  for (int i = 0; i < 4; ++i)
  {
    this->BarLoad(i, 2, -0.5 * (i + 1));
  }
  this->Open();
  const Kaydirmalar k = KutularinKaydirmasi(this->Dialog.get());
  EXPECT_EQ(k.IlkSatiriGizli, QStringList());
  // Only these two boxes are required to overflow; the message lists all the boxes that do.
  EXPECT_TRUE(k.Tasan.contains("GenelBilgi") && k.Tasan.contains("ReaksiyonTEdit")) << k.Tasan.join(' ').toStdString();
  // Choosing another case rewrites the text, and the box must still show its first line.
  this->Get<QComboBox>("ReaksiyonYukTipi")->setCurrentIndex(1);
  EXPECT_EQ(KutularinKaydirmasi(this->Dialog.get()).IlkSatiriGizli, QStringList());
}

TEST_F(DugumPenceresi, EveryBoxOpensAtItsFirstLine)
{
  this->NodeLoad(this->D2, 1, 0, 0.5);
  this->NodeLoad(this->D2, 1, 1, 0.75);
  this->NodeLoad(this->D2, 1, 2, -1.25);
  this->Open(this->D2);
  const Kaydirmalar k = KutularinKaydirmasi(this->Dialog.get());
  EXPECT_EQ(k.IlkSatiriGizli, QStringList());
  EXPECT_EQ(k.Tasan, QStringList({ "DeplasmanTEdit", "YukTipiTEdit" })) << "the displacements U1-U3 above R1-R3";
  this->Get<QComboBox>("DeplasmanYukTipi")->setCurrentIndex(1);
  EXPECT_EQ(KutularinKaydirmasi(this->Dialog.get()).IlkSatiriGizli, QStringList());
}
}
