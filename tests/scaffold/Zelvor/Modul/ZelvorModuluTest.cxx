/*
 * Tests one module on its own, built by YeniModul on the catalogue that KatalogFixture fills. The
 * areas covered are connection levels (bounds, duplicates, lookup order, moving, removing),
 * placement by point and angle, U-section turns and record use counts, and anchors sized from wall
 * distance and insertion. They also cover foot-panel plates laid between two horizontal members,
 * the mapper's inputs following every element that comes and goes, and the helpers SameTo,
 * SameEnds and the class-name factory. Several tests change global settings such as
 * gAnkrajGirmeMesafesi or the foot-plate mode.
 */
#include "KatalogFixture.h"
#include "OrnekModul.h"

#include "toolkit/Core/Vtk/vkfSpeedyPolyDataMapper.h"
#include "Proje/KesitKaydi.h"
#include "Zelvor/Elemanlar/vkiElemanZelvorAnkraj.h"
#include "Zelvor/Elemanlar/vkiElemanZelvorFlans.h"
#include "Zelvor/Elemanlar/vkiElemanZelvorTemel.h"
#include "Zelvor/Modul/ModulYardimcilari.h"
#include "Zelvor/Modul/ZelvorModulu.h"
#include "Proje/vkiGenelNesneler.h"
#include "Eleman/vkiElemanSahibi.h"
#include "analysis/vkiKesit.h"

#include <vtkSmartPointer.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <memory>

namespace
{
using vkiElemanlarZelvor::ZelvorModulu;

// Frees a module made by ZelvorModulu::New with plain delete, so its destructor runs when the
// ModulPtr goes out of scope.
struct ModulSil
{
  void operator()(ZelvorModulu* m) const { delete m; }
};
using ModulPtr = std::unique_ptr<ZelvorModulu, ModulSil>;

// A module with the catalogue's main and plate sections, rebuilt in its frame.
ModulPtr YeniModul()
{
  // Setting the two records adds one use to each, which ListedEntriesSurviveEveryRelease counts
  // on.
  ModulPtr m(ZelvorModulu::New());
  m->SetSectionRecord(gKesitler.at(1));
  m->SetPlateSectionRecord(gKesitler.at(2));
  m->Rebuild(true);
  return m;
}

// Checks each axis separately; a tolerance of 0 demands exact equality.
void ExpectPoint(const double* p, double x, double y, double z, double tol = 1e-9)
{
  EXPECT_NEAR(p[0], x, tol);
  EXPECT_NEAR(p[1], y, tol);
  EXPECT_NEAR(p[2], z, tol);
}

// --- Connection levels ----------------------------------------------------------

// One step of a script run on one module: add, remove or find a level.
enum class Islem
{
  Ekle,
  Sil,
  Bul
};

// One scripted step: its name for the trace, the operation and the height it works on.
struct SeviyeAdimi
{
  const char* name;
  Islem islem;
  double z;
  int expected; // add/remove: 1 accepted, 0 refused; find: the flange index
};

class ConnectionLevels : public KatalogFixture
{
};

// Levels are accepted in [0, H] with H = 200, while NaN and duplicates are refused. The found
// index is 4 times the level's position in adding order: 200 gives 0, 0 gives 4 and 100 gives 8.
// Removing 0 moves 100 up to 4, and adding 0 again appends it at 8.
TEST_F(ConnectionLevels, BoundsDuplicatesAndLookup)
{
  const double NaN = std::numeric_limits<double>::quiet_NaN();
  const SeviyeAdimi adimlar[] = {
    { "at_H_accepted", Islem::Ekle, 200, 1 },
    { "above_H_refused", Islem::Ekle, 200.001, 0 },
    { "below_0_refused", Islem::Ekle, -0.001, 0 },
    { "nan_refused", Islem::Ekle, NaN, 0 },
    { "at_0_accepted", Islem::Ekle, 0, 1 },
    { "second_at_0_refused", Islem::Ekle, 0, 0 },
    { "mid_accepted", Islem::Ekle, 100, 1 },
    { "find_H", Islem::Bul, 200, 0 },
    { "find_0", Islem::Bul, 0, 4 },
    { "find_100", Islem::Bul, 100, 8 },
    { "find_is_exact", Islem::Bul, 100 + 1e-6, -1 },
    { "find_missing", Islem::Bul, 50, -1 },
    { "remove_missing_refused", Islem::Sil, 50, 0 },
    { "remove_outside_refused", Islem::Sil, 250, 0 },
    { "remove_0", Islem::Sil, 0, 1 },
    { "removed_gone", Islem::Bul, 0, -1 },
    { "later_level_moves_up", Islem::Bul, 100, 4 },
    { "readd_0", Islem::Ekle, 0, 1 },
    { "readd_appends", Islem::Bul, 0, 8 },
  };
  ModulPtr m = YeniModul();
  for (const SeviyeAdimi& a : adimlar)
  {
    // Names the failing step in the gtest output.
    SCOPED_TRACE(a.name);
    switch (a.islem)
    {
      case Islem::Ekle:
        EXPECT_EQ(m->AddConnectionLevel(a.z), a.expected == 1);
        break;
      case Islem::Sil:
        EXPECT_EQ(m->RemoveConnectionLevel(a.z), a.expected == 1);
        break;
      case Islem::Bul:
        EXPECT_EQ(m->FindConnectionLevel(a.z), a.expected);
        break;
    }
    // After every step the flanges come in whole groups of four, one per foot.
    ASSERT_EQ(m->GetConnectionFlanges().size() % 4, 0u);
  }
  // Heights are listed in adding order, not sorted.
  EXPECT_EQ(m->GetConnectionHeights(), (QVector<double>{ 200, 100, 0 }));
  // The near lookup finds 100 + 1e-7 within 1e-6 of 100 at index 4, where the exact lookup above
  // gives -1.
  EXPECT_EQ(m->FindConnectionLevelNear(100 + 1e-7, 1e-6), 4);
}

// A new level at 120 puts one flange on each foot: centred on the foot's x and y at z 120, resting
// on that foot, with the flange section and a green of 153/255.
TEST_F(ConnectionLevels, FlangesHangOnTheirFeetAndMoveTogether)
{
  ModulPtr m = YeniModul();
  ASSERT_TRUE(m->AddConnectionLevel(120));
  const auto& ayaklar = m->GetFeet();
  for (int i = 0; i < 4; ++i)
  {
    vkiElemanZelvorFlans* f = m->GetConnectionFlanges()[i];
    double orta[3];
    f->GetOrtaNokta(orta);
    const double* ayak = ayaklar[i]->GetBaslangicNoktasiPtr();
    ExpectPoint(orta, ayak[0], ayak[1], 120);
    EXPECT_EQ(f->GetBaslangicUcElemani(), ayaklar[i]);
    EXPECT_EQ(f->GetKesit(), m->GetFlangeSectionRecord()->GetKesit());
    EXPECT_NEAR(f->GetColor()[1], 153 / 255.0, 1e-12);
  }
  // Flange rings size themselves on the main section: 0.8 (4.8 + 4.8).
  EXPECT_NEAR(m->GetFlangeSectionRecord()->GetKesit()->GetYariCap(), 7.68, 1e-12);
  // A level with nothing resting on it counts as unused.
  EXPECT_FALSE(m->IsConnectionLevelUsed(120));

  // Moving a level keeps its index, here 0.
  m->MoveConnectionLevel(120, 150);
  EXPECT_EQ(m->FindConnectionLevel(150), 0);
  m->AddConnectionLevel(60);
  m->MoveConnectionLevel(150, 60); // occupied: nothing happens
  EXPECT_EQ(m->FindConnectionLevel(150), 0);

  // The member runs from flange 0 at 150 to flange 4 at 60, so both levels count as used.
  vkiElemanTaban* uye =
    m->AddMember(gKesitler.at(1), m->GetConnectionFlanges()[0], m->GetConnectionFlanges()[4], 0);
  EXPECT_TRUE(m->IsConnectionLevelUsed(150));
  EXPECT_TRUE(m->IsConnectionLevelUsed(60));
  // Removing a used level leaves the member resting on nothing there.
  ASSERT_TRUE(m->RemoveConnectionLevel(150));
  // The member's start is cleared. The flange at 60 that it ends on moves from index 4 to 0,
  // because the level before it is gone.
  EXPECT_EQ(uye->GetBaslangicUcElemani(), nullptr);
  EXPECT_EQ(uye->GetBitisUcElemani(), m->GetConnectionFlanges()[0]);
}

// --- Placement -------------------------------------------------------------------

struct YerlesimCase
{
  // The target point and the angle in degrees.
  const char* name;
  double nokta[3];
  double aci;
};

class PlaceAtAngle : public KatalogParamFixture<YerlesimCase>
{
};

// Foot i at (x, y) in the module's frame lands at R(angle - 90)(x, y) + point.
TEST_P(PlaceAtAngle, TurnsAboutTheOriginThenMoves)
{
  const YerlesimCase& c = GetParam();
  ModulPtr m = YeniModul();
  OrnekModul::Kur(m.get());
  // Foot positions in the module's frame: W = 70 along x and G = 200 along y.
  const double yerel[4][2] = { { 0, 0 }, { 70, 0 }, { 70, 200 }, { 0, 200 } };
  // The rotation is angle minus 90, in radians. At 180, t is 90°, so foot 1 at (70, 0) goes to (0,
  // 70), as TheNamedExamples checks.
  const double t = (c.aci - 90) * 3.141592653589793 / 180;
  m->PlaceAt(c.nokta, c.aci);
  for (int i = 0; i < 4; ++i)
  {
    const double x = std::cos(t) * yerel[i][0] - std::sin(t) * yerel[i][1] + c.nokta[0];
    const double y = std::sin(t) * yerel[i][0] + std::cos(t) * yerel[i][1] + c.nokta[1];
    ExpectPoint(m->GetFeet()[i]->GetBaslangicNoktasiPtr(), x, y, c.nokta[2], 1e-9);
    // Each foot runs from the placed height up by H = 200.
    ExpectPoint(m->GetFeet()[i]->GetBitisNoktasiPtr(), x, y, c.nokta[2] + 200, 1e-9);
  }
  // Everything else moved with the feet: the flanges still sit on them.
  for (size_t i = 0; i < m->GetConnectionFlanges().size(); ++i)
  {
    double orta[3];
    m->GetConnectionFlanges()[i]->GetOrtaNokta(orta);
    // Flange i sits on foot i % 4, because levels come in groups of four.
    const double* ayak = m->GetFeet()[i % 4]->GetBaslangicNoktasiPtr();
    EXPECT_NEAR(orta[0], ayak[0], 1e-9);
    EXPECT_NEAR(orta[1], ayak[1], 1e-9);
  }
  // Placing again, or rebuilding the placed module, changes nothing.
  const auto konumlar = [&m]()
  {
    // Records both ends of each element, six coordinates, to compare before and after.
    std::vector<std::array<double, 6>> k;
    const auto ekle = [&k](const vkiElemanTaban* e)
    {
      k.push_back(
        { e->GetBaslangicKoordinati(0), e->GetBaslangicKoordinati(1), e->GetBaslangicKoordinati(2),
          e->GetBitisKoordinati(0), e->GetBitisKoordinati(1), e->GetBitisKoordinati(2) });
    };
    std::for_each(m->GetMembers().begin(), m->GetMembers().end(), ekle);
    std::for_each(m->GetAnchors().begin(), m->GetAnchors().end(), ekle);
    std::for_each(m->GetFootPanelPlates().begin(), m->GetFootPanelPlates().end(), ekle);
    return k;
  };
  const auto once = konumlar();
  m->PlaceAt(c.nokta, c.aci);
  m->Rebuild();
  const auto sonra = konumlar();
  ASSERT_EQ(once.size(), sonra.size());
  for (size_t i = 0; i < once.size(); ++i)
  {
    for (int k = 0; k < 6; ++k)
    {
      EXPECT_NEAR(once[i][k], sonra[i][k], 1e-9) << i << " " << k;
    }
  }
  // A placed module is no longer a template, and the angle is kept as given: -45 stays -45.
  EXPECT_FALSE(m->IsTemplate());
  EXPECT_EQ(m->GetPlacementAngle(), c.aci);
}

INSTANTIATE_TEST_SUITE_P(Module, PlaceAtAngle,
  ::testing::Values(YerlesimCase{ "angle90_origin_unchanged", { 0, 0, 0 }, 90 },
    YerlesimCase{ "angle180_foot1_to_0_W", { 0, 0, 0 }, 180 },
    YerlesimCase{ "angle0", { 500, 300, 20 }, 0 },
    YerlesimCase{ "angle270", { -40, 10, 33.33 }, 270 },
    YerlesimCase{ "angle30", { 123.4, -56.7, 20.3 }, 30 },
    YerlesimCase{ "angle47", { 1000, 1000, 50 }, 47 },
    YerlesimCase{ "angle_minus45", { 0, 0, 0 }, -45 }),
  [](const ::testing::TestParamInfo<YerlesimCase>& info) { return std::string(info.param.name); });

// Tolerance 0: the named cases must come out exact. At angle 0, t is -90°, so foot 1 at (70, 0)
// goes to (0, -70) and foot 3 at (0, 200) goes to (200, 0).
TEST_F(PlaceAtAngle, TheNamedExamples)
{
  ModulPtr m = YeniModul();
  const double o[3] = { 0, 0, 0 };
  m->PlaceAt(o, 90);
  ExpectPoint(m->GetFeet()[1]->GetBaslangicNoktasiPtr(), 70, 0, 0, 0);
  ExpectPoint(m->GetFeet()[2]->GetBaslangicNoktasiPtr(), 70, 200, 0, 0);
  m->PlaceAt(o, 180);
  ExpectPoint(m->GetFeet()[1]->GetBaslangicNoktasiPtr(), 0, 70, 0, 0);
  // A facade along +x (angle 0): the bay runs along x, its depth towards -y.
  m->PlaceAt(o, 0);
  ExpectPoint(m->GetFeet()[1]->GetBaslangicNoktasiPtr(), 0, -70, 0, 0);
  ExpectPoint(m->GetFeet()[3]->GetBaslangicNoktasiPtr(), 200, 0, 0, 0);
}

// --- Sections: U turns, use counts --------------------------------------------

class ModuleSections : public KatalogFixture
{
};

// A member made on a U section through AddMember gets a rotation about y of -90, and a pipe member
// gets 0. AddMemberAt applies only the rotation passed to it.
TEST_F(ModuleSections, USectionsTurnAQuarterAboutY)
{
  ModulPtr m = YeniModul();
  m->AddConnectionLevel(100);
  KesitKaydi* boru = gKesitler.at(1);
  KesitKaydi* u = gKesitler.at(2);
  const auto& f = m->GetConnectionFlanges();
  vkiElemanTaban* uUye = m->AddMember(u, f[0], f[3], 0);
  EXPECT_EQ(uUye->GetRotationY(), -90);
  vkiElemanTaban* boruUye = m->AddMember(boru, f[1], f[2], 0);
  EXPECT_EQ(boruUye->GetRotationY(), 0);
  EXPECT_EQ(m->AddMemberAt(u, f[0]->GetBaslangicNoktasiPtr(), f[1]->GetBaslangicNoktasiPtr(),
               nullptr, nullptr, 0, 0)
              ->GetRotationY(),
    0)
    << "AddMemberAt turns only by the rotation it is given";

  // The turn follows the kind of the new record, not the old one. Applying a U section twice stays
  // at -90, and going back to the pipe returns to 0.
  m->ApplySectionRecord(boruUye, u); // to a U section
  EXPECT_EQ(boruUye->GetRotationY(), -90);
  EXPECT_EQ(boruUye->GetKesit(), u->GetKesit());
  m->ApplySectionRecord(boruUye, u); // stays a U section
  EXPECT_EQ(boruUye->GetRotationY(), -90);
  m->ApplySectionRecord(boruUye, boru); // back
  EXPECT_EQ(boruUye->GetRotationY(), 0);
  // Update(true) computes the total rotation, which here equals the member's own.
  boruUye->Update(true);
  EXPECT_EQ(boruUye->GetTotalRotationY(), 0);
  uUye->Update(true);
  EXPECT_EQ(uUye->GetTotalRotationY(), -90);
}

// Each SetSectionRecord and each member adds one use, and each removal or record change takes one
// away. The entries listed in gKesitler survive even when their counts go to zero or below.
TEST_F(ModuleSections, ListedEntriesSurviveEveryRelease)
{
  KesitKaydi* boru = gKesitler.at(1);
  KesitKaydi* sac = gKesitler.at(2);
  {
    ModulPtr m(ZelvorModulu::New());
    m->SetSectionRecord(boru);
    m->SetPlateSectionRecord(sac);
    EXPECT_EQ(boru->KullanimSayisi, 2); // gModul and this module
    m->AddConnectionLevel(0);
    m->AddConnectionLevel(200);
    vkiElemanTaban* uye =
      m->AddMember(boru, m->GetConnectionFlanges()[0], m->GetConnectionFlanges()[4], 0);
    EXPECT_EQ(boru->KullanimSayisi, 3);
    m->RemoveMember(uye);
    EXPECT_EQ(boru->KullanimSayisi, 2);
    // Drive the counts below zero: the entries are listed, so they stay.
    boru->KullanimSayisi = 0;
    sac->KullanimSayisi = 0;
    m->SetSectionRecord(gKesitler.at(0));
    m->SetPlateSectionRecord(gKesitler.at(0));
    // Moving both records to entry 0 took one use from each, so 0 becomes -1.
    EXPECT_EQ(boru->KullanimSayisi, -1);
    EXPECT_EQ(sac->KullanimSayisi, -1);
    vkiElemanTaban* ikinci =
      m->AddMember(boru, m->GetConnectionFlanges()[0], m->GetConnectionFlanges()[4], 0);
    boru->KullanimSayisi = -5;
    m->RemoveMember(ikinci);
  }
  // The library still holds the same three entries at the same addresses.
  ASSERT_EQ(gKesitler.size(), 3);
  EXPECT_EQ(gKesitler.at(1), boru);
  EXPECT_EQ(boru->GetKesit()->GetKesitCinsi(), 0) << "the entry is still alive";
  EXPECT_EQ(sac->GetKesit()->GetKesitCinsi(), 8);
}

// --- Anchors -----------------------------------------------------------------------

class ModuleAnchors : public KatalogFixture
{
};

// The start lies at x = -25 with insertion 5, so the module's wall distance is 20 before
// SetWallDistance is called.
TEST_F(ModuleAnchors, FollowTheWallDistance)
{
  ModulPtr m = YeniModul();
  m->AddConnectionLevel(100);
  gAnkrajGirmeMesafesi = 5;
  // The second argument is the join form, read back through GetBirlesimSekli.
  vkiElemanZelvorAnkraj* ic = m->AddAnchorOnFlange(m->GetConnectionFlanges()[0], 1);
  vkiElemanZelvorAnkraj* dis = m->AddAnchorOnFlange(m->GetConnectionFlanges()[1], 0);
  ASSERT_TRUE(ic && dis);
  ExpectPoint(ic->GetBaslangicNoktasiPtr(), -25, 0, 100);
  ExpectPoint(ic->GetBitisNoktasiPtr(), 0, 0, 100);
  EXPECT_EQ(ic->GetBoy(), 25);
  EXPECT_EQ(ic->GetAnkrajBoyu(), 5);
  EXPECT_EQ(*ic->GetBirlesimSekli(), 1);
  EXPECT_EQ(*dis->GetBirlesimSekli(), 0);
  EXPECT_EQ(ic->GetKesit(), gAnkrajKesiti->GetKesit());
  EXPECT_EQ(ic->GetBaslangicUcElemani(), m->GetConnectionFlanges()[0]);
  // The flange at x = W still anchors from x = -(wall + insertion).
  ExpectPoint(dis->GetBaslangicNoktasiPtr(), -25, 0, 100);
  // The outer flange's anchor is 95 long, from -25 to 70.
  ExpectPoint(dis->GetBitisNoktasiPtr(), 70, 0, 100);
  EXPECT_TRUE(m->HasAnchors());

  m->SetWallDistance(50);
  gAnkrajGirmeMesafesi = 10;
  m->Rebuild();
  for (vkiElemanZelvorAnkraj* a : { ic, dis })
  {
    // After the rebuild: -(50 + 10) = -60, a length of 60, and an anchor length of 10.
    EXPECT_EQ(a->GetBaslangicKoordinati(0), -60);
    EXPECT_EQ(a->GetBoy(), 60);
    EXPECT_EQ(a->GetAnkrajBoyu(), 10);
  }
  // A free anchor is left as it is.
  const double p1[3] = { -30, 100, 50 };
  const double p2[3] = { 0, 100, 50 };
  // An anchor given explicit end points keeps them through later rebuilds.
  vkiElemanZelvorAnkraj* serbest = m->AddAnchor(p1, p2, m->GetFeet()[0], 1);
  m->SetWallDistance(80);
  m->Rebuild();
  ExpectPoint(serbest->GetBaslangicNoktasiPtr(), -30, 100, 50);
  // -(80 + 10) = -90 for the anchor on the flange.
  EXPECT_EQ(ic->GetBaslangicKoordinati(0), -90);

  m->RemoveAllAnchors();
  EXPECT_FALSE(m->HasAnchors());
  EXPECT_TRUE(m->GetConnectionFlanges()[0]->GetBagliElemanlar().empty());
}

// --- Foot-panel plates ---------------------------------------------------------

struct SacCase
{
  const char* name;
  double uzunluk;                // the members' length
  int mod;                       // foot-plate mode
  bool ozel;                     // a custom size on a non-U record
  double ozelGenislik;           // its width
  std::vector<double> merkezler; // plate centres from the near end
};

class FootPanelPlates : public KatalogParamFixture<SacCase>
{
};

// The plates lie across between member a at x = 0 and member b at x = 70, at z 200. Each is 70
// long, starts on a and ends on b.
TEST_P(FootPanelPlates, LieBetweenTheTwoMembers)
{
  const SacCase& c = GetParam();
  ModulPtr m = YeniModul();
  // G sets the members' length, and the rebuild remakes the feet to match.
  m->SetG(c.uzunluk);
  m->Rebuild(true);
  m->AddConnectionLevel(200);
  KesitKaydi* kayit = gKesitler.at(2); // U section, 30 wide
  if (c.ozel)
  {
    kayit = gKesitler.at(1);
    // The second value is the plate width.
    const double boyut[5] = { 1, c.ozelGenislik, 0.2, 0, 0 };
    m->SetPlateSize(boyut);
  }
  m->SetPlateSectionRecord(kayit);
  const auto& f = m->GetConnectionFlanges();
  vkiElemanTaban* a = m->AddMember(gKesitler.at(1), f[0], f[3], 0);
  vkiElemanTaban* b = m->AddMember(gKesitler.at(1), f[1], f[2], 0);
  m->SetFootPanels(a, b);
  // The mode is a static setting, shared by all modules.
  ZelvorModulu::SetFootPlateMode(c.mod);
  m->RebuildFootPanels();
  const auto& saclar = m->GetFootPanelPlates();
  ASSERT_EQ(saclar.size(), c.merkezler.size());
  for (size_t k = 0; k < saclar.size(); ++k)
  {
    ExpectPoint(saclar[k]->GetBaslangicNoktasiPtr(), 0, c.merkezler[k], 200);
    ExpectPoint(saclar[k]->GetBitisNoktasiPtr(), 70, c.merkezler[k], 200);
    EXPECT_EQ(saclar[k]->GetBoy(), 70);
    EXPECT_EQ(saclar[k]->GetBaslangicUcElemani(), a);
    EXPECT_EQ(saclar[k]->GetBitisUcElemani(), b);
    EXPECT_EQ(saclar[k]->HasCustomSize(), c.ozel);
    // The plates are found in the module's extra list, which is the plate list itself.
    EXPECT_EQ(m->FindInExtraList(saclar[k]), &saclar);
  }
  EXPECT_EQ(gSacAyakAtimModu, c.mod) << "the sheets learn the mode";
}

// In mode 0, leftover length is split into equal gaps, including both ends. For L = 100 and width
// 30 there are 3 plates, and 10 left over gives 4 gaps of 2.5: centres 17.5, 50 and 82.5. Mode 1
// puts the outer plates at the ends: 15, 50, 85. For L = 200 there are 6 plates, with 20/7 per
// gap. Members shorter than one plate, or a width of 0, give none.
INSTANTIATE_TEST_SUITE_P(Module, FootPanelPlates,
  ::testing::Values(SacCase{ "L100_w30_mode0", 100, 0, false, 0, { 17.5, 50, 82.5 } },
    SacCase{ "L100_w30_mode1", 100, 1, false, 0, { 15, 50, 85 } },
    SacCase{ "L200_w30_mode0", 200, 0, false, 0,
      { 2.857142857142857 + 15, 2 * 2.857142857142857 + 45, 3 * 2.857142857142857 + 75,
        4 * 2.857142857142857 + 105, 5 * 2.857142857142857 + 135, 6 * 2.857142857142857 + 165 } },
    SacCase{ "shorter_than_width", 29, 0, false, 0, {} },
    SacCase{ "one_plate_mode1", 50, 1, false, 0, { 15 } },
    SacCase{ "custom_width_25", 100, 1, true, 25, { 12.5, 37.5, 62.5, 87.5 } },
    SacCase{ "custom_width_zero", 100, 0, true, 0, {} }),
  [](const ::testing::TestParamInfo<SacCase>& info) { return std::string(info.param.name); });

// Members that slope from 0 to H give no plates. A horizontal pair at H, 200 long, gives 6.
// Removing one member of the pair clears the pair, the plates and their links on the other member.
TEST_F(ModuleSections, PlatesNeedAHorizontalMemberAndGoWithTheirMember)
{
  ModulPtr m = YeniModul();
  m->AddConnectionLevel(0);
  m->AddConnectionLevel(200);
  const auto& f = m->GetConnectionFlanges();
  vkiElemanTaban* a = m->AddMember(gKesitler.at(1), f[0], f[7], 0); // 0 -> H, sloped
  vkiElemanTaban* b = m->AddMember(gKesitler.at(1), f[1], f[6], 0);
  m->SetFootPanels(a, b);
  m->RebuildFootPanels();
  EXPECT_TRUE(m->GetFootPanelPlates().empty());

  vkiElemanTaban* c = m->AddMember(gKesitler.at(1), f[4], f[7], 0);
  vkiElemanTaban* d = m->AddMember(gKesitler.at(1), f[5], f[6], 0);
  m->SetFootPanels(c, d);
  m->RebuildFootPanels();
  EXPECT_EQ(m->GetFootPanelPlates().size(), 6u);
  m->RemoveMember(c);
  EXPECT_EQ(m->GetFootPanel(0), nullptr);
  EXPECT_TRUE(m->GetFootPanelPlates().empty());
  EXPECT_TRUE(d->GetBagliElemanlar().empty());
}

// --- Mapper ------------------------------------------------------------------------

class ModuleMapper : public KatalogFixture
{
protected:
  // Every input of the mapper is the solid of one of the module's elements,
  // and every element's solid is an input.
  static void ExpectInputsAre(vkfSpeedyPolyDataMapper* mapper, const ZelvorModulu& m)
  {
    // Collects the solid of every element the module lists: feet, connection flanges, other
    // flanges, plates, members and anchors.
    std::vector<vkfSpeedyPolyData*> beklenen;
    for (auto* e : m.GetFeet())
      beklenen.push_back(e->GetSolid());
    for (auto* e : m.GetConnectionFlanges())
      beklenen.push_back(e->GetSolid());
    for (auto* e : m.GetOtherFlanges())
      beklenen.push_back(e->GetSolid());
    for (auto* e : m.GetFootPanelPlates())
      beklenen.push_back(e->GetSolid());
    for (auto* e : m.GetMembers())
      beklenen.push_back(e->GetSolid());
    for (auto* e : m.GetAnchors())
      beklenen.push_back(e->GetSolid());
    // The mapper's inputs are read only after UpdateInputs.
    mapper->UpdateInputs();
    EXPECT_EQ(mapper->GetNumberOfInputs(), static_cast<vtkIdType>(beklenen.size()));
    for (vkfSpeedyPolyData* s : beklenen)
    {
      EXPECT_TRUE(mapper->IsInput(s));
    }
    // An input whose owner is null is a solid left behind by an element that was released.
    for (vkfSpeedyPolyData* s : mapper->GetInputs())
    {
      EXPECT_NE(s->GetOwner(), nullptr) << "an input whose element is gone";
    }
  }
};

// Inputs follow every add and removal, including a whole level and then all levels. Switching
// mappers empties the old one, a null mapper empties the current one, and deleting the module
// empties the last one.
TEST_F(ModuleMapper, EveryReleasedSolidLeavesTheMapper)
{
  auto mapper = vtkSmartPointer<vkfSpeedyPolyDataMapper>::New();
  ModulPtr m = YeniModul();
  m->SetMapper(mapper);
  ExpectInputsAre(mapper, *m);
  OrnekModul::Kur(m.get());
  auto* serbest = vkiElemanZelvorFlans::New();
  serbest->SetKesit(m->GetFlangeSectionRecord()->GetKesit());
  serbest->PlaceAtNokta(0, 100, 200, 'y');
  m->AddFlange(serbest);
  ExpectInputsAre(mapper, *m);

  m->RemoveMember(m->GetMembers().back());
  m->RemoveAnchor(m->GetAnchors().front());
  m->RemoveFlange(serbest);
  ExpectInputsAre(mapper, *m);
  // Removing the level at 100 takes its four flanges' solids with it.
  m->RemoveConnectionLevel(100);
  ExpectInputsAre(mapper, *m);
  m->ClearConnectionLevels();
  ExpectInputsAre(mapper, *m);

  auto ikinci = vtkSmartPointer<vkfSpeedyPolyDataMapper>::New();
  m->SetMapper(ikinci);
  mapper->UpdateInputs();
  EXPECT_EQ(mapper->GetNumberOfInputs(), 0);
  ExpectInputsAre(ikinci, *m);
  m->SetMapper(nullptr);
  ikinci->UpdateInputs();
  EXPECT_EQ(ikinci->GetNumberOfInputs(), 0);

  m->SetMapper(mapper);
  m.reset();
  mapper->UpdateInputs();
  EXPECT_EQ(mapper->GetNumberOfInputs(), 0) << "the module's end takes its solids along";
}

// The copy of the full bay is placed, then hands over elements under no rules, with no neighbours
// and with anchors. DestroyCopy must leave the mapper empty, while the handed-over elements belong
// to verilen and are deleted by the test.
TEST_F(ModuleMapper, ADestroyedCopyTakesAllItsSolidsAlong)
{
  OrnekModul::Kur(gModul());
  auto mapper = vtkSmartPointer<vkfSpeedyPolyDataMapper>::New();
  ZelvorModulu* kopya = ZelvorModulu::New();
  kopya->SetMapper(mapper);
  kopya->CopyFrom(gModul());
  kopya->Rebuild();
  const double p[3] = { 0, 0, 20 };
  kopya->PlaceAt(p, 0);
  ExpectInputsAre(mapper, *kopya);
  EXPECT_EQ(kopya->GetAnchors().size(), 4u);
  QVector<vkiElemanTaban*> verilen;
  kopya->ApplyPlacementRules(verilen, nullptr, nullptr, true, QStringList());
  kopya->DestroyCopy();
  mapper->UpdateInputs();
  EXPECT_EQ(mapper->GetNumberOfInputs(), 0) << "anchors and fillers included";
  for (vkiElemanTaban* e : verilen)
  {
    delete e;
  }
}

TEST_F(ModuleMapper, ClearKeepsFeetRecordsAndDimensions)
{
  auto mapper = vtkSmartPointer<vkfSpeedyPolyDataMapper>::New();
  ModulPtr m = YeniModul();
  m->SetH(300);
  m->SetMapper(mapper);
  OrnekModul::Kur(m.get());
  // OrnekModul adds ten members on record 1, and Clear must give back exactly those uses.
  const int kullanim = gKesitler.at(1)->KullanimSayisi;
  m->Clear();
  EXPECT_TRUE(m->GetMembers().empty());
  EXPECT_TRUE(m->GetAnchors().empty());
  EXPECT_TRUE(m->GetConnectionFlanges().empty());
  EXPECT_TRUE(m->GetFootPanelPlates().empty());
  EXPECT_EQ(m->GetFootPanel(0), nullptr);
  EXPECT_EQ(m->GetH(), 300);
  EXPECT_EQ(m->GetSectionRecord(), gKesitler.at(1));
  EXPECT_EQ(gKesitler.at(1)->KullanimSayisi, kullanim - 10) << "ten members made here";
  ExpectInputsAre(mapper, *m);
  for (auto* ayak : m->GetFeet())
  {
    EXPECT_TRUE(ayak->GetBagliElemanlar().empty());
  }
}

// --- Helpers of the module's source ----------------------------------------------

TEST(ModuleHelpers, SameToTruncatesAtTheDecimals)
{
  // Values are truncated to the decimals, not rounded. 1.239 and 1.231 are both 1.23, 1.25 and
  // 1.249 become 1.25 and 1.24, negatives truncate towards zero, and with 0 decimals 7.9 and 7.1
  // are both 7.
  EXPECT_TRUE(SameTo(1.239, 1.231, 2));
  EXPECT_FALSE(SameTo(1.25, 1.249, 2));
  EXPECT_TRUE(SameTo(-1.239, -1.231, 2));
  EXPECT_TRUE(SameTo(7.9, 7.1, 0));
}

TEST_F(ModuleSections, SameEndsInEitherDirectionToTwoDecimals)
{
  ModulPtr m = YeniModul();
  std::unique_ptr<vkiElemanTaban> a(vkiElemanZelvorTemel::New());
  std::unique_ptr<vkiElemanTaban> b(vkiElemanZelvorTemel::New());
  a->SetUcNoktalari(0, 0, 0, 100, 0, 200);
  b->SetUcNoktalari(100, 0, 200, 0, 0, 0);
  EXPECT_TRUE(m->SameEnds(a.get(), b.get()));
  a->SetUcNoktalari(1.239, 0, 0, 100, 0, 200);
  b->SetUcNoktalari(100, 0, 200, 1.231, 0, 0);
  EXPECT_TRUE(m->SameEnds(a.get(), b.get()));
  b->SetUcNoktalari(100, 0, 200, 1.249, 0, 0);
  a->SetUcNoktalari(1.25, 0, 0, 100, 0, 200);
  EXPECT_FALSE(m->SameEnds(a.get(), b.get()));
  b->SetUcNoktalari(100, 0, 100, 1.25, 0, 0);
  EXPECT_FALSE(m->SameEnds(a.get(), b.get()));
}

TEST(ModuleHelpers, ElementsByClassNameWithTheirOwner)
{
  // A minimal owner that only has to exist, so the factory has something to attach.
  struct Sahip : vkiElemanSahibi
  {
    void AddElement(vkiElemanTaban*) override {}
    bool RemoveElement(vkiElemanTaban*) override { return true; }
  } sahip;
  for (const char* sinif :
    { "vkiElemanZelvorAnkraj", "vkiElemanZelvorBoru", "vkiElemanZelvorFlans", "vkiElemanZelvorKutu",
      "vkiElemanZelvorSac", "vkiElemanZelvorTemel", "vkiElemanZelvorMerdiven" })
  {
    // Each listed class name makes an element of that class, owned by the given owner. The base
    // class name and an empty name give null.
    std::unique_ptr<vkiElemanTaban> e(CreateElementByClassName(QString::fromLatin1(sinif), &sahip));
    ASSERT_TRUE(e) << sinif;
    EXPECT_STREQ(e->GetClassName(), sinif);
    EXPECT_EQ(GetElementModul(e.get()), &sahip);
    SetElementModul(e.get(), nullptr);
    EXPECT_EQ(GetElementModul(e.get()), nullptr);
    e->SetModul(nullptr);
  }
  EXPECT_EQ(CreateElementByClassName(QStringLiteral("vkiElemanTaban"), &sahip), nullptr);
  EXPECT_EQ(CreateElementByClassName(QString(), &sahip), nullptr);
  EXPECT_EQ(GetElementModul(nullptr), nullptr);
}
}
