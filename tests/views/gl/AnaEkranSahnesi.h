// A main 3D view on screen over a 1000 cm x 600 cm plan outline 200 cm
// high, with scaffold elements in front of the first facade: ledgers,
// flanges, free columns and stairs, drawn through one many-mesh mapper.
// Right-clicks go in as the program receives them: a right-button press
// (the interactor keeps its position), then a context-menu event.
#ifndef AnaEkranSahnesi_h
#define AnaEkranSahnesi_h

#include "views/vkfZelvorAnaEkrani.h"

#include "EkranKurulumu.h"

#include "IskeleKurucu.h"
#include "PencereYanitlari.h"

#include "scaffold/Zelvor/Cephe/vkiZelvorCephe.h"
#include "scaffold/Zelvor/Cephe/vkiZelvorCepheler.h"
#include "toolkit/Core/Vtk/vkfSpeedyPolyDataMapper.h"
#include "PlanHatti.h"

#include <QContextMenuEvent>
#include <QTest>

#include <vtkActor.h>
#include <vtkCamera.h>
#include <vtkGenericOpenGLRenderWindow.h>
#include <vtkNew.h>
#include <vtkPolyData.h>
#include <vtkPolyDataMapper.h>
#include <vtkRenderer.h>

#include <gtest/gtest.h>

class AnaEkranSahnesi : public ::testing::Test
{
protected:
  IskeleKurucu K;
  vkiKesit* FlansKesiti = nullptr;
  vkfZelvorAnaEkrani* Ekran = nullptr;
  vtkNew<vtkRenderer> Renderer;
  vtkNew<vtkPolyDataMapper> PlanMapper;
  vtkNew<vtkActor> PlanActor;
  vkfSpeedyPolyDataMapper* Mapper = vkfSpeedyPolyDataMapper::New();
  vtkNew<vtkActor> ElemanActor;
  vkiZelvorCephe* Cephe = nullptr; // the facade along (0, 0) - (1000, 0)

public:
  // The elements, in front of the facade at y = -60.
  vkiElemanTaban* L1 = nullptr;  // ledger 20-130 at z 100
  vkiElemanTaban* L2 = nullptr;  // ledger 150-260 at z 100
  vkiElemanTaban* F1 = nullptr;  // flange on L1 at x 50
  vkiElemanTaban* F2 = nullptr;  // flange on L2 at x 230
  vkiElemanTaban* F3 = nullptr;  // flange on L1 at x 110
  vkiElemanTaban* C1 = nullptr;  // free column 150-250 at x 40
  vkiElemanTaban* C0 = nullptr;  // free column 0.5-90 at x 240
  vkiElemanTaban* S = nullptr;   // stairs

protected:
  void SetUp() override
  {
    vkiZelvorCepheler* c = gCepheler();
    c->Clear();
    c->SetBuildingHeight(200);
    PlanHattiEkle(c, { { 0, 0 }, { 1000, 0 }, { 1000, 600 }, { 0, 600 }, { 0, 0 } });
    c->GenerateFacades();
    // The collection keeps the outline poly data; the mapper shares it.
    this->PlanMapper->SetInputData(c->BuildOutlineActor());
    const double a[2] = { 0, 0 }, b[2] = { 1000, 0 };
    this->Cephe = c->FindFacade(a, b);

    this->FlansKesiti = vkiKesit::New();
    this->FlansKesiti->SetAdi("Flans");
    this->FlansKesiti->SetKesitCinsi(0);
    const double fp[2] = { 14, 2 };
    this->FlansKesiti->SetParametreDizisi(fp, 2);

    L1 = K.Boruyu(20, -60, 100, 130, -60, 100);
    L2 = K.Boruyu(150, -60, 100, 260, -60, 100);
    F1 = Flans(L1, 50);
    F2 = Flans(L2, 230);
    F3 = Flans(L1, 110);
    C1 = K.Boruyu(40, -60, 150, 40, -60, 250);
    C0 = K.Boruyu(240, -60, 0.5, 240, -60, 90);
    auto* merdiven = K.Ekle<vkiElemanZelvorMerdiven>(K.Boru, 150, -60, 130, 250, -60, 190);
    merdiven->SetBasamakSayisi(5);
    merdiven->SetBasamakAraligi(10);
    merdiven->SetBasamakBoyu(40);
    merdiven->SetBasamakGenisligi(15);
    merdiven->SetBasamakKalinligi(3);
    merdiven->SetKirisGenisligi(5);
    merdiven->SetKirisYuksekligi(15);
    S = merdiven;
    for (vkfSpeedyPolyData* kati : K.Katilar)
    {
      this->Mapper->AddInput(kati);
    }
    this->Mapper->UpdateInputs();

    this->Ekran = new vkfZelvorAnaEkrani();
    this->PlanActor->SetMapper(this->PlanMapper);
    this->ElemanActor->SetMapper(this->Mapper);
    this->Renderer->AddActor(this->PlanActor);
    this->Renderer->AddActor(this->ElemanActor);
    EkraniKur(this->Ekran, this->PlanMapper, this->Mapper, this->Renderer);
    const double odak[3] = { 140, 0, 130 }, konum[3] = { 140, -3000, 700 };
    KamerayiKur(this->Renderer, odak, konum, 140);
    this->Renderer->ResetCameraClippingRange();
    this->Ekran->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(this->Ekran));
    this->Ciz();
  }

  void TearDown() override
  {
    delete this->Ekran;
    this->Mapper->Delete();
    this->FlansKesiti->UnRegister();
    gCepheler()->Clear();
  }

  vkiElemanTaban* Flans(vkiElemanTaban* tasiyan, double x)
  {
    const double a[3] = { x - 0.5, -60, 100 }, b[3] = { x + 0.5, -60, 100 };
    return K.Ekle<vkiElemanZelvorFlans>(this->FlansKesiti, a, b, tasiyan);
  }

  void Ciz()
  {
    this->Ekran->RenderView();
    QTest::qWait(20);
  }

  /// The widget position of a world point.
  QPoint Ekranda(double x, double y, double z)
  {
    this->Renderer->SetWorldPoint(x, y, z, 1.0);
    this->Renderer->WorldToDisplay();
    const double* d = this->Renderer->GetDisplayPoint();
    return QPoint(static_cast<int>(d[0] + 0.5), this->Ekran->height() - 1 - static_cast<int>(d[1] + 0.5));
  }
  /// The widget position of an element's middle, on its side facing the camera.
  QPoint Ortasi(vkiElemanTaban* e, double onde = 0)
  {
    const double* p = e->GetBaslangicNoktasiPtr();
    const double* q = e->GetBitisNoktasiPtr();
    return this->Ekranda((p[0] + q[0]) / 2, (p[1] + q[1]) / 2 - onde, (p[2] + q[2]) / 2);
  }

  /// A right-click at a widget position, with the keys held (Ctrl) in its
  /// events as Qt gives them; returns the texts of the menu it shows (empty
  /// when none).
  QStringList SagTikla(QPoint konum)
  {
    QTest::mousePress(this->Ekran, Qt::RightButton, this->Tuslar, konum);
    QTest::mouseRelease(this->Ekran, Qt::RightButton, this->Tuslar, konum);
    QStringList metinler;
    QPointer<QTimer> izci = MenuyuOku(metinler);
    QContextMenuEvent olay(QContextMenuEvent::Mouse, konum, this->Ekran->mapToGlobal(konum), this->Tuslar);
    QApplication::sendEvent(this->Ekran, &olay);
    delete izci.data();
    return metinler;
  }
  QStringList SagTikla(vkiElemanTaban* e) { return this->SagTikla(this->Ortasi(e)); }

  /// Ctrl pressed or released on the keyboard: the key's event reaches the
  /// view, and the clicks after it carry Ctrl until it is released.
  void Ctrl(bool basili)
  {
    if (basili)
    {
      QTest::keyPress(this->Ekran, Qt::Key_Control);
      this->Tuslar = Qt::ControlModifier;
    }
    else
    {
      QTest::keyRelease(this->Ekran, Qt::Key_Control, Qt::ControlModifier);
      this->Tuslar = Qt::NoModifier;
    }
  }
  Qt::KeyboardModifiers Tuslar = Qt::NoModifier;

  QImage Goruntu()
  {
    this->Ciz();
    return this->Ekran->grabFramebuffer();
  }
};

#endif
