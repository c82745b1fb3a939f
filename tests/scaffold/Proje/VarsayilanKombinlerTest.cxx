// The default load combinations: which records, in which order, with which
// names, set marks and factors. Every expected table is the builder's rule
// written out by hand for that list: for the four standard cases the seven
// records are listed as such in the product description; the longer lists
// add C0+Ck (H), C0+C1+Ck, C0+C2+Ck and C0-C1+Ck per storey case Ck at
// their places, 4n - 9 records for n cases.
#include "GenelNesnelerFixture.h"

#include "Proje/KombinKaydi.h"
#include "Proje/VarsayilanKombinler.h"
#include "analysis/vkiYukCesiti.h"

#include <gmock/gmock.h>

#include <map>
#include <ostream>
#include <utility>
#include <vector>

namespace
{
// One expected record: its name, whether its H mark is set, and its factors by load-case id. A
// std::map compares equal whatever order the factors were set in.
struct Beklenen
{
  const char* ad;
  bool hset;
  std::map<int, double> carpanlar;
};

// One table row: the load cases in list order as name and id pairs, and the records expected in
// the order the builder makes them.
struct VarsayilanCase
{
  const char* name;
  std::vector<std::pair<const char*, int>> cesitler;
  std::vector<Beklenen> kombinler;
};

// Lets gtest show a failing case by its name instead of its raw bytes.
void PrintTo(const VarsayilanCase& c, std::ostream* os)
{
  *os << c.name;
}

// Returns a new load-case list holding exactly the given cases in order; Clear drops whatever New
// starts with. The caller owns the reference from New and must UnRegister it.
vkiYukCesiti* Liste(const std::vector<std::pair<const char*, int>>& cesitler)
{
  vkiYukCesiti* liste = vkiYukCesiti::New();
  liste->Clear();
  for (const auto& c : cesitler)
  {
    liste->Add(QString::fromUtf8(c.first), c.second);
  }
  return liste;
}

// Reads back every factor the record lists, keyed by id, so a record's factors compare with a
// Beklenen's in one step. An id the record lacks stays out of the map rather than showing as 0.
std::map<int, double> Carpanlar(const KombinKaydi& k)
{
  std::map<int, double> m;
  for (int id : k.GetYukler())
  {
    m[id] = k.GetCarpan(id);
  }
  return m;
}

// The four standard cases, ids 0 to 3, that every full list starts with.
const std::vector<std::pair<const char*, int>> Standart = { { "OzYuk", 0 }, { "Hareket", 1 },
  { "RuzgarX", 2 }, { "RuzgarY", 3 } };

// Adds storey cases after the standard four, keeping the order given.
std::vector<std::pair<const char*, int>> Katli(std::vector<std::pair<const char*, int>> ekler)
{
  std::vector<std::pair<const char*, int>> l = Standart;
  l.insert(l.end(), ekler.begin(), ekler.end());
  return l;
}

class VarsayilanKombinler : public GenelNesnelerParamFixture<VarsayilanCase>
{
};

TEST_P(VarsayilanKombinler, MakesTheRecordsInOrder)
{
  const VarsayilanCase& c = GetParam();
  vkiYukCesiti* liste = Liste(c.cesitler);
  QVector<KombinKaydi*> kombinler;
  // The two-argument form builds from the given list into the given vector.
  BuildDefaultLoadCombinations(*liste, kombinler);
  // Drops the reference Liste returned.
  liste->UnRegister();

  // Asserted rather than expected, so the loop below never indexes past either list.
  ASSERT_EQ(kombinler.size(), static_cast<int>(c.kombinler.size()));
  for (int i = 0; i < kombinler.size(); ++i)
  {
    // Puts the record's index into every failure message from this iteration.
    SCOPED_TRACE(i);
    const Beklenen& b = c.kombinler[i];
    EXPECT_EQ(kombinler[i]->GetAdi(), QString::fromUtf8(b.ad));
    EXPECT_EQ(kombinler[i]->GetHSet(), b.hset);
    EXPECT_EQ(Carpanlar(*kombinler[i]), b.carpanlar);
  }
  // Frees the built records and empties the vector.
  KombinKaydi::DeleteAll(kombinler);
}

// By 4n - 9 the counts are 7 for the standard four, 11 for one storey, 15 for two and 19 for
// three. Each list runs OzYuk with each other case alone, then Hareket with RuzgarY and with each
// storey case, then RuzgarX with the same cases, then OzYuk-Hareket alone and with them. Only
// OzYuk+RuzgarY and OzYuk with a single storey case carry the H mark.
INSTANTIATE_TEST_SUITE_P(Varsayilan, VarsayilanKombinler,
  ::testing::Values(
    VarsayilanCase{ "FourStandardCases", Standart,
      {
        { "OzYuk+Hareket", false, { { 0, 1.0 }, { 1, 1.0 } } },
        { "OzYuk+RuzgarX", false, { { 0, 1.0 }, { 2, 1.0 } } },
        { "OzYuk+RuzgarY", true, { { 0, 1.0 }, { 3, 1.0 } } },
        { "OzYuk+Hareket+RuzgarY", false, { { 0, 1.0 }, { 1, 1.0 }, { 3, 1.0 } } },
        { "OzYuk+RuzgarX+RuzgarY", false, { { 0, 1.0 }, { 2, 1.0 }, { 3, 1.0 } } },
        { "OzYuk-Hareket", false, { { 0, 1.0 }, { 1, -1.0 } } },
        { "OzYuk-Hareket+RuzgarY", false, { { 0, 1.0 }, { 1, -1.0 }, { 3, 1.0 } } },
      } },
    VarsayilanCase{ "OneStorey", Katli({ { "HYuk1", 4 } }),
      {
        { "OzYuk+Hareket", false, { { 0, 1.0 }, { 1, 1.0 } } },
        { "OzYuk+RuzgarX", false, { { 0, 1.0 }, { 2, 1.0 } } },
        { "OzYuk+RuzgarY", true, { { 0, 1.0 }, { 3, 1.0 } } },
        { "OzYuk+HYuk1", true, { { 0, 1.0 }, { 4, 1.0 } } },
        { "OzYuk+Hareket+RuzgarY", false, { { 0, 1.0 }, { 1, 1.0 }, { 3, 1.0 } } },
        { "OzYuk+Hareket+HYuk1", false, { { 0, 1.0 }, { 1, 1.0 }, { 4, 1.0 } } },
        { "OzYuk+RuzgarX+RuzgarY", false, { { 0, 1.0 }, { 2, 1.0 }, { 3, 1.0 } } },
        { "OzYuk+RuzgarX+HYuk1", false, { { 0, 1.0 }, { 2, 1.0 }, { 4, 1.0 } } },
        { "OzYuk-Hareket", false, { { 0, 1.0 }, { 1, -1.0 } } },
        { "OzYuk-Hareket+RuzgarY", false, { { 0, 1.0 }, { 1, -1.0 }, { 3, 1.0 } } },
        { "OzYuk-Hareket+HYuk1", false, { { 0, 1.0 }, { 1, -1.0 }, { 4, 1.0 } } },
      } },
    VarsayilanCase{ "ThreeStoreys", Katli({ { "HYuk1", 4 }, { "HYuk2", 5 }, { "HYuk3", 6 } }),
      {
        { "OzYuk+Hareket", false, { { 0, 1.0 }, { 1, 1.0 } } },
        { "OzYuk+RuzgarX", false, { { 0, 1.0 }, { 2, 1.0 } } },
        { "OzYuk+RuzgarY", true, { { 0, 1.0 }, { 3, 1.0 } } },
        { "OzYuk+HYuk1", true, { { 0, 1.0 }, { 4, 1.0 } } },
        { "OzYuk+HYuk2", true, { { 0, 1.0 }, { 5, 1.0 } } },
        { "OzYuk+HYuk3", true, { { 0, 1.0 }, { 6, 1.0 } } },
        { "OzYuk+Hareket+RuzgarY", false, { { 0, 1.0 }, { 1, 1.0 }, { 3, 1.0 } } },
        { "OzYuk+Hareket+HYuk1", false, { { 0, 1.0 }, { 1, 1.0 }, { 4, 1.0 } } },
        { "OzYuk+Hareket+HYuk2", false, { { 0, 1.0 }, { 1, 1.0 }, { 5, 1.0 } } },
        { "OzYuk+Hareket+HYuk3", false, { { 0, 1.0 }, { 1, 1.0 }, { 6, 1.0 } } },
        { "OzYuk+RuzgarX+RuzgarY", false, { { 0, 1.0 }, { 2, 1.0 }, { 3, 1.0 } } },
        { "OzYuk+RuzgarX+HYuk1", false, { { 0, 1.0 }, { 2, 1.0 }, { 4, 1.0 } } },
        { "OzYuk+RuzgarX+HYuk2", false, { { 0, 1.0 }, { 2, 1.0 }, { 5, 1.0 } } },
        { "OzYuk+RuzgarX+HYuk3", false, { { 0, 1.0 }, { 2, 1.0 }, { 6, 1.0 } } },
        { "OzYuk-Hareket", false, { { 0, 1.0 }, { 1, -1.0 } } },
        { "OzYuk-Hareket+RuzgarY", false, { { 0, 1.0 }, { 1, -1.0 }, { 3, 1.0 } } },
        { "OzYuk-Hareket+HYuk1", false, { { 0, 1.0 }, { 1, -1.0 }, { 4, 1.0 } } },
        { "OzYuk-Hareket+HYuk2", false, { { 0, 1.0 }, { 1, -1.0 }, { 5, 1.0 } } },
        { "OzYuk-Hareket+HYuk3", false, { { 0, 1.0 }, { 1, -1.0 }, { 6, 1.0 } } },
      } },
    // Ids that are not positions: the factors follow the ids.
    VarsayilanCase{ "IdsNotPositions", Katli({ { "HYuk1", 7 }, { "HYuk2", 9 } }),
      {
        { "OzYuk+Hareket", false, { { 0, 1.0 }, { 1, 1.0 } } },
        { "OzYuk+RuzgarX", false, { { 0, 1.0 }, { 2, 1.0 } } },
        { "OzYuk+RuzgarY", true, { { 0, 1.0 }, { 3, 1.0 } } },
        { "OzYuk+HYuk1", true, { { 0, 1.0 }, { 7, 1.0 } } },
        { "OzYuk+HYuk2", true, { { 0, 1.0 }, { 9, 1.0 } } },
        { "OzYuk+Hareket+RuzgarY", false, { { 0, 1.0 }, { 1, 1.0 }, { 3, 1.0 } } },
        { "OzYuk+Hareket+HYuk1", false, { { 0, 1.0 }, { 1, 1.0 }, { 7, 1.0 } } },
        { "OzYuk+Hareket+HYuk2", false, { { 0, 1.0 }, { 1, 1.0 }, { 9, 1.0 } } },
        { "OzYuk+RuzgarX+RuzgarY", false, { { 0, 1.0 }, { 2, 1.0 }, { 3, 1.0 } } },
        { "OzYuk+RuzgarX+HYuk1", false, { { 0, 1.0 }, { 2, 1.0 }, { 7, 1.0 } } },
        { "OzYuk+RuzgarX+HYuk2", false, { { 0, 1.0 }, { 2, 1.0 }, { 9, 1.0 } } },
        { "OzYuk-Hareket", false, { { 0, 1.0 }, { 1, -1.0 } } },
        { "OzYuk-Hareket+RuzgarY", false, { { 0, 1.0 }, { 1, -1.0 }, { 3, 1.0 } } },
        { "OzYuk-Hareket+HYuk1", false, { { 0, 1.0 }, { 1, -1.0 }, { 7, 1.0 } } },
        { "OzYuk-Hareket+HYuk2", false, { { 0, 1.0 }, { 1, -1.0 }, { 9, 1.0 } } },
      } },
    // Shorter lists never come from an analysis: only records whose cases exist.
    VarsayilanCase{ "ThreeCases", { { "OzYuk", 0 }, { "Hareket", 1 }, { "RuzgarX", 2 } },
      {
        { "OzYuk+Hareket", false, { { 0, 1.0 }, { 1, 1.0 } } },
        { "OzYuk+RuzgarX", false, { { 0, 1.0 }, { 2, 1.0 } } },
        { "OzYuk-Hareket", false, { { 0, 1.0 }, { 1, -1.0 } } },
      } },
    VarsayilanCase{ "TwoCases", { { "OzYuk", 0 }, { "Hareket", 1 } },
      {
        { "OzYuk+Hareket", false, { { 0, 1.0 }, { 1, 1.0 } } },
        { "OzYuk-Hareket", false, { { 0, 1.0 }, { 1, -1.0 } } },
      } },
    VarsayilanCase{ "OneCase", { { "OzYuk", 0 } }, {} },
    VarsayilanCase{ "NoCase", {}, {} }),
  [](const ::testing::TestParamInfo<VarsayilanCase>& info) { return std::string(info.param.name); });

class VarsayilanKombinListesi : public GenelNesnelerFixture
{
protected:
  // Makes a list of the given cases the current analysis's list; gYukCesitleri keeps it, so the
  // local reference from New is dropped at once.
  static void Analiz(const std::vector<std::pair<const char*, int>>& cesitler)
  {
    vkiYukCesiti* liste = Liste(cesitler);
    gYukCesitleri = liste;
    liste->UnRegister();
  }

  // Names of the program-wide records in list order, so a whole set can be compared in one check.
  static QStringList Adlar()
  {
    QStringList adlar;
    for (const KombinKaydi* k : gKombinler)
    {
      adlar << k->GetAdi();
    }
    return adlar;
  }
};

TEST_F(VarsayilanKombinListesi, NoLoadCasesNoRecords)
{
  // The no-argument form reads gYukCesitleri and appends to gKombinler; with no list set it adds
  // nothing.
  BuildDefaultLoadCombinations();
  EXPECT_TRUE(gKombinler.isEmpty());
}

TEST_F(VarsayilanKombinListesi, AppendsWithoutEmptyingTheList)
{
  KombinKaydi* k = KombinKaydi::New();
  k->SetAdi("K1");
  gKombinler.append(k);
  Analiz(Standart);
  BuildDefaultLoadCombinations();
  // The one record already there plus the seven records of the standard cases.
  ASSERT_EQ(gKombinler.size(), 8);
  EXPECT_EQ(gKombinler.first(), k);
  EXPECT_EQ(gKombinler[1]->GetAdi(), "OzYuk+Hareket");
}

// What the analysis run does after each success: empty, then build.
TEST_F(VarsayilanKombinListesi, TwoAnalysesLeaveOneSet)
{
  Analiz(Standart);
  // Building never empties the list, so without this step the second build would append its 11
  // records to the 7 left from the first, 18 in all.
  KombinKaydi::DeleteAll(gKombinler);
  BuildDefaultLoadCombinations();
  Analiz(Katli({ { "HYuk1", 4 } }));
  KombinKaydi::DeleteAll(gKombinler);
  BuildDefaultLoadCombinations();
  // Only the 11 records of the one-storey list remain.
  EXPECT_EQ(Adlar(),
    QStringList({ "OzYuk+Hareket", "OzYuk+RuzgarX", "OzYuk+RuzgarY", "OzYuk+HYuk1",
      "OzYuk+Hareket+RuzgarY", "OzYuk+Hareket+HYuk1", "OzYuk+RuzgarX+RuzgarY",
      "OzYuk+RuzgarX+HYuk1", "OzYuk-Hareket", "OzYuk-Hareket+RuzgarY", "OzYuk-Hareket+HYuk1" }));
}
}
