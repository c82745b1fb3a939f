#include "RastgeleKomutlar.h"
#include "PlanHatti.h"

#include "app/vkiMainWindow.h"
#include "app/vkiMainWindowForm.h"

#include "../../scaffold/Zelvor/Modul/OrnekModul.h"

#include "dialogs/vkfKombinDialog.h"
#include "scaffold/Eleman/vkiElemanTaban.h"
#include "scaffold/Proje/KesitKaydi.h"
#include "scaffold/Proje/KombinKaydi.h"
#include "scaffold/Proje/vkiGenelNesneler.h"
#include "scaffold/Proje/vkiZelvorProjesi.h"
#include "scaffold/Zelvor/Cephe/vkiZelvorCephe.h"
#include "scaffold/Zelvor/Cephe/vkiZelvorEgimliCephe.h"
#include "scaffold/Zelvor/Dosya/ZelvorDosyaKabi.h"
#include "scaffold/Zelvor/Modul/VarsayilanKatalog.h"
#include "views/ElemanYuklemleri.h"

#include <QAction>
#include <QFileInfo>
#include <QMessageBox>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/common_interface_defs.h>
#endif

namespace
{
/// The step running, for the sanitizer's report when it ends the process
/// (kept as bytes: nothing is made at that moment).
std::string gOlumNotu;

using D = RastgeleOturum::Durum;
bool Duzenleme(const D& d)
{
  return !d.Sonuc;
}
}

// --- The commands ------------------------------------------------------------------

const std::vector<RastgeleOturum::KomutTanimi>& RastgeleOturum::Komutlar()
{
  // Each command with its weight and what the window must show for it to
  // be a command a user would give now. While the results are on show the
  // model is locked: only the result panel, the lock, the combinations and
  // the project commands act.
  static const std::vector<KomutTanimi> komutlar = {
    { Komut::Sec, "select", 12, [](const D& d) { return Duzenleme(d) && d.Eleman > 0; } },
    { Komut::CtrlSec, "ctrl-select", 10, [](const D& d) { return Duzenleme(d) && d.Eleman > 0; } },
    { Komut::Sil, "delete", 8, [](const D& d) { return Duzenleme(d) && d.Eleman > 0; } },
    { Komut::KolonEkle, "add column", 4, [](const D& d) { return Duzenleme(d) && d.Kolon > 0; } },
    { Komut::UyeEkle, "add member", 4, [](const D& d) { return Duzenleme(d) && d.Flans > 1; } },
    { Komut::BaglantiNoktasi, "add connection point", 3, [](const D& d) { return Duzenleme(d) && d.Eleman > 0; } },
    { Komut::Birlesim, "joint", 3, [](const D& d) { return Duzenleme(d) && d.Birlesimli > 0; } },
    { Komut::Ankraj, "anchor", 3, [](const D& d) { return Duzenleme(d) && d.Flans > 0; } },
    { Komut::CokluAnkraj, "anchors", 2, [](const D& d) { return Duzenleme(d) && d.Flans > 1; } },
    { Komut::ProfilDegistir, "section", 4, [](const D& d) { return Duzenleme(d) && d.Eleman > 0; } },
    { Komut::GeriAl, "undo", 6, [](const D& d) { return Duzenleme(d) && d.GeriAl; } },
    { Komut::IleriAl, "redo", 4, [](const D& d) { return Duzenleme(d) && d.IleriAl; } },
    { Komut::YerlesimTamam, "layout OK", 1, &Duzenleme },
    { Komut::YerlesimHayir, "layout No", 1, &Duzenleme },
    { Komut::Doldur, "fill", 6, &Duzenleme },
    { Komut::Temizle, "clear facade", 2, [](const D& d) { return Duzenleme(d) && d.DoluCephe > 0; } },
    { Komut::Analiz, "analyse", 8, [](const D& d) { return Duzenleme(d) && d.Analizlik; } },
    { Komut::KilitAc, "F6", 3, [](const D& d) { return d.Sonuc; } },
    { Komut::SonucDugmesi, "result click", 50, [](const D& d) { return d.Sonuc; } },
    { Komut::YeniProje, "new project", 2, [](const D&) { return true; } },
    { Komut::KaydetVeAc, "save and reopen", 3, [](const D&) { return true; } },
    { Komut::BaskaProjeAc, "open another project", 4, [](const D& d) { return d.BaskaDosya > 0; } },
    { Komut::ModulTasarimi, "module designer", 3, &Duzenleme },
    { Komut::KesitKutuphanesi, "section library", 2, &Duzenleme },
    { Komut::ProjeDegerleri, "project values", 1, &Duzenleme },
    { Komut::Kombinler, "combinations", 2, [](const D& d) { return d.Sonuc; } },
    { Komut::DusmancaGirdi, "hostile input", 6, [](const D&) { return true; } },
    { Komut::AdVer, "facade name", 2, &Duzenleme },
    { Komut::UzunSayilar, "many digits", 3, &Duzenleme },
    { Komut::MerdivenRengi, "stairs colour", 2, &Duzenleme },
    { Komut::BosTamam, "OK untouched", 4, [](const D&) { return true; } },
  };
  return komutlar;
}

QString RastgeleOturum::Calistir(Komut k)
{
  const QList<int> evet = { QMessageBox::Yes, QMessageBox::Ok, QMessageBox::Discard };
  switch (k)
  {
    case Komut::Sec:
      return this->ElemanSec(false);
    case Komut::CtrlSec:
      return this->ElemanSec(true);
    case Komut::Sil:
      return this->Sil();
    case Komut::KolonEkle:
      return this->KolonEkle();
    case Komut::UyeEkle:
      return this->UyeEkle();
    case Komut::BaglantiNoktasi:
      return this->BaglantiNoktasi();
    case Komut::Birlesim:
      return this->Birlesim();
    case Komut::Ankraj:
      return this->Ankraj();
    case Komut::CokluAnkraj:
      return this->CokluAnkraj();
    case Komut::ProfilDegistir:
      return this->ProfilDegistir();
    case Komut::GeriAl:
      return this->Tus(Qt::Key_Z, Qt::ControlModifier, evet);
    case Komut::IleriAl:
      return this->Tus(Qt::Key_Y, Qt::ControlModifier, evet);
    case Komut::YerlesimTamam:
      return this->Yerlesim(true);
    case Komut::YerlesimHayir:
      return this->Yerlesim(false);
    case Komut::Doldur:
      return this->Doldur();
    case Komut::Temizle:
      // Only a facade with elements offers it.
      return this->CepheMenusu({ QString::fromUtf8("Cepheyi Temizle") }, this->RastgeleCephe(CepheTercihi::Dolu));
    case Komut::Analiz:
      return this->Tus(Qt::Key_F4, Qt::NoModifier, evet);
    case Komut::KilitAc:
      return this->Tus(Qt::Key_F6, Qt::NoModifier, evet);
    case Komut::SonucDugmesi:
      return this->SonucDugmesi();
    case Komut::YeniProje:
      return this->YeniProje();
    case Komut::KaydetVeAc:
      return this->KaydetVeAc();
    case Komut::BaskaProjeAc:
      return this->BaskaProjeAc();
    case Komut::ModulTasarimi:
      return this->ModulTasarimi();
    case Komut::KesitKutuphanesi:
      return this->KesitKutuphanesi();
    case Komut::ProjeDegerleri:
      return this->ProjeDegerleri();
    case Komut::Kombinler:
      return this->Kombinler();
    case Komut::DusmancaGirdi:
      return this->DusmancaGirdi();
    case Komut::AdVer:
      return this->AdVer();
    case Komut::UzunSayilar:
      return this->UzunSayilar();
    case Komut::MerdivenRengi:
      return this->MerdivenRengi();
    case Komut::BosTamam:
      return this->BosTamam();
    case Komut::Sayi:
      break;
  }
  return QString();
}

// --- The session ---------------------------------------------------------------------

RastgeleOturum::RastgeleOturum(unsigned tohum, int adimSayisi)
  : Tohum(tohum)
  , AdimSayisi(adimSayisi)
  , Uretec(tohum)
{
  ResetGlobalProjectDefaults();
  this->W = std::make_unique<vkiMainWindow>();
  this->Ui = this->W->GetUi();
  this->W->show();
  this->W->activateWindow();
  EXPECT_TRUE(QTest::qWaitForWindowActive(this->W.get()));
}

RastgeleOturum::~RastgeleOturum()
{
  this->W->SetTitleMark(' ');
  this->W.reset();
  ResetGlobalProjectDefaults();
}

RastgeleOturum::Durum RastgeleOturum::Oku() const
{
  Durum d;
  d.Sonuc = this->W->GetSonuclarHazir();
  for (vkiZelvorCephe* c : OturumGozu::Cepheler())
  {
    const int n = c->GetElements().size();
    d.Eleman += n;
    ++(n > 0 ? d.DoluCephe : d.BosCephe);
    for (vkiElemanTaban* e : c->GetElements())
    {
      d.Flans += IsFlange(e) ? 1 : 0;
      d.Kolon += IsColumn(e) ? 1 : 0;
      d.Birlesimli += e->GetBirlesimSekli() ? 1 : 0;
    }
  }
  for (vkiZelvorCephe* c : OturumGozu::AnalizEdilecekler(*this->W))
  {
    d.Analizlik = d.Analizlik || !c->GetElements().isEmpty();
  }
  d.Secili = OturumGozu::Secim(*this->W).size();
  d.GeriAl = this->Ui->actionGeri_Al->isEnabled();
  d.IleriAl = this->Ui->actionIleri_Al->isEnabled();
  for (const auto& [dosya, kayit] : this->Dosyalar)
  {
    d.BaskaDosya += dosya != this->W->GetProjectFile() ? 1 : 0;
  }
  return d;
}

const RastgeleOturum::KomutTanimi& RastgeleOturum::Sec(const Durum& d)
{
  // After an analysis that found a facade unstable a user mends the frame
  // before anything else: the facade it names is filled anew; when that
  // fill did not mend it (the module may be what fails), a new project,
  // which the next fill makes solvable. So no run of steps analyses the
  // same broken frame again and again.
  if (this->Onarilacak)
  {
    this->Onarilacak = false;
    const Komut onarim = this->Kararsiz > 1 ? Komut::YeniProje : Komut::Doldur;
    for (const KomutTanimi& k : Komutlar())
    {
      if (k.K == onarim && k.Uygun(d))
      {
        return k;
      }
    }
  }
  if (const KomutTanimi* k = this->TabanKomutu(d))
  {
    return *k;
  }
  // A section added to the library is put on elements: three times as often.
  const auto agirlik = [this](const KomutTanimi& k) {
    return k.K == Komut::ProfilDegistir && !this->OturumKesitleri.isEmpty() ? 3 * k.Agirlik : k.Agirlik;
  };
  std::vector<const KomutTanimi*> uygun;
  int toplam = 0;
  for (const KomutTanimi& k : Komutlar())
  {
    if (k.Uygun(d))
    {
      uygun.push_back(&k);
      toplam += agirlik(k);
    }
  }
  int zar = this->Zar(toplam);
  for (const KomutTanimi* k : uygun)
  {
    if (zar < agirlik(*k))
    {
      return *k;
    }
    zar -= agirlik(*k);
  }
  return *uygun.back();
}

QString RastgeleOturum::BelgeIzi() const
{
  QStringList iz = OturumGozu::Tarif();
  iz << OturumGozu::ModulTarifi() << gProjeDegerleri.IsinAdi << QString::number(gProjeDegerleri.YukSinifi);
  for (const KombinKaydi* k : gKombinler)
  {
    iz << vkfKombinDialog::KombinSatiri(*k);
  }
  return iz.join('\n');
}

QString RastgeleOturum::PencereIzi() const
{
  QStringList secim;
  for (vkiElemanTaban* e : OturumGozu::Secim(*this->W))
  {
    secim << QString::number(reinterpret_cast<quintptr>(e), 16);
  }
  return QStringList{ secim.join(' '), this->W->windowTitle(), QString::number(this->W->GetSonuclarHazir()),
    this->PanelIzi() }
    .join('\n');
}

void RastgeleOturum::Yuru()
{
#ifdef __SANITIZE_ADDRESS__
  // A sanitizer report ends the process before any check can speak.
  __sanitizer_set_death_callback([]() {
    if (!gOlumNotu.empty())
    {
      std::fprintf(stderr, "\n%s\n", gOlumNotu.c_str());
    }
  });
#endif
  // A plan only a file brings is there to open among the saved projects.
  this->Adimlar << QStringLiteral("0:sloped plan %1").arg(this->EgimliPlaniKaydet());
  // Every session starts as a user does: a new project, the module, the
  // long facade filled.
  this->Adimlar << QStringLiteral("0:new project %1").arg(this->YeniProje());
  this->Adimlar << QStringLiteral("0:fill %1")
                     .arg(this->CepheMenusu({ QString::fromUtf8("Cephe Zelvor Ayarları") },
                       OturumGozu::Cepheler().value(1)));
  this->Adimlar.last() += this->Gorulen.isEmpty() ? QString() : " [" + this->Gorulen.join(", ") + "]";
  bool sayimBozuk = false; // a count drift was reported: drifts stay until the facade is cleared
  QString hata = this->Denetim.Denetle(*this->W);
  for (int n = 1; n <= this->AdimSayisi && hata.isEmpty(); ++n)
  {
    const Durum durum = this->Oku();
    const KomutTanimi& k = this->Sec(durum);
    gOlumNotu = QStringLiteral("random commands: seed %1, step %2 (%3); steps before it:\n  %4")
                  .arg(this->Tohum)
                  .arg(n)
                  .arg(k.Ad)
                  .arg(this->Adimlar.join("\n  "))
                  .toStdString();
    this->Gorulen.clear();
    this->Hata.clear();
    this->Etkili = false;
    const QString belge = this->BelgeIzi(), pencere = this->PencereIzi();
    const QString ne = this->Calistir(k.K);
    const bool belgede = this->BelgeIzi() != belge;
    const bool etkili = this->Etkili || belgede || this->PencereIzi() != pencere;
    Sayac& sayac = this->Sayaclar[static_cast<size_t>(k.K)];
    ++sayac.Denenen;
    sayac.Etkili += etkili ? 1 : 0;
    sayac.Belgede += belgede ? 1 : 0;
    this->EtkiliAdim += etkili ? 1 : 0;
    ++this->Yapilan;
    if (k.K == Komut::Analiz)
    {
      const bool cozuldu = !durum.Sonuc && this->W->GetSonuclarHazir();
      this->Cozulen += cozuldu ? 1 : 0;
      const bool kararsiz = !cozuldu && this->Gorulen.join(' ').contains(QString::fromUtf8("Sistem Stabil Değil"));
      this->Kararsiz = kararsiz ? this->Kararsiz + 1 : 0;
      this->Onarilacak = kararsiz;
    }
    this->Adimlar << QStringLiteral("%1:%2 %3%4%5")
                       .arg(n)
                       .arg(k.Ad)
                       .arg(ne)
                       .arg(this->Gorulen.isEmpty() ? QString() : " [" + this->Gorulen.join(", ") + "]")
                       .arg(etkili ? QString() : QStringLiteral(" (no change)"));
    if (qEnvironmentVariableIsSet("ZK_RANDOM_VERBOSE"))
    {
      std::printf("seed %u %s\n", this->Tohum, qPrintable(this->Adimlar.last()));
      std::fflush(stdout);
    }
    this->KayitlariGuncelle();
    if (k.K == Komut::ModulTasarimi)
    {
      // The module's own members hold uses of the library: what the
      // designer changed is the base from now on.
      this->Denetim.TabaniAl();
    }
    this->Denetim.TabaniGuncelle();
    hata = this->Hata.isEmpty() ? this->Denetim.Denetle(*this->W) : this->Hata;
    hata = hata.isEmpty() ? this->Kaydedilebilirlik() : hata;
    hata = hata.isEmpty() ? this->Denetim.IsaretiDenetle(*this->W) : hata;
    const QString sayim = hata.isEmpty() && !sayimBozuk ? this->Denetim.SayimiDenetle() : QString();
    // The first drifted count is reported and the counts are checked no
    // more; any other failure ends the session (the next steps would
    // build on a broken document).
    if (!hata.isEmpty() || !sayim.isEmpty())
    {
      ADD_FAILURE() << "seed " << this->Tohum << ", step " << n << " (" << k.Ad
                    << "): " << (hata.isEmpty() ? sayim : hata).toStdString() << "\nsteps:\n  "
                    << this->Adimlar.join("\n  ").toStdString();
    }
    sayimBozuk = sayimBozuk || !sayim.isEmpty();
  }
  gOlumNotu.clear();
  QStringList ozet;
  for (const KomutTanimi& k : Komutlar())
  {
    const Sayac& s = this->Sayaclar[static_cast<size_t>(k.K)];
    ozet << QStringLiteral("%1 %2/%3/%4").arg(k.Ad).arg(s.Belgede).arg(s.Etkili).arg(s.Denenen);
  }
  const QString ozetMetni = QStringLiteral("seed %1: %2 of %3 steps changed something, %4 analyses solved, "
                                           "%5 saves read back, %6 other projects opened; changed the document/acted/tried: %7")
                              .arg(this->Tohum)
                              .arg(this->EtkiliAdim)
                              .arg(this->Yapilan)
                              .arg(this->Cozulen)
                              .arg(this->GeriOkunan)
                              .arg(this->BaskaAcilan)
                              .arg(ozet.join(", "));
  std::printf("%s\n", qPrintable(ozetMetni));
  if (hata.isEmpty())
  {
    const QString eksik = this->TabanlariDenetle();
    EXPECT_TRUE(eksik.isEmpty()) << "seed " << this->Tohum << " did too little: " << eksik.toStdString() << "\n"
                                 << ozetMetni.toStdString() << "\nsteps:\n  "
                                 << this->Adimlar.join("\n  ").toStdString();
  }
}

std::vector<RastgeleOturum::Taban> RastgeleOturum::Tabanlar() const
{
  // The floors of a 200-step session, in proportion for other lengths
  // (rounded to the nearest: a session of the tests' 120 steps must still
  // open another project, run the designer and the library). A share of
  // the steps must change the document or the window; so many analyses
  // must solve, result clicks act, saves be read back equal, and the
  // module designer and the section library change something.
  const double olcek = this->AdimSayisi / 200.0;
  const auto enAz = [olcek](int n) { return static_cast<int>(std::lround(n * olcek)); };
  const auto sayi = [this](Komut k) { return this->Sayaclar[static_cast<size_t>(k)].Etkili; };
  const auto belgede = [this](Komut k) { return this->Sayaclar[static_cast<size_t>(k)].Belgede; };
  // Results come from an analysis of a filled facade once the model is
  // unlocked; another project is there to open once a new one was made.
  // Facades get names, and windows are closed untouched, now and then.
  return {
    { "steps that changed something", this->EtkiliAdim, static_cast<int>(0.6 * this->Yapilan), {} },
    { "analyses that solved", this->Cozulen, enAz(4), { Komut::Analiz, Komut::KilitAc, Komut::Doldur } },
    { "result panel clicks that acted", sayi(Komut::SonucDugmesi), enAz(10),
      { Komut::SonucDugmesi, Komut::Analiz, Komut::Doldur } },
    { "saves read back equal", this->GeriOkunan, enAz(3), { Komut::KaydetVeAc } },
    { "other projects opened as saved", this->BaskaAcilan, enAz(1), { Komut::BaskaProjeAc, Komut::YeniProje } },
    { "sloped plans of another origin opened as saved", this->EgimliAcilan, 1, { Komut::BaskaProjeAc } },
    { "module designer runs that changed the module", belgede(Komut::ModulTasarimi), enAz(1),
      { Komut::ModulTasarimi, Komut::KilitAc } },
    { "section library runs that changed it", belgede(Komut::KesitKutuphanesi), enAz(1),
      { Komut::KesitKutuphanesi, Komut::KilitAc } },
    { "sections changed on an element", belgede(Komut::ProfilDegistir), enAz(1),
      { Komut::ProfilDegistir, Komut::KilitAc, Komut::Doldur } },
    { "facades renamed", belgede(Komut::AdVer), enAz(1), { Komut::AdVer, Komut::KilitAc } },
    { "windows closed with OK and nothing edited", this->BosTamamlar, enAz(4), { Komut::BosTamam } },
  };
}

QString RastgeleOturum::TabanlariDenetle() const
{
  for (const Taban& t : this->Tabanlar())
  {
    if (t.Olan < t.EnAz)
    {
      return QStringLiteral("%1 %2, at least %3 wanted").arg(t.Ne).arg(t.Olan).arg(t.EnAz);
    }
  }
  return QString();
}

const RastgeleOturum::KomutTanimi* RastgeleOturum::TabanKomutu(const Durum& d) const
{
  // A floor is met by design, not by the dice: as a tester working through
  // a list, the session turns to what it has not yet done once the steps
  // left are few for it.
  int eksik = 0;
  const KomutTanimi* ilk = nullptr;
  for (const Taban& t : this->Tabanlar())
  {
    if (t.Yollar.empty() || t.Olan >= t.EnAz)
    {
      continue;
    }
    eksik += t.EnAz - t.Olan;
    for (Komut yol : t.Yollar)
    {
      for (const KomutTanimi& k : Komutlar())
      {
        if (!ilk && k.K == yol && k.Uygun(d))
        {
          ilk = &k;
        }
      }
    }
  }
  return this->AdimSayisi - this->Yapilan <= 8 * eksik ? ilk : nullptr;
}

// --- Projects -------------------------------------------------------------------------

void RastgeleOturum::ModuluKur()
{
  OrnekModul::Kur(gModul());
  this->Denetim.TabaniAl();
  if (this->OrnekModulDosyasi.isEmpty())
  {
    // The file a user keeps the module in, to open it again in the designer.
    this->OrnekModulDosyasi = this->Klasor.filePath(QStringLiteral("ornek.zmd"));
    this->OrnekModulTarifi = OturumGozu::ModulTarifi();
    QString hata;
    EXPECT_TRUE(vkiZelvorProjesi::Current()->SaveModule(this->OrnekModulDosyasi, &hata)) << hata.toStdString();
  }
}

void RastgeleOturum::KayitlariGuncelle()
{
  const QString dosya = this->W->GetProjectFile();
  const QFileInfo bilgi(dosya);
  if (dosya.isEmpty() || this->W->SetTitleMark('c') || !bilgi.exists())
  {
    return;
  }
  KayitliDosya& k = this->Dosyalar[dosya];
  const qint64 zaman = bilgi.lastModified().toMSecsSinceEpoch();
  if (k.Boyut == bilgi.size() && k.Zaman == zaman)
  {
    return;
  }
  // Written by the step, and nothing changed since (no mark): the file
  // holds what the window shows.
  k.Tarif = OturumGozu::Tarif();
  k.Okununca.clear();
  k.Boyut = bilgi.size();
  k.Zaman = zaman;
}

QString RastgeleOturum::EgimliPlaniKaydet()
{
  this->ModuluKur();
  if (!dynamic_cast<vkiZelvorEgimliCephe*>(BaskaOrijinliEgriPlan()))
  {
    this->Hata = QStringLiteral("the plan has no sloped facade");
    return QString();
  }
  this->EgimliPlan = this->Klasor.filePath(QStringLiteral("egimli.zpd"));
  QString hata;
  if (!vkiZelvorProjesi::Current()->SaveProject(this->EgimliPlan, nullptr, &hata))
  {
    this->Hata = hata;
    return hata;
  }
  const QFileInfo bilgi(this->EgimliPlan);
  KayitliDosya& k = this->Dosyalar[this->EgimliPlan];
  k.Tarif = OturumGozu::Tarif();
  k.Boyut = bilgi.size();
  k.Zaman = bilgi.lastModified().toMSecsSinceEpoch();
  return bilgi.fileName();
}

QString RastgeleOturum::YeniProje()
{
  const QString once = this->W->GetProjectFile();
  ++this->ProjeNo;
  this->Tus(Qt::Key_N, Qt::ControlModifier, { QMessageBox::Discard, QMessageBox::Yes, QMessageBox::Ok });
  if (this->W->GetProjectFile() == once)
  {
    return QStringLiteral("refused");
  }
  // The module designer's outcome: the sample bay.
  this->ModuluKur();
  this->Kararsiz = 0;
  return QFileInfo(this->W->GetProjectFile()).fileName();
}

QString RastgeleOturum::Tus(int tus, int degistirici, QList<int> tuslar, RastgeleYanitlar::Yanit ozel)
{
  RastgeleYanitlar y(std::move(tuslar), this->Klasor.filePath(QStringLiteral("p%1").arg(this->ProjeNo)),
    &this->Gorulen, std::move(ozel));
  if (!this->Bas(tus, degistirici))
  {
    return QStringLiteral("(the window took no keys)");
  }
  return QString();
}

bool RastgeleOturum::Bas(int tus, int degistirici)
{
  bool etkin = false;
  for (int i = 0; i < 5 && !etkin; ++i)
  {
    this->W->activateWindow();
    etkin = QTest::qWaitForWindowActive(this->W.get(), 200) && this->W->isActiveWindow();
  }
  if (!etkin)
  {
    // Under Xvfb without a window manager a right-click menu closed without
    // a choice can keep the X focus from the window for good (Qt's active
    // window stays the hidden menu, the focus request goes unanswered); a
    // user's click on the window would carry a newer X time. The window is
    // made Qt's active window instead, and the step says so.
    const auto ad = [](QWidget* w) { return w ? QString(w->metaObject()->className()) : QStringLiteral("none"); };
    this->Gorulen << QStringLiteral("X focus refused, active window %1").arg(ad(QApplication::activeWindow()));
    QApplication::setActiveWindow(this->W.get());
    etkin = this->W->isActiveWindow();
  }
  if (!etkin)
  {
    this->Hata = QStringLiteral("the main window does not take the keyboard");
    return false;
  }
  QTest::keyClick(this->W.get(), static_cast<Qt::Key>(tus), static_cast<Qt::KeyboardModifiers>(degistirici));
  return true;
}

QString RastgeleOturum::ProjeAc(const QString& dosya)
{
  const auto kayit = this->Dosyalar.find(dosya);
  if (kayit == this->Dosyalar.end())
  {
    return QStringLiteral("(%1 never saved)").arg(QFileInfo(dosya).fileName());
  }
  {
    RastgeleYanitlar y({ QMessageBox::Discard, QMessageBox::Ok }, dosya, &this->Gorulen);
    this->Bas(Qt::Key_O, Qt::ControlModifier);
  }
  if (this->W->GetProjectFile() != dosya || this->W->SetTitleMark('c'))
  {
    this->Hata = QStringLiteral("%1 was not opened").arg(dosya);
    return QString();
  }
  const QStringList once = kayit->second.Tarif;
  const QStringList sonra = OturumGozu::Tarif();
  if (sonra != once)
  {
    int i = 0;
    while (i < once.size() && i < sonra.size() && once[i] == sonra[i])
    {
      ++i;
    }
    this->Hata = QStringLiteral("the opened project differs from the saved one at line %1: \"%2\" saved, \"%3\" read")
                   .arg(i + 1)
                   .arg(once.value(i, "(end)"), sonra.value(i, "(end)"));
    return QString();
  }
  // The same file read again gives the same uses; the document is another:
  // its uses are the base from now on.
  const std::vector<int> dis = OturumGozu::DisKullanimlar();
  if (!kayit->second.Okununca.empty() && kayit->second.Okununca != dis)
  {
    this->Hata = QStringLiteral("%1 read again gives other use counts outside the facades").arg(dosya);
    return QString();
  }
  kayit->second.Okununca = dis;
  // Saved again at once, the project writes the very bytes it was read from.
  QByteArray dosyada;
  if (ZelvorDosyaKabi::ReadFile(dosya, dosyada) != ZelvorDosyaKabi::Okuma::Tamam ||
    dosyada != OturumGozu::Baytlar())
  {
    this->Hata = QStringLiteral("%1 opened writes other bytes than the file holds").arg(dosya);
    return QString();
  }
  this->EgimliAcilan += dosya == this->EgimliPlan ? 1 : 0;
  this->Denetim.TabaniAl();
  this->Etkili = true;
  ++this->GeriOkunan;
  return QFileInfo(dosya).fileName();
}

QString RastgeleOturum::KaydetVeAc()
{
  this->Tus(Qt::Key_S, Qt::ControlModifier, { QMessageBox::Ok });
  if (this->W->SetTitleMark('c'))
  {
    return QStringLiteral("not saved");
  }
  this->KayitlariGuncelle();
  return this->ProjeAc(this->W->GetProjectFile());
}

QString RastgeleOturum::BaskaProjeAc()
{
  std::vector<QString> digerleri;
  for (const auto& [dosya, kayit] : this->Dosyalar)
  {
    if (dosya != this->W->GetProjectFile())
    {
      digerleri.push_back(dosya);
    }
  }
  if (digerleri.empty())
  {
    return QStringLiteral("(no other project)");
  }
  // The plan only a file brings is opened first.
  const bool egimli = this->EgimliAcilan == 0 &&
    std::find(digerleri.begin(), digerleri.end(), this->EgimliPlan) != digerleri.end();
  const QString dosya =
    egimli ? this->EgimliPlan : digerleri[static_cast<size_t>(this->Zar(static_cast<int>(digerleri.size())))];
  const int once = this->GeriOkunan;
  const QString ne = this->ProjeAc(dosya);
  this->BaskaAcilan += this->GeriOkunan > once ? 1 : 0;
  return ne;
}
