// The real program, started as a user starts it, on the display of the
// test's X server: its main window appears, is drawn and ends with Ctrl+Q
// and code 0; on a driver that offers OpenGL 2.1 only the refusal appears
// instead, Return closes it and the code is 1; and the main road by keys
// and clicks, from a new project to the saved, analysed one read back by the
// program's own reader. Each run has a settings
// folder of its own. Screenshots of the whole screen are kept under
// test-artifacts/e2e and checked by their content. A button is clicked
// where the program's form puts it at the size its window has (the same
// form laid out in this process, see ProgramFormlari.h).
#include <QDialogButtonBox>
#include <QDockWidget>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QPushButton>
#include <QRect>
#include <QSet>
#include <QTemporaryDir>
#include <QThread>

#include "ProgramFormlari.h"
#include "ProjeYanitlari.h"

#include "app/vkiMainWindow.h"
#include "app/vkiMainWindowForm.h"
#include "dialogs/CepheTaslagi.h"
#include "dialogs/vkiModulTasarlaGui.h"
#include "scaffold/Proje/vkiGenelNesneler.h"
#include "scaffold/Proje/vkiZelvorProjesi.h"
#include "scaffold/Zelvor/Cephe/vkiZelvorCephe.h"
#include "scaffold/Zelvor/Cephe/vkiZelvorCepheler.h"
#include "scaffold/Zelvor/Modul/VarsayilanKatalog.h"
#include "scaffold/Zelvor/Modul/ZelvorModulu.h"
#include "views/CepheDialogKurallari.h"
#include "views/vkfZelvorAnaEkrani.h"
#include "views/vkiCepheDialogGui.h"
#include "views/vkiZelvorCubukModelEkrani.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

namespace
{
/// Runs a helper program (xdotool, import) to its end; its output, and
/// whether it ended with code 0 within the time.
bool Yardimci(const QString& program, const QStringList& args, QString* cikti = nullptr, int sure = 20000)
{
  QProcess p;
  p.start(program, args);
  if (!p.waitForFinished(sure))
  {
    p.kill();
    p.waitForFinished();
    return false;
  }
  if (cikti)
  {
    *cikti = QString::fromUtf8(p.readAllStandardOutput()).trimmed();
  }
  return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

/// A window's place on the screen, from xdotool.
QRect Geometri(const QString& pencere)
{
  QString cikti;
  if (!Yardimci("xdotool", { "getwindowgeometry", "--shell", pencere }, &cikti))
  {
    return QRect();
  }
  QRect r;
  for (const QString& satir : cikti.split('\n'))
  {
    const QString ad = satir.section('=', 0, 0), deger = satir.section('=', 1);
    if (ad == "X")
      r.moveLeft(deger.toInt());
    else if (ad == "Y")
      r.moveTop(deger.toInt());
    else if (ad == "WIDTH")
      r.setWidth(deger.toInt());
    else if (ad == "HEIGHT")
      r.setHeight(deger.toInt());
  }
  return r;
}

/// What a screenshot shows inside and outside a region.
struct Icerik
{
  int Renkler = 0;         ///< distinct colours inside
  double SiyahDisi = 0;    ///< share of pixels inside that are not black
  double DisaridaSiyah = 0; ///< share of pixels outside that are black
};

Icerik Oku(const QImage& resim, const QRect& bolge)
{
  Icerik s;
  QSet<QRgb> renkler;
  long iceride = 0, siyahDisi = 0, disarida = 0, disSiyah = 0;
  for (int y = 0; y < resim.height(); ++y)
  {
    for (int x = 0; x < resim.width(); ++x)
    {
      const QRgb c = resim.pixel(x, y) & 0xFFFFFF;
      if (bolge.contains(x, y))
      {
        ++iceride;
        siyahDisi += c != 0;
        renkler.insert(c);
      }
      else
      {
        ++disarida;
        disSiyah += c == 0;
      }
    }
  }
  s.Renkler = renkler.size();
  s.SiyahDisi = iceride ? double(siyahDisi) / iceride : 0;
  s.DisaridaSiyah = disarida ? double(disSiyah) / disarida : 1;
  return s;
}

/// Where the test keeps the braced bay module.
const QString ModulDosyasi = QString(ZK_TEST_DATA) + "/modul/caprazli.zmd";

/// The pixels of the region of the picture that pass the test.
long Say(const QImage& resim, const QRect& bolge, bool (*kosul)(QRgb))
{
  long n = 0;
  const QRect r = bolge.intersected(resim.rect());
  for (int y = r.top(); y <= r.bottom(); ++y)
  {
    for (int x = r.left(); x <= r.right(); ++x)
    {
      n += kosul(resim.pixel(x, y)) ? 1 : 0;
    }
  }
  return n;
}

std::string Metin(const QRect& r)
{
  return QStringLiteral("%1x%2+%3+%4").arg(r.width()).arg(r.height()).arg(r.x()).arg(r.y()).toStdString();
}

class GercekProgram : public ::testing::Test
{
protected:
  void SetUp() override
  {
    ASSERT_TRUE(this->Ayarlar.isValid());
    ASSERT_TRUE(QDir().mkpath(ZK_E2E_ARTIFACTS));
    ASSERT_FALSE(qgetenv("DISPLAY").isEmpty()) << "runs on the display wrapper's X server";
    // The program's start-up document, for its forms made here.
    ResetGlobalProjectDefaults();
    InitGlobalProjectDefaults();
  }
  void TearDown() override
  {
    if (this->Program.state() != QProcess::NotRunning)
    {
      this->Program.kill();
      this->Program.waitForFinished();
    }
    ResetGlobalProjectDefaults();
  }

  /// Starts the program with a fresh settings folder and the extra
  /// environment variables.
  void Baslat(const QStringList& ortam = {})
  {
    QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
    e.insert("XDG_CONFIG_HOME", this->Ayarlar.path());
    for (const QString& d : ortam)
    {
      e.insert(d.section('=', 0, 0), d.section('=', 1));
    }
    this->Program.setProcessEnvironment(e);
    this->Program.setProcessChannelMode(QProcess::ForwardedChannels);
    this->Program.start(ZK_PROGRAM, QStringList());
    ASSERT_TRUE(this->Program.waitForStarted(10000)) << ZK_PROGRAM;
  }

  /// Whether the program has a window whose title matches; its ids. Only
  /// the program's own windows count: the test makes the same forms.
  bool Ara(const QString& baslik, QString* kimlik = nullptr) const
  {
    return Yardimci("xdotool",
      { "search", "--all", "--onlyvisible", "--pid", QString::number(this->Program.processId()), "--name", baslik }, kimlik,
      5000);
  }

  /// The window with the title, waited for at most 60 s (a guard against
  /// a hang, however slow the machine); empty when none. Asked again and
  /// again rather than with one waiting search: xdotool ends with an X
  /// error when a window it is reading goes away, and on the tests' display
  /// windows come and go all the time.
  QString Bekle(const QString& baslik) const
  {
    return Yokla([this, &baslik]() {
      QString kimlik;
      this->Ara(baslik, &kimlik);
      return kimlik.section('\n', 0, 0);
    });
  }

  /// The program's windows on the screen, whatever their titles.
  QStringList Gosterilenler() const
  {
    QString kimlikler;
    this->Ara(".*", &kimlikler);
    return kimlikler.split('\n', Qt::SkipEmptyParts);
  }

  /// A window of the program that was not among `onceki`, waited for as
  /// Bekle does: the menu a key or a click opens (a menu has no title of
  /// its own). A key for the menu's entries goes after it is on the screen.
  QString Acilan(const QStringList& onceki) const
  {
    return Yokla([this, &onceki]() {
      for (const QString& kimlik : this->Gosterilenler())
      {
        if (!onceki.contains(kimlik))
        {
          return kimlik;
        }
      }
      return QString();
    });
  }

  /// What `bul` gives once it is not empty, asked every 100 ms for at most
  /// 60 s; empty when it never was.
  static QString Yokla(const std::function<QString()>& bul)
  {
    QElapsedTimer sure;
    sure.start();
    QString bulunan = bul();
    while (bulunan.isEmpty() && sure.elapsed() < 60000)
    {
      QThread::msleep(100);
      bulunan = bul();
    }
    return bulunan;
  }

  /// The whole screen as artifacts/ad.png, read back.
  static QImage Cek(const QString& ad)
  {
    const QString dosya = QString(ZK_E2E_ARTIFACTS) + "/" + ad + ".png";
    QFile::remove(dosya);
    EXPECT_TRUE(Yardimci("import", { "-window", "root", dosya })) << "screenshot " << dosya.toStdString();
    return QImage(dosya);
  }

  /// The whole screen as artifacts/ad.png once the window shows at least
  /// the colours and the drawn share (the first frames of a software
  /// renderer take a moment), taken again until then, at most 60 s; the
  /// last picture and what it showed. The window's place is read for each
  /// picture: a window just shown can still be moving.
  static QImage CizilinceCek(const QString& ad, const QString& pencere, int renkler, Icerik* icerik)
  {
    QElapsedTimer sure;
    sure.start();
    QImage resim;
    do
    {
      const QRect bolge = Geometri(pencere);
      resim = Cek(ad);
      *icerik = resim.isNull() || !bolge.isValid() ? Icerik() : Oku(resim, bolge.intersected(resim.rect()));
    } while (!(icerik->SiyahDisi > 0.9 && icerik->Renkler > renkler) && sure.elapsed() < 60000);
    return resim;
  }

  /// Gives the window the keyboard and types the keys into it.
  static bool Tusla(const QString& pencere, const QString& tuslar)
  {
    return Yardimci("xdotool", { "windowfocus", "--sync", pencere }) && Yardimci("xdotool", { "key", tuslar });
  }

  /// Gives the window the keyboard and types the text into it.
  static bool Yaz(const QString& pencere, const QString& metin)
  {
    return Yardimci("xdotool", { "windowfocus", "--sync", pencere }) &&
      Yardimci("xdotool", { "type", "--delay", "20", metin });
  }

  /// A left click at the screen point.
  static bool Tikla(QPoint yer)
  {
    return Yardimci(
      "xdotool", { "mousemove", "--sync", QString::number(yer.x()), QString::number(yer.y()), "click", "1" });
  }

  /// A left click on `dugme` of the program's window, found in `form` (the
  /// same form made in this process) laid out at the window's size.
  static bool Tikla(const QString& pencere, QWidget& form, const QWidget* dugme)
  {
    const QRect g = Geometri(pencere);
    return g.isValid() && dugme && Tikla(FormdakiYer(form, g, dugme));
  }

  /// Waits until no window has the title, at most the time (ms). A search
  /// can also fail on an X error while other windows go away (see Bekle):
  /// the window is gone when three searches in a row do not find it.
  bool Kapanana(const QString& baslik, int sure) const
  {
    QElapsedTimer gecen;
    gecen.start();
    int yok = 0;
    while (yok < 3)
    {
      yok = this->Ara(baslik) ? 0 : yok + 1;
      if (gecen.elapsed() > sure)
      {
        return false;
      }
      QThread::msleep(100);
    }
    return true;
  }

  /// The program's exit code once it ended (within 60 s), else -1.
  int Bitis()
  {
    if (!this->Program.waitForFinished(60000) || this->Program.exitStatus() != QProcess::NormalExit)
    {
      return -1;
    }
    return this->Program.exitCode();
  }

  /// The main road's steps up to the filled facade, on a main window of
  /// this process, through the same commands and windows: a new project
  /// "GercekYol" with the facade layout's length typed, the braced bay
  /// opened in the module designer, the facade `cephe` filled through its
  /// dialog's "Otomatik Hesapla" and OK.
  static void AyniAdimlar(vkiMainWindow& w, const QString& dosya, const QString& cephe)
  {
    Ui::vkiMainWindow* ui = w.GetUi();
    const Yanit yerlesim = [](QWidget* p) {
      auto* d = qobject_cast<vkiCephelerAyari*>(p);
      ASSERT_NE(d, nullptr);
      ::Yaz(Bul<QLineEdit>(d, "CepheUzunlugu"), "1000");
      Bul<QDialogButtonBox>(d, "buttonBox")->button(QDialogButtonBox::Ok)->click();
    };
    {
      SiraliYanitlar y({ Dosya(dosya), Degerler("GercekYol"), yerlesim });
      ui->actionYeni_Proje->trigger();
      ASSERT_TRUE(y.Bitti()) << "new project";
    }
    const Yanit tasarim = [](QWidget* p) {
      auto* d = qobject_cast<vkiModulTasarlaGui*>(p);
      ASSERT_NE(d, nullptr);
      SiraliYanitlar y({ Dosya(ModulDosyasi) });
      QTest::mouseClick(Bul<QPushButton>(d, "YukleButton"), Qt::LeftButton);
      EXPECT_TRUE(y.Bitti()) << "\"Modül Aç\"";
      QTest::mouseClick(Bul<QPushButton>(d, "TamamButton"), Qt::LeftButton);
    };
    {
      SiraliYanitlar y({ tasarim });
      ui->action_Modul_Ayarlari->trigger();
      ASSERT_TRUE(y.Bitti()) << "module designer";
    }
    vkiZelvorCephe* c = nullptr;
    for (vkiZelvorCephe* f : gCepheler()->GetFacades())
    {
      c = f->GetName() == cephe ? f : c;
    }
    ASSERT_NE(c, nullptr) << cephe.toStdString();
    vkiCepheDialogGui d;
    d.SetCephe(c);
    d.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
    QTest::mouseClick(Bul<QPushButton>(&d, "pushButton"), Qt::LeftButton);
    QTest::mouseClick(Bul<QDialogButtonBox>(&d, "buttonBox")->button(QDialogButtonBox::Ok), Qt::LeftButton);
    ASSERT_EQ(d.result(), QDialog::Accepted) << "OK takes the choice";
    // What the view does with the accepted choice.
    ApplyChoice(*c, d.GetChoice());
  }

  QTemporaryDir Ayarlar;
  QProcess Program;
};

TEST_F(GercekProgram, MainWindowAppearsDrawnAndCtrlQEndsWithCode0)
{
  this->Baslat();
  const QString pencere = Bekle("ZelvorKantra v2.7.2");
  ASSERT_FALSE(pencere.isEmpty()) << "no window \"ZelvorKantra v2.7.2\" within 60 s";
  const QRect yer = Geometri(pencere);
  ASSERT_TRUE(yer.isValid()) << "the window's geometry";
  Icerik s;
  const QImage resim = CizilinceCek("01-main-window", pencere, 20, &s);
  ASSERT_FALSE(resim.isNull()) << "artifact 01-main-window.png";
  // Menus, tool bar and status bar in the window's own colours; the bare
  // server's black around it.
  EXPECT_GT(s.SiyahDisi, 0.9) << "01-main-window.png: the window is drawn";
  EXPECT_GT(s.Renkler, 20) << "01-main-window.png: more than a flat area";
  EXPECT_GT(s.DisaridaSiyah, 0.99) << "01-main-window.png: nothing but the window on the screen";

  ASSERT_TRUE(Tusla(pencere, "ctrl+q"));
  EXPECT_EQ(this->Bitis(), 0) << "Ctrl+Q ends the program with code 0 and no question";
}

TEST_F(GercekProgram, OldDriverShowsTheRefusalAndReturnEndsWithCode1)
{
  this->Baslat({ "MESA_GL_VERSION_OVERRIDE=2.1" });
  const QString kutu = Bekle(QString::fromUtf8("Güncel Olmayan Ekran Kartı!"));
  ASSERT_FALSE(kutu.isEmpty()) << "no refusal within 60 s";
  Icerik s;
  const QImage resim = CizilinceCek("02-old-driver", kutu, 5, &s);
  ASSERT_FALSE(resim.isNull()) << "artifact 02-old-driver.png";
  EXPECT_GT(s.SiyahDisi, 0.9) << "02-old-driver.png: the message box is drawn";
  EXPECT_GT(s.Renkler, 5) << "02-old-driver.png: its text and icon";
  QString ana;
  EXPECT_FALSE(this->Ara("ZelvorKantra v2.7.2", &ana))
    << "no main window: " << ana.toStdString();

  ASSERT_TRUE(Tusla(kutu, "Return"));
  EXPECT_EQ(this->Bitis(), 1) << "the refusal ends the program with code 1";
}

/// The middle of the pixels of the region that pass the test when they
/// cover at least a twentieth of it; fewer (a few of a toolbar icon while
/// the view is not drawn yet): an invalid point.
QPoint Orta(const QImage& resim, const QRect& bolge, bool (*kosul)(QRgb))
{
  long sx = 0, sy = 0, n = 0;
  const QRect r = bolge.intersected(resim.rect());
  for (int y = r.top(); y <= r.bottom(); ++y)
  {
    for (int x = r.left(); x <= r.right(); ++x)
    {
      if (kosul(resim.pixel(x, y)))
      {
        sx += x;
        sy += y;
        ++n;
      }
    }
  }
  const long enAz = std::max<long>(1, long(r.width()) * r.height() / 20);
  return n >= enAz ? QPoint(int(sx / n), int(sy / n)) : QPoint(-1, -1);
}

/// The facade walls' green-blue (48, 214, 200), lit.
bool Duvar(QRgb c)
{
  return qGreen(c) > qRed(c) + 60 && qBlue(c) > qRed(c) + 60;
}

// The main road by keys and clicks: a new project of one facade, the
// braced bay module opened from its file (tests/data/modul, written by the
// program's own module writer), a facade filled through its right-click
// menu and "Otomatik Hesapla", the analysis (F4, which saves first),
// Ctrl+S and Ctrl+Q. The saved file, read back by the program's own
// reader, holds element by element the document the same steps make in
// this process; the picture after F4 shows the bar-model view where the
// window puts it.
TEST_F(GercekProgram, NewProjectModuleFillAnalysisSaveAndQuit)
{
  QTemporaryDir klasor;
  ASSERT_TRUE(klasor.isValid());
  const QString dosya = klasor.filePath("yol.zpd");
  // The file dialogs open in the home folder: the new project's name is
  // typed alone, as a user saving where the dialog opened would. A whole
  // path typed there went past the shared /tmp's folders, each offered in
  // the name box's completion list, and once, on a loaded machine, no
  // dialog followed its Return within a minute.
  this->Baslat({ "HOME=" + klasor.path() });
  const QString ana = Bekle("ZelvorKantra v2.7.2");
  ASSERT_FALSE(ana.isEmpty()) << "no main window within 60 s";

  ASSERT_TRUE(Tusla(ana, "ctrl+n"));
  const QString konum = Bekle("Proje Konumunu");
  ASSERT_FALSE(konum.isEmpty()) << "no file dialog for the new project";
  ASSERT_TRUE(Yaz(konum, "yol.zpd") && Tusla(konum, "Return"));
  const QString degerler = Bekle("Temel Proje");
  ASSERT_FALSE(degerler.isEmpty()) << "no project values dialog";
  // The name box has the keyboard; Return is OK.
  ASSERT_TRUE(Yaz(degerler, "GercekYol") && Tusla(degerler, "Return"));
  const QString yerlesim = Bekle("Cepheler Ayar");
  ASSERT_FALSE(yerlesim.isEmpty()) << "no facade layout dialog";
  // OK has the keyboard; the box before it is the facade's length.
  ASSERT_TRUE(Tusla(yerlesim, "shift+Tab") && Tusla(yerlesim, "ctrl+a") && Yaz(yerlesim, "1000") && Tusla(yerlesim, "Return"));
  const QString proje = Bekle("yol.zpd");
  ASSERT_FALSE(proje.isEmpty()) << "the window's title names the new project";
  QString hata;

  // "A&yarlar" > "&Modül Ayarları"; in the designer "Modül Aç", the file, "Tamam".
  const QStringList menuden = this->Gosterilenler();
  ASSERT_TRUE(Tusla(proje, "alt+y"));
  ASSERT_FALSE(Acilan(menuden).isEmpty()) << "Alt+Y opens \"Ayarlar\"";
  ASSERT_TRUE(Yardimci("xdotool", { "key", "m" }));
  const QString tasarim = Bekle("Mod.*Ayarlar");
  ASSERT_FALSE(tasarim.isEmpty()) << "no module designer";
  Icerik icerik;
  CizilinceCek("03-module-designer", tasarim, 20, &icerik); // its buttons take clicks once drawn
  {
    vkiModulTasarlaGui form;
    ASSERT_TRUE(Tikla(tasarim, form, form.findChild<QPushButton*>("YukleButton"))) << "\"Modül Aç\"";
  }
  const QString modulDosyasi = Bekle("Mod.*Dosyas.*A");
  ASSERT_FALSE(modulDosyasi.isEmpty()) << "no file dialog for the module";
  ASSERT_TRUE(Yaz(modulDosyasi, ModulDosyasi) && Tusla(modulDosyasi, "Return"));
  ASSERT_TRUE(Kapanana("Mod.*Dosyas.*A", 60000));
  {
    vkiModulTasarlaGui form;
    ASSERT_TRUE(Tikla(tasarim, form, form.findChild<QPushButton*>("TamamButton"))) << "\"Tamam\"";
  }
  ASSERT_TRUE(Kapanana("Mod.*Ayarlar", 60000)) << "\"Tamam\" closes the designer";

  // The view looks down on the roof: a drag turns it to the facade below,
  // whose wall is then right-clicked where it shows.
  const QRect pencere = Geometri(proje);
  const QPoint orta = pencere.center();
  ASSERT_TRUE(Yardimci("xdotool", { "mousemove", "--sync", QString::number(orta.x()), QString::number(orta.y() + 90),
                                    "mousedown", "1", "mousemove", QString::number(orta.x()), QString::number(orta.y() + 40),
                                    "mousemove", QString::number(orta.x()), QString::number(orta.y() - 10),
                                    "mousemove", QString::number(orta.x()), QString::number(orta.y() - 60), "mouseup", "1" }));
  QImage resim;
  QPoint duvar(-1, -1);
  QElapsedTimer sure;
  sure.start();
  while (!QRect(pencere).contains(duvar) && sure.elapsed() < 60000)
  {
    resim = Cek("04-turned");
    duvar = resim.isNull() ? QPoint(-1, -1) : Orta(resim, pencere, Duvar);
  }
  ASSERT_TRUE(pencere.contains(duvar)) << "04-turned.png: a wall in view";
  const QStringList tiktan = this->Gosterilenler();
  ASSERT_TRUE(Yardimci("xdotool",
    { "mousemove", "--sync", QString::number(duvar.x()), QString::number(duvar.y()), "click", "3" }));
  ASSERT_FALSE(Acilan(tiktan).isEmpty()) << "the right-click opens the facade's menu";
  // The menu's one entry, "Cephe Zelvor Ayarları".
  ASSERT_TRUE(Yardimci("xdotool", { "key", "--delay", "200", "Down", "Return" }));
  const QString cephe = Bekle("Cephe Zelvor Men");
  ASSERT_FALSE(cephe.isEmpty()) << "no facade scaffold dialog";
  CizilinceCek("05-facade-dialog", cephe, 20, &icerik);
  {
    // The form as the program shows it: on a straight facade, with the
    // module just opened (some of its rows show for some modules only).
    ASSERT_TRUE(vkiZelvorProjesi::Current()->OpenModule(ModulDosyasi, &hata)) << hata.toStdString();
    TaslagiYaz(*gCepheler(), TekliCepheTaslagi(1000), 1000);
    vkiZelvorCephe* ornek = gCepheler()->GetFacades().value(0);
    ASSERT_NE(ornek, nullptr);
    vkiCepheDialogGui form;
    form.SetCephe(ornek);
    ASSERT_TRUE(Tikla(cephe, form, form.findChild<QPushButton*>("pushButton"))) << "\"Otomatik Hesapla\"";
    ASSERT_TRUE(Tikla(cephe, form, form.findChild<QDialogButtonBox*>("buttonBox")->button(QDialogButtonBox::Ok)))
      << "OK";
  }
  ASSERT_TRUE(Kapanana("Cephe Zelvor Men", 60000)) << "OK fills the facade";
  const QImage once = CizilinceCek("06-filled", proje, 20, &icerik);
  const QRect anaYer = Geometri(proje);
  // Where the window puts the bar-model view in result mode: the same
  // window at the program's size, shown beyond the screen's edge (its
  // views lay out only when shown).
  QRect bar;
  {
    vkiMainWindow form;
    form.move(-4 * anaYer.width(), -4 * anaYer.height());
    form.resize(anaYer.size());
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form) || form.isVisible());
    form.GetUi()->MainWindow->show(); // a project is open
    form.GetUi()->dockWidget->show();
    form.GetUi()->BarWindow->show();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    bar = PenceredekiBolge(&form, form.GetUi()->BarWindow).translated(anaYer.topLeft());
  }
  const auto cati = [](QRgb c) { return qRed(c) > 70 && qRed(c) < 140 && qGreen(c) > 170 && qBlue(c) < 50; };
  const auto yesil = [](QRgb c) { return qGreen(c) > 200 && qRed(c) < 60 && qBlue(c) < 60; };
  const auto beyaz = [](QRgb c) { return qRed(c) > 240 && qGreen(c) > 240 && qBlue(c) > 240; };
  const long alan = long(bar.width()) * bar.height();
  ASSERT_GT(alan, 10000) << "the bar-model view's region";
  const auto sonucGorunur = [&](const QImage& r) {
    return Say(r, bar, cati) < 50 && Say(r, bar, yesil) > 500 && Say(r, bar, beyaz) > alan / 2;
  };

  ASSERT_TRUE(Tusla(proje, "F4"));
  ASSERT_FALSE(Bekle("Analiz - L").isEmpty()) << "F4 shows the analysis's progress";
  ASSERT_TRUE(Kapanana("Analiz - L", 120000)) << "the analysis ends";
  QString hataKutusu;
  EXPECT_FALSE(this->Ara("Hata", &hataKutusu)) << "no error box";
  // The window shows the results once it has taken them from the job,
  // after the progress dialog is gone: pictures until it does (or 60 s).
  QImage sonuc = CizilinceCek("07-results", proje, 20, &icerik);
  QElapsedTimer sonucSuresi;
  sonucSuresi.start();
  while (!sonuc.isNull() && !sonucGorunur(sonuc) && sonucSuresi.elapsed() < 60000)
  {
    sonuc = Cek("07-results");
  }
  ASSERT_FALSE(sonuc.isNull() || once.isNull());
  ASSERT_TRUE(Tusla(proje, "ctrl+s"));
  ASSERT_TRUE(Tusla(proje, "ctrl+q"));
  EXPECT_EQ(this->Bitis(), 0) << "Ctrl+Q after the save ends with code 0 and no question";

  vkiZelvorProjesi okunan;
  ASSERT_TRUE(okunan.OpenProject(dosya, nullptr, &hata)) << hata.toStdString();
  EXPECT_EQ(okunan.Degerler.IsinAdi, QString("GercekYol"));
  ASSERT_EQ(okunan.GetCepheler()->GetFacades().size(), 4) << "the facade and its returns, closed";
  QString doluCephe;
  for (vkiZelvorCephe* c : okunan.GetCepheler()->GetFacades())
  {
    if (!c->GetElements().isEmpty())
    {
      EXPECT_TRUE(doluCephe.isEmpty()) << "one filled facade";
      doluCephe = c->GetName();
      EXPECT_EQ(c->GetLength(), 1000.0);
      EXPECT_EQ(c->GetColumnCount(), 5) << "1000 cm along in 200 cm modules";
      EXPECT_EQ(c->GetRowCount(), 5) << "1000 cm up in 200 cm modules";
    }
  }
  ASSERT_FALSE(doluCephe.isEmpty()) << "one filled facade";

  // The same steps in this process, on a main window of the program's size:
  // the document they make is the one the program held; the file it saved
  // must give it back element by element.
  vkiMainWindow ayni;
  ayni.resize(anaYer.size());
  ayni.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&ayni));
  this->AyniAdimlar(ayni, klasor.filePath("ayni.zpd"), doluCephe);
  const QString fark = IlkFark(BelgeTarifi(*gCepheler()), BelgeTarifi(*okunan.GetCepheler()));
  EXPECT_TRUE(fark.isEmpty()) << "the document the steps make / the saved file read back, " << fark.toStdString();

  // The results on the screen: where the window puts the bar-model view in
  // result mode, the program's picture showed the main view's building
  // (its roof lime green) before F4; after it shows the bar-model view: no
  // building, the analysed frame's bars in green on the view's white.
  EXPECT_GT(Say(once, bar, cati), 1000) << "06-filled.png: the main view's roof in " << Metin(bar);
  EXPECT_LT(Say(sonuc, bar, cati), 50) << "07-results.png: the main view is gone from " << Metin(bar);
  EXPECT_GT(Say(sonuc, bar, yesil), 500) << "07-results.png: the bars in green in " << Metin(bar);
  EXPECT_GT(Say(sonuc, bar, beyaz), alan / 2) << "07-results.png: on the view's white in " << Metin(bar);
}
}
