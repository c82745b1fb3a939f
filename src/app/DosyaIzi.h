/**
 * @class   DosyaIzi
 * @brief   A file as this program last wrote or read it, to tell at a later
 *          step whether the file at that path is still that one, another
 *          program's, or gone.
 *
 * The trace is a SHA-256 digest of the file's bytes, not its times or size:
 * a synced folder or a copy hands a file another's times, some file systems
 * keep them to a second or two, and another program may write a file of the
 * same size within that time. The bytes are read again at each check, which
 * comes only before a save and at the steps that leave the project. An open
 * traces the very bytes it read as it reads them (Okunan), inside its own
 * progress and stop, and never a byte of a file it refuses by its size.
 */
#ifndef DosyaIzi_h
#define DosyaIzi_h

#include <QByteArray>
#include <QString>

class DosyaIzi
{
public:
  /// The trace of no file: none was there to write over or to lose.
  DosyaIzi() = default;
  /// The regular file at path as it is now, links followed; the trace of
  /// no file when none lies there or it cannot be read.
  static DosyaIzi Al(const QString& path);
  /// A file as an open read it: `ozet` is the digest of the bytes it read
  /// (ZelvorDosyaKabi::IzOzeti, vkiZelvorProjesi::OpenProject's trace).
  static DosyaIzi Okunan(const QByteArray& ozet);

  /// Whether a regular file lies at path whose bytes are not the traced
  /// ones: written since by another program, or put there when no file was
  /// traced. A file that cannot be read counts as changed. False when no
  /// regular file lies there.
  bool Degisti(const QString& path) const;
  /// Whether a file was traced and no regular file lies at path now: it was
  /// deleted or moved, its drive removed, or something else took its place.
  bool Gitti(const QString& path) const;

private:
  /// Empty for no file.
  QByteArray Ozet;
};

#endif
