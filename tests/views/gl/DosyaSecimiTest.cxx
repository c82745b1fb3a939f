// The save dialog gives its suffix to every file name typed that does not
// end in it, whatever the folders it lies in are called: a full path under a
// folder with a dot in its name, or a name with a dot of its own ("Blok
// A.1"), was chosen bare, and the open dialog's filter then no longer showed
// the file. A name ending in the suffix, in any case, keeps it, and an
// existing file of the suffixed name is asked about before it is replaced.
// A file saved bare before still opens when its name is typed. So it is with a dialog whose inner widgets go by other names
// (the suffix is then given after the dialog, and asked about there).
#include "views/DosyaSecimi.h"

#include "ArdisikYanitlar.h"

#include <QAbstractItemView>
#include <QComboBox>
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
  bool VarOlan;         // the file chosen exists: the dialog asks about it, Yes replaces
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
/// press get the answers `sonra`, and none other may come.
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
    // A window beyond `sonra` is closed and counted, not waited on.
    SiraliYanitlar icindekiler(sonra);
    QTest::mouseClick(d->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Save), Qt::LeftButton);
    EXPECT_TRUE(icindekiler.Bitti()) << "the windows of the save button";
  };
}

TEST_P(DosyaSecimi, ASaveNameWithoutASuffixGetsIt)
{
  const KayitAdi& k = GetParam();
  QTemporaryDir kok;
  ASSERT_TRUE(QDir(kok.path()).mkpath(QStringLiteral("a.b")));
  const QString yazilan = QString::fromUtf8(k.Yazilan).replace(QStringLiteral("%1"), kok.path());
  const QString secilenAd = QString::fromUtf8(k.Secilen);
  // A file of the name typed, saved bare before, is not the one replaced
  // (Qt's own checks, which the dialog's inner names reach, see the name
  // written).
  const QString yalin = QDir(kok.path()).absoluteFilePath(yazilan);
  if (!k.BaskaAdlar && yalin != kok.filePath(secilenAd))
  {
    QFile f(yalin);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("eski");
  }
  if (k.VarOlan)
  {
    QFile f(kok.filePath(secilenAd));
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
  QList<Yanit> yanitlar{ AdYaz(kok.path(), yazilan, sonra, k.BaskaAdlar) };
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
  EXPECT_EQ(secilen, kok.filePath(secilenAd));
  // Asked about the name written, and only when that file exists.
  EXPECT_EQ(soru.Metin.isEmpty(), !k.VarOlan) << soru.Metin.toStdString();
  EXPECT_EQ(soru.Metin.contains(QFileInfo(secilenAd).fileName() + QString::fromUtf8(" zaten var")), k.VarOlan)
    << soru.Metin.toStdString();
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

TEST(SuffixedSaveName, AddsTheSuffixToANameThatDoesNotEndInItWhateverItsFolders)
{
  const struct
  {
    const char* Ad;
    const char* Beklenen;
  } durumlar[] = {
    { "/ev/a.b/modul1", "/ev/a.b/modul1.zmd" },
    { "/ev/modul1", "/ev/modul1.zmd" },
    { "/ev/Blok A.1", "/ev/Blok A.1.zmd" },
    { "/ev/Etap 2.1", "/ev/Etap 2.1.zmd" },
    { "/ev/a.b/modul1.txt", "/ev/a.b/modul1.txt.zmd" },
    { "/ev/modul1.zmd", "/ev/modul1.zmd" },
    { "/ev/modul1.ZMD", "/ev/modul1.ZMD" },
    { "/ev/modul1.Zmd", "/ev/modul1.Zmd" },
    { "/ev/modul1zmd", "/ev/modul1zmd.zmd" },
    { "/ev/modul1.zmd.yedek", "/ev/modul1.zmd.yedek.zmd" },
    { "/ev/a.", "/ev/a.zmd" },
    { "/ev/a...", "/ev/a.zmd" },
    // The trailing dot names no suffix: the one before it is the name's.
    { "/ev/a.zmd.", "/ev/a.zmd" },
    { "/ev/a.ZMD..", "/ev/a.ZMD" },
    { "/ev/a.b.", "/ev/a.b.zmd" },
    { "/ev/...", "/ev/..zmd" },
    { "/ev/.gizli", "/ev/.gizli.zmd" },
    { "/ev/.zmd", "/ev/.zmd" },
    { "", "" },
  };
  for (const auto& d : durumlar)
  {
    EXPECT_EQ(SuffixedSaveName(QString::fromUtf8(d.Ad), QStringLiteral("zmd")), QString::fromUtf8(d.Beklenen))
      << d.Ad;
  }
  EXPECT_EQ(SuffixedSaveName(QDir::tempPath(), QStringLiteral("zmd")), QDir::tempPath()) << "a folder";
}

// A name that starts with a dot would be a hidden file, which no file
// dialog lists: "..." was written as "..zmd". The save dialog says why and
// stays with the name typed, to be mended; nothing is written.
TEST(DosyaSecimiGizliAd, ANameThatStartsWithADotIsRefusedWithAWord)
{
  for (const char* ad : { "...", "....", ".zmd", ".gizli", "../..." })
  {
    SCOPED_TRACE(ad);
    QTemporaryDir kok;
    ASSERT_TRUE(QDir(kok.path()).mkpath(QStringLiteral("alt")));
    Gorulen uyari;
    bool kaldi = false;
    QString kutuda;
    QString secilen = QStringLiteral("-");
    {
      SiraliYanitlar sirali({ [&](QWidget* w) {
        auto* d = qobject_cast<QFileDialog*>(w);
        ASSERT_NE(d, nullptr);
        AdYaz(QDir(kok.path()).filePath(QStringLiteral("alt")), QString::fromUtf8(ad),
          { Tus(QMessageBox::Ok, &uyari) })(w);
        kaldi = d->isVisible();
        kutuda = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->text();
        d->reject();
      } });
      secilen = ChooseFileToSave(nullptr, QStringLiteral("Kaydet"),
        QString::fromUtf8("Zelvor Modül Dosyası (*.zmd)"), QStringLiteral("zmd"));
      EXPECT_TRUE(sirali.Bitti());
    }
    const QString dosyaAdi = QFileInfo(QString::fromUtf8(ad)).fileName();
    EXPECT_EQ(uyari.Baslik, QStringLiteral("Kaydet"));
    EXPECT_EQ(uyari.Metin,
      "\"" + dosyaAdi +
        QString::fromUtf8("\" adıyla kaydedilemez: nokta ile başlayan bir ad gizli bir dosya olur ve dosya "
                          "pencerelerinde görünmez.\nLütfen nokta ile başlamayan bir ad yazınız."));
    EXPECT_TRUE(kaldi) << "the dialog stays";
    EXPECT_EQ(kutuda, QString::fromUtf8(ad)) << "with the name typed";
    EXPECT_TRUE(secilen.isEmpty()) << secilen.toStdString();
    const QDir klasor(kok.path(), QString(), QDir::Name, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    EXPECT_EQ(klasor.entryList(), QStringList{ "alt" });
    EXPECT_TRUE(QDir(kok.filePath("alt"), QString(), QDir::Name, QDir::AllEntries | QDir::Hidden |
      QDir::NoDotAndDotDot).isEmpty());
  }
}

TEST(RefusedSaveName, OnlyAFileNameThatStartsWithADot)
{
  const struct
  {
    const char* Ad;
    bool Reddedilir;
  } durumlar[] = {
    { "/ev/...", true },
    { "/ev/.zmd", true },
    { "/ev/.gizli.zmd", true },
    { "/ev/.gizli/modul1", false }, // a hidden folder, a name of its own
    { "/ev/modul1.", false },
    { "/ev/a..b", false },
    { "", false },
  };
  for (const auto& d : durumlar)
  {
    EXPECT_EQ(!RefusedSaveName(QString::fromUtf8(d.Ad)).isEmpty(), d.Reddedilir) << d.Ad;
  }
  EXPECT_TRUE(RefusedSaveName(QDir::tempPath() + QStringLiteral("/..")).isEmpty()) << "a folder";
}

// A project saved bare before ("Blok A.1", or "BlokA" without a dot) is not
// shown under the project filter; its name typed opens it, and "Tüm
// Dosyalar" lists it.
TEST(DosyaAcma, AFileSavedBareOpensByItsNameAndIsListedUnderAllFiles)
{
  const QString suzgec = QString::fromUtf8("Zelvor Proje Dosyası (*.zpd);;Tüm Dosyalar(*.*)");
  const auto acmaDugmesi = [](QFileDialog* d) {
    return d->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Open);
  };
  for (const char* const adi : { "Blok A.1", "BlokA" })
  {
    SCOPED_TRACE(adi);
    const QString ad = QString::fromUtf8(adi);
    QTemporaryDir kok;
    const QString yalin = kok.filePath(ad);
    {
      QFile f(yalin);
      ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    QString secilen;
    {
      SiraliYanitlar sirali({ [&](QWidget* w) {
        auto* d = qobject_cast<QFileDialog*>(w);
        ASSERT_NE(d, nullptr);
        d->setDirectory(kok.path());
        auto* kutu = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(kutu, nullptr);
        kutu->setFocus();
        kutu->setText(ad);
        QTest::mouseClick(acmaDugmesi(d), Qt::LeftButton);
      } });
      secilen = ChooseFileToOpen(nullptr, QStringLiteral("Aç"), suzgec);
      EXPECT_TRUE(sirali.Bitti());
    }
    EXPECT_EQ(secilen, yalin) << "typed";

    secilen.clear();
    {
      SiraliYanitlar sirali({ [&](QWidget* w) {
        auto* d = qobject_cast<QFileDialog*>(w);
        ASSERT_NE(d, nullptr);
        d->setDirectory(kok.path());
        // As a user chooses it: the dialog's own filter box, the key that
        // moves to the next entry.
        auto* tur = d->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
        ASSERT_NE(tur, nullptr);
        tur->setFocus();
        QTest::keyClick(tur, Qt::Key_Down);
        ASSERT_EQ(d->selectedNameFilter(), QString::fromUtf8("Tüm Dosyalar(*.*)"));
        auto* liste = d->findChild<QAbstractItemView*>(QStringLiteral("listView"));
        ASSERT_NE(liste, nullptr);
        // The folder is read in the background: the file shows when it is read.
        QModelIndex satir;
        ASSERT_TRUE(QTest::qWaitFor([&]() {
          const QModelIndex kok = liste->rootIndex();
          for (int i = 0; i < liste->model()->rowCount(kok); ++i)
          {
            const QModelIndex s = liste->model()->index(i, 0, kok);
            if (s.data().toString() == ad)
            {
              satir = s;
              return true;
            }
          }
          return false;
        }, 10000)) << "listed";
        liste->setCurrentIndex(satir);
        QTest::mouseClick(acmaDugmesi(d), Qt::LeftButton);
      } });
      secilen = ChooseFileToOpen(nullptr, QStringLiteral("Aç"), suzgec);
      EXPECT_TRUE(sirali.Bitti());
    }
    EXPECT_EQ(secilen, yalin) << "chosen in the list";
  }
}

INSTANTIATE_TEST_SUITE_P(KayitPenceresi, DosyaSecimi,
  ::testing::Values(KayitAdi{ "ABareName", "modul1", "modul1.zmd", false },
    KayitAdi{ "AFullPathUnderAFolderWithADot", "%1/a.b/modul1", "a.b/modul1.zmd", false },
    KayitAdi{ "APathFromTheFolderShownThroughAFolderWithADot", "a.b/modul1", "a.b/modul1.zmd", false },
    KayitAdi{ "ANameWithASuffixOfItsOwn", "%1/a.b/modul1.ZMD", "a.b/modul1.ZMD", false },
    KayitAdi{ "ANameWithADotOfItsOwn", "Blok A.1", "Blok A.1.zmd", false },
    KayitAdi{ "AFullPathWithADotInTheName", "%1/a.b/Etap 2.1", "a.b/Etap 2.1.zmd", false },
    KayitAdi{ "ANameEndingInADot", "modul1.", "modul1.zmd", false },
    KayitAdi{ "ANameEndingInItsSuffixAndADot", "modul1.zmd.", "modul1.zmd", false },
    KayitAdi{ "AnExistingFileOfANameEndingInItsSuffixAndADot", "modul1.zmd.", "modul1.zmd", true },
    KayitAdi{ "AnExistingFileOfANameWithADotIsAskedAbout", "Blok A.1", "Blok A.1.zmd", true },
    KayitAdi{ "AnExistingFileOfTheSuffixedNameIsAskedAbout", "%1/a.b/modul1", "a.b/modul1.zmd", true },
    KayitAdi{ "OtherInnerNamesAFullPathUnderAFolderWithADot", "%1/a.b/modul1", "a.b/modul1.zmd", false, true },
    KayitAdi{ "OtherInnerNamesAPathThroughAFolderWithADot", "a.b/modul1", "a.b/modul1.zmd", false, true },
    KayitAdi{ "OtherInnerNamesANameWithASuffixOfItsOwn", "%1/a.b/modul1.ZMD", "a.b/modul1.ZMD", false, true },
    KayitAdi{ "OtherInnerNamesANameWithADotOfItsOwn", "Blok A.1", "Blok A.1.zmd", false, true },
    KayitAdi{ "OtherInnerNamesAnExistingFileOfANameWithADot", "Blok A.1", "Blok A.1.zmd", true, true },
    KayitAdi{ "OtherInnerNamesAnExistingFileIsAskedAboutAfter", "%1/a.b/modul1", "a.b/modul1.zmd", true, true }),
  [](const auto& info) { return std::string(info.param.Ad); });
}
