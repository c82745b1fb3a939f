/**
 * @file    KomutSiniri.h
 * @brief   Where a command the user started ends when it throws: it stops
 *          there, the user sees "Hata!" with the reason, and the program
 *          goes on with its next event.
 *
 * Qt gives no meaning to an exception that unwinds through a signal-slot
 * connection or a widget's event handler, and its widgets are built without
 * the cleanups such an unwinding would need. So every entry point of a
 * command catches here, inside the slot it reaches: the actions of menus,
 * tool bars and context menus (ConnectCommand), and the slots a form
 * connects by name, on_<object>_<signal> (RouteNamedSlots).
 *
 * A command that throws leaves the document as it was before it: it builds
 * its result first and puts it in last (a file is read into a document of
 * its own, a file is written whole or not at all, a facade's scaffold is
 * laid aside), or puts back what it did. One that cannot sets the unsaved
 * mark and says so (ThrowIncomplete). GUI thread only.
 */
#ifndef KomutSiniri_h
#define KomutSiniri_h

#include <QObject>
#include <QString>

#include <exception>
#include <utility>

/// What a command throws when it could not put back what it had done
/// before its failure, the failure nested in it (ThrowIncomplete): the
/// project may be incomplete.
class YarimKalanKomut : public std::exception
{
public:
  const char* what() const noexcept override { return "yarım kalan komut"; }
};

/// Inside a catch block of a command: marks the document changed (its
/// revision moves, so the unsaved mark shows whatever the command recorded
/// before it failed) and throws the exception being handled nested in a
/// YarimKalanKomut.
[[noreturn]] void ThrowIncomplete();

/// The reason line for an exception: "Bellek yetersiz." for an allocation
/// failure, what() of a standard exception, else "Bilinmeyen hata."; for a
/// YarimKalanKomut, that of the failure nested in it.
QString ErrorReason(const std::exception_ptr& error);

/// The message of "Hata!" for an exception that ended a command: the first
/// line as for a failed job, the reason, for a YarimKalanKomut that the
/// project may be incomplete, then that the program goes on.
QString CommandErrorText(const std::exception_ptr& error);

/// A critical box "Hata!" with CommandErrorText over the window in front,
/// which has the keys again after it. One at a time: an exception while one
/// is up is not shown again. Throws nothing.
void ShowCommandError(const std::exception_ptr& error) noexcept;

/// Runs the command; whatever it throws ends it there and is shown
/// (ShowCommandError). True when the command ran to its end.
template <class Komut>
bool RunCommand(Komut&& command) noexcept
{
  try
  {
    std::forward<Komut>(command)();
    return true;
  }
  catch (...)
  {
    ShowCommandError(std::current_exception());
  }
  return false;
}

/// Connects the sender's signal to the receiver's member function as a
/// command: the member runs inside RunCommand, with the signal's first
/// arguments as its own. The connection goes with either object.
template <class Sender, class Signal, class Receiver, class R, class... Args>
QMetaObject::Connection ConnectCommand(
  const Sender* sender, Signal signal, Receiver* receiver, R (Receiver::*command)(Args...))
{
  return QObject::connect(sender, signal, receiver,
    [receiver, command](Args... args) { RunCommand([&]() { (receiver->*command)(args...); }); });
}

/// After a form's setupUi: every slot of the window that the form
/// connected by name (on_<object>_<signal>) runs inside RunCommand from now
/// on, called by the same signal with the same arguments. Slots added to
/// the window later are not seen; call once, after setupUi.
void RouteNamedSlots(QObject* window);

#endif
