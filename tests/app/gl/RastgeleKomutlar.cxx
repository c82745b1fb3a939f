#include "RastgeleKomutlar.h"

#include "app/vkfProcessDialog.h"
#include "app/vkiMainWindow.h"
#include "app/vkiMainWindowForm.h"

#include "../../scaffold/Zelvor/Modul/OrnekModul.h"
#include "GirdiYardimcisi.h"
#include "PencereYanitlari.h"

#include "dialogs/vkiCephelerAyari.h"
#include "dialogs/vkiGlobalProjeDegerleri.h"
#include "scaffold/Proje/KesitKaydi.h"
#include "scaffold/Proje/vkiGenelNesneler.h"
#include "scaffold/Zelvor/Cephe/vkiZelvorCephe.h"
#include "scaffold/Zelvor/Cephe/vkiZelvorCepheler.h"
#include "scaffold/Zelvor/Modul/ModulYardimcilari.h"
#include "scaffold/Zelvor/Modul/VarsayilanKatalog.h"
#include "analysis/vkiKesit.h"
#include "views/ElemanKomutlari.h"
#include "views/ElemanYuklemleri.h"
#include "views/vkfZelvorAnaEkrani.h"
#include "views/vkiCepheDialogGui.h"

#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDialogButtonBox>
#include <QDockWidget>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QInputDialog>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <vtkCamera.h>
#include <vtkPolyData.h>
#include <vtkPolyDataMapper.h>
#include <vtkRenderer.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/common_interface_defs.h>
#endif

namespace
{
QString U(const char* s)
{
  return QString::fromUtf8(s);
}

// The facade layout of every project: a facade 400 long and 400 high with
// its returns, two bays and two storeys of the 200 x 200 module.
const char* const Uzunluk = "400";
const char* const Yukseklik = "400";

/// The step running, for the sanitizer's report when it ends the process
/// (kept as bytes: nothing is made at that moment).
std::string gOlumNotu;
}

// --- Answers ------------------------------------------------------------------------

RastgeleYanitlar::RastgeleYanitlar(QList<int> tuslar, QString dosya, QStringList* gorulen)
  : Tuslar(std::move(tuslar))
  , Dosya(std::move(dosya))
  , Gorulen(gorulen)
  , Zamanlayici(new QTimer(qApp))
{
  QObject::connect(this->Zamanlayici.data(), &QTimer::timeout, [this]() { this->Yokla(); });
  this->Zamanlayici->start(10);
}

RastgeleYanitlar::~RastgeleYanitlar()
{
  delete this->Zamanlayici.data();
}

void RastgeleYanitlar::Yokla()
{
  QWidget* w = QApplication::activeModalWidget();
  if (!w || qobject_cast<vkfProcessDialog*>(w))
  {
    return;
  }
  const auto yanitlandi = std::any_of(this->Yanitlanan.begin(), this->Yanitlanan.end(),
    [w](const QPointer<QWidget>& y) { return y.data() == w; });
  if (yanitlandi)
  {
    // The queued answer did not close it (a refused input), or it is up
    // again while its answer closes it: it gets no second answer, and
    // after a while it is closed as Escape would.
    if (w == this->Son && ++this->Bekleme == 200)
    {
      *this->Gorulen << QStringLiteral("closed \"%1\"").arg(w->windowTitle());
      if (auto* d = qobject_cast<QDialog*>(w))
      {
        QMetaObject::invokeMethod(d, "reject", Qt::QueuedConnection);
      }
      else
      {
        QMetaObject::invokeMethod(w, "close", Qt::QueuedConnection);
      }
    }
    else if (w != this->Son)
    {
      this->Son = w;
      this->Bekleme = 0;
    }
    return;
  }
  this->Yanitlanan << w;
  this->Son = w;
  this->Bekleme = 0;
  this->Yanitla(w);
}

void RastgeleYanitlar::Yanitla(QWidget* w)
{
  const auto tikla = [](QAbstractButton* b) {
    if (b)
    {
      QMetaObject::invokeMethod(b, "click", Qt::QueuedConnection);
    }
  };
  const auto tamam = [&](QWidget* d) {
    tikla(Bul<QDialogButtonBox>(d, "buttonBox")->button(QDialogButtonBox::Ok));
  };
  QString not_ = QStringLiteral("\"%1\"").arg(w->windowTitle());
  if (auto* kutu = qobject_cast<QMessageBox*>(w))
  {
    QAbstractButton* b = nullptr;
    for (int t : this->Tuslar)
    {
      b = b ? b : kutu->button(static_cast<QMessageBox::StandardButton>(t));
    }
    b = b ? b : kutu->buttons().value(0);
    not_ += QStringLiteral(" %1").arg(b ? b->text() : QString());
    tikla(b);
  }
  else if (auto* d = qobject_cast<QFileDialog*>(w))
  {
    d->selectFile(this->Dosya);
    QMetaObject::invokeMethod(d, "accept", Qt::QueuedConnection);
  }
  else if (auto* d = qobject_cast<vkiGlobalProjeDegerleri*>(w))
  {
    Yaz(Bul<QLineEdit>(d, "IsinAdi"), QStringLiteral("Rastgele"));
    tamam(d);
  }
  else if (auto* d = qobject_cast<vkiCephelerAyari*>(w))
  {
    Yaz(Bul<QLineEdit>(d, "CepheUzunlugu"), Uzunluk);
    Yaz(Bul<QLineEdit>(d, "CepheYuksekligi"), Yukseklik);
    tamam(d);
  }
  else if (auto* d = qobject_cast<vkiCepheDialogGui*>(w))
  {
    tikla(Bul<QPushButton>(d, "pushButton")); // "Otomatik Hesapla"
    tamam(d);
  }
  else if (auto* d = qobject_cast<QInputDialog*>(w))
  {
    QMetaObject::invokeMethod(d, "accept", Qt::QueuedConnection);
  }
  else
  {
    not_ += QStringLiteral(" closed");
    QMetaObject::invokeMethod(w, "close", Qt::QueuedConnection);
  }
  *this->Gorulen << not_;
}

// --- The session --------------------------------------------------------------------

const std::vector<RastgeleOturum::KomutTanimi>& RastgeleOturum::Komutlar()
{
  static const std::vector<KomutTanimi> komutlar = { { Komut::Sec, "select", 14 },
    { Komut::CtrlSec, "ctrl-select", 12 }, { Komut::Sil, "delete", 8 }, { Komut::KolonEkle, "add column", 5 },
    { Komut::UyeEkle, "add member", 5 }, { Komut::GeriAl, "undo", 8 }, { Komut::IleriAl, "redo", 6 },
    { Komut::YerlesimTamam, "layout OK", 2 }, { Komut::YerlesimHayir, "layout No", 2 }, { Komut::Doldur, "fill", 6 },
    { Komut::Temizle, "clear facade", 3 }, { Komut::Analiz, "analyse", 3 }, { Komut::KilitAc, "F6", 3 },
    { Komut::SonucDugmesi, "result toggle", 5 }, { Komut::YeniProje, "new project", 1 },
    { Komut::KaydetVeAc, "save and reopen", 2 } };
  return komutlar;
}

RastgeleOturum::RastgeleOturum(unsigned tohum, int adimSayisi)
  : Tohum(tohum)
  , AdimSayisi(adimSayisi)
  , Uretec(tohum)
{
  ResetGlobalProjectDefaults();
  this->W = std::make_unique<vkiMainWindow>();
  this->Ui = this->W->GetUi();
  this->W->show();
  this->W->activateWindow();
  EXPECT_TRUE(QTest::qWaitForWindowActive(this->W.get()));
}

RastgeleOturum::~RastgeleOturum()
{
  this->W->SetTitleMark(' ');
  this->W.reset();
  ResetGlobalProjectDefaults();
}

void RastgeleOturum::Yuru()
{
#ifdef __SANITIZE_ADDRESS__
  // A sanitizer report ends the process before any check can speak.
  __sanitizer_set_death_callback([]() {
    if (!gOlumNotu.empty())
    {
      std::fprintf(stderr, "\n%s\n", gOlumNotu.c_str());
    }
  });
#endif
  // Every session starts as a user does: a new project, the module, the
  // long facade filled (the returns are narrower than a bay).
  this->Adimlar << QStringLiteral("0:new project %1").arg(this->YeniProje());
  this->Adimlar << QStringLiteral("0:fill %1")
                     .arg(this->CepheMenusu({ U("Cephe Zelvor Ayarları") }, gCepheler()->GetFacades().value(1)));
  this->Adimlar.last() += this->Gorulen.isEmpty() ? QString() : " [" + this->Gorulen.join(", ") + "]";
  int toplam = 0;
  for (const KomutTanimi& k : Komutlar())
  {
    toplam += k.Agirlik;
  }
  bool sayimBozuk = false; // a count drift was reported: drifts stay until the facade is cleared
  for (int n = 0; n <= this->AdimSayisi; ++n)
  {
    const KomutTanimi* k = nullptr;
    if (n > 0)
    {
      int zar = this->Zar(toplam);
      for (const KomutTanimi& t : Komutlar())
      {
        k = zar >= 0 && zar < t.Agirlik ? &t : k;
        zar -= t.Agirlik;
      }
      gOlumNotu = QStringLiteral("random commands: seed %1, step %2 (%3); steps before it:\n  %4")
                    .arg(this->Tohum)
                    .arg(n)
                    .arg(k->Ad)
                    .arg(this->Adimlar.join("\n  "))
                    .toStdString();
      this->Gorulen.clear();
      this->Hata.clear();
      const QString ne = this->Calistir(k->K);
      this->Adimlar << QStringLiteral("%1:%2 %3%4")
                         .arg(n)
                         .arg(k->Ad)
                         .arg(ne)
                         .arg(this->Gorulen.isEmpty() ? QString() : " [" + this->Gorulen.join(", ") + "]");
    }
    if (qEnvironmentVariableIsSet("ZK_RANDOM_VERBOSE"))
    {
      std::printf("seed %u %s\n", this->Tohum, qPrintable(this->Adimlar.last()));
      std::fflush(stdout);
    }
    const QString ad = k ? k->Ad : "start";
    const QString hata = this->Hata.isEmpty() ? this->Denetle() : this->Hata;
    const QString sayim = hata.isEmpty() && !sayimBozuk ? this->SayimiDenetle() : QString();
    // The first drifted count is reported and the counts are checked no
    // more; any other failure ends the session (the next steps would
    // build on a broken document).
    if (!hata.isEmpty() || !sayim.isEmpty())
    {
      ADD_FAILURE() << "seed " << this->Tohum << ", step " << n << " (" << ad.toStdString()
                    << "): " << (hata.isEmpty() ? sayim : hata).toStdString() << "\nsteps:\n  "
                    << this->Adimlar.join("\n  ").toStdString();
    }
    sayimBozuk = sayimBozuk || !sayim.isEmpty();
    if (!hata.isEmpty())
    {
      break;
    }
  }
  gOlumNotu.clear();
}

QString RastgeleOturum::Calistir(Komut k)
{
  const QList<int> evet = { QMessageBox::Yes, QMessageBox::Ok, QMessageBox::Discard };
  switch (k)
  {
    case Komut::Sec:
      return this->ElemanSec(false);
    case Komut::CtrlSec:
      return this->ElemanSec(true);
    case Komut::Sil:
      return this->Sil();
    case Komut::KolonEkle:
      return this->KolonEkle();
    case Komut::UyeEkle:
      return this->UyeEkle();
    case Komut::GeriAl:
      return this->Tus(Qt::Key_Z, Qt::ControlModifier, evet);
    case Komut::IleriAl:
      return this->Tus(Qt::Key_Y, Qt::ControlModifier, evet);
    case Komut::YerlesimTamam:
      return this->Yerlesim(true);
    case Komut::YerlesimHayir:
      return this->Yerlesim(false);
    case Komut::Doldur:
      return this->CepheMenusu({ U("Cephe Zelvor Ayarları") });
    case Komut::Temizle:
      return this->CepheMenusu({ U("Cepheyi Temizle") });
    case Komut::Analiz:
      return this->Tus(Qt::Key_F4, Qt::NoModifier, evet);
    case Komut::KilitAc:
      return this->Tus(Qt::Key_F6, Qt::NoModifier, evet);
    case Komut::SonucDugmesi:
      return this->SonucDugmesi();
    case Komut::YeniProje:
      return this->YeniProje();
    case Komut::KaydetVeAc:
      return this->KaydetVeAc();
  }
  return QString();
}

// --- Checks -------------------------------------------------------------------------

QString RastgeleOturum::Denetle() const
{
  const QVector<vkiZelvorCephe*>& cepheler = gCepheler()->GetFacades();
  // Pointers are compared, never followed: a freed element must not be
  // read to be found.
  for (vkiElemanTaban* e : this->Ui->MainWindow->GetSelectionOrder())
  {
    int n = 0;
    for (vkiZelvorCephe* c : cepheler)
    {
      n += c->GetElements().count(e);
    }
    if (n != 1)
    {
      return QStringLiteral("a selected element (%1) is listed %2 times in the facades, not once")
        .arg(reinterpret_cast<quintptr>(e), 0, 16)
        .arg(n);
    }
  }
  for (vkiZelvorCephe* c : cepheler)
  {
    QVector<vkiElemanTaban*> v = c->GetElements();
    std::sort(v.begin(), v.end());
    const auto ikinci = std::adjacent_find(v.begin(), v.end());
    if (ikinci != v.end())
    {
      return QStringLiteral("%1 lists an element (%2) twice").arg(c->GetName(), (*ikinci)->GetClassName());
    }
  }
  return QString();
}

QString RastgeleOturum::SayimiDenetle() const
{
  const std::vector<int> dis = DisKullanimlar();
  if (dis != this->Taban)
  {
    for (size_t i = 0; i < std::max(dis.size(), this->Taban.size()); ++i)
    {
      const int simdi = i < dis.size() ? dis[i] : -9999;
      const int once = i < this->Taban.size() ? this->Taban[i] : -9999;
      if (simdi != once)
      {
        return QStringLiteral("section entry %1 (%2): its use count less the facade elements counted on it "
                              "is %3, %4 before (uses outside the facades)")
          .arg(i)
          .arg(i < static_cast<size_t>(gKesitler.size()) ? gKesitler[static_cast<int>(i)]->GetKesit()->GetAdi()
                                                          : QStringLiteral("gone"))
          .arg(simdi)
          .arg(once);
      }
    }
  }
  return QString();
}

std::vector<int> RastgeleOturum::DisKullanimlar()
{
  std::map<const KesitKaydi*, int> sayilan;
  for (vkiZelvorCephe* c : gCepheler()->GetFacades())
  {
    for (vkiElemanTaban* e : c->GetElements())
    {
      if (CountsSectionUse(e))
      {
        ++sayilan[FindSectionRecord(e->GetKesit())];
      }
    }
  }
  std::vector<int> dis;
  for (const KesitKaydi* k : gKesitler)
  {
    dis.push_back(k->KullanimSayisi - sayilan[k]);
  }
  return dis;
}

QStringList RastgeleOturum::Tarif()
{
  QStringList t;
  const auto sayi = [](const double* p) {
    return QStringLiteral("(%1 %2 %3)").arg(p[0], 0, 'f', 3).arg(p[1], 0, 'f', 3).arg(p[2], 0, 'f', 3);
  };
  for (vkiZelvorCephe* c : gCepheler()->GetFacades())
  {
    QStringList e;
    for (vkiElemanTaban* x : c->GetElements())
    {
      e << QStringLiteral("  %1 %2-%3 %4")
             .arg(x->GetClassName(), sayi(x->GetBaslangicNoktasiPtr()), sayi(x->GetBitisNoktasiPtr()),
               x->GetKesit() ? x->GetKesit()->GetAdi() : QStringLiteral("-"));
    }
    e.sort();
    t << QStringLiteral("%1 %2 elements").arg(c->GetName()).arg(e.size()) << e;
  }
  // The counts are checked apart: the reader holds a use of each entry it reads.
  for (const KesitKaydi* k : gKesitler)
  {
    t << QStringLiteral("section %1").arg(k->GetKesit()->GetAdi());
  }
  return t;
}

// --- Commands -----------------------------------------------------------------------

void RastgeleOturum::ModuluKur()
{
  OrnekModul::Kur(gModul());
  this->Taban = DisKullanimlar();
}

QString RastgeleOturum::YeniProje()
{
  const QString dosya = this->Klasor.filePath(QStringLiteral("p%1").arg(++this->ProjeNo));
  const QString once = this->W->GetProjectFile();
  this->Tus(Qt::Key_N, Qt::ControlModifier, { QMessageBox::Discard, QMessageBox::Yes, QMessageBox::Ok });
  if (this->W->GetProjectFile() == once)
  {
    return QStringLiteral("refused");
  }
  // The module designer's outcome: the sample bay.
  this->ModuluKur();
  return QFileInfo(this->W->GetProjectFile()).fileName();
}

QString RastgeleOturum::Yerlesim(bool tamam)
{
  RastgeleYanitlar y(tamam ? QList<int>{ QMessageBox::Yes, QMessageBox::Ok } : QList<int>{ QMessageBox::No },
    QString(), &this->Gorulen);
  this->Ui->actionCephe_Ayarlari->trigger();
  return QString();
}

QString RastgeleOturum::Tus(int tus, int degistirici, QList<int> tuslar)
{
  RastgeleYanitlar y(std::move(tuslar), this->Klasor.filePath(QStringLiteral("p%1").arg(this->ProjeNo)),
    &this->Gorulen);
  if (!this->Bas(tus, degistirici))
  {
    return QStringLiteral("(the window took no keys)");
  }
  return QString();
}

bool RastgeleOturum::Bas(int tus, int degistirici)
{
  bool etkin = false;
  for (int i = 0; i < 5 && !etkin; ++i)
  {
    this->W->activateWindow();
    etkin = QTest::qWaitForWindowActive(this->W.get(), 200) && this->W->isActiveWindow();
  }
  if (!etkin)
  {
    // Under Xvfb without a window manager a right-click menu closed without
    // a choice can keep the X focus from the window for good (Qt's active
    // window stays the hidden menu, the focus request goes unanswered); a
    // user's click on the window would carry a newer X time. The window is
    // made Qt's active window instead, and the step says so.
    const auto ad = [](QWidget* w) { return w ? QString(w->metaObject()->className()) : QStringLiteral("none"); };
    this->Gorulen << QStringLiteral("X focus refused, active window %1").arg(ad(QApplication::activeWindow()));
    QApplication::setActiveWindow(this->W.get());
    etkin = this->W->isActiveWindow();
  }
  if (!etkin)
  {
    this->Hata = QStringLiteral("the main window does not take the keyboard");
    return false;
  }
  QTest::keyClick(this->W.get(), static_cast<Qt::Key>(tus), static_cast<Qt::KeyboardModifiers>(degistirici));
  return true;
}

QString RastgeleOturum::KaydetVeAc()
{
  this->Tus(Qt::Key_S, Qt::ControlModifier, { QMessageBox::Ok });
  if (this->W->windowTitle().startsWith('*'))
  {
    return QStringLiteral("not saved");
  }
  const QStringList once = Tarif();
  const std::vector<int> dis = DisKullanimlar();
  const QVector<KesitKaydi*> kayitlar = gKesitler;
  const QString dosya = this->W->GetProjectFile();
  {
    RastgeleYanitlar y({ QMessageBox::Ok }, dosya, &this->Gorulen);
    this->Bas(Qt::Key_O, Qt::ControlModifier);
  }
  const QStringList sonra = Tarif();
  if (sonra != once)
  {
    int i = 0;
    while (i < once.size() && i < sonra.size() && once[i] == sonra[i])
    {
      ++i;
    }
    this->Hata = QStringLiteral("the reopened project differs from the saved one at line %1: \"%2\" saved, \"%3\" read")
                   .arg(i + 1)
                   .arg(once.value(i, "(end)"), sonra.value(i, "(end)"));
  }
  else
  {
    // The same module holds the same uses; each entry read has one more,
    // the reader's, unless the saved entry was read from a file too.
    std::vector<int> beklenen = dis;
    for (size_t i = 0; i < beklenen.size(); ++i)
    {
      beklenen[i] += this->Okunanlar.contains(kayitlar[static_cast<int>(i)]) ? 0 : 1;
    }
    this->Taban = beklenen;
  }
  this->Okunanlar = QSet<KesitKaydi*>(gKesitler.begin(), gKesitler.end());
  return QFileInfo(dosya).fileName();
}

vkiZelvorCephe* RastgeleOturum::RastgeleCephe()
{
  const QVector<vkiZelvorCephe*>& c = gCepheler()->GetFacades();
  return c.isEmpty() ? nullptr : c[this->Zar(c.size())];
}

void RastgeleOturum::Bak(vkiZelvorCephe* c)
{
  // A view just shown gets its size from the window's layout first.
  QWidget* ekran = this->Ui->MainWindow;
  if (!QTest::qWaitFor([ekran]() { return ekran->width() > 100 && ekran->height() > 100; }, 2000))
  {
    this->Gorulen << QStringLiteral("the view has no size");
  }
  vtkRenderer* r = this->W->GetAnaRenderer();
  vtkPolyData* plan = this->W->GetPlanMapper()->GetInput();
  if (!plan || !c)
  {
    return;
  }
  double sinir[6];
  plan->GetBounds(sinir);
  const double* p1 = c->GetP1();
  const double* p2 = c->GetP2();
  double n[2] = { -(p2[1] - p1[1]), p2[0] - p1[0] };
  const double orta[3] = { (p1[0] + p2[0]) / 2, (p1[1] + p2[1]) / 2, gCepheler()->GetBuildingHeight() / 2 };
  if (n[0] * (orta[0] - (sinir[0] + sinir[1]) / 2) + n[1] * (orta[1] - (sinir[2] + sinir[3]) / 2) < 0)
  {
    n[0] = -n[0];
    n[1] = -n[1];
  }
  const double boy = std::hypot(n[0], n[1]);
  vtkCamera* kamera = r->GetActiveCamera();
  kamera->SetFocalPoint(orta);
  kamera->SetPosition(orta[0] + 1000 * n[0] / boy, orta[1] + 1000 * n[1] / boy, orta[2] + 200);
  kamera->SetViewUp(0, 0, 1);
  const double kutu[6] = { std::min(p1[0], p2[0]) - 100, std::max(p1[0], p2[0]) + 100,
    std::min(p1[1], p2[1]) - 100, std::max(p1[1], p2[1]) + 100, 0, 2 * orta[2] };
  r->ResetCamera(kutu);
  this->Ui->MainWindow->RenderView();
}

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

vkiElemanTaban* RastgeleOturum::RastgeleEleman(bool (*uygun)(vkiElemanTaban*), QPoint& yer)
{
  std::vector<vkiElemanTaban*> adaylar;
  for (vkiZelvorCephe* c : gCepheler()->GetFacades())
  {
    for (vkiElemanTaban* e : c->GetElements())
    {
      if (!uygun || uygun(e))
      {
        adaylar.push_back(e);
      }
    }
  }
  if (adaylar.empty() || !this->Ui->MainWindow->isVisible())
  {
    return nullptr;
  }
  vkiElemanTaban* e = adaylar[static_cast<size_t>(this->Zar(static_cast<int>(adaylar.size())))];
  this->Bak(dynamic_cast<vkiZelvorCephe*>(GetElementModul(e)));
  const double* a = e->GetBaslangicNoktasiPtr();
  const double* b = e->GetBitisNoktasiPtr();
  const double orta[3] = { (a[0] + b[0]) / 2, (a[1] + b[1]) / 2, (a[2] + b[2]) / 2 };
  return this->Ekranda(orta, yer) ? e : nullptr;
}

QString RastgeleOturum::SagTik(QPoint yer, bool ctrl, const QStringList& girdiler, QList<int> tuslar)
{
  vkfZelvorAnaEkrani* ekran = this->Ui->MainWindow;
  RastgeleYanitlar y(tuslar.isEmpty() ? QList<int>{ QMessageBox::Yes, QMessageBox::Ok } : tuslar,
    QString(), &this->Gorulen);
  ekran->RenderView();
  // The key's events reach the view; the click and its menu event carry
  // Ctrl while it is held, as Qt gives them.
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
  delete izci.data();
  if (ctrl)
  {
    QTest::keyRelease(ekran, Qt::Key_Control, tus);
  }
  return secilen;
}

QString RastgeleOturum::ElemanSec(bool ctrl)
{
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
    .arg(this->Ui->MainWindow->GetSelection().GetCount());
}

QString RastgeleOturum::Sil()
{
  // Half of the time the selection made so far, else an element of its own.
  QPoint yer;
  vkiElemanTaban* e = nullptr;
  const QVector<vkiElemanTaban*> secili = this->Ui->MainWindow->GetSelectionOrder();
  if (!secili.isEmpty() && this->Zar(2) == 0)
  {
    // Found by pointer in the facades: a freed element is not read here.
    vkiElemanTaban* s = secili[this->Zar(secili.size())];
    for (vkiZelvorCephe* c : gCepheler()->GetFacades())
    {
      if (c->GetElements().contains(s))
      {
        this->Bak(c);
        const double* a = s->GetBaslangicNoktasiPtr();
        const double* b = s->GetBitisNoktasiPtr();
        const double orta[3] = { (a[0] + b[0]) / 2, (a[1] + b[1]) / 2, (a[2] + b[2]) / 2 };
        e = this->Ekranda(orta, yer) ? s : nullptr;
      }
    }
  }
  e = e ? e : this->RastgeleEleman(nullptr, yer);
  if (!e)
  {
    return QStringLiteral("(nothing in view)");
  }
  const QString secilen = this->SagTik(yer, false, { U("Elemanı Sil"), U("Elemanları Sil"), U("Merdiveni Sil") });
  return QStringLiteral("%1 at (%2, %3): %4").arg(e->GetClassName()).arg(yer.x()).arg(yer.y()).arg(secilen);
}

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
  vkiElemanTaban* f1 = this->RastgeleEleman(&IsFlange, a);
  if (!f1)
  {
    return QStringLiteral("(no connection point in view)");
  }
  std::vector<vkiElemanTaban*> ikinciler;
  auto* cephe = dynamic_cast<vkiZelvorCephe*>(GetElementModul(f1));
  for (vkiElemanTaban* f : cephe ? cephe->GetElements() : QVector<vkiElemanTaban*>())
  {
    if (IsFlange(f) && f->GetBaslangicUcElemani() != f1->GetBaslangicUcElemani())
    {
      ikinciler.push_back(f);
    }
  }
  QPoint b;
  vkiElemanTaban* f2 = ikinciler.empty() ? nullptr : ikinciler[static_cast<size_t>(this->Zar(static_cast<int>(ikinciler.size())))];
  const double* p = f2 ? f2->GetBaslangicNoktasiPtr() : nullptr;
  if (!f2 || !this->Ekranda(p, b))
  {
    return QStringLiteral("(no second connection point in view)");
  }
  this->SagTik(a, false, {});
  this->SagTik(b, true, {});
  const QString secilen = this->SagTik(a, false, { U("Eleman Ekle") });
  return QStringLiteral("(%1, %2) and (%3, %4): %5").arg(a.x()).arg(a.y()).arg(b.x()).arg(b.y()).arg(secilen);
}

QString RastgeleOturum::CepheMenusu(const QStringList& girdiler, vkiZelvorCephe* c)
{
  c = c ? c : this->RastgeleCephe();
  if (!c || !this->Ui->MainWindow->isVisible())
  {
    return QStringLiteral("(no facade)");
  }
  this->Bak(c);
  // Points of the wall until one shows the facade menu; a selection in the
  // way is cleared from its menu, as a user does.
  const double* p1 = c->GetP1();
  const double* p2 = c->GetP2();
  const double h = gCepheler()->GetBuildingHeight();
  for (int deneme = 0; deneme < 12; ++deneme)
  {
    const double t = (1 + this->Zar(19)) / 20.0, z = h * (1 + this->Zar(19)) / 20.0;
    const double p[3] = { p1[0] + t * (p2[0] - p1[0]), p1[1] + t * (p2[1] - p1[1]), z };
    QPoint yer;
    if (!this->Ekranda(p, yer))
    {
      continue;
    }
    QStringList istenen = girdiler;
    istenen << U("Secimi Temizle");
    const QString secilen = this->SagTik(yer, false, istenen);
    if (girdiler.contains(secilen))
    {
      return QStringLiteral("%1 at (%2, %3): %4").arg(c->GetName()).arg(yer.x()).arg(yer.y()).arg(secilen);
    }
  }
  return QStringLiteral("%1: (no facade menu)").arg(c->GetName());
}

QString RastgeleOturum::SonucDugmesi()
{
  if (!this->Ui->dockWidget->isVisible())
  {
    return QStringLiteral("(no result panel)");
  }
  RastgeleYanitlar y({ QMessageBox::Ok }, QString(), &this->Gorulen);
  QAbstractButton* dugmeler[] = { this->Ui->NumaralandirmaCBox, this->Ui->MesnetGosterCBox,
    this->Ui->MafsalGosterCBox, this->Ui->KameralariBaglaCBox, this->Ui->OlcekArtiButton,
    this->Ui->OlcekEksiButton };
  QGroupBox* kutular[] = { this->Ui->DeplasmanGBox, this->Ui->ReaksiyonDiagramGBox, this->Ui->YukGbox };
  const int n = static_cast<int>(std::size(dugmeler)), m = static_cast<int>(std::size(kutular));
  const int i = this->Zar(n + m + 1);
  if (i < n)
  {
    dugmeler[i]->click();
    return dugmeler[i]->objectName();
  }
  if (i < n + m)
  {
    QGroupBox* g = kutular[i - n];
    g->setChecked(!g->isChecked());
    emit g->clicked(g->isChecked());
    return g->objectName();
  }
  QComboBox* cepheler = this->Ui->CephelerCBox;
  if (cepheler->count() > 0)
  {
    cepheler->setCurrentIndex((cepheler->currentIndex() + 1) % cepheler->count());
  }
  return QStringLiteral("CephelerCBox %1").arg(cepheler->currentText());
}
