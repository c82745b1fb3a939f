// The solids of the element kinds in their generated pose (each element runs
// from the origin along +y): bounds, enclosed volume, a closed surface, and
// no vertex where the solid must be empty (slots, gaps between treads, the
// rod beside its disc). A solid of closed parts side by side (stairs,
// anchor) encloses each part's volume, where two overlap both.
#include "ZelvorTestOrtami.h"

#include "Zelvor/Elemanlar/Elemanlar3D/vkiKesitZelvorBoru3D.h"

#include "toolkit/Core/Vtk/vkfBooleanCache.h"
#include "toolkit/Core/Vtk/vkfBuildAccount.h"
#include "toolkit/Core/Vtk/vkfSolidParts.h"
#include "Zelvor/Elemanlar/vkiElemanZelvorAnkraj.h"
#include "Zelvor/Elemanlar/vkiElemanZelvorBoru.h"
#include "Zelvor/Elemanlar/vkiElemanZelvorFlans.h"
#include "Zelvor/Elemanlar/vkiElemanZelvorKutu.h"
#include "Zelvor/Elemanlar/vkiElemanZelvorSac.h"

#include <vtkNew.h>

#include <gtest/gtest.h>

#include <functional>

using namespace ZelvorTest;

namespace
{
/// Area of the program's 25-sided tube section of diameter d above z0,
/// from the ring of vertices at the tube's start.
double TubeAreaAbove(double d, double z0)
{
  vtkNew<vkiKesitZelvorBoru3D> tube;
  tube->SetHeight(d);
  tube->SetLength(10.0);
  tube->Update();
  std::vector<std::array<double, 2>> ring; // (x, z), ordered by angle
  for (vtkIdType i = 0; i < tube->GetOutput()->GetNumberOfPoints(); ++i)
  {
    double p[3];
    tube->GetOutput()->GetPoint(i, p);
    if (p[1] == 0.0)
    {
      ring.push_back({ p[0], p[2] });
    }
  }
  std::sort(ring.begin(), ring.end(), [](const auto& a, const auto& b) {
    return std::atan2(a[1], a[0]) < std::atan2(b[1], b[0]);
  });
  // Clip the polygon to z >= z0 and take its area by the shoelace formula.
  std::vector<std::array<double, 2>> kept;
  for (size_t i = 0; i < ring.size(); ++i)
  {
    const auto& a = ring[i];
    const auto& b = ring[(i + 1) % ring.size()];
    if (a[1] >= z0)
    {
      kept.push_back(a);
    }
    if ((a[1] < z0) != (b[1] < z0))
    {
      const double t = (z0 - a[1]) / (b[1] - a[1]);
      kept.push_back({ a[0] + t * (b[0] - a[0]), z0 });
    }
  }
  double area2 = 0.0;
  for (size_t i = 0; i < kept.size(); ++i)
  {
    const auto& a = kept[i];
    const auto& b = kept[(i + 1) % kept.size()];
    area2 += a[0] * b[1] - b[0] * a[1];
  }
  return std::abs(area2) / 2.0;
}

using Uretici = std::function<std::unique_ptr<vkiElemanTaban>()>;

std::unique_ptr<vkiElemanTaban> Tube(double k1, double k2)
{
  auto e = Along<vkiElemanZelvorBoru>(Boru(4.8).get(), 200);
  e->SetKertik1(k1);
  e->SetKertik2(k2);
  return e;
}

std::unique_ptr<vkiElemanTaban> Anchor(double ankrajBoyu)
{
  auto e = Along<vkiElemanZelvorAnkraj>(Boru(1.2).get(), 60);
  e->SetAnkrajBoyu(ankrajBoyu);
  return e;
}

/// The parts of the element's solid; a cut works on them one by one
/// (vkiKesici3D), so each must be a closed, outward solid of its own.
std::size_t ClosedParts(vkiElemanTaban& e)
{
  const auto parcalar = vkfSolidParts(e.GetSolid()->GetPolyData());
  for (const auto& p : parcalar)
  {
    EXPECT_TRUE(MeshChecks::IsClosedAndConsistent(p));
    EXPECT_GT(MeshChecks::SignedVolume(p), 0) << "faces outward";
  }
  e.GetSolid()->ReleaseCachedPolyData();
  return parcalar.size();
}

struct KatiCase
{
  const char* name;
  Uretici make;
  double bounds[6];
  double boundsTol; // a 25-gon reaches its radius only at its vertices
  std::function<double()> hacim;
  std::vector<Bolge> bos; // where no vertex may be
};

void PrintTo(const KatiCase& c, std::ostream* os)
{
  *os << c.name;
}

class ElemanKatisi : public ::testing::TestWithParam<KatiCase>
{
};

TEST_P(ElemanKatisi, BoundsVolumeAndEmptyRegions)
{
  const KatiCase& c = GetParam();
  auto e = c.make();
  const Olcu o = Olc(*e, c.bos);
  for (int i = 0; i < 6; ++i)
  {
    EXPECT_NEAR(o.Bounds[i], c.bounds[i], c.boundsTol) << "bound " << i;
  }
  const double hacim = c.hacim();
  EXPECT_NEAR(o.Hacim, hacim, 1e-4 * hacim);
  EXPECT_TRUE(o.Kapali) << "the solid is a closed, outward surface";
  EXPECT_EQ(o.NoktalarBolgede, 0);
  ClosedParts(*e);
}

const double R = 2.4; // radius of the 4.8 tube
const double Tol = R * (1 - std::cos(Pi / 25)) + 1e-4;

// The four slots of a 4.8 tube 200 long, 5 long and 1.5 deep, shrunk a little.
const std::vector<Bolge> Slots = {
  { { -4, 4, -1, 4.99, R - 1.5 + 0.01, 4 } },
  { { -4, 4, -1, 4.99, -4, -(R - 1.5) - 0.01 } },
  { { -4, 4, 195.01, 201, -4, -(R - 1.5) - 0.01 } },
  { { -4, 4, 195.01, 201, R - 1.5 + 0.01, 4 } },
};

INSTANTIATE_TEST_SUITE_P(Turler, ElemanKatisi,
  ::testing::Values(
    KatiCase{ "tube_plain", [] { return Tube(0, 0); }, { -R, R, 0, 200, -R, R }, Tol,
      [] { return Ngon(R) * 200; }, {} },
    KatiCase{ "tube_four_slots", [] { return Tube(1.5, 5); }, { -R, R, 0, 200, -R, R }, Tol,
      [] { return Ngon(R) * 200 - 4 * 5 * TubeAreaAbove(4.8, R - 1.5); }, Slots },
    KatiCase{ "tube_slot_length_0_no_slots", [] { return Tube(1.5, 0); },
      { -R, R, 0, 200, -R, R }, Tol, [] { return Ngon(R) * 200; }, {} },
    KatiCase{ "box_centred_on_axis",
      [] { return std::unique_ptr<vkiElemanTaban>(Along<vkiElemanZelvorKutu>(Dikdortgen(10, 5).get(), 100)); },
      { -2.5, 2.5, 0, 100, -5, 5 }, 1e-4, [] { return 10.0 * 5 * 100; }, {} },
    KatiCase{ "flange_ring_1cm_whatever_its_length",
      [] {
        auto e = Along<vkiElemanZelvorFlans>(Boru(4.8).get(), 200);
        e->PlaceAtNokta(100, 50, 20, 'z');
        return std::unique_ptr<vkiElemanTaban>(std::move(e));
      },
      { 100 - R, 100 + R, 50 - R, 50 + R, 19.5, 20.5 }, Tol, [] { return Ngon(R); }, {} },
    // The rod runs whole through the disc.
    KatiCase{ "anchor_rod_and_disc", [] { return Anchor(50); }, { -2.1, 2.1, 0, 60, -2.1, 2.1 },
      2.1 * (1 - std::cos(Pi / 25)) + 1e-4, [] { return Ngon(0.6) * 60 + Ngon(2.1) * 2; },
      { { { 0.61, 3, -1, 49.99, -3, 3 } }, { { 0.61, 3, 52.01, 61, -3, 3 } } } },
    KatiCase{ "anchor_new_plate_at_start", [] { return Anchor(0); },
      { -2.1, 2.1, 0, 60, -2.1, 2.1 }, 2.1 * (1 - std::cos(Pi / 25)) + 1e-4,
      [] { return Ngon(0.6) * 60 + Ngon(2.1) * 2; }, { { { 0.61, 3, 2.01, 61, -3, 3 } } } },
    KatiCase{ "anchor_plate_beyond_rod_stands_apart", [] { return Anchor(70); },
      { -2.1, 2.1, 0, 72, -2.1, 2.1 }, 2.1 * (1 - std::cos(Pi / 25)) + 1e-4,
      [] { return Ngon(0.6) * 60 + Ngon(2.1) * 2; }, { { { 0.61, 3, -1, 69.99, -3, 3 } } } },
    // Treads 10-30, 40-60, 70-90 between stringers at x = +-30..35, each
    // 61 long: half a cm into each stringer.
    KatiCase{ "stairs_treads_and_stringers", [] { return OrnekMerdiven(3); },
      { -35, 35, 0, 90, -7.5, 7.5 }, 1e-4, [] { return 2 * 5.0 * 15 * 90 + 3 * 61.0 * 20 * 4; },
      { { { -29.9, 29.9, -1, 9.99, -8, 8 } }, { { -29.9, 29.9, 30.01, 39.99, -8, 8 } },
        { { -29.9, 29.9, 60.01, 69.99, -8, 8 } } } },
    KatiCase{ "stairs_fraction_of_a_tread_is_none", [] { return OrnekMerdiven(3.7); },
      { -35, 35, 0, 90, -7.5, 7.5 }, 1e-4, [] { return 2 * 5.0 * 15 * 90 + 3 * 61.0 * 20 * 4; },
      {} },
    KatiCase{ "deck_sheet_box_of_its_section",
      [] { return std::unique_ptr<vkiElemanTaban>(Along<vkiElemanZelvorSac>(Sac(5, 60, 3, 0.2).get(), 200)); },
      { -30, 30, 0, 200, -2.5, 2.5 }, 1e-4, [] { return 60.0 * 5 * 200; }, {} },
    KatiCase{ "walkway_plate_of_custom_size",
      [] {
        auto e = Along<vkiElemanZelvorSac>(Boru(3).get(), 200);
        e->SetOzelBoyut(5, 60, 0.2, 0, 0);
        return std::unique_ptr<vkiElemanTaban>(std::move(e));
      },
      // Lowered by the tube's half diameter, not by half the plate.
      { -30, 30, 0, 200, -1.5, 3.5 }, 1e-4, [] { return 60.0 * 5 * 200; }, {} }),
  [](const auto& info) { return std::string(info.param.name); });

// Members of one section, length and slot size share one solid: only the
// first is cut, wherever the others are placed.
TEST(BoruKatisi, OneCutPerSectionLengthAndSlot)
{
  vkfBooleanCache& memo = vkfBooleanCache::Shared();
  memo.Clear();
  auto first = Tube(1.5, 5);
  Olc(*first);
  const auto cut = memo.GetStatistics();
  EXPECT_EQ(cut.Hits, 0u);

  auto second = Tube(1.5, 5);
  second->SetUcNoktalari(100, 50, 20, 100, 250, 20);
  const Olcu o = Olc(*second);
  EXPECT_NEAR(o.Bounds[2], 50, 1e-4);
  const auto shared = memo.GetStatistics();
  EXPECT_EQ(shared.Misses, cut.Misses) << "nothing computed again";
  EXPECT_EQ(shared.Entries, cut.Entries);
  EXPECT_EQ(shared.Hits, 1u);

  auto longer = Tube(1.5, 5);
  longer->SetBoy(250);
  Olc(*longer);
  EXPECT_GT(memo.GetStatistics().Misses, shared.Misses) << "another length is cut anew";
}

// The four slots of a tube's ends are counted as slots when they are left
// uncut: left off once the batch's account is spent, failed when the slot
// reaches past the coordinate bounds (a depth of 3e6 cm below the top). A
// tube whose slots are not all cut is not shared with other tubes.
struct YarikCase
{
  const char* name;
  double derinlik;
  double hesap; ///< s of the measured account; 0 is spent
  vkfUncut::Why neden;
  const char* uyari;
};

void PrintTo(const YarikCase& c, std::ostream* os)
{
  *os << c.name;
}

class BirakilanYariklar : public ::testing::TestWithParam<YarikCase>
{
};

TEST_P(BirakilanYariklar, AreCountedAsSlots)
{
  const YarikCase& c = GetParam();
  vkfBooleanCache::Shared().Clear();
  MeshChecks::MessageCatcher mesajlar;
  vkfBuildAccount hesap(c.hesap);
  {
    const vkfBuildAccount::Scope olculur(&hesap);
    vtkNew<vkiKesitZelvorBoru3D> boru;
    boru->SetHeight(4.83);
    boru->SetLength(200);
    boru->SetKertik1(c.derinlik);
    boru->SetKertik2(5);
    boru->Update();
  }
  EXPECT_TRUE(hesap.GetUncut() == vkfUncut::Of(c.neden, vkfUncut::Slot, 4)) << hesap.GetUncut().Total();
  EXPECT_EQ(vkfBooleanCache::Shared().GetStatistics().Entries, 0u) << "nothing kept to share";
  if (*c.uyari)
  {
    EXPECT_TRUE(mesajlar.Contains(c.uyari)) << mesajlar.Text();
  }
  else
  {
    EXPECT_TRUE(mesajlar.Text().empty()) << mesajlar.Text();
  }
  vkfBooleanCache::Shared().Clear();
}

INSTANTIATE_TEST_SUITE_P(BoruKatisi, BirakilanYariklar,
  ::testing::Values(YarikCase{ "LeftOff", 1.5, 0, vkfUncut::LeftOff, "" },
    YarikCase{ "PastTheBounds", 3e6, 1e6, vkfUncut::Failed, "slot 4 not cut: coordinates out of range" }),
  [](const auto& info) { return std::string(info.param.name); });

// A stairs makes no Boolean operation, however many treads and however
// they lie: the stringers and the treads are closed boxes side by side,
// each a part of its own. Treads that touch or overlap (a gap of 0 or
// below, which only a file brings) are one box where they meet, so that
// the treads' boxes lie apart. One union for all treads took 1.1 s of CPU
// for a flight of 200 treads as thick as the stringers are high.
struct MerdivenCase
{
  const char* name;
  double gap;
  int treads;
  double thickness;
  std::size_t parts;
  double volume; // stringers and the treads' boxes, cm³
};

void PrintTo(const MerdivenCase& c, std::ostream* os)
{
  *os << c.name;
}

class MerdivenParcalari : public ::testing::TestWithParam<MerdivenCase>
{
};

TEST_P(MerdivenParcalari, TheTreadsAndStringersAreClosedPartsSideBySide)
{
  const MerdivenCase& c = GetParam();
  vkfBooleanCache& memo = vkfBooleanCache::Shared();
  memo.Clear();
  auto e = OrnekMerdiven(c.treads);
  e->SetBasamakAraligi(c.gap);
  e->SetBasamakKalinligi(c.thickness);
  const Olcu o = Olc(*e);
  const auto s = memo.GetStatistics();
  EXPECT_EQ(s.Hits + s.Misses, 0u);
  EXPECT_EQ(e->GetKesimRaporu().Operations, 0);
  EXPECT_NEAR(o.Hacim, c.volume, 1e-4 * c.volume);
  EXPECT_EQ(ClosedParts(*e), c.parts);
}

// Treads 60 long (61 with the tenths in the stringers), 20 deep, 4 thick;
// stringers 5 by 15, as long as the run, n (gap + 20).
INSTANTIATE_TEST_SUITE_P(Merdiven, MerdivenParcalari,
  ::testing::Values(
    // 2 x 5 x 15 x 6000 + 200 x 61 x 20 x 4.
    MerdivenCase{ "TwoHundredTreadsApart", 10, 200, 4, 202, 1876000 },
    // As thick as the stringers are high: their faces meet the stringers'.
    MerdivenCase{ "TwoHundredThickTreads", 10, 200, 15, 202, 900000 + 200 * 61.0 * 20 * 15 },
    MerdivenCase{ "OneTread", 10, 1, 4, 3, 2 * 5.0 * 15 * 30 + 61.0 * 20 * 4 },
    // Touching treads fill the run: 2 x 5 x 15 x 4000 + 61 x 4000 x 4.
    MerdivenCase{ "TwoHundredTreadsTouching", 0, 200, 4, 3, 1576000 },
    // Gap -15: tread i from 5i - 20 to 5i, the run 50 long; the treads
    // cover -15 to 50 in one box: 2 x 5 x 15 x 50 + 65 x 61 x 4.
    MerdivenCase{ "TenTreadsOverlapping", -15, 10, 4, 3, 7500 + 15860 }),
  [](const auto& info) { return std::string(info.param.name); });
}

namespace
{
// A notch's x, y and z letters mirror it, and each mirror image is cut once
// however often the letters bring the notch back to it: at most the eight
// images of three mirrors, one Boolean operation each. A cut again for
// every letter froze the program for minutes on a notch named by 100,000
// letters, which the drawing work counted as one notch.
struct KertikAdiCase
{
  const char* name;
  std::string letters;
  unsigned cuts; // the mirror images the letters reach
  double work;   // what the count gives the cuts (KesimIsi.h)
};

void PrintTo(const KertikAdiCase& c, std::ostream* os)
{
  *os << c.name;
}

std::string Tekrar(const char* parca, int kez)
{
  std::string s;
  for (int i = 0; i < kez; ++i)
  {
    s += parca;
  }
  return s;
}

/// The Boolean operations the element's solid takes to build.
std::uint64_t Booleanlar(vkiElemanTaban& e)
{
  vkfBooleanCache& memo = vkfBooleanCache::Shared();
  memo.Clear();
  Olc(e);
  const auto s = memo.GetStatistics();
  return s.Hits + s.Misses;
}

class KertikAynalari : public ::testing::TestWithParam<KertikAdiCase>
{
};

TEST_P(KertikAynalari, EachMirrorImageIsCutOnce)
{
  const KertikAdiCase& c = GetParam();
  auto duz = Along<vkiElemanZelvorKutu>(Dikdortgen(6, 10).get(), 200);
  const std::uint64_t govde = Booleanlar(*duz);
  auto e = Along<vkiElemanZelvorKutu>(Dikdortgen(6, 10).get(), 200);
  e->AddKertik(vkiKertik{ 0, -1, 2, 2, 5, 1, std::nullopt }, QString::fromStdString(c.letters));
  EXPECT_EQ(Booleanlar(*e) - govde, c.cuts);
  EXPECT_TRUE(Olc(*e).Kapali);
  // The drawing work counts what is cut, image by image, and the build
  // does those cuts and no others.
  EXPECT_NEAR(e->GetCizimIsi().Insa - duz->GetCizimIsi().Insa, c.work, 1e-9 * c.work);
  EXPECT_EQ(e->GetKesimRaporu().Operations, c.cuts);
}

// The count of a box's notch images (KesimIsi.h), a twentieth of an
// element a unit: the first on the box's 12 triangles, 200 + 24 + 64 x 64
// points + (25 x 12 + 20 x 12) / 4 pairs = 4,455 units, 222.75; the image
// at the other end on the 152 the first left, fresh, 5,470 units, 273.5;
// an image where one was cut before meets its 140 triangles again, 0.6 a
// point each.
INSTANTIATE_TEST_SUITE_P(Kertik, KertikAynalari,
  ::testing::Values(KertikAdiCase{ "NoLetters", "", 1, 4455 / 20.0 },
    KertikAdiCase{ "MirroredInY", "y", 2, 9925 / 20.0 },
    // y twice is the notch itself again: cut once.
    KertikAdiCase{ "BackAndForth", "yy", 2, 9925 / 20.0 },
    KertikAdiCase{ "AThousandYs", Tekrar("y", 1000), 2, 9925 / 20.0 },
    // Images 0, x, xy, xyz: x cuts where 0 did (a mirror along the notch's
    // run moves it nowhere).
    KertikAdiCase{ "XYZ", "xyz", 4, 29286 / 20.0 },
    // x, y, z, y, x, y, z, y: images 0, x, xy, xyz, xz, z, yz, y, all eight,
    // two at each end above and below.
    KertikAdiCase{ "AThousandLetters", Tekrar("xyzy", 250), 8, 85564 / 20.0 },
    KertikAdiCase{ "OtherLettersMoveNothing", "a0y-q", 2, 9925 / 20.0 }),
  [](const auto& info) { return std::string(info.param.name); });
}
