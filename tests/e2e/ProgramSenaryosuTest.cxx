// The program's main road in this process, as a user walks it: the entry
// function that main calls makes the settings, the application, the
// graphics check, the welcome question and the main window; the steps run
// from timers inside its event loop, the modal windows and menus answered
// as they come. A fresh settings folder and a project folder of its own;
// the braced bay module written beforehand by the program's own writer.
// Every screenshot goes to test-artifacts/e2e in the build folder before it
// is checked by its content; a failure names its step and its pictures.
#include "app/ProgramBilgileri.h"
#include "app/ZelvorKantra.h"
#include "app/vkfProcessDialog.h"
#include "app/vkiMainWindow.h"
#include "app/vkiMainWindowForm.h"

#include "AnaPencereyiBekle.h"
#include "ArdisikYanitlar.h"
#include "CaprazliModul.h"
#include "ProjeYanitlari.h"

#include "analysis/vkiCozum.h"
#include "analysis/vkiYukCesiti.h"
#include "scaffold/CubukModeli/vkiCubukModelCizimi.h"
#include "scaffold/Eleman/vkiElemanTaban.h"
#include "scaffold/Proje/vkiGenelNesneler.h"
#include "scaffold/Zelvor/Cephe/vkiZelvorCephe.h"
#include "scaffold/Zelvor/Cephe/vkiZelvorCepheler.h"
#include "scaffold/Zelvor/Elemanlar/vkiElemanZelvorTemel.h"
#include "views/vkfZelvorAnaEkrani.h"
#include "toolkit/Core/Vtk/vkfSpeedyPolyDataMapper.h"
#include "views/vkiCepheDialogGui.h"
#include "views/vkiZelvorCubukModelEkrani.h"
#include "views/vkiZelvorModulEkrani.h"
#include "dialogs/vkiModulTasarlaGui.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDockWidget>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QScreen>
#include <QSettings>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QThread>

#include <vtkCamera.h>
#include <vtkCellData.h>
#include <vtkActor.h>
#include <vtkCellType.h>
#include <vtkMapper.h>
#include <vtkPolyData.h>
#include <vtkPolyDataMapper.h>
#include <vtkRenderWindow.h>
#include <vtkRenderer.h>
#include <vtkUnsignedCharArray.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <functional>
#include <vector>

namespace
{
const QString Surum = QStringLiteral("ZelvorKantra v2.7.2");

QString U(const char* s)
{
  return QString::fromUtf8(s);
}

/// Pixels of a picture's region where the test of their place holds.
int SayYer(const QImage& resim, const QRect& bolge, const std::function<bool(int, int)>& kosul)
{
  int n = 0;
  const QRect r = bolge.intersected(resim.rect());
  for (int y = r.top(); y <= r.bottom(); ++y)
  {
    for (int x = r.left(); x <= r.right(); ++x)
    {
      n += kosul(x, y) ? 1 : 0;
    }
  }
  return n;
}
/// Pixels of a picture's region whose colour passes the test.
int Say(const QImage& resim, const QRect& bolge, const std::function<bool(QRgb)>& kosul)
{
  return SayYer(resim, bolge, [&](int x, int y) { return kosul(resim.pixel(x, y)); });
}
/// Pixels of the region that differ between two pictures.
int Farkli(const QImage& a, const QImage& b, const QRect& bolge)
{
  return SayYer(a, bolge.intersected(b.rect()), [&](int x, int y) { return a.pixel(x, y) != b.pixel(x, y); });
}
/// The red of a marked facade, lit or not: red strong, green and blue weak.
bool Kirmizi(QRgb c)
{
  return qRed(c) >= 150 && qGreen(c) <= 40 && qBlue(c) <= 40;
}
/// The pipes' green (0, 255, 0) of the catalogue's "Ø48X3", lit, and
/// their edges where the background shows through a little: green more
/// than three times red and blue. Not the roof's (127, 255, 0) nor a wall.
bool Yesil(QRgb c)
{
  return qGreen(c) >= 60 && 3 * qRed(c) < qGreen(c) && 3 * qBlue(c) < qGreen(c);
}
bool Siyah(QRgb c)
{
  return (c & 0xFFFFFF) == 0;
}

/// The points of a poly data, flat.
std::vector<double> Noktalar(vtkPolyData* p)
{
  std::vector<double> v;
  for (vtkIdType i = 0; p && i < p->GetNumberOfPoints(); ++i)
  {
    double x[3];
    p->GetPoint(i, x);
    v.insert(v.end(), x, x + 3);
  }
  return v;
}

/// The end points of a facade's elements (cm, to a thousandth), sorted:
/// the scaffold as a comparable whole.
std::vector<std::array<long long, 6>> Iskele(vkiZelvorCephe* c)
{
  std::vector<std::array<long long, 6>> v;
  for (vkiElemanTaban* e : c->GetElements())
  {
    const double* a = e->GetBaslangicNoktasiPtr();
    const double* b = e->GetBitisNoktasiPtr();
    std::array<long long, 6> s{};
    for (int k = 0; k < 3; ++k)
    {
      s[k] = std::llround(a[k] * 1000);
      s[k + 3] = std::llround(b[k] * 1000);
    }
    v.push_back(s);
  }
  std::sort(v.begin(), v.end());
  return v;
}

/// The largest displacement (m, absolute) of any node of the facade in any
/// of its load cases.
double EnBuyukDeplasman(vkiZelvorCephe* c)
{
  double en = 0;
  const vkiYukCesiti* cesitler = c->GetYukCesitleri();
  for (int i = 0; cesitler && i < cesitler->GetSayi(); ++i)
  {
    for (const vkiDugum* d : c->GetResultNodes())
    {
      double u[3];
      DugumDeplasmani(d, cesitler->GetId(i), u);
      for (double x : u)
      {
        en = std::max(en, std::abs(x));
      }
    }
  }
  return en;
}

QByteArray Oku(const QString& dosya)
{
  QFile f(dosya);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

/// The scenario: its folders, what it saw and its steps.
class Senaryo
{
public:
  QTemporaryDir Ayarlar;
  QTemporaryDir Klasor;
  QString ModulDosyasi;
  std::vector<QString> Acilan; ///< the addresses the program asked to open
  Gorulen Hosgeldin;
  QPointer<QTimer> HosgeldinYaniti;
  vkiMainWindow* W = nullptr;
  Ui::vkiMainWindow* Ui = nullptr;
  QStringList Resimler; ///< the pictures written so far
  QString Adim;         ///< the step running
  bool Bitti = false;   ///< the last step ran to its end

  // What later steps compare with.
  QImage Dolu; ///< shot 04
  double Deplasman = 0;
  std::vector<std::array<long long, 6>> Elemanlar;

  QString Yol(const QString& ad) const { return this->Klasor.filePath(ad); }
  QString Baslik(const QString& ad) const { return ad + " - " + this->Klasor.path() + " - " + Surum; }
  vkiZelvorCephe* Cephe(const QString& ad) const
  {
    for (vkiZelvorCephe* c : gCepheler()->GetFacades())
    {
      if (c->GetName() == ad)
      {
        return c;
      }
    }
    return nullptr;
  }

  /// The window on the screen as the user sees it (menus, views, dock and
  /// dialogs are all drawn by now: the window is exposed, however long the
  /// X server takes, and what it posted is done), written as
  /// artifacts/ad.png.
  QImage Cek(QWidget* pencere, const QString& ad)
  {
    EXPECT_TRUE(QTest::qWaitForWindowExposed(pencere, 30000)) << ad.toStdString();
    for (int i = 0; i < 5; ++i)
    {
      QApplication::processEvents();
      QThread::msleep(20);
    }
    const QRect g = pencere->frameGeometry();
    QImage resim = pencere->screen()->grabWindow(0, g.x(), g.y(), g.width(), g.height()).toImage();
    resim = resim.convertToFormat(QImage::Format_RGB32);
    const QString dosya = QStringLiteral(ZK_E2E_ARTIFACTS "/%1.png").arg(ad);
    EXPECT_TRUE(resim.save(dosya)) << dosya.toStdString();
    this->Resimler << QStringLiteral("%1.png").arg(ad);
    return resim;
  }
  /// A widget's place in a picture of its window.
  static QRect Bolge(QWidget* w)
  {
    const QPoint p = w->mapToGlobal(QPoint(0, 0)) - w->window()->frameGeometry().topLeft();
    return QRect(p, w->size());
  }
  /// Both views drawn now, then the window's picture.
  QImage Ciz(const QString& ad)
  {
    this->Ui->MainWindow->RenderView();
    if (this->Ui->BarWindow->isVisible())
    {
      this->Ui->BarWindow->renderWindow()->Render();
    }
    return this->Cek(this->W, ad);
  }

  /// A key on the main window as the user presses it: the window is active
  /// again after the dialogs before.
  void Bas(Qt::Key tus, Qt::KeyboardModifiers degistirici = Qt::NoModifier)
  {
    ASSERT_TRUE(KeepActive(this->W)) << "the main window takes the keyboard";
    QTest::keyClick(this->W, tus, degistirici);
  }
  /// A key whose command opens windows, answered in turn.
  void Bas(Qt::Key tus, Qt::KeyboardModifiers degistirici, QList<Yanit> yanitlar)
  {
    auto sayi = std::make_shared<int>(0);
    const int beklenen = yanitlar.size();
    for (Yanit& y : yanitlar)
    {
      y = [y, sayi](QWidget* w) {
        ++*sayi;
        y(w);
      };
    }
    QPointer<QTimer> izci = SiraylaYanitla(yanitlar);
    this->Bas(tus, degistirici);
    delete izci.data();
    EXPECT_EQ(*sayi, beklenen) << "windows the key opened";
  }

  /// The widget position of a world point in a view drawn by the renderer.
  static QPoint Ekranda(vtkRenderer* r, QWidget* ekran, const double p[3])
  {
    r->SetWorldPoint(p[0], p[1], p[2], 1.0);
    r->WorldToDisplay();
    const double* d = r->GetDisplayPoint();
    return QPoint(static_cast<int>(d[0] + 0.5), ekran->height() - 1 - static_cast<int>(d[1] + 0.5));
  }

  // --- The steps -----------------------------------------------------------

  void Baslangic()
  {
    EXPECT_EQ(this->Hosgeldin.Baslik, U("Hoş Geldiniz")) << "the first start asks the welcome question";
    EXPECT_EQ(gSettings->value("Installing/NewlyInstalled").toInt(), 0) << "asked once";
    EXPECT_TRUE(this->Acilan.empty()) << "No opens nothing";
    EXPECT_EQ(this->W->windowTitle(), Surum);
    EXPECT_FALSE(this->Ui->MainWindow->isVisible());
    EXPECT_FALSE(this->Ui->BarWindow->isVisible());
    EXPECT_FALSE(this->Ui->dockWidget->isVisible());
    const QImage r = this->Cek(this->W, "01-start");
    const QRect orta = Bolge(this->Ui->centralwidget);
    // No view: the central area is the window's own flat background.
    const QRgb zemin = r.pixel(orta.center());
    EXPECT_GT(Say(r, orta, [zemin](QRgb c) { return c == zemin; }), orta.width() * orta.height() * 95 / 100)
      << "01-start.png: the views are hidden";
  }

  void YeniProje()
  {
    DosyaPenceresi dosya;
    this->Bas(Qt::Key_N, Qt::ControlModifier,
      { Dosya(this->Yol("p1"), &dosya), Degerler(U("Senaryo"), 4), Yerlesim("1000", "1000") });
    EXPECT_EQ(dosya.Baslik, U("Proje Konumunu Seçiniz"));
    EXPECT_EQ(gProjeDegerleri.YukSinifi, 4);
    EXPECT_EQ(this->W->windowTitle(), "*" + this->Baslik("p1.zpd"));
    ASSERT_EQ(gCepheler()->GetFacades().size(), 4) << "the layout and its returns, closed";
    ASSERT_NE(this->Cephe("Cephe-2"), nullptr);
    EXPECT_EQ(this->Cephe("Cephe-2")->GetLength(), 1000.0);
    EXPECT_TRUE(this->Ui->MainWindow->isVisible());
    // The view starts from above; the user turns it to the long facade.
    Bak(this->W->GetAnaRenderer(), this->W->GetPlanMapper()->GetInput(), this->Disari(this->Cephe("Cephe-2")));
    const QImage r = this->Ciz("02-layout");
    const QRect ana = Bolge(this->Ui->MainWindow);
    // The walls in their two colours, lit: green-blue (48, 214, 200) and
    // sandy (244, 164, 96) at full light (vkiZelvorCepheler).
    const int duvar = Say(r, ana, [](QRgb c) { return qGreen(c) > qRed(c) + 60 && qBlue(c) > qRed(c) + 60; }) +
      Say(r, ana, [](QRgb c) { return qRed(c) > qGreen(c) + 30 && qGreen(c) > qBlue(c) + 30; });
    EXPECT_GT(duvar, ana.width() * ana.height() / 50) << "02-layout.png: the outline in the main view";
  }

  /// Keeps the direction of view and looks at the point from 3 m.
  static void Yakinlas(vtkRenderer* r, const double p[3])
  {
    vtkCamera* kamera = r->GetActiveCamera();
    double yon[3];
    kamera->GetDirectionOfProjection(yon);
    kamera->SetFocalPoint(p[0], p[1], p[2]);
    kamera->SetPosition(p[0] - 300 * yon[0], p[1] - 300 * yon[1], p[2] - 300 * yon[2]);
    r->ResetCameraClippingRange();
  }

  /// Turns a view to look at the scene horizontally against n (x, y),
  /// from a little above, the whole scene in view, as the user does with
  /// the mouse.
  static void Bak(vtkRenderer* r, vtkDataSet* sahne, const std::array<double, 2>& n)
  {
    double sinir[6];
    sahne->GetBounds(sinir);
    const double merkez[3] = { (sinir[0] + sinir[1]) / 2, (sinir[2] + sinir[3]) / 2, (sinir[4] + sinir[5]) / 2 };
    const double boy = std::hypot(n[0], n[1]);
    vtkCamera* kamera = r->GetActiveCamera();
    kamera->SetFocalPoint(merkez);
    kamera->SetPosition(merkez[0] + 10 * n[0] / boy, merkez[1] + 10 * n[1] / boy, merkez[2] + 3);
    kamera->SetViewUp(0, 0, 1);
    r->ResetCamera();
  }
  /// The facade's outward normal in plan: away from the outline's middle.
  std::array<double, 2> Disari(const vkiZelvorCephe* c) const
  {
    double plan[6];
    this->W->GetPlanMapper()->GetInput()->GetBounds(plan);
    const double* p1 = c->GetP1();
    const double* p2 = c->GetP2();
    std::array<double, 2> n{ -(p2[1] - p1[1]), p2[0] - p1[0] };
    if (n[0] * ((p1[0] + p2[0]) / 2 - (plan[0] + plan[1]) / 2) + n[1] * ((p1[1] + p2[1]) / 2 - (plan[2] + plan[3]) / 2) < 0)
    {
      n = { -n[0], -n[1] };
    }
    return n;
  }

  void Modul()
  {
    ASSERT_EQ(this->Ui->menu_Ayarlar->title(), U("A&yarlar"));
    ASSERT_EQ(this->Ui->action_Modul_Ayarlari->text(), U("&Modül Ayarları"));
    ASSERT_TRUE(this->Ui->menu_Ayarlar->actions().contains(this->Ui->action_Modul_Ayarlari));
    bool acildi = false;
    PencereyiYanitla([this, &acildi](QWidget* w) {
      auto* d = qobject_cast<vkiModulTasarlaGui*>(w);
      ASSERT_NE(d, nullptr) << "the module designer, not " << w->metaObject()->className();
      acildi = true;
      this->Tasarim(d);
    });
    this->Ui->action_Modul_Ayarlari->trigger();
    EXPECT_TRUE(acildi);
  }
  /// Inside the module designer: the module file, the picture, a
  /// connection point on a ledger, "Tamam".
  void Tasarim(vkiModulTasarlaGui* d)
  {
    {
      QPointer<QTimer> izci = SiraylaYanitla({ Dosya(this->ModulDosyasi) });
      QTest::mouseClick(Bul<QPushButton>(d, "YukleButton"), Qt::LeftButton);
      delete izci.data();
    }
    EXPECT_EQ(Bul<QPushButton>(d, "YukleButton")->text(), U("Modül Aç"));
    EXPECT_EQ(Bul<QLineEdit>(d, "H")->text(), "200");
    EXPECT_EQ(Bul<QLineEdit>(d, "W")->text(), "70");
    EXPECT_EQ(Bul<QLineEdit>(d, "G")->text(), "200");
    auto* ekran = Bul<vkiZelvorModulEkrani>(d, "widget");
    ASSERT_NE(ekran, nullptr);
    ekran->RenderView();
    const QImage r = this->Cek(d, "03-module");
    const QRect bolge = Bolge(ekran);
    // The wall slab (165, 42, 42), lit; the module's pipes in the colour
    // of the catalogue's "Ø48X3", neither wall nor white background.
    const int duvar = Say(r, bolge, [](QRgb c) { return qRed(c) > 2 * qGreen(c) && qGreen(c) == qBlue(c) && qRed(c) > 60; });
    EXPECT_GT(duvar, 1000) << "03-module.png: the wall";
    const int modul = Say(r, bolge, [](QRgb c) {
      return !(qRed(c) > 2 * qGreen(c) && qGreen(c) == qBlue(c)) && (c & 0xFFFFFF) != 0xFFFFFF;
    });
    EXPECT_GT(modul, 1000) << "03-module.png: the module";

    // A connection point 50 along the wall-side ledger at the top: the
    // designer looks from above, and nothing lies over that ledger's middle
    // (the diagonals cross the middle of the ledgers at 100).
    vkiElemanlarZelvor::ZelvorModulu* m = gModul();
    vkiElemanTaban* kiris = nullptr;
    for (vkiElemanTaban* u : m->GetMembers())
    {
      const double* a = u->GetBaslangicNoktasiPtr();
      const double* b = u->GetBitisNoktasiPtr();
      if (a[2] == m->GetH() && b[2] == m->GetH() && a[0] == b[0] && a[0] == 0 && a[1] != b[1])
      {
        kiris = u;
      }
    }
    ASSERT_NE(kiris, nullptr) << "the ledger on the wall side at the top";
    const double* a = kiris->GetBaslangicNoktasiPtr();
    const double* b = kiris->GetBitisNoktasiPtr();
    const double orta[3] = { (a[0] + b[0]) / 2, (a[1] + b[1]) / 2, (a[2] + b[2]) / 2 };
    const size_t once = m->GetOtherFlanges().size();
    Gorulen g;
    const QStringList menu =
      SagTikVeSec(ekran, Ekranda(d->GetRenderer(), ekran, orta), U("Bağlantı Noktasi Ekle"), { Sayi(50, &g) });
    EXPECT_TRUE(menu.contains(U("Bağlantı Noktasi Ekle"))) << menu.join(", ").toStdString();
    EXPECT_EQ(g.Baslik, U("Bağlantı Elemanı Ekle"));
    ASSERT_EQ(m->GetOtherFlanges().size(), once + 1) << "a flange on the ledger";
    EXPECT_EQ(m->GetOtherFlanges().back()->GetBaslangicUcElemani(), kiris);
    QTest::mouseClick(Bul<QPushButton>(d, "TamamButton"), Qt::LeftButton);
    EXPECT_FALSE(d->isVisible()) << "\"Tamam\" closes the designer";
  }

  void Doldur()
  {
    vkiZelvorCephe* c = this->Cephe("Cephe-2");
    ASSERT_NE(c, nullptr);
    vkfZelvorAnaEkrani* ana = this->Ui->MainWindow;
    ana->RenderView();
    const double orta[3] = { (c->GetP1()[0] + c->GetP2()[0]) / 2, (c->GetP1()[1] + c->GetP2()[1]) / 2,
      gCepheler()->GetBuildingHeight() / 2 };
    QString sayilar[2];
    const QStringList menu =
      SagTikVeSec(ana, Ekranda(this->W->GetAnaRenderer(), ana, orta), U("Cephe Zelvor Ayarları"),
        { [&sayilar](QWidget* w) {
          auto* d = qobject_cast<vkiCepheDialogGui*>(w);
          ASSERT_NE(d, nullptr) << "the facade scaffold dialog, not " << w->metaObject()->className();
          auto* otomatik = Bul<QPushButton>(d, "pushButton");
          EXPECT_EQ(otomatik->text(), U("Otomatik Hesapla"));
          QTest::mouseClick(otomatik, Qt::LeftButton);
          sayilar[0] = Bul<QLineEdit>(d, "ZelvorGenislik")->text();
          sayilar[1] = Bul<QLineEdit>(d, "ZelvorYukseklik")->text();
          Bul<QDialogButtonBox>(d, "buttonBox")->button(QDialogButtonBox::Ok)->click();
        } });
    EXPECT_TRUE(menu.contains(U("Cephe Zelvor Ayarları"))) << menu.join(", ").toStdString();
    EXPECT_EQ(ana->GetReferenceFacade(), c) << "the right-click marks Cephe-2";
    EXPECT_TRUE(ana->GetCaptionShown());
    EXPECT_EQ(ana->GetCaptionText(), U("Referans Noktasi"));
    EXPECT_EQ(sayilar[0], "5") << "1000 cm along in 200 cm modules";
    EXPECT_EQ(sayilar[1], "5") << "1000 cm up in 200 cm modules";
    EXPECT_EQ(this->Ui->statusbar->currentMessage(), U("Elemanlar Eklendi..."));
    EXPECT_EQ(c->GetColumnCount(), 5);
    EXPECT_EQ(c->GetRowCount(), 5);
    EXPECT_FALSE(c->GetElements().isEmpty());
    // The facade's quads in the outline are red.
    vtkPolyData* plan = this->W->GetPlanMapper()->GetInput();
    auto* renkler = vtkUnsignedCharArray::SafeDownCast(plan->GetCellData()->GetScalars());
    ASSERT_NE(renkler, nullptr);
    int kirmiziHucre = 0;
    for (vtkIdType i = 0; i < renkler->GetNumberOfTuples(); ++i)
    {
      kirmiziHucre += renkler->GetValue(3 * i) == 255 && renkler->GetValue(3 * i + 1) == 0 &&
        renkler->GetValue(3 * i + 2) == 0;
    }
    EXPECT_GE(kirmiziHucre, 1) << "Cephe-2's quads are (255, 0, 0)";

    this->Dolu = this->Ciz("04-facade-filled");
    const QRect bolge = Bolge(ana);
    EXPECT_GT(Say(this->Dolu, bolge, Kirmizi), 500) << "04-facade-filled.png: the red facade";
    EXPECT_GT(this->IskelePikseli(this->Dolu), 2000) << "04-facade-filled.png: the scaffold";
  }
  /// Pixels of the main view that show the scaffold's pipes.
  int IskelePikseli(const QImage& r) const
  {
    return Say(r, Bolge(this->Ui->MainWindow), Yesil);
  }

  void Analiz()
  {
    vkiZelvorCephe* c = this->Cephe("Cephe-2");
    ASSERT_NE(c, nullptr);
    QString etiket, baslik;
    bool cekildi = false;
    auto* gozcu = new QTimer(qApp);
    QObject::connect(gozcu, &QTimer::timeout, [&]() {
      auto* d = qobject_cast<vkfProcessDialog*>(QApplication::activeModalWidget());
      if (!d || cekildi || d->GetLabel()->text() != U("Cephe: Cephe-2"))
      {
        return;
      }
      cekildi = true;
      baslik = d->windowTitle();
      etiket = d->GetLabel()->text();
      const QImage r = this->Cek(d, "05-analysis-running");
      EXPECT_GT(Say(r, r.rect(), [](QRgb x) { return qGray(x) < 100; }), 50) << "05-analysis-running.png: its texts";
    });
    gozcu->start(20);
    vkiCozum::SetVarsayilanBeklemeSuresi(800);
    this->Bas(Qt::Key_F4);
    vkiCozum::SetVarsayilanBeklemeSuresi(0);
    delete gozcu;
    EXPECT_TRUE(cekildi) << "the progress dialog was seen";
    EXPECT_EQ(baslik, U("Analiz - Lütfen Bekleyiniz!"));
    EXPECT_EQ(etiket, U("Cephe: Cephe-2"));
    EXPECT_EQ(this->W->windowTitle(), this->Baslik("p1.zpd")) << "the save comes first";
    EXPECT_TRUE(QFile::exists(this->Yol("p1.zpd")));
    ASSERT_TRUE(this->W->GetSonuclarHazir());
    EXPECT_TRUE(this->Ui->dockWidget->isVisible());
    EXPECT_TRUE(this->Ui->BarWindow->isVisible());
    EXPECT_EQ(this->Ui->CephelerCBox->currentText(), U("Cephe-2"));
    EXPECT_TRUE(this->Ui->action_Kilidi_Ac->isEnabled());
    EXPECT_EQ(this->Ui->action_Kilidi_Ac->text(), U("&Kilidi Aç"));
    Gorulen kilit;
    const QPoint orta(this->Ui->MainWindow->width() / 2, this->Ui->MainWindow->height() / 2);
    const QStringList menu = SagTikVeSec(this->Ui->MainWindow, orta, QString(), { Tus(QMessageBox::Ok, &kilit) });
    EXPECT_TRUE(menu.isEmpty()) << "no menu while locked";
    EXPECT_TRUE(kilit.Metin.startsWith(U("Sistem Kilitliyken Sistemde Değişiklik Yapılamaz!")))
      << kilit.Metin.toStdString();
  }

  void Sonuclar()
  {
    vkiZelvorCephe* c = this->Cephe("Cephe-2");
    ASSERT_NE(c, nullptr);
    QWidget* cubuk = this->Ui->BarWindow;
    const QRect bolge = Bolge(cubuk);
    EXPECT_EQ(this->Ui->MesnetGosterCBox->text(), U("Mesnetleri Göster"));
    // The frame is seen from above at first; the user turns it to its front.
    vtkRenderer* r = this->W->GetCubukRenderer();
    // The frame is drawn in the facade's own axes: along it x, away from
    // the wall y, up z.
    Bak(r, this->W->GetCubukMapper()->GetInput(), { 0, 1 });
    const QImage once = this->Ciz("06-results");
    Isaretle(this->Ui->MesnetGosterCBox);
    EXPECT_TRUE(this->Ui->MesnetGosterCBox->isChecked());
    // A cone is 10 cm high: the user zooms in on a foot to see it.
    vtkDataSet* koniler = this->W->GetMesnetActor()->GetMapper()->GetInput();
    ASSERT_GT(koniler->GetNumberOfPoints(), 0) << "support cones under the pinned feet";
    double ayak[3];
    koniler->GetPoint(0, ayak);
    Yakinlas(r, ayak);
    const QImage mesnetler = this->Ciz("06-supports");
    // The cones (128, 128, 128) lit from the front: greys; the frame is
    // green and blue, the background white.
    const auto gri = [](QRgb x) { return qRed(x) == qGreen(x) && qGreen(x) == qBlue(x) && qRed(x) > 50 && qRed(x) < 230; };
    EXPECT_GT(Say(mesnetler, bolge, gri), Say(once, bolge, gri) + 1000) << "06-supports.png: the grey cones";

    vtkPolyData* cerceve = this->W->GetCubukMapper()->GetInput();
    const std::vector<double> duz = Noktalar(cerceve);
    EXPECT_EQ(this->Ui->DeplasmanGBox->title(), U("Deplasmanlari Göster"));
    this->Ui->DeplasmanGBox->setChecked(true);
    const QRegularExpressionMatch olcek =
      QRegularExpression(U("^Ölçek \\((\\d+(?:\\.\\d+)?)x\\):$")).match(this->Ui->OlcekDeplasmanLabel->text());
    ASSERT_TRUE(olcek.hasMatch()) << this->Ui->OlcekDeplasmanLabel->text().toStdString();
    const double n = olcek.captured(1).toDouble();
    Yakinlas(r, ayak);
    const QImage sekil = this->Ciz("07-displaced");
    EXPECT_GT(Farkli(sekil, mesnetler, bolge), 500) << "07-displaced.png differs from 06-supports.png";
    QTest::mouseClick(this->Ui->OlcekArtiButton, Qt::LeftButton);
    EXPECT_EQ(this->Ui->OlcekDeplasmanLabel->text(), U("Ölçek (%1x):").arg(2 * n));
    this->Ui->DeplasmanGBox->setChecked(false);
    EXPECT_EQ(Noktalar(this->W->GetCubukMapper()->GetInput()), duz) << "every point back exactly";

    EXPECT_EQ(this->Ui->ReaksiyonDiagramGBox->title(), U("Reaksiyon Diagramı Çiz"));
    this->Ui->ReaksiyonTipiCBox->setCurrentText("M33");
    this->Ui->YukCesitiReaksiyon->setCurrentText("OzYuk");
    EXPECT_EQ(this->Ui->ReaksiyonTipiCBox->currentText(), "M33");
    EXPECT_EQ(this->Ui->YukCesitiReaksiyon->currentText(), "OzYuk");
    this->Ui->ReaksiyonDiagramGBox->setChecked(true);
    emit this->Ui->ReaksiyonDiagramGBox->clicked(true);
    EXPECT_TRUE(this->W->GetDiyagramActor()->GetVisibility());
    Bak(r, this->W->GetCubukMapper()->GetInput(), { 0, 1 });
    const QImage diyagram = this->Ciz("08-diagram");
    EXPECT_GT(Say(diyagram, bolge, Siyah), Say(once, bolge, Siyah) + 500)
      << "08-diagram.png: the black diagram";

    // A node's properties.
    this->Deplasman = EnBuyukDeplasman(c);
    EXPECT_GT(this->Deplasman, 0);
    this->Dugum();
  }
  /// Right-clicks the nodes of the frame in turn until one is picked, and
  /// reads its window.
  void Dugum()
  {
    vtkPolyData* cerceve = this->W->GetCubukMapper()->GetInput();
    QWidget* cubuk = this->Ui->BarWindow;
    QString baslik, metin;
    for (vtkIdType i = 0; i < cerceve->GetNumberOfCells() && baslik.isEmpty(); ++i)
    {
      if (cerceve->GetCellType(i) != VTK_VERTEX)
      {
        continue;
      }
      double p[3];
      cerceve->GetPoint(cerceve->GetCell(i)->GetPointId(0), p);
      const QPoint yer = Ekranda(this->W->GetCubukRenderer(), cubuk, p);
      if (!QRect(QPoint(0, 0), cubuk->size()).contains(yer))
      {
        continue;
      }
      QString okunan, gorulen;
      SagTikVeSec(cubuk, yer, U("Özellikleri Göster"), { [&okunan, &gorulen](QWidget* w) {
        okunan = w->windowTitle();
        if (auto* t = w->findChild<QPlainTextEdit*>("DeplasmanTEdit"))
        {
          gorulen = t->toPlainText();
        }
      } });
      if (okunan == U("Düğüm Özelikleri"))
      {
        baslik = okunan;
        metin = gorulen;
      }
    }
    EXPECT_EQ(baslik, U("Düğüm Özelikleri")) << "a node's window";
    EXPECT_TRUE(metin.contains(U("Deplasmanlar(cm)"))) << metin.toStdString();
  }

  void Duzenle()
  {
    vkiZelvorCephe* c = this->Cephe("Cephe-2");
    ASSERT_NE(c, nullptr);
    this->Bas(Qt::Key_F6);
    EXPECT_FALSE(this->W->GetSonuclarHazir());
    EXPECT_FALSE(this->Ui->dockWidget->isVisible());
    EXPECT_FALSE(this->Ui->BarWindow->isVisible());
    const auto once = Iskele(c);
    // A ledger along the facade at the middle level of the lowest storey
    // (the second level from below), clicked a quarter along (its middle
    // is where a diagonal crosses).
    const double* p1 = c->GetP1();
    const double* p2 = c->GetP2();
    const double ux = (p2[0] - p1[0]) / c->GetLength(), uy = (p2[1] - p1[1]) / c->GetLength();
    std::vector<std::pair<double, vkiElemanTaban*>> kirisler;
    for (vkiElemanTaban* e : c->GetElements())
    {
      const double* a = e->GetBaslangicNoktasiPtr();
      const double* b = e->GetBitisNoktasiPtr();
      const double dx = b[0] - a[0], dy = b[1] - a[1];
      const double boy = std::hypot(dx, dy);
      if (std::abs(a[2] - b[2]) < 1e-6 && std::abs(boy - 200) < 1 && std::abs(std::abs(dx * ux + dy * uy) - boy) < 1e-6)
      {
        kirisler.emplace_back(a[2], e);
      }
    }
    std::sort(kirisler.begin(), kirisler.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
    vkiElemanTaban* kiris = nullptr;
    for (const auto& k : kirisler)
    {
      kiris = kiris || k.first < kirisler.front().first + 50 ? kiris : k.second;
    }
    ASSERT_NE(kiris, nullptr) << "a ledger at the middle level";
    const double* a = kiris->GetBaslangicNoktasiPtr();
    const double* b = kiris->GetBitisNoktasiPtr();
    const double nokta[3] = { a[0] + (b[0] - a[0]) / 4, a[1] + (b[1] - a[1]) / 4, a[2] };
    this->Ui->MainWindow->RenderView();
    Gorulen soru;
    const QStringList menu = SagTikVeSec(this->Ui->MainWindow,
      Ekranda(this->W->GetAnaRenderer(), this->Ui->MainWindow, nokta), U("Elemanı Sil"), { Tus(QMessageBox::Yes, &soru) });
    ASSERT_TRUE(menu.contains(U("Elemanı Sil"))) << menu.join(", ").toStdString();
    EXPECT_EQ(soru.Metin, U("Secilen 1 Eleman Silinecek\n Emin misiniz?")) << "the ledger alone is chosen";
    EXPECT_EQ(c->GetElements().size(), static_cast<int>(once.size()) - 1) << "the ledger is gone";
    EXPECT_FALSE(c->GetElements().contains(kiris));
    EXPECT_EQ(this->W->windowTitle(), "*" + this->Baslik("p1.zpd"));
    this->Bas(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Iskele(c), once) << "Ctrl+Z brings it back";
    this->Bas(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(this->W->windowTitle(), this->Baslik("p1.zpd"));
    this->Elemanlar = Iskele(c);
  }

  void YenidenAc()
  {
    this->Bas(Qt::Key_O, Qt::ControlModifier, { Dosya(this->Yol("p1.zpd")) });
    vkiZelvorCephe* c = this->Cephe("Cephe-2");
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(Iskele(c), this->Elemanlar) << "the same elements on Cephe-2";
    EXPECT_EQ(this->W->windowTitle(), this->Baslik("p1.zpd"));
    const QByteArray dosya = Oku(this->Yol("p1.zpd"));
    this->Bas(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(Oku(this->Yol("p1.zpd")), dosya) << "Ctrl+S without changes writes nothing";
    const QImage r = this->Ciz("09-reopened");
    const int simdi = this->IskelePikseli(r), onceki = this->IskelePikseli(this->Dolu);
    EXPECT_NEAR(simdi, onceki, 0.02 * onceki) << "09-reopened.png against 04-facade-filled.png";

    this->Bas(Qt::Key_F4);
    ASSERT_TRUE(this->W->GetSonuclarHazir());
    for (vkiZelvorCephe* f : gCepheler()->GetFacades())
    {
      if (!f->GetElements().isEmpty())
      {
        EXPECT_GT(f->GetAnalysedTime(), f->GetModifiedTime()) << f->GetName().toStdString();
      }
    }
    EXPECT_NEAR(EnBuyukDeplasman(c), this->Deplasman, 1e-9 * this->Deplasman);
  }

  void Kapat()
  {
    bool soruldu = false;
    QPointer<QTimer> izci = SiraylaYanitla({ [&soruldu](QWidget*) { soruldu = true; } });
    EXPECT_TRUE(this->W->close());
    delete izci.data();
    EXPECT_FALSE(soruldu) << "no question";
    this->Bitti = true;
  }

  struct AdimTanimi
  {
    const char* Ad;
    void (Senaryo::*Calis)();
  };

  /// The steps in turn; a step that cannot go on ends the run.
  void Yuru()
  {
    delete this->HosgeldinYaniti.data();
    const AdimTanimi adimlar[] = { { "start", &Senaryo::Baslangic }, { "new project", &Senaryo::YeniProje },
      { "module", &Senaryo::Modul }, { "fill Cephe-2", &Senaryo::Doldur }, { "analysis", &Senaryo::Analiz },
      { "results", &Senaryo::Sonuclar }, { "edit", &Senaryo::Duzenle }, { "save and reopen", &Senaryo::YenidenAc },
      { "close", &Senaryo::Kapat } };
    int no = 0;
    for (const AdimTanimi& a : adimlar)
    {
      ++no;
      this->Adim = QStringLiteral("step %1 (%2)").arg(no).arg(a.Ad);
      std::printf("[%s]\n", qPrintable(this->Adim));
      std::fflush(stdout);
      const int onceki = this->Resimler.size();
      {
        // Failures name the step; the pictures are listed once it ends.
        ::testing::ScopedTrace iz(__FILE__, __LINE__, this->Adim.toStdString() + ", pictures in " ZK_E2E_ARTIFACTS);
        (this->*a.Calis)();
      }
      const QStringList yeni = this->Resimler.mid(onceki);
      if (::testing::Test::HasFailure() && !yeni.isEmpty())
      {
        std::printf("  artifacts of %s in %s: %s\n", qPrintable(this->Adim), ZK_E2E_ARTIFACTS,
          qPrintable(yeni.join(", ")));
      }
      if (::testing::Test::HasFatalFailure())
      {
        ADD_FAILURE() << this->Adim.toStdString() << " could not go on; artifacts in " ZK_E2E_ARTIFACTS ": "
                      << this->Resimler.join(", ").toStdString();
        QApplication::exit(1);
        return;
      }
    }
  }
};

Senaryo* gSenaryo = nullptr;

/// Runs when the entry function has made the application: answers the
/// welcome question and waits for the window.
void UygulamaHazir()
{
  gSenaryo->HosgeldinYaniti = SiraylaYanitla({ Tus(QMessageBox::No, &gSenaryo->Hosgeldin) });
  WhenMainWindowUp(1000, [](vkiMainWindow* pencere) {
    gSenaryo->W = pencere;
    gSenaryo->Ui = pencere->GetUi();
    gSenaryo->Yuru();
  });
}

TEST(ProgramSenaryosu, FromTheFirstStartToTheReopenedAnalysedProject)
{
  Senaryo s;
  ASSERT_TRUE(s.Ayarlar.isValid() && s.Klasor.isValid());
  ASSERT_TRUE(QDir().mkpath(ZK_E2E_ARTIFACTS));
  ASSERT_FALSE(qgetenv("DISPLAY").isEmpty()) << "runs on the display wrapper's X server";
  // The settings store of a first start after installation.
  qputenv("XDG_CONFIG_HOME", s.Ayarlar.path().toUtf8());
  {
    QSettings ilk(QSettings::NativeFormat, QSettings::UserScope, "Brovik_Sofware", "ZelvorKantra");
    ilk.setValue("Installing/NewlyInstalled", 1);
    ilk.sync();
    ASSERT_EQ(ilk.status(), QSettings::NoError);
  }
  s.ModulDosyasi = s.Klasor.filePath("caprazli.zmd");
  {
    QString hata;
    ASSERT_TRUE(CaprazliModulYaz(s.ModulDosyasi, &hata)) << hata.toStdString();
  }
  const UrlOpener onceki = SetUrlOpener([&s](const QUrl& u) {
    s.Acilan.push_back(u.toString());
    return true;
  });
  vkiCozum::SetVarsayilanBeklemeSuresi(0);
  gSenaryo = &s;
  qAddPreRoutine(&UygulamaHazir);

  char ad[] = "zelvorkantra";
  char* argv[] = { ad, nullptr };
  const int sonuc = ZelvorKantraMain(1, argv);
  gSenaryo = nullptr;
  SetUrlOpener(onceki);
  EXPECT_TRUE(s.Bitti) << "the scenario stopped at " << s.Adim.toStdString();
  EXPECT_EQ(sonuc, 0) << "the entry returns 0 after the window closed";
  std::printf("artifacts in %s: %s\n", ZK_E2E_ARTIFACTS, qPrintable(s.Resimler.join(", ")));
}
}
