// The main view's rules without a screen: what a right-click does to the
// selection and its colours, and which entries each menu offers.
#include "views/AnaEkranKurallari.h"

#include "IskeleKurucu.h"

#include "scaffold/Zelvor/Cephe/vkiZelvorCephe.h"
#include "scaffold/Zelvor/Islem/vkfProcessHandler.h"

#include <gtest/gtest.h>

#include <memory>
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

// The colour is in the project file: a selection given back changes no
// bit of it. The stairs' (1, 0.37, 0) came back as (1, 94 / 255, 0) through
// eight bits, a change of the document that nothing marked.
TEST(ElemanSecimi, TheExactColourComesBack)
{
  IskeleKurucu K;
  vkiElemanTaban* e = K.Boruyu(0, 0, 0, 0, 0, 200);
  vkiElemanTaban* f = K.Boruyu(100, 0, 0, 100, 0, 200);
  e->SetColor(1.0, 0.37, 0.0);
  f->SetColor(0.5, 0.5, 0.5);
  ElemanSecimi secim;
  secim.Select(e);
  secim.Select(f);
  EXPECT_EQ(e->GetColor()[1], 0.0) << "painted red";
  EXPECT_EQ(secim.GetRememberedColor(f), QColor(127, 127, 127, 255)) << "as a new column takes it";
  secim.Deselect(e);
  EXPECT_EQ(e->GetColor()[1], 0.37);
  secim.Reset();
  EXPECT_EQ(f->GetColor()[0], 0.5);
  EXPECT_TRUE(secim.IsEmpty());
}

// --- The selection follows the scene ------------------------------------------------
// It holds only elements of the scene, whatever takes one out: a deletion,
// an undo or a redo gives its colour back, a destruction drops it unpainted.

class SecimVeSahne : public ::testing::Test
{
protected:
  void TearDown() override { this->Gecmis.reset(); } // drops what it owns before the facade goes

  /// A member of the facade in (0.2, 0.4, 0.6), not recorded.
  vkiElemanTaban* Uye(double x)
  {
    vkiElemanTaban* e = this->K.Boruyu(x, 0, 100, x + 100, 0, 100);
    for (auto& p : this->K.Elemanlar)
    {
      if (p.get() == e)
      {
        p.release(); // the facade owns it
      }
    }
    e->SetColor(0.2, 0.4, 0.6);
    e->SetModul(this->Cephe.get());
    e->AttachToUcElemanlari();
    return e;
  }
  /// The main view's "add": a member, recorded.
  vkiElemanTaban* Ekle(double x)
  {
    vkiElemanTaban* e = this->Uye(x);
    this->Gecmis->ProcessAddItem(ProcessKind::AddItems, e);
    return e;
  }
  /// The main view's "Elemanları Sil" on the selection: the colours go back,
  /// the elements leave the scene, the deletion is recorded.
  void SecimiSil()
  {
    const QVector<vkiElemanTaban*> secili = this->Secim.GetSelectionOrder();
    this->Secim.Reset();
    for (vkiElemanTaban* e : secili)
    {
      e->DetachFromUcElemanlari();
    }
    this->Gecmis->ProcessAddList(ProcessKind::RemoveItems, secili);
  }
  int Kez(vkiElemanTaban* e) const { return this->Cephe->GetElements().count(e); }
  static bool Eski(vkiElemanTaban* e) { return e->GetColor()[0] == 51 / 255.0 && e->GetColor()[2] == 153 / 255.0; }

  IskeleKurucu K;
  std::unique_ptr<vkiZelvorCephe> Cephe{ vkiZelvorCephe::New() };
  std::unique_ptr<vkfProcessHandler> Gecmis = std::make_unique<vkfProcessHandler>();
  ElemanSecimi Secim; // goes before the elements it names
};

TEST_F(SecimVeSahne, ALeavingElementGivesItsColourBackADestroyedOneJustGoes)
{
  vkiElemanTaban* a = this->Uye(0);
  vkiElemanTaban* b = this->Uye(200);
  vkiElemanTaban* c = this->Uye(400);
  for (vkiElemanTaban* e : { a, b, c })
  {
    this->Secim.Select(e);
  }
  a->DetachFromUcElemanlari();
  EXPECT_EQ(this->Secim.GetSelectionOrder(), (QVector<vkiElemanTaban*>{ b, c }));
  EXPECT_TRUE(Eski(a));
  delete c; // a facade cleared or refilled
  EXPECT_EQ(this->Secim.GetSelectionOrder(), QVector<vkiElemanTaban*>{ b });
  a->AttachToUcElemanlari(); // back, not selected again
  EXPECT_TRUE(Eski(a));
  this->Secim.Reset();
  EXPECT_TRUE(Eski(b));
  EXPECT_TRUE(this->Secim.IsEmpty());
}

TEST_F(SecimVeSahne, ASelectionGoneIsNoLongerTold)
{
  vkiElemanTaban* a = this->Uye(0);
  {
    ElemanSecimi kisa;
    kisa.Select(a);
  }
  a->DetachFromUcElemanlari(); // would reach the selection gone if it were still registered
  delete a;
}

// Two members added and selected, Ctrl+Z, then "Elemanları Sil" on what
// the view still shows selected.
TEST_F(SecimVeSahne, UndoingAnAdditionTakesTheMemberOutOfTheSelection)
{
  vkiElemanTaban* a = this->Ekle(0);
  vkiElemanTaban* b = this->Ekle(200);
  this->Secim.Select(a);
  this->Secim.Select(b);
  this->Gecmis->PreviousSlot();
  EXPECT_EQ(this->Secim.GetSelectionOrder(), QVector<vkiElemanTaban*>{ a });
  EXPECT_TRUE(Eski(b)) << "the undone member is not left red";

  this->SecimiSil(); // ends the redo side: the undone member is destroyed
  const ProcessRecord* silme = this->Gecmis->GetEntry(this->Gecmis->GetCurrentIndex());
  ASSERT_NE(silme, nullptr);
  EXPECT_EQ(silme->Kind, ProcessKind::RemoveItems);
  EXPECT_EQ(silme->Elements, QVector<vkiElemanTaban*>{ a });
  this->Gecmis->PreviousSlot();
  EXPECT_EQ(this->Kez(a), 1);
}

// A deletion redone while its element is selected, then the selection
// deleted and both undone: each element comes back once.
TEST_F(SecimVeSahne, RedoingADeletionTakesTheElementOutOfTheSelection)
{
  vkiElemanTaban* a = this->Uye(0);
  vkiElemanTaban* b = this->Uye(200);
  this->Secim.Select(a);
  this->SecimiSil();
  this->Gecmis->PreviousSlot();
  this->Secim.Select(a);
  this->Secim.Select(b);
  this->Gecmis->NextSlot();
  EXPECT_EQ(this->Secim.GetSelectionOrder(), QVector<vkiElemanTaban*>{ b });

  this->SecimiSil();
  this->Gecmis->PreviousSlot();
  this->Gecmis->PreviousSlot();
  EXPECT_EQ(this->Kez(a), 1);
  EXPECT_EQ(this->Kez(b), 1);
  this->Gecmis->NextSlot();
  this->Gecmis->NextSlot();
  EXPECT_EQ(this->Kez(a), 0);
  EXPECT_EQ(this->Kez(b), 0);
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

/// A facade that lists the elements given, owning none of them.
class ListeliCephe : public vkiZelvorCephe
{
public:
  const QVector<vkiElemanTaban*> GetElements() override { return this->Liste; }
  QVector<vkiElemanTaban*> Liste;
};

TEST(FacadeMenu, ClearOnlyWhenTheFacadeHoldsElements)
{
  ListeliCephe cephe;
  EXPECT_EQ(Metinler(FillFacadeMenu(&cephe)), QStringList{ "Cephe Zelvor Ayarları" });
  IskeleKurucu K;
  cephe.Liste << K.Boruyu(0, 0, 0, 0, 0, 200);
  EXPECT_EQ(Metinler(FillFacadeMenu(&cephe)), (QStringList{ "Cepheyi Temizle", "Cephe Zelvor Ayarları" }));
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
