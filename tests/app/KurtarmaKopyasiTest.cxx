// Where the last resort puts the recovery copy: a new file in the project's
// folder, never the project file and never a file that exists.
#include "app/KurtarmaKopyasi.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

namespace
{
struct KopyaAdi
{
  const char* Ad;
  const char* Proje;                    // the project file's name in the folder
  std::vector<const char*> Olanlar;     // files already in the folder
  const char* Beklenen;                 // the copy's name, "" for none
};
void PrintTo(const KopyaAdi& k, std::ostream* os)
{
  *os << k.Ad;
}

class KurtarmaYolu : public ::testing::TestWithParam<KopyaAdi>
{
};

TEST_P(KurtarmaYolu, IsANewFileBesideTheProject)
{
  const KopyaAdi& k = GetParam();
  QTemporaryDir klasor;
  ASSERT_TRUE(klasor.isValid());
  for (const char* ad : k.Olanlar)
  {
    QFile f(klasor.filePath(QString::fromUtf8(ad)));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  }
  const QString proje = klasor.filePath(QString::fromUtf8(k.Proje));
  const QString beklenen = *k.Beklenen ? klasor.filePath(QString::fromUtf8(k.Beklenen)) : QString();
  EXPECT_EQ(RecoveryCopyPath(proje).toStdString(), beklenen.toStdString());
}

INSTANTIATE_TEST_SUITE_P(SonCare, KurtarmaYolu,
  ::testing::Values(KopyaAdi{ "SavedProject", "is.zpd", { "is.zpd" }, "is.kurtarma.zpd" },
    KopyaAdi{ "ProjectNotWrittenYet", "yeni.zpd", {}, "yeni.kurtarma.zpd" },
    KopyaAdi{ "AnEarlierCopyStays", "is.zpd", { "is.zpd", "is.kurtarma.zpd" }, "is.kurtarma-2.zpd" },
    KopyaAdi{ "TwoEarlierCopiesStay", "is.zpd", { "is.zpd", "is.kurtarma.zpd", "is.kurtarma-2.zpd" },
      "is.kurtarma-3.zpd" },
    KopyaAdi{ "OnlyTheLastSuffixGoes", "is.v2.zpd", { "is.v2.zpd" }, "is.v2.kurtarma.zpd" },
    KopyaAdi{ "AProjectWithoutSuffix", "is", { "is" }, "is.kurtarma.zpd" },
    // A project named like a copy gets a copy of its own, not itself.
    KopyaAdi{ "AProjectNamedLikeACopy", "is.kurtarma.zpd", { "is.kurtarma.zpd" }, "is.kurtarma.kurtarma.zpd" }),
  [](const ::testing::TestParamInfo<KopyaAdi>& i) { return std::string(i.param.Ad); });

// A name that is a link is taken, also when the link leads nowhere: a
// write to it would create the file it names, wherever that is.
TEST(SonCare, ADanglingLinkIsNoFreeName)
{
  QTemporaryDir klasor;
  ASSERT_TRUE(klasor.isValid());
  ASSERT_TRUE(QFile::link(klasor.filePath("baska/yer.zpd"), klasor.filePath("is.kurtarma.zpd")));
  EXPECT_EQ(RecoveryCopyPath(klasor.filePath("is.zpd")).toStdString(),
    klasor.filePath("is.kurtarma-2.zpd").toStdString());
}

// The copy goes to the folder given, named after the project.
TEST(SonCare, AnotherFolderTakesTheProjectsName)
{
  QTemporaryDir klasor;
  QTemporaryDir veri;
  ASSERT_TRUE(klasor.isValid() && veri.isValid());
  EXPECT_EQ(RecoveryCopyPath(klasor.filePath("is.zpd"), veri.path()).toStdString(),
    veri.filePath("is.kurtarma.zpd").toStdString());
}

// The project's folder first, then the program's data folder, made when
// it is missing.
TEST(SonCare, TheDataFolderComesAfterTheProjectsFolder)
{
  QTemporaryDir veri;
  ASSERT_TRUE(veri.isValid());
  const QByteArray eski = qgetenv("XDG_DATA_HOME");
  qputenv("XDG_DATA_HOME", veri.filePath("yeni").toUtf8());
  const QStringList klasorler = RecoveryCopyFolders(QStringLiteral("/proje/klasoru/is.zpd"));
  if (eski.isNull())
  {
    qunsetenv("XDG_DATA_HOME");
  }
  else
  {
    qputenv("XDG_DATA_HOME", eski);
  }
  ASSERT_EQ(klasorler.size(), 2);
  EXPECT_EQ(klasorler[0], QStringLiteral("/proje/klasoru"));
  EXPECT_TRUE(klasorler[1].startsWith(veri.filePath("yeni"))) << klasorler[1].toStdString();
  EXPECT_TRUE(QDir(klasorler[1]).exists());
}

TEST(SonCare, NoProjectNoCopy)
{
  EXPECT_TRUE(RecoveryCopyPath(QString()).isEmpty());
}
}
