// The application's last resort, in the real program in a child process:
// a project is made and saved, then changed in memory, and an exception
// escapes every command (a timer's function throws through Qt's frames).
// The program writes the project as it is in memory to a new file beside
// the project file, says where in "Hata!", and ends with exit code 3. The
// saved project file is left byte for byte as it was; the copy opens and
// holds the change.
#include "app/ZelvorKantra.h"
#include "app/vkiMainWindow.h"

#include "AnaPencereyiBekle.h"
#include "ArdisikYanitlar.h"
#include "ProjeYanitlari.h"

#include "analysis/vkiCozum.h"
#include "scaffold/Proje/vkiGenelNesneler.h"
#include "scaffold/Proje/vkiZelvorProjesi.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstdio>
#include <stdexcept>

namespace
{
QString U(const char* s)
{
  return QString::fromUtf8(s);
}

QString gKlasor; // the child's project folder

/// Writes the text of every message box titled "Hata!" to stderr (where
/// the parent reads it) and presses OK.
void HatayiYaz()
{
  auto* izci = new QTimer(qApp);
  QObject::connect(izci, &QTimer::timeout, []() {
    auto* kutu = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (kutu && kutu->windowTitle() == U("Hata!"))
    {
      std::fprintf(stderr, "%s\n", kutu->text().toUtf8().constData());
      std::fflush(stderr);
      kutu->button(QMessageBox::Ok)->click();
    }
  });
  izci->start(10);
}

void Yuru(vkiMainWindow* pencere)
{
  const QString proje = QDir(gKlasor).filePath(QStringLiteral("p.zpd"));
  {
    SiraliYanitlar sirali(
      { Dosya(proje), Degerler(U("Birinci")), Yerlesim(QStringLiteral("1000"), QStringLiteral("600")) });
    KeepActive(pencere);
    QTest::keyClick(pencere, Qt::Key_N, Qt::ControlModifier);
    if (!sirali.Bitti())
    {
      std::fprintf(stderr, "the new project was not made\n");
      QApplication::exit(1);
      return;
    }
  }
  KeepActive(pencere);
  QTest::keyClick(pencere, Qt::Key_S, Qt::ControlModifier);
  if (pencere->SetTitleMark('c') || !QFile::copy(proje, QDir(gKlasor).filePath(QStringLiteral("kayitli.zpd"))))
  {
    std::fprintf(stderr, "the project was not saved\n");
    QApplication::exit(1);
    return;
  }
  // Work that is only in memory.
  gProjeDegerleri.IsinAdi = U("İkinci");
  pencere->SetTitleMark('*');
  HatayiYaz();
  QTimer::singleShot(0, qApp, []() { throw std::runtime_error("Beklenmeyen durum"); });
}

void UygulamaHazir()
{
  WhenMainWindowUp(1000, [](vkiMainWindow* pencere) { Yuru(pencere); });
}

/// The child: the program on a fresh settings folder; returns only when
/// the program ended by itself.
int Program(const QString& klasor)
{
  gKlasor = klasor;
  // Settings of an earlier start: no welcome question.
  qputenv("XDG_CONFIG_HOME", QDir(klasor).filePath(QStringLiteral("ayarlar")).toUtf8());
  vkiCozum::SetVarsayilanBeklemeSuresi(0);
  qAddPreRoutine(&UygulamaHazir);
  char ad[] = "zelvorkantra";
  char* argv[] = { ad, nullptr };
  return ZelvorKantraMain(1, argv);
}

QByteArray Icerik(const QString& yol)
{
  QFile f(yol);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QString IsinAdi(const QString& yol)
{
  vkiZelvorProjesi belge;
  QString hata;
  EXPECT_TRUE(belge.OpenProject(yol, nullptr, &hata)) << yol.toStdString() << ": " << hata.toStdString();
  return belge.Degerler.IsinAdi;
}

TEST(SonCareDeathTest, KeepsTheWorkBesideTheProjectAndEndsTheProgram)
{
  ASSERT_FALSE(qgetenv("DISPLAY").isEmpty()) << "runs on the display wrapper's X server";
  QTemporaryDir klasor;
  ASSERT_TRUE(klasor.isValid());
  const QString kopya = klasor.filePath(QStringLiteral("p.kurtarma.zpd"));
  // The message names the copy and ends with the program's end.
  EXPECT_EXIT(Program(klasor.path()), ::testing::ExitedWithCode(3),
    "Beklenmeyen durum.*kaydedildi:\n.*/p\\.kurtarma\\.zpd\n\nProgram kapanacak\\.");

  const QByteArray kayitli = Icerik(klasor.filePath(QStringLiteral("kayitli.zpd")));
  ASSERT_FALSE(kayitli.isEmpty()) << "the child saved the project";
  EXPECT_TRUE(Icerik(klasor.filePath(QStringLiteral("p.zpd"))) == kayitli) << "the project file is untouched";
  ASSERT_TRUE(QFile::exists(kopya));
  EXPECT_EQ(IsinAdi(klasor.filePath(QStringLiteral("p.zpd"))), U("Birinci"));
  EXPECT_EQ(IsinAdi(kopya), U("İkinci"));
}
}
