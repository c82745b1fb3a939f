// A saved project opens again, through the main window's own actions and
// keys: a section the undo history still holds cannot be deleted from the
// library, so undo, save and open find it; a save that the readers would
// refuse says why under the file-error title, writes nothing and keeps the
// unsaved mark and the undo history, also when the analysis run saves.
#include "AnalizPenceresi.h"

#include "../../scaffold/Zelvor/Modul/OrnekModul.h"
#include "ArdisikYanitlar.h"
#include "GirdiYardimcisi.h"
#include "ProjeYanitlari.h"

#include "analysis/vkiKesit.h"
#include "dialogs/KesitMalzemeGui.h"
#include "scaffold/Proje/KesitKaydi.h"
#include "scaffold/Zelvor/Islem/vkfProcessHandler.h"
#include "views/ElemanKomutlari.h"
#include "views/ElemanYuklemleri.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

namespace
{
QString Utf(const char* s)
{
  return QString::fromUtf8(s);
}

const char* const GeriAlmaListesinde =
  "Bu kesit zelvor elemanlarıda ve/veya geri alınma listesinde kullanılmaktadır!\n"
  "Kesiti silmek icin önce elemarın atamasından çıkarınız\n ve/veya proje geçmişini projeyi kaydederek "
  "temizleyiniz!";

QByteArray DosyaIcerigi(const QString& yol)
{
  QFile f(yol);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

KesitKaydi* KayitAdli(const QString& ad)
{
  for (KesitKaydi* k : gKesitler)
  {
    if (k->GetKesit() && k->GetKesit()->GetAdi() == ad)
    {
      return k;
    }
  }
  return nullptr;
}

/// "Kesit Ayarları": the change mode, the section of that name, "Sil"; the
/// box that follows is kept in g and answered "Evet" when it asks, OK
/// otherwise; then leaves.
Yanit KesitSil(const QString& ad, Gorulen* g)
{
  return [=](QWidget* w) {
    auto* d = qobject_cast<KesitMalzemeGui*>(w);
    ASSERT_NE(d, nullptr) << "the section library, not " << w->metaObject()->className();
    Isaretle(Bul<QRadioButton>(d, "KesitDegistirSil"));
    auto* liste = Bul<QComboBox>(d, "MevcutKesitler");
    const int i = liste->findText(ad);
    ASSERT_GE(i, 0) << ad.toStdString();
    liste->setCurrentIndex(i);
    QPointer<QTimer> kutu = PencereyiYanitla([g](QWidget* k) {
      if (QMessageBox* m = Kutu(k, g))
      {
        QAbstractButton* b = m->button(QMessageBox::Yes);
        (b ? b : m->button(QMessageBox::Ok))->click();
      }
    });
    QTest::mouseClick(Bul<QPushButton>(d, "SilButton"), Qt::LeftButton);
    delete kutu.data();
    QTest::mouseClick(Bul<QPushButton>(d, "pushButton"), Qt::LeftButton);
  };
}

/// A main window over a project saved to p.zpd: the first facade filled
/// with two bays of the sample module, whose members take their sections
/// from the library.
class KayitDenetimi : public AnalizPenceresi
{
protected:
  void SetUp() override
  {
    this->AnalizPenceresi::SetUp();
    OrnekModul::Kur(gModul());
    vkiZelvorCephe* cephe = this->Cephe(0);
    cephe->SetRowCount(1);
    cephe->SetColumnCount(2);
    cephe->PlaceModules();
    this->W->RefreshProjectView();
    this->Yol = this->Klasor.filePath(QStringLiteral("p.zpd"));
    this->Calistir(this->U()->actionProjeyi_Farkli_Kaydet, { Dosya(this->Yol) });
    ASSERT_TRUE(QFile::exists(this->Yol));
  }

  /// Triggers the action with the answers for the windows it opens; every
  /// answer is given and no other window comes.
  void Calistir(QAction* eylem, QList<Yanit> yanitlar)
  {
    SiraliYanitlar sirali(std::move(yanitlar));
    eylem->trigger();
    EXPECT_TRUE(sirali.Bitti()) << eylem->objectName().toStdString();
  }
  /// A key on the window as the user presses it, the windows it opens
  /// answered in turn.
  void Bas(Qt::Key tus, QList<Yanit> yanitlar = {})
  {
    this->W->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(this->W.get()));
    SiraliYanitlar sirali(std::move(yanitlar));
    QTest::keyClick(this->W.get(), tus, Qt::ControlModifier);
    EXPECT_TRUE(sirali.Bitti()) << "Ctrl+" << QKeySequence(tus).toString().toStdString();
  }
  /// Runs a command of the main view on one element.
  void Komut(AnaEkranKomutu komut, vkiElemanTaban* e, QList<Yanit> yanitlar)
  {
    vkfZelvorAnaEkrani* ekran = this->U()->MainWindow;
    ekran->ResetSelection();
    ekran->SelectElement(e);
    SiraliYanitlar sirali(std::move(yanitlar));
    ekran->GetAction(komut)->trigger();
    EXPECT_TRUE(sirali.Bitti());
  }
  /// A member of the first facade that counts its library use, is no
  /// column and carries nothing, so it can be deleted alone.
  vkiElemanTaban* SilinebilirUye() const
  {
    for (vkiElemanTaban* e : this->Cephe(0)->GetElements())
    {
      if (CountsSectionUse(e) && !IsColumn(e) && PlanDeletion({ e }).Karar == SilmeKarari::Sil &&
        e->GetKesit() && e->GetKesit()->GetKesitCinsi() == 0)
      {
        return e;
      }
    }
    return nullptr;
  }
  bool Isaretli() const { return this->W->windowTitle().startsWith(QLatin1Char('*')); }

  QTemporaryDir Klasor;
  QString Yol;
};

// "Kesit Ayarları": a section added; "Profili Değiştir" puts it on a
// member; the member deleted; "Kesit Ayarları": its deletion refused, the
// history holds the member; Ctrl+Z, Ctrl+S, Ctrl+O: the project opens with
// the member on its section.
TEST_F(KayitDenetimi, ASectionTheUndoHistoryHoldsStaysAndTheProjectReopens)
{
  this->Calistir(this->U()->action_Kesit_Ayarlari, { KesitEkle(Utf("Yeni Boru")) });
  KesitKaydi* yeni = KayitAdli(Utf("Yeni Boru"));
  ASSERT_NE(yeni, nullptr);
  vkiElemanTaban* uye = this->SilinebilirUye();
  ASSERT_NE(uye, nullptr);
  this->Komut(AnaEkranKomutu::ProfilDegistir, uye, { Metin(Utf("Yeni Boru")) });
  ASSERT_EQ(uye->GetKesit(), yeni->GetKesit());
  ASSERT_EQ(yeni->KullanimSayisi, 1);
  this->Komut(AnaEkranKomutu::ElemanlariSil, uye, { Tus(QMessageBox::Yes) });
  ASSERT_FALSE(this->Cephe(0)->GetElements().contains(uye));
  ASSERT_EQ(yeni->KullanimSayisi, 0) << "a deleted member counts no use";

  Gorulen silme;
  this->Calistir(this->U()->action_Kesit_Ayarlari, { KesitSil(Utf("Yeni Boru"), &silme) });
  EXPECT_EQ(silme.Baslik, Utf("Hata!"));
  EXPECT_EQ(silme.Metin, Utf(GeriAlmaListesinde));
  ASSERT_TRUE(gKesitler.contains(yeni));

  this->Bas(Qt::Key_Z);
  ASSERT_TRUE(this->Cephe(0)->GetElements().contains(uye));
  this->Bas(Qt::Key_S);
  EXPECT_FALSE(this->Isaretli()) << "saved";
  this->Bas(Qt::Key_O, { Dosya(this->Yol) });
  EXPECT_EQ(this->W->GetProjectFile(), this->Yol);
  KesitKaydi* okunan = KayitAdli(Utf("Yeni Boru"));
  ASSERT_NE(okunan, nullptr) << "the file's library holds the section";
  int tasiyan = 0;
  for (vkiElemanTaban* e : this->Cephe(0)->GetElements())
  {
    tasiyan += e->GetKesit() == okunan->GetKesit();
  }
  EXPECT_EQ(tasiyan, 1) << "the member is on its section again";
}

// A value no command sets but the library takes (a reference distance
// beyond the 1e6 cm a file takes, on a facade without scaffold) after an
// edit: Ctrl+S shows why under "Dosya Hatasi"; the file, the mark and the
// undo history stay. The analysis run's save says the same and the run
// goes on.
TEST_F(KayitDenetimi, ARefusedSaveSaysWhyAndKeepsTheFileTheMarkAndTheHistory)
{
  const QByteArray eski = DosyaIcerigi(this->Yol);
  ASSERT_FALSE(eski.isEmpty());
  vkiElemanTaban* uye = this->SilinebilirUye();
  ASSERT_NE(uye, nullptr);
  this->Komut(AnaEkranKomutu::ElemanlariSil, uye, { Tus(QMessageBox::Yes) });
  ASSERT_TRUE(this->W->GetProcessHandler()->CanUndo());
  ASSERT_TRUE(this->Isaretli());
  this->Cephe(1)->SetReferenceDistance(2e6);

  Gorulen hata;
  this->Bas(Qt::Key_S, { Tus(QMessageBox::Ok, &hata) });
  EXPECT_EQ(hata.Baslik, Utf("Dosya Hatasi"));
  EXPECT_TRUE(hata.Metin.startsWith(Utf("Kaydedilecek dosya açılamayacağı için kayıt yapılmadı!\n")))
    << hata.Metin.toStdString();
  EXPECT_TRUE(hata.Metin.endsWith(
    Utf("\n\"Cephe-2\" cephesi: referans uzaklığı 2000000 (-1000000 ile 1000000 arasında olmalıdır)")))
    << hata.Metin.toStdString();
  EXPECT_TRUE(this->Isaretli());
  EXPECT_EQ(DosyaIcerigi(this->Yol), eski);
  EXPECT_TRUE(this->W->GetProcessHandler()->CanUndo()) << "the history stays with the document";

  GorulenMesaj analizde;
  this->HepsiSecili();
  this->MesajaTamam(&analizde);
  this->AnalizEt();
  EXPECT_EQ(analizde.Title, Utf("Dosya Hatasi"));
  EXPECT_EQ(analizde.Text, hata.Metin);
  EXPECT_TRUE(this->W->GetSonuclarHazir()) << "the run goes on";
  EXPECT_TRUE(this->Isaretli());
  EXPECT_EQ(DosyaIcerigi(this->Yol), eski);
}
}
