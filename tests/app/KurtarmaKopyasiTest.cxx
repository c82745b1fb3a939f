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

TEST(SonCare, NoProjectNoCopy)
{
  EXPECT_TRUE(RecoveryCopyPath(QString()).isEmpty());
}
}
