// Every input of the file fuzz target that once failed (crash, hang, leak
// or sanitizer report) is kept under tests/data/fuzz and replayed here, with
// the seed inputs: each must run through the readers, and through drawing
// and analysis when it is accepted, without a fault.
#include "../Modul/KatalogFixture.h"
#include "ZelvorDosyaGirdisi.h"

#include <QDir>
#include <QFile>

#include <cctype>
#include <string>
#include <vector>

namespace
{
std::vector<std::string> KayitliGirdiler()
{
  std::vector<std::string> names;
  const QDir dir(QStringLiteral(ZK_TEST_DATA "/fuzz"));
  for (const QString& name : dir.entryList(QDir::Files, QDir::Name))
  {
    names.push_back(name.toStdString());
  }
  return names;
}

class FuzzInputs : public KatalogFixture
{
protected:
  void SetUp() override
  {
    KatalogFixture::SetUp();
    this->Bekleme = vkiCozum::GetVarsayilanBeklemeSuresi();
    vkiCozum::SetVarsayilanBeklemeSuresi(0);
    ZelvorDosyaGirdisi::Kur();
  }
  void TearDown() override
  {
    vkiCozum::SetVarsayilanBeklemeSuresi(this->Bekleme);
    ZelvorDosyaGirdisi::Izgara = nullptr;
    KatalogFixture::TearDown();
  }

  int Bekleme = 0;

  static void Calistir(const QByteArray& girdi)
  {
    ZelvorDosyaGirdisi::Girdi(reinterpret_cast<const uint8_t*>(girdi.constData()),
      static_cast<size_t>(girdi.size()));
    // The fuzzer runs thousands of inputs in the machine's temporary folder.
    EXPECT_FALSE(QFile::exists(ZelvorDosyaGirdisi::Dosya())) << "the input's file is left behind";
  }
};

// The crossing outline makes its 1,000 facades; the copies stand on the
// first of the two facades of their straight wall.
TEST_F(FuzzInputs, TheHeavyPlanSeedsRead)
{
  const QByteArrayList tohumlar = ZelvorDosyaGirdisi::AgirPlanTohumlari();
  ASSERT_EQ(tohumlar.size(), 2);
  Calistir(tohumlar[0]);
  EXPECT_EQ(gCepheler()->GetFacades().size(), 1000);
  Calistir(tohumlar[1]);
  ASSERT_EQ(gCepheler()->GetFacades().size(), 2);
  EXPECT_EQ(gCepheler()->GetFacades().front()->GetElements().size(), 1000);
}

// The tube's cuts are counted just under what one element's may do (a file
// holds one such), and the flight's notches far beyond it; all are read and
// drawn, the cuts within what the fuzz target's measured account lets them
// spend.
TEST_F(FuzzInputs, TheSeedsOfCutsAtTheElementLimitReadAndDraw)
{
  const QByteArrayList tohumlar = ZelvorDosyaGirdisi::KesimTohumlari();
  ASSERT_EQ(tohumlar.size(), 2);
  Calistir(tohumlar[0]);
  ASSERT_FALSE(gCepheler()->GetFacades().isEmpty());
  const QVector<vkiElemanTaban*> borular = gCepheler()->GetFacades().front()->GetElements();
  ASSERT_EQ(borular.size(), 1);
  for (vkiElemanTaban* boru : borular)
  {
    ASSERT_EQ(boru->GetKertikler()->size(), 19u);
    EXPECT_GT(boru->GetKesimIsi(), 0.9 * DegerSinirlari::EnCokKesimIsi);
    EXPECT_LT(boru->GetKesimIsi(), DegerSinirlari::EnCokKesimIsi);
  }
  Calistir(tohumlar[1]);
  ASSERT_FALSE(gCepheler()->GetFacades().isEmpty());
  const QVector<vkiElemanTaban*> ucus = gCepheler()->GetFacades().front()->GetElements();
  ASSERT_EQ(ucus.size(), 1);
  EXPECT_EQ(ucus.front()->GetKertikler()->size(), 3u);
}

TEST_F(FuzzInputs, TheSeedsReadDrawAndAnalyse)
{
  const QByteArrayList tohumlar = ZelvorDosyaGirdisi::Tohumlar();
  ASSERT_EQ(tohumlar.size(), 8);
  for (const QByteArray& tohum : tohumlar)
  {
    Calistir(tohum);
  }
  // The last seed was the project: read, it holds the facade's modules, at
  // its own base height, the next facade what costs a draw most (slots, a
  // notch, holes, a flight, and a flight, a deck and a foot plate notched
  // and holed), and a sloped facade laid in parts, whose elements the draw
  // takes from every part.
  ASSERT_GE(gCepheler()->GetFacades().size(), 3);
  EXPECT_FALSE(gCepheler()->GetFacades().front()->GetElements().isEmpty());
  EXPECT_EQ(gCepheler()->GetFacades().front()->GetBaseHeight(), 35.0);
  EXPECT_EQ(gCepheler()->GetFacades()[1]->GetElements().size(), 7);
  const auto* egimli = dynamic_cast<vkiZelvorEgimliCephe*>(gCepheler()->GetFacades()[2]);
  ASSERT_NE(egimli, nullptr);
  EXPECT_GT(egimli->GetPartCount(), 0);
  EXPECT_FALSE(gCepheler()->GetFacades()[2]->GetElements().isEmpty());
}

class KayitliGirdi
  : public FuzzInputs
  , public ::testing::WithParamInterface<std::string>
{
};

TEST_P(KayitliGirdi, RunsWithoutAFault)
{
  QFile file(QStringLiteral(ZK_TEST_DATA "/fuzz/") + QString::fromStdString(GetParam()));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  Calistir(file.readAll());
}

INSTANTIATE_TEST_SUITE_P(Replay, KayitliGirdi, ::testing::ValuesIn(KayitliGirdiler()),
  [](const auto& info)
  {
    std::string name = info.param;
    for (char& c : name)
    {
      if (!std::isalnum(static_cast<unsigned char>(c)))
      {
        c = '_';
      }
    }
    return name;
  });
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(KayitliGirdi);
}
