// The main 3D view on screen: right-click selection with red elements and
// their colours back, the menus by selection, the reference point on the
// plan outline, and the edit lock.
#include "AnaEkranSahnesi.h"
#include "HataResmi.h"
#include "PlanHatti.h"

#include <QMenu>

#include <vtkCellData.h>
#include <vtkUnsignedCharArray.h>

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
using Eleman = vkiElemanTaban* AnaEkranSahnesi::*;

/// A red pixel as the light shades it: red well above green and blue.
bool Kirmizi(const QColor& c)
{
  return c.red() > 150 && c.green() < 40 && c.blue() < 40;
}

/// Red pixels within 4 px of a widget position.
int KirmiziYakininda(const QImage& g, QPoint p)
{
  int n = 0;
  for (int y = p.y() - 4; y <= p.y() + 4; ++y)
  {
    for (int x = p.x() - 4; x <= p.x() + 4; ++x)
    {
      if (g.rect().contains(x, y) && Kirmizi(g.pixelColor(x, y)))
      {
        ++n;
      }
    }
  }
  return n;
}

struct Tiklama
{
  Eleman Hedef; // null: the facade wall, where no element stands
  bool Ctrl;
};

struct SecimSirasi
{
  std::string Ad;
  std::vector<Tiklama> Tiklar;
  std::vector<Eleman> Secili;
  QStringList SonMenu;
};
void PrintTo(const SecimSirasi& d, std::ostream* os)
{
  *os << d.Ad;
}

class SecimSiralari : public AnaEkranSahnesi, public ::testing::WithParamInterface<SecimSirasi>
{
};

const Eleman pL1 = &AnaEkranSahnesi::L1;
const Eleman pL2 = &AnaEkranSahnesi::L2;
const Eleman pC1 = &AnaEkranSahnesi::C1;

TEST_P(SecimSiralari, RedWhileSelectedAndOwnColourAfter)
{
  const SecimSirasi& d = GetParam();
  QStringList menu;
  for (const Tiklama& t : d.Tiklar)
  {
    this->Ctrl(t.Ctrl);
    menu = t.Hedef ? this->SagTikla(this->*t.Hedef) : this->SagTikla(this->Ekranda(180, 0, 40));
    this->Ctrl(false);
  }
  EXPECT_EQ(menu, d.SonMenu);
  QVector<vkiElemanTaban*> beklenen;
  for (Eleman e : d.Secili)
  {
    beklenen.push_back(this->*e);
  }
  EXPECT_EQ(this->Ekran->GetSelectionOrder(), beklenen);
  const QImage g = this->Goruntu();
  const HataResmi resim(g, "main-view");
  for (Eleman e : { pL1, pL2, pC1 })
  {
    vkiElemanTaban* el = this->*e;
    const bool secili = beklenen.contains(el);
    const double* renk = el->GetColor();
    EXPECT_EQ(renk[1] == 0.0 && renk[0] == 1.0, secili);
    EXPECT_EQ(KirmiziYakininda(g, this->Ortasi(el)) > 10, secili);
    if (!secili)
    {
      EXPECT_EQ(renk[1], 1.0); // white came back as 255 / 255
    }
  }
}

const QStringList IkiKiris = { "Saç Ekle", "Secimi Temizle", "Elemanları Sil" };
const QStringList KirisMenusu = { "Bağlatı Noktasi Ekle", "Profili Değiştir", "Elemanı Sil", "Bilgiler Göster" };
const QStringList KolonMenusu = { "Bağlatı Noktasi Ekle", "Profili Değiştir", "Alta Kolon Ekle", "Elemanı Sil",
  "Bilgiler Göster" };

INSTANTIATE_TEST_SUITE_P(Siralar, SecimSiralari,
  ::testing::Values(SecimSirasi{ "PlainClick", { { pL1, false } }, { pL1 }, KirisMenusu },
    SecimSirasi{ "PlainClickAgain", { { pL1, false }, { pL1, false } }, { pL1 }, KirisMenusu },
    SecimSirasi{ "CtrlThreeThenSecondAgain", { { pL1, true }, { pL2, true }, { pC1, true }, { pL2, true } }, { pL1, pC1 },
      {} },
    SecimSirasi{ "PlainOnOneOfSeveral", { { pL1, true }, { pL2, true }, { pL2, false } }, { pL1, pL2 }, IkiKiris },
    SecimSirasi{ "PlainOutsideSeveral", { { pL1, true }, { pL2, true }, { pC1, false } }, { pC1 }, KolonMenusu },
    SecimSirasi{ "WallKeepsSeveral", { { pL1, true }, { pL2, true }, { nullptr, false } }, { pL1, pL2 }, IkiKiris },
    SecimSirasi{ "WallEmptiesOne", { { pL1, false }, { nullptr, false } }, {}, { "Cephe Zelvor Ayarları" } },
    SecimSirasi{ "CtrlOnWallKeepsOne", { { pL1, false }, { nullptr, true } }, { pL1 }, {} }),
  [](const auto& info) { return info.param.Ad; });

struct MenuDurumu
{
  std::string Ad;
  std::vector<Tiklama> Tiklar;
  QStringList Menu;
};
void PrintTo(const MenuDurumu& d, std::ostream* os)
{
  *os << d.Ad;
}

class SagTikMenuleri : public AnaEkranSahnesi, public ::testing::WithParamInterface<MenuDurumu>
{
};

TEST_P(SagTikMenuleri, MenuBySelection)
{
  const MenuDurumu& d = GetParam();
  QStringList menu;
  for (const Tiklama& t : d.Tiklar)
  {
    this->Ctrl(t.Ctrl);
    menu = this->SagTikla(this->*t.Hedef);
    this->Ctrl(false);
  }
  EXPECT_EQ(menu, d.Menu);
}

const Eleman pF1 = &AnaEkranSahnesi::F1;
const Eleman pF2 = &AnaEkranSahnesi::F2;
const Eleman pF3 = &AnaEkranSahnesi::F3;
const Eleman pC0 = &AnaEkranSahnesi::C0;
const Eleman pS = &AnaEkranSahnesi::S;

INSTANTIATE_TEST_SUITE_P(Menuler, SagTikMenuleri,
  ::testing::Values(MenuDurumu{ "Stairs", { { pS, false } }, { "Merdiveni Sil" } },
    MenuDurumu{ "FlangesOnTwoCarriers", { { pF1, true }, { pF2, true }, { pF2, false } },
      { "Eleman Ekle", "Secimi Temizle", "Elemanları Sil", "Bağlantı Noktalarına Ekle", "Coklu Ankraj Ekle" } },
    MenuDurumu{ "FlangesOnOneCarrier", { { pF1, true }, { pF3, true }, { pF3, false } },
      { "Saç Ekle", "Secimi Temizle", "Elemanları Sil", "Bağlantı Noktalarına Ekle", "Coklu Ankraj Ekle" } },
    MenuDurumu{ "ColumnAtHalfCentimetre", { { pC0, false } }, KirisMenusu },
    MenuDurumu{ "FreeColumnAt150", { { pC1, false } }, KolonMenusu }),
  [](const auto& info) { return info.param.Ad; });

/// Red pixels (shaded by the light) along a row of the wall.
int KirmiziDuvar(const QImage& g, QPoint sol, QPoint sag)
{
  int n = 0;
  for (int x = sol.x(); x <= sag.x(); ++x)
  {
    n += Kirmizi(g.pixelColor(x, sol.y()));
  }
  return n;
}

TEST_F(AnaEkranSahnesi, ReferencePointMarksTheFacadeUntilTheNextClick)
{
  const QPoint duvar = this->Ekranda(180, 0, 40);
  const QPoint sol = this->Ekranda(20, 0, 40), sag = this->Ekranda(260, 0, 40);
  const QColor eski = this->Goruntu().pixelColor(duvar);
  EXPECT_EQ(this->SagTikla(duvar), QStringList{ "Cephe Zelvor Ayarları" });
  EXPECT_EQ(this->Ekran->GetReferenceFacade(), this->Cephe);
  EXPECT_NE(this->Ekran->GetReferenceCell(), -1);
  EXPECT_TRUE(this->Ekran->GetCaptionShown());
  EXPECT_EQ(this->Ekran->GetCaptionText(), QString("Referans Noktasi"));
  QImage g = this->Goruntu();
  const HataResmi resim(g, "marked");
  // All of the row but where the short column stands in front of it.
  EXPECT_GT(KirmiziDuvar(g, sol, sag), (sag.x() - sol.x()) * 9 / 10);

  // Any next right-click, here on the background, puts the colour back
  // and forgets the facade.
  EXPECT_TRUE(this->SagTikla(QPoint(400, this->Ekran->height() - 5)).isEmpty());
  EXPECT_EQ(this->Ekran->GetReferenceCell(), -1);
  EXPECT_EQ(this->Ekran->GetReferenceFacade(), nullptr);
  EXPECT_FALSE(this->Ekran->GetCaptionShown());
  g = this->Goruntu();
  EXPECT_EQ(KirmiziDuvar(g, sol, sag), 0);
  EXPECT_EQ(g.pixelColor(duvar), eski);
}

TEST_F(AnaEkranSahnesi, RoofAndBackgroundOfferNothing)
{
  EXPECT_TRUE(this->SagTikla(this->Ekranda(500, 300, 200)).isEmpty()); // the roof polygon
  EXPECT_TRUE(this->SagTikla(QPoint(400, this->Ekran->height() - 5)).isEmpty());
  EXPECT_EQ(this->Ekran->GetReferenceCell(), -1);
  EXPECT_TRUE(this->Ekran->GetSelectionOrder().isEmpty());
}

TEST_F(AnaEkranSahnesi, OutlineWallOfNoFacadeIsNotMarked)
{
  // Repaint the outline from a collection without facades: the wall is
  // picked but no facade runs along it.
  const QPoint duvar = this->Ekranda(180, 0, 40);
  gCepheler()->Clear();
  PlanHattiEkle(gCepheler(), { { 0, 0 }, { 1000, 0 }, { 1000, 600 }, { 0, 600 }, { 0, 0 } });
  EXPECT_TRUE(this->SagTikla(duvar).isEmpty());
  EXPECT_EQ(this->Ekran->GetReferenceCell(), -1);
  EXPECT_FALSE(this->Ekran->GetCaptionShown());
}

TEST_F(AnaEkranSahnesi, LockWarnsAndChangesNothing)
{
  EXPECT_EQ(this->SagTikla(this->L1), KirisMenusu);
  this->Ekran->KilitSetSlot(true);
  for (bool ctrl : { false, true })
  {
    QString baslik, metin;
    MesajiYanitla(QMessageBox::Ok, &baslik, &metin);
    this->Ctrl(ctrl);
    this->SagTikla(this->L2);
    this->Ctrl(false);
    EXPECT_EQ(baslik, QString("Uyarı!"));
    EXPECT_EQ(metin,
      QString("Sistem Kilitliyken Sistemde Değişiklik Yapılamaz!\nDeğişiklik Yapmak İçi Kilidi Kaldırınız!"));
    EXPECT_EQ(this->Ekran->GetSelectionOrder(), QVector<vkiElemanTaban*>{ this->L1 });
  }
  this->Ekran->KilitSetSlot(false);
  EXPECT_EQ(this->SagTikla(this->L2), KirisMenusu);
  EXPECT_EQ(this->Ekran->GetSelectionOrder(), QVector<vkiElemanTaban*>{ this->L2 });
}

// Ctrl is what the click carries. A Ctrl press whose release went to
// another window (a modal one opened by a shortcut) must not turn the next
// plain click into one with Ctrl; a click made with Ctrl held adds to the
// selection whichever window saw the key go down.
TEST_F(AnaEkranSahnesi, CtrlIsReadFromTheClick)
{
  QTest::keyPress(this->Ekran, Qt::Key_Control); // released elsewhere
  EXPECT_EQ(this->SagTikla(this->L1), KirisMenusu);
  EXPECT_EQ(this->Ekran->GetSelectionOrder(), QVector<vkiElemanTaban*>{ this->L1 });

  this->Tuslar = Qt::ControlModifier; // held down while another window had the keys
  EXPECT_TRUE(this->SagTikla(this->L2).isEmpty());
  EXPECT_EQ(this->Ekran->GetSelectionOrder(), (QVector<vkiElemanTaban*>{ this->L1, this->L2 }));
  this->Tuslar = Qt::NoModifier;
}
}
