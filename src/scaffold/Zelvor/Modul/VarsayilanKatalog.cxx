/*
 * Builds the default catalogue into a project document: four steel grades, three section library
 * entries (anchor bar, pipe, deck U section), module dimensions and records, stairs, and reset
 * project values. The per-process entry points count holders and fill the current document only
 * while its catalogue flag is unset. Global references give direct access to the anchor settings
 * of the document that is current when they are bound.
 */
#include "Zelvor/Modul/VarsayilanKatalog.h"

#include "Proje/KesitKaydi.h"
#include "Zelvor/Elemanlar/vkiElemanZelvorMerdiven.h"
#include "Zelvor/Modul/ZelvorModulu.h"
#include "Proje/vkiGenelNesneler.h"
#include "Proje/vkiZelvorProjesi.h"
#include "analysis/vkiKesit.h"
#include "analysis/vkiMalzeme.h"

#include <QCoreApplication>

// These references are bound once, at static initialisation, to the fields of the document current
// at that moment, and they cannot be rebound afterwards.
KesitKaydi*& gAnkrajKesiti = vkiZelvorProjesi::Current()->AnkrajKesiti;
double& gAnkrajGirmeMesafesi = vkiZelvorProjesi::Current()->AnkrajGirmeMesafesi;

namespace
{
// This count is only incremented and decremented in this file; Release never takes it below zero.
int Tutanlar = 0; // holders of the catalogue

struct Celik
{
  const char* Adi;
  double Fy; // t/m²
};

void AddSteelGrades(QVector<vkiMalzeme*>& malzemeler)
{
  // All four grades share mass, weight, elasticity, Poisson ratio and thermal value; only the name
  // and Fy differ.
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
    malzemeler.append(malzeme);
  }
}

// An entry with a new section and its own copy of "St37"; the entry holds
// the only references.
KesitKaydi* AddEntry(vkiZelvorProjesi& belge, vkiKesit* kesit, const QString& ad, const QColor& renk)
{
  kesit->SetAdi(ad);
  vkiMalzeme* malzeme = vkiMalzeme::New();
  // Index 1 is "St37" only when the material list was empty before AddSteelGrades ran. Each entry
  // copies it, so it gets its own material.
  malzeme->CopyFrom(*belge.Malzemeler.at(1));
  KesitKaydi* kayit = AddSectionRecord(belge.Kesitler, kesit, malzeme, renk);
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

}

void FillDefaultCatalogue(vkiZelvorProjesi& belge)
{
  AddSteelGrades(belge.Malzemeler);
  belge.AnkrajGirmeMesafesi = 0.0;
  // The anchor bar uses a round section with wall thickness 0, while the pipe has a wall of 0.3.
  KesitKaydi* cubuk = AddEntry(belge, RoundSection(0.6, 0.0),
    QCoreApplication::translate("VarsayilanKatalog", "Ø12"), QColor(100, 100, 100));
  KesitKaydi* boru = AddEntry(belge, RoundSection(2.4, 0.3),
    QCoreApplication::translate("VarsayilanKatalog", "Ø48X3"), QColor(0, 255, 0));
  KesitKaydi* sac =
    AddEntry(belge, DeckSection(), QStringLiteral("U300X50X30x3"), QColor(0, 0, 255));

  // In UpdateFeet these values give feet 200 tall at the corners of a 70 by 200 plan. The records
  // are set with releaseOld true, so any previous records give back their use.
  vkiElemanlarZelvor::ZelvorModulu* modul = belge.GetModul();
  modul->SetH(200);
  modul->SetW(70);
  modul->SetG(200);
  belge.AnkrajKesiti = cubuk;
  modul->SetSectionRecord(boru, true);
  modul->SetPlateSectionRecord(sac, true);
  // The stairs are created only when missing, so existing stairs keep their settings. Their
  // material is the shared St37 in the list, not a copy.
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
    merdiven->SetMalzeme(belge.Malzemeler.at(1));
  }
  // The project values are replaced with a default-constructed set.
  belge.Degerler = ProjeDegerleri();
}

vkiElemanlarZelvor::ZelvorModulu* gModul()
{
  return vkiZelvorProjesi::Current()->GetModul();
}

void InitGlobalProjectDefaults()
{
  ++Tutanlar;
  vkiZelvorProjesi* belge = vkiZelvorProjesi::Current();
  // The fill happens only when the document reports its catalogue as unfilled, so repeated calls
  // add nothing.
  if (!belge->IsCatalogueFilled())
  {
    belge->FillCatalogue();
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
  ResetGenelNesneler();
  // After the reset the holders' count starts again from zero.
  Tutanlar = 0;
}
