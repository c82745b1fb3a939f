// What "Proje Aç" takes of the file it opens: the trace of the very bytes
// it read, taken while it reads them, so that a file rewritten before the
// read is the one a save later compares with; a file beyond the readers'
// bound refused by its size before a byte of it is read; and a refusal
// that says what the file is, in the words of the box the user sees.
#include "KayitliProje.h"

#include "app/AcilisIlerlemesi.h"
#include "app/vkfProcessDialog.h"

#include "scaffold/Zelvor/Dosya/ZelvorDosyaKabi.h"
#include "scaffold/Zelvor/Islem/vkfProcessHandler.h"

#include <QApplication>
#include <QLabel>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTimer>

namespace
{
/// The saved project p.zpd: Cephe-1 holds a braced scaffold 400 x 200.
class AcilanDosya : public KayitliProje
{
protected:
  void Doldur() override { this->Caprazli(0, 400, 200); }

  /// "Proje Aç" of the file, answered by `yanit` after the file dialog;
  /// what the box said, when one came.
  Gorulen Ac(const QString& yol, bool kutu = true)
  {
    Gorulen hata;
    QList<Yanit> yanitlar{ Dosya(yol) };
    if (kutu)
    {
      yanitlar << Tus(QMessageBox::Ok, &hata);
    }
    this->Calistir(this->U()->actionProje_Ac, yanitlar);
    return hata;
  }

  /// The project and its window are as they were before a refused open.
  void Degismedi()
  {
    EXPECT_EQ(this->W->GetProjectFile(), this->Yol);
    EXPECT_EQ(this->Cephe(0)->GetElements().size(), this->Elemanlar);
    EXPECT_FALSE(this->Isaretli());
  }

  void SetUp() override
  {
    this->KayitliProje::SetUp();
    this->Elemanlar = this->Cephe(0)->GetElements().size();
    ASSERT_GT(this->Elemanlar, 0);
  }

  int Elemanlar = 0;
};

// Another program rewrites the file as the open's dialog first shows, before
// its bytes are read: the open reads and shows the new project, and takes
// the trace of those bytes. Ctrl+S after a change then writes without a
// question; traced before the open, the file seemed another program's.
TEST_F(AcilanDosya, AFileRewrittenBeforeItsBytesAreReadIsTheOneTraced)
{
  vkiZelvorProjesi baska;
  QString hata;
  ASSERT_TRUE(baska.OpenProject(this->Yol, nullptr, &hata)) << hata.toStdString();
  baska.Degerler.IsinAdi = QString::fromUtf8("Başka iş");
  const QString ikinci = this->Klasor.filePath(QStringLiteral("q.zpd"));
  ASSERT_TRUE(baska.SaveProject(ikinci, nullptr, &hata)) << hata.toStdString();
  const QByteArray yeni = DosyaIcerigi(ikinci);

  const qint64 gecikme = AcilisIlerlemesi::Gecikme();
  AcilisIlerlemesi::SetGecikme(0);
  bool yazildi = false;
  QTimer izle;
  QObject::connect(&izle, &QTimer::timeout, [this, &yazildi, &yeni]() {
    for (QWidget* w : QApplication::topLevelWidgets())
    {
      auto* d = qobject_cast<vkfProcessDialog*>(w);
      if (!yazildi && d && d->isVisible() && d->GetLabel()->text() == QString::fromUtf8("Dosya okunuyor..."))
      {
        yazildi = IcerikYaz(this->Yol, yeni);
      }
    }
  });
  izle.start(0);
  this->Ac(this->Yol, false);
  izle.stop();
  AcilisIlerlemesi::SetGecikme(gecikme);
  ASSERT_TRUE(yazildi) << "the open showed no reading stage";
  ASSERT_EQ(gProjeDegerleri.IsinAdi, QString::fromUtf8("Başka iş")) << "the open read the file as it was before";

  emit this->W->GetProcessHandler()->Changed();
  this->U()->statusbar->clearMessage();
  this->Calistir(this->U()->actionProjeyi_Kaydet, {});
  EXPECT_EQ(this->U()->statusbar->currentMessage(), QString::fromUtf8("Proje Kaydedildi"));
  EXPECT_FALSE(this->Isaretli());
}

// A file beyond the largest a project can be, chosen by mistake: refused by
// its size at once, with the size in the box, the project as it was. A
// sparse file: its size without the disk space.
TEST_F(AcilanDosya, AFileBeyondTheBoundIsRefusedByItsSize)
{
  const QString buyuk = this->Klasor.filePath(QStringLiteral("buyuk.zpd"));
  QFile f(buyuk);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  ASSERT_TRUE(f.resize(ZelvorDosyaKabi::MaxFileBytes + 1));
  f.close();
  const Gorulen hata = this->Ac(buyuk);
  EXPECT_EQ(hata.Baslik, QString::fromUtf8("Dosya Hatasi"));
  EXPECT_EQ(hata.Metin.toStdString(), "Dosya yanlış veya bozuk!\ndosya 269484033 bayt (en çok 269484032 olabilir)");
  this->Degismedi();
}

// A module file, a text file named .zpd and a project copied in part: the
// box says what the file is, or that it is cut short, before any digest.
TEST_F(AcilanDosya, ARefusalSaysWhatTheFileIs)
{
  const QString modul = this->Klasor.filePath(QStringLiteral("m.zmd"));
  QString hata;
  ASSERT_TRUE(vkiZelvorProjesi::Current()->SaveModule(modul, &hata)) << hata.toStdString();
  EXPECT_EQ(this->Ac(modul).Metin.toStdString(), "Hatali Proje Dosyası!\nBu bir modül dosyası (.zmd), proje değil; "
                                                "\"Ayarlar\" > \"Modül Ayarları\" penceresinde \"Modül Aç\" ile açılır.");
  this->Degismedi();

  const QString metin = this->Klasor.filePath(QStringLiteral("notlar.zpd"));
  ASSERT_TRUE(IcerikYaz(metin, QByteArray("Cephe 1: iskele 12 m, ankraj her katta.\n").repeated(20)));
  EXPECT_EQ(this->Ac(metin).Metin.toStdString(),
    "Dosya yanlış veya bozuk!\nbu programın kaydettiği bir proje ya da modül dosyası değil");
  this->Degismedi();

  const QByteArray dosya = DosyaIcerigi(this->Yol);
  QByteArray payload;
  ASSERT_TRUE(ZelvorDosyaKabi::Unpack(dosya, payload));
  const QString yarim = this->Klasor.filePath(QStringLiteral("yarim.zpd"));
  ASSERT_TRUE(IcerikYaz(yarim, dosya.left(dosya.size() / 2)));
  const QString kutu = this->Ac(yarim).Metin;
  const QRegularExpression eksik(QString::fromUtf8(
    "^Dosya yanlış veya bozuk!\ndosya eksik: başında yazan (\\d+) baytlık verinin (\\d+) baytı var, gerisi "
    "kesilmiş \\(yarım kopyalanmış ya da indirilmiş olabilir\\); SHA-512 özeti de bu yüzden uymuyor$"));
  const QRegularExpressionMatch m = eksik.match(kutu);
  ASSERT_TRUE(m.hasMatch()) << kutu.toStdString();
  EXPECT_EQ(m.captured(1).toInt(), payload.size());
  EXPECT_GT(m.captured(2).toInt(), 0);
  EXPECT_LT(m.captured(2).toInt(), payload.size());
  this->Degismedi();
}
}
