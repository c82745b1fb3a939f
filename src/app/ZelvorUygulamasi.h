/**
 * @class   ZelvorUygulamasi
 * @brief   The program's application: every event goes through it, and an
 *          exception that escapes a command on the GUI thread ends there,
 *          as a message, instead of ending the program.
 *
 * The boundary is the delivery of one event: the command that threw stops
 * where it threw, the user sees "Hata!" with what went wrong, and the event
 * loop goes on with the next event. What the command had changed before it
 * threw stays changed; commands that must leave the document whole build
 * their result before they put it in.
 */
#ifndef ZelvorUygulamasi_h
#define ZelvorUygulamasi_h

#include <QApplication>

#include <exception>

class ZelvorUygulamasi : public QApplication
{
public:
  ZelvorUygulamasi(int& argc, char** argv);

  /// Delivers the event; an exception thrown while it is handled is shown
  /// (ShowError) and the event counts as not handled.
  bool notify(QObject* receiver, QEvent* event) override;

  /// The message for an exception that ended a command: the first line as
  /// for a failed job, then the reason, then that the program goes on.
  static QString ErrorText(const std::exception_ptr& error);

private:
  /// A critical box "Hata!" over the window in front, which has the keys
  /// again after it; one at a time (an exception while one is up is not
  /// shown again).
  void ShowError(const std::exception_ptr& error);

  bool ShowingError = false;
};

#endif
