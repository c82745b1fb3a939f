/*
 * Checks whether the machine offers OpenGL 3.1 or later and returns the message to show when it
 * does not, or an empty string when it does.
 */
#include "OpenGLKontrolu.h"

#include <QCoreApplication>
#include <QGLFormat>

namespace
{
struct SurumBayragi
{
  int Bayrak;
  const char* Metin;
};
const SurumBayragi SurumBayraklari[] = { { 0x1, "1.1" }, { 0x2, "1.2" }, { 0x4, "1.3" }, { 0x8, "1.4" },
  { 0x10, "1.5" }, { 0x20, "2.0" }, { 0x40, "2.1" }, { 0x1000, "3.0" }, { 0x2000, "3.1" }, { 0x4000, "3.2" },
  { 0x8000, "3.3" }, { 0x10000, "4.0" }, { 0x20000, "4.1" }, { 0x40000, "4.2" }, { 0x80000, "4.3" } };
// The flags of every desktop version from 1.1 to 4.3 together.
constexpr int TumSurumler = 0xFF07F;
constexpr int OpenGL31 = 0x2000;

QString Tr(const char* metin)
{
  return QCoreApplication::translate("main", metin);
}
}

QString OpenGLReason(bool hasOpenGL, int flags)
{
  if (!hasOpenGL)
  {
    return Tr("Ekran kartınız OpenGL desteklemiyor.");
  }
  QString surum;
  for (const SurumBayragi& s : SurumBayraklari)
  {
    // Only flags equal to exactly one entry name a version.
    if (flags == s.Bayrak)
    {
      surum = QString::fromLatin1(s.Metin);
    }
  }
  // Every flag from 3.1 on is at least 0x2000, so a smaller value holds none of them; for example,
  // 0x40 alone (2.1) gets the message with "2.1".
  if (flags < OpenGL31)
  {
    return Tr("Ekran kartınız OpenGL 3.1 destelemiyor\nMevcut sürüm :%1")
      .arg(surum.isEmpty() ? QString::number(TumSurumler) : surum);
  }
  return QString();
}

void CheckOpenGL(QString& reason)
{
  reason.clear();
  const bool var = QGLFormat::hasOpenGL();
  // Version flags are queried only when OpenGL exists; otherwise 0 is passed.
  reason = OpenGLReason(var, var ? static_cast<int>(QGLFormat::openGLVersionFlags()) : 0);
}
