#include "AcilisIlerlemesi.h"

#include "CizimBeklemesi.h"
#include "vkfProcessDialog.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QWindow>

namespace
{
// How long a dialog just shown may take to come onto the screen, in ms.
constexpr qint64 EkranaGelis = 500;
// Longer than any open: the window's repaints wait until the open ends.
constexpr int TumAcilis = 24 * 3600 * 1000;
}

AcilisIlerlemesi::AcilisIlerlemesi(QWidget* pencere, qint64 dosyaBoyutu)
  : Pencere(pencere)
  , DosyaBoyutu(dosyaBoyutu)
{
  this->Sure.start();
}

AcilisIlerlemesi::~AcilisIlerlemesi()
{
  this->Bitir();
}

void AcilisIlerlemesi::Bitir()
{
  if (this->Dialog)
  {
    this->Dialog->hide();
    this->Dialog.reset();
  }
  this->Bekleme.reset(); // the window paints what it held
}

void AcilisIlerlemesi::Basla(Asama asama, double cizimIsi, int elemanSayisi)
{
  const bool uzun = this->DosyaBoyutu >= BuyukDosya || cizimIsi >= BuyukIs || this->Sure.elapsed() >= GecAsama;
  if (!this->Dialog && !uzun)
  {
    return;
  }
  const bool yeni = !this->Dialog;
  if (yeni)
  {
    this->Kur();
  }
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
  this->Dialog->GetProgressBar()->setValue(asama - 1); // the stages done
  if (yeni)
  {
    this->Goster();
  }
  // Drawn now: the stage that follows holds the thread.
  this->Dialog->repaint();
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void AcilisIlerlemesi::Kur()
{
  // The window draws nothing of a project half taken in while the dialog's
  // events are handled.
  this->Bekleme = std::make_unique<CizimBeklemesi>(this->Pencere, TumAcilis);
  this->Dialog = std::make_unique<vkfProcessDialog>(this->Pencere);
  this->Dialog->setWindowTitle(QCoreApplication::translate("AcilisIlerlemesi", "Proje Açılıyor - Lütfen Bekleyiniz!"));
  this->Dialog->GetGroupBox()->setTitle(QCoreApplication::translate("AcilisIlerlemesi", "Proje Açma Süreci"));
  this->Dialog->GetProgressBar()->setRange(0, Cizim);
}

void AcilisIlerlemesi::Goster()
{
  // Not modal: no user input is handled until the open ends (its events
  // wait), and nothing of the open waits for an answer from the dialog.
  this->Dialog->show();
  this->Gosterilen = true;
  // Until the window system has put it on the screen, and no longer.
  QElapsedTimer gelis;
  gelis.start();
  while (gelis.elapsed() < EkranaGelis &&
    !(this->Dialog->windowHandle() && this->Dialog->windowHandle()->isExposed()))
  {
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 10);
  }
}
