#include "ZelvorKantra.h"

#include "AyarDosyasi.h"
#include "OpenGLKontrolu.h"
#include "ProgramBilgileri.h"
#include "ZelvorUygulamasi.h"
#include "vkiMainWindow.h"

#include "scaffold/Zelvor/Modul/VarsayilanKatalog.h"
#include "views/QtTurkcesi.h"

#include <QApplication>
#include <QDesktopWidget>
#include <QMessageBox>
#include <QSettings>
#include <QSurfaceFormat>
#include <QUrl>

#include <QVTKOpenGLNativeWidget.h>

QSettings* gSettings = nullptr;
QPalette gBeyazPalette;
QPalette gSiyahPalette;
QString gBeyazStyleSheet;
QString gSiyahStyleSheet;

namespace
{
// What CreateSettings found wrong with the settings file, until the start
// says it.
QString gAyarUyarisi;
// Whether the user was told that the store could not keep the settings.
bool gYazimUyarildi = false;
// Whether the user changed a setting since the store was made.
bool gAyarDegisti = false;
}

QSettings* CreateSettings()
{
  if (!gSettings)
  {
    gSettings = MakeSettingsStore(gAyarUyarisi);
    gYazimUyarildi = false;
    gAyarDegisti = false;
  }
  return gSettings;
}

void ChooseSetting(const QString& key, const QVariant& value)
{
  // The same value written again would have the store write its file anew,
  // which a file at its largest size may refuse for no change at all.
  if (gSettings && gSettings->value(key) != value)
  {
    gSettings->setValue(key, value);
    gAyarDegisti = true;
  }
}

QString TakeSettingsWriteWarning()
{
  if (!gSettings || gYazimUyarildi)
  {
    return QString();
  }
  const QString uyari = SettingsWriteWarning(*gSettings);
  if (!gAyarDegisti)
  {
    return QString();
  }
  gYazimUyarildi = !uyari.isEmpty();
  return uyari;
}

void TellSettingsNotKept(QWidget* parent)
{
  const QString uyari = TakeSettingsWriteWarning();
  if (!uyari.isEmpty())
  {
    QMessageBox::warning(parent, QApplication::tr("Uyarı!"), uyari, QMessageBox::Ok);
  }
}

QString TakeSettingsWarning()
{
  QString uyari;
  uyari.swap(gAyarUyarisi);
  return uyari;
}

bool AskWelcome(QSettings& settings)
{
  const QString anahtar = QStringLiteral("Installing/NewlyInstalled");
  if (settings.value(anahtar, 0).toInt() == 0)
  {
    return false;
  }
  const auto cevap = QMessageBox::question(nullptr, QApplication::tr("Hoş Geldiniz"),
    QApplication::tr("ZelvorKantra'i yüklediğiniz için teşekkür ederiz.\nEğitim ve kullanım videolarını izlemek "
                     "ister misiniz?"),
    QMessageBox::Yes | QMessageBox::No, QMessageBox::NoButton);
  if (cevap == QMessageBox::Yes)
  {
    ShowWebPage(nullptr, QUrl(GetHelpPageUrl(1)));
  }
  settings.setValue(anahtar, 0);
  return true;
}

void CenterOnDesktop(QWidget& window)
{
  const QRect masaustu = QApplication::desktop()->geometry();
  const QRect boyut = window.geometry();
  window.move((masaustu.width() - boyut.width()) / 2, (masaustu.height() - boyut.height()) / 2);
}

int RunZelvorKantra(QApplication& app)
{
  // Qt's own buttons and file dialogs speak Turkish like the rest; without
  // the translation installed they stay English.
  InstallQtTurkish(app);
  QApplication::setOrganizationName(QStringLiteral("Brovik Software"));
  QApplication::setOrganizationDomain(gCompanyDomain);
  QApplication::setApplicationName(QStringLiteral("ZelvorKantra"));
  QSettings* ayarlar = CreateSettings();

  QString neden;
  CheckOpenGL(neden);
  if (!neden.isEmpty())
  {
    QMessageBox::critical(nullptr, QApplication::tr("Güncel Olmayan Ekran Kartı!"),
      QString::fromUtf8(
        "Bilgisayarınız güncel bir ekran kartı veya sürücü içermiyor.\n\nEkran kartının sürüsünü güncelleyip "
        "veya daha güncel bir bilgisayarda tekrar deneyiniz.\nBu probleminizi çözecektir. Eğer hata devam ederse "
        "aşağıdaki hata kodu ile birlikte\n\n%1\n\n telefonundan bilgi alabilirsiniz\n\n%2")
        .arg(gSupportPhone, neden),
      QMessageBox::Ok);
    // A refusal is a failure of the start: the exit code says so.
    return 1;
  }
  const QString ayarUyarisi = TakeSettingsWarning();
  if (!ayarUyarisi.isEmpty())
  {
    QMessageBox::warning(nullptr, QApplication::tr("Uyarı!"), ayarUyarisi, QMessageBox::Ok);
  }
  AskWelcome(*ayarlar);

  int sonuc = 0;
  {
    vkiMainWindow pencere;
    CenterOnDesktop(pencere);
    pencere.show();
    sonuc = app.exec();
    // A change the store refused goes with the session: said before it goes.
    TellSettingsNotKept(nullptr);
    delete gSettings;
    gSettings = nullptr;
  }
  return sonuc;
}

int ZelvorKantraMain(int argc, char** argv)
{
  InitGlobalProjectDefaults();
  CreateSettings();
  QSurfaceFormat::setDefaultFormat(QVTKOpenGLNativeWidget::defaultFormat());
  int sonuc = 0;
  {
    ZelvorUygulamasi app(argc, argv);
    sonuc = RunZelvorKantra(app);
  }
  ReleaseGlobalProjectDefaults();
  return sonuc;
}
