#include "AyarDosyasi.h"

#include <QCoreApplication>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <sys/stat.h>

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
  const QString path = SettingsFilePath();
  QString which;
  const AyarDosyasiDurumu durum = CheckSettingsFile(path, &which);
  if (durum == AyarDosyasiDurumu::Uygun)
  {
    // The file itself rather than the organisation's name: the store then
    // reads no other file (the organisation-wide and system-wide ones).
    return new QSettings(path, QSettings::IniFormat);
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
