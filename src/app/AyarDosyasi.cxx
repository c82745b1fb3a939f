#include "AyarDosyasi.h"

#include <QCoreApplication>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QVariant>

#include <sys/stat.h>

#include <atomic>
#include <memory>

namespace
{
AyarDosyasiDurumu Durum(const QString& path, bool lockFile)
{
  const QByteArray yol = QFile::encodeName(path);
  struct stat st
  {
  };
  if (::lstat(yol.constData(), &st) != 0)
  {
    return AyarDosyasiDurumu::Uygun; // nothing there: the store makes it
  }
  // Links are followed: what counts is what a read or a write reaches. A
  // link to nothing would have its target made wherever it points.
  if (::stat(yol.constData(), &st) != 0 || !S_ISREG(st.st_mode))
  {
    return AyarDosyasiDurumu::DosyaDegil;
  }
  return !lockFile && st.st_size > MaxSettingsBytes ? AyarDosyasiDurumu::CokBuyuk : AyarDosyasiDurumu::Uygun;
}

// The store's format is Qt's own INI text, read and written by Qt's INI
// store on a file of a folder of its own (a new path each time: Qt keeps
// what it read of a path for a while). Written through here, the text is
// measured before it reaches the settings file.
const QString AraDosya = QStringLiteral("ara.conf");

bool IniOku(QIODevice& aygit, QSettings::SettingsMap& harita)
{
  QTemporaryDir klasor;
  QFile ara(klasor.filePath(AraDosya));
  if (!klasor.isValid() || !ara.open(QIODevice::WriteOnly) || ara.write(aygit.readAll()) < 0)
  {
    return false;
  }
  ara.close();
  const QSettings ini(ara.fileName(), QSettings::IniFormat);
  for (const QString& anahtar : ini.allKeys())
  {
    harita.insert(anahtar, ini.value(anahtar));
  }
  return ini.status() == QSettings::NoError;
}

// Whether a text was not written, and the size of the last one refused for
// its size (0 when none was). Kept here, not read from the store's status:
// QSettings keeps its first error, which may be a read's.
std::atomic<bool> YazilmadiMi{ false };
std::atomic<qint64> ReddedilenBoyut{ 0 };

// A text beyond MaxSettingsBytes is not written: the next start would set
// the file aside, with every setting in it. The store then keeps the
// session's settings in memory and the file stays as it was.
bool IniMetniYaz(QIODevice& aygit, const QSettings::SettingsMap& harita)
{
  if (harita.isEmpty())
  {
    return true; // an empty file: Qt's INI store writes no file for no keys
  }
  QTemporaryDir klasor;
  if (!klasor.isValid())
  {
    return false;
  }
  {
    QSettings ini(klasor.filePath(AraDosya), QSettings::IniFormat);
    for (auto it = harita.cbegin(); it != harita.cend(); ++it)
    {
      ini.setValue(it.key(), it.value());
    }
    ini.sync();
    if (ini.status() != QSettings::NoError)
    {
      return false;
    }
  }
  QFile ara(klasor.filePath(AraDosya));
  if (!ara.open(QIODevice::ReadOnly))
  {
    return false;
  }
  if (ara.size() > MaxSettingsBytes)
  {
    ReddedilenBoyut = ara.size();
    return false;
  }
  const QByteArray metin = ara.readAll();
  return aygit.write(metin) == metin.size();
}

bool IniYaz(QIODevice& aygit, const QSettings::SettingsMap& harita)
{
  const bool yazildi = IniMetniYaz(aygit, harita);
  YazilmadiMi = YazilmadiMi || !yazildi;
  return yazildi;
}

QSettings::Format SinirliIni()
{
  static const QSettings::Format bicim = QSettings::registerFormat(QStringLiteral("conf"), IniOku, IniYaz);
  return bicim;
}
}

QString SettingsFilePath()
{
  return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
    QStringLiteral("/Brovik_Sofware/ZelvorKantra.conf");
}

AyarDosyasiDurumu CheckSettingsFile(const QString& path, QString* which)
{
  for (const QString& yol : { path, path + QStringLiteral(".lock") })
  {
    const AyarDosyasiDurumu durum = Durum(yol, yol != path);
    if (durum != AyarDosyasiDurumu::Uygun)
    {
      if (which)
      {
        *which = yol;
      }
      return durum;
    }
  }
  return AyarDosyasiDurumu::Uygun;
}

QSettings* MakeSettingsStore(QString& warning)
{
  warning.clear();
  YazilmadiMi = false;
  ReddedilenBoyut = 0;
  const QString path = SettingsFilePath();
  QString which;
  const AyarDosyasiDurumu durum = CheckSettingsFile(path, &which);
  if (durum == AyarDosyasiDurumu::Uygun)
  {
    // The file itself rather than the organisation's name: the store then
    // reads no other file (the organisation-wide and system-wide ones).
    return new QSettings(path, SinirliIni());
  }
  warning = SettingsWarning(which, durum);
  // Lives as long as the process; the store is deleted before it.
  static std::unique_ptr<QTemporaryDir> kenar;
  if (!kenar)
  {
    kenar = std::make_unique<QTemporaryDir>();
  }
  // A new name each time: Qt keeps what it read of a file for a while.
  static int sayi = 0;
  return new QSettings(
    kenar->filePath(QStringLiteral("ZelvorKantra-%1.conf").arg(++sayi)), QSettings::IniFormat);
}

QString SettingsWarning(const QString& path, AyarDosyasiDurumu durum)
{
  const QString neden = durum == AyarDosyasiDurumu::CokBuyuk
    ? QCoreApplication::translate("AyarDosyasi", "Dosya %1 bayttan büyük; program bu kadar büyük bir ayar dosyası yazmaz.")
        .arg(MaxSettingsBytes)
    : QCoreApplication::translate("AyarDosyasi",
        "Bu yol düz bir dosya değil (klasör, aygıt, boru, soket ya da boşa gösteren bir bağlantı).");
  return QCoreApplication::translate("AyarDosyasi",
    "Ayar dosyası kullanılamıyor:\n%1\n\n%2\n\nProgram varsayılan ayarlarla açıldı; bu oturumdaki ayarlar o dosyaya "
    "yazılmayacak.")
    .arg(path, neden);
}

QString SettingsWriteWarning(QSettings& store)
{
  store.sync();
  // Not written by us, or not put in place by Qt.
  if (!YazilmadiMi && store.status() != QSettings::AccessError)
  {
    return QString();
  }
  const qint64 boyut = ReddedilenBoyut;
  const QString neden = boyut > 0
    ? QCoreApplication::translate("AyarDosyasi",
        "Ayarlarla birlikte dosya %1 bayt olurdu; program %2 bayttan büyük bir ayar dosyası yazmaz.")
        .arg(boyut)
        .arg(MaxSettingsBytes)
    : QCoreApplication::translate("AyarDosyasi", "Dosyaya yazılamadı.");
  return QCoreApplication::translate("AyarDosyasi",
    "Ayarlar kaydedilemedi:\n%1\n\n%2\n\nBu oturumda seçilen ayarlar (tema) program kapanınca kaybolacak; "
    "program bir dahaki açılışta eski ayarlarla açılır.")
    .arg(store.fileName(), neden);
}
