/**
 * @file    ZelvorKantra.h
 * @brief   The program's start and end: the settings store, the themes'
 *          palettes and style sheets, the welcome question, and the entry
 *          function that plain main calls.
 */
#ifndef ZelvorKantra_h
#define ZelvorKantra_h

#include <QPalette>
#include <QString>

class QApplication;
class QSettings;
class QVariant;
class QWidget;

/// The settings store, made by the entry function before the application
/// (organisation "Brovik_Sofware", application "ZelvorKantra").
extern QSettings* gSettings;
extern QPalette gBeyazPalette;
extern QPalette gSiyahPalette;
extern QString gBeyazStyleSheet;
extern QString gSiyahStyleSheet;

/// Makes gSettings when it does not exist yet, on the settings file, or on
/// a store of the session's own when that file is set aside
/// (MakeSettingsStore).
QSettings* CreateSettings();
/// Once: the text that says the settings file was set aside, else empty.
QString TakeSettingsWarning();
/// A setting the user chose, into gSettings: written only when it differs
/// from what the store holds, and then counted as a change of the session.
void ChooseSetting(const QString& key, const QVariant& value);
/// Writes gSettings out; when a setting was changed since the store was
/// made (ChooseSetting) and the store could not keep what it holds
/// (SettingsWriteWarning), the text that says so, the first time only;
/// else empty. What the start writes itself (the welcome question's
/// answer) is no change of the user's to lose.
QString TakeSettingsWriteWarning();
/// Shows TakeSettingsWriteWarning in a warning box "Uyarı!" when it has a
/// text: once a session, when a theme is chosen or at the end.
void TellSettingsNotKept(QWidget* parent);

/// On the first start after installation ("Installing/NewlyInstalled" not
/// 0) asks whether to open the tutorial pages, opens page 1 on Yes (and
/// says so when no browser could be opened, ShowWebPage), and writes 0
/// whatever the answer, so that it is asked once. The flag comes only from
/// a settings file the installer wrote, so this write makes no file; a
/// start that finds no flag writes nothing. Returns whether the question
/// was asked.
bool AskWelcome(QSettings& settings);

/// Moves a window to the middle of the whole virtual desktop (its size
/// without the frame, halves cut toward zero).
void CenterOnDesktop(QWidget& window);

/// Everything after the application exists: Qt's Turkish texts
/// (InstallQtTurkish), the graphics check (1, and no window, when it
/// refuses), the warning when the settings file was set aside, the welcome
/// question, the main window (in the theme the store holds, the light one
/// when it holds none, which is not written) centred on the desktop, the
/// event loop. Returns the exit code; at the end says when the settings
/// could not be kept (TellSettingsNotKept) and deletes gSettings.
int RunZelvorKantra(QApplication& app);
/// The program: the defaults guard, the settings store, the surface format
/// and the application (ZelvorUygulamasi, whose last resort keeps a copy of
/// the project when an exception escaped every command), then
/// RunZelvorKantra.
int ZelvorKantraMain(int argc, char** argv);

#endif
