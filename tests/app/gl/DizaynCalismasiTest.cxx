// The design run of the main window on analysed facades: its progress
// dialog and the bar's range from the facades' parts, the facade choice
// marked by each facade's design state, the stress legend it shows, and
// nothing at all outside result mode.
#include "AnalizPenceresi.h"

#include <QColor>
#include <QDir>
#include <QDockWidget>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QProgressBar>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace
{
/// A facade laid out in a given number of parts whose design check finds
/// the state it was made with.
class DenetlenenCephe : public vkiZelvorCephe
{
public:
  DenetlenenCephe(int durum, int parca)
    : Bulunan(durum)
    , Parca(parca)
  {
  }
  int GetPartCount() const override { return this->Parca; }
  bool DesignStep() override
  {
    this->TasarimDurumu = this->Bulunan;
    return true;
  }

private:
  int Bulunan;
  int Parca;
};

/// What the one progress dialog of a run showed by the time it closed.
struct GorulenDialog
{
  int Sayi = 0;
  QString Baslik;
  QString GrupBasligi;
  QString IlkEtiket;
  QString SonEtiket;
  int EnAz = -1;
  int EnCok = -1;
  std::vector<int> Degerler;
};

class DizaynCalismasi : public AnalizPenceresi
{
protected:
  /// Runs the design run and reports its progress dialog.
  GorulenDialog Dizayn()
  {
    GorulenDialog g;
    DialogGozcusu gozcu;
    gozcu.Gosterildi = [&g](vkfProcessDialog* d) {
      g.Baslik = d->windowTitle();
      g.GrupBasligi = d->GetGroupBox()->title();
      g.IlkEtiket = d->GetLabel()->text();
      QProgressBar* bar = d->GetProgressBar();
      QObject::connect(bar, &QProgressBar::valueChanged, [&g, bar, d](int v) {
        g.Degerler.push_back(v);
        g.EnAz = bar->minimum();
        g.EnCok = bar->maximum();
        g.SonEtiket = d->GetLabel()->text();
      });
    };
    this->W->RunDizayn();
    g.Sayi = gozcu.Sayi;
    return g;
  }
  /// Pixels of the result dock's picture in the legend's violet
  /// (rgb(143, 0, 255), its last but one swatch).
  int LejantPikselleri(const std::string& ad) const
  {
    const QImage resim = U()->dockWidget->grab().toImage();
    int sayi = 0;
    for (int y = 0; y < resim.height(); ++y)
    {
      for (int x = 0; x < resim.width(); ++x)
      {
        const QColor r = resim.pixelColor(x, y);
        sayi += std::abs(r.red() - 143) < 8 && r.green() < 8 && r.blue() > 247;
      }
    }
    if (::testing::Test::HasFailure())
    {
      QDir().mkpath(ZK_SCREENSHOT_DIR);
      resim.save(QDir(ZK_SCREENSHOT_DIR).filePath(QString::fromStdString("design_run_" + ad + ".png")));
    }
    return sayi;
  }
  /// Facades of this test's own, analysed in place of the plan's.
  std::vector<std::unique_ptr<vkiZelvorCephe>> Denetlenenler;
};

// The states 0, 1 and 2 mark their entries with their colour and sign in
// front of the facade's name; any other state leaves its entry alone. A
// second run marks the same way (the sign is not doubled). A facade of one
// part counts 1 on the bar, one of p > 1 parts p + 1.
TEST_F(DizaynCalismasi, MarksEachFacadeByItsDesignStateAndShowsTheLegend)
{
  const int durumlar[] = { 0, 1, 2, 3 };
  const int parcalar[] = { 1, 3, 1, 2 };
  auto& secili = this->W->GetAnalizEdilecekCepheler();
  secili.clear();
  for (int i = 0; i < 4; ++i)
  {
    auto c = std::make_unique<DenetlenenCephe>(durumlar[i], parcalar[i]);
    const vkiZelvorCephe* plan = this->Cephe(i);
    c->SetLine(plan->GetP1()[0], plan->GetP1()[1], plan->GetP2()[0], plan->GetP2()[1]);
    c->SetSahip(gCepheler());
    c->SetName(QString("D%1").arg(i));
    IskeleKurucu k;
    k.Cephe(2, 1);
    Doldur(c.get(), k);
    ASSERT_EQ(c->GetDesignState(), -1) << "a new facade is not checked";
    secili.push_back(c.get());
    this->Denetlenenler.push_back(std::move(c));
  }
  this->AnalizEt();
  ASSERT_TRUE(this->W->GetSonuclarHazir());
  U()->CephelerCBox->setCurrentIndex(2);
  ASSERT_TRUE(U()->GerilmeTablosuGBox->isHidden());
  EXPECT_EQ(this->LejantPikselleri("before"), 0) << "no legend before the run";

  // Expected marks as the facade choice must show them.
  struct Isaret
  {
    const char* Metin;
    QColor Renk; // invalid: no colour
  };
  const Isaret beklenen[] = { { "✗- D0", QColor(255, 102, 102) }, { "✓- D1", QColor(48, 214, 200) },
    { "!- D2", QColor(243, 243, 21) }, { "D3", QColor() } };
  for (int tur = 0; tur < 2; ++tur)
  {
    const GorulenDialog g = this->Dizayn();
    EXPECT_EQ(g.Sayi, 1);
    EXPECT_EQ(g.Baslik, QStringLiteral("Dizayn - Lütfen Bekleyiniz!"));
    EXPECT_EQ(g.GrupBasligi, QStringLiteral("Dizayn Oluşturma Süreci"));
    EXPECT_EQ(g.SonEtiket, g.IlkEtiket) << "the run writes no label";
    // Parts 1 + (3 + 1) + 1 + (2 + 1) = 9: (0, 9 + 1), 1, then the facades done.
    EXPECT_EQ(g.EnAz, 0);
    EXPECT_EQ(g.EnCok, 10);
    EXPECT_EQ(g.Degerler, (std::vector<int>{ 1, 2, 3, 4 }));
    ASSERT_EQ(U()->CephelerCBox->count(), 4);
    for (int i = 0; i < 4; ++i)
    {
      EXPECT_EQ(U()->CephelerCBox->itemText(i).toStdString(), beklenen[i].Metin) << "run " << tur;
      EXPECT_EQ(U()->CephelerCBox->itemData(i, Qt::BackgroundRole).value<QColor>(), beklenen[i].Renk)
        << "entry " << i;
    }
    EXPECT_EQ(U()->CephelerCBox->currentIndex(), 2) << "the facade on show stays";
    EXPECT_EQ(this->W->GetGosterilenCephe(), this->Denetlenenler[2].get());
    EXPECT_TRUE(U()->GerilmeTablosuGBox->isVisible());
  }
  EXPECT_GT(this->LejantPikselleri("after"), 50) << "the legend's swatches are on screen";
}

// Before an analysis and after "&Kilidi Aç" the run shows no dialog and
// no legend; leaving result mode hides a legend the run showed.
TEST_F(DizaynCalismasi, DoesNothingOutsideResultMode)
{
  EXPECT_EQ(this->Dizayn().Sayi, 0);
  EXPECT_TRUE(U()->GerilmeTablosuGBox->isHidden());

  this->Katli(0, 2, 1);
  this->HepsiSecili();
  this->AnalizEt();
  ASSERT_TRUE(this->W->GetSonuclarHazir());
  EXPECT_EQ(this->Dizayn().Sayi, 1);
  EXPECT_FALSE(U()->GerilmeTablosuGBox->isHidden());
  U()->action_Kilidi_Ac->trigger();
  EXPECT_TRUE(U()->GerilmeTablosuGBox->isHidden());
  EXPECT_EQ(this->Dizayn().Sayi, 0);
  EXPECT_TRUE(U()->GerilmeTablosuGBox->isHidden());
}
}
