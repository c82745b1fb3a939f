// The main view's rules without a screen: what a right-click does to the
// selection and its colours, and which entries each menu offers.
#include "views/AnaEkranKurallari.h"

#include "IskeleKurucu.h"

#include "scaffold/Zelvor/Cephe/vkiZelvorCephe.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

// Readable texts in failure messages.
void PrintTo(const QString& s, std::ostream* os)
{
  *os << '"' << s.toStdString() << '"';
}

namespace
{
using Sonuc = SagTikSonucu;

struct Tik
{
  int Eleman; // index of the element hit, -1 for empty space
  bool Ctrl;
  Sonuc Beklenen;
};

struct SecimDurumu
{
  std::string Ad;
  std::vector<Tik> Tiklar;
  std::vector<int> Secili; // selection order at the end
};
void PrintTo(const SecimDurumu& d, std::ostream* os)
{
  *os << d.Ad;
}

class SagTik : public ::testing::TestWithParam<SecimDurumu>
{
protected:
  IskeleKurucu K;
  std::vector<vkiElemanTaban*> E;
  const double Renkler[3][3] = { { 0.2, 0.4, 0.6 }, { 0.0, 1.0, 0.0 }, { 1.0, 1.0, 1.0 } };

  void SetUp() override
  {
    for (int i = 0; i < 3; ++i)
    {
      E.push_back(K.Boruyu(i * 200, 0, 0, i * 200, 0, 200));
      E.back()->SetColorP(Renkler[i]);
    }
  }
};

TEST_P(SagTik, SelectionAndColoursFollowTheClicks)
{
  const SecimDurumu& d = GetParam();
  ElemanSecimi secim;
  for (size_t i = 0; i < d.Tiklar.size(); ++i)
  {
    const Tik& t = d.Tiklar[i];
    EXPECT_EQ(ApplyRightClick(secim, t.Eleman < 0 ? nullptr : E[t.Eleman], t.Ctrl), t.Beklenen) << "click " << i;
  }
  QVector<vkiElemanTaban*> beklenen;
  for (int i : d.Secili)
  {
    beklenen.push_back(E[i]);
  }
  EXPECT_EQ(secim.GetSelectionOrder(), beklenen);
  for (int i = 0; i < 3; ++i)
  {
    const double* renk = E[i]->GetColor();
    if (secim.Contains(E[i]))
    {
      EXPECT_EQ(renk[0], 1.0);
      EXPECT_EQ(renk[1], 0.0);
      EXPECT_EQ(renk[2], 0.0);
    }
    else
    {
      // Back through 8 bits: 0.2 * 255 = 51, 0.4 * 255 = 102, 0.6 * 255 = 153.
      for (int k = 0; k < 3; ++k)
      {
        EXPECT_DOUBLE_EQ(renk[k], static_cast<int>(Renkler[i][k] * 255) / 255.0) << "element " << i;
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Diziler, SagTik,
  ::testing::Values(SecimDurumu{ "PlainClickSelects", { { 0, false, Sonuc::ElemanMenusu } }, { 0 } },
    SecimDurumu{ "SameElementAgainKeepsIt",
      { { 0, false, Sonuc::ElemanMenusu }, { 0, false, Sonuc::ElemanMenusu } }, { 0 } },
    SecimDurumu{ "CtrlThreeThenSecondAgain",
      { { 0, true, Sonuc::MenuYok }, { 1, true, Sonuc::MenuYok }, { 2, true, Sonuc::MenuYok },
        { 1, true, Sonuc::MenuYok } },
      { 0, 2 } },
    SecimDurumu{ "PlainClickOnOneOfSeveral",
      { { 0, true, Sonuc::MenuYok }, { 1, true, Sonuc::MenuYok }, { 1, false, Sonuc::CokluSecimMenusu } },
      { 0, 1 } },
    SecimDurumu{ "PlainClickOutsideSeveralStartsNew",
      { { 0, true, Sonuc::MenuYok }, { 1, true, Sonuc::MenuYok }, { 2, false, Sonuc::ElemanMenusu } }, { 2 } },
    SecimDurumu{ "PlainClickOnAnotherElement",
      { { 0, false, Sonuc::ElemanMenusu }, { 1, false, Sonuc::ElemanMenusu } }, { 1 } },
    SecimDurumu{ "EmptySpaceEmptiesOne",
      { { 0, false, Sonuc::ElemanMenusu }, { -1, false, Sonuc::ReferansSecimi } }, {} },
    SecimDurumu{ "EmptySpaceKeepsSeveral",
      { { 0, true, Sonuc::MenuYok }, { 1, true, Sonuc::MenuYok }, { -1, false, Sonuc::CokluSecimMenusu } },
      { 0, 1 } },
    SecimDurumu{ "EmptySpaceWithCtrlStops", { { 0, false, Sonuc::ElemanMenusu }, { -1, true, Sonuc::Dur } }, { 0 } },
    SecimDurumu{ "EmptySpaceNothingSelected", { { -1, false, Sonuc::ReferansSecimi } }, {} }),
  [](const auto& info) { return info.param.Ad; });

TEST(ElemanSecimi, GreyComesBackThroughEightBits)
{
  IskeleKurucu K;
  vkiElemanTaban* e = K.Boruyu(0, 0, 0, 0, 0, 200);
  e->SetColor(0.5, 0.5, 0.5);
  ElemanSecimi secim;
  secim.Select(e);
  EXPECT_EQ(secim.GetRememberedColor(e), QColor(127, 127, 127, 255));
  secim.Reset();
  EXPECT_DOUBLE_EQ(e->GetColor()[0], 127 / 255.0);
  EXPECT_TRUE(secim.IsEmpty());
}

// --- Menus ----------------------------------------------------------------------

QStringList Metinler(const MenuGirdileri& menu)
{
  QStringList m;
  for (const MenuGirdisi& g : menu)
  {
    m << g.Metin;
  }
  return m;
}

struct Menuler : ::testing::Test
{
  IskeleKurucu K;
  vkiElemanTaban* Ledger1 = K.Boruyu(0, 0, 200, 200, 0, 200);
  vkiElemanTaban* Ledger2 = K.Boruyu(0, 70, 200, 200, 70, 200);
  vkiElemanTaban* Flans(vkiElemanTaban* tasiyan, double x)
  {
    const double y = tasiyan->GetBaslangicNoktasiPtr()[1];
    auto* f = K.Ekle<vkiElemanZelvorFlans>(K.Boru, x, y, 200, x, y, 200, tasiyan);
    return f;
  }
};

TEST_F(Menuler, StairsOfferOnlyTheirDeletion)
{
  auto* m = K.Ekle<vkiElemanZelvorMerdiven>(K.Boru, 0, 0, 0, 200, 0, 200);
  EXPECT_EQ(Metinler(FillSingleElementMenu(m)), QStringList{ "Merdiveni Sil" });
}

TEST_F(Menuler, TwoFlangesOnDifferentCarriers)
{
  const QStringList beklenen = { "Eleman Ekle", "Secimi Temizle", "Elemanları Sil", "Bağlantı Noktalarına Ekle",
    "Coklu Ankraj Ekle" };
  EXPECT_EQ(Metinler(FillMultiSelectionMenu({ Flans(Ledger1, 50), Flans(Ledger2, 50) })), beklenen);
}

TEST_F(Menuler, TwoFlangesOnOneCarrier)
{
  // Two flanges of one section at one height pass the sheet rule.
  const QStringList beklenen = { "Saç Ekle", "Secimi Temizle", "Elemanları Sil", "Bağlantı Noktalarına Ekle",
    "Coklu Ankraj Ekle" };
  EXPECT_EQ(Metinler(FillMultiSelectionMenu({ Flans(Ledger1, 50), Flans(Ledger1, 150) })), beklenen);
}

TEST_F(Menuler, OppositeLedgersOfferASheet)
{
  vkiElemanTaban* ters = K.Boruyu(200, 140, 200, 0, 140, 200);
  EXPECT_EQ(Metinler(FillMultiSelectionMenu({ Ledger1, ters })),
    (QStringList{ "Saç Ekle", "Secimi Temizle", "Elemanları Sil" }));
}

TEST_F(Menuler, HangingColumnAndLedgerOfferTheJoin)
{
  vkiElemanTaban* kolon = K.Boruyu(100, 0, 195, 100, 0, 395);
  K.Boruyu(100, 0, 395, 100, 0, 595, kolon);
  EXPECT_EQ(Metinler(FillMultiSelectionMenu({ kolon, Ledger1 })),
    (QStringList{ "Örme Kirişiyle Kolonu Bağla", "Secimi Temizle", "Elemanları Sil" }));
}

struct KolonDurumu
{
  std::string Ad;
  double Alt;          // foot height of the column
  bool Tasinan;        // stands on a column below
  bool UstteKolon;     // a column stands on it
  const char* Girdi;   // the column entry, or null for none
};
void PrintTo(const KolonDurumu& d, std::ostream* os)
{
  *os << d.Ad;
}

class KolonGirdisi : public ::testing::TestWithParam<KolonDurumu>
{
};

TEST_P(KolonGirdisi, ColumnEntryByWhatItStandsOn)
{
  const KolonDurumu& d = GetParam();
  IskeleKurucu K;
  vkiElemanTaban* alt = d.Tasinan ? K.Boruyu(0, 0, d.Alt - 200, 0, 0, d.Alt) : nullptr;
  vkiElemanTaban* kolon = K.Boruyu(0, 0, d.Alt, 0, 0, d.Alt + 200, alt);
  if (d.UstteKolon)
  {
    K.Boruyu(0, 0, d.Alt + 200, 0, 0, d.Alt + 400, kolon);
  }
  QStringList kolonGirdileri;
  for (const MenuGirdisi& g : FillSingleElementMenu(kolon))
  {
    if (g.Komut == AnaEkranKomutu::KolonEkle)
    {
      kolonGirdileri << g.Metin;
    }
  }
  EXPECT_EQ(kolonGirdileri, d.Girdi ? QStringList{ QString::fromUtf8(d.Girdi) } : QStringList{});
  const QStringList metinler = Metinler(FillSingleElementMenu(kolon));
  EXPECT_EQ(metinler.mid(metinler.size() - 2), (QStringList{ "Elemanı Sil", "Bilgiler Göster" }));
}

INSTANTIATE_TEST_SUITE_P(Kolonlar, KolonGirdisi,
  ::testing::Values(KolonDurumu{ "FreeAt200", 200, false, false, "Alta Kolon Ekle" },
    KolonDurumu{ "FreeAtHalfCentimetre", 0.5, false, false, nullptr },
    KolonDurumu{ "OnAColumnWithNothingAbove", 200, true, false, "Uste Kolon Ekle" },
    KolonDurumu{ "OnAColumnWithAColumnAbove", 200, true, true, nullptr }),
  [](const auto& info) { return info.param.Ad; });

TEST(FacadeMenu, ClearOnlyWhenTheFacadeHoldsElements)
{
  vkiZelvorCephe* cephe = vkiZelvorCephe::New();
  EXPECT_EQ(Metinler(FillFacadeMenu(cephe)), QStringList{ "Cephe Zelvor Ayarları" });
  IskeleKurucu K;
  vkiElemanTaban* e = K.Boruyu(0, 0, 0, 0, 0, 200);
  cephe->GetElements().push_back(e);
  EXPECT_EQ(Metinler(FillFacadeMenu(cephe)), (QStringList{ "Cepheyi Temizle", "Cephe Zelvor Ayarları" }));
  cephe->GetElements().clear();
  delete cephe;
}

TEST(FlangeMenu, AnchorOnlyWhenTheOwningFacadeHasAnAnchorLength)
{
  IskeleKurucu K;
  vkiElemanTaban* tasiyan = K.Boruyu(0, 0, 200, 200, 0, 200);
  vkiElemanTaban* f = K.Ekle<vkiElemanZelvorFlans>(K.Boru, 50, 0, 200, 50, 0, 200, tasiyan);
  vkiZelvorCephe* cephe = vkiZelvorCephe::New();
  f->SetModul(cephe);
  EXPECT_FALSE(Metinler(FillSingleElementMenu(f)).contains("Ankraj Ekle"));
  cephe->SetWallDistance(40);
  EXPECT_TRUE(Metinler(FillSingleElementMenu(f)).contains("Ankraj Ekle"));
  EXPECT_FALSE(Metinler(FillSingleElementMenu(f)).contains("Profili Değiştir"));
  f->SetModul(nullptr);
  delete cephe;
}
}
