#include "KurtarmaKopyasi.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

QString RecoveryCopyPath(const QString& projectFile, const QString& folder)
{
  if (projectFile.isEmpty())
  {
    return QString();
  }
  // Every name ends in ".kurtarma.zpd" or ".kurtarma-<n>.zpd" after the
  // project's name without its last suffix, so none is the project file.
  const QFileInfo proje(projectFile);
  const QDir klasor(folder.isEmpty() ? proje.absolutePath() : folder);
  const QString kok = klasor.filePath(proje.completeBaseName() + QStringLiteral(".kurtarma"));
  for (int n = 1; n <= 999; ++n)
  {
    const QString yol = n == 1 ? kok + QStringLiteral(".zpd") : QStringLiteral("%1-%2.zpd").arg(kok).arg(n);
    const QFileInfo ad(yol);
    if (!ad.exists() && !ad.isSymLink())
    {
      return yol;
    }
  }
  return QString();
}

QStringList RecoveryCopyFolders(const QString& projectFile)
{
  const QString veri = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
  QStringList klasorler{ QFileInfo(projectFile).absolutePath() };
  if (!veri.isEmpty() && QDir().mkpath(veri))
  {
    klasorler << veri;
  }
  return klasorler;
}
