// The main window's worker jobs while both views keep repainting: F4 on two
// facades, the displaced shape and the two diagrams; and the shape's job
// when an opened and a new project replace the facades it was shown on.
// Built and run under ThreadSanitizer too (ZK_TSAN), where any race between
// the GUI thread and a worker fails the run.
#include "AnalizPenceresi.h"

#include "ArdisikYanitlar.h"
#include "GirdiYardimcisi.h"
#include "ProjeYanitlari.h"

#include "dialogs/vkiCephelerAyari.h"
#include "dialogs/vkiGlobalProjeDegerleri.h"
#include "views/vkiZelvorCubukModelEkrani.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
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

// What the project commands ask, answered: the unsaved question with
// Discard, the layout's question whether to delete the elements with Yes
// (any other message is noted and closed), a file dialog with the path,
// the project values with a name and the facade layout with one facade
// 1000 long and 600 high.
Yanit ProjeSorusu(const QString& yol, QStringList* mesajlar)
{
  return [=](QWidget* w) {
    if (auto* k = qobject_cast<QMessageBox*>(w))
    {
      if (QAbstractButton* b = k->button(QMessageBox::Discard))
      {
        b->click();
      }

      else
      {
        *mesajlar << k->text();
      }
    }
    else if (auto* f = qobject_cast<QFileDialog*>(w))
    {
      f->selectFile(yol);
      static_cast<QDialog*>(f)->accept();
    }
    else if (auto* d = qobject_cast<vkiGlobalProjeDegerleri*>(w))
    {
      Yaz(Bul<QLineEdit>(d, "IsinAdi"), QStringLiteral("Yeni"));
      Bul<QDialogButtonBox>(d, "buttonBox")->button(QDialogButtonBox::Ok)->click();
    }
    else if (qobject_cast<vkiCephelerAyari*>(w))
    {
      SoruluYerlesim(QStringLiteral("1000"), QStringLiteral("600"))(w);
    }
  };
}

// The window in edit mode with nothing left of the facades it showed.
void EditModeWithoutResults(vkiMainWindow* w, const char* sonra)
{
  Ui::vkiMainWindow* u = w->GetUi();
  EXPECT_FALSE(w->GetSonuclarHazir()) << sonra;
  EXPECT_TRUE(u->action_Analiz_Et->isEnabled()) << sonra;
  EXPECT_FALSE(u->DeplasmanGBox->isChecked()) << sonra;
  EXPECT_EQ(w->GetGosterilenCephe(), nullptr) << sonra;
  EXPECT_TRUE(w->GetAnalizEdilenCepheler().empty()) << sonra;
  EXPECT_EQ(u->CephelerCBox->count(), 0) << sonra;
  EXPECT_EQ(gYukCesitleri.Get(), nullptr) << sonra;
  EXPECT_EQ(w->GetCubukMapper()->GetInput(), nullptr) << sonra;
}

// The displaced shape on while a project is opened, then again while a new
// one is made: both replace the facades, and the window leaves them first,
// so the shape's controls start no job on a deleted facade.
TEST_F(PencereIsParcaciklari, OpenAndNewProjectLeaveTheShapeFirst)
{
  vkiCozum::SetVarsayilanBeklemeSuresi(0);
  QTemporaryDir klasor;
  const QString dosya = klasor.filePath(QStringLiteral("iskele.zpd"));
  QStringList mesajlar;
  const auto calistir = [&](QAction* eylem, int soru, const QString& yol) {
    QList<Yanit> yanitlar;
    for (int i = 0; i < soru; ++i)
    {
      yanitlar << ProjeSorusu(yol, &mesajlar);
    }
    QPointer<QTimer> izci = SiraylaYanitla(yanitlar);
    eylem->trigger();
    delete izci.data();
    EXPECT_TRUE(mesajlar.isEmpty()) << mesajlar.join('|').toStdString();
    mesajlar.clear();
  };
  // The project to open: the four facades, empty.
  calistir(U()->actionProjeyi_Farkli_Kaydet, 1, dosya);
  ASSERT_TRUE(QFile::exists(dosya));

  DialogGozcusu gozcu;
  const auto sekilAcik = [&]() {
    this->Caprazli(0, 600, 400);
    this->HepsiSecili();
    U()->action_Analiz_Et->trigger();
    ASSERT_TRUE(this->W->GetSonuclarHazir());
    U()->DeplasmanGBox->setChecked(true);
    QTest::mouseClick(U()->OlcekArtiButton, Qt::LeftButton);
    ASSERT_NE(this->W->GetCubukMapper()->GetInput(), this->W->GetGosterilenCephe()->GetDisplacedShape())
      << "the displaced copy on show";
  };
  sekilAcik();
  // The unsaved question (when asked) and the file dialog.
  calistir(U()->actionProje_Ac, 2, dosya);
  ASSERT_EQ(this->W->GetProjectFile(), dosya);
  EditModeWithoutResults(this->W.get(), "after the open");
  const int isler = gozcu.Sayi;
  QTest::mouseClick(U()->OlcekArtiButton, Qt::LeftButton);
  U()->DeplasmanGBox->setChecked(true);
  U()->DeplasmanGBox->setChecked(false);
  EXPECT_EQ(gozcu.Sayi, isler) << "no job without a facade on show";

  // The opened facades solve and show their shape like the first ones.
  ASSERT_EQ(gCepheler()->GetFacades().size(), 4u);
  sekilAcik();
  // The unsaved question, the file dialog, the values and the layout.
  calistir(U()->actionYeni_Proje, 4, klasor.filePath(QStringLiteral("yeni.zpd")));
  EditModeWithoutResults(this->W.get(), "after the new project");
  ASSERT_FALSE(gCepheler()->GetFacades().empty());
  for (vkiZelvorCephe* c : gCepheler()->GetFacades())
  {
    EXPECT_TRUE(c->GetElements().isEmpty()) << "the new layout's facades are empty";
  }
}
}
