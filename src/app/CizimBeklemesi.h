/**
 * @class   CizimBeklemesi
 * @brief   Holds a window's repaints for the first moments of a job.
 *
 * A job behind the progress dialog starts from a click that changes the
 * window (a box ticked, a button pressed) and ends with a new picture. A
 * short job would otherwise put the window on the screen twice: once for
 * the click, inside the dialog's loop, and once more for its result. While
 * held, the window's update requests wait; Release (or the end of the
 * hold's time) asks for one update that paints everything they covered.
 * A longer job gets its repaints back after the time, so the window never
 * stays unpainted under a dialog the user moves.
 */
#ifndef CizimBeklemesi_h
#define CizimBeklemesi_h

#include <QObject>
#include <QPointer>
#include <QWidget>

class CizimBeklemesi : public QObject
{
public:
  /// Holds the repaints of the window that holds the widget (none for
  /// nullptr) for at most the given milliseconds.
  CizimBeklemesi(QWidget* widget, int milliseconds);
  ~CizimBeklemesi() override;

  /// Gives the window its repaints back; once is enough.
  void Release();
  /// True while the window's repaints are held.
  bool IsHolding() const { return !this->Window.isNull(); }

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  QPointer<QWidget> Window;
  bool Waiting = false;
};

#endif
