// A project whose file goes while it is open (deleted, moved, a folder in
// its place, its folder gone) is kept nowhere but in the window: Ctrl+S
// writes it without a change, and quitting, closing, a new project and an
// open ask first, as they do for unsaved changes. Before, Ctrl+S wrote
// nothing without the unsaved mark and every step left the project unasked.
// A file another program wrote since this window wrote or read it is
// replaced only after a question; "Hayır" leaves the other's work as it is.
#include "KayitliProje.h"

#include "app/AcilisIlerlemesi.h"
#include "app/vkfProcessDialog.h"

#include "scaffold/Zelvor/Dosya/vkfZelvorProjectSave.h"
#include "scaffold/Zelvor/Islem/vkfProcessHandler.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QStatusBar>
#include <QTimer>

#include <cstdlib>
#include <functional>
#include <iostream>
#include <ostream>
#include <string>
#include <tuple>

namespace
{
QString Utf(const char* s)
{
  return QString::fromUtf8(s);
}

void Yaz(const QString& yol, const QByteArray& icerik)
{
  QFile f(yol);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  ASSERT_EQ(f.write(icerik), icerik.size());
}

/// The paragraph before a leaving step's question when the file is gone.
QString GittiMetni(const QString& yol)
{
  return Utf("Projenin dosyası artık yerinde yok (silinmiş, taşınmış ya da sürücüsü çıkarılmış olabilir):\n") +
    QDir::toNativeSeparators(yol) + Utf("\nProje şu an yalnızca bu pencerede; kaydedilirse bu yola yazılır.\n\n");
}
const char* const CikisMetni = "Yaptığınız değişiklikleri kaydetmeden\nÇıkmak istediğinize emin misiniz?";
/// After the paragraph when nothing was changed: no word of changes.
const char* const KapatmaMetni = "Projeyi kaydetmeden kapatmak istediğinize emin misiniz?";
const char* const YeniMetni = "Yaptığınız değişiklikleri kaydetmeden\nYeni proje açmak istediğinize emin misiniz?";

QString DegistiMetni(const QString& yol)
{
  return Utf("Projenin dosyası, bu program son yazdığından ya da okuduğundan beri başka bir program tarafından "
             "değiştirilmiş:\n") +
    QDir::toNativeSeparators(yol) + Utf("\n\nÜzerine yazılırsa o değişiklikler kaybolur.\nÜzerine yazılsın mı?");
}

/// Whether the file holds the project with Cephe-1's scaffold.
void ProjeOkunur(const QString& yol, int elemanlar)
{
  vkiZelvorProjesi okunan;
  QString hata;
  ASSERT_TRUE(okunan.OpenProject(yol, nullptr, &hata)) << hata.toStdString();
  ASSERT_EQ(okunan.GetCepheler()->GetFacades().size(), 4);
  EXPECT_EQ(okunan.GetCepheler()->GetFacades()[0]->GetElements().size(), elemanlar);
}

/// The saved project p.zpd: Cephe-1 holds a braced scaffold 400 x 200.
class KayipDosya : public KayitliProje
{
protected:
  void Doldur() override { this->Caprazli(0, 400, 200); }
  void SetUp() override
  {
    this->KayitliProje::SetUp();
    this->Elemanlar = this->Cephe(0)->GetElements().size();
    ASSERT_GT(this->Elemanlar, 0);
    ASSERT_FALSE(this->Isaretli());
  }
  /// A change of the document, as every edit makes one.
  void Degistir()
  {
    emit this->W->GetProcessHandler()->Changed();
    ASSERT_TRUE(this->Isaretli());
  }
  /// Ctrl+S with the answers; every answer given, no other window.
  void Kaydet(QList<Yanit> yanitlar) { this->Calistir(this->U()->actionProjeyi_Kaydet, std::move(yanitlar)); }

  int Elemanlar = 0;
};

// Deleted, moved away, or renamed in its folder: Ctrl+S writes the project
// to its own path, without a mark, and says so.
TEST_F(KayipDosya, CtrlSWritesTheProjectWhenItsFileWent)
{
  for (const char* nasil : { "silindi", "taşındı" })
  {
    SCOPED_TRACE(nasil);
    if (QString(nasil) == "silindi")
    {
      ASSERT_TRUE(QFile::remove(this->Yol));
    }
    else
    {
      ASSERT_TRUE(QFile::rename(this->Yol, this->Klasor.filePath("baska.zpd")));
    }
    this->U()->statusbar->clearMessage();
    this->Kaydet({});
    EXPECT_EQ(this->U()->statusbar->currentMessage(), Utf("Proje Kaydedildi"));
    ProjeOkunur(this->Yol, this->Elemanlar);
    EXPECT_FALSE(this->Isaretli());
  }
  // With the file in place and no change there is nothing to write.
  const QDateTime once = QFileInfo(this->Yol).lastModified();
  this->U()->statusbar->clearMessage();
  this->Kaydet({});
  EXPECT_TRUE(this->U()->statusbar->currentMessage().isEmpty());
  EXPECT_EQ(QFileInfo(this->Yol).lastModified(), once);
}

/// A step that leaves the project.
enum class Adim
{
  Cikis,
  Kapat,
  YeniProje,
  ProjeAc
};
using Ayrilis = std::tuple<Adim, QMessageBox::StandardButton>;
const char* const AdimAdlari[] = { "Cikis", "Kapat", "YeniProje", "ProjeAc" };
void PrintTo(Adim a, std::ostream* os)
{
  *os << AdimAdlari[static_cast<int>(a)];
}

/// What a step showed and did.
struct AdimSonucu
{
  Gorulen Soru;
  bool Gitti = false;  ///< the step went on
  bool Bitti = false;  ///< the windows came as answered, none other
};

class AyrilanAdim
  : public KayipDosya
  , public ::testing::WithParamInterface<Ayrilis>
{
protected:
  /// Runs the step with the answer to its question; a new project's or an
  /// open's file dialog, which shows that it went on, is cancelled.
  AdimSonucu Calistir(Adim adim, QMessageBox::StandardButton cevap)
  {
    AdimSonucu sonuc;
    bool dosyaPenceresi = false;
    QList<Yanit> yanitlar{ Tus(cevap, &sonuc.Soru) };
    if (cevap != QMessageBox::Cancel && (adim == Adim::YeniProje || adim == Adim::ProjeAc))
    {
      yanitlar << [&dosyaPenceresi](QWidget* w) {
        dosyaPenceresi = qobject_cast<QFileDialog*>(w) != nullptr;
        Vazgec()(w);
      };
    }
    SiraliYanitlar sirali(yanitlar);
    switch (adim)
    {
      case Adim::Cikis:
      {
        // "Çıkış" leaves the event loop it is chosen in.
        QEventLoop dongu;
        QTimer::singleShot(0, &dongu, [&]() {
          this->U()->actionCikis->trigger();
          QTimer::singleShot(0, &dongu, [&dongu]() { dongu.exit(7); });
        });
        sonuc.Gitti = dongu.exec() == 0;
        break;
      }
      case Adim::Kapat:
        sonuc.Gitti = this->W->close();
        break;
      case Adim::YeniProje:
        this->U()->actionYeni_Proje->trigger();
        sonuc.Gitti = dosyaPenceresi;
        break;
      case Adim::ProjeAc:
        this->U()->actionProje_Ac->trigger();
        sonuc.Gitti = dosyaPenceresi;
        break;
    }
    sonuc.Bitti = sirali.Bitti();
    return sonuc;
  }

  /// Whether the step, answered, asked as it should and did what the
  /// answer says; what differs is told on stderr.
  bool DogruAyrildi(Adim adim, QMessageBox::StandardButton cevap)
  {
    const AdimSonucu s = this->Calistir(adim, cevap);
    const QString metin = GittiMetni(this->Yol) + Utf(KapatmaMetni);
    vkiZelvorProjesi okunan;
    const bool yazildi = okunan.OpenProject(this->Yol, nullptr) &&
      okunan.GetCepheler()->GetFacades().size() == 4 &&
      okunan.GetCepheler()->GetFacades()[0]->GetElements().size() == this->Elemanlar;
    const struct
    {
      const char* Ne;
      bool Dogru;
    } denetimler[] = {
      { "the question, then the step's own window", s.Bitti },
      { "the title", s.Soru.Baslik == Utf("Çıkış Onayı!") },
      { "the text", s.Soru.Metin == metin },
      { "the buttons", s.Soru.Tuslar == (QMessageBox::SaveAll | QMessageBox::Discard | QMessageBox::Cancel) },
      { "the step went on unless cancelled", s.Gitti == (cevap != QMessageBox::Cancel) },
      { "the file written by Save All alone", QFile::exists(this->Yol) == (cevap == QMessageBox::SaveAll) },
      { "the file holds the project", yazildi == (cevap == QMessageBox::SaveAll) },
    };
    bool dogru = true;
    for (const auto& d : denetimler)
    {
      if (!d.Dogru)
      {
        std::cerr << "wrong: " << d.Ne << '\n';
        dogru = false;
      }
    }
    if (s.Soru.Metin != metin)
    {
      std::cerr << "text: " << s.Soru.Metin.toStdString() << '\n';
    }
    return dogru;
  }
};

// The file gone and no change: each step asks with the text that says so
// and where the file was, and whether to close the project unsaved, not of
// changes there are none of; Save All writes it there and the step goes
// on, Discard leaves it, Cancel stays. "Çıkış" ends the event loops of the
// process it runs in: it runs in a process of its own.
TEST_P(AyrilanAdim, AsksWhenTheProjectsFileWent)
{
  const Adim adim = std::get<0>(GetParam());
  const QMessageBox::StandardButton cevap = std::get<1>(GetParam());
  ASSERT_TRUE(QFile::remove(this->Yol));
  if (adim == Adim::Cikis)
  {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(std::_Exit(this->DogruAyrildi(adim, cevap) ? 0 : 1), ::testing::ExitedWithCode(0), "");
  }
  else
  {
    EXPECT_TRUE(this->DogruAyrildi(adim, cevap));
  }
}

std::string AyrilisAdi(const ::testing::TestParamInfo<Ayrilis>& info)
{
  const QMessageBox::StandardButton cevap = std::get<1>(info.param);
  return std::string(AdimAdlari[static_cast<int>(std::get<0>(info.param))]) +
    (cevap == QMessageBox::SaveAll ? "SaveAll" : cevap == QMessageBox::Discard ? "Discard" : "Cancel");
}

INSTANTIATE_TEST_SUITE_P(Adimlar, AyrilanAdim,
  ::testing::Combine(::testing::Values(Adim::Cikis, Adim::Kapat, Adim::YeniProje, Adim::ProjeAc),
    ::testing::Values(QMessageBox::SaveAll, QMessageBox::Discard, QMessageBox::Cancel)),
  &AyrilisAdi);

// The file gone and changes made: the paragraph, then the step's question
// about the changes.
TEST_F(KayipDosya, GoneWithChangesTheStepsQuestionFollowsTheParagraph)
{
  this->Degistir();
  ASSERT_TRUE(QFile::remove(this->Yol));
  const struct
  {
    const char* Ad;
    std::function<void()> Adim;
    const char* Soru;
  } adimlar[] = {
    { "close", [this]() { EXPECT_FALSE(this->W->close()); }, CikisMetni },
    { "new project", [this]() { this->U()->actionYeni_Proje->trigger(); }, YeniMetni },
  };
  for (const auto& a : adimlar)
  {
    SCOPED_TRACE(a.Ad);
    Gorulen soru;
    {
      SiraliYanitlar sirali({ Tus(QMessageBox::Cancel, &soru) });
      a.Adim();
      EXPECT_TRUE(sirali.Bitti());
    }
    EXPECT_EQ(soru.Metin, GittiMetni(this->Yol) + Utf(a.Soru));
  }
}

// With the file in its place and changes, the question is the one for
// unsaved changes alone.
TEST_F(KayipDosya, WithTheFileInPlaceTheQuestionSaysNothingOfIt)
{
  this->Degistir();
  Gorulen soru;
  {
    SiraliYanitlar sirali({ Tus(QMessageBox::Cancel, &soru) });
    EXPECT_FALSE(this->W->close());
    EXPECT_TRUE(sirali.Bitti());
  }
  EXPECT_EQ(soru.Metin, Utf(CikisMetni));
}

// The file's folder went too: the save says why and the step is not
// taken; the mark of a change stays, and the next step asks again.
TEST_F(KayipDosya, AFileWhoseFolderWentCannotBeWrittenAndTheStepStays)
{
  const QString alt = this->Klasor.filePath("alt");
  ASSERT_TRUE(QDir().mkpath(alt));
  const QString yol = alt + "/p.zpd";
  this->Calistir(this->U()->actionProjeyi_Farkli_Kaydet, { Dosya(yol) });
  ASSERT_TRUE(QFile::exists(yol));
  ASSERT_TRUE(QDir(alt).removeRecursively());

  const QString neden = vkfZelvorProjectSave::CannotCreate(vkfZelvorProjectSave::NoSuchFolder());
  Gorulen hata;
  this->Kaydet({ Tus(QMessageBox::Ok, &hata) });
  EXPECT_EQ(hata.Baslik, Utf("Dosya Hatasi"));
  EXPECT_EQ(hata.Metin, neden);
  EXPECT_FALSE(QDir(alt).exists()) << "the folder is not made unasked";

  this->Degistir();
  Gorulen soru;
  hata = {};
  {
    SiraliYanitlar sirali({ Tus(QMessageBox::SaveAll, &soru), Tus(QMessageBox::Ok, &hata) });
    EXPECT_FALSE(this->W->close());
    EXPECT_TRUE(sirali.Bitti());
  }
  EXPECT_EQ(soru.Metin, GittiMetni(yol) + Utf(CikisMetni));
  EXPECT_EQ(hata.Metin, neden);
  EXPECT_TRUE(this->W->isVisible());
  EXPECT_TRUE(this->Isaretli());
}

// A folder put where the file was: the file is gone, and the save says why.
TEST_F(KayipDosya, AFolderInTheFilesPlaceIsAFileGone)
{
  ASSERT_TRUE(QFile::remove(this->Yol));
  ASSERT_TRUE(QDir().mkpath(this->Yol));
  Gorulen hata;
  this->Kaydet({ Tus(QMessageBox::Ok, &hata) });
  EXPECT_EQ(hata.Metin, vkfZelvorProjectSave::CannotCreate(vkfZelvorProjectSave::IsAFolder()));
  Gorulen soru;
  {
    SiraliYanitlar sirali({ Tus(QMessageBox::Cancel, &soru) });
    EXPECT_FALSE(this->W->close());
    EXPECT_TRUE(sirali.Bitti());
  }
  EXPECT_EQ(soru.Metin, GittiMetni(this->Yol) + Utf(KapatmaMetni));
}

/// How another program leaves the file.
struct BaskaYazan
{
  const char* Ad;
  /// Rewrites the file at the path.
  void (*Yazar)(const QString& yol);
};
void PrintTo(const BaskaYazan& b, std::ostream* os)
{
  *os << b.Ad;
}

class BaskaProgram
  : public KayipDosya
  , public ::testing::WithParamInterface<BaskaYazan>
{
};

// Ctrl+S over a file another program wrote asks; "Hayır" leaves its bytes
// and the mark, "Evet" writes the project. Quitting with Save All asks the
// same, and "Hayır" keeps the window open.
TEST_P(BaskaProgram, ItsFileIsReplacedOnlyAfterAQuestion)
{
  GetParam().Yazar(this->Yol);
  const QByteArray onun = DosyaIcerigi(this->Yol);
  this->Degistir();

  Gorulen soru;
  this->Kaydet({ Tus(QMessageBox::No, &soru) });
  EXPECT_EQ(soru.Baslik, Utf("Projeyi Kaydet"));
  EXPECT_EQ(soru.Metin, DegistiMetni(this->Yol));
  EXPECT_EQ(soru.Tuslar, QMessageBox::Yes | QMessageBox::No);
  EXPECT_EQ(DosyaIcerigi(this->Yol), onun);
  EXPECT_TRUE(this->Isaretli());

  {
    SiraliYanitlar sirali({ Tus(QMessageBox::SaveAll), Tus(QMessageBox::No, &soru) });
    EXPECT_FALSE(this->W->close());
    EXPECT_TRUE(sirali.Bitti());
  }
  EXPECT_EQ(DosyaIcerigi(this->Yol), onun);
  EXPECT_TRUE(this->W->isVisible());

  soru = {};
  this->Kaydet({ Tus(QMessageBox::Yes, &soru) });
  EXPECT_EQ(soru.Metin, DegistiMetni(this->Yol));
  ProjeOkunur(this->Yol, this->Elemanlar);
  EXPECT_FALSE(this->Isaretli());
  // Written by this window: the next save asks nothing.
  this->Degistir();
  this->Kaydet({});
  EXPECT_FALSE(this->Isaretli());
}

INSTANTIATE_TEST_SUITE_P(Yazanlar, BaskaProgram,
  ::testing::Values(BaskaYazan{ "AnotherFile",
                      [](const QString& yol) { Yaz(yol, "başka bir programın projesi"); } },
    // Same size, same time of change: only the bytes tell.
    BaskaYazan{ "SameSizeAndTime",
      [](const QString& yol) {
        const QDateTime zaman = QFileInfo(yol).lastModified();
        QByteArray icerik = DosyaIcerigi(yol);
        ASSERT_GT(icerik.size(), 100);
        icerik[icerik.size() / 2] = static_cast<char>(icerik[icerik.size() / 2] ^ 0x5a);
        Yaz(yol, icerik);
        QFile f(yol);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(zaman, QFileDevice::FileModificationTime));
      } },
    // Put where the file was after it had gone.
    BaskaYazan{ "MadeAfterItWent",
      [](const QString& yol) {
        ASSERT_TRUE(QFile::remove(yol));
        Yaz(yol, "sonradan gelen");
      } }),
  [](const auto& info) { return std::string(info.param.Ad); });

// An opened file is traced as read: changed afterwards, it is asked about;
// a file chosen for a new project was given up in the dialog's question.
TEST_F(KayipDosya, AnOpenedFileIsTracedAsRead)
{
  this->Calistir(this->U()->actionProje_Ac, { Dosya(this->Yol) });
  ASSERT_FALSE(this->Isaretli());
  Yaz(this->Yol, "başka");
  this->Degistir();
  Gorulen soru;
  this->Kaydet({ Tus(QMessageBox::No, &soru) });
  EXPECT_EQ(soru.Metin, DegistiMetni(this->Yol));
  EXPECT_EQ(DosyaIcerigi(this->Yol), QByteArray("başka"));
}

// Another program writes the file while the open builds the solids of
// what was read: the project shown is not that file's, and the save asks.
TEST_F(KayipDosya, AFileWrittenWhileItOpensIsNotTakenForTheOneRead)
{
  const qint64 gecikme = AcilisIlerlemesi::Gecikme();
  AcilisIlerlemesi::SetGecikme(0);
  bool yazildi = false;
  QTimer izle;
  QObject::connect(&izle, &QTimer::timeout, [this, &yazildi]() {
    for (QWidget* w : QApplication::topLevelWidgets())
    {
      auto* d = qobject_cast<vkfProcessDialog*>(w);
      if (!yazildi && d && d->isVisible() && d->GetLabel()->text().startsWith(Utf("Elemanlar hazırlanıyor")))
      {
        Yaz(this->Yol, "başka");
        yazildi = true;
      }
    }
  });
  izle.start(0);
  this->Calistir(this->U()->actionProje_Ac, { Dosya(this->Yol) });
  izle.stop();
  AcilisIlerlemesi::SetGecikme(gecikme);
  ASSERT_TRUE(yazildi) << "the open showed no stage of the solids";
  ASSERT_EQ(this->Cephe(0)->GetElements().size(), this->Elemanlar);
  this->Degistir();
  Gorulen soru;
  this->Kaydet({ Tus(QMessageBox::No, &soru) });
  EXPECT_EQ(soru.Metin, DegistiMetni(this->Yol));
  EXPECT_EQ(DosyaIcerigi(this->Yol), QByteArray("başka"));
}

TEST_F(KayipDosya, ANewProjectOverAnExistingFileWritesItWithoutAskingAgain)
{
  const QString yeni = this->Klasor.filePath("yeni.zpd");
  Yaz(yeni, "eski bir dosya");
  // The dialog asks from inside its accept.
  const Yanit dosya = Dosya(yeni);
  Gorulen soru;
  this->Calistir(this->U()->actionYeni_Proje, { [&](QWidget* w) {
                                                 SiraliYanitlar ic({ Tus(QMessageBox::Yes, &soru) });
                                                 dosya(w);
                                                 EXPECT_TRUE(ic.Bitti());
                                               },
                                                Degerler("Yeni"), Yerlesim("1000") });
  EXPECT_TRUE(soru.Metin.contains(Utf("yeni.zpd zaten var"))) << soru.Metin.toStdString();
  ASSERT_EQ(this->W->GetProjectFile(), yeni);
  ASSERT_TRUE(this->Isaretli());
  this->Kaydet({});
  EXPECT_FALSE(this->Isaretli());
  EXPECT_NE(DosyaIcerigi(yeni), QByteArray("eski bir dosya"));
}
}
