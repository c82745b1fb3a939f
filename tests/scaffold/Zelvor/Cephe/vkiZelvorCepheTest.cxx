/*
 * Checks the scaffold facade through its public calls: its defaults and load cases, row and column
 * counts from the owner's height and the line, the start corner, and the local frame that rounds
 * element coordinates to whole centimetres and later gives the originals back. It also covers
 * element ownership with section-use counts and mapper inputs, and a saved record that either
 * reads back whole or fails when damaged. Most tests build a facade along a plan line with Along,
 * add tubes made by Boru on catalogue entry 1, and check the results against worked numbers. To
 * read a record, the test takes the tag and the four line coordinates first and hands the rest to
 * Load, which must use it to the end.
 */
#include "../../../analysis/KayitAkisi.h"
#include "../GrafKontrolu.h"
#include "../Modul/KatalogFixture.h"
#include "../Modul/OrnekModul.h"

#include "toolkit/Core/Vtk/vkfSpeedyPolyDataMapper.h"
#include "Proje/KesitKaydi.h"
#include "Zelvor/Cephe/vkiCepheSahibi.h"
#include "Zelvor/Cephe/vkiZelvorCephe.h"
#include "Zelvor/Elemanlar/vkiElemanZelvorAnkraj.h"
#include "Zelvor/Elemanlar/vkiElemanZelvorBoru.h"
#include "Zelvor/Elemanlar/vkiElemanZelvorFlans.h"
#include "Zelvor/Elemanlar/vkiElemanZelvorTemel.h"
#include "Zelvor/Modul/VarsayilanKatalog.h"
#include "Proje/vkiGenelNesneler.h"
#include "analysis/vkiYukCesiti.h"

#include <vtkSmartPointer.h>

#include <cmath>
#include <memory>

namespace
{
// Deleter for unique_ptr that ends a facade with plain delete; the facade then deletes the
// elements it still lists.
struct CepheSil
{
  void operator()(vkiZelvorCephe* c) const { delete c; }
};
using CephePtr = std::unique_ptr<vkiZelvorCephe, CepheSil>;

// A minimal owner whose only behaviour is the building height, which GetModuleCounts turns into
// rows.
struct Bina : vkiCepheSahibi
{
  double GetBuildingHeight() const override { return this->Yukseklik; }
  double Yukseklik = 0;
};

// Makes a new facade on the plan line from (x1, y1) to (x2, y2), owned by the caller through
// CephePtr.
CephePtr Along(double x1, double y1, double x2, double y2)
{
  CephePtr c(vkiZelvorCephe::New());
  c->SetLine(x1, y1, x2, y2);
  return c;
}

// A tube element between two points, on the catalogue's tube entry.
vkiElemanTaban* Boru(double x1, double y1, double z1, double x2, double y2, double z2)
{
  // The section and the material both come from catalogue entry 1, so AddElement charges that
  // entry's use count, which several tests read back.
  vkiElemanZelvorBoru* e = vkiElemanZelvorBoru::New();
  e->SetKesit(gKesitler.at(1)->GetKesit());
  e->SetMalzeme(gKesitler.at(1)->GetMalzeme());
  e->SetUcNoktalari(x1, y1, z1, x2, y2, z2);
  return e;
}

class Facade : public KatalogFixture
{
protected:
  // The sample module on a slanted facade away from the origin.
  static CephePtr SampleOnSlant()
  {
    // Fills the shared module with the sample before the facade is made, so PlaceModules later has
    // a module to repeat.
    OrnekModul::Kur(gModul());
    // The line is 800 long at 0.65 rad from a point off the origin, so neither its angle nor its
    // start is trivial for the local frame.
    CephePtr f = Along(123.4, 56.7, 123.4 + 800 * std::cos(0.65), 56.7 + 800 * std::sin(0.65));
    f->SetReferenceDistance(10);
    f->SetWallDistance(20);
    f->SetBaseHeight(20.3);
    f->SetRowCount(2);
    f->SetColumnCount(2);
    f->SetAnchorStep(1);
    return f;
  }
};

// Expects four load cases with the given names and ids 0 to 3 in order, then the defaults: base
// height 20, wall distance override -1, side true, and both timestamps 0 until something changes.
TEST_F(Facade, NewFacadeHasFourLoadCasesAndDefaults)
{
  CephePtr c(vkiZelvorCephe::New());
  const vkiYukCesiti* y = c->GetYukCesitleri();
  ASSERT_EQ(y->GetSayi(), 4);
  EXPECT_EQ(y->GetAdlar(), (QStringList{ "OzYuk", "Hareket", "RuzgarX", "RuzgarY" }));
  for (int i = 0; i < 4; ++i)
  {
    EXPECT_EQ(y->GetId(i), i);
  }
  EXPECT_EQ(c->GetBaseHeight(), 20.0);
  EXPECT_EQ(c->GetWallDistanceOverride(), -1.0);
  EXPECT_TRUE(c->GetSide());
  EXPECT_STREQ(c->GetClassName(), "vkiZelvorCephe");
  EXPECT_EQ(c->GetModifiedTime(), 0u);
  EXPECT_EQ(c->GetAnalysedTime(), 0u);
}

// One row of the module count table: building height, module H and G, line length and reference
// distance go in; the expected rows and columns come out.
struct SayiCase
{
  const char* name;
  double bina, h, g, boy, referans;
  int satir, sutun;
};

class ModuleCounts : public KatalogParamFixture<SayiCase>
{
};

// Every case agrees with rows = floor(building height / H) and columns = floor((length − reference
// distance) / G), with 0 for a zero or negative H, a zero G, or a reference past the line's end;
// e.g. 1050 − 50 = 1000 over 200 gives 5 columns, while 1049 gives 999 / 200, so 4.
TEST_P(ModuleCounts, FromTheBuildingAndTheFacade)
{
  const SayiCase& c = GetParam();
  gModul()->SetH(c.h);
  gModul()->SetG(c.g);
  Bina bina;
  bina.Yukseklik = c.bina;
  CephePtr f = Along(0, 0, c.boy, 0);
  f->SetSahip(&bina);
  f->SetReferenceDistance(c.referans);
  // Starts at -7 so that a count never written shows up as a failure instead of passing as 0.
  int satir = -7, sutun = -7;
  f->GetModuleCounts(satir, sutun);
  EXPECT_EQ(satir, c.satir);
  EXPECT_EQ(sutun, c.sutun);
}

// Each case is named by its name field, so a failure reports, say, length_1049 instead of an
// index.
INSTANTIATE_TEST_SUITE_P(Facade, ModuleCounts,
  ::testing::Values(SayiCase{ "length_1050", 1000, 200, 200, 1050, 50, 5, 5 },
    SayiCase{ "length_1049", 1000, 200, 200, 1049, 50, 5, 4 },
    SayiCase{ "building_999", 999, 200, 200, 1050, 50, 4, 5 },
    SayiCase{ "H_zero", 1000, 0, 200, 1050, 50, 0, 5 },
    SayiCase{ "G_zero", 1000, 200, 0, 1050, 50, 5, 0 },
    SayiCase{ "both_zero_and_empty", 0, 0, 0, 0, 0, 0, 0 },
    SayiCase{ "reference_beyond_line", 1000, 200, 200, 100, 500, 5, 0 },
    SayiCase{ "negative_H", 1000, -200, 200, 1050, 50, 0, 5 }),
  [](const ::testing::TestParamInfo<SayiCase>& info) { return std::string(info.param.name); });

// With no owner set there is no building height, so rows are 0 while columns still follow the
// line.
TEST_F(Facade, WithoutABuildingNoRows)
{
  CephePtr f = Along(0, 0, 1050, 0);
  int satir = -1, sutun = -1;
  f->GetModuleCounts(satir, sutun);
  EXPECT_EQ(satir, 0);
  EXPECT_EQ(sutun, 5);
}

// On a line along +x the start point lies the reference distance along it and the wall distance to
// the side: (100, -50, base height). The argument adds to the wall distance, so 10 gives y = -60,
// and side false mirrors it to +50.
TEST_F(Facade, StartCornerOnEitherSide)
{
  CephePtr f = Along(0, 0, 1000, 0);
  f->SetReferenceDistance(100);
  f->SetWallDistance(50);
  f->SetBaseHeight(33.33);
  double p[3];
  f->GetStartPoint(0, p);
  EXPECT_NEAR(p[0], 100, 1e-9);
  EXPECT_NEAR(p[1], -50, 1e-9);
  EXPECT_EQ(p[2], 33.33);
  f->GetStartPoint(10, p);
  EXPECT_NEAR(p[1], -60, 1e-9);
  f->SetSide(false);
  f->GetStartPoint(0, p);
  EXPECT_NEAR(p[0], 100, 1e-9);
  EXPECT_NEAR(p[1], 50, 1e-9);
  // The side is taken from the end nearer the plan origin: the same line
  // given the other way round keeps its corner on the same side.
  CephePtr g = Along(1000, 0, 0, 0);
  // On the reversed line starting at 1000, a reference of 900 from its start gives x = 100 again,
  // and y stays at -50.
  g->SetReferenceDistance(900);
  g->SetWallDistance(50);
  g->GetStartPoint(0, p);
  EXPECT_NEAR(p[0], 100, 1e-9);
  EXPECT_NEAR(p[1], -50, 1e-9);
  // Running from 1000 back to 0 points along -x, hence 180, while the length stays 1000.
  EXPECT_EQ(g->GetAngle(), 180);
  EXPECT_EQ(g->GetLength(), 1000);
  // With the override set to 7, GetEffectiveWallDistance returns it rather than the wall distance
  // of 50.
  g->SetWallDistanceOverride(7);
  EXPECT_EQ(g->GetEffectiveWallDistance(), 7);
}

// The local frame rounds half away from zero: 12.5 → 13, -12.5 → -13, -72.5 + 140 = 67.5 → 68, and
// 10.4 + 140 = 150.4 → 150.
TEST_F(Facade, LocalFrameSnapsToWholeCentimetres)
{
  CephePtr f = Along(0, 0, 1000, 0);
  vkiElemanTaban* a = Boru(300, 0, 0, 300, 0, 200);
  vkiElemanTaban* b = Boru(12.5, -72.5, 5, -12.5, 10.4, 5);
  f->AddElement(a);
  f->AddElement(b);
  // The transform time is taken before the move, to show that ToLocal changes only end coordinates
  // and leaves the solids where they are.
  const vtkMTimeType yer = a->GetTransformTime().GetMTime();
  f->ToLocal(false);
  // y grows by 2 W = 140.
  EXPECT_EQ(a->GetBaslangicKoordinati(0), 300);
  EXPECT_EQ(a->GetBaslangicKoordinati(1), 140);
  EXPECT_EQ(a->GetBitisKoordinati(2), 200);
  EXPECT_EQ(b->GetBaslangicKoordinati(0), 13);
  EXPECT_EQ(b->GetBaslangicKoordinati(1), 68); // 67.5
  EXPECT_EQ(b->GetBitisKoordinati(0), -13);
  EXPECT_EQ(b->GetBitisKoordinati(1), 150); // 150.4
  EXPECT_EQ(f->GetLocalOrigin()[1], 140);
  EXPECT_EQ(a->GetTransformTime().GetMTime(), yer) << "solids are not re-placed";
  // On the way back the exact inputs 12.5, -72.5 and 10.4 return, which a plain inverse of the
  // rounded coordinates could not give.
  f->ToLocal(true);
  EXPECT_EQ(b->GetBaslangicKoordinati(0), 12.5);
  EXPECT_EQ(b->GetBaslangicKoordinati(1), -72.5);
  EXPECT_EQ(b->GetBitisKoordinati(1), 10.4);
}

TEST_F(Facade, LocalFrameThereAndBackLeavesEveryElementWhereItWas)
{
  // The sample placed on the slanted line gives a full set of linked elements at coordinates that
  // are not round.
  CephePtr f = SampleOnSlant();
  f->PlaceModules();
  std::vector<std::array<double, 6>> once;
  for (vkiElemanTaban* e : f->GetElements())
  {
    once.push_back(
      { e->GetBaslangicKoordinati(0), e->GetBaslangicKoordinati(1), e->GetBaslangicKoordinati(2),
        e->GetBitisKoordinati(0), e->GetBitisKoordinati(1), e->GetBitisKoordinati(2) });
  }
  // An explicit local origin replaces the facade's own; three round trips check that nothing
  // drifts by even one bit.
  const double orijin[2] = { 1000, 50 };
  for (int tur = 0; tur < 3; ++tur)
  {
    f->ToLocal(false, orijin);
    f->ToLocal(true);
  }
  for (int i = 0; i < f->GetElements().size(); ++i)
  {
    const vkiElemanTaban* e = f->GetElements()[i];
    const double sonra[6] = { e->GetBaslangicKoordinati(0), e->GetBaslangicKoordinati(1),
      e->GetBaslangicKoordinati(2), e->GetBitisKoordinati(0), e->GetBitisKoordinati(1),
      e->GetBitisKoordinati(2) };
    for (int k = 0; k < 6; ++k)
    {
      // Exact equality, with the element index and the coordinate index printed on a mismatch.
      EXPECT_EQ(sonra[k], once[i][k]) << i << " " << k;
    }
  }
  // Backward without a move forward changes nothing either.
  f->ToLocal(true);
  // Checked on the first element only.
  EXPECT_EQ(f->GetElements()[0]->GetBaslangicKoordinati(0), once[0][0]);
}

// A point 250 along the slanted line from the start point comes out at local x 250, and the start
// point itself at x 0, with the same local y of 140 as on the straight line: local x runs along
// the facade from its start corner.
TEST_F(Facade, LocalFrameOfASlantedFacadeRunsAlongIt)
{
  CephePtr f = Along(100, 100, 100 + 600 * std::cos(0.5), 100 + 600 * std::sin(0.5));
  vkiElemanTaban* e = Boru(0, 0, 0, 0, 0, 10);
  double p[3];
  f->GetStartPoint(0, p);
  const double ileri = 250;
  // The element starts 250 ahead of the start point in the line's direction of 0.5 rad and ends on
  // the start point, 10 higher.
  e->SetUcNoktalari(p[0] + ileri * std::cos(0.5), p[1] + ileri * std::sin(0.5), 0, p[0], p[1], 10);
  f->AddElement(e);
  f->ToLocal(false);
  EXPECT_EQ(e->GetBaslangicKoordinati(0), 250);
  EXPECT_EQ(e->GetBaslangicKoordinati(1), 140);
  EXPECT_EQ(e->GetBitisKoordinati(0), 0);
  // Puts world coordinates back before the facade and its element go.
  f->ToLocal(true);
}

// --- Elements ------------------------------------------------------------------------

TEST_F(Facade, ElementsComeAndGoThroughTheirOwner)
{
  // A null is ignored. Adding gives a newer modified time and makes the facade the element's
  // owner. Deleting an element takes it off the list, and RemoveElement answers true only for an
  // element it actually took off.
  CephePtr f(vkiZelvorCephe::New());
  f->AddElement(nullptr);
  EXPECT_TRUE(f->GetElements().isEmpty());
  vkiElemanTaban* e = Boru(0, 0, 0, 0, 0, 100);
  const vtkMTimeType once = f->GetModifiedTime();
  f->AddElement(e);
  EXPECT_GT(f->GetModifiedTime(), once);
  EXPECT_EQ(e->GetModul(), f.get());
  EXPECT_FALSE(f->RemoveElement(nullptr));
  delete e; // leaves the facade on its way
  EXPECT_TRUE(f->GetElements().isEmpty());
  vkiElemanTaban* d = Boru(0, 0, 0, 0, 0, 100);
  f->AddElement(d);
  EXPECT_TRUE(f->RemoveElement(d));
  EXPECT_FALSE(f->RemoveElement(d));
  // d is already off the list, so its owner link is cleared by hand before the test deletes it.
  d->SetModul(nullptr);
  delete d;
}

// An element put back that never left (an undo out of step with the scene)
// is not listed a second time: it would be analysed, saved and deleted
// twice.
TEST_F(Facade, AnElementPutBackIsListedOnce)
{
  CephePtr f(vkiZelvorCephe::New());
  vkiElemanTaban* e = Boru(0, 0, 0, 0, 0, 100);
  f->AddElement(e);
  // A second add of the same pointer must not make a second entry.
  f->AddElement(e);
  // Attaching to its end elements puts it back in the list if it is missing, and detaching takes
  // it off, as the following checks show.
  e->AttachToUcElemanlari();
  EXPECT_EQ(f->GetElements().count(e), 1);
  e->DetachFromUcElemanlari();
  EXPECT_FALSE(f->GetElements().contains(e));
  e->AttachToUcElemanlari();
  EXPECT_EQ(f->GetElements().count(e), 1);
} // the facade deletes it, once

TEST_F(Facade, ClearingDeletesEveryElementOnceAndEmptiesTheMapper)
{
  auto mapper = vtkSmartPointer<vkfSpeedyPolyDataMapper>::New();
  CephePtr f(vkiZelvorCephe::New());
  f->SetMapper(mapper);
  KesitKaydi* kayit = gKesitler.at(1);
  const int kullanim = kayit->KullanimSayisi;
  vkiElemanTaban* onceki = nullptr;
  for (int i = 0; i < 5; ++i)
  {
    // Five upright tubes 100 apart, each linked at its start to the one before and listed as that
    // one's dependant, so clearing has links to undo.
    vkiElemanTaban* e = Boru(100.0 * i, 0, 0, 100.0 * i, 0, 200);
    if (onceki)
    {
      e->SetUcElemanlari(onceki, nullptr);
      onceki->AddBagliEleman(e);
    }
    f->AddElement(e);
    onceki = e;
  }
  f->AttachElements();
  // AttachElements gives the mapper one input per element; the five uses were already counted by
  // AddElement, as the next test shows.
  EXPECT_EQ(mapper->GetNumberOfInputs(), 5);
  EXPECT_EQ(kayit->KullanimSayisi, kullanim + 5);
  // The settings are changed first so the two clear modes can be told apart.
  f->SetReferenceDistance(3);
  f->SetRowCount(4);
  // With false, the elements are deleted, the mapper is emptied and the uses are given back, but
  // the settings stay. With true, reference distance and rows also go back to 0 and the override
  // to -1.
  f->ClearElements(false);
  EXPECT_TRUE(f->GetElements().isEmpty());
  EXPECT_EQ(mapper->GetNumberOfInputs(), 0);
  EXPECT_EQ(kayit->KullanimSayisi, kullanim);
  EXPECT_EQ(f->GetRowCount(), 4);
  f->ClearElements(true);
  EXPECT_EQ(f->GetReferenceDistance(), 0);
  EXPECT_EQ(f->GetRowCount(), 0);
  EXPECT_EQ(f->GetWallDistanceOverride(), -1);
}

TEST_F(Facade, AnElementCountsItsEntryWhileItIsInTheList)
{
  CephePtr f(vkiZelvorCephe::New());
  KesitKaydi* boru = gKesitler.at(1);
  KesitKaydi* diger = gKesitler.at(0);
  ASSERT_NE(boru->GetKesit(), diger->GetKesit());
  const int boruOnce = boru->KullanimSayisi;
  const int digerOnce = diger->KullanimSayisi;

  vkiElemanTaban* e = Boru(0, 0, 0, 0, 0, 100);
  f->AddElement(e);
  vkiElemanZelvorFlans* flans = vkiElemanZelvorFlans::New();
  flans->SetKesit(boru->GetKesit());
  f->AddElement(flans); // connection points use no entry
  vkiElemanZelvorAnkraj* ankraj = vkiElemanZelvorAnkraj::New();
  ankraj->SetKesit(boru->GetKesit());
  f->AddElement(ankraj); // nor do anchors
  EXPECT_EQ(boru->KullanimSayisi, boruOnce + 1);
  f->AttachElements(); // counts nothing twice
  EXPECT_EQ(boru->KullanimSayisi, boruOnce + 1);

  // A profile change moves the use, and back.
  e->SetKesit(diger->GetKesit());
  // Moves the charge to the entry of the element's current section; a second call with nothing
  // changed moves nothing.
  f->MoveSectionUse(e);
  EXPECT_EQ(boru->KullanimSayisi, boruOnce);
  EXPECT_EQ(diger->KullanimSayisi, digerOnce + 1);
  f->MoveSectionUse(e); // told twice: nothing more moves
  EXPECT_EQ(boru->KullanimSayisi, boruOnce);
  EXPECT_EQ(diger->KullanimSayisi, digerOnce + 1);
  e->SetKesit(boru->GetKesit());
  f->MoveSectionUse(e);
  EXPECT_EQ(boru->KullanimSayisi, boruOnce + 1);
  EXPECT_EQ(diger->KullanimSayisi, digerOnce);

  // An anchor's profile change takes nothing off the tube's entry.
  ankraj->SetKesit(diger->GetKesit());
  // MoveSectionUse on an anchor moves nothing in either direction, so the tube entry keeps its
  // single use.
  f->MoveSectionUse(ankraj);
  ankraj->SetKesit(boru->GetKesit());
  f->MoveSectionUse(ankraj);
  EXPECT_EQ(boru->KullanimSayisi, boruOnce + 1);
  EXPECT_EQ(diger->KullanimSayisi, digerOnce);

  // Taken out (a deletion) it gives its use back; a profile change while
  // it is out counts nothing; back in, it counts the entry it has now.
  ASSERT_TRUE(f->RemoveElement(e));
  EXPECT_EQ(boru->KullanimSayisi, boruOnce);
  e->SetKesit(diger->GetKesit());
  f->MoveSectionUse(e);
  EXPECT_EQ(diger->KullanimSayisi, digerOnce);
  f->AddElement(e);
  EXPECT_EQ(boru->KullanimSayisi, boruOnce);
  EXPECT_EQ(diger->KullanimSayisi, digerOnce + 1);
  delete e; // leaves the facade with its use
  EXPECT_EQ(diger->KullanimSayisi, digerOnce);

  // A fresh tube is charged to entry 1 and then cleared, so both entries end where they began.
  vkiElemanTaban* d = Boru(0, 0, 0, 0, 0, 100);
  f->AddElement(d);
  EXPECT_EQ(boru->KullanimSayisi, boruOnce + 1);
  f->ClearElements(false);
  EXPECT_EQ(boru->KullanimSayisi, boruOnce);
  EXPECT_EQ(diger->KullanimSayisi, digerOnce);
}

TEST_F(Facade, PlacedModulesAreDrawnAndClearedWithARealMapper)
{
  auto mapper = vtkSmartPointer<vkfSpeedyPolyDataMapper>::New();
  OrnekModul::Kur(gModul());
  CephePtr f = Along(0, 0, 1000, 0);
  f->SetMapper(mapper);
  f->SetRowCount(2);
  f->SetColumnCount(2);
  f->SetAnchorStep(1);
  f->SetWallDistance(20);
  // With two rows, two columns and an anchor step of 1 on the sample module, PlaceModules fills
  // the list. After UpdateInputs each element's solid is a mapper input, and the two counts match.
  f->PlaceModules();
  mapper->UpdateInputs();
  EXPECT_EQ(mapper->GetNumberOfInputs(), f->GetElements().size());
  for (vkiElemanTaban* e : f->GetElements())
  {
    EXPECT_TRUE(mapper->IsInput(e->GetSolid()));
  }
  // Zero rows make PlaceModules clear every element, still with a newer modified time, and the
  // mapper ends with no inputs.
  f->SetRowCount(0);
  const vtkMTimeType once = f->GetModifiedTime();
  f->PlaceModules();
  EXPECT_TRUE(f->GetElements().isEmpty());
  EXPECT_GT(f->GetModifiedTime(), once);
  mapper->UpdateInputs();
  EXPECT_EQ(mapper->GetNumberOfInputs(), 0);
}

// --- Record ----------------------------------------------------------------------------

TEST_F(Facade, RecordRoundTrip)
{
  OrnekModul::Kur(gModul());
  CephePtr f = Along(0, 0, 1000, 0);
  f->SetName(QStringLiteral("Cephe-3"));
  f->SetReferenceDistance(12.5);
  f->SetWallDistance(20);
  f->SetWallDistanceOverride(30);
  f->SetRowCount(2);
  f->SetColumnCount(2);
  f->SetAnchorStep(1);
  f->SetStaggeredAnchors(true);
  f->SetBracingSystem(4);
  f->SetDiagonalMacro(QStringLiteral("1-// 2-XX"));
  f->SetLengthExceptions(QStringLiteral("2-240"));
  f->SetStairsMacro(QStringLiteral("1"));
  f->SetBaseHeight(50);
  f->PlaceModules();
  // KaydiYaz writes the whole facade. The reader below takes the tag and then the four line
  // coordinates, so Load is left with only the rest.
  const QByteArray bytes = KaydiYaz(*f);

  KayitOkuyucu oku(bytes);
  EXPECT_EQ(oku.Etiket, QStringLiteral("vkiZelvorCephe"));
  double cizgi[4];
  oku.In >> cizgi[0] >> cizgi[1] >> cizgi[2] >> cizgi[3];
  EXPECT_EQ(cizgi[2], 1000);
  // The second facade is built on the line just read before Load reads the rest.
  CephePtr g = Along(cizgi[0], cizgi[1], cizgi[2], cizgi[3]);
  ASSERT_TRUE(g->Load(oku.In));
  // Load must use the record to its end.
  EXPECT_TRUE(oku.In.atEnd());
  EXPECT_EQ(g->GetName(), QStringLiteral("Cephe-3"));
  EXPECT_EQ(g->GetReferenceDistance(), 12.5);
  EXPECT_EQ(g->GetWallDistance(), 20);
  EXPECT_EQ(g->GetWallDistanceOverride(), 30);
  EXPECT_EQ(g->GetRowCount(), 2);
  EXPECT_EQ(g->GetColumnCount(), 2);
  EXPECT_EQ(g->GetAnchorStep(), 1);
  EXPECT_TRUE(g->GetStaggeredAnchors());
  EXPECT_EQ(g->GetBracingSystem(), 4);
  EXPECT_EQ(g->GetDiagonalMacro(), QStringLiteral("1-// 2-XX"));
  EXPECT_EQ(g->GetLengthExceptions(), QStringLiteral("2-240"));
  EXPECT_EQ(g->GetStairsMacro(), QStringLiteral("1"));
  EXPECT_EQ(g->GetBaseHeight(), 50.0);
  EXPECT_GT(g->GetModifiedTime(), 0u);

  // The same elements with the same links, by position in the list.
  const QVector<vkiElemanTaban*>& a = f->GetElements();
  const QVector<vkiElemanTaban*>& b = g->GetElements();
  ASSERT_EQ(a.size(), b.size());
  for (int i = 0; i < a.size(); ++i)
  {
    EXPECT_STREQ(a[i]->GetClassName(), b[i]->GetClassName());
    EXPECT_EQ(b[i]->GetModul(), g.get());
    EXPECT_TRUE(b[i]->GetKilitli()) << "frozen until the project reader resolves it";
    for (int k = 0; k < 3; ++k)
    {
      EXPECT_EQ(a[i]->GetBaslangicKoordinati(k), b[i]->GetBaslangicKoordinati(k));
      EXPECT_EQ(a[i]->GetBitisKoordinati(k), b[i]->GetBitisKoordinati(k));
    }
    // Links are compared by index in each list, since the loaded elements are new objects; -1 on
    // both sides means there is no link.
    EXPECT_EQ(a.indexOf(a[i]->GetBaslangicUcElemani()), b.indexOf(b[i]->GetBaslangicUcElemani()));
    EXPECT_EQ(a.indexOf(a[i]->GetBitisUcElemani()), b.indexOf(b[i]->GetBitisUcElemani()));
    ASSERT_EQ(a[i]->GetBagliElemanlar().size(), b[i]->GetBagliElemanlar().size());
    for (size_t k = 0; k < a[i]->GetBagliElemanlar().size(); ++k)
    {
      EXPECT_EQ(a.indexOf(a[i]->GetBagliElemanlar()[k]), b.indexOf(b[i]->GetBagliElemanlar()[k]));
    }
  }
  GrafKontrolu::ExpectClosed(b);
}

// A base height other than the default follows the bracing system, told by
// a bit of the staggered flag's byte; at the default the record is the one
// every older file holds, which reads the default whatever the facade read
// into held before.
TEST_F(Facade, TheBaseHeightIsKeptAndAnOlderRecordReadsTwenty)
{
  CephePtr f = Along(0, 0, 500, 0);
  f->SetStaggeredAnchors(true);
  // Staggered is set so the flag byte is not zero in either record; the first record holds the
  // default base height of 20, the second 55.
  const QByteArray eski = KaydiYaz(*f);
  f->SetBaseHeight(55);
  const QByteArray yeni = KaydiYaz(*f);
  // The first byte that differs is the flag's.
  int bayrak = 0;
  // Scans for the first differing byte, bounded by the older, shorter record.
  while (bayrak < eski.size() && eski.at(bayrak) == yeni.at(bayrak))
  {
    ++bayrak;
  }
  // The newer record is exactly 8 bytes longer: the one double for the base height.
  ASSERT_EQ(yeni.size(), eski.size() + 8);
  ASSERT_LT(bayrak, eski.size());
  EXPECT_EQ(eski.at(bayrak), 1) << "staggered, no base height";
  EXPECT_EQ(yeni.at(bayrak), 3) << "staggered, a base height follows";

  // Each record is loaded into a facade first set to 33, so a pass shows that Load wrote 20 or 55
  // rather than keeping what it held.
  for (const auto& [kayit, beklenen] : { std::pair<QByteArray, double>{ eski, 20.0 }, { yeni, 55.0 } })
  {
    CephePtr g = Along(0, 0, 500, 0);
    g->SetBaseHeight(33);
    KayitOkuyucu oku(kayit);
    double cizgi[4];
    oku.In >> cizgi[0] >> cizgi[1] >> cizgi[2] >> cizgi[3];
    ASSERT_TRUE(g->Load(oku.In));
    EXPECT_TRUE(oku.In.atEnd());
    EXPECT_EQ(g->GetBaseHeight(), beklenen);
    EXPECT_TRUE(g->GetStaggeredAnchors());
  }

  // A bit the reader does not know is a damaged record.
  QByteArray bozuk = eski;
  // The flag value 5 is not one the reader knows, so Load must refuse the record.
  bozuk[bayrak] = 5;
  KayitOkuyucu oku(bozuk);
  double cizgi[4];
  oku.In >> cizgi[0] >> cizgi[1] >> cizgi[2] >> cizgi[3];
  CephePtr g = Along(0, 0, 500, 0);
  EXPECT_FALSE(g->Load(oku.In));
}

TEST_F(Facade, RecordWithoutElementsEmptiesTheFacade)
{
  CephePtr f = Along(0, 0, 500, 0);
  const QByteArray bytes = KaydiYaz(*f);
  CephePtr g = Along(0, 0, 500, 0);
  // This element must go, since Load replaces the list with the record's empty one and moves the
  // modified time on.
  g->AddElement(Boru(0, 0, 0, 0, 0, 100));
  KayitOkuyucu oku(bytes);
  double cizgi[4];
  oku.In >> cizgi[0] >> cizgi[1] >> cizgi[2] >> cizgi[3];
  const vtkMTimeType once = g->GetModifiedTime();
  ASSERT_TRUE(g->Load(oku.In));
  EXPECT_TRUE(g->GetElements().isEmpty());
  EXPECT_GT(g->GetModifiedTime(), once);
}

// One way to damage a two-element record.
struct BozukCase
{
  const char* name;
  int kes; // bytes cut from the end; -1: an element's class name replaced
};

class DamagedRecord : public KatalogParamFixture<BozukCase>
{
};

TEST_P(DamagedRecord, FailsCleanlyWithAnEmptyFacade)
{
  CephePtr f = Along(0, 0, 1000, 0);
  f->AddElement(Boru(0, 0, 0, 0, 0, 100));
  f->AddElement(Boru(0, 0, 100, 0, 0, 200));
  // The second tube rests at its start on the first and is listed as its dependant, so the record
  // carries links to resolve.
  f->GetElements()[1]->SetUcElemanlari(f->GetElements()[0], nullptr);
  f->GetElements()[0]->AddBagliEleman(f->GetElements()[1]);
  QByteArray bytes = KaydiYaz(*f);
  if (GetParam().kes < 0)
  {
    QByteArray utf16;
    QDataStream yaz(&utf16, QIODevice::WriteOnly);
    yaz << QStringLiteral("vkiElemanZelvorBoru") << QStringLiteral("vkiElemanZelvorXxxx");
    // Both names are 19 characters long, so their serialized forms are the same size and halving
    // the buffer splits it into the old name and its replacement; lastIndexOf then swaps the last
    // element's class name for one no reader knows.
    const QByteArray bul = utf16.left(utf16.size() / 2);
    const QByteArray koy = utf16.mid(utf16.size() / 2);
    const int yer = bytes.lastIndexOf(bul);
    ASSERT_GE(yer, 0);
    bytes.replace(yer, bul.size(), koy);
  }
  else
  {
    // Otherwise the record loses the given number of bytes from its end.
    bytes.chop(GetParam().kes);
  }
  KayitOkuyucu oku(bytes);
  double cizgi[4];
  oku.In >> cizgi[0] >> cizgi[1] >> cizgi[2] >> cizgi[3];
  CephePtr g = Along(0, 0, 1000, 0);
  // Whatever the damage, Load returns false and leaves no elements behind, even those it read
  // before the fault.
  EXPECT_FALSE(g->Load(oku.In));
  EXPECT_TRUE(g->GetElements().isEmpty());
}

// Cuts of 8, 200 and 400 bytes, plus the class name swap.
INSTANTIATE_TEST_SUITE_P(Facade, DamagedRecord,
  ::testing::Values(BozukCase{ "unknown_class", -1 }, BozukCase{ "no_trailer", 8 },
    BozukCase{ "cut_in_an_element", 200 }, BozukCase{ "cut_deeper", 400 }),
  [](const ::testing::TestParamInfo<BozukCase>& info) { return std::string(info.param.name); });
}
