#include "vkfProcessDialog.h"

#include "ui_vkfProcessDialog.h"

#include "CizimBeklemesi.h"
#include "views/KomutSiniri.h"
#include "views/PencereEtkinligi.h"

#include <QEventLoop>
#include <QPointer>
#include <QTimer>
#include <QtConcurrent/QtConcurrent>

#include <condition_variable>
#include <initializer_list>
#include <deque>
#include <exception>
#include <mutex>

// What the GUI thread and the worker share for one job, under its lock.
struct vkfProcessDialog::IsDurumu
{
  std::mutex Kilit;
  std::condition_variable BittiSinyali;
  std::function<void()> Is;
  vkfProcessDialog* Dialog = nullptr;
  bool Bitti = false;
  bool Hatali = false;
  QString Hata;

  bool IsBitti()
  {
    const std::lock_guard<std::mutex> kilit(this->Kilit);
    return this->Bitti;
  }
  void Bekle()
  {
    std::unique_lock<std::mutex> kilit(this->Kilit);
    this->BittiSinyali.wait(kilit, [this]() { return this->Bitti; });
  }
};

namespace
{
// How long the owner's window waits with its repaints while a job runs, in
// milliseconds.
constexpr int KisaIsSuresi = 100;
// How often the GUI thread looks at the job's state itself, in
// milliseconds: the dialog closes by then even when the worker's "reject"
// comes late.
constexpr int DenetimAraligi = 100;

// Jobs handed to the pool wait here for a worker. The queue's lock is the
// hand-over the thread sanitizer sees; the pool's own locks it does not.
// Each task takes one job, whichever it is: every job queued has its task.
std::mutex gKuyrukKilidi;
std::deque<std::shared_ptr<vkfProcessDialog::IsDurumu>> gKuyruk;

// The worker's side: runs one queued job, then marks its end and posts
// "reject" under the job's lock, so the GUI thread that sees the end knows
// the worker is done with the dialog.
void SiradakiIsiCalistir()
{
  using IsDurumu = vkfProcessDialog::IsDurumu;
  std::shared_ptr<IsDurumu> durum;
  {
    const std::lock_guard<std::mutex> kilit(gKuyrukKilidi);
    durum = std::move(gKuyruk.front());
    gKuyruk.pop_front();
  }
  // The job itself is the GUI thread's until the queue hands it over and
  // again once its end is marked: it is destroyed there, as it was made.
  bool hatali = false;
  QString hata;
  try
  {
    durum->Is();
  }
  catch (const std::exception& e)
  {
    hatali = true;
    hata = QString::fromLocal8Bit(e.what());
  }
  catch (...)
  {
    hatali = true;
  }
  {
    const std::lock_guard<std::mutex> kilit(durum->Kilit);
    durum->Bitti = true;
    durum->Hatali = hatali;
    durum->Hata = hata;
    QMetaObject::invokeMethod(durum->Dialog, "reject", Qt::QueuedConnection);
  }
  durum->BittiSinyali.notify_all();
}
}

vkfProcessDialog::vkfProcessDialog(QWidget* parent)
  : QDialog(parent)
  , ui(new Ui::vkfProcessDialog)
{
  this->ui->setupUi(this);
  this->setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
    Qt::WindowMaximizeButtonHint | Qt::CustomizeWindowHint);
}

vkfProcessDialog::~vkfProcessDialog()
{
  delete this->ui;
}

QGroupBox* vkfProcessDialog::GetGroupBox() const
{
  return this->ui->groupBox;
}

QLabel* vkfProcessDialog::GetLabel() const
{
  return this->ui->label;
}

QProgressBar* vkfProcessDialog::GetProgressBar() const
{
  return this->ui->progressBar;
}

void vkfProcessDialog::PostRange(int minimum, int maximum) const
{
  QMetaObject::invokeMethod(this->ui->progressBar, "setRange", Qt::QueuedConnection, Q_ARG(int, minimum),
    Q_ARG(int, maximum));
}

void vkfProcessDialog::PostValue(int value) const
{
  QMetaObject::invokeMethod(this->ui->progressBar, "setValue", Qt::QueuedConnection, Q_ARG(int, value));
}

void vkfProcessDialog::PostText(const QString& text) const
{
  QMetaObject::invokeMethod(this->ui->label, "setText", Qt::QueuedConnection, Q_ARG(QString, text));
}

void vkfProcessDialog::reject()
{
  if (this->Busy)
  {
    this->CloseIfEnded();
    return;
  }
  QDialog::reject();
}

void vkfProcessDialog::CloseIfEnded()
{
  // Only the running loop is ended here; RunJob hides the dialog once show()
  // has returned. A hide from inside show() (a handler there that processes
  // events) would leave Qt counting the dialog hidden while the X server
  // still maps it, and the loop started next would wait for nothing.
  if (this->Dongu && this->Durum->IsBitti())
  {
    this->Dongu->quit();
  }
}

bool vkfProcessDialog::RunJob(std::function<void()> job, QString* error)
{
  if (this->Used)
  {
    return false;
  }
  this->Used = true;
  this->Busy = true;
  this->Durum = std::make_shared<IsDurumu>();
  this->Durum->Is = std::move(job);
  this->Durum->Dialog = this;
  {
    const std::lock_guard<std::mutex> kilit(gKuyrukKilidi);
    gKuyruk.push_back(this->Durum);
  }
  QtConcurrent::run(SiradakiIsiCalistir);

  // The window that had the keys gets them back after the dialog.
  QPointer<QWidget> sahibi = WindowInFront();
  if (!sahibi && this->parentWidget())
  {
    sahibi = this->parentWidget()->window();
  }
  {
    // A job shorter than a person notices paints the owner's window once,
    // with its result (the owner's repaints come back when RunJob returns).
    CizimBeklemesi bekleme(this->parentWidget(), KisaIsSuresi);
    // The modal loop ends on the job's state, not on one queued call: the
    // worker's "reject" ends it at once, the GUI thread's own look within
    // the interval; for a job that ended before the loop (even while the
    // dialog was being shown) the loop makes one pass.
    QTimer denetim;
    ConnectCommand(&denetim, &QTimer::timeout, this, &vkfProcessDialog::CloseIfEnded);
    denetim.start(DenetimAraligi);
    this->setWindowModality(Qt::ApplicationModal);
    this->show();
    QEventLoop dongu;
    this->Dongu = &dongu;
    if (this->Durum->IsBitti())
    {
      QMetaObject::invokeMethod(&dongu, &QEventLoop::quit, Qt::QueuedConnection);
    }
    dongu.exec(QEventLoop::DialogExec);
    this->Dongu = nullptr;
  }
  // The loop also ends when the application quits: the results are read
  // only after the job's end all the same.
  this->Durum->Bekle();
  // Everything the worker posted is in the queue by its end: it reaches the
  // dialog now, in order, and nothing of this job arrives after RunJob.
  for (QObject* alici : std::initializer_list<QObject*>{ this->ui->progressBar, this->ui->label, this })
  {
    QCoreApplication::sendPostedEvents(alici, QEvent::MetaCall);
  }
  this->Busy = false;
  QDialog::reject();
  ReactivateWindow(sahibi);
  const std::lock_guard<std::mutex> kilit(this->Durum->Kilit);
  this->Durum->Is = nullptr;
  if (this->Durum->Hatali && error)
  {
    *error = this->Durum->Hata;
  }
  return !this->Durum->Hatali;
}
