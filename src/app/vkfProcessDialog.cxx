#include "vkfProcessDialog.h"

#include "ui_vkfProcessDialog.h"

#include "CizimBeklemesi.h"

#include <QFutureWatcher>
#include <QThread>
#include <QtConcurrent/QtConcurrent>

#include <atomic>
#include <exception>
#include <memory>

namespace
{
// What the GUI thread and the worker share for one job. Qt's pool and its
// futures hand over through their own locks; the two atomics make the
// start and the end of the job visible to the thread sanitizer as well, and
// they are what the GUI thread relies on before it reads the job's results.
struct IsDurumu
{
  std::function<void()> Is;
  const vkfProcessDialog* Dialog = nullptr;
  std::atomic<bool> Basladi{ false };
  std::atomic<bool> Bitti{ false };
  bool Hatali = false;
  QString Hata;
};

// How long the owner's window waits with its repaints while a job runs, in
// milliseconds.
constexpr int KisaIsSuresi = 100;

// The job's state passes to its worker through this slot, not through the
// task's captures (which the worker reads before any acquire): the owner
// fills it once it is empty, the worker empties it.
std::atomic<IsDurumu*> gDevir{ nullptr };

void IsciyiCalistir()
{
  IsDurumu* durum = nullptr;
  while (!(durum = gDevir.exchange(nullptr, std::memory_order_acq_rel)))
  {
    QThread::yieldCurrentThread();
  }
  (void)durum->Basladi.load(std::memory_order_acquire);
  try
  {
    durum->Is();
  }
  catch (const std::exception& e)
  {
    durum->Hatali = true;
    durum->Hata = QString::fromLocal8Bit(e.what());
  }
  catch (...)
  {
    durum->Hatali = true;
  }
  QMetaObject::invokeMethod(const_cast<vkfProcessDialog*>(durum->Dialog), "reject", Qt::QueuedConnection);
  durum->Bitti.store(true, std::memory_order_release);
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
    return;
  }
  QDialog::reject();
}

bool vkfProcessDialog::RunJob(std::function<void()> job, QString* error)
{
  if (this->Used)
  {
    return false;
  }
  this->Used = true;
  this->Busy = true;
  auto durum = std::make_shared<IsDurumu>();
  durum->Is = std::move(job);
  durum->Dialog = this;

  // The dialog closes when the job has ended, whether its "reject" came
  // first or not; a job that ended before the loop starts closes it at once.
  QFutureWatcher<void> izleyici;
  connect(&izleyici, &QFutureWatcherBase::finished, this, [this]() {
    this->Busy = false;
    this->reject();
  });
  durum->Basladi.store(true, std::memory_order_release);
  for (IsDurumu* bos = nullptr; !gDevir.compare_exchange_weak(bos, durum.get(), std::memory_order_acq_rel);
       bos = nullptr)
  {
    QThread::yieldCurrentThread();
  }
  const QFuture<void> gorev = QtConcurrent::run(IsciyiCalistir);
  izleyici.setFuture(gorev);
  {
    // A job shorter than a person notices paints the owner's window once,
    // with its result (the owner's repaints come back when RunJob returns).
    CizimBeklemesi bekleme(this->parentWidget(), KisaIsSuresi);
    this->exec();
  }
  izleyici.waitForFinished();
  while (!durum->Bitti.load(std::memory_order_acquire))
  {
  }
  this->Busy = false;
  if (durum->Hatali && error)
  {
    *error = durum->Hata;
  }
  return !durum->Hatali;
}
