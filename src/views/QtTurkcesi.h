/**
 * @file    QtTurkcesi.h
 * @brief   Qt's own Turkish texts for what Qt draws itself: the standard
 *          buttons of message boxes and button boxes ("Evet", "Hayır",
 *          "İptal" ...) and the file dialogs.
 */
#ifndef QtTurkcesi_h
#define QtTurkcesi_h

class QCoreApplication;

/// Loads Qt's Turkish translation of its base module from Qt's translations
/// folder (Debian's qttranslations5-l10n) into the application, which owns
/// it from then on. False, and Qt's English texts stay, when it is not
/// installed.
bool InstallQtTurkish(QCoreApplication& app);

#endif
