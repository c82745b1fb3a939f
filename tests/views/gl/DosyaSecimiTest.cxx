// The save dialog gives its suffix to every file name typed without one,
// whatever the folders it lies in are called: a full path under a folder
// with a dot in its name was chosen bare, and the open dialog's filter then
// no longer showed the file. A name with a suffix of its own keeps it, and
// an existing file of the suffixed name is asked about before it is
// replaced.
#include "views/DosyaSecimi.h"

#include "ArdisikYanitlar.h"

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
Yanit AdYaz(const QString& klasor, const QString& ad, const QList<Yanit>& sonra)
{
  return [=](QWidget* w) {
    auto* d = qobject_cast<QFileDialog*>(w);
    ASSERT_NE(d, nullptr) << "a file dialog, not " << w->metaObject()->className();
    d->setDirectory(klasor);
    auto* kutu = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(kutu, nullptr);
    kutu->setFocus();
    kutu->setText(ad);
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
  Gorulen soru;
  QList<Yanit> sonra;
  if (k.VarOlan)
  {
    sonra << Tus(QMessageBox::Yes, &soru);
  }
  QPointer<QTimer> izci = SiraylaYanitla(
    { AdYaz(kok.path(), QString::fromUtf8(k.Yazilan).replace(QStringLiteral("%1"), kok.path()), sonra) });
  const QString secilen = ChooseFileToSave(nullptr, QStringLiteral("Kaydet"),
    QString::fromUtf8("Zelvor Modül Dosyası (*.zmd)"), QStringLiteral("zmd"));
  delete izci.data();
  EXPECT_EQ(secilen, kok.filePath(QString::fromUtf8(k.Secilen)));
  EXPECT_EQ(soru.Metin.contains(QStringLiteral("modul1.zmd")), k.VarOlan) << soru.Metin.toStdString();
}

INSTANTIATE_TEST_SUITE_P(KayitPenceresi, DosyaSecimi,
  ::testing::Values(KayitAdi{ "ABareName", "modul1", "modul1.zmd", false },
    KayitAdi{ "AFullPathUnderAFolderWithADot", "%1/a.b/modul1", "a.b/modul1.zmd", false },
    KayitAdi{ "APathFromTheFolderShownThroughAFolderWithADot", "a.b/modul1", "a.b/modul1.zmd", false },
    KayitAdi{ "ANameWithASuffixOfItsOwn", "%1/a.b/modul1.txt", "a.b/modul1.txt", false },
    KayitAdi{ "AnExistingFileOfTheSuffixedNameIsAskedAbout", "%1/a.b/modul1", "a.b/modul1.zmd", true }),
  [](const auto& info) { return std::string(info.param.Ad); });
}
