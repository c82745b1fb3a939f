#include "Zelvor/Modul/VarsayilanKatalog.h"

#include "Proje/KesitKaydi.h"
#include "Zelvor/Elemanlar/vkiElemanZelvorMerdiven.h"
#include "Zelvor/Modul/ZelvorModulu.h"
#include "Proje/vkiGenelNesneler.h"
#include "analysis/vkiKesit.h"
#include "analysis/vkiMalzeme.h"

#include <QCoreApplication>

KesitKaydi* gAnkrajKesiti = nullptr;
double gAnkrajGirmeMesafesi = 0.0;

namespace
{
vkiElemanlarZelvor::ZelvorModulu* Modul = nullptr;
int Tutanlar = 0;        // holders of the catalogue
bool Dolduruldu = false; // the fill happens once per process

struct Celik
{
  const char* Adi;
  double Fy; // t/m²
};

void AddSteelGrades()
{
  const Celik celikler[] = {
    { "ST33", 19800.0 },
    { "St37", 23963.331 },
    { "St44", 28042.195 },
    { "St52", 36199.92 },
  };
  for (const Celik& c : celikler)
  {
    vkiMalzeme* malzeme = vkiMalzeme::New();
    malzeme->SetCinsi(QStringLiteral("CELIK"));
    malzeme->SetAdi(QString::fromLatin1(c.Adi));
    malzeme->SetKutle(0.8004);
    malzeme->SetAgirlik(7.849);
    malzeme->SetElastisite(2.1414e7);
    malzeme->SetPoisson(0.3);
    malzeme->SetSicaklik(1.17e-5);
    malzeme->SetFy(c.Fy);
    gMalzemeler.append(malzeme);
  }
}

// An entry with a new section and its own copy of "St37"; the entry holds
// the only references.
KesitKaydi* AddEntry(vkiKesit* kesit, const QString& ad, const QColor& renk)
{
  kesit->SetAdi(ad);
  vkiMalzeme* malzeme = vkiMalzeme::New();
  malzeme->CopyFrom(*gMalzemeler.at(1));
  KesitKaydi* kayit = AddSectionRecord(kesit, malzeme, renk);
  kesit->UnRegister();
  malzeme->UnRegister();
  return kayit;
}

vkiKesit* RoundSection(double yariCap, double etKalinligi)
{
  vkiKesit* kesit = vkiKesit::New();
  kesit->SetKesitCinsi(0);
  kesit->SetYariCap(yariCap);
  kesit->SetEtKalinligi(etKalinligi);
  return kesit;
}

vkiKesit* DeckSection()
{
  vkiKesit* kesit = vkiKesit::New();
  kesit->SetKesitCinsi(8);
  kesit->SetParametre1(30);
  kesit->SetParametre0(5);
  kesit->SetParametre2(3);
  kesit->SetParametre3(0);
  kesit->SetEtKalinligi(0.3);
  return kesit;
}

void Fill()
{
  AddSteelGrades();
  gAnkrajGirmeMesafesi = 0.0;
  KesitKaydi* cubuk = AddEntry(RoundSection(0.6, 0.0),
    QCoreApplication::translate("VarsayilanKatalog", "Ø12"), QColor(100, 100, 100));
  KesitKaydi* boru = AddEntry(RoundSection(2.4, 0.3),
    QCoreApplication::translate("VarsayilanKatalog", "Ø48X3"), QColor(0, 255, 0));
  KesitKaydi* sac = AddEntry(DeckSection(), QStringLiteral("U300X50X30x3"), QColor(0, 0, 255));

  vkiElemanlarZelvor::ZelvorModulu* modul = gModul();
  modul->SetH(200);
  modul->SetW(70);
  modul->SetG(200);
  gAnkrajKesiti = cubuk;
  modul->SetSectionRecord(boru, true);
  modul->SetPlateSectionRecord(sac, true);
  if (!modul->GetStairs())
  {
    vkiElemanZelvorMerdiven* merdiven = modul->CreateStairs();
    merdiven->SetBasamakAraligi(23);
    merdiven->SetBasamakBoyu(46);
    merdiven->SetBasamakGenisligi(3);
    merdiven->SetBasamakKalinligi(5);
    merdiven->SetKirisGenisligi(4);
    merdiven->SetKirisYuksekligi(4);
    merdiven->SetBasamakSayisi(8);
    merdiven->SetColor(1.0, 0.37, 0.0);
    merdiven->SetMalzeme(gMalzemeler.at(1));
  }
  gProjeDegerleri = ProjeDegerleri();
}
}

vkiElemanlarZelvor::ZelvorModulu* gModul()
{
  if (!Modul)
  {
    Modul = vkiElemanlarZelvor::ZelvorModulu::New();
  }
  return Modul;
}

void InitGlobalProjectDefaults()
{
  ++Tutanlar;
  if (!Dolduruldu)
  {
    Dolduruldu = true;
    Fill();
  }
}

void ReleaseGlobalProjectDefaults()
{
  if (Tutanlar > 0)
  {
    --Tutanlar;
  }
}

void ResetGlobalProjectDefaults()
{
  delete Modul;
  Modul = nullptr;
  gAnkrajKesiti = nullptr;
  gAnkrajGirmeMesafesi = 0.0;
  gAyakAtimModu = 0;
  ResetGenelNesneler();
  Tutanlar = 0;
  Dolduruldu = false;
}
