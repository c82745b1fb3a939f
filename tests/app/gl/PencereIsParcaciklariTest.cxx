// The main window's worker jobs while both views keep repainting: F4 on two
// facades, the displaced shape and the two diagrams. Built and run under
// ThreadSanitizer too (ZK_TSAN), where any race between the GUI thread and
// a worker fails the run.
#include "AnalizPenceresi.h"

#include "views/vkiZelvorCubukModelEkrani.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QTimer>

#include <vtkPolyData.h>
#include <vtkPolyDataMapper.h>
#include <vtkRenderWindow.h>
#include <vtkRenderer.h>

namespace
{
class PencereIsParcaciklari : public AnalizPenceresi
{
protected:
  void SetUp() override
  {
    AnalizPenceresi::SetUp();
    // Every solve pauses on its worker, so the views repaint during it.
    vkiCozum::SetVarsayilanBeklemeSuresi(50);
  }
};

TEST_F(PencereIsParcaciklari, JobsRunWhileTheViewsRepaint)
{
  this->Caprazli(0, 1000, 400);
  this->Caprazli(1, 600, 400);
  this->HepsiSecili();
  this->W->resize(640, 480);
  U()->MainWindow->setEnabled(true);
  U()->MainWindow->show();
  this->W->GetAnaRenderer()->ResetCamera();

  int isSirasindaCizim = 0;
  QTimer cizici;
  QObject::connect(&cizici, &QTimer::timeout, [&]() {
    U()->MainWindow->RenderView();
    if (U()->BarWindow->isVisible())
    {
      U()->BarWindow->renderWindow()->Render();
    }
    isSirasindaCizim += this->W->IsJobRunning();
  });
  cizici.start(10);
  DialogGozcusu gozcu;

  U()->action_Analiz_Et->trigger();
  ASSERT_TRUE(this->W->GetSonuclarHazir());
  EXPECT_GT(isSirasindaCizim, 0) << "the main view repainted while the facades were solved";

  U()->DeplasmanGBox->setChecked(true); // the displaced shape
  QTest::mouseClick(U()->OlcekArtiButton, Qt::LeftButton);
  EXPECT_EQ(this->W->GetCubukMapper()->GetInput()->GetNumberOfPoints(),
    this->W->GetGosterilenCephe()->GetDisplacedShape()->GetNumberOfPoints());
  U()->DeplasmanGBox->setChecked(false);

  U()->ReaksiyonDiagramGBox->setChecked(true); // the internal-force diagram
  U()->ReaksiyonDiagramGBox->clicked(true);
  EXPECT_GT(this->W->GetDiyagramPolyData()->GetNumberOfPoints(), 0);
  U()->YukGbox->setChecked(true); // the load diagram
  U()->YukGbox->clicked(true);
  U()->CephelerCBox->setCurrentIndex(1); // the other facade: no job
  cizici.stop();
  EXPECT_EQ(gozcu.Sayi, 5) << "analysis, shape twice (on, +), force and load diagrams";
}
}
