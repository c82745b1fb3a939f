/**
 * @file    DosyaSecimi.h
 * @brief   The file dialog every command that writes or reads a file of
 *          its own uses: Qt's own dialog (not the platform's), opening in
 *          the home folder, with the command's caption and filter.
 *
 * A save's dialog carries the file's suffix: a file name that does not end
 * in it gets it, whatever the folders it lies in are called ("Blok A.1" is
 * written as "Blok A.1.zpd", which the open dialog's filter shows), before
 * the dialog checks whether the file exists, so an existing file is never
 * replaced without the dialog's question about the name written. That
 * rests on the inner widgets of Qt's dialog; the name chosen is checked
 * again after the dialog, whatever it was, and a suffixed name the dialog
 * did not ask about is asked about here.
 */
#ifndef DosyaSecimi_h
#define DosyaSecimi_h

#include <QString>

class QWidget;

/// The name a save writes: a file name (the last part of the path) loses
/// its trailing dots, which name no suffix ("a." gives "a.zpd", "a.zpd."
/// gives "a.zpd"), then gets "." + suffix unless it ends in it, in any case;
/// an empty name, or a folder, stays as it is. Its first character stays:
/// a name of dots alone is still one (RefusedSaveName says why it is not
/// written).
QString SuffixedSaveName(const QString& name, const QString& suffix);

/// Why a save does not take the file name (the last part of the path), else
/// empty: a name that starts with a dot ("...", ".zpd") would be a hidden
/// file, which the file dialogs do not list. A folder is none.
QString RefusedSaveName(const QString& name);

/// A file to write: a file name that does not end in `suffix` (given
/// without its dot) gets it (SuffixedSaveName). A name the save does not
/// take (RefusedSaveName) is said in a warning box with the caption and
/// the dialog stays, the name in it. An existing file is replaced only
/// after a question answered "Evet"; "Hayır" goes back to the dialog.
/// Empty when cancelled.
QString ChooseFileToSave(QWidget* parent, const QString& caption, const QString& filter, const QString& suffix);

/// An existing file to read. Empty when cancelled.
QString ChooseFileToOpen(QWidget* parent, const QString& caption, const QString& filter);

#endif
