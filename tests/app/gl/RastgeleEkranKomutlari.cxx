// The random session's commands in the main 3D view: right-clicks on the
// elements and the facades, and the menu entries they offer.
#include "RastgeleKomutlar.h"

#include "app/vkiMainWindow.h"
#include "app/vkiMainWindowForm.h"

#include "CizimSayaci.h"
#include "PencereYanitlari.h"

#include "scaffold/Eleman/vkiElemanTaban.h"
#include "scaffold/Zelvor/Cephe/vkiZelvorCephe.h"
#include "scaffold/Zelvor/Cephe/vkiZelvorCepheler.h"
#include "scaffold/Zelvor/Elemanlar/vkiElemanZelvorFlans.h"
#include "scaffold/Zelvor/Modul/ModulYardimcilari.h"
#include "scaffold/Zelvor/Modul/VarsayilanKatalog.h"
#include "toolkit/Core/Vtk/vkfSpeedyPolyDataMapper.h"
#include "views/ElemanYuklemleri.h"
#include "views/vkfZelvorAnaEkrani.h"

#include <QContextMenuEvent>
#include <QInputDialog>
#include <QMenu>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <vtkCamera.h>
#include <vtkPolyData.h>
#include <vtkPolyDataMapper.h>
#include <vtkRenderer.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace
{
// Wraps UTF-8 literals so menu texts with Turkish letters compare equal to QAction::text() in
// SagTikla, which needs an exact match.
QString U(const char* s)
{
  return QString::fromUtf8(s);
}

// Filter for the connection point and section commands: only elements that are neither flanges nor
// of class vkiElemanZelvorAnkraj, judged by the class name string.
bool Uye(vkiElemanTaban* e)
{
  return !IsFlange(e) && std::strcmp(e->GetClassName(), "vkiElemanZelvorAnkraj") != 0;
}

// Filter for the joint command: only elements that already carry a joint shape offer the joint
// entries.
bool Birlesimli(vkiElemanTaban* e)
{
  return e->GetBirlesimSekli() != nullptr;
}

// The cast is not checked, so callers pass only elements picked with IsFlange.
void OrtaNokta(vkiElemanTaban* e, double m[3])
{
  static_cast<vkiElemanZelvorFlans*>(e)->GetOrtaNokta(m);
}

// Fixed notation with one decimal, e.g. 79.42 gives "79.4", so coordinate texts never switch to
// exponent form.
QString Sayi(double v)
{
  return QString::number(v, 'f', 1);
}
}

// --- The view -------------------------------------------------------------------------

bool CizVeBekle(QVTKOpenGLNativeWidget* ekran)
{
  // The counter is made before Render so it counts this very draw; the wait gives up after 2000 ms
  // and then returns false.
  const CizimSayaci cizim(ekran->renderWindow());
  ekran->renderWindow()->Render();
  return QTest::qWaitFor([&cizim]() { return cizim.Sayi > 0; }, 2000);
}

// Sorts the facades into all, empty and filled; Dolu draws only from the filled ones, as clearing
// needs elements.
vkiZelvorCephe* RastgeleOturum::RastgeleCephe(CepheTercihi tercih)
{
  std::vector<vkiZelvorCephe*> hepsi, bos, dolu;
  for (vkiZelvorCephe* c : OturumGozu::Cepheler())
  {
    hepsi.push_back(c);
    (c->GetElements().isEmpty() ? bos : dolu).push_back(c);
  }
  if (tercih == CepheTercihi::Dolu)
  {
    return this->Rastgele(dolu);
  }
  // A user fills the empty facades first, and now and then one anew.
  const bool bosundan = tercih == CepheTercihi::BosOncelikli && !bos.empty() && this->Zar(5) > 0;
  return this->Rastgele(bosundan ? bos : hepsi);
}

// Outward plan normal of the facade: the p1→p2 direction turned left, flipped when it points
// toward the middle of the plan's bounds, then made unit length. Example: p1 (0,0), p2 (100,0),
// plan middle (50,50): n = (0,100), dot with (0,-50) is -5000 < 0, so n becomes (0,-100), then
// (0,-1).
void RastgeleOturum::Disari(vkiZelvorCephe* c, double n[2]) const
{
  double sinir[6];
  this->W->GetPlanMapper()->GetInput()->GetBounds(sinir);
  const double* p1 = c->GetP1();
  const double* p2 = c->GetP2();
  n[0] = -(p2[1] - p1[1]);
  n[1] = p2[0] - p1[0];
  const double orta[2] = { (p1[0] + p2[0]) / 2, (p1[1] + p2[1]) / 2 };
  if (n[0] * (orta[0] - (sinir[0] + sinir[1]) / 2) + n[1] * (orta[1] - (sinir[2] + sinir[3]) / 2) < 0)
  {
    n[0] = -n[0];
    n[1] = -n[1];
  }
  const double boy = std::hypot(n[0], n[1]);
  n[0] /= boy;
  n[1] /= boy;
}

// Aims the camera at the facade's middle at half the building height, 1000 units out along the
// outward normal and 200 up, then fits a box 100 beyond the facade's ends and from the ground to
// the full height, and draws.
void RastgeleOturum::Bak(vkiZelvorCephe* c)
{
  // A view just shown gets its size from the window's layout first.
  QWidget* ekran = this->Ui->MainWindow;
  // A view that never reaches 100 px either way is only noted in Gorulen; the step goes on.
  if (!QTest::qWaitFor([ekran]() { return ekran->width() > 100 && ekran->height() > 100; }, 2000))
  {
    this->Gorulen << QStringLiteral("the view has no size");
  }
  // Without a plan or a facade only the size wait happens and the camera stays where it was.
  if (!this->W->GetPlanMapper()->GetInput() || !c)
  {
    return;
  }
  const double* p1 = c->GetP1();
  const double* p2 = c->GetP2();
  double n[2];
  this->Disari(c, n);
  const double orta[3] = { (p1[0] + p2[0]) / 2, (p1[1] + p2[1]) / 2, gCepheler()->GetBuildingHeight() / 2 };
  vtkRenderer* r = this->W->GetAnaRenderer();
  vtkCamera* kamera = r->GetActiveCamera();
  kamera->SetFocalPoint(orta);
  kamera->SetPosition(orta[0] + 1000 * n[0], orta[1] + 1000 * n[1], orta[2] + 200);
  kamera->SetViewUp(0, 0, 1);
  const double kutu[6] = { std::min(p1[0], p2[0]) - 100, std::max(p1[0], p2[0]) + 100,
    std::min(p1[1], p2[1]) - 100, std::max(p1[1], p2[1]) + 100, 0, 2 * orta[2] };
  r->ResetCamera(kutu);
  CizVeBekle(this->Ui->MainWindow);
}

// Projects a world point to widget pixels. VTK counts display rows from the bottom and Qt from the
// top, so the row is flipped: with height 600 and d[1] = 99.6, the row is 600 - 1 - 100 = 499.
// True only when the pixel lies at least 2 px inside every edge.
bool RastgeleOturum::Ekranda(const double p[3], QPoint& yer) const
{
  vtkRenderer* r = this->W->GetAnaRenderer();
  QWidget* ekran = this->Ui->MainWindow;
  r->SetWorldPoint(p[0], p[1], p[2], 1.0);
  r->WorldToDisplay();
  const double* d = r->GetDisplayPoint();
  yer = QPoint(static_cast<int>(d[0] + 0.5), ekran->height() - 1 - static_cast<int>(d[1] + 0.5));
  return QRect(QPoint(2, 2), ekran->size() - QSize(4, 4)).contains(yer);
}

// If the element's module is not a facade, cephe is null: Bak leaves the camera and the flange rim
// shift is skipped.
bool RastgeleOturum::Ortasi(vkiElemanTaban* e, QPoint& yer)
{
  auto* cephe = dynamic_cast<vkiZelvorCephe*>(GetElementModul(e));
  this->Bak(cephe);
  return this->Ekranda(e, cephe, yer);
}

// Projects the midpoint of the element's start and end points.
bool RastgeleOturum::Ekranda(vkiElemanTaban* e, vkiZelvorCephe* cephe, QPoint& yer) const
{
  const double* a = e->GetBaslangicNoktasiPtr();
  const double* b = e->GetBitisNoktasiPtr();
  double orta[3] = { (a[0] + b[0]) / 2, (a[1] + b[1]) / 2, (a[2] + b[2]) / 2 };
  if (IsFlange(e) && cephe)
  {
    // A connection point rings its post (7.68 cm against 2.4 cm): its rim
    // is clicked on the side the view looks from.
    double n[2];
    this->Disari(cephe, n);
    orta[0] += 6 * n[0];
    orta[1] += 6 * n[1];
  }
  return this->Ekranda(orta, yer);
}

// A null filter takes every element. Returns null when nothing qualifies, the view is hidden, or
// the one element drawn projects off screen; no second element is tried.
vkiElemanTaban* RastgeleOturum::RastgeleEleman(bool (*uygun)(vkiElemanTaban*), QPoint& yer)
{
  std::vector<vkiElemanTaban*> adaylar;
  for (vkiElemanTaban* e : OturumGozu::Elemanlar())
  {
    if (!uygun || uygun(e))
    {
      adaylar.push_back(e);
    }
  }
  if (adaylar.empty() || !this->Ui->MainWindow->isVisible())
  {
    return nullptr;
  }
  vkiElemanTaban* e = this->Rastgele(adaylar);
  return this->Ortasi(e, yer) ? e : nullptr;
}

// The responder is scoped to this call, so it spans the click and any window the chosen entry
// opens; an empty button list means Yes then Ok. Drawing first makes the pick use the current
// frame.
QString RastgeleOturum::SagTik(
  QPoint yer, bool ctrl, const QStringList& girdiler, QList<int> tuslar, RastgeleYanitlar::Yanit ozel)
{
  vkfZelvorAnaEkrani* ekran = this->Ui->MainWindow;
  RastgeleYanitlar y(tuslar.isEmpty() ? QList<int>{ QMessageBox::Yes, QMessageBox::Ok } : tuslar, QString(),
    &this->Gorulen, std::move(ozel));
  CizVeBekle(ekran);
  return SagTikla(ekran, yer, ctrl, girdiler);
}

// The watcher is set up before the context menu event is sent; sendEvent blocks while the menu
// runs, so the watcher can write secilen by reference.
QString SagTikla(QWidget* ekran, QPoint yer, bool ctrl, const QStringList& girdiler)
{
  // Ctrl as a user holds it: pressed before the click and carried by the
  // click's events.
  const Qt::KeyboardModifiers tus = ctrl ? Qt::ControlModifier : Qt::NoModifier;
  if (ctrl)
  {
    QTest::keyPress(ekran, Qt::Key_Control);
  }
  QTest::mousePress(ekran, Qt::RightButton, tus, yer);
  QTest::mouseRelease(ekran, Qt::RightButton, tus, yer);
  QString secilen;
  QPointer<QTimer> izci = PencereyiYanitla(
    [&secilen, girdiler](QWidget* w) {
      auto* menu = qobject_cast<QMenu*>(w);
      // Girdiler is the outer loop, so its order is the priority: the first listed entry that the
      // menu shows enabled wins, and later matches are ignored once secilen is set.
      for (const QString& g : girdiler)
      {
        for (QAction* a : menu ? menu->actions() : QList<QAction*>())
        {
          if (secilen.isEmpty() && a->text() == g && a->isEnabled())
          {
            secilen = g;
            menu->setActiveAction(a);
          }
        }
      }
      if (!secilen.isEmpty())
      {
        QTest::keyClick(menu, Qt::Key_Return);
      }
    },
    true);
  QContextMenuEvent olay(QContextMenuEvent::Mouse, yer, ekran->mapToGlobal(yer), tus);
  QApplication::sendEvent(ekran, &olay);
  // If the watcher has already gone, the QPointer is null and the delete does nothing; otherwise
  // it stops a watcher that never fired.
  delete izci.data();
  if (ctrl)
  {
    QTest::keyRelease(ekran, Qt::Key_Control);
  }
  return secilen;
}

// --- Selection and deletion -------------------------------------------------------------

QString RastgeleOturum::ElemanSec(bool ctrl)
{
  // An empty entry list makes the right-click itself the action; the result reports the selection
  // count after it.
  QPoint yer;
  vkiElemanTaban* e = this->RastgeleEleman(nullptr, yer);
  if (!e)
  {
    return QStringLiteral("(nothing in view)");
  }
  this->SagTik(yer, ctrl, {});
  return QStringLiteral("%1 at (%2, %3), %4 selected")
    .arg(e->GetClassName())
    .arg(yer.x())
    .arg(yer.y())
    .arg(OturumGozu::Secim(*this->W).size());
}

// If the selected element drawn projects off screen, a random element in view is used instead.
QString RastgeleOturum::Sil()
{
  // Half of the time the selection made so far, else an element of its own.
  QPoint yer;
  vkiElemanTaban* e = nullptr;
  const QVector<vkiElemanTaban*> secili = OturumGozu::Secim(*this->W);
  if (!secili.isEmpty() && this->Zar(2) == 0)
  {
    vkiElemanTaban* s = secili[this->Zar(secili.size())];
    e = this->Ortasi(s, yer) ? s : nullptr;
  }
  e = e ? e : this->RastgeleEleman(nullptr, yer);
  if (!e)
  {
    return QStringLiteral("(nothing in view)");
  }
  const QString secilen = this->SagTik(yer, false, { U("Elemanı Sil"), U("Elemanları Sil"), U("Merdiveni Sil") });
  return QStringLiteral("%1 at (%2, %3): %4").arg(e->GetClassName()).arg(yer.x()).arg(yer.y()).arg(secilen);
}

// --- Adding -----------------------------------------------------------------------------

QString RastgeleOturum::KolonEkle()
{
  QPoint yer;
  vkiElemanTaban* e = this->RastgeleEleman(&IsColumn, yer);
  if (!e)
  {
    return QStringLiteral("(no column in view)");
  }
  const QString secilen = this->SagTik(yer, false, { U("Alta Kolon Ekle"), U("Uste Kolon Ekle") });
  return QStringLiteral("at (%1, %2): %3").arg(yer.x()).arg(yer.y()).arg(secilen);
}

QString RastgeleOturum::UyeEkle()
{
  // Two connection points of one facade on different carriers: the first
  // clicked, the second Ctrl-clicked, the first clicked again for the menu.
  QPoint a;
  // The view is turned to f1's facade; the second flange comes from the same facade, so the same
  // view serves it without another Bak.
  vkiElemanTaban* f1 = this->RastgeleEleman(&IsFlange, a);
  if (!f1)
  {
    return QStringLiteral("(no connection point in view)");
  }
  std::vector<vkiElemanTaban*> ikinciler;
  auto* cephe = dynamic_cast<vkiZelvorCephe*>(GetElementModul(f1));
  for (vkiElemanTaban* f : cephe ? cephe->GetElements() : QVector<vkiElemanTaban*>())
  {
    // A different start end element stands for a different carrier, so the member spans two
    // carriers.
    if (IsFlange(f) && f->GetBaslangicUcElemani() != f1->GetBaslangicUcElemani())
    {
      ikinciler.push_back(f);
    }
  }
  QPoint b;
  vkiElemanTaban* f2 = this->Rastgele(ikinciler);
  if (!f2 || !this->Ekranda(f2, cephe, b))
  {
    return QStringLiteral("(no second connection point in view)");
  }
  // Order matters: plain click selects f1, Ctrl-click adds f2, and the third click on f1 opens the
  // menu with both selected.
  this->SagTik(a, false, {});
  this->SagTik(b, true, {});
  const QString secilen = this->SagTik(a, false, { U("Eleman Ekle") }, {}, this->ProfilSecimi());
  return QStringLiteral("(%1, %2) and (%3, %4): %5").arg(a.x()).arg(a.y()).arg(b.x()).arg(b.y()).arg(secilen);
}

// The class name is read before the command runs and reported with the chosen entry, empty when
// the menu offered none.
QString RastgeleOturum::ElemanKomutu(
  bool (*uygun)(vkiElemanTaban*), const QStringList& girdiler, std::function<void(QInputDialog*)> girdi)
{
  QPoint yer;
  vkiElemanTaban* e = this->RastgeleEleman(uygun, yer);
  if (!e)
  {
    return QStringLiteral("(nothing in view)");
  }
  const QString tur = e->GetClassName();
  const QString secilen = this->SagTik(yer, false, girdiler, {}, GirdiYaniti(std::move(girdi)));
  return QStringLiteral("%1 at (%2, %3): %4").arg(tur).arg(yer.x()).arg(yer.y()).arg(secilen);
}

QString RastgeleOturum::BaglantiNoktasi()
{
  // The distance offered is the member's middle: a random one instead.
  const int pay = this->Zar(9) + 1;
  // The entry text must equal the menu action's text character for character.
  return this->ElemanKomutu(&Uye, { U("Bağlatı Noktasi Ekle") }, [pay](QInputDialog* d) {
    d->setDoubleValue(d->doubleMaximum() * pay / 10.0);
  });
}

QString RastgeleOturum::Birlesim()
{
  // Separation is listed first, so when the menu offers it enabled it wins over changing the
  // joint.
  const bool ayir = this->Zar(3) == 0;
  const QStringList girdiler = ayir ? QStringList{ U("Kolonu Örme Kirişinden Ayır"), U("Birleşim Şeklini Değiştir") }
                                    : QStringList{ U("Birleşim Şeklini Değiştir") };
  // The first joint offered is the one the element has.
  const int secim = 1 + this->Zar(4);
  return this->ElemanKomutu(&Birlesimli, girdiler, [secim](QInputDialog* d) {
    const QStringList ogeler = d->comboBoxItems();
    d->setTextValue(ogeler.value(std::min(secim, static_cast<int>(ogeler.size()) - 1)));
  });
}

QString RastgeleOturum::Ankraj()
{
  QPoint yer;
  vkiElemanTaban* f = this->RastgeleEleman(&IsFlange, yer);
  if (!f)
  {
    return QStringLiteral("(no connection point in view)");
  }
  // Where the view cannot place it, the anchor goes 30 cm into the wall.
  double m[3], n[2];
  OrtaNokta(f, m);
  this->Disari(dynamic_cast<vkiZelvorCephe*>(GetElementModul(f)), n);
  const QString uc = QStringLiteral("%1-%2-%3").arg(Sayi(m[0] - 30 * n[0]), Sayi(m[1] - 30 * n[1]), Sayi(m[2]));
  const QString secilen = this->SagTik(
    yer, false, { U("Ankraj Ekle") }, {}, GirdiYaniti([uc](QInputDialog* d) { d->setTextValue(uc); }));
  return QStringLiteral("at (%1, %2): %3").arg(yer.x()).arg(yer.y()).arg(secilen);
}

QString RastgeleOturum::CokluAnkraj()
{
  // Two or three connection points of one facade, the first clicked, the
  // others Ctrl-clicked, the first clicked again for the menu.
  QPoint ilk;
  vkiElemanTaban* f1 = this->RastgeleEleman(&IsFlange, ilk);
  if (!f1)
  {
    return QStringLiteral("(no connection point in view)");
  }
  auto* cephe = dynamic_cast<vkiZelvorCephe*>(GetElementModul(f1));
  std::vector<vkiElemanTaban*> digerleri;
  for (vkiElemanTaban* f : cephe->GetElements())
  {
    if (IsFlange(f) && f != f1)
    {
      digerleri.push_back(f);
    }
  }
  this->SagTik(ilk, false, {});
  // The same flange can be drawn twice, and one off screen is skipped without a replacement.
  for (int i = 0, n = 1 + this->Zar(2); i < n; ++i)
  {
    QPoint yer;
    vkiElemanTaban* f = this->Rastgele(digerleri);
    if (f && this->Ekranda(f, cephe, yer))
    {
      this->SagTik(yer, true, {});
    }
  }
  // The pattern keeps each flange's own coordinates but the one across the
  // wall, 30 cm inside it.
  double m[3], n[2];
  OrtaNokta(f1, m);
  this->Disari(cephe, n);
  // A normal mostly along y means the wall runs along x, so y is the coordinate across it.
  // Example: n (0.2,-0.98), m[1] 50 give "- 79.4 -".
  const bool yBoyunca = std::abs(n[1]) > std::abs(n[0]);
  const QString desen = yBoyunca ? QStringLiteral("- %1 -").arg(Sayi(m[1] - 30 * n[1]))
                                 : QStringLiteral("%1 - -").arg(Sayi(m[0] - 30 * n[0]));
  const QString secilen = this->SagTik(
    ilk, false, { U("Coklu Ankraj Ekle") }, {}, GirdiYaniti([desen](QInputDialog* d) { d->setTextValue(desen); }));
  return QStringLiteral("%1 selected, \"%2\": %3").arg(OturumGozu::Secim(*this->W).size()).arg(desen, secilen);
}

// Secenek falls back to a drawn item when the element's list lacks the preferred section.
QString RastgeleOturum::ProfilDegistir()
{
  // A section the session added, when the element may take it.
  const QString tercih = this->OturumKesitleri.isEmpty() ? QString() : this->OturumKesitleri.last();
  return this->ElemanKomutu(&Uye, { U("Profili Değiştir") }, this->Secenek(tercih));
}

// No preference: the empty text matches only if the list holds an empty item, so the drawn item is
// used.
RastgeleYanitlar::Yanit RastgeleOturum::ProfilSecimi()
{
  return GirdiYaniti(this->Secenek(QString()));
}

// Handles only an input dialog with a function set and returns false otherwise. Accept is queued,
// so it runs from the dialog's own event loop after the values are set.
RastgeleYanitlar::Yanit GirdiYaniti(std::function<void(QInputDialog*)> girdi)
{
  return [girdi](QWidget* w) {
    auto* d = qobject_cast<QInputDialog*>(w);
    if (d && girdi)
    {
      girdi(d);
      QMetaObject::invokeMethod(d, "accept", Qt::QueuedConnection);
    }
    return d && girdi;
  };
}

// The die is cast when the command is built, so the session draws the same number of values
// whether or not the prompt opens. Example: zar 437 with 3 items chooses the third, 437 % 3 = 2.
std::function<void(QInputDialog*)> RastgeleOturum::Secenek(const QString& tercih)
{
  const int zar = this->Zar(1000);
  return [tercih, zar](QInputDialog* d) {
    const QStringList ogeler = d->comboBoxItems();
    if (ogeler.contains(tercih))
    {
      d->setTextValue(tercih);
    }
    else if (!ogeler.isEmpty())
    {
      d->setTextValue(ogeler[zar % ogeler.size()]);
    }
  };
}

// --- Facades ----------------------------------------------------------------------------

QString RastgeleOturum::Doldur()
{
  // The facade the analysis found unstable (the one it names) is filled
  // anew; else an empty one first.
  vkiZelvorCephe* c = this->Kararsiz > 0 ? OturumGozu::Gosterilen(*this->W) : nullptr;
  // Kararsiz counts unstable analyses in a row; with none, or no facade shown, an empty facade is
  // preferred.
  return this->CepheMenusu({ U("Cephe Zelvor Ayarları") }, c ? c : this->RastgeleCephe(CepheTercihi::BosOncelikli));
}

// Tries up to 40 wall points, with t and z each from 1/40 to 39/40, so ends, ground and top are
// never clicked. Example: a die of 19 gives 20/40, the middle. Points off screen or over a picked
// element are skipped. An offered "Secimi Temizle" clears the selection, the view is redrawn and
// another point is tried; only a wanted entry ends the loop.
QString RastgeleOturum::CepheMenusu(const QStringList& girdiler, vkiZelvorCephe* c, RastgeleYanitlar::Yanit ozel)
{
  c = c ? c : this->RastgeleCephe();
  if (!c || !this->Ui->MainWindow->isVisible())
  {
    return QStringLiteral("(no facade)");
  }
  this->Bak(c);
  // A point of the wall where the view shows no element in front of it (a
  // user clicks the wall between the bars); a selection in the way is
  // cleared from its menu, as a user does.
  const double* p1 = c->GetP1();
  const double* p2 = c->GetP2();
  const double h = gCepheler()->GetBuildingHeight();
  vkfZelvorAnaEkrani* ekran = this->Ui->MainWindow;
  for (int deneme = 0; deneme < 40; ++deneme)
  {
    const double t = (1 + this->Zar(39)) / 40.0, z = h * (1 + this->Zar(39)) / 40.0;
    const double p[3] = { p1[0] + t * (p2[0] - p1[0]), p1[1] + t * (p2[1] - p1[1]), z };
    QPoint yer;
    if (!this->Ekranda(p, yer) ||
      ekran->GetSpeedyMapper()->PickInput(yer.x(), ekran->height() - 1 - yer.y(), this->W->GetAnaRenderer()))
    {
      continue;
    }
    QStringList istenen = girdiler;
    istenen << U("Secimi Temizle");
    const QString secilen = this->SagTik(yer, false, istenen, {}, ozel);
    if (girdiler.contains(secilen))
    {
      return QStringLiteral("%1 at (%2, %3): %4").arg(c->GetName()).arg(yer.x()).arg(yer.y()).arg(secilen);
    }
    CizVeBekle(ekran);
  }
  return QStringLiteral("%1: (no facade menu)").arg(c->GetName());
}

QString RastgeleOturum::Yerlesim(bool tamam)
{
  // The responder answers Yes/Ok or only No; the step's description is left empty.
  RastgeleYanitlar y(tamam ? QList<int>{ QMessageBox::Yes, QMessageBox::Ok } : QList<int>{ QMessageBox::No },
    QString(), &this->Gorulen);
  this->Ui->actionCephe_Ayarlari->trigger();
  return QString();
}
