/**
 * @class   ZelvorUygulamasi
 * @brief   The program's application and its last resort: an exception
 *          that reaches it has already unwound through Qt's frames, after
 *          which the program cannot go on safely; it keeps the user's work
 *          in a copy beside the project file and ends the program.
 *
 * Commands catch their own exceptions (views/KomutSiniri.h); what arrives
 * here escaped every command, so it is a fault of the program itself.
 */
#ifndef ZelvorUygulamasi_h
#define ZelvorUygulamasi_h

#include <QApplication>

#include <exception>

class ZelvorUygulamasi : public QApplication
{
public:
  /// The exit code of a program ended by the last resort.
  static constexpr int LastResortExitCode = 3;

  ZelvorUygulamasi(int& argc, char** argv);

  /// Delivers the event. An exception thrown while it is handled runs
  /// LastResort and ends the process at once with LastResortExitCode; so
  /// does one thrown while the last resort itself runs.
  bool notify(QObject* receiver, QEvent* event) override;

  /// All the last resort does before the process ends: the main window
  /// writes a recovery copy of the project beside its file (never over
  /// it), then a critical box "Hata!" gives the reason, the copy's path or
  /// why it could not be written, and that the program closes.
  static void LastResort(const std::exception_ptr& error);
};

#endif
