// A save that does not finish (the process killed in the middle, the disk
// refusing the bytes from a given one on, or the new file not put in place)
// must leave the previous file as it was and readable. Each case runs the
// save in a child process.
#include "DosyaSahnesi.h"
#include "Zelvor/Dosya/DosyaMetinleri.h"

#include "Zelvor/Modul/ZelvorModulu.h"

#include <QDir>
#include <QFile>
#include <QElapsedTimer>

#include <cerrno>
#include <csignal>
#include <cstddef>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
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

// A file size limit makes every write beyond the first `bytes` bytes of a
// file fail, as a full disk does.
void DiskFullAfter(qint64 bytes)
{
  std::signal(SIGXFSZ, SIG_IGN);
  const rlimit limit{ static_cast<rlim_t>(bytes), static_cast<rlim_t>(bytes) };
  setrlimit(RLIMIT_FSIZE, &limit);
}

// A system call filter makes every rename of a file fail.
void RenamesFail()
{
  sock_filter filter[] = {
    BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
    BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, SYS_rename, 3, 0),
    BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, SYS_renameat, 2, 0),
    BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, SYS_renameat2, 1, 0),
    BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
    BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | EIO),
  };
  const sock_fprog program{ static_cast<unsigned short>(sizeof filter / sizeof filter[0]), filter };
  if (prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0 || prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) != 0)
  {
    std::_Exit(3);
  }
}

// The child of a save with a fault: the disk full after `bytes` bytes of a
// file, or (bytes -1) renames failing. Exits 0 when the save reports the
// failure with its text and a reason after it, 1 when it reports anything
// else, 2 when it reports success.
void SaveWithAFault(const QString& path, qint64 bytes)
{
  if (bytes < 0)
  {
    RenamesFail();
  }
  else
  {
    DiskFullAfter(bytes);
  }
  QString error;
  const bool ok = ModulYaz(path, &error);
  const QString baslangic = metin::Olusturulamadi() + QLatin1Char('\n');
  std::_Exit(ok ? 2 : error.startsWith(baslangic) && error.size() > baslangic.size() ? 0 : 1);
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

// Where the fault hits the save of the large module: the disk is full after
// a number of bytes of the new file, or the finished file cannot be put in
// place.
struct ArizaCase
{
  friend void PrintTo(const ArizaCase& c, std::ostream* os) { *os << c.name; }
  const char* name;
  qint64 (*bytes)(qint64 size); // room on the disk for a new file of this size; -1: no limit
  bool saves;                   // the save completes
};

// The new file's size.
qint64 YeniBoyut()
{
  QTemporaryDir dir;
  EXPECT_TRUE(ModulYaz(dir.filePath("olcu.zmd")));
  return DosyaOku(dir.filePath("olcu.zmd")).size();
}

class FaultySave
  : public InterruptedSave
  , public ::testing::WithParamInterface<ArizaCase>
{
};

TEST_P(FaultySave, IsReportedAndLeavesTheOldFile)
{
  const ArizaCase& c = GetParam();
  const qint64 size = YeniBoyut();
  ASSERT_GT(size, 8192) << "the new file must span several pages";
  EXPECT_EXIT(SaveWithAFault(this->Path, c.bytes(size)), ::testing::ExitedWithCode(c.saves ? 2 : 0), "");
  EXPECT_EQ(QDir(this->Klasor.path()).entryList(QDir::Files | QDir::Hidden), QStringList{ "proje.zmd" })
    << "the temporary file of the save was left behind";
  if (c.saves)
  {
    EXPECT_EQ(DosyaOku(this->Path).size(), size);
  }
  this->ExpectIntactFile(c.saves);
}

INSTANTIATE_TEST_SUITE_P(ModuleFile, FaultySave,
  ::testing::Values(ArizaCase{ "noRoom", [](qint64) -> qint64 { return 0; }, false },
    ArizaCase{ "oneByte", [](qint64) -> qint64 { return 1; }, false },
    ArizaCase{ "onePage", [](qint64) -> qint64 { return 4096; }, false },
    ArizaCase{ "half", [](qint64 size) { return size / 2; }, false },
    // The last bytes go out with the final flush.
    ArizaCase{ "allButTheLastByte", [](qint64 size) { return size - 1; }, false },
    ArizaCase{ "exactRoom", [](qint64 size) { return size; }, true },
    ArizaCase{ "renameFails", [](qint64) -> qint64 { return -1; }, false }),
  [](const ::testing::TestParamInfo<ArizaCase>& info) { return std::string(info.param.name); });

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

INSTANTIATE_TEST_SUITE_P(ModuleFile, KilledSave, ::testing::Range(0, 10),
  [](const ::testing::TestParamInfo<int>& info) { return "tenth" + std::to_string(info.param); });
}
