// What "Cephe Zelvor Ayarları" applies (ApplyChoice) moves the project's
// revision once when its file keeps something new, a new name alone
// included, and leaves it when nothing new is kept: a fill refused puts
// back the settings it wrote, and a mark would tell of a change the file
// does not have. A renamed facade moved nothing: its name was lost.
#include "CepheDialogKurallari.h"
#include "PlanHatti.h"

#include "scaffold/Proje/vkiZelvorProjesi.h"
#include "scaffold/Zelvor/Cephe/vkiZelvorCephe.h"
#include "scaffold/Zelvor/Modul/VarsayilanKatalog.h"

#include <gtest/gtest.h>

namespace
{
/// Counts the moves of the current document's revision.
class Sayac : public vkiBelgeIzleyicisi
{
public:
  Sayac() { this->Dinle(&vkiZelvorProjesi::Current()->GetBelgeIzleyicileri()); }
  void BelgeDegisti() override { ++this->Kez; }
  int Kez = 0;
};

/// An empty facade 1 km long in the current document, default catalogue.
class CepheSecimiRevizyonu : public ::testing::Test
{
protected:
  void SetUp() override
  {
    ResetGlobalProjectDefaults();
    InitGlobalProjectDefaults();
    this->Cephe = BosCephe();
  }
  void TearDown() override { ResetGlobalProjectDefaults(); }

  /// The name and, when given, the counts to lay the scaffold anew by.
  static CepheSecimi Secim(const QString& ad, const char* sutun = nullptr, const char* satir = nullptr)
  {
    CepheSecimi s;
    s.Ad = ad;
    s.YenidenYerlestir = sutun != nullptr;
    s.Girdiler.Genislik = sutun;
    s.Girdiler.Yukseklik = satir;
    s.Girdiler.YerdenYukseklik = QStringLiteral("20");
    return s;
  }

  vkiZelvorCephe* Cephe = nullptr;
};
}

TEST_F(CepheSecimiRevizyonu, ANewNameAloneMovesTheRevisionOnce)
{
  Sayac sayac;
  EXPECT_TRUE(ApplyChoice(*this->Cephe, Secim(QStringLiteral("Kuzey Cephesi"))).isEmpty());
  EXPECT_EQ(this->Cephe->GetName(), QStringLiteral("Kuzey Cephesi"));
  EXPECT_EQ(sayac.Kez, 1);
}

TEST_F(CepheSecimiRevizyonu, TheNameItHasMovesNothing)
{
  Sayac sayac;
  EXPECT_TRUE(ApplyChoice(*this->Cephe, Secim(this->Cephe->GetName())).isEmpty());
  EXPECT_EQ(sayac.Kez, 0);
}

// Settings, the scaffold laid anew and the history cleared: one move.
TEST_F(CepheSecimiRevizyonu, AFillMovesTheRevisionOnce)
{
  Sayac sayac;
  EXPECT_TRUE(ApplyChoice(*this->Cephe, Secim(QStringLiteral("Kuzey"), "2", "1")).isEmpty());
  EXPECT_FALSE(this->Cephe->GetElements().isEmpty());
  EXPECT_EQ(sayac.Kez, 1);
}

// The dialog's checks bypassed: a base height beyond the file's range lays
// elements the reader refuses. The settings written for the fill go back,
// the name is not taken, and the revision stays.
TEST_F(CepheSecimiRevizyonu, ARefusedFillMovesNothing)
{
  const unsigned long long once = vkiZelvorProjesi::Current()->GetRevizyon();
  Sayac sayac;
  CepheSecimi secim = Secim(QStringLiteral("Yeni ad"), "3", "2");
  secim.Girdiler.YerdenYukseklik = QStringLiteral("2000000");
  secim.Girdiler.Referans = QStringLiteral("46.1234567");
  EXPECT_FALSE(ApplyChoice(*this->Cephe, secim).isEmpty());
  EXPECT_EQ(this->Cephe->GetRowCount(), 0);
  EXPECT_EQ(this->Cephe->GetReferenceDistance(), 0.0);
  EXPECT_EQ(this->Cephe->GetName(), QStringLiteral("Cephe-1"));
  EXPECT_EQ(sayac.Kez, 0);
  EXPECT_EQ(vkiZelvorProjesi::Current()->GetRevizyon(), once);
}
