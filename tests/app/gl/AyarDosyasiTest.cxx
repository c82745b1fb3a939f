// The settings file at the start: a pipe, a folder, a huge file, a link to
// a device or to nothing, or a pipe where the store puts its lock, is set
// aside: the store starts empty, nothing reads or writes that path, and the
// start says so once. A regular file within the size is the store.
#include "app/AyarDosyasi.h"
#include "app/ZelvorKantra.h"
#include "app/vkiMainWindow.h"
#include "app/vkiMainWindowForm.h"

#include "ArdisikYanitlar.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPalette>
#include <QSettings>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <cstdlib>
#include <functional>
#include <ostream>
#include <string>

namespace
{
const QString DosyaDegilNedeni =
  "Bu yol düz bir dosya değil (klasör, aygıt, boru, soket ya da boşa gösteren bir bağlantı).";
/// What a case gives when it cannot be set up on this machine.
const char* const Atla = "-";
const QString BuyukNedeni = "Dosya 65536 bayttan büyük; program bu kadar büyük bir ayar dosyası yazmaz.";

QString Uyari(const QString& yol, const QString& neden)
{
  return "Ayar dosyası kullanılamıyor:\n" + yol + "\n\n" + neden +
    "\n\nProgram varsayılan ayarlarla açıldı; bu oturumdaki ayarlar o dosyaya yazılmayacak.";
}

mode_t Tur(const QString& yol, bool baglanti = false)
{
  struct stat st
  {
  };
  const QByteArray n = QFile::encodeName(yol);
  if ((baglanti ? ::lstat(n.constData(), &st) : ::stat(n.constData(), &st)) != 0)
  {
    return 0;
  }
  return st.st_mode & S_IFMT;
}

void Yaz(const QString& yol, const QByteArray& icerik)
{
  QFile f(yol);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(icerik);
}

/// A file of `boyut` bytes: the text, then x up to a last line end.
void Doldur(const QString& yol, QByteArray icerik, qint64 boyut)
{
  icerik += QByteArray(static_cast<int>(boyut - icerik.size() - 1), 'x') + '\n';
  Yaz(yol, icerik);
}

struct AyarCase
{
  const char* name;
  /// Puts something at the path (in the folder given) and says which path
  /// the warning names; empty: the file is taken and no warning comes.
  std::function<QString(const QString& path, const QString& folder)> koy;
  const QString* neden;
  /// The theme the store gives at the start ("" for none).
  const char* tema;
  /// What the path (links not followed) and what it reaches are after the
  /// session has written its settings.
  mode_t sonra;
  mode_t hedefSonra;
  /// The session's settings would take the file past the size: they stay
  /// in memory and the file as it was.
  bool yazilmaz = false;
};

void PrintTo(const AyarCase& c, std::ostream* os)
{
  *os << c.name;
}

/// The store made on a configuration folder of the case's own; the
/// program-wide store of the other tests, and the theme a case chose, are
/// put back after.
class AyarDosyasi : public ::testing::TestWithParam<AyarCase>
{
protected:
  void SetUp() override
  {
    this->Palet = QApplication::palette();
    this->Stil = qApp->styleSheet();
    this->Onceki = gSettings;
    gSettings = nullptr;
    this->OncekiKlasor = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", this->Klasor.path().toLocal8Bit());
    ASSERT_TRUE(QDir(this->Klasor.path()).mkpath("Brovik_Sofware"));
  }
  void TearDown() override
  {
    delete gSettings;
    gSettings = this->Onceki;
    TakeSettingsWarning();
    qputenv("XDG_CONFIG_HOME", this->OncekiKlasor);
    QApplication::setPalette(this->Palet);
    qApp->setStyleSheet(this->Stil);
  }
  QString Yol() const { return this->Klasor.filePath("Brovik_Sofware/ZelvorKantra.conf"); }

  QTemporaryDir Klasor;
  QSettings* Onceki = nullptr;
  QByteArray OncekiKlasor;
  QPalette Palet;
  QString Stil;
};

// Qt finds its folder once per process: compared in a process of its own.
[[noreturn]] void YolunuKarsilastir()
{
  QTemporaryDir klasor;
  qputenv("XDG_CONFIG_HOME", klasor.path().toLocal8Bit());
  const QSettings yerli(QSettings::NativeFormat, QSettings::UserScope, "Brovik_Sofware", "ZelvorKantra");
  const bool ayni = SettingsFilePath() == yerli.fileName() &&
    SettingsFilePath() == klasor.filePath("Brovik_Sofware/ZelvorKantra.conf");
  std::_Exit(ayni ? 0 : 1);
}

TEST(AyarDosyasiYolu, IsWhereQtsNativeStoreOfTheProgramLies)
{
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(YolunuKarsilastir(), ::testing::ExitedWithCode(0), "");
}

TEST_P(AyarDosyasi, IsSetAsideWhenItIsNoRegularFileOfItsSize)
{
  const AyarCase& c = GetParam();
  const QString uyarilan = c.koy(this->Yol(), this->Klasor.path());
  if (uyarilan == Atla)
  {
    GTEST_SKIP() << "no device node can be made here";
  }
  // Returns at once: a pipe is not opened, a huge file not read.
  QSettings* ayarlar = CreateSettings();
  ASSERT_EQ(ayarlar, gSettings);
  EXPECT_EQ(ayarlar->value("thema/value").toString(), QString(c.tema));
  const QString uyari = TakeSettingsWarning();
  if (c.neden)
  {
    EXPECT_EQ(uyari, Uyari(uyarilan, *c.neden));
    EXPECT_NE(ayarlar->fileName(), this->Yol());
  }
  else
  {
    EXPECT_TRUE(uyari.isEmpty()) << uyari.toStdString();
    EXPECT_EQ(ayarlar->fileName(), this->Yol());
  }
  EXPECT_TRUE(TakeSettingsWarning().isEmpty()) << "said once";

  // The session writes its settings, as the welcome question and the theme
  // commands do.
  ChooseSetting("thema/value", QString(*c.tema ? c.tema : "White"));
  ayarlar->setValue("Installing/NewlyInstalled", 0);
  delete gSettings;
  gSettings = nullptr;
  EXPECT_EQ(Tur(this->Yol(), true), c.sonra);
  EXPECT_EQ(Tur(this->Yol()), c.hedefSonra);
  if (!c.neden)
  {
    // The next start takes the file, with the session's settings in it
    // (read as bytes: a store made here would be Qt's kept one, with the
    // settings of the session).
    EXPECT_EQ(CheckSettingsFile(this->Yol()), AyarDosyasiDurumu::Uygun);
    QFile dosya(this->Yol());
    ASSERT_TRUE(dosya.open(QIODevice::ReadOnly));
    const QByteArray yazilan = dosya.readAll();
    EXPECT_TRUE(yazilan.contains(QByteArray("[thema]\nvalue=") + (*c.tema ? c.tema : "White") + '\n'));
    EXPECT_EQ(yazilan.contains("[Installing]\nNewlyInstalled=0\n"), !c.yazilmaz);
  }
}

const QString* const DosyaDegil = &DosyaDegilNedeni;
const QString* const Buyuk = &BuyukNedeni;

INSTANTIATE_TEST_SUITE_P(Baslangic, AyarDosyasi,
  ::testing::Values(
    AyarCase{ "Missing", [](const QString&, const QString&) { return QString(); }, nullptr, "", S_IFREG, S_IFREG },
    AyarCase{ "RegularFile",
      [](const QString& p, const QString&) {
        Yaz(p, "[thema]\nvalue=Black\n");
        return QString();
      },
      nullptr, "Black", S_IFREG, S_IFREG },
    // The largest file taken: a key the program reads, then a comment.
    AyarCase{ "AtTheLargestSize",
      [](const QString& p, const QString&) {
        Doldur(p, "[thema]\nvalue=Black\n;", MaxSettingsBytes);
        return QString();
      },
      nullptr, "Black", S_IFREG, S_IFREG },
    // Filled by a value of its own: the session's setting would take it
    // past the size, so the file stays as it was.
    AyarCase{ "FilledByAValueToTheLargestSize",
      [](const QString& p, const QString&) {
        Doldur(p, "[thema]\nvalue=Black\n\n[dolgu]\nx=", MaxSettingsBytes);
        return QString();
      },
      nullptr, "Black", S_IFREG, S_IFREG, true },
    AyarCase{ "OneByteBeyond",
      [](const QString& p, const QString&) {
        Doldur(p, "[thema]\nvalue=Black\n;", MaxSettingsBytes + 1);
        return p;
      },
      Buyuk, "", S_IFREG, S_IFREG },
    // 229 MB took 3.5 to 4 GB and no window came (sparse: no disk used).
    AyarCase{ "Huge",
      [](const QString& p, const QString&) {
        QFile f(p);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly) && f.resize(229LL << 20));
        return p;
      },
      Buyuk, "", S_IFREG, S_IFREG },
    // A pipe without a writer kept the start waiting for ever.
    AyarCase{ "Fifo",
      [](const QString& p, const QString&) {
        EXPECT_EQ(mkfifo(QFile::encodeName(p).constData(), 0600), 0);
        return p;
      },
      DosyaDegil, "", S_IFIFO, S_IFIFO },
    AyarCase{ "Folder",
      [](const QString& p, const QString&) {
        EXPECT_TRUE(QDir().mkpath(p));
        return p;
      },
      DosyaDegil, "", S_IFDIR, S_IFDIR },
    // Written through, a link to a device lost the node to a regular file.
    // The device is one of the test's own, never one the machine uses.
    AyarCase{ "LinkToADevice",
      [](const QString& p, const QString& d) {
        const QString aygit = d + "/null";
        if (mknod(QFile::encodeName(aygit).constData(), S_IFCHR | 0600, makedev(1, 3)) != 0)
        {
          return QString(Atla);
        }
        EXPECT_TRUE(QFile::link(aygit, p));
        return p;
      },
      DosyaDegil, "", S_IFLNK, S_IFCHR },
    AyarCase{ "LinkToAFifo",
      [](const QString& p, const QString& d) {
        const QString boru = d + "/boru";
        EXPECT_EQ(mkfifo(QFile::encodeName(boru).constData(), 0600), 0);
        EXPECT_TRUE(QFile::link(boru, p));
        return p;
      },
      DosyaDegil, "", S_IFLNK, S_IFIFO },
    AyarCase{ "LinkToNothing",
      [](const QString& p, const QString& d) {
        EXPECT_TRUE(QFile::link(d + "/yok", p));
        return p;
      },
      DosyaDegil, "", S_IFLNK, 0 },
    AyarCase{ "LinkToARegularFile",
      [](const QString& p, const QString& d) {
        Yaz(d + "/ayarlar.conf", "[thema]\nvalue=Black\n");
        EXPECT_TRUE(QFile::link(d + "/ayarlar.conf", p));
        return QString();
      },
      nullptr, "Black", S_IFLNK, S_IFREG },
    // The store waits on its lock file before it writes.
    AyarCase{ "LockIsAFifo",
      [](const QString& p, const QString&) {
        Yaz(p, "[thema]\nvalue=Black\n");
        EXPECT_EQ(mkfifo(QFile::encodeName(p + ".lock").constData(), 0600), 0);
        return p + ".lock";
      },
      DosyaDegil, "", S_IFREG, S_IFREG }),
  [](const auto& info) { return std::string(info.param.name); });

// The whole start with a pipe at the settings path, in a process of its
// own: one warning before the main window, which comes, and the program
// ends normally.
/// Closes the program's window once it is up and its event loop runs.
void PencereGelinceKapat(bool* geldi, int deneme = 500)
{
  QTimer::singleShot(20, [=]() {
    for (QWidget* w : QApplication::topLevelWidgets())
    {
      auto* pencere = qobject_cast<vkiMainWindow*>(w);
      if (pencere && pencere->isVisible() && QThread::currentThread()->loopLevel() > 0 &&
        !QApplication::activeModalWidget())
      {
        *geldi = true;
        pencere->close();
        return;
      }
    }
    if (deneme > 0)
    {
      PencereGelinceKapat(geldi, deneme - 1);
    }
  });
}

/// The whole start on what `koy` puts at the settings path of a folder of
/// its own, the window closed once it comes and `kutular` message boxes (0
/// or 1) answered OK; ends the process with the start's exit code when the
/// window came, exactly those boxes came and `dogru` holds for the path and
/// the box, else with 99.
[[noreturn]] void Basla(const std::function<void(const QString&)>& koy, int kutular,
  const std::function<bool(const QString&, const Gorulen&)>& dogru)
{
  QTemporaryDir klasor;
  qputenv("XDG_CONFIG_HOME", klasor.path().toLocal8Bit());
  QDir(klasor.path()).mkpath("Brovik_Sofware");
  const QString yol = klasor.filePath("Brovik_Sofware/ZelvorKantra.conf");
  koy(yol);
  delete gSettings; // the one the test environment made
  gSettings = nullptr;
  CreateSettings();
  Gorulen uyari;
  auto sayac = std::make_shared<YanitSayaci>();
  QList<Yanit> yanitlar;
  if (kutular > 0)
  {
    yanitlar << Tus(QMessageBox::Ok, &uyari);
  }
  QPointer<QTimer> izci = SiraylaYanitla(yanitlar, sayac);
  bool geldi = false;
  PencereGelinceKapat(&geldi);
  const int kod = RunZelvorKantra(*qApp);
  delete izci.data();
  const bool kutularGeldi =
    geldi && sayac->Kalan == 0 && sayac->Fazla == 0 && (kutular == 0 || uyari.Baslik == "Uyarı!");
  std::_Exit(kutularGeldi && dogru(yol, uyari) ? kod : 99);
}

[[noreturn]] void BoruylaBasla()
{
  Basla([](const QString& yol) { mkfifo(QFile::encodeName(yol).constData(), 0600); }, 1,
    [](const QString& yol, const Gorulen& uyari) {
      return uyari.Metin == Uyari(yol, DosyaDegilNedeni) && Tur(yol) == S_IFIFO;
    });
}

TEST(AyarDosyasiBaslangic, APipeGivesOneWarningAndTheWindowComes)
{
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(BoruylaBasla(), ::testing::ExitedWithCode(0), "");
}
// A settings file filled to the largest size by a value of its own, with
// no theme: a theme written into it would take it past the size, so the
// store keeps the theme for the session only. 65,557 bytes: the 65,536 of
// the file, the blank line between two groups and "[thema]\nvalue=Black\n"
// (or White, as long).
const QString YazilmayanTema =
  "Ayarlar kaydedilemedi:\n%1\n\nAyarlarla birlikte dosya 65557 bayt olurdu; program 65536 bayttan büyük bir "
  "ayar dosyası yazmaz.\n\nBu oturumda seçilen ayarlar (tema) program kapanınca kaybolacak; program bir dahaki "
  "açılışta eski ayarlarla açılır.";

void TemasizDoldur(const QString& yol)
{
  Doldur(yol, "[dolgu]\nx=", MaxSettingsBytes);
}

// The theme chosen is written at once; one the store refuses is said then,
// once: neither the next theme nor the end of the session says it again,
// and the file stays as it was.
TEST_F(AyarDosyasi, AThemeTheStoreCannotKeepIsSaidOnceWhenChosen)
{
  TemasizDoldur(this->Yol());
  CreateSettings();
  ASSERT_EQ(gSettings->fileName(), this->Yol());
  Gorulen uyari;
  {
    vkiMainWindow pencere;
    {
      SiraliYanitlar sirali({ Tus(QMessageBox::Ok, &uyari) });
      pencere.GetUi()->actionSiyah_Tema->trigger();
      EXPECT_TRUE(sirali.Bitti());
    }
    EXPECT_EQ(uyari.Baslik, "Uyarı!");
    EXPECT_EQ(uyari.Metin, YazilmayanTema.arg(this->Yol()));
    SiraliYanitlar sirali({});
    pencere.GetUi()->actionBeyaz_Tema->trigger();
    EXPECT_TRUE(sirali.Bitti()) << "said once";
  }
  EXPECT_TRUE(TakeSettingsWriteWarning().isEmpty()) << "nor at the end";
  QFile dosya(this->Yol());
  EXPECT_EQ(dosya.size(), MaxSettingsBytes);
}

/// Chooses "Siyah Tema" in a main window, which says nothing; what the
/// settings file then holds.
QByteArray SiyahTemaSessizce(const QString& yol)
{
  {
    vkiMainWindow pencere;
    SiraliYanitlar sirali({});
    pencere.GetUi()->actionSiyah_Tema->trigger();
    EXPECT_TRUE(sirali.Bitti()) << "nothing to say";
  }
  QFile dosya(yol);
  EXPECT_TRUE(dosya.open(QIODevice::ReadOnly));
  return dosya.readAll();
}

// A store whose settings were all removed keeps that: the file is emptied
// and nothing is said (Qt's own INI store writes no file for no keys).
TEST_F(AyarDosyasi, AStoreEmptiedWritesAnEmptyFileAndSaysNothing)
{
  CreateSettings();
  ASSERT_EQ(gSettings->fileName(), this->Yol());
  gSettings->setValue("thema/value", "Black");
  EXPECT_TRUE(TakeSettingsWriteWarning().isEmpty());
  ASSERT_GT(QFileInfo(this->Yol()).size(), 0);
  gSettings->clear();
  EXPECT_TRUE(TakeSettingsWriteWarning().isEmpty());
  EXPECT_EQ(gSettings->status(), QSettings::NoError);
  EXPECT_EQ(QFileInfo(this->Yol()).size(), 0);
  EXPECT_EQ(SiyahTemaSessizce(this->Yol()), QByteArray("[thema]\nvalue=Black\n"));
}

// A file Qt's INI reader finds fault with (a line with no "=") is read for
// what it holds; the store then writes the theme chosen, and says nothing
// of a write that went well (the store's status keeps the read's error).
TEST_F(AyarDosyasi, AFileWithALineOfNoValueTakesTheThemeWithoutAWord)
{
  Yaz(this->Yol(), "[thema]\nvalue=White\nbozuk satir\n[Installing]\nNewlyInstalled=0\n");
  CreateSettings();
  ASSERT_EQ(gSettings->fileName(), this->Yol());
  EXPECT_TRUE(SiyahTemaSessizce(this->Yol()).contains("[thema]\nvalue=Black\n"));
}

// A session that changed no setting loses none: the start's own default
// theme, which the full file cannot take, is no change of the user's, and
// the end says nothing. It once said the session's theme would be lost. In
// a process of its own, as the whole start runs.
[[noreturn]] void DoluDosyaylaKapat()
{
  Basla(&TemasizDoldur, 0, [](const QString& yol, const Gorulen&) {
    return QFileInfo(yol).size() == MaxSettingsBytes;
  });
}

TEST(AyarDosyasiBaslangic, ASessionThatChangedNoSettingEndsWithoutAWord)
{
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(DoluDosyaylaKapat(), ::testing::ExitedWithCode(0), "");
}

// A first start without a settings file, closed without a setting chosen,
// leaves none: it once wrote the light theme it starts in, which needs no
// writing. Nor anything else in the settings folder (a lock file).
[[noreturn]] void AyarsizBaslaKapat()
{
  Basla([](const QString&) {}, 0, [](const QString& yol, const Gorulen&) {
    return !QFileInfo::exists(yol) && QDir(QFileInfo(yol).path()).isEmpty();
  });
}

TEST(AyarDosyasiBaslangic, AFirstStartThatChangesNothingWritesNoSettingsFile)
{
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(AyarsizBaslaKapat(), ::testing::ExitedWithCode(0), "");
}

// Only a setting the user changed, which the store refused, is said: not
// the theme the window starts in, which it shows without writing (a store
// without a theme once had "White" written into it at every start).
TEST_F(AyarDosyasi, OnlyAChangedSettingTheStoreRefusedIsSaid)
{
  TemasizDoldur(this->Yol());
  CreateSettings();
  ASSERT_EQ(gSettings->fileName(), this->Yol());
  {
    vkiMainWindow pencere;
  }
  EXPECT_TRUE(TakeSettingsWriteWarning().isEmpty()) << "the theme the window starts in";
  EXPECT_FALSE(gSettings->contains("thema/value")) << "shown, not written";
  ChooseSetting("thema/value", "Black");
  EXPECT_EQ(TakeSettingsWriteWarning(), YazilmayanTema.arg(this->Yol()));
  EXPECT_TRUE(TakeSettingsWriteWarning().isEmpty()) << "said once";
  EXPECT_EQ(QFileInfo(this->Yol()).size(), MaxSettingsBytes);
}

// A session that changes nothing writes nothing: the theme the window
// applies at the start is the one the file holds, as is the theme chosen
// then, and a file written by hand keeps its notes, which the store's own
// writing drops.
TEST_F(AyarDosyasi, ASessionThatChangesNothingLeavesTheFileAsItWas)
{
  const QByteArray elle = "; elle yazılmış bir not\n[Installing]\nNewlyInstalled=0\n\n[thema]\nvalue=Black\n";
  Yaz(this->Yol(), elle);
  CreateSettings();
  ASSERT_EQ(gSettings->fileName(), this->Yol());
  {
    vkiMainWindow pencere;
    EXPECT_TRUE(pencere.GetUi()->actionSiyah_Tema->isChecked());
    ChooseSetting("thema/value", "Black");
  }
  EXPECT_TRUE(TakeSettingsWriteWarning().isEmpty());
  delete gSettings;
  gSettings = nullptr;
  QFile dosya(this->Yol());
  ASSERT_TRUE(dosya.open(QIODevice::ReadOnly));
  EXPECT_EQ(dosya.readAll(), elle);
}

}
