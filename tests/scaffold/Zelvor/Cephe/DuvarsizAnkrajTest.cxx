// Anchors hold on to a wall only where there is one: the fill lays none
// past the facade's end or above the building, and the analysis makes no
// support of one whose wall end meets no wall (a file may hold such).
#include "AnkrajKopyasi.h"
#include "CepheAnaliziOrtami.h"
#include "GenelNesnelerFixture.h"

#include "analysis/vkiCozum.h"
#include "analysis/vkiDugum.h"
#include "analysis/vkiKayitKimlikleri.h"
#include "analysis/vkiSerbestlik.h"
#include "Eleman/vkiElemanTaban.h"
#include "Proje/vkiZelvorProjesi.h"
#include "Zelvor/Cephe/vkiZelvorCephe.h"
#include "Zelvor/Cephe/vkiZelvorCepheler.h"
#include "Zelvor/Cephe/vkiZelvorEgimliCephe.h"
#include "Zelvor/Elemanlar/vkiElemanZelvorAnkraj.h"

#include <QByteArray>
#include <QDataStream>
#include <QDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace
{
bool IsAnchor(const vkiElemanTaban* e)
{
  return std::strcmp(e->GetClassName(), vkiElemanZelvorAnkraj::StaticClassName()) == 0;
}

// Anchors by their wall end (the start the module gives them), (x, z)
// rounded to whole centimetres, with how many stand there.
std::map<std::pair<long, long>, int> AnchorsByWallEnd(vkiZelvorCephe& c)
{
  std::map<std::pair<long, long>, int> yerler;
  for (vkiElemanTaban* e : c.GetElements())
  {
    if (IsAnchor(e))
    {
      ++yerler[{ std::lround(e->GetBaslangicKoordinati(0)), std::lround(e->GetBaslangicKoordinati(2)) }];
    }
  }
  return yerler;
}

// The pinned nodes of the facade's results above the ground, (x, z) in its
// local frame rounded to whole centimetres: the anchors' wall ends.
std::set<std::pair<long, long>> AnchorSupports(const vkiZelvorCephe& c)
{
  std::set<std::pair<long, long>> mesnetler;
  for (const vkiDugum* d : c.GetResultNodes())
  {
    const vkiSerbestlik* s = d->GetSerbestlik();
    const double* p = d->GetKoordinat();
    if (s && s->GetU1() == 1 && s->GetU2() == 1 && s->GetU3() == 1 && p[2] > 100)
    {
      mesnetler.insert({ std::lround(p[0]), std::lround(p[2]) });
    }
  }
  return mesnetler;
}

// Ctrl+N with 600 and 600: a single facade 600 cm long on a building 600 cm
// high, laid out as the layout dialog lays it (returns 180 cm deep, the
// plan moved to (500, 500)), with the example module; its long wall, the
// fourth facade, runs from (500, 500) to (1100, 500).
class ExampleFacade : public GenelNesnelerFixture
{
protected:
  void SetUp() override
  {
    GenelNesnelerFixture::SetUp();
    vkiCozum::SetVarsayilanBeklemeSuresi(0);
    QString hata;
    ASSERT_TRUE(vkiZelvorProjesi::Current()->OpenModule(
      QDir(QStringLiteral(ZK_EXAMPLES)).filePath(QStringLiteral("caprazli-modul.zmd")), &hata))
      << hata.toStdString();
    vkiZelvorCepheler* plan = vkiZelvorProjesi::Current()->GetCepheler();
    plan->Clear();
    plan->AddOutlineSegment(0, 0, 0, 180, 0);
    plan->AddOutlineSegment(0, 180, 600, 180, 0);
    plan->AddOutlineSegment(600, 180, 600, 0, 0);
    plan->SetBuildingHeight(600);
    plan->SetOrigin(500, 500);
    plan->GenerateFacades();
    this->Cephe = plan->GetFacades().value(3);
    ASSERT_NE(this->Cephe, nullptr);
    ASSERT_DOUBLE_EQ(this->Cephe->GetLength(), 600);
  }
  void TearDown() override
  {
    vkiCozum::SetVarsayilanBeklemeSuresi(2000);
    GenelNesnelerFixture::TearDown();
  }

  /// "Cephe Zelvor Ayarları" with the rows "Otomatik Hesapla" gives (3),
  /// the columns typed, an anchor every storey 20 cm from the wall.
  void Doldur(int sutun)
  {
    this->Cephe->SetRowCount(3);
    this->Cephe->SetColumnCount(sutun);
    this->Cephe->SetAnchorStep(1);
    this->Cephe->SetWallDistance(20);
    this->Cephe->PlaceModules();
  }

  vkiZelvorCephe* Cephe = nullptr;
};

// Five columns typed where three fit. Past the end (posts at plan x 1300
// and 1500) the fill lays no anchor, nor at the top of the third storey,
// 620 cm on a 600 cm building; the posts along the wall (x 500 to 1100)
// get theirs at the tops of the first two storeys.
TEST_F(ExampleFacade, FiveColumnsLayNoAnchorPastTheEndNorAboveTheRoof)
{
  this->Doldur(5);
  std::map<std::pair<long, long>, int> beklenen;
  for (long x : { 500, 700, 900, 1100 })
  {
    for (long z : { 220, 420 })
    {
      beklenen[{ x, z }] = 1;
    }
  }
  EXPECT_EQ(AnchorsByWallEnd(*this->Cephe), beklenen);
}

// Its bar model: pinned where the anchors meet the wall, at 0 to 600 cm
// along it in the facade's frame, and nowhere beyond.
TEST_F(ExampleFacade, TheBarModelOfThatFillHasNoSupportBeyondTheWall)
{
  this->Doldur(5);
  ASSERT_EQ(this->Cephe->RunAnalysis(), 1);
  const std::set<std::pair<long, long>> beklenen{ { 0, 220 }, { 200, 220 }, { 400, 220 }, { 600, 220 },
    { 0, 420 }, { 200, 420 }, { 400, 420 }, { 600, 420 } };
  EXPECT_EQ(AnchorSupports(*this->Cephe), beklenen);
  EXPECT_EQ(this->Cephe->GetWallLessAnchorCount(), 0);
}

// A project written by a fill that laid them holds anchors on the posts
// past the end and at the roofless top: the analysis pins none of them,
// counts them, and solves what the wall really holds.
TEST_F(ExampleFacade, AnAnalysisMakesNoSupportOfAnAnchorThatMeetsNoWall)
{
  this->Doldur(5);
  vkiElemanZelvorAnkraj* sonda = AnkrajAt(*this->Cephe, 1100, 220);
  vkiElemanZelvorAnkraj* basta = AnkrajAt(*this->Cephe, 500, 220);
  ASSERT_TRUE(sonda && basta);
  for (const auto& [dx, dz] : { std::pair{ 200.0, 0.0 }, { 400.0, 0.0 }, { 200.0, 200.0 }, { 400.0, 200.0 } })
  {
    ASSERT_NE(AnkrajKopyala(*this->Cephe, sonda, dx, dz), nullptr) << dx << " " << dz;
  }
  ASSERT_NE(AnkrajKopyala(*this->Cephe, basta, 0, 400), nullptr);
  ASSERT_EQ(this->Cephe->RunAnalysis(), 1);
  const std::set<std::pair<long, long>> beklenen{ { 0, 220 }, { 200, 220 }, { 400, 220 }, { 600, 220 },
    { 0, 420 }, { 200, 420 }, { 400, 420 }, { 600, 420 } };
  EXPECT_EQ(AnchorSupports(*this->Cephe), beklenen);
  EXPECT_EQ(this->Cephe->GetWallLessAnchorCount(), 5);

  // The count is the last analysis's: the fill laid anew has none.
  this->Doldur(5);
  ASSERT_EQ(this->Cephe->RunAnalysis(), 1);
  EXPECT_EQ(this->Cephe->GetWallLessAnchorCount(), 0);
}

// A building whose top wall (1000 cm) bends 300 cm out, of the height given.
std::unique_ptr<vkiZelvorCepheler> EgriBina(double yukseklik)
{
  std::unique_ptr<vkiZelvorCepheler> bina(vkiZelvorCepheler::New());
  bina->AddOutlineSegment(0, 1, 0, 301, 0);
  bina->AddOutlineSegment(0, 301, 1000, 301, 300);
  bina->AddOutlineSegment(1000, 301, 1000, 1, 0);
  bina->SetOrigin(500, 500);
  bina->SetBuildingHeight(yukseklik);
  bina->GenerateFacades();
  return bina;
}

// Its sloped facade, to be filled with the sample bay 30 cm off the wall,
// one storey, anchors at its foot and top (20 and 220 cm). Six parts fit
// along the arc.
vkiZelvorEgimliCephe* Egri(vkiZelvorCepheler& bina)
{
  auto* egri = dynamic_cast<vkiZelvorEgimliCephe*>(bina.GetFacades().value(1));
  if (egri)
  {
    egri->SetWallDistance(30);
    egri->SetRowCount(1);
    egri->SetAnchorStep(1);
  }
  return egri;
}

struct EgimliCase
{
  const char* name;
  int columns;
  double height;
  std::vector<int> anchors; // per part
};

void PrintTo(const EgimliCase& c, std::ostream* os)
{
  *os << c.name;
}

class SlopedFill : public CepheAnaliziParamFixture<EgimliCase>
{
};
using SlopedFacadeAnchors = CepheAnaliziFixture;

TEST_P(SlopedFill, AnchorsOnlyWhereTheArcIs)
{
  const EgimliCase& c = GetParam();
  const std::unique_ptr<vkiZelvorCepheler> bina = EgriBina(c.height);
  vkiZelvorEgimliCephe* egri = Egri(*bina);
  ASSERT_NE(egri, nullptr);
  egri->SetColumnCount(c.columns);
  egri->PlaceModules();
  std::vector<int> ankrajlar;
  for (vkiZelvorCephe* parca : egri->GetParts())
  {
    const QVector<vkiElemanTaban*> elemanlar = parca->GetElements();
    ankrajlar.push_back(static_cast<int>(std::count_if(elemanlar.begin(), elemanlar.end(), IsAnchor)));
  }
  EXPECT_EQ(ankrajlar, c.anchors);
  ASSERT_EQ(egri->RunAnalysis(), 1);
  EXPECT_EQ(egri->GetWallLessAnchorCount(), 0) << "the analysis finds the wall the fill found";
}

// Measured: the parts' anchors stop 8 to 25 cm short of the bent wall, and
// those of the first and last part along it cross the line 8 to 18 cm past
// the arc's ends (within the 30 cm reach). Of the two parts walked on past
// the end, the first still reaches back to the arc; the second keeps only
// the two anchors nearer the arc.
INSTANTIATE_TEST_SUITE_P(Anchors, SlopedFill,
  ::testing::Values(EgimliCase{ "AlongTheArc", 0, 1000, { 4, 4, 4, 4, 4, 4 } },
    EgimliCase{ "TwoPartsPastTheEnd", 8, 1000, { 4, 4, 4, 4, 4, 4, 4, 2 } },
    EgimliCase{ "TopAboveTheRoof", 0, 100, { 2, 2, 2, 2, 2, 2 } }),
  [](const auto& info) { return std::string(info.param.name); });

// On a building 100 cm high only the sloped facade's lower anchors (at 20)
// are laid. A file that holds one at 220 in the first and the third part
// gets neither pinned: the sloped facade counts both, also when only the
// third part is analysed again and the first keeps its results.
TEST_F(SlopedFacadeAnchors, CountsThoseOfAllItsParts)
{
  const std::unique_ptr<vkiZelvorCepheler> bina = EgriBina(100);
  vkiZelvorEgimliCephe* egri = Egri(*bina);
  ASSERT_NE(egri, nullptr);
  egri->PlaceModules();
  ASSERT_GE(egri->GetParts().size(), 3);
  for (int i : { 0, 2 })
  {
    vkiZelvorCephe& parca = *egri->GetParts()[i];
    vkiElemanZelvorAnkraj* altta = nullptr;
    for (vkiElemanTaban* e : parca.GetElements())
    {
      altta = altta ? altta : vkiElemanZelvorAnkraj::SafeDownCast(e);
    }
    ASSERT_NE(altta, nullptr) << i;
    ASSERT_NE(AnkrajKopyala(parca, altta, 0, 200), nullptr) << i;
  }
  ASSERT_EQ(egri->RunAnalysis(), 1);
  EXPECT_EQ(egri->GetWallLessAnchorCount(), 2);
  EXPECT_EQ(egri->GetParts()[0]->GetWallLessAnchorCount(), 1);
  egri->GetParts()[2]->Modified();
  ASSERT_EQ(egri->RunAnalysis(), 1);
  EXPECT_EQ(egri->GetWallLessAnchorCount(), 2);
}

// The parts a project file brings hold on to their sloped facade's arc,
// as the parts it lays do: every point of the plan meets the wall of each
// part read exactly where it meets the sloped facade's.
TEST_F(SlopedFacadeAnchors, PartsReadFromARecordMeetItsArc)
{
  const std::unique_ptr<vkiZelvorCepheler> bina = EgriBina(1000);
  vkiZelvorEgimliCephe* egri = Egri(*bina);
  ASSERT_NE(egri, nullptr);
  egri->PlaceModules();
  QByteArray kayit;
  {
    QDataStream s(&kayit, QIODevice::WriteOnly);
    s.setVersion(QDataStream::Qt_5_15);
    vkiKayitKimlikleri ids;
    bina->Save(s, ids);
  }
  std::unique_ptr<vkiZelvorCepheler> okunan(vkiZelvorCepheler::New());
  QDataStream s(kayit);
  s.setVersion(QDataStream::Qt_5_15);
  QString etiket;
  qint64 kimlik = 0;
  s >> etiket >> kimlik;
  ASSERT_TRUE(okunan->Load(s));
  auto* okunanEgri = dynamic_cast<vkiZelvorEgimliCephe*>(okunan->GetFacades().value(1));
  ASSERT_NE(okunanEgri, nullptr);
  ASSERT_EQ(okunanEgri->GetParts().size(), 6);
  const AnkrajDuvari yay = okunanEgri->GetAnchorWall();
  for (const vkiZelvorCephe* parca : okunanEgri->GetParts())
  {
    const AnkrajDuvari duvar = parca->GetAnchorWall();
    int farkli = 0;
    for (double x = 300; x <= 1700; x += 25)
    {
      for (double y = 500; y <= 1300; y += 25)
      {
        const double p[3] = { x, y, 20 };
        farkli += duvar.Meets(p) != yay.Meets(p);
      }
    }
    EXPECT_EQ(farkli, 0) << parca->GetName().toStdString();
  }
}
}
