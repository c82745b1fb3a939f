// Commands that throw, in the real program in this process: the entry
// function makes the program's application and main window; from its event
// loop the program's own commands are made to throw through the one way it
// opens web pages. The help command through its key (F1), once for each
// kind of exception, and the facade layout's "Yardım" button inside Ctrl+N:
// each time the user sees "Hata!" with the reason, the program goes on with
// its window and its project as they were, and in the end Ctrl+Q still
// closes it, with exit code 0. An exception that left its command would
// reach the application's last resort, which ends the program with 3; in
// the sanitizer build the frames of Qt it unwound would leave leaks.
#include "app/ProgramBilgileri.h"
#include "app/ZelvorKantra.h"
#include "app/vkiMainWindow.h"

#include "AnaPencereyiBekle.h"
#include "ArdisikYanitlar.h"
#include "ModalYanit.h"
#include "ProjeYanitlari.h"

#include "analysis/vkiCozum.h"
#include "scaffold/Proje/vkiGenelNesneler.h"
#include "scaffold/Zelvor/Cephe/vkiZelvorCepheler.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <new>
#include <stdexcept>

namespace
{
struct Atis
{
  const char* Ad;
  std::function<void()> At;
  QString Neden; // the reason line of the message
};

// What the run saw, read after the entry function returned.
struct Gorulen
{
  int Adim = 0;       // throws whose message was seen and answered
  bool Bitti = false; // every step ran
};

Gorulen* gGorulen = nullptr;

QString U(const char* s)
{
  return QString::fromUtf8(s);
}

QString HataMetni(const QString& neden)
{
  return U("İşlem tamamlanamadı!\n") + neden + U("\n\nProgram çalışmaya devam ediyor.");
}

/// A message box: keeps its title, text and button texts, presses the
/// standard button.
Yanit Kutu(QMessageBox::StandardButton tus, GorulenMesaj* g, QStringList* dugmeler = nullptr)
{
  return [=](QWidget* w) {
    auto* kutu = qobject_cast<QMessageBox*>(w);
    ASSERT_NE(kutu, nullptr) << w->metaObject()->className();
    g->Shown = true;
    g->Title = kutu->windowTitle();
    g->Text = kutu->text();
    g->Icon = kutu->icon();
    for (QAbstractButton* b : kutu->buttons())
    {
      if (dugmeler)
      {
        *dugmeler << b->text();
      }
    }
    kutu->button(tus)->click();
  };
}

/// Puts the web-page opener back when the steps end, however they end.
struct AciciyiGeriKoy
{
  UrlOpener Eski;
  ~AciciyiGeriKoy() { SetUrlOpener(this->Eski); }
};

void Yuru(vkiMainWindow* pencere)
{
  std::function<void()> siradaki;
  int acilan = 0;
  const AciciyiGeriKoy geriKoy{ SetUrlOpener([&](const QUrl&) {
    ++acilan;
    siradaki();
    return true;
  }) };
  const QString baslik = pencere->windowTitle();
  const int cepheler = gCepheler()->GetFacades().size();

  const Atis atislar[] = {
    { "bad_alloc", []() { throw std::bad_alloc(); }, U("Bellek yetersiz.") },
    { "runtime_error", []() { throw std::runtime_error("Dosya okunamadı"); }, U("Dosya okunamadı") },
    { "int", []() { throw 7; }, U("Bilinmeyen hata.") },
  };
  for (const Atis& a : atislar)
  {
    SCOPED_TRACE(a.Ad);
    siradaki = a.At;
    GorulenMesaj soru, hata;
    QStringList dugmeler;
    {
      SiraliYanitlar sirali({ Kutu(QMessageBox::Yes, &soru, &dugmeler), Kutu(QMessageBox::Ok, &hata) });
      ASSERT_TRUE(KeepActive(pencere)) << VisibleWindows();
      QTest::keyClick(pencere, Qt::Key_F1);
      EXPECT_TRUE(sirali.Bitti());
    }
    // The question in Qt's Turkish, which the program loads at its start.
    EXPECT_EQ(soru.Title, U("Yardım Sayfası"));
    dugmeler.sort();
    EXPECT_EQ(dugmeler, (QStringList{ U("&Evet"), U("&Hayır") }));
    ASSERT_TRUE(hata.Shown) << "the exception was shown";
    EXPECT_EQ(hata.Title, U("Hata!"));
    EXPECT_EQ(hata.Icon, QMessageBox::Critical);
    EXPECT_EQ(hata.Text, HataMetni(a.Neden));
    EXPECT_TRUE(pencere->isVisible());
    EXPECT_EQ(pencere->windowTitle(), baslik);
    EXPECT_EQ(gCepheler()->GetFacades().size(), cepheler);
    ++gGorulen->Adim;
  }
  EXPECT_EQ(acilan, 3);

  // Ctrl+N up to the facade layout, whose "Yardım" throws; the layout stays
  // open, and cancelling it leaves the project as it was.
  QTemporaryDir klasor;
  siradaki = []() { throw std::runtime_error("Dosya okunamadı"); };
  const QString isinAdi = gProjeDegerleri.IsinAdi;
  GorulenMesaj hata;
  bool acikKaldi = false;
  const Yanit yerlesim = [&](QWidget* w) {
    ASSERT_NE(qobject_cast<vkiCephelerAyari*>(w), nullptr) << w->metaObject()->className();
    AnswerMessage(w, &hata, QMessageBox::Ok);
    QTest::mouseClick(Bul<QPushButton>(w, "YardimButton"), Qt::LeftButton);
    acikKaldi = w->isVisible();
    static_cast<QDialog*>(w)->reject();
  };
  {
    SiraliYanitlar sirali(
      { Dosya(klasor.filePath(QStringLiteral("yeni.zpd"))), Degerler(QStringLiteral("Yeni Proje")), yerlesim });
    ASSERT_TRUE(KeepActive(pencere)) << VisibleWindows();
    QTest::keyClick(pencere, Qt::Key_N, Qt::ControlModifier);
    EXPECT_TRUE(sirali.Bitti());
  }
  EXPECT_EQ(acilan, 4);
  ASSERT_TRUE(hata.Shown) << "the exception was shown";
  EXPECT_EQ(hata.Text, HataMetni(U("Dosya okunamadı")));
  EXPECT_TRUE(acikKaldi) << "the facade layout goes on after the message";
  EXPECT_EQ(gProjeDegerleri.IsinAdi, isinAdi);
  EXPECT_TRUE(pencere->GetProjectFile().isEmpty());
  EXPECT_EQ(pencere->windowTitle(), baslik);
  ++gGorulen->Adim;

  // The program still takes its own commands: Ctrl+Q ends it.
  ASSERT_TRUE(KeepActive(pencere)) << VisibleWindows();
  gGorulen->Bitti = true;
  QTest::keyClick(pencere, Qt::Key_Q, Qt::ControlModifier);
}

void UygulamaHazir()
{
  WhenMainWindowUp(1000, [](vkiMainWindow* pencere) {
    Yuru(pencere);
    if (!gGorulen->Bitti)
    {
      QApplication::exit(1);
    }
  });
}

TEST(KomutHatasi, ThrowingCommandsShowHataAndTheProgramGoesOn)
{
  QTemporaryDir ayarlar;
  ASSERT_TRUE(ayarlar.isValid());
  ASSERT_FALSE(qgetenv("DISPLAY").isEmpty()) << "runs on the display wrapper's X server";
  // Settings of an earlier start: no welcome question.
  qputenv("XDG_CONFIG_HOME", ayarlar.path().toUtf8());
  vkiCozum::SetVarsayilanBeklemeSuresi(0);
  Gorulen gorulen;
  gGorulen = &gorulen;
  qAddPreRoutine(&UygulamaHazir);

  char ad[] = "zelvorkantra";
  char* argv[] = { ad, nullptr };
  const int sonuc = ZelvorKantraMain(1, argv);
  gGorulen = nullptr;
  EXPECT_TRUE(gorulen.Bitti) << "stopped after " << gorulen.Adim << " throws";
  EXPECT_EQ(gorulen.Adim, 4);
  EXPECT_EQ(sonuc, 0) << "Ctrl+Q ended the program after the throws";
}
}
