// The bar-model window on screen: the options panel, a small scaffold shown
// and solved with "Motor Hesapla", the number and support switches, and
// what happens without a model or without load cases.
#include "CepheYukCesitleri.h"
#include "GirdiYardimcisi.h"
#include "HataResmi.h"
#include "PencereYanitlari.h"
#include "IskeleKurucu.h"
#include "vkiCubukModelDialogGui.h"

#include "analysis/vkiCozum.h"
#include "analysis/vkiDugum.h"
#include "scaffold/Proje/vkiGenelNesneler.h"
#include "views/vkf2DScreenWidget.h"
#include "views/vkiZelvorCubukModelEkrani.h"

#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QGraphicsView>
#include <QGroupBox>
#include <QPushButton>
#include <QtTest/QTest>

#include <vtkActor.h>
#include <vtkCamera.h>
#include <vtkPolyData.h>
#include <vtkPolyDataMapper.h>
#include <vtkRenderWindow.h>
#include <vtkRenderer.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

namespace
{
// Builds a small scaffold with IskeleKurucu, turns it into a bar model over a load-case list and
// drives the bar-model dialog on it by clicks, reading back its actors, pictures and solve result.
// SetUp resets the program-wide objects and sets the solver's default wait to 0; TearDown puts it
// back to 2000. Each test builds the model before Open, since the dialog is handed the model's raw
// pointer. Some tests set gYukCesitleri to the fixture's list first; without it, solving gives -1.
class CubukModelDialog : public PencereTesti<vkiCubukModelDialogGui>
{
protected:
  IskeleKurucu Iskele;
  // Made in SetUp and released with UnRegister in TearDown; the model and the view refer to it, so
  // it outlives both.
  vkiYukCesiti* Cesitler = nullptr;
  // Owned here, not by the dialog; TearDown clears it before freeing it.
  std::unique_ptr<vkiCubukModelZelvor> Model;

  void SetUp() override
  {
    ResetGenelNesneler();
    vkiCozum::SetVarsayilanBeklemeSuresi(0);
    this->Cesitler = NewCepheYukCesitleri();
  }
  void TearDown() override
  {
    // The dialog goes first, as it holds a raw pointer to the model that is cleared and freed
    // next.
    this->Dialog.reset();
    if (this->Model)
    {
      this->Model->Clear();
    }
    this->Model.reset();
    this->Cesitler->UnRegister();
    vkiCozum::SetVarsayilanBeklemeSuresi(2000);
    ResetGenelNesneler();
  }

  /// Two posts 300 cm high standing on nothing, a ledger at 200 between
  /// them and an anchor from the first post at 250 to the wall: eight nodes
  /// and seven bars.
  void BuildModel()
  {
    vkiElemanTaban* k1 = this->Iskele.Boruyu(0, 0, 0, 0, 0, 300);
    vkiElemanTaban* k2 = this->Iskele.Boruyu(200, 0, 0, 200, 0, 300);
    this->Iskele.Boruyu(0, 0, 200, 200, 0, 200, k1, k2);
    // The anchor hangs on the first post at 250 and runs 40 cm out along -y, the one bar off the
    // frame's plane y = 0.
    this->Iskele.Ekle<vkiElemanZelvorAnkraj>(this->Iskele.Ankraj, 0, 0, 250, 0, -40, 250, k1);
    this->Model = this->Iskele.Model(this->Cesitler);
    // Build makes the nodes and bars from the elements; the tests count eight nodes and seven
    // bars.
    this->Model->Build();
  }
  void Open(vkiCubukModelTaban* model)
  {
    // The model is set before Show, so the dialog opens already showing it; nullptr opens an empty
    // window.
    auto d = std::make_unique<vkiCubukModelDialogGui>();
    d->SetModel(model);
    this->Show(std::move(d));
  }
  void Click(const char* name) { QTest::mouseClick(this->Get<QPushButton>(name), Qt::LeftButton); }
  vkiZelvorCubukModelEkrani* View() const { return this->Get<vkiZelvorCubukModelEkrani>("ShowEkrani"); }
  /// Looks along +y at the frame's plane y = 0, 400 cm high.
  void LookAlongY()
  {
    vtkCamera* k = this->Dialog->GetRenderer()->GetActiveCamera();
    k->ParallelProjectionOn();
    // The focal point is the frame's middle and the camera stands 2000 cm back along -y, so the
    // view looks along +y; a parallel scale of 200 shows 400 cm from top to bottom.
    k->SetFocalPoint(100, 0, 150);
    k->SetPosition(100, -2000, 150);
    k->SetViewUp(0, 0, 1);
    k->SetParallelScale(200);
    // The clipping range is reset to the new position, or the frame could fall outside it; the
    // render makes the picks that follow see this view.
    this->Dialog->GetRenderer()->ResetCameraClippingRange();
    this->View()->renderWindow()->Render();
  }
  /// Where a model point is drawn in the view (widget pixels).
  QPoint OnScreen(const double* p)
  {
    vtkRenderer* r = this->Dialog->GetRenderer();
    r->SetWorldPoint(p[0], p[1], p[2], 1.0);
    // VTK's display point counts y up from the bottom, in device pixels.
    r->WorldToDisplay();
    const double* d = r->GetDisplayPoint();
    const double oran = this->View()->devicePixelRatioF();
    // Divided by the pixel ratio and flipped for Qt: at ratio 2, a display point (300, 100) in a
    // view 400 high gives (150, 349).
    return QPoint(static_cast<int>(d[0] / oran + 0.5), this->View()->height() - 1 - static_cast<int>(d[1] / oran + 0.5));
  }
  /// A right click at the point, then "Özellikleri Göster"; what the window
  /// that opens shows is handed to `oku`.
  void OpenProperties(QPoint konum, std::function<void(QWidget*)> oku)
  {
    vkiZelvorCubukModelEkrani* v = this->View();
    // Press, a context-menu event sent by hand, then release: the right click the view turns into
    // its menu.
    QTest::mousePress(v, Qt::RightButton, Qt::NoModifier, konum);
    QStringList menu;
    QPointer<QTimer> izci = MenuyuOku(menu);
    QContextMenuEvent olay(QContextMenuEvent::Mouse, konum, v->mapToGlobal(konum));
    QApplication::sendEvent(v, &olay);
    QTest::mouseRelease(v, Qt::RightButton, Qt::NoModifier, konum);
    // The timer that reads the menu is deleted so it cannot fire on a later window.
    delete izci.data();
    // Only one entry is expected, so the click found the node.
    ASSERT_EQ(menu, QStringList{ "Özellikleri Göster" });
    QPointer<QTimer> pencere = PencereyiYanitla(oku);
    v->GetPropertiesAction()->trigger();
    delete pencere.data();
  }
  /// The view's picture as drawn now.
  QImage Picture()
  {
    this->View()->renderWindow()->Render();
    // A short wait lets the render reach the framebuffer before it is grabbed.
    QTest::qWait(20);
    return this->View()->grabFramebuffer();
  }
  /// Pixels of a colour in the picture.
  static int Count(const QImage& g, QColor renk)
  {
    int n = 0;
    for (int y = 0; y < g.height(); ++y)
    {
      for (int x = 0; x < g.width(); ++x)
      {
        // Only exact colour matches count; shaded edges of a line are not counted.
        n += g.pixelColor(x, y) == renk;
      }
    }
    return n;
  }
};
}

TEST_F(CubukModelDialog, OptionsButtonShowsAndHidesThePanel)
{
  this->Open(nullptr);
  EXPECT_EQ(this->Dialog->windowTitle(), "Cubuk Model Ekranı");
  EXPECT_FALSE(this->Get<QGroupBox>("groupBox")->isVisible());
  EXPECT_FALSE(this->Get<QGraphicsView>("KMatrisEkrani")->isVisible());
  // The matrix picture zooms and pans.
  EXPECT_NE(dynamic_cast<vkf2DScreenWidget*>(this->Get<QGraphicsView>("KMatrisEkrani")), nullptr);
  // The matrix option stays disabled until a solve succeeds.
  EXPECT_FALSE(this->Get<QCheckBox>("checkBox_3")->isEnabled());
  EXPECT_TRUE(this->Get<QCheckBox>("ThreadCheckBox")->isChecked());
  EXPECT_TRUE(this->Get<QCheckBox>("BlockCheckBox")->isChecked());
  QPushButton* b = this->Get<QPushButton>("pushButton_3");
  EXPECT_EQ(b->text(), ">> Özellikleri Göster");

  this->Click("pushButton_3");
  EXPECT_EQ(b->text(), "<< Özellikleri Gizle");
  EXPECT_TRUE(this->Get<QGroupBox>("groupBox")->isVisible());
  this->Click("pushButton_3");
  EXPECT_EQ(b->text(), ">> Özellikleri Göster");
  EXPECT_FALSE(this->Get<QGroupBox>("groupBox")->isVisible());
  // "s2k Al" does nothing.
  this->Click("pushButton_2");
  EXPECT_TRUE(this->Dialog->isVisible());
}

TEST_F(CubukModelDialog, ModelIsShownWithItsObjectsAndTheLoadCasesOfTheLastAnalysis)
{
  gYukCesitleri = this->Cesitler;
  this->BuildModel();
  this->Open(this->Model.get());
  const size_t dugum = this->Model->GetDugumler().size(), cubuk = this->Model->GetCubukHash().Size();
  ASSERT_EQ(dugum, 8u);
  ASSERT_EQ(cubuk, 7u);
  auto* mesh = vtkPolyData::SafeDownCast(this->Dialog->GetModelActor()->GetMapper()->GetInput());
  ASSERT_NE(mesh, nullptr);
  EXPECT_EQ(mesh->GetNumberOfVerts(), 8);
  EXPECT_EQ(mesh->GetNumberOfLines(), 7);
  // One result object for each node and each bar: 8 + 7 = 15.
  EXPECT_EQ(this->Dialog->GetSonucNesneleri().size(), dugum + cubuk);
  EXPECT_EQ(this->View()->GetModelObjects(), &this->Dialog->GetSonucNesneleri());
  EXPECT_EQ(this->View()->GetResultContext(), this->Cesitler);
  // Three actors; the number and support actors are not pickable, so a right click can only pick
  // the model.
  EXPECT_EQ(this->Dialog->GetRenderer()->GetActors()->GetNumberOfItems(), 3);
  EXPECT_FALSE(this->Dialog->GetNumaraActor()->GetVisibility());
  EXPECT_FALSE(this->Dialog->GetMesnetActor()->GetPickable());
  EXPECT_FALSE(this->Dialog->GetNumaraActor()->GetPickable());
  // The frame's bars are drawn green on white.
  const QImage g = this->Picture();
  const HataResmi resim(g, "view");
  EXPECT_GT(Count(g, QColor(0, 255, 0)), 100);
}

TEST_F(CubukModelDialog, MotorHesaplaSolvesAndEnablesTheMatrixOption)
{
  gYukCesitleri = this->Cesitler;
  this->BuildModel();
  this->Open(this->Model.get());
  this->Click("pushButton_3");
  this->Click("pushButton");
  // A solve gives 1 on success; the failing test reads -1.
  EXPECT_EQ(this->Dialog->GetCozumSonucu(), 1);
  EXPECT_TRUE(this->Get<QPushButton>("pushButton")->isEnabled());
  ASSERT_TRUE(this->Get<QCheckBox>("checkBox_3")->isEnabled());
  // Wind along x moves the top of a post.
  const int x = this->Cesitler->GetIdByAdi("RuzgarX");
  double enBuyuk = 0;
  for (vkiDugum* d : this->Model->GetDugumler())
  {
    ASSERT_NE(d->GetSonuc(x), nullptr);
    enBuyuk = std::max(enBuyuk, std::abs(static_cast<double>(d->GetSonuc(x)->GetDeplasmanlar()[0])));
  }
  EXPECT_GT(enBuyuk, 0.0);

  Isaretle(this->Get<QCheckBox>("checkBox_3"));
  EXPECT_TRUE(this->Get<QGraphicsView>("KMatrisEkrani")->isVisible());
  // Isaretle toggles, so the second click unchecks and hides the matrix view.
  Isaretle(this->Get<QCheckBox>("checkBox_3"));
  EXPECT_FALSE(this->Get<QGraphicsView>("KMatrisEkrani")->isVisible());
}

TEST_F(CubukModelDialog, NumberAndSupportSwitchesShowTheirActors)
{
  gYukCesitleri = this->Cesitler;
  this->BuildModel();
  this->Open(this->Model.get());
  this->Click("pushButton_3");
  Isaretle(this->Get<QCheckBox>("checkBox_2"));
  EXPECT_TRUE(this->Dialog->GetMesnetActor()->GetVisibility());
  Isaretle(this->Get<QCheckBox>("checkBox"));
  EXPECT_TRUE(this->Dialog->GetNumaraActor()->GetVisibility());
  Isaretle(this->Get<QCheckBox>("checkBox_2"));
  EXPECT_FALSE(this->Dialog->GetMesnetActor()->GetVisibility());
  Isaretle(this->Get<QCheckBox>("checkBox"));
  EXPECT_FALSE(this->Dialog->GetNumaraActor()->GetVisibility());
}

TEST_F(CubukModelDialog, WithoutLoadCasesOrModelTheSolveFailsQuietly)
{
  // gYukCesitleri was never set after SetUp's reset, so the solve has no load cases and gives -1
  // without a message, the button left enabled.
  this->BuildModel();
  this->Open(this->Model.get());
  this->Click("pushButton");
  EXPECT_EQ(this->Dialog->GetCozumSonucu(), -1);
  EXPECT_TRUE(this->Get<QPushButton>("pushButton")->isEnabled());

  // Open replaces the dialog with one that has no model.
  this->Open(nullptr);
  this->Click("pushButton");
  EXPECT_EQ(this->Dialog->GetCozumSonucu(), -1);
}

TEST_F(CubukModelDialog, PickedNodeOpensItsWindowWithTheLoadCases)
{
  gYukCesitleri = this->Cesitler;
  this->BuildModel();
  this->Open(this->Model.get());
  this->Click("pushButton");
  ASSERT_EQ(this->Dialog->GetCozumSonucu(), 1);
  this->LookAlongY();
  // The top of the second post: nothing in front of it or behind it.
  vkiDugum* tepe = nullptr;
  for (vkiDugum* d : this->Model->GetDugumler())
  {
    const double* p = d->GetKoordinat();
    // The node at (200, 0, 300) is kept; if none matches, tepe stays null and the assert stops the
    // test.
    tepe = p[0] == 200 && p[1] == 0 && p[2] == 300 ? d : tepe;
  }
  ASSERT_NE(tepe, nullptr);

  QString baslik, no, metin;
  QStringList cesitler;
  this->OpenProperties(this->OnScreen(tepe->GetKoordinat()), [&](QWidget* w) {
    baslik = w->windowTitle();
    no = w->findChild<QLineEdit*>("No")->text();
    QComboBox* c = w->findChild<QComboBox*>("DeplasmanYukTipi");
    for (int i = 0; i < c->count(); ++i)
    {
      cesitler << c->itemText(i);
    }
    metin = w->findChild<QPlainTextEdit*>("DeplasmanTEdit")->toPlainText();
  });
  EXPECT_EQ(baslik, "Düğüm Özelikleri");
  EXPECT_EQ(no, QString::number(tepe->GetNumara()));
  // The four load cases of the list from NewCepheYukCesitleri, in its order.
  EXPECT_EQ(cesitler, (QStringList{ "OzYuk", "Hareket", "RuzgarX", "RuzgarY" }));
  EXPECT_TRUE(metin.contains("U1: ")) << metin.toStdString();
}

TEST_F(CubukModelDialog, WithoutAnyLoadCaseListThePropertyWindowsGetAnEmptyOne)
{
  this->BuildModel();
  // With no list on the model, the view still gets a list, of zero load cases.
  this->Model->SetYukCesitleri(nullptr);
  this->Open(this->Model.get());
  vkiYukCesiti* liste = this->View()->GetResultContext();
  ASSERT_NE(liste, nullptr);
  EXPECT_EQ(liste->GetSayi(), 0);
  // The model's own list when it has one.
  this->Model->SetYukCesitleri(this->Cesitler);
  // Setting the model again on the open dialog hands the view the model's own list.
  this->Dialog->SetModel(this->Model.get());
  EXPECT_EQ(this->View()->GetResultContext(), this->Cesitler);
}
