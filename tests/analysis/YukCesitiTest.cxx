/*
 * Tests the load-case list (nine defaults with ids 0 to 8), how Add assigns ids, lookups by name
 * and index, and CopyFrom. It also tests the direction names, reports and class names of node and
 * bar loads. The parameterised cases run each list of additions on a fresh list, optionally
 * cleared first.
 */
#include "vkiYukCesiti.h"
#include "vkiYukCubuk.h"
#include "vkiYukDugum.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace
{
struct EklemeCase
{
  const char* name;
  bool clearFirst;
  std::vector<std::pair<const char*, int>> adds;
  std::vector<int> ids;
};

class YukCesitiEkleme : public ::testing::TestWithParam<EklemeCase>
{
};

TEST_P(YukCesitiEkleme, IdsStayUnique)
{
  const EklemeCase& c = GetParam();
  vkiYukCesiti* list = vkiYukCesiti::New();
  if (c.clearFirst)
  {
    list->Clear();
  }
  for (const auto& add : c.adds)
  {
    list->Add(QString::fromUtf8(add.first), add.second);
  }
  std::vector<int> ids;
  for (int i = 0; i < list->GetSayi(); ++i)
  {
    ids.push_back(list->GetId(i));
  }
  EXPECT_EQ(ids, c.ids);
  // The names list must stay the same length as the ids after every addition.
  EXPECT_EQ(list->GetAdlar().size(), list->GetSayi());
  list->Delete();
}

// An existing name or id adds nothing, and -1 takes one more than the largest id listed. Traced:
// {5, 4} then -1 gives 6; {7} gives 8; a lone -5 gives -4.
INSTANTIATE_TEST_SUITE_P(YukCesiti, YukCesitiEkleme,
  ::testing::Values(EklemeCase{ "defaults", false, {}, { 0, 1, 2, 3, 4, 5, 6, 7, 8 } },
    EklemeCase{ "existingName", false, { { "Kar", -1 } }, { 0, 1, 2, 3, 4, 5, 6, 7, 8 } },
    EklemeCase{ "newNameAutoId", false, { { "HYuk1", -1 } }, { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9 } },
    EklemeCase{ "existingId", false, { { "Yeni", 3 } }, { 0, 1, 2, 3, 4, 5, 6, 7, 8 } },
    EklemeCase{ "clearedAuto", true, { { "a", -1 }, { "b", -1 } }, { 0, 1 } },
    EklemeCase{ "followsGivenId", true, { { "a", 7 }, { "b", -1 } }, { 7, 8 } },
    // After a smaller id the next automatic id still clears every id listed.
    EklemeCase{ "afterSmallerId", true, { { "a", 5 }, { "b", 4 }, { "c", -1 } }, { 5, 4, 6 } },
    EklemeCase{ "negativeIdKept", true, { { "a", -5 }, { "b", -1 } }, { -5, -4 } }),
  [](const ::testing::TestParamInfo<EklemeCase>& info) { return std::string(info.param.name); });

TEST(YukCesiti, LookupsAndCopy)
{
  vkiYukCesiti* list = vkiYukCesiti::New();
  // Defaults sit at fixed ids; an unknown name gives -1 and an out-of-range index gives an empty
  // text.
  EXPECT_EQ(list->GetIdByAdi("RuzgarY"), 5);
  EXPECT_EQ(list->GetAdi(4), "RuzgarX");
  EXPECT_EQ(list->GetIdByAdi("Yok"), -1);
  EXPECT_TRUE(list->GetAdi(42).isEmpty());
  vkiYukCesiti* copy = vkiYukCesiti::New();
  // The copy is emptied first, so the full default list can only come from CopyFrom.
  copy->Clear();
  copy->CopyFrom(*list);
  EXPECT_EQ(copy->GetAdlar(), list->GetAdlar());
  EXPECT_EQ(copy->GetId(8), 8);
  EXPECT_STREQ(list->GetClassName(), "vkiTaban");
  copy->Delete();
  list->Delete();
}

// Direction texts, reports and class names of the two load kinds.
struct YukMetniCase
{
  const char* name;
  bool bar;
  int yon;
  double value;
  const char* yonAdi;
  const char* print;
};
class YukMetni : public ::testing::TestWithParam<YukMetniCase>
{
};

TEST_P(YukMetni, TextsMatch)
{
  const YukMetniCase& c = GetParam();
  // Both kinds are driven through the base pointer; GetYonAdi is called on the concrete type,
  // hence the casts.
  vkiYukTaban* load = c.bar ? static_cast<vkiYukTaban*>(vkiYukCubuk::New()) : vkiYukDugum::New();
  load->SetYon(c.yon);
  load->SetBuyukluk(c.value);
  const QString yonAdi =
    c.bar ? static_cast<vkiYukCubuk*>(load)->GetYonAdi() : static_cast<vkiYukDugum*>(load)->GetYonAdi();
  EXPECT_EQ(yonAdi.toStdString(), c.yonAdi);
  EXPECT_EQ(load->Print(false).toStdString(), c.print);
  EXPECT_STREQ(load->GetClassName(), c.bar ? "vkiTaban" : "vkmYukDugum");
  // A new load reports -1 as its load case.
  EXPECT_EQ(load->GetYukCesidi(), -1);
  load->Delete();
}

// Node and bar name directions differently; direction 6 yields "hata" for a node and an empty name
// for a bar. The bar's magnitude prints with six significant digits: 1234567 gives 1.23457e+06.
INSTANTIATE_TEST_SUITE_P(Yuk, YukMetni,
  ::testing::Values(YukMetniCase{ "nodeFZ", false, 2, 1.5, "FZ", "Büyüklüğü: 1.5\nYonü: FZ\n" },
    YukMetniCase{ "nodeUnknown", false, 6, -2, "hata", "Büyüklüğü: -2\nYonü: hata\n" },
    YukMetniCase{ "barLocal3", true, 5, 0.125, "Local3", "Büyüklüğü: 0.125\nYönü: Local3\n" },
    YukMetniCase{ "barUnknown", true, 6, 1234567, "", "Büyüklüğü: 1.23457e+06\nYönü: \n" }),
  [](const ::testing::TestParamInfo<YukMetniCase>& info) { return std::string(info.param.name); });

TEST(Yuk, BarSummaryInExponentForm)
{
  vkiYukCubuk* load = vkiYukCubuk::New();
  load->SetBuyukluk(-0.0125);
  load->SetYon(2);
  // The summary starts with ", ", writes the magnitude in exponent form with two decimals (-0.0125
  // gives -1.25e-02), and names direction 2 GlobalZ.
  EXPECT_EQ(load->GetOzet().toStdString(), ", -1.25e-02, GlobalZ");
  load->Delete();
}
}
