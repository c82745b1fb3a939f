/*
 * Tests UpdateCs, which sets phi from the net and gross areas and the position coefficient c_s
 * from phi, and AcceptProjeDegerleri, which turns the dialog's text and index inputs into a
 * ProjeDegerleri record. The table gives c_s 1 up to phi 0.1, then a straight line down to 0.25 at
 * phi 1, held at 0.25 beyond that, and 1 for sheeting. A gross area that is zero or negative, or a
 * net area that is NaN, is refused.
 */
#include "Proje/ProjeDegerleriGirdileri.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
struct CsCase
{
  const char* name;
  double abg, abn;
  bool sheeting;
  bool accepted;
  double phi, cs;
  const char* text;
};

class KonumKatsayisi : public ::testing::TestWithParam<CsCase>
{
};

TEST_P(KonumKatsayisi, FromTheAreaRatio)
{
  const CsCase& c = GetParam();
  ProjeDegerleri working;
  working.ABg = c.abg;
  working.ABn = c.abn;
  // No accepted area can produce -7, so a refused update that wrote anything shows.
  working.Phi = -7;
  working.KonumKatsayisi = -7;
  QString text = "unchanged";
  ASSERT_EQ(UpdateCs(working, c.sheeting, &text), c.accepted);
  if (!c.accepted)
  {
    EXPECT_EQ(working.Phi, -7) << "a refused area leaves the values alone";
    EXPECT_EQ(working.KonumKatsayisi, -7);
    EXPECT_EQ(text, "unchanged");
    return;
  }
  EXPECT_DOUBLE_EQ(working.Phi, c.phi);
  EXPECT_NEAR(working.KonumKatsayisi, c.cs, 1e-12);
  EXPECT_TRUE(std::isfinite(working.KonumKatsayisi));
  EXPECT_GE(working.KonumKatsayisi, 0.25);
  EXPECT_LE(working.KonumKatsayisi, 1.0);
  EXPECT_EQ(text, QString::fromLatin1(c.text));
}

// Worked on the line through (0.1, 1) and (1, 0.25): phi 0.5 gives 1 - 0.4 × 5/6 = 2/3, shown as
// 0.666667, and phi 1.3 gives 1 - 1.2 × 5/6 = 0, which the floor lifts to 0.25.
INSTANTIATE_TEST_SUITE_P(Wind, KonumKatsayisi,
  ::testing::Values(CsCase{ "phi_0_1", 100, 10, false, true, 0.1, 1.0, "1.0" },
    CsCase{ "phi_0_5", 100, 50, false, true, 0.5, 2.0 / 3.0, "0.666667" },
    CsCase{ "phi_1", 100, 100, false, true, 1.0, 0.25, "0.25" },
    // Beyond 1 the line would give 0 (and below); c_s stays at 0.25.
    CsCase{ "phi_1_3", 100, 130, false, true, 1.3, 0.25, "0.25" },
    CsCase{ "phi_0_05", 100, 5, false, true, 0.05, 1.0, "1.0" },
    CsCase{ "sheeting", 100, 50, true, true, 0.5, 1.0, "1" },
    CsCase{ "abg_0", 0, 50, false, false, 0, 0, "" },
    CsCase{ "abg_negative", -10, 50, false, false, 0, 0, "" },
    CsCase{ "abn_nan", 100, NAN, false, false, 0, 0, "" }),
  [](const ::testing::TestParamInfo<CsCase>& info) { return std::string(info.param.name); });

TEST(ProjeDegerleriAccept, StoresTheInputsAndKeepsPhi)
{
  ProjeDegerleri working;
  working.ABg = 100;
  working.ABn = 50;
  // The text argument may be left out.
  ASSERT_TRUE(UpdateCs(working, false));
  ProjeDegerleriGirdileri in;
  in.IsinAdi = "Cephe";
  in.AdaParselNo = "101/7";
  in.HareketliYuk = "0.450";
  in.HareketliYukKatYukleme = "30";
  in.YukSinifiIndex = 4;
  in.ABg = "100";
  in.ABn = "60"; // typed after the last c_s update: phi stays as computed
  in.Cs = "0.666667";
  in.CfDik = "1.3";
  in.CfParalel = "0,3"; // a comma does not parse: 0
  in.RuzgarBasinci = "0.08";
  in.Ortu = 2;
  in.QYukAuto = true;
  in.OrtuTutturmaStiliIndex = 1;
  in.YonetmelikIndex = 1;
  in.TumKatlariYukle = false;
  in.YuklenecekKatSayisi = "4";
  in.OtelemeXIndex = 1;
  in.OtelemeYIndex = 0;

  const ProjeDegerleri out = AcceptProjeDegerleri(in, working);
  EXPECT_EQ(out.IsinAdi, "Cephe");
  EXPECT_EQ(out.AdaParselNo, "101/7");
  EXPECT_DOUBLE_EQ(out.HareketliYuk, 0.45);
  EXPECT_DOUBLE_EQ(out.HareketliYukKatYukleme, 30);
  // The index 4 is stored as class 5, one above it.
  EXPECT_EQ(out.YukSinifi, 5);
  EXPECT_DOUBLE_EQ(out.ABg, 100);
  EXPECT_DOUBLE_EQ(out.ABn, 60);
  // Phi stays at the 0.5 of the last UpdateCs (50/100), not the 60/100 the inputs now give, while
  // c_s is parsed from its text box.
  EXPECT_DOUBLE_EQ(out.Phi, 0.5);
  EXPECT_DOUBLE_EQ(out.KonumKatsayisi, 0.666667) << "c_s as the input shows it";
  EXPECT_DOUBLE_EQ(out.CfDik, 1.3);
  EXPECT_EQ(out.CfParalel, 0.0);
  EXPECT_DOUBLE_EQ(out.RuzgarBasinci, 0.08);
  // Covering choice 2 with automatic load gives mode 12; choice 1 without it gives mode 1.
  EXPECT_EQ(out.OrtuModu, 12);
  EXPECT_EQ(out.OrtuTutturmaStili, 1);
  EXPECT_EQ(out.Yonetmelik, 1);
  EXPECT_EQ(out.YuklenecekKatSayisi, 4);
  // Offset index 1 stores false and index 0 stores true.
  EXPECT_FALSE(out.OtelemeX);
  EXPECT_TRUE(out.OtelemeY);

  in.TumKatlariYukle = true;
  in.QYukAuto = false;
  in.Ortu = 1;
  const ProjeDegerleri all = AcceptProjeDegerleri(in, working);
  EXPECT_EQ(all.YuklenecekKatSayisi, 0) << "all storeys";
  EXPECT_EQ(all.OrtuModu, 1);
}

// A record whose names were never given holds null strings, which a file
// writes otherwise than empty ones; the dialog's boxes show both as empty.
TEST(ProjeDegerleriAccept, NamesLeftAsShownStayAsTheRecordHoldsThem)
{
  const ProjeDegerleri working;
  ASSERT_TRUE(working.IsinAdi.isNull());
  ProjeDegerleriGirdileri in;
  in.IsinAdi = QStringLiteral("");
  in.AdaParselNo = QStringLiteral("");
  const ProjeDegerleri out = AcceptProjeDegerleri(in, working);
  EXPECT_TRUE(out.IsinAdi.isNull());
  EXPECT_TRUE(out.AdaParselNo.isNull());
  in.IsinAdi = QStringLiteral("Cephe");
  EXPECT_EQ(AcceptProjeDegerleri(in, working).IsinAdi, QStringLiteral("Cephe"));
}
}
