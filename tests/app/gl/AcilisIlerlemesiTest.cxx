// Opening a project that takes a while shows the progress dialog at every
// stage (reading, the solids, the first picture), each with its words on
// the screen; a quick open shows none, and none is left after an open.
// The open holds the GUI thread, so what the dialog shows is looked at by a
// timer that runs whenever the open lets the dialog's events through.
#include "app/vkfProcessDialog.h"
#include "app/vkiMainWindow.h"
#include "app/vkiMainWindowForm.h"

#include "ProjeYanitlari.h"

#include "scaffold/Proje/KesitKaydi.h"
#include "scaffold/Proje/vkiGenelNesneler.h"
#include "scaffold/Proje/vkiZelvorProjesi.h"
#include "scaffold/Zelvor/Cephe/vkiZelvorCephe.h"
#include "scaffold/Zelvor/Cephe/vkiZelvorCepheler.h"
#include "scaffold/Zelvor/Elemanlar/vkiElemanZelvorBoru.h"
#include "scaffold/Zelvor/Modul/VarsayilanKatalog.h"

#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace
{
/// What the dialog showed at one stage, and the screen at that moment.
struct Gorunum
{
  QString Baslik;
  QString Kutu;
  QString Metin;
  int Deger = 0;
  int Azami = 0;
  QImage Ekran;
  QRect Etiket; // the label, in screen pixels
};

/// Dark pixels (text strokes) in the region of the picture.
int Koyu(const QImage& resim, const QRect& bolge)
{
  int koyu = 0;
  const QRect r = bolge.intersected(resim.rect());
  for (int y = r.top(); y <= r.bottom(); ++y)
  {
    for (int x = r.left(); x <= r.right(); ++x)
    {
      koyu += qGray(resim.pixel(x, y)) < 80 ? 1 : 0;
    }
  }
  return koyu;
}

class AcilisIlerlemesiTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    ResetGlobalProjectDefaults();
    this->Pencere = std::make_unique<vkiMainWindow>();
    this->Pencere->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(this->Pencere.get()));
  }
  void TearDown() override
  {
    this->Pencere.reset();
    ResetGlobalProjectDefaults();
  }

  /// A project of n tubes of one length on one facade, written to a file;
  /// the program then starts afresh.
  QString Proje(const char* ad, int n)
  {
    vkiZelvorCepheler* cepheler = gCepheler();
    cepheler->AddOutlineSegment(0, 0, 0, 100000, 0);
    cepheler->GenerateFacades();
    vkiZelvorCephe* cephe = cepheler->GetFacades().front();
    KesitKaydi* boru = gKesitler.at(1);
    for (int i = 0; i < n; ++i)
    {
      vkiElemanZelvorBoru* b = vkiElemanZelvorBoru::New();
      b->SetKesit(boru->GetKesit());
      b->SetMalzeme(boru->GetMalzeme());
      b->SetBoy(200);
      b->SetUcNoktalari(10.0 * (i % 1000), 20.0 * (i / 1000), 0, 10.0 * (i % 1000), 20.0 * (i / 1000), 200);
      cephe->AddElement(b);
    }
    const QString yol = this->Klasor.filePath(ad);
    QString hata;
    EXPECT_TRUE(vkiZelvorProjesi::Current()->SaveProject(yol, nullptr, &hata)) << hata.toStdString();
    vkiZelvorProjesi::Current()->NewProject();
    // The program starts afresh: nothing in memory is anybody's work.
    this->Pencere->SetTitleMark(' ');
    return yol;
  }

  /// Opens the file through "Proje Aç", noting the dialog at each stage.
  std::vector<Gorunum> Ac(const QString& yol)
  {
    std::vector<Gorunum> gorulen;
    QTimer izle;
    QObject::connect(&izle, &QTimer::timeout, [&gorulen]() {
      for (QWidget* w : QApplication::topLevelWidgets())
      {
        auto* d = qobject_cast<vkfProcessDialog*>(w);
        // Looked at once it is on the screen, once for each text.
        if (!d || !d->isVisible() || !d->windowHandle() || !d->windowHandle()->isExposed() ||
          (!gorulen.empty() && gorulen.back().Metin == d->GetLabel()->text()))
        {
          continue;
        }
        Gorunum g{ d->windowTitle(), d->GetGroupBox()->title(), d->GetLabel()->text(),
          d->GetProgressBar()->value(), d->GetProgressBar()->maximum(), {}, {} };
        g.Ekran = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
        g.Etiket = QRect(d->GetLabel()->mapToGlobal(QPoint(0, 0)), d->GetLabel()->size());
        gorulen.push_back(g);
      }
    });
    izle.start(0);
    QPointer<QTimer> izci = SiraylaYanitla({ Dosya(yol) });
    this->Pencere->GetUi()->actionProje_Ac->trigger();
    delete izci.data();
    izle.stop();
    return gorulen;
  }

  QTemporaryDir Klasor;
  std::unique_ptr<vkiMainWindow> Pencere;
};

bool DialogKaldi()
{
  for (QWidget* w : QApplication::topLevelWidgets())
  {
    if (qobject_cast<vkfProcessDialog*>(w) && w->isVisible())
    {
      return true;
    }
  }
  return false;
}
}

// 6,000 tubes ask 6,006 plain elements' worth of drawing, more than the
// 5,000 from which an open shows its progress: the dialog comes before the
// solids are made and stays through the first picture.
TEST_F(AcilisIlerlemesiTest, ALongOpenShowsEachStageOnTheScreen)
{
  const QString yol = this->Proje("agir.zpd", 6000);
  const std::vector<Gorunum> gorulen = this->Ac(yol);
  ASSERT_EQ(gorulen.size(), 2u);
  const char* const metinler[] = { "Elemanlar hazırlanıyor: 6000 eleman", "Proje çiziliyor..." };
  for (size_t i = 0; i < gorulen.size(); ++i)
  {
    const Gorunum& g = gorulen[i];
    EXPECT_EQ(g.Baslik, QString("Proje Açılıyor - Lütfen Bekleyiniz!"));
    EXPECT_EQ(g.Kutu, QString("Proje Açma Süreci"));
    EXPECT_EQ(g.Metin, QString(metinler[i]));
    EXPECT_EQ(g.Deger, static_cast<int>(i) + 1); // the stages done
    EXPECT_EQ(g.Azami, 3);
    // The words are on the screen, not only in the widget.
    EXPECT_GT(Koyu(g.Ekran, g.Etiket), 30) << metinler[i];
  }
  EXPECT_FALSE(DialogKaldi());
  EXPECT_TRUE(this->Pencere->windowTitle().startsWith("agir.zpd - "));
  EXPECT_EQ(gCepheler()->GetFacades().front()->GetElements().size(), 6000);
}

// A few elements open in a moment: no dialog at all.
TEST_F(AcilisIlerlemesiTest, AQuickOpenShowsNoDialog)
{
  const QString yol = this->Proje("hafif.zpd", 10);
  EXPECT_TRUE(this->Ac(yol).empty());
  EXPECT_FALSE(DialogKaldi());
  EXPECT_TRUE(this->Pencere->windowTitle().startsWith("hafif.zpd - "));
}
