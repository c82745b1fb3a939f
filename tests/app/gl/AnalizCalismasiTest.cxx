// The analysis run of the main window on real facades (solves without
// their pause): progress, the unstable facade, what a later run analyses,
// the load-case list of the run, the refusal, and result mode with its
// way back.
#include "AnalizPenceresi.h"
#include "ArdisikYanitlar.h"
#include "ProjeYanitlari.h"

#include "analysis/vkiYukCesiti.h"
#include "scaffold/Zelvor/Islem/vkfProcessHandler.h"
#include "views/vkiZelvorCubukModelEkrani.h"

#include <QCheckBox>
#include <QDockWidget>
#include <QGroupBox>
#include <QMenu>
#include <QMessageBox>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <vtkActor.h>

#include <chrono>
#include <filesystem>
#include <vector>

namespace
{
QByteArray DosyaIcerigi(const QString& yol)
{
  QFile f(yol);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool Analizli(const vkiZelvorCephe* c)
{
  return c->GetAnalysedTime() > c->GetModifiedTime();
}

using AnalizCalismasi = AnalizPenceresi;

TEST_F(AnalizCalismasi, ThreeFacadesReportProgressAndEnterResultMode)
{
  for (int i = 0; i < 3; ++i)
  {
    this->Caprazli(i, 400, 200);
  }
  this->HepsiSecili();
  std::vector<int> degerler;
  DialogGozcusu gozcu;
  gozcu.Gosterildi = [&](vkfProcessDialog* d) {
    QObject::connect(d->GetProgressBar(), &QProgressBar::valueChanged, [&](int v) { degerler.push_back(v); });
  };
  U()->action_Analiz_Et->trigger();
  ASSERT_EQ(gozcu.Kayitlar.size(), 1u);
  const IslemKaydi& k = gozcu.Kayitlar[0];
  EXPECT_EQ(k.Baslik, QStringLiteral("Analiz - Lütfen Bekleyiniz!"));
  EXPECT_EQ(k.Grup, QStringLiteral("Sistem Analiz Süreci"));
  EXPECT_EQ(k.Etiketler,
    (QStringList{ QStringLiteral("Cephe: Cephe-1"), QStringLiteral("Cephe: Cephe-2"), QStringLiteral("Cephe: Cephe-3") }));
  EXPECT_EQ(k.EnAz, 0);
  EXPECT_EQ(k.EnCok, 4);
  // Posted 1, 1, 2, 3: the bar signals a value only when it changes.
  EXPECT_EQ(degerler, (std::vector<int>{ 1, 2, 3 }));
  EXPECT_EQ(this->W->GetAnalizSonucu(), 1);
  EXPECT_TRUE(this->W->GetSonuclarHazir());
  ASSERT_EQ(U()->CephelerCBox->count(), 3);
  EXPECT_EQ(U()->CephelerCBox->itemText(0), QStringLiteral("Cephe-1"));
  EXPECT_EQ(U()->CephelerCBox->itemText(2), QStringLiteral("Cephe-3"));
  EXPECT_EQ(this->W->GetGosterilenCephe(), this->Cephe(0));
  for (int i = 0; i < 3; ++i)
  {
    EXPECT_TRUE(Analizli(this->Cephe(i))) << i;
  }
}

TEST_F(AnalizCalismasi, UnstableSecondFacadeStopsTheRunAndTheNextRunSkipsTheFirst)
{
  this->Caprazli(0, 400, 200);
  this->Caprazli(1, 400, 200, false);
  this->Caprazli(2, 400, 200);
  this->HepsiSecili();
  GorulenMesaj m;
  this->MesajaTamam(&m);
  this->AnalizEt();
  EXPECT_EQ(m.Title, QStringLiteral("Hata!"));
  EXPECT_EQ(m.Icon, QMessageBox::Critical);
  EXPECT_EQ(m.Text, QStringLiteral("Sistem Stabil Değil!\nSistem mafsallarını ve/veya ayak adedini kontrol "
                                  "ediniz.\n Hatalı Cephe: Cephe-2"));
  EXPECT_EQ(this->W->GetAnalizSonucu(), -1);
  EXPECT_EQ(this->W->GetGosterilenCephe(), this->Cephe(1));
  EXPECT_TRUE(Analizli(this->Cephe(0)));
  EXPECT_FALSE(Analizli(this->Cephe(1)));
  EXPECT_FALSE(Analizli(this->Cephe(2))) << "the third is not analysed";
  EXPECT_FALSE(this->W->GetSonuclarHazir());
  EXPECT_EQ(U()->CephelerCBox->count(), 0);
  EXPECT_FALSE(U()->action_Kilidi_Ac->isEnabled());
  EXPECT_FALSE(this->W->GetUi()->MainWindow->GetEditLock());

  const auto birinci = this->Cephe(0)->GetAnalysedTime();
  const auto sonuclar = this->Cephe(0)->GetResultNodes();
  GorulenMesaj m2;
  this->MesajaTamam(&m2);
  this->AnalizEt();
  EXPECT_EQ(this->Cephe(0)->GetAnalysedTime(), birinci) << "the first is up to date";
  EXPECT_EQ(this->Cephe(0)->GetResultNodes(), sonuclar);
  EXPECT_TRUE(m2.Text.endsWith(QStringLiteral("Cephe-2")));
  EXPECT_FALSE(Analizli(this->Cephe(2)));
}

// A project file whose Cephe-1 holds anchors that reach no wall: its
// scaffold's two anchors end 40 cm in front of the wall (as a program that
// laid anchors into air wrote them). F4 says so once, naming the facade as
// the windows name it with the count, before it shows what the wall really
// holds; Cephe-2, anchored into its wall, is not named.
TEST_F(AnalizCalismasi, AnchorsOfAFileThatMeetNoWallAreNamedBeforeTheResults)
{
  IskeleKurucu havada;
  havada.Cephe(2, 3); // anchors from the posts at y = 0 to y = -40, out of the building
  this->Doldur(this->Cephe(0), havada);
  this->Katli(1, 2, 3);
  QTemporaryDir klasor;
  const QString yol = klasor.filePath(QStringLiteral("havada.zpd"));
  this->W->RefreshProjectView();
  {
    SiraliYanitlar kaydet({ Dosya(yol) });
    U()->actionProjeyi_Farkli_Kaydet->trigger();
    ASSERT_TRUE(kaydet.Bitti());
  }
  {
    SiraliYanitlar ac({ Dosya(yol) });
    U()->actionProje_Ac->trigger();
    ASSERT_TRUE(ac.Bitti());
  }
  int ankrajlar = 0;
  for (vkiElemanTaban* e : this->Cephe(0)->GetElements())
  {
    ankrajlar += vkiElemanZelvorAnkraj::SafeDownCast(e) != nullptr;
  }
  ASSERT_EQ(ankrajlar, 2) << "the file brings them";
  this->HepsiSecili();
  GorulenMesaj m;
  this->MesajaTamam(&m);
  this->AnalizEt();
  EXPECT_EQ(m.Title, QStringLiteral("Uyarı!"));
  EXPECT_EQ(m.Icon, QMessageBox::Warning);
  EXPECT_EQ(m.Text, QStringLiteral("Duvar ucu cephenin duvarına denk gelmeyen ankrajlar mesnet alınmadı ve modele "
                                  "katılmadı:\n Cephe-1: 2 ankraj\nAnaliz, duvara gerçekten bağlı ankrajlarla yapıldı."));
  ASSERT_TRUE(this->W->GetSonuclarHazir()) << "what the wall holds stands";
  EXPECT_EQ(this->W->GetAnalizSonucu(), 1);
  EXPECT_EQ(this->Cephe(0)->GetWallLessAnchorCount(), 2);
  EXPECT_EQ(this->Cephe(1)->GetWallLessAnchorCount(), 0);
}

TEST_F(AnalizCalismasi, TheRunTakesTheFirstOfTheLongestLoadCaseLists)
{
  this->Katli(0, 2, 1);
  this->Katli(1, 2, 3);
  this->Katli(2, 2, 3);
  this->HepsiSecili();
  this->AnalizEt();
  ASSERT_TRUE(this->W->GetSonuclarHazir());
  EXPECT_EQ(this->Cephe(0)->GetYukCesitleri()->GetSayi(), 5);
  EXPECT_EQ(this->Cephe(1)->GetYukCesitleri()->GetSayi(), 7);
  EXPECT_EQ(this->Cephe(2)->GetYukCesitleri()->GetSayi(), 7);
  EXPECT_EQ(gYukCesitleri.Get(), this->Cephe(1)->GetYukCesitleri());
  // The default combinations of seven cases (4 x 7 - 9), once also after a second run.
  EXPECT_EQ(gKombinler.size(), 19);
  U()->action_Kilidi_Ac->trigger();
  this->Cephe(2)->Modified();
  this->AnalizEt();
  ASSERT_TRUE(this->W->GetSonuclarHazir());
  EXPECT_EQ(gKombinler.size(), 19);
}

struct Reddetme
{
  const char* Ad;
  bool ElemanliSecili; // a chosen facade holds elements
  bool BosSecili;      // a chosen facade without elements
};

void PrintTo(const Reddetme& r, std::ostream* os)
{
  *os << r.Ad;
}

class AnalizReddi : public AnalizPenceresi, public ::testing::WithParamInterface<Reddetme>
{
};

TEST_P(AnalizReddi, NoChosenFacadeWithElementsIsRefused)
{
  const Reddetme& r = GetParam();
  // The project saved before its elements came, then changed: an analysis
  // that goes ahead writes the file first, a refusal leaves it alone.
  QTemporaryDir klasor;
  const QString dosya = klasor.filePath("p.zpd");
  {
    QPointer<QTimer> izci = SiraylaYanitla({ Dosya(dosya) });
    this->W->ProjeFarkliKayitFunc();
    delete izci.data();
  }
  ASSERT_EQ(this->W->GetProjectFile(), dosya);
  const QByteArray kayitli = DosyaIcerigi(dosya);
  ASSERT_FALSE(kayitli.isEmpty());
  // An old time, so that a new write shows whatever the clock's grain.
  const auto eskiZaman = std::filesystem::file_time_type::clock::now() - std::chrono::hours(24);
  std::filesystem::last_write_time(dosya.toStdString(), eskiZaman);
  this->Caprazli(0, 400, 200); // elements, not chosen
  this->W->SetTitleMark('*');
  ASSERT_TRUE(this->W->SetTitleMark('c'));
  auto& secili = this->W->GetAnalizEdilecekCepheler();
  secili.clear();
  if (r.BosSecili)
  {
    secili.push_back(this->Cephe(1));
  }
  if (r.ElemanliSecili)
  {
    secili.push_back(this->Cephe(0));
  }
  DialogGozcusu gozcu;
  GorulenMesaj m;
  if (!r.ElemanliSecili)
  {
    this->MesajaTamam(&m);
  }
  this->AnalizEt();
  if (r.ElemanliSecili)
  {
    EXPECT_EQ(gozcu.Sayi, 1);
    EXPECT_TRUE(this->W->GetSonuclarHazir());
    ASSERT_EQ(U()->CephelerCBox->count(), 1) << "a chosen facade without elements is not listed";
    EXPECT_EQ(U()->CephelerCBox->itemText(0), QStringLiteral("Cephe-1"));
    EXPECT_NE(DosyaIcerigi(dosya), kayitli) << "the elements are saved before the analysis";
    EXPECT_NE(std::filesystem::last_write_time(dosya.toStdString()), eskiZaman);
    EXPECT_FALSE(this->W->SetTitleMark('c'));
    return;
  }
  EXPECT_EQ(m.Title, QStringLiteral("Uyarı!"));
  EXPECT_EQ(m.Icon, QMessageBox::Warning);
  EXPECT_EQ(m.Text, QStringLiteral("Cepheye Eleman Eklenmeden Analiz Yapılamaz!"));
  EXPECT_EQ(gozcu.Sayi, 0) << "no dialog, no worker";
  EXPECT_EQ(DosyaIcerigi(dosya), kayitli) << "nothing was saved";
  EXPECT_EQ(std::filesystem::last_write_time(dosya.toStdString()), eskiZaman) << "the file was not written";
  EXPECT_TRUE(this->W->SetTitleMark('c')) << "the changes are still unsaved";
  EXPECT_FALSE(this->W->GetSonuclarHazir());
}

INSTANTIATE_TEST_SUITE_P(Analiz, AnalizReddi,
  ::testing::Values(Reddetme{ "NothingChosen", false, false }, Reddetme{ "OnlyAnEmptyFacade", false, true },
    Reddetme{ "EmptyAndFilled", true, true }),
  [](const ::testing::TestParamInfo<Reddetme>& i) { return std::string(i.param.Ad); });

// What result mode turns on and "&Kilidi Aç" turns off again.
TEST_F(AnalizCalismasi, ResultModeAndUnlockAsOneTable)
{
  this->Caprazli(0, 400, 200);
  this->Caprazli(1, 400, 200);
  this->HepsiSecili();
  this->AnalizEt();
  ASSERT_TRUE(this->W->GetSonuclarHazir());
  struct Satir
  {
    const char* Ad;
    std::function<bool()> Durum;
    bool Sonuc; // in result mode; edit mode after unlock is the opposite
  };
  const std::vector<Satir> tablo = {
    { "action_Kilidi_Ac enabled", [&] { return U()->action_Kilidi_Ac->isEnabled(); }, true },
    { "actionKombine_Ayarlar enabled", [&] { return U()->actionKombine_Ayarlar->isEnabled(); }, true },
    { "actionYonetmelik_Ayarlar enabled", [&] { return U()->actionYonetmelik_Ayarlar->isEnabled(); }, true },
    { "action_Analiz_Et enabled", [&] { return U()->action_Analiz_Et->isEnabled(); }, false },
    { "action_Analiz_Bastan enabled", [&] { return U()->action_Analiz_Bastan->isEnabled(); }, false },
    { "actionAnaliz_Edilecek_Cepheler enabled",
      [&] { return U()->actionAnaliz_Edilecek_Cepheler->isEnabled(); }, false },
    { "menu_Ayarlar enabled", [&] { return U()->menu_Ayarlar->isEnabled(); }, false },
    { "menu_Cubuk_Model_Ekran enabled", [&] { return U()->menu_Cubuk_Model_Ekran->isEnabled(); }, true },
    { "dockWidget enabled", [&] { return U()->dockWidget->isEnabled(); }, true },
    { "dockWidget visible", [&] { return U()->dockWidget->isVisible(); }, true },
    { "BarWindow visible", [&] { return U()->BarWindow->isVisible(); }, true },
    { "main view locked", [&] { return U()->MainWindow->GetEditLock(); }, true },
    { "history locked", [&] { return this->W->GetProcessHandler()->IsLocked(); }, true },
    { "SonuclarHazir", [&] { return this->W->GetSonuclarHazir(); }, true },
  };
  for (const Satir& s : tablo)
  {
    EXPECT_EQ(s.Durum(), s.Sonuc) << "result mode: " << s.Ad;
  }
  U()->MesnetGosterCBox->setChecked(true);
  U()->action_Kilidi_Ac->trigger();
  for (const Satir& s : tablo)
  {
    EXPECT_EQ(s.Durum(), !s.Sonuc) << "edit mode: " << s.Ad;
  }
  EXPECT_FALSE(U()->MesnetGosterCBox->isChecked());
  EXPECT_FALSE(this->W->GetMesnetActor()->GetVisibility());
  ASSERT_EQ(U()->CephelerCBox->count(), 2) << "the facade names stay";
  EXPECT_EQ(U()->CephelerCBox->itemText(1), QStringLiteral("Cephe-2"));
}
}
