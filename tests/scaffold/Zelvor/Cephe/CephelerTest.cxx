/*
 * Tests the facade collection: how an outline of segments becomes named facades, how points snap,
 * how facades are looked up, how the outline actor is coloured, and how the collection's record is
 * read, including damaged records. Most tests build a collection with Kur and then configure
 * single facades. After that they call PlaceModules so that the facades hold elements to count.
 * The record tests write with Yaz, or write a stream by hand, and read back with Oku. The string
 * "son" after the record shows whether the reader stopped exactly where the record ends.
 */
#include "CepheKaydi.h"

#include "Zelvor/Cephe/vkiZelvorCephe.h"
#include "Zelvor/Cephe/vkiZelvorCepheler.h"
#include "Zelvor/Cephe/vkiZelvorEgimliCephe.h"
#include "Zelvor/Modul/KatalogFixture.h"

#include "analysis/vkiKayitKimlikleri.h"

#include <QBuffer>
#include <QDataStream>
#include <vtkCellData.h>
#include <vtkPolyData.h>
#include <vtkUnsignedCharArray.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace
{
// One outline segment given by its two ends, plus a value that the cases use to bend the wall:
// positive values bend it out, negative values bend it in.
struct Kenar
{
  double x1, y1, x2, y2, deger;
};

using Cepheler = std::unique_ptr<vkiZelvorCepheler>;

// Adds the segments in the given order, sets the origin and then generates, so the origin is
// already set when facades are made. With UcKenar and the default origin, the chain comes out as
// (500,500), (500,800), (1500,800), (1500,500).
Cepheler Kur(const std::vector<Kenar>& kenarlar, double ox = 500, double oy = 500)
{
  Cepheler c(vkiZelvorCepheler::New());
  for (const Kenar& k : kenarlar)
  {
    c->AddOutlineSegment(k.x1, k.y1, k.x2, k.y2, k.deger);
  }
  c->SetOrigin(ox, oy);
  c->GenerateFacades();
  return c;
}

// Compares exact class names, so a subclass of the sloped facade would not count as sloped here.
bool Egimli(const vkiZelvorCephe* c)
{
  return std::strcmp(c->GetClassName(), vkiZelvorEgimliCephe::StaticClassName()) == 0;
}

// Three walls of a 1000 x 300 rectangle, left open along y = 0. Generation closes the gap with a
// fourth facade.
const std::vector<Kenar> UcKenar = { { 0, 0, 0, 300, 0 }, { 0, 300, 1000, 300, 0 }, { 1000, 300, 1000, 0, 0 } };

// Takes the vector by value, so shared constants such as UcKenar stay unchanged.
std::vector<Kenar> Ekle(std::vector<Kenar> k, const Kenar& e)
{
  k.push_back(e);
  return k;
}

// Clockwise and anti-clockwise drawings, open and closed, with a bent wall.
struct UretimCase
{
  const char* name;
  std::vector<Kenar> outline;
  int facades;
  int sloped;
};

class GenerateFacades : public KatalogParamFixture<UretimCase>
{
};

// Every straight facade turns its scaffold out of the building; every
// facade is named in walking order; a bent wall is one sloped facade.
TEST_P(GenerateFacades, FacadesStandOutsideAndAreNamedInOrder)
{
  const UretimCase& c = GetParam();
  const Cepheler cepheler = Kur(c.outline);
  ASSERT_EQ(cepheler->GetFacades().size(), c.facades);
  int egimli = 0;
  int sira = 1;
  for (vkiZelvorCephe* cephe : cepheler->GetFacades())
  {
    EXPECT_EQ(cephe->GetName(), QString("Cephe-%1").arg(sira++));
    EXPECT_EQ(cephe->GetSahip(), cepheler.get());
    EXPECT_EQ(cephe->GetReferenceDistance(), 0.0);
    EXPECT_EQ(cephe->GetWallDistance(), 0.0);
    if (Egimli(cephe))
    {
      ++egimli;
      continue;
    }
    // At any distance from the wall the scaffold's start corner is outside.
    for (const double w : { 1.0, 30.0, 100.0 })
    {
      cephe->SetReferenceDistance(cephe->GetLength() / 2.0);
      cephe->SetWallDistance(w);
      double kose[3];
      cephe->GetStartPoint(0.0, kose);
      EXPECT_FALSE(cepheler->ContainsPoint(kose[0], kose[1])) << cephe->GetName().toStdString() << " w " << w;
    }
    // ... and the right of P1->P2 faces out.
    const double* p1 = cephe->GetP1();
    const double* p2 = cephe->GetP2();
    const double boy = cephe->GetLength();
    // Point 10 units to the right of the midpoint along the unit normal (dy, -dx)/length. For P1 =
    // (0,0) and P2 = (0,300) it is (10, 150).
    const double sagX = (p1[0] + p2[0]) / 2.0 + 10.0 * (p2[1] - p1[1]) / boy;
    const double sagY = (p1[1] + p2[1]) / 2.0 - 10.0 * (p2[0] - p1[0]) / boy;
    EXPECT_FALSE(cepheler->ContainsPoint(sagX, sagY)) << cephe->GetName().toStdString();
  }
  EXPECT_EQ(egimli, c.sloped);
}

// Whether the outline is drawn closed, drawn anticlockwise or left with a 5 cm gap, the result is
// four straight facades. A value of 150 on the top wall gives one sloped facade, but the same
// value on a segment starting at y = 0 stays straight.
INSTANTIATE_TEST_SUITE_P(Collection, GenerateFacades,
  ::testing::Values(UretimCase{ "three_segments", UcKenar, 4, 0 },
    UretimCase{ "closed", Ekle(UcKenar, { 1000, 0, 0, 0, 0 }), 4, 0 },
    UretimCase{ "anticlockwise", { { 0, 0, 1000, 0, 0 }, { 1000, 0, 1000, 300, 0 }, { 1000, 300, 0, 300, 0 } }, 4, 0 },
    UretimCase{ "five_cm_gap", Ekle(UcKenar, { 1000, 0, 5, 0, 0 }), 4, 0 },
    UretimCase{ "bent_top_wall", { { 0, 1, 0, 301, 0 }, { 0, 301, 1000, 301, 150 }, { 1000, 301, 1000, 1, 0 } }, 4, 1 },
    UretimCase{ "bent_with_start_y_zero_stays_straight", { { 0, 0, 1000, 0, 150 }, { 1000, 0, 1000, 300, 0 },
      { 1000, 300, 0, 300, 0 } }, 4, 0 }),
  [](const auto& info) { return std::string(info.param.name); });

class Collection : public KatalogFixture
{
};

TEST_F(Collection, ThreeSegmentsGiveTheChainAndFourFacades)
{
  const Cepheler c = Kur(UcKenar);
  EXPECT_EQ(c->GetChain().GetNoktalar(),
    (std::vector<PlanNoktasi>{ { 500, 500 }, { 500, 800 }, { 1500, 800 }, { 1500, 500 } }));
  ASSERT_EQ(c->GetFacades().size(), 4);
  // the closing facade joins the last point to the first
  EXPECT_EQ(c->GetFacadePoints(c->GetFacades()[3]), (std::vector<PlanNoktasi>{ { 500, 500 }, { 1500, 500 } }));
}

TEST_F(Collection, SegmentsSnapToWholeCentimetresHalvesAwayFromZero)
{
  Cepheler c(vkiZelvorCepheler::New());
  // Halves round away from zero: 10.5 becomes 11, -10.5 becomes -11, -0.5 becomes -1 and 0.49
  // becomes 0.
  c->AddOutlineSegment(10.5, -10.5, 0.49, -0.5, 7.25);
  const CepheSegmenti& s = c->GetOutline().front();
  EXPECT_EQ(s.X1, 11);
  EXPECT_EQ(s.Y1, -11);
  EXPECT_EQ(s.X2, 0);
  EXPECT_EQ(s.Y2, -1);
  EXPECT_EQ(s.Deger, 7.25) << "the value is kept as given";
}

TEST_F(Collection, BentWallIsASlopedFacadeOverTheSegment)
{
  // Origin (0, 0), so the facade points equal the segment coordinates given.
  const Cepheler c = Kur({ { 0, 1, 0, 301, 0 }, { 0, 301, 1000, 301, 150 }, { 1000, 301, 1000, 1, 0 } }, 0, 0);
  auto* egimli = dynamic_cast<vkiZelvorEgimliCephe*>(c->GetFacades()[1]);
  ASSERT_NE(egimli, nullptr);
  EXPECT_EQ(egimli->GetRise(), 150);
  EXPECT_EQ(egimli->GetP1()[0], 0);
  EXPECT_EQ(egimli->GetP1()[1], 301);
  EXPECT_EQ(egimli->GetP2()[0], 1000);
  EXPECT_TRUE(egimli->GetOutward()) << "the arc bulges out of the building";
  EXPECT_EQ(c->GetFacadePoints(egimli).size(), 37u);

  // Bent into the building: the same wall with the opposite value.
  const Cepheler ic = Kur({ { 0, 1, 0, 301, 0 }, { 0, 301, 1000, 301, -150 }, { 1000, 301, 1000, 1, 0 } }, 0, 0);
  auto* iceri = dynamic_cast<vkiZelvorEgimliCephe*>(ic->GetFacades()[1]);
  ASSERT_NE(iceri, nullptr);
  EXPECT_FALSE(iceri->GetOutward());
}

TEST_F(Collection, FindFacadeByEitherEdgeOrder)
{
  const Cepheler c = Kur(UcKenar);
  // Point a is 0.7 and 0.2 off the corner (500, 800) and still finds the facades that meet there.
  // The argument order does not matter, and two points that are not consecutive in any facade give
  // nullptr.
  const double a[2] = { 500.7, 800.2 };
  const double b[2] = { 1500, 800 };
  const double z[2] = { 500, 500 };
  EXPECT_EQ(c->FindFacade(a, b), c->GetFacades()[1]);
  EXPECT_EQ(c->FindFacade(b, a), c->GetFacades()[1]);
  EXPECT_EQ(c->FindFacade(a, z), c->GetFacades()[0]);
  const double d[2] = { 1500, 500 };
  EXPECT_EQ(c->FindFacade(a, d), nullptr) << "not consecutive in any facade";
}

TEST_F(Collection, FirstFacadeWithElementsIsLookedUpEveryTime)
{
  Cepheler c = Kur(UcKenar);
  // With no facade holding elements, the lookup falls back to the first facade. An empty
  // collection gives nullptr.
  EXPECT_EQ(c->GetFirstFacadeWithElements(), c->GetFacades()[0]) << "none holds elements: the first";
  vkiZelvorCephe* ucuncu = c->GetFacades()[2];
  ucuncu->SetRowCount(1);
  ucuncu->SetColumnCount(1);
  ucuncu->PlaceModules();
  ASSERT_FALSE(ucuncu->GetElements().isEmpty());
  EXPECT_EQ(c->GetFirstFacadeWithElements(), ucuncu);

  // After a regeneration the old facades are gone; nothing is remembered.
  c->GenerateFacades();
  EXPECT_EQ(c->GetFirstFacadeWithElements(), c->GetFacades()[0]);
  vkiZelvorCepheler* bos = vkiZelvorCepheler::New();
  EXPECT_EQ(bos->GetFirstFacadeWithElements(), nullptr);
  delete bos;
}

TEST_F(Collection, OutlineWallsFloorRoofAndFacadeColour)
{
  const Cepheler c = Kur(UcKenar);
  c->SetBuildingHeight(900);
  vtkPolyData* p = c->BuildOutlineActor();
  // Eight points are the four plan corners at floor level and at the building height. Six polygons
  // are the four walls plus the floor and the roof.
  ASSERT_EQ(p->GetNumberOfPoints(), 8);
  ASSERT_EQ(p->GetNumberOfPolys(), 4 + 2);
  EXPECT_EQ(p->GetPoint(3)[2], 900);
  // Three components per cell, so component k of cell i sits at index 3*i + k. For example, 3*3 is
  // the first component of cell 3, the closing wall, and 3*4 + 1 is the second component of cell
  // 4, the floor.
  auto* renk = vtkUnsignedCharArray::SafeDownCast(p->GetCellData()->GetScalars());
  ASSERT_NE(renk, nullptr);
  EXPECT_EQ(renk->GetValue(0), 244) << "a wall along a segment";
  EXPECT_EQ(renk->GetValue(3 * 3), 48) << "the closing wall";
  EXPECT_EQ(renk->GetValue(3 * 4 + 1), 255) << "the floor";

  // Recolouring facade 1 writes only cell 1: its third component, at index 3*1 + 2, becomes 3.
  c->SetFacadeColor(c->GetFacades()[1], 1, 2, 3);
  EXPECT_EQ(renk->GetValue(3 * 1 + 2), 3);
  EXPECT_EQ(renk->GetValue(0), 244) << "other walls keep theirs";
}

// --- The collection record -----------------------------------------------------


TEST_F(Collection, RecordRoundTripHandsEachFacadeItsData)
{
  // The default origin (500, 500) is used here, so the read origin is checked against 500.
  Cepheler c = Kur({ { 0, 1, 0, 301, 0 }, { 0, 301, 1000, 301, 150 }, { 1000, 301, 1000, 1, 0 } });
  c->SetBuildingHeight(750);
  vkiZelvorCephe* ilk = c->GetFacades()[0];
  ilk->SetName("Sol");
  ilk->SetRowCount(2);
  ilk->SetColumnCount(1);
  ilk->PlaceModules();
  auto* egimli = dynamic_cast<vkiZelvorEgimliCephe*>(c->GetFacades()[1]);
  egimli->SetModuleGap(25);
  egimli->SetRowCount(1);
  egimli->SetColumnCount(2);
  egimli->PlaceModules();
  // Two columns on the sloped facade give two parts, and the read must bring back both with the
  // same names.
  ASSERT_EQ(egimli->GetParts().size(), 2);
  const int ilkSayi = ilk->GetElements().size();
  const int egimliSayi = egimli->GetElements().size();

  Cepheler okunan(vkiZelvorCepheler::New());
  QString sonraki;
  ASSERT_TRUE(Oku(*okunan, Yaz(*c), &sonraki));
  EXPECT_EQ(sonraki, "son") << "the stream ends right after the record";
  EXPECT_EQ(okunan->GetBuildingHeight(), 750);
  EXPECT_EQ(okunan->GetOrigin()[0], 500);
  ASSERT_EQ(okunan->GetFacades().size(), c->GetFacades().size());
  EXPECT_EQ(okunan->GetFacades()[0]->GetName(), "Sol");
  EXPECT_EQ(okunan->GetFacades()[0]->GetElements().size(), ilkSayi);
  auto* okunanEgimli = dynamic_cast<vkiZelvorEgimliCephe*>(okunan->GetFacades()[1]);
  ASSERT_NE(okunanEgimli, nullptr);
  EXPECT_EQ(okunanEgimli->GetModuleGap(), 25);
  EXPECT_EQ(okunanEgimli->GetParts().size(), 2);
  EXPECT_EQ(okunanEgimli->GetElements().size(), egimliSayi);
  EXPECT_EQ(okunanEgimli->GetParts()[1]->GetName(), egimli->GetParts()[1]->GetName());
}

// A record whose stored facades meet the wrong or no new facades.
struct BozukKayitCase
{
  const char* name;
  std::vector<Kenar> stored;   // outline of the written collection
  std::vector<Kenar> replaced; // outline swapped in before reading, as a damaged file would
  bool ok;
  int facades;
  int filled; // new facades that received a stored one
};

class CollectionRecord : public KatalogParamFixture<BozukKayitCase>
{
};

TEST_P(CollectionRecord, ReadsCleanlyOrFailsCleanly)
{
  const BozukKayitCase& c = GetParam();
  Cepheler yazilan = Kur(c.stored);
  for (vkiZelvorCephe* cephe : yazilan->GetFacades())
  {
    cephe->SetRowCount(1);
    cephe->SetColumnCount(1);
    cephe->PlaceModules();
  }
  // Load regenerates from the stored outline: write the facades of one
  // outline after the outline of another, as a damaged file would hold.
  QByteArray veri;
  {
    QDataStream s(&veri, QIODevice::WriteOnly);
    s.setVersion(QDataStream::Qt_5_15);
    vkiKayitKimlikleri ids;
    // The header is written by hand so that the segment list comes from `replaced` while the
    // facade records come from `yazilan`. The facade count is written before the records.
    s << QString("vkiZelvorCepheler") << qint64(1) << 100.0 << 1.0 << 500.0 << 500.0
      << static_cast<qint64>(c.replaced.size());
    for (const Kenar& k : c.replaced)
    {
      s << k.x1 << k.y1 << k.x2 << k.y2 << k.deger;
    }
    s << static_cast<qint64>(yazilan->GetFacades().size());
    for (vkiZelvorCephe* cephe : yazilan->GetFacades())
    {
      cephe->Save(s, ids);
    }
    // The trailer is checked only when the read succeeds: it then proves that every stored record
    // was consumed.
    s << QString("son");
  }

  Cepheler okunan(vkiZelvorCepheler::New());
  QString sonraki;
  EXPECT_EQ(Oku(*okunan, veri, &sonraki), c.ok);
  if (c.ok)
  {
    EXPECT_EQ(sonraki, "son") << "every stored facade was read";
  }
  EXPECT_EQ(okunan->GetFacades().size(), c.facades);
  int dolu = 0;
  for (vkiZelvorCephe* cephe : okunan->GetFacades())
  {
    dolu += cephe->GetElements().isEmpty() ? 0 : 1;
  }
  EXPECT_EQ(dolu, c.filled) << "each new facade takes one stored facade at most";
}

const std::vector<Kenar> Egimli3 = { { 0, 1, 0, 301, 0 }, { 0, 301, 1000, 301, 150 }, { 1000, 301, 1000, 1, 0 } };

// For tag_mismatch, a filled count of 1 expects the first straight record to have been taken
// before the second, sloped record is refused.
INSTANTIATE_TEST_SUITE_P(Collection, CollectionRecord,
  ::testing::Values(BozukKayitCase{ "same_outline", UcKenar, UcKenar, true, 4, 4 },
    // four stored facades, two new ones on the same line: the writer never
    // writes more records than the outline makes facades, and a surplus
    // record would only be read and dropped: refused at the count, none read
    BozukKayitCase{ "more_stored_than_new", UcKenar, { { 0, 0, 1000, 0, 0 } }, false, 2, 0 },
    // no outline: nothing receives the stored facades
    BozukKayitCase{ "empty_outline", UcKenar, {}, false, 0, 0 },
    // a stored sloped facade meets a plain one
    BozukKayitCase{ "tag_mismatch", Egimli3, UcKenar, false, 4, 1 }),
  [](const auto& info) { return std::string(info.param.name); });

TEST_F(Collection, UnknownFacadeTagFailsTheRead)
{
  Cepheler c = Kur(UcKenar);
  QByteArray veri;
  {
    QDataStream s(&veri, QIODevice::WriteOnly);
    s.setVersion(QDataStream::Qt_5_15);
    // The stream holds no segments and one facade record with an unknown tag. The collection had
    // four facades before the read, and the failed read must leave it with none.
    s << QString("vkiZelvorCepheler") << qint64(1) << 100.0 << 1.0 << 0.0 << 0.0 << qint64(0) << qint64(1)
      << QString("vkiBaskaCephe") << qint64(2) << 0.0 << 0.0 << 1.0 << 1.0 << QString("govde");
  }
  EXPECT_FALSE(Oku(*c, veri));
  EXPECT_TRUE(c->GetFacades().isEmpty());
}
}

namespace
{
class ProgramWideCollection : public KatalogFixture
{
};

TEST_F(ProgramWideCollection, CreatedOnFirstUseAndEmptiedByTheReset)
{
  // The shared collection is created on first use, and each later call returns the same pointer.
  // The reset empties its outline and facades but keeps the object.
  vkiZelvorCepheler* c = gCepheler();
  EXPECT_EQ(gCepheler(), c);
  for (const Kenar& k : UcKenar)
  {
    c->AddOutlineSegment(k.x1, k.y1, k.x2, k.y2, k.deger);
  }
  c->GenerateFacades();
  c->GetFacades()[0]->SetRowCount(1);
  c->GetFacades()[0]->SetColumnCount(1);
  c->GetFacades()[0]->PlaceModules();
  ResetGlobalProjectDefaults();
  EXPECT_EQ(gCepheler(), c) << "the same object, alive until the process ends";
  EXPECT_TRUE(c->GetFacades().isEmpty());
  EXPECT_TRUE(c->GetOutline().empty());
}
}
