#include "DosyaIzi.h"

#include "scaffold/Zelvor/Dosya/ZelvorDosyaKabi.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>

namespace
{
/// The digest of the regular file at path; empty when none lies there or
/// it could not be read whole.
QByteArray IcerikOzeti(const QString& path)
{
  QFile dosya(path);
  QCryptographicHash ozet(ZelvorDosyaKabi::IzOzeti);
  if (!QFileInfo(path).isFile() || !dosya.open(QIODevice::ReadOnly) || !ozet.addData(&dosya))
  {
    return QByteArray();
  }
  return ozet.result();
}
}

DosyaIzi DosyaIzi::Al(const QString& path)
{
  DosyaIzi iz;
  iz.Ozet = IcerikOzeti(path);
  return iz;
}

DosyaIzi DosyaIzi::Okunan(const QByteArray& ozet)
{
  DosyaIzi iz;
  iz.Ozet = ozet;
  return iz;
}

bool DosyaIzi::Degisti(const QString& path) const
{
  if (!QFileInfo(path).isFile())
  {
    return false;
  }
  const QByteArray simdi = IcerikOzeti(path);
  return simdi.isEmpty() || simdi != this->Ozet;
}

bool DosyaIzi::Gitti(const QString& path) const
{
  return !this->Ozet.isEmpty() && !QFileInfo(path).isFile();
}
