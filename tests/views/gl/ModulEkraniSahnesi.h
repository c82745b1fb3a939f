// A module view on screen over the program's module gModul as the module
// designer shows it: its own many-mesh mapper, a renderer in the view's
// render window and a camera from the wall side, below and to the left, so
// that the elements tests right-click stand apart. The module is the
// catalogue's default with connection levels at 100 and 150 and two ledgers
// along y at x = 0 and x = 70 on the level at 100.
#ifndef ModulEkraniSahnesi_h
#define ModulEkraniSahnesi_h

#include "views/vkiZelvorModulEkrani.h"

#include "ArdisikYanitlar.h"

#include "analysis/vkiKesit.h"
#include "scaffold/Proje/KesitKaydi.h"
#include "scaffold/Proje/vkiGenelNesneler.h"
#include "scaffold/Zelvor/Elemanlar/vkiElemanZelvorAnkraj.h"
#include "scaffold/Zelvor/Elemanlar/vkiElemanZelvorFlans.h"
#include "scaffold/Zelvor/Elemanlar/vkiElemanZelvorTemel.h"
#include "scaffold/Zelvor/Modul/VarsayilanKatalog.h"
#include "scaffold/Zelvor/Modul/ZelvorModulu.h"
#include "toolkit/Core/Vtk/vkfSpeedyPolyDataMapper.h"

#include <vtkActor.h>
#include <vtkCamera.h>
#include <vtkNew.h>
#include <vtkRenderWindow.h>
#include <vtkRenderer.h>

#include <gtest/gtest.h>

#include <cmath>

class ModulEkraniSahnesi : public ::testing::Test
{
protected:
  vkiZelvorModulEkrani* Ekran = nullptr;
  vkfSpeedyPolyDataMapper* Mapper = nullptr;
  vtkNew<vtkRenderer> Renderer;
  vtkNew<vtkActor> Actor;
  vkiElemanlarZelvor::ZelvorModulu* M = nullptr;
  KesitKaydi* Cubuk = nullptr; // "Ø12", the anchor section
  KesitKaydi* Boru = nullptr;  // "Ø48X3", the feet
  KesitKaydi* Sac = nullptr;   // "U300X50X30x3", the plates
  vkiElemanZelvorTemel* Kiris0 = nullptr;
  vkiElemanZelvorTemel* Kiris70 = nullptr;

  void SetUp() override
  {
    ResetGlobalProjectDefaults();
    this->Ekran = new vkiZelvorModulEkrani(); // takes the catalogue
    for (KesitKaydi* k : gKesitler)
    {
      const QString ad = k->GetKesit()->GetAdi();
      this->Cubuk = ad == QString::fromUtf8("Ø12") ? k : this->Cubuk;
      this->Boru = ad == QString::fromUtf8("Ø48X3") ? k : this->Boru;
      this->Sac = ad == QString::fromUtf8("U300X50X30x3") ? k : this->Sac;
    }
    ASSERT_TRUE(this->Cubuk && this->Boru && this->Sac);
    this->Mapper = vkfSpeedyPolyDataMapper::New();
    this->M = gModul();
    this->M->SetWallDistance(30);
    this->M->SetMapper(this->Mapper);
    this->M->Rebuild(false);
    ASSERT_TRUE(this->M->AddConnectionLevel(100));
    ASSERT_TRUE(this->M->AddConnectionLevel(150));
    this->Kiris0 = this->M->AddMember(this->Boru, this->Flans(0, 100), this->Flans(3, 100), 3);
    this->Kiris70 = this->M->AddMember(this->Boru, this->Flans(1, 100), this->Flans(2, 100), 3);

    this->Actor->SetMapper(this->Mapper);
    this->Renderer->AddActor(this->Actor);
    this->Renderer->SetBackground(1, 1, 1);
    this->Ekran->renderWindow()->AddRenderer(this->Renderer);
    this->Ekran->SetSpeedyMapper(this->Mapper);
    this->Ekran->resize(800, 800);
    vtkCamera* kamera = this->Renderer->GetActiveCamera();
    kamera->ParallelProjectionOn();
    kamera->SetFocalPoint(35, 100, 100);
    kamera->SetPosition(35 - 2000, 100 - 1200, 100 + 900);
    kamera->SetViewUp(0, 0, 1);
    kamera->SetParallelScale(180);
    kamera->SetClippingRange(100, 10000);
    this->Ekran->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(this->Ekran));
  }

  void TearDown() override
  {
    delete this->Ekran; // gives the colours back
    this->M->SetMapper(nullptr);
    ResetGlobalProjectDefaults();
    this->Mapper->Delete();
  }

  /// The connection flange on foot i (0 at (0, 0), 1 at (70, 0), 2 at
  /// (70, 200), 3 at (0, 200)) of the level at z.
  vkiElemanZelvorFlans* Flans(int i, double z) const
  {
    const int seviye = this->M->FindConnectionLevel(z);
    return seviye < 0 ? nullptr : this->M->GetConnectionFlanges()[seviye + i];
  }

  void Ciz()
  {
    this->Ekran->RenderView();
    QTest::qWait(20);
  }

  /// The widget position of the world point.
  QPoint Konum(const double p[3])
  {
    this->Ciz();
    this->Renderer->SetWorldPoint(p[0], p[1], p[2], 1.0);
    this->Renderer->WorldToDisplay();
    const double* d = this->Renderer->GetDisplayPoint();
    return QPoint(static_cast<int>(d[0] + 0.5), this->Ekran->height() - 1 - static_cast<int>(d[1] + 0.5));
  }

  /// The widget position of an element's middle, on its near side.
  QPoint Ortasi(vkiElemanTaban* e)
  {
    const double* p = e->GetBaslangicNoktasiPtr();
    const double* q = e->GetBitisNoktasiPtr();
    const double m[3] = { (p[0] + q[0]) / 2, (p[1] + q[1]) / 2, (p[2] + q[2]) / 2 };
    return this->Konum(m);
  }

  /// Keeps the direction of view and puts the element's middle in the
  /// centre, olcek cm half height (small parts need a close look).
  void Odakla(vkiElemanTaban* e, double olcek)
  {
    const double* p = e->GetBaslangicNoktasiPtr();
    const double* q = e->GetBitisNoktasiPtr();
    const double m[3] = { (p[0] + q[0]) / 2, (p[1] + q[1]) / 2, (p[2] + q[2]) / 2 };
    vtkCamera* kamera = this->Renderer->GetActiveCamera();
    kamera->SetFocalPoint(m[0], m[1], m[2]);
    kamera->SetPosition(m[0] - 2000, m[1] - 1200, m[2] + 900);
    kamera->SetParallelScale(olcek);
  }

  /// A right-click on a flange seen from close by, on its rim in front of
  /// the post it rings (its radius is 7.68 cm, the post's 2.4 cm).
  QStringList SagTikFlans(vkiElemanTaban* f, const QString& secim = QString(), QList<Yanit> yanitlar = {})
  {
    this->Odakla(f, 15);
    const double* p = f->GetBaslangicNoktasiPtr();
    const double* q = f->GetBitisNoktasiPtr();
    const double d = 6.0 / std::hypot(2000.0, 1200.0);
    const double kenar[3] = { (p[0] + q[0]) / 2 - 2000 * d, (p[1] + q[1]) / 2 - 1200 * d, (p[2] + q[2]) / 2 };
    return this->SagTikAt(this->Konum(kenar), secim, yanitlar);
  }

  /// Ctrl pressed or released on the keyboard: the key's event reaches the
  /// view, and the clicks after it carry Ctrl until it is released.
  void CtrlBas(bool bas)
  {
    bas ? QTest::keyPress(this->Ekran, Qt::Key_Control)
        : QTest::keyRelease(this->Ekran, Qt::Key_Control, Qt::ControlModifier);
    this->Tuslar = bas ? Qt::ControlModifier : Qt::NoModifier;
  }
  Qt::KeyboardModifiers Tuslar = Qt::NoModifier;

  /// A right-click at the widget position with the keys held (see
  /// SagTikVeSec).
  QStringList SagTikAt(QPoint konum, const QString& secim = QString(), QList<Yanit> yanitlar = {})
  {
    return SagTikVeSec(this->Ekran, konum, secim, yanitlar, this->Tuslar);
  }
  QStringList SagTik(vkiElemanTaban* e, const QString& secim = QString(), QList<Yanit> yanitlar = {})
  {
    return this->SagTikAt(this->Ortasi(e), secim, yanitlar);
  }

  /// Selects the first (and second) element through the view and runs the
  /// command, with the answers for its windows.
  void Calistir(ModulEkranKomutu komut, vkiElemanTaban* ilk, vkiElemanTaban* ikinci = nullptr,
    QList<Yanit> yanitlar = {})
  {
    this->Ekran->ElemanlariSecEskiyeAl();
    this->Ekran->SelectElement(ilk);
    this->Ekran->SelectElement(ikinci, true);
    QPointer<QTimer> pencereler = yanitlar.isEmpty() ? nullptr : SiraylaYanitla(yanitlar);
    this->Ekran->GetAction(komut)->trigger();
    delete pencereler.data();
  }

  static bool Kirmizi(vkiElemanTaban* e)
  {
    const double* c = e->GetColor();
    return c[0] == 1.0 && c[1] == 0.0 && c[2] == 0.0;
  }
  static bool Ayni(const double* p, double x, double y, double z)
  {
    return std::fabs(p[0] - x) < 1e-9 && std::fabs(p[1] - y) < 1e-9 && std::fabs(p[2] - z) < 1e-9;
  }
};

#endif
