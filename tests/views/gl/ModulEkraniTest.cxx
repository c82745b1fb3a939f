// The module view on screen: real picks in the rendered module, the colours
// of the selection, the menus and the refusals of its right-click, in both
// drawing modes.
#include "ModulEkraniSahnesi.h"

#include "scaffold/Proje/vkiZelvorProjesi.h"

#include <QTemporaryDir>

#include <algorithm>

#include <vtkCallbackCommand.h>
#include <vtkCommand.h>
#include <vtkSmartPointer.h>

namespace
{
QString U(const char* s)
{
  return QString::fromUtf8(s);
}

/// The number of pixels in the rectangle around c (half size r) that are
/// pure enough red.
int KirmiziPikseller(const QImage& resim, QPoint c, int r)
{
  int n = 0;
  for (int y = c.y() - r; y <= c.y() + r; ++y)
  {
    for (int x = c.x() - r; x <= c.x() + r; ++x)
    {
      const QColor p = resim.pixelColor(x, y);
      n += p.red() > 150 && p.green() < 80 && p.blue() < 80 ? 1 : 0;
    }
  }
  return n;
}

TEST_F(ModulEkraniSahnesi, APickedMemberTurnsRedOnScreenWithItsMenu)
{
  const QPoint yer = this->Ortasi(this->Kiris0);
  const QStringList menu = this->SagTik(this->Kiris0);
  EXPECT_EQ(menu, (QStringList{ U("Profili Değiştir"), U("Birleşim Şeklini Değiştir"), U("Makro Düzenle"),
                    U("Bağlantı Noktasi Ekle"), U("Elemanı Sil"), U("Elemanın Özellikleri") }));
  EXPECT_EQ(this->Ekran->GetSelection().GetFirst(), this->Kiris0);
  EXPECT_TRUE(Kirmizi(this->Kiris0));
  EXPECT_FALSE(Kirmizi(this->Kiris70));
  this->Ciz();
  const QImage resim = this->Ekran->grabFramebuffer();
  const double oran = resim.width() / static_cast<double>(this->Ekran->width());
  EXPECT_GT(KirmiziPikseller(resim, yer * oran, 3), 10) << "the member is drawn red";

  // Empty space gives the colour back: "Ø48X3" is green (0, 255, 0).
  EXPECT_TRUE(this->SagTikAt(QPoint(5, 5)).isEmpty());
  EXPECT_EQ(this->Ekran->GetSelection().GetFirst(), nullptr);
  EXPECT_EQ(this->Kiris0->GetColor()[1], 1.0);
  this->Ciz();
  EXPECT_EQ(KirmiziPikseller(this->Ekran->grabFramebuffer(), yer * oran, 3), 0);
}

TEST_F(ModulEkraniSahnesi, AFootSelectsAllFourFeet)
{
  vkiElemanTaban* ayak = this->M->GetFeet()[0];
  const double alt[3] = { 0, 0, 40 };
  const QStringList menu = this->SagTikAt(this->Konum(alt));
  EXPECT_EQ(menu, (QStringList{ U("Profili Değiştir"), U("Elemanın Özellikleri") }));
  EXPECT_EQ(this->Ekran->GetSelection().GetFirst(), ayak);
  for (vkiElemanTaban* a : this->M->GetFeet())
  {
    EXPECT_TRUE(Kirmizi(a));
  }
  this->Ekran->ElemanlariSecEskiyeAl();
  for (vkiElemanTaban* a : this->M->GetFeet())
  {
    EXPECT_EQ(a->GetColor()[1], 1.0);
  }
}

TEST_F(ModulEkraniSahnesi, AFlangeStraightAboveIsRefusedAndGivesTheFirstBack)
{
  vkiElemanZelvorFlans* alt = this->Flans(1, 100);
  vkiElemanZelvorFlans* ust = this->Flans(1, 150);
  EXPECT_TRUE(this->SagTikFlans(alt).isEmpty()); // x = 70: selected, no menu
  EXPECT_TRUE(Kirmizi(alt));
  this->CtrlBas(true);
  Gorulen uyari;
  this->SagTikFlans(ust, QString(), { Tus(QMessageBox::Ok, &uyari) });
  EXPECT_EQ(uyari.Baslik, U("Uyarı!"));
  EXPECT_EQ(uyari.Metin, U("Bağlantı noktaları aynı x,y düzleminde olamaz!"));
  EXPECT_FALSE(Kirmizi(alt));
  EXPECT_FALSE(Kirmizi(ust));
  EXPECT_EQ(this->Ekran->GetSelection().GetFirst(), nullptr);
  this->CtrlBas(false);
}

TEST_F(ModulEkraniSahnesi, TwoFlangesWithCtrlOfferOnlyAMember)
{
  vkiElemanZelvorFlans* a = this->Flans(1, 150);
  vkiElemanZelvorFlans* b = this->Flans(2, 150);
  this->SagTikFlans(a);
  this->CtrlBas(true);
  EXPECT_TRUE(this->SagTikFlans(b).isEmpty());
  this->CtrlBas(false);
  EXPECT_EQ(this->Ekran->GetSelection().GetSecond(), b);
  EXPECT_EQ(this->SagTikFlans(b), QStringList{ U("Eleman Ekle") });
  EXPECT_TRUE(Kirmizi(a) && Kirmizi(b));
  this->Ekran->ElemanlariSecEskiyeAl();
  EXPECT_FALSE(Kirmizi(a) || Kirmizi(b));
}

// Ctrl is what the click carries: a Ctrl press whose release went to
// another window must not make the next plain click a second selection,
// and a click made with Ctrl held takes the second flange whichever window
// saw the key go down.
TEST_F(ModulEkraniSahnesi, CtrlIsReadFromTheClick)
{
  vkiElemanZelvorFlans* a = this->Flans(1, 150);
  vkiElemanZelvorFlans* b = this->Flans(2, 150);
  this->SagTikFlans(a);
  QTest::keyPress(this->Ekran, Qt::Key_Control); // released elsewhere
  this->SagTikFlans(b);
  EXPECT_EQ(this->Ekran->GetSelection().GetFirst(), b);
  EXPECT_EQ(this->Ekran->GetSelection().GetSecond(), nullptr);
  EXPECT_FALSE(Kirmizi(a));

  this->SagTikFlans(a);
  this->Tuslar = Qt::ControlModifier; // held down while another window had the keys
  EXPECT_TRUE(this->SagTikFlans(b).isEmpty());
  this->Tuslar = Qt::NoModifier;
  EXPECT_EQ(this->Ekran->GetSelection().GetFirst(), a);
  EXPECT_EQ(this->Ekran->GetSelection().GetSecond(), b);
}

TEST_F(ModulEkraniSahnesi, GeneralModeSelectsFirstAndOffersOnTheSecondClick)
{
  this->Ekran->SetCizimModu(1);
  EXPECT_TRUE(this->SagTik(this->Kiris70).isEmpty());
  EXPECT_TRUE(Kirmizi(this->Kiris70));
  EXPECT_EQ(this->SagTik(this->Kiris70), (QStringList{ U("Istisna Eleman Ekle"), U("Ankraj Ekle"),
                                           U("Yükleme Modunu Değiştir"), U("Elemanı Sil") }));
  EXPECT_TRUE(this->SagTikAt(QPoint(5, 5)).isEmpty()); // gives back
  EXPECT_FALSE(Kirmizi(this->Kiris70));
  EXPECT_EQ(this->SagTikAt(QPoint(5, 5)), QStringList{ U("Istisna Eleman Ekle") });
}

TEST_F(ModulEkraniSahnesi, TheDestructorGivesColoursBackWithoutRendering)
{
  this->SagTik(this->Kiris0);
  ASSERT_TRUE(Kirmizi(this->Kiris0));
  vtkSmartPointer<vtkRenderWindow> pencere = this->Ekran->renderWindow();
  int cizimler = 0;
  vtkNew<vtkCallbackCommand> sayac;
  sayac->SetClientData(&cizimler);
  sayac->SetCallback([](vtkObject*, unsigned long, void* n, void*) { ++*static_cast<int*>(n); });
  pencere->AddObserver(vtkCommand::StartEvent, sayac);
  delete this->Ekran;
  this->Ekran = nullptr;
  EXPECT_EQ(cizimler, 0);
  EXPECT_EQ(this->Kiris0->GetColor()[1], 1.0);
  pencere->RemoveObserver(sayac);
  this->Ekran = new vkiZelvorModulEkrani(); // for the tear-down
}

// A module file read in the module's place: the view works on the module
// the document holds from then on; a right-click on the ledger the file
// brought selects the new module's member with its menu.
TEST_F(ModulEkraniSahnesi, AModuleReadInItsPlaceIsTheOneTheViewWorksOn)
{
  this->SagTik(this->Kiris0);
  ASSERT_EQ(this->Ekran->GetSelection().GetFirst(), this->Kiris0);
  QTemporaryDir klasor;
  const QString yol = klasor.filePath("modul.zmd");
  QString hata;
  ASSERT_TRUE(vkiZelvorProjesi::Current()->SaveModule(yol, &hata)) << hata.toStdString();
  this->M->SetMapper(nullptr);
  ASSERT_TRUE(vkiZelvorProjesi::Current()->OpenModule(yol, &hata)) << hata.toStdString();
  ASSERT_NE(gModul(), this->M) << "the file's module is another object";
  this->M = gModul();
  EXPECT_EQ(this->Ekran->GetModul(), this->M);
  EXPECT_EQ(this->Ekran->GetSelection().GetFirst(), nullptr);

  this->M->SetMapper(this->Mapper);
  this->M->Rebuild(false);
  const double kiris[3] = { 0, 100, 100 }; // the ledger along y at x = 0, level 100
  const QStringList menu = this->SagTikAt(this->Konum(kiris));
  EXPECT_EQ(menu, (QStringList{ U("Profili Değiştir"), U("Birleşim Şeklini Değiştir"), U("Makro Düzenle"),
                    U("Bağlantı Noktasi Ekle"), U("Elemanı Sil"), U("Elemanın Özellikleri") }));
  const std::vector<vkiElemanZelvorTemel*>& uyeler = this->M->GetMembers();
  EXPECT_NE(std::find(uyeler.begin(), uyeler.end(), this->Ekran->GetSelection().GetFirst()), uyeler.end())
    << "a member of the new module";
}

TEST_F(ModulEkraniSahnesi, SwitchingTheModeDoesNotRender)
{
  vtkRenderWindow* pencere = this->Ekran->renderWindow();
  int cizimler = 0;
  vtkNew<vtkCallbackCommand> sayac;
  sayac->SetClientData(&cizimler);
  sayac->SetCallback([](vtkObject*, unsigned long, void* n, void*) { ++*static_cast<int*>(n); });
  pencere->AddObserver(vtkCommand::StartEvent, sayac);
  this->Ekran->SetCizimModu(1);
  this->Ekran->ElemanlariSecEskiyeAl(); // nothing selected: no render either
  EXPECT_EQ(cizimler, 0);
  EXPECT_EQ(this->Ekran->GetCizimModu(), 1u);
  pencere->RemoveObserver(sayac);
}
}
