// A saved project opens again, through the main window's own actions and
// keys: a save that the readers would refuse says why under the file-error
// title, writes nothing and keeps the unsaved mark and the undo history,
// also when the analysis run saves.
#include "AnalizPenceresi.h"

#include "../../scaffold/Zelvor/Modul/OrnekModul.h"
#include "ArdisikYanitlar.h"
#include "ProjeYanitlari.h"

#include "analysis/vkiKesit.h"
#include "scaffold/Zelvor/Islem/vkfProcessHandler.h"
#include "toolkit/Core/Vtk/vkfSpeedyPolyData.h"
#include "views/ElemanKomutlari.h"
#include "views/ElemanYuklemleri.h"

#include <QFile>
#include <QTemporaryDir>

namespace
{
QString Utf(const char* s)
{
  return QString::fromUtf8(s);
}

QByteArray DosyaIcerigi(const QString& yol)
{
  QFile f(yol);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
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
  void TearDown() override
  {
    vkfProcessHandler::ClearAllHistories(); // the deleted elements go before their facades
    this->AnalizPenceresi::TearDown();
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

// A value no command sets but the library takes (a colour beyond 1) after
// an edit: Ctrl+S shows why under "Dosya Hatasi"; the file, the mark and
// the undo history stay. The analysis run's save says the same and the
// run goes on.
TEST_F(KayitDenetimi, ARefusedSaveSaysWhyAndKeepsTheFileTheMarkAndTheHistory)
{
  const QByteArray eski = DosyaIcerigi(this->Yol);
  ASSERT_FALSE(eski.isEmpty());
  vkiElemanTaban* uye = this->SilinebilirUye();
  ASSERT_NE(uye, nullptr);
  this->Komut(AnaEkranKomutu::ElemanlariSil, uye, { Tus(QMessageBox::Yes) });
  ASSERT_TRUE(this->W->GetProcessHandler()->CanUndo());
  ASSERT_TRUE(this->Isaretli());
  this->Cephe(0)->GetElements().front()->GetSolid()->SetColor(2.0, 0.0, 0.0);

  Gorulen hata;
  this->Bas(Qt::Key_S, { Tus(QMessageBox::Ok, &hata) });
  EXPECT_EQ(hata.Baslik, Utf("Dosya Hatasi"));
  EXPECT_TRUE(hata.Metin.startsWith(Utf("Kaydedilecek dosya açılamayacağı için kayıt yapılmadı!\n")))
    << hata.Metin.toStdString();
  EXPECT_TRUE(hata.Metin.contains(Utf("1. eleman"))) << hata.Metin.toStdString();
  EXPECT_TRUE(hata.Metin.contains(Utf("renk (2, 0, 0)"))) << hata.Metin.toStdString();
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
