// A save that does not finish (the process killed in the middle, or the
// disk refusing the bytes) must leave the previous file as it was and
// readable. Each case runs the save in a child process.
#include "DosyaSahnesi.h"

#include "Zelvor/Modul/ZelvorModulu.h"

#include <QDir>
#include <QFile>
#include <QElapsedTimer>

#include <csignal>
#include <sys/resource.h>
#include <thread>
#include <unistd.h>

using namespace DosyaSahnesi;

namespace
{
// Many members make a payload that takes a while to write and pack.
void BuyukModulKur()
{
  OrnekModul::Kur(gModul());
  for (int i = 0; i < 1500; ++i)
  {
    const double a[3] = { 0.0, 0.1 * i, 10 };
    const double b[3] = { 70.0, 0.1 * i, 10 };
    gModul()->AddMemberAt(gKesitler.at(1), a, b, nullptr, nullptr, 0, 0);
  }
}

// The child of a save that the disk refuses: a file size limit makes the
// writes fail as a full disk does. Exits 0 when the save reports it.
void SaveOnAFullDisk(const QString& path)
{
  std::signal(SIGXFSZ, SIG_IGN);
  const rlimit limit{ 1024, 1024 }; // the new file is larger, the old one not
  setrlimit(RLIMIT_FSIZE, &limit);
  QString error;
  const bool ok = ModulYaz(path, &error);
  std::_Exit(!ok && error == vkfZelvorProjectSave::CannotCreate() ? 0 : 1);
}

// The child of a save killed in the middle: one save shows how long a save
// takes here; the kill then lands at the given tenth of the next one, and
// the saves go on until it does.
void SaveUntilKilled(const QString& path, int tenth)
{
  QElapsedTimer timer;
  timer.start();
  ModulYaz(path);
  const qint64 save = timer.nsecsElapsed() / 1000;
  std::thread(
    [save, tenth]
    {
      usleep(static_cast<useconds_t>(save * tenth / 10));
      kill(getpid(), SIGKILL);
    })
    .detach();
  for (;;)
  {
    ModulYaz(path);
  }
}

class InterruptedSave : public DosyaFixture
{
protected:
  void SetUp() override
  {
    DosyaFixture::SetUp();
    this->Path = this->Yol("proje.zmd");
    ASSERT_TRUE(ModulYaz(this->Path));
    this->Old = DosyaOku(this->Path);
    this->Before = Tarif();
    BuyukModulKur(); // what the child saves
  }

  // The target holds the old file, or (only after a kill) the complete new
  // one, and reads; no temporary file is left when the save failed cleanly.
  void ExpectIntactFile(bool newAllowed)
  {
    const QByteArray now = DosyaOku(this->Path);
    if (now != this->Old)
    {
      EXPECT_TRUE(newAllowed) << "the old file was changed";
      QString unused;
      ASSERT_TRUE(ModulYaz(this->Yol("yeni.zmd"), &unused));
      EXPECT_EQ(now, DosyaOku(this->Yol("yeni.zmd"))) << "neither the old nor the new file";
    }
    QString error;
    EXPECT_TRUE(ModulOku(this->Path, &error)) << error.toStdString();
  }

  QString Path;
  QByteArray Old;
  QStringList Before;
};

TEST_F(InterruptedSave, FailedWriteIsReportedAndLeavesTheOldFile)
{
  // A file size limit makes the disk refuse the bytes, as a full disk does.
  EXPECT_EXIT(SaveOnAFullDisk(this->Path), ::testing::ExitedWithCode(0), "");
  EXPECT_EQ(QDir(this->Klasor.path()).entryList(QDir::Files), QStringList{ "proje.zmd" })
    << "the temporary file of the failed save was left behind";
  this->ExpectIntactFile(false);
}

// The kill lands in a save at the tenth of its duration the parameter
// gives: in writing the payload, packing it, writing the file or putting it
// in place.
class KilledSave
  : public InterruptedSave
  , public ::testing::WithParamInterface<int>
{
};

TEST_P(KilledSave, LeavesTheOldOrTheNewFileWhole)
{
  EXPECT_EXIT(SaveUntilKilled(this->Path, GetParam()), ::testing::KilledBySignal(SIGKILL), "");
  this->ExpectIntactFile(true);
}

INSTANTIATE_TEST_SUITE_P(ModuleFile, KilledSave, ::testing::Range(0, 10));
}
