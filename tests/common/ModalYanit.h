// Answers the next modal window of a window test from a timer: a message
// box (its title and text are kept, a standard button is clicked) or any
// other modal dialog handed to a function. The timer retries until the
// modal window is up, for a bounded number of tries, and stops when its
// context object goes: tie it to an object that dies with what the answer
// writes into.
#ifndef ModalYanit_h
#define ModalYanit_h

#include <QAbstractButton>
#include <QApplication>
#include <QDeadlineTimer>
#include <QMessageBox>
#include <QTimer>
#include <QtTest/QTest>

#include <functional>
#include <memory>

struct GorulenMesaj
{
  bool Shown = false;
  QString Title;
  QString Text;
  QMessageBox::Icon Icon = QMessageBox::NoIcon;
  QMessageBox::StandardButtons Buttons;
};

/// After a click whose windows are answered from timers: waits until the
/// answer shows in `gorulen` (a message box seen, a dialog closed), at most
/// 30 s, as long as the answer looks for its window, rather than for a
/// fixed time that a slow machine outlasts.
inline bool YanitiBekle(const std::function<bool()>& gorulen)
{
  return QTest::qWaitFor(gorulen, 30000);
}

/// Runs answer with the next modal widget of the given type once it shows,
/// looked for every 10 ms for up to 30 s: a window that follows a job run
/// behind the progress dialog comes only when the job ends, which in a
/// sanitized build on a busy machine takes seconds.
template <class W>
void AnswerModal(QObject* context, std::function<void(W*)> answer, QDeadlineTimer bis = QDeadlineTimer(30000))
{
  QTimer::singleShot(10, context, [context, answer, bis]() {
    W* w = qobject_cast<W*>(QApplication::activeModalWidget());
    if (w)
    {
      answer(w);
    }
    else if (!bis.hasExpired())
    {
      AnswerModal<W>(context, answer, bis);
    }
  });
}

/// Records what the next message box showed into seen (which must outlive
/// the answer) and lets `act` answer it.
inline void AnswerMessageWith(
  QObject* context, GorulenMesaj* seen, std::function<void(QMessageBox*)> act)
{
  AnswerModal<QMessageBox>(context, [seen, act](QMessageBox* box) {
    seen->Shown = true;
    seen->Title = box->windowTitle();
    seen->Text = box->text();
    seen->Icon = box->icon();
    seen->Buttons = box->standardButtons();
    act(box);
  });
}

/// Presses the key where the keyboard is in the message box (its focus
/// button, else the box), as a user does who answers without reading.
inline void PressKeyInBox(QMessageBox* box, Qt::Key key)
{
  QTest::keyClick(box->focusWidget() ? box->focusWidget() : box, key);
}

/// Presses the key in the next message box (PressKeyInBox).
inline void AnswerMessageByKey(QObject* context, GorulenMesaj* seen, Qt::Key key)
{
  AnswerMessageWith(context, seen, [key](QMessageBox* box) { PressKeyInBox(box, key); });
}

/// Clicks the button of the given standard kind in the next message box and
/// records what it showed into seen (which must outlive the answer).
inline void AnswerMessage(
  QObject* context, GorulenMesaj* seen, QMessageBox::StandardButton button)
{
  AnswerMessageWith(context, seen, [button](QMessageBox* box) {
    QAbstractButton* b = box->button(button);
    if (b)
    {
      QTest::mouseClick(b, Qt::LeftButton);
    }
    else
    {
      box->reject();
    }
  });
}

#endif
