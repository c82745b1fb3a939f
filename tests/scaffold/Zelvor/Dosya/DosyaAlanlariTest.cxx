// Every field of the project and module files at the readers' bounds, set
// through the library on the project of ProjeKur: at the bound the file
// saves and opens again equal; just past it the library refuses the value
// where it is set, or the save refuses it, names the field and its value
// and leaves the old file byte for byte. The bounds are the readers' own
// (DegerSinirlari: lengths and coordinates 1e6 cm, rotations 1e6 degrees,
// 1,000 rows, columns and storeys, 200 treads and holes, 3 to 360 sides;
// material values and the anchor insertion: any finite number).
#include "DosyaSahnesi.h"
#include "Zelvor/Dosya/DosyaMetinleri.h"

#include "Eleman/vkiElemanTaban.h"
#include "Eleman/vkiKertik.h"
#include "Proje/KesitKaydi.h"
#include "Proje/vkiGenelNesneler.h"
#include "Zelvor/Cephe/vkiZelvorCephe.h"
#include "Zelvor/Cephe/vkiZelvorCepheler.h"
#include "Zelvor/Cephe/vkiZelvorEgimliCephe.h"
#include "Zelvor/Elemanlar/vkiElemanZelvorAnkraj.h"
#include "Zelvor/Elemanlar/vkiElemanZelvorBoru.h"
#include "Zelvor/Elemanlar/vkiElemanZelvorMerdiven.h"
#include "Zelvor/Elemanlar/vkiElemanZelvorTemel.h"
#include "Zelvor/Modul/ZelvorModulu.h"
#include "analysis/vkiKesit.h"
#include "analysis/vkiMalzeme.h"
#include "toolkit/Core/Grid/vkfLineMapper.h"
#include "toolkit/Core/Vtk/vkfSpeedyPolyData.h"

#include <vtkActor.h> // vkfLineMapper.h needs both complete
#include <vtkRenderer.h>

#include <cfloat>
#include <cmath>
#include <limits>
#include <ostream>
#include <string>

using namespace DosyaSahnesi;
using vkiElemanlarZelvor::ZelvorModulu;

namespace
{
// The readers' bound for lengths, coordinates and degrees; most cases use it as their sinir, or
// use its negative as the lower bound.
const double U = 1e6;                             // lengths, coordinates, degrees
// std::nextafter gives the next representable double above U, so a case's sinir and gecen have no
// double between them and the test pins the bound exactly, with no slack.
const double UstteBir = std::nextafter(U, 2 * U);  // 1000000.0000000001
// The mirror of UstteBir below -U, used by the cases that probe a lower bound (MemberPointBelow,
// WallDistance, AnchorLength and the like).
const double AltaBir = std::nextafter(-U, -2 * U); // -1000000.0000000001
// The negative smallest subnormal is the first double below zero; the refused saves print it as
// -5e-324, which is why those cases expect that text.
const double SifirAlti = -std::numeric_limits<double>::denorm_min();
// For fields that take any finite number, DBL_MAX is the last value taken and infinity the first
// one beyond, as in AnchorInsertion and MaterialValue.
const double Sonsuz = std::numeric_limits<double>::infinity();

// Picks which file a case's field lives in; Yaz and Ad in the fixture, and the first test's
// comparison after reopening, all branch on it.
enum class Dosya
{
  Modul,
  Proje
};

// One field under test: both tests call hazirla if it is set, then koy with sinir or gecen, and
// judge the result through oku.
struct AlanCase
{
  // Becomes the gtest instance name through the lambda passed to INSTANTIATE_TEST_SUITE_P, so each
  // name must be unique and a valid identifier.
  const char* name;
  Dosya dosya;
  // Sets the value through the library, which may refuse it.
  void (*koy)(double);
  // The value as the document holds it (after an open, the file's).
  double (*oku)();
  double sinir; // the last value the reader takes
  double gecen; // the first one beyond
  // The second test only checks that the error contains this text, so a fragment such as "Modül: W
  // 1000000.0000000001" is enough.
  const char* neden; // what the refused save names (UTF-8); null: set, it is refused
  void (*hazirla)() = nullptr; // what the value needs first
};
// gtest finds this by argument-dependent lookup and prints only the case name instead of the
// struct's raw bytes, which hold function pointers.
void PrintTo(const AlanCase& c, std::ostream* os)
{
  *os << c.name;
}

// The second facade in the project's list; every Proje case that edits a facade or element goes
// through it.
vkiZelvorCephe* Dolu()
{
  return gCepheler()->GetFacades().at(1); // "Cephe-2", two by two modules
}
// The first member of the filled facade.
vkiElemanTaban* Uye()
{
  // Takes the first element, so the filled facade must hold at least one; the ElementPoint, Hole,
  // Notch and Joint cases all edit this same element.
  return Dolu()->GetElements().front();
}
// Scans the facade's elements in order and returns the first whose dynamic type is T, or null if
// none matches; callers such as AnchorLength dereference the result unchecked.
template <class T>
T* IlkTuru(vkiZelvorCephe* c)
{
  for (vkiElemanTaban* e : c->GetElements())
  {
    if (auto* t = dynamic_cast<T*>(e))
    {
      return t;
    }
  }
  return nullptr;
}
// The hand-made tube of "Arka cephe".
vkiElemanZelvorBoru* Kiris()
{
  // Finds the facade by its exact name and returns its first tube; if no facade has that name the
  // result is null.
  for (vkiZelvorCephe* c : gCepheler()->GetFacades())
  {
    if (c->GetName() == QStringLiteral("Arka cephe"))
    {
      return IlkTuru<vkiElemanZelvorBoru>(c);
    }
  }
  return nullptr;
}
// A module size set as the module designer sets it, which builds the
// module anew.
void ModulOlcusu(void (vkiElemanlarZelvor::ZelvorModulu::*olcu)(double), double v)
{
  (gModul()->*olcu)(v);
  gModul()->Rebuild(false);
}
// Returns the module's last member, which the Member cases read right after UyeEkle has added one.
vkiElemanTaban* SonUye()
{
  return gModul()->GetMembers().back();
}
// Every added member uses the second entry of the section list, the same entry whose dimension and
// material the SectionDimension and MaterialValue cases change.
void UyeEkle(const double a[3], const double b[3], double donme)
{
  gModul()->AddMemberAt(gKesitler.at(1), a, b, nullptr, nullptr, 0, donme);
}
void DelikEkle(double yariCap, double kenar)
{
  const int yon[3] = { 0, 0, -1 };
  const double merkez[3] = { 0, 10, 0 };
  Uye()->AddDelik(yon, merkez, yariCap, QString(), 0.0, kenar);
}
// Reads the hole just added: the cases check the last entry of the element's hole list.
const vkiDelik& SonDelik()
{
  return Uye()->GetDelikler()->back();
}

// Builds a project-value case from the member name and its label: the name gets the ProjectValue_
// prefix, the bounds are U and UstteBir, and the message is joined by literal concatenation, so
// PROJE_DEGERI(ABg, "A B,g") expects "Proje değerleri: A B,g 1000000.0000000001 (-1000000 ile
// 1000000 arasında olmalıdır)".
#define PROJE_DEGERI(alan, metin)                                                                  \
  AlanCase{ "ProjectValue_" #alan, Dosya::Proje,                                                   \
    [](double v) { gProjeDegerleri.alan = v; },                                                    \
    [] { return gProjeDegerleri.alan; }, U, UstteBir,                                              \
    "Proje değerleri: " metin " 1000000.0000000001 (-1000000 ile 1000000 arasında olmalıdır)" }

// Each row runs through both parameterised tests; rows with a null neden expect the setter to
// reject the value, and all the others expect the setter to take it and the save to reject it.
const AlanCase Alanlar[] = {
  // --- Module file ----------------------------------------------------------------------
  AlanCase{ "ModuleHeight", Dosya::Modul, [](double v) { ModulOlcusu(&ZelvorModulu::SetH, v); },
    [] { return gModul()->GetH(); }, U, UstteBir,
    "Modül: H 1000000.0000000001 (0 ile 1000000 arasında olmalıdır)" },
  AlanCase{ "ModuleHeightBelowZero", Dosya::Modul, [](double v) { ModulOlcusu(&ZelvorModulu::SetH, v); },
    [] { return gModul()->GetH(); }, 0, SifirAlti, "Modül: H -5e-324 (0 ile 1000000" },
  AlanCase{ "ModuleWidth", Dosya::Modul, [](double v) { ModulOlcusu(&ZelvorModulu::SetW, v); },
    [] { return gModul()->GetW(); }, U, UstteBir, "Modül: W 1000000.0000000001" },
  AlanCase{ "ModuleBayLength", Dosya::Modul, [](double v) { ModulOlcusu(&ZelvorModulu::SetG, v); },
    [] { return gModul()->GetG(); }, U, UstteBir, "Modül: G 1000000.0000000001" },
  AlanCase{ "AnchorInsertion", Dosya::Modul,
    [](double v) {
      // As the module designer gives it to the module's anchors.
      gAnkrajGirmeMesafesi = v;
      // Besides setting the global, each anchor of the module gets the same length and the module
      // is rebuilt; the bound is DBL_MAX, and only infinity is refused by the save.
      for (vkiElemanZelvorAnkraj* a : gModul()->GetAnchors())
      {
        a->SetAnkrajBoyu(v);
      }
      gModul()->Rebuild(false);
    },
    [] { return gAnkrajGirmeMesafesi; }, DBL_MAX, Sonsuz, "ankraj girme mesafesi inf" },
  // A level above H is refused where it is added.
  AlanCase{ "ConnectionLevel", Dosya::Modul, [](double v) { gModul()->AddConnectionLevel(v); },
    [] { return gModul()->GetConnectionFlanges().back()->GetOrtaKoordinat(2); }, U, UstteBir, nullptr,
    [] {
      // Raises H to U first so that a level of exactly U is not above H and is taken; U plus one
      // step is then above H and refused by AddConnectionLevel.
      gModul()->SetH(U);
      gModul()->Rebuild(false);
    } },
  AlanCase{ "MemberPoint", Dosya::Modul,
    [](double v) {
      // Only the start's x carries the value, so the refused save names the start point
      // (1000000.0000000001, 0, 50) while the end stays at (70, 0, 50).
      const double a[3] = { v, 0, 50 };
      const double b[3] = { 70, 0, 50 };
      UyeEkle(a, b, 0);
    },
    [] { return SonUye()->GetBaslangicNoktasiPtr()[0]; }, U, UstteBir,
    "başlangıç noktası (1000000.0000000001, 0, 50) (her biri -1000000 ile 1000000 arasında olmalıdır)" },
  AlanCase{ "MemberPointBelow", Dosya::Modul,
    [](double v) {
      const double a[3] = { 0, 0, 50 };
      // The value goes into the end point's y to probe the lower bound; the expected text names
      // the end point (70, -1000000.0000000001, 50).
      const double b[3] = { 70, v, 50 };
      UyeEkle(a, b, 0);
    },
    [] { return SonUye()->GetBitisNoktasiPtr()[1]; }, -U, AltaBir, "bitiş noktası (70, -1000000.0000000001, 50)" },
  AlanCase{ "MemberTurn", Dosya::Modul,
    [](double v) {
      const double a[3] = { 0, 0, 50 };
      const double b[3] = { 70, 0, 50 };
      // The rotation is passed to AddMemberAt, and the case reads it back as the member's total Y
      // rotation plus its own.
      UyeEkle(a, b, v);
    },
    [] { return SonUye()->GetTotalRotationY() + SonUye()->GetRotationY(); }, U, UstteBir,
    "dönme açısı 1000000.0000000001 (-1000000 ile 1000000 arasında olmalıdır)" },
  AlanCase{ "PlateSize", Dosya::Modul,
    [](double v) {
      // Only the first of the five plate sizes varies; the other four stay small and valid, so the
      // refusal can only concern this one.
      const double boyut[5] = { v, 2, 3, 4, 5 };
      gModul()->SetPlateSize(boyut);
    },
    [] { return gModul()->GetPlateSize()[0]; }, U, UstteBir,
    "Modül: ayak sacı ölçüsü 1000000.0000000001 (-1000000 ile 1000000 arasında olmalıdır)" },
  AlanCase{ "PlateSizeBelow", Dosya::Modul,
    [](double v) {
      // The same probe as PlateSize, through the fifth value and toward the lower bound.
      const double boyut[5] = { 1, 2, 3, 4, v };
      gModul()->SetPlateSize(boyut);
    },
    [] { return gModul()->GetPlateSize()[4]; }, -U, AltaBir, "ayak sacı ölçüsü -1000000.0000000001" },
  // Treads are cut to whole ones: 200.99... is 200, 201 is one too many.
  AlanCase{ "StairsTreads", Dosya::Modul,
    [](double v) { gModul()->GetStairs()->SetBasamakSayisi(v); },
    [] { return gModul()->GetStairs()->GetBasamakSayisi(); }, std::nextafter(201.0, 0.0), 201,
    "Modül, merdiven: merdiven basamak sayısı 201 (0 ile 200 arasında olmalıdır)" },
  AlanCase{ "StairsTreadsBelowZero", Dosya::Modul,
    [](double v) { gModul()->GetStairs()->SetBasamakSayisi(v); },
    [] { return gModul()->GetStairs()->GetBasamakSayisi(); }, std::nextafter(-1.0, 0.0), -1,
    "merdiven basamak sayısı -1 (0 ile 200" },
  AlanCase{ "StairsSpacing", Dosya::Modul,
    [](double v) { gModul()->GetStairs()->SetBasamakAraligi(v); },
    [] { return gModul()->GetStairs()->GetBasamakAraligi(); }, U, UstteBir,
    "merdivenin 1. ölçüsü 1000000.0000000001" },
  AlanCase{ "SectionDimension", Dosya::Modul,
    [](double v) { gKesitler.at(1)->GetKesit()->SetParametre0(v); },
    [] { return gKesitler.at(1)->GetKesit()->GetParametre0(); }, U, UstteBir, "kesit listesinin 2. kaydı" },
  AlanCase{ "MaterialValue", Dosya::Modul,
    [](double v) { gKesitler.at(1)->GetMalzeme()->SetFy(v); },
    [] { return gKesitler.at(1)->GetMalzeme()->GetFy(); }, DBL_MAX, Sonsuz, "kesit listesinin 2. kaydı" },

  // --- Project file ---------------------------------------------------------------------
  PROJE_DEGERI(HareketliYuk, "hareketli yük"), PROJE_DEGERI(HareketliYukKatYukleme, "kat yükleme oranı"),
  PROJE_DEGERI(ABg, "A B,g"), PROJE_DEGERI(ABn, "A B,n"), PROJE_DEGERI(Phi, "A B,n / A B,g"),
  PROJE_DEGERI(KonumKatsayisi, "konum katsayısı"), PROJE_DEGERI(CfDik, "Cf dik"),
  PROJE_DEGERI(CfParalel, "Cf paralel"), PROJE_DEGERI(RuzgarBasinci, "rüzgar basıncı"),
  AlanCase{ "ProjectValueBelow", Dosya::Proje,
    [](double v) { gProjeDegerleri.RuzgarBasinci = v; },
    [] { return gProjeDegerleri.RuzgarBasinci; }, -U, AltaBir, "rüzgar basıncı -1000000.0000000001" },
  AlanCase{ "BuildingHeight", Dosya::Proje,
    [](double v) { gCepheler()->SetBuildingHeight(v); },
    [] { return gCepheler()->GetBuildingHeight(); }, U, UstteBir,
    "bina yüksekliği 1000000.0000000001 (0 ile 1000000 arasında olmalıdır)" },
  AlanCase{ "BuildingHeightBelowZero", Dosya::Proje,
    [](double v) { gCepheler()->SetBuildingHeight(v); },
    [] { return gCepheler()->GetBuildingHeight(); }, 0, SifirAlti, "bina yüksekliği -5e-324" },
  AlanCase{ "ReferenceDistance", Dosya::Proje,
    [](double v) { Dolu()->SetReferenceDistance(v); },
    [] { return Dolu()->GetReferenceDistance(); }, U, UstteBir,
    "\"Cephe-2\" cephesi: referans uzaklığı 1000000.0000000001 (-1000000 ile 1000000 arasında olmalıdır)" },
  AlanCase{ "WallDistance", Dosya::Proje,
    [](double v) { Dolu()->SetWallDistance(v); },
    [] { return Dolu()->GetWallDistance(); }, -U, AltaBir, "duvar uzaklığı -1000000.0000000001" },
  AlanCase{ "BaseHeight", Dosya::Proje,
    [](double v) { Dolu()->SetBaseHeight(v); },
    [] { return Dolu()->GetBaseHeight(); }, U, UstteBir,
    "\"Cephe-2\" cephesi: yerden yükseklik 1000000.0000000001 (-1000000 ile 1000000 arasında olmalıdır)" },
  AlanCase{ "SlopedBaseHeight", Dosya::Proje,
    [](double v) { Egimli()->SetBaseHeight(v); },
    [] { return Egimli()->GetBaseHeight(); }, -U, AltaBir, "yerden yükseklik -1000000.0000000001" },
  AlanCase{ "Rows", Dosya::Proje,
    [](double v) { Dolu()->SetRowCount(static_cast<int>(v)); },
    [] { return double(Dolu()->GetRowCount()); }, 1000, 1001,
    "\"Cephe-2\" cephesi: satır sayısı 1001 (0 ile 1000 arasında olmalıdır)" },
  AlanCase{ "RowsBelowZero", Dosya::Proje,
    [](double v) { Dolu()->SetRowCount(static_cast<int>(v)); },
    [] { return double(Dolu()->GetRowCount()); }, 0, -1, "satır sayısı -1 (0 ile 1000" },
  AlanCase{ "Columns", Dosya::Proje,
    [](double v) { Dolu()->SetColumnCount(static_cast<int>(v)); },
    [] { return double(Dolu()->GetColumnCount()); }, 1000, 1001, "sütun sayısı 1001 (0 ile 1000" },
  AlanCase{ "AnchorStep", Dosya::Proje,
    [](double v) { Dolu()->SetAnchorStep(static_cast<int>(v)); },
    [] { return double(Dolu()->GetAnchorStep()); }, -1000, -1001,
    "ankraj atımı -1001 (-1000 ile 1000 arasında olmalıdır)" },
  AlanCase{ "SlopedRise", Dosya::Proje,
    [](double v) { Egimli()->SetRise(v); },
    [] { return Egimli()->GetRise(); }, U, UstteBir, "eğimli cephenin yükseltisi 1000000.0000000001" },
  AlanCase{ "ElementPoint", Dosya::Proje,
    [](double v) {
      // Keeps the element's end point and moves only the start, to (v, 0, 0), which is the point
      // the refused save names.
      double b[3];
      Uye()->GetBitisNoktasi(b);
      Uye()->SetUcNoktalari(v, 0, 0, b[0], b[1], b[2]);
    },
    [] { return Uye()->GetBaslangicNoktasiPtr()[0]; }, U, UstteBir,
    "\"Cephe-2\" cephesi, 1. eleman (ayak): başlangıç noktası (1000000.0000000001, 0, 0)" },
  AlanCase{ "ElementLength", Dosya::Proje,
    [](double v) { Uye()->SetBoy(v); },
    [] { return Uye()->GetBoy(); }, U, UstteBir, "boy 1000000.0000000001 (-1000000 ile 1000000" },
  AlanCase{ "ElementTurn", Dosya::Proje,
    [](double v) { Uye()->SetRotationY(v - Uye()->GetTotalRotationY() - Uye()->GetRotationY()); },
    [] { return Uye()->GetTotalRotationY() + Uye()->GetRotationY(); }, U, UstteBir,
    "dönme açıları (0, 1000000.0000000001, 0)" },
  AlanCase{ "ElementColour", Dosya::Proje,
    [](double v) { Uye()->SetColor(v, 0.5, 0.5); },
    [] { return Uye()->GetColor()[0]; }, 1, std::nextafter(1.0, 2.0),
    "renk (1.0000000000000002, 0.5, 0.5) (her biri 0 ile 1 arasında olmalıdır)" },
  AlanCase{ "ElementColourBelowZero", Dosya::Proje,
    [](double v) { Uye()->SetColor(0.5, 0.5, v); },
    [] { return Uye()->GetColor()[2]; }, 0, SifirAlti, "renk (0.5, 0.5, -5e-324)" },
  AlanCase{ "LoadingMode", Dosya::Proje,
    [](double v) { Uye()->SetDurum(static_cast<int>(v)); },
    [] { return double(Uye()->GetDurum()); }, 2, 3, "yükleme modu 3 (1 ya da 2 olmalıdır)" },
  AlanCase{ "LoadingModeZero", Dosya::Proje,
    [](double v) { Uye()->SetDurum(static_cast<int>(v)); },
    [] { return double(Uye()->GetDurum()); }, 1, 0, "yükleme modu 0" },
  AlanCase{ "JointType", Dosya::Proje,
    [](double v) { Uye()->SetBirlesimSekli(static_cast<int>(v)); },
    [] { return double(*Uye()->GetBirlesimSekli()); }, 3, 4, "birleşim şekli 4 (0 ile 3 arasında olmalıdır)" },
  AlanCase{ "JointTypeBelowZero", Dosya::Proje,
    [](double v) { Uye()->SetBirlesimSekli(static_cast<int>(v)); },
    [] { return double(*Uye()->GetBirlesimSekli()); }, 0, -1, "birleşim şekli -1" },
  AlanCase{ "NotchHeight", Dosya::Proje,
    [](double v) { Uye()->AddKertik(vkiKertik{ 0, -1, v, 1, 5, 0, {} }, QString()); },
    [] { return Uye()->GetKertikler()->back().IcYukseklik; }, U, UstteBir,
    "1. kertiğin iç yüksekliği 1000000.0000000001" },
  AlanCase{ "HoleRadius", Dosya::Proje, [](double v) { DelikEkle(v, 20); },
    [] { return SonDelik().YariCap; }, U, UstteBir, "1. deliğin yarıçapı 1000000.0000000001 (0 ile 1000000" },
  // Sides are cut to whole ones: 360.99... is 360, 361 one too many.
  AlanCase{ "HoleSides", Dosya::Proje, [](double v) { DelikEkle(0.5, v); },
    [] { return *SonDelik().KenarSayisi; }, std::nextafter(361.0, 0.0), 361,
    "1. deliğin kenar sayısı 361 (3 ile 360 arasında olmalıdır)" },
  AlanCase{ "HoleSidesBelowThree", Dosya::Proje, [](double v) { DelikEkle(0.5, v); },
    [] { return *SonDelik().KenarSayisi; }, std::nextafter(2.0, 3.0), 2, "1. deliğin kenar sayısı 2 (3 ile 360" },
  AlanCase{ "Holes", Dosya::Proje,
    [](double v) {
      // Adds int(v) holes, each of radius 0.3 with 3 sides; oku counts the element's holes, so the
      // check at 200 requires the element to have none beforehand.
      for (int i = 0; i < static_cast<int>(v); ++i)
      {
        DelikEkle(0.3, 3);
      }
    },
    [] { return double(Uye()->GetDelikler()->size()); }, 200, 201, "201 delik (en çok 200 delik" },
  AlanCase{ "TubeSlot", Dosya::Proje,
    [](double v) { Kiris()->SetKertik1(v); },
    [] { return Kiris()->GetKertik1(); }, U, UstteBir, "boru ucu kertiği 1000000.0000000001" },
  AlanCase{ "AnchorLength", Dosya::Proje,
    [](double v) { IlkTuru<vkiElemanZelvorAnkraj>(Dolu())->SetAnkrajBoyu(v); },
    [] { return IlkTuru<vkiElemanZelvorAnkraj>(Dolu())->GetAnkrajBoyu(); }, -U, AltaBir,
    "ankraj girme boyu -1000000.0000000001" },
  AlanCase{ "SheetSize", Dosya::Proje,
    [](double v) {
      Uye()->SetKesit(gKesitler.at(1)->GetKesit()); // a tube section keeps a custom size
      // The custom size needs the element as vkiElemanZelvorTemel; only the third of the five
      // values varies, and a failed cast would give null here.
      dynamic_cast<vkiElemanZelvorTemel*>(Uye())->SetOzelBoyut(1, 2, v, 4, 5);
    },
    [] { return dynamic_cast<vkiElemanZelvorTemel*>(Uye())->GetOzelBoyut()[2]; }, U, UstteBir,
    "saç ölçüsü 1000000.0000000001 (-1000000 ile 1000000" },
};

#undef PROJE_DEGERI

// Joins the project fixture with the case parameter; Yaz and Ad choose the module or project
// writer and file name from the case's Dosya.
class DosyaAlani
  : public ProjeFixture
  , public ::testing::WithParamInterface<AlanCase>
{
protected:
  // The project writer also takes the fixture's Izgara; error is optional, and the second test's
  // first save passes none.
  bool Yaz(const QString& path, QString* error = nullptr)
  {
    return GetParam().dosya == Dosya::Modul ? ModulYaz(path, error) : ProjeYaz(path, this->Izgara, error);
  }
  // Both tests save to the same path in the fixture's folder, with a .zmd or .zpd extension chosen
  // by the file kind.
  QString Ad() const { return this->Yol(GetParam().dosya == Dosya::Modul ? "alan.zmd" : "alan.zpd"); }
};

TEST_P(DosyaAlani, AtTheReadersBoundSavesAndOpensEqual)
{
  const AlanCase& c = GetParam();
  if (c.hazirla)
  {
    c.hazirla();
  }
  // Sets the last value the reader takes; the check after it uses exact double equality, so the
  // library must keep the bound without rounding it.
  c.koy(c.sinir);
  ASSERT_EQ(c.oku(), c.sinir) << "the library takes the value at the bound";
  QString error;
  ASSERT_TRUE(this->Yaz(this->Ad(), &error)) << error.toStdString();
  if (c.dosya == Dosya::Modul)
  {
    // A module file replaces the module and the library of whatever
    // program reads it: here, of the catalogue's.
    const QStringList written = Tarif();
    // Resets and then reinitialises the globals before reading, so anything that matches
    // afterwards must have come from the file.
    ResetGlobalProjectDefaults();
    InitGlobalProjectDefaults();
    ASSERT_TRUE(ModulOku(this->Ad(), &error)) << error.toStdString();
    AyniTarif(Tarif(), written);
  }
  else
  {
    // Everything but the use counts, which the reading document counts anew.
    const QStringList written = Tarif() + ProjeTarifi(this->Izgara);
    // The project is read back without a reset; the descriptions taken before and after the read
    // must match.
    ASSERT_TRUE(ProjeOku(this->Ad(), this->Izgara, &error)) << error.toStdString();
    AyniTarif(Tarif() + ProjeTarifi(this->Izgara), written);
  }
  // After the round trip the field must still hold the bound bit for bit.
  EXPECT_EQ(c.oku(), c.sinir);
}

TEST_P(DosyaAlani, JustPastItIsRefusedWhereItIsSetOrByTheSave)
{
  const AlanCase& c = GetParam();
  if (c.hazirla)
  {
    c.hazirla();
  }
  // Saves a valid file first, so old holds the bytes a refused save must leave untouched.
  ASSERT_TRUE(this->Yaz(this->Ad()));
  const QByteArray old = DosyaOku(this->Ad());
  // A snapshot before the out-of-range value, used when the setter is the one that refuses.
  const QStringList before = this->Hepsi();
  c.koy(c.gecen);
  if (!c.neden)
  {
    // The library refuses it where it is set: nothing changed.
    EXPECT_NE(c.oku(), c.gecen);
    AyniTarif(this->Hepsi(), before);
    EXPECT_TRUE(this->Yaz(this->Ad()));
    return;
  }
  // A snapshot taken with the value in place, so a refused save is shown to leave the document as
  // it was.
  const QStringList withValue = this->Hepsi();
  QString error;
  EXPECT_FALSE(this->Yaz(this->Ad(), &error));
  // The error starts with the refused-save text and a newline, followed by the field and its
  // value.
  EXPECT_TRUE(error.startsWith(metin::KayitYapilmadi() + QLatin1Char('\n'))) << error.toStdString();
  EXPECT_TRUE(error.contains(QString::fromUtf8(c.neden))) << error.toStdString();
  // A refused save must leave the earlier file byte for byte.
  EXPECT_EQ(DosyaOku(this->Ad()), old);
  AyniTarif(this->Hepsi(), withValue);
}

INSTANTIATE_TEST_SUITE_P(Files, DosyaAlani, ::testing::ValuesIn(Alanlar),
  [](const auto& info) { return std::string(info.param.name); });

// An element whose section the library does not define (an entry deleted
// while an undo entry still held its element, which undo then put back):
// the readers cannot give it a section, so the save refuses it and names
// the element.
using KutuphanedenOlmayanKesit = ProjeFixture;

TEST_F(KutuphanedenOlmayanKesit, AnElementOfASectionOutsideTheLibraryIsRefusedByTheSave)
{
  const QString path = this->Yol("p.zpd");
  ASSERT_TRUE(ProjeYaz(path, this->Izgara));
  const QByteArray old = DosyaOku(path);
  // A section made outside the section list; a type and one dimension are set on it only so that
  // it is a complete section.
  vkiKesit* disarida = vkiKesit::New();
  disarida->SetKesitCinsi(0);
  disarida->SetParametre0(4.8);
  // Puts the foreign section on the filled facade's first element, then drops the reference the
  // test took with New.
  Uye()->SetKesit(disarida);
  disarida->UnRegister();
  QString error;
  EXPECT_FALSE(ProjeYaz(path, this->Izgara, &error));
  // The whole message is compared: the prefix, then the facade and element, the reason, and the
  // element's start point that locates it.
  EXPECT_EQ(error.toStdString(),
    (metin::KayitYapilmadi() +
      QString::fromUtf8("\n\"Cephe-2\" cephesi, 1. eleman (ayak): kesiti kesit listesinde yok; "
                        "başlangıç noktası (1400, 830, 20)")) // the filled facade's first foot
      .toStdString());
  // The refused save must not touch the file written before.
  EXPECT_EQ(DosyaOku(path), old);
}
}
