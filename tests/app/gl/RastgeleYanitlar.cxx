#include "RastgeleYanitlar.h"

#include "app/vkfProcessDialog.h"

#include "GirdiYardimcisi.h"

#include "dialogs/vkiCephelerAyari.h"
#include "dialogs/vkiGlobalProjeDegerleri.h"
#include "views/vkiCepheDialogGui.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <algorithm>

// A facade 700 long with returns of 210 (three tenths): every facade of the
// layout holds a bay of the 200 x 200 module, the long ones three; two
// storeys.
const char* const RastgeleYanitlar::Uzunluk = "700";
const char* const RastgeleYanitlar::Yukseklik = "400";

RastgeleYanitlar::RastgeleYanitlar(QList<int> tuslar, QString dosya, QStringList* gorulen, Yanit ozel)
  : Tuslar(std::move(tuslar))
  , Dosya(std::move(dosya))
  , Gorulen(gorulen)
  , Ozel(std::move(ozel))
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
  if (!yanitlandi)
  {
    this->Yanitlanan << w;
    this->Son = w;
    this->Suresi.start();
    this->Yanitla(w);
    return;
  }
  if (w != this->Son)
  {
    // Up again after the windows it opened: its answer goes on.
    this->Son = w;
    this->Suresi.start();
    return;
  }
  // The queued answer did not close it (a refused input): it gets no second
  // answer, and after a while it is closed as Escape would.
  if (this->Suresi.isValid() && this->Suresi.elapsed() > 30000)
  {
    this->Suresi.invalidate();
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
  if (this->Ozel && this->Ozel(w))
  {
    *this->Gorulen << not_;
    return;
  }
  if (auto* kutu = qobject_cast<QMessageBox*>(w))
  {
    QAbstractButton* b = nullptr;
    for (int t : this->Tuslar)
    {
      b = b ? b : kutu->button(static_cast<QMessageBox::StandardButton>(t));
    }
    b = b ? b : kutu->buttons().value(0);
    not_ += QStringLiteral(" \"%1\" %2").arg(kutu->text().section('\n', 0, 0).left(40), b ? b->text() : QString());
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
    // Then the scaffold 30 cm off the wall, so that its anchors have a length.
    QLineEdit* uzaklik = Bul<QLineEdit>(d, "CepheyeUzaklik");
    QMetaObject::invokeMethod(
      uzaklik, [uzaklik]() { Yaz(uzaklik, QStringLiteral("30")); }, Qt::QueuedConnection);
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
