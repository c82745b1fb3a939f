// The two edge bars of a walkway platform: a plate 60 wide from (35, 0, 200)
// to (35, 200, 200) across two ledgers along x at y = 0 and y = 200. Each
// edge runs from the first ledger to the second, inset by half the
// section's width in foot-plate mode 0, and snaps onto a neighbouring
// member's end within 2 cm. Without its two ledgers it keeps one bar.
#include "ZelvorTestOrtami.h"

#include "Zelvor/Elemanlar/vkiElemanZelvorBoru.h"
#include "Zelvor/Elemanlar/vkiElemanZelvorSac.h"
#include "Zelvor/Elemanlar/vkiElemanZelvorTemel.h"

#include <gtest/gtest.h>

using namespace ZelvorTest;

namespace
{
std::unique_ptr<vkiElemanZelvorBoru> Tube(double x1, double y1, double z1, double x2, double y2,
  double z2)
{
  std::unique_ptr<vkiElemanZelvorBoru> e(vkiElemanZelvorBoru::New());
  e->SetUcNoktalari(x1, y1, z1, x2, y2, z2);
  return e;
}

/// Restores the program-wide foot-plate mode after a test.
struct AtimModu
{
  explicit AtimModu(int mod) { SetSacAyakAtimModu(mod); }
  ~AtimModu() { SetSacAyakAtimModu(0); }
};

class SacKenarlari : public ::testing::Test
{
protected:
  /// A platform (a sheet, or a foot when foot is true) on a section; it
  /// gets the two ledgers as its supports, q first unless reversed.
  vkiElemanZelvorSac* Platform(vkiKesit* kesit, bool foot = false, bool reversed = false)
  {
    this->Levha.reset(foot ? static_cast<vkiElemanZelvorSac*>(vkiElemanZelvorTemel::New())
                         : vkiElemanZelvorSac::New());
    this->Levha->SetKesit(kesit);
    this->Levha->SetOzelBoyut(5, 60, 0.2, 0, 0);
    this->Levha->SetUcNoktalari(35, 0, 200, 35, 200, 200);
    this->Levha->AddBagliEleman(reversed ? this->U.get() : this->Q.get());
    this->Levha->AddBagliEleman(reversed ? this->Q.get() : this->U.get());
    return this->Levha.get();
  }
  std::vector<vkiCubukSegmenti> Segments()
  {
    std::vector<vkiCubukSegmenti> s(3); // replaced, not appended to
    this->Levha->AppendCubukSegments(s);
    return s;
  }
  static void ExpectPoint(const std::array<double, 3>& p, double x, double y, double z)
  {
    EXPECT_NEAR(p[0], x, 1e-9);
    EXPECT_NEAR(p[1], y, 1e-9);
    EXPECT_NEAR(p[2], z, 1e-9);
  }

  // The mode is the program's: a test before, one that opened a project,
  // may have left another.
  const AtimModu Mod{ 0 };
  std::unique_ptr<vkiElemanZelvorBoru> Q = Tube(0, 0, 200, 70, 0, 200);
  std::unique_ptr<vkiElemanZelvorBoru> U = Tube(0, 200, 200, 70, 200, 200);
  std::unique_ptr<vkiElemanZelvorSac> Levha;
};

struct InsetCase
{
  const char* name;
  bool rectangle; // else a tube of diameter 3
  int mode;
  bool foot;
  bool reversed;
  double s; // distance of each edge from the platform's axis
};

class SacKenarInset
  : public SacKenarlari
  , public ::testing::WithParamInterface<InsetCase>
{
};

TEST_P(SacKenarInset, EdgesFromFirstToSecondLedger)
{
  const InsetCase& c = GetParam();
  AtimModu mod(c.mode);
  auto kesit = c.rectangle ? Dikdortgen(8, 4) : Boru(3);
  this->Platform(kesit.get(), c.foot, c.reversed);
  const auto s = this->Segments();
  ASSERT_EQ(s.size(), 2u);
  ASSERT_EQ(s[0].size(), 2u);
  ASSERT_EQ(s[1].size(), 2u);
  // Towards the ledger's start (x = 0) first, on the ledger at y 0, then 200.
  ExpectPoint(s[0][0], 35 - c.s, 0, 200);
  ExpectPoint(s[0][1], 35 - c.s, 200, 200);
  ExpectPoint(s[1][0], 35 + c.s, 0, 200);
  ExpectPoint(s[1][1], 35 + c.s, 200, 200);
}

INSTANTIATE_TEST_SUITE_P(Modlar, SacKenarInset,
  ::testing::Values(InsetCase{ "mode0_tube_inset_half_diameter", false, 0, false, false, 28.5 },
    InsetCase{ "mode1_at_plate_edges", false, 1, false, false, 30 },
    InsetCase{ "mode0_rectangle_inset_half_width", true, 0, false, false, 28 },
    InsetCase{ "supports_listed_in_reverse", false, 0, false, true, 28.5 },
    InsetCase{ "foot_panel_same_edges", false, 0, true, false, 28.5 }),
  [](const auto& info) { return std::string(info.param.name); });

struct SnapCase
{
  const char* name;
  double dx, dz; // offset of a neighbour's end from the computed edge start
  bool snapped;
};

class SacKenarSnap
  : public SacKenarlari
  , public ::testing::WithParamInterface<SnapCase>
{
};

// The platform rests on a post whose first connected member ends near the
// first edge's start; the second ends far from everything.
TEST_P(SacKenarSnap, OntoNeighbourEndWithin2cm)
{
  const SnapCase& c = GetParam();
  auto kesit = Boru(3);
  this->Platform(kesit.get());
  auto post = Tube(35, 0, 0, 35, 0, 200);
  auto near = Tube(6.5 + c.dx, 0, 200 + c.dz, 6.5 + c.dx, -100, 200 + c.dz);
  auto far = Tube(500, 500, 0, 600, 500, 0);
  post->AddBagliEleman(near.get());
  post->AddBagliEleman(far.get());
  this->Levha->SetUcElemanlari(post.get(), nullptr);
  this->Levha->AttachToUcElemanlari();

  const auto s = this->Segments();
  ASSERT_EQ(s.size(), 2u);
  if (c.snapped)
  {
    ExpectPoint(s[0][0], 6.5 + c.dx, 0, 200 + c.dz);
  }
  else
  {
    ExpectPoint(s[0][0], 6.5, 0, 200);
  }
  ExpectPoint(s[1][0], 63.5, 0, 200); // nothing near the other edge
}

INSTANTIATE_TEST_SUITE_P(Mesafeler, SacKenarSnap,
  ::testing::Values(SnapCase{ "half_cm", 0.5, 0, true }, SnapCase{ "just_inside", 1.99, 0, true },
    SnapCase{ "in_3d", 1.2, 1.5, true }, SnapCase{ "exactly_2cm_stays", 2.0, 0, false },
    SnapCase{ "far_stays", 3.0, 0, false }),
  [](const auto& info) { return std::string(info.param.name); });

struct LinkCase
{
  const char* name;
  int supports;    // connected elements the platform rests across
  bool custom;     // custom plate size (else a deck sheet section)
  int neighbours;  // connected elements of its start end element (-1: none)
  size_t segments; // 2: the edges; 1: the single bar between its ends
};

class SacKenarBaglari
  : public SacKenarlari
  , public ::testing::WithParamInterface<LinkCase>
{
};

TEST_P(SacKenarBaglari, MissingLinksAreNotFollowed)
{
  const LinkCase& c = GetParam();
  auto kesit = c.custom ? Boru(3) : Sac(5, 60, 3, 0.2);
  this->Levha.reset(vkiElemanZelvorSac::New());
  this->Levha->SetKesit(kesit.get());
  if (c.custom)
  {
    this->Levha->SetOzelBoyut(5, 60, 0.2, 0, 0);
  }
  this->Levha->SetUcNoktalari(35, 0, 200, 35, 200, 200);
  vkiElemanTaban* supports[2] = { this->Q.get(), this->U.get() };
  for (int i = 0; i < c.supports; ++i)
  {
    this->Levha->AddBagliEleman(supports[i]);
  }
  auto post = Tube(35, 0, 0, 35, 0, 200);
  auto neighbour = Tube(5, 0, 200, 5, -100, 200);
  if (c.neighbours >= 0)
  {
    if (c.neighbours > 0)
    {
      post->AddBagliEleman(neighbour.get());
    }
    this->Levha->SetUcElemanlari(post.get(), nullptr);
  }

  const auto s = this->Segments();
  ASSERT_EQ(s.size(), c.segments);
  if (c.segments == 1)
  {
    ASSERT_EQ(s[0].size(), 2u);
    ExpectPoint(s[0][0], 35, 0, 200);
    ExpectPoint(s[0][1], 35, 200, 200);
  }
}

INSTANTIATE_TEST_SUITE_P(Baglar, SacKenarBaglari,
  ::testing::Values(LinkCase{ "no_supports", 0, true, -1, 1 },
    LinkCase{ "one_support", 1, true, -1, 1 },
    LinkCase{ "deck_sheet_is_one_bar", 2, false, -1, 1 },
    LinkCase{ "no_end_elements", 2, true, -1, 2 },
    LinkCase{ "end_element_without_neighbours", 2, true, 0, 2 },
    LinkCase{ "end_element_with_one_neighbour", 2, true, 1, 2 }),
  [](const auto& info) { return std::string(info.param.name); });

TEST(SacOzelBoyut, ComesAndGoesWithTheSectionAndStartsDefined)
{
  std::unique_ptr<vkiElemanZelvorSac> sac(vkiElemanZelvorSac::New());
  EXPECT_FALSE(sac->HasCustomSize());
  auto boru = Boru(3);
  auto sacKesiti = Sac(5, 60, 3, 0.2);

  sac->SetKesit(boru.get());
  ASSERT_TRUE(sac->HasCustomSize());
  for (int i = 0; i < 5; ++i)
  {
    EXPECT_EQ(sac->GetOzelBoyut()[i], 0.0) << "value " << i + 1;
  }
  EXPECT_EQ(sac->GetName(), "Boru-Yurume Platformu");

  sac->SetOzelBoyut(5, 60, 0.2, 0, 0);
  sac->Update(true);
  const vtkMTimeType built = sac->GetModelTime().GetMTime();
  sac->SetOzelBoyut(5, 60, 0.2, 0, 0);
  EXPECT_EQ(sac->GetModelTime().GetMTime(), built) << "the same values mark nothing";
  sac->SetOzelBoyut(5, 60, 0.3, 0, 0);
  EXPECT_GT(sac->GetModelTime().GetMTime(), built);

  sac->SetKesit(sacKesiti.get());
  EXPECT_FALSE(sac->HasCustomSize());
  EXPECT_EQ(sac->GetOzelBoyut(), nullptr);
  EXPECT_EQ(sac->GetName(), "Sac");
}
}
