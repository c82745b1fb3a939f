// The names the project commands write and list. "Projeyi Farklı Kaydet"
// with "..." wrote the hidden file "..zpd", and "x.zpd." wrote
// "x.zpd.zpd"; "Proje Aç" under "Tüm Dosyalar" did not list a project saved
// bare, without a dot, before.
#include "KayitliProje.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>

namespace
{
QString Utf(const char* s)
{
  return QString::fromUtf8(s);
}

/// p.zpd holds Cephe-1's braced scaffold 400 x 200.
class ProjeDosyaAdi : public KayitliProje
{
protected:
  void Doldur() override { this->Caprazli(0, 400, 200); }
  /// The folder's entries, hidden ones included.
  QStringList Dosyalar() const
  {
    return QDir(this->Klasor.path(), QString(), QDir::Name, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)
      .entryList();
  }
};

// The suffix before a trailing dot is the name's: "x.zpd." is saved as
// "x.zpd", in the folder, and the project is kept there.
TEST_F(ProjeDosyaAdi, ATrailingDotAfterTheSuffixIsDropped)
{
  this->Calistir(this->U()->actionProjeyi_Farkli_Kaydet, { Dosya(this->Klasor.filePath("x.zpd.")) });
  EXPECT_EQ(this->Dosyalar(), (QStringList{ "p.zpd", "x.zpd" }));
  EXPECT_EQ(this->Pencere()->GetProjectFile(), this->Klasor.filePath("x.zpd"));
  EXPECT_EQ(DosyaIcerigi(this->Klasor.filePath("x.zpd")), DosyaIcerigi(this->Yol));
}

// "..." is refused with the reason, over the dialog, which stays; nothing is
// written, and the project keeps its file.
TEST_F(ProjeDosyaAdi, ANameOfDotsIsRefusedAndNothingIsWritten)
{
  Gorulen uyari;
  bool kaldi = false;
  this->Calistir(this->U()->actionProjeyi_Farkli_Kaydet, { [&](QWidget* w) {
    auto* d = qobject_cast<QFileDialog*>(w);
    ASSERT_NE(d, nullptr);
    d->setDirectory(this->Klasor.path());
    SiraliYanitlar icindekiler({ Tus(QMessageBox::Ok, &uyari) });
    d->selectFile("...");
    static_cast<QDialog*>(d)->accept();
    EXPECT_TRUE(icindekiler.Bitti());
    kaldi = d->isVisible();
    d->reject();
  } });
  EXPECT_EQ(uyari.Baslik, Utf("Projeyi Kaydet"));
  EXPECT_EQ(uyari.Metin,
    Utf("\"...\" adıyla kaydedilemez: nokta ile başlayan bir ad gizli bir dosya olur ve dosya pencerelerinde "
        "görünmez.\nLütfen nokta ile başlamayan bir ad yazınız."));
  EXPECT_TRUE(kaldi) << "the dialog stays for another name";
  EXPECT_EQ(this->Dosyalar(), QStringList{ "p.zpd" });
  EXPECT_EQ(this->Pencere()->GetProjectFile(), this->Yol);
}

// A project saved bare ("blok", no dot) is listed under "Tüm Dosyalar", the
// second filter of "Proje Aç", and opens from the list.
TEST_F(ProjeDosyaAdi, AProjectWithoutADotIsListedUnderAllFilesAndOpens)
{
  const QString yalin = this->Klasor.filePath("blok");
  ASSERT_TRUE(QFile::copy(this->Yol, yalin));
  QStringList suzgecler;
  this->Calistir(this->U()->actionProje_Ac, { [&](QWidget* w) {
    auto* d = qobject_cast<QFileDialog*>(w);
    ASSERT_NE(d, nullptr);
    suzgecler = d->nameFilters();
    ASSERT_EQ(suzgecler.size(), 2);
    d->setDirectory(this->Klasor.path());
    // As a user chooses it: the dialog's own filter box, the key that moves
    // to the next entry.
    auto* tur = d->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
    ASSERT_NE(tur, nullptr);
    tur->setFocus();
    QTest::keyClick(tur, Qt::Key_Down);
    ASSERT_EQ(d->selectedNameFilter(), suzgecler[1]);
    auto* liste = d->findChild<QAbstractItemView*>(QStringLiteral("listView"));
    ASSERT_NE(liste, nullptr);
    // The folder is read in the background: its names show when read.
    const auto satir = [liste](const QString& ad) {
      const QModelIndex kok = liste->rootIndex();
      for (int i = 0; i < liste->model()->rowCount(kok); ++i)
      {
        const QModelIndex s = liste->model()->index(i, 0, kok);
        if (s.data().toString() == ad)
        {
          return s;
        }
      }
      return QModelIndex();
    };
    ASSERT_TRUE(QTest::qWaitFor([&]() { return satir("blok").isValid(); }, 10000)) << "listed";
    liste->setCurrentIndex(satir("blok"));
    QTest::mouseClick(d->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Open), Qt::LeftButton);
  } });
  EXPECT_EQ(suzgecler, (QStringList{ Utf("Zelvor Proje Dosyası (*.zpd)"), Utf("Tüm Dosyalar(*.*)") }));
  EXPECT_EQ(this->Pencere()->GetProjectFile(), yalin);
  EXPECT_TRUE(this->Pencere()->windowTitle().startsWith("blok - ")) << this->Pencere()->windowTitle().toStdString();
}
}
