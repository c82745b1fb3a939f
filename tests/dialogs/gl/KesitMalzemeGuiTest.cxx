// The section library dialog through clicks: adding and changing tube, box
// and U sections, the refusals (empty name, dimensions without area, an
// entry in use, by an element or only by an undo history, the anchor
// section) and what the form shows per mode.
#include "GirdiYardimcisi.h"
#include "KesitMalzemeGui.h"
#include "PencereYanitlari.h"

#include "analysis/vkiKesit.h"
#include "analysis/vkiMalzeme.h"
#include "scaffold/Proje/KesitKaydi.h"
#include "scaffold/Proje/vkiGenelNesneler.h"
#include "scaffold/Zelvor/Elemanlar/vkiElemanZelvorBoru.h"
#include "scaffold/Zelvor/Islem/vkfProcessHandler.h"
#include "scaffold/Zelvor/Modul/VarsayilanKatalog.h"

#include <QColorDialog>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>

namespace
{
/// The refusal of an entry in use: by elements, or by the undo history.
QString KullanimdaMesaji()
{
  return QString("Bu kesit zelvor elemanlarıda ve/veya geri alınma listesinde kullanılmaktadır!\n"
         "Kesiti silmek icin önce elemarın atamasından çıkarınız\n ve/veya proje geçmişini projeyi kaydederek "
         "temizleyiniz!");
}

class KesitAyarlari : public PencereTesti<KesitMalzemeGui>
{
protected:
  void SetUp() override
  {
    ResetGlobalProjectDefaults();
    InitGlobalProjectDefaults();
    this->Show(std::make_unique<KesitMalzemeGui>());
  }
  void TearDown() override
  {
    this->Dialog.reset();
    ResetGlobalProjectDefaults();
  }

  /// Clicks a button, answering the next message box with OK; the box's
  /// title and text, empty when none came.
  std::pair<QString, QString> Click(const char* button)
  {
    QString baslik, metin;
    QPointer<QTimer> izleyici = PencereyiYanitla([&baslik, &metin](QWidget* w) {
      if (auto* kutu = qobject_cast<QMessageBox*>(w))
      {
        baslik = kutu->windowTitle();
        metin = kutu->text();
        if (QAbstractButton* b = kutu->button(QMessageBox::Ok))
        {
          b->click();
        }
      }
    });
    QTest::mouseClick(this->Get<QPushButton>(button), Qt::LeftButton);
    delete izleyici.data();
    return { baslik, metin };
  }
  /// Fills the form: name, profile type, radius or height, width, U1, wall.
  void Fill(const QString& ad, int tip, const QString& r, const QString& g, const QString& u1, const QString& t)
  {
    this->Type("KesitIsmi", ad);
    this->Get<QComboBox>("ProfilTipi")->setCurrentIndex(tip);
    this->Type("YukseklikRText", r);
    if (tip != 0)
    {
      this->Type("GenislikText", g);
    }
    if (tip == 2)
    {
      this->Type("U1Text", u1);
    }
    this->Type("ProfilKalinligiText", t);
  }
  void ChangeMode() { Isaretle(this->Get<QRadioButton>("KesitDegistirSil")); }
  void Choose(int i) { this->Get<QComboBox>("MevcutKesitler")->setCurrentIndex(i); }
  /// Clicks "Sil" and answers the question with "Evet" or "Hayır"; the
  /// title and text of the first box.
  std::pair<QString, QString> Delete(bool evet)
  {
    QString baslik, metin;
    QPointer<QTimer> izleyici = PencereyiYanitla([&, evet](QWidget* w) {
      auto* kutu = qobject_cast<QMessageBox*>(w);
      if (!kutu)
      {
        return;
      }
      baslik = kutu->windowTitle();
      metin = kutu->text();
      for (QAbstractButton* b : kutu->buttons())
      {
        if (b->text() == (evet ? QString("Evet") : QString("Hayır")) || kutu->buttons().size() == 1)
        {
          b->click();
          return;
        }
      }
    });
    QTest::mouseClick(this->Get<QPushButton>("SilButton"), Qt::LeftButton);
    delete izleyici.data();
    return { baslik, metin };
  }
  static KesitKaydi* Last() { return gKesitler.back(); }
};

TEST_F(KesitAyarlari, OpensInAddModeWithTheFirstMaterial)
{
  EXPECT_TRUE(this->Get<QRadioButton>("KesitEkle")->isChecked());
  EXPECT_EQ(this->Get<QPushButton>("EkleDegistirButton")->text(), QString("Ekle"));
  EXPECT_FALSE(this->Get<QPushButton>("SilButton")->isVisible());
  EXPECT_FALSE(this->Get<QComboBox>("MevcutKesitler")->isVisible());
  EXPECT_EQ(this->Get<QComboBox>("ProfilTipi")->currentText(), QString("Silindir Profil"));
  EXPECT_EQ(this->Get<QLabel>("YukseklikRLabel")->text(), QString("Yarıçap (mm):"));
  EXPECT_FALSE(this->Get<QLineEdit>("GenislikText")->isVisible());
  EXPECT_EQ(this->Get<QComboBox>("MalzemeTipleri")->currentText(), gMalzemeler[0]->GetAdi());
  EXPECT_EQ(this->Get<QComboBox>("MevcutKesitler")->count(), gKesitler.size());
  EXPECT_FALSE(this->Get<QLabel>("Resim")->pixmap(Qt::ReturnByValue).isNull());
}

TEST_F(KesitAyarlari, U2StaysHiddenForEveryTypeAndMode)
{
  for (int mod = 0; mod < 2; ++mod)
  {
    for (int tip = 0; tip < 3; ++tip)
    {
      this->Get<QComboBox>("ProfilTipi")->setCurrentIndex(tip);
      EXPECT_FALSE(this->Get<QLineEdit>("U2Text")->isVisible()) << mod << tip;
      EXPECT_EQ(this->Get<QLineEdit>("U1Text")->isVisible(), tip == 2);
      EXPECT_EQ(this->Get<QLineEdit>("GenislikText")->isVisible(), tip != 0);
    }
    this->ChangeMode();
  }
}

TEST_F(KesitAyarlari, TubeRadiusIsStoredAsDiameterInCm)
{
  const int once = gKesitler.size();
  this->Fill("Boru", 0, "24", "", "", "0");
  const auto mesaj = this->Click("EkleDegistirButton");
  EXPECT_EQ(mesaj.first, QString("Bilgi"));
  EXPECT_EQ(mesaj.second, QString("Kesit Eklendi."));
  ASSERT_EQ(gKesitler.size(), once + 1);
  const vkiKesit* k = Last()->GetKesit();
  EXPECT_EQ(k->GetAdi(), QString("Boru"));
  EXPECT_EQ(k->GetKesitCinsi(), 0);
  EXPECT_DOUBLE_EQ(k->GetParametre0(), 4.8);
  EXPECT_DOUBLE_EQ(k->GetEtKalinligi(), 0.0); // solid
  EXPECT_EQ(Last()->KullanimSayisi, 0);
  EXPECT_EQ(Last()->GetMalzeme()->GetAdi(), gMalzemeler[0]->GetAdi());
  EXPECT_NE(Last()->GetMalzeme(), gMalzemeler[0]); // a copy of its own
  // The form is empty again for the next entry, the list shows the new one.
  EXPECT_TRUE(this->Text("KesitIsmi").isEmpty());
  EXPECT_EQ(this->Get<QComboBox>("MevcutKesitler")->itemText(once), QString("Boru"));
}

TEST_F(KesitAyarlari, USectionStoresItsFiveParametersInCm)
{
  this->Get<QComboBox>("MalzemeTipleri")->setCurrentIndex(2);
  this->Fill("U", 2, "300", "50", "30", "3");
  this->Type("U2Text", "77");
  this->Click("EkleDegistirButton");
  const vkiKesit* k = Last()->GetKesit();
  EXPECT_EQ(k->GetKesitCinsi(), 8);
  const double beklenen[] = { 30, 5, 3, 0, 0.3 };
  for (int i = 0; i < 14; ++i)
  {
    EXPECT_DOUBLE_EQ(k->GetParametre(i), i < 5 ? beklenen[i] : 0.0) << i;
  }
  EXPECT_EQ(Last()->GetMalzeme()->GetAdi(), gMalzemeler[2]->GetAdi());
}

TEST_F(KesitAyarlari, EmptyNameIsRefused)
{
  const int once = gKesitler.size();
  this->Fill("", 0, "24", "", "", "3");
  const auto mesaj = this->Click("EkleDegistirButton");
  EXPECT_EQ(mesaj.first, QString("Uyarı!"));
  EXPECT_EQ(mesaj.second, QString("Kesit İsmi Boş Olamaz."));
  EXPECT_EQ(gKesitler.size(), once);
}

struct GecersizDurum
{
  const char* Ad;
  int Tip;
  const char *R, *G, *T;
};

TEST_F(KesitAyarlari, DimensionsWithoutAreaAreRefused)
{
  const GecersizDurum durumlar[] = { { "RadiusEmpty", 0, "", "", "0" }, { "WallIsRadius", 0, "24", "", "24" },
    { "BoxWidthZero", 1, "60", "0", "0" }, { "BoxWallHalfWidth", 1, "60", "40", "20" },
    { "UWallHalfWidth", 2, "300", "50", "25" } };
  const int once = gKesitler.size();
  for (const GecersizDurum& d : durumlar)
  {
    this->Fill("Yanlis", d.Tip, d.R, d.G, "30", d.T);
    const auto mesaj = this->Click("EkleDegistirButton");
    EXPECT_EQ(mesaj.first, QString("Uyarı!")) << d.Ad;
    EXPECT_EQ(mesaj.second, QString("Kesit ölçüleri geçersiz!")) << d.Ad;
    EXPECT_EQ(gKesitler.size(), once) << d.Ad;
  }
}

TEST_F(KesitAyarlari, SameNameTwiceGivesTwoEntries)
{
  const int once = gKesitler.size();
  for (int i = 0; i < 2; ++i)
  {
    this->Fill("Ikiz", 1, "60", "40", "", "3");
    this->Click("EkleDegistirButton");
  }
  ASSERT_EQ(gKesitler.size(), once + 2);
  QComboBox* liste = this->Get<QComboBox>("MevcutKesitler");
  EXPECT_EQ(liste->itemText(once), QString("Ikiz"));
  EXPECT_EQ(liste->itemText(once + 1), QString("Ikiz"));
}

TEST_F(KesitAyarlari, ChangeModeShowsTheEntryAndChangeRewritesItInPlace)
{
  // A U entry, then changed to a tube: the same section object, all its
  // parameters but the two written are 0.
  this->Fill("Degisen", 2, "300", "50", "30", "3");
  this->Click("EkleDegistirButton");
  KesitKaydi* kayit = Last();
  vkiKesit* kesit = kayit->GetKesit();
  const int indis = gKesitler.size() - 1;
  this->ChangeMode();
  EXPECT_EQ(this->Get<QPushButton>("EkleDegistirButton")->text(), QString("Değiştir"));
  EXPECT_TRUE(this->Get<QPushButton>("SilButton")->isVisible());
  EXPECT_EQ(this->Text("KesitIsmi"), gKesitler[0]->GetKesit()->GetAdi());
  this->Choose(indis);
  EXPECT_EQ(this->Get<QComboBox>("ProfilTipi")->currentIndex(), 2);
  EXPECT_EQ(this->Text("YukseklikRText"), QString("300"));
  EXPECT_EQ(this->Text("GenislikText"), QString("50"));
  EXPECT_EQ(this->Text("U1Text"), QString("30"));
  EXPECT_EQ(this->Text("ProfilKalinligiText"), QString("3"));

  this->Get<QComboBox>("ProfilTipi")->setCurrentIndex(0);
  this->Type("YukseklikRText", "24");
  this->Type("ProfilKalinligiText", "2");
  const auto mesaj = this->Click("EkleDegistirButton");
  EXPECT_EQ(mesaj.second, QString("Kesit Degiştirildi."));
  ASSERT_EQ(gKesitler[indis], kayit);
  EXPECT_EQ(kayit->GetKesit(), kesit);
  EXPECT_EQ(kesit->GetKesitCinsi(), 0);
  EXPECT_DOUBLE_EQ(kesit->GetParametre0(), 4.8);
  EXPECT_DOUBLE_EQ(kesit->GetEtKalinligi(), 0.2);

  // Back to U: parameters 5 to 13 are 0 after the change.
  this->Choose(indis);
  this->Get<QComboBox>("ProfilTipi")->setCurrentIndex(2);
  this->Type("YukseklikRText", "300");
  this->Type("GenislikText", "50");
  this->Type("U1Text", "30");
  this->Click("EkleDegistirButton");
  for (int i = 5; i < 14; ++i)
  {
    EXPECT_EQ(kesit->GetParametre(i), 0.0) << i;
  }
  // Add mode and back shows the first entry again.
  this->Choose(indis);
  Isaretle(this->Get<QRadioButton>("KesitEkle"));
  EXPECT_TRUE(this->Text("KesitIsmi").isEmpty());
  this->ChangeMode();
  EXPECT_EQ(this->Get<QComboBox>("MevcutKesitler")->currentIndex(), 0);
  EXPECT_EQ(this->Text("KesitIsmi"), gKesitler[0]->GetKesit()->GetAdi());
}

// "Değiştir" says "Kesit Degiştirildi." only when it changed the entry: on
// the entry as shown it says that nothing changed and the entry keeps every
// value; each input edited alone changes it and says so.
TEST_F(KesitAyarlari, ChangeSaysChangedOnlyWhenTheEntryChanged)
{
  this->Fill("Degisecek", 1, "60", "40", "", "3");
  this->Click("EkleDegistirButton");
  KesitKaydi* kayit = Last();
  const vkiKesit* kesit = kayit->GetKesit();
  const int indis = gKesitler.size() - 1;
  this->ChangeMode();
  const QString degisti = "Kesit Degiştirildi.";
  const struct
  {
    const char* Ad;
    std::function<void()> Duzenle;
    QString Mesaj;
  } durumlar[] = {
    { "Nothing", [] {}, "Kesitte değişiklik yapılmadı." },
    { "Name", [this] { this->Type("KesitIsmi", "Yeni Ad"); }, degisti },
    { "Height", [this] { this->Type("YukseklikRText", "61"); }, degisti },
    { "Grade", [this] { this->Get<QComboBox>("MalzemeTipleri")->setCurrentIndex(2); }, degisti },
    { "ProfileType", [this] { this->Get<QComboBox>("ProfilTipi")->setCurrentIndex(0); }, degisti },
    { "NothingAfterTheChanges", [] {}, "Kesitte değişiklik yapılmadı." },
  };
  for (const auto& d : durumlar)
  {
    this->Choose(indis);
    const QString ad = kesit->GetAdi();
    const int cins = kesit->GetKesitCinsi();
    const double p0 = kesit->GetParametre0();
    const QString malzeme = kayit->GetMalzeme()->GetAdi();
    d.Duzenle();
    const auto mesaj = this->Click("EkleDegistirButton");
    EXPECT_EQ(mesaj.first, QString("Bilgi")) << d.Ad;
    EXPECT_EQ(mesaj.second, d.Mesaj) << d.Ad;
    if (d.Mesaj != degisti)
    {
      EXPECT_EQ(kesit->GetAdi(), ad) << d.Ad;
      EXPECT_EQ(kesit->GetKesitCinsi(), cins) << d.Ad;
      EXPECT_EQ(kesit->GetParametre0(), p0) << d.Ad;
      EXPECT_EQ(kayit->GetMalzeme()->GetAdi(), malzeme) << d.Ad;
    }
  }
  EXPECT_EQ(kesit->GetAdi(), QString("Yeni Ad"));
  EXPECT_EQ(kesit->GetKesitCinsi(), 0);
  EXPECT_EQ(kayit->GetMalzeme()->GetAdi(), gMalzemeler[2]->GetAdi());
}

TEST_F(KesitAyarlari, EntryInUseIsNotDeleted)
{
  this->ChangeMode();
  const int indis = 1; // the catalogue's main section, used by the module
  ASSERT_NE(gKesitler[indis]->KullanimSayisi, 0);
  const int once = gKesitler.size();
  this->Choose(indis);
  const auto mesaj = this->Delete(true);
  EXPECT_EQ(mesaj.first, QString("Hata!"));
  EXPECT_EQ(mesaj.second, KullanimdaMesaji());
  EXPECT_EQ(gKesitler.size(), once);
}

// An entry whose section only an undo history still holds: an element
// deleted (or added, then undone) waits there out of its facade, so no use
// of the entry counts it; a section exchange would give the section back.
// Undo would put the section into the scene, and a file naming a section the
// library lacks does not open.
// The element deleted: the history owns it.
void SilinenEleman(vkfProcessHandler& h, vkiElemanTaban* e, vkiKesit* s)
{
  e->SetKesit(s);
  h.ProcessAddItem(ProcessKind::RemoveItems, e);
}
// The element added, then the addition undone: the redo side owns it.
void GeriAlinanEkleme(vkfProcessHandler& h, vkiElemanTaban* e, vkiKesit* s)
{
  e->SetKesit(s);
  h.ProcessAddItem(ProcessKind::AddItems, e);
  h.PreviousSlot();
}
// The element's section exchanged for another: the entry keeps s to give
// it back; the element stays in the scene.
void KesitiDegisen(vkfProcessHandler& h, vkiElemanTaban* e, vkiKesit* s)
{
  e->SetKesit(gKesitler.at(0)->GetKesit());
  h.ProcessAddWithObject(ProcessKind::SwapSection, e, s);
}

struct GecmisCase
{
  const char* name;
  // Records an edit of e (a new tube of the entry's section s, or of the
  // catalogue's first section when the edit exchanged s away).
  void (*kaydet)(vkfProcessHandler& h, vkiElemanTaban* e, vkiKesit* s);
};
void PrintTo(const GecmisCase& c, std::ostream* os)
{
  *os << c.name;
}

class KesitGecmiste
  : public KesitAyarlari
  , public ::testing::WithParamInterface<GecmisCase>
{
};

TEST_P(KesitGecmiste, IsNotDeletedUntilTheHistoryIsCleared)
{
  this->Fill("Gecmiste", 0, "24", "", "", "3");
  this->Click("EkleDegistirButton");
  KesitKaydi* kayit = Last();
  ASSERT_EQ(kayit->KullanimSayisi, 0);
  vkfProcessHandler& gecmis = *vkiZelvorProjesi::Current()->GetIslemler();
  vkiElemanTaban* e = vkiElemanZelvorBoru::New();
  GetParam().kaydet(gecmis, e, kayit->GetKesit());
  ASSERT_EQ(gecmis.GetNumberOfEntries(), 1);
  const int indis = gKesitler.size() - 1;
  this->ChangeMode();
  this->Choose(indis);
  const auto mesaj = this->Delete(true);
  EXPECT_EQ(mesaj.first, QString("Hata!"));
  EXPECT_EQ(mesaj.second, KullanimdaMesaji());
  EXPECT_EQ(gKesitler.value(indis), kayit);

  // A save clears the history: then the entry may go.
  gecmis.ClearAllHistory();
  if (GetParam().kaydet == &KesitiDegisen)
  {
    delete e; // the scene's element, not the history's
  }
  this->Choose(indis);
  EXPECT_EQ(this->Delete(true).first, QString("Uyari!"));
  EXPECT_EQ(gKesitler.size(), indis);
}

INSTANTIATE_TEST_SUITE_P(UndoHistory, KesitGecmiste,
  ::testing::Values(GecmisCase{ "DeletedElement", &SilinenEleman }, GecmisCase{ "UndoneAddition", &GeriAlinanEkleme },
    GecmisCase{ "ExchangedSection", &KesitiDegisen }),
  [](const auto& info) { return std::string(info.param.name); });

TEST_F(KesitAyarlari, AnchorSectionIsNotDeleted)
{
  const int indis = gKesitler.indexOf(gAnkrajKesiti);
  ASSERT_GE(indis, 0);
  ASSERT_EQ(gAnkrajKesiti->KullanimSayisi, 0);
  this->ChangeMode();
  this->Choose(indis);
  const auto mesaj = this->Delete(true);
  EXPECT_EQ(mesaj.first, QString("Hata!"));
  EXPECT_EQ(mesaj.second, QString("Bu kesit ankraj kesiti olarak kullanılıyor!\nÖnce başka bir ankraj kesiti seçiniz."));
  EXPECT_EQ(gKesitler.indexOf(gAnkrajKesiti), indis);
}

TEST_F(KesitAyarlari, DeleteAsksAndOnlyEvetDeletes)
{
  this->Fill("Silinecek", 0, "24", "", "", "3");
  this->Click("EkleDegistirButton");
  const int indis = gKesitler.size() - 1;
  this->ChangeMode();
  this->Choose(indis);
  auto mesaj = this->Delete(false);
  EXPECT_EQ(mesaj.first, QString("Uyari!"));
  EXPECT_EQ(mesaj.second, QString("Silinecek silinecek\n Emin misiniz?"));
  EXPECT_EQ(gKesitler.size(), indis + 1);
  EXPECT_EQ(this->Get<QComboBox>("MevcutKesitler")->currentIndex(), 0);
  this->Choose(indis);
  this->Delete(true);
  EXPECT_EQ(gKesitler.size(), indis);
  EXPECT_EQ(this->Get<QComboBox>("MevcutKesitler")->count(), indis);
}

TEST_F(KesitAyarlari, DeletingTheLastEntryClearsTheFormAndChangeThenDoesNothing)
{
  // The catalogue's entries are set aside, a dialog opens on an empty
  // library, one entry is added and deleted again.
  QVector<KesitKaydi*> katalog;
  katalog.swap(gKesitler);
  this->Show(std::make_unique<KesitMalzemeGui>());
  this->Fill("Tek", 0, "24", "", "", "3");
  this->Click("EkleDegistirButton");
  ASSERT_EQ(gKesitler.size(), 1);
  this->ChangeMode();
  EXPECT_EQ(this->Text("KesitIsmi"), QString("Tek"));
  this->Delete(true);
  EXPECT_TRUE(gKesitler.isEmpty());
  EXPECT_EQ(this->Get<QComboBox>("MevcutKesitler")->count(), 0);
  EXPECT_TRUE(this->Text("KesitIsmi").isEmpty());
  EXPECT_TRUE(this->Text("YukseklikRText").isEmpty());

  this->Fill("Yok", 0, "24", "", "", "3");
  const auto mesaj = this->Click("EkleDegistirButton");
  EXPECT_TRUE(mesaj.first.isEmpty()) << mesaj.second.toStdString();
  EXPECT_TRUE(gKesitler.isEmpty());
  this->Dialog.reset();
  katalog.swap(gKesitler);
}

TEST_F(KesitAyarlari, ColourChooserPaintsTheButtonAndTheEntryTakesIt)
{
  QPointer<QTimer> izleyici = PencereyiYanitla([](QWidget* w) {
    if (auto* d = qobject_cast<QColorDialog*>(w))
    {
      EXPECT_EQ(d->windowTitle(), QString("Kesit Rengini Seçiniz"));
      d->setCurrentColor(QColor(10, 20, 30));
      d->accept();
    }
  });
  QTest::mouseClick(this->Get<QPushButton>("RenkButton"), Qt::LeftButton);
  delete izleyici.data();
  EXPECT_EQ(this->Get<QPushButton>("RenkButton")->styleSheet(), QString("background-color: rgb(10, 20, 30);"));
  this->Fill("Renkli", 0, "24", "", "", "3");
  this->Click("EkleDegistirButton");
  EXPECT_EQ(Last()->Renk, QColor(10, 20, 30));
}
}
