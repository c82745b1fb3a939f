/**
 * @class   vkfProcessDialog
 * @brief   The small modal dialog a long job runs behind: a label and a
 *          progress bar that the job's worker drives through queued calls
 *          ("setRange", "setValue", "setText"), and "reject" at its end.
 *
 * RunJob starts the job on a worker of Qt's global thread pool and shows
 * the dialog modally until the job has ended: neither Escape nor closing
 * the window ends the dialog while the job runs, so whoever reads the job's
 * results after RunJob reads them only once the worker has stopped writing.
 * The dialog closes when its job has ended, whichever comes first: the
 * worker's "reject" or the GUI thread's own look at the job's state, so a
 * queued call that comes late, or before the modal loop runs, cannot keep
 * it up. The window that was active before the dialog takes the keys again
 * after it. A job that throws ends as a failure with the exception's text.
 * The dialog has no close button. A dialog serves one job.
 */
#ifndef vkfProcessDialog_h
#define vkfProcessDialog_h

#include <QDialog>
#include <QString>

#include <functional>
#include <memory>

class QEventLoop;
class QGroupBox;
class QLabel;
class QProgressBar;

namespace Ui
{
class vkfProcessDialog;
}

class vkfProcessDialog : public QDialog
{
  Q_OBJECT

public:
  explicit vkfProcessDialog(QWidget* parent = nullptr);
  ~vkfProcessDialog() override;

  QGroupBox* GetGroupBox() const;
  QLabel* GetLabel() const;
  QProgressBar* GetProgressBar() const;

  /// Runs the job on a worker of the global thread pool and the dialog's
  /// modal loop on the calling (GUI) thread; returns when the job has
  /// ended and the dialog is closed, at most about 0.1 s after the job's
  /// end. The job reaches the dialog only through queued calls (the Post
  /// functions); "reject" is posted for it after it returns or throws.
  /// False when the job threw (its text in error) or when the dialog
  /// already ran a job.
  bool RunJob(std::function<void()> job, QString* error = nullptr);
  /// True from the start of RunJob until its job has ended.
  bool IsBusy() const { return this->Busy; }

  /// Queued calls from the worker, delivered on the GUI thread in order.
  void PostRange(int minimum, int maximum) const;
  void PostValue(int value) const;
  void PostText(const QString& text) const;

  /// A job's state, shared by the GUI thread and its worker (defined with
  /// the dialog's code).
  struct IsDurumu;

public slots:
  /// Ends the modal loop, unless a job is still running (Escape, the
  /// window's close and an early "reject" are then ignored).
  void reject() override;

private:
  /// Closes the dialog and ends its loop once the job's state says the job
  /// has ended; does nothing before.
  void CloseIfEnded();

  Ui::vkfProcessDialog* ui = nullptr;
  bool Busy = false;
  bool Used = false;
  std::shared_ptr<IsDurumu> Durum; // the running job's state
  QEventLoop* Dongu = nullptr;     // the modal loop while it runs
};

#endif
