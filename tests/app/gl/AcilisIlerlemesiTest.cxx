// Opening a project that lasts past the dialog's delay shows the progress
// dialog at every stage (reading, the solids, the first picture), each with
// its words on the screen, whatever the file's size; before the delay none
// comes, however much the file holds, and none is left after an open.
// "İptal" stops the open at the read, at the solids and inside the first
// picture, and leaves the old project as it was: document, title and
// picture. The delay is set by the
// test (0: every open passes it), so nothing races the clock. The open
// holds the GUI thread, so what the dialog shows is looked at by a timer
// that runs whenever the open lets the dialog's events through.
#include "app/AcilisIlerlemesi.h"
#include "app/vkfProcessDialog.h"
#include "app/vkiMainWindow.h"
#include "app/vkiMainWindowForm.h"

#include "AcilisDialogu.h"
#include "CizimSayaci.h"
#include "ProjeYanitlari.h"

#include "scaffold/Proje/KesitKaydi.h"
#include "scaffold/Proje/vkiGenelNesneler.h"
#include "scaffold/Proje/vkiZelvorProjesi.h"
#include "scaffold/Zelvor/Cephe/vkiZelvorCephe.h"
#include "scaffold/Zelvor/Cephe/vkiZelvorCepheler.h"
#include "scaffold/Zelvor/Elemanlar/vkiElemanZelvorBoru.h"
#include "scaffold/Zelvor/Modul/VarsayilanKatalog.h"
#include "toolkit/Core/Vtk/vkfSpeedyPolyDataMapper.h"
#include "views/vkfZelvorAnaEkrani.h"

#include <QElapsedTimer>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QProgressBar>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#include <vtkCallbackCommand.h>
#include <vtkCommand.h>
#include <vtkImageData.h>
#include <vtkNew.h>
#include <vtkObject.h>
#include <vtkRenderWindow.h>
#include <vtkWindowToImageFilter.h>

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace
{
/// What the dialog showed at one stage, and the screen at that moment.
struct Gorunum
{
  QString Baslik;
  QString Kutu;
  QString Metin;
  int Deger = 0;
  int Azami = 0;
  QImage Ekran;
  QRect Etiket; // the label, in screen pixels
};

/// Dark pixels (text strokes) in the region of the picture.
int Koyu(const QImage& resim, const QRect& bolge)
{
  int koyu = 0;
  const QRect r = bolge.intersected(resim.rect());
  for (int y = r.top(); y <= r.bottom(); ++y)
  {
    for (int x = r.left(); x <= r.right(); ++x)
    {
      koyu += qGray(resim.pixel(x, y)) < 80 ? 1 : 0;
    }
  }
  return koyu;
}

class AcilisIlerlemesiTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    ResetGlobalProjectDefaults();
    this->Gecikme = AcilisIlerlemesi::Gecikme();
    this->Pencere = std::make_unique<vkiMainWindow>();
    this->Pencere->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(this->Pencere.get()));
  }
  void TearDown() override
  {
    this->Pencere.reset();
    AcilisIlerlemesi::SetGecikme(this->Gecikme);
    ResetGlobalProjectDefaults();
  }

  /// A project of n tubes of one length on one facade, written to a file;
  /// the program then starts afresh.
  QString Proje(const char* ad, int n)
  {
    AcilisIlerlemesi::SetGecikme(3600 * 1000);
    vkiZelvorCepheler* cepheler = gCepheler();
    cepheler->AddOutlineSegment(0, 0, 0, 100000, 0);
    cepheler->GenerateFacades();
    vkiZelvorCephe* cephe = cepheler->GetFacades().front();
    KesitKaydi* boru = gKesitler.at(1);
    for (int i = 0; i < n; ++i)
    {
      vkiElemanZelvorBoru* b = vkiElemanZelvorBoru::New();
      b->SetKesit(boru->GetKesit());
      b->SetMalzeme(boru->GetMalzeme());
      b->SetBoy(200);
      b->SetUcNoktalari(10.0 * (i % 1000), 20.0 * (i / 1000), 0, 10.0 * (i % 1000), 20.0 * (i / 1000), 200);
      cephe->AddElement(b);
    }
    const QString yol = this->Klasor.filePath(ad);
    QString hata;
    EXPECT_TRUE(vkiZelvorProjesi::Current()->SaveProject(yol, nullptr, &hata)) << hata.toStdString();
    vkiZelvorProjesi::Current()->NewProject();
    // The program starts afresh: nothing in memory is anybody's work.
    this->Pencere->SetTitleMark(' ');
    return yol;
  }

  /// Opens the file through "Proje Aç", noting the dialog at each stage;
  /// when the dialog says a text that starts with iptalMetni, presses
  /// "İptal" (the stage's first report lets the press through).
  std::vector<Gorunum> Ac(const QString& yol, const QString& iptalMetni = QString())
  {
    std::vector<Gorunum> gorulen;
    this->Degerler.clear();
    QTimer izle;
    QObject::connect(&izle, &QTimer::timeout, [this, &gorulen, iptalMetni]() {
      for (QWidget* w : QApplication::topLevelWidgets())
      {
        auto* d = qobject_cast<vkfProcessDialog*>(w);
        // Looked at once it is on the screen, once for each text.
        if (!d || !d->isVisible() || !d->windowHandle() || !d->windowHandle()->isExposed() ||
          (!gorulen.empty() && gorulen.back().Metin == d->GetLabel()->text()))
        {
          continue;
        }
        if (gorulen.empty())
        {
          // Every value the bar takes from now on, also those set where no
          // event goes through.
          QObject::connect(d->GetProgressBar(), &QProgressBar::valueChanged,
            [this](int deger) { this->Degerler.push_back(deger); });
        }
        Gorunum g{ d->windowTitle(), d->GetGroupBox()->title(), d->GetLabel()->text(),
          d->GetProgressBar()->value(), d->GetProgressBar()->maximum(), {}, {} };
        g.Ekran = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
        g.Etiket = QRect(d->GetLabel()->mapToGlobal(QPoint(0, 0)), d->GetLabel()->size());
        gorulen.push_back(g);
        if (!iptalMetni.isEmpty() && g.Metin.startsWith(iptalMetni))
        {
          for (QPushButton* b : d->findChildren<QPushButton*>())
          {
            if (b->text() == QString("İptal"))
            {
              QTest::mouseClick(b, Qt::LeftButton);
            }
          }
        }
      }
    });
    izle.start(0);
    QPointer<QTimer> izci = SiraylaYanitla({ Dosya(yol) });
    this->Pencere->GetUi()->actionProje_Ac->trigger();
    delete izci.data();
    izle.stop();
    return gorulen;
  }

  QTemporaryDir Klasor;
  std::unique_ptr<vkiMainWindow> Pencere;
  std::vector<int> Degerler; // the bar's values during the last Ac
  qint64 Gecikme = 0;         // the program's own delay, put back after each test
};

/// Counts the paints a widget gets.
class BoyamaSayaci : public QObject
{
public:
  BoyamaSayaci(QWidget* w, int* sayi)
    : W(w)
    , Sayi(sayi)
  {
    w->installEventFilter(this);
  }
  ~BoyamaSayaci() override { this->W->removeEventFilter(this); }

protected:
  bool eventFilter(QObject*, QEvent* olay) override
  {
    *this->Sayi += olay->type() == QEvent::Paint ? 1 : 0;
    return false;
  }

private:
  QWidget* W;
  int* Sayi;
};

/// Every title the window takes while it lives.
class BaslikKaydi : public QObject
{
public:
  explicit BaslikKaydi(QWidget* w)
    : W(w)
  {
    w->installEventFilter(this);
  }
  ~BaslikKaydi() override { this->W->removeEventFilter(this); }
  std::vector<QString> Basliklar;

protected:
  bool eventFilter(QObject*, QEvent* olay) override
  {
    if (olay->type() == QEvent::WindowTitleChange)
    {
      this->Basliklar.push_back(this->W->windowTitle());
    }
    return false;
  }

private:
  QWidget* W;
};

/// Calls a function when the window's title changes.
class BaslikAninda : public QObject
{
public:
  BaslikAninda(QWidget* w, std::function<void()> f)
    : W(w)
    , F(std::move(f))
  {
    w->installEventFilter(this);
  }
  ~BaslikAninda() override { this->W->removeEventFilter(this); }

protected:
  bool eventFilter(QObject*, QEvent* olay) override
  {
    if (olay->type() == QEvent::WindowTitleChange)
    {
      this->F();
    }
    return false;
  }

private:
  QWidget* W;
  std::function<void()> F;
};

vkfProcessDialog* AcilisDialogu()
{
  for (QWidget* w : QApplication::topLevelWidgets())
  {
    if (auto* d = qobject_cast<vkfProcessDialog*>(w))
    {
      return d;
    }
  }
  return nullptr;
}

bool DialogKaldi()
{
  for (QWidget* w : QApplication::topLevelWidgets())
  {
    if (qobject_cast<vkfProcessDialog*>(w) && w->isVisible())
    {
      return true;
    }
  }
  return false;
}
}

// A file of ten tubes, far under a mebibyte and little work, whose open
// lasts past the delay: the dialog comes at the read and stays through the
// first picture, its bar at each stage's start, then at the end once the
// picture is drawn.
TEST_F(AcilisIlerlemesiTest, AnOpenPastTheDelayShowsEachStageOnTheScreen)
{
  const QString yol = this->Proje("kucuk.zpd", 10);
  AcilisIlerlemesi::SetGecikme(0);
  const std::vector<Gorunum> gorulen = this->Ac(yol);
  ASSERT_EQ(gorulen.size(), 3u);
  const char* const metinler[] = { "Dosya okunuyor...", "Elemanlar hazırlanıyor: 10 eleman", "Proje çiziliyor..." };
  // A hundred steps a stage: the read at its start, the solids and the
  // picture each after the stages before them.
  const int degerler[] = { 0, 100, 200 };
  for (size_t i = 0; i < gorulen.size(); ++i)
  {
    const Gorunum& g = gorulen[i];
    EXPECT_EQ(g.Baslik, QString("Proje Açılıyor - Lütfen Bekleyiniz!"));
    EXPECT_EQ(g.Kutu, QString("Proje Açma Süreci"));
    EXPECT_EQ(g.Metin, QString(metinler[i]));
    EXPECT_EQ(g.Deger, degerler[i]) << metinler[i];
    EXPECT_EQ(g.Azami, 300);
    // The words are on the screen, not only in the widget.
    EXPECT_GT(Koyu(g.Ekran, g.Etiket), 30) << metinler[i];
  }
  // The picture's one chunk drawn, its bar stands at the stage's end.
  ASSERT_FALSE(this->Degerler.empty());
  EXPECT_EQ(this->Degerler.back(), 300);
  EXPECT_FALSE(DialogKaldi());
  EXPECT_TRUE(this->Pencere->windowTitle().startsWith("kucuk.zpd - "));
  EXPECT_EQ(gCepheler()->GetFacades().front()->GetElements().size(), 10);
}

// No clock can bring the dialog while the one render of the first picture
// holds the thread: a picture whose drawing work foretells that the open
// will have lasted past the delay by its end brings the dialog before it,
// "İptal" enabled, and the bar follows the picture's progress, the dialog
// painted as it moves. A picture foretold to end before the delay brings
// none. (The delay is an hour: only the foretold work can pass it; a unit
// of drawn work is foretold at 0.075 ms.)
TEST_F(AcilisIlerlemesiTest, APictureForetoldToLastPastTheDelayBringsTheDialogAndMovesItsBar)
{
  AcilisIlerlemesi::SetGecikme(3600 * 1000);
  {
    AcilisIlerlemesi kisa(this->Pencere.get());
    kisa.Ciziliyor(1000);
    EXPECT_FALSE(kisa.Gosterildi());
    EXPECT_FALSE(DialogKaldi());
  }
  AcilisIlerlemesi ilerleme(this->Pencere.get());
  vtkNew<vtkObject> cizici;
  EXPECT_TRUE(ilerleme.Ciziliyor(3600 * 1000 / 0.075));
  ilerleme.CizimiIzle(cizici, vtkCommand::UserEvent, nullptr);
  ASSERT_TRUE(ilerleme.Gosterildi());
  vkfProcessDialog* d = nullptr;
  for (QWidget* w : QApplication::topLevelWidgets())
  {
    d = d ? d : qobject_cast<vkfProcessDialog*>(w);
  }
  ASSERT_NE(d, nullptr);
  ASSERT_TRUE(d->isVisible());
  EXPECT_EQ(d->GetLabel()->text(), QString("Proje çiziliyor..."));
  EXPECT_EQ(d->GetProgressBar()->value(), 200);
  ASSERT_NE(IptalDugmesi(d), nullptr);
  EXPECT_TRUE(IptalDugmesi(d)->isEnabled());
  {
    int boyamalar = 0;
    BoyamaSayaci sayac(d->GetProgressBar(), &boyamalar);
    double yari = 0.5;
    cizici->InvokeEvent(vtkCommand::UserEvent, &yari);
    EXPECT_EQ(d->GetProgressBar()->value(), 250);
    EXPECT_GT(boyamalar, 0) << "painted at once, with no event let through";
  }
  {
    // Every step of a fast draw moves what the bar shows; it is painted at
    // most once a tenth of a second, however long the steps took here.
    int boyamalar = 0;
    BoyamaSayaci sayac(d->GetProgressBar(), &boyamalar);
    QElapsedTimer sure;
    sure.start();
    for (int i = 51; i <= 99; ++i)
    {
      double oran = i / 100.0;
      cizici->InvokeEvent(vtkCommand::UserEvent, &oran);
    }
    EXPECT_LE(boyamalar, 1 + sure.elapsed() / 100) << "49 steps in " << sure.elapsed() << " ms";
  }
  ilerleme.Bitir();
  EXPECT_FALSE(DialogKaldi());
  // Followed no longer once the dialog is gone.
  double tam = 1.0;
  cizici->InvokeEvent(vtkCommand::UserEvent, &tam);
}

// The dialog goes only when the open has ended (Bitir). "İptal", Escape and
// the window's close at every stage, the first picture's too, ask the open
// to stop: the stage's next report answers no, and the dialog stays up
// until then.
namespace
{
enum class Girdi
{
  Escape,
  Kapat,
  Iptal
};

struct DurdurmaIstegi
{
  const char* Ad;
  AcilisIzleyicisi::Asama Asama;
  Girdi Ne;
  bool Durur;
};

void PrintTo(const DurdurmaIstegi& c, std::ostream* os)
{
  *os << c.Ad;
}
}

class AcilisDialoguGirdisi : public AcilisIlerlemesiTest, public ::testing::WithParamInterface<DurdurmaIstegi>
{
};

TEST_P(AcilisDialoguGirdisi, StopsTheOpenAtItsNextReportAndStaysUpUntilItEnds)
{
  const DurdurmaIstegi& c = GetParam();
  AcilisIlerlemesi::SetGecikme(0);
  AcilisIlerlemesi ilerleme(this->Pencere.get());
  if (c.Asama == AcilisIzleyicisi::Cizim)
  {
    ASSERT_TRUE(ilerleme.Ciziliyor(1.0));
  }
  else
  {
    ASSERT_TRUE(ilerleme.Ilerle(c.Asama, 0.5, 10));
  }
  vkfProcessDialog* d = AcilisDialogu();
  ASSERT_NE(d, nullptr);
  ASSERT_TRUE(d->isVisible());
  QPushButton* iptal = IptalDugmesi(d);
  ASSERT_NE(iptal, nullptr);
  EXPECT_TRUE(iptal->isEnabled());
  switch (c.Ne)
  {
    case Girdi::Escape:
      QTest::keyClick(d, Qt::Key_Escape);
      break;
    case Girdi::Kapat:
      d->close();
      break;
    case Girdi::Iptal:
      QTest::mouseClick(iptal, Qt::LeftButton);
      break;
  }
  QCoreApplication::processEvents();
  EXPECT_TRUE(d->isVisible()) << "the open has not ended";
  EXPECT_EQ(ilerleme.IptalEdildi(), c.Durur);
  EXPECT_FALSE(iptal->isEnabled()) << "heard once, or never to be heard";
  EXPECT_EQ(ilerleme.Ilerle(c.Asama, 0.6, 10), !c.Durur);
  EXPECT_TRUE(d->isVisible());
  ilerleme.Bitir();
  EXPECT_FALSE(DialogKaldi());
}

INSTANTIATE_TEST_SUITE_P(AcilisIlerlemesi, AcilisDialoguGirdisi,
  ::testing::Values(DurdurmaIstegi{ "EscapeAtTheRead", AcilisIzleyicisi::Okuma, Girdi::Escape, true },
    DurdurmaIstegi{ "CloseAtTheRead", AcilisIzleyicisi::Okuma, Girdi::Kapat, true },
    DurdurmaIstegi{ "IptalAtTheSolids", AcilisIzleyicisi::Katilar, Girdi::Iptal, true },
    DurdurmaIstegi{ "EscapeAtTheSolids", AcilisIzleyicisi::Katilar, Girdi::Escape, true },
    DurdurmaIstegi{ "EscapeAtThePicture", AcilisIzleyicisi::Cizim, Girdi::Escape, true },
    DurdurmaIstegi{ "CloseAtThePicture", AcilisIzleyicisi::Cizim, Girdi::Kapat, true },
    DurdurmaIstegi{ "IptalAtThePicture", AcilisIzleyicisi::Cizim, Girdi::Iptal, true }),
  [](const ::testing::TestParamInfo<DurdurmaIstegi>& i) { return std::string(i.param.Ad); });

// The title names the project on show: the old one, as it was, until the
// exchange, then the new one with no unsaved mark, through its first
// picture. No title in between shows a mark neither document has (the old
// name over the new document's revision, which the exchange moves).
TEST_F(AcilisIlerlemesiTest, TheTitleNeverShowsAMarkWhileAProjectOpens)
{
  const QString eski = this->Proje("eski.zpd", 10);
  const QString yeni = this->Proje("yeni.zpd", 40);
  ASSERT_TRUE(this->Ac(eski).empty());
  ASSERT_TRUE(this->Pencere->windowTitle().startsWith("eski.zpd - "));
  AcilisIlerlemesi::SetGecikme(0);
  BaslikKaydi kayit(this->Pencere.get());
  const std::vector<Gorunum> gorulen = this->Ac(yeni);
  ASSERT_FALSE(gorulen.empty());
  ASSERT_FALSE(kayit.Basliklar.empty());
  for (const QString& b : kayit.Basliklar)
  {
    EXPECT_FALSE(b.startsWith('*')) << b.toStdString();
  }
  EXPECT_TRUE(kayit.Basliklar.back().startsWith("yeni.zpd - ")) << kayit.Basliklar.back().toStdString();
  EXPECT_EQ(this->Pencere->windowTitle(), kayit.Basliklar.back());
}

// 6,000 tubes, much drawing work, opened before the delay has passed: the
// clock decides, not the file's size or work, so no dialog comes.
TEST_F(AcilisIlerlemesiTest, BeforeTheDelayNoDialogComesWhateverTheFileHolds)
{
  const QString yol = this->Proje("agir.zpd", 6000);
  EXPECT_TRUE(this->Ac(yol).empty());
  EXPECT_FALSE(DialogKaldi());
  EXPECT_TRUE(this->Pencere->windowTitle().startsWith("agir.zpd - "));
  EXPECT_EQ(gCepheler()->GetFacades().front()->GetElements().size(), 6000);
}

namespace
{
/// Notes and closes every message box while it lives: a stopped open
/// shows none.
class MesajSayaci
{
public:
  MesajSayaci()
  {
    QObject::connect(&this->Zamanlayici, &QTimer::timeout, [this]() {
      if (auto* m = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
      {
        ++this->Sayi;
        m->close();
      }
    });
    this->Zamanlayici.start(10);
  }
  int Sayi = 0;

private:
  QTimer Zamanlayici;
};

/// The project on show before an open that is to be stopped: its
/// document (the facades and elements, the same objects), file, title and
/// picture.
struct GosterilenProje
{
  explicit GosterilenProje(vkiMainWindow& w)
    : Cepheler(gCepheler()->GetFacades())
    , Elemanlar(Cepheler.front()->GetElements())
    , Dosya(w.GetProjectFile())
    , Baslik(w.windowTitle())
    , Resim(Oturmus(w.GetUi()->MainWindow))
  {
  }

  /// Whether the window shows it still, as it was; the pictures are kept
  /// in `klasor` when they differ.
  void Kaldi(vkiMainWindow& w, QTemporaryDir& klasor) const
  {
    EXPECT_FALSE(DialogKaldi());
    EXPECT_EQ(w.windowTitle(), this->Baslik);
    EXPECT_EQ(w.GetProjectFile(), this->Dosya);
    ASSERT_EQ(gCepheler()->GetFacades(), this->Cepheler);
    EXPECT_EQ(this->Cepheler.front()->GetElements(), this->Elemanlar);
    const QImage sonra = Oturmus(w.GetUi()->MainWindow);
    if (sonra != this->Resim)
    {
      this->Resim.save(klasor.filePath("once.png"));
      sonra.save(klasor.filePath("sonra.png"));
      klasor.setAutoRemove(false);
      ADD_FAILURE() << "the picture changed; both kept in " << klasor.path().toStdString();
    }
  }

  QVector<vkiZelvorCephe*> Cepheler;
  QVector<vkiElemanTaban*> Elemanlar;
  QString Dosya;
  QString Baslik;
  QImage Resim;
};
}

// "İptal" at the read, at the solids and inside the first picture: the open
// stops with no message, and the project opened before stays as it was:
// the same document (its facades and elements the same objects), its file,
// the title and the picture.
class AcilisIptali : public AcilisIlerlemesiTest, public ::testing::WithParamInterface<const char*>
{
};

TEST_P(AcilisIptali, StopsTheOpenAndKeepsTheOldProject)
{
  const QString eski = this->Proje("eski.zpd", 10);
  const QString yeni = this->Proje("yeni.zpd", 40);
  ASSERT_TRUE(this->Ac(eski).empty());
  const GosterilenProje once(*this->Pencere);
  MesajSayaci mesajlar;
  AcilisIlerlemesi::SetGecikme(0);
  BaslikKaydi kayit(this->Pencere.get());
  const std::vector<Gorunum> gorulen = this->Ac(yeni, QString(GetParam()));
  EXPECT_TRUE(kayit.Basliklar.empty()) << "the title never changed";
  ASSERT_FALSE(gorulen.empty());
  EXPECT_TRUE(gorulen.back().Metin.startsWith(GetParam())) << gorulen.back().Metin.toStdString();
  EXPECT_EQ(mesajlar.Sayi, 0);
  once.Kaldi(*this->Pencere, this->Klasor);
}

INSTANTIATE_TEST_SUITE_P(ProjeAc, AcilisIptali,
  ::testing::Values("Dosya okunuyor", "Elemanlar hazırlanıyor", "Proje çiziliyor"));

namespace
{
/// Presses "İptal" from within the first picture, at its first report of
/// progress at or past a share, and counts the reports of that picture
/// after the press, until its render ends (the old project's picture drawn
/// afterwards is another render).
struct CizimIcindeIptal
{
  double Oran;  // the share of the picture (sending is its first half)
  int Sonra = -1; // reports after the press; -1: never pressed
  bool Bitti = false; // the render pressed in has ended
};

void CizimBitti(vtkObject*, unsigned long, void* veri, void*)
{
  auto* c = static_cast<CizimIcindeIptal*>(veri);
  c->Bitti = c->Sonra >= 0;
}

void Basar(vtkObject*, unsigned long, void* veri, void* oran)
{
  auto* c = static_cast<CizimIcindeIptal*>(veri);
  if (c->Sonra >= 0)
  {
    c->Sonra += c->Bitti ? 0 : 1;
    return;
  }
  vkfProcessDialog* d = AcilisDialogu();
  QPushButton* iptal = d ? IptalDugmesi(d) : nullptr;
  if (*static_cast<double*>(oran) >= c->Oran && iptal && iptal->isEnabled())
  {
    QTest::mouseClick(iptal, Qt::LeftButton);
    c->Sonra = 0;
  }
}
}

class CizimDurdurma : public AcilisIlerlemesiTest, public ::testing::WithParamInterface<double>
{
};

// The first picture is sent chunk by chunk and drawn batch by batch, and
// "İptal" stops it where it is, counted by the reports that follow the
// press, not by the clock: pressed while the new solids are sent (the
// first half of the picture) or while they are drawn, the picture goes no
// further than the next report, the render draws nothing after it, and the project
// opened before stays as it was: document, file, title and picture.
TEST_P(CizimDurdurma, IptalInsideThePictureStopsItAtTheChunkItIsIn)
{
  const QString eski = this->Proje("eski.zpd", 10);
  const QString yeni = this->Proje("yeni.zpd", 200);
  ASSERT_TRUE(this->Ac(eski).empty());
  const GosterilenProje once(*this->Pencere);
  // A few tubes a chunk: the 200 take some seventy; each tube is drawn in
  // a batch of its own.
  vkfSpeedyPolyDataMapper* cizici = this->Pencere->GetElemanMapper();
  cizici->SetMaxChunkVertices(200);
  cizici->SetDrawReportInterval(0);
  CizimIcindeIptal c{ GetParam() };
  vtkNew<vtkCallbackCommand> gozcu;
  gozcu->SetCallback(&Basar);
  gozcu->SetClientData(&c);
  const unsigned long etiket = cizici->AddObserver(vkfSpeedyPolyDataMapper::DrawProgressEvent, gozcu);
  vtkNew<vtkCallbackCommand> son;
  son->SetCallback(&CizimBitti);
  son->SetClientData(&c);
  vtkRenderWindow* pencere = this->Pencere->GetUi()->MainWindow->renderWindow();
  const unsigned long sonEtiketi = pencere->AddObserver(vtkCommand::EndEvent, son);
  AcilisIlerlemesi::SetGecikme(0);
  {
    MesajSayaci mesajlar;
    this->Ac(yeni);
    EXPECT_EQ(mesajlar.Sayi, 0);
  }
  cizici->RemoveObserver(etiket);
  pencere->RemoveObserver(sonEtiketi);

  ASSERT_GE(c.Sonra, 0) << "pressed inside the picture";
  EXPECT_LE(c.Sonra, 1) << "no further than the next report";
  EXPECT_EQ(cizici->GetNumberOfInputs(), 10) << "the new solids gone, the old ones back";
  once.Kaldi(*this->Pencere, this->Klasor);
}

INSTANTIATE_TEST_SUITE_P(ProjeAc, CizimDurdurma, ::testing::Values(0.1, 0.75),
  [](const ::testing::TestParamInfo<double>& i) { return std::string(i.param < 0.5 ? "WhileSending" : "WhileDrawing"); });

namespace
{
/// The picture a render window drew last, as it reads it back, top row first.
QImage Cizilen(vtkRenderWindow* pencere)
{
  vtkNew<vtkWindowToImageFilter> okuyucu;
  okuyucu->SetInput(pencere);
  okuyucu->ReadFrontBufferOff();
  okuyucu->ShouldRerenderOff();
  okuyucu->SetInputBufferTypeToRGB();
  okuyucu->Update();
  vtkImageData* resim = okuyucu->GetOutput();
  const int* boyut = resim->GetDimensions();
  QImage sonuc(boyut[0], boyut[1], QImage::Format_RGB888);
  for (int y = 0; y < boyut[1]; ++y)
  {
    std::memcpy(sonuc.scanLine(boyut[1] - 1 - y), resim->GetScalarPointer(0, y, 0), 3 * boyut[0]);
  }
  return sonuc;
}

/// How many pixels of two pictures of one size differ.
int FarkliPikseller(const QImage& a, const QImage& b)
{
  int farkli = 0;
  for (int y = 0; y < a.height(); ++y)
  {
    for (int x = 0; x < a.width(); ++x)
    {
      farkli += a.pixel(x, y) != b.pixel(x, y) ? 1 : 0;
    }
  }
  return farkli;
}

// The first open of a fresh main window shows its view for the first time;
// the view is laid out at once, within the open, not by the events handled
// after it (a dialog's, or the window's after the open, whose picture was
// drawn after the title already named the file, outside the open). The
// view's paint after its layout rendered the whole scene by itself, and the
// open's own render drew it again. From the open's start until its picture
// is on the view, at the view's size, the render window renders once,
// before the title names the file: with the dialog foretold at the
// picture, with the dialog from the read, and with no dialog. The view
// shows that render's picture.
struct IlkAcilis
{
  const char* Ad;
  qint64 Gecikme; // ms
  bool Dialog;
};

void PrintTo(const IlkAcilis& c, std::ostream* os)
{
  *os << c.Ad;
}
}

class IlkAcilisCizimi : public AcilisIlerlemesiTest, public ::testing::WithParamInterface<IlkAcilis>
{
};

TEST_P(IlkAcilisCizimi, RendersTheNewSceneOnce)
{
  const IlkAcilis& c = GetParam();
  const QString yol = this->Proje("ilk.zpd", 6000);
  this->Pencere.reset();
  this->Pencere = std::make_unique<vkiMainWindow>();
  this->Pencere->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(this->Pencere.get()));
  auto* ekran = this->Pencere->GetUi()->MainWindow;
  ASSERT_FALSE(ekran->isVisible()) << "a fresh window shows its view only once a project is in it";
  AcilisIlerlemesi::SetGecikme(c.Gecikme);
  const CizimSayaci cizimler(ekran->renderWindow());
  // The renders, and the size of the last, when the title names the file.
  int baslikta = -1;
  QSize basliktakiBoyut;
  BaslikAninda baslik(this->Pencere.get(), [&]() {
    baslikta = cizimler.Sayi;
    basliktakiBoyut = cizimler.Boyut;
  });
  const std::vector<Gorunum> gorulen = this->Ac(yol);
  // Drawn within the open, at the view's size, before the title names the
  // file: not by the view's layout afterwards.
  EXPECT_EQ(baslikta, 1);
  EXPECT_EQ(basliktakiBoyut, ekran->size() * ekran->devicePixelRatioF());
  QTRY_VERIFY_WITH_TIMEOUT(cizimler.Sayi > 0 && cizimler.Boyut == ekran->size() * ekran->devicePixelRatioF(), 60000);
  // Whatever the open left to be handled, handled.
  QCoreApplication::sendPostedEvents();
  QCoreApplication::processEvents();
  EXPECT_EQ(cizimler.Sayi, 1) << "renders from the open's start until its picture is on the view";
  EXPECT_FALSE(DialogKaldi());
  if (c.Dialog)
  {
    ASSERT_FALSE(gorulen.empty());
    EXPECT_EQ(gorulen.back().Metin, QString("Proje çiziliyor..."));
    ASSERT_FALSE(this->Degerler.empty());
    EXPECT_EQ(this->Degerler.back(), 300) << "the bar followed the picture to its end";
  }
  else
  {
    EXPECT_TRUE(gorulen.empty());
  }
  EXPECT_EQ(gCepheler()->GetFacades().front()->GetElements().size(), 6000);
  // The view shows the picture its render window drew; only the
  // antialiased letters of the axes marker, whose partial alpha the copy to
  // the widget blends anew, differ (some hundreds of the 800,000 pixels).
  const QImage gorunen = ekran->grabFramebuffer().convertToFormat(QImage::Format_RGB888);
  const QImage cizilen = Cizilen(ekran->renderWindow());
  ASSERT_EQ(gorunen.size(), cizilen.size());
  EXPECT_LT(FarkliPikseller(gorunen, cizilen), gorunen.width() * gorunen.height() / 100);
}

// 6,000 tubes are 6,000 units of drawn work (one each), foretold at
// 6,000 x 0.075 ms = 450 ms: a delay of 450 ms is passed by the picture's end
// on any machine. A busier one may pass it earlier and bring the dialog at
// the read or the solids; either way it is up at the picture.
INSTANTIATE_TEST_SUITE_P(ProjeAc, IlkAcilisCizimi,
  ::testing::Values(IlkAcilis{ "DialogForetoldAtThePicture", 450, true },
    IlkAcilis{ "DialogFromTheRead", 0, true }, IlkAcilis{ "NoDialog", 3600 * 1000, false }),
  [](const ::testing::TestParamInfo<IlkAcilis>& i) { return std::string(i.param.Ad); });
