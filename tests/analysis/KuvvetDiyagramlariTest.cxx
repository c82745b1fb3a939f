// Internal-force and load diagrams: sampled values, offsets along the local
// axes, labels, and what the mapper receives.
#include "KuvvetDiyagramlari.h"

#include "vkiCubuk.h"
#include "vkiDugum.h"
#include "vkiYukCesiti.h"
#include "vkiYukCubuk.h"
#include "vkiYukDugum.h"

#include <gtest/gtest.h>

#include <vtkNew.h>
#include <vtkPoints.h>
#include <vtkPolyData.h>
#include <vtkPolyDataMapper.h>

namespace
{
// A bar from (0,0,0) to (200,0,0) (2 m along X: local axis 2 is +Z, axis 3
// is -Y) with a result record of case 0 holding the given end forces.
struct Kiris
{
  vkiDugum* I = vkiDugum::New();
  vkiDugum* J = vkiDugum::New();
  vkiCubuk* C = vkiCubuk::New();

  Kiris()
  {
    this->J->SetKoordinat(200, 0, 0);
    this->C->SetDugum(0, this->I);
    this->C->SetDugum(1, this->J);
    // Creates the case-0 record up front, so case-0 diagrams find results even when no end force
    // is set.
    this->C->GetOrCreateSonuc(0);
  }
  ~Kiris()
  {
    this->C->Release();
    this->I->Release();
    this->J->Release();
  }
  void UcKuvveti(int k, double v) { this->C->GetOrCreateSonuc(0)->SetUcKuvveti(k, v); }
  // Adds a bar load of the given direction, magnitude and case, then drops the local reference.
  void Yuk(int yon, double w, int yukId = 0)
  {
    vkiYukCubuk* y = vkiYukCubuk::New();
    y->SetYon(yon);
    y->SetBuyukluk(w);
    y->SetYukCesidi(yukId);
    this->C->AddYuk(*y, 1.0);
    y->Release();
  }
  std::vector<vkiCubuk*> Liste() { return { this->C }; }
};

// Point p of the diagram's lines.
std::array<double, 3> Nokta(const vkiDiyagram& d, vtkIdType p)
{
  double x[3];
  d.Cizgiler->GetPoint(p, x);
  return { x[0], x[1], x[2] };
}

// The offset end D of sample k of a force diagram (its segment P-D comes first).
std::array<double, 3> OrnekUcu(const vkiDiyagram& d, int k)
{
  // Four points per sample, so with ten intervals the mid-span sample 5 is read from point 21.
  return Nokta(d, 4 * k + 1);
}
}

TEST(KuvvetDiyagrami, HingedBeamUnderUniformLoadPeaksAtMidSpanWithItsLabel)
{
  // q = 2 t/m along local 2, L = 2 m, both ends 0: M33(L/2) = -q L² / 8 = -1 t·m.
  Kiris k;
  k.Yuk(4, 2.0);
  const vkiDiyagram d = BuildKuvvetDiyagrami(0, "M33", 10, k.Liste());
  // Eleven samples (both ends plus ten intervals) with two lines each give 22.
  ASSERT_EQ(d.Cizgiler->GetNumberOfLines(), 22);
  const auto orta = OrnekUcu(d, 5);
  EXPECT_NEAR(orta[0], 100, 1e-9);
  EXPECT_NEAR(orta[2], 10, 1e-9); // P - 10·(-1)·(+Z)
  EXPECT_NEAR(OrnekUcu(d, 0)[2], 0, 1e-12);
  EXPECT_NEAR(OrnekUcu(d, 10)[2], 0, 1e-12);
  ASSERT_EQ(d.Etiketler.size(), 1);
  // Only the extreme is labelled, at the sample where it occurs; the label text is -1 and its z is
  // the bar's 0.
  EXPECT_EQ(d.Etiketler[0].text, "-1");
  EXPECT_NEAR(d.Etiketler[0].x, 100, 1e-9);
  EXPECT_EQ(d.Etiketler[0].z, 0);

  // The internal-force helper on its own: length 2 and q2 = 2 give M33(1) = -(2·1·1)/2 = -1, V22 =
  // +2 at the start and -2 at the end, and 0 for an unknown component.
  vkiCubukIcKuvvetleri f;
  f.Boy = 2;
  f.q2 = 2;
  EXPECT_DOUBLE_EQ(f.Deger("M33", 1), -1);
  EXPECT_DOUBLE_EQ(f.Deger("V22", 0), 2);
  EXPECT_DOUBLE_EQ(f.Deger("V22", 2), -2);
  EXPECT_EQ(f.Deger("X", 1), 0);
}

TEST(KuvvetDiyagrami, FixedEndBeamIsLabelledAtItsEndsOnly)
{
  // End moments q L² / 12 = 2/3: the ends carry the extreme; mid-span 2/3 - 1.
  Kiris k;
  k.Yuk(4, 2.0);
  k.UcKuvveti(3, 2.0 / 3);
  k.UcKuvveti(9, 2.0 / 3);
  // With ends at 2/3 the mid-span value is only -1/3 in magnitude, so both ends hold the extreme;
  // 0.6666 shows truncation rather than rounding, and the labels sit at x 10 and 190, not at the
  // bar's ends.
  const vkiDiyagram d = BuildKuvvetDiyagrami(0, "M33", 1, k.Liste());
  ASSERT_EQ(d.Etiketler.size(), 2);
  EXPECT_EQ(d.Etiketler[0].text, "0.6666");
  EXPECT_NEAR(d.Etiketler[0].x, 10, 1e-9);
  EXPECT_EQ(d.Etiketler[1].text, "0.6666");
  EXPECT_NEAR(d.Etiketler[1].x, 190, 1e-9);
}

TEST(KuvvetDiyagrami, ConstantAxialForceGivesElevenHatchesAlongAxisTwo)
{
  Kiris k;
  k.UcKuvveti(1, 3.25);
  const vkiDiyagram d = BuildKuvvetDiyagrami(0, "N", 2, k.Liste());
  ASSERT_EQ(d.Cizgiler->GetNumberOfLines(), 22);
  for (int s = 0; s <= 10; ++s)
  {
    const auto p = Nokta(d, 4 * s);
    const auto u = Nokta(d, 4 * s + 1);
    EXPECT_NEAR(u[0] - p[0], 0, 1e-12);
    EXPECT_NEAR(u[1] - p[1], 0, 1e-12);
    // The offset is -scale·value along axis 2 (+Z): -(2·3.25) = -6.5 at every sample.
    EXPECT_NEAR(u[2] - p[2], -6.5, 1e-12);
  }
  ASSERT_EQ(d.Etiketler.size(), 2);
  EXPECT_EQ(d.Etiketler[0].text, "3.25");
  EXPECT_EQ(d.Etiketler[1].text, "3.25");
}

TEST(KuvvetDiyagrami, AxisThreeComponentsAndBarsWithoutResults)
{
  Kiris k;
  Kiris digerCephe; // holds no result of case 5
  k.C->GetOrCreateSonuc(5)->SetUcKuvveti(5, 1.0);
  k.C->GetOrCreateSonuc(5)->SetUcKuvveti(11, 1.0);
  const vkiDiyagram d = BuildKuvvetDiyagrami(5, "M22", 1, { digerCephe.C, k.C });
  // The bar with no case-5 record adds no lines, so the 22 all come from k.
  ASSERT_EQ(d.Cizgiler->GetNumberOfLines(), 22);
  EXPECT_NEAR(OrnekUcu(d, 3)[1], 1, 1e-12); // P - 1·1·(-Y)
}

struct EtiketCase
{
  friend void PrintTo(const EtiketCase& c, std::ostream* os) { *os << c.metin; }
  double deger;
  const char* metin;
};

class DiyagramEtiketleri : public ::testing::TestWithParam<EtiketCase>
{
};

TEST_P(DiyagramEtiketleri, TruncatedToFourDecimals)
{
  // Decimals are cut at four places, not rounded (0.123456 → 0.1234, -2.00009 → -2), and -0.00001
  // loses its sign. Large values do round to six significant digits (123456.78 → 123457) and
  // switch to exponent form at 3e9.
  EXPECT_EQ(DiyagramEtiketi(GetParam().deger), QString(GetParam().metin));
}

INSTANTIATE_TEST_SUITE_P(Diyagram, DiyagramEtiketleri,
  ::testing::Values(EtiketCase{ 0.123456, "0.1234" }, EtiketCase{ -2.00009, "-2" }, EtiketCase{ -0.00001, "0" },
    EtiketCase{ 123456.78, "123457" }, EtiketCase{ 3e9, "3e+09" }, EtiketCase{ -7.5e5, "-750000" }));

TEST(YukDiyagrami, LastLoadOfTheCaseDecidesTheDirection)
{
  Kiris k;
  k.Yuk(2, -0.5);
  k.Yuk(2, -9.0, 3); // another case
  k.Yuk(0, 0.25);
  // The case-3 load is ignored for case 0, and of the two case-0 loads the last one added
  // (direction 0, 0.25) sets the direction, so the first sample's end lies 0.25·40 = 10 along -X.
  const vkiDiyagram d = BuildYukDiyagrami(0, k.Liste(), {}, 40);
  ASSERT_EQ(d.Cizgiler->GetNumberOfLines(), 22);
  const auto ilk = Nokta(d, 0); // D of the first sample
  EXPECT_NEAR(ilk[0], -10, 1e-12);
  EXPECT_NEAR(ilk[2], 0, 1e-12);
  ASSERT_EQ(d.Etiketler.size(), 2);
  EXPECT_EQ(d.Etiketler[0].text, "0.25");
  EXPECT_NEAR(d.Etiketler[1].x, 190, 1e-12);
}

TEST(YukDiyagrami, NodeForceIsAnArrowOntoTheNode)
{
  vkiDugum* n = vkiDugum::New();
  n->SetKoordinat(50, 60, 70);
  vkiYukDugum* y = vkiYukDugum::New();
  y->SetYon(2);
  y->SetBuyukluk(-1.5);
  y->SetYukCesidi(0);
  n->AddYuk(*y);
  y->SetYon(3); // case 1 holds only a moment, which is not drawn
  y->SetYukCesidi(1);
  n->AddYuk(*y);
  y->Release();

  const vkiDiyagram d = BuildYukDiyagrami(0, {}, { n }, 40);
  // The shaft and the two head strokes make three lines.
  ASSERT_EQ(d.Cizgiler->GetNumberOfLines(), 3);
  EXPECT_EQ(Nokta(d, 0), (std::array<double, 3>{ 50, 60, 74 })); // tail scale/10 above
  EXPECT_EQ(Nokta(d, 1), (std::array<double, 3>{ 50, 60, 70 }));
  EXPECT_EQ(Nokta(d, 2), (std::array<double, 3>{ 50, 61, 71 }));
  EXPECT_EQ(Nokta(d, 4), (std::array<double, 3>{ 50, 59, 71 }));
  ASSERT_EQ(d.Etiketler.size(), 1);
  EXPECT_EQ(d.Etiketler[0].text, "-1.5");
  EXPECT_EQ(d.Etiketler[0].z, 74);
  // Case 1 holds only a moment, so its diagram is empty.
  EXPECT_EQ(BuildYukDiyagrami(1, {}, { n }, 40).Cizgiler->GetNumberOfLines(), 0);
  n->Release();
}

TEST(DiyagramCizimi, MapperGetsLinesAloneOrWithTheLabels)
{
  Kiris k;
  vkiYukCesiti* cesitler = vkiYukCesiti::New();
  vtkNew<vtkPolyDataMapper> mapper;

  // With every value zero the mapper gets just the 44 line points (22 two-point lines) and no
  // polygons; once a value is nonzero the point count rises past 44.
  DrawKuvvetDiyagrami(0, "M33", 1, cesitler, k.Liste(), mapper); // every value 0
  ASSERT_NE(mapper->GetInput(), nullptr);
  EXPECT_EQ(mapper->GetInput()->GetNumberOfPoints(), 44);
  EXPECT_EQ(mapper->GetInput()->GetNumberOfPolys(), 0);

  k.UcKuvveti(1, 1.0);
  DrawKuvvetDiyagrami(0, "N", 1, cesitler, k.Liste(), mapper);
  EXPECT_GT(mapper->GetInput()->GetNumberOfPoints(), 44);

  // An unknown case id or a null load-case list leaves the mapper with an empty input.
  DrawKuvvetDiyagrami(42, "N", 1, cesitler, k.Liste(), mapper); // no such case
  EXPECT_EQ(mapper->GetInput()->GetNumberOfPoints(), 0);
  DrawYukDiyagrami(0, nullptr, k.Liste(), {}, 1, mapper);
  EXPECT_EQ(mapper->GetInput()->GetNumberOfPoints(), 0);

  k.Yuk(2, -1);
  DrawYukDiyagrami(0, cesitler, k.Liste(), {}, 1, mapper);
  EXPECT_GT(mapper->GetInput()->GetNumberOfPoints(), 44);
  cesitler->Release();
}
