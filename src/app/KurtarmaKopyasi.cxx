#include "KurtarmaKopyasi.h"

#include <QDir>
#include <QFileInfo>

QString RecoveryCopyPath(const QString& projectFile)
{
  if (projectFile.isEmpty())
  {
    return QString();
  }
  // Every name ends in ".kurtarma.zpd" or ".kurtarma-<n>.zpd" after the
  // project's name without its last suffix, so none is the project file.
  const QFileInfo proje(projectFile);
  const QString kok = proje.dir().filePath(proje.completeBaseName() + QStringLiteral(".kurtarma"));
  for (int n = 1; n <= 999; ++n)
  {
    const QString yol = n == 1 ? kok + QStringLiteral(".zpd") : QStringLiteral("%1-%2.zpd").arg(kok).arg(n);
    if (!QFileInfo::exists(yol))
    {
      return yol;
    }
  }
  return QString();
}
