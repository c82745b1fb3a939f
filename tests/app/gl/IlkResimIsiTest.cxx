// What the first picture draws besides the elements, counted for the open's
// dialog: the outline's polygons as the renderer draws them, fans of
// triangles each counted by the pixels it covers (5,000 a unit of drawn
// work), and the grid's lines, 20 units each with its label. An outline of
// a thousand crossing segments and no element, whose picture takes about a
// second, brings the dialog before it is drawn.
#include "app/IlkResimIsi.h"
#include "app/AcilisIlerlemesi.h"
#include "app/vkfProcessDialog.h"
#include "app/vkiMainWindow.h"
#include "app/vkiMainWindowForm.h"

#include "CizimSayaci.h"
#include "PlanHatti.h"
#include "ProjeYanitlari.h"

#include "toolkit/Core/Grid/vkfLineGrid.h"
#include "toolkit/Core/Grid/vkfLineMapper.h"
#include "scaffold/Proje/vkiZelvorProjesi.h"
#include "scaffold/Zelvor/Modul/VarsayilanKatalog.h"
#include "views/vkfZelvorAnaEkrani.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <vtkCamera.h>
#include <vtkCellArray.h>
#include <vtkNew.h>
#include <vtkPoints.h>
#include <vtkPolyData.h>
#include <vtkRenderWindow.h>
#include <vtkRenderer.h>

#include <string>
#include <vector>

namespace
{
struct Cokgen
{
  const char* Ad;
  std::vector<std::vector<double>> Noktalar; // one polygon, in order
  double Beklenen; // units
};

class PlanResmi : public ::testing::TestWithParam<Cokgen>
{
};

// A view of 400 x 200 pixels looking down on the plan, one pixel a unit of
// length (parallel scale 100, the view's half height).
TEST_P(PlanResmi, EachTriangleOfTheFanCountsItsPixels)
{
  const Cokgen& c = GetParam();
  vtkNew<vtkRenderWindow> pencere;
  pencere->SetSize(400, 200);
  vtkNew<vtkRenderer> renderer;
  pencere->AddRenderer(renderer);
  vtkCamera* kamera = renderer->GetActiveCamera();
  kamera->ParallelProjectionOn();
  kamera->SetFocalPoint(0, 0, 0);
  kamera->SetPosition(0, 0, 100);
  kamera->SetViewUp(0, 1, 0);
  kamera->SetParallelScale(100);
  kamera->SetClippingRange(1, 200);
  vtkNew<vtkPoints> noktalar;
  vtkNew<vtkCellArray> hucreler;
  hucreler->InsertNextCell(static_cast<vtkIdType>(c.Noktalar.size()));
  for (const auto& p : c.Noktalar)
  {
    hucreler->InsertCellPoint(noktalar->InsertNextPoint(p[0], p[1], 0.0));
  }
  vtkNew<vtkPolyData> plan;
  plan->SetPoints(noktalar);
  plan->SetPolys(hucreler);
  EXPECT_NEAR(PlanResmiIsi(plan, renderer), c.Beklenen, 1e-9 * c.Beklenen);
}

INSTANTIATE_TEST_SUITE_P(IlkResimIsi, PlanResmi,
  ::testing::Values(
    // 200 x 100 pixels in two triangles: 20,000 / 5,000.
    Cokgen{ "ARectangle", { { -100, -50 }, { 100, -50 }, { 100, 50 }, { -100, 50 } }, 4.0 },
    // A bow tie over a 100 x 100 square: the fan's two triangles each
    // cover half of it, 5,000 pixels each, though the tie covers 5,000.
    Cokgen{ "ABowTieCountedAsItsFan", { { 0, 0 }, { 100, 100 }, { 100, 0 }, { 0, 100 } }, 2.0 },
    // Zigzag of a 200 wide, 100 high: fan triangles of 100 x 100 / 2 and
    // 200 x 100 / 2 (5,000 and 10,000) overlap: 15,000.
    Cokgen{ "AZigzagFillsTwice", { { -100, -50 }, { 100, -50 }, { 0, 50 }, { 100, 50 } }, 3.0 }),
  [](const ::testing::TestParamInfo<Cokgen>& i) { return std::string(i.param.Ad); });

TEST(IzgaraResmi, EachLineWithItsLabel)
{
  vtkNew<vtkRenderer> renderer;
  vtkNew<vkfLineMapper> izgara;
  EXPECT_EQ(IzgaraResmiIsi(izgara), 0.0);
  izgara->SetRenderer(renderer);
  auto* g = new vkfLineGrid;
  izgara->InsertGrid(g);
  g->SetSpacingTexts("3x100", "2x100", "");
  // Three lines along x and two along y.
  EXPECT_EQ(IzgaraResmiIsi(izgara), 100.0);
  EXPECT_EQ(IzgaraResmiIsi(nullptr), 0.0);
}
}

// KesisenPlan(1,000): 2,000 points, its floor and roof fans 19,245 units by
// this count on the first camera of a fresh window, foretold at 1.4 s: past
// the second's delay before anything is drawn. Its read takes a tenth of
// that, so without the outline's share no dialog would come, and the
// picture would hold the window for about a second with no "İptal".
TEST(IlkResim, AnOutlineOfCrossingSegmentsBringsTheDialogBeforeItIsDrawn)
{
  ResetGlobalProjectDefaults();
  QTemporaryDir klasor;
  const QString yol = klasor.filePath("kesisen.zpd");
  gCepheler()->Clear();
  for (const CepheSegmenti& s : KesisenPlan(1000))
  {
    gCepheler()->AddOutlineSegment(s.X1, s.Y1, s.X2, s.Y2, s.Deger);
  }
  gCepheler()->GenerateFacades();
  QString hata;
  ASSERT_TRUE(vkiZelvorProjesi::Current()->SaveProject(yol, nullptr, &hata)) << hata.toStdString();
  vkiZelvorProjesi::Current()->NewProject();
  const qint64 gecikme = AcilisIlerlemesi::Gecikme();
  AcilisIlerlemesi::SetGecikme(1000);
  {
    vkiMainWindow w;
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    w.SetTitleMark(' ');
    const QString baslik = w.windowTitle();
    const CizimSayaci cizimler(w.GetUi()->MainWindow->renderWindow());
    QString goruldu;
    QTimer izle;
    QObject::connect(&izle, &QTimer::timeout, [&goruldu]() {
      for (QWidget* p : QApplication::topLevelWidgets())
      {
        auto* d = qobject_cast<vkfProcessDialog*>(p);
        if (!d || !d->isVisible() || !goruldu.isEmpty() || !d->GetLabel()->text().startsWith("Proje"))
        {
          continue;
        }
        goruldu = d->GetLabel()->text();
        for (QPushButton* b : d->findChildren<QPushButton*>())
        {
          if (b->text() == QString::fromUtf8("İptal"))
          {
            QTest::mouseClick(b, Qt::LeftButton);
          }
        }
      }
    });
    izle.start(0);
    QPointer<QTimer> izci = SiraylaYanitla({ Dosya(yol) });
    w.GetUi()->actionProje_Ac->trigger();
    delete izci.data();
    EXPECT_EQ(goruldu.toStdString(), "Proje çiziliyor...");
    EXPECT_EQ(cizimler.Sayi, 0) << "stopped before the outline was drawn";
    EXPECT_EQ(w.windowTitle().toStdString(), baslik.toStdString());
    EXPECT_TRUE(w.GetProjectFile().isEmpty()) << w.GetProjectFile().toStdString();
  }
  AcilisIlerlemesi::SetGecikme(gecikme);
  gCepheler()->Clear();
}
