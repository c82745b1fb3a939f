// A file's trace tells what became of the file since it was taken: still
// the same bytes, changed by another writer (a rewrite, one byte of the
// same size, a file put where none was), or gone (deleted, or a folder in
// its place). An empty file is a file too.
#include "app/DosyaIzi.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

namespace
{
void Yaz(const QString& yol, const QByteArray& icerik)
{
  QFile f(yol);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  ASSERT_EQ(f.write(icerik), icerik.size());
}

struct IzDurumu
{
  const char* Ad;
  const char* Once;                          // the file when traced; null for none
  std::function<void(const QString&)> Sonra; // what becomes of it
  bool Degisti;
  bool Gitti;
};
void PrintTo(const IzDurumu& d, std::ostream* os)
{
  *os << d.Ad;
}

class DosyaIziDurumu : public ::testing::TestWithParam<IzDurumu>
{
};

TEST_P(DosyaIziDurumu, TellsWhatBecameOfTheFile)
{
  const IzDurumu& d = GetParam();
  QTemporaryDir klasor;
  const QString yol = klasor.filePath(QStringLiteral("p.zpd"));
  if (d.Once)
  {
    Yaz(yol, d.Once);
  }
  const DosyaIzi iz = DosyaIzi::Al(yol);
  d.Sonra(yol);
  EXPECT_EQ(iz.Degisti(yol), d.Degisti);
  EXPECT_EQ(iz.Gitti(yol), d.Gitti);
}

const auto Dokunma = [](const QString&) {};

INSTANTIATE_TEST_SUITE_P(DosyaIzi, DosyaIziDurumu,
  ::testing::Values(IzDurumu{ "Unchanged", "proje", Dokunma, false, false },
    IzDurumu{ "RewrittenAlike", "proje", [](const QString& y) { Yaz(y, "proje"); }, false, false },
    IzDurumu{ "OneByteOfTheSameSize", "proje", [](const QString& y) { Yaz(y, "prOje"); }, true, false },
    IzDurumu{ "Emptied", "proje", [](const QString& y) { Yaz(y, ""); }, true, false },
    IzDurumu{ "AnEmptyFileUnchanged", "", Dokunma, false, false },
    IzDurumu{ "AnEmptyFileDeleted", "", [](const QString& y) { QFile::remove(y); }, false, true },
    IzDurumu{ "Deleted", "proje", [](const QString& y) { QFile::remove(y); }, false, true },
    IzDurumu{ "AFolderInItsPlace", "proje",
      [](const QString& y) {
        QFile::remove(y);
        QDir().mkpath(y);
      },
      false, true },
    IzDurumu{ "NoneTracedNoneThere", nullptr, Dokunma, false, false },
    IzDurumu{ "NoneTracedOnePutThere", nullptr, [](const QString& y) { Yaz(y, "proje"); }, true, false }),
  [](const auto& info) { return std::string(info.param.Ad); });
}
