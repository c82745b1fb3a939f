// The result panel on analysed facades: the displaced shape's scale steps
// and its way back to the exact undisplaced frame, the interlocks between
// the shape, the symbols and the diagrams, and forgetting the results
// before the facades are replaced.
#include "AnalizPenceresi.h"
#include "CizimSayaci.h"

#include "analysis/vkiDugum.h"
#include "analysis/vkiYukCesiti.h"
#include "scaffold/CubukModeli/vkiCubukModelCizimi.h"
#include "views/vkiZelvorCubukModelEkrani.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <vtkActor.h>
#include <vtkCamera.h>
#include <vtkCell.h>
#include <vtkCellData.h>
#include <vtkCellType.h>
#include <vtkDataArray.h>
#include <vtkPoints.h>
#include <vtkPolyData.h>
#include <vtkPolyDataMapper.h>
#include <vtkRenderWindow.h>
#include <vtkRenderer.h>
#include <vtkSmartPointer.h>

#include <QContextMenuEvent>
#include <QImage>
#include <QPointer>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace
{
std::vector<double> Noktalar(vtkPolyData* p)
{
  std::vector<double> v;
  for (vtkIdType i = 0; i < p->GetNumberOfPoints(); ++i)
  {
    double x[3];
    p->GetPoint(i, x);
    v.insert(v.end(), x, x + 3);
  }
  return v;
}

class SonucPaneli : public AnalizPenceresi
{
protected:
  /// Cephe-1: one storey (5 load cases and an unloaded "Kar"), Cephe-2:
  /// three storeys (7 load cases); both analysed, Cephe-1 on show.
  void Analiz()
  {
    this->Katli(0, 2, 1);
    this->Katli(1, 2, 3);
    this->Cephe(0)->GetYukCesitleri()->Add(QStringLiteral("Kar"));
    this->HepsiSecili();
    this->AnalizEt();
    ASSERT_TRUE(this->W->GetSonuclarHazir());
    ASSERT_EQ(this->W->GetGosterilenCephe(), this->Cephe(0));
  }
  vtkPolyData* Gosterilen() const { return this->W->GetCubukMapper()->GetInput(); }
  /// The node that moves most in the case, and its displacement along the
  /// axis it moves most (m).
  static std::pair<int, int> EnCokKayan(const std::vector<vkiDugum*>& d, int yukId, double& u)
  {
    std::pair<int, int> en{ -1, -1 };
    u = 0;
    for (int i = 0; i < static_cast<int>(d.size()); ++i)
    {
      double x[3];
      DugumDeplasmani(d[i], yukId, x);
      for (int k = 0; k < 3; ++k)
      {
        if (std::abs(x[k]) > std::abs(u))
        {
          u = x[k];
          en = { i, k };
        }
      }
    }
    return en;
  }
  QString Etiket() const { return U()->OlcekDeplasmanLabel->text(); }
  /// Pixels of the bar-model view's picture whose colour passes the test.
  int Piksel(bool (*renk)(const QColor&)) const
  {
    const QImage resim = U()->BarWindow->grabFramebuffer();
    int sayi = 0;
    for (int y = 0; y < resim.height(); ++y)
    {
      for (int x = 0; x < resim.width(); ++x)
      {
        sayi += renk(resim.pixelColor(x, y)) ? 1 : 0;
      }
    }
    return sayi;
  }
};

namespace
{
bool Yesil(const QColor& r)
{
  return r.green() > 200 && r.red() < 100 && r.blue() < 100;
}

bool Siyah(const QColor& r)
{
  return r.red() < 60 && r.green() < 60 && r.blue() < 60;
}
}

// The facade shown first after an analysis is fitted to the bar-model view
// as the panel shows it (narrow and tall), not to the view's size while it
// was hidden: every corner of the frame's bounds is inside the view.
TEST_F(SonucPaneli, TheFirstFacadeShownFitsTheBarModelView)
{
  this->W->resize(700, 900);
  CizimSayaci cizimler(U()->BarWindow->renderWindow());
  this->Analiz();
  // As the user sees it: drawn at the size the panel gives the view.
  vkiZelvorCubukModelEkrani* gorunum = U()->BarWindow;
  ASSERT_TRUE(QTest::qWaitFor([&] {
    return cizimler.Sayi > 0 && cizimler.Boyut == gorunum->size() * gorunum->devicePixelRatioF();
  })) << "drawn at " << cizimler.Boyut.width() << " x " << cizimler.Boyut.height();
  vtkRenderer* r = this->W->GetCubukRenderer();
  const int* boyut = r->GetSize();
  ASSERT_LT(boyut[0], boyut[1]) << "the view is narrow and tall";
  double b[6];
  this->Gosterilen()->GetBounds(b);
  for (int k = 0; k < 8; ++k)
  {
    r->SetWorldPoint(b[k & 1], b[2 + ((k >> 1) & 1)], b[4 + ((k >> 2) & 1)], 1);
    r->WorldToDisplay();
    const double* d = r->GetDisplayPoint();
    EXPECT_TRUE(d[0] >= 0 && d[0] <= boyut[0] && d[1] >= 0 && d[1] <= boyut[1])
      << "corner " << k << " at (" << d[0] << ", " << d[1] << ") of " << boyut[0] << " x " << boyut[1];
  }
}

TEST_F(SonucPaneli, ScaleStepsAndTheWayBackToTheExactFrame)
{
  this->Analiz();
  vkiZelvorCephe* c = this->Cephe(0);
  const std::vector<double> once = Noktalar(c->GetDisplacedShape());
  double u = 0;
  const auto [dugum, eksen] = EnCokKayan(c->GetResultNodes(), 0, u);
  ASSERT_GE(dugum, 0);
  const double b = this->W->GetDeplasmanOlcekTabani();
  // The base draws the largest displacement (m) about half the module's
  // depth (70 cm) long, rounded up.
  EXPECT_GE(b * std::abs(u), 35.0);
  EXPECT_LT(b * std::abs(u), 35.0 + std::abs(u));
  EXPECT_EQ(b, std::ceil(b));

  const auto kayma = [&]() {
    double p[3];
    this->Gosterilen()->GetPoint(dugum, p);
    return (p[eksen] - once[3 * dugum + eksen]) / u;
  };
  U()->DeplasmanGBox->setChecked(true);
  EXPECT_NE(this->Gosterilen(), c->GetDisplacedShape()) << "the facade's frame is not moved";
  EXPECT_NEAR(kayma(), b, 1e-6 * b);
  EXPECT_EQ(this->Etiket(), QStringLiteral("Ölçek (%1x):").arg(b));

  struct Adim
  {
    QPushButton* Tus;
    double Olcek;
  };
  const std::vector<Adim> adimlar = { { U()->OlcekArtiButton, 2 * b }, { U()->OlcekArtiButton, 3 * b },
    { U()->OlcekEksiButton, 2 * b }, { U()->OlcekEksiButton, b }, { U()->OlcekEksiButton, 0 },
    { U()->OlcekEksiButton, 1 / b } };
  for (const Adim& a : adimlar)
  {
    QTest::mouseClick(a.Tus, Qt::LeftButton);
    EXPECT_DOUBLE_EQ(this->W->GetDeplasmanOlcegi(), a.Olcek);
    EXPECT_NEAR(kayma(), a.Olcek, 1e-6 * b);
    EXPECT_EQ(this->Etiket(), QStringLiteral("Ölçek (%1x):").arg(a.Olcek));
    if (a.Olcek == 0)
    {
      EXPECT_EQ(Noktalar(this->Gosterilen()), once) << "scale 0 is the frame itself";
    }
  }
  U()->DeplasmanGBox->setChecked(false);
  EXPECT_EQ(this->Gosterilen(), c->GetDisplacedShape());
  EXPECT_EQ(Noktalar(this->Gosterilen()), once) << "bit-identical";
}

TEST_F(SonucPaneli, AnAllZeroCaseKeepsBaseAndStep)
{
  this->Analiz();
  QTest::mouseClick(U()->OlcekArtiButton, Qt::LeftButton);
  const double b = this->W->GetDeplasmanOlcekTabani();
  const int adim = this->W->GetDeplasmanOlcekAdimi();
  ASSERT_EQ(U()->DeplasmanYTipiComBox->findText(QStringLiteral("Kar")), 4);
  U()->DeplasmanYTipiComBox->setCurrentIndex(4);
  EXPECT_EQ(this->W->GetDeplasmanOlcekTabani(), b);
  EXPECT_EQ(this->W->GetDeplasmanOlcekAdimi(), adim);
}

TEST_F(SonucPaneli, LeavingAFacadeOrResultModeGivesItsFrameBackExactly)
{
  this->Analiz();
  const std::vector<double> birinci = Noktalar(this->Cephe(0)->GetDisplacedShape());
  const std::vector<double> ikinci = Noktalar(this->Cephe(1)->GetDisplacedShape());

  // A case only the second facade has, shown and left.
  U()->CephelerCBox->setCurrentIndex(1);
  U()->DeplasmanYTipiComBox->setCurrentIndex(U()->DeplasmanYTipiComBox->findText(QStringLiteral("HYuk3")));
  U()->DeplasmanGBox->setChecked(true);
  QTest::mouseClick(U()->OlcekArtiButton, Qt::LeftButton);
  EXPECT_NE(Noktalar(this->Gosterilen()), ikinci);
  U()->CephelerCBox->setCurrentIndex(0);
  EXPECT_FALSE(U()->DeplasmanGBox->isChecked());
  EXPECT_EQ(Noktalar(this->Cephe(1)->GetDisplacedShape()), ikinci);
  EXPECT_EQ(this->Gosterilen(), this->Cephe(0)->GetDisplacedShape());
  EXPECT_EQ(Noktalar(this->Gosterilen()), birinci);

  // Shown, unlocked, edited and analysed again: the new frame is undisplaced.
  U()->DeplasmanGBox->setChecked(true);
  U()->action_Kilidi_Ac->trigger();
  EXPECT_FALSE(U()->DeplasmanGBox->isChecked()) << "unlocking switches the shape off";
  EXPECT_EQ(Noktalar(this->Gosterilen()), birinci);
  this->Cephe(0)->Modified();
  this->AnalizEt();
  ASSERT_TRUE(this->W->GetSonuclarHazir());
  EXPECT_EQ(this->Gosterilen(), this->Cephe(0)->GetDisplacedShape());
  EXPECT_EQ(Noktalar(this->Gosterilen()), birinci);
}

TEST_F(SonucPaneli, Interlocks)
{
  this->Analiz();
  DialogGozcusu gozcu;

  // The two diagrams exclude each other.
  U()->ReaksiyonDiagramGBox->setChecked(true);
  U()->ReaksiyonDiagramGBox->clicked(true);
  EXPECT_EQ(gozcu.Sayi, 1);
  EXPECT_TRUE(this->W->GetDiyagramActor()->GetVisibility());
  U()->YukGbox->setChecked(true);
  U()->YukGbox->clicked(true);
  EXPECT_EQ(gozcu.Sayi, 2);
  EXPECT_FALSE(U()->ReaksiyonDiagramGBox->isChecked());
  EXPECT_FALSE(this->W->GetDiyagramActor()->GetVisibility());
  EXPECT_TRUE(this->W->GetYukActor()->GetVisibility());
  U()->ReaksiyonDiagramGBox->setChecked(true);
  U()->ReaksiyonDiagramGBox->clicked(true);
  EXPECT_FALSE(U()->YukGbox->isChecked());
  EXPECT_FALSE(this->W->GetYukActor()->GetVisibility());

  // A factor change while the force diagram is hidden recomputes it.
  U()->ReaksiyonDiagramGBox->setChecked(false);
  U()->ReaksiyonDiagramGBox->clicked(false);
  const vtkMTimeType once = this->W->GetDiyagramPolyData()->GetMTime();
  const int sayi = gozcu.Sayi;
  U()->CarpanSpinBox->setValue(U()->CarpanSpinBox->value() + 4);
  EXPECT_EQ(gozcu.Sayi, sayi + 1);
  EXPECT_GT(this->W->GetDiyagramPolyData()->GetMTime(), once);
  EXPECT_FALSE(this->W->GetDiyagramActor()->GetVisibility());

  // The shape switches the symbols and the diagrams off and disables them.
  U()->NumaralandirmaCBox->setChecked(true);
  U()->DeplasmanGBox->setChecked(true);
  for (QWidget* w : std::initializer_list<QWidget*>{ U()->NumaralandirmaCBox, U()->MesnetGosterCBox,
         U()->MafsalGosterCBox, U()->ReaksiyonDiagramGBox, U()->YukGbox })
  {
    EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
  }
  EXPECT_FALSE(U()->NumaralandirmaCBox->isChecked());
  EXPECT_FALSE(this->W->GetNumaraActor()->GetVisibility());
  U()->DeplasmanGBox->setChecked(false);
  for (QWidget* w : std::initializer_list<QWidget*>{ U()->NumaralandirmaCBox, U()->MesnetGosterCBox,
         U()->MafsalGosterCBox, U()->ReaksiyonDiagramGBox, U()->YukGbox })
  {
    EXPECT_TRUE(w->isEnabled()) << w->objectName().toStdString();
  }

  // A facade choice refills the load-case choices and starts no run.
  const int onceki = gozcu.Sayi;
  U()->CephelerCBox->setCurrentIndex(1);
  EXPECT_EQ(gozcu.Sayi, onceki);
  EXPECT_EQ(U()->YukTipleriComBox->count(), 7);
  EXPECT_EQ(U()->DeplasmanYTipiComBox->currentIndex(), 0);
  EXPECT_TRUE(this->W->GetSonuclarHazir());
}

// Each result job runs behind its progress dialog: its two titles, the one
// text its worker posts and the busy bar.
struct SonucIsi
{
  const char* Ad;
  std::function<void(Ui::vkiMainWindow*)> Baslat;
  const char* Baslik;
  const char* Grup;
  const char* Etiket;
};
void PrintTo(const SonucIsi& i, std::ostream* os)
{
  *os << i.Ad;
}

class SonucIsleri : public SonucPaneli, public ::testing::WithParamInterface<SonucIsi>
{
};

TEST_P(SonucIsleri, ShowTheirTitlesTextAndABusyBar)
{
  this->Analiz();
  DialogGozcusu gozcu;
  GetParam().Baslat(U());
  ASSERT_EQ(gozcu.Kayitlar.size(), 1u);
  const IslemKaydi& k = gozcu.Kayitlar[0];
  EXPECT_EQ(k.Baslik, QString::fromUtf8(GetParam().Baslik));
  EXPECT_EQ(k.Grup, QString::fromUtf8(GetParam().Grup));
  EXPECT_EQ(k.Etiketler, QStringList{ QString::fromUtf8(GetParam().Etiket) });
  EXPECT_EQ(k.EnAz, 0);
  EXPECT_EQ(k.EnCok, 0);
}

INSTANTIATE_TEST_SUITE_P(Isler, SonucIsleri,
  ::testing::Values(
    SonucIsi{ "DisplacedShape", [](Ui::vkiMainWindow* u) { u->DeplasmanGBox->setChecked(true); },
      "Deplasmanlar - Lütfen Bekleyiniz!", "Deplasmanlar Oluşturma Süreci", "Deplasmanlar Oluşturuluyor:" },
    SonucIsi{ "ForceDiagram",
      [](Ui::vkiMainWindow* u) {
        u->ReaksiyonDiagramGBox->setChecked(true);
        emit u->ReaksiyonDiagramGBox->clicked(true);
      },
      "Diagram - Lütfen Bekleyiniz!", "Diagram Oluşturma Süreci", "Diagram Oluşturuluyor:" },
    SonucIsi{ "LoadDiagram",
      [](Ui::vkiMainWindow* u) {
        u->YukGbox->setChecked(true);
        emit u->YukGbox->clicked(true);
      },
      "Diagram - Lütfen Bekleyiniz!", "Diagram Oluşturma Süreci", "Diagram Oluşturuluyor:" }),
  [](const ::testing::TestParamInfo<SonucIsi>& i) { return std::string(i.param.Ad); });

// Before the facades are replaced (new project, opened project, new
// layout) the window forgets them: nothing keeps pointing into them.
TEST_F(SonucPaneli, ForgettingTheResultsBeforeTheFacadesGo)
{
  this->Analiz();
  U()->DeplasmanGBox->setChecked(true);
  ASSERT_NE(this->Gosterilen(), this->Cephe(0)->GetDisplacedShape());
  this->W->ForgetResults();
  EXPECT_FALSE(this->W->GetSonuclarHazir());
  EXPECT_FALSE(U()->DeplasmanGBox->isChecked());
  EXPECT_EQ(this->W->GetGosterilenCephe(), nullptr);
  EXPECT_TRUE(this->W->GetAnalizEdilenCepheler().empty());
  EXPECT_EQ(U()->CephelerCBox->count(), 0);
  EXPECT_EQ(gYukCesitleri.Get(), nullptr);
  EXPECT_EQ(U()->BarWindow->GetModelObjects(), nullptr);
  EXPECT_TRUE(U()->action_Analiz_Et->isEnabled());

  gCepheler()->Clear();
  // What the panel's controls do now touches no facade.
  QTest::mouseClick(U()->OlcekArtiButton, Qt::LeftButton);
  U()->DeplasmanGBox->setChecked(true);
  U()->DeplasmanGBox->setChecked(false);
  U()->CarpanSpinBox->setValue(U()->CarpanSpinBox->value() + 2);
  U()->action_Kilidi_Ac->trigger();
  EXPECT_FALSE(this->W->GetSonuclarHazir());
}

namespace
{
std::vector<std::array<double, 3>> HucreRenkleri(vtkPolyData* p)
{
  std::vector<std::array<double, 3>> v;
  vtkDataArray* renkler = p->GetCellData()->GetScalars();
  for (vtkIdType i = 0; renkler && i < renkler->GetNumberOfTuples(); ++i)
  {
    std::array<double, 3> r{};
    renkler->GetTuple(i, r.data());
    v.push_back(r);
  }
  return v;
}

int Farkli(const std::vector<std::array<double, 3>>& a, const std::vector<std::array<double, 3>>& b)
{
  int n = a.size() == b.size() ? 0 : 1000000;
  for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i)
  {
    n += a[i] != b[i] ? 1 : 0;
  }
  return n;
}
}

// A right-click on the bar-model view highlights the node or bar under it
// (Esc closes the menu); switching the displaced shape on then shows the
// shape without that highlight, and a pick on the shape is its only one.
TEST_F(SonucPaneli, APickIsNotCarriedIntoTheDisplacedShape)
{
  this->Analiz();
  vtkPolyData* cerceve = this->Cephe(0)->GetDisplacedShape();
  const auto renkler = HucreRenkleri(cerceve);
  ASSERT_FALSE(renkler.empty());
  // The right-click on the point of the mesh's first node cell, and on its
  // last, as the mesh on show places them.
  const auto sagTik = [this](bool ilk) {
    vtkPolyData* p = this->Gosterilen();
    vtkIdType nokta = -1;
    for (vtkIdType i = 0; i < p->GetNumberOfCells(); ++i)
    {
      if (p->GetCellType(i) == VTK_VERTEX && (nokta < 0 || !ilk))
      {
        nokta = p->GetCell(i)->GetPointId(0);
      }
    }
    ASSERT_GE(nokta, 0);
    U()->BarWindow->renderWindow()->Render(); // fits the camera when it is the view's first picture
    double x[3];
    p->GetPoint(nokta, x);
    vtkRenderer* r = this->W->GetCubukRenderer();
    r->SetWorldPoint(x[0], x[1], x[2], 1.0);
    r->WorldToDisplay();
    const double* d = r->GetDisplayPoint();
    const QPoint konum(static_cast<int>(d[0] + 0.5), U()->BarWindow->height() - 1 - static_cast<int>(d[1] + 0.5));
    QTest::mousePress(U()->BarWindow, Qt::RightButton, Qt::NoModifier, konum);
    QStringList menu;
    QPointer<QTimer> izci = MenuyuOku(menu); // read, then closed as Esc does
    QContextMenuEvent olay(QContextMenuEvent::Mouse, konum, U()->BarWindow->mapToGlobal(konum));
    QApplication::sendEvent(U()->BarWindow, &olay);
    QTest::mouseRelease(U()->BarWindow, Qt::RightButton, Qt::NoModifier, konum);
    delete izci.data();
    EXPECT_NE(U()->BarWindow->GetPickedCell(), -1) << "something was picked";
  };
  ASSERT_TRUE(QTest::qWaitFor([this]() { return U()->BarWindow->width() > 100; })) << "the panel laid out";
  sagTik(true);
  ASSERT_EQ(Farkli(HucreRenkleri(cerceve), renkler), 1) << "the pick shows on the frame";

  U()->DeplasmanGBox->setChecked(true);
  vtkPolyData* sekil = this->Gosterilen();
  ASSERT_NE(sekil, cerceve);
  EXPECT_EQ(Farkli(HucreRenkleri(sekil), renkler), 0) << "the shape came with the frame's highlight";
  EXPECT_EQ(Farkli(HucreRenkleri(cerceve), renkler), 0);

  sagTik(false);
  EXPECT_EQ(Farkli(HucreRenkleri(sekil), renkler), 1) << "one highlight on the shape";
  U()->DeplasmanGBox->setChecked(false);
  EXPECT_EQ(this->Gosterilen(), cerceve);
  EXPECT_EQ(Farkli(HucreRenkleri(cerceve), renkler), 0);
}

// An analysis run while the bar-model view is hidden (after an unlock)
// draws nothing for nobody; showing the view draws the new results.
TEST_F(SonucPaneli, TheHiddenBarViewIsDrawnOnlyOnceShown)
{
  this->Analiz();
  QCoreApplication::processEvents();
  U()->action_Kilidi_Ac->trigger();
  ASSERT_TRUE(U()->BarWindow->isHidden());
  CizimSayaci cizimler(U()->BarWindow->renderWindow());
  this->Cephe(0)->Modified();
  this->AnalizEt();
  ASSERT_TRUE(this->W->GetSonuclarHazir());
  EXPECT_FALSE(U()->BarWindow->isHidden());
  EXPECT_EQ(cizimler.Sayi, 0) << "nothing drawn before the view is on screen";
  EXPECT_TRUE(QTest::qWaitFor([&]() { return cizimler.Sayi >= 1; }, 20000)) << "showing the view draws it";
  EXPECT_EQ(this->Gosterilen(), this->Cephe(0)->GetDisplacedShape());
  // The frame on screen: its bars in green on white.
  EXPECT_GT(this->Piksel(Yesil), 1000);
}

// The node and bar numbers on the bar-model view: black letters over the
// frame while shown, none once hidden again.
TEST_F(SonucPaneli, TheNumbersShowAndHideOnTheBarView)
{
  this->Analiz();
  // The letters stand in the XZ plane: look at them along +y.
  vtkCamera* kamera = this->W->GetCubukRenderer()->GetActiveCamera();
  double odak[3];
  kamera->GetFocalPoint(odak);
  kamera->SetPosition(odak[0], odak[1] - 1000, odak[2]);
  kamera->SetViewUp(0, 0, 1);
  this->W->GetCubukRenderer()->ResetCamera();
  U()->BarWindow->renderWindow()->Render();
  QTest::qWait(50);
  const int once = this->Piksel(Siyah);
  U()->NumaralandirmaCBox->setChecked(true);
  QCoreApplication::processEvents();
  const int acik = this->Piksel(Siyah);
  EXPECT_GT(acik, once + 300) << "black pixels before: " << once;
  U()->NumaralandirmaCBox->setChecked(false);
  QCoreApplication::processEvents();
  EXPECT_EQ(this->Piksel(Siyah), once);
}

// A scale step changes the scale's text only: neither the dock nor the
// window is laid out again (which repaints the window whole and draws its
// views anew).
TEST_F(SonucPaneli, AScaleStepLaysOutNeitherTheDockNorTheWindow)
{
  this->Analiz();
  class Gozcu : public QObject
  {
  public:
    std::map<QString, int> Duzenler;

  protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
      // The progress dialog lays itself out when it is shown; the main window must not.
      if (e->type() == QEvent::LayoutRequest && o->isWidgetType() &&
        !qobject_cast<vkfProcessDialog*>(static_cast<QWidget*>(o)->window()))
      {
        ++this->Duzenler[QString::fromLatin1(o->metaObject()->className()) + ' ' + o->objectName()];
      }
      return false;
    }
  } gozcu;
  qApp->installEventFilter(&gozcu);
  U()->DeplasmanGBox->setChecked(true);
  // What switching the shape on laid out is done with once 100 ms pass
  // without a layout, nothing left posted (its first picture may take a
  // while on a busy machine: up to 30 s).
  for (int i = 0; i < 300 && (i == 0 || !gozcu.Duzenler.empty()); ++i)
  {
    gozcu.Duzenler.clear();
    QTest::qWait(100);
    QCoreApplication::sendPostedEvents();
  }
  ASSERT_TRUE(gozcu.Duzenler.empty()) << "switching the shape on settles";
  const QRect once = U()->OlcekDeplasmanLabel->geometry();
  for (QPushButton* tus : { U()->OlcekArtiButton, U()->OlcekArtiButton, U()->OlcekEksiButton,
         U()->OlcekEksiButton, U()->OlcekEksiButton, U()->OlcekEksiButton })
  {
    QTest::mouseClick(tus, Qt::LeftButton);
    QCoreApplication::processEvents();
  }
  qApp->removeEventFilter(&gozcu);
  EXPECT_DOUBLE_EQ(this->W->GetDeplasmanOlcegi(), 1 / this->W->GetDeplasmanOlcekTabani());
  for (const auto& [ad, sayi] : gozcu.Duzenler)
  {
    ADD_FAILURE() << ad.toStdString() << " laid out " << sayi << " times";
  }
  EXPECT_EQ(U()->OlcekDeplasmanLabel->geometry(), once);
  // The longest scale's text fits.
  EXPECT_GE(U()->OlcekDeplasmanLabel->width(),
    U()->OlcekDeplasmanLabel->fontMetrics().horizontalAdvance(this->Etiket()));
}
}
