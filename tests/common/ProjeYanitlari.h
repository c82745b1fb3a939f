// Answers for the windows of the project commands in window tests: Qt's
// own file dialog, the project values, the facade layout and the section
// library, each typed into and accepted as a user does.
#ifndef ProjeYanitlari_h
#define ProjeYanitlari_h

#include "ArdisikYanitlar.h"
#include "GirdiYardimcisi.h"

#include "dialogs/KesitMalzemeGui.h"
#include "dialogs/vkiCephelerAyari.h"
#include "dialogs/vkiGlobalProjeDegerleri.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

/// What a file dialog showed.
struct DosyaPenceresi
{
  QString Baslik;
  QString Sonek;
  QStringList Suzgecler;
  QString Klasor;
  QFileDialog::AcceptMode Kip = QFileDialog::AcceptOpen;
};

/// File dialog: keeps what it showed, chooses the path and accepts.
inline Yanit Dosya(const QString& yol, DosyaPenceresi* g = nullptr)
{
  return [=](QWidget* w) {
    auto* d = qobject_cast<QFileDialog*>(w);
    ASSERT_NE(d, nullptr) << "a file dialog, not " << w->metaObject()->className();
    if (g)
    {
      *g = { d->windowTitle(), d->defaultSuffix(), d->nameFilters(), d->directory().absolutePath(), d->acceptMode() };
    }
    d->selectFile(yol);
    static_cast<QDialog*>(d)->accept(); // the file dialog's own checks run
  };
}

/// Project values dialog: types the project name, chooses the load class
/// (1 to 6; 0 leaves it) and presses OK.
inline Yanit Degerler(const QString& ad, int yukSinifi = 0)
{
  return [=](QWidget* w) {
    auto* d = qobject_cast<vkiGlobalProjeDegerleri*>(w);
    ASSERT_NE(d, nullptr) << "the project values, not " << w->metaObject()->className();
    Yaz(Bul<QLineEdit>(d, "IsinAdi"), ad);
    if (yukSinifi > 0)
    {
      auto* sinif = Bul<QComboBox>(d, "comboBox");
      const int i = sinif->findText(QString::number(yukSinifi));
      ASSERT_GE(i, 0) << "load class " << yukSinifi;
      sinif->setCurrentIndex(i);
    }
    Bul<QDialogButtonBox>(d, "buttonBox")->button(QDialogButtonBox::Ok)->click();
  };
}

/// Facade layout dialog: a single facade of the length and height, OK.
inline Yanit Yerlesim(const QString& uzunluk, const QString& yukseklik = "1000")
{
  return [=](QWidget* w) {
    auto* d = qobject_cast<vkiCephelerAyari*>(w);
    ASSERT_NE(d, nullptr) << "the facade layout, not " << w->metaObject()->className();
    Yaz(Bul<QLineEdit>(d, "CepheUzunlugu"), uzunluk);
    Yaz(Bul<QLineEdit>(d, "CepheYuksekligi"), yukseklik);
    Bul<QDialogButtonBox>(d, "buttonBox")->button(QDialogButtonBox::Ok)->click();
  };
}

/// Facade layout over facades that hold elements: as Yerlesim, and Yes to
/// its question whether they may go, asked inside the OK click in a loop of
/// its own (a watch that goes with the dialog).
inline Yanit SoruluYerlesim(const QString& uzunluk, const QString& yukseklik)
{
  const Yanit yerlesim = Yerlesim(uzunluk, yukseklik);
  return [=](QWidget* w) {
    auto* soruya = new QTimer(w);
    QObject::connect(soruya, &QTimer::timeout, [soruya]() {
      if (auto* soru = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
      {
        soruya->stop();
        soru->button(QMessageBox::Yes)->click();
      }
    });
    soruya->start(10);
    yerlesim(w);
  };
}

/// "Kesit Ayarları": adds a tube section of that name (radius 24 mm, wall
/// 3 mm), answers its notice and leaves.
inline Yanit KesitEkle(const QString& ad)
{
  return [=](QWidget* w) {
    auto* d = qobject_cast<KesitMalzemeGui*>(w);
    ASSERT_NE(d, nullptr) << "the section library, not " << w->metaObject()->className();
    Yaz(Bul<QLineEdit>(d, "KesitIsmi"), ad);
    Yaz(Bul<QLineEdit>(d, "YukseklikRText"), "24");
    Yaz(Bul<QLineEdit>(d, "ProfilKalinligiText"), "3");
    QPointer<QTimer> bilgi = PencereyiYanitla([](QWidget* k) {
      if (auto* kutu = qobject_cast<QMessageBox*>(k))
      {
        kutu->button(QMessageBox::Ok)->click();
      }
    });
    QTest::mouseClick(Bul<QPushButton>(d, "EkleDegistirButton"), Qt::LeftButton);
    delete bilgi.data();
    QTest::mouseClick(Bul<QPushButton>(d, "pushButton"), Qt::LeftButton);
  };
}

#endif
