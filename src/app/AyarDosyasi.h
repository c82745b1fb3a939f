/**
 * @file    AyarDosyasi.h
 * @brief   The settings file: where it lies, and whether it may be read and
 *          written before the store is made on it.
 *
 * The store reads its whole file when it is made and writes it back through
 * a temporary file that replaces the link's target. A pipe in its place would
 * keep the start waiting for ever, a huge file would fill the memory, and a
 * link to a device would see the device replaced by a regular file (a root
 * user would lose the node). Such a file is set aside: the program starts
 * with a store of its own that holds the defaults for the session, and never
 * reads or writes the file. Nor does the store ever write a file beyond
 * the size: what would pass it stays in memory for the session, and the
 * file as it was.
 */
#ifndef AyarDosyasi_h
#define AyarDosyasi_h

#include <QString>
#include <QtGlobal>

class QSettings;

/// What the settings path holds.
enum class AyarDosyasiDurumu
{
  Uygun,      ///< a regular file within the size, or nothing yet
  DosyaDegil, ///< a folder, device, pipe, socket or a link to nothing
  CokBuyuk    ///< a regular file beyond MaxSettingsBytes
};

/// The largest settings file taken. The program writes two keys of a few
/// bytes each; 64 KiB leaves room for whatever a person adds by hand and is
/// still read at once.
constexpr qint64 MaxSettingsBytes = 64 * 1024;

/// The per-user settings file of the program: the configuration folder
/// (XDG_CONFIG_HOME, else ~/.config), "Brovik_Sofware/ZelvorKantra.conf",
/// where Qt's native store of that organisation and application lies.
QString SettingsFilePath();

/// What the path holds, links followed; a lock file (path + ".lock") that
/// is not a regular file counts for the path (the store waits on it when
/// it writes).
AyarDosyasiDurumu CheckSettingsFile(const QString& path, QString* which = nullptr);

/// A store on the settings file when CheckSettingsFile finds it usable (in
/// Qt's INI text, never written beyond MaxSettingsBytes), else a store of
/// its own in a temporary folder, empty, which nothing outside the session
/// sees; then warning gets the text that says so.
QSettings* MakeSettingsStore(QString& warning);

/// The text for a file set aside: the path and why, and that the program
/// starts with its defaults.
QString SettingsWarning(const QString& path, AyarDosyasiDurumu durum);

/// Writes out what the store holds (QSettings::sync); when the store could
/// not write it, the text that says so: the path, why (the file would pass
/// MaxSettingsBytes, with the size it would have, or the file could not be
/// written), and that the next start has the settings of before. Empty
/// when the store wrote all it holds; a file Qt's INI reader found fault
/// with (a format error) is no refused write. A store refused once stays so.
QString SettingsWriteWarning(QSettings& store);

#endif
