// The save dialog gives its suffix to every file name typed without one,
// whatever the folders it lies in are called: a full path under a folder
// with a dot in its name was chosen bare, and the open dialog's filter then
// no longer showed the file. A name with a suffix of its own keeps it, and
// an existing file of the suffixed name is asked about before it is
// replaced. So it is with a dialog whose inner widgets go by other names
// (the suffix is then given after the dialog, and asked about there).
#include "views/DosyaSecimi.h"

#include "ArdisikYanitlar.h"

#include <QAbstractItemView>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace
{
struct KayitAdi
{
  const char* Ad;
  const char* Yazilan;  // typed into the name box, %1 standing for the folder shown
  const char* Secilen;  // the file chosen, in that folder
  bool VarOlan;         // "a.b/modul1.zmd" exists: the dialog asks, Yes replaces
  bool BaskaAdlar = false; // the dialog's name box and file list go by other names
};

void PrintTo(const KayitAdi& k, std::ostream* os)
{
  *os << k.Ad;
}

class DosyaSecimi : public ::testing::TestWithParam<KayitAdi>
{
};

/// The file dialog: shows the folder, puts the name into the name box (as
/// typing or a paste does, without the completion list over it) and
/// presses the save button; the windows the dialog opens from inside that
/// press get the answers `sonra`.
Yanit AdYaz(const QString& klasor, const QString& ad, const QList<Yanit>& sonra, bool baskaAdlar = false)
{
  return [=](QWidget* w) {
    auto* d = qobject_cast<QFileDialog*>(w);
    ASSERT_NE(d, nullptr) << "a file dialog, not " << w->metaObject()->className();
    d->setDirectory(klasor);
    auto* kutu = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(kutu, nullptr);
    kutu->setFocus();
    kutu->setText(ad);
    if (baskaAdlar)
    {
      kutu->setObjectName(QStringLiteral("adKutusu"));
      auto* liste = d->findChild<QAbstractItemView*>(QStringLiteral("listView"));
      ASSERT_NE(liste, nullptr);
      liste->setObjectName(QStringLiteral("dosyaListesi"));
    }
    QPointer<QTimer> icindekiler = sonra.isEmpty() ? nullptr : SiraylaYanitla(sonra);
    QTest::mouseClick(d->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Save), Qt::LeftButton);
    delete icindekiler.data();
  };
}

TEST_P(DosyaSecimi, ASaveNameWithoutASuffixGetsIt)
{
  const KayitAdi& k = GetParam();
  QTemporaryDir kok;
  ASSERT_TRUE(QDir(kok.path()).mkpath(QStringLiteral("a.b")));
  if (k.VarOlan)
  {
    QFile f(kok.filePath(QStringLiteral("a.b/modul1.zmd")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  }
  // The dialog asks from inside its save button; without its inner names
  // the question comes after it.
  Gorulen soru;
  QList<Yanit> sonra;
  if (k.VarOlan && !k.BaskaAdlar)
  {
    sonra << Tus(QMessageBox::Yes, &soru);
  }
  QList<Yanit> yanitlar{ AdYaz(
    kok.path(), QString::fromUtf8(k.Yazilan).replace(QStringLiteral("%1"), kok.path()), sonra, k.BaskaAdlar) };
  if (k.VarOlan && k.BaskaAdlar)
  {
    yanitlar << Tus(QMessageBox::Yes, &soru);
  }
  QString secilen;
  {
    SiraliYanitlar sirali(yanitlar);
    secilen = ChooseFileToSave(nullptr, QStringLiteral("Kaydet"),
      QString::fromUtf8("Zelvor Modül Dosyası (*.zmd)"), QStringLiteral("zmd"));
    EXPECT_TRUE(sirali.Bitti()) << "every window answered, none beyond";
  }
  EXPECT_EQ(secilen, kok.filePath(QString::fromUtf8(k.Secilen)));
  EXPECT_EQ(soru.Metin.contains(QStringLiteral("modul1.zmd")), k.VarOlan) << soru.Metin.toStdString();
}

// Without the dialog's own question, the one after it: "Hayır" goes back to
// the dialog, which may then be cancelled; the existing file stays.
TEST(DosyaSecimiSorusu, NoGoesBackToTheDialog)
{
  QTemporaryDir kok;
  ASSERT_TRUE(QDir(kok.path()).mkpath(QStringLiteral("a.b")));
  const QString var = kok.filePath(QStringLiteral("a.b/modul1.zmd"));
  {
    QFile f(var);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("eski");
  }
  Gorulen soru;
  QString secilen = QStringLiteral("-");
  {
    SiraliYanitlar sirali({ AdYaz(kok.path(), QStringLiteral("a.b/modul1"), {}, true), Tus(QMessageBox::No, &soru),
      Vazgec() });
    secilen = ChooseFileToSave(nullptr, QStringLiteral("Kaydet"),
      QString::fromUtf8("Zelvor Modül Dosyası (*.zmd)"), QStringLiteral("zmd"));
    EXPECT_TRUE(sirali.Bitti()) << "the dialog came back and was cancelled";
  }
  EXPECT_EQ(soru.Baslik, QStringLiteral("Kaydet"));
  EXPECT_EQ(soru.Metin, QDir::toNativeSeparators(var) + QString::fromUtf8(" zaten var.\nÜzerine yazılsın mı?"));
  EXPECT_TRUE(secilen.isEmpty()) << secilen.toStdString();
  QFile f(var);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), QByteArray("eski"));
}

TEST(SuffixedSaveName, AddsTheSuffixToANameWithoutADotWhateverItsFolders)
{
  const struct
  {
    const char* Ad;
    const char* Beklenen;
  } durumlar[] = {
    { "/ev/a.b/modul1", "/ev/a.b/modul1.zmd" },
    { "/ev/modul1", "/ev/modul1.zmd" },
    { "/ev/a.b/modul1.txt", "/ev/a.b/modul1.txt" },
    { "/ev/.gizli", "/ev/.gizli" },
    { "", "" },
  };
  for (const auto& d : durumlar)
  {
    EXPECT_EQ(SuffixedSaveName(QString::fromUtf8(d.Ad), QStringLiteral("zmd")), QString::fromUtf8(d.Beklenen))
      << d.Ad;
  }
  EXPECT_EQ(SuffixedSaveName(QDir::tempPath(), QStringLiteral("zmd")), QDir::tempPath()) << "a folder";
}

INSTANTIATE_TEST_SUITE_P(KayitPenceresi, DosyaSecimi,
  ::testing::Values(KayitAdi{ "ABareName", "modul1", "modul1.zmd", false },
    KayitAdi{ "AFullPathUnderAFolderWithADot", "%1/a.b/modul1", "a.b/modul1.zmd", false },
    KayitAdi{ "APathFromTheFolderShownThroughAFolderWithADot", "a.b/modul1", "a.b/modul1.zmd", false },
    KayitAdi{ "ANameWithASuffixOfItsOwn", "%1/a.b/modul1.txt", "a.b/modul1.txt", false },
    KayitAdi{ "AnExistingFileOfTheSuffixedNameIsAskedAbout", "%1/a.b/modul1", "a.b/modul1.zmd", true },
    KayitAdi{ "OtherInnerNamesAFullPathUnderAFolderWithADot", "%1/a.b/modul1", "a.b/modul1.zmd", false, true },
    KayitAdi{ "OtherInnerNamesAPathThroughAFolderWithADot", "a.b/modul1", "a.b/modul1.zmd", false, true },
    KayitAdi{ "OtherInnerNamesANameWithASuffixOfItsOwn", "%1/a.b/modul1.txt", "a.b/modul1.txt", false, true },
    KayitAdi{ "OtherInnerNamesAnExistingFileIsAskedAboutAfter", "%1/a.b/modul1", "a.b/modul1.zmd", true, true }),
  [](const auto& info) { return std::string(info.param.Ad); });
}
