// The facade menu of the main window's view, reached as a user reaches it:
// the view turned to a facade's wall from outside the building, then a
// right-click on the wall high above the scaffold, where no element stands.
#ifndef CepheMenusu_h
#define CepheMenusu_h

#include "app/vkiMainWindow.h"
#include "app/vkiMainWindowForm.h"

#include "ArdisikYanitlar.h"
#include "GirdiYardimcisi.h"

#include "scaffold/Zelvor/Cephe/vkiZelvorCephe.h"
#include "scaffold/Zelvor/Cephe/vkiZelvorCepheler.h"
#include "views/vkfZelvorAnaEkrani.h"
#include "views/vkiCepheDialogGui.h"

#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>

#include <QTest>

#include <cmath>

#include <vtkCamera.h>
#include <vtkRenderer.h>

/// The facade scaffold dialog ("Cephe Zelvor Ayarları"): the counts along
/// and up typed, then OK.
inline Yanit Doldur(const QString& boyunca, const QString& yukari)
{
  return [=](QWidget* w) {
    auto* d = qobject_cast<vkiCepheDialogGui*>(w);
    ASSERT_NE(d, nullptr) << "the facade scaffold dialog, not " << w->metaObject()->className();
    Yaz(Bul<QLineEdit>(d, "ZelvorGenislik"), boyunca);
    Yaz(Bul<QLineEdit>(d, "ZelvorYukseklik"), yukari);
    Bul<QDialogButtonBox>(d, "buttonBox")->button(QDialogButtonBox::Ok)->click();
  };
}

/// Chooses the entry with the text (none: Escape) from the facade menu of
/// facade c; the windows the command opens get the answers in turn.
/// Returns the menu's texts (empty when the click found no wall).
inline QStringList CepheMenusundenSec(
  vkiMainWindow* w, vkiZelvorCephe* c, const QString& secim, QList<Yanit> yanitlar = {})
{
  vkfZelvorAnaEkrani* ekran = w->GetUi()->MainWindow;
  vtkRenderer* r = w->GetAnaRenderer();
  if (!QTest::qWaitFor([ekran]() { return ekran->width() > 100 && ekran->height() > 100; }))
  {
    ADD_FAILURE() << "the view has no size";
    return {};
  }
  // The facade's scaffold side is the building's outside: the camera looks
  // from there at the middle of the wall. A sloped facade's line is not
  // turned outward (its parts are): its outside is the side away from the
  // middle of the plan.
  const double* p1 = c->GetP1();
  const double* p2 = c->GetP2();
  const double h = gCepheler()->GetBuildingHeight();
  double duvarda[3];
  double disarida[3];
  c->GetStartPoint(0.0, duvarda);
  c->GetStartPoint(1000.0, disarida);
  if (IsSlopedFacade(*c))
  {
    double orta[2] = { 0.0, 0.0 };
    const QVector<vkiZelvorCephe*>& cepheler = gCepheler()->GetFacades();
    for (const vkiZelvorCephe* f : cepheler)
    {
      orta[0] += (f->GetP1()[0] + f->GetP2()[0]) / (2.0 * cepheler.size());
      orta[1] += (f->GetP1()[1] + f->GetP2()[1]) / (2.0 * cepheler.size());
    }
    const double boy = std::hypot(p2[0] - p1[0], p2[1] - p1[1]);
    double dik[2] = { (p2[1] - p1[1]) / boy, -(p2[0] - p1[0]) / boy };
    if (dik[0] * (p1[0] - orta[0]) + dik[1] * (p1[1] - orta[1]) < 0.0)
    {
      dik[0] = -dik[0];
      dik[1] = -dik[1];
    }
    duvarda[0] = p1[0];
    duvarda[1] = p1[1];
    disarida[0] = p1[0] + 1000.0 * dik[0];
    disarida[1] = p1[1] + 1000.0 * dik[1];
  }
  const double orta[3] = { (p1[0] + p2[0]) / 2, (p1[1] + p2[1]) / 2, h / 2 };
  vtkCamera* kamera = r->GetActiveCamera();
  kamera->SetFocalPoint(orta);
  kamera->SetPosition(
    orta[0] + 5 * (disarida[0] - duvarda[0]), orta[1] + 5 * (disarida[1] - duvarda[1]), orta[2]);
  kamera->SetViewUp(0, 0, 1);
  ekran->FitCameraToScene();
  ekran->RenderView();
  // Seven tenths along the wall, nine tenths up.
  r->SetWorldPoint(p1[0] + 0.7 * (p2[0] - p1[0]), p1[1] + 0.7 * (p2[1] - p1[1]), 0.9 * h, 1.0);
  r->WorldToDisplay();
  const double* d = r->GetDisplayPoint();
  const QPoint yer(static_cast<int>(d[0] + 0.5), ekran->height() - 1 - static_cast<int>(d[1] + 0.5));
  EXPECT_TRUE(ekran->rect().contains(yer)) << "the wall is off the view";
  return SagTikVeSec(ekran, yer, secim, std::move(yanitlar));
}

#endif
