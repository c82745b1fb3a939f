/*
 * Tests the section class. A parameterised table compares computed area, second moments, torsion
 * constant and shear areas with hand-derived values for each section type. Further tests check the
 * centroid and section moduli, the property text, that properties change only on UpdateOzellikler,
 * and the per-type accessors and names. The record tests require a saved section to read back bit
 * for bit and a malformed record to fail while leaving the section unchanged. Each section is made
 * and freed through a small owning holder.
 */
#include "KayitAkisi.h"
#include "vkiKesit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

namespace
{
const double Pi = 3.14159265358979323846;

// Owns one section for a test's scope and forwards -> to it; its destructor also runs when an
// ASSERT returns early, so the section is always freed.
struct KesitPtr
{
  vkiKesit* k = vkiKesit::New();
  ~KesitPtr() { k->Delete(); }
  vkiKesit* operator->() { return k; }
};

// Expected values come from closed forms or from splitting the section into
// rectangles (parallel-axis theorem), never from the polygon sums under test.
struct OzellikCase
{
  const char* name;
  int type;
  std::vector<double> p;
  // Expected area, I33, I22, J and the two shear areas, compared in that order by the test body.
  double alan, i33, i22, j, v22, v33;
};

class KesitOzellik : public ::testing::TestWithParam<OzellikCase>
{
};

// The tolerance is 1e-5 relative to the expected value but never below 1e-5 absolute, so values
// near zero get a usable bound; for an expected 2098.27 it allows about 0.021.
void Yakin(double actual, double expected, const char* what)
{
  EXPECT_NEAR(actual, expected, 1e-5 * std::max(1.0, std::abs(expected))) << what;
}

TEST_P(KesitOzellik, MatchesClosedForm)
{
  const OzellikCase& c = GetParam();
  KesitPtr k;
  k->SetKesitCinsi(c.type);
  // The parameter count is taken from the vector, so each case supplies exactly the count used for
  // its type.
  k->SetParametreDizisi(c.p.data(), static_cast<int>(c.p.size()));
  k->UpdateOzellikler();
  Yakin(k->GetAlan(), c.alan, "Alan");
  Yakin(k->GetI33(), c.i33, "I33");
  Yakin(k->GetI22(), c.i22, "I22");
  Yakin(k->GetJ(), c.j, "J");
  Yakin(k->GetV22Alan(), c.v22, "V22 Alan");
  Yakin(k->GetV33Alan(), c.v33, "V33 Alan");
}

// Worked tube numbers: diameter 4.8 and wall 0.3 give area pi(2.4² - 2.1²) = pi·1.35 ≈ 4.24115 and
// I = pi(4.8⁴ - 4.2⁴)/64 ≈ 10.7831 about both axes, with J twice that. The solid 10 by 4 rectangle
// has area 40 and shear area 40·5/6 = 33.33, and swapping its first two parameters swaps I33 and
// I22. The box area is 10·5 - 9·4 = 14. The name lambda labels each instance with its case name.
INSTANTIATE_TEST_SUITE_P(Kesit, KesitOzellik,
  ::testing::Values(
    // Tube shear areas: pi r t with the outer radius, 2.261946710584651 cm²
    // by hand for r 2.4 and t 0.3.
    OzellikCase{ "tube48x3", 0, { 4.8, 0.3 }, 4.24115, 10.7831, 10.7831, 21.5662, 2.261946710584651,
      2.261946710584651 },
    OzellikCase{ "solidRound12", 0, { 1.2, 0 }, Pi * 0.36, Pi * std::pow(1.2, 4) / 64, Pi * std::pow(1.2, 4) / 64,
      Pi * std::pow(0.6, 4) / 2, 0.9 * Pi * 0.36, 0.9 * Pi * 0.36 },
    // Any nonzero thickness is a tube, however thin.
    OzellikCase{ "hairTube", 0, { 1.2, 1e-9 }, Pi * (0.36 - std::pow(0.6 - 1e-9, 2)),
      Pi * (std::pow(1.2, 4) - std::pow(1.2 - 2e-9, 4)) / 64, Pi * (std::pow(1.2, 4) - std::pow(1.2 - 2e-9, 4)) / 64,
      Pi * (std::pow(1.2, 4) - std::pow(1.2 - 2e-9, 4)) / 32, Pi * 0.6e-9, Pi * 0.6e-9 },
    OzellikCase{ "solidRect10x4", 1, { 10, 4, 0 }, 40, 4 * 1000 / 12.0, 10 * 64 / 12.0, 159.688021333, 100 / 3.0, 100 / 3.0 },
    OzellikCase{ "solidRect4x10", 1, { 4, 10, 0 }, 40, 10 * 64 / 12.0, 4 * 1000 / 12.0, 159.688021333, 100 / 3.0, 100 / 3.0 },
    // Box: webs (height sides) carry shear along axis 2, flanges along axis 3.
    OzellikCase{ "box10x5x05", 1, { 10, 5, 0.5 }, 14, (5 * 1000 - 4 * 729) / 12.0, (10 * 125 - 9 * 64) / 12.0,
      2 * std::pow(4.5 * 9.5, 2) / 28, 10, 5 },
    OzellikCase{ "deck30x5", 8, { 5, 30, 3, 0, 0.3, 0, 0, 0, 0, 0, 0, 0, 0, 0 }, 13.44, 42.6821, 1586.6,
      0.027 * 44.8 / 3, 2.5, 9.9 },
    OzellikCase{ "L10x6", 2, { 10, 1, 6, 1 }, 15, 151.25, 41.25, (0.5 + 9.5) / 3, 5.0 / 6, 5.0 / 6 },
    OzellikCase{ "T10x8", 3, { 10, 8, 1, 1, 0 }, 17, 167.299019608, 43.416666667, (9.5 + 8) / 3, 10, 5.0 / 6 * 8 },
    OzellikCase{ "invertedT10x8", 4, { 10, 1, 8, 1, 0, 0 }, 17, 167.299019608, 43.416666667, (9.5 + 8) / 3,
      5.0 / 6 * 10, 5.0 / 6 * 8 },
    OzellikCase{ "I20", 5, { 20, 10, 10, 1, 1, 0.6 }, 30.8, 2098.266666667, 166.990666667, (19 * 0.216 + 20) / 3, 5.0 / 6 * 20, 12 },
    OzellikCase{ "I20unequal", 5, { 20, 12, 8, 1, 1.2, 0.6 }, 32.28, 2196.406068401, 195.5204,
      (18.9 * 0.216 + 12 + 1.728 * 8) / 3,
      5.0 / 6 * (1.2 * 8 + 12), 12 },
    // Without haunches the haunched I is the plain one.
    OzellikCase{ "I20noHaunch", 6, { 20, 12, 8, 1, 0, 0, 1.2, 0, 0, 0.6 }, 32.28, 2196.406068401, 195.5204,
      (18.9 * 0.216 + 12 + 1.728 * 8) / 3,
      5.0 / 6 * (1.2 * 8 + 12), 12 },
    OzellikCase{ "trough", 7, { 8, 6, 10, 6, 6 }, 44, 253.212121212, 558.666666667, 176 / 3.0, 20, 5.0 / 6 * 16 }),
  [](const ::testing::TestParamInfo<OzellikCase>& info) { return std::string(info.param.name); });

TEST(Kesit, DeckCentroidAndModuli)
{
  KesitPtr k;
  k->SetKesitCinsi(8);
  // The first two parameters act as depth 5 and width 30, as the moduli below show.
  const double p[5] = { 5, 30, 3, 0, 0.3 };
  k->SetParametreDizisi(p, 5);
  k->UpdateOzellikler();
  const vkiKesitOzellikleri& o = k->GetOzellikler();
  // Top plate at y = 0, webs hanging down: centroid above mid-height.
  EXPECT_NEAR(o.Cy, -1.2410714, 1e-6);
  EXPECT_GT(o.Cy, -2.5);
  EXPECT_NEAR(o.Cx, 0, 1e-12);
  // W33 uses the larger fibre distance: with Cy ≈ -1.241 the top lies 1.241 away and the bottom Cy
  // + 5 ≈ 3.759, so the bottom governs.
  EXPECT_DOUBLE_EQ(o.W33, std::min(o.I33 / -o.Cy, o.I33 / (o.Cy + 5)));
  EXPECT_DOUBLE_EQ(o.W33, o.I33 / (o.Cy + 5)); // the far fibre is the lips' underside
  // W22 divides by half the width, 30 / 2 = 15.
  EXPECT_DOUBLE_EQ(o.W22, o.I22 / 15);
}

TEST(Kesit, TubeModuliAndReport)
{
  KesitPtr k;
  k->SetKesitCinsi(0);
  k->SetParametre0(4.8);
  k->SetParametre1(0.3);
  k->UpdateOzellikler();
  // The tube's W22 divides by the outer radius 2.4, half of parameter 0.
  EXPECT_DOUBLE_EQ(k->GetOzellikler().W22, k->GetI22() / 2.4);
  // The report echoes radius and thickness, then lists the properties to six significant digits,
  // for example 4.24115 and 2.26195.
  const QString text = k->GetOzellikMetni();
  EXPECT_TRUE(text.startsWith("Kesit Profili: Silindirik\n\nKesit Bilgileri(cm):\nYarıçap: 2.4\nProfil Kalınlıgı: 0.3\n"
                              "Alan     : 4.24115\n")) << text.toStdString();
  EXPECT_TRUE(text.endsWith("V33 Alan : 2.26195")) << text.toStdString();
}

TEST(Kesit, PropertiesFollowDimensionsOnlyOnUpdate)
{
  KesitPtr k;
  k->SetKesitCinsi(1);
  const double p[3] = { 10, 4, 0 };
  k->SetParametreler(p);
  k->UpdateOzellikler();
  EXPECT_DOUBLE_EQ(k->GetAlan(), 40);
  // The modification time must rise on a single-parameter set even though the derived area is not
  // recomputed yet.
  const vtkMTimeType before = k->GetModifiedTime();
  k->SetParametre1(5);
  EXPECT_GT(k->GetModifiedTime(), before);
  EXPECT_DOUBLE_EQ(k->GetAlan(), 40); // stale until updated
  k->UpdateOzellikler();
  // Dimensions 10 by 5 now give an area of 50.
  EXPECT_DOUBLE_EQ(k->GetAlan(), 50);
  // The whole-array setters count as a change too, so the next update sees them.
  const double q[3] = { 10, 6, 0 };
  k->SetParametreler(q);
  k->UpdateOzellikler();
  EXPECT_DOUBLE_EQ(k->GetAlan(), 60);
}

TEST(Kesit, AccessorsPerType)
{
  KesitPtr k;
  k->SetKesitCinsi(2);
  // Accessors that do not apply to a type return fixed values: -1 for the wall thickness of type 2
  // and 0 for the radius of type 3.
  EXPECT_EQ(k->GetEtKalinligi(), -1);
  k->SetKesitCinsi(3);
  EXPECT_EQ(k->GetYariCap(), 0);
  k->SetKesitCinsi(1);
  k->SetParametre0(10);
  k->SetParametre1(6);
  EXPECT_EQ(k->GetYariCap(), 4);
  // GetKucukBoyut returns 6, the smaller of the two set dimensions.
  EXPECT_EQ(k->GetKucukBoyut(), 6);
  // Switching to type 8 gives 14 parameters, all reading zero.
  k->SetKesitCinsi(8);
  EXPECT_EQ(k->GetParametreSayisi(), 14);
  for (int i = 0; i < 14; ++i)
  {
    EXPECT_EQ(k->GetParametre(i), 0) << i;
  }
  // For this type the wall thickness is stored in slot 4.
  k->SetEtKalinligi(0.3);
  EXPECT_EQ(k->GetParametre(4), 0.3);
  k->SetKesitCinsi(0);
  // For a tube SetYariCap stores a diameter: radius 2.4 sets parameter 0 to 4.8, and GetGenislik
  // returns that same value.
  k->SetYariCap(2.4);
  EXPECT_EQ(k->GetParametre0(), 4.8);
  EXPECT_EQ(k->GetGenislik(), 4.8);
  // A fixed-index setter past the type's count writes nothing.
  k->SetParametre3(7);
  EXPECT_EQ(k->GetParametre3(), 0);
  // An unknown type code is named Hata, and a parameter slot with no name gives an empty string.
  EXPECT_EQ(vkiKesit::KesitCinsiAdi(42), "Hata");
  EXPECT_EQ(vkiKesit::KesitCinsiAdi(8), "UKesitSac");
  EXPECT_EQ(vkiKesit::KesitParametreAdi(8, 2), "U1");
  EXPECT_EQ(vkiKesit::KesitParametreAdi(2, 0), "");
}

TEST(Kesit, PrintListsLabelledDimensions)
{
  KesitPtr k;
  k->SetKesitCinsi(0);
  k->SetParametre0(4.8);
  k->SetParametre1(0.3);
  // Print(false) gives the type name and each dimension with its label, one per line.
  EXPECT_EQ(k->Print(false).toStdString(),
    "KesitCinsi:SilindirKesit\n\nKesit Bilgileri(cm):\nYari Cap :4.8\nEt Kalınlıgı :0.3\n");
}

// A record read back restores name, type and every parameter bit for bit.
struct KayitCase
{
  const char* name;
  int type;
  std::vector<double> p;
};
class KesitKaydi : public ::testing::TestWithParam<KayitCase>
{
};

// Checks that the header carries the class name and that the first object of a fresh id table gets
// id 1. The stream must be at its end after Load, so Load reads exactly the bytes Save wrote.
TEST_P(KesitKaydi, RoundTripIsBitExact)
{
  const KayitCase& c = GetParam();
  KesitPtr a;
  // The name holds a non-ASCII character so the text encoding is exercised too.
  a->SetAdi(QString::fromUtf8("Boru Ø48 ") + c.name);
  a->SetKesitCinsi(c.type);
  a->SetParametreDizisi(c.p.data(), static_cast<int>(c.p.size()));
  KayitOkuyucu r(KaydiYaz(*a.k));
  EXPECT_EQ(r.Etiket, "vkiKesit");
  EXPECT_EQ(r.Kimlik, 1);
  KesitPtr b;
  ASSERT_TRUE(b->Load(r.In));
  EXPECT_TRUE(r.In.atEnd());
  EXPECT_EQ(b->GetAdi(), a->GetAdi());
  ASSERT_EQ(b->GetKesitCinsi(), c.type);
  ASSERT_EQ(b->GetParametreSayisi(), a->GetParametreSayisi());
  for (int i = 0; i < a->GetParametreSayisi(); ++i)
  {
    const double x = a->GetParametre(i), y = b->GetParametre(i);
    // memcmp rather than == so that -0.0 must keep its sign and the subnormal 4.9e-324 must match
    // exactly.
    EXPECT_EQ(std::memcmp(&x, &y, sizeof x), 0) << i;
  }
}

// The values are chosen to be inexact in decimal (0.1 + 0.2, 1/3), a signed zero and extremes, any
// of which a lossy encoding would alter.
INSTANTIATE_TEST_SUITE_P(Kesit, KesitKaydi,
  ::testing::Values(KayitCase{ "tube", 0, { 4.8, 0.3 } }, KayitCase{ "bar", 0, { 1.2, 0 } },
    KayitCase{ "box", 1, { 0.1 + 0.2, 1.0 / 3, -0.0 } },
    KayitCase{ "deck", 8, { 5, 30, 3, 0, 0.3, 1e-300, -1e6, 0, 0, 0, 0, 0, 0, 4.9e-324 } },
    KayitCase{ "haunchedI", 6, { 20, 12, 8, 1, 2, 3, 1.2, 4, 5, 0.6 } }),
  [](const ::testing::TestParamInfo<KayitCase>& info) { return std::string(info.param.name); });

// Records whose fields do not fit fail and leave the section as it was:
// counts that do not match the type, types no section has, and sizes that
// are not numbers or lie beyond 1e6 cm.
struct BozukCase
{
  const char* name;
  int type;
  int count;
  int valuesWritten;
  double value = 1.5;
};
class KesitBozukKayit : public ::testing::TestWithParam<BozukCase>
{
};

// Writes a header by hand: name, type code and parameter count, then valuesWritten copies of
// value; fewer values than the count make a truncated record.
TEST_P(KesitBozukKayit, FailsCleanly)
{
  const BozukCase& c = GetParam();
  QByteArray bytes;
  {
    QDataStream out(&bytes, QIODevice::WriteOnly);
    KayitAkisiHazirla(out);
    out << QString("X") << static_cast<qint32>(c.type) << static_cast<qint32>(c.count);
    for (int i = 0; i < c.valuesWritten; ++i)
    {
      out << c.value;
    }
  }
  QDataStream in(bytes);
  KayitAkisiHazirla(in);
  KesitPtr k;
  k->SetAdi("old");
  k->SetKesitCinsi(0);
  k->SetParametre0(4.8);
  // Load must report failure, leave the stream in an error state and keep the earlier name, type
  // and first parameter.
  EXPECT_FALSE(k->Load(in));
  EXPECT_NE(in.status(), QDataStream::Ok);
  EXPECT_EQ(k->GetAdi(), "old");
  EXPECT_EQ(k->GetKesitCinsi(), 0);
  EXPECT_EQ(k->GetParametre0(), 4.8);
}

// hugeCount has a count of two billion with no data behind it, and sizeJustBeyond1e6 sits just
// past the 1e6 cm limit.
INSTANTIATE_TEST_SUITE_P(Kesit, KesitBozukKayit,
  ::testing::Values(BozukCase{ "countTooLarge", 0, 3, 3 }, BozukCase{ "countTooSmall", 8, 5, 5 },
    BozukCase{ "hugeCount", 1, 2000000000, 0 }, BozukCase{ "negativeCount", 1, -3, 0 },
    BozukCase{ "truncated", 1, 3, 2 }, BozukCase{ "unknownType99", 99, 0, 0 },
    BozukCase{ "negativeType", -1, 0, 0 },
    BozukCase{ "nanSize", 0, 2, 2, std::numeric_limits<double>::quiet_NaN() },
    BozukCase{ "infiniteSize", 1, 3, 3, -std::numeric_limits<double>::infinity() },
    BozukCase{ "size1e300", 0, 2, 2, 1e300 }, BozukCase{ "sizeJustBeyond1e6", 1, 3, 3, 1000001.0 }),
  [](const ::testing::TestParamInfo<BozukCase>& info) { return std::string(info.param.name); });

// A record that stops right after its name string must fail as well.
TEST(Kesit, TruncatedHeaderFails)
{
  QByteArray bytes;
  {
    QDataStream out(&bytes, QIODevice::WriteOnly);
    KayitAkisiHazirla(out);
    out << QString("name");
  }
  QDataStream in(bytes);
  KayitAkisiHazirla(in);
  KesitPtr k;
  EXPECT_FALSE(k->Load(in));
}
}
