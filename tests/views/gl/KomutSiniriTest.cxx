// The command boundary on screen: an action connected as a command and a
// button of a real form connected by name each run their command once and,
// when it throws, show "Hata!" with the reason and return to the caller as
// if the signal had been handled. Without the boundary the exception
// unwinds through Qt's frames into the test (and, in the sanitizer build,
// leaves Qt's guards behind as leaks); a form connection left in place
// beside the routed one runs the command twice.
#include "GirdiYardimcisi.h"
#include "ModalYanit.h"
#include "KomutSiniri.h"
#include "vkiCepheDialogGui.h"

#include "scaffold/Proje/vkiZelvorProjesi.h"

#include <QAction>
#include <QPointer>
#include <QPushButton>

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

namespace
{
const QString DosyaHatasi =
  QString::fromUtf8("İşlem tamamlanamadı!\nDosya okunamadı\n\nProgram çalışmaya devam ediyor.");

/// A receiver whose members are plain functions, as the program's commands
/// are when they are connected by address.
struct Alici : QObject
{
  int Calisti = 0;
  bool Isaret = false;
  void At()
  {
    ++this->Calisti;
    throw std::runtime_error("Dosya okunamadı");
  }
  void Al(bool isaretli)
  {
    ++this->Calisti;
    this->Isaret = isaretli;
  }
};

TEST(KomutSiniri, AThrowingActionShowsHataAndTriggerReturns)
{
  QAction eylem(QStringLiteral("Komut"), nullptr);
  Alici alici;
  ConnectCommand(&eylem, &QAction::triggered, &alici, &Alici::At);
  GorulenMesaj mesaj;
  AnswerMessage(&alici, &mesaj, QMessageBox::Ok);
  eylem.trigger();
  EXPECT_EQ(alici.Calisti, 1);
  ASSERT_TRUE(mesaj.Shown);
  EXPECT_EQ(mesaj.Title, QStringLiteral("Hata!"));
  EXPECT_EQ(mesaj.Icon, QMessageBox::Critical);
  EXPECT_EQ(mesaj.Text, DosyaHatasi);
}

// A command that could not put back what it did says so under the reason
// of the failure nested in it, and the project is marked unsaved even when
// the command recorded nothing before it failed.
TEST(KomutSiniri, ACommandLeftHalfDoneSaysTheProjectMayBeIncomplete)
{
  const unsigned long long revizyon = vkiZelvorProjesi::Current()->GetRevizyon();
  QAction eylem(QStringLiteral("Komut"), nullptr);
  Alici alici;
  QObject::connect(&eylem, &QAction::triggered, &alici, [&alici]() {
    RunCommand([&alici]() {
      try
      {
        alici.At();
      }
      catch (...)
      {
        ThrowIncomplete();
      }
    });
  });
  GorulenMesaj mesaj;
  AnswerMessage(&alici, &mesaj, QMessageBox::Ok);
  eylem.trigger();
  ASSERT_TRUE(mesaj.Shown);
  EXPECT_EQ(mesaj.Text.toStdString(),
    QString::fromUtf8("İşlem tamamlanamadı!\nDosya okunamadı\n\nİşlem geri alınamadı: proje eksik kalmış olabilir. "
                      "Kaydetmeden önce denetleyiniz.\n\nProgram çalışmaya devam ediyor.")
      .toStdString());
  EXPECT_NE(vkiZelvorProjesi::Current()->GetRevizyon(), revizyon) << "the unsaved mark shows";
}

TEST(KomutSiniri, TheSignalsArgumentReachesTheCommandUntilTheReceiverGoes)
{
  QAction eylem(QStringLiteral("Komut"), nullptr);
  eylem.setCheckable(true);
  auto alici = std::make_unique<Alici>();
  ConnectCommand(&eylem, &QAction::triggered, alici.get(), &Alici::Al);
  eylem.trigger();
  EXPECT_EQ(alici->Calisti, 1);
  EXPECT_TRUE(alici->Isaret);
  eylem.trigger();
  EXPECT_EQ(alici->Calisti, 2);
  EXPECT_FALSE(alici->Isaret);
  alici.reset();
  eylem.trigger(); // the connection went with its receiver
}

// The facade scaffold dialog's "Yardım" is one of the slots its form
// connects by name.
TEST(KomutSiniri, AFormsButtonConnectedByNameRunsItsSlotOnceInsideTheBoundary)
{
  auto dialog = std::make_unique<vkiCepheDialogGui>();
  int acilan = 0;
  dialog->SetHelpOpener([&acilan](QWidget*, const QString&) {
    ++acilan;
    throw std::runtime_error("Dosya okunamadı");
  });
  dialog->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
  GorulenMesaj mesaj;
  AnswerMessage(dialog.get(), &mesaj, QMessageBox::Ok);
  QTest::mouseClick(Bul<QPushButton>(dialog.get(), "YardimButton"), Qt::LeftButton);
  EXPECT_EQ(acilan, 1);
  ASSERT_TRUE(mesaj.Shown);
  EXPECT_EQ(mesaj.Title, QStringLiteral("Hata!"));
  EXPECT_EQ(mesaj.Text, DosyaHatasi);
  EXPECT_TRUE(dialog->isVisible()) << "the dialog goes on";

  // The next click runs it again, once.
  dialog->SetHelpOpener([&acilan](QWidget*, const QString&) { ++acilan; });
  QTest::mouseClick(Bul<QPushButton>(dialog.get(), "YardimButton"), Qt::LeftButton);
  EXPECT_EQ(acilan, 2);
}
}
