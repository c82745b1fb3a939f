// A project that cannot be read says so, and why: not found, a folder, a
// device or a pipe (refused before it is opened: reading /dev/zero or a
// pipe without a writer would not end), or a file this user may not read.
// "Dosya Oluşturulamadı!" belongs to a write that failed, and says why too:
// the folder missing or a file, the path a folder, no right to write. The
// open project stays as it was, and a file refused to be written is not
// made.
#include "DosyaMetinleri.h"
#include "DosyaSahnesi.h"

#include "Proje/vkiZelvorProjesi.h"
#include "toolkit/Core/Grid/vkfLineMapper.h"

#include <QDir>
#include <QFile>
#include <vtkActor.h> // vkfLineMapper.h needs both complete
#include <vtkRenderer.h>

#include <gtest/gtest.h>

#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <functional>
#include <ostream>
#include <string>
#include <thread>

using namespace DosyaSahnesi;

namespace
{
// Runs f on a thread of its own that cannot override file permissions.
// Tests run as root in CI, and root reads a file of mode 000 like any
// other; capabilities belong to each thread, so this thread reads as an
// ordinary user does while the rest of the process keeps its rights.
void WithoutPermissionOverride(const std::function<void()>& f)
{
  std::thread thread([&f] {
    __user_cap_header_struct header{ _LINUX_CAPABILITY_VERSION_3, 0 };
    __user_cap_data_struct data[2]{};
    ASSERT_EQ(syscall(SYS_capget, &header, data), 0);
    for (int cap : { CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH })
    {
      data[cap / 32].effective &= ~(1u << (cap % 32));
      data[cap / 32].permitted &= ~(1u << (cap % 32));
    }
    ASSERT_EQ(syscall(SYS_capset, &header, data), 0);
    f();
  });
  thread.join();
}

struct OkumaCase
{
  const char* name;
  /// The path to open, made in the folder given.
  std::function<QString(const QString& folder)> make;
  QString (*expected)();
  bool withoutOverride = false;
};

void PrintTo(const OkumaCase& c, std::ostream* os)
{
  *os << c.name;
}

class RefusedFile
  : public ProjeFixture
  , public ::testing::WithParamInterface<OkumaCase>
{
protected:
  /// The file operation on the case's path (on a thread of its own without
  /// permission override when the case says so) fails with the case's
  /// text and changes nothing.
  void Refused(const std::function<bool(vkiZelvorProjesi&, const QString&, QString*)>& operation)
  {
    const OkumaCase& c = GetParam();
    const QString path = c.make(this->Klasor.path());
    const QStringList before = this->Hepsi();
    QString error;
    bool done = true;
    const auto run = [&] { done = operation(*vkiZelvorProjesi::Current(), path, &error); };
    if (c.withoutOverride)
    {
      WithoutPermissionOverride(run);
    }
    else
    {
      run();
    }
    EXPECT_FALSE(done);
    EXPECT_EQ(error.toStdString(), c.expected().toStdString());
    AyniTarif(this->Hepsi(), before);
  }
};

class UnreadableProject : public RefusedFile
{
};

TEST_P(UnreadableProject, SaysItCouldNotBeReadAndWhy)
{
  this->Refused([this](vkiZelvorProjesi& belge, const QString& path, QString* error)
    { return belge.OpenProject(path, this->Izgara, error); });
}

INSTANTIATE_TEST_SUITE_P(ProjectFile, UnreadableProject,
  ::testing::Values(
    OkumaCase{ "Missing", [](const QString& d) { return d + "/yok.zpd"; }, &metin::DosyaYok },
    OkumaCase{ "InAMissingFolder", [](const QString& d) { return d + "/yok/p.zpd"; }, &metin::DosyaYok },
    OkumaCase{ "Folder", [](const QString& d) { return d; }, &metin::Klasor },
    OkumaCase{ "DevNull", [](const QString&) { return QStringLiteral("/dev/null"); }, &metin::DosyaDegil },
    OkumaCase{ "DevZero", [](const QString&) { return QStringLiteral("/dev/zero"); }, &metin::DosyaDegil },
    OkumaCase{ "Fifo",
      [](const QString& d) {
        const QString fifo = d + "/boru.zpd";
        EXPECT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        return fifo;
      },
      &metin::DosyaDegil },
    OkumaCase{ "LinkToADevice",
      [](const QString& d) {
        const QString link = d + "/bag.zpd";
        EXPECT_TRUE(QFile::link(QStringLiteral("/dev/zero"), link));
        return link;
      },
      &metin::DosyaDegil },
    OkumaCase{ "NoReadPermission",
      [](const QString& d) {
        const QString path = d + "/kilitli.zpd";
        EXPECT_TRUE(ProjeYaz(path, nullptr));
        EXPECT_EQ(chmod(QFile::encodeName(path).constData(), 0), 0);
        return path;
      },
      &metin::IzinYok, true }),
  [](const auto& info) { return std::string(info.param.name); });

class UnwritableProject : public RefusedFile
{
};

TEST_P(UnwritableProject, SaysItCouldNotBeWrittenAndWhy)
{
  this->Refused([this](vkiZelvorProjesi& belge, const QString& path, QString* error)
    { return belge.SaveProject(path, this->Izgara, error); });
}

INSTANTIATE_TEST_SUITE_P(ProjectFile, UnwritableProject,
  ::testing::Values(
    OkumaCase{ "InAMissingFolder", [](const QString& d) { return d + "/yok/p.zpd"; }, &metin::KlasorYok },
    OkumaCase{ "UnderAFile",
      [](const QString& d) {
        EXPECT_TRUE(ProjeYaz(d + "/dosya.zpd", nullptr));
        return d + "/dosya.zpd/p.zpd";
      },
      &metin::KlasorDosya },
    OkumaCase{ "OntoAFolder", [](const QString& d) { return d; }, &metin::YazilacakKlasor },
    OkumaCase{ "NoWritePermission",
      [](const QString& d) {
        const QString folder = d + "/kilitli";
        EXPECT_TRUE(QDir().mkdir(folder));
        EXPECT_EQ(chmod(QFile::encodeName(folder).constData(), 0555), 0);
        return folder + "/p.zpd";
      },
      &metin::YazmaIzniYok, true }),
  [](const auto& info) { return std::string(info.param.name); });

// A file of mode 0644 is read on such a thread: the refusal above comes
// from the file's mode, not from the thread.
TEST_F(DosyaFixture, AReadableFileIsReadOnAThreadWithoutPermissionOverride)
{
  const QString path = this->Yol("acik.zpd");
  ASSERT_TRUE(ModulYaz(path));
  ZelvorDosyaKabi::Okuma okuma = ZelvorDosyaKabi::Okuma::Bozuk;
  WithoutPermissionOverride([&] {
    QByteArray payload;
    okuma = ZelvorDosyaKabi::ReadFile(path, payload);
  });
  EXPECT_EQ(okuma, ZelvorDosyaKabi::Okuma::Tamam);
}
}
