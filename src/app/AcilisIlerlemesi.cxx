#include "AcilisIlerlemesi.h"

#include "CizimBeklemesi.h"
#include "vkfProcessDialog.h"

#include "scaffold/Proje/vkiZelvorProjesi.h"

#include <QCoreApplication>
#include <QApplication>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QStringList>
#include <QWindow>

#include <vtkCallbackCommand.h>
#include <vtkNew.h>
#include <vtkObject.h>
#include <vtkRenderWindow.h>

#include <algorithm>
#include <functional>
#include <utility>

namespace
{
// How long a dialog just shown may take to come onto the screen, in ms.
constexpr qint64 EkranaGelis = 2000;
// Longer than any open: the window's repaints wait until the open ends.
constexpr int TumAcilis = 24 * 3600 * 1000;
// The bar's steps within a stage.
constexpr int AsamaAdimi = 100;
// How often the dialog's events go through within a stage, in ms: the bar
// moves smoothly and "İptal" answers at once, for a small share of the time.
constexpr qint64 Tazeleme = 40;
// How often the bar is painted inside the picture's render, in ms.
constexpr qint64 CubukAraligi = 100;

qint64 gGecikme = 1000;
// What a unit of drawn work (DrawnWork) takes to draw, in ms, on the
// slower machines the program runs on: the open benchmark's first pictures
// took 2.9 s for 100,000 plain members on 8 quiet cores, and machines two
// and a half times slower are in use. A picture foretold too long brings a
// dialog it did not need; one foretold too short freezes the window with
// no "İptal".
constexpr double CizimBirimi = 0.075;

// While the dialog is up, the user's input goes to it alone: the open holds
// the window it would change. Not a modal dialog, so that nothing waiting
// for the next modal window takes the dialog for it.
class YalnizDialog : public QObject
{
public:
  explicit YalnizDialog(QWidget* dialog)
    : Dialog(dialog)
  {
    qApp->installEventFilter(this);
  }
  ~YalnizDialog() override { qApp->removeEventFilter(this); }

protected:
  bool eventFilter(QObject* hedef, QEvent* olay) override
  {
    switch (olay->type())
    {
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease:
      case QEvent::MouseButtonDblClick:
      case QEvent::Wheel:
      case QEvent::KeyPress:
      case QEvent::KeyRelease:
      case QEvent::ShortcutOverride:
      case QEvent::Shortcut:
      case QEvent::ContextMenu:
      case QEvent::TouchBegin:
      case QEvent::TouchUpdate:
      case QEvent::TouchEnd:
      case QEvent::Close:
        return !this->Dialogun(hedef);
      default:
        return false;
    }
  }

private:
  bool Dialogun(QObject* hedef) const
  {
    if (auto* w = qobject_cast<QWidget*>(hedef))
    {
      return w->window() == this->Dialog;
    }
    auto* pencere = qobject_cast<QWindow*>(hedef);
    return pencere && pencere == this->Dialog->windowHandle();
  }

  QWidget* Dialog;
};

// The places of each kind of cut, named only when some were: "3 kertik, 12
// delik ve 250 yarık"; empty when none was.
QString Turler(const int yerler[vkfUncut::Kinds])
{
  const QString adlar[vkfUncut::Kinds] = { QCoreApplication::translate("AcilisIlerlemesi", "kertik"),
    QCoreApplication::translate("AcilisIlerlemesi", "delik"),
    QCoreApplication::translate("AcilisIlerlemesi", "yarık") };
  QStringList turler;
  for (int k = 0; k < vkfUncut::Kinds; ++k)
  {
    if (yerler[k] > 0)
    {
      turler << QString::number(yerler[k]) + ' ' + adlar[k];
    }
  }
  if (turler.size() < 2)
  {
    return turler.join(QString());
  }
  const QString son = turler.takeLast();
  return turler.join(QStringLiteral(", ")) + ' ' + QCoreApplication::translate("AcilisIlerlemesi", "ve") + ' ' + son;
}

// What an open let go of, freed by the event loop's next turn (a timer's:
// any loop, nested or not, lets it through), or with the application if
// that goes first.
class BirakilanBelgeler : public QObject
{
public:
  explicit BirakilanBelgeler(std::vector<std::unique_ptr<vkiZelvorProjesi>> belgeler)
    : QObject(qApp)
    , Belgeler(std::move(belgeler))
  {
    this->startTimer(0);
  }

protected:
  void timerEvent(QTimerEvent*) override { delete this; }

private:
  std::vector<std::unique_ptr<vkiZelvorProjesi>> Belgeler;
};

// The open's dialog goes only when the open has ended (Bitir): Escape and
// the window's close ask what "İptal" asks, and nothing more.
class AcilisDialogu : public vkfProcessDialog
{
public:
  AcilisDialogu(QWidget* pencere, std::function<void()> iptal)
    : vkfProcessDialog(pencere)
    , IptalIstegi(std::move(iptal))
  {
  }

  /// Escape, and the window's close (which then stays ignored: the dialog
  /// is still visible after it).
  void reject() override { this->IptalIstegi(); }

private:
  std::function<void()> IptalIstegi;
};
}

qint64 AcilisIlerlemesi::Gecikme()
{
  return gGecikme;
}

void AcilisIlerlemesi::SetGecikme(qint64 ms)
{
  gGecikme = ms;
}

QString AcilisIlerlemesi::BirakilanKesimMetni(const vkfUncut& yerler)
{
  // Each reason as it is, in vkfUncut::Why's order: only the open's time is
  // one a faster machine changes; the element's bound and a failed cut are
  // the same on every machine. Every reason begins with a letter that
  // capitalises alike in Turkish and in Qt's default (no "i").
  const char* const nedenler[vkfUncut::Whys] = {
    QT_TRANSLATE_NOOP("AcilisIlerlemesi", "açılışın süresi yetmediği için %1"),
    QT_TRANSLATE_NOOP("AcilisIlerlemesi", "bir elemanda çizilebilecek kesim sınırını aştığı için %1"),
    QT_TRANSLATE_NOOP("AcilisIlerlemesi", "kesilemediği için %1") };
  QStringList parcalar;
  for (int w = 0; w < vkfUncut::Whys; ++w)
  {
    const QString turler = Turler(yerler.Places[w]);
    if (!turler.isEmpty())
    {
      parcalar << QCoreApplication::translate("AcilisIlerlemesi", nedenler[w]).arg(turler);
    }
  }
  if (parcalar.isEmpty())
  {
    return QString();
  }
  QString neden = parcalar.join(QStringLiteral(", "));
  neden[0] = neden.at(0).toUpper();
  return neden + ' ' +
    QCoreApplication::translate("AcilisIlerlemesi",
      "çizilmedi; elemanlar bu kesimler olmadan gösteriliyor. Kesimler dosyada duruyor ve proje kaydedilince korunur.");
}

void AcilisIlerlemesi::BirakilanKesimleriSoyle(QWidget* pencere) const
{
  const QString metin = BirakilanKesimMetni(this->BirakilanKesimler);
  if (!metin.isEmpty())
  {
    QMessageBox::information(
      pencere, QCoreApplication::translate("AcilisIlerlemesi", "Bilgi"), metin, QMessageBox::Ok);
  }
}

AcilisIlerlemesi::AcilisIlerlemesi(QWidget* pencere)
  : Pencere(pencere)
{
  this->Sure.start();
}

AcilisIlerlemesi::~AcilisIlerlemesi()
{
  this->Bitir();
  if (!this->Birakilanlar.empty())
  {
    new BirakilanBelgeler(std::move(this->Birakilanlar));
  }
}

bool AcilisIlerlemesi::Cizdir(vkiZelvorProjesi& okunan, double cizimIsi, const std::function<void()>& izgara)
{
  return this->Cizici ? this->Cizici(okunan, cizimIsi, izgara) : AcilisIzleyicisi::Cizdir(okunan, cizimIsi, izgara);
}

void AcilisIlerlemesi::Birak(std::unique_ptr<vkiZelvorProjesi> belge)
{
  this->Birakilanlar.push_back(std::move(belge));
}

void AcilisIlerlemesi::Bitir()
{
  this->CizimiBirak();
  this->Girdi.reset();
  if (this->Dialog)
  {
    this->Dialog->hide();
    this->Dialog.reset();
  }
  this->Bekleme.reset(); // the window paints what it held
}

bool AcilisIlerlemesi::Ilerle(Asama asama, double oran, int elemanSayisi)
{
  const qint64 simdi = this->Sure.elapsed();
  const bool yeniAsama = asama != this->SonAsama;
  if (this->Iptal || (!this->Dialog && simdi < gGecikme) ||
    (!yeniAsama && simdi - this->SonGosterim < Tazeleme))
  {
    return !this->Iptal;
  }
  const bool yeni = !this->Gosterilen;
  if (!this->Dialog)
  {
    this->Kur();
  }
  this->SonAsama = asama;
  // Once pressed, "İptal" has been heard.
  this->IptalDugmesi->setEnabled(!this->Iptal);
  QString metin;
  switch (asama)
  {
    case Okuma:
      metin = QCoreApplication::translate("AcilisIlerlemesi", "Dosya okunuyor...");
      break;
    case Katilar:
      metin = QCoreApplication::translate("AcilisIlerlemesi", "Elemanlar hazırlanıyor: %1 eleman").arg(elemanSayisi);
      break;
    case Cizim:
      metin = QCoreApplication::translate("AcilisIlerlemesi", "Proje çiziliyor...");
      break;
  }
  this->Dialog->GetLabel()->setText(metin);
  const double pay = std::clamp(oran, 0.0, 1.0);
  this->Dialog->GetProgressBar()->setValue(static_cast<int>((asama - 1 + pay) * AsamaAdimi));
  if (yeni)
  {
    this->Goster();
  }
  // Drawn now: the open holds the thread until its next report. Of the
  // user's input only the dialog's own goes through. Laid out first: a
  // new text's layout would otherwise wait for an event loop, which the
  // one render of the first picture never lets run (the bar stayed at a
  // longer text's width for the whole render).
  this->Dialog->GetGroupBox()->layout()->activate();
  this->Dialog->repaint();
  QCoreApplication::processEvents();
  this->SonGosterim = this->Sure.elapsed();
  return !this->Iptal;
}

bool AcilisIlerlemesi::Ciziliyor(double cizilecek)
{
  if (!this->Dialog && this->Sure.elapsed() + cizilecek * CizimBirimi >= gGecikme)
  {
    // The clock would bring the dialog during the picture if it could:
    // made now, shown by the report below.
    this->Kur();
  }
  return this->Ilerle(Cizim, 0.0);
}

void AcilisIlerlemesi::CizimiIzle(vtkObject* cizici, unsigned long olay, vtkRenderWindow* pencere)
{
  this->CizimiBirak();
  vtkNew<vtkCallbackCommand> gozcu;
  gozcu->SetCallback(&AcilisIlerlemesi::CizimIlerledi);
  gozcu->SetClientData(this);
  this->Izlenen = cizici;
  this->CizimPenceresi = pencere;
  this->CizimGozcusu = cizici->AddObserver(olay, gozcu);
}

void AcilisIlerlemesi::CizimiBirak()
{
  if (this->Izlenen)
  {
    this->Izlenen->RemoveObserver(this->CizimGozcusu);
    this->Izlenen = nullptr;
  }
  this->CizimPenceresi = nullptr;
}

void AcilisIlerlemesi::CizimIlerledi(vtkObject*, unsigned long, void* bu, void* oran)
{
  static_cast<AcilisIlerlemesi*>(bu)->Cizdikce(*static_cast<double*>(oran));
}

void AcilisIlerlemesi::Cizdikce(double oran)
{
  if (!this->Gosterilen)
  {
    return;
  }
  const int deger = static_cast<int>((Cizim - 1 + std::clamp(oran, 0.0, 1.0)) * AsamaAdimi);
  QProgressBar* cubuk = this->Dialog->GetProgressBar();
  // Painted at once, as nothing else paints it inside the render (the bar
  // paints itself as its value changes what it shows), but not at every
  // step: a paint costs a few ms, a hundred of them a tenth of a plain
  // picture's time. The picture's end is always shown.
  const qint64 simdi = this->Sure.elapsed();
  const bool zamani = this->CubukBoyandi < 0 || simdi - this->CubukBoyandi >= CubukAraligi || oran >= 1.0;
  if (deger != cubuk->value() && zamani)
  {
    cubuk->setValue(deger);
    this->CubukBoyandi = simdi;
  }
  // Inside the render only the dialog's own input goes through (the
  // window's repaints wait, the rest of the input is held back); whatever
  // it ran may have made another context current.
  QCoreApplication::processEvents();
  if (this->CizimPenceresi)
  {
    this->CizimPenceresi->MakeCurrent();
    if (this->Iptal)
    {
      this->CizimPenceresi->SetAbortRender(1);
    }
  }
}

void AcilisIlerlemesi::Kur()
{
  // The window draws nothing of a project half taken in while the dialog's
  // events are handled.
  this->Bekleme = std::make_unique<CizimBeklemesi>(this->Pencere, TumAcilis);
  this->Dialog = std::make_unique<AcilisDialogu>(this->Pencere, [this]() { this->IptalEt(); });
  this->Dialog->setWindowTitle(QCoreApplication::translate("AcilisIlerlemesi", "Proje Açılıyor - Lütfen Bekleyiniz!"));
  this->Dialog->GetGroupBox()->setTitle(QCoreApplication::translate("AcilisIlerlemesi", "Proje Açma Süreci"));
  this->Dialog->GetProgressBar()->setRange(0, Cizim * AsamaAdimi);
  auto* dugmeler = new QDialogButtonBox(this->Dialog.get());
  this->IptalDugmesi = dugmeler->addButton(
    QCoreApplication::translate("AcilisIlerlemesi", "İptal"), QDialogButtonBox::RejectRole);
  this->Dialog->layout()->addWidget(dugmeler);
  // The button, Escape and the window's close all ask the open to stop;
  // the dialog stays until it has.
  QObject::connect(dugmeler, &QDialogButtonBox::rejected, [this]() { this->IptalEt(); });
}

void AcilisIlerlemesi::IptalEt()
{
  if (!this->IptalDugmesi->isEnabled())
  {
    return;
  }
  this->Iptal = true;
  this->IptalDugmesi->setEnabled(false);
}

void AcilisIlerlemesi::Goster()
{
  this->Dialog->show();
  this->Girdi = std::make_unique<YalnizDialog>(this->Dialog.get());
  this->Gosterilen = true;
  // Until the window system has put it on the screen, and no longer.
  QElapsedTimer gelis;
  gelis.start();
  while (gelis.elapsed() < EkranaGelis &&
    !(this->Dialog->windowHandle() && this->Dialog->windowHandle()->isExposed()))
  {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  }
}
